// The uncertainty rating on the shipped examples: the factors reach the
// correlations, the band of a result matches the rating at the factors'
// percentiles, the draws depend on the seed only.
#include "correlations/ShellMethods.h"
#include "uncertainty/MonteCarlo.h"

#include "base/DataPaths.h"
#include "calc/CmdNactiD.h"
#include "calc/Commands.h"
#include "correlations/Accuracy.h"
#include "form/FormKV.h"
#include "solver/Engine.h"
#include "support/ScriptedIO.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

using namespace kv;
namespace u = kv::uncertainty;

namespace {

// The example loaded and calculated as the window does it: a solved record.
KALVOST solved(const char* example)
{
    ScriptedIO io;
    FormKV f;
    KALVOST k;
    io.files.push_back(findDataFile(std::string("priklady/") + example));
    cmdNactiD(f, k);
    cmdVypoc(f, k);
    EXPECT_NE(f.textOf("lblStav").find("iterací"), std::string::npos) << example << ": " << f.textOf("lblStav");
    return k;
}

// Every band 0 and no fouling range but the ones named.
u::Options only(std::initializer_list<std::pair<Corr, double>> varied, double fouling = 0)
{
    u::Options o;
    for (auto& b : o.bands)
        b = 0.0;
    for (const auto& [c, b] : varied)
        o.bands[static_cast<size_t>(c)] = b;
    o.foulingSpread = fouling;
    return o;
}

// The deterministic rating with one factor set, as the samples rate.
double dutyWith(const KALVOST& base, Corr c, double factor)
{
    engine::Case cs{base, {}};
    cs.options.secondSolution = false;
    cs.options.shellChecks = false;
    cs.record.Faktory[c] = factor;
    const engine::Result r = engine::rate(cs);
    EXPECT_TRUE(r.converged());
    return r.record.Q;
}

}  // namespace

// Each factor multiplies exactly the coefficient or loss of its correlation,
// and nothing else moves with it.
TEST(CorrelationFactors, EachFactorScalesItsOwnMember)
{
    const KALVOST base = solved("voda-voda.dat");
    struct Row {
        Corr c;
        Result KALVOST::*member;
        bool heat;  // the heat-transfer step, else the pressure drops
    };
    const Row rows[] = {
        {Corr::TubeHeat, &KALVOST::Alfai, true},     {Corr::ShellHeat, &KALVOST::Alfao, true},
        {Corr::TubeFriction, &KALVOST::ftr, false},  {Corr::TubeLocal, &KALVOST::dPkom, false},
        {Corr::ShellFriction, &KALVOST::fpl, false}, {Corr::ShellWindow, &KALVOST::dPus, false},
        {Corr::Nozzle, &KALVOST::dPtrvst, false},    {Corr::Nozzle, &KALVOST::dPplvys, false},
    };
    for (const Row& row : rows) {
        KALVOST a = base, b = base;
        b.Faktory[row.c] = 1.37;
        if (row.heat) {
            a.PrestupTrubky();
            a.PrestupPlast();
            b.PrestupTrubky();
            b.PrestupPlast();
        } else {
            a.TlakZtrTrubky();
            a.TlakZtrPlast();
            b.TlakZtrTrubky();
            b.TlakZtrPlast();
        }
        SCOPED_TRACE(accuracy::entry(row.c).key);
        EXPECT_NEAR(*(b.*row.member), 1.37 * *(a.*row.member), 1e-12 * std::fabs(*(a.*row.member)));
        // The other heat-transfer side stays as it was.
        if (row.c == Corr::TubeHeat) {
            EXPECT_EQ(*a.Alfao, *b.Alfao);
        }
        if (row.c == Corr::ShellHeat) {
            EXPECT_EQ(*a.Alfai, *b.Alfai);
        }
    }
    // Factor 1 is the ordinary calculation, to the bit.
    KALVOST a = base, b = base;
    b.Faktory = CorrelationFactors{};
    a.TlakZtrPlast();
    b.TlakZtrPlast();
    EXPECT_EQ(std::memcmp(&*a.dPpl, &*b.dPpl, sizeof(double)), 0);
}

