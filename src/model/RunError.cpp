#include "model/RunError.h"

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
        case ErrSubscript:
            return "Index mimo rozsah";
        case ErrDivZero:
            return "Dělení nulou";
        case ErrTypeMismatch:
            return "Neshoda typů";
        case ErrFileNotFound:
            return "Soubor nenalezen";
        case ErrPastEof:
            return "Čtení za koncem souboru";
        case ErrAutomation:
            return "Chyba automatizace";
        case ErrCancel:
            return "Uživatel stiskl CANCEL";
        default:
            return {};
    }
}

void raise(int number, const std::string& description)
{
    throw RunError(number, description.empty() ? errorDescription(number) : description);
}

}  // namespace kv
