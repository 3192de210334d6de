#pragma once
// The steps of a balance solve that the rating engine takes, with the texts of
// their refusals. None of them shows anything; the window's boxes for them are
// in calc/Refusals.h.
#include "model/KALVOST.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kv {

// The refusals' texts.
inline constexpr const char* kTextUnrealConstruction = "Nerálná konstrukční data! Zkontrolujte!";
inline constexpr const char* kTextUnrealBaseData = "Nerálná základní data! Zkontrolujte!";
inline constexpr const char* kTextBadUnknowns =
    "Nevybrali jste správně 3 neznámé k výpočtu!\r\nNebo zadáváte přeurčené známé (Q a údaje jednoho proudu)";
inline constexpr const char* kTextNegativeShellRe = "Záporné Re v plášti, zajistěte aby Dplast > Nstřed.Dtrubvněj";
inline constexpr const char* kTextHeatAreaHint =
    "Možná chybný odhad převedeného teplo na zadanou plochu?\r\nZadejte spíše menší odhad.";

// Result codes of ResitVymenik besides the solver's status.
inline constexpr int16_t kCodeBadUnknowns = 3;
inline constexpr int16_t kCodeUnrealData = 4;

// Solver constants of every balance solve.
inline constexpr double kSolveTolerance = 0.001;  // on each residual, in W
inline constexpr double kStartAlfai = 180;        // W/m2/K
inline constexpr double kStartAlfao = 150;        // W/m2/K

// The narrowest nozzle the design-data check accepts, m: below DN 6, the
// smallest nominal size of EN 1092 flanges, no nozzle is made; far below it the
// pressure drop of the nozzle alone overflows.
inline constexpr float kMinNozzle = 0.005f;

// Construction (L, Dplast at least 0.05 m, fouling, wall, rows, baffles,
// roughness, nozzles, pitches, the flow arrangement and a bundle that fits the
// shell) and base data (both flows at least 0.001 kg/s, area at least 0.02 m2):
// the box text of the first datum refused, "" when none is. Shows nothing.
std::string designDataRefusal(const KALVOST& k);
// The construction data no exchanger can have, one line each naming its field
// by the window's caption: negative fouling, wall conductivity, centre rows or
// baffle spacing not above 0, a roughness below 0 or not below the bore, nozzle
// diameters below kMinNozzle, a counter-current index outside 0 ... 1 or a flow
// arrangement (Natok) other than 0 and 1 and, with `pitches`, tubes that touch
// their neighbours.
std::vector<std::string> constructionProblems(const KALVOST& k, bool pitches);
// The flow arrangement's two members against their defined values: indProti
// from 0 (co-current) to 1 (counter-current), Natok 0 (co-current) or 1
// (counter-current). One line naming the field, "" when both are defined.
std::string flowArrangementProblem(float indProti, int16_t Natok);
// The bundle against its shell: a nozzle wider than the shell, or more tubes
// than tubesThatFit (model/TubeCount.h) allows at the pitches and layout. One
// line naming the fields, "" when it fits.
std::string bundleFitProblem(const KALVOST& k);

// Counts IPOM(0..7) and writes the xx indices of the unknowns into ip(1), ip(2),
// ip(3) (ip needs at least 4 entries; ip(0) is not touched). Accepts exactly three
// unknowns with at least one on each side or the heat duty.
bool listUnknowns(const KALVOST& k, std::span<int16_t> ip);

// Alfakon from the wall and both fouling layers, start coefficients 180/150 in
// Alfai0/Alfao0 and Alfai/Alfao, and the start Kprostup.
void setStartCoefficients(KALVOST& k);

// xx(1..8) from the members; xx(8) is the tube length equivalent to Plocha.
void loadSolutionVector(KALVOST& k);


// The solution vector back into the members: all eight, the flows as doubles,
// the rest as Singles, Plocha from xx(8). L is left as the last evaluation set it.
void writeBack(KALVOST& k);

// Both the heat duty and the area unknown: a non-converged solve then stops
// without write-back and shows kTextHeatAreaHint.
bool heatAndAreaUnknown(const KALVOST& k);

}  // namespace kv
