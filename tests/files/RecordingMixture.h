#pragma once
// A mixture that remembers its components and logs every set-up call, with
// water-like properties, so the load order and a save/load round trip can be seen.
#include "base/RunError.h"
#include "model/KALVOST.h"
#include "proplib/Mixture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kvtest {

inline std::string componentName(int32_t number)
{
    static const std::map<int32_t, std::string> names = {
        {1, "voda"}, {2, "methanol"}, {3, "ethanol"}, {17, "benzen"}, {120, "toluen"}};
    auto it = names.find(number);
    return it == names.end() ? "látka " + std::to_string(number) : it->second;
}

class RecordingMixture final : public kv::Smes {
public:
    std::unique_ptr<kv::Smes> clone() const override { return std::make_unique<RecordingMixture>(*this); }
    std::vector<std::string>* log = nullptr;  // shared between both sides when wanted
    std::string side;                         // prefix of the log lines
    std::vector<int32_t> numbers;             // numbers[i-1]: component i
    int32_t nactiFydResult = 1;
    bool failProperties = false;

    RecordingMixture(std::vector<std::string>* l = nullptr, std::string s = {}) : log(l), side(std::move(s)) {}

    void note(const std::string& s)
    {
        if (log)
            log->push_back(side + s);
    }

    void ResetujSmes() override { numbers.clear(); }
    void ZadejSmes() override {}
    void Inifyd() override {}
    int16_t ZadejSloz(int16_t&, kv::Vec22&, kv::Vec22&, const std::string&) override { return -1; }
    int16_t Nsloz() const override { return static_cast<int16_t>(numbers.size()); }
    void setNsloz(int16_t n) override
    {
        note("Nsloz=" + std::to_string(n));
        numbers.resize(static_cast<size_t>(n < 0 ? 0 : n), 0);
    }
    std::string Nazev(int i) const override { return componentName(CisloSlozky(i)); }
    int32_t CisloSlozky(int i) const override
    {
        return i >= 1 && i <= static_cast<int>(numbers.size()) ? numbers[static_cast<size_t>(i - 1)] : 0;
    }
    void ZadejSlozku(int i, int32_t n) override
    {
        note("ZadejSlozku(" + std::to_string(i) + "," + std::to_string(n) + ")");
        if (i < 1)
            return;
        if (n == 0) {
            numbers.resize(static_cast<size_t>(i - 1), 0);
            return;
        }
        if (static_cast<int>(numbers.size()) < i)
            numbers.resize(static_cast<size_t>(i), 0);
        numbers[static_cast<size_t>(i - 1)] = n;
    }
    void PripravSmes() override { note("PripravSmes"); }
    std::string TextSmesi() const override
    {
        const_cast<RecordingMixture*>(this)->note("TextSmesi?");
        return text;
    }
    void setTextSmesi(const std::string& t) override
    {
        note("TextSmesi=" + t);
        text = t;
    }
    int32_t NactiFyd() override
    {
        note("NactiFyd");
        return nactiFydResult;
    }

    double p(double v) const
    {
        if (failProperties)
            kv::raise(kv::ErrAutomation, "Vlastnosti látek nejsou k dispozici");
        return v;
    }
    double HustKap(double, const kv::Vec22&) override { return p(990); }
    double HustPlyn(double, double, const kv::Vec22&) override { return p(1.2); }
    double ViskKap(double, const kv::Vec22&) override { return p(6e-4); }
    double ViskPlyn(double, const kv::Vec22&) override { return p(1.8e-5); }
    double VodKap(double, const kv::Vec22&) override { return p(0.63); }
    double VodPlyn(double, const kv::Vec22&) override { return p(0.026); }
    double CpKap(double, const kv::Vec22&) override { return p(4180); }
    double CpPlyn(double, const kv::Vec22&) override { return p(1005); }
    double VypTeplo(double, const kv::Vec22&) override { return p(2.26e6); }
    double TbvSmes(double, const kv::Vec22&) override { return p(373.15); }
    double TrbSmes(double, const kv::Vec22&) override { return p(373.15); }

    std::string text;
};

// Gives both streams recording mixtures; returns them for inspection.
struct Recorders {
    RecordingMixture* tube;
    RecordingMixture* shell;
};
inline Recorders useRecorders(kv::KALVOST& k, std::vector<std::string>* log = nullptr)
{
    auto t = std::make_unique<RecordingMixture>(log, "Tr.");
    auto s = std::make_unique<RecordingMixture>(log, "Pl.");
    Recorders r{t.get(), s.get()};
    k.Tr->setMixture(std::move(t));
    k.Pl->setMixture(std::move(s));
    return r;
}

}  // namespace kvtest
