// Properties of both media at their mean temperatures, and what follows from them.
#include "correlations/Common.h"
#include "model/KALVOST.h"

namespace kv {

using namespace corr;

namespace {

struct MediumProps {
    double rho, mu, lam, cp;
};

MediumProps mediumAt(Proud& p, bool liquid, double T, const Vec22& x)
{
    Smes& s = p.S();
    if (liquid)
        return {prop(s.HustKap(T, x)), prop(s.ViskKap(T, x)), prop(s.VodKap(T, x)), prop(s.CpKap(T, x))};
    return {prop(s.HustPlyn(T, p.P, x)), prop(s.ViskPlyn(T, x)), prop(s.VodPlyn(T, x)), prop(s.CpPlyn(T, x))};
}

}  // namespace

void KALVOST::FyzVlast(bool ProX)
{
    // Member mode: Single + Single stays Single, as the record's arithmetic does.
    if (ProX) {
        Ttrubstr = (m_xx[5] + m_xx[3]) / 2;
        Tplaststr = (m_xx[6] + m_xx[4]) / 2;
    } else {
        Ttrubstr = checked((Ttrubi + Ttrubo) / 2.0f);
        Tplaststr = checked((Tplasti + Tplasto) / 2.0f);
    }

    Proud& tr = *Tr;
    Proud& pl = *Pl;
    const Vec22 xt = composition(tr, tr.S().Nsloz());
    const Vec22 xs = composition(pl, pl.S().Nsloz());

    const double Tt = *Ttrubstr + kKelvin;
    const MediumProps t = mediumAt(tr, TrubKap, Tt, xt);
    HustTr = t.rho;
    ViskTr = t.mu;
    VodTr = t.lam;
    CpTr = t.cp;

    const double Ts = *Tplaststr + kKelvin;
    const MediumProps s = mediumAt(pl, PlastKap, Ts, xs);
    HustPl = s.rho;
    ViskPl = s.mu;
    VodPl = s.lam;
    CpPl = s.cp;

    dHTr = prop(tr.S().VypTeplo(Tt, xt));
    dHPl = prop(pl.S().VypTeplo(Ts, xs));

    TbvT = prop(tr.S().TbvSmes(tr.P, xt)) - kKelvin;
    TbvP = prop(pl.S().TbvSmes(pl.P, xs)) - kKelvin;
    TrbT = prop(tr.S().TrbSmes(tr.P, xt)) - kKelvin;
    TrbP = prop(pl.S().TrbSmes(pl.P, xs)) - kKelvin;

    PrT = cdiv(t.mu * t.cp, t.lam);
    PrP = cdiv(s.mu * s.cp, s.lam);

    const double mt = ProX ? m_xx[1] : tr.m;
    const double ms = ProX ? m_xx[2] : pl.m;
    WTr = checked(mt * t.cp);
    WPl = checked(ms * s.cp);
    Rkap = toSingle(cdiv(mt * t.cp, s.cp * ms));
    if (ProX)
        Pterm = toSingle(cdiv(m_xx[5] - m_xx[3], m_xx[4] - m_xx[3]));
    else
        Pterm = cdivf(Ttrubo - Ttrubi, Tplasti - Ttrubi);

    // Velocities keep their previous values for a record without tubes.
    if (!ProX && (Ntrub == 0 || Dtrubi == 0.0f))
        return;

    double vt = cdiv(4 * mt * Chod, 3.1415 * Ntrub * cpow(Dtrubi, 2) * t.rho);
    // The cross-flow section is Single arithmetic: Dplast = NstredT·Dtrubo gives exactly 0.
    const float section = (Dplast - static_cast<float>(NstredT) * Dtrubo) * dPrep;
    double vs = cdiv(ms, static_cast<double>(section) * s.rho);
    vtrubstr = vt;
    vplaststr = vs;

    if (vs < 0)
        vplaststr = vs = 1e-6;
    if (vt < 0)
        vtrubstr = vt = 1e-6;
    if (Pterm < 0)
        Pterm = 1e-6f;
    if (Rkap < 0)
        Rkap = 1e-6f;

    ReT = cdiv(Dtrubi * vt * t.rho, t.mu);
    ReP = cdiv(Dtrubo * vs * s.rho, s.mu);
    dL = static_cast<double>(cdivf(Dtrubi, L));
}

}  // namespace kv
