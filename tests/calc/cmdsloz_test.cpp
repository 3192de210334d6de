// The composition command: which stream the dialog opens on and moves to, the
// dialog's cancel, both streams insisted on, the fractions copied, then
// properties and display.
#include "CalcFixture.h"

#include "calc/CmdSloz.h"
#include "proplib/CompositionDialog.h"
#include "proplib/Mixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

// The installed dialog's side buttons: the stream the script moved to.
class SideButtons final : public kv::CompositionDialog {
public:
    bool run(int, const std::string&, const std::vector<kv::ComponentInfo>&,
             std::vector<kv::CompositionEntry>&) override
    {
        return false;
    }
    int switchedTo() const override { return to; }
    int to = -1;
};

SideButtons g_buttons;

// A mixture whose composition dialog answers from a script: each entry is the
// number of components chosen, -1 for a cancelled dialog, or -2 for a click on
// the other stream's button before anything was chosen; `moveAfter` clicks it
// after the composition was taken.
class DialogMixture final : public kv::Smes {
public:
    std::unique_ptr<kv::Smes> clone() const override { return std::make_unique<DialogMixture>(*this); }
    int moveAfter = -1;
    std::deque<int> script;
    std::vector<std::string> calls;
    int16_t lastSide = -9;
    double proposedXm = -1;
    double proposedXh = -1;

    void ResetujSmes() override { calls.push_back("Resetuj"), n = 0; }
    void ZadejSmes() override { calls.push_back("ZadejSmes"); }
    void Inifyd() override { calls.push_back("Inifyd"); }
    int16_t ZadejSloz(int16_t& side, kv::Vec22& xm, kv::Vec22& xh, const std::string& title) override
    {
        calls.push_back("ZadejSloz " + title);
        lastSide = side;
        proposedXm = xm[1];
        proposedXh = xh[1];
        const int r = script.empty() ? -1 : script.front();
        if (!script.empty())
            script.pop_front();
        g_buttons.to = r == -2 ? 1 - side : -1;
        if (r < 0)
            return -1;
        if (moveAfter >= 0) {
            g_buttons.to = moveAfter;
            moveAfter = -1;
        }
        n = static_cast<int16_t>(r);
        for (int i = 1; i <= std::min(r, 21); ++i) {
            xm[static_cast<size_t>(i)] = 1.0 / r;
            xh[static_cast<size_t>(i)] = 0.1 * i;
        }
        return 0;
    }
    int16_t Nsloz() const override { return n; }
    void setNsloz(int16_t v) override { n = v; }
    std::string Nazev(int i) const override { return "složka " + std::to_string(i); }
    int32_t CisloSlozky(int i) const override { return i; }
    void ZadejSlozku(int, int32_t) override {}
    void PripravSmes() override {}
    std::string TextSmesi() const override { return {}; }
    void setTextSmesi(const std::string&) override {}
    int32_t NactiFyd() override { return 1; }
    // Water-like liquid properties.
    double HustKap(double, const kv::Vec22&) override { return 990; }
    double HustPlyn(double, double, const kv::Vec22&) override { return 1.2; }
    double ViskKap(double, const kv::Vec22&) override { return 6e-4; }
    double ViskPlyn(double, const kv::Vec22&) override { return 1.8e-5; }
    double VodKap(double, const kv::Vec22&) override { return 0.63; }
    double VodPlyn(double, const kv::Vec22&) override { return 0.026; }
    double CpKap(double, const kv::Vec22&) override { return 4180; }
    double CpPlyn(double, const kv::Vec22&) override { return 1005; }
    double VypTeplo(double, const kv::Vec22&) override { return 2.26e6; }
    double TbvSmes(double, const kv::Vec22&) override { return 373.15; }
    double TrbSmes(double, const kv::Vec22&) override { return 373.15; }
    int16_t n = 0;
};

class CmdSlozTest : public kvtest::CalcTest {
protected:
    void SetUp() override
    {
        kvtest::CalcTest::SetUp();
        kv::releaseCmdSlozStream();
        kv::setCompositionDialog(&g_buttons);
        g_buttons.to = -1;
        auto t = std::make_unique<DialogMixture>();
        auto s = std::make_unique<DialogMixture>();
        tube = t.get();
        shell = s.get();
        k.Tr->setMixture(std::move(t));
        k.Pl->setMixture(std::move(s));
    }
    void TearDown() override
    {
        kv::setCompositionDialog(nullptr);
        kvtest::CalcTest::TearDown();
    }
    std::vector<std::string> inputPrompts() const
    {
        std::vector<std::string> r;
        for (const auto& e : io.events)
            if (e.kind == kv::ScriptedIO::Event::Input)
                r.push_back(e.box.title);
        return r;
    }
    DialogMixture* tube = nullptr;
    DialogMixture* shell = nullptr;
};

TEST_F(CmdSlozTest, FirstUseOpensOnTheTubesThenInsistsOnTheShell)
{
    tube->script = {2};
    shell->script = {3};
    kv::cmdSloz(f, k);

    EXPECT_EQ(tube->calls, (std::vector<std::string>{"Resetuj", "ZadejSmes", "Inifyd", "ZadejSloz Složení proudu"}));
    EXPECT_EQ(tube->lastSide, 0);
    EXPECT_EQ(shell->lastSide, 1);
    // No question box: the dialog itself shows and switches the stream.
    EXPECT_TRUE(inputPrompts().empty());
    EXPECT_EQ(io.texts(), std::vector<std::string>{"Je třeba ještě zadat plášťový proud!"});

    EXPECT_DOUBLE_EQ(k.Tr->Xm(1), 0.5);
    EXPECT_DOUBLE_EQ(k.Tr->Xh(2), 0.2);
    EXPECT_DOUBLE_EQ(k.Pl->Xm(3), 1.0 / 3);
    // Both streams filled: the properties were computed at the mean temperatures.
    ASSERT_TRUE(k.HustTr.has_value());
    EXPECT_DOUBLE_EQ(*k.HustTr, 990);
}

