// The accuracy of each correlation, beside the name of the published
// correlation its routine implements. "Band" is the relative half-width that
// holds about 90 % of the source's data; where a source gives a plain ± figure
// without a share, that figure is taken as the 90 % band.
#include "correlations/Accuracy.h"

#include "correlations/ShellMethods.h"

#include <array>

namespace kv::accuracy {

namespace {

// PrestupTrubky: laminar Re < 2300 is Hausen's fit of the thermal entry length,
// Nu = 3.65 + 0.0668 Gz / (1 + 0.045 Gz^(2/3)) with the Sieder–Tate viscosity
// ratio; Re > 5000 is Hausen's turbulent equation of 1959,
// Nu = 0.116 (Re^(2/3) - 125) Pr^(1/3) [1 + (d/L)^(2/3)] (mu/muW)^0.14.
// Hausen states no scatter. The closest published correlation of the same
// form is Gnielinski's (Re - 1000) refinement of it (V. Gnielinski, Int. Chem.
// Eng. 16 (1976) 359–368), commonly given as within ±10 to ±20 % of the data
// against ±25 % for Dittus–Boelter (Incropera & DeWitt, Fundamentals of Heat
// and Mass Transfer, §8.5): ±20 % turbulent, the wide end.
// Laminar: taken as the Dittus–Boelter ±25 %, the widest of the classic
// tube-side figures, since measured laminar coefficients also move with free
// convection the correlation ignores.
// Transition 2300..5000 is the program's own interpolation; no correlation
// predicts this range well (its data depend on the inlet and the heating,
// J.P. Meyer et al., Int. Commun. Heat Mass Transfer 105 (2019) 84–106). Taken
// ±40 %, the program's choice: twice the turbulent band.
constexpr double kTubeLaminar = 0.25, kTubeTransition = 0.40, kTubeTurbulent = 0.20;

constexpr std::array<Entry, kCorrCount> kEntries{{
    {"tube-heat", "Přestup tepla v trubkách",
     "Hausen (laminární 1943, turbulentní 1959); rozptyl podle korelace téhož tvaru, Gnielinski (1976): "
     "±20 % turbulentní; laminární ±25 % jako Dittus–Boelter (Incropera & DeWitt §8.5); přechodová "
     "oblast 2300 až 5000 ±40 % (volba programu)"},
    // PrestupPlast: Nu = C Re^m Pr^0.36 (Pr/PrW)^0.25 with Zukauskas' constants
    // for in-line and staggered banks and his correction for fewer rows
    // (A. Zukauskas, Heat transfer from tubes in crossflow, Adv. Heat Transfer 8
    // (1972) 93–160), an ideal bank, commonly given as ±15 to ±25 % of its data.
    // In a baffled shell the bank also sees the leakage and bypass streams it
    // ignores (Taborek, Heat Exchanger Design Handbook 3.3, Hemisphere 1983), so
    // the band of the shell-side method that accounts for them is taken: ±30 %.
    {"shell-heat", "Přestup tepla v plášti (metoda KV)",
     "Zukauskas (Adv. Heat Transfer 8, 1972), ideální svazek; v plášti s přepážkami ±30 % "
     "jako Bell–Delaware (Taborek, HEDH 3.3)"},
    // BellDelaware: Taborek's version of the Delaware method (HEDH 3.3). Its
    // shell-side coefficient is commonly given as within about ±20 to ±35 % of
    // the data and its pressure drop within about ±50 %; ±30 % taken for the
    // coefficient. Its pressure drop belongs to the second opinion, not to the
    // rating's drop.
    {"shell-heat-bd", "Přestup tepla v plášti (Bell–Delaware)",
     "Bell–Delaware podle Taborka (HEDH 3.3, 1983), obvykle uváděno ±20 až ±35 %; bráno ±30 %"},
    // TlakZtrTrubky/Friction.h: Colebrook's equation for rough pipes, 64/Re
    // laminar. White (Fluid Mechanics, McGraw-Hill, §6 on the Moody chart, which
    // plots Colebrook's equation): "accurate to 15 percent for design
    // calculations".
    {"tube-friction", "Tření v trubkách",
     "Colebrook, laminárně 64/Re; ±15 % (White, Fluid Mechanics: Moodyho diagram)"},
    // Entry, exit and return losses counted in velocity heads (1.565 per pass
    // turbulent, 3.16 laminar, 2 per return). No scatter is published for such
    // counts, and authors differ in the counts themselves (Kern's 4 velocity
    // heads per pass for the return, Process Heat Transfer, McGraw-Hill 1950).
    // ±30 %, the program's choice.
    {"tube-local", "Místní ztráty v trubkách (vstup, výstup, obraty)",
     "počet rychlostních výšek; rozptyl nepublikován, ±30 % (volba programu)"},
    // TlakZtrPlast: Jakob's friction factors for in-line and staggered banks
    // (M. Jakob, Trans. ASME 60 (1938) 384, a fit of Grimison's and Pierson's
    // data) with a viscosity and row correction. No scatter stated; the closest
    // published shell-side friction method, Bell–Delaware's ideal bank with its
    // corrections, is commonly given as within about ±50 %: taken.
    {"shell-friction", "Tření ve svazku v plášti",
     "Jakob (Trans. ASME 60, 1938); rozptyl neuveden, ±50 % jako tlaková ztráta Bell–Delaware"},
    // 1.5 velocity heads per baffle window at the window velocity; the window
    // term of the same methods, with the same band.
    {"shell-window", "Ztráta v okně přepážky", "1,5 rychlostní výšky na okno; ±50 % jako Bell–Delaware"},
    // One or two velocity heads per nozzle, a sudden change of section. No
    // scatter published for the count; ±30 % as the tube-side local losses.
    {"nozzle", "Ztráty v hrdlech", "1 až 2 rychlostní výšky; rozptyl nepublikován, ±30 % (volba programu)"},
}};

}  // namespace

const Entry& entry(Corr c) { return kEntries[static_cast<size_t>(c)]; }

double tubeHeatBand(double Re)
{
    if (Re < 2300)
        return kTubeLaminar;
    return Re <= 5000 ? kTubeTransition : kTubeTurbulent;
}

double band(Corr c, const KALVOST& k)
{
    // A coefficient the user fixed comes from no correlation; of the two
    // shell-side methods only the one that drives the balance counts.
    switch (c) {
        case Corr::TubeHeat:
            return k.KonstAlfa ? 0 : tubeHeatBand(k.ReT.value_or(1e5));
        case Corr::ShellHeat:
            return k.KonstAlfa || bellDelawareDrivesBalance(k) ? 0 : 0.30;
        case Corr::ShellHeatBD:
            return !k.KonstAlfa && bellDelawareDrivesBalance(k) ? 0.30 : 0;
        case Corr::TubeFriction:
            return 0.15;
        case Corr::TubeLocal:
            return 0.30;
        case Corr::ShellFriction:
        case Corr::ShellWindow:
            return 0.50;
        case Corr::Nozzle:
            return 0.30;
    }
    return 0;
}

bool fromKey(const std::string& key, Corr& out)
{
    for (size_t i = 0; i < kEntries.size(); ++i)
        if (key == kEntries[i].key) {
            out = static_cast<Corr>(i);
            return true;
        }
    return false;
}

}  // namespace kv::accuracy
