// The number reader: "[target unit] number [unit]", units parsed and converted
// by UDUNITS-2. Parsed units and converters are kept, so a text seen before
// costs a hash lookup; a bare number never reaches UDUNITS.
#include "model/proplib/Utility.h"

#include <udunits2.h>

#include <charconv>
#include <clocale>
#include <locale.h>
#include <cmath>
#include <cstring>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kv {

namespace {

// Error flags of the reader.
constexpr int16_t kOk = 0;
constexpr int16_t kNoNumber = 1;     // no number where one is expected, or text left over
constexpr int16_t kUnknownUnit = 2;  // UDUNITS does not know the unit
constexpr int16_t kWrongUnit = 3;    // the units measure different quantities
constexpr int16_t kOutOfRange = 4;   // the number or its conversion does not fit a double

constexpr const char* kUnitsXml = "/usr/share/xml/udunits/udunits2.xml";
constexpr size_t kMaxCachedTexts = 4096;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// A number at the start of s: sign, digits with one decimal point or comma,
// optional exponent. Returns the characters used, 0 when there is no number;
// `range` is set when the number does not fit a double.
size_t scanNumber(std::string_view s, double& v, bool& range)
{
    range = false;
    size_t i = 0;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        neg = s[i++] == '-';
    char buf[64];
    size_t n = 0;
    size_t digits = 0;
    auto put = [&](char c) {
        if (n < sizeof buf - 1)
            buf[n++] = c;
        else
            range = true;
    };
    while (i < s.size() && isDigit(s[i])) {
        put(s[i++]);
        ++digits;
    }
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
        put('.');
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            put(s[i++]);
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && isDigit(s[j])) {
            put('e');
            for (size_t k = i + 1; k < j; ++k)
                put(s[k]);
            while (j < s.size() && isDigit(s[j]))
                put(s[j++]);
            i = j;
        }
    }
    if (range)
        return i;
    const auto r = std::from_chars(buf, buf + n, v);
    if (r.ec == std::errc::result_out_of_range || !std::isfinite(v))
        range = true;
    else if (r.ec != std::errc() || r.ptr != buf + n)
        return 0;
    if (neg)
        v = -v;
    return i;
}

// Strict UTF-8: no stray continuation bytes, overlong forms, surrogates or
// truncated sequences. UDUNITS skips such bytes, which would let "5 \xff"
// read as a plain 5.
bool validUtf8(std::string_view s)
{
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        size_t len = 0;
        unsigned cp = 0;
        if (b < 0x80) {
            ++i;
            continue;
        }
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2;
            cp = b & 0x1Fu;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3;
            cp = b & 0x0Fu;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4;
            cp = b & 0x07u;
        } else {
            return false;
        }
        if (i + len > s.size())
            return false;
        for (size_t k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0u) != 0x80u)
                return false;
            cp = (cp << 6) | (c & 0x3Fu);
        }
        if ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += len;
    }
    return true;
}

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

ut_status visitBasic(const ut_unit* u, void* arg);
ut_status visitProduct(const ut_unit*, int count, const ut_unit* const* basics, const int* powers, void* arg);
ut_status visitGalilean(const ut_unit*, double, const ut_unit* under, double, void* arg);
ut_status refuse(const ut_unit*, const ut_unit*, double, void*) { return UT_VISIT_ERROR; }
ut_status refuseLog(const ut_unit*, double, const ut_unit*, void*) { return UT_VISIT_ERROR; }
const ut_visitor kBaseVisitor = {visitBasic, visitProduct, visitGalilean, refuse, refuseLog};

// The SI base unit underneath a unit: scale and offset removed, products of
// basic units kept. Timestamps and logarithmic units have none.
ut_status visitBasic(const ut_unit* u, void* arg)
{
    *static_cast<ut_unit**>(arg) = ut_clone(u);
    return *static_cast<ut_unit**>(arg) ? UT_SUCCESS : UT_VISIT_ERROR;
}
ut_status visitProduct(const ut_unit* u, int count, const ut_unit* const* basics, const int* powers, void* arg)
{
    ut_unit* r = ut_get_dimensionless_unit_one(ut_get_system(u));
    for (int k = 0; k < count && r; ++k) {
        ut_unit* p = ut_raise(basics[k], powers[k]);
        ut_unit* m = p ? ut_multiply(r, p) : nullptr;
        ut_free(p);
        ut_free(r);
        r = m;
    }
    *static_cast<ut_unit**>(arg) = r;
    return r ? UT_SUCCESS : UT_VISIT_ERROR;
}
ut_status visitGalilean(const ut_unit*, double, const ut_unit* under, double, void* arg)
{
    return ut_accept_visitor(under, &kBaseVisitor, arg);
}

