#include "base/RunError.h"
#include "support/ScriptedIO.h"
#include "proplib/CompositionDialog.h"
#include "proplib/Mixture.h"

#include "support/Errors.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace kv;

namespace {

using kvtest::errorOf;

// A composition dialog that answers from the test and remembers what it was shown.
class ScriptedDialog final : public CompositionDialog {
public:
    ScriptedDialog() { setCompositionDialog(this); }
    ~ScriptedDialog() override { setCompositionDialog(nullptr); }
    ScriptedDialog(const ScriptedDialog&) = delete;
    ScriptedDialog& operator=(const ScriptedDialog&) = delete;

    bool answer = true;
    std::vector<CompositionEntry> reply;
    // what the dialog was given
    int side = -1;
    std::string title;
    size_t offered = 0;
    std::vector<CompositionEntry> proposed;

    bool run(int s, const std::string& t, const std::vector<ComponentInfo>& database,
             std::vector<CompositionEntry>& composition) override
    {
        side = s;
        title = t;
        offered = database.size();
        proposed = composition;
        if (answer)
            composition = reply;
        return answer;
    }
};

}  // namespace

TEST(MixtureList, NewMixtureHasNoComponents)
{
    auto m = createMixture();
    EXPECT_EQ(m->Nsloz(), 0);
    EXPECT_EQ(m->TextSmesi(), "");
    EXPECT_EQ(m->Nazev(1), "");
    EXPECT_EQ(m->CisloSlozky(1), 0);
}

TEST(MixtureList, LoadSequenceSetsComponentsAndZeroEndsTheList)
{
    // The order in which a data file sets up a mixture that had more components before.
    auto m = createMixture();
    for (int i = 1; i <= 4; ++i)
        m->ZadejSlozku(i, 40 + i);
    ASSERT_EQ(m->Nsloz(), 4);
    m->ZadejSlozku(1, 1);
    m->ZadejSlozku(2, 42);
    m->PripravSmes();
    m->ZadejSlozku(3, 0);
    EXPECT_EQ(m->Nsloz(), 2);
    EXPECT_NE(m->NactiFyd(), 0);
    EXPECT_EQ(m->CisloSlozky(1), 1);
    EXPECT_EQ(m->CisloSlozky(2), 42);
    EXPECT_EQ(m->Nazev(1), "voda");
    EXPECT_EQ(m->Nazev(2), "ethanol");
    EXPECT_EQ(m->Nazev(3), "");

    // The shell side: count first, then the entries.
    auto s = createMixture();
    s->setNsloz(2);
    s->ZadejSlozku(1, 32);
    s->ZadejSlozku(2, 33);
    s->setTextSmesi(m->TextSmesi());
    s->ZadejSlozku(3, 0);
    EXPECT_EQ(s->Nsloz(), 2);
    EXPECT_NE(s->NactiFyd(), 0);
}

TEST(MixtureList, FullListOf21IsEndedJustPastItsEnd)
{
    auto m = createMixture();
    for (int i = 1; i <= 21; ++i)
        m->ZadejSlozku(i, i);
    m->ZadejSlozku(22, 0);
    EXPECT_EQ(m->Nsloz(), 21);
    EXPECT_NE(m->NactiFyd(), 0);
    Vec22 x{};
    for (int i = 1; i <= 21; ++i)
        x[static_cast<size_t>(i)] = 1.0 / 21;
    EXPECT_GT(m->ViskPlyn(400, x), 0);
    EXPECT_GT(m->HustPlyn(400, 1e5, x), 0);
}

TEST(MixtureList, IndexErrors)
{
    auto m = createMixture();
    m->ZadejSlozku(1, 1);
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"gap in the list", [&] { m->ZadejSlozku(3, 5); }},
        {"index 0", [&] { m->ZadejSlozku(0, 5); }},
        {"index 22", [&] { m->ZadejSlozku(22, 5); }},
        {"end marker at 23", [&] { m->ZadejSlozku(23, 0); }},
        {"name 0", [&] { m->Nazev(0); }},
        {"name 22", [&] { m->Nazev(22); }},
        {"number -1", [&] { m->CisloSlozky(-1); }},
        {"count 22", [&] { m->setNsloz(22); }},
        {"count -1", [&] { m->setNsloz(-1); }},
    };
    for (const auto& [what, call] : cases)
        EXPECT_EQ(errorOf(call), ErrSubscript) << what;
    EXPECT_EQ(errorOf([&] { m->ZadejSlozku(1, -4); }), ErrInvalidCall);
    EXPECT_EQ(m->Nsloz(), 1);
    EXPECT_EQ(m->CisloSlozky(1), 1);
}

TEST(MixtureList, UnknownComponentNumberFailsNactiFydWithItsNumberNamed)
{
    ScriptedIO io;
    auto m = createMixture();
    m->ZadejSlozku(1, 1);
    m->ZadejSlozku(2, 4711);
    EXPECT_EQ(m->NactiFyd(), 0);
    EXPECT_TRUE(io.boxes().empty());
    EXPECT_NE(m->lastError().find("4711"), std::string::npos) << m->lastError();
    // Repairing the entry is enough.
    m->ZadejSlozku(2, 42);
    EXPECT_NE(m->NactiFyd(), 0);
}

