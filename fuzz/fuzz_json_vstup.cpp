// The JSON input (kvcalc --json-vstup, Exchanger.from_json) on arbitrary bytes:
// it must refuse with a message or give a data-file text, never crash, hang or
// allocate without bound. What it accepts goes through the load and the
// calculation as kvcalc runs them, and a record that loaded without a word must
// save and load back without one.
#include "calc/WindowFields.h"
#include "base/RunError.h"
#include "calc/Session.h"
#include "cli/JsonInput.h"
#include "cli/RecordJsonRead.h"
#include "model/KALVOST.h"
#include "support/ScriptedIO.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::string tempName(const char* tag)
{
    const char* dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    return std::string(dir) + "/kvfuzz-" + std::to_string(getpid()) + "-" + tag + ".dat";
}

bool anyError(const std::vector<kv::MessageBoxRequest>& boxes)
{
    for (const auto& box : boxes)
        if (box.icon == kv::Icon::Error)
            return true;
    return false;
}
bool anyError(const kv::ScriptedIO& io) { return anyError(io.boxes()); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string saved = tempName("json");
    const std::string text(reinterpret_cast<const char*>(data), size);
    const kv::cli::RecordJsonRead r = kv::cli::recordFromJson(text);
    // Exactly one of the two: a refusal says why, an accepted JSON gives a record.
    if (r.error.empty() == r.dataText.empty())
        std::abort();
    if (!r.error.empty())
        return 0;

    kv::Session session;
    kv::SessionScope bound(session);
    kv::ScriptedIO io;
    kv::KALVOST& k = session.exchanger;
    try {
        kv::WindowFields f(k);
        const bool loaded = kv::cli::loadExchangerJson(text, "fuzz.json", f, k);
        if (!loaded || anyError(io))
            return 0;
        const size_t boxes = io.boxes().size();
        // Every record the JSON input takes is one the data file holds.
        k.UlozData(saved);
        if (k.UlozVysledek != 0 || !k.ZpravySouboru.empty() || io.boxes().size() != boxes)
            std::abort();
        kv::KALVOST again;
        again.NactiData(saved);
        if (again.NactiVysledek < 0 || anyError(again.ZpravySouboru))
            std::abort();
        f.calculate(k);
    } catch (const kv::RunError&) {
        // The commands report these; only crashes and hangs count.
    }
    return 0;
}
