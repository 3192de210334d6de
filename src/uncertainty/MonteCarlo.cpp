#include "uncertainty/MonteCarlo.h"

#include "proplib/LinearSystem.h"

#include "correlations/Accuracy.h"
#include "solver/Engine.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>
#include <numbers>
#include <thread>

namespace kv::uncertainty {

namespace {

// z of the 95th percentile: a band holding 90 % of the data is ±1.645 s.
constexpr double kZ95 = 1.6448536269514722;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kChunk = 16;  // samples a worker takes at once
constexpr int kMaxSamples = 1000000;

enum SampleState : int8_t { Converged = 0, NotConverged = 1, Impossible = 2, Failed = 3 };

// SplitMix64 (G. Steele, D. Lea, C. Flood, "Fast splittable pseudorandom number
// generators", OOPSLA 2014): one 64-bit state, a stream per sample.
struct SplitMix64 {
    uint64_t s;
    uint64_t next()
    {
        uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform on (0, 1), never 0 or 1.
    double uniform() { return (static_cast<double>(next() >> 11) + 0.5) * 0x1p-53; }
};

SplitMix64 sampleStream(uint64_t seed, uint64_t index)
{
    SplitMix64 k{seed};
    const uint64_t key = k.next();
    SplitMix64 s{key ^ (index * 0xD1B54A32D192ED03ull)};
    s.next();  // one step away from the keyed state
    return s;
}

// The factors of one sample: normals by Box–Muller in pairs, then the two
// fouling factors from the inverse of the symmetric triangular distribution.
std::array<double, kVarCount> drawFactors(uint64_t seed, uint64_t index, const std::array<double, kVarCount>& sigma)
{
    SplitMix64 rng = sampleStream(seed, index);
    std::array<double, kVarCount> f{};
    for (size_t i = 0; i < kCorrCount; i += 2) {
        const double r = std::sqrt(-2 * std::log(rng.uniform()));
        const double a = 2 * std::numbers::pi * rng.uniform();
        f[i] = std::exp(sigma[i] * r * std::cos(a));
        if (i + 1 < kCorrCount)
            f[i + 1] = std::exp(sigma[i + 1] * r * std::sin(a));
    }
    for (size_t i = kCorrCount; i < kVarCount; ++i) {
        const double u = rng.uniform();
        const double x = u < 0.5 ? std::sqrt(2 * u) - 1 : 1 - std::sqrt(2 * (1 - u));
        // sigma of the triangular factor is w / sqrt(6).
        f[i] = 1 + sigma[i] * std::sqrt(6.0) * x;
    }
    return f;
}

engine::Options sampleOptions()
{
    engine::Options o;
    // The calculation command's start: the start coefficients (and with them
    // the wall-and-fouling conductance of this sample's fouling), the record's
    // solution as the estimates of the unknowns.
    o.startCoefficients = true;
    o.secondSolution = false;
    o.shellChecks = false;
    return o;
}

std::array<double, kFigureCount> figures(const KALVOST& k, const engine::Result& r)
{
    return {k.Q, k.Plocha, k.Ttrubo, k.Tplasto, k.Tr->m, k.Pl->m, k.Kprostup, r.dPtrTotal, r.dPplTotal};
}

int8_t stateOf(const engine::Result& r)
{
    if (r.converged())
        return Converged;
    if (r.stage == engine::Stage::Solved && r.status > 0)
        return NotConverged;
    if (r.stage >= engine::Stage::Solved && r.errors.empty())
        return Impossible;
    return Failed;
}

// Linear interpolation between order statistics (Hyndman & Fan type 7).
double quantileSorted(const std::vector<double>& v, double p)
{
    if (v.empty())
        return kNaN;
    const double h = (static_cast<double>(v.size()) - 1) * p;
    const size_t lo = static_cast<size_t>(std::floor(h));
    const size_t hi = std::min(lo + 1, v.size() - 1);
    if (std::isinf(v[hi]) || std::isinf(v[lo]))
        return v[h - static_cast<double>(lo) > 0 ? hi : lo];
    return v[lo] + (h - static_cast<double>(lo)) * (v[hi] - v[lo]);
}

bool logScale(Figure f) { return f != TubeOutlet && f != ShellOutlet; }

// Variance shares of one figure (see Result::share).
void shares(Result& r, Figure fig)
{
    std::vector<size_t> active;
    for (size_t v = 0; v < kVarCount; ++v)
        if (r.sigma[v] > 0)
            active.push_back(v);
    std::vector<double> y;
    std::vector<std::array<double, kVarCount>> z;
    for (size_t i = 0; i < r.values[fig].size(); ++i) {
        const double x = r.values[fig][i];
        if (r.state[i] != Converged || !std::isfinite(x) || (logScale(fig) && !(x > 0)))
            continue;
        y.push_back(logScale(fig) ? std::log(x) : x);
        std::array<double, kVarCount> row{};
        for (size_t v = 0; v < kVarCount; ++v)
            row[v] = std::log(r.factors[i][v]);
        z.push_back(row);
    }
    const size_t n = y.size(), k = active.size();
    if (k == 0 || n < k + 2)
        return;
    double my = 0;
    for (double v : y)
        my += v;
    my /= static_cast<double>(n);
    std::array<double, kVarCount> mz{};
    for (const auto& row : z)
        for (size_t a : active)
            mz[a] += row[a];
    for (size_t a : active)
        mz[a] /= static_cast<double>(n);
    double syy = 0;
    std::vector<double> A(k * k, 0.0), b(k, 0.0), szz(k, 0.0);
    for (size_t i = 0; i < n; ++i) {
        const double dy = y[i] - my;
        syy += dy * dy;
        for (size_t p = 0; p < k; ++p) {
            const double dp = z[i][active[p]] - mz[active[p]];
            b[p] += dp * dy;
            for (size_t q = 0; q < k; ++q)
                A[p * k + q] += dp * (z[i][active[q]] - mz[active[q]]);
        }
    }
    for (size_t p = 0; p < k; ++p)
        szz[p] = A[p * k + p];
    // A figure the inputs do not move (a typed temperature) has no spread to share.
    if (!(syy > 1e-20 * std::max(1.0, my * my) * static_cast<double>(n)))
        return;
    std::vector<double> work = b, rhs;
    if (!solveLinearSystem(A, work, static_cast<int>(k), rhs))
        return;
    double explained = 0;
    for (size_t p = 0; p < k; ++p) {
        const double s = rhs[p] * rhs[p] * szz[p] / syy;
        r.share[fig][active[p]] = s;
        explained += rhs[p] * b[p];
    }
    r.unexplained[fig] = std::clamp(1 - explained / syy, 0.0, 1.0);
}

void meeting(Result& r, const Options& o)
{
    const int N = r.samples;
    r.probability = o.probability;
    const std::vector<double>& v = r.values[r.areaUnknown ? Area : Duty];
    std::vector<double> all;
    all.reserve(v.size());
    int meets = 0;
    if (r.areaUnknown) {
        r.required = r.nominal[Area];
        for (int i = 0; i < N; ++i) {
            const bool ok = r.state[static_cast<size_t>(i)] == Converged;
            all.push_back(ok ? v[static_cast<size_t>(i)] : std::numeric_limits<double>::infinity());
            meets += ok && v[static_cast<size_t>(i)] <= r.required;
        }
    } else {
        r.required = o.requiredDuty.value_or(r.nominal[Duty]);
        for (int i = 0; i < N; ++i) {
            const bool ok = r.state[static_cast<size_t>(i)] == Converged;
            all.push_back(ok ? v[static_cast<size_t>(i)] : -std::numeric_limits<double>::infinity());
            meets += ok && v[static_cast<size_t>(i)] >= r.required;
        }
    }
    r.probabilityMeets = N > 0 ? static_cast<double>(meets) / N : 0;
    std::sort(all.begin(), all.end());
    const double q = quantileSorted(all, r.areaUnknown ? o.probability : 1 - o.probability);
    if (std::isfinite(q)) {
        r.atProbability = q;
        if (r.required != 0)
            r.margin = q / r.required - 1;
    }
}

}  // namespace

const char* varKey(std::size_t v)
{
    if (v < kCorrCount)
        return accuracy::entry(static_cast<Corr>(v)).key;
    return v == kFoulingInside ? "fouling-inside" : "fouling-outside";
}

std::string varName(std::size_t v)
{
    if (v < kCorrCount)
        return accuracy::entry(static_cast<Corr>(v)).name;
    return v == kFoulingInside ? "Zanášení uvnitř trubek" : "Zanášení vně trubek";
}

const char* figureKey(Figure f)
{
    static constexpr const char* keys[kFigureCount] = {"Q",    "Plocha",   "Ttrubo", "Tplasto", "Tr.m",
                                                       "Pl.m", "Kprostup", "dPtr",   "dPpl"};
    return keys[f];
}

const char* figureName(Figure f)
{
    static constexpr const char* names[kFigureCount] = {
        "Převedené teplo",           "Teplosměnná plocha",        "Výstupní teplota z trubek",
        "Výstupní teplota z pláště", "Hmotový průtok v trubkách", "Hmotový průtok v plášti",
        "Součinitel prostupu tepla", "Tlaková ztráta v trubkách", "Tlaková ztráta v plášti"};
    return names[f];
}

const char* figureUnit(Figure f)
{
    static constexpr const char* units[kFigureCount] = {"W", "m2", "°C", "°C", "kg/s", "kg/s", "W/m2K", "Pa", "Pa"};
    return units[f];
}

double factorQuantile(double band, double p)
{
    // The inverse normal by bisection on erfc: plenty for a test's handful of points.
    double lo = -10, hi = 10;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (0.5 * std::erfc(-mid / std::numbers::sqrt2) < p ? lo : hi) = mid;
    }
    return std::exp(std::log(1 + band) / kZ95 * (lo + hi) / 2);
}

Result run(const KALVOST& base, const Options& o)
{
    Result r;
    r.seed = o.seed;
    if (o.samples < 1 || o.samples > kMaxSamples) {
        r.error = "Počet vzorků nejistoty musí být 1 až " + std::to_string(kMaxSamples) + ".";
        return r;
    }
    if (!(o.probability > 0 && o.probability < 1)) {
        r.error = "Pravděpodobnost pro rezervu musí ležet mezi 0 a 1.";
        return r;
    }
    const double w = o.foulingSpread < 0 ? accuracy::kFoulingSpread : o.foulingSpread;
    if (!(w < 1)) {
        r.error = "Rozsah zanášení musí být menší než 100 % zadané hodnoty.";
        return r;
    }

    // The deterministic rating: every factor 1, the typed fouling.
    engine::Case nominalCase{base, sampleOptions()};
    nominalCase.record.Faktory = CorrelationFactors{};
    const engine::Result nominal = engine::rate(nominalCase);
    if (!nominal.converged()) {
        const std::string why = nominal.refusal();
        r.error = "Výpočet bez rozptylu nedal platný výměník, nejistotu nelze určit" +
                  (why.empty() ? std::string(".") : ": " + why);
        return r;
    }
    r.nominal = figures(nominal.record, nominal);
    r.areaUnknown = base.IPOM(7) == 1;
    r.main = r.areaUnknown ? Area : Duty;
    if (!r.areaUnknown && base.IPOM(6) != 1) {
        const std::pair<int, Figure> unknowns[] = {{0, TubeFlow}, {1, ShellFlow}, {4, TubeOutlet}, {5, ShellOutlet}};
        for (const auto& [i, f] : unknowns)
            if (base.IPOM(i) == 1) {
                r.main = f;
                break;
            }
    }

    for (size_t c = 0; c < kCorrCount; ++c) {
        const double b = o.bands[c].value_or(accuracy::band(static_cast<Corr>(c), nominal.record));
        if (!(b >= 0 && b <= 10)) {
            r.error = std::string("Rozptyl korelace ") + varKey(c) + " musí být 0 až 1000 %.";
            return r;
        }
        r.bands[c] = b;
        r.sigma[c] = std::log(1 + b) / kZ95;
    }
    r.bands[kFoulingInside] = base.Zneci > 0 ? w : 0;
    r.bands[kFoulingOutside] = base.Zneco > 0 ? w : 0;
    r.sigma[kFoulingInside] = r.bands[kFoulingInside] / std::sqrt(6.0);
    r.sigma[kFoulingOutside] = r.bands[kFoulingOutside] / std::sqrt(6.0);

    const size_t N = static_cast<size_t>(o.samples);
    r.samples = o.samples;
    r.factors.resize(N);
    r.state.assign(N, Failed);
    for (auto& v : r.values)
        v.assign(N, kNaN);

    // Each sample starts from the deterministic solution.
    const KALVOST start = nominal.record;
    std::atomic<size_t> next{0};
    auto sampleLoop = [&] {
        // Each sample is rated in place on the worker's own copy.
        KALVOST k = start;
        engine::Options options = sampleOptions();
        SolverWork scratch;
        options.work = &scratch;
        for (;;) {
            const size_t from = next.fetch_add(kChunk);
            if (from >= N)
                break;
            for (size_t i = from; i < std::min(N, from + kChunk); ++i) {
                const std::array<double, kVarCount> f = drawFactors(o.seed, i, r.sigma);
                r.factors[i] = f;
                try {
                    k = start;
                    std::copy(f.begin(), f.begin() + kCorrCount, k.Faktory.f.begin());
                    k.Zneci = static_cast<float>(start.Zneci * f[kFoulingInside]);
                    k.Zneco = static_cast<float>(start.Zneco * f[kFoulingOutside]);
                    const engine::Result s = engine::rate(k, options);
                    r.state[i] = stateOf(s);
                    if (r.state[i] == Converged) {
                        const auto fig = figures(k, s);
                        for (size_t g = 0; g < kFigureCount; ++g)
                            r.values[g][i] = fig[g];
                    }
                } catch (const std::exception&) {
                    r.state[i] = Failed;  // counted; the figures stay NaN
                }
            }
        }
    };
    // A worker that cannot even copy the record leaves its samples failed (their
    // state's start value); an exception must not leave its thread.
    auto work = [&] {
        try {
            sampleLoop();
        } catch (const std::exception&) {
        }
    };
    unsigned n = o.threads ? o.threads : std::max(1u, std::thread::hardware_concurrency());
    n = static_cast<unsigned>(std::min<size_t>(n, (N + kChunk - 1) / kChunk));
    if (n <= 1) {
        work();
    } else {
        std::vector<std::thread> pool;
        pool.reserve(n);
        for (unsigned t = 0; t < n; ++t)
            pool.emplace_back(work);
        for (auto& t : pool)
            t.join();
    }

    for (int8_t s : r.state) {
        r.converged += s == Converged;
        r.notConverged += s == NotConverged;
        r.impossible += s == Impossible;
        r.failed += s == Failed;
    }
    for (size_t g = 0; g < kFigureCount; ++g) {
        std::vector<double> v;
        v.reserve(N);
        for (size_t i = 0; i < N; ++i)
            if (r.state[i] == Converged)
                v.push_back(r.values[g][i]);
        if (v.empty())
            continue;
        double sum = 0;
        for (double x : v)
            sum += x;
        std::sort(v.begin(), v.end());
        r.bandOf[g] = {quantileSorted(v, 0.05), quantileSorted(v, 0.5), quantileSorted(v, 0.95),
                       sum / static_cast<double>(v.size())};
    }
    meeting(r, o);
    for (size_t g = 0; g < kFigureCount; ++g)
        shares(r, static_cast<Figure>(g));
    return r;
}

namespace {

std::string num(double x)
{
    if (!std::isfinite(x))
        return "-";
    char b[32];
    std::snprintf(b, sizeof b, "%.6g", x);
    return b;
}

std::string pct(double x, int decimals = 1)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.*f %%", decimals, 100 * x);
    return b;
}

}  // namespace

