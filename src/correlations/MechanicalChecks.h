#pragma once
// Mechanical screening of a shell-and-tube exchanger: the momentum of the
// streams at the nozzles and the bundle entrance against TEMA's limits, and
// tube vibration (natural frequency, vortex shedding, fluid-elastic
// instability). SI units throughout.
#include "base/Finding.h"

#include <string>
#include <vector>

namespace kv::mech {

// TEMA RCB-4.61: above 1500 lb/ft/s2 (2230 kg/m/s2) at an inlet nozzle a
// single-phase, non-corrosive, non-abrasive fluid needs impingement
// protection; RCB-4.62: 4000 lb/ft/s2 (5950 kg/m/s2) at the bundle entrance
// and exit. A tube-side nozzle has no bundle in front of it to erode; TEMA
// allows 6000 lb/ft/s2 (8928 kg/m/s2) there.
inline constexpr double kNozzleRhoV2Limit = 2230;
inline constexpr double kBundleRhoV2Limit = 5950;
inline constexpr double kTubeNozzleRhoV2Limit = 8928;

// rho v^2 of a mass flow through an area: (m/A)^2 / rho.
double rhoV2(double m, double rho, double area);

struct Momentum {
    std::string where;  // Czech name of the place
    double rhoV2 = 0;
    double limit = 0;
    bool over() const { return rhoV2 > limit; }
};

// The support conditions of a span: both ends on baffles (pinned) or one
// end in the tube sheet (fixed–pinned). The beam constants are the first
// eigenvalues lambda^2 of the Euler–Bernoulli beam: pi^2 and 15.42
// (TEMA V-5.3, Blevins, Formulas for Natural Frequency and Mode Shape, table 8-1).
enum class Span { BetweenBaffles, AtTubeSheet };

struct Tube {
    double Do = 0, Di = 0;   // m
    double E = 0;            // Young's modulus, Pa
    double rhoMetal = 0;     // kg/m3
    double rhoInside = 0;    // tube-side fluid, kg/m3
    double rhoShell = 0;     // shell-side fluid, kg/m3
    double pitchRatio = 0;   // Ltp / Do
    bool triangular = true;  // 30/60 degree layouts; square and rotated square otherwise
};

// Added-mass coefficient of a tube in a bundle: the potential-flow result for
// a cylinder inside a rigid concentric one of diameter De (Blevins,
// Flow-Induced Vibration, 2nd ed. 1990, ch. 2),
// Cm = ((De/Do)^2 + 1) / ((De/Do)^2 - 1), with the equivalent confining
// diameters De/Do = (0.96 + 0.5 x) x for triangular and (1.07 + 0.56 x) x for
// square layouts, x = Ltp/Do (the fits used with TEMA's added-mass chart, V-7.11).
double addedMassCoefficient(double pitchRatio, bool triangular);

// Mass per metre: metal, the fluid inside, and the shell fluid carried along.
double effectiveMassPerLength(const Tube& t);

// First natural frequency of a span, Hz: f = lambda^2/(2 pi l^2) sqrt(E I / m).
double naturalFrequency(const Tube& t, double span, Span support);

// Strouhal number of a tube array, one screening value for every layout:
// St = 1/(1.73 x), 0.46 at x = 1.25, inside the 0.2 .. 0.8 the tube-array
// charts span (reviewed by Weaver, Fitzpatrick & ElKashlan, J. Pressure Vessel
// Technol. 109 (1987) 219); a layout-specific chart value replaces it when known.
double strouhal(double pitchRatio);

// Fluid-elastic critical cross-flow velocity by Connors' relation
// Vc = K f Do sqrt(m delta / (rho Do^2)) with Pettigrew and Taylor's design
// constant K = 3.0 for all layouts (J. Fluids Struct. 18 (2003) 469).
// delta is the logarithmic decrement of the tube's damping.
inline constexpr double kConnorsK = 3.0;
double criticalVelocity(double fn, double Do, double massPerLength, double delta, double rhoShell);

// Screening damping (logarithmic decrement): 0.03 in a liquid, 0.01 in a gas.
double screeningDamping(bool liquid);

struct Vibration {
    double span = 0;                    // longest unsupported span, m
    double fn = 0;                      // natural frequency, Hz
    double fvs = 0;                     // vortex-shedding frequency, Hz
    double vCross = 0;                  // cross-flow velocity between the tubes, m/s
    double vCrit = 0;                   // fluid-elastic critical velocity, m/s
    double fRatio = 0;                  // fvs / fn
    double vRatio = 0;                  // vCross / vCrit
    std::vector<std::string> warnings;  // Czech, the texts of `findings`
    std::vector<Finding> findings;      // "vibration-vortex-shedding", "vibration-fluid-elastic"
};

// Limits of the screening: a vortex-shedding frequency above 80 % of the
// natural frequency comes near lock-in (the usual 0.8 margin of resonance
// screening), and a cross-flow velocity above half the critical one leaves
// less than the factor of two that screening keeps against fluid-elastic
// instability.
inline constexpr double kShedRatioLimit = 0.8;
inline constexpr double kVelocityRatioLimit = 0.5;

// The longest unsupported spans of a segmentally baffled bundle: tubes in the
// window rest on every other baffle, so two central spaces between baffles,
// and at a tube sheet the end space with the next central one.
double longestSpan(double Lbc, double Lbi, double Lbo);

Vibration screenVibration(const Tube& t, double Lbc, double Lbi, double Lbo, double vCross, bool liquidShell);

}  // namespace kv::mech
