#include "base/RunError.h"
#include "calc/Display.h"
#include "report/Report.h"

#include <gtest/gtest.h>

using namespace kv;

TEST(OznacRozsah, CountZeroTakesTheListsOwnCount)
{
    FormKV f;
    f.text("txtX", 3) = "5";
    f.text("txtX", 1) = "50";
    f.text("txtX", 2) = "0.5";
    const int16_t index[] = {2, 3, 1, 2};
    const double lo[] = {0, 1, 1, 1};
    const double hi[] = {0, 10, 10, 10};
    OznacRozsah(f, "txtX", lo, hi, index, 0);
    EXPECT_EQ(f.c("txtX", 3).foreColor, colors::Black);
    EXPECT_EQ(f.c("txtX", 1).foreColor, colors::Red);
    EXPECT_EQ(f.c("txtX", 2).foreColor, colors::WindowText);  // beyond the count
    OznacRozsah(f, "txtX", lo, hi, index, 3);
    EXPECT_EQ(f.c("txtX", 2).foreColor, colors::Red);
}

TEST(OznacRozsah, TextThatIsNotANumberIsAConversionError)
{
    FormKV f;
    f.text("txtX", 0) = "rychle";
    const int16_t index[] = {1, 0};
    const double lo[] = {0, 1};
    const double hi[] = {0, 2};
    try {
        OznacRozsah(f, "txtX", lo, hi, index, 1);
        FAIL() << "no error";
    } catch (const RunError& e) {
        EXPECT_EQ(e.number(), ErrTypeMismatch);
    }
    f.text("txtX", 0) = "1,5";  // a decimal comma reads as well
    OznacRozsah(f, "txtX", lo, hi, index, 1);
    EXPECT_EQ(f.c("txtX", 0).foreColor, colors::Black);
}

namespace {
struct VelocityCase {
    bool tubeLiquid, shellLiquid;
    int field;
    const char* value;
    bool red;
};
}  // namespace

TEST(VelocityTest, EachSideByItsOwnPhase)
{
    const VelocityCase cases[] = {
        {true, false, 0, "1.6", true},    {false, false, 0, "1.6", false},   {true, true, 10, "1.5", false},
        {false, false, 21, "12", true},   {false, false, 21, "10", false},   {false, true, 21, "1.6", true},
        {true, false, 19, "1.6", false},  {false, true, 25, "1.51", true},   {true, true, 6, "0.01", true},
        {false, false, 15, "0.01", true}, {false, false, 15, "0.02", false},
    };
    for (const auto& c : cases) {
        FormKV f;
        KALVOST k;
        k.TrubKap = c.tubeLiquid;
        k.PlastKap = c.shellLiquid;
        for (int i : {0, 6, 10, 15, 19, 21, 25})
            f.text("txtDp", i) = "1";
        f.text("txtDp", c.field) = c.value;
        markVelocities(f, k);
        EXPECT_EQ(f.c("txtDp", c.field).foreColor, c.red ? colors::Red : colors::Black)
            << "txtDp(" << c.field << ") = " << c.value << " tube liquid " << c.tubeLiquid;
    }
}

TEST(VelocityTest, EmptyTubeVelocityRecoloursNothing)
{
    FormKV f;
    KALVOST k;
    for (int i : {6, 10, 15, 19, 21, 25}) {
        f.text("txtDp", i) = "100";
        f.c("txtDp", i).foreColor = colors::Blue;
    }
    markVelocities(f, k);
    for (int i : {6, 10, 15, 19, 21, 25})
        EXPECT_EQ(f.c("txtDp", i).foreColor, colors::Blue) << i;
}
