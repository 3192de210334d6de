#pragma once
// Run-time errors carry the classic numbers that the messages show to the user.
#include <stdexcept>
#include <string>

namespace kv {

enum ErrNo : int {
    ErrInvalidCall = 5,
    ErrOverflow = 6,
    ErrOutOfMemory = 7,
    ErrSubscript = 9,
    ErrDivZero = 11,
    ErrTypeMismatch = 13,
    ErrInternal = 51,
    ErrBadFileName = 52,
    ErrFileNotFound = 53,
    ErrDiskFull = 61,
    ErrPastEof = 62,
    ErrPermissionDenied = 70,
    ErrFileAccess = 75,
    ErrPathNotFound = 76,
    ErrAutomation = 1004,
    ErrCancel = 32755,
};

class RunError : public std::runtime_error {
public:
    RunError(int number, std::string description);
    int number() const noexcept { return m_number; }
    const std::string& description() const noexcept { return m_description; }

private:
    int m_number;
    std::string m_description;
};

// Standard Czech description of an error number ("" for numbers without one).
std::string errorDescription(int number);
// The same in English ("" for numbers without one).
std::string errorDescriptionEnglish(int number);

// Throws RunError; an empty description takes the standard one.
[[noreturn]] void raise(int number, const std::string& description = {});

// The run-time error an exception stands for: a RunError as it is, a failed
// allocation error 7, anything else error 51 with its own text.
RunError asRunError(const std::exception& e);
// "<operation> - Chyba č. N", CR LF, the description: the text of an error box.
std::string runErrorText(const std::string& operation, const RunError& e);
// Shows runErrorText(operation, asRunError(e)) in an error box through userIO().
void reportRunError(const std::string& operation, const std::exception& e);
// The user cancelled a dialog (error 32755): a choice, not a failure.
bool isCancel(const std::exception& e);

}  // namespace kv
