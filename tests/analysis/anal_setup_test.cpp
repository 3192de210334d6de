#include "calc/Analyza.h"
#include "form/FormKV.h"
#include "form/ProgramState.h"
#include "model/KALVOST.h"
#include "support/ScriptedIO.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace kv;

namespace {

class AnalSetup : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetAnalState();
        resetProgramState();
        // Unknowns: both outlet temperatures and the area.
        for (int i : {4, 5, 7})
            k.setIPOM(i, 1);
        const char* par[] = {"2", "3", "80", "20", "60", "40", "167.2", "28.274"};
        for (int i = 0; i < 8; ++i)
            f.text("txtPar", i) = par[i];
    }
    bool confirm(std::array<std::string, 3> texts, bool chosen = true) { return analConfirm(k, texts, chosen); }
    std::vector<std::string> texts() const { return io.texts(); }

    ScriptedIO io;
    FormKV f;
    KALVOST k;
};

}  // namespace

TEST_F(AnalSetup, ListsOnlyTheKnownQuantities)
{
    const auto mapa = analMapa(k);
    EXPECT_EQ(mapa, (std::vector<int16_t>{0, 1, 2, 3, 6}));

    EXPECT_EQ(analChooseRow(f, mapa, 4), "167.2");  // the main window's kW value
    EXPECT_EQ(analState().AnalProm, 6);
    EXPECT_EQ(analState().AnalNazev, "Převedené teplo");
    EXPECT_EQ(analUnitHint(analState().AnalProm), "Teplo v kW");

    EXPECT_EQ(analChooseRow(f, mapa, 2), "80");
    EXPECT_EQ(analState().AnalNazev, "Vstupní teplota do trubek");
    EXPECT_EQ(analUnitHint(analState().AnalProm), "");
}

TEST_F(AnalSetup, RangeChecks)
{
    const auto mapa = analMapa(k);
    analChooseRow(f, mapa, 2);
    struct Case {
        std::array<std::string, 3> texts;
        bool ok;
    };
    const Case cases[] = {
        {{"80", "80", "1"}, true},         // start equal to end
        {{"70", "90", "0.00001"}, false},  // 2 000 001 points
        {{"80", "80", "0.00001"}, true},   // the smallest step
        {{"80", "80", "0.000009"}, false}, {{"80", "80", "-0.000009"}, false},
        {{"90", "70", "1"}, false},   // start above end
        {{"70", "90", "-1"}, false},  // a negative step upwards gives no point
        {{"90", "70", "-1"}, true},   // a negative step runs downwards
        {{"80", "80", "-1"}, true},        {{"70", "90", "1"}, true},
        {{"70", "90 °C", "1"}, false},  // not a plain number
        {{"", "90", "1"}, false},
    };
    for (const auto& c : cases) {
        io.clear();
        EXPECT_EQ(confirm(c.texts), c.ok) << c.texts[0] << " " << c.texts[1] << " " << c.texts[2];
        if (!c.ok) {
            ASSERT_EQ(io.boxes().size(), 1u);
            EXPECT_EQ(io.boxes()[0].title, "KV");
            EXPECT_EQ(io.boxes()[0].icon, Icon::Error);
        } else {
            EXPECT_TRUE(io.events.empty());
        }
    }
    io.clear();
    confirm({"90", "70", "1"});
    EXPECT_EQ(texts(), (std::vector<std::string>{"Špatně zadaný rozsah pro analýzu!"}));

    ASSERT_TRUE(confirm({"70", "90", "0.5"}));
    EXPECT_DOUBLE_EQ(analState().AnalOd, 70);
    EXPECT_DOUBLE_EQ(analState().AnalKrok, 0.5);
    EXPECT_FALSE(analState().AnalDvojita);
    EXPECT_TRUE(analState().AnalRozsahZadan);
}

TEST_F(AnalSetup, MoreThanFiftyPointsAreRefusedWithTheCount)
{
    analChooseRow(f, analMapa(k), 2);
    ASSERT_TRUE(confirm({"0", "49", "1"}));
    EXPECT_EQ(analPointCount(0, 49, 1, false, 1000), 50);
    EXPECT_FALSE(confirm({"0", "50", "1"}));
    EXPECT_EQ(texts().back(), "Zadaný rozsah dává 51 bodů analýzy, zpracovat lze nejvýše 50 bodů!");
    // The range that was accepted before stays.
    EXPECT_DOUBLE_EQ(analState().AnalDo, 49);

    // A step below the resolution of a single never moves the value.
    EXPECT_FALSE(confirm({"1000", "2000", "0.00001"}));
    EXPECT_EQ(texts().back(), "Zadaný rozsah dává více než 1000000 bodů analýzy, zpracovat lze nejvýše 50 bodů!");
}

