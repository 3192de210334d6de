#include "correlations/Common.h"

#include "proplib/Utility.h"

#include <string>

namespace kv::corr {

namespace {

[[noreturn]] void wrongSign(double v, const char* what, const char* rule)
{
    raise(ErrInvalidCall, std::string(what) + ": vychází " + formatNumber(v) + ", hodnota musí být " + rule + ".");
}

}  // namespace

double positiveResult(double v, const char* what)
{
    checked(v);
    if (!(v > 0))
        wrongSign(v, what, "kladná");
    return v;
}

double nonNegativeResult(double v, const char* what)
{
    checked(v);
    if (!(v >= 0))
        wrongSign(v, what, "nezáporná");
    return v;
}

}  // namespace kv::corr
