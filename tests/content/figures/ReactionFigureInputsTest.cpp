// The records read into the loaded beams of the reaction figures, once for
// the viewer and the printed report: which loads a list gives, which shape
// a live-load kind takes, and what a beam without an influence line or
// without its pile draws.

#include "content/figures/BeamLoadFigures.h"
#include "content/figures/FigurePage.h"
#include "content/figures/ReactionFigureInputs.h"

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "tests/report/figures/SupportShapeFixture.h"

#include <gtest/gtest.h>

#include <memory>

using halvane::figure::ReactionFigureInput;

namespace {

// The figure records of the project as it stands: its calculation
// conditions and overhang method, as the figure pages read them.
halvane::figure::FigureRecords reactionInputProject() { return halvane::figure::ProjectFigureRecords(g_CurrentCheck); }

} // namespace

namespace {

// The loads across all girders of the project's shape and crawler mode.
ReactionFigureInput liveAcross(const double* positions, const double* values, int kind, int direction) {
    return halvane::figure::LiveReactionInfluenceInput(g_ShapeData, g_CalcConditions.crawlerLoadMode == 1, positions,
                                                       values, kind, direction);
}

class ReactionFigureInputsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        SetSupportShape({0.0, 2.5, 5.0}, {}, 0);
    }
    void TearDown() override { ProjectDocument::ResetDesignData(); }
};

} // namespace

// Whether a live-load kind stands on the girders as point loads depends on
// the crawler load mode only for the crawler kinds, loaded parallel.
TEST_F(ReactionFigureInputsTest, LiveInfluenceShapeByKind) {
    struct Case {
        int kind;
        int direction;
        int crawlerMode;
        bool point;
    };
    const Case cases[] = {
        {0, 1, 0, true},  {7, 0, 0, true},  {8, 0, 1, false}, {11, 0, 1, false},
        {3, 0, 1, true},  {6, 0, 1, true},  {3, 1, 1, false}, {3, 0, 0, false},
    };
    const double positions[halvane::figure::kInfluenceEntries] = {1.0, 2.0};
    const double values[halvane::figure::kInfluenceEntries] = {4.0, 4.0};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.direction << " " << c.crawlerMode);
        g_CalcConditions.crawlerLoadMode = c.crawlerMode;
        const ReactionFigureInput in = liveAcross(positions, values, c.kind,
                                                                                   c.direction);
        EXPECT_EQ(in.pointLoads, c.point);
        EXPECT_EQ(in.n, 2);
        EXPECT_EQ(in.spans[1], 2.5);
        EXPECT_FALSE(in.influence);
    }
}

// A point list ends at the first 0 position after the first entry; a pair
// list at the first pair with 0 start and value, a pair of no length and no
// slope between its loads left out; the loads come out in order of start.
TEST_F(ReactionFigureInputsTest, LiveInfluenceListsEndAndDropEmptyPairs) {
    double positions[halvane::figure::kInfluenceEntries] = {0.0, 3.0, 1.0, 0.0, 4.0};
    double values[halvane::figure::kInfluenceEntries] = {6.0, 7.0, 8.0, 0.0, 9.0};
    ReactionFigureInput in = liveAcross(positions, values, 0, 0);
    ASSERT_EQ(in.loadCount, 3);
    EXPECT_EQ(in.loads[0].start, 0.0);
    EXPECT_EQ(in.loads[1].start, 1.0);
    EXPECT_EQ(in.loads[1].startIntensity, 8.0);
    EXPECT_EQ(in.loads[2].start, 3.0);

    const double pairPositions[halvane::figure::kInfluenceEntries] = {2.0, 4.0, 1.0, 1.0, 0.0, 1.5, 0.0, 0.0, 3.0, 5.0};
    const double pairValues[halvane::figure::kInfluenceEntries] = {5.0, 5.0, 2.0, 2.0, 1.0, 3.0, 0.0, 0.0, 9.0, 9.0};
    in = liveAcross(pairPositions, pairValues, 8, 0);
    ASSERT_EQ(in.loadCount, 2); // (1, 1) is empty; (3, 5) lies beyond the end of the list
    EXPECT_EQ(in.loads[0].end, 1.5);
    EXPECT_EQ(in.loads[0].endIntensity, 3.0);
    EXPECT_EQ(in.loads[1].start, 2.0);

    in = liveAcross(nullptr, nullptr, 0, 0);
    EXPECT_EQ(in.loadCount, 0);
    EXPECT_EQ(in.n, 2); // the girders are drawn without loads
}

