#pragma once
#include "cli/Json.h"
#include "model/KALVOST.h"

namespace kv::cli {

// Writes every public member of the exchanger record, in its declaration order
// and under its own name, then the vectors IPOM, xx and z and the Bell-Delaware
// clearances Vule and the shell-side method PlastMetoda by name; each stream with its flow, pressure and
// composition. Empty results are null.
void writeRecord(JsonWriter& w, const KALVOST& k);

void writeStream(JsonWriter& w, const std::string& key, const Proud& p, bool liquid);

}  // namespace kv::cli
