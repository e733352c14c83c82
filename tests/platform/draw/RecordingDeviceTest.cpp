#include "tests/support/RecordingDevice.h"
#include "tests/support/RecordedCalls.h"

#include <gtest/gtest.h>

// A namespace, not a using-directive, which would reach the next files of a unity batch.
namespace halvane::draw {

TEST(RecordingDevice, FixedMetricsAndCallList) {
    RecordingDevice dc(PageMetrics{600, 300, 4960, 7016, 100, 50, 4760, 6816});
    EXPECT_EQ(dc.GetDeviceCaps(Capability::LogPixelsY), 300);
    EXPECT_EQ(dc.GetDeviceCaps(Capability::PhysicalOffsetY), 50);
    FontDesc font;
    font.height = -80;
    const FontDesc old = dc.SelectFont(font);
    // Natural width: half the height per cell; a full-width character is two cells.
    EXPECT_EQ(dc.GetTextExtent("a床"), (Size{120, 80}));
    font.width = 10;
    dc.SelectFont(font);
    EXPECT_EQ(dc.GetTextExtent("abc").cx, 30);
    EXPECT_EQ(dc.SelectFont(old), font);

    EXPECT_EQ(dc.MoveTo(5, 6), (Point{0, 0}));
    dc.LineTo(7, 8);
    EXPECT_EQ(dc.GetCurrentPosition(), (Point{7, 8}));
    dc.SelectBrush(kNullBrush);
    const Point square[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    dc.Polygon(square, 4);
    dc.TextOut(3, 4, "x");
    EXPECT_EQ(DumpOf(dc), "line 5,6 7,8\npolygon 0,0 1,0 1,1 0,1\ntext 3,4 h-16 w0 e0 \"x\"\n");
}

// Each call keeps the brush, background and text colour selected when it was
// drawn, also after a selection is put back.
TEST(RecordingDevice, CallsKeepTheStateTheyWereDrawnWith) {
    RecordingDevice dc;
    const Point square[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    dc.TextOut(0, 0, "a");
    {
        const BrushScope brush(dc, kNullBrush);
        dc.SetBkMode(BackgroundMode::Transparent);
        dc.SetTextColor(rgb(255, 0, 0));
        dc.TextOut(0, 0, "b");
        dc.Polygon(square, 4);
        dc.Ellipse({0, 0, 2, 2});
    }
    dc.SetBkMode(BackgroundMode::Opaque);
    dc.Polygon(square, 4);

    const std::vector<DrawCall>& calls = dc.Calls();
    ASSERT_EQ(calls.size(), 5U);
    EXPECT_EQ(calls[0].background, BackgroundMode::Opaque);
    EXPECT_EQ(calls[0].textColour, Colour{0});
    EXPECT_EQ(calls[1].background, BackgroundMode::Transparent);
    EXPECT_EQ(calls[1].textColour, rgb(255, 0, 0));
    EXPECT_EQ(calls[2].brush, kNullBrush);
    EXPECT_EQ(calls[3].brush, kNullBrush);
    EXPECT_EQ(calls[4].brush, Brush{});
    EXPECT_EQ(dc.SetTextColor(0), rgb(255, 0, 0));
    dc.Clear();
    EXPECT_TRUE(dc.Calls().empty());
}

} // namespace halvane::draw
