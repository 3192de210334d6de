// Momentum and tube-vibration screening.
#include "correlations/MechanicalChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace kv::mech {

namespace {
constexpr double kPi = std::numbers::pi;

std::string format(const char* pattern, double a, double b)
{
    char text[256];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

std::string number(const char* picture, double v)
{
    char text[64];
    std::snprintf(text, sizeof text, picture, v);
    return text;
}

void warn(Vibration& v, const char* code, std::string czech, std::string english,
          std::vector<std::pair<std::string, std::string>> params)
{
    v.findings.push_back({code, Severity::Warning, std::move(czech), std::move(english), std::move(params)});
    v.warnings.push_back(v.findings.back().text);
}
}  // namespace

double rhoV2(double m, double rho, double area)
{
    if (!(rho > 0 && area > 0))
        return 0;
    const double G = m / area;
    return G * G / rho;
}

double addedMassCoefficient(double x, bool triangular)
{
    const double de = (triangular ? 0.96 + 0.5 * x : 1.07 + 0.56 * x) * x;
    return (de * de + 1) / (de * de - 1);
}

double effectiveMassPerLength(const Tube& t)
{
    const double metal = t.rhoMetal * kPi / 4 * (t.Do * t.Do - t.Di * t.Di);
    const double inside = t.rhoInside * kPi / 4 * t.Di * t.Di;
    const double added = addedMassCoefficient(t.pitchRatio, t.triangular) * t.rhoShell * kPi / 4 * t.Do * t.Do;
    return metal + inside + added;
}

double naturalFrequency(const Tube& t, double span, Span support)
{
    const double lambda2 = support == Span::AtTubeSheet ? 15.42 : kPi * kPi;
    const double I = kPi / 64 * (std::pow(t.Do, 4) - std::pow(t.Di, 4));
    const double m = effectiveMassPerLength(t);
    if (!(span > 0 && m > 0))
        return 0;
    return lambda2 / (2 * kPi * span * span) * std::sqrt(t.E * I / m);
}

double strouhal(double pitchRatio) { return 1 / (1.73 * pitchRatio); }

double criticalVelocity(double fn, double Do, double m, double delta, double rhoShell)
{
    if (!(rhoShell > 0))
        return 0;
    return kConnorsK * fn * Do * std::sqrt(m * delta / (rhoShell * Do * Do));
}

double screeningDamping(bool liquid) { return liquid ? 0.03 : 0.01; }

double longestSpan(double Lbc, double Lbi, double Lbo) { return std::max({2 * Lbc, Lbi + Lbc, Lbo + Lbc}); }

Vibration screenVibration(const Tube& t, double Lbc, double Lbi, double Lbo, double vCross, bool liquidShell)
{
    Vibration v;
    v.span = longestSpan(Lbc, Lbi, Lbo);
    // The lower of the central span (pinned at two baffles) and the end span
    // (fixed in the tube sheet) governs.
    const double fCentral = naturalFrequency(t, 2 * Lbc, Span::BetweenBaffles);
    const double fEnd = naturalFrequency(t, std::max(Lbi, Lbo) + Lbc, Span::AtTubeSheet);
    v.fn = std::min(fCentral, fEnd);
    v.vCross = vCross;
    v.fvs = strouhal(t.pitchRatio) * vCross / t.Do;
    v.vCrit = criticalVelocity(v.fn, t.Do, effectiveMassPerLength(t), screeningDamping(liquidShell), t.rhoShell);
    if (!(v.fn > 0 && v.vCrit > 0))
        return v;
    v.fRatio = v.fvs / v.fn;
    v.vRatio = vCross / v.vCrit;
    if (v.fRatio > kShedRatioLimit)
        warn(v, "vibration-vortex-shedding",
             format("Vibrace trubek: frekvence odtrhávání vírů je %.0f %% vlastní frekvence "
                    "trubky (%.1f Hz), blízko rezonance",
                    100 * v.fRatio, v.fn),
             format("Tube vibration: the vortex-shedding frequency is %.0f %% of the natural frequency of "
                    "the tube (%.1f Hz), near resonance",
                    100 * v.fRatio, v.fn),
             {{"share_pct", number("%.0f", 100 * v.fRatio)}, {"fn_Hz", number("%.1f", v.fn)}});
    if (v.vRatio > kVelocityRatioLimit)
        warn(v, "vibration-fluid-elastic",
             format("Vibrace trubek: příčná rychlost je %.0f %% kritické rychlosti "
                    "fluidně-elastické nestability (%.2f m/s)",
                    100 * v.vRatio, v.vCrit),
             format("Tube vibration: the cross-flow velocity is %.0f %% of the critical velocity of "
                    "fluid-elastic instability (%.2f m/s)",
                    100 * v.vRatio, v.vCrit),
             {{"share_pct", number("%.0f", 100 * v.vRatio)}, {"vCrit_m_s", number("%.2f", v.vCrit)}});
    return v;
}

}  // namespace kv::mech