TEST_F(AnalSetup, PointCountFollowsThePrecisionOfTheRange)
{
    EXPECT_EQ(analPointCount(5, 5, 1, false, 100), 1);
    EXPECT_EQ(analPointCount(5, 5, -1, false, 100), 1);
    EXPECT_EQ(analPointCount(4, 5, -1, false, 100), 0);
    // Ten singles of 0.1 add up past 1: the end value itself is not reached.
    EXPECT_EQ(analPointCount(0.1f, 1.0f, 0.1f, false, 100), 9);
    EXPECT_EQ(analPointCount(100000, 200000, 10000, true, 100), 11);
}

TEST_F(AnalSetup, HeatDutyIsEnteredInKilowattsAndStoredInWatts)
{
    const auto mapa = analMapa(k);
    analChooseRow(f, mapa, 4);
    ASSERT_TRUE(confirm({"100", "200", "12.5"}));
    EXPECT_DOUBLE_EQ(analState().AnalOd, 100000);
    EXPECT_DOUBLE_EQ(analState().AnalDo, 200000);
    EXPECT_DOUBLE_EQ(analState().AnalKrok, 12500);
    EXPECT_TRUE(analState().AnalDvojita);
}

TEST_F(AnalSetup, ConfirmingWithoutAChoiceNeedsAKnownPreviousQuantity)
{
    EXPECT_FALSE(confirm({"1", "2", "1"}, false));  // nothing chosen ever
    EXPECT_EQ(texts().back(), kTextAnalNoQuantity);

    analChooseRow(f, analMapa(k), 0);
    EXPECT_TRUE(confirm({"1", "2", "1"}, false));
    EXPECT_EQ(analState().AnalProm, 0);

    // The previous quantity has become an unknown since.
    k.setIPOM(0, 1);
    k.setIPOM(4, 0);
    EXPECT_FALSE(confirm({"1", "2", "1"}, false));
}

TEST_F(AnalSetup, EnterRewritesTheValueOrKeepsARefusedText)
{
    std::string t = "12,5";
    EXPECT_TRUE(analEnterValue(t, 2));
    EXPECT_EQ(t, "12.5");
    t = "";
    EXPECT_TRUE(analEnterValue(t, 2));
    EXPECT_EQ(t, "");
    t = "dvanáct";
    EXPECT_FALSE(analEnterValue(t, 2));
    EXPECT_EQ(t, "dvanáct");
    // The heat duty box is in kW: a typed unit is converted into kW, not into W.
    t = "0.5 MW";
    EXPECT_TRUE(analEnterValue(t, 6));
    EXPECT_EQ(t, "500");
    t = "250";
    EXPECT_TRUE(analEnterValue(t, 6));
    EXPECT_EQ(t, "250");
}

TEST_F(AnalSetup, StartNeedsABasicCalculationAndRoomInTheResults)
{
    struct Case {
        const char* stav;
        size_t length;  // in characters of `letter`
        bool ok;
        const char* title;
        const char* letter = "x";
    };
    const Case cases[] = {
        {"", 0, false, "KV"},
        {"Nespočteno", 0, false, "KV"},
        {"Nespočteno!", 0, true, ""},
        {"7  iterací", 45000, true, ""},
        {"7  iterací", 45001, false, "COND"},
        // Czech letters count as one character each, not by their bytes.
        {"7  iterací", 45000, true, "", "ř"},
        {"7  iterací", 45001, false, "COND", "ř"},
    };
    for (const auto& c : cases) {
        io.clear();
        f.c("lblStav").text = c.stav;
        programState().VyslText.clear();
        for (size_t i = 0; i < c.length; ++i)
            programState().VyslText += c.letter;
        EXPECT_EQ(analysisMayStart(f), c.ok) << c.stav << " " << c.length << c.letter;
        if (c.ok) {
            EXPECT_TRUE(io.events.empty());
        } else {
            ASSERT_EQ(io.boxes().size(), 1u);
            EXPECT_EQ(io.boxes()[0].title, c.title);
        }
    }
    EXPECT_EQ(texts().back(), std::string("Výsledkové okno je již přeplněno! Uložte je nebo zpracujte,\r\n") +
                                  "SMAŽTE HO a potom spusťte analýzu ještě jednou!");
    EXPECT_EQ(io.boxes().back().icon, Icon::Warning);
}
