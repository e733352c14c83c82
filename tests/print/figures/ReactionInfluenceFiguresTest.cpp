// The support- and pile-reaction figures on the recording device: the 62
// entries of an influence list kept whole, the list ends, the N-th girder
// arrangements, the pile beam numbered from its first pile, and the
// arbitrary-load reaction figures.

#include "content/figures/ReactionFigureInputs.h"
#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"
#include "tests/support/RecordingDevice.h"
#include "print/figures/FigureSetup.h"
#include "tests/support/FigurePageViews.h"
#include "tests/support/RecordedCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

using halvane::draw::CallKind;
using halvane::draw::Rect;


namespace {

class ReactionListTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        g_UnitSystem = 0;
        g_ShapeData.girderCount = 3;
        g_ShapeData.girderPos[1] = 4.0;
        g_ShapeData.girderPos[2] = 8.0;
    }
    void TearDown() override { ProjectDocument::ResetDesignData(); }
    int count(const std::string& t) const {
        const auto all = TextsOf(dc);
        return static_cast<int>(std::count(all.begin(), all.end(), t));
    }
    // A value on its load, or the key that stands for it there, whose value
    // the list beside the figure gives.
    int countShown(const std::string& value) const {
        const std::string entry = " = " + value;
        for (const std::string& t : TextsOf(dc))
            if (t.size() > entry.size() && t.ends_with(entry))
                return count(value) + count(t.substr(0, t.size() - entry.size()));
        return count(value);
    }
    // The printed figure of request on the project's records.
    void paint(const content::FigureRequest& request) {
        (void)testsupport::PaintView(dc, page, rect,
                                     testsupport::ProjectView(request, halvane::figure::FigureOutput::Print, 0));
    }
    bool inside(int margin) const {
        for (const auto& c : dc.Calls())
            for (const auto& p : c.points)
                if (p.x < rect.left - margin || p.x > rect.right + margin || p.y < rect.top - margin ||
                    p.y > rect.bottom + margin)
                    return false;
        return true;
    }
    halvane::draw::RecordingDevice dc{halvane::draw::PageMetrics{600, 600}};
    FigureSetup setup{dc};
    CPrintPage& page = setup.page();
    const Rect rect{1000, 1000, 1000 + 3543, 1000 + 1417};   // 150 by 60 mm
};

// Every load keeps its value: on it, or as the key the list beside the
// figure gives where the values cannot stand apart.
TEST_F(ReactionListTest, AFullInfluenceListOf62PointLoadsKeepsEveryLoad) {
    double positions[halvane::figure::kInfluenceEntries];
    double values[halvane::figure::kInfluenceEntries];
    for (int i = 0; i < halvane::figure::kInfluenceEntries; ++i) {
        positions[i] = 0.1 + 0.125 * i;   // 0.1 to 7.725 m, inside the 8 m deck
        values[i] = i == halvane::figure::kInfluenceEntries - 1 ? 77.0 : 5.0;
    }
    paint(testsupport::LiveReactionAcross(positions, values, 0, 0));
    EXPECT_EQ(countShown("5.000"), halvane::figure::kInfluenceEntries - 1);
    EXPECT_EQ(countShown("77.000"), 1);   // the last one is not dropped
}

TEST_F(ReactionListTest, ListsEndAtTheirFirstEmptyEntry) {
    double positions[halvane::figure::kInfluenceEntries] = {0.0, 2.0, 0.0, 5.0};
    double values[halvane::figure::kInfluenceEntries] = {3.5, 4.25, 0.0, 9.75};
    paint(testsupport::LiveReactionAcross(positions, values, 0, 0));   // point loads
    EXPECT_EQ(count("3.500"), 1);   // the first entry stands even at 0
    EXPECT_EQ(count("4.250"), 1);
    EXPECT_EQ(count("9.750"), 0);   // after the 0 that ends the list
    dc.Clear();
    // Distributed pairs: a pair of equal ends and values carries nothing and
    // is left out; the list ends at a pair starting at 0 with no value.
    const double dPos[halvane::figure::kInfluenceEntries] = {1.0, 3.0, 4.0, 4.0, 5.0, 7.0, 0.0, 0.0, 2.0, 6.0};
    const double dVal[halvane::figure::kInfluenceEntries] = {2.5, 2.5, 6.0, 6.0, 1.5, 1.5, 0.0, 0.0, 8.0, 8.0};
    paint(testsupport::LiveReactionAcross(dPos, dVal, 3, 1));
    EXPECT_EQ(count("2.500"), 1);
    EXPECT_EQ(count("1.500"), 1);
    EXPECT_EQ(count("6.000"), 0);
    EXPECT_EQ(count("8.000"), 0);
}

// The list holds 20 entries: as many point loads, as the viewer's figure
// draws them, and nothing read past it.
TEST_F(ReactionListTest, FreeReactionInfluenceIsBoundedByTheList) {
    double positions[kFreeLoadListCapacity];
    double values[kFreeLoadListCapacity];
    for (int i = 0; i < kFreeLoadListCapacity; ++i) {
        positions[i] = 0.2 + 0.3 * i;
        values[i] = 1.0;
    }
    paint(testsupport::FreeReactionAcross(positions, values, 0, 1000));
    EXPECT_EQ(count("P20"), 1);
    EXPECT_EQ(count("P21"), 0);
    EXPECT_TRUE(inside(page.MmToDeviceX(40)));
}

