#include "files/TextFile.h"
#include "model/CheckedMath.h"
#include "model/RunError.h"
#include "report/Report.h"

namespace kv {

float fieldSingle(const std::string& text)
{
    double v = 0;
    bool overflow = false;
    // A Czech user's decimal comma reads as well as the formatter's point.
    if (!parseNumber(text, v, true, &overflow))
        raise(ErrTypeMismatch);
    if (overflow)
        raise(ErrOverflow);
    return toSingle(v);
}

}  // namespace kv
