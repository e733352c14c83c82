// The printed girder-support section-force diagram on the recording device:
// the viewer's drawing scaled into the frame stays inside it whatever the
// rows hold, and the degenerate segments draw their axes or nothing.

#include "tests/support/BeamFigurePaints.h"

#include "data/ProjectDocument.h"
#include "data/UnitSystem.h"
#include "platform/draw/RecordingDevice.h"
#include "print/figures/FigureSetup.h"
#include "tests/report/figures/SupportShapeFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using halvane::draw::Rect;

namespace {

class SupportCurveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        g_UnitSystem = 0;
    }
    void TearDown() override {
        g_UnitSystem = 1;
        ProjectDocument::ResetDesignData();
    }

    halvane::draw::RecordingDevice dc{halvane::draw::PageMetrics{600, 600}};
    FigureSetup setup{dc};
    CPrintPage& page = setup.page();
    const Rect rect{1000, 1000, 1000 + 1654, 1000 + 709};   // 70 by 30 mm

    int count(const std::string& t) const {
        const auto all = dc.Texts();
        return static_cast<int>(std::count(all.begin(), all.end(), t));
    }
    bool inside() const {
        for (const auto& c : dc.Calls())
            for (const auto& p : c.points)
                if (p.x < rect.left || p.x > rect.right || p.y < rect.top || p.y > rect.bottom)
                    return false;
        return true;
    }
};

// Rows far off their segment and an extreme next to nothing: every model
// still draws, within its frame.
TEST_F(SupportCurveTest, WildRowsStayInsideTheFrame) {
    SetSupportShape({0.0, 2.0, 6.0, 8.0}, {2.0, 6.0}, 1);
    const double far[2][3] = {{1e9, 1e9, 1e-9}, {1.0, -1e12, 0.0}};
    struct Case {
        int segment;
        int code;
    };
    const Case cases[] = {{0, 304}, {1, 200}, {2, 305}, {0, 300}, {2, 303}};
    for (const Case& c : cases) {
        for (int effect : {0, 1}) {
            SCOPED_TRACE(c.code * 10 + effect);
            dc.Clear();
            PaintGirderSupportSectionForce(dc, page, rect, far, effect, c.segment, 2, c.code);
            EXPECT_GT(count("＋") + count("－"), 1);
            EXPECT_TRUE(inside());
        }
    }
}

TEST_F(SupportCurveTest, DegenerateSegmentsDrawTheirAxesOrNothing) {
    const double rows[1][3] = {{0.5, 10.0, 15.0}};
    // The right overhang needs a second pile.
    SetSupportShape({0.0, 2.0, 4.0}, {1.0}, 1);
    PaintGirderSupportSectionForce(dc, page, rect, rows, 0, 1, 1, 305);
    EXPECT_TRUE(dc.Calls().empty());

    // A first pile under the first girder leaves the left cantilever no
    // length; a segment past the piles has none either: the axes alone.
    SetSupportShape({0.0, 2.0, 4.0}, {0.0, 4.0}, 0);
    for (const int segment : {0, 7}) {
        dc.Clear();
        PaintGirderSupportSectionForce(dc, page, rect, rows, 1, segment, 1, segment == 0 ? 300 : 200);
        EXPECT_EQ(dc.Texts(), (std::vector<std::string>{"＋", "＋"}));
        EXPECT_TRUE(inside());
    }
}

} // namespace
