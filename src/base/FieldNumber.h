#pragma once
// Numbers as the window's fields hold them: the transfer and the commands read a
// field strictly, so that an empty or mistyped field is noticed, not taken as 0.
#include <cstdint>
#include <string>

namespace kv {

// The field's text as a Single: blanks around it, an optional sign, digits with a
// decimal point or comma, an optional exponent. Raises 13 for any other text and
// 6 when the value does not fit a Single.
float readFieldSingle(const std::string& text);

}  // namespace kv
