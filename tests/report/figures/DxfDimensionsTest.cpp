#include "report/figures/DxfDrawing.h"

#include "DxfTestSupport.h"

#include <algorithm>

namespace {

bool hasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The two lines of an arrowhead with its tip at (x, y) and its bases dx
// away along the dimension line and 5 across.
bool hasHead(const std::vector<std::string>& lines, int x, int y, int dx) {
    const auto l = [&](int by) {
        return "line " + std::to_string(x + dx) + " " + std::to_string(by) + " " + std::to_string(x) + " " +
               std::to_string(y);
    };
    return hasLine(lines, l(y + 5)) && hasLine(lines, l(y - 5));
}

// The lines of each dimension of a chain: every link ends with its label.
std::vector<std::vector<std::string>> linksOf(const std::vector<DxfCall>& calls) {
    // Starts with one open link, and each text call closes it and opens the next. The link left
    // open after the last label is dropped at the end, so an empty record gives no links. Calls
    // other than lines and texts are passed over.
    std::vector<std::vector<std::string>> links(1);
    for (const DxfCall& c : calls) {
        if (c.op == "text")
            links.emplace_back();
        else if (c.op == "line")
            links.back().push_back(DescribeDxfCall(c));
    }
    links.pop_back();
    return links;
}

} // namespace

using DxfDimensionsTest = DxfTest;

TEST_F(DxfDimensionsTest, DimensionInsideAndOutside) {
    CDxfDrawing d;
    startDrawing(d);
    // The points are given right to left, yet the drawing runs left to right. Extension lines
    // start 6 off the measured points and end 10 past the dimension line at y 50 + 20 = 70. The
    // label starts 11 per character before the middle: 200 - 4 * 11 = 156.
    d.DrawDxfDimension(0x20010, 20, "2.00", 300, 50, 100, 50, 0, 0);
    EXPECT_EQ(described(), (std::vector<std::string>{
                               "line 100 56 100 80",
                               "line 300 56 300 80",
                               "line 100 70 300 70",
                               "line 115 75 100 70",
                               "line 115 65 100 70",
                               "line 285 75 300 70",
                               "line 285 65 300 70",
                               "text 156 78 22 2.00",
                           }));

    calls.clear();
    // A span of 25 has no room for two heads of 15 each.
    d.DrawDxfDimension(0x20010, 20, "0.25", 100, 50, 125, 50, 0, 0);
    const auto lines = describedOf("line");
    // Outside: heads stand beyond the extension lines pointing in, on a
    // line lengthened by 20 each way.
    EXPECT_TRUE(hasHead(lines, 100, 70, -15));
    EXPECT_TRUE(hasHead(lines, 125, 70, 15));
    EXPECT_TRUE(hasLine(lines, "line 80 70 145 70"));
    EXPECT_EQ(countOf("junction"), 0);
}

TEST_F(DxfDimensionsTest, FarPlacementForcesArrowsOutsideAndLengthensTheLine) {
    CDxfDrawing d;
    startDrawing(d);
    // The same 200 span kept its heads inside in the test above, so length is not what lengthens
    // this line. It runs the usual 20 past the right end but 64 past the left.
    d.DrawDxfDimension(0x0004, 20, "ab", 100, 50, 300, 50, 0, 0); // far left of the middle
    EXPECT_TRUE(hasLine(describedOf("line"), "line 36 70 320 70"));
    EXPECT_EQ(describedOf("text"), std::vector<std::string>{"text 141 59 22 ab"});
}

TEST_F(DxfDimensionsTest, VerticalDimensionOnTheLeft) {
    CDxfDrawing d;
    startDrawing(d);
    // The line stands at x 50 - 20 = 30. The full listing also pins the text angle going back to 0
    // after the label, without which later texts would stay turned.
    d.DrawDxfDimension(0x2010, 20, "ab", 50, 300, 50, 100, 0, 0);
    EXPECT_EQ(described(), (std::vector<std::string>{
                               "line 44 100 20 100",
                               "line 44 300 20 300",
                               "line 30 100 30 300",
                               "line 35 115 30 100",
                               "line 25 115 30 100",
                               "line 35 285 30 300",
                               "line 25 285 30 300",
                               "angle 90",
                               "text 22 178 22 ab",
                               "angle 0",
                           }));
}

