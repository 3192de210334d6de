// The data-file reader on arbitrary bytes: it must refuse or load, never crash,
// hang or allocate without bound; and whatever it loads must survive a save and
// a second load unchanged.
#include "model/KALVOST.h"
#include "model/RunError.h"

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string tempName(const char* tag)
{
    const char* dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return std::string(dir) + "/kvfuzz-" + std::to_string(getpid()) + "-" + tag + ".dat";
}

std::string slurp(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void requireFinite(const kv::KALVOST& k)
{
    const float singles[] = {k.Kprostup, k.Q, k.Pterm, k.Rkap, k.Ttrubi, k.Ttrubo, k.Tplasti, k.Tplasto,
                             k.Dplast, k.Dtrubi, k.Dtrubo, k.L, k.Plocha, k.sT, k.sL, k.Zneci, k.Zneco,
                             k.dPrep, k.hPrep, k.NstredL, k.Vodw, k.HrdloPli, k.HrdloPlo, k.HrdloTri,
                             k.HrdloTro, k.Drsnost, k.indProti};
    for (float v : singles)
        if (!std::isfinite(v))
            std::abort();
    const double doubles[] = {k.Tr->m, k.Pl->m, k.Tr->P, k.Pl->P};
    for (double v : doubles)
        if (!std::isfinite(v))
            std::abort();
    for (int i = 0; i <= 21; ++i)
        if (!std::isfinite(k.Tr->Xh(i)) || !std::isfinite(k.Tr->Xm(i)) || !std::isfinite(k.Pl->Xh(i)) ||
            !std::isfinite(k.Pl->Xm(i)))
            std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string in = tempName("in"), first = tempName("a"), second = tempName("b");
    {
        std::ofstream f(in, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        kv::KALVOST k;
        k.NactiData(in);
        if (k.NactiVysledek < 0)
            return 0;
        requireFinite(k);
        k.UlozData(first);
        kv::KALVOST k2;
        k2.NactiData(first);
        if (k2.NactiVysledek < 0)
            std::abort();  // a file we wrote ourselves must load
        k2.UlozData(second);
        if (slurp(first) != slurp(second))
            std::abort();
    } catch (const kv::RunError&) {
        // The load and save commands report these; only crashes and hangs count.
    }
    return 0;
}
