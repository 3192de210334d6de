#pragma once
// The balance equations evaluated on the exchanger in the state of its own
// solution vector; shared by the record's FUN and the adapter Aplik.
#include "model/KALVOST.h"

#include <span>

namespace kv {

// Overall coefficient referred to the outer tube surface, as the record's Single:
// 1 / ((Dtrubo/Dtrubi)/Alfai + 1/Alfao + 1/Alfakon).
float overallCoefficient(const KALVOST& k);

// Properties, both coefficients, Kprostup, Pterm and FF(1..3) from k's xx(1..8).
// The area (L, Plocha) must already follow xx(8) when it is an unknown.
void balanceResiduals(KALVOST& k, std::span<double> FF);

}  // namespace kv
