// Whole analysis runs on the shipped water-water exchanger, after a basic calculation.
#include "calc/Analyza.h"
#include "graph/AnalGraf.h"
#include "base/DataPaths.h"
#include "proplib/Utility.h"
#include "calc/CmdNactiD.h"
#include "calc/Commands.h"
#include "form/ProgramState.h"
#include "graph/Canvas.h"
#include "support/ScriptedIO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

using namespace kv;

namespace {

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> r;
    size_t start = 0;
    for (size_t pos; (pos = text.find("\r\n", start)) != std::string::npos; start = pos + 2)
        r.push_back(text.substr(start, pos - start));
    r.push_back(text.substr(start));
    return r;
}

std::vector<std::string> split(const std::string& s, char sep)
{
    std::vector<std::string> r;
    size_t start = 0;
    for (size_t pos; (pos = s.find(sep, start)) != std::string::npos; start = pos + 1)
        r.push_back(s.substr(start, pos - start));
    r.push_back(s.substr(start));
    return r;
}

class AnalRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetProgramState();
        resetAnalState();
        io.files.push_back(findDataFile("priklady/voda-voda.dat"));
        cmdNactiD(f, k);
        // Both outlet temperatures and the heat duty unknown.
        cmdVypoc(f, k);
        ASSERT_EQ(f.textOf("lblStav").find("iterací") != std::string::npos, true) << f.textOf("lblStav");
        io.clear();
        io.repaints = 0;
        f.progressLog.clear();
    }

    // The area instead of the heat duty unknown, the duty known in kW.
    void areaUnknown(const char* qKw)
    {
        f.value("chkPar", 6) = 0;
        f.value("chkPar", 7) = 1;
        f.text("txtPar", 6) = qKw;
        cmdVypoc(f, k);
        ASSERT_NE(f.textOf("lblStav").find("iterací"), std::string::npos) << f.textOf("lblStav");
        io.clear();
    }

    // The set-up as the window does it, then the run; returns the appended table.
    std::string analyse(int16_t prom, std::array<std::string, 3> range)
    {
        const auto mapa = analMapa(k);
        const auto it = std::find(mapa.begin(), mapa.end(), prom);
        EXPECT_NE(it, mapa.end());
        analChooseRow(f, mapa, static_cast<int>(it - mapa.begin()));
        EXPECT_TRUE(analConfirm(k, range, true));
        const size_t before = programState().VyslText.size();
        EXPECT_TRUE(analysisMayStart(f));
        AnalyzaCitlivosti(f, k);
        return programState().VyslText.substr(before);
    }

    ScriptedIO io;
    FormKV f;
    KALVOST k;
};

}  // namespace

