#include "platform/draw/MeasuringDevice.h"

#include <gtest/gtest.h>

// A namespace, not a using-directive, which would reach the next files of a unity batch.
namespace halvane::draw {

// The scopes that put a selection back rely on each selector giving back the
// one before it; drawing moves the position only by LineTo.
TEST(MeasuringDevice, KeepsTheDrawingStateItIsGiven) {
    MeasuringDevice dc(PageMetrics{600, 600});
    const FontDesc stock = dc.CurrentFont();
    EXPECT_EQ(stock, dc.GetStockFont());
    EXPECT_EQ(dc.GetTextExtent("ab"), (Size{16, 16}));
    {
        FontDesc big;
        big.height = -100;
        big.width = 30;
        const FontScope scope(dc, big);
        EXPECT_EQ(dc.CurrentFont(), big);
        EXPECT_EQ(dc.GetTextExtent("ab"), (Size{60, 100}));
    }
    EXPECT_EQ(dc.CurrentFont(), stock);
    EXPECT_EQ(dc.GetTextExtent("ab"), (Size{16, 16}));

    const Pen red{PenStyle::Dash, 3, rgb(255, 0, 0)};
    EXPECT_EQ(dc.SelectPen(red), Pen{});
    EXPECT_EQ(dc.SelectPen(Pen{}), red);
    EXPECT_EQ(dc.SelectBrush(kNullBrush), Brush{});
    EXPECT_EQ(dc.SelectBrush(kBlackBrush), kNullBrush);
    EXPECT_EQ(dc.SetBkMode(BackgroundMode::Transparent), BackgroundMode::Opaque);
    EXPECT_EQ(dc.SetBkMode(BackgroundMode::Opaque), BackgroundMode::Transparent);
    EXPECT_EQ(dc.SetTextColor(rgb(0, 0, 255)), Colour{0});
    EXPECT_EQ(dc.SetTextColor(0), rgb(0, 0, 255));

    dc.MoveTo(10, 20);
    const Point triangle[3] = {{0, 0}, {50, 0}, {0, 50}};
    dc.Polyline(triangle, 3);
    dc.Polygon(triangle, 3);
    dc.Ellipse({1, 2, 3, 4});
    dc.TextOut(70, 80, "x");
    EXPECT_EQ(dc.GetCurrentPosition(), (Point{10, 20}));
    dc.LineTo(30, 40);
    EXPECT_EQ(dc.MoveTo(0, 0), (Point{30, 40}));
}

} // namespace halvane::draw
