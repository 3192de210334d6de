#include "solver/SolveSteps.h"

#include "base/CheckedMath.h"
#include "base/RunError.h"
#include "base/Format.h"
#include "model/TubeCount.h"
#include "proplib/Utility.h"
#include "solver/Balance.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace kv {

namespace {

// The four nozzles with the captions of their fields.
std::array<std::pair<float, const char*>, 4> nozzleDiameters(const KALVOST& k)
{
    return {{{k.HrdloPli, "Průměr vstupního hrdla pláště"},
             {k.HrdloPlo, "Průměr výstupního hrdla pláště"},
             {k.HrdloTri, "Průměr vstupního hrdla trubky"},
             {k.HrdloTro, "Průměr výstupního hrdla trubky"}}};
}

}  // namespace

// Negative fouling or wall resistance, no centre row or baffle spacing give
// negative K, area and pressure drops; a roughness of the bore, a nozzle of no
// diameter or tubes touching each other end in a failed pressure-drop step.
std::vector<std::string> constructionProblems(const KALVOST& k, bool pitches)
{
    std::vector<std::string> r;
    if (k.Zneci < 0.0f)
        r.emplace_back("Faktor znečištění uvnitř trubek nesmí být záporný.");
    if (k.Zneco < 0.0f)
        r.emplace_back("Faktor znečištění vně trubek nesmí být záporný.");
    if (!(k.Vodw > 0.0f))
        r.emplace_back("Tepel.vodivost stěny trubky (W/m/K) musí být kladná.");
    if (k.NstredT <= 0)
        r.emplace_back("Počet trub.středové řady kolmo na proud musí být kladný.");
    if (!(k.NstredL > 0.0f))
        r.emplace_back("Počet řad trubek ve směru proudu musí být kladný.");
    if (!(k.dPrep > 0.0f))
        r.emplace_back("Rozteč mezi přepážkami musí být kladná.");
    if (!(k.Drsnost >= 0.0f) || !(k.Drsnost < k.Dtrubi))
        r.emplace_back("Abs.drsnost pro tlak.ztrátu nesmí být záporná a musí být menší než vnitřní průměr trubky.");
    const auto nozzles = nozzleDiameters(k);
    for (const auto& [d, caption] : nozzles)
        if (!(d > 0.0f))
            r.push_back(std::string(caption) + " musí být kladný.");
        else if (d < kMinNozzle)
            r.push_back(std::string(caption) + " je " + formatNumber(d) + " m, musí být alespoň " +
                        formatNumber(kMinNozzle * 1000) + " mm.");
    if (const std::string flow = flowArrangementProblem(k.indProti, k.Natok); !flow.empty())
        r.push_back(flow);
    if (!pitches)
        return r;
    if (!(k.sT > k.Dtrubo))
        r.emplace_back("Rozteč trubek napříč proudu musí být větší než vnější průměr trubky.");
    // In a staggered bundle the neighbour along the flow sits half a pitch
    // aside: there the diagonal pitch, not sL itself, must clear the tube.
    const double along = k.Uspor == 1 ? static_cast<double>(k.sL) : std::hypot(k.sT / 2.0, static_cast<double>(k.sL));
    if (!(k.sL > 0.0f) || !(along > k.Dtrubo))
        r.emplace_back(k.Uspor == 1
                           ? "Rozteč trubek podél proudu musí být větší než vnější průměr trubky."
                           : "Rozteč trubek podél proudu je tak malá, že se trubky střídavého svazku překrývají.");
    return r;
}

std::string flowArrangementProblem(float indProti, int16_t Natok)
{
    // The index interpolates the effectiveness between co-current (0) and
    // counter-current (1) flow; outside that the formula gives duties of no
    // arrangement, or counter-current flow unsaid.
    if (!(indProti >= 0.0f && indProti <= 1.0f))
        return "Index protiproudnosti je " + formatNumber(indProti) + ", musí být od 0 (souproud) do 1 (protiproud).";
    if (Natok != 0 && Natok != 1)
        return "Charakter nátoku trubky - plášť je " + std::to_string(Natok) +
               ", musí být 0 (souproud) nebo 1 (protiproud).";
    return {};
}

std::string bundleFitProblem(const KALVOST& k)
{
    const auto nozzles = nozzleDiameters(k);
    // The tube-side nozzles sit on the channel, which has the shell's diameter.
    for (const auto& [d, caption] : nozzles)
        if (d > k.Dplast)
            return std::string(caption) + " (" + formatNumber(d) + " m) je větší než průměr pláště (" +
                   formatNumber(k.Dplast) + " m).";
    const double most = tubesThatFit(k.Dplast, k.Dtrubo, k.sT, k.sL, k.Uspor, k.Chod);
    if (k.Ntrub > most)
        return "Počet trubek ve svazku " + std::to_string(k.Ntrub) + " se nevejde do pláště průměru " +
               formatNumber(k.Dplast) + " m při vnějším průměru trubky " + formatNumber(k.Dtrubo) + " m, roztečích " +
               formatNumber(k.sT) + " a " + formatNumber(k.sL) + " m a " + std::to_string(k.Chod) +
               (k.Chod == 1 ? " chodu" : " chodech") + ": vejde se nejvýše " + formatPicture(std::floor(most), "0") +
               " trubek (" + formatPicture(kTubeCountTolerance, "0.00") +
               "násobek počtu podle Sinnottovy metody průměru svazku).";
    return {};
}