// The arbitrary-load lists hold 20 entries: 20 point loads or 10 pairs.
TEST_F(ReactionFigureInputsTest, FreeInfluenceCountIsBoundedByTheLists) {
    double positions[halvane::figure::kFreeInfluenceEntries];
    double values[halvane::figure::kFreeInfluenceEntries];
    for (int i = 0; i < halvane::figure::kFreeInfluenceEntries; ++i) {
        positions[i] = 0.1 * (i + 1);
        values[i] = 1.0;
    }
    EXPECT_EQ(halvane::figure::FreeReactionInfluenceInput(g_ShapeData, positions, values, 0, 30).loadCount, 20);
    EXPECT_EQ(halvane::figure::FreeReactionInfluenceInput(g_ShapeData, positions, values, 1, 30).loadCount, 10);
    EXPECT_EQ(halvane::figure::FreeReactionInfluenceInput(g_ShapeData, positions, values, 1, -3).loadCount, 0);
}

// The second part of an L load reads its own slots; a kind without a row of
// its own is read as point loads; spans that fit no influence line give
// nothing to draw.
TEST_F(ReactionFigureInputsTest, NthGirderLiveLoadSlotsAndArrangement) {
    g_ShapeData.span = 10.0;
    auto entries = std::make_unique<double[][10]>(kAlongRowCapacity);
    entries[0][0] = 1.0; // first part: 1 to 2, 3.0
    entries[0][1] = 2.0;
    entries[0][2] = 3.0;
    entries[0][5] = 4.0; // second part of the L loads 10 and 11: 4 to 6, 7.0
    entries[0][6] = 6.0;
    entries[0][7] = 7.0;
    const int counts[2] = {1, 1};
    const int spanOnly[4] = {0, 1, 0, 0};
    struct Case {
        int kind;
        int part;
        bool point;
        double start;
        double intensity;
    };
    const Case cases[] = {
        {10, 0, false, 1.0, 3.0},
        {10, 1, false, 4.0, 7.0},
        {8, 1, false, 1.0, 3.0}, // no second part: the first table serves
        {0, 0, true, 1.0, 2.0},
        {20, 0, true, 1.0, 2.0}, // no row at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.part);
        const ReactionFigureInput in = halvane::figure::NthGirderLiveLoadInput(
            g_ShapeData, reactionInputProject().loadConditions, spanOnly, entries.get(), kAlongRowCapacity, counts,
            c.kind, 0, c.part, 2);
        EXPECT_EQ(in.influenceCode, 702);
        EXPECT_EQ(in.code, 500);
        ASSERT_EQ(in.loadCount, 1);
        EXPECT_EQ(in.pointLoads, c.point);
        EXPECT_EQ(in.loads[0].start, c.start);
        EXPECT_EQ(in.loads[0].startIntensity, c.intensity);
    }
    const int gap[4] = {1, 0, 1, 0};
    const ReactionFigureInput none = halvane::figure::NthGirderLiveLoadInput(g_ShapeData, reactionInputProject().loadConditions, gap, entries.get(),
                                                                             kAlongRowCapacity, counts, 0, 0, 0, 2);
    EXPECT_EQ(none.influenceCode, 0);
    EXPECT_EQ(none.n, 0);
}
// The arbitrary-load lists along the girder measure from the start of the
// loaded stretch of the shape the figure is drawn for, not of the project's
// (whose overhang and spans here are all 0).
TEST_F(ReactionFigureInputsTest, NthGirderFreeLoadsMeasureFromTheGivenShape) {
    SShapeData shape{};
    shape.overhangLeft = 1.5;
    shape.span = 10.0;
    shape.adjacentSpan = 8.0;
    shape.overhangRight = 2.0;
    const double point[4] = {2.0, 5.0};
    const double uniform[5] = {2.0, 3.0, 4.0};
    struct Case {
        int flags[4];
        int unit;
        int influenceCode;
        double firstSpan;
        double offset;   // Ll, Ll + L, L or nothing
    };
    const Case cases[] = {
        {{1, 1, 1, 1}, 1, 101, 1.5, 1.5},
        {{1, 1, 1, 1}, 6, 106, 1.5, 11.5},
        {{0, 1, 1, 1}, 6, 306, 10.0, 10.0},
        {{0, 1, 0, 0}, 1, 701, 10.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.influenceCode);
        const ReactionFigureInput p = halvane::figure::NthGirderFreeLoadInput(shape, c.flags, point, 0, 1, c.unit);
        EXPECT_EQ(p.influenceCode, c.influenceCode);
        EXPECT_EQ(p.spans[0], c.firstSpan);
        ASSERT_EQ(p.loadCount, 1);
        EXPECT_DOUBLE_EQ(p.loads[0].start, 2.0 + c.offset);
        const ReactionFigureInput u = halvane::figure::NthGirderFreeLoadInput(shape, c.flags, uniform, 1, 1, c.unit);
        ASSERT_EQ(u.loadCount, 1);
        EXPECT_DOUBLE_EQ(u.loads[0].start, 2.0 + c.offset);
        EXPECT_DOUBLE_EQ(u.loads[0].end, 3.0 + c.offset);
    }
}


