// The outline drawing on the recording device at 96 dpi, the screen's
// resolution. The golden call list of an example is regenerated with
//   HALVANE_UPDATE_GOLDEN=1 build-test/bin/halvane_core_tests --gtest_filter='ShapeOutline*'
// after checking the new drawing by eye (tests/app/ScaleViewTest.cpp writes
// it as a picture with HALVANE_OUTLINE_DIR set).

#include "print/figures/ShapeOutline.h"

#include "content/figures/ShapeFigure.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "print/figures/DeviceFigureSink.h"
#include "tests/print/render/RenderTestSupport.h"
#include "tests/support/Golden.h"
#include "tests/support/RecordedCalls.h"
#include "tests/support/LoadProject.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using halvane::draw::CallKind;
using halvane::draw::DrawCall;
using halvane::draw::Point;
using halvane::draw::Rect;

namespace {

constexpr int kAcross = 0;
constexpr int kAlong = 1;

class ShapeOutlineTest : public ::testing::Test {
protected:
    // The pane on a 96 dpi screen.
    halvane::draw::RecordingDevice dc{halvane::draw::PageMetrics{96, 96}};
    const Rect R{0, 0, 600, 500};
    ShapeOutlinePlan plan;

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
    // The pane as the window paints it, into client.
    void paint(const Rect& client) {
        dc.Clear();
        plan = PaintShapeOutline(dc, client, g_ShapeData);
    }
    void paint() { paint(R); }
    // The device point of a model point of a drawing, as the pane painted it.
    Point pointOf(int drawing, halvane::figure::ModelPoint p) {
        return DeviceFigureSink(dc, plan.styles[drawing]).Map(p);
    }
    // The calls of one drawing: those within its box on the device (the
    // two stand side by side with padding between them).
    std::vector<DrawCall> callsOf(int drawing, CallKind kind) {
        const halvane::figure::TextBox box = halvane::figure::BoundsOfFigure(plan.models[drawing]);
        const int left = pointOf(drawing, {box.left, 0.0}).x - 1;
        const int right = pointOf(drawing, {box.right, 0.0}).x + 1;
        std::vector<DrawCall> out;
        for (const DrawCall& call : dc.Calls()) {
            const bool inside = std::all_of(call.points.begin(), call.points.end(),
                                            [&](const Point& p) { return p.x >= left && p.x <= right; });
            if (call.kind == kind && inside && !call.points.empty())
                out.push_back(call);
        }
        return out;
    }
    std::vector<std::string> textsOf(int drawing) {
        std::vector<std::string> out;
        for (const DrawCall& call : callsOf(drawing, CallKind::Text))
            out.push_back(call.text);
        return out;
    }
    int hSections(int drawing) {
        int n = 0;
        for (const DrawCall& call : callsOf(drawing, CallKind::Polyline))
            n += call.points.size() == 13 ? 1 : 0;
        return n;
    }
    // The piles' outlines: closed polylines taller than wide.
    std::vector<DrawCall> pilesOf(int drawing) {
        std::vector<DrawCall> out;
        for (const DrawCall& call : callsOf(drawing, CallKind::Polyline)) {
            if (call.points.size() == 5 &&
                call.points[2].y - call.points[1].y > call.points[1].x - call.points[0].x)
                out.push_back(call);
        }
        return out;
    }
    // Lines across below the deck top: the ground (the chains stand above
    // the deck).
    std::vector<DrawCall> groundLinesOf(int drawing) {
        std::vector<DrawCall> out;
        for (const DrawCall& call : callsOf(drawing, CallKind::Line)) {
            if (call.points[0].y == call.points[1].y && call.points[0].y > plan.styles[drawing].originY &&
                std::abs(call.points[1].x - call.points[0].x) > 100)
                out.push_back(call);
        }
        return out;
    }
};

TEST_F(ShapeOutlineTest, TwoGirdersWithoutPiles) {
    girders({0.0, 3.0});
    paint();
    ASSERT_TRUE(plan.across);
    EXPECT_FALSE(plan.along);   // no span
    EXPECT_TRUE(groundLinesOf(kAcross).empty() && pilesOf(kAcross).empty());
    // The deck filled from the drawing's left end down from the deck top,
    // 3 m at the pane's scale; then the band and the two girders.
    const auto polygons = callsOf(kAcross, CallKind::Polygon);
    ASSERT_GE(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].points[0], pointOf(kAcross, {0.0, 0.0}));
    EXPECT_EQ(polygons[0].points[1], pointOf(kAcross, {3.0 * plan.perMetre, 0.0}));
    EXPECT_EQ(polygons[0].points[2].x, polygons[0].points[1].x);
    EXPECT_GT(polygons[0].points[2].y, polygons[0].points[1].y);
    EXPECT_EQ(hSections(kAcross), 2);
    // The spacing and the overall width.
    EXPECT_EQ(textsOf(kAcross), (std::vector<std::string>{"3.00", "3.000"}));
    // The drawing fills the pane's width.
    EXPECT_LE(polygons[0].points[0].x, R.left + R.width() / 10);
    EXPECT_GE(polygons[0].points[1].x, R.right - R.width() / 10);
}

