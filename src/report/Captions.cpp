#include "report/Captions.h"

#include <array>
#include <cstddef>

namespace kv {

namespace {

// Construction captions, lblKo(0..23).
const std::array<const char*, 24> kKo = {
    "Průměr pláště",
    "Průměr trubky vnější",
    "Průměr trubky vnitřní nebo sílu stěny záporně",
    "Délka trubek",
    "Počet trubek ve svazku",
    "Počet chodů v trubkách",
    "Rozteč trubek napříč proudu",
    "Rozteč trubek podél proudu",
    "Rozteč mezi přepážkami",
    "Relativní výška přepážky (např.0.65)",
    "Počet trub.středové řady kolmo na proud",
    "Počet řad trubek ve směru proudu",
    "Uspořádání: 0-střídavé; 1-za sebou",
    "Průměr vstupního hrdla pláště",
    "Průměr výstupního hrdla pláště",
    "Průměr vstupního hrdla trubky",
    "Průměr výstupního hrdla trubky",
    "Abs.drsnost pro tlak.ztrátu",
    "Faktor znečištění uvnitř trubek",
    "Faktor znečištění vně trubek",
    "Index protiproudnosti",
    "Tepel.vodivost stěny trubky (W/m/K)",
    "Mezerovitost svazku",
    "Charakter nátoku trubky - plášť",
};

// Heat-transfer captions, lblTran(0..20).
const std::array<const char*, 21> kTran = {
    "Celkový koef.prostupu tepla (W/m2/K)",
    "Koef. přestupu uvnitř trubek (W/m2/K)",
    "Koef. přestupu ve svazku (W/m2/K)",
    "Střední teplotní log. spád (K)",
    "Stř. teplota media v trubce (°C)",
    "Stř. teplota vnitřní stěny trubky (°C)",
    "Stř. teplota vnější stěny trubky (°C)",
    "Stř. teplota media v plášti (°C)",
    "Stř. rychlost media v trubkách (m/s)",
    "Stř. rychlost media v plášti (m/s)",
    "Reynoldsovo č. v trubkách",
    "Prandtlovo číslo v trubkách",
    "Reynoldsovo č. v plášti",
    "Prandtlovo č. v plášti",
    "Nuseltovo č. v trubkách",
    "Nuseltovo č. v plášti",
    "Poměr kapacit R",
    "Termická \"účinnost\" výměníku P",
    "Korekční faktor F (dopočet)",
    "Střední teplotní rozdíl (K)",
    "Parametr k.S/W1",
};

// Stream-property captions, lblSl(0..6).
const std::array<const char*, 7> kSl = {
    "Střední hustota (kg/m3)",      "Střední viskozita (Pa.s)",  "Střední tepelná vodivost (W/m/K)",
    "Teplota bodu varu (°C)",       "Teplota rosného bodu (°C)", "Střední tepelná kapacita (J/kg/K)",
    "Střední výparné teplo (J/kg)",
};

// Pressure-drop captions, lblDp(0..29).
const std::array<const char*, 30> kDp = {
    "Stř.rychlost v trubkách (m/s)",
    "Reynoldsovo č. v trubkách",
    "Součinitel odporu v trubkách",
    "Souč.místních odporů v trubkách",
    "Tlaková ztráta v trubkách (Pa)",
    "Tlak. ztráta obratem v komoře (Pa)",
    "Rychlost ve vstup.hrdle (m/s)",
    "Re ve vstupním hrdle",
    "Souč.místních odporů vstup. hrdlo",
    "Tlak. ztráta ve vstupním hrdle (Pa)",
    "Rychlost ve výstup.hrdle (m/s)",
    "Re ve výstupním hrdle",
    "Souč.místních odporů výstup. hrdo",
    "Tlak. ztráta ve výstupním hrdle (Pa)",
    "Celk.tlak. ztr. v trubk. prostoru (Pa)",
    "Stř. max. rychlost ve svazku (m/s)",
    "Reynoldsovo č. ve svazku",
    "Součinitel odporu segmentu svazku",
    "Tlaková ztráta segmentu svazku (Pa)",
    "Stř. rychlost v úseči přepážek (m/s)",
    "Tlaková ztráta v úseči přepážek (Pa)",
    "Rychlost ve vstup. hrdle (m/s)",
    "Re ve vstupním hrdle",
    "Souč.místních odporů vstup. hrdlo",
    "Tlak. ztráta ve vstupním hrdle (Pa)",
    "Rychlost ve výstup.hrdle (m/s)",
    "Re ve výstupním hrdle",
    "Souč.místních odporů výstup. hrdo",
    "Tlak. ztráta ve výstupním hrdle (Pa)",
    "Celk.tlak. ztr. v plášt. prostoru (Pa)",
};

template <size_t N>
const char* at(const std::array<const char*, N>& t, int i)
{
    return i >= 0 && static_cast<size_t>(i) < N ? t[static_cast<size_t>(i)] : "";
}

}  // namespace

const char* constructionCaption(int i) { return at(kKo, i); }
const char* transferCaption(int i) { return at(kTran, i); }
const char* propertyCaption(int i) { return at(kSl, i); }
const char* pressureDropCaption(int i) { return at(kDp, i); }

}  // namespace kv
