#include "correlations/Exchanger.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace kv;
using namespace kvtest;

TEST(Min, SmallestElementFrom1e30)
{
    KALVOST k;
    EXPECT_EQ(k.Min({}), 1e30);
    const std::array<double, 3> x{3, -1, 2};
    EXPECT_EQ(k.Min(x), -1.0);
    const std::array<double, 1> big{2e30};
    EXPECT_EQ(k.Min(big), 1e30);
}

namespace {

// The water-water shell as FyzVlast leaves it: 0.269 m/s across the bundle,
// ReP 11 111, wall viscosity equal to the bulk one.
class TlakZtrPlastTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        waterWater(k);
        k.vplaststr = 0.2693601917605297;
        k.ReP = 11111.108075690261;
        k.HustPl = 990;
        k.ViskPl = 6e-4;
        k.ViskwPl = 6e-4;
    }
    // A bundle velocity that makes Reh come out as asked (exactly, where the
    // nearest doubles allow it).
    double velocityFor(double reh)
    {
        const double dh = 4 * k.sL * k.sT / (3.1415 * k.Dtrubo) - k.Dtrubo;
        double v = reh * 6e-4 / (dh * 990);
        for (int i = 0; i < 64 && dh * v * 990 / 6e-4 != reh; ++i)
            v = std::nextafter(v, dh * v * 990 / 6e-4 < reh ? 1.0 : 0.0);
        return v;
    }
    KALVOST k;
};

}  // namespace

// Hand calculation (floats for the Single members): 9 baffles, windows of a
// 0.75 baffle (φ = π/3), nozzles of 100 mm at 84 900.
TEST_F(TlakZtrPlastTest, WholeShellByHand)
{
    double tlz = 0;
    k.TlakZtrPlast(&tlz);
    EXPECT_NEAR(*k.dh, 0.020145311570930753, 1e-15);
    EXPECT_NEAR(*k.Reh, 8953.469229905517, 1e-9);
    EXPECT_EQ(*k.Nprep, 9.0);
    EXPECT_NEAR(*k.fpl, 0.5176784549582122, 1e-14);
    EXPECT_NEAR(*k.dPplsv, 185.92257030151606, 1e-10);
    EXPECT_NEAR(*k.vus, 0.9568694612776222, 1e-9);
    EXPECT_NEAR(*k.dPus, 679.8323806998523, 1e-6);
    EXPECT_NEAR(*k.vplvst, 0.5144553773663052, 1e-13);
    EXPECT_EQ(*k.fplvst, 1.0);
    EXPECT_NEAR(*k.dPplvys, 131.0088459740482, 1e-10);
    EXPECT_NEAR(*k.dPpl, 8239.734821261927, 1e-5);
    EXPECT_EQ(tlz, *k.dPpl);
}

TEST_F(TlakZtrPlastTest, NumberOfBafflesInSinglePrecision)
{
    struct Case {
        float L, dPrep;
        double Nprep;
    };
    // 3/0.3 is 10 in Single (9.9999996 in double, which would give 8).
    for (const Case c : {Case{3, 0.3f, 9}, Case{3.5f, 1, 2}, Case{0.7f, 0.2f, 2}, Case{2, 1, 1}}) {
        k.L = c.L;
        k.dPrep = c.dPrep;
        k.TlakZtrPlast();
        EXPECT_EQ(*k.Nprep, c.Nprep) << c.L << "/" << c.dPrep;
    }
}

TEST_F(TlakZtrPlastTest, ShortShellHasNoWindowsAndAFifthOfTheSegment)
{
    k.TlakZtrPlast();
    const double segment = *k.dPplsv;
    k.L = 0.5f;  // below two baffle spacings
    k.TlakZtrPlast();
    EXPECT_EQ(*k.Nprep, 0.0);
    EXPECT_DOUBLE_EQ(*k.dPplsv, 0.2 * segment);
    EXPECT_EQ(*k.vus, 0.0);
    EXPECT_EQ(*k.dPus, 0.0);
    EXPECT_DOUBLE_EQ(*k.dPpl, *k.dPplsv + *k.dPplvst + *k.dPplvys);
}

