#pragma once
// A cheap test for a second solution. With a stream's flow and its own inlet
// temperature both unknown the balance has in general two physical solutions:
// much flow entering close to its outlet temperature, or little flow entering
// far from it (the rate equation holds at both). After a converged solve up to
// four more solves start from the found solution with that stream's
// temperature span 1.6 and 4 times wider or narrower (its flow changed to keep
// the duty); one that converges elsewhere to a plausible exchanger is reported.
#include "model/KALVOST.h"
#include "base/Finding.h"
#include "base/Residual.h"

#include <cstdint>
#include <span>
#include <string>

namespace kv {

// The unknowns (IPOM) hold a stream's flow and its own inlet temperature.
bool mayHaveTwoSolutions(const KALVOST& k);

// x: the converged vector (entries 1..8), ip the unknowns. Solves on `residual`
// (which works on k), then evaluates it at x again, so the record is left in
// the state of the found solution. The finding, a warning, is "second-solution"
// naming the other solution, or "root-taken" when the found solution is
// impossible by the validity check (a liquid beyond its existence, a collapsed
// flow) and the other one is plausible: that one then replaces x, the record
// is left in its state, and the line says which root was taken and why. An
// empty code when there is none. Parameters: the roots' unknowns
// ("other_tube_flow_kg_s", "taken_…", "found_…") and, of an impossible found
// root, its finding's own ("fault_T_C", …).
Finding otherSolutionFinding(KALVOST& k, Residual& residual, std::span<double> x, std::span<const int16_t> ip,
                             double damping, int16_t maxit);

}  // namespace kv
