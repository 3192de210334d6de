#include "calc/WindowFields.h"

#include "base/RunError.h"
#include "base/UserIO.h"
#include "calc/Analyza.h"
#include "calc/CmdNactiD.h"
#include "calc/CmdUloz.h"
#include "calc/CmdZapis.h"
#include "calc/Display.h"
#include "calc/Commands.h"
#include "calc/FieldEntry.h"
#include "calc/FormDisplay.h"
#include "calc/MainForm.h"
#include "calc/PrevezmiVstup.h"
#include "calc/SecondOpinionDisplay.h"
#include "form/FormKV.h"
#include "form/ProgramState.h"

#include <optional>

namespace kv {

struct WindowFields::Form {
    FormKV f;
};

namespace {

// Answers every box with its default and keeps nothing: the transfer's boxes
// belong to the calculation, which shows them when it takes the fields.
class SilentIO : public UserIO {
public:
    Answer message(const MessageBoxRequest& box) override { return defaultAnswer(box); }
    std::string input(const std::string&, const std::string&, const std::string& d) override { return d; }
    std::string openFile(const FileDialogRequest&) override { raise(ErrCancel); }
    std::string saveFile(const FileDialogRequest&) override { raise(ErrCancel); }
};

class Silenced {
public:
    Silenced() : m_before(installedUserIO()) { setUserIO(&m_silent); }
    ~Silenced() { setUserIO(m_before); }
    Silenced(const Silenced&) = delete;
    Silenced& operator=(const Silenced&) = delete;

private:
    UserIO* m_before;
    SilentIO m_silent;
};

}  // namespace

WindowFields::WindowFields(KALVOST& k) : m_form(std::make_unique<Form>())
{
    formLoad(m_form->f);
    formActivate(m_form->f, k);
}

WindowFields::WindowFields(const WindowFields& other) : m_form(std::make_unique<Form>(*other.m_form)) {}

WindowFields& WindowFields::operator=(const WindowFields& other)
{
    *m_form = *other.m_form;
    return *this;
}

WindowFields::~WindowFields() = default;

bool WindowFields::loaded(KALVOST& k, const std::string& name)
{
    try {
        showLoadedExchanger(m_form->f, k, name);
        return true;
    } catch (const std::exception& e) {
        reportRunError("Načti", e);
        return false;
    }
}

void WindowFields::showClearances(const KALVOST& k) { ZobrazVule(m_form->f, k); }

void WindowFields::show(KALVOST& k)
{
    ZobrazData(m_form->f, k);
    ZobrazVule(m_form->f, k);
}

bool WindowFields::enter(const std::string& key, const std::string& text)
{
    const FormKV before = m_form->f;
    m_form->f.text(key) = text;
    m_form->f.focus = key;
    if (fieldEnter(m_form->f, key))
        return true;
    m_form->f = before;
    return false;
}

void WindowFields::tick(int i, bool ticked)
{
    m_form->f.value("chkPar", i) = ticked ? 1 : 0;
    chkParClick(m_form->f, i);
}

bool WindowFields::takeInto(KALVOST& k, bool tell) const
{
    std::optional<Silenced> quiet;
    if (!tell)
        quiet.emplace();
    FormKV f = m_form->f;
    KALVOST taken = k;
    bool ok = false;
    try {
        PrevezmiVule(f, taken);
        ok = PrevezmiVstup(f, taken);
    } catch (const std::exception&) {
        ok = false;
    }
    if (ok)
        k = std::move(taken);
    return ok;
}

std::string WindowFields::text(const std::string& key) const { return m_form->f.textOf(key); }

Calculated WindowFields::calculate(KALVOST& k)
{
    FormKV& f = m_form->f;
    cmdVypocMouseDown(f);
    const bool fixedMissing = k.KonstAlfa && (k.AlfaiK.value_or(0.0) < 0.000001 || k.AlfaoK.value_or(0.0) < 0.000001);
    Calculated c;
    if (fixedMissing || offerToClearResults(f)) {
        c = calculateInForm(f, k);
    } else if (f.textOf("lblStav") == "Počítám...") {
        f.setStatus("Nespočteno!");
    }
    c.status = f.textOf("lblStav");
    return c;
}

void WindowFields::clearResults() { kv::clearResults(m_form->f); }

std::string WindowFields::resultsText() const { return programState().VyslText; }

bool WindowFields::save(KALVOST& k, const std::string& path) { return saveDataFile(m_form->f, k, path); }

bool WindowFields::analysisMayStart() const { return kv::analysisMayStart(m_form->f); }

void WindowFields::chooseAnalysisRow(const std::vector<int16_t>& mapa, int row)
{
    analChooseRow(m_form->f, mapa, row);
}

std::string WindowFields::analyse(const KALVOST& k) { return AnalyzaCitlivosti(m_form->f, k); }

}  // namespace kv
