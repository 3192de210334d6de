#pragma once
// The main window's own steps on the form record: every control with its designed
// caption, the start-up, each activation and the exit command.
#include "form/FormKV.h"
#include "model/KALVOST.h"
#include "report/Captions.h"

#include <functional>
#include <string>

namespace kv {


// "1.0.0": major, minor and revision of the program.
std::string versionText();

inline constexpr const char* kDesignCaption = " Výpočet trubkového výměníku";
inline constexpr const char* kSplashDescription =
    "Výpočet trubkových výměníků  tepla  s využitím databáze fyzikálních vlastností látek a možností zadávat "
    "údaje s rozměry v různých soustavách jednotek.  Nabídka  standardních  typů výměníků.";
inline constexpr const char* kSplashPlatform = "  Windows 9x/NT";
std::string splashVersion();  // "Verze 1.0.0"
std::string mainCaption();    // the caption set on activation, with the version

// Creates every control with its caption, tooltip, items and initial state, then
// the start-up steps: phase and flow-character lists, empty results text and
// results file, the property library initialised, the iteration limit 50.
void formLoad(FormKV& f);

// The steps of every activation: damping base 0.5, composition grids from the
// streams, empty catalogue grid, empty lblFile, caption, focus into txtPar(0).
// A failing step is passed over. The window shows the splash itself on the first one.
void formActivate(FormKV& f, KALVOST& k);

// flxG (tubes) and flxG1 (shell): headings, widths, one row per component.
void fillCompositionGrids(FormKV& f, KALVOST& k);

// Runs one command of the window. A run-time error that escapes it is shown as
// the operation's name, " - Chyba č. ", the number, CR LF and the description
// (reportRunError).
void runCommand(const std::string& operation, const std::function<void()>& command);

// "&Konec": true when the program is to end.
bool cmdKon(FormKV& f);

}  // namespace kv
