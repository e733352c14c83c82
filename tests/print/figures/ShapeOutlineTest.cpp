// The outline drawing on the recording device at 96 dpi, the screen's
// resolution. The golden call list of an example is regenerated with
//   HALVANE_REGENERATE_GOLDEN=1 build-test/bin/halvane_core_tests --gtest_filter='ShapeOutline*'
// after checking the new drawing by eye (tests/app/ScaleViewTest.cpp writes
// it as a picture with HALVANE_OUTLINE_DIR set).

#include "print/figures/ShapeOutline.h"

#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "tests/print/render/RenderTestSupport.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

using halvane::draw::BrushStyle;
using halvane::draw::CallKind;
using halvane::draw::DrawCall;
using halvane::draw::Point;
using halvane::draw::Rect;

namespace {

class ShapeOutlineTest : public ::testing::Test {
protected:
    // The outline configuration on a 96 dpi screen: cells 6 wide, 12 high.
    RenderBench b{96, 110, 60, 150, 1.2};
    const Rect R{0, 0, 600, 500};

    void SetUp() override { ProjectDocument::ResetDesignData(); }

    void girders(std::initializer_list<double> positions) {
        g_ShapeData.girderCount = static_cast<int>(positions.size());
        int i = 0;
        for (double p : positions)
            g_ShapeData.girderPos[i++] = p;
    }
    void piles(std::initializer_list<double> positions) {
        g_ShapeData.pileCount = static_cast<int>(positions.size());
        int i = 0;
        for (double p : positions)
            g_ShapeData.pilePos[i++] = p;
    }
    int mm(int v) const { return b.page.MmToDeviceY(v); }
    bool hasLine(Point a, Point c) const {
        for (const DrawCall& call : b.dc.Calls())
            if (call.kind == CallKind::Line && call.points[0] == a && call.points[1] == c)
                return true;
        return false;
    }
    int hSections() const {
        int n = 0;
        for (const DrawCall& call : b.callsOf(CallKind::Polygon))
            n += call.points.size() == 13 ? 1 : 0;
        return n;
    }
    ShapeLevels across(int mode) {
        ShapeLevels levels;
        EXPECT_EQ(PaintShapeAcross(b.dc, b.page, R, g_ShapeData, mode, levels), R.bottom);
        return levels;
    }
};

TEST_F(ShapeOutlineTest, TwoGirdersWithoutPiles) {
    girders({0.0, 3.0});
    const ShapeLevels levels = across(1);
    EXPECT_FALSE(levels.groundY || levels.pileTipY);
    const int x0 = b.page.MmToDeviceX(1);
    const int right = x0 + (600 - b.page.MmToDeviceX(30));
    const int deckTop = mm(30);
    const auto polygons = b.callsOf(CallKind::Polygon);
    ASSERT_GE(polygons.size(), 2u);
    EXPECT_EQ(polygons[0].points[0], (Point{x0, deckTop}));
    EXPECT_EQ(polygons[0].points[2], (Point{right, deckTop + mm(2)}));
    EXPECT_EQ(polygons[0].brush.colour, halvane::draw::rgb(192, 192, 192));
    // The support band, 2 mm wider on each side, 3 to 6 mm below the deck.
    EXPECT_EQ(polygons[1].points[0], (Point{x0 - b.page.MmToDeviceX(2), deckTop + mm(2) + mm(3)}));
    EXPECT_EQ(polygons[1].brush.style, BrushStyle::Null);
    EXPECT_EQ(hSections(), 2);
    EXPECT_EQ(b.dc.Texts(), (std::vector<std::string>{"3.000", "3.00"}));
    EXPECT_TRUE(hasLine({x0, deckTop - mm(25)}, {right, deckTop - mm(25)}));
    EXPECT_TRUE(hasLine({x0, deckTop - mm(20)}, {right, deckTop - mm(20)}));
}

TEST_F(ShapeOutlineTest, GirdersStandingOnThePilesDrawOnlyTheMergedChain) {
    girders({0.0, 3.0});
    piles({0.0, 3.0});
    const ShapeLevels levels = across(2);
    ASSERT_TRUE(levels.pileTipY.has_value());
    EXPECT_FALSE(levels.groundY.has_value());
    EXPECT_EQ(b.dc.Texts(), (std::vector<std::string>{"3.000", "3.000"}));
    const int x0 = b.page.MmToDeviceX(1);
    const int deckTop = mm(30);
    const int right = x0 + static_cast<int>((600 - b.page.MmToDeviceX(30)) / 4.0 * 3.0);
    EXPECT_TRUE(hasLine({x0, deckTop - mm(20)}, {right, deckTop - mm(20)}));
}

TEST_F(ShapeOutlineTest, APileBeforeTheFirstGirderMovesTheDeckRight) {
    girders({0.0, 3.0});
    piles({-0.5, 3.0});
    across(2);
    const double scale = (600 - b.page.MmToDeviceX(30)) / 4.0; // the depth 0 + 4 m is the extent
    const int x0 = b.page.MmToDeviceX(1) + static_cast<int>(scale * 0.5);
    EXPECT_EQ(b.callsOf(CallKind::Polygon)[0].points[0], (Point{x0, mm(30)}));
    EXPECT_EQ(b.dc.Texts(), (std::vector<std::string>{"3.000", "3.00", "0.500", "3.000"}));
    // The merged chain lies at 15 mm, inside the girder chain at 20 mm.
    const int pileX = b.page.MmToDeviceX(1);
    EXPECT_TRUE(hasLine({pileX, mm(30) - mm(15)}, {x0, mm(30) - mm(15)}));
}

TEST_F(ShapeOutlineTest, NoAdjacentSpanGivesTwoSupports) {
    girders({0.0, 3.0});
    g_ShapeData.overhangLeft = 1.0;
    g_ShapeData.span = 5.0;
    g_ShapeData.overhangRight = 1.0;
    EXPECT_EQ(PaintShapeAlong(b.dc, b.page, R, g_ShapeData, ShapeLevels{}), R.bottom);
    EXPECT_EQ(hSections(), 2);
    EXPECT_EQ(b.dc.Texts(), (std::vector<std::string>{"1.000", "5.000", "1.000"}));
}

TEST_F(ShapeOutlineTest, OnlyTheSecondLevelGivesOneLevelDimensionFromTheBand) {
    girders({0.0, 3.0});
    piles({0.0, 3.0});
    g_ShapeData.bracingHeight[1] = 2.0;
    across(2);
    const auto texts = b.callsOf(CallKind::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "2.000");
    EXPECT_EQ(texts[0].font.escapement, 900);
    const double scale = (600 - b.page.MmToDeviceX(30)) / 6.0;
    const int bandBottom = mm(30) + mm(2) + mm(6);
    const int bandRight = b.page.MmToDeviceX(1) + static_cast<int>(scale * 3.0) + b.page.MmToDeviceX(2);
    const int lineX = bandRight + b.page.MmToDeviceX(15);
    EXPECT_TRUE(hasLine({lineX, bandBottom}, {lineX, bandBottom + static_cast<int>(scale * 2.0)}));
}

TEST_F(ShapeOutlineTest, WhatCannotBeDrawnIsLeftOut) {
    girders({0.0, 3.0});
    g_ShapeData.span = 5.0;
    ShapeLevels levels;
    // Narrower than the 30 mm the across scale keeps free: no negative scale.
    EXPECT_EQ(PaintShapeAcross(b.dc, b.page, {0, 0, 100, 500}, g_ShapeData, 1, levels), 0);
    EXPECT_EQ(PaintShapeAlong(b.dc, b.page, {0, 0, 5, 500}, g_ShapeData, levels), 0);
    // A deck of negative width has no positive extent.
    girders({0.0, -3.0});
    EXPECT_EQ(PaintShapeAcross(b.dc, b.page, R, g_ShapeData, 1, levels), 0);
    EXPECT_TRUE(b.dc.Calls().empty());
}

TEST_F(ShapeOutlineTest, AlongDrawingWithoutLevelsDrawsNoPilesOrGround) {
    // The last girder at 0: the across drawing produces no ground or tips.
    girders({0.0, 0.0});
    piles({0.0, 3.0});
    g_ShapeData.span = 5.0;
    g_ShapeData.bracingHeight[3] = 2.0;
    ShapeLevels levels;
    EXPECT_EQ(PaintShapeAcross(b.dc, b.page, R, g_ShapeData, 2, levels), 0);
    EXPECT_TRUE(b.dc.Calls().empty());
    EXPECT_FALSE(levels.pileTipY || levels.groundY);
    PaintShapeAlong(b.dc, b.page, R, g_ShapeData, levels);
    // Deck, girder and two H sections only; no hatch strokes, no ground line.
    EXPECT_EQ(b.count(CallKind::Polygon), 4);
    EXPECT_EQ(b.dc.Texts(), (std::vector<std::string>{"5.000"}));
}

TEST_F(ShapeOutlineTest, PaneMessageAndFailedFonts) {
    g_ShapeData.girderCount = 0;
    halvane::draw::RecordingDevice screen(halvane::draw::PageMetrics{96, 96});
    PaintShapeOutline(screen, {0, 0, 800, 500}, g_ShapeData);
    ASSERT_EQ(screen.Texts(), (std::vector<std::string>{"概略図を表示出来ません。"}));
    EXPECT_EQ(screen.Calls()[0].points[0], (Point{-1 + (802 - 24 * 6) / 2, -1}));

    // At 10 dpi the fonts cannot be made: nothing is drawn, nothing divides by 0.
    girders({0.0, 3.0});
    halvane::draw::RecordingDevice coarse(halvane::draw::PageMetrics{10, 10});
    PaintShapeOutline(coarse, {0, 0, 800, 500}, g_ShapeData);
    EXPECT_TRUE(coarse.Calls().empty());

    // Counts beyond the arrays are bounded by them.
    g_ShapeData.girderCount = 99;
    g_ShapeData.pileCount = 99;
    g_ShapeData.girderPos[kMaxGirders - 1] = 9.0;
    g_ShapeData.span = 5.0;
    PaintShapeOutline(screen, {0, 0, 800, 500}, g_ShapeData);
    EXPECT_GT(screen.Calls().size(), 20u);
}

TEST_F(ShapeOutlineTest, JettyExampleMatchesItsGoldenCallList) {
    auto document = std::make_unique<ProjectDocument>();
    ASSERT_EQ(document->LoadProjectFile(std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs"), LoadStatus::Ok);
    halvane::draw::RecordingDevice screen(halvane::draw::PageMetrics{96, 96});
    PaintShapeOutline(screen, {0, 0, 800, 500}, g_ShapeData);
    const std::string path = std::string(HALVANE_SOURCE_DIR) + "/tests/print/figures/golden/outline-jetty-si.txt";
    if (std::getenv("HALVANE_REGENERATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << screen.Dump();
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(screen.Dump(), golden.str());
}

} // namespace