std::string designDataRefusal(const KALVOST& k)
{
    // Single members against Single limits, so that an entered 0.02 m2 passes.
    // No tube pass, a tube whose bore exceeds its outside, a centre row wider than
    // the shell or a baffle closing the whole shell give figures (a velocity of
    // 1e-6, a negative wall resistance, a window of no area) that would otherwise
    // be reported as a converged exchanger.
    if (k.L < 0.05f || k.Dplast < 0.05f || k.Chod < 1 || !(k.Dtrubi > 0.0f) || k.Dtrubi > k.Dtrubo ||
        !(k.hPrep >= 0.0f && k.hPrep < 1.0f))
        return kTextUnrealConstruction;
    if (const auto fields = constructionProblems(k, true); !fields.empty())
        return std::string(kTextUnrealConstruction) + "\r\n" + fields.front();
    // A centre row that fills the shell leaves no cross-flow section; the message
    // of the negative-Reynolds check names exactly that cause.
    if (static_cast<float>(k.NstredT) * k.Dtrubo >= k.Dplast)
        return kTextNegativeShellRe;
    if (const std::string fit = bundleFitProblem(k); !fit.empty())
        return std::string(kTextUnrealConstruction) + "\r\n" + fit;
    if (k.Tr->m < 0.001 || k.Pl->m < 0.001 || k.Plocha < 0.02f)
        return kTextUnrealBaseData;
    // An entered temperature or estimate below absolute zero.
    const std::pair<float, const char*> temperatures[] = {
        {k.Ttrubi, "Vstupní teplota do trubek"},
        {k.Tplasti, "Vstupní teplota do pláště"},
        {k.Ttrubo, "Výstupní teplota z trubek"},
        {k.Tplasto, "Výstupní teplota z pláště"},
    };
    for (const auto& [t, caption] : temperatures)
        if (!(t > -273.15f))
            return std::string(kTextUnrealBaseData) + "\r\n" + caption + " je pod absolutní nulou (−273.15 °C).";
    return {};
}



bool listUnknowns(const KALVOST& k, std::span<int16_t> ip)
{
    if (ip.size() < 4)
        raise(ErrSubscript);
    int count = 0;
    size_t next = 1;
    for (int i = 0; i <= 7; ++i) {
        count += k.IPOM(i);
        if (k.IPOM(i) == 1 && next < ip.size())
            ip[next++] = static_cast<int16_t>(i + 1);
    }
    // Both sides need an unknown of their own or the duty; otherwise one stream's
    // balance would be fixed twice.
    const bool tubeSide = k.IPOM(0) || k.IPOM(2) || k.IPOM(4) || k.IPOM(6);
    const bool shellSide = k.IPOM(1) || k.IPOM(3) || k.IPOM(5) || k.IPOM(6);
    return count == 3 && next == 4 && tubeSide && shellSide;
}

void setStartCoefficients(KALVOST& k)
{
    const double Do = k.Dtrubo;
    const double Di = k.Dtrubi;
    k.Alfakon = cdiv(1, k.Zneco + cdiv(cdiv(Do, k.Vodw), 2) * clog(cdiv(Do, Di)) + cdiv(Do, Di) * k.Zneci);
    k.Alfai0 = kStartAlfai;
    k.Alfao0 = kStartAlfao;
    k.Alfai = k.Alfai0;
    k.Alfao = k.Alfao0;
    k.Kprostup = overallCoefficient(k);
}

void loadSolutionVector(KALVOST& k)
{
    auto& x = k.xxVec();
    x[1] = k.Tr->m;
    x[2] = k.Pl->m;
    x[3] = k.Ttrubi;
    x[4] = k.Tplasti;
    x[5] = k.Ttrubo;
    x[6] = k.Tplasto;
    x[7] = k.Q;
    x[8] = lengthFromArea(k.Plocha, k.Ntrub, k.Dtrubo);
}


void writeBack(KALVOST& k)
{
    const auto& x = k.xxVec();
    k.Tr->m = x[1];
    k.Pl->m = x[2];
    k.Ttrubi = toSingle(x[3]);
    k.Tplasti = toSingle(x[4]);
    k.Ttrubo = toSingle(x[5]);
    k.Tplasto = toSingle(x[6]);
    k.Q = toSingle(x[7]);
    k.Plocha = toSingle(areaFromLength(k.Ntrub, k.Dtrubo, x[8]));
}

bool heatAndAreaUnknown(const KALVOST& k) { return k.IPOM(6) == 1 && k.IPOM(7) == 1; }

}  // namespace kv
