#pragma once
// Sensitivity analysis: one known balance quantity is varied over a range and
// the exchanger is rated again at every value. A pure computation on a copy of
// the base exchanger: it shows nothing and leaves the base as it was; the
// window's command around it (calc/Analyza.h) keeps the table and the points.
#include "analysis/AnalState.h"
#include "model/KALVOST.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kv {

// Column names of the table heading, by quantity 0..7.
const char* analColumnName(int i);
// Row texts of the set-up window's list, by quantity 0..7.
const char* analRowText(int i);

// Caption of lblQ for a quantity.
std::string analUnitHint(int16_t prom);

// Enter in a range box: the text read by the number reader and written back by the
// formatter; false when the reader refuses it (the box keeps its text). An empty
// text is accepted unchanged. For the heat duty a typed unit is read into kW.
bool analEnterValue(std::string& text, int16_t prom);

// Number of passes of the range loop, counted in the range's precision; stops
// counting above `limit` (a step too small to move the value never ends).
long analPointCount(double od, double doo, double krok, bool dvojita, long limit);

// The range of one analysis: the varied quantity 0..7 with its row text, and
// the range as accepted (single-precision values, or W in double for the duty).
struct AnalRange {
    int16_t prom = 0;
    std::string name;
    double od = 0, doo = 0, krok = 0;
    bool dvojita = false;
};

// What one analysis gives.
struct AnalTable {
    std::array<int16_t, 4> ip{};   // xx indices of the three unknowns (entries 1..3)
    std::vector<AnalBod> points;  // at most kAnalMaxBodu
    std::string text;             // the table as the results text shows it
    // The first step that failed at some point, as its box says it once for
    // the whole run ("" when none did).
    std::string firstError;
};

// Rates every point of the range on a copy of `base`, whose three ticked
// unknowns must be valid (listUnknowns). `progress` hears the percentage after
// every point.
AnalTable runAnalysis(const KALVOST& base, const AnalRange& range, const std::function<void(int)>& progress = {});

// Texts of the boxes.
inline constexpr const char* kTextAnalNoCalc = "Nejprve musí být proveden základní výpočet!";
inline constexpr const char* kTextAnalFull =
    "Výsledkové okno je již přeplněno! Uložte je nebo zpracujte,\r\n"
    "SMAŽTE HO a potom spusťte analýzu ještě jednou!";
inline constexpr const char* kTextAnalEmptyField = "Nemohu provést analýzu! Dosud neproběhl výpočet a pod.";
inline constexpr const char* kTextAnalBadRange = "Špatně zadaný rozsah pro analýzu!";
inline constexpr const char* kTextAnalNoQuantity = "Vyberte veličinu, na kterou zkoumáte citlivost řešení!";
inline constexpr const char* kTextAnalNotConverged = "Následující řádek výpočtu nekonveroval! ID= ";
inline constexpr const char* kTextAnalImpossible = "Následující řádek není fyzikálně možný: ";
inline constexpr const char* kTextAnalRefused = "Následující bod nelze počítat: ";
inline constexpr const char* kTextAnalNoPoint = "Zadaný rozsah nedává žádný bod analýzy!";

}  // namespace kv
