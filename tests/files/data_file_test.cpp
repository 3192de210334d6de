#include "files/RecordingMixture.h"
#include "files/TempDir.h"
#include "model/KALVOST.h"
#include "support/ScriptedIO.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using namespace kv;
using namespace kvtest;

namespace {

// The exchanger of the fixture good.dat.
void fillExample(KALVOST& k, Recorders r)
{
    k.Nazev = "Chladič";
    k.Kod = "12";
    k.Num = 3;
    k.Kprostup = 850.5f;
    k.Q = 150000;
    k.Pterm = 0.4f;
    k.Rkap = 0.8f;
    k.Ttrubi = 20;
    k.Ttrubo = 35;
    k.Tplasti = 90;
    k.Tplasto = 70;
    k.Dplast = 0.325f;
    k.Dtrubi = 0.021f;
    k.Dtrubo = 0.025f;
    k.L = 3;
    k.Plocha = 12.5f;
    k.Chod = 2;
    k.Ntrub = 60;  // what the 0.325 m shell holds (the catalogue row 325225)
    k.sT = 0.032f;
    k.sL = 0.0277f;
    k.Zneci = 0.0002f;
    k.Zneco = 1e-5f;
    k.dPrep = 0.3f;
    k.hPrep = 0.75f;
    k.NstredT = 10;
    k.NstredL = 11;
    k.Uspor = 0;
    k.TrubKap = true;
    k.PlastKap = false;
    k.HrdloPli = 0.08f;
    k.HrdloPlo = 0.08f;
    k.HrdloTri = 0.1f;
    k.HrdloTro = 0.1f;
    k.Drsnost = 0.0001f;
    k.indProti = 0.5f;
    k.Vodw = 46;
    k.Natok = 1;
    for (int i : {4, 5, 6, 8})
        k.setIPOM(i, 1);
    k.Tr->m = 2.5;
    k.Pl->m = 3.1;
    k.Tr->P = 300000;
    k.Pl->P = 10000000;  // steam in the shell: its pressure drop below half of it, in the 159 mm catalogue shells too
    r.tube->numbers = {1, 2};
    k.Tr->setXh(1, 0.6);
    k.Tr->setXm(1, 0.7);
    k.Tr->setXh(2, 0.4);
    k.Tr->setXm(2, 0.3);
    r.shell->numbers = {1};
    k.Pl->setXh(1, 1);
    k.Pl->setXm(1, 1);
}

const char* const kGood =
    "\"Chladič\",\"12\",3,850.5,150000,0.4,0.8,20,35,90,70\r\n"
    "0.325,0.021,0.025,3,12.5,2,60,0.032,0.0277,0.0002,1E-05\r\n"
    "0.3,0.75,10,11,0,#TRUE#,#FALSE#\r\n"
    "0.08,0.08,0.1,0.1,0.0001,0.5,46,1\r\n"
    ",,,,1,1,1,,1\r\n"
    "2.5,3.1,300000,10000000\r\n"
    "2\r\n"
    "1,\"voda\",0.6,0.7\r\n"
    "2,\"methanol\",0.4,0.3\r\n"
    "1\r\n"
    "1,\"voda\",1,1\r\n";

// Every member of records 1-6, for comparing two exchangers.
void expectSameRecords(const KALVOST& a, const KALVOST& b)
{
    EXPECT_EQ(a.Nazev, b.Nazev);
    EXPECT_EQ(a.Kod, b.Kod);
    EXPECT_EQ(a.Num, b.Num);
    const float KALVOST::*floats[] = {&KALVOST::Kprostup, &KALVOST::Q,        &KALVOST::Pterm,    &KALVOST::Rkap,
                                      &KALVOST::Ttrubi,   &KALVOST::Ttrubo,   &KALVOST::Tplasti,  &KALVOST::Tplasto,
                                      &KALVOST::Dplast,   &KALVOST::Dtrubi,   &KALVOST::Dtrubo,   &KALVOST::L,
                                      &KALVOST::Plocha,   &KALVOST::sT,       &KALVOST::sL,       &KALVOST::Zneci,
                                      &KALVOST::Zneco,    &KALVOST::dPrep,    &KALVOST::hPrep,    &KALVOST::NstredL,
                                      &KALVOST::HrdloPli, &KALVOST::HrdloPlo, &KALVOST::HrdloTri, &KALVOST::HrdloTro,
                                      &KALVOST::Drsnost,  &KALVOST::indProti, &KALVOST::Vodw};
    int n = 0;
    for (auto m : floats)
        EXPECT_EQ(a.*m, b.*m) << "float member #" << n++;
    const int16_t KALVOST::*ints[] = {&KALVOST::Chod, &KALVOST::Ntrub, &KALVOST::NstredT, &KALVOST::Uspor,
                                      &KALVOST::Natok};
    n = 0;
    for (auto m : ints)
        EXPECT_EQ(a.*m, b.*m) << "integer member #" << n++;
    EXPECT_EQ(a.TrubKap, b.TrubKap);
    EXPECT_EQ(a.PlastKap, b.PlastKap);
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(a.IPOM(i), b.IPOM(i)) << "IPOM " << i;
    // Doubles are stored with 15 significant digits.
    for (auto m : {&Proud::m, &Proud::P}) {
        EXPECT_NEAR((*a.Tr).*m, (*b.Tr).*m, 1e-14 * std::abs((*a.Tr).*m));
        EXPECT_NEAR((*a.Pl).*m, (*b.Pl).*m, 1e-14 * std::abs((*a.Pl).*m));
    }
}

void expectSameComposition(const Proud& a, const Proud& b)
{
    ASSERT_EQ(a.S().Nsloz(), b.S().Nsloz());
    for (int i = 1; i <= a.S().Nsloz(); ++i) {
        EXPECT_EQ(a.S().CisloSlozky(i), b.S().CisloSlozky(i)) << i;
        EXPECT_NEAR(a.Xh(i), b.Xh(i), 1e-14) << i;
        EXPECT_NEAR(a.Xm(i), b.Xm(i), 1e-14) << i;
    }
}

}  // namespace

