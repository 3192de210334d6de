#include "correlations/Exchanger.h"
#include "support/ScriptedIO.h"
#include "solver/SolveSteps.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace kv;
using namespace kvtest;

namespace {

void tick(KALVOST& k, std::initializer_list<int> unknowns)
{
    for (int i : unknowns)
        k.setIPOM(i, 1);
}

// The three balances from the written-back members, to Single precision.
void expectBalanced(KALVOST& k)
{
    const double WTr = k.Tr->m * 4180, WPl = k.Pl->m * 4180;
    const double Q = k.Q;
    EXPECT_NEAR(WTr * (k.Ttrubi - k.Ttrubo), Q, 1e-6 * Q);
    EXPECT_NEAR(WPl * (k.Tplasto - k.Tplasti), Q, 1e-6 * Q);
    EXPECT_NEAR(k.Pterm * WTr * std::fabs(k.Tplasti - k.Ttrubi), Q, 1e-6 * Q);
}

}  // namespace

TEST(ResitVymenik, RefusalsReturnTheirCodes)
{
    ScriptedIO io;
    KALVOST k;
    waterWaterInShell(k);
    tick(k, {4, 5, 6});
    k.L = 0.04f;
    EXPECT_EQ(k.ResitVymenik(), std::optional<int16_t>(4));
    k.L = 3;
    k.Plocha = 0.01f;
    EXPECT_EQ(k.ResitVymenik(), std::optional<int16_t>(4));
    k.Plocha = 20;
    k.setIPOM(0, 1);
    EXPECT_EQ(k.ResitVymenik(), std::optional<int16_t>(3));
    k.setIPOM(0, 0);
    useFakeMixtures(k, {}, FakeProps{.muL = -6e-4});
    EXPECT_EQ(k.ResitVymenik(), std::nullopt);
    // The record's solve shows nothing: its caller says what a code means.
    EXPECT_TRUE(io.boxes().empty());
    // Nothing was solved: the members keep the entered data.
    EXPECT_EQ(k.Ttrubo, 50.0f);
    EXPECT_EQ(k.Q, 400000.0f);
}

TEST(ResitVymenik, RatingConvergesToAllThreeBalances)
{
    ScriptedIO io;
    KALVOST k;
    waterWaterInShell(k);
    tick(k, {4, 5, 6});  // both outlets and the duty
    EXPECT_EQ(k.ResitVymenik(), std::optional<int16_t>(0));
    EXPECT_TRUE(io.boxes().empty());

    std::array<double, 4> FF{};
    k.FUN(k.xxVec(), FF, 3, k.zVec());
    for (int i = 1; i <= 3; ++i)
        EXPECT_LE(std::fabs(FF[static_cast<size_t>(i)]), 0.001) << i;
    expectBalanced(k);
    EXPECT_GT(k.Ttrubo, k.Tplasti);
    EXPECT_LT(k.Tplasto, k.Ttrubi);
    // Known quantities and the area are untouched.
    EXPECT_EQ(k.Ttrubi, 80.0f);
    EXPECT_EQ(k.Tr->m, 3.0);
    EXPECT_EQ(k.L, 3.0f);
    EXPECT_NEAR(k.Plocha, static_cast<float>(100 * kPi3 * 0.025f * 3), 1e-5f);
}

TEST(ResitVymenik, DesignFindsTheArea)
{
    ScriptedIO io;
    KALVOST k;
    waterWaterInShell(k);
    tick(k, {5, 6, 7});  // shell outlet, duty, area; the tube outlet 50 °C is given
    k.Plocha = 20;
    EXPECT_EQ(k.ResitVymenik(), std::optional<int16_t>(0));
    expectBalanced(k);
    EXPECT_NEAR(k.Q, 12540.0 * 30, 0.05);
    EXPECT_NEAR(k.Tplasto, 20 + 12540.0 * 30 / 16720, 1e-4);
    // Area and length agree.
    EXPECT_NEAR(k.Plocha, 100 * kPi3 * 0.025f * k.L, 1e-5 * k.Plocha);
    // About 25 m2 (the 0.4 m shell's cross flow is slow): far from the 20 m2
    // estimate and from any degenerate root.
    EXPECT_GT(k.Plocha, 1.0f);
    EXPECT_LT(k.Plocha, 30.0f);
}

TEST(ResitVymenik, IterationLimitKeepsTheEstimates)
{
    ScriptedIO io;
    KALVOST k;
    waterWaterInShell(k);
    tick(k, {4, 5, 6});
    k.Ttrubo = 79;
    k.Tplasto = 21;
    k.Q = 1000;
    EXPECT_EQ(k.ResitVymenik(1), std::optional<int16_t>(1));
    EXPECT_TRUE(io.boxes().empty());
    // The members keep the estimates; the vector holds the final iterate.
    EXPECT_EQ(k.Ttrubo, 79.0f);
    EXPECT_EQ(k.Q, 1000.0f);
    EXPECT_NE(k.xx(7), 1000.0);
}

TEST(ResitVymenik, DutyAndAreaNotConvergedKeepTheEstimates)
{
    ScriptedIO io;
    KALVOST k;
    waterWaterInShell(k);
    tick(k, {5, 6, 7});
    k.Plocha = 20;
    k.L = 2.5f;
    EXPECT_EQ(k.ResitVymenik(1), std::optional<int16_t>(1));
    EXPECT_TRUE(io.boxes().empty());
    EXPECT_EQ(k.Tplasto, 40.0f);
    EXPECT_EQ(k.Q, 400000.0f);
    EXPECT_EQ(k.Plocha, 20.0f);
    EXPECT_EQ(k.L, 2.5f);
}
