#pragma once
// Loading the exchanger from JSON instead of a data file: what the load command
// does after reading its file, with the record read from the JSON.
#include "calc/WindowFields.h"
#include "model/KALVOST.h"

#include <string>

namespace kv::cli {

// The exchanger from JSON text; `name` labels it as the file would. A refused
// JSON or record is told to the user as an error box; false then.
bool loadExchangerJson(const std::string& json, const std::string& name, WindowFields& f, KALVOST& k);

// The same from a JSON file.
bool loadExchangerJsonFile(const std::string& path, WindowFields& f, KALVOST& k);

}  // namespace kv::cli
