#pragma once
// The property library's utility operations: the number reader with units and
// the number formatter. One process-wide set of units, initialised on first use.
#include "model/Result.h"

#include <cstdint>
#include <string>

namespace kv {

// Reads "120 kg/h", "2.5 at", "kW 500 MW", "MPa 25 at", "3,5". A leading unit
// word names the unit of the result; without one the result is in SI base units;
// a bare number is returned unchanged. Returns 0 on success, nonzero when the text
// cannot be read (value then untouched). textOut receives a normalised echo.
int16_t readNumber(const std::string& text, std::string& textOut, double& value);
inline int16_t readNumber(const std::string& text, double& value)
{
    std::string ignored;
    return readNumber(text, ignored, value);
}

// Display text of a number that reads back as the same number to its shown
// precision (about six significant digits); an empty Result gives "".
std::string formatNumber(double x);
std::string formatNumber(float x);
std::string formatNumber(int16_t x);
std::string formatNumber(const Result& x);

// One-time initialisation of the utility object (idempotent).
void initUtility();

}  // namespace kv
