// Until the property library lands a stream owns a mixture without components,
// which refuses every property request.
#include "model/Mixture.h"
#include "model/RunError.h"

namespace kv {
namespace {
class NoMixture final : public Smes {
public:
    void ResetujSmes() override { n = 0; }
    void ZadejSmes() override {}
    void Inifyd() override {}
    int16_t ZadejSloz(int16_t&, Vec22&, Vec22&, const std::string&) override { return -1; }
    int16_t Nsloz() const override { return n; }
    void setNsloz(int16_t v) override { n = v; }
    std::string Nazev(int) const override { return {}; }
    int32_t CisloSlozky(int) const override { return 0; }
    void ZadejSlozku(int, int32_t) override {}
    void PripravSmes() override {}
    std::string TextSmesi() const override { return text; }
    void setTextSmesi(const std::string& t) override { text = t; }
    int32_t NactiFyd() override { return 0; }
    [[noreturn]] static double none() { raise(ErrAutomation, "Knihovna vlastností látek není k dispozici"); }
    double HustKap(double, const Vec22&) override { none(); }
    double HustPlyn(double, double, const Vec22&) override { none(); }
    double ViskKap(double, const Vec22&) override { none(); }
    double ViskPlyn(double, const Vec22&) override { none(); }
    double VodKap(double, const Vec22&) override { none(); }
    double VodPlyn(double, const Vec22&) override { none(); }
    double CpKap(double, const Vec22&) override { none(); }
    double CpPlyn(double, const Vec22&) override { none(); }
    double VypTeplo(double, const Vec22&) override { none(); }
    double TbvSmes(double, const Vec22&) override { none(); }
    double TrbSmes(double, const Vec22&) override { none(); }
    int16_t n = 0;
    std::string text;
};
}  // namespace

std::unique_ptr<Smes> createMixture() { return std::make_unique<NoMixture>(); }
}  // namespace kv
