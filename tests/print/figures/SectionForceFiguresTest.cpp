// The arbitrary-load figures along the main girder and the figure load
// tables on the recording device.

#include "content/figures/SectionForceFigure.h"
#include "tests/support/FigurePageViews.h"

#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "tests/support/RecordingDevice.h"
#include "print/figures/FigureSetup.h"
#include "print/figures/DeviceFigureSink.h"
#include "tests/support/RecordedCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

using halvane::draw::CallKind;
using halvane::draw::Point;
using halvane::draw::Rect;
using halvane::figure::FigureOutput;

namespace {

class GirderFreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        g_ShapeData.span = 10.0;
        block->segmentModel = 1;   // the span L
    }
    void TearDown() override { ProjectDocument::ResetDesignData(); }
    // View view of the printed page of the main girder's arbitrary loads of
    // part for effect, the block held as member 0's.
    halvane::figure::PageFigure view(int part, int effect, int view) {
        testsupport::HeldResults held;
        held.PutGirderFreeBlock(*block, effect);
        return testsupport::PageView(testsupport::FreeLoadRequest(content::ContentFigure::FreeLoadAlong, part, effect),
                                     FigureOutput::Print, held.Records(kCheckMainGirder), view);
    }
    void paint(int part, int effect, int v) { (void)testsupport::PaintView(dc, page, rect, view(part, effect, v)); }
    int count(const std::string& t) const {
        const auto all = TextsOf(dc);
        return static_cast<int>(std::count(all.begin(), all.end(), t));
    }
    bool hasLine(Point a, Point b) const {
        for (const auto& c : dc.Calls())
            if (c.kind == CallKind::Line && c.points[0] == a && c.points[1] == b)
                return true;
        return false;
    }
    halvane::draw::RecordingDevice dc{halvane::draw::PageMetrics{600, 600}};
    FigureSetup setup{dc};
    CPrintPage& page = setup.page();
    const Rect rect{1000, 1000, 1000 + 2362, 1000 + 1181};
    std::unique_ptr<SGirderFreeLoadResult> block = std::make_unique<SGirderFreeLoadResult>();
};

TEST_F(GirderFreeTest, LoadsAlongTheGirderByPartAndNothingWithout) {
    paint(0, 0, testsupport::kLoadingView);
    EXPECT_TRUE(dc.Calls().empty());
    block->count2[3] = 1;
    block->varyingAlongAlong[0][0] = 2.0;
    block->varyingAlongAlong[0][1] = 6.0;
    block->varyingAlongAlong[0][2] = 1.0;
    block->varyingAlongAlong[0][3] = 3.0;
    paint(3, 0, testsupport::kLoadingView);
    EXPECT_EQ(count("Q1"), 1);
    EXPECT_EQ(count("10.00"), 1);   // the span, two decimals on arbitrary-load figures
}

TEST_F(GirderFreeTest, CurvesScaleToTheLargerOfExtremeAndSamples) {
    for (int k = 0; k < kCurveSamples; ++k) {
        block->coords[0][k] = 10.0 * k / (kCurveSamples - 1);
        block->diagram[0][k] = k == 30 ? 8.0 : 0.0;   // a sample beyond the extreme
    }
    block->effectSum[0] = 4.0;
    block->section = block->coords[0][30];
    // The printed curve is the viewer's drawing scaled into the frame: its
    // points where the model's land. The beam runs 590 units from 200.
    const auto mapped = [this](int effect, double x, double y) {
        DeviceFigureStyle style;
        EXPECT_TRUE(testsupport::PrintedStyle(dc, page, rect, view(0, effect, testsupport::kForceView), style));
        return DeviceFigureSink(dc, style).Map({x, y});
    };
    const double x = 200 + std::trunc(590 / 10.0 * block->section);
    paint(0, 0, testsupport::kForceView);
    // The marker ends at the extreme on the scale of the largest sample: half
    // the height of 250 under the axis at the area's bottom (400).
    EXPECT_TRUE(hasLine(mapped(0, x, 400 - 125), mapped(0, x, 400)));
    dc.Clear();
    // Shear: the marker ends at the sample at the maximum, whatever its value
    // (120 for the largest magnitude, on the curve's side of the axis at 310).
    block->diagram[0][30] = -8.0;
    block->effectSum[0] = -8.0;
    paint(0, 1, testsupport::kForceView);
    EXPECT_TRUE(hasLine(mapped(1, x, 310 - 120), mapped(1, x, 310)));
}

} // namespace
