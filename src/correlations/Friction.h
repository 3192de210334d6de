#pragma once
// Friction factor of a rough pipe: the Colebrook equation
// 1/s = -0.8686 ln(EPS/(3.71 d) + 2.51/(Re s)), s = sqrt(lambda), by Newton.

namespace kv {

// From lambda = 0.1 Newton settles in a handful of steps; this many means never.
inline constexpr int kColebrookMaxIterations = 200;

// Raises error 5 with a description naming Re, d and EPS when maxIterations
// steps do not settle s to 1e-5 relative.
double colebrookFriction(double Re, double d, double EPS, int maxIterations = kColebrookMaxIterations);

}  // namespace kv
