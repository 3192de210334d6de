#include "correlations/Exchanger.h"
#include "support/ScriptedIO.h"
#include "calc/Refusals.h"
#include "solver/SolveSteps.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

using namespace kv;
using namespace kvtest;

TEST(SolveSteps, DesignDataLimits)
{
    struct Case {
        const char* what;
        std::function<void(KALVOST&)> set;
        int16_t code;
        const char* box;
    };
    const Case cases[] = {
        {"as entered", [](KALVOST&) {}, 0, nullptr},
        {"L 0.05", [](KALVOST& k) { k.L = 0.05f; }, 0, nullptr},
        {"Dplast 0.05",
         [](KALVOST& k) {
             k.Dplast = 0.05f;
             k.NstredT = 1;  // a centre row, a bundle and nozzles that still fit
             k.Ntrub = 1;
             k.HrdloPli = k.HrdloPlo = k.HrdloTri = k.HrdloTro = 0.05f;
         },
         0, nullptr},
        {"L 0.0499", [](KALVOST& k) { k.L = 0.0499f; }, 4, kTextUnrealConstruction},
        {"Dplast 0.0499", [](KALVOST& k) { k.Dplast = 0.0499f; }, 4, kTextUnrealConstruction},
        {"area 0.02", [](KALVOST& k) { k.Plocha = 0.02f; }, 0, nullptr},
        {"area 0.0199", [](KALVOST& k) { k.Plocha = 0.0199f; }, 4, kTextUnrealBaseData},
        {"tube flow 0.001", [](KALVOST& k) { k.Tr->m = 0.001; }, 0, nullptr},
        {"tube flow 0.00099", [](KALVOST& k) { k.Tr->m = 0.00099; }, 4, kTextUnrealBaseData},
        {"shell flow 0", [](KALVOST& k) { k.Pl->m = 0; }, 4, kTextUnrealBaseData},
        {"one tube pass", [](KALVOST& k) { k.Chod = 1; }, 0, nullptr},
        {"no tube pass", [](KALVOST& k) { k.Chod = 0; }, 4, kTextUnrealConstruction},
        {"negative tube passes", [](KALVOST& k) { k.Chod = -2; }, 4, kTextUnrealConstruction},
        {"bore equal to the outside", [](KALVOST& k) { k.Dtrubi = k.Dtrubo; }, 0, nullptr},
        {"bore above the outside", [](KALVOST& k) { k.Dtrubi = 1.2f * k.Dtrubo; }, 4, kTextUnrealConstruction},
        {"no bore", [](KALVOST& k) { k.Dtrubi = 0; }, 4, kTextUnrealConstruction},
        {"wall thickness left negative", [](KALVOST& k) { k.Dtrubi = -0.002f; }, 4, kTextUnrealConstruction},
        {"centre row just inside the shell", [](KALVOST& k) { k.NstredT = 15; }, 0, nullptr},
        {"centre row as wide as the shell", [](KALVOST& k) { k.NstredT = 16; }, 4, kTextNegativeShellRe},
        {"centre row wider than the shell", [](KALVOST& k) { k.NstredT = 30; }, 4, kTextNegativeShellRe},
        {"baffle height 0.95", [](KALVOST& k) { k.hPrep = 0.95f; }, 0, nullptr},
        {"baffle height 0", [](KALVOST& k) { k.hPrep = 0; }, 0, nullptr},
        {"baffle closing the shell", [](KALVOST& k) { k.hPrep = 1; }, 4, kTextUnrealConstruction},
        {"negative baffle height", [](KALVOST& k) { k.hPrep = -0.1f; }, 4, kTextUnrealConstruction},
        {"construction comes first",
         [](KALVOST& k) {
             k.L = 0;
             k.Pl->m = 0;
         },
         4, kTextUnrealConstruction},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedIO io;
        KALVOST k;
        waterWaterInShell(k);
        c.set(k);
        EXPECT_EQ(checkDesignData(k), c.code);
        if (c.box) {
            ASSERT_EQ(io.boxes().size(), 1u);
            EXPECT_EQ(io.boxes()[0].text, c.box);
            EXPECT_EQ(io.boxes()[0].title, "KV");
            EXPECT_EQ(io.boxes()[0].icon, Icon::Error);
        } else {
            EXPECT_TRUE(io.boxes().empty());
        }
    }
}

TEST(SolveSteps, UnknownSelection)
{
    struct Case {
        std::vector<int> ticked;
        bool accepted;
        std::array<int16_t, 3> ip;
    };
    const Case cases[] = {
        {{6, 4, 5}, true, {5, 6, 7}},  // duty and both outlets
        {{0, 1, 6}, true, {1, 2, 7}},  // both flows and the duty
        {{5, 6, 7}, true, {6, 7, 8}},  // design: shell outlet, duty, area
        {{0, 3, 7}, true, {1, 4, 8}},
        {{0, 2, 4}, false, {}},  // tube side only
        {{1, 3, 5}, false, {}},  // shell side only
        {{0, 2, 7}, false, {}},  // nothing of the shell side, no duty
        {{4, 5}, false, {}},
        {{4, 5, 6, 7}, false, {}},  // four are too many
        {{}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.ticked));
        ScriptedIO io;
        KALVOST k;
        for (int i : c.ticked)
            k.setIPOM(i, 1);
        std::array<int16_t, 22> ip{};
        ip[0] = 99;
        EXPECT_EQ(selectUnknowns(k, ip), c.accepted);
        EXPECT_EQ(ip[0], 99);
        if (c.accepted) {
            EXPECT_EQ((std::array<int16_t, 3>{ip[1], ip[2], ip[3]}), c.ip);
            EXPECT_TRUE(io.boxes().empty());
        } else {
            ASSERT_EQ(io.boxes().size(), 1u);
            EXPECT_EQ(io.boxes()[0].text,
                      "Nevybrali jste správně 3 neznámé k výpočtu!\r\n"
                      "Nebo zadáváte přeurčené známé (Q a údaje jednoho proudu)");
            EXPECT_EQ(io.boxes()[0].icon, Icon::Error);
        }
    }
}

