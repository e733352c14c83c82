// The live-load data-sheet figures and the section-force curves on the
// recording device through the figure set-up.

#include "tests/support/FigurePageViews.h"
#include "content/figures/CraneFigure.h"
#include "content/figures/SchematicSheet.h"
#include "content/figures/VehicleFigure.h"
#include "content/figures/SectionForceFigure.h"
#include "tests/support/FigurePageViews.h"

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "engine/superstructure/EngineFramework.h"
#include "data/ProjectDocument.h"
#include "tests/support/RecordingDevice.h"
#include "print/figures/DeviceFigureSink.h"
#include "print/figures/FigureSetup.h"

#include <gtest/gtest.h>

#include "data/UnitSystem.h"
#include "engine/superstructure/FloorSystem.h"
#include "engine/superstructure/MainGirder.h"
#include "tests/support/RecordedCalls.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using halvane::draw::CallKind;
using halvane::draw::Rect;

// The sheet figure tests keep their fixtures in a namespace of their own, apart
// from the next files of a unity batch.
namespace testsupport::sheet {

namespace {

class FigureTest : public ::testing::Test {
protected:
    void SetUp() override { ProjectDocument::ResetDesignData(); }
    void TearDown() override { ProjectDocument::ResetDesignData(); }

    halvane::draw::RecordingDevice dc{halvane::draw::PageMetrics{600, 600}};
    FigureSetup setup{dc};
    CPrintPage& page = setup.page();
    const Rect rect{1000, 1000, 1000 + 2362, 1000 + 1181};   // 100 by 50 mm

