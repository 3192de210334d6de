// LMTD correction of 1-2N shells and shells in series.
#include "correlations/ShellsInSeries.h"

#include <cmath>
#include <cstdio>

namespace kv::tcross {

namespace {
bool nearOne(double R) { return std::fabs(R - 1) < 1e-6; }

bool acceptable(double P1, double R)
{
    const std::optional<double> F = fOneShell(P1, R);
    return F && *F >= kFMin && P1 < kPNearMax * pMax(R);
}

std::string number(const char* picture, double v)
{
    char text[64];
    std::snprintf(text, sizeof text, picture, v);
    return text;
}
}  // namespace

double pMax(double R) { return 2 / (1 + R + std::sqrt(R * R + 1)); }

std::optional<double> fOneShell(double P, double R)
{
    if (!(P > 0 && R > 0) || P >= pMax(R))
        return std::nullopt;
    const double S = std::sqrt(R * R + 1);
    const double den = std::log((2 - P * (R + 1 - S)) / (2 - P * (R + 1 + S)));
    if (!(den > 0))
        return std::nullopt;
    if (nearOne(R))
        return S * P / (1 - P) / den;
    return S / (R - 1) * std::log((1 - P) / (1 - P * R)) / den;
}

double pPerShell(double P, double R, int N)
{
    if (nearOne(R))
        return P / (N - (N - 1) * P);
    const double y = std::pow((1 - P * R) / (1 - P), 1.0 / N);
    return (1 - y) / (R - y);
}

std::optional<double> fShells(double P, double R, int N) { return fOneShell(pPerShell(P, R, N), R); }

Advice check(double P, double R)
{
    Advice a;
    a.F = fOneShell(P, R);
    a.cross = !acceptable(P, R);
    if (!a.cross)
        return a;
    a.shells = 0;
    for (int n = 2; n <= kMaxShells; ++n) {
        if (acceptable(pPerShell(P, R, n), R)) {
            a.shells = n;
            a.Fn = fShells(P, R, n);
            break;
        }
    }
    char text[320], en[320];
    const char* head = a.F ? "Teplotní křížení: opravný součinitel F = %.3f (P = %.3f, R = %.3f)"
                           : "Teplotní křížení: jeden plášť nedosáhne P = %.3f při R = %.3f%s";
    const char* headEn = a.F ? "Temperature cross: correction factor F = %.3f (P = %.3f, R = %.3f)"
                             : "Temperature cross: one shell does not reach P = %.3f at R = %.3f%s";
    Finding& f = a.finding;
    f.code = "temperature-cross";
    f.severity = Severity::Warning;
    if (a.F && *a.F >= kFMin) {
        // F itself is still good; the shell works on the steep end of its F curve
        // (near Pmax), which is no cross of the temperatures and is named as such.
        std::snprintf(text, sizeof text,
                      "Blízko meze jednoho pláště: P = %.3f je nad %.0f %% nejvyšší možné %.3f (R = %.3f), "
                      "opravný součinitel F = %.3f zde prudce klesá",
                      P, kPNearMax * 100, pMax(R), R, *a.F);
        std::snprintf(en, sizeof en,
                      "Near the limit of one shell: P = %.3f is above %.0f %% of the highest possible %.3f "
                      "(R = %.3f), the correction factor F = %.3f falls steeply here",
                      P, kPNearMax * 100, pMax(R), R, *a.F);
        f.code = "near-shell-limit";
        f.params = {{"P", number("%.3f", P)},
                    {"limit_pct", number("%.0f", kPNearMax * 100)},
                    {"Pmax", number("%.3f", pMax(R))},
                    {"R", number("%.3f", R)},
                    {"F", number("%.3f", *a.F)}};
    } else if (a.F) {
        std::snprintf(text, sizeof text, head, *a.F, P, R);
        std::snprintf(en, sizeof en, headEn, *a.F, P, R);
        f.params = {{"F", number("%.3f", *a.F)}, {"P", number("%.3f", P)}, {"R", number("%.3f", R)}};
    } else {
        std::snprintf(text, sizeof text, head, P, R, "");
        std::snprintf(en, sizeof en, headEn, P, R, "");
        f.params = {{"P", number("%.3f", P)}, {"R", number("%.3f", R)}};
    }
    f.text = text;
    f.english = en;
    if (a.shells > 0) {
        std::snprintf(text, sizeof text, "; potřebné %d pláště v sérii, F = %.3f", a.shells, *a.Fn);
        std::snprintf(en, sizeof en, "; %d shells in series needed, F = %.3f", a.shells, *a.Fn);
        f.params.insert(f.params.end(), {{"shells", std::to_string(a.shells)}, {"F_series", number("%.3f", *a.Fn)}});
    } else {
        std::snprintf(text, sizeof text, "; ani %d plášťů v sérii nestačí, zvolte protiproud", kMaxShells);
        std::snprintf(en, sizeof en, "; not even %d shells in series suffice, choose counter-flow", kMaxShells);
        f.params.emplace_back("shells_tried", std::to_string(kMaxShells));
    }
    f.text += text;
    f.english += en;
    a.message = f.text;
    return a;
}

}  // namespace kv::tcross