// Rows of the distributed form run from x to P, uniform at y (the fourth
// value is no intensity); a pile the structure lacks keeps its beam and
// drops loads and line.
TEST_F(ReactionFigureInputsTest, PileRowsByFormAndMissingPile) {
    SetSupportShape({0.0, 2.5, 5.0, 7.5, 10.0}, {0.0, 5.0, 10.0}, 0);
    auto record = std::make_unique<SPileReactionCase>();
    record->governingPile = 1;
    record->pileRowCount = 1;
    record->pileRows[0] = {1.0, 3.0, 2.0, 4.0};
    ReactionFigureInput in = halvane::figure::PileReactionCaseInput(g_ShapeData, reactionInputProject().overhangBeam, *record, halvane::figure::kPileDistributedForm);
    ASSERT_EQ(in.loadCount, 1);
    EXPECT_FALSE(in.pointLoads);
    EXPECT_EQ(in.loads[0].end, 3.0);
    EXPECT_EQ(in.loads[0].startIntensity, 2.0);
    EXPECT_EQ(in.loads[0].endIntensity, 2.0);
    EXPECT_TRUE(in.influence);

    in = halvane::figure::PileReactionCaseInput(g_ShapeData, reactionInputProject().overhangBeam, *record, 0);
    ASSERT_EQ(in.loadCount, 1);
    EXPECT_TRUE(in.pointLoads);
    EXPECT_EQ(in.loads[0].startIntensity, 3.0);

    record->governingPile = 5;
    in = halvane::figure::PileReactionCaseInput(g_ShapeData, reactionInputProject().overhangBeam, *record, 0);
    EXPECT_EQ(in.loadCount, 0);
    EXPECT_FALSE(in.influence);
    EXPECT_EQ(in.n, 2); // the support over all three piles
}

// The handrail loads are placed from both deck edges; on a narrow deck the
// right one lies left of the left one and comes first, so that the load
// chain never measures backwards.
TEST_F(ReactionFigureInputsTest, HandrailLoadsInOrderOfPosition) {
    g_HandrailLoad.leftPosition = 4.0;
    g_HandrailLoad.leftIntensity = 1.5;
    g_HandrailLoad.rightPosition = 2.0;
    g_HandrailLoad.rightIntensity = 2.5;
    const ReactionFigureInput in = halvane::figure::DeadLoadAcrossInput(g_ShapeData, g_HandrailLoad, 0.0, halvane::figure::kDeadAcrossHandrail);
    ASSERT_EQ(in.loadCount, 2);
    EXPECT_EQ(in.loads[0].start, 3.0);
    EXPECT_EQ(in.loads[0].startIntensity, 2.5);
    EXPECT_EQ(in.loads[1].start, 4.0);
}

// The dead load along the girder covers every span where the whole girder
// is loaded, else the overhang and the span.
TEST_F(ReactionFigureInputsTest, DeadLoadAlongReach) {
    g_ShapeData.overhangLeft = 1.0;
    g_ShapeData.span = 10.0;
    g_ShapeData.adjacentSpan = 8.0;
    for (const bool whole : {false, true}) {
        SCOPED_TRACE(whole);
        const ReactionFigureInput in = halvane::figure::DeadLoadAlongInput(g_ShapeData, whole, 5.0);
        EXPECT_EQ(in.code, 501);
        EXPECT_EQ(in.n, 3);
        ASSERT_EQ(in.loadCount, 1);
        EXPECT_EQ(in.loads[0].end, whole ? 19.0 : 11.0);
    }
}