TEST_F(TlakZtrPlastTest, HalfHeightBaffleGivesAHalfCircleWindow)
{
    k.hPrep = 0.5f;
    k.TlakZtrPlast();
    const double Dp = 0.3f, ratio = 0.025f / 0.3f;
    const double area = (1 - 100 * ratio * ratio) * 3.141592653589793 * Dp * Dp / 8;
    EXPECT_NEAR(*k.vus, (4.0 / 990) / area, 1e-9);
    EXPECT_NEAR(*k.dPus, 1.5 * 990 * *k.vus * *k.vus / 2, 1e-9);
}

TEST_F(TlakZtrPlastTest, BaffleHeightWithoutAWindowAngleRaises)
{
    k.hPrep = 1.5f;  // cos φ = 2 has no solution
    EXPECT_NE(errorOf([&] { k.TlakZtrPlast(); }), 0);
}

TEST_F(TlakZtrPlastTest, ShellReynoldsNumberIsCappedInTheMember)
{
    k.ReP = 50000;
    k.TlakZtrPlast();
    EXPECT_EQ(*k.ReP, 40000.0);
    const double b = (0.032f / 0.025f + 1.5) / 2;
    EXPECT_NEAR(*k.fpl, 0.98 * (0.92 + 0.44 / std::pow(b - 1, 1.08)) / std::pow(40000, 0.15), 1e-14);
}

TEST_F(TlakZtrPlastTest, InLineBundleUsesAtLeast10000)
{
    k.Uspor = 1;
    k.ReP = 5000;
    k.TlakZtrPlast();
    const double a = 0.0277f / 0.025f, b = (0.032f / 0.025f + 1.5) / 2;
    const double f = 0.98 * (0.176 + 0.32 * a / std::pow(b - 1, 0.43 + 1.13 / a)) / std::pow(10000, 0.15);
    EXPECT_NEAR(*k.fpl, f, 1e-14);
}

TEST_F(TlakZtrPlastTest, LowShellReynoldsNumberInterpolatesTowardsTheLaminarEnd)
{
    k.ReP = 1500;
    k.ViskwPl = 1.2e-3;
    k.TlakZtrPlast();
    const double b = (0.032f / 0.025f + 1.5) / 2;
    const double turb = 0.98 * (0.92 + 0.44 / std::pow(b - 1, 1.08)) / std::pow(1500, 0.15) * std::pow(2, 0.14);
    const double f0 = 1.06 * 0.0277f / 0.025f, re0 = 100 * 0.021f / *k.dh;
    EXPECT_NEAR(*k.fpl, f0 + (1500 - re0) * (turb - f0) / (2000 - re0), 1e-13);
    EXPECT_DOUBLE_EQ(*k.VisKor, std::pow(2, 0.14));
}

TEST_F(TlakZtrPlastTest, BundleRegimesAtReh70And100)
{
    const double a = 0.0277f / 0.025f;
    // Min returns a double, so this quotient is not a Single one.
    const double narrow = std::pow(static_cast<double>(0.025f) / 0.0277f, 1.6);
    enum Regime { Narrow, Wide, Turbulent };
    struct Case {
        double Reh;
        Regime regime;
        bool exact;
    };
    // 70 goes with the range above it.
    const Case cases[] = {{69.9, Narrow, false}, {70, Wide, true}, {99.9, Wide, false}, {100, Turbulent, true}};
    k.ViskwPl = 1.2e-3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Reh);
        k.vplaststr = velocityFor(c.Reh);
        k.ReP = 11111.108075690261;
        k.TlakZtrPlast();
        const double reh = *k.Reh;
        if (c.exact)
            ASSERT_EQ(reh, c.Reh);
        else
            ASSERT_NEAR(reh, c.Reh, 1e-9);
        if (c.regime == Turbulent) {
            EXPECT_DOUBLE_EQ(*k.VisKor, std::pow(2, 0.14));
            continue;
        }
        const double vk = std::pow(2, 0.57 / std::pow(reh, 0.25));
        EXPECT_DOUBLE_EQ(*k.VisKor, vk);
        const double f = c.regime == Narrow ? narrow * 280 / reh : 106 * a / reh;
        EXPECT_NEAR(*k.fpl, vk * f, 1e-12 * *k.fpl);
    }
}