// UDUNITS reads the numbers of its XML database and of unit texts with the C
// library, which follows the locale: under a decimal-comma locale (which the
// window sets from the user's settings) "0.001" would not read. Its calls run
// with the C numeric conventions on this thread.
class CNumericLocale {
public:
    CNumericLocale()
    {
        static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
        if (c)
            m_old = uselocale(c);
    }
    ~CNumericLocale()
    {
        if (m_old)
            uselocale(m_old);
    }
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;

private:
    locale_t m_old = static_cast<locale_t>(nullptr);
};

class UnitTable {
public:
    // Lives to the end of the process: freeing the unit system at exit would only
    // cost time, and UDUNITS' teardown loses some of the names its parser kept.
    static UnitTable& instance()
    {
        static UnitTable* t = new UnitTable;
        return *t;
    }

    UnitTable(const UnitTable&) = delete;
    UnitTable& operator=(const UnitTable&) = delete;

    void init()
    {
        std::lock_guard lock(m_mutex);
        load();
    }

    // value in `from` converted to `to` ("" = SI base units).
    int16_t convert(std::string_view from, std::string_view to, double& v)
    {
        std::lock_guard lock(m_mutex);
        load();
        const int f = lookup(from);
        if (f < 0)
            return kUnknownUnit;
        const int t = to.empty() ? -2 : lookup(to);
        if (t == -1)
            return kUnknownUnit;
        cv_converter* cv = nullptr;
        if (t == -2) {
            cv = m_units[static_cast<size_t>(f)].toBase;
            if (!cv)
                return kWrongUnit;
        } else {
            const uint64_t key = (static_cast<uint64_t>(f) << 32) | static_cast<uint32_t>(t);
            auto it = m_pairs.find(key);
            if (it == m_pairs.end()) {
                ut_unit* a = m_units[static_cast<size_t>(f)].unit;
                ut_unit* b = m_units[static_cast<size_t>(t)].unit;
                cv_converter* c = ut_are_convertible(a, b) ? ut_get_converter(a, b) : nullptr;
                it = m_pairs.emplace(key, c).first;
            }
            cv = it->second;
            if (!cv)
                return kWrongUnit;
        }
        const double r = cv_convert_double(cv, v);
        if (!std::isfinite(r))
            return kOutOfRange;
        v = r;
        return kOk;
    }

    // A unit text is known when UDUNITS parses it into a unit that has SI base units.
    bool known(std::string_view text)
    {
        std::lock_guard lock(m_mutex);
        load();
        return lookup(text) >= 0;
    }

private:
    struct Unit {
        ut_unit* unit = nullptr;
        cv_converter* toBase = nullptr;
    };

    std::mutex m_mutex;
    bool m_loaded = false;
    ut_system* m_system = nullptr;
    std::unordered_map<std::string, int, StringHash, std::equal_to<>> m_index;  // -1: unknown
    std::vector<Unit> m_units;
    std::unordered_map<uint64_t, cv_converter*> m_pairs;

    UnitTable() = default;

    void load()
    {
        if (m_loaded)
            return;
        m_loaded = true;
        const CNumericLocale c;
        ut_set_error_message_handler(ut_ignore);
        m_system = ut_read_xml(kUnitsXml);
        if (!m_system)
            m_system = ut_read_xml(nullptr);
    }

    int lookup(std::string_view text)
    {
        if (auto it = m_index.find(text); it != m_index.end())
            return it->second;
        // A program meets a few dozen units; a table this full has been fed
        // garbage, and starting afresh keeps its memory bounded.
        if (m_index.size() >= kMaxCachedTexts)
            clear();
        const int id = parse(std::string(text));
        m_index.emplace(std::string(text), id);
        return id;
    }

