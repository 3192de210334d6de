#pragma once
// The window's boxes for the refusals of the solve's steps (title "KV", error
// icon): the design data, the choice of unknowns and the start properties.
#include "model/KALVOST.h"

#include <cstdint>
#include <span>

namespace kv {

// The design-data check (designDataRefusal) with its box. Returns 0, or 4 after the box.
int16_t checkDesignData(KALVOST& k);

// Counts IPOM(0..7) and writes the xx indices of the unknowns into ip(1), ip(2),
// ip(3) (ip needs at least 4 entries; ip(0) is not touched). Accepts exactly three
// unknowns with at least one on each side or the heat duty; otherwise shows the
// box and returns false.
bool selectUnknowns(const KALVOST& k, std::span<int16_t> ip);

// FyzVlast at the members' mean temperatures; a negative shell-side Reynolds
// number shows its box and returns false (nothing may be solved then).
bool startProperties(KALVOST& k);

}  // namespace kv
