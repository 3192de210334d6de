#include "analysis/AnalysisRun.h"

#include "base/CheckedMath.h"
#include "base/Format.h"
#include "base/RunError.h"
#include "model/Area.h"
#include "proplib/EquationSolver.h"
#include "proplib/Utility.h"
#include "solver/Engine.h"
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
    Run(const KALVOST& base, const AnalRange& range, const std::function<void(int)>& progress)
        : m_previous(base), m_range(range), m_progress(progress)
    {
    }

    // One point; false ends the loop (the recorded series is full). Every point
    // is the base exchanger with the varied value, started from the record the
    // point before it left: its solution when it was computed, otherwise what
    // it started from. The base itself is never changed.
    template <class T>
    bool point(T x)
    {
        if (m_t.points.size() >= static_cast<size_t>(kAnalMaxBodu))
            return false;
        AnalBod b;
        b.x = static_cast<double>(x);
        int16_t ID = 0;
        try {
            // Rated in place on the run's own copy of the base.
            setVaried(m_previous, m_range.prom, static_cast<double>(x));
            const Members start = Members::of(m_previous);
            engine::Options o = pointOptions();
            o.work = &m_solverWork;
            const engine::Result r = engine::rate(m_previous, o);
            judgePoint(m_previous, r, b, ID);
            if (!analBodSpocten(b.stav))
                start.restore(m_previous);
        } catch (const std::exception& e) {
            const RunError r = asRunError(e);
            failed(b, r.number(), r.description());
        }
        tableRow(b, ID);

        const T od = static_cast<T>(m_range.od);
        const T span = static_cast<T>(static_cast<T>(m_range.doo) - od);
        // Start equal to end has no span; one point is then the whole run.
        const double pct =
            span != 0 ? static_cast<double>(static_cast<T>(static_cast<T>(100) * (x - od) / span)) : 100.0;
        if (m_progress)
            m_progress(static_cast<int>(std::lround(std::clamp(pct, 0.0, 100.0))));
        m_t.points.push_back(b);
        return true;
    }

    // A point is solved as the calculation solves, from the coefficients the
    // point before it left, and judged without the second opinion's checks.
    static engine::Options pointOptions()
    {
        engine::Options o;
        o.damping = kDamping;
        o.maxIterations = kMaxIterations;
        o.startCoefficients = false;
        // The roles stay those of the calculation: a varied inlet may leave the
        // previous outlet on its wrong side as a start value, and the stream is
        // still the one the user meant; the validity check judges the result.
        o.rolesFromEstimates = false;
        o.secondSolution = false;
        o.shellChecks = false;
        return o;
    }

    // What the rating of one point says, into b.
    void judgePoint(const KALVOST& k, const engine::Result& r, AnalBod& b, int16_t& ID)
    {
        // A step that raised makes the point impossible, whatever stage it reached.
        if (!r.errors.empty()) {
            failed(b, r.errors.front().number, r.errors.front().description);
            return;
        }
        if (r.stage == engine::Stage::Refused) {
            b.stav = AnalBodStav::Odmitnut;
            b.duvod = oneLine(r.refusal());
            return;
        }
        ID = r.status;
        std::array<double, 10> sol = r.x;
        // The area is recorded as an area, not as the solver's tube length.
        if (k.IPOM(7) == 1)
            sol[8] = areaFromLength(k.Ntrub, k.Dtrubo, sol[8]);
        b.u1 = sol[static_cast<size_t>(m_ip[1])];
        b.u2 = sol[static_cast<size_t>(m_ip[2])];
        b.u3 = sol[static_cast<size_t>(m_ip[3])];
        b.Pterm = k.Pterm;
        b.Kprostup = k.Kprostup;
        if (ID > 0) {
            b.stav = AnalBodStav::Nekonvergoval;
            return;
        }
        if (r.stage != engine::Stage::Complete) {
            b.stav = AnalBodStav::Nemozny;
            b.duvod = r.validity.impossible.empty() ? std::string() : r.validity.impossible.front();
            return;
        }
        b.dPtr = r.dPtrTotal;
        b.dPpl = r.dPplTotal;
        b.stav = r.validity.warnings.empty() ? AnalBodStav::Platny : AnalBodStav::Varovani;
        if (!r.validity.warnings.empty())
            b.duvod = r.validity.warnings.front();
    }

    // A run-time error in a step of the point: the point is impossible, the run goes on.
    void failed(AnalBod& b, int number, const std::string& description)
    {
        b.stav = AnalBodStav::Nemozny;
        b.duvod = "Krok výpočtu skončil chybou č. " + std::to_string(number) + ": " + description;
        if (m_t.firstError.empty())
            m_t.firstError = runErrorText("Analýza", RunError(number, description));
    }

    void tableRow(const AnalBod& b, int16_t ID)
    {
        const std::string x = formatX(b.x, m_range.dvojita);
        switch (b.stav) {
            case AnalBodStav::Odmitnut:
                m_t.text += kTextAnalRefused + b.duvod + "\r\n" + x + "\t\t\tNespočteno!\r\n";
                return;
            case AnalBodStav::Nekonvergoval:
                m_t.text += kTextAnalNotConverged + formatPicture(ID, "0") + ":\r\n";
                break;
            case AnalBodStav::Nemozny:
                m_t.text += kTextAnalImpossible + b.duvod + "\r\n";
                break;
            case AnalBodStav::Platny:
            case AnalBodStav::Varovani:
                break;
        }
        m_t.text += x + "\t\t\t" + formatNumber(b.u1) + "\t\t\t" + formatNumber(b.u2) + "\t\t\t" + formatNumber(b.u3) +
               "\t    " + formatPicture(b.dPtr, "#0") + "     " + formatPicture(b.dPpl, "#0") + "\r\n";
    }

    AnalTable run()
    {
        if (!listUnknowns(m_previous, m_ip))
            raise(ErrInvalidCall, kTextBadUnknowns);
        m_t.ip = m_ip;
        m_t.text = "\r\nANALÝZA CITLIVOSTI\r\n\r\n" + m_range.name;
        for (int s = 1; s <= 3; ++s)
            m_t.text += std::string("\t") + kColumnNames[m_ip[static_cast<size_t>(s)] - 1];
        m_t.text += "   dPtr    dPpl\r\n";
        if (m_range.dvojita)
            forRange<double>(m_range.od, m_range.doo, m_range.krok, [&](double x) { return point(x); });
        else
            forRange<float>(static_cast<float>(m_range.od), static_cast<float>(m_range.doo),
                            static_cast<float>(m_range.krok), [&](float x) { return point(x); });
        m_t.text += "\r\n";
        return std::move(m_t);
    }

private:
    KALVOST m_previous;  // the base, then the record the point before left
    const AnalRange& m_range;
    const std::function<void(int)>& m_progress;
    SolverWork m_solverWork;  // reused by the solve of every point
    std::array<int16_t, 4> m_ip{};
    AnalTable m_t;
};

}  // namespace

const char* analColumnName(int i) { return i >= 0 && i < 8 ? kColumnNames[i] : ""; }
const char* analRowText(int i) { return i >= 0 && i < 8 ? kRowTexts[i] : ""; }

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

AnalTable runAnalysis(const KALVOST& base, const AnalRange& range, const std::function<void(int)>& progress)
{
    return Run(base, range, progress).run();
}

}  // namespace kv
