// Tube counts of the bundle-diameter method against the shipped catalogue of
// standard exchangers (normvym.dta), whose counts come from real tube sheets.
#include "base/DataPaths.h"
#include "design/Space.h"
#include "design/TubeCount.h"
#include "model/KALVOST.h"
#include "solver/SolveSteps.h"
#include "support/ScriptedIO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace kv::design;

namespace {

TEST(TubeCount, MatchesTheCatalogueTubeSheets)
{
    // Rows of data/normvym.dta: shell, tube, pitch, layout, passes -> tubes,
    // tubes in the centre row, rows along the flow.
    struct Row {
        double Ds, Do, p;
        Layout layout;
        int passes, tubes, centre, rows;
    };
    const Row rows[] = {
        {0.600, 0.020, 0.025, Layout::Triangular, 1, 442, 22, 25}, {0.500, 0.025, 0.032, Layout::Triangular, 1, 178, 14, 17},
        {0.400, 0.025, 0.032, Layout::Triangular, 1, 109, 11, 13}, {0.400, 0.025, 0.032, Layout::Triangular, 2, 98, 11, 12},
        {0.400, 0.025, 0.032, Layout::Triangular, 4, 80, 10, 12},  {0.325, 0.020, 0.025, Layout::Triangular, 1, 110, 12, 13},
        {0.500, 0.020, 0.025, Layout::Triangular, 2, 278, 18, 20}, {0.600, 0.020, 0.025, Layout::Triangular, 4, 392, 22, 24},
    };
    for (const Row& r : rows) {
        const int n = tubeCount(r.Ds, r.Do, r.p, r.layout, r.passes);
        // The method is an estimate: within 12 % of the drawn tube sheets.
        EXPECT_NEAR(n, r.tubes, 0.12 * r.tubes) << r.Ds << " " << r.Do << " " << r.passes;
        EXPECT_EQ(n % r.passes, 0);
        const double sL = r.p * std::sqrt(3.0) / 2;
        EXPECT_NEAR(centreRowTubes(r.Ds, r.Do, r.p), r.centre, 1.0);
        EXPECT_NEAR(rowsAlongFlow(r.Ds, r.Do, sL), r.rows, 2.0);
    }
}

TEST(TubeCount, FollowsTheMethodsShape)
{
    // Sinnott's Table 12.4 at 1.25 do: 1 pass, triangular, Db/do = 20 gives
    // 0.319 * 20^2.142 = 195.7 tubes.
    const double Do = 0.025;
    const double Ds = 20 * Do + bundleClearance(20 * Do + 0.0);
    const double Db = Ds - bundleClearance(Ds);
    EXPECT_EQ(tubeCount(Ds, Do, 1.25 * Do, Layout::Triangular, 1),
              static_cast<int>(std::floor(0.319 * std::pow(Db / Do, 2.142))));
    // More passes leave fewer tubes; a square pitch fewer than a triangular one;
    // a wider pitch fewer again; an unsupported pass count or a tiny shell none.
    int previous = 1 << 30;
    for (int passes : {1, 2, 4, 6, 8}) {
        const int n = tubeCount(0.8, 0.025, 0.03125, Layout::Triangular, passes);
        EXPECT_LT(n, previous) << passes;
        EXPECT_LT(tubeCount(0.8, 0.025, 0.03125, Layout::Square, passes), n);
        EXPECT_LT(tubeCount(0.8, 0.025, 0.035, Layout::Triangular, passes), n);
        previous = n;
    }
    EXPECT_EQ(tubeCount(0.8, 0.025, 0.03125, Layout::Triangular, 3), 0);
    EXPECT_EQ(tubeCount(0.03, 0.025, 0.03125, Layout::Triangular, 1), 0);
    EXPECT_EQ(tubeCount(0.8, 0.025, 0.025, Layout::Triangular, 1), 0);
}

TEST(Space, GeneratedGeometriesAreBuildable)
{
    Space s;
    s.generated = standardSpace();
    s.generated.coCurrent = true;
    const Expansion e = expandSpace(s);
    ASSERT_EQ(e.error, "");
    ASSERT_GT(e.geometries.size(), 10000u);
    EXPECT_LE(e.geometries.size(), generatedSize(s.generated));
    for (const Geometry& g : e.geometries) {
        ASSERT_GE(g.Ntubes, g.passes);
        ASSERT_EQ(g.Ntubes % g.passes, 0);
        ASSERT_LT(g.NstredT * g.Do, g.Ds);
        ASSERT_GT(g.Di, 0);
        ASSERT_GE(std::floor(g.L / g.baffleSpacing - 1.0f), 1.0f) << g.code;
        // The spacing is the Single of its figure in tenths of a millimetre, so that
        // typing the printed value into the window builds the same baffles.
        ASSERT_EQ(g.baffleSpacing, std::stof(std::to_string(std::round(g.baffleSpacing * 1e4) / 1e4))) << g.code;
        // Co-current only where it differs: a single pass.
        if (g.indProti == 0) {
            ASSERT_EQ(g.passes, 1);
        }
        ASSERT_EQ(g.indProti, g.passes > 1 ? 0.5f : (g.Natok == 1 ? 1.0f : 0.0f));
    }
}

TEST(Space, CatalogueRowsComeFirstAndWhole)
{
    Space s;
    s.useCatalogue = true;
    s.useGenerated = false;
    const Expansion e = expandSpace(s);
    ASSERT_EQ(e.error, "");
    ASSERT_EQ(e.geometries.size(), 46u);  // records in data/normvym.dta
    const Geometry& first = e.geometries.front();
    EXPECT_EQ(first.code, "159120");
    EXPECT_FLOAT_EQ(first.Ds, 0.159f);
    EXPECT_FLOAT_EQ(first.Di, 0.016f);
    EXPECT_EQ(first.Ntubes, 19);
    EXPECT_FLOAT_EQ(first.baffleSpacing, 0.062f);
    EXPECT_TRUE(first.fromCatalogue);

    s.cataloguePath = "/nonexistent/normvym.dta";
    EXPECT_NE(expandSpace(s).error.find("nebyl nalezen"), std::string::npos);
}

}  // namespace

