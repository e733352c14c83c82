// The dead-load figures along the main girders name the loads the report
// names, alike in both outputs: the miscellaneous loads "Qd1", the handrail
// loads "P1, P2", the girders' self weight its value.

#include "content/blocks/Blocks.h"
#include "content/figures/FigurePage.h"
#include "content/figures/ReactionFigureInputs.h"

#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"
#include "tests/support/RecordingDevice.h"
#include "print/figures/FigureSetup.h"
#include "print/figures/BeamFigure.h"
#include "print/figures/DeviceFigureSink.h"
#include "report/figures/SheetFigureFile.h"
#include "tests/report/figures/DxfTestSupport.h"
#include "tests/support/RecordedCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Fixture with one small structure: three girders, a left overhang of 0.5 and a span of 8.0, with
// equal handrail loads on both sides. The design data are globals, so they are reset before and
// after each test to keep one test's values out of the next.
class DeadLoadPairFigureTest : public DxfTest {
protected:
    void SetUp() override {
        DxfTest::SetUp();
        ProjectDocument::ResetDesignData();
        g_UnitSystem = 1;
        g_ShapeData.girderCount = 3;
        g_ShapeData.girderPos[1] = 2.0;
        g_ShapeData.girderPos[2] = 4.0;
        g_ShapeData.overhangLeft = 0.5;
        g_ShapeData.span = 8.0;
        // The handrail intensity of 0.3 would be written as "0.30", a text the test requires to be
        // absent from both outputs.
        g_HandrailLoad.leftPosition = 0.25;
        g_HandrailLoad.rightPosition = 0.25;
        g_HandrailLoad.leftIntensity = 0.3;
        g_HandrailLoad.rightIntensity = 0.3;
    }
    // Undoes the set-up in reverse order, the base fixture last.
    void TearDown() override {
        ProjectDocument::ResetDesignData();
        DxfTest::TearDown();
    }
};

// Counts whole-text matches, so a name inside a longer label does not count.
int count(const std::vector<std::string>& texts, const std::string& t) {
    return static_cast<int>(std::count(texts.begin(), texts.end(), t));
}

} // namespace

TEST_F(DeadLoadPairFigureTest, BothOutputsNameTheLoadsAlong) {
    auto loads = std::make_unique<SSupportDeadLoads>();
    loads->intensity = 2.5;
    loads->girderSelfWeight = 1.65;
    halvane::figure::FigureRecords records = halvane::figure::ProjectFigureRecords(kCheckGirderSupport);
    // The records keep a plain pointer, so the loads must outlive every page built below.
    records.supportDeadLoads = loads.get();
    // Indexed by part: part 1 expects the 1.65 set above as the self weight, the other two a load
    // name.
    const char* const names[] = {"Qd1", "1.65", "P1, P2"};
    for (int part = 0; part < 3; ++part) {
        SCOPED_TRACE(part);
        const content::FigureRequest request{content::ContentFigure::DeadLoadReactionPair,
                                             content::DeadLoadNumbers{part}, kCheckGirderSupport};
        halvane::figure::FigurePage page;
        ASSERT_TRUE(halvane::figure::BuildFigurePage(page, request, 9, halvane::figure::FigureOutput::Viewer,
                                                     records));
        recordDrawings();
        // Drops the calls recorded for the previous part, so the counts below cover this drawing
        // alone.
        calls.clear();
        std::string path;
        // The second figure of the pair is the one along the girders; at() throws if the page
        // holds fewer than two.
        page.figures.at(1).file = "along.dxf";
        ASSERT_EQ(WriteFigureFile(path, folder, page.figures.at(1)), FigureStatus::Written);
        std::vector<std::string> viewer;
        for (const DxfCall& c : callsOf("text"))
            viewer.push_back(c.text);

        // The same page is built again for print, so the model is taken from it only afterwards.
        ASSERT_TRUE(halvane::figure::BuildFigurePage(page, request, 9, halvane::figure::FigureOutput::Print,
                                                     records));
        halvane::draw::RecordingDevice dc{halvane::draw::PageMetrics{600, 600}};
        FigureSetup setup{dc};
        const halvane::figure::FigureModel& along = page.figures.at(1).model;
        DeviceFigureStyle style;
        ASSERT_TRUE(BeamFigureStyle(setup.page(), along, {1000, 1000, 3362, 1945}, style));
        PaintFigureOnDevice(dc, along, style);
        const std::vector<std::string> printed = TextsOf(dc);

        // Exactly one match is required: zero means the name is missing, two that it is drawn
        // twice.
        EXPECT_EQ(count(viewer, names[part]), 1);
        EXPECT_EQ(count(printed, names[part]), 1);
        // Neither shows the marker or the handrail's own intensity instead.
        for (const char* other : {"10001.00", "30001.00", "0.30"}) {
            EXPECT_EQ(count(viewer, other), 0) << other;
            EXPECT_EQ(count(printed, other), 0) << other;
        }
    }
}