TEST(CorrelationFactors, BellDelawareFactorOnlyWhenItDrivesTheBalance)
{
    KALVOST a = solved("voda-voda.dat");
    a.PlastMetoda = kBellDelawareMethod;
    KALVOST b = a;
    b.Faktory[Corr::ShellHeatBD] = 0.8;
    b.Faktory[Corr::ShellHeat] = 5;  // the program's own coefficient does not reach Alfao now
    a.PrestupTrubky();
    a.PrestupPlast();
    b.PrestupTrubky();
    b.PrestupPlast();
    EXPECT_NEAR(*b.Alfao, 0.8 * *a.Alfao, 1e-9 * *a.Alfao);
    // And the defaults follow the method: the program's own band is 0 then.
    EXPECT_EQ(accuracy::band(Corr::ShellHeat, a), 0);
    EXPECT_GT(accuracy::band(Corr::ShellHeatBD, a), 0);
    a.PlastMetoda = kClassicShellMethod;
    EXPECT_GT(accuracy::band(Corr::ShellHeat, a), 0);
    EXPECT_EQ(accuracy::band(Corr::ShellHeatBD, a), 0);
}

// The physics check: with one input varied, the 5th and 95th percentiles of the
// duty are the duties the rating gives at that input's 5th and 95th
// percentiles (the duty is monotonic in each factor), within the sampling
// error of 2000 samples (about 0.05 sigma of the factor at these percentiles).
TEST(MonteCarlo, BandOfOneCorrelationMatchesTheRatingAtItsPercentiles)
{
    const KALVOST base = solved("voda-voda.dat");
    struct Row {
        Corr c;
        double band;
    };
    for (const Row row : {Row{Corr::TubeHeat, 0.2}, Row{Corr::ShellHeat, 0.3}}) {
        SCOPED_TRACE(accuracy::entry(row.c).key);
        u::Options o = only({{row.c, row.band}});
        const u::Result r = u::run(base, o);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.converged, r.samples);
        const double qLow = dutyWith(base, row.c, u::factorQuantile(row.band, 0.05));
        const double qHigh = dutyWith(base, row.c, u::factorQuantile(row.band, 0.95));
        const double qMid = dutyWith(base, row.c, 1);
        ASSERT_LT(qLow, qMid);
        ASSERT_LT(qMid, qHigh);
        const u::Band& b = r.bandOf[u::Duty];
        EXPECT_NEAR(b.p5, qLow, 0.1 * (qMid - qLow));
        EXPECT_NEAR(b.p95, qHigh, 0.1 * (qHigh - qMid));
        EXPECT_NEAR(b.median, qMid, 0.1 * (qHigh - qMid));
        // The factor's own 90 % range is the stated band.
        EXPECT_NEAR(u::factorQuantile(row.band, 0.95), 1 + row.band, 1e-9);
        EXPECT_NEAR(u::factorQuantile(row.band, 0.05), 1 / (1 + row.band), 1e-9);
        // All of the spread is this correlation's.
        EXPECT_GT(r.share[u::Duty][static_cast<size_t>(row.c)], 0.95);
    }
}

// Fouling alone: triangular about the typed value; more fouling, less duty, so
// the duty's 5th percentile is the rating at the fouling's 95th.
TEST(MonteCarlo, FoulingRangeMatchesTheRatingAtItsPercentiles)
{
    const KALVOST base = solved("voda-voda.dat");
    const u::Result r = u::run(base, only({}, 0.5));
    ASSERT_TRUE(r.ok()) << r.error;
    // Both resistances move independently: compare with both at the same
    // percentile, which bounds the band from outside.
    auto duty = [&](double factor) {
        engine::Case cs{base, {}};
        cs.options.secondSolution = false;
        cs.options.shellChecks = false;
        cs.record.Zneci = static_cast<float>(base.Zneci * factor);
        cs.record.Zneco = static_cast<float>(base.Zneco * factor);
        return engine::rate(cs).record.Q;
    };
    // Inverse of the triangular distribution on [0.5, 1.5] at 0.95.
    const double high = 1 + 0.5 * (1 - std::sqrt(2 * 0.05));
    const double qMost = duty(high), qLeast = duty(2 - high), qMid = duty(1);
    const u::Band& b = r.bandOf[u::Duty];
    EXPECT_GT(b.p5, qMost);
    EXPECT_LT(b.p95, qLeast);
    EXPECT_LT(b.p5, qMid);
    EXPECT_GT(b.p95, qMid);
    EXPECT_NEAR(b.median, qMid, 0.002 * qMid);
    EXPECT_NEAR(r.share[u::Duty][u::kFoulingInside] + r.share[u::Duty][u::kFoulingOutside], 1, 0.05);
}

