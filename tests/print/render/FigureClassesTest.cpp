#include "print/render/FigureClasses.h"

#include "tests/support/RecordingDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>

using halvane::draw::Point;
using halvane::draw::Size;

TEST(FigAnchor, PlacesATextBoxByTheFlags) {
    struct Case { int flags; Point want; };
    const Case cases[] = {{0x00, {70, 190}},  {0x01, {0, 190}},    {0x02, {36, 190}},  {0x04, {104, 190}},
                          {0x08, {140, 190}}, {0x10, {70, 174}},   {0x20, {70, 204}},  {0x03, {0, 190}}};
    const CFigAnchor anchor(100, 200, 40, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(anchor.GetTextPos(60, 20, c.flags), c.want);
    }
    // A vertical text starts 30 below the point and ends 30 above it.
    EXPECT_EQ(CFigAnchor(100, 200, 40, 1).GetTextPos(60, 20, 0), (Point{90, 230}));
}

TEST(FigLine, OrdersItsEndsByDirection) {
    struct Case { Point a, b; int direction; Point start; };
    const Case cases[] = {
        {{300, 50}, {100, 250}, 3, {100, 250}},
        {{100, 50}, {300, 250}, 4, {100, 50}},
        {{100, 250}, {100, 50}, 1, {100, 250}},
        {{100, 50}, {100, 250}, 1, {100, 250}},
        {{300, 50}, {100, 50}, 2, {100, 50}},
        {{7, 7}, {7, 7}, 0, {7, 7}},
    };
    for (const Case& c : cases) {
        CFigLine line(c.a.x, c.a.y, c.b.x, c.b.y, 40, 0);
        Size extent;
        EXPECT_EQ(line.GetDirection(&extent), c.direction);
        EXPECT_EQ(extent, (Size{std::abs(c.a.x - c.b.x), std::abs(c.a.y - c.b.y)}));
        // An empty label anchored at the start (0x100) or the end (0x800) sits
        // on that end as the reordering left it.
        const Point end = c.start == c.a ? c.b : c.a;
        EXPECT_EQ(CFigLine(c.a.x, c.a.y, c.b.x, c.b.y, 40, 0).GetLabelPos(0, 0, 0x100), c.start);
        EXPECT_EQ(CFigLine(c.a.x, c.a.y, c.b.x, c.b.y, 40, 0).GetLabelPos(0, 0, 0x800), end);
    }
    // A label a quarter of the way from the start of a rising line.
    CFigLine rising(300, 50, 100, 250, 40, 0);
    EXPECT_EQ(rising.GetLabelPos(0, 0, 0x200), (Point{150, 200}));
    // The swapped ends keep the line's gap and vertical flag: a label left of
    // the start stands the gap away from it.
    EXPECT_EQ(CFigLine(300, 50, 100, 250, 40, 0).GetLabelPos(10, 20, 0x101), (Point{100 - 10 - 40, 250 - 10}));
    EXPECT_EQ(CFigLine(300, 50, 100, 250, 40, 1).GetLabelPos(10, 20, 0x101), (Point{100 - 10, 250 + 10 + 40}));
}

TEST(FigRadicalSign, Layout) {
    CFigRadicalSign sign(0, 0, 112, 40);
    EXPECT_EQ(sign.Layout(200, 80), (Size{280, 88}));
    // Four strokes through the five corners, offset by (1, 1); the current
    // position is put back.
    const Point want[5] = {{0, 48}, {20, 32}, {40, 80}, {60, -8}, {280, -8}};
    halvane::draw::RecordingDevice dc;
    dc.MoveTo(5, 6);
    sign.Draw(dc, 1, 1);
    ASSERT_EQ(dc.Calls().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& stroke = dc.Calls()[static_cast<size_t>(i)].points;
        ASSERT_EQ(stroke.size(), 2u);
        EXPECT_EQ(stroke[0], (Point{want[i].x + 1, want[i].y + 1}));
        EXPECT_EQ(stroke[1], (Point{want[i + 1].x + 1, want[i + 1].y + 1}));
    }
    EXPECT_EQ(dc.GetCurrentPosition(), (Point{5, 6}));
}
