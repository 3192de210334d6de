#pragma once
// The LMTD correction factor F of shells with an even number of tube passes,
// the temperature cross it reveals, and how many such shells in series bring
// F back to a workable value.
//
// F of one shell: Bowman, Mueller & Nagle, Trans. ASME 62 (1940) 283; the
// per-shell effectiveness of N identical shells in series from the overall
// one: Bowman (1936), as given in Kern, Process Heat Transfer (1950), ch. 7,
// and Serth, Process Heat Transfer (2007), sec. 3.4. P is the effectiveness
// of the tube stream, R the ratio of the shell stream's temperature change
// to the tube stream's.
#include "base/Finding.h"

#include <optional>
#include <string>

namespace kv::tcross {

// Below this F the design sits on the steep part of the F chart (Kern's rule).
inline constexpr double kFMin = 0.75;
// "Near its maximum": within 10 % of the P one shell can reach at all.
inline constexpr double kPNearMax = 0.9;

// Largest effectiveness one shell can reach: 2 / (1 + R + sqrt(R^2 + 1)).
double pMax(double R);

// F of one 1-2N shell; empty where P is out of reach (P >= pMax).
std::optional<double> fOneShell(double P, double R);

// Effectiveness of each of N identical shells giving P overall.
double pPerShell(double P, double R, int N);

// F of N shells in series (each shell has the overall F).
std::optional<double> fShells(double P, double R, int N);

struct Advice {
    std::optional<double> F;   // one shell
    bool cross = false;        // F below kFMin, or P near or beyond pMax
    int shells = 1;            // shells in series that avoid it (0: none up to kMaxShells)
    std::optional<double> Fn;  // F for that many shells
    std::string message;       // Czech warning, empty without a cross: the text of `finding`
    // "temperature-cross" or "near-shell-limit" (empty code without a cross).
    Finding finding;
};
inline constexpr int kMaxShells = 10;

Advice check(double P, double R);

}  // namespace kv::tcross