TEST(DataFile, WritesTheTenRecordsWithCrLf)
{
    ScriptedIO io;
    TempDir dir;
    KALVOST k;
    fillExample(k, useRecorders(k));
    k.UlozData(dir.file("a.dat"));
    EXPECT_EQ(k.UlozVysledek, 0);
    EXPECT_TRUE(io.events.empty());
    EXPECT_EQ(readBytes(dir.file("a.dat")), kGood);
    EXPECT_EQ(readBytes(fixture("good.dat")), kGood);  // the fixture is what a save writes
}

TEST(DataFile, RoundTripRestoresRecordsAndBothCompositions)
{
    ScriptedIO io;
    TempDir dir;
    KALVOST a;
    fillExample(a, useRecorders(a));
    // Values that need every stored digit.
    a.Ttrubo = 35.12345f;
    a.Q = 1.234567e6f;
    a.Tr->m = 2.718281828459045;
    a.Pl->P = 101325.123456789;
    a.Tr->setXh(1, 0.123456789012345);
    a.Tr->setXm(1, 1.0 / 3.0);
    a.UlozData(dir.file("a.dat"));

    KALVOST b;
    useRecorders(b);
    b.NactiData(dir.file("a.dat"));
    EXPECT_EQ(b.NactiVysledek, 0);
    EXPECT_TRUE(io.texts().empty()) << io.texts().front();
    expectSameRecords(a, b);
    expectSameComposition(*a.Tr, *b.Tr);
    expectSameComposition(*a.Pl, *b.Pl);
}

