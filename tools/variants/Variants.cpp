#include "variants/Variants.h"

#include "base/DataPaths.h"
#include "calc/CmdNactiD.h"
#include "calc/Commands.h"
#include "calc/MainForm.h"
#include "base/FieldNumber.h"
#include "form/FormKV.h"
#include "form/ProgramState.h"
#include "model/KALVOST.h"
#include "support/ScriptedIO.h"
#include "proplib/EquationSolver.h"
#include "proplib/Utility.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>

namespace kv::variants {

namespace {

constexpr double kKelvin = 273.15;
// Residual, relative to the duty, below which the solver sits on a solution:
// twenty times the resolution of the Single members the balances are built from.
constexpr double kOnSolution = 1e-5;
constexpr double kTemperatureSlack = 1e-3;  // K

class Rng {
public:
    explicit Rng(uint32_t seed) : m_g(seed) {}
    // Uniform in [a, b), from the generator's raw output so that the draws are
    // the same with every standard library.
    double uniform(double a, double b) { return a + (b - a) * (static_cast<double>(m_g()) / 4294967296.0); }
    size_t index(size_t n) { return static_cast<size_t>(uniform(0, static_cast<double>(n))) % n; }

private:
    std::mt19937 m_g;
};

// A user's rough figure: two significant digits.
double rough(double x)
{
    if (!(std::fabs(x) > 0))
        return x;
    const double p = std::pow(10.0, std::floor(std::log10(std::fabs(x))) - 1);
    return std::round(x / p) * p;
}

double field(const FormKV& f, const char* name, int i)
{
    try {
        return readFieldSingle(f.textOf(name, i));
    } catch (...) {
        return std::nan("");
    }
}

void put(FormKV& f, const char* name, int i, double v) { f.text(name, i) = formatNumber(v); }

int role(double outlet, double inlet) { return outlet < inlet ? -1 : outlet - inlet <= 0.0001 ? 0 : 1; }

// The sets of three unknowns the calculation accepts: one on each side or the duty.
std::vector<std::vector<int>> unknownSets()
{
    std::vector<std::vector<int>> sets;
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b)
            for (int c = b + 1; c < 8; ++c) {
                const std::vector<int> s{a, b, c};
                auto has = [&](std::initializer_list<int> q) {
                    for (int i : q)
                        if (std::find(s.begin(), s.end(), i) != s.end())
                            return true;
                    return false;
                };
                if (has({0, 2, 4, 6}) && has({1, 3, 5, 6}))
                    sets.push_back(s);
            }
    return sets;
}

std::vector<std::string> exampleFiles()
{
    std::vector<std::string> files;
    const std::filesystem::path dir = std::filesystem::path(findDataFile("priklady/voda-voda.dat")).parent_path();
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".dat")
            files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

void tick(FormKV& f, const std::vector<int>& unknowns)
{
    for (int i = 0; i < 8; ++i)
        f.value("chkPar", i) = 0;
    for (int i : unknowns)
        f.value("chkPar", i) = 1;
}

class Variant {
public:
    Variant(Rng& rng, const std::string& file) : m_rng(rng) { m_run.file = file; }