    // Mark-up labels are drawn run by run; these are the runs in order.
    std::vector<std::string> texts() const { return TextsOf(dc); }
    int count(const std::string& t) const {
        const auto all = texts();
        return static_cast<int>(std::count(all.begin(), all.end(), t));
    }
    // The labels that start with prefix, in order.
    std::vector<std::string> startingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& t : texts())
            if (t.rfind(prefix, 0) == 0)
                out.push_back(t);
        return out;
    }
    // Paints view of the printed page of request on the project's records
    // with held's results.
    void paintHeld(const testsupport::HeldResults& held, const content::FigureRequest& request, int view) {
        (void)testsupport::PaintView(dc, page, rect,
                                     testsupport::PageView(request, halvane::figure::FigureOutput::Print,
                                                           held.Records(request.check), view));
    }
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

TEST_F(FigureTest, FullALoadingLabelsSixPairsAndChainsTwelvePoints) {
    g_CalcConditions.tLoadVehicles = 3;
    STLoad& t = g_TLoads[1];
    t.loadData[0] = 100;   // P_1
    t.loadData[1] = 50;    // P_2
    t.loadData[3] = 1.75;
    t.loadData[4] = 1.25;
    testsupport::PaintSheetView(dc, page, rect, content::ContentFigure::TLoadViews, 1, testsupport::kFrontView);
    EXPECT_EQ(startingWith("P"), (std::vector<std::string>{"P2", "P2", "P1", "P1", "P2", "P2"}));
    // twelve points: eleven links, a and b alternating
    EXPECT_EQ(count("1.75"), 6);
    EXPECT_EQ(count("1.25"), 5);
}

TEST_F(FigureTest, OldTLoadOneVehicleAndFullLoadingWithThreeWeights) {
    g_CalcConditions.oldTLoadVehicles = 1;
    STLoad& t = g_TLoads[0];
    t.loadData[0] = 8;
    t.loadData[1] = 8;
    t.loadData[2] = 8;
    t.loadData[3] = 1.75;
    testsupport::PaintSheetView(dc, page, rect, content::ContentFigure::TLoadViews, 0, testsupport::kFrontView);
    EXPECT_EQ(count("W"), 1);
    EXPECT_EQ(count("1.75"), 1);

    dc.Clear();
    g_CalcConditions.oldTLoadVehicles = 3;
    t.loadData[1] = 6;
    t.loadData[2] = 4;
    testsupport::PaintSheetView(dc, page, rect, content::ContentFigure::TLoadViews, 0, testsupport::kFrontView);
    EXPECT_EQ(startingWith("W"), (std::vector<std::string>{"W3", "W2", "W1", "W2", "W3"}));
    // The left arrow of each pair: its shaft as long as the pair's weight
    // says (42, 72, 102, 72, 42 of the viewer's units, shafts stopping
    // short of their bars).
    const DeviceFigureStyle style = printedStyle(content::ContentFigure::TLoadViews, 0, testsupport::kFrontView);
    const int roadY = DeviceFigureSink(dc, style).Map({0, 250}).y;
    std::vector<int> heights;
    for (const auto& c : dc.Calls())
        if (c.kind == CallKind::Line && c.points[0].x == c.points[1].x && c.points[0].y == roadY &&
            c.points[1].y < roadY)
            heights.push_back(roadY - c.points[1].y);
    ASSERT_EQ(heights.size(), 10u);
    const int units[] = {42, 72, 102, 72, 42};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(heights[static_cast<size_t>(2 * i)], style.scale * units[i], 1.0) << i;
}

// A zero extreme or length, samples far beyond the extreme, a scale that
// overflows and samples or positions that are not numbers: every curve along
// the main girder (a span, two spans, a cantilever) is drawn inside its
// frame with its labels, no infinity converted to int.
TEST_F(FigureTest, CurvesOfEveryScaleStayInsideTheFrame) {
    struct Case {
        const char* name;
        double length;
        double extreme;
        double sample;       // sample 30; the others are 1 (0 with a zero extreme)
        double position10;   // position of sample 10, else evenly over the length
    };
    const Case cases[] = {
        {"zero extreme", 5.0, 0.0, 0.0, 1.0},
        {"zero length", 0.0, 3.0, 1.0, 0.0},
        {"far beyond the extreme", 5.0, 1.0, 1e9, 10.0 * 5.0 / 59},
        {"scale overflows", 5e-310, 5e-310, 5e-310, 10.0 * 5e-310 / 59},
        {"not numbers", 5.0, 1.0, std::nan(""), std::nan("")},
    };
    // The span L, the left overhang with the span, the right overhang.
    constexpr int kModels[] = {1, 4, 3};
    using content::ContentFigure;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_ShapeData.span = c.length;
        g_ShapeData.overhangRight = c.length;
        auto record = std::make_unique<SGirderCaseRecord>();
        auto block = std::make_unique<SGirderFreeLoadResult>();
        for (int k = 0; k < kCurveSamples; ++k) {
            record->coords[k] = k == 10 ? c.position10 : c.length * k / (kCurveSamples - 1);
            record->diagram[k] = k == 30 ? c.sample : c.extreme == 0.0 ? 0.0 : 1.0;
        }
        record->section[0] = c.length / 2;
        record->effect = c.extreme;
        std::copy_n(record->coords, kCurveSamples, block->coords[0]);
        std::copy_n(record->diagram, kCurveSamples, block->diagram[0]);
        block->section = c.length / 2;
        block->effectSum[0] = c.extreme;
        for (int effect = 0; effect < 2; ++effect) {
            for (const int model : kModels) {
                if (effect == 1 && model != 1)
                    continue;   // shear is drawn alike on every model
                SCOPED_TRACE(effect * 10 + model);
                record->segmentModel = model;
                block->segmentModel = model;
                testsupport::HeldResults held;
                ASSERT_TRUE(held.PutGirderCase(*record, 1, effect, 0));
                held.PutGirderFreeBlock(*block, effect);
                dc.Clear();
                paintHeld(held, testsupport::GirderLiveRequest(ContentFigure::GirderLiveForceAlong, 1, effect, 0), 0);
                EXPECT_TRUE(inside(1));
                EXPECT_EQ(startingWith("Xmax").size(), 1u);
                dc.Clear();
                paintHeld(held, testsupport::FreeLoadRequest(ContentFigure::FreeLoadAlong, 0, effect),
                          testsupport::kForceView);
                EXPECT_TRUE(inside(1));
                if (effect == 1) {
                    EXPECT_EQ(startingWith("Xmax").size(), 1u);   // no mark-up shown as text
                }
            }
        }
    }
}

