#pragma once
// The Bell–Delaware second opinion and the mechanical checks in the form's
// heat-transfer and pressure-drop tabs and in the text report, beside the
// program's own shell-side results.
#include "correlations/ShellChecks.h"
#include "correlations/ShellMethods.h"
#include "form/FormKV.h"
#include "model/KALVOST.h"

#include <string>
#include <vector>

namespace kv {

struct CheckRow {
    std::string label;
    std::string value;  // formatted, empty when not computed
    bool red = false;   // over a limit
};

// Heat-transfer rows (tab Přestup tepla) and pressure-drop / mechanical rows
// (tab Tlaková ztráta), from one evaluation.
std::vector<CheckRow> heatTransferRows(const KALVOST& k, const ShellChecks& s);
std::vector<CheckRow> pressureRows(const KALVOST& k, const ShellChecks& s);

// Counts of the rows, fixed so the window can lay out its fields once.
inline constexpr int kBdHeatRows = 12;
inline constexpr int kBdPressureRows = 17;
// The Bell-Delaware drops in the first column, momentum and vibration in the second.
inline constexpr int kBdPressureFirstColumn = 8;

// The clearances the user may give, fields txtVule(0..3) with captions
// lblVule(0..3): shell-to-baffle, tube-to-baffle-hole and bundle-to-shell in
// mm (diametral), sealing-strip pairs. An empty field takes the TEMA-based default.
inline constexpr int kClearanceFields = 4;
// Reads the fields into the record's clearances and the combo cmbPlastMetoda
// into KALVOST::PlastMetoda. Returns a Czech message naming a field that is not a
// non-negative number (that one is left at its default); empty when all were read.
std::string PrevezmiVule(const FormKV& f, KALVOST& k);
// Writes the record's clearances into the fields (mm, pairs; empty when not set)
// and its shell-side method into the combo.
void ZobrazVule(FormKV& f, const KALVOST& k);

// The combo cmbPlastMetoda (caption lblPlastMetoda) chooses the shell-side
// method that drives the balance (KALVOST::PlastMetoda) by the methods' Czech
// names; the frame's caption and the report say which one does.

// Captions lblBdT(i), lblBdP(i), lblBdW and empty fields txtBdT(i), txtBdP(i).
void bdFormLoad(FormKV& f);
// Fills the fields after a calculation; the warnings go to lblBdW, one a line.
// The second form takes the checks the caller has already evaluated for k.
void ZobrazDruhyNazor(FormKV& f, const KALVOST& k);
void ZobrazDruhyNazor(FormKV& f, const KALVOST& k, const ShellChecks& s);
// Empties them (a calculation that did not complete shows no second opinion).
void SmazDruhyNazor(FormKV& f);

// The report section; the second form with the checks already evaluated for k.
void SestavDruhyNazor(const KALVOST& k, std::string& text);
void SestavDruhyNazor(const KALVOST& k, const ShellChecks& s, std::string& text);

}  // namespace kv
