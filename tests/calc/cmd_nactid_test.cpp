#include "analysis/AnalState.h"
#include "calc/CmdNactiD.h"
#include "files/RecordingMixture.h"
#include "files/TempDir.h"
#include "support/ScriptedIO.h"
#include "proplib/Utility.h"

#include <gtest/gtest.h>

using namespace kv;
using namespace kvtest;

TEST(CmdNactiD, AsksAgainUntilAFileLoadsThenShowsIt)
{
    ScriptedIO io;
    FormKV f;
    KALVOST k;
    useRecorders(k);
    analState().AnalHotova = true;
    io.files = {fixture("missing.dat"), fixture("text_for_number.dat"), fixture("good.dat")};
    cmdNactiD(f, k);

    ASSERT_EQ(io.events.size(), 5u);
    for (size_t i : {0u, 2u, 4u}) {
        EXPECT_EQ(io.events[i].kind, ScriptedIO::Event::Open);
        EXPECT_EQ(io.events[i].dialog.filter, "Všechny soubory (*.*)|*.*|Textové (*.txt)|*.txt|Datové (*.dat)|*.dat");
        EXPECT_EQ(io.events[i].dialog.filterIndex, 3);
        EXPECT_EQ(io.events[i].dialog.flags, 4);
    }
    EXPECT_EQ(io.texts(), (std::vector<std::string>{"Zadali jste název neexistujícího souboru!",
                                                    "Načítaný soubor má nesprávnou strukturu!"}));
    EXPECT_EQ(f.textOf("lblFile"), fixture("good.dat"));
    EXPECT_EQ(f.textOf("lblStav"), "Nespočteno");
    EXPECT_EQ(f.textOf("txtZnac"), "Chladič");
    EXPECT_EQ(f.textOf("txtPark", 0), formatNumber(0.325f));
    EXPECT_EQ(f.c("txtPar", 7).toolTip, "Délka trubek (m) " + f.textOf("txtPark", 3));
    EXPECT_TRUE(k.HustTr.has_value());  // properties computed after the load
    EXPECT_FALSE(analState().AnalHotova);
}

TEST(CmdNactiD, CancelAndOtherErrorsEndTheCommandWithTheirBox)
{
    {
        ScriptedIO io;
        FormKV f;
        KALVOST k;
        useRecorders(k);
        f.text("lblFile") = "předchozí.dat";
        cmdNactiD(f, k);  // nothing queued: the dialog is cancelled
        // Cancelling is the user's choice: no box, nothing changed.
        EXPECT_TRUE(io.boxes().empty());
        EXPECT_EQ(f.textOf("lblFile"), "předchozí.dat");
    }
    {
        ScriptedIO io;
        FormKV f;
        KALVOST k;
        Recorders r = useRecorders(k);
        r.tube->failProperties = true;
        io.files = {fixture("good.dat")};
        cmdNactiD(f, k);
        ASSERT_EQ(io.boxes().size(), 1u);
        EXPECT_EQ(io.boxes()[0].text, "Načti - Chyba č. 1004\r\nVlastnosti látek nejsou k dispozici");
        EXPECT_EQ(io.boxes()[0].icon, Icon::Error);
        EXPECT_EQ(f.textOf("txtPark", 0), "");  // the display step did not run
        EXPECT_EQ(k.Dplast, 0.325f);            // the load itself stands
    }
}

TEST(CmdNactiD, ACompositionNoMixtureCanHaveReplacesNothing)
{
    // good.dat: tubes water 0.6 / methanol 0.4 by mass, shell water alone.
    struct Case {
        const char* what;
        const char* line;     // in good.dat
        const char* changed;  // what the bad file has instead
        const char* message;
    };
    const Case cases[] = {
        {"component twice", "2,\"methanol\",0.4,0.3", "1,\"voda\",0.4,0.3",
         "Složka č. 1 (voda) je ve směsi v trubkách uvedena dvakrát."},
        {"negative fraction", "2,\"methanol\",0.4,0.3", "2,\"methanol\",-0.4,0.3",
         "Podíl složky č. 2 (methanol) ve směsi v trubkách není číslo od 0 do 1."},
        {"absurd fraction", "2,\"methanol\",0.4,0.3", "2,\"methanol\",0.4,3e+30",
         "Podíl složky č. 2 (methanol) ve směsi v trubkách není číslo od 0 do 1."},
        {"shell fraction above 1", "1,\"voda\",1,1\r\n", "1,\"voda\",1.5,1\r\n",
         "Podíl složky č. 1 (voda) ve směsi v plášti není číslo od 0 do 1."},
        // Once rounded to another component: liquid air in the shell of a mutant.
        {"component number not whole", "2,\"methanol\",0.4,0.3", "2.35154,\"methanol\",0.4,0.3",
         "Číslo složky 2.35154 ve směsi v trubkách není celé číslo."},
    };
    const std::string good = readBytes(fixture("good.dat"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::string bad = good;
        const size_t at = bad.rfind(c.line);
        ASSERT_NE(at, std::string::npos);
        bad.replace(at, std::string(c.line).size(), c.changed);
        writeBytes(dir.file("bad.dat"), bad);

        ScriptedIO io;
        FormKV f;
        KALVOST k;
        useRecorders(k);
        io.files = {fixture("good.dat")};
        cmdNactiD(f, k);
        const FormKV shown = f;
        io.clear();
        io.files = {dir.file("bad.dat")};  // then the user cancels the dialog asking again
        cmdNactiD(f, k);
        EXPECT_EQ(io.texts(),
                  (std::vector<std::string>{"Načítaný soubor má nesprávné složení směsi!\r\n" + std::string(c.message)}));
        EXPECT_EQ(f.textOf("lblFile"), fixture("good.dat"));
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(f.textOf("txtPar", i), shown.textOf("txtPar", i)) << i;
        EXPECT_EQ(k.Tr->m, 2.5);
        ASSERT_EQ(k.Tr->S().Nsloz(), 2);
        EXPECT_EQ(k.Tr->S().CisloSlozky(2), 2);
        EXPECT_EQ(k.Tr->Xh(2), 0.4);
        EXPECT_EQ(k.Pl->Xh(1), 1.0);
    }
}
