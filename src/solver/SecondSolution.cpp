#include "solver/SecondSolution.h"

#include "proplib/EquationSolver.h"
#include "proplib/Utility.h"
#include "solver/SolveSteps.h"
#include "solver/Validity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace kv {

namespace {

// Names and units of xx(1..8) in the warning.
constexpr const char* kName[9] = {"",
                                  "průtok v trubkách",
                                  "průtok v plášti",
                                  "vstupní teplota do trubek",
                                  "vstupní teplota do pláště",
                                  "výstupní teplota z trubek",
                                  "výstupní teplota z pláště",
                                  "převedené teplo",
                                  "délka trubek"};
constexpr const char* kNameEnglish[9] = {"",
                                         "tube flow",
                                         "shell flow",
                                         "tube inlet temperature",
                                         "shell inlet temperature",
                                         "tube outlet temperature",
                                         "shell outlet temperature",
                                         "heat duty",
                                         "tube length"};
// The parameters' names of the same quantities.
constexpr const char* kKey[9] = {"",
                                 "tube_flow_kg_s",
                                 "shell_flow_kg_s",
                                 "tube_inlet_C",
                                 "shell_inlet_C",
                                 "tube_outlet_C",
                                 "shell_outlet_C",
                                 "Q_kW",
                                 "L_m"};
constexpr const char* kUnit[9] = {"", " kg/s", " kg/s", " °C", " °C", " °C", " °C", " kW", " m"};

// The validity of the record's vector: the other solution is an exchanger the
// user could mean when it is possible by every rule of the validity check and
// has none of its phase or data-range warnings (a root far below 0 °C or far
// above the boiling point is no alternative). The record's members take the
// vector for the check and get theirs back.
Validity judged(KALVOST& k)
{
    const double m[2] = {k.Tr->m, k.Pl->m};
    const float f[7] = {k.Ttrubi, k.Tplasti, k.Ttrubo, k.Tplasto, k.Q, k.Plocha, k.L};
    writeBack(k);
    if (k.IPOM(7) == 1)
        k.L = static_cast<float>(k.xx(8));
    // Pressure drops belong to the found solution, not to this one.
    const Validity v = checkValidity(k, {}, PressureDrops::NotYet);
    k.Tr->m = m[0];
    k.Pl->m = m[1];
    k.Ttrubi = f[0];
    k.Tplasti = f[1];
    k.Ttrubo = f[2];
    k.Tplasto = f[3];
    k.Q = f[4];
    k.Plocha = f[5];
    k.L = f[6];
    return v;
}

// "průtok v trubkách 10.4 kg/s, vstupní teplota do trubek 26.3 °C, převedené teplo 906.86 kW"
// The English names, and each value as a parameter named `prefix` + its key.
std::string unknowns(std::span<const double> v, std::span<const int16_t> ip, bool english = false,
                     std::vector<std::pair<std::string, std::string>>* params = nullptr, const char* prefix = "")
{
    std::string line;
    for (int j = 1; j <= 3; ++j) {
        const size_t u = static_cast<size_t>(ip[static_cast<size_t>(j)]);
        const double value = u == 7 ? v[u] / 1000 : v[u];
        const std::string n = formatNumber(value);
        line += std::string(j > 1 ? ", " : "") + (english ? kNameEnglish[u] : kName[u]) + " " + n + kUnit[u];
        if (params)
            params->emplace_back(std::string(prefix) + kKey[u], n);
    }
    return line;
}

}  // namespace

bool mayHaveTwoSolutions(const KALVOST& k)
{
    return (k.IPOM(0) == 1 && k.IPOM(2) == 1) || (k.IPOM(1) == 1 && k.IPOM(3) == 1);
}

