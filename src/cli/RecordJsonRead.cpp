#include "cli/RecordJsonRead.h"

#include "base/LineEnd.h"
#include "cli/Json.h"
#include "base/Utf8.h"
#include "correlations/ShellMethods.h"
#include "files/DataRecordText.h"
#include "files/OptionalRecords.h"
#include "model/RecordMembers.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace kv::cli {

namespace {

using nlohmann::json;

constexpr int kFileFlags = 9;  // IPOM(0..8) are in the data file
constexpr int kMaxComponents = 21;

// Top-level members of the whole JSON output besides the record.
const std::set<std::string_view> kDocumentMembers = {"file", "status", "messages", "KALVOST", "BellDelaware",
                                                     "analysis"};
const std::set<std::string_view> kStreamMembers = {"Nazev", "Num",   "m",         "T",      "P",
                                                   "ApOd",  "ApDo",  "Nsloz",     "TextSmesi", "slozky",
                                                   "liquid"};
const std::set<std::string_view> kComponentMembers = {"CisloSlozky", "Nazev", "Xh", "Xm"};

struct Refused {
    std::string text;
};

const char* typeName(const json& v)
{
    switch (v.type()) {
        case json::value_t::string:
            return "text";
        case json::value_t::boolean:
            return "logická hodnota";
        case json::value_t::null:
            return "null";
        case json::value_t::object:
            return "objekt";
        case json::value_t::array:
            return "pole";
        default:
            return "číslo";
    }
}

[[noreturn]] void wrongType(const std::string& path, const char* wanted, const json& v)
{
    throw Refused{"Člen " + path + " má být " + wanted + ", je " + typeName(v) + "."};
}

const json& member(const json& obj, const std::string& path, const char* name)
{
    const auto it = obj.find(name);
    if (it == obj.end())
        throw Refused{"Chybí člen " + path + "." + name + "."};
    return *it;
}

void onlyKnown(const json& obj, const std::string& path, const std::set<std::string_view>& known,
               const std::set<std::string_view>& alsoKnown = {})
{
    for (const auto& [key, value] : obj.items())
        if (!known.count(key) && !alsoKnown.count(key))
            throw Refused{"Neznámý člen " + path + "." + key + "."};
}

const json& object(const json& v, const std::string& path)
{
    if (!v.is_object())
        wrongType(path, "objekt", v);
    return v;
}

double number(const json& v, const std::string& path)
{
    if (!v.is_number())
        wrongType(path, "číslo", v);
    return v.get<double>();
}

long integer(const json& v, const std::string& path, long lo, long hi)
{
    const double x = v.is_number() ? v.get<double>() : std::numeric_limits<double>::quiet_NaN();
    if (!v.is_number() || x != std::floor(x))
        wrongType(path, "celé číslo", v);
    if (x < static_cast<double>(lo) || x > static_cast<double>(hi))
        throw Refused{"Člen " + path + " je mimo rozsah " + std::to_string(lo) + " až " + std::to_string(hi) + "."};
    return static_cast<long>(x);
}

// Data-file text with the numbers as the JSON gave them: the shortest text that
// reads back exactly.
DataRecordText dataText()
{
    return DataRecordText({[](float x) { return jsonNumber(x); }, [](double x) { return jsonNumber(x); }});
}

// A text of the JSON as one line: the data file cannot hold a line break inside one.
std::string oneLine(std::string s)
{
    for (char& ch : s)
        if (ch == '\r' || ch == '\n')
            ch = ' ';
    return s;
}

// One construction record of the data file from the members the table places in it.
void writeFileRecord(DataRecordText& d, const json& rec, int record)
{
    for (const RecordMember* m : dataFileRecord(record)) {
        const std::string path = std::string("KALVOST.") + m->name;
        const json& v = member(rec, "KALVOST", m->name);
        std::visit(
            [&](auto ptr) {
                using T = std::decay_t<decltype(std::declval<KALVOST&>().*ptr)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    if (!v.is_string())
                        wrongType(path, "text", v);
                    d.text(oneLine(v.get<std::string>()));
                } else if constexpr (std::is_same_v<T, int16_t>) {
                    d.integer(integer(v, path, INT16_MIN, INT16_MAX));
                } else if constexpr (std::is_same_v<T, float>) {
                    d.single(static_cast<float>(number(v, path)));
                } else if constexpr (std::is_same_v<T, bool>) {
                    if (!v.is_boolean())
                        wrongType(path, "logická hodnota", v);
                    d.boolean(v.get<bool>());
                }
            },
            m->member);
    }
    d.endRecord();
}