TEST_F(ReactionListTest, NthGirderDrawsOnlyForAnArrangement) {
    g_ShapeData.overhangLeft = 1.0;
    g_ShapeData.span = 8.0;
    g_ShapeData.adjacentSpan = 8.0;
    double entries[kAlongRowCapacity][10] = {};
    entries[0][0] = 2.0;
    entries[0][1] = 12.5;
    const int counts[2] = {1, 0};
    const int llAndLn[4] = {1, 0, 1, 0};
    paint(testsupport::LiveReactionAlong(llAndLn, entries, counts, 0, 0, 0, 1));
    EXPECT_TRUE(dc.Calls().empty());
    const int lOnly[4] = {0, 1, 0, 0};
    paint(testsupport::LiveReactionAlong(lOnly, entries, counts, 0, 0, 0, 1));   // code 701
    EXPECT_EQ(count("12.500"), 1);
    EXPECT_EQ(count("8.000"), 1);   // the one span
    EXPECT_EQ(count("1.000"), 1);   // the apex of the influence line at the left
    EXPECT_EQ(count("0.750"), 1);   // the load 2 m into the 8 m span
}

TEST_F(ReactionListTest, NthGirderDrawsEveryOneOf62DistributedLoads) {
    g_ShapeData.span = 20.0;
    double entries[kAlongRowCapacity][10] = {};
    for (int i = 0; i < kAlongRowCapacity; ++i) {
        entries[i][0] = 0.1 + 0.3 * i;
        entries[i][1] = 0.25 + 0.3 * i;
        entries[i][2] = i == kAlongRowCapacity - 1 ? 7.5 : 2.5;
    }
    const int counts[2] = {kAlongRowCapacity, 0};
    const int lOnly[4] = {0, 1, 0, 0};
    paint(testsupport::LiveReactionAlong(lOnly, entries, counts, 8, 0, 0, 11));   // truck crane working
    EXPECT_EQ(countShown("2.500"), kAlongRowCapacity - 1);
    EXPECT_EQ(countShown("7.500"), 1);
}

TEST_F(ReactionListTest, SecondCountOfTheLLoadReadsItsOwnSlots) {
    g_ShapeData.span = 8.0;
    double entries[kAlongRowCapacity][10] = {};
    entries[0][5] = 1.0;   // L-load (A), second count: start slot 5, end 6, intensity 7
    entries[0][6] = 3.0;
    entries[0][7] = 4.5;
    entries[0][2] = 99.0;  // the first count's intensity: not read
    const int counts[2] = {0, 1};
    const int lOnly[4] = {0, 1, 0, 0};
    paint(testsupport::LiveReactionAlong(lOnly, entries, counts, 10, 0, 1, 1));
    EXPECT_EQ(count("4.500"), 1);
    EXPECT_EQ(count("99.000"), 0);
}

TEST_F(ReactionListTest, PileBeamIsNumberedFromItsFirstPile) {
    g_ShapeData.pileCount = 2;
    g_ShapeData.pilePos[0] = 1.0;
    g_ShapeData.pilePos[1] = 6.0;
    auto record = std::make_unique<SPileReactionCase>();
    record->governingPile = 1;
    record->pileRowCount = 2;
    record->pileRows[0] = {2.0, 10.0, 0.0, 0.0};
    record->pileRows[1] = {4.5, 20.0, 0.0, 0.0};
    paint(testsupport::PileReactionLive(*record, 1, 0));
    EXPECT_EQ(count("5.000"), 1);    // one span, pile Ⅰ to Ⅱ
    EXPECT_EQ(count("1.000"), 1);    // the unit ordinate at Ⅱ
    EXPECT_EQ(count("0.400"), 1);    // positions from pile Ⅰ: 2 m along the 5 m span
    EXPECT_EQ(count("0.900"), 1);
    dc.Clear();
    record->governingPile = 0;
    g_ShapeData.pileCount = 1;   // one pile: no span to draw
    paint(testsupport::PileReactionLive(*record, 1, 0));
    EXPECT_TRUE(dc.Calls().empty());
}

TEST_F(ReactionListTest, ArbitraryReactionLoadVaryingAcrossHasNoInfluenceLine) {
    auto block = std::make_unique<SGirderFreeLoadResult>();
    block->girder = 1;
    block->count[2] = 1;
    block->varyingAcrossAcross[0][0] = 1.0;
    block->varyingAcrossAcross[0][1] = 3.0;
    block->varyingAcrossAcross[0][2] = 2.0;
    block->varyingAcrossAcross[0][3] = 4.0;
    const auto paintAcross = [&](int part) {
        testsupport::HeldResults held;
        held.PutGirderFreeBlock(*block, 0);
        (void)testsupport::PaintView(
            dc, page, rect,
            testsupport::PageView(testsupport::FreeLoadRequest(content::ContentFigure::FreeLoadReaction, part, 0),
                                  halvane::figure::FigureOutput::Print, held.Records(kCheckMainGirder), 0));
    };
    paintAcross(2);
    EXPECT_EQ(count("Q1"), 1);
    EXPECT_EQ(count("1.000"), 0);
    dc.Clear();
    block->count[1] = 1;
    block->uniformAcross[0][0] = 1.0;
    block->uniformAcross[0][1] = 3.0;
    block->uniformAcross[0][2] = 2.0;
    paintAcross(1);
    EXPECT_EQ(count("1.000"), 1);   // girder ② in the middle of two panels
}

} // namespace
