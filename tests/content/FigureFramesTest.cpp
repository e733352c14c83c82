// The figures that ran out of their frames, each held to its frames in
// both outputs by hand: both examples whole, an influence line that
// reaches far past 1.0, a girder-support curve past the check's value, the
// A/B wheel plan. (Every figure of generated projects:
// GeneratedPrintedNumbersTest.EveryFigureKeepsInsideItsFrames.)

#include "tests/content/FigureFrames.h"

#include "content/figures/FigurePage.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "engine/CalcPrechecks.h"
#include "tests/input/KeptProjectLoad.h"
#include "tests/report/figures/SupportShapeFixture.h"
#include "tests/support/FigurePageViews.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace figure_frames {
namespace {

class FigureFramesItemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        m_folder = testsupport::makeTempFolder();
        ASSERT_FALSE(m_folder.empty());
    }
    void TearDown() override {
        for (int& state : g_CheckState)
            state = 0;
        ProjectDocument::ResetDesignData();
        std::filesystem::remove_all(m_folder);
    }
    // Why the request's page runs out of a frame in each output, or "".
    std::string fault(const content::FigureRequest& request, int lines) const {
        const halvane::figure::FigureRecords records = halvane::figure::ProjectFigureRecords(request.check);
        const std::string printed = PrintedPageFault(request, lines, records);
        const std::string viewer = ViewerPageFault(request, lines, records, m_folder);
        return printed + (printed.empty() || viewer.empty() ? "" : "; ") + viewer;
    }
    std::string m_folder;
};

// Both examples, every figure of their reports: the curves under the floor
// system's and the main girder's beams ran their axes' arrows past the
// printed frame, the beam being fitted without them.
TEST_F(FigureFramesItemsTest, TheExamplesFiguresKeepInsideTheirFrames) {
    for (const char* name : {"jetty-si.pzs", "deck-conventional.pzm"}) {
        SCOPED_TRACE(name);
        ProjectDocument doc;
        KeptProjectLoad example(std::string(HALVANE_SOURCE_DIR) + "/examples/" + name);
        ASSERT_EQ(example.load(doc), LoadStatus::Ok);
        for (int check = 0; check < kDesignCheckCount; ++check)
            doc.m_outputInclude[check] = calculateCheck(check).refused() ? 0 : 1;
        FaultsByFigure faults;
        std::map<int, int> pages;
        WalkReportFigures(doc, m_folder, name, faults, pages);
        for (const auto& [key, why] : faults)
            EXPECT_EQ(why, "") << "figure " << key.first << (key.second ? " printed" : " in the viewer");
        EXPECT_GT(pages.size(), 10u);
    }
}

// The pile line with a girder 2 m out over its first pile and the second
// pile 0.5 m further: the first pile's influence line, carried on over the
// overhang, reaches (2 + 0.5) / 0.5 = 5.0 at the girder, five times as deep
// as 1.0, under the viewer's sheet and out of the printed frame; it is
// drawn with 5.0 where 1.0 would stand.
TEST_F(FigureFramesItemsTest, AFarFreeEndsInfluenceLineKeepsToItsRoom) {
    SetSupportShape({0.0, 2.5}, {2.0, 2.5}, 1);
    auto data = std::make_unique<SPileFreeLoadResult>();
    data->pileRowCounts[0] = 1;
    data->pileRows[0][0] = {0.0, 10.0, 5.0, 50.0};
    data->governingPile = 0;
    EXPECT_EQ(fault(testsupport::PileReactionFree(*data, 0), 14), "");
}

// The girder support's right overhang of 1 m over its last span of 4 m,
// the reactions' parts summing to C = -1 while the moment under the loads
// reaches 60: scaled to C the curve rose sixty times its height, over the
// sheet and out of the printed frame; it is scaled to its own largest
// ordinate.
TEST_F(FigureFramesItemsTest, AGirderSupportCurvePastItsValueKeepsItsHeight) {
    SetSupportShape({0.0, 2.5, 5.0, 7.5, 10.0}, {1.0, 5.0, 9.0}, 1);
    SGirderSupportCase& c = g_GirderSupportResults.effect[0].cases[0][0];
    const double rows[3][3] = {{0.0, 30.0, 0.0}, {2.5, 60.0, -1.0}, {5.0, 40.0, 0.0}};
    std::copy_n(&rows[0][0], 9, &c.forceRows[0][0]);
    c.governingSegment = 3;
    EXPECT_EQ(fault(testsupport::GirderSupportCaseRequest(0, 0, 0), 14), "");
}

// The A and B T-loads' wheel plan sets the wheel's length 50 right of the
// second wheel, past the plan's 600 wide sheet: the viewer shrank the whole
// plan to hold it.
TEST_F(FigureFramesItemsTest, TheWheelPlanHoldsItsDimensions) {
    for (int variant : {1, 2}) {
        SCOPED_TRACE(variant);
        const content::FigureRequest plan =
            testsupport::SheetRequest(content::ContentFigure::TLoadPlan, kCheckFloorSystem, variant);
        EXPECT_EQ(fault(plan, 8), "");
    }
}

} // namespace
} // namespace figure_frames
