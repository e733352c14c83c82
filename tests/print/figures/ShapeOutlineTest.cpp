// The outline drawing on the recording device at 96 dpi, the screen's
// resolution. The golden call list of an example is regenerated with
//   HALVANE_UPDATE_GOLDEN=1 build-test/bin/halvane_core_tests --gtest_filter='ShapeOutline*'
// after checking the new drawing by eye (tests/app/ScaleViewTest.cpp writes
// it as a picture with HALVANE_OUTLINE_DIR set).

#include "print/figures/ShapeOutline.h"
#include "tests/support/ShapePaints.h"

#include "content/figures/ShapeFigure.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "print/figures/DeviceFigureSink.h"
#include "tests/print/render/RenderTestSupport.h"
#include "tests/support/Golden.h"

#include <algorithm>

using halvane::draw::CallKind;
using halvane::draw::DrawCall;
using halvane::draw::Point;
using halvane::draw::Rect;

namespace {

using testsupport::shape::PaintShapeAcross;
using testsupport::shape::PaintShapeAlong;
using testsupport::shape::ShapeLevels;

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
    int hSections() const {
        int n = 0;
        for (const DrawCall& call : b.callsOf(CallKind::Polyline))
            n += call.points.size() == 13 ? 1 : 0;
        return n;
    }
    ShapeLevels across(int mode) {
        ShapeLevels levels;
        EXPECT_EQ(PaintShapeAcross(b.dc, b.page, R, g_ShapeData, mode, levels), R.bottom);
        return levels;
    }
    // The device point of a model point of the drawing across, as painted into R.
    Point acrossPoint(int mode, halvane::figure::ModelPoint p) {
        halvane::figure::ShapeAcrossOptions options;
        options.piles = options.levels = mode == 2;
        halvane::figure::FigureModel model;
        EXPECT_TRUE(halvane::figure::BuildShapeAcross(model, g_ShapeData, options));
        DeviceFigureStyle style;
        EXPECT_TRUE(FitShapeFigure(model, R, style));
        return DeviceFigureSink(b.dc, style).Map(p);
    }
};

TEST_F(ShapeOutlineTest, TwoGirdersWithoutPiles) {
    girders({0.0, 3.0});
    const ShapeLevels levels = across(1);
    EXPECT_FALSE(levels.groundY || levels.pileTipY);
    // The deck and the support band filled as the viewer fills them, then
    // the two girders.
    const auto polygons = b.callsOf(CallKind::Polygon);
    ASSERT_GE(polygons.size(), 2u);
    EXPECT_EQ(polygons[0].points[0], acrossPoint(1, {70, 350}));
    EXPECT_EQ(polygons[0].points[2], acrossPoint(1, {630, 330}));
    EXPECT_EQ(hSections(), 2);
    EXPECT_EQ(b.dc.Texts(), (std::vector<std::string>{"①", "②", "3.00", "3.00"}));
    // The figure fills the frame's width.
    EXPECT_LE(acrossPoint(1, {70, 0}).x, R.left + R.width() / 10);
}

TEST_F(ShapeOutlineTest, GirdersStandingOnThePilesDrawOnlyTheMergedChain) {
    girders({0.0, 3.0});
    piles({0.0, 3.0});
    const ShapeLevels levels = across(2);
    ASSERT_TRUE(levels.pileTipY.has_value());
    EXPECT_EQ(*levels.pileTipY, acrossPoint(2, {0, halvane::figure::kShapePileTip}).y);
    EXPECT_FALSE(levels.groundY.has_value());
    EXPECT_EQ(b.dc.Texts(), (std::vector<std::string>{"①", "②", "Ⅰ", "Ⅱ", "3.00", "3.000"}));
}

