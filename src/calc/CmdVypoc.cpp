#include "base/CheckedMath.h"
#include "base/Format.h"
#include "base/LineEnd.h"
#include "base/RunError.h"
#include "base/UserIO.h"
#include "base/Utf8.h"
#include "calc/CmdZapis.h"
#include "calc/Commands.h"
#include "calc/PrevezmiVstup.h"
#include "calc/Session.h"
#include "correlations/ShellChecks.h"
#include "form/ProgramState.h"
#include "proplib/EquationSolver.h"
#include "proplib/Utility.h"
#include "calc/SecondOpinionDisplay.h"
#include "calc/Display.h"
#include "report/Report.h"
#include "report/ResultTexts.h"
#include "solver/Engine.h"
#include "calc/Refusals.h"
#include "solver/SolveSteps.h"
#include "solver/Validity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace kv {

namespace {

// Thrown when the user cancelled the save dialog: the run ends at once.
struct RunCancelled {};

class Calculation {
public:
    Calculation(FormKV& f, KALVOST& k) : m_f(f), m_k(k), m_ps(programState()) {}

    void run();
    CalcOutcome& outcome() { return m_out; }

private:
    // One statement of the command. A run-time error is shown with its number and
    // description and the command goes on with the next statement, so a failing
    // step leaves only its own outputs as they were.
    template <class Fn>
    bool step(Fn&& fn)
    {
        try {
            fn();
            return true;
        } catch (const std::exception& e) {
            const RunError r = asRunError(e);
            fail(r.number(), r.description());
        }
        return false;
    }

    void fail(int number, const std::string& description)
    {
        // A cancelled save dialog ends the run; the user chose it, so no error is shown.
        if (number == ErrCancel) {
            hideProgress();
            throw RunCancelled{};
        }
        userIO().message(runErrorText("Výpočet", RunError(number, description)), "KV", Icon::Error);
        m_errors.push_back({number, description});
    }

    void showProgress(int v)
    {
        m_f.c("pbAn").visible = true;
        m_f.setProgress(v);
    }
    void hideProgress() { m_f.c("pbAn").visible = false; }

    void saveInput();
    // The engine's findings before the judgement, as boxes in the order they
    // arose; false when the rating was refused before the solve.
    bool showFindings(const engine::Result& r);
    void resultFields(const engine::Result& r);
    void markVelocities();
    void report();
    // The validity of the record as it stands; false after the impossible box.
    // Before the pressure drops (`final` false) the record still holds those of
    // an earlier run, so only the impossible findings count then.
    bool judge(bool final, const engine::Result& r);

    FormKV& m_f;
    KALVOST& m_k;
    ProgramState& m_ps;

