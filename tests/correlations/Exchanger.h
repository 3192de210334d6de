#pragma once
// Exchangers and mixtures shared by the correlation and solver tests.
#include "base/RunError.h"
#include "model/KALVOST.h"
#include "support/Errors.h"
#include "support/FakeMixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kvtest {

// A mixture whose viscosity falls with temperature (mu = base * 350 K / T) and
// which remembers every question, so a test sees at which temperature, pressure
// and composition a routine asked.
class ProbeMixture final : public kv::Smes {
public:
    std::unique_ptr<kv::Smes> clone() const override { return std::make_unique<ProbeMixture>(*this); }
    explicit ProbeMixture(FakeProps p = {}, int16_t n = 1) : props(p), m_n(n) {}
    struct Call {
        std::string what;
        double T;  // K (the pressure for TbvSmes/TrbSmes)
        double P;
        kv::Vec22 x;
    };
    FakeProps props;
    std::vector<Call> calls;

    static double mu(double base, double T) { return base * 350.0 / T; }

    void ResetujSmes() override { m_n = 0; }
    void ZadejSmes() override {}
    void Inifyd() override {}
    int16_t ZadejSloz(int16_t&, kv::Vec22&, kv::Vec22&, const std::string&) override { return -1; }
    int16_t Nsloz() const override { return m_n; }
    void setNsloz(int16_t n) override { m_n = n; }
    std::string Nazev(int) const override { return "sonda"; }
    int32_t CisloSlozky(int i) const override { return i; }
    void ZadejSlozku(int, int32_t) override {}
    void PripravSmes() override {}
    std::string TextSmesi() const override { return {}; }
    void setTextSmesi(const std::string&) override {}
    int32_t NactiFyd() override { return 1; }

    double HustKap(double T, const kv::Vec22& x) override { return answer("HustKap", T, 0, x, props.rhoL); }
    double HustPlyn(double T, double P, const kv::Vec22& x) override { return answer("HustPlyn", T, P, x, props.rhoG); }
    double ViskKap(double T, const kv::Vec22& x) override { return answer("ViskKap", T, 0, x, mu(props.muL, T)); }
    double ViskPlyn(double T, const kv::Vec22& x) override { return answer("ViskPlyn", T, 0, x, mu(props.muG, T)); }
    double VodKap(double T, const kv::Vec22& x) override { return answer("VodKap", T, 0, x, props.lamL); }
    double VodPlyn(double T, const kv::Vec22& x) override { return answer("VodPlyn", T, 0, x, props.lamG); }
    double CpKap(double T, const kv::Vec22& x) override { return answer("CpKap", T, 0, x, props.cpL); }
    double CpPlyn(double T, const kv::Vec22& x) override { return answer("CpPlyn", T, 0, x, props.cpG); }
    double VypTeplo(double T, const kv::Vec22& x) override { return answer("VypTeplo", T, 0, x, props.dH); }
    double TbvSmes(double P, const kv::Vec22& x) override { return answer("TbvSmes", P, P, x, props.Tbub); }
    double TrbSmes(double P, const kv::Vec22& x) override { return answer("TrbSmes", P, P, x, props.Tdew); }

    const Call* last(const std::string& what) const
    {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->what == what)
                return &*it;
        return nullptr;
    }

private:
    double answer(const char* what, double T, double P, const kv::Vec22& x, double v)
    {
        calls.push_back({what, T, P, x});
        return v;
    }
    int16_t m_n;
};

inline ProbeMixture& useProbe(kv::Proud& p, FakeProps props = {}, int16_t n = 1)
{
    auto m = std::make_unique<ProbeMixture>(props, n);
    ProbeMixture& ref = *m;
    p.setMixture(std::move(m));
    return ref;
}

// Hot water in the tubes (3 kg/s, 80 °C in), cold water in the shell (4 kg/s,
// 20 °C in), 100 tubes 25/21 mm of 3 m in two passes, staggered bundle, baffles
// every 0.3 m. Outlet temperatures and duty hold rough estimates; nothing ticked.
inline void waterWater(kv::KALVOST& k)
{
    useFakeMixtures(k);
    k.Tr->m = 3.0;
    k.Pl->m = 4.0;
    k.Tr->P = 300000;
    k.Pl->P = 300000;
    k.Ttrubi = 80;
    k.Ttrubo = 50;
    k.Tplasti = 20;
    k.Tplasto = 40;
    k.Q = 400000;
    k.Dplast = 0.3f;
    k.Dtrubi = 0.021f;
    k.Dtrubo = 0.025f;
    k.L = 3;
    k.Ntrub = 100;
    k.Chod = 2;
    k.Plocha = static_cast<float>(k.Ntrub * kv::kPi3 * k.Dtrubo * k.L);
    k.sT = 0.032f;
    k.sL = 0.0277f;
    k.Zneci = 0.0002f;
    k.Zneco = 0.0002f;
    k.dPrep = 0.3f;
    k.hPrep = 0.75f;
    k.NstredT = 10;
    k.NstredL = 10;
    k.Uspor = 0;
    k.TrubKap = true;
    k.PlastKap = true;
    k.Vodw = 50;
    k.HrdloPli = k.HrdloPlo = k.HrdloTri = k.HrdloTro = 0.1f;
    k.Drsnost = 1e-5f;
    k.indProti = 0.5f;
    k.Natok = 1;
    k.TrTyp = -1;
    k.PlTyp = 1;
}

// The same bundle in a 0.4 m shell, which holds it: Sinnott's bundle-diameter
// relation gives about 100 such tubes there and 52 in the 0.3 m shell above
// (kept for the correlation tests' hand values), so whatever goes through the
// design-data check starts from this one.
inline void waterWaterInShell(kv::KALVOST& k)
{
    waterWater(k);
    k.Dplast = 0.4f;
}

}  // namespace kvtest
