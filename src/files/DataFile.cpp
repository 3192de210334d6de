// The exchanger data file: ten comma-separated records, read back field by field,
// and the optional records after them (files/OptionalRecords.h).
#include "base/CheckedMath.h"
#include "base/LineEnd.h"
#include "base/RunError.h"
#include "base/UserIO.h"
#include "files/DataRecordText.h"
#include "files/FieldReader.h"
#include "files/OptionalRecords.h"
#include "files/RecordText.h"
#include "proplib/Utility.h"
#include "files/TextFile.h"
#include "model/KALVOST.h"
#include "model/RecordMembers.h"
#include "solver/SolveSteps.h"

#include <array>
#include <iterator>
#include <optional>
#include <type_traits>
#include <variant>
#include <cmath>
#include <new>
#include <string>
#include <vector>

namespace kv {

namespace {

// The messages of a load or a save, kept for the command that called it to show.
struct FileMessages {
    std::vector<MessageBoxRequest>& out;
    void message(const std::string& text, const std::string& title, Icon icon) { out.push_back({text, title, icon}); }
};

// A data file holds a few kilobytes; anything far larger is not one.
constexpr size_t kMaxDataFile = 1 << 20;
constexpr int kMaxComponents = 21;
constexpr const char* kTextBadComposition = "Načítaný soubor má nesprávné složení směsi!";

// The window's save: numbers as the record's Single and Double members are
// written (7 and 15 digits), and the captions of the texts whose quotes were
// replaced, for the warning after the save.
class RecordWriter : public DataRecordText {
public:
    RecordWriter()
        : DataRecordText({[](float x) { return numberText(static_cast<double>(x), 7); },
                          [](double x) { return numberText(x, 15); }})
    {
    }

    std::vector<std::string> quoteFields;

