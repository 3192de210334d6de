#include "base/FieldNumber.h"

#include "base/CheckedMath.h"
#include "base/NumberText.h"
#include "base/RunError.h"

namespace kv {

float readFieldSingle(const std::string& text)
{
    double v = 0;
    bool overflow = false;
    // The whole text must be the number; a Czech user's decimal comma reads too.
    if (!parseNumber(text, v, true, &overflow))
        raise(ErrTypeMismatch);
    if (overflow)
        raise(ErrOverflow);
    return toSingle(v);
}

}  // namespace kv