TEST(DataFile, LoadSetsUpBothMixturesInTheLibrarysOrder)
{
    ScriptedIO io;
    std::vector<std::string> log;
    KALVOST k;
    Recorders r = useRecorders(k, &log);
    r.tube->text = "směs z trubek";
    k.NactiData(fixture("good.dat"));
    const std::vector<std::string> expected = {
        "Tr.ZadejSlozku(1,1)",        "Tr.ZadejSlozku(2,2)", "Tr.PripravSmes", "Tr.TextSmesi?",
        "Tr.ZadejSlozku(3,0)",        "Tr.NactiFyd",         "Pl.Nsloz=1",     "Pl.ZadejSlozku(1,1)",
        "Pl.TextSmesi=směs z trubek", "Pl.ZadejSlozku(2,0)", "Pl.NactiFyd"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(k.Tr->Xh(2), 0.4);
    EXPECT_EQ(k.Tr->Xm(2), 0.3);
    EXPECT_EQ(k.Pl->Xm(1), 1.0);
    EXPECT_TRUE(io.events.empty());
}

TEST(DataFile, LibraryThatCannotReadItsDataIsReportedAndTheLoadGoesOn)
{
    ScriptedIO io;
    KALVOST k;
    Recorders r = useRecorders(k);
    r.tube->nactiFydResult = 0;
    k.NactiData(fixture("good.dat"));
    ASSERT_EQ(io.boxes().size(), 1u);
    EXPECT_EQ(io.boxes()[0].text, "Nenačtena řádně data z KELVAN.DRC!");
    EXPECT_EQ(io.boxes()[0].icon, Icon::Error);
    EXPECT_EQ(k.NactiVysledek, 0);
    EXPECT_EQ(k.Pl->S().Nsloz(), 1);
}

TEST(DataFile, FieldsFollowCommasAndLineEndsAlike)
{
    ScriptedIO io;
    KALVOST a, b;
    useRecorders(a);
    useRecorders(b);
    a.NactiData(fixture("good.dat"));
    b.NactiData(fixture("free_layout.dat"));
    EXPECT_EQ(b.NactiVysledek, 0);
    EXPECT_TRUE(io.events.empty());
    expectSameRecords(a, b);
    expectSameComposition(*a.Tr, *b.Tr);
}

TEST(DataFile, ReadsOlderWindows1250Files)
{
    ScriptedIO io;
    KALVOST k;
    useRecorders(k);
    k.NactiData(fixture("cp1250.dat"));
    EXPECT_EQ(k.NactiVysledek, 0);
    EXPECT_EQ(k.Nazev, "Ohřívák vzduchu");
}

struct BadFile {
    const char* name;
    const char* message;
    Icon icon;
};

TEST(DataFile, RefusedFilesGiveTheirMessageAndNegativeResult)
{
    TempDir dir;
    writeBytes(dir.file("huge.dat"), std::string(3 << 20, '1'));
    std::filesystem::create_directory(dir.file("adresar.dat"));
    const BadFile cases[] = {
        {"missing.dat", "Zadali jste název neexistujícího souboru!", Icon::Information},
        {"text_for_number.dat", "Načítaný soubor má nesprávnou strukturu!", Icon::Error},
        {"binary.dat", "Načítaný soubor má nesprávnou strukturu!", Icon::Error},
        {"huge.dat", "Načítaný soubor má nesprávnou strukturu!", Icon::Error},
        {"adresar.dat", "NactiData - Chyba č. 75\r\nSoubor nelze číst", Icon::Error},
    };
    for (const auto& c : cases) {
        ScriptedIO io;
        KALVOST k;
        useRecorders(k);
        const std::string path = std::filesystem::exists(fixture(c.name)) ? fixture(c.name) : dir.file(c.name);
        k.NactiData(path);
        EXPECT_EQ(k.NactiVysledek, -1) << c.name;
        ASSERT_EQ(io.boxes().size(), 1u) << c.name;
        EXPECT_EQ(io.boxes()[0].text, c.message) << c.name;
        EXPECT_EQ(io.boxes()[0].icon, c.icon) << c.name;
        EXPECT_EQ(io.boxes()[0].title, "KV");
    }
}

TEST(DataFile, StructureErrorKeepsWhatWasReadBeforeIt)
{
    ScriptedIO io;
    KALVOST k;
    useRecorders(k);
    k.NactiData(fixture("text_for_number.dat"));
    EXPECT_EQ(k.Nazev, "Chladič");
    EXPECT_EQ(k.Kod, "12");
    EXPECT_EQ(k.Dplast, 0.0f);  // record 2 never read
}

TEST(DataFile, FileEndingAfterRecord6ReportsEachMissingRead)
{
    ScriptedIO io;
    KALVOST k;
    useRecorders(k);
    k.NactiData(fixture("truncated_after_record6.dat"));
    const std::string eof = "NactiData - Chyba č. 62\r\nČtení za koncem souboru";
    EXPECT_EQ(io.texts(), (std::vector<std::string>{eof, eof}));  // the two component counts
    EXPECT_EQ(k.NactiVysledek, 0);
    EXPECT_EQ(k.Tr->m, 2.5);
    EXPECT_EQ(k.Pl->P, 250000);
    EXPECT_EQ(k.IPOM(8), 1);
    EXPECT_EQ(k.Tr->S().Nsloz(), 0);
}

TEST(DataFile, FileEndingInsideARecordKeepsTheFieldsBeforeTheEnd)
{
    ScriptedIO io;
    KALVOST k;
    useRecorders(k);
    k.NactiData(fixture("truncated_in_record2.dat"));
    EXPECT_EQ(k.Dtrubo, 0.025f);
    EXPECT_EQ(k.L, 0.0f);
    // Records 2-7 and 9 each fail once; nothing loops.
    EXPECT_EQ(io.texts().size(), 7u);
    for (const auto& t : io.texts())
        EXPECT_EQ(t.rfind("NactiData - Chyba č. 62", 0), 0u) << t;
}

TEST(DataFile, MoreThan21ComponentsIsReportedOnceAndTheShellSideStillLoads)
{
    ScriptedIO io;
    KALVOST k;
    useRecorders(k);
    k.NactiData(fixture("too_many_components.dat"));
    ASSERT_EQ(io.texts().size(), 1u);
    EXPECT_EQ(io.texts()[0].rfind("NactiData - Chyba č. 9\r\n", 0), 0u) << io.texts()[0];
    EXPECT_EQ(k.Tr->S().Nsloz(), 21);
    EXPECT_EQ(k.Pl->S().Nsloz(), 1);
    EXPECT_EQ(k.Pl->S().CisloSlozky(1), 1);
    EXPECT_EQ(k.NactiVysledek, 0);
}

TEST(DataFile, NeverSetFlagsAndAnEmptyStream)
{
    ScriptedIO io;
    TempDir dir;
    KALVOST k;
    useRecorders(k);
    k.UlozData(dir.file("a.dat"));
    const std::string text = readBytes(dir.file("a.dat"));
    EXPECT_NE(text.find("\r\n,,,,,,,,\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 6), "0\r\n0\r\n");  // both counts 0, no component records

    KALVOST b;
    useRecorders(b);
    b.NactiData(dir.file("a.dat"));
    EXPECT_EQ(b.NactiVysledek, 0);
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(b.IPOM(i), 0);
}

TEST(DataFile, DoubleQuoteInATextIsReplacedAndTheFileStaysReadable)
{
    ScriptedIO io;
    TempDir dir;
    KALVOST a;
    fillExample(a, useRecorders(a));
    a.Nazev = "Výměník \"A\", druhý";
    a.UlozData(dir.file("a.dat"));
    EXPECT_EQ(a.UlozVysledek, 0);
    ASSERT_EQ(io.boxes().size(), 1u);
    EXPECT_EQ(io.boxes()[0].icon, Icon::Warning);
    EXPECT_NE(io.boxes()[0].text.find("Označení aparátu"), std::string::npos);
    EXPECT_EQ(a.Nazev, "Výměník \"A\", druhý");  // the record itself is left alone

    io.clear();
    KALVOST b;
    useRecorders(b);
    b.NactiData(dir.file("a.dat"));
    EXPECT_TRUE(io.events.empty());
    EXPECT_EQ(b.Nazev, "Výměník 'A', druhý");
    EXPECT_EQ(b.Kod, "12");
    EXPECT_EQ(b.Tplasto, 70.0f);
}

TEST(DataFile, FailedSaveTellsTheUserAndKeepsTheOldFile)
{
    TempDir dir;
    const std::string target = dir.file("a.dat");
    writeBytes(target, "stary obsah");
    {
        // A mixture of 22 components cannot be stored: the save fails before writing.
        ScriptedIO io;
        KALVOST k;
        Recorders r = useRecorders(k);
        r.tube->numbers.assign(22, 1);
        k.UlozData(target);
        EXPECT_EQ(k.UlozVysledek, -1);
        ASSERT_EQ(io.boxes().size(), 1u);
        EXPECT_EQ(io.boxes()[0].text, "Uložit - Chyba č. 9\r\nIndex mimo rozsah");
        EXPECT_EQ(io.boxes()[0].icon, Icon::Error);
        EXPECT_EQ(readBytes(target), "stary obsah");
    }
    {
        ScriptedIO io;
        KALVOST k;
        useRecorders(k);
        k.UlozData(dir.file("a.dat/b.dat"));  // a file used as a folder
        EXPECT_EQ(k.UlozVysledek, -1);
        ASSERT_EQ(io.boxes().size(), 1u);
        EXPECT_EQ(io.boxes()[0].text, "Uložit - Chyba č. 76\r\nCesta nenalezena");
        EXPECT_EQ(readBytes(target), "stary obsah");
    }
    // No temporary file is left behind.
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
        ++files;
    EXPECT_EQ(files, 1);
}

// The optional Bell-Delaware record after the compositions.
namespace {

const char* const kBdStructure = "Načítaný soubor má nesprávnou strukturu!\r\n";

void expectSameBd(const KALVOST& a, const KALVOST& b, const std::string& what)
{
    for (auto m : {&ShellClearances::shellBaffle, &ShellClearances::tubeBaffle, &ShellClearances::bundleShell,
                   &ShellClearances::sealingPairs})
        EXPECT_EQ(a.Vule.*m, b.Vule.*m) << what;
    EXPECT_EQ(a.PlastMetoda, b.PlastMetoda) << what;
}

}  // namespace

TEST(DataFile, BellDelawareRecordIsWrittenOnlyWhenSetAndReadsBack)
{
    struct Case {
        const char* what;
        ShellClearances vule;
        bool drives;
        const char* record;  // what follows the classic records
    };
    const Case cases[] = {
        {"nothing set", {}, false, ""},
        {"one clearance", {0.0035, {}, {}, {}}, false, "\"Bell-Delaware\",0.0035,,,,#FALSE#\r\n"},
        {"strips only", {{}, {}, {}, 2.0}, false, "\"Bell-Delaware\",,,,2,#FALSE#\r\n"},
        // The method by name, and the clearance record's choice for older builds.
        {"the choice only", {}, true, "\"Bell-Delaware\",,,,,#TRUE#\r\n\"PlastMetoda\",1,\"Bell-Delaware\"\r\n"},
        {"everything", {0.0042, 0.0004, 0.05, 3.0}, true,
         "\"Bell-Delaware\",0.0042,0.0004,0.05,3,#TRUE#\r\n\"PlastMetoda\",1,\"Bell-Delaware\"\r\n"},
        {"zero is a value, not the default", {{}, 0.0, {}, {}}, false, "\"Bell-Delaware\",,0,,,#FALSE#\r\n"},
    };
    for (const Case& c : cases) {
        ScriptedIO io;
        TempDir dir;
        KALVOST a;
        fillExample(a, useRecorders(a));
        a.Vule = c.vule;
        a.PlastMetoda = c.drives ? "Bell-Delaware" : "KV";
        a.UlozData(dir.file("a.dat"));
        EXPECT_EQ(readBytes(dir.file("a.dat")), std::string(kGood) + c.record) << c.what;

        KALVOST b;
        useRecorders(b);
        b.Vule.tubeBaffle = 0.001;  // from an earlier exchanger: the file's own replace it
        b.PlastMetoda = c.drives ? "KV" : "Bell-Delaware";
        b.NactiData(dir.file("a.dat"));
        EXPECT_EQ(b.NactiVysledek, 0) << c.what;
        EXPECT_TRUE(io.texts().empty()) << c.what << ": " << io.texts().front();
        expectSameRecords(a, b);
        expectSameComposition(*a.Tr, *b.Tr);
        expectSameComposition(*a.Pl, *b.Pl);
        expectSameBd(a, b, c.what);
    }
}

TEST(DataFile, WhatFollowsTheCompositionsIsReadOnlyWhenItIsTheRecord)
{
    ScriptedIO io;
    KALVOST classic;
    useRecorders(classic);
    classic.NactiData(fixture("good.dat"));
    struct Case {
        const char* what;
        const char* tail;
        bool read;
    };
    const Case cases[] = {
        // Older files may end in anything; it was never read and still is not.
        {"stray numbers", "7,8,9\r\n", false},
        {"a stray text", "\"poznámka\"\r\n", false},
        {"an unclosed quote", "\"Bell-Delaware", false},
        {"the record on one line", "\"Bell-Delaware\",0.005,,,1,#TRUE#\r\n", true},
        {"the record broken over lines", "\r\n\"Bell-Delaware\",0.005\r\n,,1\r\n#TRUE#", true},
        {"the record with fields a later build may add", "\"Bell-Delaware\",0.005,,,1,#TRUE#,42,\"x\"\r\n", true},
    };
    for (const Case& c : cases) {
        ScriptedIO io2;
        TempDir dir;
        writeBytes(dir.file("a.dat"), std::string(kGood) + c.tail);
        KALVOST k;
        useRecorders(k);
        k.NactiData(dir.file("a.dat"));
        EXPECT_EQ(k.NactiVysledek, 0) << c.what;
        EXPECT_TRUE(io2.texts().empty()) << c.what << ": " << io2.texts().front();
        // The classic part loads exactly as it does without the tail.
        expectSameRecords(classic, k);
        expectSameComposition(*classic.Tr, *k.Tr);
        expectSameComposition(*classic.Pl, *k.Pl);
        EXPECT_EQ(k.Vule.shellBaffle, c.read ? std::optional<double>(0.005) : std::nullopt) << c.what;
        EXPECT_EQ(k.Vule.sealingPairs, c.read ? std::optional<double>(1.0) : std::nullopt) << c.what;
        EXPECT_FALSE(k.Vule.tubeBaffle.has_value()) << c.what;
        EXPECT_EQ(k.PlastMetoda, c.read ? "Bell-Delaware" : "KV") << c.what;
    }
}

TEST(DataFile, DamagedBellDelawareRecordRefusesTheFileAndReplacesNothing)
{
    struct Case {
        const char* record;
        const char* reason;
    };
    const Case cases[] = {
        {"\"Bell-Delaware\",\"velká\",,,,#FALSE#", "vůle plášť-přepážka není nezáporné číslo."},
        {"\"Bell-Delaware\",,-0.001,,,#FALSE#", "vůle trubka-přepážka není nezáporné číslo."},
        {"\"Bell-Delaware\",,,1E+300,,#FALSE#", "mezera svazek-plášť není nezáporné číslo."},
        {"\"Bell-Delaware\",,,,1E+999,#FALSE#", "páry těsnicích lišt není nezáporné číslo."},
        {"\"Bell-Delaware\",,,,", "volba bilance není #TRUE# ani #FALSE#."},
        {"\"Bell-Delaware\",0.004", "vůle trubka-přepážka není nezáporné číslo."},
        {"\"Bell-Delaware\",,,,,ano", "volba bilance není #TRUE# ani #FALSE#."},
        {"\"Bell-Delaware\",,,,,1", "volba bilance není #TRUE# ani #FALSE#."},
    };
    for (const Case& c : cases) {
        ScriptedIO io;
        TempDir dir;
        writeBytes(dir.file("a.dat"), std::string(kGood) + c.record + "\r\n");
        // The exchanger the user had before the load.
        std::vector<std::string> log;
        KALVOST k;
        useRecorders(k, &log);
        k.Nazev = "Původní";
        k.Dplast = 0.6f;
        k.setIPOM(1, 1);
        k.Tr->m = 9;
        k.Vule.bundleShell = 0.03;
        k.PlastMetoda = "Bell-Delaware";
        k.NactiVysledek = 0;
        k.NactiData(dir.file("a.dat"));
        EXPECT_EQ(k.NactiVysledek, -1) << c.record;
        EXPECT_EQ(io.texts(), std::vector<std::string>{kBdStructure + std::string("Záznam Bell-Delaware: ") + c.reason})
            << c.record;
        EXPECT_EQ(k.Nazev, "Původní") << c.record;
        EXPECT_EQ(k.Dplast, 0.6f) << c.record;
        EXPECT_EQ(k.IPOM(1), 1) << c.record;
        EXPECT_EQ(k.IPOM(4), 0) << c.record;
        EXPECT_EQ(k.Tr->m, 9) << c.record;
        EXPECT_EQ(k.Vule.bundleShell, 0.03) << c.record;
        EXPECT_FALSE(k.Vule.shellBaffle.has_value()) << c.record;
        EXPECT_EQ(k.PlastMetoda, "Bell-Delaware") << c.record;
        EXPECT_TRUE(log.empty()) << c.record << ": no mixture was touched";
    }
}

// Every text a save writes loads back: the writer and the reader refuse the same
// texts, over 200 characters or with a control character the reader takes for a
// binary file. A 1.1 MB name used to be saved into a file no load would open.
TEST(DataFile, TheSaveRefusesEveryTextTheLoadRefuses)
{
    std::string longest;
    for (int i = 0; i < 200; ++i)
        longest += "ř";  // 200 characters of 2 bytes each: the limit counts characters
    const struct {
        const char* what;
        std::string KALVOST::*member;
        std::string text;
        const char* problem;  // "" when the text saves
    } cases[] = {
        {"200 characters", &KALVOST::Nazev, longest, ""},
        {"tab", &KALVOST::Kod, "A\t1", ""},
        {"201 characters", &KALVOST::Nazev, longest + "x", "Označení aparátu je delší než 200 znaků (má 201)."},
        {"1.1 MB", &KALVOST::Nazev, std::string(1100000, 'x'), "Označení aparátu je delší než 200 znaků (má 1100000)."},
        {"control character", &KALVOST::Kod, "A\x01", "Kódové značení obsahuje řídicí znak (kód 1), datový soubor jej neuloží."},
        {"NUL", &KALVOST::Kod, std::string("A\0B", 3), "Kódové značení obsahuje řídicí znak (kód 0), datový soubor jej neuloží."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string target = dir.file("a.dat");
        ScriptedIO io;
        KALVOST a;
        fillExample(a, useRecorders(a));
        a.*c.member = c.text;
        a.UlozData(target);
        if (*c.problem) {
            EXPECT_EQ(a.UlozVysledek, -1);
            ASSERT_EQ(io.boxes().size(), 1u);
            EXPECT_EQ(io.boxes()[0].text, std::string("Datový soubor nebyl uložen.\r\n") + c.problem);
            EXPECT_EQ(io.boxes()[0].icon, Icon::Error);
            EXPECT_FALSE(std::filesystem::exists(target));
            // The same text in a file (written by hand) is refused by the load.
            std::string text = kGood;
            const std::string field = c.member == &KALVOST::Nazev ? "\"Chladič\"" : "\"12\"";
            text.replace(text.find(field), field.size(), "\"" + c.text + "\"");
            writeBytes(target, text);
            io.clear();
            KALVOST b;
            useRecorders(b);
            b.Nazev = "dosavadní";
            b.NactiData(target);
            EXPECT_EQ(b.NactiVysledek, -1);
            ASSERT_EQ(io.boxes().size(), 1u);
            EXPECT_EQ(b.Nazev, "dosavadní");  // nothing of the file is taken
            // A control character makes the whole file binary to the reader, and
            // 1.1 MB is over its size limit.
            const bool binary =
                c.text.find_first_of(std::string("\0\x01", 2)) != std::string::npos || c.text.size() > (1 << 20);
            EXPECT_EQ(io.boxes()[0].text, binary ? std::string("Načítaný soubor má nesprávnou strukturu!")
                                                 : std::string("Načítaný soubor nelze použít.\r\n") + c.problem);
            continue;
        }
        EXPECT_EQ(a.UlozVysledek, 0);
        EXPECT_TRUE(io.boxes().empty());
        KALVOST b;
        useRecorders(b);
        b.NactiData(target);
        EXPECT_EQ(b.NactiVysledek, 0);
        EXPECT_TRUE(io.boxes().empty());
        EXPECT_EQ(b.*c.member, c.text);
    }
}

TEST(DataFile, AComponentNameOverTheLimitRefusesTheFile)
{
    TempDir dir;
    std::string text = kGood;
    text.replace(text.find("\"methanol\""), 10, "\"" + std::string(201, 'm') + "\"");
    writeBytes(dir.file("a.dat"), text);
    ScriptedIO io;
    KALVOST k;
    useRecorders(k);
    k.NactiData(dir.file("a.dat"));
    EXPECT_EQ(k.NactiVysledek, -1);
    ASSERT_EQ(io.boxes().size(), 1u);
    EXPECT_EQ(io.boxes()[0].text,
              "Načítaný soubor nelze použít.\r\nNázev složky č. 2 v trubkách je delší než 200 znaků (má 201).");
    EXPECT_EQ(k.Nazev, "");
}
