// Placeholder until the input transfer lands.
#include "calc/Vypocet.h"

namespace kv {
void PrevezmiVstup(FormKV&, KALVOST&) {}
}  // namespace kv
