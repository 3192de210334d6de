#pragma once
// The uncertainty rating in the batch tool: its options from the command line
// and its block of the --json output.
#include "cli/Json.h"
#include "cli/Options.h"
#include "uncertainty/MonteCarlo.h"

#include <string>

namespace kv::cli {

// The rating's options from the command line; a Czech message in `error` for
// an unknown --pasmo name.
uncertainty::Options uncertaintyOptions(const Options& o, std::string& error);

// The "uncertainty" member: the counts, each figure's band and variance
// shares, the meeting of the duty and the inputs' bands with their sources
// (the samples themselves only through Python).
void writeUncertaintyJson(JsonWriter& w, const uncertainty::Result& r);

}  // namespace kv::cli
