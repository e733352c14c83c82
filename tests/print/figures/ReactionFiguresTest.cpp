// The main-girder reaction figure and the girder-support segments on the
// recording device.

#include "content/figures/GirderSupportFigure.h"
#include "tests/support/FigurePageViews.h"

#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "engine/superstructure/MainGirder.h"
#include "tests/support/RecordingDevice.h"
#include "print/figures/FigureSetup.h"
#include "tests/support/RecordedCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace {


class ReactionFigureTest : public ::testing::Test {
protected:
    void SetUp() override { ProjectDocument::ResetDesignData(); }
    void TearDown() override { ProjectDocument::ResetDesignData(); }
    int count(const std::string& t) const {
        const auto all = TextsOf(dc);
        return static_cast<int>(std::count(all.begin(), all.end(), t));
    }
    // The printed loads across the girders for record's girder reaction in
    // a case of live-load kind 1.
    void paintLive(CPrintPage& page, halvane::draw::Rect frame, const SGirderCaseRecord& record) {
        testsupport::HeldResults held;
        ASSERT_TRUE(held.PutGirderCase(record, 1, 0, 0));
        (void)testsupport::PaintView(
            dc, page, frame,
            testsupport::PageView(testsupport::GirderLiveRequest(content::ContentFigure::GirderLiveReaction, 1, 0, 0),
                                  halvane::figure::FigureOutput::Print, held.Records(kCheckMainGirder), 0));
    }
    halvane::draw::RecordingDevice dc{halvane::draw::PageMetrics{600, 600}};
    FigureSetup setup{dc};
    const halvane::draw::Rect rect{1000, 1000, 3362, 2500};
};

TEST_F(ReactionFigureTest, LastOfFiveGirdersIsOnePanelWithTheUnitAtItsRight) {
    g_ShapeData.girderCount = 5;
    for (int i = 0; i < 5; ++i)
        g_ShapeData.girderPos[i] = 2.0 * i;
    auto record = std::make_unique<SGirderCaseRecord>();
    record->girder[0] = 4;
    record->acrossCount[0] = 1;
    record->across[0][0] = 1.0;   // from girder ④: halfway to ⑤
    record->across[0][1] = 50.0;
    paintLive(setup.page(), rect, *record);
    EXPECT_EQ(count("④"), 1);
    EXPECT_EQ(count("⑤"), 1);
    EXPECT_EQ(count("①"), 0);
    EXPECT_EQ(count("1.000"), 3);   // the apex at ⑤ and the two links of the load-position chain
    EXPECT_EQ(count("0.500"), 1);   // the load halfway along the panel

    dc.Clear();
    g_ShapeData.girderCount = 1;
    record->girder[0] = 0;
    paintLive(setup.page(), rect, *record);
    EXPECT_TRUE(dc.Calls().empty());
}

// A girder-reaction figure in a frame of 35 characters by 14 lines, as the
// along-girder pages give it: the influence line's fixed depth comes off the
// height over the beam, so the beam keeps the frame's width (it shrank to
// 40 mm where one scale was fitted to the height left). The apex carries
// "1.000" unless a load stands within 2.5 mm of it.
TEST_F(ReactionFigureTest, GirderReactionKeepsTheFrameWidthAndLabelsItsApex) {
    g_ShapeData.girderCount = 3;
    g_ShapeData.girderPos[1] = 1.75;
    g_ShapeData.girderPos[2] = 3.5;
    CPrintPage& page = setup.page();
    const halvane::draw::Rect frame{1000, 1000, 1000 + page.MmToDeviceX(59), 1000 + page.MmToDeviceY(52)};
    struct Case {
        double offset;   // m along the 3.5 m beam; the unit at girder ②, 1.75 m
        const char* ordinate;
        int apexLabels;
    };
    const Case cases[] = {{1.55, "0.886", 1}, {1.7, "0.971", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        dc.Clear();
        auto record = std::make_unique<SGirderCaseRecord>();
        record->girder[0] = 1;
        record->acrossCount[0] = 1;
        record->across[0][0] = c.offset;
        record->across[0][1] = 50.0;
        paintLive(page, frame, *record);
        int widest = 0;
        int lowest = frame.top;
        for (const auto& call : dc.Calls()) {
            for (const auto& p : call.points) {
                EXPECT_GE(p.x, frame.left);
                EXPECT_LE(p.x, frame.right);
                lowest = std::max(lowest, p.y);
            }
            if (call.kind == halvane::draw::CallKind::Line && call.points.size() == 2 &&
                call.points[0].y == call.points[1].y)
                widest = std::max(widest, std::abs(call.points[1].x - call.points[0].x));
        }
        // The beam and the influence line's base across the frame as the
        // model spans the viewer's sheet (the labels at the ends beside it);
        // the line ends inside it.
        EXPECT_GE(widest, frame.width() * 17 / 20);
        EXPECT_LE(lowest, frame.bottom);
        EXPECT_EQ(count(c.ordinate), 1);
        EXPECT_EQ(count("1.000"), c.apexLabels);
    }
}

TEST(GirderSupportSegments, SupportCaseBySegmentAndMethod) {
    ProjectDocument::ResetDesignData();
    g_ShapeData.girderCount = 4;
    const double girders[] = {0.0, 2.0, 4.0, 6.0};
    std::copy(girders, girders + 4, g_ShapeData.girderPos);
    g_ShapeData.pileCount = 2;
    g_ShapeData.pilePos[0] = 1.0;
    g_ShapeData.pilePos[1] = 5.0;
    struct Case {
        int method;
        int segment;
        int supportCase;
        int spanCount;
    };
    const Case cases[] = {
        {0, 0, 300, 1}, {1, 0, 304, 2}, {0, 1, 200, 1}, {0, 2, 303, 1}, {1, 2, 305, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.segment * 10 + c.method);
        const halvane::figure::GirderSupportBeam beam =
            halvane::figure::GirderSupportBeamOf(g_ShapeData, c.method == 1, c.segment);
        ASSERT_TRUE(beam.loaded);
        EXPECT_EQ(beam.code, c.supportCase);
        EXPECT_EQ(beam.n, c.spanCount);
    }
    for (const bool overhangBeam : {false, true}) {
        EXPECT_FALSE(halvane::figure::GirderSupportBeamOf(g_ShapeData, overhangBeam, 3).loaded);
        EXPECT_FALSE(halvane::figure::GirderSupportBeamOf(g_ShapeData, overhangBeam, -1).loaded);
    }
    ProjectDocument::ResetDesignData();
}

} // namespace
