/*
 * Checks where a page puts its text area, headings and running head and foot, by comparing
 * rectangles and recorded draw calls with exact device units. The first test builds its own device
 * and fonts, while the others use a shared bench. Setting the print area comes before the head,
 * foot and column checks, since their positions follow from it.
 */
#include "print/render/PrintPage.h"

#include "tests/print/render/RenderTestSupport.h"
#include "tests/support/PrintHarness.h"

using halvane::draw::CallKind;
using halvane::draw::PageMetrics;
using halvane::draw::RecordingDevice;

TEST(PrintPage, PrintAreaKeepsToWhatTheDeviceCanPrint) {
    struct Case {
        PageMetrics page;
        halvane::draw::Rect want;
    };
    // At 600 dpi, 25 mm is 590 units, 20 mm is 472 and 10 mm is 236. With 100-unit borders the
    // left edge is 590 - 100 = 490 and the right is 4960 - 236 - 100 = 4624.
    const Case cases[] = {
        // A4 at 600 dpi with 100-unit unprintable borders.
        {{600, 600, 4960, 7016, 100, 100, 4760, 6816}, {490, 372, 4624, 6680}},
        // No unprintable border: the margins exactly.
        {{600, 600, 4960, 7016, 0, 0, 4960, 7016}, {590, 472, 4960 - 236, 7016 - 236}},
        // Borders wider than the margins: the printable edges.
        {{600, 600, 4960, 7016, 600, 500, 3760, 6016}, {0, 0, 3760, 6016}},
    };
    for (const Case& c : cases) {
        RecordingDevice dc(c.page);
        CPrintFontSet fonts;
        ASSERT_EQ(fonts.SetupFonts(dc, 96, kMinchoFace, 72, 120, 1.4), 1);
        CPrintPage page(&fonts);
        PrintInfo info;
        info.drawRect = {0, 0, 4960, 7016};
        // The call also rewrites info.drawRect to the narrowed area, so the full rectangle has to
        // be set before it.
        EXPECT_EQ(page.SetPrintArea(dc, info, 20, 25, 10, 10), c.want);
        EXPECT_EQ(info.drawRect, c.want);
        EXPECT_EQ(page.GetPrintArea(), c.want);
        // The text starts at the area's corner.
        page.MoveToCurrentPoint(dc);
        EXPECT_EQ(dc.GetCurrentPosition(), (halvane::draw::Point{c.want.left, c.want.top}));
        EXPECT_EQ(page.GetColumnX(0), c.want.left);
        // The foot stands in the job's rectangle as it was, not in the area.
        dc.SelectFont(fonts.GetBaseFont());
        page.PrintPageFooter(dc, "abc", 2);
        ASSERT_FALSE(dc.Calls().empty());
        EXPECT_EQ(dc.Calls().back().points[0], (halvane::draw::Point{0, 7016 - 80}));
    }
}

TEST(PrintPage, FlowAdvancesInWholeLinesAndColumns) {
    RenderBench b;
    ASSERT_TRUE(PlaceTextArea(b.page, {490, 372, 4624, 6680}));
    int y = 1000;
    b.page.AdvanceLines(&y, -2);
    EXPECT_EQ(y, 1000 - 224);
    // Ten cells of 40 and three lines of 112 give a 400 x 336 box, and y moves on to its bottom.
    const auto r = b.page.TakeTextRect(30, &y, 10, 3);
    EXPECT_EQ(r, (halvane::draw::Rect{30, 776, 430, 776 + 336}));
    EXPECT_EQ(y, r.bottom);
    EXPECT_EQ(b.page.GetColumnX(8), 490 + 320);

    y = 500;
    b.page.PrintHeadingText(b.dc, &y, "見出し", 1);
    b.page.PrintBracketedHeading(b.dc, &y, "入力", 2);
    EXPECT_EQ(y, 500 + 3 * 112);
    const auto texts = b.callsOf(CallKind::Text);
    ASSERT_EQ(texts.size(), 2u);
    // The heading starts two 40-unit cells right of the area's left edge.
    EXPECT_EQ(texts[0].points[0], (halvane::draw::Point{490 + 80, 500}));
    EXPECT_EQ(texts[0].font.face, kGothicFace);
    EXPECT_EQ(texts[1].text, "<< 入力 >>");
    EXPECT_EQ(texts[1].font.height, -100);
    // The fonts are put back.
    EXPECT_EQ(b.dc.CurrentFont(), b.fonts.GetBaseFont());
}

TEST(PrintPage, HeadAndFootFollowTheJobsDrawRectangle) {
    RenderBench b;
    PrintInfo job;
    job.drawRect = {0, 0, 1000, 2000};
    b.page.SetPrintArea(b.dc, job, 20, 25, 10, 10);
    struct Case { int alignment; int x; };
    // "abc" is 3 * 40 = 120 wide, so centred it starts at (1000 - 120) / 2 = 440 and right-aligned
    // at 880.
    const Case cases[] = {{0, 440}, {2, 0}, {4, 880}, {1, 0}};
    for (const Case& c : cases) {
        b.dc.Clear();
        b.page.PrintPageHeader(b.dc, "abc", c.alignment);
        b.page.PrintPageFooter(b.dc, "abc", c.alignment);
        const auto texts = b.callsOf(CallKind::Text);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].points[0], (halvane::draw::Point{c.x, 20}));
        EXPECT_EQ(texts[1].points[0], (halvane::draw::Point{c.x, 2000 - 80}));
    }
}