TEST_F(ShapeOutlineTest, APileBeforeTheFirstGirderMovesTheDeckRight) {
    girders({0.0, 3.0});
    piles({-0.5, 3.0});
    across(2);
    // Scale 560 / 3.5 per m: the deck starts 80 units right of where it would.
    EXPECT_EQ(b.callsOf(CallKind::Polygon)[0].points[0], acrossPoint(2, {150, 350}));
    EXPECT_EQ(b.dc.Texts(), (std::vector<std::string>{"①", "②", "Ⅰ", "Ⅱ", "3.00", "3.00", "0.500", "3.000"}));
}

TEST_F(ShapeOutlineTest, NoAdjacentSpanGivesTwoSupports) {
    girders({0.0, 3.0});
    g_ShapeData.overhangLeft = 1.0;
    g_ShapeData.span = 5.0;
    g_ShapeData.overhangRight = 1.0;
    EXPECT_EQ(PaintShapeAlong(b.dc, b.page, R, g_ShapeData, ShapeLevels{}), R.bottom);
    EXPECT_EQ(hSections(), 2);
    EXPECT_EQ(b.dc.Texts(), (std::vector<std::string>{"1.00", "5.00", "1.00"}));
}

TEST_F(ShapeOutlineTest, OnlyTheSecondLevelGivesOneLevelDimensionFromTheBand) {
    girders({0.0, 3.0});
    piles({0.0, 3.0});
    g_ShapeData.bracingHeight[1] = 2.0;
    across(2);
    const auto texts = b.callsOf(CallKind::Text);
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[4].text, "2.000");
    EXPECT_EQ(texts[4].font.escapement, 900);
    // Its dimension line runs right of the band (whose right end is at
    // 630 + 20) from the band's bottom down to the level: 2 of 2 + 4 m of
    // the 220 units to the pile tips.
    const int levelY = 270 - static_cast<int>(220.0 / 6.0 * 2.0);
    const Point top = acrossPoint(2, {800, 270});
    const Point bottom = acrossPoint(2, {800, static_cast<double>(levelY)});
    bool found = false;
    for (const DrawCall& call : b.callsOf(CallKind::Line))
        found = found || (call.points[0] == top && call.points[1] == bottom);
    EXPECT_TRUE(found);
}

