// The plans and sections of the live-load data sheets on the recording
// device: their labels, the crawler track arrows by pressure, the outrigger
// layout by spacing, and degenerate records kept inside the rectangle.

#include "tests/support/FigurePageViews.h"

#include "content/figures/CraneFigure.h"

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "engine/superstructure/EngineFramework.h"
#include "tests/support/RecordingDevice.h"
#include "print/figures/DeviceFigureSink.h"
#include "print/figures/FigureSetup.h"
#include "tests/support/RecordedCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using halvane::draw::CallKind;
using halvane::draw::Rect;

// The sheet figure tests keep their fixtures in a namespace of their own, apart
// from the next files of a unity batch.
namespace testsupport::sheet {

namespace {

class PlanFigureTest : public ::testing::Test {
protected:
    void SetUp() override { ProjectDocument::ResetDesignData(); }
    void TearDown() override { ProjectDocument::ResetDesignData(); }

    halvane::draw::RecordingDevice dc{halvane::draw::PageMetrics{600, 600}};
    FigureSetup setup{dc};
    CPrintPage& page = setup.page();
    const Rect rect{1000, 1000, 1000 + 2362, 1000 + 1417};   // 100 by 60 mm

    int count(const std::string& t) const {
        const auto all = TextsOf(dc);
        return static_cast<int>(std::count(all.begin(), all.end(), t));
    }
    int mm(double v) const { return page.MmToDeviceXReal(v); }
    // The style the printed page fits a sheet's view into rect with.
    DeviceFigureStyle printedStyle(content::ContentFigure figure, int variant, int view) {
        DeviceFigureStyle style;
        EXPECT_TRUE(
            testsupport::PrintedStyle(dc, page, rect, testsupport::PrintedSheetView(figure, variant, view), style));
        return style;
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

TEST_F(PlanFigureTest, TLoadPlanLabelsTheContactAreas) {
    STLoad& t = g_TLoads[0];
    t.loadData[3] = 1.75;   // a
    t.loadData[5] = 4.0;    // c
    testsupport::PaintSheetView(dc, page, rect, content::ContentFigure::TLoadPlan, 0, 0);
    for (const char* label : {"1.75", "4.00", "0.20", "0.50", "0.125"}) {
        SCOPED_TRACE(label);
        EXPECT_EQ(count(label), 1);
    }
    dc.Clear();
    g_TLoads[1].loadData[3] = 1.75;
    testsupport::PaintSheetView(dc, page, rect, content::ContentFigure::TLoadPlan, 1, 0);
    EXPECT_EQ(count("1.75"), 1);
    EXPECT_EQ(count("0.50"), 1);
    EXPECT_EQ(count("0.20"), 1);
    EXPECT_EQ(count("0.125"), 0);
}

TEST_F(PlanFigureTest, LLoadPlanDimensionsTheLoadingLengthOfTheABLoadsOnly) {
    SLLoad l{};
    l.loadingLength = 6.0;
    g_LLoads[0] = g_LLoads[1] = l;
    testsupport::PaintSheetView(dc, page, rect, content::ContentFigure::LLoadViews, 1, testsupport::kPlanView);
    EXPECT_EQ(count("6.00"), 1);
    EXPECT_EQ(count("5.50"), 1);
    dc.Clear();
    testsupport::PaintSheetView(dc, page, rect, content::ContentFigure::LLoadViews, 0, testsupport::kPlanView);
    EXPECT_EQ(count("6.00"), 0);
    EXPECT_EQ(count("q"), 3);   // both side strips and the main strip
    EXPECT_EQ(count("p"), 3);
}

TEST_F(PlanFigureTest, CrawlerSectionArrowsByTrackPressure) {
    SCrawlerLoadCase& c = g_CrawlerLoadCases[0];
    struct Case {
        int state;
        double a, b;
        double upper, lower;   // each track's arrows, in the viewer's units
    };
    const Case cases[] = {
        {2, 30.0, 30.0, 100, 100},   // side lifting, equal pressures
        {2, 30.0, 10.0, 100, 50},    // the heavier track the longer arrows
        {3, 10.0, 30.0, 50, 100},    // oblique lifting compares its own two
        {0, 10.0, 30.0, 100, 100},   // travelling: always equal
    };
    // Line loads are arrows as long as the distributed loads' blocks.
    for (const int mode : {0, 1}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(mode * 1000 + k.state * 100 + static_cast<int>(k.a));
            g_CalcConditions.crawlerLoadMode = mode;
            c[6] = c[12] = k.a;
            c[7] = c[13] = k.b;
            dc.Clear();
            testsupport::PaintSheetView(dc, page, rect,
                                        content::ContentFigure::CrawlerViews, k.state, testsupport::kSectionView);
            const DeviceFigureStyle style =
                printedStyle(content::ContentFigure::CrawlerViews, k.state, testsupport::kSectionView);
            const DeviceFigureSink sink(dc, style);
            const int surface = sink.Map({200, 0}).x;
            const int middle = sink.Map({0, 340}).y;
            int upper = 0;
            int lower = 0;
            for (const auto& c2 : dc.Calls())
                if (c2.kind == CallKind::Line && c2.points[0].y == c2.points[1].y &&
                    (c2.points[0].x == surface || c2.points[1].x == surface)) {
                    const int length = std::abs(c2.points[1].x - c2.points[0].x);
                    int& track = c2.points[0].y < middle ? upper : lower;
                    track = std::max(track, length);
                }
            EXPECT_NEAR(upper, style.scale * k.upper, 1.0);
            EXPECT_NEAR(lower, style.scale * k.lower, 1.0);
        }
    }
}

TEST_F(PlanFigureTest, CrawlerPlanLabelsTheLoadedLengthOfItsState) {
    g_CrawlerCrane.tumblerDistance = 4.6;
    g_CrawlerCrane.shoeSpacing = 3.7;
    g_CrawlerCrane.shoeWidth = 0.76;
    g_CrawlerLoadCases[0][2] = 3.1;   // front lifting
    g_CrawlerLoadCases[0][9] = 2.2;   // oblique lifting
    const struct {
        int state;
        const char* length;
    } cases[] = {{0, "4.60"}, {1, "3.10"}, {2, "4.60"}, {3, "2.20"}};
    for (const auto& k : cases) {
        dc.Clear();
        testsupport::PaintSheetView(dc, page, rect,
                                    content::ContentFigure::CrawlerViews, k.state, testsupport::kPlanView);
        EXPECT_EQ(count(k.length), 1) << k.state;
        EXPECT_EQ(count("3.70"), 1);
        EXPECT_EQ(count("0.76"), 1);   // distributed mode: the shoe width too
    }
}

TEST_F(PlanFigureTest, TruckCraneWorkNarrowsTheSmallerSpacingAndSurvivesZeros) {
    STruckCrane& t = g_TruckCrane;
    t.floatSpacingAlong = 6.0;   // B, the larger: the layout is 200 units wide, not 250
    t.floatSpacingAcross = 4.6;
    testsupport::PaintSheetView(dc, page, rect, content::ContentFigure::TruckCraneWork, 0, 0);
    for (const char* n : {"p1", "p2", "p3", "p4"})
        EXPECT_EQ(count(n), 1) << n;
    EXPECT_EQ(count("6.000"), 1);
    EXPECT_EQ(count("4.600"), 1);
    // The H dimension below runs between the lower float centres.
    const DeviceFigureSink sink(dc, printedStyle(content::ContentFigure::TruckCraneWork, 0, 0));
    const int left = sink.Map({200, 0}).x;
    const int right = sink.Map({400, 0}).x;
    bool spansH = false;
    for (const auto& c : dc.Calls())
        if (c.kind == CallKind::Line && c.points[0].y == c.points[1].y &&
            std::min(c.points[0].x, c.points[1].x) == left && std::max(c.points[0].x, c.points[1].x) == right)
            spansH = true;
    EXPECT_TRUE(spansH);

    dc.Clear();
    t = {};
    testsupport::PaintSheetView(dc, page, rect, content::ContentFigure::TruckCraneWork, 0, 0);
    EXPECT_EQ(count("0.000"), 4);
    EXPECT_TRUE(inside(mm(30)));
}

} // namespace

} // namespace testsupport::sheet
