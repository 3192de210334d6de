// Two solutions of one balance: the water-water example with the tube flow,
// the tube inlet and the duty sought. The shell side (6 kg/s, 90 -> 53.92 °C)
// fixes the duty at 906.86 kW; the tubes reach their 47.13 °C outlet either with
// 8 kg/s entering at 20 °C (the example) or with about 10.4 kg/s entering at
// about 26.3 °C, where the larger flow's better coefficient makes up for the
// smaller temperature difference.
#include "base/DataPaths.h"
#include "calc/CmdNactiD.h"
#include "calc/Commands.h"
#include "calc/MainForm.h"
#include "base/FieldNumber.h"
#include "form/ProgramState.h"
#include "support/ScriptedIO.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kv;

namespace {

class SecondSolution : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetProgramState();
        formLoad(f);
        formActivate(f, k);
        io.files = {findDataFile("priklady/voda-voda.dat")};
        cmdNactiD(f, k);
        ASSERT_TRUE(cmdVypoc(f, k).converged);
    }
    CalcOutcome solveFor(const std::vector<int>& unknowns)
    {
        for (int i = 0; i < 8; ++i)
            f.value("chkPar", i) = 0;
        for (int i : unknowns)
            f.value("chkPar", i) = 1;
        io.clear();
        return cmdVypoc(f, k);
    }
    double field(int i) const { return readFieldSingle(f.textOf("txtPar", i)); }

    ScriptedIO io;
    FormKV f;
    KALVOST k;
};

bool hasSecondSolution(const CalcOutcome& out)
{
    for (const std::string& w : out.warnings)
        if (w.rfind("Zadání má i jiné řešení než spočtené:", 0) == 0)
            return true;
    return false;
}

}  // namespace

TEST_F(SecondSolution, AFlowAndItsOwnInletSoughtAreWarnedOfTheOtherRoot)
{
    const CalcOutcome out = solveFor({0, 2, 6});
    ASSERT_TRUE(out.converged);
    EXPECT_NEAR(field(0), 8.0, 1e-3);
    EXPECT_NEAR(field(2), 20.0, 0.01);  // the reference's displayed outlet, rounded
    ASSERT_TRUE(hasSecondSolution(out));
    // The same line in the warnings box and in the report.
    ASSERT_EQ(io.boxes().size(), 1u);
    EXPECT_NE(io.boxes()[0].text.find("průtok v trubkách 10.4"), std::string::npos) << io.boxes()[0].text;
    EXPECT_NE(io.boxes()[0].text.find("vstupní teplota do trubek 26.3"), std::string::npos) << io.boxes()[0].text;
    EXPECT_NE(programState().VyslText.find("Zadání má i jiné řešení než spočtené:"), std::string::npos);

    // Estimates near the other root find it, and the warning names the first.
    f.text("txtPar", 0) = "11";
    f.text("txtPar", 2) = "27";
    const CalcOutcome other = solveFor({0, 2, 6});
    ASSERT_TRUE(other.converged);
    EXPECT_NEAR(field(0), 10.43, 0.01);
    EXPECT_NEAR(field(2), 26.31, 0.01);
    EXPECT_NEAR(field(6), 906.86, 0.01);  // the duty the shell side fixes
    ASSERT_TRUE(hasSecondSolution(other));
    EXPECT_NE(io.boxes()[0].text.find("průtok v trubkách 7.99"), std::string::npos) << io.boxes()[0].text;
}

TEST_F(SecondSolution, OtherSetsAreNotProbed)
{
    // Both outlets and the duty: one solution; the shell flow with its inlet
    // has its other root below 0 °C here, which is no alternative.
    for (const std::vector<int>& set : {std::vector<int>{4, 5, 6}, std::vector<int>{1, 3, 6}}) {
        const CalcOutcome out = solveFor(set);
        EXPECT_TRUE(out.converged);
        EXPECT_FALSE(hasSecondSolution(out));
    }
}

TEST_F(SecondSolution, AnImpossibleRootGivesWayToThePossibleOne)
{
    // The shell flow and its inlet sought from 0.3 kg/s entering at 300 °C: the
    // solve ends on a collapsed flow of liquid water entering at thousands of
    // degrees, no liquid at all. The probe finds the example's own root
    // (6 kg/s at 90 °C), which is returned, and the warning says so.
    f.text("txtPar", 1) = "0.3";
    f.text("txtPar", 3) = "300";
    const CalcOutcome out = solveFor({1, 3, 6});
    ASSERT_TRUE(out.converged) << ::testing::PrintToString(out.impossible);
    EXPECT_TRUE(out.valid);
    EXPECT_NEAR(field(1), 6.0, 1e-3);
    EXPECT_NEAR(field(3), 90.0, 0.01);
    EXPECT_NEAR(field(6), 906.86, 0.01);
    const std::string taken = "Zadání má dvě řešení; převzato fyzikálně možné: průtok v plášti 6";
    bool said = false;
    for (const std::string& w : out.warnings)
        if (w.rfind(taken, 0) == 0) {
            said = true;
            EXPECT_NE(w.find(", nad svou kritickou teplotou 373.95 °C: kapalinou být nemůže."), std::string::npos) << w;
        }
    EXPECT_TRUE(said) << ::testing::PrintToString(out.warnings);
    EXPECT_NE(programState().VyslText.find(taken), std::string::npos);
}
