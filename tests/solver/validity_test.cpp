// The validity rules on the solved water-water example: each case changes the
// solved record the way a wrong estimate or input would leave it.
#include "base/DataPaths.h"
#include "model/KALVOST.h"
#include "support/Lines.h"
#include "support/ScriptedIO.h"
#include "solver/Validity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace kv;
using kvtest::anyContains;
using kvtest::joined;

namespace {

// Shell: water 90 °C in, 6 kg/s, 0.4 MPa; tubes: water 20 °C in, 8 kg/s,
// 0.3 MPa; unknowns both outlets and the duty. The roles are those the input
// transfer gives the file's estimates: tubes heated, shell cooled.
void solvedExample(KALVOST& k)
{
    k.NactiData(findDataFile("priklady/voda-voda.dat"));
    ASSERT_EQ(k.NactiVysledek, 0);
    k.TrTyp = 1;
    k.PlTyp = -1;
    ASSERT_EQ(k.ResitVymenik(), std::optional<int16_t>(0));
    k.TlakZtrTrubky();
    k.TlakZtrPlast();
}

class ValidityTest : public ::testing::Test {
protected:
    void SetUp() override { solvedExample(k); }
    ScriptedIO io;
    KALVOST k;
};

}  // namespace

TEST_F(ValidityTest, TheSolvedExampleIsValidWithoutWarnings)
{
    const Validity v = checkValidity(k);
    EXPECT_TRUE(v.valid()) << joined(v.impossible);
    EXPECT_TRUE(v.warnings.empty()) << joined(v.warnings);
    EXPECT_TRUE(v.advice.empty());
}

