// The data-file reader on arbitrary bytes: it must refuse or load, never crash,
// hang or allocate without bound; and whatever it loads must survive a save and
// a second load unchanged.
#include "base/RunError.h"
#include "model/KALVOST.h"
#include "support/ScriptedIO.h"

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
    const float singles[] = {k.Kprostup, k.Q,        k.Pterm,    k.Rkap,     k.Ttrubi,  k.Ttrubo,  k.Tplasti,
                             k.Tplasto,  k.Dplast,   k.Dtrubi,   k.Dtrubo,   k.L,       k.Plocha,  k.sT,
                             k.sL,       k.Zneci,    k.Zneco,    k.dPrep,    k.hPrep,   k.NstredL, k.Vodw,
                             k.HrdloPli, k.HrdloPlo, k.HrdloTri, k.HrdloTro, k.Drsnost, k.indProti};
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

// A file written by UlozData must load without a complaint about its contents.
bool loadsCleanly(kv::KALVOST& k, const std::string& name)
{
    k.NactiData(name);
    if (k.NactiVysledek < 0)
        return false;
    for (const auto& m : k.ZpravySouboru)
        if (m.text.rfind("NactiData - Chyba", 0) == 0)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string in = tempName("in"), a = tempName("a"), b = tempName("b"), c = tempName("c");
    {
        std::ofstream f(in, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        kv::KALVOST k;
        bool clean = false;
        k.NactiData(in);
        clean = k.ZpravySouboru.empty();
        if (k.NactiVysledek < 0)
            return 0;
        requireFinite(k);
        kv::ScriptedIO quiet;  // the saves and loads below tell nothing through it
        // A damaged file leaves what was read before the damage (a mixture may
        // keep an empty slot), and that need not read back cleanly; a file that
        // loaded without a word must. The first save may round a value to the
        // file's precision; from then on saving and loading change nothing.
        k.UlozData(a);
        kv::KALVOST k2;
        if (!loadsCleanly(k2, a) && clean)
            std::abort();
        k2.UlozData(b);
        kv::KALVOST k3;
        if (!loadsCleanly(k3, b) && clean)
            std::abort();
        k3.UlozData(c);
        if (clean && slurp(b) != slurp(c))
            std::abort();
    } catch (const kv::RunError&) {
        // The load and save commands report these; only crashes and hangs count.
    }
    return 0;
}
