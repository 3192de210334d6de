#include "correlations/Exchanger.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kv;
using namespace kvtest;

namespace {

class FyzVlastTest : public ::testing::Test {
protected:
    void SetUp() override { waterWater(k); }
    KALVOST k;
};

}  // namespace

// Values worked out by hand for the water-water exchanger (Single inputs
// rounded as floats): 65 °C and 30 °C means, one pass carries 50 tubes.
TEST_F(FyzVlastTest, MemberModeGivesHandValues)
{
    k.FyzVlast();
    EXPECT_EQ(*k.Ttrubstr, 65.0);
    EXPECT_EQ(*k.Tplaststr, 30.0);
    EXPECT_EQ(*k.HustTr, 990.0);
    EXPECT_EQ(*k.CpPl, 4180.0);
    EXPECT_NEAR(*k.PrT, 3.98095238095238, 1e-12);
    EXPECT_EQ(*k.WTr, 12540.0);
    EXPECT_EQ(*k.WPl, 16720.0);
    EXPECT_EQ(k.Rkap, 0.75f);
    EXPECT_EQ(k.Pterm, 0.5f);
    EXPECT_NEAR(*k.vtrubstr, 0.17498483216668326, 1e-13);
    EXPECT_NEAR(*k.vplaststr, 0.2693601917605297, 1e-13);
    EXPECT_NEAR(*k.ReT, 6063.224352831166, 1e-8);
    EXPECT_NEAR(*k.ReP, 11111.108075690261, 1e-8);
    // Dtrubi/L is a Single quotient.
    EXPECT_EQ(*k.dL, static_cast<double>(0.021f / 3.0f));
    EXPECT_EQ(*k.dHTr, 2.26e6);
    EXPECT_NEAR(*k.TbvT, 100.0, 1e-12);
    EXPECT_NEAR(*k.TrbP, 100.0, 1e-12);
}

TEST_F(FyzVlastTest, ProXTakesFlowsAndTemperaturesFromTheVector)
{
    k.setxx(1, 1.5);
    k.setxx(2, 2.0);
    k.setxx(3, 90);
    k.setxx(4, 10);
    k.setxx(5, 70);
    k.setxx(6, 30);
    k.FyzVlast(true);
    EXPECT_EQ(*k.Ttrubstr, 80.0);
    EXPECT_EQ(*k.Tplaststr, 20.0);
    EXPECT_EQ(*k.WTr, 1.5 * 4180);
    EXPECT_EQ(*k.WPl, 2.0 * 4180);
    EXPECT_EQ(k.Rkap, 0.75f);
    EXPECT_EQ(k.Pterm, static_cast<float>((70.0 - 90.0) / (10.0 - 90.0)));
    // Half the flow, half the velocity of the member mode.
    EXPECT_NEAR(*k.vtrubstr, 0.17498483216668326 / 2, 1e-13);
}

TEST_F(FyzVlastTest, AsksTheLibraryAtKelvinWithTheStreamsOwnPhaseAndPressure)
{
    k.PlastKap = false;
    k.Pl->P = 150000;
    ProbeMixture& tube = useProbe(*k.Tr);
    ProbeMixture& shell = useProbe(*k.Pl);
    k.FyzVlast();
    ASSERT_NE(tube.last("ViskKap"), nullptr);
    EXPECT_DOUBLE_EQ(tube.last("ViskKap")->T, 65 + 273.15);
    EXPECT_EQ(tube.last("HustPlyn"), nullptr);
    ASSERT_NE(shell.last("HustPlyn"), nullptr);
    EXPECT_EQ(shell.last("HustPlyn")->P, 150000.0);
    EXPECT_DOUBLE_EQ(shell.last("CpPlyn")->T, 30 + 273.15);
    EXPECT_EQ(shell.last("ViskKap"), nullptr);
    EXPECT_EQ(shell.last("TbvSmes")->P, 150000.0);
    EXPECT_EQ(*k.HustPl, FakeProps{}.rhoG);
    EXPECT_DOUBLE_EQ(*k.ViskPl, ProbeMixture::mu(FakeProps{}.muG, 303.15));
}

TEST_F(FyzVlastTest, OnlyTheMixturesComponentsArePassed)
{
    k.Tr->setXm(1, 0.4);
    k.Tr->setXm(2, 0.6);
    k.Tr->setXm(3, 0.9);  // stale entry beyond the two components
    ProbeMixture& tube = useProbe(*k.Tr, {}, 2);
    ProbeMixture& shell = useProbe(*k.Pl, {}, 0);
    k.FyzVlast();
    const Vec22& x = tube.last("HustKap")->x;
    EXPECT_EQ(x[1], 0.4);
    EXPECT_EQ(x[2], 0.6);
    EXPECT_EQ(x[3], 0.0);
    for (double v : shell.last("HustKap")->x)
        EXPECT_EQ(v, 0.0);

    useProbe(*k.Tr, {}, 22);
    EXPECT_EQ(errorOf([&] { k.FyzVlast(); }), ErrSubscript);
}

