#include "cli/JsonInput.h"

#include "base/RunError.h"
#include "base/UserIO.h"
#include "cli/RecordJsonRead.h"
#include "files/TextFile.h"

namespace kv::cli {

namespace {
// A record in JSON is a few kilobytes, the whole output with an analysis a few dozen.
constexpr size_t kMaxJsonFile = 4 << 20;
constexpr const char* kTitle = "Načíst JSON";

// The reading of a JSON text is a function of the text alone: a study that
// makes thousands of exchangers from one base reads it once per thread.
const RecordJsonRead& readRecordJson(const std::string& json)
{
    thread_local std::string lastJson;
    thread_local RecordJsonRead last;
    thread_local bool any = false;
    if (!any || json != lastJson) {
        last = recordFromJson(json);
        lastJson = json;
        any = true;
    }
    return last;
}
}  // namespace

bool loadExchangerJson(const std::string& json, const std::string& name, WindowFields& f, KALVOST& k)
{
    UserIO& io = userIO();
    const RecordJsonRead& r = readRecordJson(json);
    if (!r.error.empty()) {
        io.message(r.error, kTitle, Icon::Error);
        return false;
    }
    k.NactiDataText(r.dataText);
    tellAll(k.ZpravySouboru);
    if (k.NactiVysledek < 0)
        return false;
    return f.loaded(k, name);
}

bool loadExchangerJsonFile(const std::string& path, WindowFields& f, KALVOST& k)
{
    const TextRead file = readTextFile(path, kMaxJsonFile);
    switch (file.status) {
        case ReadStatus::Ok:
            return loadExchangerJson(file.text, path, f, k);
        case ReadStatus::NotFound:
            userIO().message("Soubor " + path + " neexistuje.", kTitle, Icon::Error);
            return false;
        case ReadStatus::TooLarge:
        case ReadStatus::Binary:
            userIO().message("Soubor " + path + " není JSON výměníku.", kTitle, Icon::Error);
            return false;
        case ReadStatus::Unreadable:
            userIO().message("Soubor " + path + " nelze číst.", kTitle, Icon::Error);
            return false;
    }
    return false;
}

}  // namespace kv::cli
