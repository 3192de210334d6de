// The rating engine as a value: a Case in, a Result out, the Case untouched,
// the same answer in any thread.
#include "base/DataPaths.h"
#include "base/RunError.h"
#include "solver/Engine.h"
#include "solver/SolveSteps.h"
#include "support/ScriptedIO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <thread>
#include <vector>

using namespace kv;

namespace {

// The shipped water-water exchanger with the duty and both outlets unknown,
// loaded from its data file as the window loads it.
engine::Case waterWater()
{
    engine::Case c;
    c.record.NactiData(findDataFile("priklady/voda-voda.dat"));
    EXPECT_EQ(c.record.NactiVysledek, 0);
    return c;
}

// The figures a rating gives, bit for bit.
std::vector<uint64_t> figures(const engine::Result& r)
{
    const KALVOST& k = r.record;
    std::vector<double> v = {k.Q, k.Ttrubo, k.Tplasto, k.Kprostup, k.Alfai.value_or(-1), k.Alfao.value_or(-1),
                             k.dPtr.value_or(-1), k.dPpl.value_or(-1), r.dTln, r.F};
    std::vector<uint64_t> bits;
    for (double d : v)
        bits.push_back(std::bit_cast<uint64_t>(d));
    return bits;
}

}  // namespace

TEST(Engine, RatesACaseAndLeavesItAsItWas)
{
    const engine::Case c = waterWater();
    const float Ttrubo = c.record.Ttrubo, Tplasto = c.record.Tplasto, Q = c.record.Q;
    const engine::Result r = engine::rate(c);
    ASSERT_TRUE(r.converged()) << r.refusal();
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.validity.valid());
    EXPECT_TRUE(r.errors.empty());
    // The Case still holds the estimates it was given.
    EXPECT_EQ(c.record.Ttrubo, Ttrubo);
    EXPECT_EQ(c.record.Tplasto, Tplasto);
    EXPECT_EQ(c.record.Q, Q);
    EXPECT_FALSE(c.record.dPtr.has_value());
    // The result satisfies both stream balances (each W = m cp of its side, as
    // the residuals take it) to the single precision of the members.
    const KALVOST& k = r.record;
    EXPECT_NEAR(*k.WTr * (k.Ttrubo - k.Ttrubi), k.Q, 1e-5 * k.Q);
    EXPECT_NEAR(*k.WPl * (k.Tplasti - k.Tplasto), k.Q, 1e-5 * k.Q);
    EXPECT_GT(k.dPtr.value_or(0), 0);
    EXPECT_GT(k.dPpl.value_or(0), 0);
    ASSERT_TRUE(r.checks.has_value());
    // F of a 2-pass exchanger lies in (0, 1]; dTef = Q / (k A).
    EXPECT_GT(r.F, 0);
    EXPECT_LE(r.F, 1.0 + 1e-6);
    EXPECT_NEAR(r.dTef, k.Q / k.Kprostup / k.Plocha, 1e-4 * r.dTef);
}

TEST(Engine, TwoThreadsRateTwoCasesAsOneThreadDoes)
{
    engine::Case a = waterWater();
    engine::Case b = a;
    b.record.Tr->m *= 1.5;
    const auto wantA = figures(engine::rate(a));
    const auto wantB = figures(engine::rate(b));
    ASSERT_NE(wantA, wantB);
    std::vector<uint64_t> gotA, gotB;
    bool sameA = true, sameB = true;
    std::thread ta([&] {
        for (int i = 0; i < 20; ++i)
            sameA = sameA && figures(engine::rate(a)) == wantA;
    });
    std::thread tb([&] {
        for (int i = 0; i < 20; ++i)
            sameB = sameB && figures(engine::rate(b)) == wantB;
    });
    ta.join();
    tb.join();
    EXPECT_TRUE(sameA);
    EXPECT_TRUE(sameB);
}

TEST(Engine, ASolveThatDoesNotConvergeKeepsTheEstimates)
{
    engine::Case c = waterWater();
    c.record.Ttrubo = 79;  // poor estimates, one iteration
    c.record.Tplasto = 21;
    c.options.maxIterations = 1;
    const engine::Result r = engine::rate(c);
    EXPECT_EQ(r.stage, engine::Stage::Solved);
    EXPECT_FALSE(r.converged());
    EXPECT_EQ(r.status, SolveIterationLimit);
    EXPECT_EQ(r.record.Ttrubo, 79.0f);
    EXPECT_EQ(r.record.Tplasto, 21.0f);
    EXPECT_NE(r.x[5], 79.0);  // the final iterate moved
    ASSERT_FALSE(r.findings.empty());
    EXPECT_EQ(r.findings.back().code, "iteration-limit");
    EXPECT_EQ(r.findings.back().severity, engine::Severity::Note);
    EXPECT_EQ(r.findings.back().text.rfind("Překročen max.počet iterací 1\r\nSuma Abs reziduí = ", 0), 0u);

    // With the area sought every evaluation sets the length and the area: they
    // too are the entered ones again.
    engine::Case area = waterWater();
    for (int i = 0; i <= 7; ++i)
        area.record.setIPOM(i, 0);
    for (int i : {5, 6, 7})
        area.record.setIPOM(i, 1);
    area.options.maxIterations = 1;
    const float L = area.record.L, A = area.record.Plocha;
    const engine::Result ra = engine::rate(area);
    ASSERT_GT(ra.status, 0);
    EXPECT_EQ(ra.record.L, L);
    EXPECT_EQ(ra.record.Plocha, A);
}

TEST(Engine, RefusalsStopBeforeTheSolve)
{
    struct Bad {
        const char* what;
        void (*spoil)(KALVOST&);
        const char* code;
        const char* text;
    };
    const Bad cases[] = {
        {"tubes too short", [](KALVOST& k) { k.L = 0.04f; }, "design-data", kTextUnrealConstruction},
        {"a fourth unknown", [](KALVOST& k) { k.setIPOM(0, 1); }, "unknowns", kTextBadUnknowns},
    };
    for (const Bad& b : cases) {
        engine::Case c = waterWater();
        b.spoil(c.record);
        const engine::Result r = engine::rate(c);
        EXPECT_EQ(r.stage, engine::Stage::Refused) << b.what;
        ASSERT_EQ(r.findings.size(), 1u) << b.what;
        EXPECT_EQ(r.findings[0].code, b.code) << b.what;
        EXPECT_EQ(r.findings[0].severity, engine::Severity::Error) << b.what;
        EXPECT_EQ(r.refusal(), b.text) << b.what;
        EXPECT_FALSE(r.summary.has_value()) << b.what;
    }
}

TEST(Engine, AStepThatRaisesEndsTheRatingWithItsError)
{
    engine::Case c = waterWater();
    c.options.beforeSolve = [](KALVOST&) { kv::raise(ErrOverflow); };
    const engine::Result r = engine::rate(c);
    EXPECT_FALSE(r.converged());
    EXPECT_EQ(r.stage, engine::Stage::Checked);
    EXPECT_FALSE(r.summary.has_value());
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].number, ErrOverflow);
    ASSERT_EQ(r.findings.size(), 1u);
    EXPECT_EQ(r.findings[0].code, "step-error");
    EXPECT_EQ(r.findings[0].severity, engine::Severity::Error);
    EXPECT_EQ(r.findings[0].text.rfind("Výpočet - Chyba č. 6", 0), 0u) << r.findings[0].text;
    EXPECT_FALSE(r.record.dPtr.has_value());
}