std::string reportText(const Result& r)
{
    const char* nl = "\r\n";
    std::string t;
    t += nl;
    t += "NEJISTOTA VÝSLEDKU (Monte Carlo z rozptylu korelací)";
    t += nl;
    if (!r.ok()) {
        t += r.error + nl;
        return t;
    }
    t += "Vzorků: " + std::to_string(r.samples) + ", semínko " + std::to_string(r.seed) + "; konvergovalo " +
         std::to_string(r.converged) + ", nekonvergovalo " + std::to_string(r.notConverged) + ", nemožných " +
         std::to_string(r.impossible) + ", chyb " + std::to_string(r.failed) + nl;
    t += std::string("Veličina\t\t\t\tbez rozptylu\t5 %\t\tmedián\t\t95 %") + nl;
    for (size_t g = 0; g < kFigureCount; ++g) {
        const Figure f = static_cast<Figure>(g);
        const Band& b = r.bandOf[g];
        t += std::string(figureName(f)) + " (" + figureUnit(f) + ")\t\t" + num(r.nominal[g]) + "\t\t" + num(b.p5) +
             "\t\t" + num(b.median) + "\t\t" + num(b.p95) + nl;
    }
    const int pp = static_cast<int>(std::lround(100 * r.probability));
    if (r.areaUnknown) {
        t += "Pravděpodobnost, že stačí plocha " + num(r.required) + " m2: " + pct(r.probabilityMeets) + nl;
        t += "Plocha potřebná s pravděpodobností " + std::to_string(pp) + " %: " +
             (r.atProbability ? num(*r.atProbability) + " m2, rezerva " + (r.margin ? pct(*r.margin) : "-")
                              : std::string("nelze určit (příliš mnoho vzorků bez výsledku)")) +
             nl;
    } else {
        t += "Pravděpodobnost, že výměník převede " + num(r.required) + " W: " + pct(r.probabilityMeets) + nl;
        t += "Výkon dosažený s pravděpodobností " + std::to_string(pp) + " %: " +
             (r.atProbability ? num(*r.atProbability) + " W (" + (r.margin ? pct(*r.margin) : "-") + ")"
                              : std::string("nelze určit (příliš mnoho vzorků bez výsledku)")) +
             nl;
    }
    const Figure main = r.mainFigure();
    t += std::string("Podíl na rozptylu (") + figureName(main) + "):" + nl;
    std::array<size_t, kVarCount> order{};
    for (size_t v = 0; v < kVarCount; ++v)
        order[v] = v;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return r.share[main][a] > r.share[main][b]; });
    for (size_t v : order)
        if (r.sigma[v] > 0)
            t += "\t" + varName(v) + "\t\t" + pct(r.share[main][v]) + "\t(±" + pct(r.bands[v], 0) + ")" + nl;
    t += "\tnevysvětleno (nelinearita)\t\t" + pct(r.unexplained[main]) + nl;
    t += std::string("Pásma 90 % korelací podle jejich zdrojů (correlations/Accuracy); zanášení trojúhelníkově. ") +
         "Rozptyl je rozptyl korelací vůči jejich datům, ne záruka výsledku." + nl;
    return t;
}

}  // namespace kv::uncertainty