// A result member: a number, null for none, true/false for the one flag among them.
void checkResult(const json& v, const std::string& path)
{
    if (v.is_array()) {
        for (size_t i = 0; i < v.size(); ++i)
            if (!v[i].is_number() && !v[i].is_null())
                wrongType(path + "[" + std::to_string(i) + "]", "číslo", v[i]);
    } else if (!v.is_number() && !v.is_null() && !v.is_boolean()) {
        wrongType(path, "číslo", v);
    }
}

void writeComponents(DataRecordText& d, const json& stream, const std::string& path)
{
    const long n = integer(member(stream, path, "Nsloz"), path + ".Nsloz", 0, kMaxComponents);
    const json& rows = member(stream, path, "slozky");
    if (!rows.is_array())
        wrongType(path + ".slozky", "pole", rows);
    if (static_cast<long>(rows.size()) != n)
        throw Refused{"Člen " + path + ".Nsloz (" + std::to_string(n) + ") neodpovídá počtu složek v " + path +
                      ".slozky (" + std::to_string(rows.size()) + ")."};
    d.dbl(static_cast<double>(n));
    d.endRecord();
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string at = path + ".slozky[" + std::to_string(i) + "]";
        const json& row = object(rows[i], at);
        onlyKnown(row, at, kComponentMembers);
        d.integer(integer(member(row, at, "CisloSlozky"), at + ".CisloSlozky", INT16_MIN, INT16_MAX));
        const auto name = row.find("Nazev");
        if (name != row.end() && !name->is_string())
            wrongType(at + ".Nazev", "text", *name);
        d.text(oneLine(name != row.end() ? name->get<std::string>() : std::string()));
        d.dbl(number(member(row, at, "Xh"), at + ".Xh"));
        d.dbl(number(member(row, at, "Xm"), at + ".Xm"));
        d.endRecord();
    }
}

const json& stream(const json& rec, const char* side)
{
    const std::string path = std::string("KALVOST.") + side;
    const json& s = object(member(rec, "KALVOST", side), path);
    onlyKnown(s, path, kStreamMembers);
    for (const char* optionalNumber : {"T", "ApOd", "ApDo"})
        if (const auto it = s.find(optionalNumber); it != s.end())
            checkResult(*it, path + "." + optionalNumber);
    for (const char* optionalText : {"Nazev", "TextSmesi"})
        if (const auto it = s.find(optionalText); it != s.end() && !it->is_string())
            wrongType(path + "." + optionalText, "text", *it);
    if (const auto it = s.find("Num"); it != s.end())
        integer(*it, path + ".Num", INT16_MIN, INT16_MAX);
    return s;
}

// The optional data (all of it optional): the Bell-Delaware clearances and the
// shell-side method, by name in PlastMetoda or, as older JSON has it, by the
// choice BdBilance; both may be given when they agree. Written as the data
// file's optional records, only those that are set.
void writeOptional(DataRecordText& d, const json& rec)
{
    static const char* const clearances[] = {"shellBaffle", "tubeBaffle", "bundleShell", "sealingPairs"};
    static constexpr std::optional<double> ShellClearances::*members[] = {
        &ShellClearances::shellBaffle, &ShellClearances::tubeBaffle, &ShellClearances::bundleShell,
        &ShellClearances::sealingPairs};
    OptionalData o;
    if (const auto v = rec.find("Vule"); v != rec.end()) {
        const json& vule = object(*v, "KALVOST.Vule");
        onlyKnown(vule, "KALVOST.Vule", {clearances[0], clearances[1], clearances[2], clearances[3]});
        for (size_t i = 0; i < std::size(clearances); ++i)
            if (const auto it = vule.find(clearances[i]); it != vule.end() && !it->is_null())
                o.clearances.*members[i] = number(*it, std::string("KALVOST.Vule.") + clearances[i]);
    }
    std::optional<bool> bdChoice;
    if (const auto b = rec.find("BdBilance"); b != rec.end()) {
        if (!b->is_boolean())
            wrongType("KALVOST.BdBilance", "logická hodnota", *b);
        bdChoice = b->get<bool>();
    }
    if (const auto m = rec.find("PlastMetoda"); m != rec.end()) {
        if (!m->is_string())
            wrongType("KALVOST.PlastMetoda", "text", *m);
        const ShellMethod* method = findShellMethod(m->get<std::string>());
        if (!method)
            throw Refused{"Člen KALVOST.PlastMetoda: metoda „" + utf8Left(m->get<std::string>(), 40) +
                          "“ není známá (známé: " + shellMethodNames() + ")."};
        const bool bd = method->name == std::string_view(kBellDelawareMethod);
        if (bdChoice && *bdChoice != bd)
            throw Refused{std::string("Členy KALVOST.PlastMetoda („") + method->name + "“) a KALVOST.BdBilance (" +
                          (*bdChoice ? "true" : "false") +
                          ") si odporují; BdBilance je starší člen téže volby, stačí zadat PlastMetoda."};
        o.shellMethod = method->name;
    } else if (bdChoice) {
        o.shellMethod = *bdChoice ? kBellDelawareMethod : kClassicShellMethod;
    }
    writeOptionalRecords(d, o);
}