TEST_F(ValidityTest, ImpossibleStatesAreFoundWithTheirMessage)
{
    struct Case {
        const char* what;
        std::function<void(KALVOST&)> change;
        const char* message;
        bool inlets = false;  // the advice points at the entered inlets, not at the estimates
    };
    const std::vector<Case> cases = {
        {"negative flow", [](KALVOST& r) { r.Tr->m = -2; }, "Průtok v trubkách vyšel -2 kg/s, musí být kladný."},
        {"not a number", [](KALVOST& r) { r.Q = std::nanf(""); }, "Výsledek obsahuje neplatné číslo"},
        {"negative duty", [](KALVOST& r) { r.Q = -1000; }, "Převedené teplo vyšlo záporné (-1 kW)."},
        {"below absolute zero", [](KALVOST& r) { r.Ttrubo = -380; },
         "Výstupní teplota z trubek vyšla -380.00 °C, pod absolutní nulou"},
        // Tube 20 -> 60 °C against the estimates' roles (tube heated, shell cooled):
        // the shell leaving above its inlet is heated as well.
        {"direction against the roles", [](KALVOST& r) { r.Tplasto = 95; },
         "Proud v plášti: podle odhadů teplý, podle výsledku studený."},
        {"hot stream enters colder",
         [](KALVOST& r) {
             r.Ttrubi = 20;
             r.Tplasti = 15;
             r.Tplasto = 10;
         },
         "Teplý proud v plášti vstupuje s 15.00 °C chladnější než studený proud v trubkách s 20.00 °C", true},
        {"cold outlet above the hot inlet", [](KALVOST& r) { r.Ttrubo = 92; },
         "Studený proud v trubkách by se ohřál na 92.00 °C, nad vstupní teplotu teplého proudu 90.00 °C."},
        {"hot outlet below the cold inlet", [](KALVOST& r) { r.Tplasto = 15; },
         "Teplý proud v plášti by se ochladil na 15.00 °C, pod vstupní teplotu studeného proudu 20.00 °C."},
        {"more than the arrangement allows", [](KALVOST& r) { r.Q *= 10; },
         "je větší, než při daných vstupních teplotách dovolí uspořádání toku"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KALVOST r;
        solvedExample(r);
        c.change(r);
        const Validity v = checkValidity(r);
        EXPECT_FALSE(v.valid());
        EXPECT_TRUE(anyContains(v.impossible, c.message)) << joined(v.impossible);
        EXPECT_TRUE(v.warnings.empty()) << "warnings wait for a possible result: " << joined(v.warnings);
        if (c.inlets) {
            EXPECT_EQ(v.advice, "Zkontrolujte zadané vstupní teploty proudů.");
        } else {
            EXPECT_NE(v.advice.find("Změňte odhady neznámých (výstupní teplota z trubek, výstupní teplota z pláště, "
                                    "převedené teplo)"),
                      std::string::npos)
                << v.advice;
        }
        const std::string box = impossibleText(v);
        EXPECT_EQ(box.rfind("Výsledek výpočtu není fyzikálně možný:\r\n", 0), 0u) << box;
        EXPECT_NE(box.find(v.advice), std::string::npos);
    }
}

TEST_F(ValidityTest, StatesNoExchangerCanBeInAreImpossible)
{
    // Water: critical temperature 647.1 K (data/components.txt), freezing point
    // 0 °C, the margin below it 10 K. `entered`: the advice points at the input,
    // not at the estimates (nothing sought led there).
    struct Case {
        const char* what;
        std::function<void(KALVOST&)> change;
        const char* message;
        bool entered = false;
    };
    const std::vector<Case> cases = {
        {"pure liquid above its critical temperature (an entered inlet)", [](KALVOST& r) { r.Tplasti = 1000; },
         "Kapalina v plášti („voda“) má 1000.00 °C, nad svou kritickou teplotou 373.95 °C: kapalinou být nemůže.",
         true},
        {"pure liquid above its critical temperature (an outlet sought)", [](KALVOST& r) { r.Ttrubo = 374; },
         "Kapalina v trubkách („voda“) má 374.00 °C, nad svou kritickou teplotou 373.95 °C"},
        {"more than the margin below freezing", [](KALVOST& r) { r.Ttrubi = -10.5f; },
         "Kapalina v trubkách má -10.50 °C, více než 10 K pod bodem tuhnutí 0.00 °C: kapalinou být nemůže.", true},
        {"-60 °C", [](KALVOST& r) { r.Ttrubi = -60; }, "Kapalina v trubkách má -60.00 °C, více než 10 K", true},
        {"5 K", [](KALVOST& r) { r.Ttrubi = -268.15f; }, "Kapalina v trubkách má -268.15 °C, více než 10 K", true},
        {"a collapsed shell flow's outlet", [](KALVOST& r) { r.Tplasto = -255; },
         "Kapalina v plášti má -255.00 °C, více než 10 K pod bodem tuhnutí 0.00 °C"},
        {"pressure drop at the inlet pressure", [](KALVOST& r) { r.dPtr = 3e5; },
         "Tlaková ztráta v trubkách 300 kPa není menší než tlak na vstupu 300 kPa: tlak na výstupu by byl pod nulou.",
         true},
        {"24.6 GPa on a 0.4 MPa inlet", [](KALVOST& r) { r.dPpl = 24.6e9; },
         "Tlaková ztráta v plášti 24600000 kPa není menší než tlak na vstupu 400 kPa", true},
        {"negative pressure drop", [](KALVOST& r) { r.dPpl = -5.0; },
         "Tlaková ztráta v plášti vyšla -5 Pa, musí být nezáporná.", true},
        {"pressure drop not a number", [](KALVOST& r) { r.dPtr = std::nan(""); },
         "Tlaková ztráta v trubkách vyšla NaN Pa", true},
        {"negative shell-side coefficient", [](KALVOST& r) { r.Alfao = -9.8e44; },
         "Součinitel přestupu tepla vně trubek vyšel -9.8E+44 W/m2/K, musí být kladný.", true},
        {"infinite tube-side coefficient", [](KALVOST& r) { r.Alfai = HUGE_VAL; },
         "Součinitel přestupu tepla uvnitř trubek vyšel Inf W/m2/K", true},
        {"overall coefficient zero", [](KALVOST& r) { r.Kprostup = 0; }, "Součinitel prostupu tepla vyšel 0 W/m2/K",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KALVOST r;
        solvedExample(r);
        c.change(r);
        const Validity v = checkValidity(r);
        EXPECT_FALSE(v.valid());
        EXPECT_TRUE(anyContains(v.impossible, c.message)) << joined(v.impossible);
        EXPECT_TRUE(v.warnings.empty()) << joined(v.warnings);
        EXPECT_EQ(v.advice.rfind(c.entered ? "Opravte zadání" : "Změňte odhady neznámých", 0), 0u) << v.advice;
    }
    // Within the margins: 9.5 K below freezing and a drop just below the inlet
    // pressure are warnings only.
    k.Ttrubi = -9.5f;
    k.dPtr = 2.99e5;
    const Validity near = checkValidity(k);
    EXPECT_TRUE(near.valid()) << joined(near.impossible);
    EXPECT_TRUE(anyContains(near.warnings, "Proud v trubkách má -9.50 °C, pod bodem tuhnutí kapaliny 0.00 °C."));
    EXPECT_TRUE(anyContains(near.warnings, "Tlaková ztráta v trubkách 299 kPa je 100 % tlaku na vstupu"));
    // Before the pressure drops of this solution are computed, the record's are
    // an earlier run's: they are not judged.
    k.dPtr = 1e12;
    EXPECT_TRUE(checkValidity(k, {}, PressureDrops::NotYet).valid());
    EXPECT_FALSE(checkValidity(k).valid());
}

TEST(ValidityOfSolutions, AComponentAboveItsCriticalTemperatureInAMixtureIsAWarning)
{
    // The oil cooler's shell holds decane (critical 617.7 K, 344.55 °C) with
    // dodecane (658 K): at 360 °C decane may be dissolved in the liquid, which
    // the user is warned of; decane alone there is no liquid.
    ScriptedIO io;
    KALVOST k;
    k.NactiData(findDataFile("priklady/olej-voda.dat"));
    ASSERT_EQ(k.NactiVysledek, 0);
    k.TrTyp = 1;
    k.PlTyp = -1;
    ASSERT_EQ(k.ResitVymenik(), std::optional<int16_t>(0));
    k.Tplasti = 360;
    const Validity mixture = checkValidity(k);
    EXPECT_TRUE(mixture.valid()) << joined(mixture.impossible);
    EXPECT_TRUE(anyContains(mixture.warnings, "Složka „dekan“ v plášti je při 360.00 °C nad svou kritickou teplotou"))
        << joined(mixture.warnings);
    k.Pl->setXm(1, 0);
    k.Pl->setXm(2, 1);
    const Validity pure = checkValidity(k);
    EXPECT_TRUE(anyContains(pure.impossible, "Kapalina v plášti („dekan“) má 360.00 °C, nad svou kritickou teplotou"))
        << joined(pure.impossible) << joined(pure.warnings);
}

TEST_F(ValidityTest, StepErrorsAreImpossibleAndAskForTheInput)
{
    const std::vector<StepError> errors{{11, "Dělení nulou"}};
    const Validity v = checkValidity(k, errors);
    ASSERT_EQ(v.impossible.size(), 1u);
    EXPECT_EQ(v.impossible[0], "Krok výpočtu skončil chybou č. 11: Dělení nulou");
    EXPECT_EQ(v.advice, "Opravte zadání, na které chyba ukazuje, a spusťte výpočet znovu.");
}

TEST_F(ValidityTest, QuestionableStatesAreWarningsWithTheirMessage)
{
    struct Case {
        const char* what;
        std::function<void(KALVOST&)> change;
        const char* message;
    };
    // Water: critical temperature 647.1 K, property data from 273.16 K
    // (data/components.txt); the margins are 1 K for the phase and 10 K for the data.
    const std::vector<Case> cases = {
        {"liquid above its bubble point", [](KALVOST& r) { r.TbvT = 40.0; },
         "Kapalina v trubkách má 47.13 °C, nad bodem varu 40.00 °C při tlaku na vstupu 0.3 MPa."},
        {"gas below its dew point",
         [](KALVOST& r) {
             r.PlastKap = false;
             r.TrbP = 60.0;
         },
         "Plyn v plášti má 53.92 °C, pod rosným bodem 60.00 °C při tlaku na vstupu 0.4 MPa."},
        {"above the property data", [](KALVOST& r) { r.Tplasti = 280; },
         "Proud v plášti (53.92 až 280.00 °C) je mimo rozsah dat složky „voda“: měrná tepelná kapacita kapaliny "
         "(0.01 až 260.00 °C)."},
        {"liquid below its freezing point", [](KALVOST& r) { r.Ttrubi = -5; },
         "Proud v trubkách má -5.00 °C, pod bodem tuhnutí kapaliny 0.00 °C."},
        {"tube wall below the freezing point", [](KALVOST& r) { r.Two = -3.0; },
         "Stěna trubky má v plášti -3.00 °C, pod bodem tuhnutí kapaliny 0.00 °C"},
        {"pressure drop of half the inlet pressure", [](KALVOST& r) { r.dPtr = 1.5e5; },
         "Tlaková ztráta v trubkách 150 kPa je 50 % tlaku na vstupu 300 kPa (varuje od 50 %)."},
        {"pressure drop just below the inlet pressure", [](KALVOST& r) { r.dPpl = 3.99e5; },
         "Tlaková ztráta v plášti 399 kPa je 100 % tlaku na vstupu 400 kPa (varuje od 50 %)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KALVOST r;
        solvedExample(r);
        c.change(r);
        const Validity v = checkValidity(r);
        EXPECT_TRUE(v.valid()) << joined(v.impossible);
        EXPECT_TRUE(anyContains(v.warnings, c.message)) << joined(v.warnings);
        EXPECT_EQ(warningsText(v).rfind("Výsledek je spočten, ale je sporný:\r\n", 0), 0u);
    }
}

TEST_F(ValidityTest, TheMarginsAreKept)
{
    // Half a kelvin beyond the bubble point and 9 K below the data stay quiet;
    // the water at -8.84 °C is below its freezing point, the one warning left.
    k.TbvT = k.Ttrubo - 0.5;
    k.Ttrubi = 0.16f - 9.0f;
    const Validity v = checkValidity(k);
    EXPECT_TRUE(v.valid()) << joined(v.impossible);
    ASSERT_EQ(v.warnings.size(), 1u) << joined(v.warnings);
    EXPECT_NE(v.warnings[0].find("pod bodem tuhnutí kapaliny 0.00 °C"), std::string::npos) << v.warnings[0];
}

TEST(ValidityOfSolutions, AGlycolSolutionIsJudgedByItsFitAndItsFreezingPoint)
{
    // The ethylene glycol cooler: 30 mass % in the tubes, which freezes at
    // -14.58 °C (Melinder's fit) and is fitted from there to 100 °C.
    struct Case {
        const char* what;
        float tubeInlet;
        const char* message;  // "" for no warning at all
    };
    const Case cases[] = {
        {"as solved", 0.0f, ""},
        {"below water's data but inside the solution's", -12.0f, ""},
        {"below its freezing point", -20.0f, "Proud v trubkách má -20.00 °C, pod bodem tuhnutí kapaliny -14.58 °C."},
        // More than 10 K below its own freezing curve: no liquid.
        {"beyond the margin below its freezing curve", -25.0f,
         "Kapalina v trubkách má -25.00 °C, více než 10 K pod bodem tuhnutí -14.58 °C: kapalinou být nemůže."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedIO io;
        KALVOST k;
        k.NactiData(findDataFile("priklady/glykol-voda.dat"));
        ASSERT_EQ(k.NactiVysledek, 0);
        k.TrTyp = 1;
        k.PlTyp = -1;
        ASSERT_EQ(k.ResitVymenik(), std::optional<int16_t>(0));
        k.Ttrubi = c.tubeInlet;
        const Validity v = checkValidity(k);
        if (*c.message) {
            EXPECT_TRUE(anyContains(v.warnings, c.message) || anyContains(v.impossible, c.message))
                << joined(v.warnings) << joined(v.impossible);
        } else {
            EXPECT_TRUE(v.warnings.empty()) << joined(v.warnings);
        }
    }
    // Run hot, the solution leaves its fit at 100 °C (the margin is 10 K): the
    // warning names the solution and its range, not water's data.
    ScriptedIO io;
    KALVOST k;
    k.NactiData(findDataFile("priklady/glykol-voda.dat"));
    ASSERT_EQ(k.NactiVysledek, 0);
    k.Ttrubi = 105;
    k.Ttrubo = 118;
    k.Tplasti = 160;
    k.Tplasto = 150;
    k.TrTyp = 1;
    k.PlTyp = -1;
    const Validity v = checkValidity(k);
    EXPECT_TRUE(anyContains(v.warnings, "je mimo rozsah dat: roztok ethylenglykol-voda (-14.58 až 100.00 °C)."))
        << joined(v.impossible) << joined(v.warnings);

    // Richer than the fit's 60 mass % (0.4 by mole is 69.7 mass %), at the
    // cooler's own temperatures, the solution is beyond its data, and the
    // components' data do not excuse it.
    KALVOST rich;
    rich.NactiData(findDataFile("priklady/glykol-voda.dat"));
    ASSERT_EQ(rich.NactiVysledek, 0);
    rich.TrTyp = 1;
    rich.PlTyp = -1;
    rich.Tr->setXm(1, 0.4);
    rich.Tr->setXm(2, 0.6);
    const Validity r = checkValidity(rich);
    EXPECT_TRUE(
        anyContains(r.warnings, "je mimo rozsah dat: roztok ethylenglykol-voda s více než 60 % hm. rozpuštěné látky."))
        << joined(r.impossible) << joined(r.warnings);
}