TEST_F(DxfDimensionsTest, ChainArrowModes) {
    CDxfDrawing d;
    startDrawing(d);
    {
        // Only the middle link is too short: it shows its first head only,
        // outside and pointing in, on a lengthened line.
        const DxfPoint pts[4] = {{0, 0}, {100, 0}, {120, 0}, {220, 0}};
        const std::string labels[3] = {"1", "2", "3"};
        d.DrawDxfDimensionChain(0x20010, 100, labels, pts, 4);
        const auto links = linksOf(calls);
        ASSERT_EQ(links.size(), 3u);
        // Two extension lines and the dimension line, then two strokes for each of the two heads.
        EXPECT_EQ(links[0].size(), 3u + 4u);
        EXPECT_TRUE(hasHead(links[0], 0, 100, 15));
        EXPECT_TRUE(hasHead(links[0], 100, 100, -15));
        EXPECT_EQ(links[1], (std::vector<std::string>{"line 100 6 100 110", "line 120 6 120 110",
                                                      "line 100 100 120 100", "line 80 100 140 100",
                                                      "line 85 105 100 100", "line 85 95 100 100"}));
        EXPECT_EQ(links[2].size(), 3u + 4u);
        EXPECT_EQ(countOf("junction"), 0);
    }
    calls.clear();
    {
        // Four short links: an outer head at the start, junction marks at
        // the inner points and an outer head at the end.
        const DxfPoint pts[5] = {{0, 0}, {20, 0}, {40, 0}, {60, 0}, {80, 0}};
        const std::string labels[4] = {"a", "b", "c", "d"};
        d.DrawDxfDimensionChain(0x20010, 100, labels, pts, 5);
        const auto lines = describedOf("line");
        EXPECT_EQ(describedOf("junction"),
                  (std::vector<std::string>{"junction 20 100 5", "junction 40 100 5", "junction 60 100 5"}));
        EXPECT_TRUE(hasHead(lines, 0, 100, -15));
        EXPECT_TRUE(hasHead(lines, 80, 100, 15));
        // Neither direction of head may appear at an inner point, since the junction mark stands
        // in its place.
        for (int x : {20, 40, 60}) {
            SCOPED_TRACE(x);
            EXPECT_FALSE(hasHead(lines, x, 100, 15));
            EXPECT_FALSE(hasHead(lines, x, 100, -15));
        }
    }
}

TEST_F(DxfDimensionsTest, ChainLabelsAlternateOncePerOverlap) {
    CDxfDrawing d;
    startDrawing(d);
    const DxfPoint pts[4] = {{0, 0}, {100, 0}, {200, 0}, {300, 0}};
    const std::string labels[3] = {"1234567", "1234567", "1234567"};
    // Each label is 7 * 22 = 154 wide and centred on its link, so the first covers x -27 to 127
    // and the second would start at 73. The third starts at 173, clear of the first, which is the
    // one sharing its height.
    d.DrawDxfDimensionChain(0x20010, 100, labels, pts, 4);
    // The second label would start before the first ends: below the line.
    // The third comes back above although it overlaps the second.
    EXPECT_EQ(describedOf("text"), (std::vector<std::string>{"text -27 108 22 1234567", "text 73 70 22 1234567",
                                                             "text 173 108 22 1234567"}));
}

