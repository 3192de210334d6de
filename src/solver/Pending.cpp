// Placeholders until the solve lands.
#include "model/KALVOST.h"
#include "model/RunError.h"

namespace kv {
std::optional<int16_t> KALVOST::ResitVymenik(int16_t) { raise(ErrInvalidCall, "ResitVymenik není dosud k dispozici"); }
void KALVOST::FUN(std::span<double>, std::span<double>, int16_t, std::span<double>) { raise(ErrInvalidCall); }
}  // namespace kv
