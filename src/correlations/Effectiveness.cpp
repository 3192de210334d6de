// Thermal effectiveness of an arrangement between co-current (index 0) and
// counter-current (index 1) flow, and the hyperbolic cotangent it needs.
#include "correlations/Common.h"
#include "model/KALVOST.h"

namespace kv {

double KALVOST::Cotgh(double x)
{
    // Beyond 25 coth is 1 to double precision; the guard spares the exponentials.
    if (x >= 25)
        return 1.0;
    const double ep = cexp(x);
    const double em = cexp(-x);
    return cdiv(ep + em, ep - em);
}

double KALVOST::P_TermUcin(double r, double ksW, double ip)
{
    const double D2 = cpow(1 + r, 2) - 4 * ip * r;
    // Balanced counter-current flow has D = 0; 0.1 keeps the formula finite.
    const double D = D2 > 0 ? csqrt(D2) : 0.1;
    return cdiv(2, checked(1 + r + D * Cotgh(D * ksW / 2)));
}

}  // namespace kv
