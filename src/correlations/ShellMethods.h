#pragma once
// The shell-side methods that may drive the balance, by name. The name is what
// the data file, the JSON and kvcalc's option store; the table in
// ShellMethods.cpp is the one place a method is registered.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kv {

class KALVOST;

// The report's line on which method drives the balance, one per method.
inline constexpr const char* kTextBdDrives =
    "BILANCI POČÍTÁ BELL-DELAWARE: součinitel přestupu vně je z Bell-Delaware, ne z metody KV.";
inline constexpr const char* kTextKvDrives = "Bilanci počítá metoda KV; Bell-Delaware je jen pro srovnání.";

struct ShellMethod {
    const char* name;         // stable ASCII name, stored in files; never renamed
    const char* czech;        // shown in the window's combo
    const char* english;      // the English window's (tools/make_translation.py has it too)
    const char* balanceNote;  // the report's line saying this method drives the balance
    // The shell-side coefficient for the balance, W/m2/K, computed after the
    // tube-bank step of PrestupPlast (whose wall temperature and viscosity every
    // method uses). Empty keeps the tube-bank coefficient: the classic method's
    // own, and any method's where its geometry is out of its range.
    std::optional<double> (*balanceCoefficient)(const KALVOST& k);
};

// Every method; the first is the classic one, the record's default.
std::span<const ShellMethod> shellMethods();

// The method of that name, ASCII letters in either case; nullptr when none is.
const ShellMethod* findShellMethod(std::string_view name);
// The same by the Czech name the combo shows.
const ShellMethod* findShellMethodCzech(std::string_view czech);

// The record's method (the classic one for a name no method has: every input
// refuses such a name before it reaches the record).
const ShellMethod& shellMethod(const KALVOST& k);

// The names joined by ", " for messages and --help.
std::string shellMethodNames();

// Whether the Bell–Delaware coefficient drives the record's balance (the second
// opinion then says so, and the data file's clearance record carries the choice
// for older builds).
bool bellDelawareDrivesBalance(const KALVOST& k);
inline constexpr const char* kBellDelawareMethod = "Bell-Delaware";

}  // namespace kv