TEST_F(FyzVlastTest, TwoPassesDoubleTheTubeVelocity)
{
    k.Chod = 1;
    k.FyzVlast();
    const double v1 = *k.vtrubstr, re1 = *k.ReT;
    k.Chod = 2;
    k.FyzVlast();
    EXPECT_DOUBLE_EQ(*k.vtrubstr, 2 * v1);
    EXPECT_DOUBLE_EQ(*k.ReT, 2 * re1);
}

TEST_F(FyzVlastTest, ZeroTubeFlowIsNotGuarded)
{
    k.Tr->m = 0;
    k.FyzVlast();
    EXPECT_EQ(*k.vtrubstr, 0.0);
    EXPECT_EQ(*k.ReT, 0.0);
    EXPECT_EQ(*k.WTr, 0.0);
    EXPECT_EQ(k.Rkap, 0.0f);
}

TEST_F(FyzVlastTest, NegativeValuesAreGuarded)
{
    // Shell narrower than the centre row, outlet beyond the shell inlet.
    k.Dplast = 0.2f;
    k.Ttrubo = 90;
    k.FyzVlast();
    EXPECT_EQ(*k.vplaststr, 1e-6);
    EXPECT_EQ(k.Pterm, 1e-6f);
    EXPECT_NEAR(*k.ReP, 0.025f * 1e-6 * 990 / 6e-4, 1e-15);

    k.setxx(1, -3);
    k.setxx(2, 4);
    k.setxx(3, 80), k.setxx(4, 20), k.setxx(5, 50), k.setxx(6, 40);
    k.FyzVlast(true);
    EXPECT_EQ(*k.vtrubstr, 1e-6);
    EXPECT_EQ(k.Rkap, 1e-6f);
}

TEST_F(FyzVlastTest, WithoutTubesTheMethodStopsBeforeTheVelocities)
{
    k.Ntrub = 0;
    k.FyzVlast();
    EXPECT_EQ(*k.WTr, 12540.0);
    EXPECT_EQ(k.Pterm, 0.5f);
    EXPECT_FALSE(k.vtrubstr.has_value());
    EXPECT_FALSE(k.ReP.has_value());
    EXPECT_FALSE(k.dL.has_value());
    // The vector mode has no such stop.
    k.setxx(1, 3);
    EXPECT_NE(errorOf([&] { k.FyzVlast(true); }), 0);
}

TEST_F(FyzVlastTest, ZeroDivisorsRaiseAndKeepEarlierResults)
{
    struct Case {
        const char* what;
        std::function<void(KALVOST&)> set;
        int error;
    };
    const Case cases[] = {
        {"shell inlet = tube inlet", [](KALVOST& x) { x.Tplasti = x.Ttrubi; }, ErrDivZero},
        // Single arithmetic makes 0.3 - 10 * 0.025 exactly 0 here.
        {"no cross-flow section", [](KALVOST& x) { x.Dplast = 0.25f; }, ErrDivZero},
        {"zero conductivity", [](KALVOST& x) { useFakeMixtures(x, FakeProps{.lamL = 0}); }, ErrDivZero},
        {"no shell flow", [](KALVOST& x) { x.Pl->m = 0; }, ErrDivZero},
        {"no tube length", [](KALVOST& x) { x.L = 0; }, ErrDivZero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KALVOST x;
        waterWater(x);
        c.set(x);
        EXPECT_EQ(errorOf([&] { x.FyzVlast(); }), c.error);
        EXPECT_TRUE(x.Ttrubstr.has_value());
        EXPECT_FALSE(x.dL.has_value());
    }
}

// A failure part-way leaves what came before it computed for this call, not
// the values of an earlier one.
TEST_F(FyzVlastTest, ResultsBeforeAFailureAreThisCallsOwn)
{
    // No cross-flow section: the tube velocity is already new,
    // 4·3·2 / (3.1415·100·0.021f²·990) = 0.174985 m/s.
    k.vtrubstr = 99.0;
    k.Dplast = 0.25f;
    EXPECT_EQ(errorOf([&] { k.FyzVlast(); }), ErrDivZero);
    EXPECT_NEAR(*k.vtrubstr, 0.17498483216668326, 1e-14);
    EXPECT_FALSE(k.vplaststr.has_value());

    // The library's viscosity is unusable: the density asked just before is kept.
    KALVOST x;
    waterWater(x);
    x.HustTr = 1.0;
    x.ViskTr = 1.0;
    useFakeMixtures(x, FakeProps{.muL = std::nan("")});
    EXPECT_EQ(errorOf([&] { x.FyzVlast(); }), ErrOverflow);
    EXPECT_EQ(*x.HustTr, 990.0);
    EXPECT_EQ(*x.ViskTr, 1.0);
}
