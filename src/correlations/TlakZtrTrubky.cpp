// Tube-side pressure drop: friction and local losses per pass, turns in the
// heads, and both nozzles.
#include "correlations/Common.h"
#include "correlations/Friction.h"
#include "model/KALVOST.h"

#include <cmath>
#include <cstdio>

namespace kv {

using namespace corr;

namespace {

struct NozzleMembers {
    Result &Re, &G, &v, &dP;
};

// Each member is stored as soon as it is known, so a zero density still leaves
// the Reynolds number of this call. Returns the pressure drop.
double tubeNozzle(Proud& tr, bool liquid, float T, float d, const Vec22& x, double factor, NozzleMembers out)
{
    const double Tk = T + kKelvin;
    const double rho = liquid ? prop(tr.S().HustKap(Tk, x)) : prop(tr.S().HustPlyn(Tk, tr.P, x));
    const double mu = liquid ? prop(tr.S().ViskKap(Tk, x)) : prop(tr.S().ViskPlyn(Tk, x));
    const double Re = cdiv(4 * tr.m, kPi3 * d * mu);
    out.Re = Re;
    const double G = (Re < 4000 ? 2 : 1) * factor;
    out.G = G;
    const double v = cdiv(mu * Re, d * rho);
    out.v = v;
    const double dP = checked(G * rho * v * v / 2);
    out.dP = dP;
    return dP;
}

}  // namespace

double colebrookFriction(double Re, double d, double EPS, int maxIterations)
{
    double lambda = 0.1;
    for (int it = 0; it < maxIterations; ++it) {
        const double s = csqrt(lambda);
        const double rel = cdiv(EPS, 3.71 * d);
        const double r = rel + cdiv(2.51, Re * s);
        const double F = cdiv(1, s) + 0.8686 * clog(r);
        const double dF = cdiv(-(1 + cdiv(2.18, Re * rel + cdiv(2.51, s))), lambda);
        double s1 = checked(s - cdiv(F, dF));
        if (s1 <= 0) {
            s1 = 0.0001;
            lambda = s1 * s1;
            continue;
        }
        lambda = s1 * s1;
        if (std::fabs(cdiv(s1 - s, s1)) <= 1e-5)
            return lambda;
    }
    char text[256];
    std::snprintf(text, sizeof text,
                  "Součinitel tření v trubkách (Colebrookova rovnice) nekonverguje ani po %d iteracích "
                  "(Re = %g, d = %g m, drsnost = %g m)",
                  maxIterations, Re, d, EPS);
    raise(ErrInvalidCall, text);
}

double KALVOST::HLTU1(double Re, double d, double EPS) { return colebrookFriction(Re, d, EPS); }

double KALVOST::HLTR(double Re, double d, double EPS)
{
    if (Re < 2200)
        return cdiv(64, Re);
    // Linear from the laminar end, taken as 0.0291 at 2200, to the turbulent value at 4000.
    if (Re < 4000)
        return 0.0291 + (Re - 2200) * (HLTU1(4000, d, EPS) - 0.0291) / 1800;
    return HLTU1(Re, d, EPS);
}

void KALVOST::TlakZtrTrubky(double* Tlz)
{
    Proud& tr = *Tr;
    const Vec22 xt = composition(tr, 21);

    const double Re = num(ReT);
    const double G = (Re < 4000 ? 1.0 + 0.16 + 2.0 : 0.5 + 0.065 + 1.0) * Faktory[Corr::TubeLocal];
    Gtr = G;
    const double f = HLTR(Re, Dtrubi, Drsnost) * Faktory[Corr::TubeFriction];
    ftr = f;
    const double v = num(vtrubstr);
    const double q = checked(v * v * num(HustTr) / 2);
    const double dPpass = checked(q * (G + cdiv(f * L, Dtrubi)));
    dPtru = dPpass;
    const double turn = 2 * Faktory[Corr::TubeLocal] * q;
    dPkom = turn;

    const double dPin = tubeNozzle(tr, TrubKap, Ttrubi, HrdloTri, xt, Faktory[Corr::Nozzle], {Retrvst, Gtrvst, vtrvst, dPtrvst});
    const double dPout = tubeNozzle(tr, TrubKap, Ttrubo, HrdloTro, xt, Faktory[Corr::Nozzle], {Retrvys, Gtrvys, vtrvys, dPtrvys});

    const double total =
        nonNegativeResult(dPout + dPin + (Chod - 1) * turn + Chod * dPpass, "Tlaková ztráta v trubkách (Pa)");
    dPtr = total;
    if (Tlz)
        *Tlz = total;
}

}  // namespace kv