TEST_F(ShapeOutlineTest, GirdersStandingOnThePilesDrawOnlyTheMergedChain) {
    girders({0.0, 3.0});
    piles({0.0, 3.0});
    paint();
    ASSERT_TRUE(plan.across);
    // Without levels the piles reach the stub below the band, and there is
    // no ground.
    const auto piles = pilesOf(kAcross);
    ASSERT_EQ(piles.size(), 2u);
    const double stub = halvane::figure::ShapeAcrossOptions{}.pileStub;
    for (const DrawCall& pile : piles)
        EXPECT_NEAR(pile.points[2].y - pile.points[1].y, stub * plan.perMetre, 1.0);
    EXPECT_TRUE(groundLinesOf(kAcross).empty());
    // The merged chain of girders and piles and the overall width.
    EXPECT_EQ(textsOf(kAcross), (std::vector<std::string>{"3.000", "3.000"}));
}

// Along the girders, the piles end and the ground lies where they do
// across: the two drawings share the deck top and the scale.
TEST_F(ShapeOutlineTest, AlongPilesAndGroundStandAtTheLevelsAcross) {
    girders({0.0, 3.0});
    piles({0.0, 3.0});
    g_ShapeData.span = 5.0;
    g_ShapeData.bracingHeight[3] = 2.0;
    paint();
    ASSERT_TRUE(plan.across && plan.along);
    const auto across = pilesOf(kAcross);
    const auto along = pilesOf(kAlong);
    ASSERT_EQ(across.size(), 2u);
    ASSERT_EQ(along.size(), 2u);   // one under each support
    for (const DrawCall& pile : along)
        EXPECT_EQ(pile.points[2].y, across[0].points[2].y);
    const auto groundAcross = groundLinesOf(kAcross);
    const auto groundAlong = groundLinesOf(kAlong);
    ASSERT_EQ(groundAcross.size(), 1u);
    ASSERT_EQ(groundAlong.size(), 1u);
    EXPECT_EQ(groundAlong[0].points[0].y, groundAcross[0].points[0].y);
    EXPECT_GT(groundAcross[0].points[0].y, across[0].points[1].y);
    EXPECT_LT(groundAcross[0].points[0].y, across[0].points[2].y);
}

TEST_F(ShapeOutlineTest, APileBeforeTheFirstGirderMovesTheDeckRight) {
    girders({0.0, 3.0});
    piles({-0.5, 3.0});
    paint();
    ASSERT_TRUE(plan.across);
    // The drawing starts at the first pile: the deck 0.5 m right of it.
    EXPECT_EQ(callsOf(kAcross, CallKind::Polygon)[0].points[0], pointOf(kAcross, {0.5 * plan.perMetre, 0.0}));
    EXPECT_EQ(textsOf(kAcross), (std::vector<std::string>{"0.500", "3.000", "3.00", "3.000"}));
}

TEST_F(ShapeOutlineTest, NoAdjacentSpanGivesTwoSupports) {
    girders({0.0, 3.0});
    g_ShapeData.overhangLeft = 1.0;
    g_ShapeData.span = 5.0;
    g_ShapeData.overhangRight = 1.0;
    paint();
    ASSERT_TRUE(plan.along);
    EXPECT_EQ(hSections(kAlong), 2);
    EXPECT_EQ(textsOf(kAlong), (std::vector<std::string>{"1.000", "5.000", "1.000"}));
}

