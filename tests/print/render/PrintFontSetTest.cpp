#include "print/render/PrintFontSet.h"

#include "tests/support/RecordingDevice.h"

#include <gtest/gtest.h>

using halvane::draw::PageMetrics;
using halvane::draw::RecordingDevice;

TEST(PrintFontSet, DerivesEveryFontAndMetricFromOneSize) {
    struct Case {
        int dpi, size, script, large;
        double factor;
        int width, height, scriptHeight, smallHeight, largeHeight, lineHeight, scriptDrop, italicGap;
    };
    const Case cases[] = {
        // The report on a 600 dpi printer.
        {600, 96, 72, 120, 1.4, 40, -80, -60, -48, -100, 112, 20, 15},
        {300, 96, 72, 120, 1.4, 20, -40, -30, -24, -50, 56, 10, 7},
        // The outline on a 96 dpi screen: 7 is odd, so the width is 6, and
        // the size comes back from the created font as 90 twips, which the
        // script and large heights are scaled against (-12 * 60 / 90).
        {96, 110, 60, 150, 1.2, 6, -12, -8, -6, -20, 14, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        RecordingDevice dc(PageMetrics{c.dpi, c.dpi});
        CPrintFontSet set;
        ASSERT_EQ(set.SetupFonts(dc, c.size, kMinchoFace, c.script, c.large, c.factor), 1);
        EXPECT_EQ(set.GetBaseFont().width, c.width);
        EXPECT_EQ(set.GetBaseFont().height, c.height);
        EXPECT_EQ(set.GetBaseFont().pitchAndFamily, 0x11);
        EXPECT_EQ(set.GetBaseFont().weight, 400);
        EXPECT_EQ(set.GetHalfCharWidth(0), c.width);
        EXPECT_EQ(set.GetScriptFont().height, c.scriptHeight);
        EXPECT_EQ(set.GetHalfCharWidth(1), -c.scriptHeight / 2);
        EXPECT_EQ(set.GetSmallScriptFont().height, c.smallHeight);
        EXPECT_EQ(set.GetLargeGothicFont().height, c.largeHeight);
        EXPECT_EQ(set.GetLineHeight(), c.lineHeight);
        EXPECT_EQ(set.GetScriptDrop(), c.scriptDrop);
        EXPECT_EQ(set.GetItalicGap(), c.italicGap);
        EXPECT_EQ(set.GetHalfCharWidth(3), 0);
        // The rotated fonts keep the base width on a square grid.
        EXPECT_EQ(set.GetVerticalFont().escapement, 900);
        EXPECT_EQ(set.GetVerticalFont().width, c.width);
        EXPECT_TRUE(set.GetVerticalItalicFont().italic);
        EXPECT_EQ(set.GetVerticalScriptFont().height, c.scriptHeight);
        EXPECT_EQ(set.GetGothicFont().face, kGothicFace);
        EXPECT_EQ(set.GetGothicFont().height, c.height);
        EXPECT_EQ(set.GetLargeGothicFont().face, kGothicFace);
    }
}

TEST(PrintFontSet, RefusesASizeBelowSixtyTwips) {
    RecordingDevice dc(PageMetrics{96, 96});
    CPrintFontSet set;
    EXPECT_EQ(set.SetupFonts(dc, 40, kGothicFace, 0, 0, 1.4), 0);
    // 40 twips at 96 dpi: a base font of width 2, 30 twips once recomputed.
    // Only the base font is made.
    EXPECT_EQ(set.GetBaseFont().width, 2);
    EXPECT_EQ(set.GetBaseFont().face, kGothicFace);
    EXPECT_EQ(set.GetScriptFont(), halvane::draw::FontDesc{});
    EXPECT_EQ(set.GetLargeGothicFont(), halvane::draw::FontDesc{});
    EXPECT_EQ(set.GetHalfCharWidth(1), 0);
}

TEST(PrintFontSet, DefaultScriptAndLargeSizesFollowTheRecomputedSize) {
    // 100 twips at 96 dpi comes back as 90 (a base height of -12): the
    // script and large sizes are 81 and 99, not 90 and 110, which the
    // heights show: -12 * 81 / 90 = -10 (not -12), -12 * 99 / 90 = -12
    // (not -14), both even toward zero.
    RecordingDevice dc(PageMetrics{96, 96});
    CPrintFontSet set;
    ASSERT_EQ(set.SetupFonts(dc, 100, kGothicFace, 0, 0, 1.4), 1);
    EXPECT_EQ(set.GetBaseFont().height, -12);
    EXPECT_EQ(set.GetScriptFont().height, -10);
    EXPECT_EQ(set.GetHalfCharWidth(1), 5);
    EXPECT_EQ(set.GetSmallScriptFont().height, -8);
    EXPECT_EQ(set.GetLargeGothicFont().height, -12);
}

TEST(PrintFontSet, ConvertsMillimetresWithTheDeviceResolution) {
    RecordingDevice dc(PageMetrics{600, 300});
    CPrintFontSet set;
    ASSERT_EQ(set.SetupFonts(dc, 96, kMinchoFace, 72, 120, 1.4), 1);
    EXPECT_EQ(set.MmToDeviceX(25), 590);
    EXPECT_EQ(set.MmToDeviceY(20), 236);
    EXPECT_EQ(set.MmToDeviceXReal(1.5), 35);
    EXPECT_EQ(set.MmToDeviceYReal(0.4), 4);
}
