// Heat transfer on the bundle side: cross flow over the tube rows.
#include "correlations/Common.h"
#include "correlations/ShellMethods.h"
#include "model/KALVOST.h"

#include <cmath>

namespace kv {

using namespace corr;

namespace {

struct BundleCoefficients {
    double C, m, p;
};

// Boundaries 180 and 200 000 belong to the middle row; r = 2 to the wide-pitch column.
BundleCoefficients bundleCoefficients(double Re, int16_t uspor, float r)
{
    const int row = Re < 180 ? 0 : (Re <= 200000 ? 1 : 2);
    static constexpr BundleCoefficients inLine[3] = {{0.52, 0.5, 0}, {0.27, 0.63, 0}, {0.02, 0.84, 0}};
    static constexpr BundleCoefficients narrow[3] = {{0.6, 0.5, 0.2}, {0.35, 0.6, 0.2}, {0.021, 0.84, 0}};
    static constexpr BundleCoefficients wide[3] = {{0.6, 0.5, 0}, {0.4, 0.6, 0}, {0.021, 0.84, 0}};
    if (uspor == 1)
        return inLine[row];
    return r < 2 ? narrow[row] : wide[row];
}

}  // namespace

// The classic method: the tube-bank coefficient PrestupPlast has computed drives the balance.
std::optional<double> tubeBankBalance(const KALVOST&) { return std::nullopt; }

void KALVOST::PrestupPlast()
{
    Proud& tr = *Tr;
    Proud& pl = *Pl;
    composition(tr, tr.S().Nsloz());  // unused here, but a bad count fails as in the other routines
    const Vec22 xs = composition(pl, pl.S().Nsloz());

    const double tsi = num(Tsi);
    const double tso = num(Tso);
    const double two = checked(tso + std::fabs(tsi - tso) * (Zneco + cdiv(1, num(Alfao))) * PlTyp * Kprostup);
    Two = two;

    const double Tw = two + kKelvin;
    Smes& s = pl.S();
    double cpW, lamW;
    if (PlastKap) {
        ViskwPl = prop(s.ViskKap(Tw, xs));
        cpW = prop(s.CpKap(Tw, xs));
        lamW = prop(s.VodKap(Tw, xs));
    } else {
        ViskwPl = prop(s.ViskPlyn(Tw, xs));
        cpW = prop(s.CpPlyn(Tw, xs));
        lamW = prop(s.VodPlyn(Tw, xs));
    }
    // The bulk viscosity with the wall's heat capacity and conductivity.
    const double PrW = cdiv(num(ViskPl) * cpW, lamW);

    const double Re = num(ReP);
    const double Pr = num(PrP);
    const float r = cdivf(sL, sT);
    const BundleCoefficients c = bundleCoefficients(Re, Uspor, r);
    double nu = checked(c.C * cpow(Re, c.m) * cpow(Pr, 0.36) * cpow(r, c.p) * cpow(cdiv(Pr, PrW), 0.25));
    NuP = nu;

    if (NstredL < 12) {
        const double N = NstredL;
        const double f = Re > 1000 ? cdiv(N, 0.96361 * N + 0.56241) : 1.0242 - cdiv(0.45541, N);
        nu = checked(f * nu);
        NuP = nu;
    }

    double v = cdivf(Dtrubo, sL);
    if (cdivf(sL, Dtrubo) < 1)
        v = cdiv(cpow(Dtrubo, 2), static_cast<double>(sL * sT));
    Mezer = 1 - 0.785375 * v;

    Alfao = cdiv(nu * num(VodPl), Dtrubo) * Faktory[Corr::ShellHeat];
    AlfaoVlastni = Alfao;
    // The method the user chose for the balance (marked so in every output);
    // the classic one keeps the tube-bank coefficient above.
    if (!KonstAlfa) {
        if (const std::optional<double> h = shellMethod(*this).balanceCoefficient(*this)) {
            Alfao = *h;
            NuP = cdiv(*h * Dtrubo, num(VodPl));
        }
    }
    if (KonstAlfa) {
        Alfao = AlfaoK;
        NuP = cdiv(num(AlfaoK) * Dtrubo, num(VodPl));
    }
    // The few-rows factor turns negative below half a row (Re <= 1000).
    positiveResult(num(Alfao), "Součinitel přestupu tepla vně trubek (W/m2/K)");
}

}  // namespace kv
