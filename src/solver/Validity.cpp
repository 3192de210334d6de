#include "solver/Validity.h"

#include "base/Format.h"
#include "base/LineEnd.h"
#include "base/RunError.h"
#include "correlations/Common.h"
#include "model/StreamRole.h"
#include "proplib/AqueousPairs.h"
#include "proplib/AqueousSolution.h"
#include "proplib/ComponentDatabase.h"
#include "proplib/Utility.h"
#include "solver/AreaReach.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace kv {

namespace {

using corr::kKelvin;

// Names of the balance quantities 0..7 as the advice names them.
constexpr const char* kQuantity[8] = {
    "průtok v trubkách",         "průtok v plášti",           "vstupní teplota do trubek", "vstupní teplota do pláště",
    "výstupní teplota z trubek", "výstupní teplota z pláště", "převedené teplo",           "teplosměnná plocha",
};

std::string celsius(double t) { return formatPicture(t, "0.00") + " °C"; }

// One side of the exchanger as the checks need it.
struct Side {
    const char* where;  // "v trubkách" / "v plášti"
    const char* name;   // "Proud v trubkách" / "Proud v plášti"
    const Proud& p;
    bool liquid;
    float in, out;
    int used;  // role the balance used
    double bubble, dew;
    bool hasBubble, hasDew;
    Vec22 x{};            // mole fractions, indexed from 1
    LiquidModel model{};  // of a liquid side only: which model its properties take
    double lo() const { return std::min(in, out); }
    double hi() const { return std::max(in, out); }
};

class Checker {
public:
    Checker(const KALVOST& k, int16_t usedTr, int16_t usedPl, std::span<const StepError> errors, PressureDrops drops)
        : m_k(k), m_usedTr(usedTr), m_usedPl(usedPl), m_errors(errors), m_drops(drops == PressureDrops::Judged)
    {
    }

    Validity run()
    {
        const Side tube = side(true);
        const Side shell = side(false);
        if (finite()) {
            amounts();
            coefficients();
            absoluteZero();
            directions(tube, shell);
            secondLaw(tube, shell);
            existence(tube);
            existence(shell);
            if (m_drops) {
                outletPressure("v trubkách", m_k.dPtr, m_k.Tr->P);
                outletPressure("v plášti", m_k.dPpl, m_k.Pl->P);
            }
        }
        for (const StepError& e : m_errors)
            impossible("Krok výpočtu skončil chybou č. " + std::to_string(e.number) + ": " + e.description, false);
        if (m_v.valid()) {
            phase(tube);
            phase(shell);
            dataRange(tube);
            dataRange(shell);
            freezing(tube, m_k.Twi);
            freezing(shell, m_k.Two);
            aqueousModel(tube);
            aqueousModel(shell);
            if (m_drops) {
                pressureDrop("v trubkách", m_k.dPtr, m_k.Tr->P);
                pressureDrop("v plášti", m_k.dPpl, m_k.Pl->P);
            }
        } else {
            advise();
        }
        return m_v;
    }

private:
    Side side(bool tube) const
    {
        const Result& bubble = tube ? m_k.TbvT : m_k.TbvP;
        const Result& dew = tube ? m_k.TrbT : m_k.TrbP;
        Side s{tube ? "v trubkách" : "v plášti",
               tube ? "Proud v trubkách" : "Proud v plášti",
               tube ? *m_k.Tr : *m_k.Pl,
               tube ? m_k.TrubKap : m_k.PlastKap,
               tube ? m_k.Ttrubi : m_k.Tplasti,
               tube ? m_k.Ttrubo : m_k.Tplasto,
               tube ? m_usedTr : m_usedPl,
               bubble.value_or(0.0),
               dew.value_or(0.0),
               bubble.has_value(),
               dew.has_value()};
        for (int i = 1; i <= s.p.S().Nsloz() && i < static_cast<int>(s.x.size()); ++i)
            s.x[static_cast<size_t>(i)] = s.p.Xm(i);
        // Asked once: every check of the side's liquid below judges by it.
        if (s.liquid)
            s.model = s.p.S().liquidModel(s.x);
        return s;
    }

    void impossible(std::string line, bool estimates = true)
    {
        m_v.impossible.push_back(std::move(line));
        m_fromEstimates = m_fromEstimates || estimates;
    }
    void warn(std::string line) { m_v.warnings.push_back(std::move(line)); }