TEST(MixtureList, CountWrittenUpwardsLeavesNewEntriesUnset)
{
    auto m = createMixture();
    m->ZadejSlozku(1, 1);
    m->setNsloz(2);
    EXPECT_EQ(m->CisloSlozky(2), 0);
    ScriptedIO io;
    EXPECT_EQ(m->NactiFyd(), 0);
}

TEST(CompositionEntryDialog, WithoutADialogReportsACancel)
{
    auto m = createMixture();
    int16_t side = 0;
    Vec22 xm{}, xh{};
    EXPECT_LT(m->ZadejSloz(side, xm, xh, "Složení proudu"), 0);
    EXPECT_EQ(m->Nsloz(), 0);
}

TEST(CompositionEntryDialog, ChosenCompositionSetsComponentsAndBothBases)
{
    ScriptedDialog dialog;
    dialog.reply = {{1, 3.0, 0}, {42, 1.0, 0}};  // mole fractions not normalised
    auto m = createMixture();
    m->ResetujSmes();
    m->ZadejSmes();
    m->Inifyd();
    int16_t side = 1;
    Vec22 xm{}, xh{};
    xm[5] = 7;  // stale entries above the new count are cleared
    EXPECT_EQ(m->ZadejSloz(side, xm, xh, "Složení proudu"), 2);
    EXPECT_EQ(dialog.side, 1);
    EXPECT_EQ(dialog.title, "Složení proudu");
    EXPECT_EQ(dialog.offered, 119u);
    EXPECT_EQ(m->Nsloz(), 2);
    EXPECT_EQ(m->Nazev(2), "ethanol");
    EXPECT_DOUBLE_EQ(xm[1], 0.75);
    EXPECT_DOUBLE_EQ(xm[2], 0.25);
    const double mass = 0.75 * 18.015 + 0.25 * 46.068;
    EXPECT_NEAR(xh[1], 0.75 * 18.015 / mass, 1e-12);
    EXPECT_NEAR(xh[2], 0.25 * 46.068 / mass, 1e-12);
    EXPECT_EQ(xm[5], 0.0);
    EXPECT_GT(m->HustKap(300, xm), 0);
}

TEST(CompositionEntryDialog, MassFractionsAloneAreConvertedAndRepeatsMerged)
{
    ScriptedDialog dialog;
    dialog.reply = {{1, 0, 0.3}, {42, 0, 0.5}, {1, 0, 0.2}};
    auto m = createMixture();
    int16_t side = 0;
    Vec22 xm{}, xh{};
    ASSERT_EQ(m->ZadejSloz(side, xm, xh, "Složení proudu"), 2);
    EXPECT_NEAR(xh[1], 0.5, 1e-12);
    EXPECT_NEAR(xh[2], 0.5, 1e-12);
    EXPECT_NEAR(xm[1], (0.5 / 18.015) / (0.5 / 18.015 + 0.5 / 46.068), 1e-12);
}

TEST(CompositionEntryDialog, CancelKeepsTheMixtureAndTheNextDialogProposesIt)
{
    ScriptedDialog dialog;
    dialog.reply = {{32, 0.4, 0}, {33, 0.6, 0}};
    auto m = createMixture();
    int16_t side = 0;
    Vec22 xm{}, xh{};
    ASSERT_EQ(m->ZadejSloz(side, xm, xh, "Složení proudu"), 2);

    // The composition command starts every entry with these three calls.
    m->ResetujSmes();
    m->ZadejSmes();
    m->Inifyd();
    dialog.answer = false;
    Vec22 fresh{}, freshH{};
    EXPECT_LT(m->ZadejSloz(side, fresh, freshH, "Složení proudu"), 0);
    EXPECT_EQ(m->Nsloz(), 2);
    EXPECT_EQ(m->CisloSlozky(1), 32);
    ASSERT_EQ(dialog.proposed.size(), 2u);
    EXPECT_EQ(dialog.proposed[1].number, 33);
    EXPECT_DOUBLE_EQ(dialog.proposed[1].moleFraction, 0.6);
    EXPECT_NEAR(dialog.proposed[0].massFraction + dialog.proposed[1].massFraction, 1.0, 1e-12);
}

TEST(CompositionEntryDialog, InvalidAnswersOfTheDialogAreRefused)
{
    ScriptedDialog dialog;
    auto m = createMixture();
    int16_t side = 0;
    Vec22 xm{}, xh{};
    const std::vector<CompositionEntry> bad[] = {
        {{4711, 1, 0}},  // not in the database
        {{1, -0.5, 0}, {42, 1.5, 0}},
        {{1, 0, 0}, {42, 0, 0}},  // nothing in it
    };
    for (const auto& reply : bad) {
        dialog.reply = reply;
        EXPECT_NE(errorOf([&] { m->ZadejSloz(side, xm, xh, "Složení proudu"); }), 0);
        EXPECT_EQ(m->Nsloz(), 0);
    }
    std::vector<CompositionEntry> many;
    for (int i = 1; i <= 22; ++i)
        many.push_back({i, 1, 0});
    dialog.reply = many;
    EXPECT_EQ(errorOf([&] { m->ZadejSloz(side, xm, xh, "Složení proudu"); }), ErrSubscript);
}

TEST(MixtureText, IsKeptAsWritten)
{
    auto a = createMixture();
    a->setTextSmesi("chladicí voda");
    auto b = createMixture();
    b->setTextSmesi(a->TextSmesi());
    EXPECT_EQ(b->TextSmesi(), "chladicí voda");
}