TEST(ReactionBeamModel, SpansFirstMemberAndUnitSupport) {
    struct Case {
        int G;
        int n;
        bool piles;
        bool drawn;
        int spanCount;
        double span0;
        int first;
        int unit;
    };
    const double p[] = {0.0, 2.0, 4.5, 7.0, 9.0};
    const Case cases[] = {
        {1, 2, false, true, 1, 2.0, 0, 1},   // two girders, the second reacts: ① ②, unit at ②
        {1, 2, true, true, 1, 2.0, 0, 1},    // two piles: Ⅰ Ⅱ, unit at Ⅱ
        {4, 5, false, true, 1, 2.0, 3, 1},   // the last of five: ④ ⑤, unit at ⑤
        {2, 5, false, true, 2, 2.5, 1, 1},
        {0, 5, false, true, 1, 2.0, 0, 0},
        {0, 1, false, false, 0, 0.0, 0, 0},  // one member: no figure
        {5, 5, false, false, 0, 0.0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.G * 10 + c.n);
        halvane::figure::ReactionBeam beam;
        EXPECT_EQ(halvane::figure::ReactionBeamModel(c.G, c.n, p, c.piles, beam), c.drawn);
        EXPECT_EQ(beam.spanCount, c.spanCount);
        EXPECT_DOUBLE_EQ(beam.spans[0], c.span0);
        EXPECT_EQ(beam.firstMember, c.first);
        EXPECT_EQ(beam.unitSupport, c.unit);
    }
}

// Girders at 0, 2.5, 5.0, 7.5 m: the beam of the reaction at each girder,
// numbered from its first girder, with the unit ordinate on the girder the
// record names; a girder the deck lacks gives no beam.
TEST_F(ReactionFigureInputsTest, GirderReactionBeamAroundTheRecordsGirder) {
    SetSupportShape({0.0, 2.5, 5.0, 7.5}, {}, 0);
    struct Case {
        int g;
        int code;
        int n;
        int unit;
    };
    const Case cases[] = {{0, 0, 1, 0}, {1, 0, 2, 1}, {2, 1, 2, 1}, {3, 2, 1, 1}, {4, 0, 0, 0}, {-1, 0, 0, 0}};
    auto record = std::make_unique<SGirderCaseRecord>();
    auto block = std::make_unique<SGirderFreeLoadResult>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.g);
        record->girder[0] = c.g;
        block->girder = c.g;
        for (const ReactionFigureInput& in : {halvane::figure::GirderLiveReactionInput(g_ShapeData, reactionInputProject().loadConditions, *record, 1, 0),
                                              halvane::figure::GirderFreeReactionInput(g_ShapeData, *block, 0)}) {
            EXPECT_EQ(in.n, c.n);
            if (c.n == 0)
                continue;
            EXPECT_EQ(in.code, c.code);
            EXPECT_EQ(in.influenceCode, c.unit);
            EXPECT_DOUBLE_EQ(in.spans[0], 2.5);
            EXPECT_TRUE(in.influence);
            EXPECT_FALSE(in.supportMarks);
        }
    }
    // Two girders: the second one's beam is still the one span ① to ②.
    SetSupportShape({0.0, 3.0}, {}, 0);
    record->girder[0] = 1;
    const ReactionFigureInput two = halvane::figure::GirderLiveReactionInput(g_ShapeData, reactionInputProject().loadConditions, *record, 1, 0);
    EXPECT_EQ(two.n, 1);
    EXPECT_EQ(two.code, 0);
    EXPECT_EQ(two.influenceCode, 1);
    EXPECT_DOUBLE_EQ(two.spans[0], 3.0);
}

