#pragma once
// The rating with a confidence band: many ratings of one exchanger, each with
// every correlation's coefficient or pressure drop multiplied by a factor drawn
// from that correlation's published scatter (correlations/Accuracy) and each
// fouling resistance drawn from its range. The spread of the results is what
// the correlations' scatter means for this exchanger; it is no guarantee.
//
// Distributions. A correlation with band b (about 90 % of its data within ±b)
// has a log-normal factor of median 1: ln f ~ N(0, s), s = ln(1 + b) / 1.645,
// so that 90 % of the factors lie between 1/(1 + b) and 1 + b. A fouling
// resistance R has a triangular factor on [1 - w, 1 + w] with its mode at 1
// (R as typed the most likely). Factors are independent; one per correlation
// per sample, the same wherever the sample uses it.
//
// Each sample draws from a stream of its own (SplitMix64 keyed by the seed and
// the sample's index), so the result depends on the seed only, not on the
// number of threads or on which thread rated which sample.
#include "model/CorrelationFactors.h"
#include "model/KALVOST.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kv::uncertainty {

// The varied inputs: the correlations, then the fouling inside and outside.
inline constexpr std::size_t kVarCount = kCorrCount + 2;
inline constexpr std::size_t kFoulingInside = kCorrCount, kFoulingOutside = kCorrCount + 1;

// The figures collected from each sample.
enum Figure : int { Duty, Area, TubeOutlet, ShellOutlet, TubeFlow, ShellFlow, Overall, TubeDrop, ShellDrop };
inline constexpr std::size_t kFigureCount = 9;

struct Options {
    int samples = 2000;
    uint64_t seed = 1;
    unsigned threads = 0;  // 0: every core
    // Bands of the correlations; empty entries take correlations/Accuracy's
    // figure for the record's flow, 0 keeps a correlation fixed.
    std::array<std::optional<double>, kCorrCount> bands{};
    double foulingSpread = -1;  // relative half-width of the fouling range; < 0: the default
    double probability = 0.9;   // for the area (or duty) the exchanger reaches with this probability
    // The duty the exchanger must reach, W, when the area is not an unknown;
    // empty: the deterministic rating's duty.
    std::optional<double> requiredDuty;
};

struct Band {
    double p5 = 0, median = 0, p95 = 0, mean = 0;
};

struct Result {
    std::string error;  // Czech: why no band could be made (the deterministic rating failed, bad options)
    int samples = 0;
    int converged = 0;
    int notConverged = 0;  // the solver did not settle
    int impossible = 0;    // settled on an impossible exchanger
    int failed = 0;        // refused or a step raised
    uint64_t seed = 0;
    bool areaUnknown = false;  // the duty is met by the required area, not by the duty reached
    // The figure the histogram and the report's shares are on: the required
    // area, else the duty when it is an unknown, else the first unknown flow or
    // outlet temperature (what the given duty asks of the exchanger).
    Figure main = Duty;
    std::array<double, kVarCount> sigma{};       // spread of ln(factor) (fouling: of the factor) actually drawn
    std::array<double, kVarCount> bands{};       // the bands used (fouling: the half-width)
    std::array<double, kFigureCount> nominal{};  // the deterministic rating, every factor 1
    std::array<Band, kFigureCount> bandOf{};     // over the converged samples
    // Per sample, in sample order: the factors drawn and the figures (NaN for a
    // sample that did not converge).
    std::vector<std::array<double, kVarCount>> factors;
    std::array<std::vector<double>, kFigureCount> values;
    std::vector<int8_t> state;  // 0 converged, 1 not converged, 2 impossible, 3 failed
    // Meeting the duty: the required area (or duty), the share of all samples
    // that meet it (a sample that did not converge does not), and the area the
    // exchanger needs (or the duty it reaches) with `probability`, relative to
    // the nominal, as a margin (0.12: 12 % more area; -0.08: 8 % less duty).
    double probability = 0.9;
    double required = 0;
    double probabilityMeets = 0;
    std::optional<double> atProbability;  // empty: more than 1 - probability of the samples failed
    std::optional<double> margin;
    // Variance share of each input in ln of each figure: the squared
    // standardized coefficient of a least-squares fit of ln(figure) on the
    // ln(factors); `unexplained` is 1 - R2 (interactions, non-linearity).
    std::array<std::array<double, kVarCount>, kFigureCount> share{};
    std::array<double, kFigureCount> unexplained{};

    bool ok() const { return error.empty(); }
    Figure mainFigure() const { return main; }
};

// The stable key and the Czech name of an input and a figure.
const char* varKey(std::size_t v);
std::string varName(std::size_t v);
const char* figureKey(Figure f);
const char* figureName(Figure f);
const char* figureUnit(Figure f);

// The factor of a correlation with band b at the probability p (its quantile).
double factorQuantile(double band, double p);

// Rates `base` (a record as the calculation takes it: its ticked unknowns and
// their estimates; a solved record serves, its solution is the start) once with
// every factor 1, then o.samples times with drawn factors.
Result run(const KALVOST& base, const Options& o);

// The report's section (Czech, CR LF line ends).
std::string reportText(const Result& r);

}  // namespace kv::uncertainty
