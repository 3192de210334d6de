#pragma once
// A mixture with fixed, hand-checkable properties (water-like by default), so a
// formula can be verified by hand without the property library.
#include "model/KALVOST.h"
#include "proplib/Mixture.h"

#include <memory>
#include <string>
#include <vector>

namespace kvtest {

struct FakeProps {
    double rhoL = 990.0, muL = 6.0e-4, lamL = 0.63, cpL = 4180.0, dH = 2.26e6;
    double rhoG = 1.2, muG = 1.8e-5, lamG = 0.026, cpG = 1005.0;
    double Tbub = 373.15, Tdew = 373.15;  // K
    double muWallFactor = 1.0;            // viscosity scale per K is not modelled
};

class FakeMixture final : public kv::Smes {
public:
    std::unique_ptr<kv::Smes> clone() const override { return std::make_unique<FakeMixture>(*this); }
    explicit FakeMixture(FakeProps p = {}, std::vector<std::string> names = {"voda"})
        : props(p), m_names(std::move(names)), m_n(static_cast<int16_t>(m_names.size()))
    {
    }
    FakeProps props;
    int calls = 0;  // property evaluations, to see how often a routine asks

    void ResetujSmes() override { m_n = 0; }
    void ZadejSmes() override {}
    void Inifyd() override {}
    int16_t ZadejSloz(int16_t&, kv::Vec22& xm, kv::Vec22& xh, const std::string&) override
    {
        xm[1] = xh[1] = 1.0;
        return 1;
    }
    int16_t Nsloz() const override { return m_n; }
    void setNsloz(int16_t n) override { m_n = n; }
    std::string Nazev(int i) const override
    {
        return i >= 1 && i <= static_cast<int>(m_names.size()) ? m_names[static_cast<size_t>(i - 1)] : "";
    }
    int32_t CisloSlozky(int i) const override { return i; }
    void ZadejSlozku(int, int32_t) override {}
    void PripravSmes() override {}
    std::string TextSmesi() const override { return m_text; }
    void setTextSmesi(const std::string& t) override { m_text = t; }
    int32_t NactiFyd() override { return 1; }

    double HustKap(double, const kv::Vec22&) override { return ++calls, props.rhoL; }
    double HustPlyn(double, double, const kv::Vec22&) override { return ++calls, props.rhoG; }
    double ViskKap(double, const kv::Vec22&) override { return ++calls, props.muL; }
    double ViskPlyn(double, const kv::Vec22&) override { return ++calls, props.muG; }
    double VodKap(double, const kv::Vec22&) override { return ++calls, props.lamL; }
    double VodPlyn(double, const kv::Vec22&) override { return ++calls, props.lamG; }
    double CpKap(double, const kv::Vec22&) override { return ++calls, props.cpL; }
    double CpPlyn(double, const kv::Vec22&) override { return ++calls, props.cpG; }
    double VypTeplo(double, const kv::Vec22&) override { return ++calls, props.dH; }
    double TbvSmes(double, const kv::Vec22&) override { return ++calls, props.Tbub; }
    double TrbSmes(double, const kv::Vec22&) override { return ++calls, props.Tdew; }

private:
    std::vector<std::string> m_names;
    int16_t m_n;
    std::string m_text;
};

// Gives both streams of k fake mixtures with one component of fraction 1.
inline void useFakeMixtures(kv::KALVOST& k, FakeProps tube = {}, FakeProps shell = {})
{
    k.Tr->setMixture(std::make_unique<FakeMixture>(tube));
    k.Pl->setMixture(std::make_unique<FakeMixture>(shell));
    k.Tr->setXm(1, 1.0);
    k.Tr->setXh(1, 1.0);
    k.Pl->setXm(1, 1.0);
    k.Pl->setXh(1, 1.0);
}

}  // namespace kvtest