    bool finite()
    {
        const double values[] = {m_k.Tr->m, m_k.Pl->m,  m_k.Ttrubi, m_k.Ttrubo,   m_k.Tplasti, m_k.Tplasto,
                                 m_k.Q,     m_k.Plocha, m_k.L,      m_k.Kprostup, m_k.Pterm};
        for (double v : values)
            if (!std::isfinite(v)) {
                impossible("Výsledek obsahuje neplatné číslo (nekonečno nebo nedefinovanou hodnotu).");
                return false;
            }
        return true;
    }

    void amounts()
    {
        if (!(m_k.Tr->m > 0))
            impossible("Průtok v trubkách vyšel " + formatNumber(m_k.Tr->m) + " kg/s, musí být kladný.");
        if (!(m_k.Pl->m > 0))
            impossible("Průtok v plášti vyšel " + formatNumber(m_k.Pl->m) + " kg/s, musí být kladný.");
        if (!(m_k.Plocha > 0) || !(m_k.L > 0))
            impossible("Teplosměnná plocha vyšla " + formatNumber(m_k.Plocha) + " m2, musí být kladná.");
        if (m_k.Q < 0)
            impossible("Převedené teplo vyšlo záporné (" + formatNumber(m_k.Q / 1000.0f) + " kW).");
    }

    // The coefficients the balance ran on; a step that computed one of the wrong
    // sign has failed already, this holds a record from elsewhere to the same rule.
    void coefficients()
    {
        // The overall coefficient is judged where the two it is made of are set.
        const bool both = m_k.Alfai && m_k.Alfao;
        const std::pair<const char*, Result> values[] = {
            {"Součinitel přestupu tepla uvnitř trubek", m_k.Alfai},
            {"Součinitel přestupu tepla vně trubek", m_k.Alfao},
            {"Součinitel prostupu tepla", both ? Result(static_cast<double>(m_k.Kprostup)) : Result()},
        };
        for (const auto& [name, v] : values)
            if (v && !(std::isfinite(*v) && *v > 0))
                impossible(std::string(name) + " vyšel " + formatNumber(*v) + " W/m2/K, musí být kladný.", false);
    }

    void absoluteZero()
    {
        const std::pair<const char*, double> temps[] = {
            {"Vstupní teplota do trubek", m_k.Ttrubi},
            {"Výstupní teplota z trubek", m_k.Ttrubo},
            {"Vstupní teplota do pláště", m_k.Tplasti},
            {"Výstupní teplota z pláště", m_k.Tplasto},
            {"Teplota vnitřní stěny trubky", m_k.Twi.value_or(0.0)},
            {"Teplota vnější stěny trubky", m_k.Two.value_or(0.0)},
        };
        for (const auto& [name, t] : temps)
            if (t <= -kKelvin)
                impossible(std::string(name) + " vyšla " + celsius(t) + ", pod absolutní nulou (−273.15 °C).");
    }

    void directions(const Side& tube, const Side& shell)
    {
        const int rt = streamRole(tube.out, tube.in);
        const int rs = streamRole(shell.out, shell.in);
        bool mismatch = false;
        for (const auto* s : {&tube, &shell}) {
            const int solved = s == &tube ? rt : rs;
            if (solved != s->used) {
                impossible(std::string(s->name) + ": podle odhadů " + streamRoleLabel(s->used) + ", podle výsledku " +
                           streamRoleLabel(solved) + ".");
                mismatch = true;
            }
        }
        if (!mismatch && rt * rs >= 1)
            impossible(rt > 0 ? "Oba proudy se podle výsledku ohřívají." : "Oba proudy se podle výsledku ochlazují.");
    }

