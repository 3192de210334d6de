#pragma once
// Line routines of the report and helpers of the display routines; the
// routines themselves are declared in calc/Vypocet.h.
#include "calc/FormKV.h"
#include "model/KALVOST.h"
#include "model/Result.h"

#include <string>

namespace kv {

// Appends the label, `tabs` TABs, the formatter's text of the value and CR LF.
void PridejRadek(std::string& text, const std::string& label, double value, int tabs = 1);
void PridejRadek(std::string& text, const std::string& label, float value, int tabs = 1);
void PridejRadek(std::string& text, const std::string& label, const Result& value, int tabs = 1);
// A field's text as the value: a number is formatted again, anything else is
// written as it stands (an empty field gives the empty value's text).
void PridejRadek(std::string& text, const std::string& label, const std::string& fieldText, int tabs = 1);

// Label, `tabs` TABs, the first value, one TAB, the second value, CR LF.
void PridejRadek2(std::string& text, const std::string& label, double value1, double value2, int tabs = 1);

// The velocity test of the pressure-drop fields: seven txtDp fields against
// 0.02..10 m/s, the upper bound 1.5 m/s on a side whose medium is liquid.
void markVelocities(FormKV& f, const KALVOST& k);

}  // namespace kv
