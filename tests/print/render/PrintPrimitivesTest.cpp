#include "print/render/PrintPage.h"

#include "tests/print/render/RenderTestSupport.h"

using halvane::draw::CallKind;
using halvane::draw::Point;

TEST(PrintPrimitives, ChainOfLongShortLongLinks) {
    // 20, 3 and 20 mm at 600 dpi (4 mm = 94): the middle link is short.
    RenderBench b;
    const int x0 = 100, x1 = x0 + b.page.MmToDeviceX(20), x2 = x1 + b.page.MmToDeviceX(3),
              x3 = x2 + b.page.MmToDeviceX(20);
    b.page.ClearChainState();
    struct Link { int from, to; int lines; int state; };
    // First link: two arrowheads (4 strokes) and three lines; the short
    // middle one after a long link loses its marks; the last keeps its arrows.
    const Link links[] = {{x0, x1, 7, 0}, {x1, x2, 2, 1}, {x2, x3, 6, 0}};
    for (const Link& l : links) {
        b.dc.Clear();
        b.page.PrintChainLink(b.dc, 0x20010, 20, 4, 1, "1", l.from, 2000, l.to, 2000, 0, 2000, 2);
        EXPECT_EQ(b.count(CallKind::Line), l.lines);
        EXPECT_EQ(b.page.shortLinkState, l.state);
    }
    EXPECT_EQ(b.page.chainLinkIndex, 3);
}

TEST(PrintPrimitives, ShortFirstLinkPointsInwardFromOutside) {
    RenderBench b;
    const Point points[] = {{0, 2000}, {50, 2000}, {90, 2000}};
    const std::string labels[] = {"a", "b"};
    b.page.PrintDimensionChain(b.dc, 0x20010, 20, 4, 1, labels, points, 3, 0, 0);
    const auto lines = b.callsOf(CallKind::Line);
    // First link: 4 outside strokes, 2 leaders 4/3 of the arrow long, 3 lines;
    // the short last link after a short first one keeps its marks inside.
    ASSERT_EQ(lines.size(), 9u + 6u);
    EXPECT_EQ(lines[4].points[1].x, -46); // 4/3 of the 35-unit arrow beyond the start
    EXPECT_EQ(lines[7].points[1].x, 50); // the dimension line of the first link
    EXPECT_EQ(lines[9].points[1].x, 50 + 35);
}

TEST(PrintPrimitives, OverlappingChainLabelsAlternateBelowAndAbove) {
    RenderBench b;
    const int x1 = b.page.MmToDeviceX(20), x2 = x1 + b.page.MmToDeviceX(3), x3 = x2 + b.page.MmToDeviceX(20);
    const Point points[] = {{0, 2000}, {x1, 2000}, {x2, 2000}, {x3, 2000}};
    const std::string labels[] = {"20.000", "3.000000000", "20.000"};
    b.page.PrintDimensionChain(b.dc, 0x20010, 20, 4, 1, labels, points, 4, 0, 0);
    const auto texts = b.callsOf(CallKind::Text);
    ASSERT_EQ(texts.size(), 3u);
    const int line = 2000 - b.page.MmToDeviceY(20);
    EXPECT_EQ(texts[0].points[0].y, line - 104);
    EXPECT_EQ(texts[1].points[0].y, line + 16); // moved below
    EXPECT_EQ(texts[2].points[0].y, line - 104); // stays above: the one before was flipped
    EXPECT_EQ(b.page.labelFlipped, 0);
}

TEST(PrintPrimitives, DimensionWithLabelAtTheStart) {
    RenderBench b;
    b.page.PrintDimension(b.dc, 0x20110, 10, 4, 1, "abc", 1000, 2000, 3000, 2000, 0, 0, 1);
    const auto lines = b.callsOf(CallKind::Line);
    // Leader of label width + one cell from the start, outside arrows with
    // their leaders, two extension lines and the dimension line.
    ASSERT_EQ(lines.size(), 1u + 4u + 2u + 3u);
    EXPECT_EQ(lines[0].points[1].x, 1000 - 120 - 40);
    EXPECT_EQ(lines[1].points[1].x, 1000 - 35);
}

TEST(PrintPrimitives, Arrows) {
    RenderBench b;
    b.page.DrawArrowhead(b.dc, 100, 100, 2);
    auto polylines = b.callsOf(CallKind::Polyline);
    ASSERT_EQ(polylines.size(), 1u);
    EXPECT_EQ(polylines[0].points, (std::vector<Point>{{135, 91}, {100, 100}, {135, 109}}));
    b.dc.Clear();
    b.page.DrawAxisArrow(b.dc, 0, 0, 100, 100);
    EXPECT_TRUE(b.dc.Calls().empty());
    b.page.DrawAxisArrow(b.dc, 0, 500, 0, 100);
    polylines = b.callsOf(CallKind::Polyline);
    ASSERT_EQ(polylines.size(), 1u);
    EXPECT_EQ(polylines[0].points, (std::vector<Point>{{-11, 135}, {0, 100}, {11, 135}}));
}

TEST(PrintPrimitives, LoadArrows) {
    RenderBench b;
    // A vertical load line cannot be described: nothing at all.
    b.page.DrawLoadArrows(b.dc, {0, 1000}, {0, 500}, {400, 1000}, {0, 600}, 0, 1, 2, 1);
    EXPECT_TRUE(b.dc.Calls().empty());
    // Heads 0: shafts only, 1.5 to 3 mm apart, the last at C.
    b.page.DrawLoadArrows(b.dc, {0, 1000}, {0, 500}, {400, 1000}, {400, 500}, 0, 0, 2, 0);
    EXPECT_EQ(b.count(CallKind::Polyline), 0);
    const auto lines = b.callsOf(CallKind::Line);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3].points[0].x, 400);
}