    void secondLaw(const Side& tube, const Side& shell)
    {
        // The hot stream is the cooled one, or the phase change against a heated one.
        const Side* hot = nullptr;
        const Side* cold = nullptr;
        if (tube.used < 0 || (tube.used == 0 && shell.used > 0)) {
            hot = &tube;
            cold = &shell;
        } else if (shell.used < 0 || (shell.used == 0 && tube.used > 0)) {
            hot = &shell;
            cold = &tube;
        }
        if (!hot || hot->used * cold->used >= 1)
            return;
        const double slack = kTemperatureSlackK;
        if (hot->in < cold->in - slack) {
            impossible("Teplý proud " + std::string(hot->where) + " vstupuje s " + celsius(hot->in) +
                       " chladnější než studený proud " + cold->where + " s " + celsius(cold->in) +
                       ": teplo nemůže téct z chladnějšího proudu do teplejšího.");
            m_inletsWrong = true;
            return;
        }
        if (cold->out > hot->in + slack)
            impossible("Studený proud " + std::string(cold->where) + " by se ohřál na " + celsius(cold->out) +
                       ", nad vstupní teplotu teplého proudu " + celsius(hot->in) + ".");
        if (hot->out < cold->in - slack)
            impossible("Teplý proud " + std::string(hot->where) + " by se ochladil na " + celsius(hot->out) +
                       ", pod vstupní teplotu studeného proudu " + celsius(cold->in) + ".");
        arrangement(tube, shell);
    }

    // The most an exchanger of any size transfers in this flow arrangement: the
    // effectiveness of infinite area.
    void arrangement(const Side& tube, const Side& shell)
    {
        if (!m_k.WTr || !(*m_k.WTr > 0) || !(m_k.Rkap > 0))
            return;
        const double Pmax = maximumEffectiveness(m_k.Rkap, m_k.indProti);
        const double Qmax = Pmax * *m_k.WTr * std::fabs(static_cast<double>(shell.in) - tube.in);
        // Relative slack for the Single members the duty and the rates come from.
        if (m_k.Q > Qmax * (1 + 1e-3) + 1.0)
            impossible("Převedené teplo " + formatNumber(m_k.Q / 1000.0f) +
                       " kW je větší, než při daných vstupních teplotách dovolí uspořádání toku (nejvýše " +
                       formatNumber(Qmax / 1000.0) + " kW).");
    }

    // The freezing point the side's liquid has: its solution's freezing curve
    // or water's, else a pure liquid's melting point from the database; NaN
    // where none is known (mixtures by the mixing rules, components without one).
    static double freezingPointK(const Side& s)
    {
        if (!s.liquid)
            return std::nan("");
        if (std::isfinite(s.model.freezingPoint))
            return s.model.freezingPoint;
        if (s.model.kind != LiquidModelKind::PureLiquid)
            return std::nan("");
        const proplib::Component* c = pureComponent(s);
        return c && c->tm > 0 ? c->tm : std::nan("");
    }

    // The one component of a pure liquid.
    static const proplib::Component* pureComponent(const Side& s)
    {
        const auto db = proplib::database();
        if (!db)
            return nullptr;
        for (int i = 1; i <= s.p.S().Nsloz(); ++i)
            if (s.p.Xm(i) > 0)
                return db->find(s.p.S().CisloSlozky(i));
        return nullptr;
    }

    // A liquid no medium can be: a pure liquid above its critical temperature
    // (a mixture may hold a dissolved component above its own: a warning
    // below), any liquid more than kFreezingMarginK below its freezing point.
    void existence(const Side& s)
    {
        if (!s.liquid)
            return;
        // Whether the estimates led there: the offending temperature is an unknown.
        const bool tube = &s.p == &*m_k.Tr;
        auto sought = [&](double t) { return m_k.IPOM(t == s.in ? (tube ? 2 : 3) : (tube ? 4 : 5)) == 1; };
        if (s.model.kind == LiquidModelKind::PureLiquid)
            if (const proplib::Component* c = pureComponent(s); c && c->tc > 0 && s.hi() + kKelvin > c->tc)
                impossible(std::string("Kapalina ") + s.where + " („" + c->name + "“) má " + celsius(s.hi()) +
                               ", nad svou kritickou teplotou " + celsius(c->tc - kKelvin) + ": kapalinou být nemůže.",
                           sought(s.hi()));
        const double tf = freezingPointK(s);
        if (std::isfinite(tf) && s.lo() + kKelvin < tf - kFreezingMarginK)
            impossible(std::string("Kapalina ") + s.where + " má " + celsius(s.lo()) + ", více než " +
                           formatPicture(kFreezingMarginK, "0") + " K pod bodem tuhnutí " + celsius(tf - kKelvin) +
                           ": kapalinou být nemůže.",
                       sought(s.lo()));
    }

