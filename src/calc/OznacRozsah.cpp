#include "base/RunError.h"
#include "base/FieldNumber.h"
#include "calc/Display.h"

namespace kv {

namespace {
template <class T>
T at(std::span<const T> a, int k)
{
    if (k < 0 || static_cast<size_t>(k) >= a.size())
        raise(ErrSubscript);
    return a[static_cast<size_t>(k)];
}
}  // namespace

void OznacRozsah(FormKV& f, const std::string& name, std::span<const double> dolni, std::span<const double> horni,
                 std::span<const int16_t> index, int16_t pocet)
{
    if (pocet <= 0)
        pocet = at(index, 0);
    for (int k = 1; k <= pocet; ++k) {
        Control& c = f.c(name, at(index, k));
        // An empty field ends the test; the later fields keep their colour.
        if (c.text.empty())
            return;
        // Compared as Single, so that a displayed 0.02 equals the bound 0.02.
        const float v = readFieldSingle(c.text);
        const auto lo = static_cast<float>(at(dolni, k));
        const auto hi = static_cast<float>(at(horni, k));
        c.foreColor = v < lo || v > hi ? colors::Red : colors::Black;
    }
}

void markVelocities(FormKV& f, const KALVOST& k)
{
    const double tube = k.TrubKap ? 1.5 : 10.0;
    const double shell = k.PlastKap ? 1.5 : 10.0;
    const int16_t index[] = {7, 0, 6, 10, 15, 19, 21, 25};
    const double lower[] = {0, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02, 0.02};
    const double upper[] = {0, tube, tube, tube, shell, shell, shell, shell};
    OznacRozsah(f, "txtDp", lower, upper, index, 0);
}

}  // namespace kv