    std::array<int16_t, 22> m_ip{};   // list of unknowns, xx indices in 1..3
    int16_t m_status = 0;
    int16_t m_iterations = 0;
    int16_t m_usedTrTyp = 0;  // the roles the balance was solved with
    int16_t m_usedPlTyp = 0;
    std::vector<StepError> m_errors;  // every run-time error a step reported
    Validity m_validity;
    std::string m_otherSolution;               // the warning of a second solution, if one was found
    std::optional<ShellChecks> m_checks;       // the second opinion, evaluated once for the window and the report
    std::vector<std::string> m_checkWarnings;  // momentum, vibration, temperature cross
    CalcOutcome m_out;
    std::optional<engine::Result> m_rating;  // what the engine said of this run
};

void Calculation::run()
{
    m_out.stage = CalcStage::Started;
    m_f.setStatus("Počítám...");
    userIO().repaint();

    // A field that could not be read leaves part of the record from an earlier
    // input; a result computed from that would look valid, so nothing is computed.
    SmazDruhyNazor(m_f);
    // The clearances touch the second opinion only: a bad one is said and
    // takes its default; the run goes on.
    if (const std::string bad = PrevezmiVule(m_f, m_k); !bad.empty())
        userIO().message(bad, "KV", Icon::Warning);
    bool transferred = false;
    step([&] { transferred = PrevezmiVstup(m_f, m_k); });
    if (!transferred) {
        m_f.setStatus("Nespočteno!");
        return;
    }
    m_out.stage = CalcStage::Transferred;

    // Both streams heated or both cooled: no exchanger can do that.
    if (m_k.TrTyp * m_k.PlTyp >= 1) {
        m_f.setStatus("Nespočteno!");
        return;
    }
    int16_t design = 0;
    step([&] { design = checkDesignData(m_k); });
    if (design != 0)
        return;
    bool selected = true;
    step([&] { selected = selectUnknowns(m_k, m_ip); });
    if (!selected) {
        m_f.setStatus("Nespočteno!");
        return;
    }
    m_out.stage = CalcStage::Checked;

    if (m_f.find("chkZap") && m_f.find("chkZap")->value == 1)
        saveInput();

    showProgress(1);
    // The start coefficients and the roles of the entered estimates are shown
    // while the engine solves; the residuals take each stream's direction from them.
    step([&] { setStartCoefficients(m_k); });
    step([&] { ZobrazData(m_f, m_k); });

    m_ps.TlumKonst = m_ps.TlumZakl;
    engine::Options options;
    options.damping = m_ps.TlumKonst;
    options.maxIterations = static_cast<int16_t>(m_ps.MaxIT);
    options.startCoefficients = false;  // set and shown above
    m_rating = engine::rate(m_k, options);
    const engine::Result& r = *m_rating;
    if (!showFindings(r))
        return;
    m_out.stage = CalcStage::Prepared;
    m_f.setProgress(10);
    m_out.solverRan = true;
    m_status = r.status;
    m_iterations = r.iterations;
    m_out.summary = r.summary;
    m_out.solverStatus = m_status;
    m_out.iterations = m_iterations;
    if (r.stage < engine::Stage::Solved) {
        m_f.setStatus("Nespočteno!");
        hideProgress();
        return;
    }
    m_out.stage = CalcStage::Solved;
    m_f.setProgress(25);

    // A solve that did not converge leaves the estimates the user entered, in
    // the fields and in the record (and so in a saved file): its last iterate
    // is no answer and no better start.
    if (m_status > 0) {
        m_f.setStatus("Nespočteno!");
        if (m_status == SolveIterationLimit)
            m_f.setStatus(std::to_string(m_iterations) + "  it. DIVERGENCE!");
        if (m_status == SolveSingular)
            m_f.setStatus(std::to_string(m_iterations) + "  it. SINGULARITA!");
        hideProgress();
        return;
    }

    m_otherSolution = r.otherSolution;
    m_usedTrTyp = r.usedTrTyp;
    m_usedPlTyp = r.usedPlTyp;
    step([&] { m_f.c("txtPar", 7).toolTip = "Délka trubek (m) " + formatPicture(m_k.xx(8), "#.000"); });
    m_ps.VyslZacatek = static_cast<long>(utf8Length(m_f.textOf("txtRes")));
    step([&] { ZobrazData(m_f, m_k); });
    m_f.setProgress(50);
    resultFields(r);
    m_out.stage = CalcStage::Written;

    // The residuals take each stream's direction from the roles of the entered
    // estimates; a solution that satisfies them can still run the other way, go
    // below 0 K or break the second law: it is not shown as a solution.
    if (!judge(false, r) || r.stage < engine::Stage::Judged) {
        hideProgress();
        return;
    }

    m_f.setProgress(70);
    step([&] { ZobrazTlakTrubky(m_f, m_k); });
    m_f.setProgress(90);
    step([&] { ZobrazTlakPlast(m_f, m_k); });
    // The second opinion and the mechanical checks. Their findings join the
    // result's warnings in the outcome and the report; in the window they are
    // red marks and the lines under the fields, as velocities are, not a box.
    m_checks = r.checks;
    if (m_checks) {
        step([&] { ZobrazDruhyNazor(m_f, m_k, *m_checks); });
        m_checkWarnings = m_checks->warnings;
    }
    // A failed pressure-drop or check step leaves the run without a result as well.
    if (!judge(true, r)) {
        hideProgress();
        return;
    }
    m_out.warnings.insert(m_out.warnings.end(), m_checkWarnings.begin(), m_checkWarnings.end());
    m_f.setStatus(std::to_string(m_iterations) + "  iterací");
    m_out.converged = true;

    const size_t judged = m_errors.size();
    markVelocities();
    if (!m_validity.warnings.empty()) {
        // The window shows the solution and its status before the box covers it.
        userIO().repaint();
        userIO().message(warningsText(m_validity), "KV", Icon::Warning);
    }
    report();
    hideProgress();
    // A step that failed after the judgement (the marks, the report) leaves the
    // run without a result too: its error is judged as every other one.
    if (m_errors.size() > judged) {
        judge(true, *m_rating);
        m_out.converged = false;
        return;
    }
    m_out.stage = CalcStage::Complete;
}

bool Calculation::judge(bool final, const engine::Result& r)
{
    // The engine's own judgement, unless a display step failed since.
    if (m_errors.size() == r.errors.size()) {
        m_validity = final ? r.validity : r.solvedValidity;
    } else {
        m_validity = checkValidity(m_k, m_usedTrTyp, m_usedPlTyp, m_errors,
                                   final ? PressureDrops::Judged : PressureDrops::NotYet);
        if (!m_otherSolution.empty())
            m_validity.warnings.push_back(m_otherSolution);
    }
    m_out.valid = m_validity.valid();
    m_out.impossible = m_validity.impossible;
    if (!final)
        m_validity.warnings.clear();
    m_out.warnings = m_validity.warnings;
    if (m_out.valid)
        return true;
    m_f.setStatus("Nespočteno!");
    // Step errors have shown their own boxes; the box names what else is wrong.
    if (m_validity.impossible.size() > m_errors.size()) {
        userIO().repaint();
        userIO().message(impossibleText(m_validity), "KV", Icon::Error);
    }
    return false;
}

void Calculation::saveInput()
{
    FileDialogRequest request;
    request.filter = std::string("Všechny soubory (*.*)|*.*|Datové") + "(*.dat)|*.dat|Výsledkové (*.res)|*.res";
    request.filterIndex = 2;
    request.flags = 4;
    std::string name;
    if (!step([&] { name = userIO().saveFile(request); }))
        return;
    // The label names the file only once the data are in it; a failed save has
    // told the user itself.
    step([&] {
        m_k.UlozData(name);
        if (m_k.UlozVysledek == 0)
            m_f.c("lblFile").text = name;
    });
}

bool Calculation::showFindings(const engine::Result& r)
{
    size_t error = 0;
    bool refused = false;
    for (const engine::Finding& f : r.findings) {
        if (f.code == "step-error") {
            const StepError& e = r.errors[error++];
            fail(e.number, e.description);
        } else if (f.severity == engine::Severity::Error) {
            userIO().message(f.text, "KV", Icon::Error);
            refused = true;
        } else if (f.severity == engine::Severity::Note) {
            userIO().message(f.text, "KV", Icon::Information);
        }
    }
    return !refused;
}

void Calculation::resultFields(const engine::Result& r)
{
    const auto t = transferResultTexts(m_k, r);
    for (int j : {1, 2, 3, 5, 6, 18, 19, 20})
        m_f.text("txtTr", j) = t[static_cast<size_t>(j)];
}

void Calculation::markVelocities()
{
    step([&] { kv::markVelocities(m_f, m_k); });
}

void Calculation::report()
{
    const Control* ask = m_f.find("chkVysl");
    if (ask && ask->value == 1) {
        const Answer a = userIO().message("Zapsat výsledky do okna výsledků?", "KV", Icon::Question, Buttons::YesNo);
        if (a != Answer::Yes)
            return;
    }
    // Composed aside: a report cut short by a failing step is not shown.
    std::string text = m_ps.VyslText;
    if (!step([&] { SestavZpravu(m_k, resultTexts(m_k, *m_rating), text, m_checks ? &*m_checks : nullptr); }))
        return;
    Validity all = m_validity;
    all.warnings.insert(all.warnings.end(), m_checkWarnings.begin(), m_checkWarnings.end());
    if (!all.warnings.empty())
        text += warningsText(all) + kCrLf;
    m_ps.VyslText = std::move(text);
    m_f.text("txtRes") = m_ps.VyslText;
}

}  // namespace

