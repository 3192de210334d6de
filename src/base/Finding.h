#pragma once
// One thing a check or a rating found, as data: the layers below the window
// show nothing, each face (the window's boxes, kvcalc's KV: lines, Python's
// exceptions and warnings) turns findings into its own form.
#include <string>
#include <utility>
#include <vector>

namespace kv {

enum class Severity {
    Error,       // a step raised, or the input was refused: no result
    Impossible,  // the solution cannot exist: not shown as one
    Warning,     // the result stands, questionable
    Note,        // information for another try
};

struct Finding {
    // Stable: files, scripts and tests may key on it.
    std::string code;
    Severity severity = Severity::Note;
    std::string text;     // the program's Czech message, as the boxes and the report show it
    std::string english;  // the same sentence in English, its numbers formatted alike
    // The quantities the sentence names, in its order, as text ("stream" "tubes",
    // "T_C" "1000.00"); each value stands in both texts except a Czech
    // description kept as it was given ("description").
    std::vector<std::pair<std::string, std::string>> params;
};

// "error", "impossible", "warning", "note".
inline const char* severityName(Severity s)
{
    switch (s) {
        case Severity::Error:
            return "error";
        case Severity::Impossible:
            return "impossible";
        case Severity::Warning:
            return "warning";
        case Severity::Note:
            break;
    }
    return "note";
}

}  // namespace kv
