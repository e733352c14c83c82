// The printed girder-support section-force diagram on the recording device:
// the viewer's drawing scaled into the frame stays inside it whatever the
// rows hold, and the degenerate segments draw their axes alone.

#include "tests/support/FigurePageViews.h"

#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"
#include "tests/support/RecordingDevice.h"
#include "print/figures/FigureSetup.h"
#include "tests/report/figures/SupportShapeFixture.h"
#include "tests/support/RecordedCalls.h"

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
        const auto all = TextsOf(dc);
        return static_cast<int>(std::count(all.begin(), all.end(), t));
    }
    // The printed diagram of the girder support's case of record 0 whose
    // governing segment is segment, its force rows from rows, for effect.
    template <int N>
    void paintDiagram(const double (&rows)[N][3], int effect, int segment) {
        SGirderSupportCase& c = g_GirderSupportResults.effect[effect].cases[0][0];
        c = SGirderSupportCase{};
        std::copy(&rows[0][0], &rows[0][0] + N * 3, &c.forceRows[0][0]);
        c.governingSegment = segment;
        (void)testsupport::PaintView(
            dc, page, rect,
            testsupport::ProjectView(testsupport::GirderSupportCaseRequest(effect, 0, 0),
                                     halvane::figure::FigureOutput::Print, testsupport::kForceView));
    }
    // Within the frame's lines; the diagram stands along the loaded beam
    // above it, whose ends the beam's labels may push past the frame's.
    bool inside() const {
        const int reach = page.MmToDeviceX(15);
        for (const auto& c : dc.Calls())
            for (const auto& p : c.points)
                if (p.x < rect.left - reach || p.x > rect.right + reach || p.y < rect.top || p.y > rect.bottom)
                    return false;
        return true;
    }
};

// Rows far off their segment and an extreme next to nothing: every model
// (the overhangs as beams and as cantilevers, a span) still draws, within
// its frame.
TEST_F(SupportCurveTest, WildRowsStayInsideTheFrame) {
    // 100 km off: the page draws the case's loading too, whose positions
    // are device units.
    const double far[2][3] = {{1e5, 1e9, 1e-9}, {1.0, -1e12, 0.0}};
    struct Case {
        int segment;
        int overhangBeam;
    };
    const Case cases[] = {{0, 1}, {1, 1}, {2, 1}, {0, 0}, {2, 0}};
    for (const Case& c : cases) {
        SetSupportShape({0.0, 2.0, 6.0, 8.0}, {2.0, 6.0}, c.overhangBeam);
        for (int effect : {0, 1}) {
            SCOPED_TRACE(c.segment * 100 + c.overhangBeam * 10 + effect);
            dc.Clear();
            paintDiagram(far, effect, c.segment);
            EXPECT_GT(count("＋") + count("－"), 1);
            EXPECT_TRUE(inside());
        }
    }
}

// A segment with no beam of its own: the right overhang of a single pile,
// a segment past the piles. The diagram draws its axes alone.
TEST_F(SupportCurveTest, DegenerateSegmentsDrawTheirAxesAlone) {
    const double rows[1][3] = {{0.5, 10.0, 15.0}};
    struct Case {
        std::vector<double> piles;
        int overhangBeam;
        int segment;
    };
    const Case cases[] = {{{1.0}, 1, 1}, {{0.0, 4.0}, 0, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.segment);
        SetSupportShape({0.0, 2.0, 4.0}, c.piles, c.overhangBeam);
        dc.Clear();
        paintDiagram(rows, 1, c.segment);
        EXPECT_EQ(TextsOf(dc), (std::vector<std::string>{"＋", "＋"}));
        EXPECT_TRUE(inside());
    }
}

} // namespace