TEST(TubeCount, EveryCatalogueRowAndExampleFitsItsShell)
{
    // The design-data check takes up to 1.25 times the relation's count at the
    // tube-plate area each tube takes: every shipped tube sheet lies within it
    // (the square 38 mm rows highest, about 1.17), so none is refused.
    Space s;
    s.useCatalogue = true;
    s.useGenerated = false;
    const Expansion e = expandSpace(s);
    ASSERT_EQ(e.error, "");
    ASSERT_EQ(e.geometries.size(), 46u);
    double highest = 0;
    for (const Geometry& g : e.geometries) {
        SCOPED_TRACE(g.code);
        kv::KALVOST k;
        k.Dplast = g.Ds;
        k.Dtrubo = g.Do;
        k.Ntrub = g.Ntubes;
        k.Chod = g.passes;
        k.sT = g.sT;
        k.sL = g.sL;
        k.Uspor = static_cast<int16_t>(g.layout);
        k.HrdloPli = g.HrdloPli;
        k.HrdloPlo = g.HrdloPlo;
        k.HrdloTri = g.HrdloTri;
        k.HrdloTro = g.HrdloTro;
        EXPECT_EQ(kv::bundleFitProblem(k), "");
        highest = std::max(highest, g.Ntubes / (kv::tubesThatFit(g.Ds, g.Do, g.sT, g.sL, k.Uspor, g.passes) /
                                                kv::kTubeCountTolerance));
    }
    EXPECT_GT(highest, 1.1);  // the tolerance is needed ...
    EXPECT_LT(highest, 1.2);  // ... and not by much
    for (const char* example : {"voda-voda", "olej-voda", "vzduch-voda", "methanol-voda", "glykol-voda",
                                "benzen-toluen-navrh"}) {
        SCOPED_TRACE(example);
        kv::ScriptedIO io;
        kv::KALVOST k;
        k.NactiData(kv::findDataFile(std::string("priklady/") + example + ".dat"));
        ASSERT_EQ(k.NactiVysledek, 0);
        EXPECT_EQ(kv::designDataRefusal(k), "");
    }
}

TEST(TubeCount, TheCheckRefusesBundlesTheShellCannotHold)
{
    // 25 mm tubes at 32 mm (triangular) in a 0.4 m shell: the relation gives
    // about 108 in one pass, 101 in two; 400 are four times that.
    struct Case {
        int tubes, passes;
        bool fits;
    };
    const Case cases[] = {{98, 2, true}, {126, 2, true}, {127, 2, false}, {135, 1, true},
                          {136, 1, false}, {400, 1, false}, {32767, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tubes);
        kv::KALVOST k;
        k.Dplast = 0.4f;
        k.Dtrubo = 0.025f;
        k.sT = 0.032f;
        k.sL = 0.02771f;
        k.Uspor = 0;
        k.Chod = static_cast<int16_t>(c.passes);
        k.Ntrub = static_cast<int16_t>(c.tubes);
        k.HrdloPli = k.HrdloPlo = k.HrdloTri = k.HrdloTro = 0.1f;
        const std::string problem = kv::bundleFitProblem(k);
        EXPECT_EQ(problem.empty(), c.fits) << problem;
        if (!c.fits) {
            EXPECT_EQ(problem.rfind("Počet trubek ve svazku " + std::to_string(c.tubes) + " se nevejde", 0), 0u)
                << problem;
        }
    }
    // A nozzle wider than the shell (the tube side's sits on a channel of the
    // shell's diameter) names its field.
    kv::KALVOST k;
    k.Dplast = 0.4f;
    k.Dtrubo = 0.025f;
    k.sT = 0.032f;
    k.sL = 0.02771f;
    k.Chod = 2;
    k.Ntrub = 98;
    k.HrdloPli = k.HrdloPlo = k.HrdloTri = 0.1f;
    k.HrdloTro = 1e38f;
    EXPECT_EQ(kv::bundleFitProblem(k), "Průměr výstupního hrdla trubky (1E+38 m) je větší než průměr pláště (0.4 m).");
    k.HrdloTro = 0.4f;
    EXPECT_EQ(kv::bundleFitProblem(k), "");
}
