#pragma once
// Routines of the calculation module Vypocet: transfer between the form record
// and the exchanger record, display, range marking, report.
#include "calc/FormKV.h"
#include "model/KALVOST.h"

#include <cstdint>
#include <span>
#include <string>

namespace kv {

// Form fields -> record, with unit conversions and stream roles (calc/).
// False when a field could not be read: the user has been told and the fields
// after it were not transferred.
bool PrevezmiVstup(FormKV& f, KALVOST& k);

// Record -> form: every field, tick, colour, label and the composition grids (report/).
void ZobrazData(FormKV& f, KALVOST& k);

// Colours red the fields name(index[k]) whose value lies outside dolni[k]..horni[k],
// k = 1..pocet; pocet 0 takes the count from index[0] (report/).
void OznacRozsah(FormKV& f, const std::string& name, std::span<const double> dolni, std::span<const double> horni,
                 std::span<const int16_t> index, int16_t pocet);

// Pressure-drop detail fields txtDp(0..14) and txtDp(15..29) (report/).
void ZobrazTlakTrubky(FormKV& f, KALVOST& k);
void ZobrazTlakPlast(FormKV& f, KALVOST& k);

// Appends one report to VyslText (report/).
void SestavZpravu(FormKV& f, KALVOST& k, std::string& VyslText);

}  // namespace kv