// A jump at the maximum whose first sample is 0: the marker runs to the side
// of the first non-zero one, below the axis for a negative shear.
TEST_F(FigureTest, ShearMarkerFollowsTheFirstNonZeroSampleAtTheMaximum) {
    g_ShapeData.span = 5.0;
    auto record = std::make_unique<SGirderCaseRecord>();
    record->segmentModel = 1;
    double* positions = record->coords;
    for (int k = 0; k < kCurveSamples; ++k) {
        positions[k] = 5.0 * k / (kCurveSamples - 1);
        record->diagram[k] = k < 30 ? 2.0 : -2.0;
    }
    positions[30] = positions[29];
    record->diagram[29] = 0.0;
    record->section[0] = positions[29];
    record->effect = -2.0;
    testsupport::HeldResults held;
    ASSERT_TRUE(held.PutGirderCase(*record, 1, 1, 0));
    const halvane::figure::PageFigure view =
        testsupport::PageView(testsupport::GirderLiveRequest(content::ContentFigure::GirderLiveForceAlong, 1, 1, 0),
                              halvane::figure::FigureOutput::Print, held.Records(kCheckMainGirder), 0);
    ASSERT_TRUE(testsupport::PaintView(dc, page, rect, view));
    // The viewer's drawing: the axis 250 above the area's bottom (450), 120
    // for the extreme, the beam 600 wide from 200.
    DeviceFigureStyle style;
    ASSERT_TRUE(testsupport::PrintedStyle(dc, page, rect, view, style));
    const DeviceFigureSink sink(dc, style);
    const double x = 200 + std::trunc(600 / 5.0 * positions[29]);
    const halvane::draw::Point end = sink.Map({x, 200 - 120});
    const halvane::draw::Point axis = sink.Map({x, 200});
    bool downward = false;
    for (const auto& c : dc.Calls())
        if (c.kind == CallKind::Line && c.points[0] == end && c.points[1] == axis)
            downward = true;
    EXPECT_TRUE(downward);
}

} // namespace

namespace {

TEST_F(FigureTest, TruckCraneAxlesToScaleAndGuardedAgainstZeros) {
    STruckCrane& crane = g_TruckCrane;
    crane.axleCount = 2;
    crane.axleSpacing[0] = 4.0;
    g_CurrentCheck = 0;
    g_TruckLoadCases[0][0] = 60;
    g_TruckLoadCases[0][1] = 120;
    testsupport::PaintSheetView(dc, page, rect, content::ContentFigure::TruckCraneViews, 0, testsupport::kSideView);
    const int roadY =
        DeviceFigureSink(dc, printedStyle(content::ContentFigure::TruckCraneViews, 0, testsupport::kSideView))
            .Map({0, 150})
            .y;
    std::vector<halvane::draw::Point> arrows;
    for (const auto& c : dc.Calls())
        if (c.kind == CallKind::Line && c.points[0].x == c.points[1].x && c.points[0].y == roadY &&
            c.points[1].y < roadY)
            arrows.push_back(c.points[1]);
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_LT(arrows[0].x, arrows[1].x);
    EXPECT_NEAR(2 * (roadY - arrows[0].y), roadY - arrows[1].y, 2);   // half the load, half the arrow
    EXPECT_EQ(count("4.000"), 1);

    // No spacing, no load, no contact width: flat arrows and rectangles,
    // every label kept.
    dc.Clear();
    crane.axleCount = 3;
    crane.axleSpacing[0] = 0;
    g_TruckLoadCases[0][0] = g_TruckLoadCases[0][1] = g_TruckLoadCases[0][2] = 0;
    testsupport::PaintSheetView(dc, page, rect, content::ContentFigure::TruckCraneViews, 0, testsupport::kSideView);
    for (const char* label : {"p1", "p2", "p3"})
        EXPECT_EQ(count(label), 1) << label;
    const int flatRoad =
        DeviceFigureSink(dc, printedStyle(content::ContentFigure::TruckCraneViews, 0, testsupport::kSideView))
            .Map({0, 150})
            .y;
    for (const auto& c : dc.Calls()) {
        if (c.kind == CallKind::Line && c.points[0].x == c.points[1].x && c.points[0].y == flatRoad) {
            EXPECT_GE(c.points[1].y, flatRoad);
        }
    }
    testsupport::PaintSheetView(dc, page, rect, content::ContentFigure::TruckCranePlan, 0, 0);
    EXPECT_TRUE(inside(page.MmToDeviceX(25)));
}

} // namespace