// Which slots of the record's entries become the loads, by listing kind,
// direction and crawler load mode; the second parts of the L loads read the
// second load set (its girder and count too).
TEST_F(ReactionFigureInputsTest, GirderLiveReactionLoadsByKind) {
    auto record = std::make_unique<SGirderCaseRecord>();
    record->girder[0] = 0;
    record->girder[1] = 2;
    record->acrossCount[0] = 1;
    record->acrossCount[1] = 1;
    const double entry[kGirderEntryValues] = {0.5, 1.5, 2.0, 3.0, 0.0, 0.25, 0.75, 4.0, 0.0, 0.0};
    std::copy(entry, entry + kGirderEntryValues, record->across[0]);
    enum Shape { Point, Uniform, Varying };
    struct Case {
        int kind;
        int direction;
        int crawlerMode;
        Shape shape;
        bool influence;
        int firstGirder;   // the beam's code
        double start, end, q1, q2;
    };
    const Case cases[] = {
        {1, 0, 0, Point, true, 0, 0.5, 0.0, 1.5, 1.5},
        {8, 1, 1, Point, true, 0, 0.5, 0.0, 1.5, 1.5},
        {4, 0, 0, Uniform, true, 0, 0.5, 1.5, 2.0, 2.0},     // crawler distributed
        {4, 1, 1, Uniform, true, 0, 0.5, 1.5, 2.0, 2.0},     // orthogonal
        {6, 0, 1, Point, true, 0, 0.5, 0.0, 1.5, 1.5},       // crawler lines, parallel
        {5, 0, 1, Point, true, 0, 0.5, 0.0, 1.5, 1.5},
        {7, 0, 0, Uniform, true, 0, 0.5, 1.5, 2.0, 2.0},
        {5, 1, 1, Varying, false, 0, 0.5, 1.5, 2.0, 3.0},    // varying across: no single ordinate
        {9, 0, 0, Uniform, true, 0, 0.5, 1.5, 2.0, 2.0},
        {14, 1, 0, Uniform, true, 0, 0.5, 1.5, 2.0, 2.0},
        {13, 0, 0, Uniform, true, 1, 0.25, 0.75, 4.0, 4.0},  // second part: girder 2, slots 5 to 7
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.direction << " " << c.crawlerMode);
        g_CalcConditions.crawlerLoadMode = c.crawlerMode;
        const ReactionFigureInput in = halvane::figure::GirderLiveReactionInput(g_ShapeData, reactionInputProject().loadConditions, *record, c.kind, c.direction);
        EXPECT_EQ(in.code, c.firstGirder);
        EXPECT_EQ(in.pointLoads, c.shape == Point);
        EXPECT_EQ(in.influence, c.influence);
        ASSERT_EQ(in.loadCount, 1);
        EXPECT_EQ(in.loads[0].start, c.start);
        EXPECT_EQ(in.loads[0].startIntensity, c.q1);
        EXPECT_EQ(in.loads[0].endIntensity, c.q2);
        if (c.shape != Point) {
            EXPECT_EQ(in.loads[0].end, c.end);
        }
    }
}

// The arbitrary loads across by part: each part reads its own list, the
// varying load across draws no influence line; the count is bounded by the
// list.
TEST_F(ReactionFigureInputsTest, GirderFreeReactionLoadsByPart) {
    auto block = std::make_unique<SGirderFreeLoadResult>();
    block->girder = 1;
    for (int& n : block->count)
        n = 1;
    block->pointAcross[0][0] = 0.5;
    block->pointAcross[0][1] = 10.0;
    const double uniform[5] = {0.5, 2.0, 1.0, 0.0, 0.0};
    const double varying[5] = {1.0, 3.0, 2.0, 4.0, 0.0};
    const double along[5] = {1.5, 2.5, 6.0, 9.0, 0.0};
    std::copy(uniform, uniform + 5, block->uniformAcross[0]);
    std::copy(varying, varying + 5, block->varyingAcrossAcross[0]);
    std::copy(along, along + 5, block->varyingAlongAcross[0]);
    struct Case {
        int part;
        bool point;
        bool influence;
        double start, q1, q2;
    };
    const Case cases[] = {
        {0, true, true, 0.5, 10.0, 10.0},
        {1, false, true, 0.5, 1.0, 1.0},
        {2, false, false, 1.0, 2.0, 4.0},
        {3, false, true, 1.5, 6.0, 6.0},   // varying along the girders: uniform across them
        {9, false, true, 1.5, 6.0, 6.0},   // past the last part: the last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        const ReactionFigureInput in = halvane::figure::GirderFreeReactionInput(g_ShapeData, *block, c.part);
        EXPECT_EQ(in.pointLoads, c.point);
        EXPECT_EQ(in.influence, c.influence);
        ASSERT_EQ(in.loadCount, 1);
        EXPECT_EQ(in.loads[0].start, c.start);
        EXPECT_EQ(in.loads[0].startIntensity, c.q1);
        EXPECT_EQ(in.loads[0].endIntensity, c.q2);
    }
    block->count[0] = 1000;
    for (int i = 0; i < kMaxFreeLoads; ++i) {
        block->pointAcross[i][0] = 0.2 * i;
        block->pointAcross[i][1] = 1.0;
    }
    EXPECT_EQ(halvane::figure::GirderFreeReactionInput(g_ShapeData, *block, 0).loadCount, kMaxFreeLoads);
}
