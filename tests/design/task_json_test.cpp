// The task file: the example reads whole, and each kind of mistake is refused
// with a message that names what to mend.
#include "DesignTask.h"
#include "design/Space.h"
#include "design/TaskJson.h"

#include <gtest/gtest.h>

using namespace kv::design;

namespace {

TEST(TaskJson, ShippedExampleReads)
{
    const TaskRead r = readTaskFile(KV_SOURCE_DATA_DIR "/priklady/navrh-voda-voda.json");
    ASSERT_EQ(r.error, "");
    const Task& t = r.task;
    // Streams of voda-voda.dat: 8 kg/s water at 20 °C in the tubes, 6 kg/s at 90 °C in the shell.
    EXPECT_DOUBLE_EQ(t.streams[0].m, 8);
    EXPECT_FLOAT_EQ(t.streams[0].Tin, 20);
    EXPECT_FLOAT_EQ(t.streams[1].Tin, 90);
    EXPECT_EQ(t.streams[0].components, std::vector<int32_t>{1});
    EXPECT_TRUE(t.streams[1].liquid);
    EXPECT_FLOAT_EQ(t.fixed.nozzleIn[1], 0.08f);
    EXPECT_EQ(t.sides, Sides::Both);
    EXPECT_EQ(t.requirement.kind, Requirement::Kind::Duty);
    EXPECT_DOUBLE_EQ(t.requirement.Q, 800e3);
    EXPECT_DOUBLE_EQ(t.limits[0].dpMax, 50e3);
    EXPECT_DOUBLE_EQ(t.limits[0].vMin, 0.3);
    EXPECT_DOUBLE_EQ(t.minOverdesign, 0.1);
    EXPECT_TRUE(t.space.useCatalogue);
    EXPECT_EQ(t.space.generated.passes, (std::vector<int16_t>{1, 2, 4, 6, 8}));
}

TEST(TaskJson, LeftOutListsAndLimitsTakeTheStandardOnes)
{
    const Task t = kvtest::exampleTask(R"("pozadavek": {"Q_kW": 500}, "generovat": {"chody": [2]})");
    const GeneratedSpace std = standardSpace();
    EXPECT_EQ(t.space.generated.shells, std.shells);
    EXPECT_EQ(t.space.generated.passes, std::vector<int16_t>{2});
    EXPECT_FALSE(t.space.useCatalogue);
    EXPECT_EQ(t.sides, Sides::AsEntered);
    const Task g = kvtest::exampleTask(R"("pozadavek": {"Q_kW": 500}, "plast": {"dp_max_kPa": 20})");
    EXPECT_DOUBLE_EQ(g.limits[1].vMax, 1.5);  // liquid, as the window marks it
}

TEST(TaskJson, MistakesAreRefusedWithTheirMessage)
{
    const std::string limits = R"("trubky": {"dp_max_kPa": 50}, "plast": {"dp_max_kPa": 50})";
    const std::string base = R"("vymenik": "voda-voda.dat", )" + limits;
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"{", "není platný JSON"},
        {"[]", "objekt JSON"},
        {"{" + limits + R"(, "pozadavek": {"Q_kW": 1}})", "Chybí „vymenik“"},
        {R"({"vymenik": "nic.dat", )" + limits + R"(, "pozadavek": {"Q_kW": 1}})", "nelze načíst"},
        {"{" + base + "}", "Chybí „pozadavek“"},
        {"{" + base + R"(, "pozadavek": {"T": 3}})", "Q_kW, nebo proud a vystup_C"},
        {"{" + base + R"(, "pozadavek": {"Q_kW": "800"}})", "„Q_kW“ má být číslo"},
        {"{" + base + R"(, "pozadavek": {"Q_kW": -5}})", "„pozadavek.Q_kW“: požadovaný tepelný výkon má být 0.001 až 10000000 kW (zadáno -5)."},
        {"{" + base + R"(, "pozadavek": {"proud": "voda", "vystup_C": 50}})", "\"trubky\" nebo \"plast\""},
        {"{" + base + R"(, "pozadavek": {"proud": "plast", "vystup_C": 95}})", "teplého proudu musí být pod"},
        {"{" + base + R"(, "pozadavek": {"proud": "trubky", "vystup_C": 95}})", "překračuje vstupní teplotu"},
        {"{" + base + R"(, "pozadavek": {"Q_kW": 5}, "strany": "vsude"})", "„strany“"},
        {"{" + base + R"(, "pozadavek": {"Q_kW": 5}, "strany": 2})", "nesprávného druhu"},
        {"{" + base + R"(, "pozadavek": {"Q_kW": 5}, "pripustit_varovani": 1})", "„pripustit_varovani“"},
        {R"({"vymenik": "voda-voda.dat", "plast": {"dp_max_kPa": 50}, "pozadavek": {"Q_kW": 5}})", "Chybí „trubky“"},
        {"{" + base + R"(, "pozadavek": {"Q_kW": 5}, "generovat": {"chody": [3]}})", "1, 2, 4, 6 nebo 8"},
        {"{" + base + R"(, "pozadavek": {"Q_kW": 5}, "generovat": {"prepazky": [0.1]}})",
         "„prepazky“: rozteč přepážek má být 0.2 až 1 průměru pláště (zadáno 0.1)."},
        {"{" + base + R"(, "pozadavek": {"Q_kW": 5}, "generovat": {"trubky_mm": [[20, 10]]}})", "stěnu tenčí"},
        {"{" + base + R"(, "pozadavek": {"Q_kW": 5}, "generovat": {"rozteze": []}})", "neprázdný seznam"},
        {"{" + base + R"(, "pozadavek": {"Q_kW": 5}, "generovat": {"usporadani": ["kruh"]}})", "\"ctverec\""},
        {"{" + base + R"(, "pozadavek": {"Q_kW": 5}, "predimenzovani_min_procent": -1})", "„predimenzovani_min_procent“: nejmenší předimenzování má být 0 až 1000 %"},
        {R"({"vymenik": "voda-voda.dat", "trubky": {"dp_max_kPa": 0}, "plast": {"dp_max_kPa": 50},
             "pozadavek": {"Q_kW": 5}})", "„trubky.dp_max_kPa“: dovolená tlaková ztráta má být 0.001 až 100000 kPa (zadáno 0)."},
        {R"({"vymenik": "voda-voda.dat", "trubky": {"dp_max_kPa": 5, "rychlost_m_s": [2, 1]},
             "plast": {"dp_max_kPa": 50}, "pozadavek": {"Q_kW": 5}})", "„trubky.rychlost_m_s“: rozsah rychlostí musí mít horní mez nad dolní."},
    };
    for (const Case& c : cases) {
        const TaskRead r = readTaskText(c.text, KV_SOURCE_DATA_DIR "/priklady");
        EXPECT_NE(r.error.find(c.message), std::string::npos) << c.text << "\n -> " << r.error;
    }
    EXPECT_NE(readTaskFile("/nonexistent/uloha.json").error.find("nebyl nalezen"), std::string::npos);
}

}  // namespace