    Run run(const std::vector<std::vector<int>>& sets)
    {
        resetProgramState();
        formLoad(m_f);
        formActivate(m_f, m_k);
        m_io.files = {m_run.file};
        cmdNactiD(m_f, m_k);
        if (m_k.NactiVysledek != 0)
            return m_run;
        if (!reference())
            return m_run;
        m_run.referenceOk = true;
        for (int i = 0; i < 8; ++i)
            m_S[i] = field(m_f, "txtPar", i);
        m_run.unknowns = sets[m_rng.index(sets.size())];
        estimates();
        tick(m_f, m_run.unknowns);
        m_io.clear();
        for (int i = 0; i < 8; ++i)
            m_run.input += m_f.textOf("txtPar", i) + " ";
        for (int i : {3, 4, 8})
            m_run.input += "/" + m_f.textOf("txtPark", i);
        // The roles the estimates give the streams are part of the problem posed.
        m_roles[0] = role(field(m_f, "txtPar", 4), field(m_f, "txtPar", 2));
        m_roles[1] = role(field(m_f, "txtPar", 5), field(m_f, "txtPar", 3));
        const CalcOutcome out = cmdVypoc(m_f, m_k);
        judge(out);
        return m_run;
    }

private:
    // The example with its geometry, flows and inlets changed, solved for both
    // outlets and the duty; false when that exchanger has no valid solution.
    bool reference()
    {
        const double L = field(m_f, "txtPark", 3) * m_rng.uniform(0.6, 1.6);
        const double n = std::max(1.0, std::round(field(m_f, "txtPark", 4) * m_rng.uniform(0.7, 1.4)));
        const double Do = field(m_f, "txtPark", 1);
        put(m_f, "txtPark", 3, L);
        put(m_f, "txtPark", 4, n);
        put(m_f, "txtPark", 8, std::min(L, field(m_f, "txtPark", 8) * m_rng.uniform(0.7, 1.4)));
        put(m_f, "txtPar", 7, n * 3.1415 * Do * L);
        for (int i : {0, 1})
            put(m_f, "txtPar", i, field(m_f, "txtPar", i) * m_rng.uniform(0.5, 2.0));

        const double ti = field(m_f, "txtPar", 2), si = field(m_f, "txtPar", 3);
        const int tubeRole = role(field(m_f, "txtPar", 4), ti);
        const int shellRole = role(field(m_f, "txtPar", 5), si);
        double nti = ti + m_rng.uniform(-8, 8), nsi = si + m_rng.uniform(-8, 8);
        // The inlets keep their order and at least 10 K between them; a stream at
        // constant temperature keeps it.
        if (tubeRole == 0)
            nti = ti;
        if (shellRole == 0)
            nsi = si;
        if ((nti - nsi) * (ti - si) <= 0 || std::fabs(nti - nsi) < 10) {
            nti = ti;
            nsi = si;
        }
        put(m_f, "txtPar", 2, nti);
        put(m_f, "txtPar", 3, nsi);
        const double span = nsi - nti;  // > 0: the shell is the hot one
        put(m_f, "txtPar", 4, tubeRole == 0 ? nti : nti + 0.3 * span);
        put(m_f, "txtPar", 5, shellRole == 0 ? nsi : nsi - 0.3 * span);
        tick(m_f, {4, 5, 6});
        const CalcOutcome out = cmdVypoc(m_f, m_k);
        return out.converged && out.valid;
    }

    // Rough estimates of the unknowns. Mostly on the side of the other
    // temperature of their stream that keeps each stream's role; one user in
    // four does not care, and wider.
    void estimates()
    {
        const bool careless = m_rng.uniform(0, 1) < 0.25;
        const double span = std::fabs(m_S[3] - m_S[2]) * (careless ? 2.0 : 1.0);
        for (int attempt = 0; attempt < 20; ++attempt) {
            double e[8];
            std::copy(m_S, m_S + 8, e);
            for (int i : m_run.unknowns) {
                if (i <= 1 || i >= 6)
                    e[i] = rough(m_S[i] * m_rng.uniform(0.4, 2.5));
                else
                    e[i] = std::round(m_S[i] + m_rng.uniform(-0.35, 0.35) * span);
            }
            const bool roles = role(e[4], e[2]) == role(m_S[4], m_S[2]) && role(e[5], e[3]) == role(m_S[5], m_S[3]);
            if ((careless || roles) && e[0] > 0.001 && e[1] > 0.001 && e[7] > 0.02) {
                for (int i : m_run.unknowns)
                    put(m_f, "txtPar", i, e[i]);
                return;
            }
        }
        // No rough figure kept the roles: the user types the reference itself.
    }

