#include "calc/FieldNumber.h"

#include "model/RunError.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace kv {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

float readFieldSingle(const std::string& text)
{
    size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;

    // Check the whole text against the number grammar before converting, so that
    // strtod's extras (hex, "inf", "nan", a trailing unit) are refused.
    std::string s;
    size_t i = b;
    if (i < e && (text[i] == '+' || text[i] == '-'))
        s += text[i++];
    int digits = 0;
    bool point = false;
    for (; i < e; ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            s += c;
            ++digits;
        } else if ((c == '.' || c == ',') && !point) {
            s += '.';
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        raise(ErrTypeMismatch);
    if (i < e && (text[i] == 'e' || text[i] == 'E')) {
        s += 'e';
        ++i;
        if (i < e && (text[i] == '+' || text[i] == '-'))
            s += text[i++];
        int expDigits = 0;
        for (; i < e && isDigit(text[i]); ++i, ++expDigits)
            s += text[i];
        if (expDigits == 0)
            raise(ErrTypeMismatch);
    }
    if (i != e)
        raise(ErrTypeMismatch);

    const double v = std::strtod(s.c_str(), nullptr);
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX)
        raise(ErrOverflow);
    return static_cast<float>(v);
}

}  // namespace kv
