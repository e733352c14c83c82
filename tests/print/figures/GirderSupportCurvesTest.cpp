// The girder-support section-force curves on the recording device: the
// shear steps at the piles, one step for entries at one place, the
// cantilever's fixed end on the right, and degenerate segments kept inside.

#include "print/figures/ReactionFigures.h"

#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/UnitSystem.h"
#include "platform/draw/RecordingDevice.h"
#include "print/figures/FigureSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using halvane::draw::CallKind;
using halvane::draw::Point;
using halvane::draw::Rect;

namespace {

class SupportCurveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        g_UnitSystem = 0;
        // Girders at 0, 3, 6 m; piles at 0 and 6 m: one span, no overhangs.
        g_ShapeData.girderCount = 3;
        g_ShapeData.girderPos[1] = 3.0;
        g_ShapeData.girderPos[2] = 6.0;
        g_ShapeData.pileCount = 2;
        g_ShapeData.pilePos[1] = 6.0;
    }
    void TearDown() override { ProjectDocument::ResetDesignData(); }

    halvane::draw::RecordingDevice dc{halvane::draw::PageMetrics{600, 600}};
    FigureSetup setup{dc};
    CPrintPage& page = setup.page();
    const Rect rect{1000, 1000, 1000 + 2362, 1000 + 1181};   // 100 by 50 mm

    int mm(int v) const { return page.MmToDeviceY(v); }
    std::vector<std::pair<Point, Point>> lines() const {
        std::vector<std::pair<Point, Point>> out;
        for (const auto& c : dc.Calls())
            if (c.kind == CallKind::Line)
                out.push_back({c.points[0], c.points[1]});
        return out;
    }
    bool hasLine(Point a, Point b) const {
        for (const auto& [p, q] : lines())
            if ((p == a && q == b) || (p == b && q == a))
                return true;
        return false;
    }
    int count(const std::string& t) const {
        const auto all = dc.Texts();
        return static_cast<int>(std::count(all.begin(), all.end(), t));
    }
    bool inside(int margin) const {
        for (const auto& c : dc.Calls())
            for (const auto& p : c.points)
                if (p.x < rect.left - margin || p.x > rect.right + margin || p.y < rect.top - margin ||
                    p.y > rect.bottom + margin)
                    return false;
        return true;
    }
};

TEST_F(SupportCurveTest, SpanShearStartsBelowTheLoadOnThePileAndClosesAtTheOther) {
    // Loads of 10 on both piles and 20 at mid-span: R = 20, the line starts
    // at R - P_0 = 10 and the load on the right pile brings it back to 0.
    const double loads[3][3] = {{0.0, 10.0, 0.0}, {3.0, 20.0, 5.0}, {6.0, 10.0, 5.0}};
    PaintGirderSupportSectionForce(dc, page, rect, loads, 1, 0, 3, 200);
    const int axis = rect.top + mm(18);
    const double sv = mm(9) / 10.0;   // E = 10
    const int level10 = axis - static_cast<int>(sv * 10);
    const int mid = rect.left + rect.width() / 2;
    EXPECT_TRUE(hasLine({rect.left, axis}, {rect.left, level10}));
    EXPECT_TRUE(hasLine({mid, level10}, {mid, axis - static_cast<int>(sv * -10)}));
    EXPECT_TRUE(hasLine({rect.right, axis + static_cast<int>(sv * 10)}, {rect.right, axis}));
    EXPECT_EQ(count("10.000"), 1);   // E, conventional units
}

TEST_F(SupportCurveTest, OverhangEntriesAtOnePlaceMakeOneShearStep) {
    // Left overhang 2 m, pile span 4 m: girders at 0 and 2 (on the first
    // pile) and 6 m (on the second), as an overhanging beam.
    g_ShapeData.girderPos[1] = 2.0;
    g_ShapeData.pilePos[0] = 2.0;
    g_CalcConditions.overhangMethodAcross = 1;
    const double loads[3][3] = {{0.0, 10.0, 1.0}, {2.0, 10.0, 1.0}, {6.0, 10.0, 1.0}};
    PaintGirderSupportSectionForce(dc, page, rect, loads, 1, 0, 3, 304);
    // The entries: (0, 10), (2, -R_A), (2, 10), (6, 10): one vertical step at 2 m.
    const int x2 = rect.left + static_cast<int>(rect.width() / 6.0 * 2.0);
    int verticalsAtTwo = 0;
    for (const auto& [p, q] : lines())
        if (p.x == x2 && q.x == x2 && p.y != q.y)
            ++verticalsAtTwo;
    EXPECT_EQ(verticalsAtTwo, 1);
}

TEST_F(SupportCurveTest, CantileverIsDrawnWithItsFixedEndOnTheRight) {
    // Right overhang 2 m as a cantilever: last pile at 4 m, last girder at 6 m.
    g_ShapeData.pilePos[1] = 4.0;
    const double loads[2][3] = {{-2.0, 10.0, -10.0}, {-1.0, 5.0, -5.0}};
    PaintGirderSupportSectionForce(dc, page, rect, loads, 0, 2, 2, 303);
    const int axis = rect.top + mm(23);
    EXPECT_TRUE(hasLine({rect.right, axis}, {rect.right, axis - mm(15)}));   // the marker at the fixed end
    EXPECT_EQ(count("-15.000"), 1);
    EXPECT_EQ(count(" ＝ 2.00"), 1);   // the segment length as the position
}

TEST_F(SupportCurveTest, DegenerateSegmentsStayInsideOrDrawNothing) {
    const double zero[2][3] = {{1.0, 0.0, 0.0}, {2.0, 0.0, 0.0}};
    for (int effect : {0, 1}) {
        dc.Clear();
        PaintGirderSupportSectionForce(dc, page, rect, zero, effect, 0, 2, 200);   // E = 0: on the axis
        EXPECT_FALSE(dc.Calls().empty());
        EXPECT_TRUE(inside(page.MmToDeviceX(30)));
    }
    dc.Clear();
    PaintGirderSupportSectionForce(dc, page, rect, zero, 0, 0, 2, 303);   // not the segment's case
    EXPECT_TRUE(dc.Calls().empty());
    dc.Clear();
    const double far[1][3] = {{1e9, 1e9, 1e-9}};
    PaintSupportOverhangShearCurve(dc, page, rect, far, 1, 6.0, 304);
    EXPECT_TRUE(inside(page.MmToDeviceX(30)));
    dc.Clear();
    PaintSupportSpanMomentCurve(dc, page, rect, far, 1, 0.0, 200);   // no length: the axes only
    EXPECT_EQ(count("＋"), 2);
    EXPECT_EQ(count("X"), 0);
}

} // namespace