TEST_F(AnalRun, StartEqualToEndGivesOnePointOfTheBasicSolution)
{
    const double Ttrubo = k.Ttrubo, Tplasto = k.Tplasto, Q = k.Q;
    const double dPtr = k.dPtr.value_or(-1), dPpl = k.dPpl.value_or(-1);
    const std::string txtResBefore = f.textOf("txtRes");

    const std::string table = analyse(0, {"8", "8", "1"});
    EXPECT_TRUE(io.events.empty());
    const AnalState& s = analState();
    ASSERT_EQ(s.AnalPocet, 1);
    const AnalBod& b = s.AnalVysl[1];
    EXPECT_DOUBLE_EQ(b.x, 8);
    EXPECT_NEAR(b.u1, Ttrubo, 1e-3);
    EXPECT_NEAR(b.u2, Tplasto, 1e-3);
    EXPECT_NEAR(b.u3, Q, 1.0);
    EXPECT_NEAR(b.dPtr, dPtr, 1e-6 * dPtr);
    EXPECT_NEAR(b.dPpl, dPpl, 1e-6 * dPpl);
    EXPECT_DOUBLE_EQ(b.Pterm, k.Pterm);
    EXPECT_DOUBLE_EQ(b.Kprostup, k.Kprostup);
    EXPECT_EQ(s.AnalIp, (std::array<int16_t, 4>{0, 5, 6, 7}));

    const auto l = lines(table);
    ASSERT_EQ(l.size(), 7u);  // "", title, "", heading, row, the closing empty line, ""
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[1], "ANALÝZA CITLIVOSTI");
    EXPECT_EQ(l[2], "");
    EXPECT_EQ(l[3],
              "Hmotový průtok v trubkách\tVýstup. teplota trubky\tVýstup. teplota plášť\t"
              "Převedené teplo (W)   dPtr    dPpl");
    const auto cols = split(l[4], '\t');
    ASSERT_EQ(cols.size(), 11u);  // three TABs between values, one before the pressure drops
    EXPECT_EQ(cols[0], "8");
    EXPECT_EQ(cols[1], "");
    EXPECT_EQ(cols[2], "");
    EXPECT_EQ(cols[10], "    " + std::to_string(std::lround(b.dPtr)) + "     " + std::to_string(std::lround(b.dPpl)));
    EXPECT_EQ(l[5], "");

    EXPECT_EQ(f.progressLog, std::vector<int>{100});
    EXPECT_FALSE(f.c("pbAn").visible);
    EXPECT_TRUE(s.AnalHotova);
    EXPECT_EQ(f.currentTab, 6);
    EXPECT_EQ(f.textOf("txtRes"), txtResBefore + table);
    EXPECT_EQ(f.c("txtRes").selStart, static_cast<int>(utf8Length(programState().VyslText)));
    EXPECT_EQ(f.textOf("lblStav").find("iterací") != std::string::npos, true);  // the status is left alone
}

TEST_F(AnalRun, SinglePrecisionStepsFallShortOfTheEnd)
{
    const std::string table = analyse(0, {"0.1", "1", "0.1"});
    const AnalState& s = analState();
    // 0.1 .. 0.9: the tenth sum of singles is 1.0000001, past the end.
    ASSERT_EQ(s.AnalPocet, 9);
    float x = 0.1f;
    for (int i = 1; i < 9; ++i)
        x = x + 0.1f;
    EXPECT_DOUBLE_EQ(s.AnalVysl[9].x, static_cast<double>(x));
    EXPECT_EQ(split(lines(table)[12], '\t')[0], "0.9");
    EXPECT_EQ(table.find("Následující"), std::string::npos);
    // Less flow in the tubes heats them further towards the shell inlet.
    EXPECT_GT(s.AnalVysl[1].u1, s.AnalVysl[9].u1);
    ASSERT_EQ(f.progressLog.size(), 9u);
    EXPECT_EQ(f.progressLog.front(), 0);
    EXPECT_TRUE(std::is_sorted(f.progressLog.begin(), f.progressLog.end()));
    EXPECT_EQ(f.progressLog.back(), 89);
    // The window repaints for every value, or the bar would not be seen to move.
    EXPECT_EQ(io.repaints, 9);
}

TEST_F(AnalRun, HeatDutyInWattsAndTheAreaInSquareMetres)
{
    areaUnknown("900");
    const std::string table = analyse(6, {"800", "1000", "100"});
    const AnalState& s = analState();
    ASSERT_EQ(s.AnalPocet, 3);
    EXPECT_DOUBLE_EQ(s.AnalVysl[1].x, 800000);
    EXPECT_DOUBLE_EQ(s.AnalVysl[3].x, 1000000);
    EXPECT_EQ(s.AnalIp, (std::array<int16_t, 4>{0, 5, 6, 8}));

    const auto l = lines(table);
    EXPECT_EQ(l[3],
              "Převedené teplo\tVýstup. teplota trubky\tVýstup. teplota plášť\t"
              "Teplosměnná plocha   dPtr    dPpl");
    EXPECT_EQ(split(l[4], '\t')[0], "800000");
    EXPECT_EQ(split(l[6], '\t')[0], "1000000");

    // The area column is an area: the 900 kW point is the basic calculation, whose
    // area is Ntrub x 3.1415 x Dtrubo x tube length, not the length.
    EXPECT_NEAR(s.AnalVysl[2].u3, k.Plocha, 1e-4 * k.Plocha);
    EXPECT_NEAR(k.Plocha, k.Ntrub * 3.1415 * k.Dtrubo * k.L, 1e-4 * k.Plocha);
    EXPECT_GT(s.AnalVysl[3].u3, s.AnalVysl[2].u3);
    EXPECT_GT(s.AnalVysl[2].u3, s.AnalVysl[1].u3);
    EXPECT_FLOAT_EQ(k.Q, 900000.0f);  // the exchanger keeps the basic case
}

