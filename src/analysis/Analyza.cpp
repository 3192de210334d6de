#include "analysis/Analyza.h"

#include "base/CheckedMath.h"
#include "base/Format.h"
#include "base/RunError.h"
#include "base/UserIO.h"
#include "base/Utf8.h"
#include "form/FieldNumber.h"
#include "form/ProgramState.h"
#include "model/Area.h"
#include "proplib/EquationSolver.h"
#include "proplib/Utility.h"
#include "solver/Aplik.h"
#include "solver/SolveSteps.h"
#include "solver/Validity.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace kv {

namespace {

constexpr const char* kColumnNames[8] = {
    "Hmot. průtok v trubkách", "Hmot. průtok v plášti", "Vstup. teplota trubky", "Vstup. teplota plášť",
    "Výstup. teplota trubky",  "Výstup. teplota plášť", "Převedené teplo (W)",   "Teplosměnná plocha",
};

constexpr const char* kRowTexts[8] = {
    "Hmotový průtok v trubkách", "Hmotový průtok v plášti",   "Vstupní teplota do trubek", "Vstupní teplota do pláště",
    "Výstupní teplota z trubek", "Výstupní teplota z pláště", "Převedené teplo",           "Teplosměnná plocha",
};

constexpr double kDamping = 0.5;  // whatever the user set for the calculation command
constexpr int16_t kMaxIterations = 50;
constexpr long kCountLimit = 1000000;

// The counted loop of the range: x compared with the end before each pass and
// advanced by the step in T's precision, so a float range may fall short of its end.
template <class T, class F>
void forRange(T od, T doo, T krok, F&& pass)
{
    for (T x = od; krok >= 0 ? x <= doo : x >= doo; x = static_cast<T>(x + krok))
        if (!pass(x))
            return;
}

// The members a point starts from; restored after a point that did not converge,
// so that the next point does not start from a diverged iterate.
struct Members {
    double trm, plm;
    float Ttrubi, Tplasti, Ttrubo, Tplasto, Q, Plocha, L;
    static Members of(const KALVOST& k)
    {
        return {k.Tr->m, k.Pl->m, k.Ttrubi, k.Tplasti, k.Ttrubo, k.Tplasto, k.Q, k.Plocha, k.L};
    }
    void restore(KALVOST& k) const
    {
        k.Tr->m = trm;
        k.Pl->m = plm;
        k.Ttrubi = Ttrubi;
        k.Tplasti = Tplasti;
        k.Ttrubo = Ttrubo;
        k.Tplasto = Tplasto;
        k.Q = Q;
        k.Plocha = Plocha;
        k.L = L;
    }
};

void setVaried(KALVOST& k, int16_t prom, double x)
{
    switch (prom) {
        case 0:
            k.Tr->m = x;
            break;
        case 1:
            k.Pl->m = x;
            break;
        case 2:
            k.Ttrubi = toSingle(x);
            break;
        case 3:
            k.Tplasti = toSingle(x);
            break;
        case 4:
            k.Ttrubo = toSingle(x);
            break;
        case 5:
            k.Tplasto = toSingle(x);
            break;
        case 6:
            k.Q = toSingle(x);
            break;
        case 7:
            // A varied area is a varied tube length: the tube-side coefficient,
            // the baffle count and both pressure drops of the point read L.
            k.Plocha = toSingle(x);
            k.L = toSingle(lengthFromArea(x, k.Ntrub, k.Dtrubo));
            break;
        default:
            raise(ErrSubscript);
    }
}

// A box text on one table line.
std::string oneLine(std::string t)
{
    for (size_t at; (at = t.find("\r\n")) != std::string::npos;)
        t.replace(at, 2, " ");
    return t;
}

std::string formatX(double x, bool dvojita) { return dvojita ? formatNumber(x) : formatNumber(static_cast<float>(x)); }

class Run {
public:
    Run(FormKV& f, KALVOST& k) : m_f(f), m_k(k), m_st(analState()) {}

