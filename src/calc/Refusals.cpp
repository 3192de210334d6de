#include "calc/Refusals.h"

#include "base/UserIO.h"
#include "solver/SolveSteps.h"

#include <string>

namespace kv {

namespace {

void refuse(const std::string& text) { userIO().message(text, "KV", Icon::Error); }

}  // namespace

int16_t checkDesignData(KALVOST& k)
{
    const std::string refusal = designDataRefusal(k);
    if (refusal.empty())
        return 0;
    refuse(refusal);
    return kCodeUnrealData;
}

bool selectUnknowns(const KALVOST& k, std::span<int16_t> ip)
{
    if (listUnknowns(k, ip))
        return true;
    refuse(kTextBadUnknowns);
    return false;
}

bool startProperties(KALVOST& k)
{
    k.FyzVlast();
    if (k.ReP.value_or(0.0) < 0) {
        refuse(kTextNegativeShellRe);
        return false;
    }
    return true;
}

}  // namespace kv
