// Bell–Delaware as the shell-side method of the balance.
#include "correlations/Common.h"
#include "correlations/ShellChecks.h"
#include "model/KALVOST.h"

namespace kv {

std::optional<double> bellDelawareBalance(const KALVOST& k)
{
    using corr::num;
    const bd::Fluid fl{k.Pl->m, num(k.HustPl), num(k.ViskPl), num(k.ViskwPl), num(k.CpPl), num(k.VodPl)};
    const bd::Result r = bd::shellSide(shellGeometry(k), fl);
    if (!r.ok())
        return std::nullopt;
    // The uncertainty rating's multiplier of this correlation (1 unless a sample sets it).
    return r.h * k.Faktory[Corr::ShellHeatBD];
}

}  // namespace kv
