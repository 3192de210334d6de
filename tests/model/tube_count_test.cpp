// The bundle-diameter relation at the ends of its range: any shell, pitch or
// pass count gives a count without converting a double the int cannot hold
// (undefined behaviour that clang's float-cast-overflow check reports).
#include "model/TubeCount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kv;

TEST(BundleTubes, HugeAndDegenerateShellsGiveBoundedCounts)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::nan("");
    // 1e9 m and 1e300 m shells: far beyond any int, capped.
    EXPECT_EQ(tubeCount(1e9, 0.025, 0.03125, 0, 1), kTubeCountCap);
    EXPECT_EQ(tubeCount(1e300, 0.025, 0.03125, 1, 8), kTubeCountCap);
    EXPECT_EQ(tubeCount(1e9, 1e-300, 2e-300, 0, 1), kTubeCountCap);
    EXPECT_EQ(kTubeCountCap % 8, 0);  // whole tubes per pass for every table row
    EXPECT_GT(kTubeCountCap, 32767);  // so the search skips it as no record's Ntrub
    // No number (an infinite shell less its clearance is none), no tube, no pitch: none.
    EXPECT_EQ(tubeCount(inf, 0.025, 0.03125, 0, 2), 0);
    EXPECT_EQ(tubeCount(nan, 0.025, 0.03125, 0, 1), 0);
    EXPECT_EQ(tubeCount(0.4, nan, 0.03125, 0, 1), 0);
    EXPECT_EQ(tubeCount(0.4, 0.025, nan, 0, 1), 0);
    EXPECT_EQ(tubeCount(0.4, 0, 0.03125, 0, 1), 0);
    EXPECT_EQ(tubeCount(0.4, 0.025, 0.03125, 0, 0), 0);
    EXPECT_EQ(tubeCount(0.4, 0.025, 0.03125, 0, -2), 0);
    // Rows: capped at the Integer member's 32 767, none for a pitch of 0 or NaN.
    EXPECT_EQ(centreRowTubes(1e9, 0.025, 0.032), 32767);
    EXPECT_EQ(centreRowTubes(0.4, 0.025, 1e-300), 32767);
    EXPECT_EQ(centreRowTubes(0.4, 0.025, 0), 0);
    EXPECT_EQ(centreRowTubes(0.4, 0.025, nan), 0);
    EXPECT_EQ(centreRowTubes(nan, 0.025, 0.032), 0);
    EXPECT_EQ(rowsAlongFlow(1e300, 0.025, 0.0277), 32767.0f);
    EXPECT_EQ(rowsAlongFlow(0.4, 0.025, -1), 0.0f);
    // The check's bound stays a number for any shell and at least one tube.
    EXPECT_EQ(tubesThatFit(0.05, 0.045, 0.05, 0.05, 0, 1), 1.0);
    EXPECT_EQ(tubesThatFit(nan, 0.025, 0.032, 0.0277, 0, 2), 1.0);
    EXPECT_GT(tubesThatFit(1e30, 0.025, 0.032, 0.0277, 0, 2), 32767.0);
}

TEST(BundleTubes, OddPassCountsTakeTheTableRowBelow)
{
    // Sinnott's table has 1, 2, 4, 6 and 8 passes; 3 passes are judged as 2,
    // 16 as 8 (both hold more tubes than the real layout: the check is lenient).
    const double two = tubesThatFit(0.6, 0.025, 0.032, 0.02771, 0, 2);
    EXPECT_EQ(tubesThatFit(0.6, 0.025, 0.032, 0.02771, 0, 3), two);
    EXPECT_EQ(tubesThatFit(0.6, 0.025, 0.032, 0.02771, 0, 16), tubesThatFit(0.6, 0.025, 0.032, 0.02771, 0, 8));
    EXPECT_EQ(tubesThatFit(0.6, 0.025, 0.032, 0.02771, 0, 0), tubesThatFit(0.6, 0.025, 0.032, 0.02771, 0, 1));
    // Sinnott Table 12.4, triangular, 2 passes, 1.25 do: 0.249 (Db/do)^2.207,
    // Db = 0.6 - (0.0088 + 0.007 * 0.6) m; the plate area 0.032 * 0.02771 m2 is a
    // triangular pitch of 32.0 mm; times the tolerance 1.25.
    const double Db = 0.6 - (0.0088 + 0.007 * 0.6);
    const double p = std::sqrt(0.032 * 0.02771 / (std::sqrt(3.0) / 2));
    EXPECT_NEAR(two, 1.25 * 0.249 * std::pow(Db / 0.025, 2.207) * std::pow(1.25 * 0.025 / p, 2), 1e-9);
}