namespace {

// A contact width that is not a number is drawn as a flat wheel with its
// label beside it; it took minutes to print when its height reached int's
// limits.
TEST_F(FigureTest, TruckCranePlanWidthThatIsNotANumberLiesFlat) {
    STruckCrane& crane = g_TruckCrane;
    crane.axleCount = 3;
    crane.axleSpacing[0] = crane.axleSpacing[1] = 4.0;
    crane.contactWidth[0] = crane.contactWidth[1] = 0.5;
    crane.contactWidth[2] = std::nan("");
    testsupport::PaintSheetView(dc, page, rect, content::ContentFigure::TruckCranePlan, 0, 0);
    EXPECT_TRUE(inside(page.MmToDeviceX(25)));
    EXPECT_EQ(count("0.500"), 2);
    EXPECT_EQ(count(halvane::figure::SchematicSheet::Fixed(crane.contactWidth[2], 3)), 1);
}

TEST_F(FigureTest, LLoadAndCrawlerSideViewsBySymbol) {
    g_LLoads[0] = g_LLoads[1] = SLLoad{};
    testsupport::PaintSheetView(dc, page, rect, content::ContentFigure::LLoadViews, 1, testsupport::kElevationView);
    EXPECT_EQ(texts(), (std::vector<std::string>{"p2", "p1"}));
    dc.Clear();
    testsupport::PaintSheetView(dc, page, rect, content::ContentFigure::LLoadViews, 0, testsupport::kElevationView);
    EXPECT_EQ(texts(), (std::vector<std::string>{"q", "p"}));

    g_CrawlerCrane = SCrawlerCrane{};
    dc.Clear();
    testsupport::PaintSheetView(dc, page, rect, content::ContentFigure::CrawlerViews, 3, testsupport::kElevationView);
    EXPECT_EQ(count("z"), 1);
    EXPECT_EQ(count("＋"), 1);
    EXPECT_TRUE(inside(page.MmToDeviceX(8)));
    dc.Clear();
    testsupport::PaintSheetView(dc, page, rect, content::ContentFigure::CrawlerViews, 0, testsupport::kElevationView);
    EXPECT_EQ(count("z"), 0);
    EXPECT_EQ(count("q"), 1);
}

} // namespace

namespace {

TEST_F(FigureTest, AlongTheGirderNothingWithoutLoadsAndKindsOfSetOne) {
    g_ShapeData.span = 8.0;
    auto record = std::make_unique<SGirderCaseRecord>();
    record->segmentModel = 1;
    const auto paintAlong = [&](int kind) {
        testsupport::HeldResults held;
        ASSERT_TRUE(held.PutGirderCase(*record, kind, 0, 0));
        paintHeld(held, testsupport::GirderLiveRequest(content::ContentFigure::GirderLiveLoadAlong, kind, 0, 0), 0);
    };
    paintAlong(1);
    EXPECT_TRUE(dc.Calls().empty());
    // Kind 13 reads the second set: a load from slot 5 to slot 6 of q = slot 7.
    record->alongCount[1] = 1;
    record->along[0][5] = 2.0;
    record->along[0][6] = 5.0;
    record->along[0][7] = 3.5;
    g_UnitSystem = 0;
    paintAlong(13);
    EXPECT_EQ(count("3.500"), 1);
    EXPECT_EQ(count("3.000"), 2);   // its length in the position chain and the gap after it
}

} // namespace

namespace {

TEST_F(FigureTest, FloorArbitraryCurveShowsTheSmallestOnAMagnitudeTie) {
    g_ShapeData.girderCount = 2;
    g_ShapeData.girderPos[1] = 3.0;
    g_UnitSystem = 0;
    auto block = std::make_unique<SFloorFreeLoadBlock>();
    for (int k = 0; k < kCurveSamples; ++k)
        block->evalX[1][k] = 3.0 * k / (kCurveSamples - 1);
    block->diagram[1][10] = 2.5;
    block->diagram[1][40] = -2.5;
    testsupport::HeldResults held;
    held.PutFloorFreeBlock(*block, 0);
    using content::ContentFigure;
    paintHeld(held, testsupport::FreeLoadRequest(ContentFigure::FreeLoadAcross, 1, 0), testsupport::kForceView);
    EXPECT_EQ(count("-2.500"), 1);
    EXPECT_EQ(count("2.500"), 0);
    // The beam is drawn even with no load of the part.
    dc.Clear();
    paintHeld(held, testsupport::FreeLoadRequest(ContentFigure::FreeLoadAcross, 2, 0), testsupport::kLoadingView);
    EXPECT_EQ(count("3.00"), 1);
}

} // namespace

} // namespace testsupport::sheet