TEST(MonteCarlo, SameSeedSameResultWhateverTheThreads)
{
    const KALVOST base = solved("olej-voda.dat");
    u::Options o;
    o.samples = 300;
    o.seed = 7;
    o.threads = 1;
    const u::Result one = u::run(base, o);
    o.threads = 5;
    const u::Result five = u::run(base, o);
    o.seed = 8;
    const u::Result other = u::run(base, o);
    ASSERT_TRUE(one.ok() && five.ok() && other.ok());
    for (size_t g = 0; g < u::kFigureCount; ++g)
        for (size_t i = 0; i < one.values[g].size(); ++i)
            ASSERT_EQ(std::memcmp(&one.values[g][i], &five.values[g][i], sizeof(double)), 0) << g << " " << i;
    EXPECT_EQ(one.factors, five.factors);
    EXPECT_NE(one.factors, other.factors);
    EXPECT_NE(one.bandOf[u::Duty].median, other.bandOf[u::Duty].median);
    // The first samples do not change when more are asked for.
    o.seed = 7;
    o.samples = 40;
    const u::Result fewer = u::run(base, o);
    for (size_t i = 0; i < 40; ++i)
        EXPECT_EQ(fewer.factors[i], one.factors[i]);
}

// Nothing varied: the band is the deterministic rating itself.
TEST(MonteCarlo, NoScatterGivesTheDeterministicRating)
{
    const KALVOST base = solved("methanol-voda.dat");
    u::Options o = only({});
    o.samples = 50;
    const u::Result r = u::run(base, o);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.nominal[u::Duty], base.Q, 1e-5 * base.Q);
    for (size_t g = 0; g < u::kFigureCount; ++g) {
        EXPECT_EQ(r.bandOf[g].p5, r.bandOf[g].p95) << g;
        EXPECT_NEAR(r.bandOf[g].median, r.nominal[g], 1e-6 * std::fabs(r.nominal[g]) + 1e-9) << g;
    }
    for (double s : r.share[u::Duty])
        EXPECT_EQ(s, 0);
}

// The design example has the area unknown: the band is on the required area,
// the margin is the area needed at the probability over the deterministic one.
TEST(MonteCarlo, AreaUnknownGivesTheAreaMargin)
{
    const KALVOST base = solved("benzen-toluen-navrh.dat");
    ASSERT_EQ(base.IPOM(7), 1);
    u::Options o;
    o.samples = 1000;
    const u::Result r = u::run(base, o);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.areaUnknown);
    EXPECT_EQ(r.mainFigure(), u::Area);
    const u::Band& a = r.bandOf[u::Area];
    EXPECT_LT(a.p5, a.median);
    EXPECT_LT(a.median, a.p95);
    ASSERT_TRUE(r.atProbability && r.margin);
    EXPECT_GT(*r.atProbability, a.median);
    EXPECT_LT(*r.atProbability, a.p95);
    EXPECT_NEAR(*r.margin, *r.atProbability / r.nominal[u::Area] - 1, 1e-12);
    EXPECT_GT(r.probabilityMeets, 0.3);
    EXPECT_LT(r.probabilityMeets, 0.7);
    // The duty is fixed by the tube side here.
    EXPECT_EQ(r.bandOf[u::Duty].p5, r.bandOf[u::Duty].p95);
}

// Two correlations, each moving one figure: the shares tell them apart.
TEST(MonteCarlo, VarianceSharesPointAtTheCorrelationThatMovesTheFigure)
{
    const KALVOST base = solved("voda-voda.dat");
    u::Options o = only({{Corr::TubeHeat, 0.2}, {Corr::ShellFriction, 0.5}});
    o.samples = 500;
    const u::Result r = u::run(base, o);
    ASSERT_TRUE(r.ok());
    const size_t tube = static_cast<size_t>(Corr::TubeHeat), shell = static_cast<size_t>(Corr::ShellFriction);
    EXPECT_GT(r.share[u::Duty][tube], 0.95);
    EXPECT_LT(r.share[u::Duty][shell], 0.02);
    EXPECT_GT(r.share[u::ShellDrop][shell], 0.9);
    EXPECT_LT(r.unexplained[u::Duty], 0.05);
}