void cmdVypocMouseDown(FormKV& f) { f.setStatus("Počítám..."); }

bool offerToClearResults(FormKV& f)
{
    ProgramState& ps = programState();
    if (utf8Length(ps.VyslText) < kVyslTextLimit)
        return true;
    const std::string unsaved = ps.VyslText.size() > ps.VyslZapsano ? " Některé ještě nejsou zapsány do souboru." : "";
    if (userIO().message("Výsledkové okno je již přeplněno!" + unsaved + kCrLf + "Smazat výsledky a pokračovat?", "KV",
                         Icon::Question, Buttons::YesNo, 1) != Answer::Yes)
        return false;
    clearResults(f);
    return true;
}

CalcOutcome cmdVypoc(FormKV& f, KALVOST& k)
{
    CalcOutcome outcome;
    // Fixed coefficients are divided by: an empty or zero one is asked for first.
    if (k.KonstAlfa && (k.AlfaiK.value_or(0.0) < 0.000001 || k.AlfaoK.value_or(0.0) < 0.000001)) {
        userIO().message("Zadejte oba pevné koeficienty přestupu tepla (nenulové) a potvrďte je klávesou Enter.", "KV",
                         Icon::Warning);
        f.c("txtkTr").visible = f.c("txtkPl").visible = f.c("lblTr").visible = f.c("lblPl").visible = true;
        f.focus = "txtkTr";
        f.selectedAll = "txtkTr";
    } else if (offerToClearResults(f)) {
        Calculation c(f, k);
        try {
            c.run();
        } catch (const RunCancelled&) {
            c.outcome().cancelled = true;
        }
        outcome = std::move(c.outcome());
    }
    // A run that ended early never leaves the status saying it is still at work.
    if (f.textOf("lblStav") == "Počítám...")
        f.setStatus("Nespočteno!");
    if (hasSession())
        currentSession().lastCalculation = outcome;
    return outcome;
}

}  // namespace kv