TEST(SolveSteps, WallConductanceAndStartCoefficients)
{
    KALVOST k;
    waterWater(k);
    k.Zneci = k.Zneco = 0;
    k.Dtrubo = 0.025f;
    k.Dtrubi = 0.021f;
    k.Vodw = 50;
    setStartCoefficients(k);
    // 1 / (0.00025 ln(25/21))
    EXPECT_NEAR(*k.Alfakon, 22941.91, 0.01);
    EXPECT_EQ(*k.Alfai0, 180.0);
    EXPECT_EQ(*k.Alfao0, 150.0);
    EXPECT_EQ(*k.Alfai, 180.0);
    EXPECT_EQ(*k.Alfao, 150.0);
    EXPECT_EQ(k.Kprostup, static_cast<float>(1 / ((0.025f / 0.021f) / 180.0 + 1 / 150.0 + 1 / *k.Alfakon)));

    // With fouling, referred to the outer surface.
    k.Zneci = 0.0002f;
    k.Zneco = 0.0001f;
    setStartCoefficients(k);
    const double ratio = static_cast<double>(0.025f) / 0.021f;
    EXPECT_NEAR(*k.Alfakon, 1 / (0.0001f + 0.025f / 50.0 / 2 * std::log(ratio) + ratio * 0.0002f), 1e-9);

    k.Vodw = 0;
    EXPECT_EQ(errorOf([&] { setStartCoefficients(k); }), ErrDivZero);
}

TEST(SolveSteps, VectorAndWriteBack)
{
    KALVOST k;
    waterWater(k);
    k.Plocha = 15.7075f;
    loadSolutionVector(k);
    EXPECT_EQ(k.xx(1), 3.0);
    EXPECT_EQ(k.xx(2), 4.0);
    EXPECT_EQ(k.xx(3), 80.0);
    EXPECT_EQ(k.xx(4), 20.0);
    EXPECT_EQ(k.xx(5), 50.0);
    EXPECT_EQ(k.xx(6), 40.0);
    EXPECT_EQ(k.xx(7), 400000.0);
    EXPECT_NEAR(k.xx(8), 2.0, 1e-6);

    // Known quantities come back unchanged (up to Single rounding for the area).
    writeBack(k);
    EXPECT_EQ(k.Ttrubo, 50.0f);
    EXPECT_EQ(k.Q, 400000.0f);
    EXPECT_NEAR(k.Plocha, 15.7075f, 2e-6f);

    for (int i = 1; i <= 8; ++i)
        k.setxx(i, 10.0 + i + 1.0 / 3);
    k.L = 1.5f;
    writeBack(k);
    EXPECT_EQ(k.Tr->m, 11 + 1.0 / 3);
    EXPECT_EQ(k.Pl->m, 12 + 1.0 / 3);
    EXPECT_EQ(k.Ttrubi, static_cast<float>(13 + 1.0 / 3));
    EXPECT_EQ(k.Tplasti, static_cast<float>(14 + 1.0 / 3));
    EXPECT_EQ(k.Ttrubo, static_cast<float>(15 + 1.0 / 3));
    EXPECT_EQ(k.Tplasto, static_cast<float>(16 + 1.0 / 3));
    EXPECT_EQ(k.Q, static_cast<float>(17 + 1.0 / 3));
    EXPECT_EQ(k.Plocha, static_cast<float>(100 * kPi3 * 0.025f * (18 + 1.0 / 3)));
    EXPECT_EQ(k.L, 1.5f);  // the length is the last evaluation's business

    k.setxx(7, 1e300);
    EXPECT_EQ(errorOf([&] { writeBack(k); }), ErrOverflow);
}

TEST(SolveSteps, NegativeShellReynoldsNumberStops)
{
    ScriptedIO io;
    KALVOST k;
    waterWater(k);
    EXPECT_TRUE(startProperties(k));
    EXPECT_TRUE(io.boxes().empty());

    useFakeMixtures(k, {}, FakeProps{.muL = -6e-4});
    EXPECT_FALSE(startProperties(k));
    ASSERT_EQ(io.boxes().size(), 1u);
    EXPECT_EQ(io.boxes()[0].text, "Záporné Re v plášti, zajistěte aby Dplast > Nstřed.Dtrubvněj");
    EXPECT_EQ(io.boxes()[0].icon, Icon::Error);
}
