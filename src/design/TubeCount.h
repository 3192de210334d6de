#pragma once
// The design search's tube counts: the bundle-diameter relation of
// model/TubeCount.h in the search's layouts.
#include "design/Geometry.h"
#include "model/TubeCount.h"

#include <cstdint>

namespace kv::design {

using kv::bundleClearance;
using kv::centreRowTubes;
using kv::rowsAlongFlow;

// Tubes of outer diameter Do at pitch p in a shell of inner diameter Ds with the
// given number of tube passes (1, 2, 4, 6 or 8), rounded down to whole tubes per
// pass; 0 for another pass count or when not one tube per pass fits; at most
// kTubeCountCap.
inline int tubeCount(double Ds, double Do, double pitch, Layout layout, int passes)
{
    return kv::tubeCount(Ds, Do, pitch, static_cast<int16_t>(layout), passes);
}

}  // namespace kv::design