TEST_F(TlakZtrPlastTest, ShortBundleFactorBelowTenRows)
{
    k.TlakZtrPlast();
    const double f10 = *k.fpl;
    k.NstredL = 9;
    k.TlakZtrPlast();
    EXPECT_DOUBLE_EQ(*k.fpl, f10 * (1.1098 / 9 + 0.93617));
    EXPECT_DOUBLE_EQ(*k.dPplsv, 9 * *k.fpl * 990 * std::pow(0.2693601917605297, 2) / 2);
}

TEST_F(TlakZtrPlastTest, NozzleCoefficientSwitchesAt10000)
{
    ProbeMixture& shell = useProbe(*k.Pl);
    k.TlakZtrPlast();
    EXPECT_DOUBLE_EQ(shell.calls.front().T, 20 + 273.15);
    EXPECT_DOUBLE_EQ(shell.calls.back().T, 40 + 273.15);

    useFakeMixtures(k);
    const double perRe = 3.1415 * 0.1f * 6e-4 / 4;
    k.Pl->m = 9999 * perRe;
    k.TlakZtrPlast();
    EXPECT_NEAR(*k.Replvst, 9999, 1e-6);
    EXPECT_EQ(*k.fplvst, 2.0);
    EXPECT_DOUBLE_EQ(*k.dPplvst, 2 * 990 * *k.vplvst * *k.vplvst / 2);
    k.Pl->m = 10000.001 * perRe;
    k.TlakZtrPlast();
    EXPECT_EQ(*k.fplvys, 1.0);
}

TEST_F(TlakZtrPlastTest, Failures)
{
    struct Case {
        const char* what;
        std::function<void(KALVOST&)> set;
        int error;
    };
    const Case cases[] = {
        {"transverse pitch far below the diameter", [](KALVOST& x) { x.sT = 0.01f; }, ErrInvalidCall},
        {"no baffle spacing", [](KALVOST& x) { x.dPrep = 0; }, ErrDivZero},
        {"no inlet nozzle", [](KALVOST& x) { x.HrdloPli = 0; }, ErrDivZero},
        {"no bundle flow", [](KALVOST& x) { x.vplaststr = 0.0; }, ErrDivZero},
        {"no rows", [](KALVOST& x) { x.NstredL = 0; }, ErrDivZero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.set(k);
        EXPECT_EQ(errorOf([&] { k.TlakZtrPlast(); }), c.error);
    }
}

// A failure part-way leaves what came before it computed for this call.
TEST_F(TlakZtrPlastTest, ResultsBeforeAFailureAreThisCallsOwn)
{
    // No rows: the segment coefficient without the short-bundle factor is the
    // whole-shell one above (that shell has 10 rows, so no factor either).
    k.fpl = 99.0;
    k.NstredL = 0;
    EXPECT_EQ(errorOf([&] { k.TlakZtrPlast(); }), ErrDivZero);
    EXPECT_NEAR(*k.fpl, 0.5176784549582122, 1e-14);

    // A zero viscosity in the inlet nozzle: its velocity 4·4/(3.1415·990·0.1f²)
    // is already stored, its Reynolds number is left alone.
    SetUp();
    k.vplvst = 99.0;
    k.Replvst = 99.0;
    useFakeMixtures(k, {}, FakeProps{.muL = 0});
    EXPECT_EQ(errorOf([&] { k.TlakZtrPlast(); }), ErrDivZero);
    EXPECT_NEAR(*k.vplvst, 0.5144553773663052, 1e-13);
    EXPECT_EQ(*k.Replvst, 99.0);
}
