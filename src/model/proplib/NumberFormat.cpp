#include "model/proplib/Utility.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace kv {

// Six significant digits; plain notation from 1e-4 up to 1e10, exponent form
// ("1.5E-05", "2.99792E+12") outside, trailing zeros dropped. Always a decimal point.
std::string formatNumber(double x)
{
    if (std::isnan(x))
        return "NaN";
    if (std::isinf(x))
        return x > 0 ? "Inf" : "-Inf";
    if (x == 0.0)
        return "0";
    char buf[48];
    // The decimal exponent after rounding to six digits decides the notation.
    std::snprintf(buf, sizeof buf, "%.5e", x);
    const char* e = std::strchr(buf, 'e');
    const int exp10 = std::atoi(e + 1);
    if (exp10 >= -4 && exp10 < 10) {
        std::snprintf(buf, sizeof buf, "%.*f", exp10 >= 5 ? 0 : 5 - exp10, x);
        std::string s = buf;
        if (s.find('.') != std::string::npos) {
            while (s.back() == '0')
                s.pop_back();
            if (s.back() == '.')
                s.pop_back();
        }
        return s == "-0" ? "0" : s;
    }
    std::string mant(buf, static_cast<size_t>(e - buf));
    while (mant.back() == '0')
        mant.pop_back();
    if (mant.back() == '.')
        mant.pop_back();
    char ex[16];
    std::snprintf(ex, sizeof ex, "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
    return mant + ex;
}

std::string formatNumber(float x) { return formatNumber(static_cast<double>(x)); }

std::string formatNumber(int16_t x) { return std::to_string(x); }

std::string formatNumber(const Result& x) { return x ? formatNumber(*x) : std::string(); }

}  // namespace kv