    void phase(const Side& s)
    {
        if (s.liquid && s.hasBubble && s.hi() > s.bubble + kPhaseMarginK)
            warn("Kapalina " + std::string(s.where) + " má " + celsius(s.hi()) + ", nad bodem varu " +
                 celsius(s.bubble) + " při tlaku na vstupu " + formatNumber(s.p.P / 1e6) + " MPa.");
        if (!s.liquid && s.hasDew && s.lo() < s.dew - kPhaseMarginK)
            warn("Plyn " + std::string(s.where) + " má " + celsius(s.lo()) + ", pod rosným bodem " + celsius(s.dew) +
                 " při tlaku na vstupu " + formatNumber(s.p.P / 1e6) + " MPa.");
    }

    void dataRange(const Side& s)
    {
        const auto db = proplib::database();
        if (!db)
            return;
        const Smes& mix = s.p.S();
        // Of a liquid split into a solution and other components, the other
        // components' own data are used whatever the solution's model.
        const LiquidModel& model = s.model;
        const bool byFit = s.liquid && solutionRange(s);
        auto inSolution = [&](const proplib::Component& c) {
            return model.solute != 0 && (c.cas == proplib::kWaterCas || c.number == model.solute);
        };
        // Water and one component with interaction data: inside their range the
        // mixture's viscosity and density follow the data the pair was fitted to
        // with these very correlations, continued or not.
        bool pairViscosity = false, pairDensity = false;
        if (model.kind == LiquidModelKind::AqueousPair) {
            pairViscosity = pairHasViscosity(s);
            pairDensity = true;
            for (const DataRangeNote& n : pairOutside(s))
                (n.what.rfind("viskozita", 0) == 0 ? pairViscosity : pairDensity) = false;
        }
        for (int i = 1; i <= mix.Nsloz(); ++i) {
            if (!(s.p.Xm(i) > 0))
                continue;
            const proplib::Component* c = db->find(mix.CisloSlozky(i));
            if (!c || (byFit && inSolution(*c)))
                continue;
            const bool pairData = inSolution(*c);
            const std::string name = "„" + c->name + "“";
            if (s.liquid && c->tc > 0 && s.hi() + kKelvin > c->tc) {
                warn("Složka " + name + " " + s.where + " je při " + celsius(s.hi()) + " nad svou kritickou teplotou " +
                     celsius(c->tc - kKelvin) + " a nemůže být kapalná.");
                continue;
            }
            using C = proplib::Correlation;
            static const std::pair<C proplib::Component::*, const char*> liquid[] = {
                {&proplib::Component::rhol, "hustota kapaliny"},
                {&proplib::Component::mul, "viskozita kapaliny"},
                {&proplib::Component::kl, "tepelná vodivost kapaliny"},
                {&proplib::Component::cpl, "měrná tepelná kapacita kapaliny"},
            };
            static const std::pair<C proplib::Component::*, const char*> gas[] = {
                {&proplib::Component::cpig, "měrná tepelná kapacita plynu"},
                {&proplib::Component::mug, "viskozita plynu"},
                {&proplib::Component::kg, "tepelná vodivost plynu"},
            };
            std::string outside;
            for (const auto& [member, what] :
                 s.liquid ? std::span<const std::pair<C proplib::Component::*, const char*>>(liquid)
                          : std::span<const std::pair<C proplib::Component::*, const char*>>(gas)) {
                const C& cor = c->*member;
                if (!(cor.tmax > cor.tmin) || (pairData && member == &proplib::Component::mul && pairViscosity) ||
                    (pairData && member == &proplib::Component::rhol && pairDensity))
                    continue;
                if (s.lo() + kKelvin < cor.tmin - kDataRangeMarginK || s.hi() + kKelvin > cor.tmax + kDataRangeMarginK)
                    outside += std::string(outside.empty() ? "" : ", ") + what + " (" +
                               formatPicture(cor.tmin - kKelvin, "0.00") + " až " + celsius(cor.tmax - kKelvin) + ")";
            }
            if (!outside.empty())
                warn(std::string(s.name) + " (" + formatPicture(s.lo(), "0.00") + " až " + celsius(s.hi()) +
                     ") je mimo rozsah dat složky " + name + ": " + outside + ".");
        }
    }

