// Damped Newton iteration with a finite-difference Jacobian.
#include "proplib/EquationSolver.h"

#include "proplib/LinearSystem.h"

#include "base/RunError.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <exception>
#include <vector>

namespace kv {

namespace {

// Relative finite-difference step. The exchanger's residuals are built from
// single-precision members, which resolve about 1e-7 relative; a step of 1e-3
// moves them by some 10^4 units in the last place, so the Jacobian is not
// drowned in their rounding, while its truncation error stays near 1e-3.
constexpr double kFdStep = 1e-3;
// A column that does not respond at all is tried again with a step this much
// larger, up to twice, before the unknown is taken as having no influence.
constexpr double kFdGrow = 10.0;
constexpr int kFdTries = 3;
// Line search: sufficient decrease of the squared residual norm (Armijo), and
// how many times a trial step is shortened before it is taken as it is.
constexpr double kArmijo = 1e-4;
constexpr int kMaxBacktracks = 10;
// A Newton step below this, relative to its unknown, that the residuals do not
// notice marks their rounding floor (single-precision members hide changes of
// about 1e-5 relative and less).
constexpr double kInvisibleStep = 1e-5;
// Iterations spent polishing a solution that is within the resolution of the
// residuals but not yet within the caller's tolerance.
constexpr int kPolishIterations = 3;

double norm2(const std::vector<double>& F, int n)
{
    double s = 0;
    for (int i = 1; i <= n; ++i)
        s += F[static_cast<size_t>(i)] * F[static_cast<size_t>(i)];
    return s;
}

double maxAbs(const std::vector<double>& F, int n)
{
    double m = 0;
    for (int i = 1; i <= n; ++i)
        m = std::max(m, std::fabs(F[static_cast<size_t>(i)]));
    return m;
}

// True when every change of the unknowns vanishes once they are rounded to
// single precision, the resolution of the members the residuals are built from.
bool belowSinglePrecision(const std::vector<double>& u, const std::vector<double>& du)
{
    for (size_t j = 0; j < u.size(); ++j)
        if (static_cast<float>(u[j] + du[j]) != static_cast<float>(u[j]))
            return false;
    return true;
}


}  // namespace

int16_t EquationSolver::Solve(Residual& obj, int16_t neq, int16_t nunk, int16_t nvar, std::span<double> x,
                              std::span<const int16_t> ip, std::span<double> z, int16_t& status, double tol,
                              double damping, int16_t maxit)
{
    m_summary = SolveSummary{};
    m_summary = solveEquations(obj, neq, nunk, nvar, x, ip, z, tol, damping, maxit, m_work);
    status = m_summary.status;
    return m_summary.iterations;
}

SolveSummary solveEquations(Residual& obj, int16_t neq, int16_t nunk, int16_t nvar, std::span<double> x,
                            std::span<const int16_t> ip, std::span<double> z, double tol, double damping, int16_t maxit)
{
    SolverWork work;
    return solveEquations(obj, neq, nunk, nvar, x, ip, z, tol, damping, maxit, work);
}

SolveSummary solveEquations(Residual& obj, int16_t neq, int16_t nunk, int16_t nvar, std::span<double> x,
                            std::span<const int16_t> ip, std::span<double> z, double tol, double damping, int16_t maxit,
                            SolverWork& w)
{
    SolveSummary summary;
    if (neq < 1 || nunk != neq)
        raise(ErrInvalidCall, "Řešič rovnic potřebuje stejný počet rovnic a neznámých (nejméně jednu).");
    if (nvar < 1 || x.size() < static_cast<size_t>(nvar) + 1)
        raise(ErrSubscript, "Vektor proměnných řešiče je kratší, než udává jeho délka.");
    if (ip.size() < static_cast<size_t>(nunk) + 1)
        raise(ErrSubscript, "Seznam neznámých řešiče je kratší, než udává počet neznámých.");
    if (!(tol >= 0))
        raise(ErrInvalidCall, "Tolerance řešiče nesmí být záporná.");
    const int n = nunk;
    std::vector<size_t>& idx = w.idx;
    idx.assign(static_cast<size_t>(n), 0);
    for (int k = 0; k < n; ++k) {
        const int16_t v = ip[static_cast<size_t>(k + 1)];
        if (v < 1 || v > nvar)
            raise(ErrSubscript, "Seznam neznámých řešiče obsahuje neplatný index " + std::to_string(v) + ".");
        idx[static_cast<size_t>(k)] = static_cast<size_t>(v);
        for (int j = 0; j < k; ++j)
            if (idx[static_cast<size_t>(j)] == static_cast<size_t>(v))
                raise(ErrInvalidCall, "Seznam neznámých řešiče uvádí index " + std::to_string(v) + " dvakrát.");
    }

    // The residual function gets a vector of its own, so that whatever it does
    // to it, the caller's vector changes only in the listed entries.
    w.start.assign(x.begin(), x.end());
    const std::vector<double>& start = w.start;
    std::vector<double>& trial = w.trial;
    trial = start;
    std::vector<double>& F = w.F;
    F.assign(static_cast<size_t>(std::max(n + 1, 4)), 0.0);
    std::vector<double>& Ft = w.Ft;
    Ft = F;
    std::vector<double>& u = w.u;
    std::vector<double>& ut = w.ut;
    std::vector<double>& du = w.du;
    std::vector<double>& scale = w.scale;
    for (std::vector<double>* v : {&u, &ut, &du, &scale})
        v->assign(static_cast<size_t>(n), 0.0);
    for (int k = 0; k < n; ++k) {
        u[static_cast<size_t>(k)] = start[idx[static_cast<size_t>(k)]];
        // Keeps the difference step from shrinking to nothing where an unknown
        // passes through zero on its way to the solution.
        scale[static_cast<size_t>(k)] = 0.01 * std::fabs(u[static_cast<size_t>(k)]);
    }
    std::vector<double>& lastAt = w.lastAt;  // point of the last evaluation
    lastAt.clear();
    // The tolerance never asks for less than the residual function can resolve
    // at the iterate (its resolution() after the evaluation there), so the test
    // is right for balances of any size.
    double tolNow = tol;
    auto resolved = [&] { tolNow = std::max(tol, obj.resolution()); };
    auto eval = [&](const std::vector<double>& at, std::vector<double>& out) {
        trial = start;
        for (int k = 0; k < n; ++k)
            trial[idx[static_cast<size_t>(k)]] = at[static_cast<size_t>(k)];
        std::fill(out.begin(), out.end(), 0.0);
        lastAt = at;  // also when the call fails: the state it left is that of `at`
        obj.FUN(trial, out, neq, z);
        for (int i = 1; i <= n; ++i)
            if (!std::isfinite(out[static_cast<size_t>(i)]))
                raise(ErrOverflow, "Funkce reziduí vrátila neplatné číslo (rovnice " + std::to_string(i) + ").");
    };
    // The residual function's last call is always at the returned iterate, so
    // the state it leaves behind belongs to the solution.
    auto finishAt = [&](int16_t st, int16_t it, const char* msg) {
        if (lastAt != u) {
            eval(u, F);
            resolved();
        }
        for (int k = 0; k < n; ++k)
            x[idx[static_cast<size_t>(k)]] = u[static_cast<size_t>(k)];
        summary.status = st;
        summary.iterations = it;
        summary.finalResidualNorm = maxAbs(F, n);
        summary.tolerance = tolNow;
        summary.message = msg;
        return summary;
    };

    eval(u, F);
    resolved();
    ut = u;
    summary.initialResidualNorm = maxAbs(F, n);

    // The damping constant is the first step fraction and the factor by which a
    // step that does not lower the residuals is shortened; after every step that
    // does, the fraction grows back towards a full Newton step, and after a
    // search that found none it starts again from the damping constant.
    const double d = std::isfinite(damping) && damping > 0 ? damping : 1.0;
    const double shrink = std::min(d, 0.5);
    const double firstStep = std::min(d, 1.0);
    double lambda = firstStep;

    // Converged means within tolNow. An iterate within tolNow but not within
    // tol is kept as the solution found and polished for a few iterations more,
    // as long as the residuals can still fall; the best of them is returned.
    bool reached = false;
    int polishLeft = 0;
    std::vector<double>& best = w.best;
    best.clear();
    double bestNorm = 0;
    auto note = [&] {
        const double m = maxAbs(F, n);
        if (m <= tolNow && (!reached || m < bestNorm)) {
            if (!reached)
                polishLeft = kPolishIterations;
            reached = true;
            best = u;
            bestNorm = m;
        }
    };
    auto finishBest = [&](int16_t it) {
        u = best;
        return finishAt(SolveConverged, it, "Řešení nalezeno s přesností dat (jednoduchá přesnost).");
    };

    std::vector<double>& J = w.J;
    std::vector<double>& rhs = w.rhs;
    J.assign(static_cast<size_t>(n * n), 0.0);
    rhs.assign(static_cast<size_t>(n), 0.0);
    int16_t it = 0;
    for (;;) {
        if (maxAbs(F, n) <= tol)
            return finishAt(SolveConverged, it, "Řešení nalezeno.");
        note();
        if (reached && (polishLeft-- <= 0 || it >= maxit))
            return finishBest(it);
        if (it >= maxit)
            return finishAt(SolveIterationLimit, it, "Překročen maximální počet iterací.");
        ++it;

        // A residual function may carry state from one call to the next (the
        // exchanger takes its wall temperature from the coefficients of the
        // previous call), so the base of the difference quotients is evaluated
        // afresh right before them: base and shifted points then see the same state.
        eval(u, F);
        resolved();
        if (maxAbs(F, n) <= tol)
            return finishAt(SolveConverged, it, "Řešení nalezeno.");
        note();
        const double phi = norm2(F, n);

        // Forward-difference Jacobian, each step scaled to its unknown.
        for (int j = 0; j < n; ++j) {
            const size_t sj = static_cast<size_t>(j);
            const double size = std::max(std::fabs(u[sj]), scale[sj]);
            double h = kFdStep * (size > 0.0 ? size : 1.0);
            bool moved = false;
            for (int attempt = 0; attempt < kFdTries && !moved; ++attempt, h *= kFdGrow) {
                ut = u;
                ut[sj] = u[sj] + h;
                const double hs = ut[sj] - u[sj];
                eval(ut, Ft);
                for (int i = 0; i < n; ++i) {
                    const double dfi = Ft[static_cast<size_t>(i + 1)] - F[static_cast<size_t>(i + 1)];
                    J[static_cast<size_t>(i * n + j)] = dfi / hs;
                    moved = moved || dfi != 0.0;
                }
            }
            if (!moved)
                return reached ? finishBest(it)
                               : finishAt(SolveSingular, it, "Singulární soustava: neznámá nemá na rezidua vliv.");
        }
        for (int i = 0; i < n; ++i)
            rhs[static_cast<size_t>(i)] = -F[static_cast<size_t>(i + 1)];
        w.Jf = J;
        w.rhsf = rhs;
        if (!solveLinearSystem(w.Jf, w.rhsf, n, du))
            return reached ? finishBest(it) : finishAt(SolveSingular, it, "Singulární Jacobiho matice.");

        // The single-precision floor: when the full Newton step is so small that
        // it no longer changes the unknowns at single precision (the resolution of
        // the members the residuals are built from), or the residuals do not see
        // it at all, and taking it does not lower the residuals, they are at their
        // rounding level and cannot fall further: the solution is exact to the
        // precision of the data, although the tolerance may lie below that level.
        bool tiny = true;
        for (int k = 0; k < n && tiny; ++k) {
            const size_t sk = static_cast<size_t>(k);
            tiny = std::fabs(du[sk]) <= kInvisibleStep * std::max(std::fabs(u[sk]), scale[sk]);
        }
        const bool belowSingle = tiny && belowSinglePrecision(u, du);

        bool accepted = false;
        double step = lambda;
        std::exception_ptr failure;
        for (int bt = 0; bt <= kMaxBacktracks; ++bt) {
            for (int k = 0; k < n; ++k)
                ut[static_cast<size_t>(k)] = u[static_cast<size_t>(k)] + step * du[static_cast<size_t>(k)];
            // A trial step can leave the region where the residuals are defined
            // (a flow through zero, a temperature cross); that step is too long,
            // not a failure of the problem, as long as a shorter one works.
            try {
                eval(ut, Ft);
                failure = nullptr;
            } catch (const RunError&) {
                failure = std::current_exception();
                if (bt < kMaxBacktracks)
                    step *= shrink;
                continue;
            }
            const double phit = norm2(Ft, n);
            if (phit <= (1.0 - 2.0 * kArmijo * step) * phi) {
                accepted = true;
                break;
            }
            // At the rounding floor nothing more can be gained by polishing.
            if (reached && tiny && (belowSingle || std::equal(Ft.begin() + 1, Ft.begin() + n + 1, F.begin() + 1)))
                return finishBest(it);
            if (bt < kMaxBacktracks)
                step *= shrink;
        }
        if (failure) {
            if (reached)
                return finishBest(it);
            std::rethrow_exception(failure);
        }
        // A step that did not lower the residuals is still taken (at its shortest),
        // so that rounding noise near the solution cannot stall the iteration.
        u = ut;
        F = Ft;
        resolved();
        lambda = accepted ? std::min(1.0, step / shrink) : firstStep;
    }
}

}  // namespace kv
