#include "solver/Balance.h"

#include "base/CheckedMath.h"
#include "base/RunError.h"
#include "correlations/Common.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {
double num(const Result& r) { return r.value_or(0.0); }
}  // namespace

float overallCoefficient(const KALVOST& k)
{
    // The diameter ratio is a Single quotient; the sum is formed in double.
    const float ratio = cdivf(k.Dtrubo, k.Dtrubi);
    const double sum = cdiv(ratio, num(k.Alfai)) + cdiv(1, num(k.Alfao)) + cdiv(1, num(k.Alfakon));
    return toSingle(corr::positiveResult(cdiv(1, sum), "Součinitel prostupu tepla (W/m2/K)"));
}

void balanceResiduals(KALVOST& k, std::span<double> FF)
{
    if (FF.size() < 4)
        raise(ErrSubscript);
    k.FyzVlast(true);
    k.PrestupTrubky();
    k.PrestupPlast();
    k.Kprostup = overallCoefficient(k);

    // Plocha·Kprostup is a Single product, the division by WTr a double one.
    const double WTr = num(k.WTr);
    const double ksW = cdiv(static_cast<double>(k.Plocha * k.Kprostup), WTr);
    k.Pterm = toSingle(k.P_TermUcin(k.Rkap, ksW, k.indProti));

    const auto& x = k.xxVec();
    const double Q = x[7];
    const double WPl = num(k.WPl);
    FF[1] = checked(k.TrTyp == 1 ? WTr * (x[5] - x[3]) - Q : WTr * (x[3] - x[5]) - Q);
    FF[2] = checked(k.PlTyp == 1 ? WPl * (x[6] - x[4]) - Q : WPl * (x[4] - x[6]) - Q);
    FF[3] = checked(k.Pterm * WTr * std::fabs(x[4] - x[3]) - Q);
}

double balanceResolution(const KALVOST& k)
{
    const auto& x = k.xxVec();
    const double size =
        std::max({std::fabs(x[7]), std::fabs(num(k.WTr) * (x[5] - x[3])), std::fabs(num(k.WPl) * (x[6] - x[4]))});
    const double r = kSingleUlpsOfBalance * std::ldexp(1.0, -24) * size;
    return std::isfinite(r) ? r : 0.0;
}

}  // namespace kv
