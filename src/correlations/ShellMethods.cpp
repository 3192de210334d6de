#include "correlations/ShellMethods.h"

#include "model/KALVOST.h"

#include <array>
#include <string>

namespace kv {

// Each method's balance coefficient, in its own file.
std::optional<double> tubeBankBalance(const KALVOST& k);      // PrestupPlast.cpp
std::optional<double> bellDelawareBalance(const KALVOST& k);  // ShellMethodBellDelaware.cpp

namespace {

// The registration: one line a method. The first is the classic one.
const std::array kMethods = std::to_array<ShellMethod>({
    {kClassicShellMethod, "metoda KV", "KV method", kTextKvDrives, tubeBankBalance},
    {kBellDelawareMethod, "Bell-Delaware", "Bell-Delaware", kTextBdDrives, bellDelawareBalance},
});

bool sameAscii(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

}  // namespace

std::span<const ShellMethod> shellMethods() { return kMethods; }

const ShellMethod* findShellMethod(std::string_view name)
{
    for (const ShellMethod& m : kMethods)
        if (sameAscii(m.name, name))
            return &m;
    return nullptr;
}

const ShellMethod* findShellMethodCzech(std::string_view czech)
{
    for (const ShellMethod& m : kMethods)
        if (czech == m.czech)
            return &m;
    return nullptr;
}

const ShellMethod& shellMethod(const KALVOST& k)
{
    const ShellMethod* m = findShellMethod(k.PlastMetoda);
    return m ? *m : kMethods[0];
}

std::string shellMethodNames()
{
    std::string s;
    for (const ShellMethod& m : kMethods)
        s += (s.empty() ? "" : ", ") + std::string(m.name);
    return s;
}

bool bellDelawareDrivesBalance(const KALVOST& k)
{
    return shellMethod(k).name == std::string_view(kBellDelawareMethod);
}

}  // namespace kv