    void judge(const CalcOutcome& out)
    {
        m_run.refused = !out.solverRan;
        m_run.converged = out.converged;
        m_run.warnings = out.converged && !out.warnings.empty();
        if (out.converged)
            m_run.warningLines = out.warnings;
        if (m_run.refused)
            return;
        const SolveSummary s = out.summary.value_or(SolveSummary{});
        // Relative to the duty found: the trivial state of no flow and no duty
        // closes the balances too, and is not the exchanger.
        const double duty = std::fabs(static_cast<double>(m_k.Q));
        // A solve that raised before its first iteration has no final iterate.
        const bool finished = out.solverStatus == SolveConverged || s.iterations > 0;
        const bool closes =
            finished && s.finalResidualNorm <= kOnSolution * duty && m_k.Tr->m >= 0.001 && m_k.Pl->m >= 0.001;
        const double state[8] = {m_k.Tr->m,  m_k.Pl->m,   m_k.Ttrubi, m_k.Tplasti,
                                 m_k.Ttrubo, m_k.Tplasto, m_k.Q,      m_k.Plocha};
        // A run with the duty and the area sought that did not converge keeps
        // the estimates in the record; its residual alone tells.
        const bool kept = !out.converged && m_k.IPOM(6) == 1 && m_k.IPOM(7) == 1;
        const std::string fault = kept ? std::string() : physicalFault(state);
        // A stream whose estimates make it a phase change (equal temperatures) is
        // solved with the wall temperature of one: a solution in which it cools
        // or heats belongs to another problem than the one posed.
        const bool posed =
            kept || (role(m_k.Ttrubo, m_k.Ttrubi) == m_roles[0] && role(m_k.Tplasto, m_k.Tplasti) == m_roles[1]);
        m_run.reachedPhysical = closes && fault.empty() && posed;
        m_run.brokenSolution = out.converged && !fault.empty();
        if (out.converged && fault.empty())
            for (int i : m_run.unknowns) {
                const double found = field(m_f, "txtPar", i);
                const double scale = i >= 2 && i <= 5 ? std::fabs(m_S[3] - m_S[2]) : std::fabs(m_S[i]);
                if (std::fabs(found - m_S[i]) > 0.05 * scale) {
                    m_run.otherSolution = true;
                    m_run.what +=
                        " [" + std::to_string(i) + ": " + formatNumber(m_S[i]) + " -> " + formatNumber(found) + "]";
                }
            }
        m_run.what = fault + m_run.what;
        if (!out.converged && !out.impossible.empty())
            m_run.what += out.impossible.front();
        m_run.what += " |FF| = " + formatNumber(s.finalResidualNorm) + " W, Q = " + formatNumber(duty) + " W, " +
                      m_f.textOf("lblStav") + "; T " + formatNumber(m_k.Ttrubi) + " -> " + formatNumber(m_k.Ttrubo) +
                      ", " + formatNumber(m_k.Tplasti) + " -> " + formatNumber(m_k.Tplasto);
        for (const std::string& w : out.warnings)
            m_run.what += "; " + w;
        if (!out.converged)
            for (std::string b : m_io.texts()) {
                for (size_t at; (at = b.find("\r\n")) != std::string::npos;)
                    b.replace(at, 2, " / ");
                m_run.what += "; [" + b + "]";
            }
    }

    Rng& m_rng;
    ScriptedIO m_io;
    FormKV m_f;
    KALVOST m_k;
    Run m_run;
    double m_S[8] = {};
    int m_roles[2] = {};
};

}  // namespace

std::string physicalFault(const double par[8])
{
    for (int i = 2; i <= 5; ++i)
        if (!(par[i] > -kKelvin))
            return "teplota pod 0 K";
    if (!(par[0] > 0) || !(par[1] > 0))
        return "průtok není kladný";
    if (!(par[6] >= 0))
        return "převedené teplo je záporné";
    const bool tubeHot = par[2] > par[3];
    const double hotIn = tubeHot ? par[2] : par[3], coldIn = tubeHot ? par[3] : par[2];
    const double hotOut = tubeHot ? par[4] : par[5], coldOut = tubeHot ? par[5] : par[4];
    const double e = kTemperatureSlack;
    if (hotOut > hotIn + e || coldOut < coldIn - e)
        return "teplý proud se ohřívá nebo studený ochlazuje";
    if (hotOut < coldIn - e || coldOut > hotIn + e)
        return "výstup za vstupní teplotou druhého proudu";
    return {};
}

Figures runVariants(const Options& o, const std::function<void(const Run&)>& each)
{
    const std::vector<std::string> files = o.files.empty() ? exampleFiles() : o.files;
    const auto sets = unknownSets();
    Rng rng(o.seed);
    Figures fig;
    // A changed example that does not solve is redrawn; the bound only keeps a
    // broken data set from looping.
    while (fig.drawn < o.count && fig.referenceFailed < 10 * o.count + 100) {
        Variant v(rng, files[rng.index(files.size())]);
        const Run r = v.run(sets);
        if (!r.referenceOk) {
            ++fig.referenceFailed;
            continue;
        }
        ++fig.drawn;
        fig.refused += r.refused;
        fig.reached += r.reachedPhysical;
        fig.reachedConverged += r.reachedPhysical && r.converged;
        fig.converged += r.converged;
        fig.convergedWarnings += r.warnings;
        fig.broken += r.brokenSolution;
        fig.notConverged += !r.refused && !r.converged;
        if (each)
            each(r);
    }
    return fig;
}

}  // namespace kv::variants
