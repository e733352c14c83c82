// The pile reaction figures name their supports alike in the viewer's DXF
// file and the printed figure: the piles by Roman numerals, no support
// letters on the overhangs of the pile line.

#include "content/figures/ReactionFigureInputs.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "tests/support/RecordingDevice.h"
#include "print/figures/FigureSetup.h"
#include "print/figures/ReactionFigures.h"
#include "tests/report/figures/DxfTestSupport.h"
#include "tests/report/figures/SupportShapeFixture.h"
#include "tests/support/FigurePageViews.h"
#include "tests/support/RecordedCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using halvane::figure::FigureOutput;

namespace {

class PileFigureOutputsTest : public DxfTest {
protected:
    void SetUp() override {
        DxfTest::SetUp();
        ProjectDocument::ResetDesignData();
    }
    void TearDown() override {
        ProjectDocument::ResetDesignData();
        DxfTest::TearDown();
    }
};

// Girders to 7.5 m on piles at 0.5, 3.5 and 6.5 m: the last pile carries a
// right overhang (with and without the overhang beam), the first an
// overhang as well: no letters; the middle one two plain spans lettered A
// and B.
TEST_F(PileFigureOutputsTest, BothOutputsNameTheSupportsAlike) {
    struct Case {
        int pile;
        int overhangBeam;
        std::vector<std::string> piles;
        int letters;
    };
    const Case cases[] = {
        {2, 0, {"Ⅱ", "Ⅲ"}, 0},
        {2, 1, {"Ⅱ", "Ⅲ"}, 0},
        {1, 0, {"Ⅰ", "Ⅱ", "Ⅲ"}, 1},
        {0, 1, {"Ⅰ", "Ⅱ"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pile << " " << c.overhangBeam);
        SetSupportShape({0.0, 2.5, 5.0, 7.5}, {0.5, 3.5, 6.5}, c.overhangBeam);
        auto record = std::make_unique<SPileReactionCase>();
        record->governingPile = c.pile;
        record->pileRowCount = 1;
        record->pileRows[0] = {1.0, 30.0, 0.0, 0.0};
        const content::FigureRequest request = testsupport::PileReactionLive(*record, 0, 0);
        calls.clear();
        recordDrawings();
        std::string path;
        ASSERT_EQ(testsupport::WriteView(path, folder, "cyuantidisp.dxf",
                                         testsupport::ProjectView(request, FigureOutput::Viewer, 0)),
                  FigureStatus::Written);
        std::vector<std::string> viewer;
        for (const DxfCall& t : callsOf("text"))
            if (t.text != "主桁直角方向")
                viewer.push_back(t.text);
        std::sort(viewer.begin(), viewer.end());
        halvane::draw::RecordingDevice dc{halvane::draw::PageMetrics{600, 600}};
        FigureSetup setup{dc};
        (void)testsupport::PaintView(dc, setup.page(), {1000, 1000, 3362, 2500},
                                     testsupport::ProjectView(request, FigureOutput::Print, 0));
        std::vector<std::string> printed = TextsOf(dc);
        std::sort(printed.begin(), printed.end());
        EXPECT_EQ(printed, viewer);
        for (const char* roman : {"Ⅰ", "Ⅱ", "Ⅲ"}) {
            const bool named = std::find(c.piles.begin(), c.piles.end(), roman) != c.piles.end();
            EXPECT_EQ(std::count(viewer.begin(), viewer.end(), roman), named ? 1 : 0) << roman;
        }
        EXPECT_EQ(std::count(viewer.begin(), viewer.end(), "A"), c.letters);
        EXPECT_EQ(std::count(viewer.begin(), viewer.end(), "B"), c.letters);
    }
}

} // namespace
