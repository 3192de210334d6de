#include "correlations/Exchanger.h"

#include <gtest/gtest.h>

using namespace kv;
using namespace kvtest;

namespace {

// The state PrestupTrubky reads, set directly: means 65 °C in the tubes, 30 °C in
// the shell, Pr = 4, and a bulk viscosity twice the wall one, so the viscosity
// correction is 2^0.14 wherever it applies.
class PrestupTrubkyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        waterWater(k);
        k.setxx(3, 80), k.setxx(4, 20), k.setxx(5, 50), k.setxx(6, 40);
        k.Alfai = 1000;
        k.Kprostup = 500;
        k.TrTyp = 0;
        k.PrT = 4;
        k.VodTr = 0.63;
        k.ViskTr = 2 * FakeProps{}.muL;
    }
    // Each call starts from the same previous coefficient, 1000 W/m2/K.
    void run()
    {
        k.Alfai = 1000;
        k.PrestupTrubky();
    }
    double nusselt(double Re, double dL)
    {
        k.ReT = Re;
        k.dL = dL;
        run();
        return *k.NuT;
    }
    KALVOST k;
};

}  // namespace

// Expected values computed independently from the correlations (double precision).
TEST_F(PrestupTrubkyTest, RegimeBoundaries)
{
    struct Case {
        double Re, dL, NuT;
        const char* regime;
    };
    const Case cases[] = {
        {2299.9, 0.007, 6.772906449285716, "laminar, with viscosity correction"},
        {2300, 0.001, 3.66, "transition start, Gz < 12: exactly 3.66"},
        {4000, 0.0005, 28.145965714997335, "transition, Gz < 12"},
        {5000, 0.001, 34.88394530057498, "transition end, Gz >= 12"},
        {5000, 0.007, 34.39578729390977, "transition end, no viscosity correction"},
        {5000.1, 0.007, 35.225734423320574, "turbulent"},
        {1e6, 0.007, 2077.849936143208, "turbulent at the cap"},
        {2e6, 0.007, 2077.849936143208, "turbulent, capped at 1 000 000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.regime);
        EXPECT_NEAR(nusselt(c.Re, c.dL), c.NuT, 1e-12 * c.NuT);
        EXPECT_NEAR(*k.Alfai, c.NuT * 0.63 / 0.021f, 1e-9 * *k.Alfai);
    }
    EXPECT_EQ(nusselt(2300, 0.001), 3.66);
}

TEST_F(PrestupTrubkyTest, WallTemperatureFollowsTheStreamRole)
{
    ProbeMixture& tube = useProbe(*k.Tr);
    k.ReT = 10000;
    k.dL = 0.007;
    k.TrTyp = 1;
    run();
    EXPECT_EQ(*k.Tsi, 65.0);
    EXPECT_EQ(*k.Tso, 30.0);
    // 65 + 35 * (0.0002 + 1/1000) * 500 * 25/21
    EXPECT_NEAR(*k.Twi, 90.00000060432026, 1e-9);
    EXPECT_DOUBLE_EQ(tube.last("ViskKap")->T, *k.Twi + 273.15);
    EXPECT_DOUBLE_EQ(*k.ViskwTr, ProbeMixture::mu(FakeProps{}.muL, *k.Twi + 273.15));

    k.TrTyp = -1;
    run();
    EXPECT_NEAR(*k.Twi, 65 - 25.00000060432026, 1e-9);

    // Phase change: the wall sits at the mean, the one FyzVlast used, so φ = 1.
    k.TrTyp = 0;
    k.ViskTr = ProbeMixture::mu(FakeProps{}.muL, 65 + 273.15);
    run();
    EXPECT_EQ(*k.Twi, 65.0);
    EXPECT_DOUBLE_EQ(*k.ViskwTr, *k.ViskTr);

    k.TrubKap = false;
    run();
    EXPECT_NE(tube.last("ViskPlyn"), nullptr);
}

TEST_F(PrestupTrubkyTest, NegativeLengthRatioIsGuarded)
{
    nusselt(10000, -0.5);
    EXPECT_EQ(*k.dL, 1e-5);
}

TEST_F(PrestupTrubkyTest, FixedCoefficientReplacesTheCorrelation)
{
    k.KonstAlfa = true;
    k.AlfaiK = 500;
    k.TrTyp = 1;
    for (double Re : {1000.0, 3000.0, 50000.0}) {
        nusselt(Re, 0.007);
        EXPECT_EQ(*k.Alfai, 500.0);
        EXPECT_DOUBLE_EQ(*k.NuT, 500.0 * 0.021f / 0.63);
    }
    // The wall temperature still comes from the previous coefficient, not AlfaiK.
    EXPECT_NEAR(*k.Twi, 90.00000060432026, 1e-9);
}

TEST_F(PrestupTrubkyTest, Failures)
{
    struct Case {
        const char* what;
        std::function<void(KALVOST&)> set;
        int error;
    };
    const Case cases[] = {
        {"no start coefficient", [](KALVOST& x) { x.Alfai.reset(); }, ErrDivZero},
        {"zero coefficient", [](KALVOST& x) { x.Alfai = 0; }, ErrDivZero},
        {"zero inner diameter",
         [](KALVOST& x) {
             x.Dtrubi = 0;
             x.TrTyp = 1;
         },
         ErrDivZero},
        {"zero wall viscosity", [](KALVOST& x) { useFakeMixtures(x, FakeProps{.muL = 0}); }, ErrDivZero},
        {"negative Prandtl, laminar",
         [](KALVOST& x) {
             x.PrT = -4;
             x.ReT = 1000;
         },
         ErrInvalidCall},
        {"negative Prandtl, transition",
         [](KALVOST& x) {
             x.PrT = -4;
             x.ReT = 3000;
         },
         ErrInvalidCall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        k.ReT = 10000;
        k.dL = 0.007;
        c.set(k);
        EXPECT_EQ(errorOf([&] { k.PrestupTrubky(); }), c.error);
    }
}
