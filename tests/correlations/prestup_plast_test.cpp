#include "correlations/Exchanger.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kv;
using namespace kvtest;

namespace {

// Means 65 °C (tubes) and 30 °C (shell) as PrestupTrubky leaves them; the wall
// Prandtl number equals PrP, so NuP = C·Re^m·Pr^0.36·r^p without row correction.
class PrestupPlastTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        waterWater(k);
        k.Tsi = 65;
        k.Tso = 30;
        k.Alfao = 1000;
        k.Kprostup = 500;
        k.PlTyp = 0;
        k.ViskPl = FakeProps{}.muL;
        k.VodPl = FakeProps{}.lamL;
        k.PrP = Pr;
        k.NstredL = 12;
        k.ReP = 10000;
    }
    // Each call starts from the same previous coefficient, 1000 W/m2/K.
    void run()
    {
        k.Alfao = 1000;
        k.PrestupPlast();
    }
    double nusselt(double Re)
    {
        k.ReP = Re;
        run();
        return *k.NuP;
    }
    const double Pr = FakeProps{}.muL * FakeProps{}.cpL / FakeProps{}.lamL;
    KALVOST k;
};

}  // namespace

TEST_F(PrestupPlastTest, CoefficientTableRowsAndColumns)
{
    struct Case {
        double Re;
        int16_t Uspor;
        float sL, sT;
        double C, m, p;
        const char* what;
    };
    const Case cases[] = {
        {179.9, 0, 0.0277f, 0.032f, 0.6, 0.5, 0.2, "staggered narrow, low Re"},
        {180, 0, 0.0277f, 0.032f, 0.35, 0.6, 0.2, "180 belongs to the middle row"},
        {200000, 0, 0.0277f, 0.032f, 0.35, 0.6, 0.2, "200 000 belongs to the middle row"},
        {200000.1, 0, 0.0277f, 0.032f, 0.021, 0.84, 0, "above 200 000"},
        {100, 0, 0.064f, 0.032f, 0.6, 0.5, 0, "staggered, r = 2 is the wide column"},
        {1000, 0, 0.064f, 0.032f, 0.4, 0.6, 0, "staggered wide, middle row"},
        {300000, 0, 0.064f, 0.032f, 0.021, 0.84, 0, "staggered wide, high Re"},
        {100, 1, 0.0277f, 0.032f, 0.52, 0.5, 0, "in line, low Re"},
        {1000, 1, 0.064f, 0.032f, 0.27, 0.63, 0, "in line, middle row"},
        {300000, 1, 0.0277f, 0.032f, 0.02, 0.84, 0, "in line, high Re"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        k.Uspor = c.Uspor;
        k.sL = c.sL;
        k.sT = c.sT;
        const double r = c.sL / c.sT;
        const double expected = c.C * std::pow(c.Re, c.m) * std::pow(Pr, 0.36) * std::pow(r, c.p);
        EXPECT_NEAR(nusselt(c.Re), expected, 1e-12 * expected);
        EXPECT_NEAR(*k.Alfao, expected * FakeProps{}.lamL / 0.025f, 1e-9 * *k.Alfao);
    }
}

TEST_F(PrestupPlastTest, RowCorrectionBelowTwelveRows)
{
    const double base1000 = nusselt(1000), base1001 = nusselt(1000.1);
    k.NstredL = 11;
    EXPECT_NEAR(nusselt(1000), base1000 * (1.0242 - 0.45541 / 11), 1e-12);
    EXPECT_NEAR(nusselt(1000.1), base1001 * 11 / (0.96361 * 11 + 0.56241), 1e-12);
    // No rows: the uncorrected number of this call stays in NuP.
    k.NstredL = 0;
    k.ReP = 1000;
    EXPECT_EQ(errorOf([&] { run(); }), ErrDivZero);
    EXPECT_EQ(*k.NuP, base1000);
}

TEST_F(PrestupPlastTest, VoidageSwitchesWhenThePitchIsBelowTheDiameter)
{
    run();
    EXPECT_NEAR(*k.Mezer, 1 - 0.785375 * (0.025f / 0.0277f), 1e-15);
    k.sL = 0.02f;
    run();
    EXPECT_NEAR(*k.Mezer, 1 - 0.785375 * std::pow(0.025f, 2) / (0.02f * 0.032f), 1e-7);
}

TEST_F(PrestupPlastTest, WallTemperatureAndWallPrandtlNumber)
{
    ProbeMixture& shell = useProbe(*k.Pl);
    run();
    EXPECT_EQ(*k.Two, 30.0);  // phase change: the wall at the medium

    k.PlTyp = 1;
    run();
    // 30 + 35 * (0.0002 + 1/1000) * 500, no diameter ratio on the outside
    EXPECT_NEAR(*k.Two, 30 + 35 * (0.0002f + 0.001) * 500, 1e-12);
    EXPECT_DOUBLE_EQ(shell.last("CpKap")->T, *k.Two + 273.15);
    EXPECT_DOUBLE_EQ(*k.ViskwPl, ProbeMixture::mu(FakeProps{}.muL, *k.Two + 273.15));
    // The wall Prandtl number takes the bulk viscosity: with PrP equal to
    // ViskPl·cp/λ the last factor is 1 although the wall viscosity differs.
    k.ViskPl = 7e-4;
    k.PrP = 7e-4 * FakeProps{}.cpL / FakeProps{}.lamL;
    const double r = 0.0277f / 0.032f;
    EXPECT_NEAR(nusselt(10000), 0.35 * std::pow(10000, 0.6) * std::pow(*k.PrP, 0.36) * std::pow(r, 0.2), 1e-10);

    k.PlTyp = -1;
    run();
    EXPECT_NEAR(*k.Two, 30 - 35 * (0.0002f + 0.001) * 500, 1e-12);
    k.PlastKap = false;
    run();
    EXPECT_NE(shell.last("VodPlyn"), nullptr);
}

TEST_F(PrestupPlastTest, FixedCoefficientReplacesTheCorrelation)
{
    k.KonstAlfa = true;
    k.AlfaoK = 300;
    k.PlTyp = 1;
    nusselt(500);
    EXPECT_EQ(*k.Alfao, 300.0);
    EXPECT_DOUBLE_EQ(*k.NuP, 300.0 * 0.025f / FakeProps{}.lamL);
    EXPECT_TRUE(k.Mezer.has_value());
    EXPECT_NEAR(*k.Two, 30 + 35 * (0.0002f + 0.001) * 500, 1e-12);
}

TEST_F(PrestupPlastTest, Failures)
{
    struct Case {
        const char* what;
        std::function<void(KALVOST&)> set;
        int error;
    };
    const Case cases[] = {
        {"zero coefficient", [](KALVOST& x) { x.Alfao = 0; }, ErrDivZero},
        {"zero transverse pitch", [](KALVOST& x) { x.sT = 0; }, ErrDivZero},
        {"zero wall conductivity", [](KALVOST& x) { useFakeMixtures(x, {}, FakeProps{.lamL = 0}); }, ErrDivZero},
        {"zero outer diameter", [](KALVOST& x) { x.Dtrubo = 0; }, ErrDivZero},
        {"negative Prandtl", [](KALVOST& x) { x.PrP = -1; }, ErrInvalidCall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        k.ReP = 10000;
        c.set(k);
        EXPECT_EQ(errorOf([&] { k.PrestupPlast(); }), c.error);
    }
}
