#pragma once
// Whether a solved exchanger can exist. A pure check of the record after a solve
// (and after the pressure drops, when they were computed): it changes nothing
// and shows nothing, so the calculation, every analysis point and the design
// search judge their results by the same rules.
#include "base/Finding.h"
#include "model/KALVOST.h"

#include <span>
#include <string>
#include <vector>

namespace kv {

// A run-time error raised by one step of a run, as the step reported it.
struct StepError {
    int number = 0;
    std::string description;
};

struct Validity {
    // Impossible states, one Czech line each: the result must not be shown as a
    // solution (energy, second law, absolute zero, a failed step).
    std::vector<std::string> impossible;
    // Questionable states: the result stands, the user is warned (phase, data
    // range of the properties, a pressure drop of half the inlet pressure or more).
    std::vector<std::string> warnings;
    // What to change for another try, one Czech line; empty when valid.
    std::string advice;
    // The lines above as findings, impossible ones and warnings in the order
    // they arose: a code for each kind, the Czech line as it stands above, its
    // English and its parameters. The string lists are made from these.
    std::vector<Finding> findings;
    std::string adviceEnglish;

    bool valid() const { return impossible.empty(); }
};

// Margins of the questionable checks.
inline constexpr double kPhaseMarginK = 1.0;       // beyond the bubble or dew point
inline constexpr double kDataRangeMarginK = 10.0;  // outside a correlation's range
// A liquid this far below its freezing point (a solution: its freezing curve;
// a pure liquid: the database's melting point) cannot be liquid: impossible,
// where less below it is a warning. The margin covers supercooling of a flowing
// liquid and the freezing-curve fits' own spread.
inline constexpr double kFreezingMarginK = 10.0;
// A pressure drop from this share of the inlet pressure up is a warning; at or
// above the inlet pressure itself the outlet would be below 0 absolute, impossible.
inline constexpr double kPressureDropWarnShare = 0.5;
// A temperature this close to an other one counts as equal (float members).
inline constexpr double kTemperatureSlackK = 1e-3;

// Whether the record's pressure drops are those of the judged solution: before
// they are computed for it they are an earlier run's and are not judged.
enum class PressureDrops { Judged, NotYet };

// The roles the balance used (TrTyp, PlTyp of the record) against the solved
// temperatures, the heat duty, the second law and the flow arrangement, 0 K,
// the finiteness of the solved quantities and the signs of the coefficients,
// liquids that cannot exist (a pure liquid above its critical temperature, a
// liquid kFreezingMarginK below its freezing point), the phases, the property
// data ranges, the pressure drops against the inlet pressures and the errors of
// the run's steps.
// usedTrTyp/usedPlTyp: the roles the balance was solved with (the display
// sets the record's TrTyp/PlTyp from the solved temperatures afterwards).
Validity checkValidity(const KALVOST& k, int16_t usedTrTyp, int16_t usedPlTyp,
                       std::span<const StepError> stepErrors = {}, PressureDrops drops = PressureDrops::Judged);
// Straight after a solve, when the record still holds the roles it used.
inline Validity checkValidity(const KALVOST& k, std::span<const StepError> stepErrors = {},
                              PressureDrops drops = PressureDrops::Judged)
{
    return checkValidity(k, k.TrTyp, k.PlTyp, stepErrors, drops);
}

// A step's run-time error as the check lists it: the Czech line with the
// step's own description, the English with the error number's (the Czech one
// kept as the parameter "description"); code "step-failed" (the rating's own
// "step-error" is the error as it arose).
Finding stepErrorFinding(const StepError& e, Severity severity = Severity::Impossible);

// The impossible findings as one box text: a heading, the findings and the advice.
std::string impossibleText(const Validity& v);
// The warnings as one box text (and the report's block): a heading and the lines.
std::string warningsText(const Validity& v);

inline constexpr const char* kTextImpossibleHeading = "Výsledek výpočtu není fyzikálně možný:";
inline constexpr const char* kTextWarningsHeading = "Výsledek je spočten, ale je sporný:";

}  // namespace kv