TEST_F(ShapeOutlineTest, OnlyTheSecondLevelGivesOneLevelDimensionFromTheBand) {
    girders({0.0, 3.0});
    piles({0.0, 3.0});
    g_ShapeData.bracingHeight[1] = 2.0;
    paint();
    ASSERT_TRUE(plan.across);
    const auto texts = callsOf(kAcross, CallKind::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "2.000");
    EXPECT_EQ(texts[0].font.escapement, 900);
    // Its dimension line runs right of the support band (the wide outline
    // the piles hang from) from the band's bottom down to the level, 2 m at
    // the pane's scale.
    const auto polylines = callsOf(kAcross, CallKind::Polyline);
    const auto band = std::find_if(polylines.begin(), polylines.end(), [](const DrawCall& c) {
        return c.points.size() == 5 && c.points[1].x - c.points[0].x > 100;
    });
    ASSERT_NE(band, polylines.end());
    const int bandBottom = band->points[2].y;
    const int bandRight = band->points[1].x;
    bool found = false;
    for (const DrawCall& call : callsOf(kAcross, CallKind::Line)) {
        const Point& a = call.points[0];
        const Point& b = call.points[1];
        found = found || (a.x == b.x && a.x > bandRight && a.y == bandBottom &&
                          std::abs(b.y - a.y - 2.0 * plan.perMetre) <= 1.0);
    }
    EXPECT_TRUE(found);
}

TEST_F(ShapeOutlineTest, WhatCannotBeDrawnIsLeftOut) {
    girders({0.0, 3.0});
    g_ShapeData.span = 5.0;
    // A pane of no width or no height has no scale to draw at.
    for (const Rect client : {Rect{0, 0, 0, 500}, Rect{0, 0, 5, -1}}) {
        paint(client);
        EXPECT_FALSE(plan.across || plan.along);
        EXPECT_EQ(plan.perMetre, 0.0);
        EXPECT_TRUE(dc.Calls().empty());
    }
    // A deck of negative width has no positive extent: the view along alone.
    girders({0.0, -3.0});
    paint();
    EXPECT_FALSE(plan.across);
    EXPECT_TRUE(plan.along);
    // With no span either, nothing.
    g_ShapeData.span = 0.0;
    paint();
    EXPECT_FALSE(plan.across || plan.along);
    EXPECT_TRUE(dc.Calls().empty());
}

TEST_F(ShapeOutlineTest, AlongDrawingWithoutTheDrawingAcrossDrawsNoPilesOrGround) {
    // The last girder at 0: no drawing across, whose levels the piles and
    // the ground along would hang from.
    girders({0.0, 0.0});
    piles({0.0, 3.0});
    g_ShapeData.span = 5.0;
    g_ShapeData.bracingHeight[3] = 2.0;
    paint();
    EXPECT_FALSE(plan.across);
    ASSERT_TRUE(plan.along);
    // Deck, girder and two H sections only; no piles, no ground line.
    const auto polygons = callsOf(kAlong, CallKind::Polygon);
    EXPECT_EQ(std::count_if(polygons.begin(), polygons.end(), [](const DrawCall& c) { return c.points.size() == 4; }),
              1);   // the deck; the others are arrow heads
    EXPECT_EQ(hSections(kAlong), 2);
    EXPECT_TRUE(pilesOf(kAlong).empty());
    EXPECT_TRUE(groundLinesOf(kAlong).empty());
    EXPECT_EQ(textsOf(kAlong), (std::vector<std::string>{"5.000"}));
}

TEST_F(ShapeOutlineTest, PaneMessageAndFailedFonts) {
    g_ShapeData.girderCount = 0;
    halvane::draw::RecordingDevice screen(halvane::draw::PageMetrics{96, 96});
    PaintShapeOutline(screen, {0, 0, 800, 500}, g_ShapeData);
    ASSERT_EQ(TextsOf(screen), (std::vector<std::string>{"概略図を表示出来ません。"}));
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
        ASSERT_EQ(testsupport::LoadProjectFile(*document, std::string(HALVANE_SOURCE_DIR) + "/" + c.project), LoadStatus::Ok);
        const double text = 12.0;   // two half-width cells of the pane's font at 96 dpi
        paint({0, 0, 595, 525});   // the window's default pane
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
    paint();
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
    ASSERT_EQ(testsupport::LoadProjectFile(*document, std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs"), LoadStatus::Ok);
    halvane::draw::RecordingDevice screen(halvane::draw::PageMetrics{96, 96});
    PaintShapeOutline(screen, {0, 0, 800, 500}, g_ShapeData);
    EXPECT_TRUE(testsupport::MatchesGolden(
        std::string(HALVANE_SOURCE_DIR) + "/tests/print/figures/golden/outline-jetty-si.txt", DumpOf(screen)));
}

} // namespace
