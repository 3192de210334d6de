// Placeholders until the data file lands.
#include "model/KALVOST.h"
#include "model/RunError.h"

namespace kv {
void KALVOST::UlozData(const std::string&) { raise(ErrInvalidCall, "UlozData není dosud k dispozici"); }
void KALVOST::NactiData(const std::string&) { raise(ErrInvalidCall, "NactiData není dosud k dispozici"); }
}  // namespace kv
