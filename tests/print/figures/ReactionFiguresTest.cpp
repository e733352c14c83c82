// The main-girder reaction figure and the girder-support segments on the
// recording device.

#include "content/figures/GirderSupportFigure.h"
#include "tests/support/ReactionViews.h"

#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "engine/superstructure/MainGirder.h"
#include "platform/draw/RecordingDevice.h"
#include "print/figures/FigureSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using testsupport::reaction::PaintLiveReactionLoad;

class ReactionFigureTest : public ::testing::Test {
protected:
    void SetUp() override { ProjectDocument::ResetDesignData(); }
    void TearDown() override { ProjectDocument::ResetDesignData(); }
    int count(const std::string& t) const {
        const auto all = dc.Texts();
        return static_cast<int>(std::count(all.begin(), all.end(), t));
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
    PaintLiveReactionLoad(dc, setup.page(), rect, *record, 1, 0);
    EXPECT_EQ(count("④"), 1);
    EXPECT_EQ(count("⑤"), 1);
    EXPECT_EQ(count("①"), 0);
    EXPECT_EQ(count("1.000"), 3);   // the apex at ⑤ and the two links of the load-position chain
    EXPECT_EQ(count("0.500"), 1);   // the load halfway along the panel

    dc.Clear();
    g_ShapeData.girderCount = 1;
    record->girder[0] = 0;
    PaintLiveReactionLoad(dc, setup.page(), rect, *record, 1, 0);
    EXPECT_TRUE(dc.Calls().empty());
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
        g_CalcConditions.overhangMethodAcross = c.method;
        const halvane::figure::GirderSupportBeam beam = halvane::figure::GirderSupportBeamOf(c.segment);
        ASSERT_TRUE(beam.loaded);
        EXPECT_EQ(beam.code, c.supportCase);
        EXPECT_EQ(beam.n, c.spanCount);
    }
    EXPECT_FALSE(halvane::figure::GirderSupportBeamOf(3).loaded);
    EXPECT_FALSE(halvane::figure::GirderSupportBeamOf(-1).loaded);
    ProjectDocument::ResetDesignData();
}

} // namespace
