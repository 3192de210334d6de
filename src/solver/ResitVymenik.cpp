// The record's own balance solve, through the engine: the balance alone, with
// no judgement, pressure drops or second opinion (for the callers that take
// those steps themselves).
#include "base/RunError.h"
#include "model/KALVOST.h"
#include "solver/Engine.h"
#include "solver/SolveSteps.h"

namespace kv {

std::optional<int16_t> KALVOST::ResitVymenik(int16_t MaxIT)
{
    engine::Options o;
    o.maxIterations = MaxIT;
    o.rolesFromEstimates = false;  // the roles the caller set
    o.secondSolution = false;
    o.pressureDrops = false;
    o.shellChecks = false;
    o.judge = false;
    o.work = &m_solverWork;
    const engine::Result r = engine::rate(*this, o);
    // A step of the solve that raised raises here, as the steps do.
    if (r.stage < engine::Stage::Solved && !r.errors.empty())
        raise(r.errors.front().number, r.errors.front().description);
    if (r.stage == engine::Stage::Refused) {
        const std::string code = r.findings.empty() ? std::string() : r.findings.front().code;
        if (code == "design-data")
            return kCodeUnrealData;
        if (code == "unknowns")
            return kCodeBadUnknowns;
        return std::nullopt;  // a negative shell-side Reynolds number
    }
    return r.status;
}

}  // namespace kv
