// Placeholders until the display and report routines land.
#include "calc/Vypocet.h"
#include "model/RunError.h"

namespace kv {
void ZobrazData(FormKV&, KALVOST&) {}
void OznacRozsah(FormKV&, const std::string&, std::span<const double>, std::span<const double>,
                 std::span<const int16_t>, int16_t) {}
void ZobrazTlakTrubky(FormKV&, KALVOST&) {}
void ZobrazTlakPlast(FormKV&, KALVOST&) {}
void SestavZpravu(FormKV&, KALVOST&, std::string&) {}
}  // namespace kv
