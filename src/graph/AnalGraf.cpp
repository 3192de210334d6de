#include "graph/AnalGraf.h"

#include <algorithm>
#include <vector>

namespace kv {

namespace {
constexpr const char* kNezname[9] = {
    "",
    "Hmot.průtok trubky",
    "Hmot.průtok plášť",
    "Vstup.tepl. trubky",
    "Vstup.tepl plášť",
    "Výstup.tepl. trubky",
    "Výstup.tepl plášť",
    "Převedené teplo (W)",
    "Teplosměnná plocha (m2)",
};
constexpr const char* kPevne[4] = {
    "Termická účinnost P",
    "Celkový koef. prostupu tepla",
    "Tlaková ztráta v trubkách ",
    "Tlaková ztráta v plášti",
};
}  // namespace

const char* grafNazevNezname(int xxIndex) { return xxIndex >= 1 && xxIndex <= 8 ? kNezname[xxIndex] : ""; }

std::array<std::string, kGrafVoleb> grafPopisy(const AnalState& s, const std::array<std::string, kGrafVoleb>& previous)
{
    std::array<std::string, kGrafVoleb> r = previous;
    for (size_t i = 1; i <= 3; ++i) {
        const int ip = s.AnalIp[i];
        if (ip >= 1 && ip <= 8)
            r[i - 1] = kNezname[ip];
    }
    for (size_t i = 0; i < 4; ++i)
        r[3 + i] = kPevne[i];
    return r;
}

double grafHodnota(const AnalBod& b, int volba)
{
    switch (volba) {
        case 0:
            return b.u1;
        case 1:
            return b.u2;
        case 2:
            return b.u3;
        case 3:
            return b.Pterm;
        case 4:
            return b.Kprostup;
        case 5:
            return b.dPtr;
        case 6:
            return b.dPpl;
        default:
            return 0;
    }
}

void nastavGrafAnalyzy(GrafXY& g, const AnalState& s, int volba, const std::string& nazev)
{
    const int n = std::min<int>(s.AnalPocet, kAnalMaxBodu);
    std::vector<double> x, y;
    for (int i = 1; i <= n; ++i) {
        x.push_back(s.AnalVysl[static_cast<size_t>(i)].x);
        y.push_back(grafHodnota(s.AnalVysl[static_cast<size_t>(i)], volba));
    }
    g.Add(x, y, 0, n - 1);
    g.PopisX = s.AnalNazev;
    g.PopisY = nazev;
    g.setBody(1, 1);
    // The engine's unit size is a dot under the line; these squares are seen.
    g.setVelBodu(100);
    g.setSilaCar(2);
}

}  // namespace kv
