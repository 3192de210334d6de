// The file readers against files that are not what they should be: huge, binary,
// truncated, of another kind, not files at all. Each must refuse with its message,
// and neither crash, hang nor read without bound.
#include "base/DataPaths.h"
#include "calc/Katalog.h"
#include "form/FormKV.h"
#include "model/KALVOST.h"
#include "support/ScriptedIO.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

// The reader and the writer keep their messages (ZpravySouboru); the tests tell
// them through the test's interface, as the commands that load and save do.

std::string fixture(const std::string& name) { return KV_TEST_DATA_DIR "/cli/" + name; }

bool anyStartsWith(const std::vector<std::string>& texts, const std::string& head)
{
    for (const auto& t : texts)
        if (t.rfind(head, 0) == 0)
            return true;
    return false;
}

std::string joined(const std::vector<std::string>& texts)
{
    std::string r;
    for (const auto& t : texts)
        r += "[" + t + "] ";
    return r;
}

const std::string kStructure = "Načítaný soubor má nesprávnou strukturu!";
const std::string kMissing = "Zadali jste název neexistujícího souboru!";

struct LoadCase {
    const char* name;
    std::string path;
    std::string expected;  // start of a box text that must be shown
    bool refused;          // the load-result flag is negative
};

void expectLoad(const LoadCase& c)
{
    SCOPED_TRACE(c.name);
    kv::ScriptedIO io;
    kv::KALVOST k;
    k.NactiData(c.path);
    tellAll(k.ZpravySouboru);
    EXPECT_TRUE(anyStartsWith(io.texts(), c.expected)) << joined(io.texts());
    if (c.refused) {
        EXPECT_LT(k.NactiVysledek, 0);
    }
}

}  // namespace

TEST(DataFileReader, RefusesFilesThatAreNotDataFiles)
{
    const std::vector<LoadCase> cases = {
        {"binary bytes", fixture("binarni.dat"), kStructure, true},
        {"a picture", fixture("obrazek.png"), kStructure, true},
        {"a catalogue", fixture("katalog-misto-dat.dat"), kStructure, true},
        {"text where a number belongs", fixture("text-misto-cisla.dat"), kStructure, true},
        {"missing", fixture("neni-takovy.dat"), kMissing, true},
        {"a directory", KV_TEST_DATA_DIR "/cli", "NactiData - Chyba č. ", true},
        {"a character device", "/dev/zero", "NactiData - Chyba č. ", true},
        {"empty", fixture("prazdny.dat"), "NactiData - Chyba č. 62", false},
        {"a quote never closed", fixture("neukonceny-retezec.dat"), "NactiData - Chyba č. 62", false},
    };
    for (const auto& c : cases)
        expectLoad(c);
}

TEST(DataFileReader, RefusesAHugeFileWithoutReadingIt)
{
    // A sparse file of 3 GB: the reader must stop at its size limit, not load it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("velky.dat"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"V1\",\"A\",1,0,0,0,0,20,40,90,60\r\n");
        ASSERT_TRUE(f.resize(3LL << 30));
    }
    expectLoad({"huge", path.toStdString(), kStructure, true});
}

TEST(DataFileReader, KeepsMembersReadBeforeATruncation)
{
    kv::ScriptedIO io;
    kv::KALVOST k;
    k.NactiData(fixture("zkraceny.dat"));
    tellAll(k.ZpravySouboru);
    const auto texts = io.texts();
    ASSERT_FALSE(texts.empty());
    for (const auto& t : texts)
        EXPECT_EQ(t.rfind("NactiData - Chyba č. 62", 0), 0u) << t;
    // Records 1-6 were complete and are kept.
    EXPECT_GT(k.Ttrubi, 0.0f);
    EXPECT_GT(k.Dplast, 0.0f);
    EXPECT_GT(k.Tr->m, 0.0);
    EXPECT_GT(k.Pl->P, 0.0);
}

namespace {

// The catalogue is read from the data folder; give it one holding just `content`.
struct CatalogueFolder {
    QTemporaryDir dir;
    explicit CatalogueFolder(const QByteArray& content, bool write = true)
    {
        if (write) {
            QFile f(dir.filePath(QStringLiteral("normvym.dta")));
            if (f.open(QIODevice::WriteOnly))
                f.write(content);
        }
        kv::setDataDir(dir.path().toStdString());
    }
    ~CatalogueFolder() { kv::setDataDir({}); }
};

QByteArray readAll(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct CatalogueCase {
    const char* name;
    QByteArray content;
    std::string expected;  // start of the one box shown
    int rows;              // catalogue rows in the grid afterwards
};

}  // namespace

TEST(CatalogueReader, RefusesFilesThatAreNotCatalogues)
{
    const QByteArray two = readAll(fixture("katalog-zkraceny.dta"));
    const std::vector<CatalogueCase> cases = {
        {"binary", readAll(fixture("binarni.dat")), "Chyba č. 13 : ", 0},
        {"a picture", readAll(fixture("obrazek.png")), "Chyba č. 13 : ", 0},
        {"a data file", readAll(fixture("text-misto-cisla.dat")), "Chyba č. ", 0},
        {"a record cut short", two, "Chyba č. 62 : ", 1},
        {"text where a number belongs", readAll(fixture("katalog-text-misto-cisla.dta")), "Chyba č. 13 : ", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CatalogueFolder folder(c.content);
        kv::ScriptedIO io;
        kv::FormKV f;
        kv::prepareCatalogueGrid(f, 0);
        kv::cmdNorm(f);
        ASSERT_EQ(io.texts().size(), 1u) << joined(io.texts());
        EXPECT_EQ(io.texts()[0].rfind(c.expected, 0), 0u) << io.texts()[0];
        EXPECT_EQ(io.boxes()[0].icon, kv::Icon::Warning);
        int filled = 0;
        const kv::Grid& g = f.grid("flxG2");
        for (int r = 1; r < g.rows; ++r)
            if (!g.cellText(r, 0).empty())
                ++filled;
        EXPECT_EQ(filled, c.rows);
    }
}

TEST(CatalogueReader, RefusesAHugeFileWithoutReadingIt)
{
    CatalogueFolder folder({});
    {
        QFile f(folder.dir.filePath(QStringLiteral("normvym.dta")));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(3LL << 30));
    }
    kv::ScriptedIO io;
    kv::FormKV f;
    kv::cmdNorm(f);
    ASSERT_EQ(io.texts().size(), 1u);
    EXPECT_EQ(io.texts()[0].rfind("Chyba č. 13 : ", 0), 0u) << io.texts()[0];
}