    // One point; false ends the loop (the recorded series is full). Every point
    // starts from the members the previous point left: its solution when it was
    // computed, otherwise what it started from.
    template <class T>
    bool point(T x)
    {
        if (m_st.AnalPocet >= kAnalMaxBodu)
            return false;
        setVaried(m_k, m_st.AnalProm, static_cast<double>(x));
        const Members start = Members::of(m_k);
        AnalBod b;
        b.x = static_cast<double>(x);
        int16_t ID = 0;
        try {
            solvePoint(b, ID);
        } catch (const std::exception& e) {
            const RunError r = asRunError(e);
            failed(b, r.number(), r.description());
        }
        if (!analBodSpocten(b.stav))
            start.restore(m_k);
        tableRow(b, ID);

        const T od = static_cast<T>(m_st.AnalOd);
        const T span = static_cast<T>(static_cast<T>(m_st.AnalDo) - od);
        // Start equal to end has no span; one point is then the whole run.
        const double pct =
            span != 0 ? static_cast<double>(static_cast<T>(static_cast<T>(100) * (x - od) / span)) : 100.0;
        m_f.setProgress(static_cast<int>(std::lround(std::clamp(pct, 0.0, 100.0))));
        // The run takes a while: the bar is worth seeing move.
        userIO().repaint();

        ++m_st.AnalPocet;
        m_st.AnalVysl[static_cast<size_t>(m_st.AnalPocet)] = b;
        return true;
    }

    // The calculation's input checks, the solve, the pressure drops and the
    // validity of one point, into b.
    void solvePoint(AnalBod& b, int16_t& ID)
    {
        // The roles stay those of the calculation: a varied inlet may leave the
        // previous outlet on its wrong side as a start value, and the stream is
        // still the one the user meant; the validity check judges the result.
        std::string refusal = designDataRefusal(m_k);
        if (refusal.empty()) {
            loadSolutionVector(m_k);
            m_k.FyzVlast();
            if (m_k.ReP.value_or(0.0) < 0)
                refusal = kTextNegativeShellRe;
        }
        if (!refusal.empty()) {
            b.stav = AnalBodStav::Odmitnut;
            b.duvod = oneLine(refusal);
            return;
        }

        std::array<double, 10> sol{};
        std::copy(m_k.xxVec().begin() + 1, m_k.xxVec().begin() + 10, sol.begin() + 1);
        Aplik aplik(m_k);
        ID = solveEquations(aplik, 3, 3, 8, sol, m_ip, m_work, kSolveTolerance, kDamping, kMaxIterations, m_solverWork)
                 .status;
        std::copy(sol.begin() + 1, sol.begin() + 10, m_k.xxVec().begin() + 1);
        // The pressure drops read the flows and terminal temperatures from the
        // members, so the solution goes there first.
        writeBack(m_k);
        if (m_k.IPOM(7) == 1)
            m_k.setxx(8, areaFromLength(m_k.Ntrub, m_k.Dtrubo, m_k.xx(8)));
        b.u1 = m_k.xx(m_ip[1]);
        b.u2 = m_k.xx(m_ip[2]);
        b.u3 = m_k.xx(m_ip[3]);
        b.Pterm = m_k.Pterm;
        b.Kprostup = m_k.Kprostup;
        if (ID > 0) {
            b.stav = AnalBodStav::Nekonvergoval;
            return;
        }
        if (const Validity v = checkValidity(m_k, {}, PressureDrops::NotYet); !v.valid()) {
            b.stav = AnalBodStav::Nemozny;
            b.duvod = v.impossible.front();
            return;
        }
        m_k.TlakZtrTrubky(&b.dPtr);
        m_k.TlakZtrPlast(&b.dPpl);
        const Validity v = checkValidity(m_k);
        b.stav = v.warnings.empty() ? AnalBodStav::Platny : AnalBodStav::Varovani;
        if (!v.warnings.empty())
            b.duvod = v.warnings.front();
    }

