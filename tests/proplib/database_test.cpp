#include "base/RunError.h"
#include "support/ScriptedIO.h"
#include "proplib/ComponentDatabase.h"
#include "proplib/Mixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace kv;
using namespace kv::proplib;

namespace {

std::string fixture(const std::string& name) { return std::string(KV_TEST_DATA_DIR) + "/proplib/" + name; }

// Points the library at a database file for one test and back at the shipped one afterwards.
class DatabaseFile : public ::testing::Test {
protected:
    void use(const std::string& path) { setDatabasePath(path); }
    void TearDown() override { setDatabasePath(""); }
};

}  // namespace

TEST(ShippedDatabase, HoldsEveryComponentWithItsNumberNameAndConstants)
{
    std::string error;
    const auto db = database(&error);
    ASSERT_TRUE(db) << error;
    EXPECT_EQ(db->components().size(), 119u);

    std::set<int32_t> numbers;
    for (const auto& c : db->components())
        numbers.insert(c.number);
    EXPECT_EQ(numbers.size(), 119u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 119);

    const Component* water = db->find(1);
    ASSERT_TRUE(water);
    EXPECT_EQ(water->name, "voda");
    EXPECT_DOUBLE_EQ(water->mw, 18.015);
    EXPECT_DOUBLE_EQ(water->tc, 647.096);
    EXPECT_DOUBLE_EQ(water->pc, 22064000);
    EXPECT_EQ(db->find(7)->name, "oxid uhličitý");
    EXPECT_EQ(db->find(67)->name, "N,N-dimethylformamid");
    EXPECT_EQ(db->find(68)->name, "difluormethan");
    EXPECT_EQ(db->find(108)->cas, "75-19-4");
    EXPECT_EQ(db->find(111)->nameEn, "ethanolamine");
    EXPECT_EQ(db->find(0), nullptr);
    EXPECT_EQ(db->find(115)->cas, "75-45-6");
    EXPECT_EQ(db->find(116)->cas, "811-97-2");
    // Form 127 takes its last coefficient from the optional seventh column.
    EXPECT_DOUBLE_EQ(db->find(116)->cpig.c[6], 3859.353771);
    EXPECT_EQ(db->find(117)->name, "2,3,3,3-tetrafluorpropen");
    EXPECT_EQ(db->find(118)->nameEn, "N-methyldiethanolamine");
    EXPECT_EQ(db->find(119)->cas, "420-46-2");
    EXPECT_EQ(db->find(120), nullptr);
    EXPECT_EQ(db->find(-3), nullptr);

    // Air has no acentric factor in the source; it is derived from its own
    // vapour-pressure curve and must come out small, like those of nitrogen
    // (0.038) and oxygen (0.022).
    EXPECT_NEAR(db->find(2)->omega, 0.0, 0.05);
    EXPECT_EQ(db->info().size(), 119u);
    EXPECT_EQ(db->info()[0].name, "voda");
    EXPECT_DOUBLE_EQ(db->info()[0].molarMass, 18.015);
}

TEST(ShippedDatabase, IsLoadedOnce)
{
    const auto a = database();
    const auto b = database();
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(retryDatabase().get(), a.get());
}

TEST_F(DatabaseFile, SmallValidFileLoads)
{
    use(fixture("valid_small.txt"));
    std::string error;
    const auto db = database(&error);
    ASSERT_TRUE(db) << error;
    EXPECT_EQ(db->components().size(), 2u);
    EXPECT_EQ(db->find(32)->name, "benzen");
}

struct Damaged {
    const char* file;
    const char* detail;  // part of the description that says what is wrong
};

TEST_F(DatabaseFile, DamagedFilesAreRefusedWithTheFileAndTheFaultNamed)
{
    const Damaged cases[] = {
        {"bad_unit.txt", "rhol je v jednotce kg/m3"},
        {"missing_unit.txt", "neuvádí jednotku veličiny hvap"},
        {"truncated.txt", "obsahuje 2 složek, záhlaví jich uvádí 3"},
        {"bad_number.txt", "řádek 25: neplatné číslo „1,0234“ ve sloupci rhol_c1"},
        {"unknown_equation.txt", "neznámý tvar rovnice „199“"},
        {"form127_without_c7.txt", "řádek 24: korelace cpig tvaru 127 potřebuje sloupec cpig_c7"},
        {"duplicate_number.txt", "číslo složky 1 je uvedeno dvakrát"},
        {"missing_column.txt", "chybí sloupec kl_tmax"},
        {"short_record.txt", "záznam má 50 polí místo 92"},
        {"negative_density.txt", "korelace rhol"},
        {"no_header.txt", "nemá záhlaví databáze složek"},
        {"wrong_version.txt", "nepodporovaná verze formátu 2"},
        {"empty.txt", "prázdný"},
        {"does_not_exist.txt", "nelze otevřít"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        use(fixture(c.file));
        std::string error;
        EXPECT_FALSE(database(&error));
        EXPECT_NE(error.find(fixture(c.file)), std::string::npos) << error;
        EXPECT_NE(error.find(c.detail), std::string::npos) << error;
    }
}

TEST_F(DatabaseFile, MissingDatabaseMakesNactiFydFailWithAMessageNamingTheFile)
{
    const std::string path = fixture("does_not_exist.txt");
    use(path);
    ScriptedIO io;
    auto m = createMixture();
    m->ZadejSlozku(1, 1);
    m->ZadejSlozku(2, 0);
    EXPECT_EQ(m->NactiFyd(), 0);
    // The library shows nothing; the reason names the file for the caller to show.
    EXPECT_TRUE(io.boxes().empty());
    EXPECT_NE(m->lastError().find(path), std::string::npos) << m->lastError();

    // The properties refuse with a run-time error that names the file, not a crash.
    Vec22 x{};
    x[1] = 1;
    try {
        m->HustKap(300, x);
        FAIL() << "no error";
    } catch (const RunError& e) {
        EXPECT_EQ(e.number(), ErrFileNotFound);
        EXPECT_NE(e.description().find(path), std::string::npos);
    }
}

TEST_F(DatabaseFile, DamagedDatabaseMakesNactiFydFailAndARepairedOneIsReadAgain)
{
    use(fixture("truncated.txt"));
    ScriptedIO io;
    auto m = createMixture();
    m->ZadejSlozku(1, 32);
    EXPECT_EQ(m->NactiFyd(), 0);
    EXPECT_TRUE(io.boxes().empty());
    EXPECT_NE(m->lastError().find("truncated.txt"), std::string::npos) << m->lastError();

    // The same request after the file has been put right succeeds.
    use(fixture("valid_small.txt"));
    io.clear();
    EXPECT_NE(m->NactiFyd(), 0);
    EXPECT_TRUE(io.boxes().empty());
    EXPECT_EQ(m->Nazev(1), "benzen");
}

TEST(ShippedDatabase, NameSearchFindsTheFileNextToTheProgram)
{
    std::string error;
    const auto db = database(&error);
    ASSERT_TRUE(db) << error;
    EXPECT_NE(db->path().find(kDatabaseFile), std::string::npos);
    EXPECT_EQ(db->path().find("/shared/"), std::string::npos);
}