    // Water with a solute that has a dedicated fit (glycols, light alcohols)
    // takes its liquid properties from the fit, so the fit's range decides, not
    // those of the pure components; a solution richer than the fit is beyond
    // it at any temperature. Returns false for any other liquid.
    bool solutionRange(const Side& s)
    {
        if (s.model.kind != LiquidModelKind::AqueousFit)
            return false;
        const Smes& mix = s.p.S();
        const Vec22& x = s.x;
        try {
            // The margin as for the components: the ends moved inwards by it.
            const double lo = s.lo() + kKelvin + kDataRangeMarginK, hi = s.hi() + kKelvin - kDataRangeMarginK;
            std::vector<std::string> told;
            for (double T : {lo, std::max(lo, hi)})
                for (const DataRangeNote& n : mix.outsideData(T, x, true))
                    if (n.what.rfind("roztok ", 0) == 0 && std::find(told.begin(), told.end(), n.what) == told.end()) {
                        told.push_back(n.what);
                        outside(s, n);
                    }
        } catch (const RunError&) {
            return false;
        }
        return true;
    }

    // The stream's temperatures beyond the data of a solution or a pair, with their range.
    void outside(const Side& s, const DataRangeNote& n)
    {
        warn(std::string(s.name) + " (" + formatPicture(s.lo(), "0.00") + " až " + celsius(s.hi()) +
             ") je mimo rozsah dat: " + n.what +
             (std::isfinite(n.tmin)
                  ? " (" + formatPicture(n.tmin - kKelvin, "0.00") + " až " + celsius(n.tmax - kKelvin) + ")"
                  : std::string()) +
             ".");
    }

    // A liquid with a known freezing point (water, the glycol and alcohol
    // solutions) colder than it in the stream or on its side of the tube wall.
    void freezing(const Side& s, const Result& wall)
    {
        const double tf = freezingPointK(s) - kKelvin;
        if (!std::isfinite(tf))
            return;
        if (s.lo() < tf)
            warn(std::string(s.name) + " má " + celsius(s.lo()) + ", pod bodem tuhnutí kapaliny " + celsius(tf) + ".");
        else if (wall && *wall < tf)
            warn("Stěna trubky má " + std::string(s.where) + " " + celsius(*wall) + ", pod bodem tuhnutí kapaliny " +
                 celsius(tf) + " (kapalina na ní může namrzat).");
    }

    // Water with one other component: without interaction data its viscosity
    // and density come from the ideal rules, which miss such liquids by tens
    // of per cent; with them, outside their range the parameters are held.
    // Further components beyond a trace are mixed into that solution by the
    // rules of ideal liquids, whatever its own model.
    void aqueousModel(const Side& s)
    {
        if (!s.liquid)
            return;
        const LiquidModel& model = s.model;
        const LiquidModelKind kind = model.kind;
        if (kind == LiquidModelKind::AqueousRules)
            warn(std::string(s.name) + ": viskozita a hustota vodné směsi se složkou „" + otherComponent(s) +
                 "“ jsou odhadnuty ideálními směšovacími pravidly bez interakčních dat (skutečná viskozita vodných "
                 "roztoků bývá i několikanásobně vyšší).");
        else if (kind == LiquidModelKind::AqueousPair) {
            if (!pairHasViscosity(s))
                warn(std::string(s.name) + ": viskozita vodné směsi se složkou „" + otherComponent(s) +
                     "“ je odhadnuta ideálním směšovacím pravidlem bez interakčních dat (skutečná viskozita "
                     "vodných roztoků bývá i několikanásobně vyšší).");
            for (const DataRangeNote& n : pairOutside(s))
                outside(s, n);
        }
        if (model.solute != 0 && model.otherMassFraction > kTraceMassFraction)
            warn(std::string(s.name) + ": vliv dalších složek (" +
                 formatPicture(100.0 * model.otherMassFraction, "0.0") +
                 " % hm.) na vlastnosti vodné směsi se složkou „" + otherComponent(s) +
                 "“ je odhadnut ideálními směšovacími pravidly.");
    }

    // Whether the interaction data of the stream's water pair cover its viscosity
    // (some pairs have density data only).
    static bool pairHasViscosity(const Side& s)
    {
        const proplib::Component* c = other(s);
        const proplib::AqueousPair* p = c ? proplib::aqueousPair(c->cas) : nullptr;
        return p && proplib::pairHasData(*p, proplib::PairProperty::Viscosity);
    }

