#pragma once
// Multipliers on the coefficients and pressure drops the correlations return:
// 1 for every ordinary calculation, drawn from each correlation's published
// scatter by the uncertainty rating (uncertainty/). Not part of the data file
// or of the JSON record: a sample's factors live only in that sample's copy.
#include <array>
#include <cstddef>

namespace kv {

// One entry per correlation (or group of velocity-head losses) the program
// rates with; correlations/Accuracy names each and gives its source.
enum class Corr : int {
    TubeHeat,       // tube-side coefficient (PrestupTrubky)
    ShellHeat,      // shell-side coefficient, the program's own bank method (PrestupPlast)
    ShellHeatBD,    // shell-side coefficient by Bell-Delaware, when it drives the balance
    TubeFriction,   // tube friction factor (Colebrook, laminar 64/Re)
    TubeLocal,      // entry, exit and return losses of the tube passes
    ShellFriction,  // friction factor of the bank in cross flow
    ShellWindow,    // baffle-window loss
    Nozzle,         // nozzle losses, both sides
};
inline constexpr std::size_t kCorrCount = 8;

struct CorrelationFactors {
    std::array<double, kCorrCount> f{1, 1, 1, 1, 1, 1, 1, 1};
    double operator[](Corr c) const { return f[static_cast<std::size_t>(c)]; }
    double& operator[](Corr c) { return f[static_cast<std::size_t>(c)]; }
};

}  // namespace kv
