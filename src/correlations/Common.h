#pragma once
// Small pieces every correlation of the exchanger uses.
#include "base/CheckedMath.h"
#include "base/Result.h"
#include "base/RunError.h"
#include "model/Proud.h"

#include <cmath>

namespace kv::corr {

// An empty result reads as 0, as the record's empty values do everywhere.
inline double num(const Result& r) { return r.value_or(0.0); }

inline constexpr double kKelvin = 273.15;

// The composition handed to the property functions: elements 1..count taken from
// the stream's mole fractions, the rest left empty. A count above 21 is error 9.
inline Vec22 composition(const Proud& p, int count)
{
    Vec22 x{};
    for (int i = 1; i <= count; ++i) {
        if (i > 21)
            raise(ErrSubscript);
        x[static_cast<size_t>(i)] = p.Xm(i);
    }
    return x;
}

// A property from the library, never carried on as inf or NaN.
inline double prop(double v) { return checked(v); }

// A coefficient, flow area or pressure drop a step has computed: a non-finite
// one is error 6 (overflow), one of the wrong sign error 5 naming it, so that
// the step fails instead of handing on a figure no exchanger has. `what` is the
// Czech name with its unit, "Součinitel přestupu tepla vně trubek (W/m2/K)".
double positiveResult(double v, const char* what);
double nonNegativeResult(double v, const char* what);

}  // namespace kv::corr
