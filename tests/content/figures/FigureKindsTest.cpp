// Each figure kind drawn from its one geometry: the viewer's DXF figure and
// the printed figure put the same texts on the same places of the model,
// and no two of its labels overprint.

#include "content/blocks/Blocks.h"
#include "content/figures/BearingChartFigure.h"
#include "data/ProjectDocument.h"
#include "data/UnitSystem.h"
#include "print/sections/ContentPainter.h"
#include "print/sections/PrintItemTable.h"
#include "tests/support/FigurePageViews.h"
#include "tests/print/render/RenderTestSupport.h"
#include "tests/report/figures/DxfTestSupport.h"
#include "tests/support/PlacedTexts.h"
#include "tests/support/RecordingFigureSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using halvane::figure::FigureModel;

using testsupport::WriteBearingChart;
using testsupport::WriteShapeView;

namespace {

class FigureKindsTest : public DxfTest {
protected:
    void TearDown() override {
        g_UnitSystem = 1;
        ProjectDocument::ResetDesignData();
        DxfTest::TearDown();
    }
};

} // namespace

// The chart of the diaphragm wall's tip bearing: the DXF texts (insertion
// at a box's lower left, ten drawing units to the millimetre from 200, 170)
// and the printed texts (first cell's top left, the corner 20 mm in and
// 40 mm down from the figure's frame) both stand where the model puts them,
// in both unit systems, with no two labels overlapping.
TEST_F(FigureKindsTest, BearingCapacityChartIsOneDrawing) {
    for (const int units : {1, 0}) {
        SCOPED_TRACE(units);
        g_UnitSystem = units;
        FigureModel model;
        halvane::figure::BuildBearingCapacityChart(model, units == 1);
        EXPECT_TRUE(testsupport::OverlappingTexts(model).empty());
        const std::vector<PlacedText> want = modelTexts(model);

        calls.clear();
        recordDrawings();
        std::string path;
        ASSERT_EQ(WriteBearingChart(path, folder, "chart.dxf"), FigureStatus::Written);
        std::vector<PlacedText> dxf;
        for (const DxfCall& c : callsOf("text"))
            dxf.push_back({c.text, (c.args[0] - 200.0) / 10.0, (c.args[1] - 170.0) / 10.0});
        expectSamePlaces(want, dxf, 0.051, "viewer");

        RenderBench bench(600);
        auto doc = std::make_unique<ProjectDocument>();
        g_UnitSystem = units;   // a new document starts in SI
        int y = 1000;
        PrintItemContext context{bench.dc,  bench.page, bench.page.GetColumnX(8), bench.page.GetColumnX(12),
                                 bench.page.GetColumnX(16), &y, *doc};
        content::ItemContent chart;
        chart.figure(content::ContentFigure::BearingCapacityChart, 0, {}, 20);
        PaintItemContent(context, chart, 0);
        // The frame's top left is where the block began, at column 16.
        const double perMm = bench.page.MmToDeviceX(10) / 10.0;
        const double cornerX = bench.page.GetColumnX(16) + bench.page.MmToDeviceX(20);
        const double cornerY = 1000 + bench.page.MmToDeviceX(40);
        std::vector<PlacedText> printed;
        for (const auto& c : bench.dc.Calls())
            if (c.kind == halvane::draw::CallKind::Text)
                printed.push_back({c.text, (c.points[0].x - cornerX) / perMm,
                                   (cornerY - c.points[0].y) / perMm - halvane::figure::kBearingChartTextHeight});
        expectSamePlaces(want, printed, 1.0 / perMm, "print");
    }
}
