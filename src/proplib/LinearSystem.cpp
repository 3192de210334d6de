#include "proplib/LinearSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kv {

namespace {
// Pivot, relative to its equilibrated row, below which the system is singular.
constexpr double kSingularPivot = 1e-10;
}  // namespace

bool solveLinearSystem(std::vector<double>& J, std::vector<double>& rhs, int n, std::vector<double>& d)
{
    const size_t N = static_cast<size_t>(n);
    for (size_t i = 0; i < N; ++i) {
        double m = 0;
        for (size_t j = 0; j < N; ++j)
            m = std::max(m, std::fabs(J[i * N + j]));
        if (!(m > 0) || !std::isfinite(m))
            return false;
        for (size_t j = 0; j < N; ++j)
            J[i * N + j] /= m;
        rhs[i] /= m;
    }
    for (size_t k = 0; k < N; ++k) {
        size_t p = k;
        for (size_t i = k + 1; i < N; ++i)
            if (std::fabs(J[i * N + k]) > std::fabs(J[p * N + k]))
                p = i;
        if (!(std::fabs(J[p * N + k]) > kSingularPivot))
            return false;
        if (p != k) {
            for (size_t j = 0; j < N; ++j)
                std::swap(J[k * N + j], J[p * N + j]);
            std::swap(rhs[k], rhs[p]);
        }
        for (size_t i = k + 1; i < N; ++i) {
            const double f = J[i * N + k] / J[k * N + k];
            for (size_t j = k; j < N; ++j)
                J[i * N + j] -= f * J[k * N + j];
            rhs[i] -= f * rhs[k];
        }
    }
    d.assign(N, 0.0);
    for (size_t k = N; k-- > 0;) {
        double s = rhs[k];
        for (size_t j = k + 1; j < N; ++j)
            s -= J[k * N + j] * d[j];
        d[k] = s / J[k * N + k];
        if (!std::isfinite(d[k]))
            return false;
    }
    return true;
}

}  // namespace kv
