#include "correlations/Exchanger.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kv;
using namespace kvtest;

TEST(Cotgh, GuardAndFailures)
{
    KALVOST k;
    EXPECT_EQ(k.Cotgh(25), 1.0);
    EXPECT_EQ(k.Cotgh(1e6), 1.0);
    EXPECT_EQ(k.Cotgh(24.999), 1.0);  // computed, and 1 to double precision anyway
    EXPECT_DOUBLE_EQ(k.Cotgh(1), std::cosh(1.0) / std::sinh(1.0));
    EXPECT_DOUBLE_EQ(k.Cotgh(-0.5), std::cosh(-0.5) / std::sinh(-0.5));
    EXPECT_EQ(errorOf([&] { k.Cotgh(0); }), ErrDivZero);
    EXPECT_EQ(errorOf([&] { k.Cotgh(-800); }), ErrOverflow);
}

// The one formula against the textbook effectiveness of each arrangement.
TEST(P_TermUcin, MatchesTheClassicArrangements)
{
    KALVOST k;
    // Co-current, r = 1, NTU = 1.
    EXPECT_NEAR(k.P_TermUcin(1, 1, 0), (1 - std::exp(-2.0)) / 2, 1e-14);
    // Co-current in general.
    EXPECT_NEAR(k.P_TermUcin(0.6, 1.7, 0), (1 - std::exp(-1.6 * 1.7)) / 1.6, 1e-14);
    // Counter-current, r = 0.5, NTU = 2.
    const double E = std::exp(-(1 - 0.5) * 2);
    EXPECT_NEAR(k.P_TermUcin(0.5, 2, 1), (1 - E) / (1 - 0.5 * E), 1e-14);
    // One shell, two passes.
    const double r = 0.75, N = 1.9, D = std::sqrt(1 + r * r);
    const double e = std::exp(-N * D);
    EXPECT_NEAR(k.P_TermUcin(r, N, 0.5), 2 / (1 + r + D * (1 + e) / (1 - e)), 1e-14);
}

TEST(P_TermUcin, DegenerateRootTakesPointOne)
{
    KALVOST k;
    // Balanced counter-current flow: D^2 = 0, so D = 0.1, not 0.
    for (double ksW : {0.5, 2.0, 10.0})
        EXPECT_NEAR(k.P_TermUcin(1, ksW, 1), 2 / (2 + 0.1 * k.Cotgh(0.05 * ksW)), 1e-14);
    // Index above (1 + r)^2 / 4r gives a negative D^2, also 0.1.
    EXPECT_NEAR(k.P_TermUcin(1, 2, 2), 2 / (2 + 0.1 * k.Cotgh(0.1)), 1e-14);
    EXPECT_EQ(errorOf([&] { k.P_TermUcin(0.5, 0, 1); }), ErrDivZero);
}