// Each point is the basic case with the varied value: an analysis leaves the
// exchanger as it was, so a second analysis gives the table it gives alone.
// (Before, the second started from the first's last point: at a shell inlet of
// 90 degC it reported the 14 kg/s duty of 1069.6 kW instead of 906.9 kW.)
TEST_F(AnalRun, TwoAnalysesInARowGiveTheTablesOfEachAlone)
{
    const double Ttrubo = k.Ttrubo, Tplasto = k.Tplasto, Q = k.Q, m = k.Tr->m;
    const std::string alone = analyse(3, {"25", "100", "5"});
    analyse(0, {"2", "14", "1"});
    EXPECT_EQ(k.Tr->m, m);
    EXPECT_EQ(k.Ttrubo, Ttrubo);
    EXPECT_EQ(k.Tplasto, Tplasto);
    EXPECT_EQ(k.Q, Q);
    const std::string second = analyse(3, {"25", "100", "5"});
    EXPECT_EQ(second, alone);
    // The 90 degC point as the issue measured it alone: Q 906.9 kW, tube outlet 47.13 degC.
    const AnalState& s = analState();
    const AnalBod& p90 = s.AnalVysl[14];
    ASSERT_DOUBLE_EQ(p90.x, 90);
    EXPECT_NEAR(p90.u3, 906.9e3, 0.1e3);
    EXPECT_NEAR(p90.u1, 47.13, 0.01);
}

// A point of a varied area is the exchanger with the tubes that long: the same
// duty and pressure drops as the normal calculation of that length (the
// independent check here), and the tube-side drop grows with the length.
TEST_F(AnalRun, VariedAreaIsTheCalculationOfTheEquivalentTubeLength)
{
    analyse(7, {"15", "45", "15"});
    const AnalState& s = analState();
    ASSERT_EQ(s.AnalPocet, 3);
    std::array<AnalBod, 4> points{};
    for (int i = 1; i <= 3; ++i) {
        points[static_cast<size_t>(i)] = s.AnalVysl[static_cast<size_t>(i)];
        ASSERT_EQ(points[static_cast<size_t>(i)].stav, AnalBodStav::Platny) << i;
    }
    EXPECT_GT(points[3].dPtr, points[2].dPtr);
    EXPECT_GT(points[2].dPtr, points[1].dPtr);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const AnalBod& b = points[static_cast<size_t>(i)];
        const double length = b.x / (k.Ntrub * 3.1415 * k.Dtrubo);
        f.text("txtPark", 3) = formatNumber(length);
        cmdVypoc(f, k);
        ASSERT_NE(f.textOf("lblStav").find("iterací"), std::string::npos) << f.textOf("lblStav");
        EXPECT_NEAR(k.Plocha, b.x, 1e-4 * b.x);
        EXPECT_NEAR(k.Q, b.u3, 1e-4 * b.u3);
        EXPECT_NEAR(k.dPtr.value_or(0), b.dPtr, 1e-3 * b.dPtr);
        EXPECT_NEAR(k.dPpl.value_or(0), b.dPpl, 1e-3 * b.dPpl);
    }
}

TEST_F(AnalRun, PointThatDoesNotConvergeIsMarkedAndStillRecorded)
{
    areaUnknown("900");
    // Far more heat than the two streams can exchange: no area gives it.
    const std::string table = analyse(6, {"1000", "3000", "2000"});
    const AnalState& s = analState();
    ASSERT_EQ(s.AnalPocet, 2) << table;
    const auto l = lines(table);
    ASSERT_GE(l.size(), 7u);
    EXPECT_EQ(l[4].find("Následující"), std::string::npos);
    EXPECT_EQ(l[5].rfind("Následující řádek výpočtu nekonveroval! ID= ", 0), 0u) << l[5];
    EXPECT_EQ(l[5].back(), ':');
    EXPECT_EQ(split(l[6], '\t')[0], "3000000");
    EXPECT_DOUBLE_EQ(s.AnalVysl[2].x, 3000000);
}