Finding otherSolutionFinding(KALVOST& k, Residual& residual, std::span<double> x, std::span<const int16_t> ip,
                             double damping, int16_t maxit)
{
    if (!mayHaveTwoSolutions(k) || x.size() < 10 || ip.size() < 4)
        return {};
    const bool tube = k.IPOM(0) == 1 && k.IPOM(2) == 1;
    const size_t flow = tube ? 1 : 2, in = tube ? 3 : 4, out = tube ? 5 : 6;
    std::array<double, 10> found{};
    std::copy(x.begin(), x.begin() + 10, found.begin());
    // Whether the found root itself can exist, judged in its own state.
    std::string ownFault;
    Finding ownFinding;
    {
        std::array<double, 10> at = found;
        std::array<double, 4> FF{};
        std::array<double, 11> work{};
        try {
            residual.FUN(at, FF, 3, work);
            const Validity own = judged(k);
            if (!own.valid()) {
                ownFault = own.impossible.front();
                ownFinding = own.findings.front();
            }
        } catch (const std::exception&) {
        }
    }
    // From an impossible root (a collapsed flow thousands of kelvin from its
    // outlet) the possible one lies much nearer the outlet: narrower starts too.
    std::vector<double> factors{1.6, 0.625, 4.0, 0.25};
    if (!ownFault.empty())
        factors.insert(factors.end(), {0.1, 0.03, 0.01});
    Finding line;
    for (double factor : factors) {
        std::array<double, 10> v = found;
        v[in] = found[out] + factor * (found[in] - found[out]);
        v[flow] = found[flow] / factor;
        std::array<double, 11> work{};
        int16_t status = 1;
        EquationSolver probe;
        try {
            probe.Solve(residual, 3, 3, 8, v, ip, work, status, kSolveTolerance, damping, maxit);
        } catch (const std::exception&) {
            continue;
        }
        bool elsewhere = false;
        for (int j = 1; j <= 3; ++j) {
            const size_t u = static_cast<size_t>(ip[static_cast<size_t>(j)]);
            const double scale = u >= 3 && u <= 6 ? std::fabs(found[4] - found[3]) : std::fabs(found[u]);
            elsewhere = elsewhere || std::fabs(v[u] - found[u]) > 0.05 * scale;
        }
        if (status != SolveConverged || !elsewhere)
            continue;
        // In place of an impossible root any possible one is the answer (its
        // warnings are the result's); beside a possible one only a plausible
        // one is worth naming.
        const Validity alt = judged(k);
        if (!alt.valid() || (ownFault.empty() && !alt.warnings.empty()))
            continue;
        if (!ownFault.empty()) {
            // The only root that can exist is the answer; the user is told it
            // is not the one the estimates led to.
            line.code = "root-taken";
            line.text = "Zadání má dvě řešení; převzato fyzikálně možné: " + unknowns(v, ip) + ". Řešení z odhadů (" +
                        unknowns(found, ip) + ") není možné: " + ownFault;
            line.english = "The input has two solutions; the physically possible one is taken: " +
                           unknowns(v, ip, true, &line.params, "taken_") + ". The solution from the estimates (" +
                           unknowns(found, ip, true, &line.params, "found_") +
                           ") is not possible: " + ownFinding.english;
            // The impossible root's own finding, its parameters prefixed.
            for (const auto& [name, value] : ownFinding.params)
                line.params.emplace_back("fault_" + name, value);
            std::copy(v.begin(), v.end(), x.begin());
            found = v;
            break;
        }
        line.code = "second-solution";
        line.text =
            "Zadání má i jiné řešení než spočtené: " + unknowns(v, ip) + ". Které platí, rozhodují odhady neznámých.";
        line.english =
            "The input has another solution than the computed one: " + unknowns(v, ip, true, &line.params, "other_") +
            ". Which one holds is decided by the estimates of the unknowns.";
        break;
    }
    // The record back in the state of the solution returned.
    std::array<double, 10> back = found;
    std::array<double, 4> FF{};
    std::array<double, 11> work{};
    residual.FUN(back, FF, 3, work);
    line.severity = Severity::Warning;
    return line;
}

}  // namespace kv