    void str(const std::string& s, const std::string& caption)
    {
        if (text(s))
            quoteFields.push_back(caption);
    }
};

struct ComponentRow {
    int16_t number = 0;
    double numberRead = 0;  // as the file has it: a whole number, or it names no component
    std::string name;
    double xh = 0;
    double xm = 0;
};

// A component count as the loops use it: whole components, 0..21.
int componentCount(double n)
{
    if (!(n > 0))
        return 0;
    const double f = std::floor(n);
    return f > kMaxComponents ? kMaxComponents : static_cast<int>(f);
}

// Fractions of a mixture are each in 0..1 (the mixture normalises their sum);
// the slack keeps a rounded 1.0000001 of an older file.
constexpr double kFractionSlack = 1e-6;

// What is wrong with one side's components, "" when nothing is: a component
// listed twice or by a number that is not whole, or a fraction that is
// negative, not a number or above 1.
template <class Rows>
std::string compositionProblem(const Rows& rows, int n, const char* where)
{
    for (int i = 1; i <= n; ++i) {
        const ComponentRow& r = rows[static_cast<size_t>(i)];
        // A fraction of a number would be rounded to some other component.
        if (r.numberRead != std::floor(r.numberRead))
            return "Číslo složky " + formatNumber(r.numberRead) + " ve směsi " + where + " není celé číslo.";
        const std::string name = "č. " + std::to_string(r.number) + (r.name.empty() ? "" : " (" + r.name + ")");
        for (int j = 1; j < i; ++j)
            if (rows[static_cast<size_t>(j)].number == r.number)
                return "Složka " + name + " je ve směsi " + where + " uvedena dvakrát.";
        for (double x : {r.xh, r.xm})
            if (!std::isfinite(x) || x < -kFractionSlack || x > 1 + kFractionSlack)
                return "Podíl složky " + name + " ve směsi " + where + " není číslo od 0 do 1.";
    }
    return {};
}

// The first text of the record its reader would refuse, as a sentence naming
// it; "" when there is none. `rowName(side, i)` gives component i's name.
template <class RowName>
std::string textProblem(const KALVOST& k, const int (&counts)[2], RowName rowName)
{
    for (const RecordMember* m : dataFileRecord(1))
        if (const auto* ptr = std::get_if<std::string KALVOST::*>(&m->member)) {
            const std::string problem = recordTextProblem(k.*(*ptr));
            if (!problem.empty())
                return m->fileLabel + problem;
        }
    for (int side = 0; side < 2; ++side)
        for (int i = 1; i <= counts[side]; ++i) {
            const std::string problem = recordTextProblem(rowName(side, i));
            if (!problem.empty())
                return "Název složky č. " + std::to_string(i) + (side == 0 ? " v trubkách" : " v plášti") + problem;
        }
    return {};
}

// Calls fn(member) for each member of construction records 1..4, in file order.
template <class Record, class Fn>
void forEachFileMember(Record& k, Fn fn)
{
    for (int r = 1; r <= 4; ++r)
        for (const RecordMember* m : dataFileRecord(r))
            std::visit(
                [&](auto ptr) {
                    using T = std::decay_t<decltype(k.*ptr)>;
                    if constexpr (!std::is_same_v<T, Result> && !std::is_same_v<T, OwnedProud>)
                        fn(k.*ptr);
                },
                m->member);
}

// The members a load replaces before it can refuse the file, kept to be put back.
class LoadedMembers {
public:
    explicit LoadedMembers(const KALVOST& k)
    {
        forEachFileMember(k, [&](const auto& v) { m_values.emplace_back(v); });
        for (int i = 0; i <= 8; ++i)
            m_ipom[static_cast<size_t>(i)] = k.IPOM(i);
    }
    void restore(KALVOST& k) const
    {
        size_t n = 0;
        forEachFileMember(k, [&](auto& v) { v = std::get<std::decay_t<decltype(v)>>(m_values[n++]); });
        for (int i = 0; i <= 8; ++i)
            k.setIPOM(i, m_ipom[static_cast<size_t>(i)]);
    }

private:
    std::vector<std::variant<std::string, int16_t, float, bool>> m_values;
    std::array<int16_t, 9> m_ipom{};
};

}  // namespace

void KALVOST::UlozData(const std::string& FilNazev)
{
    UlozVysledek = -1;
    ZpravySouboru.clear();
    FileMessages io{ZpravySouboru};
    try {
        // What the reader would refuse is not written: every file saved loads back.
        const int counts[2] = {Tr->S().Nsloz(), Pl->S().Nsloz()};
        const std::string problem = textProblem(*this, counts, [&](int side, int i) {
            return (side == 0 ? Tr : Pl)->S().Nazev(i);
        });
        if (!problem.empty()) {
            io.message("Datový soubor nebyl uložen." + std::string(kCrLf) + problem, "KV", Icon::Error);
            return;
        }
        const double mT = Tr->m, mP = Pl->m, pT = Tr->P, pP = Pl->P;
        RecordWriter w;

        // The four construction records, as the member table places them.
        for (int r = 1; r <= 4; ++r) {
            for (const RecordMember* m : dataFileRecord(r))
                std::visit(
                    [&](auto ptr) {
                        const auto& v = this->*ptr;
                        using T = std::decay_t<decltype(v)>;
                        if constexpr (std::is_same_v<T, std::string>)
                            w.str(v, m->fileLabel);
                        else if constexpr (std::is_same_v<T, int16_t>)
                            w.integer(v);
                        else if constexpr (std::is_same_v<T, float>)
                            w.single(v);
                        else if constexpr (std::is_same_v<T, bool>)
                            w.boolean(v);
                    },
                    m->member);
            w.endRecord();
        }

        // The record cannot tell a never-set flag from 0; both go out as an empty
        // field, which reads back as 0.
        for (int i = 0; i <= 8; ++i) {
            if (IPOM(i) == 0)
                w.empty();
            else
                w.integer(IPOM(i));
        }
        w.endRecord();

        for (double x : {mT, mP, pT, pP})
            w.dbl(x);
        w.endRecord();

        for (Proud* s : {&*Tr, &*Pl}) {
            const int n = s->S().Nsloz();
            w.dbl(n);
            w.endRecord();
            for (int i = 1; i <= n; ++i) {
                w.integer(s->S().CisloSlozky(i));
                w.str(s->S().Nazev(i), "název složky");
                w.dbl(s->Xh(i));
                w.dbl(s->Xm(i));
                w.endRecord();
            }
        }

        // Only the optional data that is set gets a record, so every other file
        // stays as the classic layout writes it.
        writeOptionalRecords(w, optionalData(*this));

        writeFileAtomic(FilNazev, w.out);
        UlozVysledek = 0;

        if (!w.quoteFields.empty()) {
            std::string which;
            for (const auto& c : w.quoteFields)
                if (which.find(c) == std::string::npos)
                    which += (which.empty() ? "" : ", ") + c;
            io.message(
                "Uvozovky nelze do datového souboru uložit, jsou v něm nahrazeny apostrofem (').\r\n"
                "Týká se: " +
                    which,
                "KV", Icon::Warning);
        }
    } catch (const std::exception& ex) {
        io.message(runErrorText("Uložit", asRunError(ex)), "KV", Icon::Error);
    }
}

void KALVOST::NactiData(const std::string& FilNazev)
{
    ZpravySouboru.clear();
    FileMessages io{ZpravySouboru};
    auto structureError = [&] {
        io.message("Načítaný soubor má nesprávnou strukturu!", "KV", Icon::Error);
        NactiVysledek = -1;
    };
    auto report = [&](const RunError& e) { io.message(runErrorText("NactiData", e), "KV", Icon::Error); };
    const TextRead file = readTextFile(FilNazev, kMaxDataFile);
    switch (file.status) {
        case ReadStatus::Ok:
            break;
        case ReadStatus::NotFound:
            io.message("Zadali jste název neexistujícího souboru!", "KV", Icon::Information);
            NactiVysledek = -1;
            return;
        case ReadStatus::TooLarge:
        case ReadStatus::Binary:
            structureError();
            return;
        case ReadStatus::Unreadable:
            // Nothing could be read, so there is nothing to go on with.
            report(RunError(ErrFileAccess, "Soubor nelze číst"));
            NactiVysledek = -1;
            return;
    }
    NactiDataText(file.text);
}

void KALVOST::NactiDataText(const std::string& fileText)
{
    ZpravySouboru.clear();
    FileMessages io{ZpravySouboru};
    bool stop = false;
    auto structureError = [&] {
        io.message("Načítaný soubor má nesprávnou strukturu!", "KV", Icon::Error);
        NactiVysledek = -1;
        stop = true;
    };
    auto report = [&](const RunError& e) { io.message(runErrorText("NactiData", e), "KV", Icon::Error); };
    // One read or call: a type mismatch ends the load, any other error is
    // reported and the next one goes on, members already read keeping their values.
    auto step = [&](auto&& fn) {
        if (stop)
            return;
        try {
            fn();
        } catch (const std::exception& ex) {
            const RunError e = asRunError(ex);
            if (e.number() == ErrTypeMismatch)
                structureError();
            else
                report(e);
        }
    };

    const LoadedMembers before(*this);
    FieldReader in(fileText);
    // The four construction records, each one step.
    for (int r = 1; r <= 4; ++r)
        step([&] {
            for (const RecordMember* m : dataFileRecord(r))
                std::visit(
                    [&](auto ptr) {
                        auto& v = this->*ptr;
                        using T = std::decay_t<decltype(v)>;
                        if constexpr (std::is_same_v<T, std::string>)
                            v = in.readString();
                        else if constexpr (std::is_same_v<T, int16_t>)
                            v = in.readInt16();
                        else if constexpr (std::is_same_v<T, float>)
                            v = in.readSingle();
                        else if constexpr (std::is_same_v<T, bool>)
                            v = in.readBool();
                    },
                    m->member);
        });
    step([&] {
        for (int i = 0; i <= 8; ++i) {
            const auto v = in.readOptional();
            setIPOM(i, v ? toInt16(*v) : int16_t{0});
        }
    });
    std::array<double, 4> flows{};
    step([&] {
        for (double& x : flows)
            x = in.readDouble();
    });

    struct Side {
        double count = 0;
        std::array<ComponentRow, kMaxComponents + 1> rows{};
    } sides[2];
    for (Side& side : sides) {
        step([&] { side.count = in.readDouble(); });
        const int n = componentCount(side.count);
        for (int i = 1; i <= n; ++i)
            step([&] {
                ComponentRow& r = side.rows[static_cast<size_t>(i)];
                r.numberRead = in.readDouble();
                r.number = toInt16(r.numberRead);
                r.name = in.readString();
                r.xh = in.readDouble();
                r.xm = in.readDouble();
            });
        if (side.count >= kMaxComponents + 1)
            step([&] {
                // Skip the surplus records so the shell side can still be read.
                try {
                    for (double j = kMaxComponents + 1; j <= side.count; ++j) {
                        in.readDouble();
                        in.readString();
                        in.readDouble();
                        in.readDouble();
                    }
                } catch (const RunError& e) {
                    if (e.number() != ErrPastEof)
                        throw;
                }
                raise(ErrSubscript);
            });
    }
    if (stop)
        return;
    // A text no save would write refuses the whole file, as the save refuses it.
    const int counts[2] = {componentCount(sides[0].count), componentCount(sides[1].count)};
    const std::string textRefused = textProblem(*this, counts, [&](int side, int i) -> const std::string& {
        return sides[side].rows[static_cast<size_t>(i)].name;
    });
    if (!textRefused.empty()) {
        before.restore(*this);
        io.message("Načítaný soubor nelze použít." + std::string(kCrLf) + textRefused, "KV", Icon::Error);
        NactiVysledek = -1;
        return;
    }
    const OptionalRead optional = readOptionalRecords(in.rest());
    if (!optional.problem.empty()) {
        // A damaged record refuses the whole file: the members read so far go back.
        before.restore(*this);
        io.message(std::string("Načítaný soubor má nesprávnou strukturu!") + kCrLf + optional.problem, "KV",
                   Icon::Error);
        NactiVysledek = -1;
        return;
    }
    // A flow arrangement without a meaning refuses the file as the calculation would.
    if (const std::string flow = flowArrangementProblem(indProti, Natok); !flow.empty()) {
        before.restore(*this);
        io.message(std::string(kTextUnrealConstruction) + kCrLf + flow, "KV", Icon::Error);
        NactiVysledek = -1;
        return;
    }
    // A composition no mixture can have refuses the whole file before any
    // flow or mixture of the record is replaced.
    for (int side = 0; side < 2; ++side) {
        const std::string problem = compositionProblem(sides[side].rows, componentCount(sides[side].count),
                                                       side == 0 ? "v trubkách" : "v plášti");
        if (!problem.empty()) {
            before.restore(*this);
            io.message(std::string(kTextBadComposition) + kCrLf + problem, "KV", Icon::Error);
            NactiVysledek = -1;
            return;
        }
    }

    Tr->m = flows[0];
    Pl->m = flows[1];
    Tr->P = flows[2];
    Pl->P = flows[3];

    // Both mixtures through the library, in the order it expects.
    const int nT = componentCount(sides[0].count);
    Smes& tubeMix = Tr->S();
    for (int i = 1; i <= nT; ++i) {
        const ComponentRow& r = sides[0].rows[static_cast<size_t>(i)];
        step([&] { tubeMix.ZadejSlozku(i, r.number); });
        step([&] { Tr->setXh(i, r.xh); });
        step([&] { Tr->setXm(i, r.xm); });
    }
    std::string text;
    int32_t flag = 0;
    step([&] { tubeMix.PripravSmes(); });
    step([&] { text = tubeMix.TextSmesi(); });
    step([&] { tubeMix.ZadejSlozku(nT + 1, 0); });
    step([&] { flag = tubeMix.NactiFyd(); });
    if (flag == 0) {
        if (const std::string why = tubeMix.lastError(); !why.empty())
            io.message(why, "KV", Icon::Error);
        io.message("Nenačtena řádně data z KELVAN.DRC!", "KV", Icon::Error);
    }

    const int nP = componentCount(sides[1].count);
    Smes& shellMix = Pl->S();
    step([&] { shellMix.setNsloz(static_cast<int16_t>(nP)); });
    for (int i = 1; i <= nP; ++i) {
        const ComponentRow& r = sides[1].rows[static_cast<size_t>(i)];
        step([&] { shellMix.ZadejSlozku(i, r.number); });
        step([&] { Pl->setXh(i, r.xh); });
        step([&] { Pl->setXm(i, r.xm); });
    }
    step([&] { shellMix.setTextSmesi(text); });
    step([&] { shellMix.ZadejSlozku(nP + 1, 0); });
    step([&] {
        if (shellMix.NactiFyd() == 0)
            if (const std::string why = shellMix.lastError(); !why.empty())
                io.message(why, "KV", Icon::Error);
    });

    // A file without the records is an exchanger rated with the defaults.
    applyOptionalData(optional.data, *this);
    if (!optional.unknownTags.empty())
        io.message(unknownRecordsNote(optional.unknownTags), "KV", Icon::Information);
    NactiVysledek = 0;
}

}  // namespace kv
