// The water-water example through the load, the fields and the calculation, as
// kvcalc runs it, with data no exchanger can have: each is refused naming its
// field, or the run ends without a result naming what is impossible. The
// figures are those the faults were found with (issue 25).
#include "calc/Analyza.h"
#include "analysis/AnalState.h"
#include "base/DataPaths.h"
#include "calc/CmdNactiD.h"
#include "calc/Commands.h"
#include "calc/FieldEntry.h"
#include "calc/MainForm.h"
#include "form/ProgramState.h"
#include "support/ScriptedIO.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace kv;

namespace {

// The example's text with its lines (1-based) replaced.
std::string exampleWith(const std::vector<std::pair<int, std::string>>& lines)
{
    std::ifstream in(findDataFile("priklady/voda-voda.dat"), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> rows;
    std::stringstream s(text);
    for (std::string row; std::getline(s, row, '\n');)
        rows.push_back(row);
    for (const auto& [n, row] : lines)
        rows.at(static_cast<size_t>(n - 1)) = row + "\r";
    std::string out;
    for (const std::string& row : rows)
        out += row + "\n";
    return out;
}

enum class Expect {
    LoadRefused,  // the file is not taken
    Refused,      // the calculation refuses the data before solving (kvcalc exit 2)
    NoResult,     // solved, or its solve failed: no result (exit 1)
    Result,       // converged and valid (exit 0 or 3)
};

struct Case {
    const char* what;
    std::vector<std::pair<int, std::string>> lines;           // of the data file
    std::vector<std::pair<std::string, std::string>> fields;  // typed after the load
    Expect expect;
    const char* message;  // in a box or a finding
};

class ImpossibleInput : public kvtest::TempDirTest {
protected:
    ImpossibleInput() : TempDirTest("kv_impossible_") {}
};

bool anyHas(const std::vector<std::string>& lines, const std::string& part)
{
    for (const std::string& l : lines)
        if (l.find(part) != std::string::npos)
            return true;
    return false;
}

}  // namespace

TEST_F(ImpossibleInput, IsRefusedOrEndsWithoutAResult)
{
    const Case cases[] = {
        {"as shipped", {}, {}, Expect::Result, ""},
        // Shell-side rows 1e-45 with baffles 1e5 m apart: alpha_o was -9.8e44 W/m2K, exit 0.
        {"rows along the flow 1e-45",
         {{3, "1e5,0.75,11,1e-45,0,#TRUE#,#TRUE#"}},
         {},
         Expect::NoResult,
         "Součinitel přestupu tepla vně trubek (W/m2/K): vychází -"},
        // Nozzles of 1e-45 ... 1e-30 m overflowed the shell's drop (1.8e177 Pa), exit 3.
        {"shell inlet nozzle 1e-45 m",
         {},
         {{"txtPark(13)", "1e-45"}},
         Expect::Refused,
         "Průměr vstupního hrdla pláště je 1.4013E-45 m, musí být alespoň 5 mm."},
        {"tube outlet nozzle 1e-30 m",
         {},
         {{"txtPark(16)", "1e-30"}},
         Expect::Refused,
         "Průměr výstupního hrdla trubky je 1E-30 m, musí být alespoň 5 mm."},
        {"nozzle 4 mm", {}, {{"txtPark(15)", "0.004"}}, Expect::Refused, "musí být alespoň 5 mm."},
        {"nozzle 1e38 m on the 0.4 m shell",
         {},
         {{"txtPark(14)", "1e38"}},
         Expect::Refused,
         "Průměr výstupního hrdla pláště (1E+38 m) je větší než průměr pláště (0.4 m)."},
        // 5 mm is taken; its 48 MPa drop on the 0.4 MPa inlet is no exchanger.
        {"shell nozzle 5 mm",
         {},
         {{"txtPark(13)", "0.005"}},
         Expect::NoResult,
         "kPa není menší než tlak na vstupu 400 kPa: tlak na výstupu by byl pod nulou."},
        // About 108 tubes of 25 mm at 32 mm fit a 0.4 m shell in one pass.
        {"400 tubes in the 0.4 m shell",
         {},
         {{"txtPark(5)", "1"}, {"txtPark(4)", "400"}},
         Expect::Refused,
         "Počet trubek ve svazku 400 se nevejde do pláště průměru 0.4 m"},
        {"32 767 tubes", {}, {{"txtPark(4)", "32767"}}, Expect::Refused, "Počet trubek ve svazku 32767 se nevejde"},
        {"125 tubes in two passes (1.25 times 101)", {}, {{"txtPark(4)", "125"}}, Expect::Result, ""},
        {"127 tubes in two passes", {}, {{"txtPark(4)", "127"}}, Expect::Refused, "vejde se nejvýše 126 trubek"},
        // indProti -1 was taken (907 -> 766 kW), 2 ... 32 767 meant counter-current.
        {"counter-current index -1 typed",
         {},
         {{"txtPark(20)", "-1"}},
         Expect::Refused,
         "Index protiproudnosti je -1, musí být od 0 (souproud) do 1 (protiproud)."},
        {"counter-current index 2 typed", {}, {{"txtPark(20)", "2"}}, Expect::Refused, "Index protiproudnosti je 2,"},
        {"counter-current index 32767 typed",
         {},
         {{"txtPark(20)", "32767"}},
         Expect::Refused,
         "Index protiproudnosti je 32767,"},
        {"co-current index 0 typed", {}, {{"txtPark(20)", "0"}}, Expect::Result, ""},
        {"counter-current index -1 in the file",
         {{4, "0.08,0.08,0.1,0.1,0.0001,-1,46,1"}},
         {},
         Expect::LoadRefused,
         "Index protiproudnosti je -1"},
        {"Natok -1 in the file",
         {{4, "0.08,0.08,0.1,0.1,0.0001,0.5,46,-1"}},
         {},
         Expect::LoadRefused,
         "Charakter nátoku trubky - plášť je -1, musí být 0 (souproud) nebo 1 (protiproud)."},
        {"Natok 2 in the file",
         {{4, "0.08,0.08,0.1,0.1,0.0001,0.5,46,2"}},
         {},
         Expect::LoadRefused,
         "Charakter nátoku trubky - plášť je 2,"},
        {"Natok 1000 in the file",
         {{4, "0.08,0.08,0.1,0.1,0.0001,0.5,46,1000"}},
         {},
         Expect::LoadRefused,
         "Charakter nátoku trubky - plášť je 1000,"},
        {"Natok 0 in the file", {{4, "0.08,0.08,0.1,0.1,0.0001,0.5,46,0"}}, {}, Expect::Result, ""},
        // Liquid water where no water is liquid: these were warnings (exit 3).
        {"liquid water entering at 1000 °C",
         {},
         {{"txtPar(3)", "1000"}},
         Expect::NoResult,
         "Kapalina v plášti („voda“) má 1000.00 °C, nad svou kritickou teplotou 373.95 °C: kapalinou být nemůže."},
        {"liquid water entering at -60 °C",
         {},
         {{"txtPar(2)", "-60"}},
         Expect::NoResult,
         "Kapalina v trubkách má -60.00 °C, více než 10 K pod bodem tuhnutí 0.00 °C: kapalinou být nemůže."},
        {"liquid water entering at 5 K",
         {},
         {{"txtPar(2)", "5 K"}},
         Expect::NoResult,
         "Kapalina v trubkách má -268.15 °C, více než 10 K pod bodem tuhnutí 0.00 °C"},
        {"liquid water entering at -5 °C", {}, {{"txtPar(2)", "-5"}}, Expect::Result, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetProgramState();
        ScriptedIO io;
        FormKV f;
        KALVOST k;
        formLoad(f);
        formActivate(f, k);
        const std::string file = (dir / "case.dat").string();
        {
            std::ofstream out(file, std::ios::binary);
            out << exampleWith(c.lines);
        }
        io.files = {file};
        cmdNactiD(f, k);
        if (c.expect == Expect::LoadRefused) {
            EXPECT_EQ(k.NactiVysledek, -1);
            EXPECT_TRUE(anyHas(io.texts(), c.message)) << ::testing::PrintToString(io.texts());
            continue;
        }
        ASSERT_EQ(k.NactiVysledek, 0) << ::testing::PrintToString(io.texts());
        for (const auto& [name, text] : c.fields) {
            f.text(name) = text;
            f.focus = name;
            ASSERT_TRUE(fieldEnter(f, name)) << name << " " << ::testing::PrintToString(io.texts());
        }
        io.clear();
        const CalcOutcome out = cmdVypoc(f, k);
        switch (c.expect) {
            case Expect::Refused:
                EXPECT_FALSE(out.solverRan);
                EXPECT_TRUE(anyHas(io.texts(), c.message)) << ::testing::PrintToString(io.texts());
                break;
            case Expect::NoResult:
                EXPECT_TRUE(out.solverRan);
                EXPECT_FALSE(out.converged);
                EXPECT_TRUE(anyHas(io.texts(), c.message)) << ::testing::PrintToString(io.texts());
                EXPECT_EQ(f.textOf("lblStav"), "Nespočteno!");
                break;
            case Expect::Result:
                EXPECT_TRUE(out.converged) << ::testing::PrintToString(io.texts());
                EXPECT_TRUE(out.valid) << ::testing::PrintToString(out.impossible);
                break;
            case Expect::LoadRefused:
                break;
        }
    }
}

TEST_F(ImpossibleInput, AnAnalysisPointWhoseStepFailsIsNotComputed)
{
    // Rows along the flow 1e-45 with baffles 1e5 m apart: every point of a
    // tube-flow analysis has the negative shell-side coefficient, and each was
    // a computed point of the table (Q 985 ... 870 kW).
    resetProgramState();
    ScriptedIO io;
    FormKV f;
    KALVOST k;
    formLoad(f);
    formActivate(f, k);
    const std::string file = (dir / "rows.dat").string();
    {
        std::ofstream out(file, std::ios::binary);
        out << exampleWith({{3, "1e5,0.75,11,1e-45,0,#TRUE#,#TRUE#"}});
    }
    io.files = {file};
    cmdNactiD(f, k);
    ASSERT_EQ(k.NactiVysledek, 0);
    EXPECT_FALSE(cmdVypoc(f, k).converged);
    const std::vector<int16_t> mapa = analMapa(k);
    analChooseRow(f, mapa, 0);  // the tube flow, the first known quantity
    ASSERT_EQ(analState().AnalProm, 0);
    std::array<std::string, 3> texts{"8", "6", "-1"};
    for (std::string& t : texts)
        ASSERT_TRUE(analEnterValue(t, 0));
    ASSERT_TRUE(analConfirm(k, texts, true));
    AnalyzaCitlivosti(f, k);
    const AnalState& s = analState();
    ASSERT_EQ(s.AnalPocet, 3);
    for (int p = 1; p <= s.AnalPocet; ++p) {
        const AnalBod& b = s.AnalVysl[static_cast<size_t>(p)];
        EXPECT_FALSE(analBodSpocten(b.stav)) << p;
        EXPECT_NE(b.duvod.find("Součinitel přestupu tepla vně trubek (W/m2/K): vychází -"), std::string::npos)
            << b.duvod;
    }
}
