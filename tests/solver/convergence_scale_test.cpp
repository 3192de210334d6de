// The convergence test at every scale: the water-water example with its tube
// count and both flows scaled together, from one tube (about 9 kW) to 29 400
// tubes (about 270 MW). Every solve converges, with residuals within the
// tolerance the solver reports, and that tolerance is 0.001 W for small duties
// and 8 * 2^-24 of the duty for large ones.
#include "base/DataPaths.h"
#include "model/KALVOST.h"
#include "model/TubeCount.h"
#include "proplib/EquationSolver.h"
#include "solver/Aplik.h"
#include "calc/Refusals.h"
#include "solver/SolveSteps.h"
#include "support/ScriptedIO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

using namespace kv;

TEST(ConvergenceScale, EveryScaleConvergesWithinTheResolutionOfItsBalance)
{
    for (const double tubes : {1.0, 10.0, 98.0, 980.0, 9800.0, 29400.0}) {
        SCOPED_TRACE(tubes);
        ScriptedIO io;
        KALVOST k;
        k.NactiData(findDataFile("priklady/voda-voda.dat"));
        ASSERT_EQ(k.NactiVysledek, 0);
        k.TrTyp = 1;  // the tubes are heated, the shell cooled
        k.PlTyp = -1;
        const double f = tubes / k.Ntrub;
        k.Ntrub = static_cast<int16_t>(tubes);
        k.Tr->m *= f;
        k.Pl->m *= f;
        // Rough estimates of the unknowns, as a user types them.
        k.Q = static_cast<float>(std::round(k.Q * f * 0.8));
        k.Ttrubo = std::round(k.Ttrubo - 3);
        k.Tplasto = std::round(k.Tplasto + 3);
        k.Plocha = static_cast<float>(k.Ntrub * kPi3 * k.Dtrubo * k.L);
        // The shell grows with the bundle, so that its velocity stays the same,
        // and is at least as wide as the design-data check needs for the bundle
        // (the clearance weighs more in the small shells).
        k.Dplast = static_cast<float>(std::max(0.1, k.Dplast * std::sqrt(f)));
        while (k.Ntrub > tubesThatFit(k.Dplast, k.Dtrubo, k.sT, k.sL, k.Uspor, k.Chod))
            k.Dplast *= 1.02f;
        k.NstredT = static_cast<int16_t>(std::max(1.0, std::round(k.NstredT * std::sqrt(f))));
        k.NstredT = static_cast<int16_t>(std::min<double>(k.NstredT, std::floor(0.9 * k.Dplast / k.Dtrubo)));

        ASSERT_EQ(checkDesignData(k), 0) << (io.texts().empty() ? "" : io.texts()[0]);
        std::array<int16_t, 4> ip{};
        ASSERT_TRUE(selectUnknowns(k, ip));
        setStartCoefficients(k);
        loadSolutionVector(k);
        ASSERT_TRUE(startProperties(k));
        std::array<double, 10> x{};
        std::copy(k.xxVec().begin() + 1, k.xxVec().begin() + 10, x.begin() + 1);
        std::array<double, 11> z{};
        int16_t status = 1;
        Aplik aplik(k);
        EquationSolver solver;
        solver.Solve(aplik, 3, 3, 8, x, ip, z, status, kSolveTolerance, 0.5, 50);
        const SolveSummary& s = solver.lastSummary();
        EXPECT_EQ(status, SolveConverged) << "|FF| = " << s.finalResidualNorm << " W at Q = " << x[7] << " W";
        EXPECT_LE(s.finalResidualNorm, s.tolerance);
        EXPECT_DOUBLE_EQ(s.tolerance, std::max(kSolveTolerance, aplik.resolution()));
        if (x[7] < 1e3) {
            EXPECT_EQ(s.tolerance, kSolveTolerance);
        }
        if (x[7] > 1e6) {
            EXPECT_NEAR(s.tolerance / x[7], 8 * std::ldexp(1.0, -24), 1e-8);
        }
        EXPECT_GT(x[7], 0.0);
    }
}