std::string dataText(const json& rec)
{
    std::set<std::string_view> known = {"IPOM", "xx", "z", "Vule", "PlastMetoda", "BdBilance"};
    for (const RecordMember& m : recordMembers())
        known.insert(m.name);
    onlyKnown(rec, "KALVOST", known);
    // Members the data file does not hold are set by a calculation: checked, not read.
    for (const RecordMember& m : recordMembers()) {
        const auto it = rec.find(m.name);
        if (m.fileRecord == 0 && it != rec.end() && !std::holds_alternative<OwnedProud KALVOST::*>(m.member))
            checkResult(*it, std::string("KALVOST.") + m.name);
    }
    for (const char* array : {"xx", "z"})
        if (const auto it = rec.find(array); it != rec.end()) {
            if (!it->is_array())
                wrongType(std::string("KALVOST.") + array, "pole", *it);
            checkResult(*it, std::string("KALVOST.") + array);
        }
    const json& tr = stream(rec, "Tr");
    const json& pl = stream(rec, "Pl");

    DataRecordText d = dataText();
    for (int record = 1; record <= 4; ++record)
        writeFileRecord(d, rec, record);

    const json& ipom = member(rec, "KALVOST", "IPOM");
    if (!ipom.is_array())
        wrongType("KALVOST.IPOM", "pole", ipom);
    if (ipom.size() < kFileFlags)
        throw Refused{"Člen KALVOST.IPOM má mít nejméně " + std::to_string(kFileFlags) + " prvků, má " +
                      std::to_string(ipom.size()) + "."};
    for (size_t i = 0; i < ipom.size(); ++i) {
        const long v = integer(ipom[i], "KALVOST.IPOM[" + std::to_string(i) + "]", INT16_MIN, INT16_MAX);
        if (i < kFileFlags)
            d.integer(v);
    }
    d.endRecord();

    d.dbl(number(member(tr, "KALVOST.Tr", "m"), "KALVOST.Tr.m"));
    d.dbl(number(member(pl, "KALVOST.Pl", "m"), "KALVOST.Pl.m"));
    d.dbl(number(member(tr, "KALVOST.Tr", "P"), "KALVOST.Tr.P"));
    d.dbl(number(member(pl, "KALVOST.Pl", "P"), "KALVOST.Pl.P"));
    d.endRecord();
    writeComponents(d, tr, "KALVOST.Tr");
    writeComponents(d, pl, "KALVOST.Pl");
    writeOptional(d, rec);
    return d.out;
}

}  // namespace

RecordJsonRead recordFromJson(const std::string& text)
{
    RecordJsonRead r;
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        r.error = "Text není platný JSON (chyba u bajtu " + std::to_string(e.byte) + ").";
        return r;
    }
    try {
        const json& root = object(doc, "JSON výměníku");
        const json* rec = &root;
        if (root.contains("KALVOST")) {
            onlyKnown(root, "JSON", kDocumentMembers);
            rec = &object(root["KALVOST"], "KALVOST");
        }
        r.dataText = dataText(*rec);
    } catch (const Refused& e) {
        r.error = e.text;
        r.dataText.clear();
    }
    return r;
}

}  // namespace kv::cli
