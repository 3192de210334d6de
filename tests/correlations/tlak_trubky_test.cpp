#include "correlations/Exchanger.h"
#include "correlations/Friction.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kv;
using namespace kvtest;

// Reference values: bisection on the same Colebrook equation (0.8686, 3.71, 2.51),
// and the textbook form 1/s = -2 log10(e/(3.7 d) + 2.51/(Re s)).
TEST(HLTU1, AgreesWithTheExactColebrookSolution)
{
    KALVOST k;
    const double smooth = k.HLTU1(1e4, 0.021f, 0);
    EXPECT_NEAR(smooth, 0.03088226950294271, 1e-12);
    EXPECT_NEAR(smooth, 0.030882950353487704, 1e-4 * smooth);
    EXPECT_NEAR(smooth, 0.0309, 1e-4);

    const double rough = k.HLTU1(1e5, 0.021f, 0.021f * 1e-3);
    EXPECT_NEAR(rough, 0.022164923411238612, 1e-12);
    EXPECT_NEAR(rough, 0.022174535944515083, 1e-3 * rough);
}

TEST(HLTU1, EndsInsteadOfSpinning)
{
    // Too few steps: a clear run-time error instead of a wrong factor.
    try {
        colebrookFriction(1e4, 0.021, 0, 2);
        FAIL() << "no error";
    } catch (const RunError& e) {
        EXPECT_EQ(e.number(), ErrInvalidCall);
        EXPECT_NE(e.description().find("nekonverguje ani po 2 iteracích"), std::string::npos) << e.description();
    }
    KALVOST k;
    // A roughness beyond the diameter has no Colebrook solution at all.
    EXPECT_NE(errorOf([&] { k.HLTU1(1e4, 0.021, 0.1); }), 0);
    EXPECT_EQ(errorOf([&] { k.HLTU1(0, 0.021, 0); }), ErrDivZero);
}

TEST(HLTR, RangesMeetAt2200And4000)
{
    KALVOST k;
    const double d = 0.021f, eps = 1e-5f;
    const double turb4000 = k.HLTU1(4000, d, eps);
    EXPECT_EQ(k.HLTR(2199, d, eps), 64.0 / 2199);
    EXPECT_EQ(k.HLTR(2200, d, eps), 0.0291);
    EXPECT_DOUBLE_EQ(k.HLTR(3999, d, eps), 0.0291 + 1799 * (turb4000 - 0.0291) / 1800);
    EXPECT_EQ(k.HLTR(4000, d, eps), turb4000);
    EXPECT_EQ(k.HLTR(50000, d, eps), k.HLTU1(50000, d, eps));
    EXPECT_EQ(errorOf([&] { k.HLTR(0, d, eps); }), ErrDivZero);
}

namespace {

// 1 m/s in tubes of 3 m, water, nozzles of 100 mm: dynamic pressure 495 Pa.
class TlakZtrTrubkyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        waterWater(k);
        k.ReT = 10000;
        k.vtrubstr = 1.0;
        k.HustTr = 990;
    }
    KALVOST k;
};

}  // namespace

TEST_F(TlakZtrTrubkyTest, PassesTurnsAndNozzles)
{
    k.Chod = 1;
    double tlz = -1;
    k.TlakZtrTrubky(&tlz);
    const double f = k.HLTR(10000, 0.021f, 1e-5f);
    EXPECT_EQ(*k.ftr, f);
    EXPECT_EQ(*k.Gtr, 1.565);
    EXPECT_DOUBLE_EQ(*k.dPtru, 495 * (1.565 + f * 3 / 0.021f));
    EXPECT_EQ(*k.dPkom, 990.0);
    // Nozzle: Re = 4 m / (π d μ), v = 4 m / (π d² ρ).
    const double mu = FakeProps{}.muL, rho = FakeProps{}.rhoL;
    EXPECT_DOUBLE_EQ(*k.Retrvst, 4 * 3.0 / (3.1415 * 0.1f * mu));
    EXPECT_EQ(*k.Gtrvst, 1.0);
    EXPECT_DOUBLE_EQ(*k.vtrvst, 4 * 3.0 / (3.1415 * 0.1f * 0.1f * rho));
    EXPECT_DOUBLE_EQ(*k.dPtrvst, rho * *k.vtrvst * *k.vtrvst / 2);
    EXPECT_DOUBLE_EQ(*k.dPtrvys, *k.dPtrvst);
    // One pass: no turn in a head.
    EXPECT_DOUBLE_EQ(*k.dPtr, *k.dPtrvst + *k.dPtrvys + *k.dPtru);
    EXPECT_EQ(tlz, *k.dPtr);

    k.Chod = 4;
    k.TlakZtrTrubky();
    EXPECT_DOUBLE_EQ(*k.dPtr, *k.dPtrvst + *k.dPtrvys + 3 * 990 + 4 * *k.dPtru);
}