    // A run-time error in a step of the point: the point is impossible, the run goes on.
    void failed(AnalBod& b, int number, const std::string& description)
    {
        b.stav = AnalBodStav::Nemozny;
        b.duvod = "Krok výpočtu skončil chybou č. " + std::to_string(number) + ": " + description;
        if (m_firstError.empty())
            m_firstError = runErrorText("Analýza", RunError(number, description));
    }

    void tableRow(const AnalBod& b, int16_t ID)
    {
        const std::string x = formatX(b.x, m_st.AnalDvojita);
        switch (b.stav) {
            case AnalBodStav::Odmitnut:
                m_T += kTextAnalRefused + b.duvod + "\r\n" + x + "\t\t\tNespočteno!\r\n";
                return;
            case AnalBodStav::Nekonvergoval:
                m_T += kTextAnalNotConverged + formatPicture(ID, "0") + ":\r\n";
                break;
            case AnalBodStav::Nemozny:
                m_T += kTextAnalImpossible + b.duvod + "\r\n";
                break;
            case AnalBodStav::Platny:
            case AnalBodStav::Varovani:
                break;
        }
        m_T += x + "\t\t\t" + formatNumber(b.u1) + "\t\t\t" + formatNumber(b.u2) + "\t\t\t" + formatNumber(b.u3) +
               "\t    " + formatPicture(b.dPtr, "#0") + "     " + formatPicture(b.dPpl, "#0") + "\r\n";
    }

    void run()
    {
        const int16_t prom = m_st.AnalProm;
        if (prom < 0 || prom > 7)
            return;
        if (m_f.textOf("txtPar", prom).empty()) {
            userIO().message(kTextAnalEmptyField, "Analýza", Icon::Warning);
            return;
        }
        std::array<int16_t, 4> ip{};
        if (!selectUnknowns(m_k, ip))
            return;
        m_ip = ip;
        m_f.c("pbAn").visible = true;

        m_T = "\r\nANALÝZA CITLIVOSTI\r\n\r\n" + m_st.AnalNazev;
        for (int s = 1; s <= 3; ++s)
            m_T += std::string("\t") + kColumnNames[m_ip[static_cast<size_t>(s)] - 1];
        m_T += "   dPtr    dPpl\r\n";

        m_st.AnalPocet = 0;
        m_st.AnalIp = m_ip;
        if (m_st.AnalDvojita)
            forRange<double>(m_st.AnalOd, m_st.AnalDo, m_st.AnalKrok, [&](double x) { return point(x); });
        else
            forRange<float>(static_cast<float>(m_st.AnalOd), static_cast<float>(m_st.AnalDo),
                            static_cast<float>(m_st.AnalKrok), [&](float x) { return point(x); });
        // A point whose step failed is marked in the table; the first such error
        // is shown once, not once for every point.
        if (!m_firstError.empty())
            userIO().message(m_firstError, "KV", Icon::Error);
        m_T += "\r\n";

        std::string& vysl = programState().VyslText;
        m_f.text("txtRes") += m_T;
        vysl += m_T;
        m_f.c("pbAn").visible = false;
        m_st.AnalHotova = true;
        m_f.currentTab = 6;
        m_f.c("txtRes").selStart = static_cast<int>(utf8Length(vysl));
    }

private:
    FormKV& m_f;
    KALVOST& m_k;
    AnalState& m_st;
    std::array<int16_t, 4> m_ip{};
    std::array<double, 11> m_work{};
    SolverWork m_solverWork;  // reused by the solve of every point
    std::string m_T;
    std::string m_firstError;
};

}  // namespace

const char* analColumnName(int i) { return i >= 0 && i < 8 ? kColumnNames[i] : ""; }
const char* analRowText(int i) { return i >= 0 && i < 8 ? kRowTexts[i] : ""; }

bool analysisMayStart(const FormKV& f)
{
    const std::string stav = f.textOf("lblStav");
    if (stav.empty() || stav == "Nespočteno") {
        userIO().message(kTextAnalNoCalc, "KV", Icon::Error);
        return false;
    }
    if (utf8Length(programState().VyslText) >= kVyslTextLimit) {
        userIO().message(kTextAnalFull, "COND", Icon::Warning);
        return false;
    }
    return true;
}

