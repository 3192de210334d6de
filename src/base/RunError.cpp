#include "base/RunError.h"

#include "base/LineEnd.h"
#include "base/UserIO.h"

#include <new>

namespace kv {

RunError::RunError(int number, std::string description)
    : std::runtime_error(description), m_number(number), m_description(std::move(description))
{
}

std::string errorDescription(int number)
{
    switch (number) {
        case ErrInvalidCall:
            return "Neplatné volání procedury nebo argument";
        case ErrOverflow:
            return "Přetečení";
        case ErrOutOfMemory:
            return "Nedostatek paměti";
        case ErrSubscript:
            return "Index mimo rozsah";
        case ErrDivZero:
            return "Dělení nulou";
        case ErrTypeMismatch:
            return "Neshoda typů";
        case ErrInternal:
            return "Vnitřní chyba";
        case ErrBadFileName:
            return "Chybný název souboru";
        case ErrFileNotFound:
            return "Soubor nenalezen";
        case ErrDiskFull:
            return "Disk je plný";
        case ErrPastEof:
            return "Čtení za koncem souboru";
        case ErrPermissionDenied:
            return "Přístup odepřen";
        case ErrFileAccess:
            return "Chyba přístupu k cestě nebo souboru";
        case ErrPathNotFound:
            return "Cesta nenalezena";
        case ErrAutomation:
            return "Chyba automatizace";
        case ErrCancel:
            return "Uživatel stiskl CANCEL";
        default:
            return {};
    }
}

std::string errorDescriptionEnglish(int number)
{
    switch (number) {
        case ErrInvalidCall:
            return "Invalid procedure call or argument";
        case ErrOverflow:
            return "Overflow";
        case ErrOutOfMemory:
            return "Out of memory";
        case ErrSubscript:
            return "Subscript out of range";
        case ErrDivZero:
            return "Division by zero";
        case ErrTypeMismatch:
            return "Type mismatch";
        case ErrInternal:
            return "Internal error";
        case ErrBadFileName:
            return "Bad file name";
        case ErrFileNotFound:
            return "File not found";
        case ErrDiskFull:
            return "Disk full";
        case ErrPastEof:
            return "Input past end of file";
        case ErrPermissionDenied:
            return "Permission denied";
        case ErrFileAccess:
            return "Path/file access error";
        case ErrPathNotFound:
            return "Path not found";
        case ErrAutomation:
            return "Automation error";
        case ErrCancel:
            return "The user pressed CANCEL";
        default:
            return {};
    }
}

RunError asRunError(const std::exception& e)
{
    if (const auto* r = dynamic_cast<const RunError*>(&e))
        return *r;
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return RunError(ErrOutOfMemory, errorDescription(ErrOutOfMemory));
    return RunError(ErrInternal, e.what());
}

std::string runErrorText(const std::string& operation, const RunError& e)
{
    return operation + " - Chyba č. " + std::to_string(e.number()) + kCrLf + e.description();
}

void reportRunError(const std::string& operation, const std::exception& e)
{
    userIO().message(runErrorText(operation, asRunError(e)), "KV", Icon::Error);
}

bool isCancel(const std::exception& e)
{
    const auto* r = dynamic_cast<const RunError*>(&e);
    return r && r->number() == ErrCancel;
}

void raise(int number, const std::string& description)
{
    throw RunError(number, description.empty() ? errorDescription(number) : description);
}

}  // namespace kv