TEST(PrintPrimitives, LoadArrowsEndOnCoarseDevicesAndReversedSpans) {
    // Below 17 dpi 1.5 mm converts to 0; a one-unit span must still end.
    RenderBench coarse(16, 3000, 0, 0, 1.4);
    coarse.page.DrawLoadArrows(coarse.dc, {0, 10}, {0, 0}, {1, 10}, {1, 0}, 0, 0, 2, 1);
    EXPECT_GT(coarse.count(CallKind::Line), 0);

    // A span whose start lies right of its end stays between its ends.
    RenderBench b;
    b.page.DrawLoadArrows(b.dc, {400, 1000}, {400, 500}, {0, 1000}, {0, 500}, 0, 0, 2, 1);
    int shafts = 0;
    for (const auto& c : b.callsOf(CallKind::Line)) {
        if (c.points[0].x != c.points[1].x)
            continue;
        ++shafts;
        EXPECT_GE(c.points[0].x, 0);
        EXPECT_LE(c.points[0].x, 400);
    }
    EXPECT_GT(shafts, 8);
    EXPECT_LT(shafts, 20);
}

TEST(PrintPrimitives, DashedLines) {
    RenderBench b;
    const int pattern[] = {30, 10};
    b.page.DrawDashedLine(b.dc, 0, 0, 100, 0, pattern, 2);
    // Dashes 0-30, 40-70, then the gap 70-80 leaves the rest (80-100) drawn.
    auto lines = b.callsOf(CallKind::Line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].points, (std::vector<Point>{{80, 0}, {100, 0}}));
    // Shorter than the first dash: the whole line.
    b.dc.Clear();
    b.page.DrawDashedLine(b.dc, 0, 50, 0, 10, pattern, 2);
    lines = b.callsOf(CallKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points, (std::vector<Point>{{0, 10}, {0, 40}}));
    // A pattern that cannot advance draws the line solid instead of never ending.
    const int zeros[] = {0, 0};
    for (int count : {0, 2}) {
        b.dc.Clear();
        b.page.DrawDashedLine(b.dc, 0, 0, 500, 300, zeros, count);
        lines = b.callsOf(CallKind::Line);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].points, (std::vector<Point>{{0, 0}, {500, 300}}));
    }
}

TEST(PrintPrimitives, HatchGroups) {
    RenderBench b; // 600 dpi: a group step of 125
    struct Case { int length; int groups; };
    const Case cases[] = {{300, 1}, {1000, 3}, {-300, 1}, {100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        b.dc.Clear();
        b.page.DrawHatchMarks(b.dc, 1000, 1000, c.length, 0.0);
        EXPECT_EQ(b.count(CallKind::Line), 6 * c.groups);
    }
    b.dc.Clear();
    b.page.DrawHatchMarks(b.dc, 1000, 1000, -300, 0.0);
    // Before the point: the first stroke starts at 1000 - trunc(1.5 * 125) + 63.
    EXPECT_EQ(b.dc.Calls()[0].points[0], (Point{1000 - 187 + 63, 1000}));
    // A step that converts to nothing: no marks and no division by it.
    RenderBench coarse(2, 3000, 0, 0, 1.4);
    coarse.page.DrawHatchMarks(coarse.dc, 0, 0, 300, 0.0);
    EXPECT_TRUE(coarse.dc.Calls().empty());
}

TEST(PrintPrimitives, CircledNumbers) {
    RenderBench b;
    struct Case { int n, style; const char* text; bool narrow; };
    const Case cases[] = {{2, 1, "Ⅲ", false}, {0, 1, "Ⅰ", false}, {9, 1, "Ⅹ", false},
                          {12, 0, "12", true}, {12, 1, "12", true}, {-1, 1, "-1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        b.dc.Clear();
        b.page.DrawCircledNumber(b.dc, 500, 500, c.n, c.style);
        const auto texts = b.callsOf(CallKind::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, c.text);
        EXPECT_EQ(texts[0].font.height, -69);
        EXPECT_EQ(texts[0].font.face, kMinchoFace);
        EXPECT_EQ(texts[0].font.width != 40, c.narrow);
        const auto circles = b.callsOf(CallKind::Ellipse);
        ASSERT_EQ(circles.size(), 1u);
        EXPECT_EQ(circles[0].points[0], (Point{500 - 34 - 2, 500 - 34 - 2}));
        EXPECT_EQ(circles[0].brush.style, halvane::draw::BrushStyle::Null);
    }
    EXPECT_EQ(b.dc.CurrentFont(), b.fonts.GetBaseFont());
}

TEST(PrintPrimitives, HBeamSections) {
    RenderBench b;
    const Point far = b.page.DrawHBeamSection(b.dc, {100, 200}, 2, 40, 60, 10);
    EXPECT_EQ(far, (Point{100, 260}));
    const auto outline = b.callsOf(CallKind::Polygon);
    ASSERT_EQ(outline.size(), 1u);
    ASSERT_EQ(outline[0].points.size(), 13u);
    EXPECT_EQ(outline[0].points[3], (Point{105, 210}));
    // On its side toward smaller x.
    EXPECT_EQ(b.page.DrawHBeamSection(b.dc, {100, 200}, 3, 40, 60, 10), (Point{40, 200}));
}
