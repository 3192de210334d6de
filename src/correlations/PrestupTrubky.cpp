// Heat transfer inside the tubes: the wall temperature from the previous
// coefficients, then the Nusselt number of the flow regime.
#include "correlations/Common.h"
#include "model/KALVOST.h"

#include <algorithm>
#include <cmath>

namespace kv {

using namespace corr;

void KALVOST::PrestupTrubky()
{
    Proud& tr = *Tr;
    const Vec22 xt = composition(tr, tr.S().Nsloz());

    const double tsi = (m_xx[3] + m_xx[5]) / 2;
    const double tso = (m_xx[4] + m_xx[6]) / 2;
    Tsi = tsi;
    Tso = tso;

    // The outer-surface heat flux brought to the inner surface; the sign puts the
    // wall above a heated and below a cooled medium.
    const double twi =
        checked(tsi + cdiv(std::fabs(tsi - tso) * (Zneci + cdiv(1, num(Alfai))) * TrTyp * Kprostup * Dtrubo, Dtrubi));
    Twi = twi;
    const double Tw = twi + kKelvin;
    const double muW = TrubKap ? prop(tr.S().ViskKap(Tw, xt)) : prop(tr.S().ViskPlyn(Tw, xt));
    ViskwTr = muW;

    if (num(dL) < 0)
        dL = 1e-5;

    const double Re = num(ReT);
    const double Pr = num(PrT);
    const double dl = num(dL);
    const double Gz = Re * Pr * dl;
    const double mu = num(ViskTr);
    double nu;
    if (Re < 2300) {
        const double phi = cpow(cdiv(mu, muW), 0.14);
        nu = phi * (3.65 + cdiv(0.0668 * Gz, 1 + 0.045 * cpow(Gz, 0.6667)));
    } else if (Re <= 5000) {
        if (Gz < 12)
            nu = 3.66 * cpow(Re / 2300, clog(Pr) + 2.3);
        else
            nu = 21 * cpow(Pr * dl, 0.33) * cpow(Re / 2300, clog(cdiv(1, dl)) / std::log(10.0));
    } else {
        const double phi = cpow(cdiv(mu, muW), 0.14);
        const double re = std::min(Re, 1000000.0);
        nu = phi * 0.116 * (cpow(re, 0.6667) - 125) * cpow(Pr, 0.3333) * (1 + cpow(dl, 0.6667));
    }
    nu = checked(nu);
    NuT = nu;
    Alfai = cdiv(nu * num(VodTr), Dtrubi) * Faktory[Corr::TubeHeat];

    if (KonstAlfa) {
        Alfai = AlfaiK;
        NuT = cdiv(num(AlfaiK) * Dtrubi, num(VodTr));
    }
    positiveResult(num(Alfai), "Součinitel přestupu tepla uvnitř trubek (W/m2/K)");
}

}  // namespace kv
