// Shell-side pressure drop: cross flow through the bundle segments, the baffle
// windows, and both nozzles.
#include "correlations/Common.h"
#include "model/KALVOST.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace kv {

using namespace corr;

namespace {

// Newton on cos(phi) = c from 1 rad settles in a few steps for any real baffle;
// a relative height outside 0..1 has no window angle at all.
constexpr int kWindowMaxIterations = 100;

double windowHalfAngle(float hPrep)
{
    const float c = 2 * hPrep - 1;
    double phi = 1;
    for (int it = 0; it < kWindowMaxIterations; ++it) {
        phi = checked(phi + cdiv(std::cos(phi) - c, std::sin(phi)));
        if (std::fabs(std::cos(phi) - c) < 1e-5)
            return phi;
    }
    char text[256];
    std::snprintf(text, sizeof text, "Nelze určit úhel úseče přepážky (relativní výška přepážky %g)",
                  static_cast<double>(hPrep));
    raise(ErrInvalidCall, text);
}

struct NozzleMembers {
    Result &v, &Re, &f, &dP;
};

// Each member is stored as soon as it is known, so a zero viscosity still
// leaves the velocity of this call. Returns the pressure drop.
double shellNozzle(Proud& pl, bool liquid, float T, float d, const Vec22& x, double factor, NozzleMembers out)
{
    const double Tk = T + kKelvin;
    const double rho = liquid ? prop(pl.S().HustKap(Tk, x)) : prop(pl.S().HustPlyn(Tk, pl.P, x));
    const double mu = liquid ? prop(pl.S().ViskKap(Tk, x)) : prop(pl.S().ViskPlyn(Tk, x));
    const double v = cdiv(4 * pl.m, kPi3 * rho * cpow(d, 2));
    out.v = v;
    const double Re = cdiv(rho * d * v, mu);
    out.Re = Re;
    const double f = (Re < 10000 ? 2 : 1) * factor;
    out.f = f;
    const double dP = checked(f * rho * v * v / 2);
    out.dP = dP;
    return dP;
}

}  // namespace

double KALVOST::Min(std::span<const double> x)
{
    double m = 1e30;
    for (double v : x)
        if (v < m)
            m = v;
    return m;
}

void KALVOST::TlakZtrPlast(double* Tlz)
{
    Proud& pl = *Pl;
    const Vec22 xs = composition(pl, 21);

    const double vs = num(vplaststr);
    const double rho = num(HustPl);
    const double mu = num(ViskPl);
    const double muW = num(ViskwPl);

    const double dhv = cdiv(4 * sL * sT, kPi3 * Dtrubo) - Dtrubo;
    dh = dhv;
    const double reh = cdiv(dhv * vs * rho, mu);
    Reh = reh;

    const double a = cdivf(sL, Dtrubo);
    double b = cdivf(sT, Dtrubo);
    // Single arithmetic: L = 3, dPrep = 0.3 gives 10 - 1 = 9 baffles, not 8.
    const double np = std::floor(cdivf(L, dPrep) - 1.0f);
    Nprep = np;

    double visKor = cpow(cdiv(muW, mu), cdiv(0.57, cpow(reh, 0.25)));
    VisKor = visKor;

    double f;
    if (reh < 100) {
        // 70 itself goes with the formula above it, as every other range boundary
        // of these correlations does.
        if (reh < 70) {
            const std::array<double, 2> pitches{sL, sT};
            f = cdiv(cpow(cdiv(Dtrubo, Min(pitches)), 1.6) * 280, reh);
        } else {
            f = cdiv(106 * a, reh);
        }
        f = checked(visKor * f);
    } else {
        if (b < 1.5)
            b = (b + 1.5) / 2;
        if (num(ReP) > 40000)
            ReP = 40000.0;
        const double reP = num(ReP);
        const double re = std::max(reP, 10000.0);
        if (Uspor == 1)
            f = cdiv(0.176 + cdiv(0.32 * a, cpow(b - 1, 0.43 + cdiv(1.13, a))), cpow(re, 0.15));
        else
            f = cdiv(0.92 + cdiv(0.44, cpow(b - 1, 1.08)), cpow(reP, 0.15));
        visKor = cpow(cdiv(muW, mu), 0.14);
        VisKor = visKor;
        f = checked(0.98 * f * visKor);
        if (reP < 2000) {
            const double f0 = cdiv(1.06 * sL, Dtrubo);
            const double re0 = cdiv(100 * Dtrubi, dhv);
            f = checked(f0 + cdiv((reP - re0) * (f - f0), 2000 - re0));
        }
    }
    fpl = f;
    if (NstredL < 10) {
        f = checked(f * (cdiv(1.1098, NstredL) + 0.93617));
        fpl = f;
    }
    f *= Faktory[Corr::ShellFriction];
    fpl = f;

    double seg = checked(NstredL * f * rho * vs * vs / 2);
    if (np < 0.9)
        seg = 0.2 * seg;
    dPplsv = seg;

    double window = 0;
    if (np > 0.9) {
        const double theta = 2 * windowHalfAngle(hPrep);
        // More tube section than shell section leaves the window no area.
        const double area = positiveResult(
            (1 - Ntrub * cpow(cdivf(Dtrubo, Dplast), 2)) * (theta - std::sin(theta)) * cpow(Dplast, 2) / 8,
            "Volný průřez okna přepážky (m2)");
        const double v = cdiv(cdiv(pl.m, rho), area);
        vus = v;
        window = checked(1.5 * Faktory[Corr::ShellWindow] * rho * v * v / 2);
    } else {
        vus = 0.0;
    }
    dPus = window;

    const double dPin = shellNozzle(pl, PlastKap, Tplasti, HrdloPli, xs, Faktory[Corr::Nozzle], {vplvst, Replvst, fplvst, dPplvst});
    const double dPout = shellNozzle(pl, PlastKap, Tplasto, HrdloPlo, xs, Faktory[Corr::Nozzle], {vplvys, Replvys, fplvys, dPplvys});

    const double total = nonNegativeResult((np + 1) * seg + np * window + dPin + dPout, "Tlaková ztráta v plášti (Pa)");
    dPpl = total;
    if (Tlz)
        *Tlz = total;
}

}  // namespace kv