    // The pair's properties whose range the stream leaves by more than the
    // components' margin, or whose mass fraction it exceeds.
    static std::vector<DataRangeNote> pairOutside(const Side& s)
    {
        std::vector<DataRangeNote> found;
        const double lo = s.lo() + kKelvin, hi = s.hi() + kKelvin;
        try {
            for (double T : {lo, hi})
                for (const DataRangeNote& n : s.p.S().outsideData(T, s.x, true)) {
                    if (n.what.find(" směsi ") == std::string::npos ||
                        std::any_of(found.begin(), found.end(), [&](const auto& f) { return f.what == n.what; }) ||
                        (std::isfinite(n.tmin) && lo >= n.tmin - kDataRangeMarginK && hi <= n.tmax + kDataRangeMarginK))
                        continue;
                    found.push_back(n);
                }
        } catch (const RunError&) {
        }
        return found;
    }

    // Water's partner in the stream's aqueous solution.
    static const proplib::Component* other(const Side& s)
    {
        const auto db = proplib::database();
        const int32_t solute = s.model.solute;
        return db && solute ? db->find(solute) : nullptr;
    }

    static std::string otherComponent(const Side& s)
    {
        const proplib::Component* c = other(s);
        return c ? c->name : std::string();
    }

    // A pressure drop of the inlet pressure or more leaves the outlet below 0
    // absolute; one that is no number or negative belongs to no exchanger.
    void outletPressure(const char* where, const Result& dp, double inlet)
    {
        if (dp && !(std::isfinite(*dp) && *dp >= 0))
            impossible(
                std::string("Tlaková ztráta ") + where + " vyšla " + formatNumber(*dp) + " Pa, musí být nezáporná.",
                false);
        else if (dp && inlet > 0 && *dp >= inlet)
            impossible(std::string("Tlaková ztráta ") + where + " " + formatNumber(*dp / 1000.0) +
                           " kPa není menší než tlak na vstupu " + formatNumber(inlet / 1000.0) +
                           " kPa: tlak na výstupu by byl pod nulou.",
                       false);
    }

    void pressureDrop(const char* where, const Result& dp, double inlet)
    {
        if (dp && inlet > 0 && *dp >= kPressureDropWarnShare * inlet)
            warn(std::string("Tlaková ztráta ") + where + " " + formatNumber(*dp / 1000.0) + " kPa je " +
                 formatPicture(100.0 * *dp / inlet, "0") + " % tlaku na vstupu " + formatNumber(inlet / 1000.0) +
                 " kPa (varuje od " + formatPicture(100.0 * kPressureDropWarnShare, "0") + " %).");
    }

    void advise()
    {
        std::string names;
        for (int i = 0; i <= 7; ++i)
            if (m_k.IPOM(i) == 1)
                names += std::string(names.empty() ? "" : ", ") + kQuantity[i];
        if (m_inletsWrong && m_k.IPOM(2) == 0 && m_k.IPOM(3) == 0)
            m_v.advice = "Zkontrolujte zadané vstupní teploty proudů.";
        else if (m_fromEstimates && !names.empty())
            m_v.advice = "Změňte odhady neznámých (" + names + ") nebo zadané hodnoty a spusťte výpočet znovu.";
        else
            m_v.advice = "Opravte zadání, na které chyba ukazuje, a spusťte výpočet znovu.";
    }

    const KALVOST& m_k;
    int16_t m_usedTr, m_usedPl;
    std::span<const StepError> m_errors;
    bool m_drops;
    Validity m_v;
    bool m_fromEstimates = false;
    bool m_inletsWrong = false;
};

std::string joined(const char* heading, const std::vector<std::string>& lines)
{
    std::string t = heading;
    for (const std::string& l : lines)
        t += kCrLf + l;
    return t;
}

}  // namespace

Validity checkValidity(const KALVOST& k, int16_t usedTrTyp, int16_t usedPlTyp, std::span<const StepError> stepErrors,
                       PressureDrops drops)
{
    return Checker(k, usedTrTyp, usedPlTyp, stepErrors, drops).run();
}

std::string impossibleText(const Validity& v)
{
    std::string t = joined(kTextImpossibleHeading, v.impossible);
    if (!v.advice.empty())
        t += kCrLf + v.advice;
    return t;
}

std::string warningsText(const Validity& v) { return joined(kTextWarningsHeading, v.warnings); }

}  // namespace kv
