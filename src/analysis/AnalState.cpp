#include "analysis/AnalState.h"

namespace kv {

namespace {
AnalState g_anal;
}

AnalState& analState() { return g_anal; }
void resetAnalState() { g_anal = AnalState{}; }

}  // namespace kv