TEST_F(DxfDimensionsTest, ChainListedDownwardsIsReversedAndTooShortIsNothing) {
    CDxfDrawing d;
    startDrawing(d);
    const DxfPoint pts[3] = {{0, 300}, {0, 200}, {0, 0}};
    const std::string labels[2] = {"A", "B"};
    // The points run from y 300 down to 0, so the chain is turned round and each label must move
    // with its link: B comes first at the middle of 0 to 200 (100 - 11 = 89), then A at the middle
    // of 200 to 300 (250 - 11 = 239).
    d.DrawDxfDimensionChain(0x22010, 50, labels, pts, 3);
    EXPECT_EQ(describedOf("text"), (std::vector<std::string>{"text -58 89 22 B", "text -58 239 22 A"}));

    calls.clear();
    // A single point makes no link, so not even an extension line may be drawn.
    d.DrawDxfDimensionChain(0x20010, 50, labels, pts, 1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DxfDimensionsTest, LoadArrows) {
    CDxfDrawing d;
    startDrawing(d);
    d.DrawDxfLoadArrows(0, 0, 0, 60, 100, 0, 100, 60, 0, 1, 20);
    // Base and load line, marks at 0 .. 80 each with a head, the closing
    // mark with its head.
    EXPECT_EQ(countOf("line"), 2 + 5 * 3 + 3);
    const auto lines = describedOf("line");
    EXPECT_TRUE(hasLine(lines, "line 0 0 100 0"));
    EXPECT_TRUE(hasLine(lines, "line 80 0 80 60"));
    EXPECT_TRUE(hasLine(lines, "line 100 0 100 60"));
    EXPECT_TRUE(hasLine(lines, "line -4 15 0 0"));

    calls.clear();
    // The load line rises from 10 at x 0 to 60 at x 100, so the mark at x 20 is 10 + 50 * 0.2 = 20
    // high. A head is 15 long and fits there, but not on the first mark.
    d.DrawDxfLoadArrows(0, 0, 0, 10, 100, 0, 100, 60, 0, 0, 20);
    const auto sloped = describedOf("line");
    EXPECT_TRUE(hasLine(sloped, "line 0 0 0 10"));
    EXPECT_FALSE(hasLine(sloped, "line -4 15 0 0")); // 10 high: no head
    EXPECT_TRUE(hasLine(sloped, "line 16 15 20 0"));  // 20 high: a head
    EXPECT_FALSE(hasLine(sloped, "line 0 0 100 0"));  // no base line

    calls.clear();
    d.DrawDxfLoadArrows(0, 0, 50, 60, 100, 0, 50, 80, 0, 1, 20); // load line parallel to the marks
    d.DrawDxfLoadArrows(0, 0, 0, 60, 100, 0, 100, 60, 0, 1, 0);  // no spacing: no marks
    // The count covers both calls together, as the record is not cleared between them.
    EXPECT_EQ(countOf("line"), 2);
}

TEST_F(DxfDimensionsTest, ArrowsSectionsFractionTriangle) {
    CDxfDrawing d;
    startDrawing(d);
    // The head sits at the second point, its strokes starting 15 back and 4 to each side, narrower
    // than the 5 of a dimension's head.
    d.DrawDxfArrow(300, 0, 0, 0);
    EXPECT_EQ(described(), (std::vector<std::string>{"line 300 0 0 0", "line 15 -4 0 0", "line 15 4 0 0"}));

    calls.clear();
    DxfPoint far{};
    // The outline repeats its first vertex to close. The web runs from x 98 to 102, 4 wide for a
    // thickness of 5, because the half thickness is a whole 2. The far point comes back 30, the
    // section's height, below the start.
    d.DrawDxfHSection(far, {100, 200}, 2, 20, 30, 5);
    EXPECT_EQ(far, (DxfPoint{100, 170}));
    EXPECT_EQ(described(), (std::vector<std::string>{
                               "polyline 1", "vertex 90 200 0", "vertex 110 200 0", "vertex 110 195 0",
                               "vertex 102 195 0", "vertex 102 175 0", "vertex 110 175 0", "vertex 110 170 0",
                               "vertex 90 170 0", "vertex 90 175 0", "vertex 98 175 0", "vertex 98 195 0",
                               "vertex 90 195 0", "vertex 90 200 0 last",
                           }));
    // Direction 4 puts the far point 30 to the left instead of below.
    d.DrawDxfHSection(far, {100, 200}, 4, 20, 30, 5);
    EXPECT_EQ(far, (DxfPoint{70, 200}));

    calls.clear();
    d.DrawDxfFractionLabel(far, 100, 100, "1", "2", "m");
    // The point held (70, 200) from the section before, so this shows that the label call sets it.
    EXPECT_EQ(far, (DxfPoint{100, 100}));
    EXPECT_EQ(described(), (std::vector<std::string>{"line 100 88 113 88", "text 101 96 11 1", "text 101 69 11 2",
                                                     "text 118 83 11 m"}));
    // The fraction's texts are drawn at height 11, and the drawing's own height must be back at 22
    // for whatever is drawn next.
    EXPECT_EQ(d.GetDxfTextHeight(), 22.0);

    calls.clear();
    d.DrawDxfTriangle(0, 0, -10, -20, 10, -20);
    EXPECT_EQ(countOf("line"), 3);
}
