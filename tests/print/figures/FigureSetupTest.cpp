/*
 * Checks that a figure set-up selects its own font and resolution-scaled pen on a device, and that
 * its destruction restores the earlier ones.
 */
#include "print/figures/FigureSetup.h"

#include "tests/support/RecordingDevice.h"
#include "print/render/PrintFontSet.h"

#include <gtest/gtest.h>

namespace {

TEST(FigureSetup, SetsUpTheFigureFontsAndPenAndRestoresThem) {
    halvane::draw::RecordingDevice dc(halvane::draw::PageMetrics{600, 600});
    const halvane::draw::FontDesc before = dc.CurrentFont();
    {
        FigureSetup setup(dc);
        EXPECT_EQ(setup.fonts().GetBaseFont().face, kGothicFace);
        EXPECT_EQ(dc.CurrentFont(), setup.fonts().GetBaseFont());
        // SelectPen returns the pen it replaces, so the current one is read by swapping it out,
        // then put back.
        const halvane::draw::Pen pen = dc.SelectPen({});
        EXPECT_EQ(pen.width, 600 * 2 / 254);   // 0.2 mm at 600 dpi
        dc.SelectPen(pen);
    }
    EXPECT_EQ(dc.CurrentFont(), before);
    EXPECT_EQ(dc.SelectPen({}).width, 0);
    halvane::draw::RecordingDevice coarse(halvane::draw::PageMetrics{96, 96});
    FigureSetup setup(coarse);
    // The same integer division gives 192 / 254 = 0 here.
    EXPECT_EQ(coarse.SelectPen({}).width, 1);   // never thinner than one unit
}

} // namespace
