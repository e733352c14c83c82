#include "content/ReportFormats.h"

#include "data/UnitSystem.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportSectionNumber, FullWidthNumbersWithinTheTableOnly) {
    EXPECT_EQ(ReportSectionNumber(0), "１");
    EXPECT_EQ(ReportSectionNumber(9), "１０");
    EXPECT_EQ(ReportSectionNumber(34), "３５");
    // Unopened sections (0xFFFF decoded to -1) and slips past the end read
    // nothing outside the table.
    EXPECT_EQ(ReportSectionNumber(35), "");
    EXPECT_EQ(ReportSectionNumber(LowHalf(0xFFFF)), "");
    EXPECT_EQ(ReportSectionNumber(0xFFFF), "");
    EXPECT_EQ(ReportCaptionNumber(0), "１）");
    EXPECT_EQ(ReportCaptionNumber(-1), "　　");
    EXPECT_EQ(ReportCaptionNumber(35), "");
}

TEST(ReportFormats, WordHalvesAndUnitSystemChoice) {
    EXPECT_EQ(LowHalf(PackHalves(3, -1)), 3);
    EXPECT_EQ(HighHalf(PackHalves(3, -1)), -1);
    EXPECT_EQ(HighHalf(65537), 1);
    const int saved = g_UnitSystem;
    g_UnitSystem = 0;
    EXPECT_STREQ(ReportFmtEqForce.Select(), "＝ %7.3lf tf");
    g_UnitSystem = 1;
    EXPECT_STREQ(ReportFmtEqProduct.Select(), "＝ %.2lf×%.3lf");
    EXPECT_STREQ(ReportFmtEqNumberSpaced.Select(), " ＝ %.1lf");
    g_UnitSystem = saved;
}

} // namespace
