#pragma once
// Dense linear systems: the Newton steps of the equation solver and the
// least-squares fits of the uncertainty rating.
#include <vector>

namespace kv {

// Solves J d = rhs (n x n, row-major) by Gaussian elimination with partial
// pivoting on the row-equilibrated system; false when J is singular or d not
// finite. J and rhs are overwritten.
bool solveLinearSystem(std::vector<double>& J, std::vector<double>& rhs, int n, std::vector<double>& d);

}  // namespace kv
