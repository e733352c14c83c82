// The viewer's DXF figure and the printed figure of the same records show
// the same beam: the same span lengths, load positions and influence
// ordinates. Fixtures where the two used to part: a first pile left of
// girder 1, a first pile inside (an overhang), the supporting-pile mode with
// the girder support's self weight, loads out of order, and the N-th girder
// arbitrary loads with a left overhang.

#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"
#include "tests/support/RecordingDevice.h"
#include "print/figures/FigureSetup.h"
#include "print/figures/ReactionFigures.h"
#include "tests/report/figures/DxfTestSupport.h"
#include "tests/report/figures/SupportShapeFixture.h"
#include "tests/support/FigurePageViews.h"
#include "tests/support/RecordedCalls.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>


namespace {

// Lengths, loads and ordinates: the texts with a decimal point.
bool numeric(const std::string& t) {
    return t.find('.') != std::string::npos &&
           std::all_of(t.begin(), t.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-'; });
}

std::vector<std::string> sortedNumbers(std::vector<std::string> texts) {
    std::erase_if(texts, [](const std::string& t) { return !numeric(t); });
    std::sort(texts.begin(), texts.end());
    return texts;
}

class FigurePathsTest : public DxfTest {
protected:
    void SetUp() override {
        DxfTest::SetUp();
        ProjectDocument::ResetDesignData();
        g_UnitSystem = 0;
        m_case = std::make_unique<SPileReactionCase>();
    }
    void TearDown() override {
        ProjectDocument::ResetDesignData();
        DxfTest::TearDown();
    }
    std::vector<std::string> dxfNumbers() const {
        std::vector<std::string> out;
        for (const DxfCall& c : callsOf("text"))
            out.push_back(c.text);
        return sortedNumbers(out);
    }
    // The numbers of request's figure in the viewer's file and in print.
    std::vector<std::string> viewerNumbers(const content::FigureRequest& request) {
        recordDrawings();
        EXPECT_EQ(testsupport::WriteView(m_path, folder, "p.dxf",
                                         testsupport::ProjectView(request, halvane::figure::FigureOutput::Viewer, 0)),
                  FigureStatus::Written);
        const auto numbers = dxfNumbers();
        calls.clear();
        return numbers;
    }
    std::vector<std::string> printedNumbers(const content::FigureRequest& request) {
        halvane::draw::RecordingDevice dc{halvane::draw::PageMetrics{600, 600}};
        FigureSetup setup{dc};
        (void)testsupport::PaintView(dc, setup.page(), kRect,
                                     testsupport::ProjectView(request, halvane::figure::FigureOutput::Print, 0));
        return sortedNumbers(TextsOf(dc));
    }

    std::unique_ptr<SPileReactionCase> m_case;
    std::string m_path;
    static constexpr halvane::draw::Rect kRect{1000, 1000, 1000 + 3543, 1000 + 1417};
};

} // namespace

TEST_F(FigurePathsTest, PileLineFiguresAgree) {
    struct Case {
        const char* name;
        std::vector<double> piles;
        int overhangBeam;
        int pile;
        int mode;                   // 20 point loads, 21 the girder support's self weight
        std::vector<SPileRow> rows; // as the engine stores them
        const char* mustShow;       // a length or ordinate of the right beam
    };
    const Case cases[] = {
        {"first pile left of girder 1", {-0.5, 4.0, 8.5}, 0, 1, 20, {{1.0, 30.0, 0, 0}, {6.5, 20.0, 0, 0}}, "4.500"},
        {"first pile inside, cantilever", {1.0, 5.0, 9.0}, 0, 0, 20, {{1.5, 30.0, 0, 0}, {3.0, 20.0, 0, 0}}, "0.500"},
        {"first pile inside, overhang beam", {1.0, 5.0, 9.0}, 1, 0, 20, {{0.5, 30.0, 0, 0}}, "1.125"},
        {"supporting-pile mode, self weight", {1.0, 5.0, 9.0}, 1, 1, 21, {{0.0, 6.0, 2.5, 2.5}}, "3.000"},
        {"loads out of order", {1.0, 5.0, 9.0}, 0, 1, 20, {{7.0, 20.0, 0, 0}, {2.0, 30.0, 0, 0}}, "3.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetSupportShape({0.0, 2.5, 5.0, 7.5, 10.0}, c.piles, c.overhangBeam);
        m_case->governingPile = c.pile;
        m_case->pileRowCount = static_cast<int>(c.rows.size());
        std::copy(c.rows.begin(), c.rows.end(), m_case->pileRows);
        // The self weight stands on the pile line of the dead loads.
        const SPileRow& row = c.rows[0];
        const double selfWeight[5] = {row.x, row.P, row.y, row.R, 0.0};
        const content::FigureRequest request = c.mode == 21 ? testsupport::PileSelfWeightReaction(selfWeight, c.pile)
                                                            : testsupport::PileReactionLive(*m_case, 0, 0);
        const auto viewer = viewerNumbers(request);
        const auto printed = printedNumbers(request);
        EXPECT_EQ(printed, viewer);
        EXPECT_NE(std::find(printed.begin(), printed.end(), c.mustShow), printed.end()) << c.mustShow;
    }
}

// The arbitrary loads along the N-th girder are measured from the start of
// the loaded stretch: with a 0.5 m left overhang a load at 1.25 stands at
// 1.75 m on the girder, where the influence line reads 0.688 (0.813 with
// the load drawn 0.5 m too far left).
TEST_F(FigurePathsTest, NthGirderArbitraryLoadStandsPastTheOverhang) {
    g_ShapeData.overhangLeft = 0.5;
    g_ShapeData.span = 4.0;
    const int flags[4] = {1, 1, 0, 0};
    const double entries[4] = {1.25, 10.0, 0.0, 0.0};
    const content::FigureRequest request = testsupport::FreeReactionAlong(flags, entries, 0, 1, 1);
    const auto viewer = viewerNumbers(request);
    const auto printed = printedNumbers(request);
    EXPECT_EQ(printed, viewer);
    EXPECT_NE(std::find(printed.begin(), printed.end(), "0.688"), printed.end());
}
