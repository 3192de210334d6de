// Whole solves with the property library's own mixtures, whose properties
// change with temperature (so the wall temperatures matter).
#include "correlations/Exchanger.h"
#include "support/ScriptedIO.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

using namespace kv;
using namespace kvtest;

namespace {

// Database entries: 1 water, 42 ethanol.
bool realMixture(Proud& p, const std::vector<std::pair<int32_t, double>>& components)
{
    p.setMixture(createMixture());
    int i = 1;
    for (const auto& [number, x] : components) {
        p.S().ZadejSlozku(i, number);
        p.setXm(i, x);
        ++i;
    }
    p.S().ZadejSlozku(i, 0);
    p.S().PripravSmes();
    if (p.S().NactiFyd() == 0)
        return false;
    try {
        p.S().HustKap(300, p.XmVec());
    } catch (const RunError&) {
        return false;
    }
    return true;
}

void expectSolved(KALVOST& k)
{
    std::array<double, 4> FF{};
    k.FUN(k.xxVec(), FF, 3, k.zVec());
    for (int i = 1; i <= 3; ++i)
        EXPECT_LE(std::fabs(FF[static_cast<size_t>(i)]), 1e-6 * k.Q) << i;
    // Tube and shell balances with the properties at the solution.
    EXPECT_NEAR(*k.WTr * (k.Ttrubi - k.Ttrubo), k.Q, 1e-5 * k.Q);
    EXPECT_NEAR(*k.WPl * (k.Tplasto - k.Tplasti), k.Q, 1e-5 * k.Q);
}

}  // namespace

TEST(RealMixtures, WaterWaterAndWaterEthanolConverge)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, double>> tube;
    };
    const Case cases[] = {
        {"water in the tubes", {{1, 1.0}}},
        {"water with 20 % ethanol in the tubes", {{1, 0.8}, {42, 0.2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedIO io;
        KALVOST k;
        waterWaterInShell(k);
        if (!realMixture(*k.Tr, c.tube) || !realMixture(*k.Pl, {{1, 1.0}}))
            GTEST_FAIL() << "the shipped component database did not load";
        k.setIPOM(4, 1), k.setIPOM(5, 1), k.setIPOM(6, 1);
        ASSERT_EQ(k.ResitVymenik(), std::optional<int16_t>(0)) << ::testing::PrintToString(io.texts());
        expectSolved(k);
        EXPECT_GT(k.Ttrubo, k.Tplasti);
        EXPECT_GT(k.Twi.value_or(0), k.Tso.value_or(0));  // the wall lies between the media
        EXPECT_LT(k.Twi.value_or(0), k.Tsi.value_or(0));

        // The pressure drops follow the solve as the commands run them.
        k.FyzVlast();
        double dPtr = 0, dPpl = 0;
        k.TlakZtrTrubky(&dPtr);
        k.TlakZtrPlast(&dPpl);
        EXPECT_GT(dPtr, 0);
        EXPECT_GT(dPpl, 0);
    }
}