// A duty near the most the shell stream can give, the tube flow unknown: a
// sample with a poor coefficient needs a flow no solve reaches. Such samples
// are counted, keep NaN figures, stay out of the percentiles and count as not
// meeting the duty.
TEST(MonteCarlo, SamplesThatDoNotConvergeAreCountedNotDropped)
{
    engine::Case c{solved("voda-voda.dat"), {}};
    c.record.setIPOM(6, 0);
    c.record.setIPOM(0, 1);
    c.record.Q = 1.32e6f;
    const engine::Result base = engine::rate(c);
    ASSERT_TRUE(base.converged());
    u::Options o;
    o.samples = 500;
    const u::Result r = u::run(base.record, o);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_GT(r.notConverged, 0);
    EXPECT_EQ(r.converged + r.notConverged + r.impossible + r.failed, r.samples);
    int nan = 0;
    for (size_t i = 0; i < r.state.size(); ++i)
        if (r.state[i] != 0) {
            ++nan;
            EXPECT_TRUE(std::isnan(r.values[u::TubeFlow][i]));
        }
    EXPECT_EQ(nan, r.samples - r.converged);
    // The duty is given: met by every sample that converged, and only by them.
    EXPECT_DOUBLE_EQ(r.probabilityMeets, static_cast<double>(r.converged) / r.samples);
    // The unknown flow carries the spread and is the figure shown.
    EXPECT_EQ(r.mainFigure(), u::TubeFlow);
    const u::Band& flow = r.bandOf[u::TubeFlow];
    EXPECT_LT(flow.p5, flow.median);
    EXPECT_LT(flow.median, flow.p95);
    EXPECT_NE(u::reportText(r).find("nekonvergovalo " + std::to_string(r.notConverged)), std::string::npos);
}

TEST(MonteCarlo, RefusesWhatItCannotRate)
{
    const KALVOST base = solved("voda-voda.dat");
    struct Row {
        u::Options o;
        const char* text;
    };
    u::Options none, certain, wide, band;
    none.samples = 0;
    certain.probability = 1;
    wide.foulingSpread = 1;
    band.bands[0] = -0.1;
    for (const Row& row :
         {Row{none, "Počet vzorků"}, Row{certain, "Pravděpodobnost"}, Row{wide, "zanášení"}, Row{band, "tube-heat"}}) {
        const u::Result r = u::run(base, row.o);
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.error.find(row.text), std::string::npos) << r.error;
    }
    // A record the rating refuses: no band, and the refusal said.
    KALVOST bad = base;
    bad.setIPOM(0, 1);  // four unknowns
    u::Options o;
    o.samples = 10;
    const u::Result r = u::run(bad, o);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("nejistotu nelze určit"), std::string::npos) << r.error;
    EXPECT_NE(u::reportText(r).find(r.error), std::string::npos);
}

TEST(MonteCarlo, ReportSectionNamesEveryFigureAndTheLimit)
{
    const KALVOST base = solved("voda-voda.dat");
    u::Options o;
    o.samples = 200;
    const std::string t = u::reportText(u::run(base, o));
    for (size_t g = 0; g < u::kFigureCount; ++g)
        EXPECT_NE(t.find(u::figureName(static_cast<u::Figure>(g))), std::string::npos);
    EXPECT_NE(t.find("Vzorků: 200, semínko 1"), std::string::npos);
    EXPECT_NE(t.find("ne záruka"), std::string::npos);
    EXPECT_EQ(t.find('\n'), t.find("\r\n") + 1);
}

// Every correlation the table names has a source and a band in a sane range.
TEST(Accuracy, EveryCorrelationHasItsSourceAndBand)
{
    const KALVOST base = solved("voda-voda.dat");
    for (size_t i = 0; i < kCorrCount; ++i) {
        const accuracy::Entry& e = accuracy::entry(static_cast<Corr>(i));
        Corr back{};
        EXPECT_TRUE(accuracy::fromKey(e.key, back));
        EXPECT_EQ(static_cast<size_t>(back), i);
        EXPECT_GT(std::strlen(e.source), 10u) << e.key;
        EXPECT_LE(accuracy::band(static_cast<Corr>(i), base), 0.5) << e.key;
    }
    EXPECT_EQ(accuracy::tubeHeatBand(1000), 0.25);
    EXPECT_EQ(accuracy::tubeHeatBand(3000), 0.40);
    EXPECT_EQ(accuracy::tubeHeatBand(20000), 0.20);
}
