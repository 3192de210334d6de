// A candidate whose step fails is not a solved candidate, whatever step it is.
#include "DesignTask.h"
#include "design/Rating.h"

#include <gtest/gtest.h>

#include <string>

using namespace kv::design;

TEST(Rating, ACandidateWhoseStepFailsIsNotSolved)
{
    // The example's shell with baffles 1e5 m apart and 1e-45 rows along the
    // flow: the slow cross flow (Re below 1000) takes the few-rows factor
    // 1.0242 - 0.45541/N, which is negative below half a row; the shell-side
    // coefficient came out -1e45 W/m2K and the candidate was rated as solved.
    const Task t = kvtest::exampleTask(R"("pozadavek": {"Q_kW": 800})");
    Rater rater(t);
    Geometry g;
    g.code = "400225-rady";
    g.Ds = 0.4f;
    g.Do = 0.025f;
    g.Di = 0.021f;
    g.L = 4;
    g.Ntubes = 98;
    g.passes = 2;
    g.sT = 0.032f;
    g.sL = 0.02771f;
    g.baffleSpacing = 1e5f;
    g.NstredT = 11;
    g.NstredL = 12;
    g.indProti = 0.5f;
    const Rating sound = rater.rate(g, false);
    EXPECT_TRUE(sound.solved);
    EXPECT_EQ(sound.reasons & ReasonError, 0u);

    g.NstredL = 1e-45f;
    const Rating r = rater.rate(g, false);
    EXPECT_FALSE(r.solved);
    EXPECT_FALSE(r.feasible());
    EXPECT_NE(r.reasons & ReasonError, 0u);
    ASSERT_FALSE(r.findings.empty());
    EXPECT_EQ(r.findings.front().rfind("chyba č. 5: Součinitel přestupu tepla vně trubek (W/m2/K): vychází -", 0), 0u)
        << r.findings.front();
}
