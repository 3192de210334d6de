#include "proplib/Utility.h"
#include "calc/Display.h"
#include "report/Report.h"

#include <gtest/gtest.h>

using namespace kv;

TEST(PressureDropFields, EachFieldShowsItsMember)
{
    KALVOST k;
    Result KALVOST::*const tube[15] = {&KALVOST::vtrubstr, &KALVOST::ReT,     &KALVOST::ftr,    &KALVOST::Gtr,
                                       &KALVOST::dPtru,    &KALVOST::dPkom,   &KALVOST::vtrvst, &KALVOST::Retrvst,
                                       &KALVOST::Gtrvst,   &KALVOST::dPtrvst, &KALVOST::vtrvys, &KALVOST::Retrvys,
                                       &KALVOST::Gtrvys,   &KALVOST::dPtrvys, &KALVOST::dPtr};
    Result KALVOST::*const shell[15] = {&KALVOST::vplaststr, &KALVOST::ReP,     &KALVOST::fpl,    &KALVOST::dPplsv,
                                        &KALVOST::vus,       &KALVOST::dPus,    &KALVOST::vplvst, &KALVOST::Replvst,
                                        &KALVOST::fplvst,    &KALVOST::dPplvst, &KALVOST::vplvys, &KALVOST::Replvys,
                                        &KALVOST::fplvys,    &KALVOST::dPplvys, &KALVOST::dPpl};
    // Distinct values, so a swapped pair shows.
    for (int i = 0; i < 15; ++i) {
        k.*tube[i] = 1.25 + i;
        k.*shell[i] = 101.5 + i;
    }
    FormKV f;
    ZobrazTlakTrubky(f, k);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(f.textOf("txtDp", i), formatNumber(1.25 + i)) << i;
    EXPECT_FALSE(f.has("txtDp", 15));
    ZobrazTlakPlast(f, k);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(f.textOf("txtDp", 15 + i), formatNumber(101.5 + i)) << 15 + i;
}

TEST(PressureDropFields, EmptyMembersGiveEmptyText)
{
    KALVOST k;
    FormKV f;
    f.text("txtDp", 4) = "old";
    f.text("txtDp", 29) = "old";
    ZobrazTlakTrubky(f, k);
    ZobrazTlakPlast(f, k);
    EXPECT_EQ(f.textOf("txtDp", 4), "");
    EXPECT_EQ(f.textOf("txtDp", 29), "");
}