void AnalyzaCitlivosti(FormKV& f, KALVOST& k)
{
    // Before any range was accepted there is nothing to run.
    if (!analState().AnalRozsahZadan)
        return;
    Run(f, k).run();
}

std::vector<int16_t> analMapa(const KALVOST& k)
{
    std::vector<int16_t> mapa;
    for (int16_t i = 0; i <= 7; ++i)
        if (k.IPOM(i) == 0)
            mapa.push_back(i);
    return mapa;
}

std::string analChooseRow(const FormKV& f, const std::vector<int16_t>& mapa, int row)
{
    if (row < 0 || static_cast<size_t>(row) >= mapa.size())
        return {};
    AnalState& st = analState();
    st.AnalProm = mapa[static_cast<size_t>(row)];
    st.AnalNazev = kRowTexts[st.AnalProm];
    return f.textOf("txtPar", st.AnalProm);
}

std::string analUnitHint(int16_t prom) { return prom == 6 ? "Teplo v kW" : ""; }

bool analEnterValue(std::string& text, int16_t prom)
{
    if (text.empty())
        return true;
    std::string t = text;
    // The heat duty is entered in kW; a typed unit is converted into kW.
    if (prom == 6 && static_cast<unsigned char>(t.back()) > '9')
        t = "kW " + t;
    double v = 0;
    if (readNumber(t, v) != 0)
        return false;
    text = formatNumber(v);
    return true;
}

long analPointCount(double od, double doo, double krok, bool dvojita, long limit)
{
    long n = 0;
    auto count = [&](auto) { return ++n <= limit; };
    if (dvojita)
        forRange<double>(od, doo, krok, count);
    else
        forRange<float>(static_cast<float>(od), static_cast<float>(doo), static_cast<float>(krok), count);
    return n;
}

bool analConfirm(const KALVOST& k, const std::array<std::string, 3>& texts, bool rowChosen)
{
    AnalState& st = analState();
    // Without a choice the previous quantity is taken, but never one that is
    // now an unknown: the solver would overwrite it.
    if (!rowChosen && (st.AnalNazev.empty() || st.AnalProm < 0 || st.AnalProm > 7 || k.IPOM(st.AnalProm) != 0)) {
        userIO().message(kTextAnalNoQuantity, "KV", Icon::Error);
        return false;
    }
    float od = 0, doo = 0, krok = 0;
    try {
        od = readFieldSingle(texts[0]);
        doo = readFieldSingle(texts[1]);
        krok = readFieldSingle(texts[2]);
    } catch (const RunError&) {
        userIO().message(kTextAnalBadRange, "KV", Icon::Error);
        return false;
    }
    // A negative step runs the range downwards, from a start above the end.
    if ((krok > 0 ? od > doo : od < doo) || std::fabs(krok) < 0.00001f) {
        userIO().message(kTextAnalBadRange, "KV", Icon::Error);
        return false;
    }
    const bool dvojita = st.AnalProm == 6;
    const double f = dvojita ? 1000.0 : 1.0;
    const double dOd = od * f, dDo = doo * f, dKrok = krok * f;
    const long n = analPointCount(dOd, dDo, dKrok, dvojita, kCountLimit);
    if (n == 0) {
        userIO().message(kTextAnalNoPoint, "KV", Icon::Error);
        return false;
    }
    if (n > kAnalMaxBodu) {
        const std::string pocet = n > kCountLimit ? "více než " + std::to_string(kCountLimit) : std::to_string(n);
        userIO().message("Zadaný rozsah dává " + pocet + " bodů analýzy, zpracovat lze nejvýše " +
                             std::to_string(kAnalMaxBodu) + " bodů!",
                         "KV", Icon::Error);
        return false;
    }
    st.AnalOd = dOd;
    st.AnalDo = dDo;
    st.AnalKrok = dKrok;
    st.AnalDvojita = dvojita;
    st.AnalRozsahZadan = true;
    return true;
}

}  // namespace kv