    void clear()
    {
        for (auto& [k, c] : m_pairs)
            cv_free(c);
        for (auto& u : m_units) {
            cv_free(u.toBase);
            ut_free(u.unit);
        }
        m_pairs.clear();
        m_units.clear();
        m_index.clear();
    }

    int parse(const std::string& text)
    {
        if (!m_system || text.empty() || !validUtf8(text))
            return -1;
        // Every word of a unit starts with a letter or a symbol: "2" or "1e3"
        // after a number is a second number, not a scale factor. Time origins
        // ("s since ...") and "@" offsets are no units of a quantity.
        bool wordStart = true;
        for (const char ch : text) {
            if (wordStart && (isDigit(ch) || ch == '.' || ch == ',' || ch == '+' || ch == '-'))
                return -1;
            wordStart = isBlank(ch);
        }
        // Digits in a unit are exponents of the name before them ("m3", "s-1",
        // "m^-2"); any other number ("m/0x", "h.0a", "W/(2 m)") is a typing
        // error, and the UDUNITS scanner also loses memory on some of these.
        auto isName = [](char ch) {
            return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_' ||
                   static_cast<unsigned char>(ch) >= 0x80;
        };
        for (size_t i = 0; i < text.size(); ++i) {
            if (!isDigit(text[i]) || (i > 0 && isDigit(text[i - 1])))
                continue;
            size_t p = i;
            if (p > 0 && (text[p - 1] == '-' || text[p - 1] == '+'))
                --p;
            if (p == 0 || !(isName(text[p - 1]) || text[p - 1] == '^'))
                return -1;
        }
        if (text.find('@') != std::string::npos || text.find(" since ") != std::string::npos ||
            text.find(" from ") != std::string::npos || text.find(" after ") != std::string::npos ||
            text.find(" ref ") != std::string::npos)
            return -1;
        const CNumericLocale c;
        ut_unit* u = ut_parse(m_system, text.c_str(), UT_UTF8);
        if (!u)
            return -1;
        ut_unit* base = nullptr;
        if (ut_accept_visitor(u, &kBaseVisitor, &base) != UT_SUCCESS || !base) {
            ut_free(base);
            ut_free(u);
            return -1;
        }
        cv_converter* cv = ut_get_converter(u, base);
        ut_free(base);
        if (!cv) {
            ut_free(u);
            return -1;
        }
        m_units.push_back(Unit{u, cv});
        return static_cast<int>(m_units.size()) - 1;
    }
};

}  // namespace

void initUtility() { UnitTable::instance().init(); }

int16_t readNumber(const std::string& text, std::string& textOut, double& value)
{
    std::string_view s = trim(text);
    if (s.empty())
        return kNoNumber;
    double v = 0;
    bool range = false;
    size_t used = scanNumber(s, v, range);
    if (used == s.size()) {  // a bare number
        if (range)
            return kOutOfRange;
        value = v;
        textOut = formatNumber(v);
        return kOk;
    }

    std::string_view target;
    std::string_view rest = s;
    if (used == 0) {
        // A leading unit word names the unit of the result.
        size_t sp = 0;
        while (sp < s.size() && !isBlank(s[sp]))
            ++sp;
        target = s.substr(0, sp);
        rest = trim(s.substr(sp));
        used = scanNumber(rest, v, range);
        if (used == 0)
            return kNoNumber;
    }
    if (range)
        return kOutOfRange;
    // "1.5e" or "2E+": an exponent without digits, not a unit.
    if (used < rest.size() && (rest[used] == 'e' || rest[used] == 'E'))
        return kNoNumber;
    const std::string_view unit = trim(rest.substr(used));

    int16_t rc = kOk;
    if (!unit.empty())
        rc = UnitTable::instance().convert(unit, target, v);
    else if (!target.empty() && !UnitTable::instance().known(target))
        rc = kUnknownUnit;  // "xyz 5": the word must still be a unit
    if (rc != kOk)
        return rc;
    value = v;
    textOut = formatNumber(v);
    if (!target.empty())
        textOut.append(" ").append(target);
    return kOk;
}

}  // namespace kv