TEST_F(CmdSlozTest, TheDialogsSideButtonsMoveBetweenTheStreams)
{
    struct Case {
        const char* what;
        std::deque<int> tube, shell;
        int moveAfterTube;
        size_t tubeDialogs, shellDialogs;
        bool bothDone;
    };
    const Case cases[] = {
        // The shell button before anything was chosen: the shell's dialog, then
        // the tubes are insisted on.
        {"switch first", {-2, 1}, {1}, -1, 2, 1, true},
        // The tubes' composition taken, then the shell button: no message between.
        {"take then switch", {1}, {1}, 1, 1, 1, true},
        // Back and forth, then cancel: nothing taken, the command ends.
        {"back and forth", {-2, -1}, {-2}, -1, 2, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        tube->script = c.tube;
        shell->script = c.shell;
        tube->moveAfter = c.moveAfterTube;
        kv::cmdSloz(f, k);
        EXPECT_EQ(tube->calls.size(), 4 * c.tubeDialogs);
        EXPECT_EQ(shell->calls.size(), 4 * c.shellDialogs);
        EXPECT_EQ(k.HustTr.has_value(), c.bothDone);
        EXPECT_TRUE(inputPrompts().empty());
        if (std::string(c.what) == "take then switch") {
            EXPECT_TRUE(io.texts().empty());
        }
        io.clear();
        k.HustTr.reset();
    }
}

TEST_F(CmdSlozTest, TheNextCommandOpensOnTheStreamWorkedOnLast)
{
    shell->script = {-2};
    tube->script = {-1};
    kv::cmdSloz(f, k);  // moved to the tubes, then cancelled there
    EXPECT_EQ(tube->lastSide, 0);
    tube->calls.clear();
    shell->calls.clear();
    tube->script = {-1};
    kv::cmdSloz(f, k);
    EXPECT_EQ(tube->calls.size(), 4u);
    EXPECT_TRUE(shell->calls.empty());

    // Without an earlier stream: the shell when only the tubes have a composition.
    kv::releaseCmdSlozStream();
    tube->n = 2;
    shell->calls.clear();
    shell->script = {-1};
    kv::cmdSloz(f, k);
    EXPECT_EQ(shell->calls.size(), 4u);
}

TEST_F(CmdSlozTest, TheDialogProposesTheStreamsPresentComposition)
{
    // A stream as a data file leaves it: fractions in the stream, none from a dialog.
    k.Pl->setXm(1, 0.7);
    k.Pl->setXh(1, 0.6);
    tube->script = {-2};
    shell->script = {-1};
    kv::cmdSloz(f, k);
    EXPECT_DOUBLE_EQ(shell->proposedXm, 0.7);
    EXPECT_DOUBLE_EQ(shell->proposedXh, 0.6);
}

TEST_F(CmdSlozTest, CancellingTheDialogEndsWithoutTheProperties)
{
    tube->script = {1};
    shell->script = {-1};
    kv::cmdSloz(f, k);
    EXPECT_EQ(io.texts(), std::vector<std::string>{"Je třeba ještě zadat plášťový proud!"});
    EXPECT_EQ(k.Tr->S().Nsloz(), 1);  // the tubes' composition stays taken
    EXPECT_FALSE(k.CpTr.has_value());
}

TEST_F(CmdSlozTest, MissingPressureRefusesAndShowsTheBalanceTab)
{
    f.text("txtPtr") = "0";
    f.currentTab = 3;
    kv::cmdSloz(f, k);
    EXPECT_EQ(io.texts(),
              std::vector<std::string>{"Dříve než zadáváte složení, musí být zadány všechny teploty a tlaky "
                                       "a průtoky na listu 'Základní'!\r\nJinak nemohu spočítat fyz. "
                                       "veličiny při střed.teplotách."});
    EXPECT_EQ(io.boxes()[0].icon, kv::Icon::Information);
    EXPECT_EQ(f.currentTab, 0);
    EXPECT_TRUE(tube->calls.empty());
}

TEST_F(CmdSlozTest, CompositionsCanBeEnteredBeforeTheConstruction)
{
    // A new exchanger: the balance tab filled, the construction fields still empty.
    for (int i = 0; i <= 22; ++i)
        f.text("txtPark", i).clear();
    tube->script = {1};
    kv::cmdSloz(f, k);
    // The transfer reports the first empty field, then the dialog still opens.
    ASSERT_FALSE(io.boxes().empty());
    EXPECT_EQ(io.boxes()[0].title, "Sejmi data");
    EXPECT_EQ(tube->calls.size(), 4u);
    EXPECT_EQ(k.Tr->S().Nsloz(), 1);
}

TEST_F(CmdSlozTest, MoreThanTwentyOneComponentsIsAnIndexError)
{
    tube->script = {22};
    try {
        kv::cmdSloz(f, k);
        FAIL() << "no error";
    } catch (const kv::RunError& e) {
        EXPECT_EQ(e.number(), kv::ErrSubscript);
    }
}

}  // namespace
