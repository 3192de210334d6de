// The registry of shell-side methods and each method driving the balance
// through PrestupPlast.
#include "correlations/Exchanger.h"
#include "correlations/ShellChecks.h"
#include "correlations/ShellMethods.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace kv;
using namespace kvtest;

TEST(ShellMethods, NamesAreStableAsciiAndFoundInEitherCase)
{
    ASSERT_GE(shellMethods().size(), 2u);
    EXPECT_STREQ(shellMethods().front().name, kClassicShellMethod);
    std::set<std::string> names, czech;
    for (const ShellMethod& m : shellMethods()) {
        // Files, JSON and options store the name: short, printable ASCII, no quote or comma.
        const std::string n = m.name;
        EXPECT_FALSE(n.empty());
        EXPECT_LE(n.size(), 40u);
        for (char c : n)
            EXPECT_TRUE(c > ' ' && c < 0x7f && c != '"' && c != ',') << n;
        EXPECT_TRUE(names.insert(n).second) << "twice: " << n;
        EXPECT_TRUE(czech.insert(m.czech).second) << "twice: " << m.czech;
        EXPECT_NE(m.english, nullptr);
        EXPECT_NE(m.balanceNote, nullptr);
        ASSERT_NE(m.balanceCoefficient, nullptr) << n;
        EXPECT_EQ(findShellMethod(n), &m);
        EXPECT_EQ(findShellMethodCzech(m.czech), &m);
    }
    EXPECT_EQ(findShellMethod("bell-DELAWARE"), findShellMethod("Bell-Delaware"));
    EXPECT_EQ(findShellMethod("kv"), &shellMethods().front());
    for (const char* unknown : {"", "Kern", "Bell Delaware", "KV ", "metoda KV"})
        EXPECT_EQ(findShellMethod(unknown), nullptr) << unknown;
    EXPECT_EQ(shellMethodNames(), "KV, Bell-Delaware");
}

namespace {

// The exchanger of the correlation tests at the state the shell side is
// computed in: 65 °C in the tubes, 30 °C in the shell.
class ShellMethodBalanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        waterWater(k);
        k.Tsi = 65;
        k.Tso = 30;
        k.Kprostup = 500;
        k.PlTyp = 0;
        const FakeProps p;
        k.HustPl = p.rhoL;
        k.ViskPl = p.muL;
        k.CpPl = p.cpL;
        k.VodPl = p.lamL;
        k.PrP = p.muL * p.cpL / p.lamL;
        k.ReP = 10000;
    }
    void run(const char* method)
    {
        k.PlastMetoda = method;
        k.Alfao = 1000;
        k.PrestupPlast();
    }
    KALVOST k;
};

}  // namespace

TEST_F(ShellMethodBalanceTest, TheClassicMethodKeepsTheTubeBankCoefficient)
{
    run("KV");
    ASSERT_TRUE(k.AlfaoVlastni.has_value());
    EXPECT_EQ(*k.Alfao, *k.AlfaoVlastni);
    EXPECT_EQ(*k.Alfao, *k.NuP * FakeProps{}.lamL / k.Dtrubo);
}

// Bell-Delaware's own numbers are checked against Serth's Example 6.1 in
// bell_delaware_test; here only that its coefficient is the balance's.
TEST_F(ShellMethodBalanceTest, BellDelawareDrivesTheBalanceWhereItApplies)
{
    run("KV");
    const double own = *k.AlfaoVlastni;
    run("Bell-Delaware");
    const bd::Fluid fl{k.Pl->m, *k.HustPl, *k.ViskPl, *k.ViskwPl, *k.CpPl, *k.VodPl};
    const bd::Result r = bd::shellSide(shellGeometry(k), fl);
    ASSERT_TRUE(r.ok()) << r.problem;
    EXPECT_EQ(*k.Alfao, r.h);
    EXPECT_NE(r.h, own);
    EXPECT_EQ(*k.AlfaoVlastni, own);  // the program's own stays beside it
    EXPECT_NEAR(*k.NuP, r.h * k.Dtrubo / FakeProps{}.lamL, 1e-12 * *k.NuP);
    EXPECT_TRUE(bellDelawareDrivesBalance(k));

    // Out of the method's range (a baffle cut of 60 %), the tube-bank coefficient stands.
    k.hPrep = 0.4f;
    run("Bell-Delaware");
    ASSERT_FALSE(bd::shellSide(shellGeometry(k), fl).ok());
    EXPECT_EQ(*k.Alfao, *k.AlfaoVlastni);

    // The user's fixed coefficient beats every method.
    k.hPrep = 0.75f;
    k.KonstAlfa = true;
    k.AlfaoK = 1234;
    run("Bell-Delaware");
    EXPECT_EQ(*k.Alfao, 1234);
}