TEST_F(TlakZtrTrubkyTest, LocalLossesSwitchAt4000)
{
    k.ReT = 4000;
    k.TlakZtrTrubky();
    EXPECT_EQ(*k.Gtr, 1.565);
    EXPECT_EQ(*k.ftr, k.HLTU1(4000, 0.021f, 1e-5f));
    k.ReT = 3999;
    k.TlakZtrTrubky();
    EXPECT_EQ(*k.Gtr, 3.16);
    EXPECT_DOUBLE_EQ(*k.dPtru, 495 * (3.16 + *k.ftr * 3 / 0.021f));
}

TEST_F(TlakZtrTrubkyTest, NozzlesAtTheirOwnTemperaturesAndSwitchAt4000)
{
    ProbeMixture& tube = useProbe(*k.Tr);
    k.TrubKap = false;
    k.Tr->P = 250000;
    k.TlakZtrTrubky();
    ASSERT_NE(tube.last("HustPlyn"), nullptr);
    EXPECT_EQ(tube.last("HustPlyn")->P, 250000.0);
    // The outlet is asked last, at its own temperature.
    EXPECT_DOUBLE_EQ(tube.last("ViskPlyn")->T, 50 + 273.15);
    EXPECT_DOUBLE_EQ(tube.calls.front().T, 80 + 273.15);

    k.TrubKap = true;
    useFakeMixtures(k);
    const double perRe = 3.1415 * 0.1f * FakeProps{}.muL / 4;  // flow per unit Reynolds number
    k.Tr->m = 3999.9 * perRe;
    k.TlakZtrTrubky();
    EXPECT_EQ(*k.Gtrvst, 2.0);
    EXPECT_DOUBLE_EQ(*k.dPtrvst, 2 * 990 * *k.vtrvst * *k.vtrvst / 2);
    k.Tr->m = 4000.1 * perRe;
    k.TlakZtrTrubky();
    EXPECT_EQ(*k.Gtrvys, 1.0);
}

TEST_F(TlakZtrTrubkyTest, ZeroDivisorsRaise)
{
    k.ReT = 0;
    EXPECT_EQ(errorOf([&] { k.TlakZtrTrubky(); }), ErrDivZero);
    SetUp();
    k.HrdloTro = 0;
    EXPECT_EQ(errorOf([&] { k.TlakZtrTrubky(); }), ErrDivZero);
    EXPECT_TRUE(k.dPtrvst.has_value());  // the inlet was already done
    EXPECT_FALSE(k.dPtr.has_value());

    // A zero density: the inlet's Reynolds number 4·3/(3.1415·0.1f·6e-4) and
    // coefficient are this call's, its velocity is left alone.
    SetUp();
    k.Retrvst = 99.0;
    k.vtrvst = 99.0;
    useFakeMixtures(k, FakeProps{.rhoL = 0});
    EXPECT_EQ(errorOf([&] { k.TlakZtrTrubky(); }), ErrDivZero);
    EXPECT_NEAR(*k.Retrvst, 63663.853897745605, 1e-8);
    EXPECT_EQ(*k.Gtrvst, 1.0);
    EXPECT_EQ(*k.vtrvst, 99.0);
}