TEST_F(ShapeOutlineTest, WhatCannotBeDrawnIsLeftOut) {
    girders({0.0, 3.0});
    g_ShapeData.span = 5.0;
    ShapeLevels levels;
    // A frame of no width has no scale to draw at.
    EXPECT_EQ(PaintShapeAcross(b.dc, b.page, {0, 0, 0, 500}, g_ShapeData, 1, levels), 0);
    EXPECT_EQ(PaintShapeAlong(b.dc, b.page, {0, 0, 5, -1}, g_ShapeData, levels), 0);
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
    // Deck, girder and two H sections only; no piles, no ground line.
    int rectangles = 0;
    for (const DrawCall& call : b.callsOf(CallKind::Polygon))
        rectangles += call.points.size() == 4 ? 1 : 0;
    EXPECT_EQ(rectangles, 2);
    EXPECT_EQ(hSections(), 2);
    EXPECT_EQ(b.dc.Texts(), (std::vector<std::string>{"5.00"}));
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

// The pane draws the structure to one scale across, down and along: the
// deck's width, the piles' length and the length along the girders all at
// the same pixels per metre, in a wide pane and in a tall one.
TEST_F(ShapeOutlineTest, PaneDrawsToOneScaleInBothDirections) {
    girders({0.0, 2.5, 5.0, 7.0});
    piles({0.0, 3.5, 7.0});
    g_ShapeData.bracingHeight[0] = 2.0;
    g_ShapeData.bracingHeight[1] = 2.5;
    g_ShapeData.bracingHeight[3] = 3.0;
    g_ShapeData.overhangLeft = 1.0;
    g_ShapeData.span = 10.0;
    g_ShapeData.adjacentSpan = 10.0;
    g_ShapeData.overhangRight = 1.0;
    const double pileLength = 2.0 + 2.5 + 3.0 + halvane::figure::ShapeAcrossOptions{}.pileStub;
    for (const Rect client : {Rect{0, 0, 900, 400}, Rect{0, 0, 500, 900}}) {
        SCOPED_TRACE(client.width());
        halvane::draw::RecordingDevice screen(halvane::draw::PageMetrics{96, 96});
        PaintShapeOutline(screen, client, g_ShapeData);
        // The two filled decks, across then along; the pile outlines are
        // the tall closed polylines.
        std::vector<int> deckWidths;
        std::vector<int> pileHeights;
        for (const DrawCall& c : screen.Calls()) {
            if (c.kind == CallKind::Polygon && c.points.size() == 4)
                deckWidths.push_back(c.points[1].x - c.points[0].x);
            if (c.kind == CallKind::Polyline && c.points.size() == 5 && c.points[2].y - c.points[1].y > 40)
                pileHeights.push_back(c.points[2].y - c.points[1].y);
        }
        ASSERT_EQ(deckWidths.size(), 2u);
        ASSERT_EQ(pileHeights.size(), 3u + 3u);   // three across, one under each support along
        const double across = deckWidths[0] / 7.0;
        EXPECT_NEAR(deckWidths[1] / 22.0, across, 2.0 / 22.0);
        for (int h : pileHeights)
            EXPECT_NEAR(h / pileLength, across, 2.0 / pileLength);
        // As large as the pane allows: one direction is filled to near its
        // edge.
        int left = client.right, right = client.left, top = client.bottom, bottom = client.top;
        for (const DrawCall& c : screen.Calls())
            for (const Point& p : c.points) {
                left = std::min(left, p.x);
                right = std::max(right, p.x);
                top = std::min(top, p.y);
                bottom = std::max(bottom, p.y);
            }
        EXPECT_GE(left, client.left);
        EXPECT_LE(right, client.right);
        EXPECT_GE(top, client.top);
        EXPECT_LE(bottom, client.bottom);
        EXPECT_TRUE(bottom - top > client.height() * 0.8 || right - left > client.width() * 0.8)
            << left << " " << right << " " << top << " " << bottom;
    }
}

// At the default pane's scale the girder spacings (the jetty's 1.75 m, ten
// girders 7 m apart) and the piles' spacings are narrower than their
// labels. Each label still stands next to its own chain's line, above or
// below it, and no label covers another.
TEST_F(ShapeOutlineTest, ChainLabelsStandAtTheirOwnLineInTheDefaultPane) {
    struct Case {
        const char* project;
        const char* spacing;   // a girder spacing's label
        const char* pile;      // a label of the merged piles chain inside it
        int spacings;
        int piles;
    };
    const Case cases[] = {
        {"examples/jetty-si.pzs", "1.75", "3.000", 4, 2},
        {"bench/limits-deck.pzs", "7.00", "6.500", 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        auto document = std::make_unique<ProjectDocument>();
        ASSERT_EQ(document->LoadProjectFile(std::string(HALVANE_SOURCE_DIR) + "/" + c.project), LoadStatus::Ok);
        const double text = 12.0;   // two half-width cells of the pane's font at 96 dpi
        const ShapeOutlinePlan plan = PlanShapeOutline({0, 0, 597, 527}, 96.0 / 25.4, text, g_ShapeData);
        ASSERT_TRUE(plan.across);
        const halvane::figure::FigureModel& m = plan.models[0];
        // The chains' lines above the deck, bottom up: piles, girder spacings, overall width.
        std::vector<double> chainY;
        for (const halvane::figure::FigurePrimitive& p : m.Primitives()) {
            const auto* pts = m.Points().data() + p.first;
            if (p.kind == halvane::figure::PrimitiveKind::Line && pts[0].y > 0.0 && pts[0].y == pts[1].y &&
                std::find(chainY.begin(), chainY.end(), pts[0].y) == chainY.end())
                chainY.push_back(pts[0].y);
        }
        std::sort(chainY.begin(), chainY.end());
        ASSERT_EQ(chainY.size(), 3u);
        std::vector<halvane::figure::TextBox> boxes;
        int spacings = 0, piles = 0;
        for (const halvane::figure::FigurePrimitive& p : m.Primitives()) {
            if (p.kind != halvane::figure::PrimitiveKind::Text)
                continue;
            const halvane::figure::TextBox box = halvane::figure::BoxOfText(p, m.Points()[p.first]);
            for (const halvane::figure::TextBox& other : boxes)
                EXPECT_FALSE(halvane::figure::BoxesOverlap(box, other)) << p.text;
            boxes.push_back(box);
            const bool spacing = p.text == c.spacing;
            if (!spacing && p.text != c.pile)
                continue;
            (spacing ? spacings : piles)++;
            const double line = chainY[spacing ? 1 : 0];
            const double away = box.bottom >= line ? box.bottom - line : line - box.top;
            EXPECT_GE(away, 0.0) << p.text << " across its line";
            EXPECT_LE(away, 0.6 * text) << p.text << " away from its line";
        }
        EXPECT_EQ(spacings, c.spacings);
        EXPECT_EQ(piles, c.piles);
    }
}

// In the pane every pile stands at its own position on the girders' axis,
// at the pane's one scale: a pile left of the first girder moves the deck
// right by its distance, and piles at girder positions stand right under
// the girders.
TEST_F(ShapeOutlineTest, PanePilesStandAtTheirPositionsUnderTheGirders) {
    girders({0.0, 1.5, 3.0});
    piles({-0.5, 1.5, 3.0, 3.8});
    const ShapeOutlinePlan plan = PlanShapeOutline({0, 0, 600, 500}, 96.0 / 25.4, 12.0, g_ShapeData);
    ASSERT_TRUE(plan.across);
    ASSERT_GT(plan.perMetre, 0.0);
    const halvane::figure::FigureModel& m = plan.models[0];
    std::vector<double> girderX, pileX;
    double deckLeft = 0.0;
    for (const halvane::figure::FigurePrimitive& p : m.Primitives()) {
        const auto* pts = m.Points().data() + p.first;
        if (p.kind == halvane::figure::PrimitiveKind::Hatch && deckLeft == 0.0)
            deckLeft = pts[0].x;
        if (p.kind != halvane::figure::PrimitiveKind::Polyline)
            continue;
        const double middle = (pts[0].x + pts[1].x) / 2;
        if (p.count == 13)
            girderX.push_back(middle);
        // A pile's outline is taller than wide; the band and the ties are wide.
        if (p.count == 5 && pts[1].y - pts[2].y > pts[1].x - pts[0].x)
            pileX.push_back(middle);
    }
    ASSERT_EQ(girderX.size(), 3u);
    ASSERT_EQ(pileX.size(), 4u);
    const double k = plan.perMetre;
    EXPECT_NEAR(deckLeft, pileX[0] + 0.5 * k, 1e-9);
    EXPECT_NEAR(girderX[0], deckLeft, 1e-9);
    EXPECT_NEAR(pileX[1], girderX[1], 1e-9);
    EXPECT_NEAR(pileX[2], girderX[2], 1e-9);
    EXPECT_NEAR(pileX[3] - pileX[2], 0.8 * k, 1e-9);
}

TEST_F(ShapeOutlineTest, JettyExampleMatchesItsGoldenCallList) {
    auto document = std::make_unique<ProjectDocument>();
    ASSERT_EQ(document->LoadProjectFile(std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs"), LoadStatus::Ok);
    halvane::draw::RecordingDevice screen(halvane::draw::PageMetrics{96, 96});
    PaintShapeOutline(screen, {0, 0, 800, 500}, g_ShapeData);
    EXPECT_TRUE(testsupport::MatchesGolden(
        std::string(HALVANE_SOURCE_DIR) + "/tests/print/figures/golden/outline-jetty-si.txt", screen.Dump()));
}

} // namespace
