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

// Interim utility operations and solver until the property library lands.
#include "model/proplib/CompositionDialog.h"
#include "model/proplib/EquationSolver.h"
#include "model/proplib/Utility.h"

#include <cstdio>
#include <cstdlib>

namespace kv {
namespace {
CompositionDialog* g_dialog = nullptr;
}
void setCompositionDialog(CompositionDialog* d) { g_dialog = d; }
CompositionDialog* compositionDialog() { return g_dialog; }

void initUtility() {}

int16_t readNumber(const std::string& text, std::string& textOut, double& value)
{
    std::string s = text;
    for (auto& ch : s)
        if (ch == ',')
            ch = '.';
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end == s.c_str())
        return 1;
    while (*end == ' ')
        ++end;
    if (*end != '\0')
        return 1;
    value = v;
    textOut = text;
    return 0;
}

std::string formatNumber(double x)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", x);
    return buf;
}
std::string formatNumber(float x) { return formatNumber(static_cast<double>(x)); }
std::string formatNumber(int16_t x) { return std::to_string(x); }
std::string formatNumber(const Result& x) { return x ? formatNumber(*x) : std::string(); }

EquationSolver& EquationSolver::instance()
{
    static EquationSolver s;
    return s;
}

int16_t EquationSolver::Solve(Residual&, int16_t, int16_t, int16_t, std::span<double>, std::span<const int16_t>,
                              std::span<double>, int16_t&, double, double, int16_t)
{
    raise(ErrInvalidCall, "Řešič rovnic není dosud k dispozici");
}
}  // namespace kv