TEST_F(AnalRun, FailingPropertiesMarkEveryPointAndShowOneBox)
{
    k.Tr->setMixture(createMixture());  // a mixture without components
    const std::string table = analyse(0, {"7", "8", "0.5"});
    ASSERT_EQ(io.boxes().size(), 1u);
    EXPECT_EQ(io.boxes()[0].text.rfind("Analýza - Chyba č. ", 0), 0u) << io.boxes()[0].text;
    EXPECT_EQ(io.boxes()[0].icon, Icon::Error);
    const AnalState& s = analState();
    ASSERT_EQ(s.AnalPocet, 3);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(s.AnalVysl[static_cast<size_t>(p)].stav, AnalBodStav::Nemozny) << p;
        EXPECT_EQ(s.AnalVysl[static_cast<size_t>(p)].duvod.rfind("Krok výpočtu skončil chybou č. ", 0), 0u);
    }
    EXPECT_TRUE(s.AnalHotova);
    int marked = 0;
    for (const std::string& l : lines(table))
        marked += l.rfind(kTextAnalImpossible, 0) == 0;
    EXPECT_EQ(marked, 3) << table;
    EXPECT_FALSE(f.c("pbAn").visible);
}

TEST_F(AnalRun, RefusalsChangeNothing)
{
    const std::string before = programState().VyslText;
    analChooseRow(f, analMapa(k), 0);
    ASSERT_TRUE(analConfirm(k, {"7", "8", "1"}, true));
    f.text("txtPar", 0) = "";
    AnalyzaCitlivosti(f, k);
    EXPECT_EQ(io.texts(), std::vector<std::string>{"Nemohu provést analýzu! Dosud neproběhl výpočet a pod."});
    EXPECT_EQ(io.boxes()[0].title, "Analýza");
    EXPECT_EQ(io.boxes()[0].icon, Icon::Warning);
    EXPECT_EQ(programState().VyslText, before);
    EXPECT_FALSE(analState().AnalHotova);

    // Nothing was ever accepted: nothing runs.
    resetAnalState();
    io.clear();
    AnalyzaCitlivosti(f, k);
    EXPECT_TRUE(io.events.empty());
    EXPECT_EQ(programState().VyslText, before);
}

TEST_F(AnalRun, PointsBeyondTheOtherInletStayMarkedAndOutOfTheGraph)
{
    // The hot shell water enters at 40 and 30 °C, then at 20 and 10 °C, no
    // warmer than the 20 °C tube water: those two points are no exchanger.
    const std::string table = analyse(3, {"40", "10", "-10"});
    const AnalState& s = analState();
    ASSERT_EQ(s.AnalPocet, 4);
    const double x[] = {40, 30, 20, 10};
    for (int p = 1; p <= 4; ++p) {
        SCOPED_TRACE(p);
        const AnalBod& b = s.AnalVysl[static_cast<size_t>(p)];
        EXPECT_EQ(b.x, x[p - 1]);
        EXPECT_EQ(analBodSpocten(b.stav), p <= 2) << b.duvod;
        EXPECT_EQ(bodPlatny(b), p <= 2);
        if (p > 2) {
            EXPECT_FALSE(b.duvod.empty());
        }
    }
    // Fewer degrees to give, less heat: the duty falls from the first point to the second.
    EXPECT_GT(s.AnalVysl[1].u3, s.AnalVysl[2].u3);
    int marked = 0;
    for (const std::string& l : lines(table))
        marked += l.rfind(kTextAnalImpossible, 0) == 0 || l.rfind(kTextAnalRefused, 0) == 0;
    EXPECT_EQ(marked, 2) << table;
}
