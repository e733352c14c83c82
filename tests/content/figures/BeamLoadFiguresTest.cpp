// The loaded beams of the floor-system and main-girder load figures, read
// from their records alone: which record slots make the loads under each
// calculation condition, which span or segment model carries them, and
// where a record names no beam of the structure.

#include "content/figures/BeamLoadFigures.h"
#include "content/figures/FigurePage.h"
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
halvane::figure::FigureRecords loadedBeamProject() { return halvane::figure::ProjectFigureRecords(g_CurrentCheck); }

} // namespace

namespace {

class BeamLoadFiguresTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        SetSupportShape({0.0, 2.5, 6.0}, {}, 0);
        g_ShapeData.overhangLeft = 1.0;
        g_ShapeData.span = 8.0;
        g_ShapeData.adjacentSpan = 7.0;
        g_ShapeData.overhangRight = 1.5;
    }
    void TearDown() override { ProjectDocument::ResetDesignData(); }
};

// Slot j of row i holds 10 * (i + 1) + j, so a load tells which slots it
// was read from.
template <std::size_t Rows, std::size_t Width>
void numberRows(double (&rows)[Rows][Width]) {
    for (std::size_t i = 0; i < Rows; ++i)
        for (std::size_t j = 0; j < Width; ++j)
            rows[i][j] = 10.0 * static_cast<double>(i + 1) + static_cast<double>(j);
}

struct Read {
    bool point;
    int start;   // slot of the start, of the end and of the two intensities in the first row
    int end;
    int q1;
    int q2;
};

void expectFirstLoad(const ReactionFigureInput& in, const Read& r) {
    ASSERT_GE(in.loadCount, 1);
    EXPECT_EQ(in.pointLoads, r.point);
    const SBeamLoad& l = in.loads[0];
    EXPECT_EQ(l.isPoint, r.point ? 1 : 0);
    EXPECT_DOUBLE_EQ(l.start, 10.0 + r.start);
    if (!r.point) {
        EXPECT_DOUBLE_EQ(l.end, 10.0 + r.end);
    }
    EXPECT_DOUBLE_EQ(l.startIntensity, 10.0 + r.q1);
    EXPECT_DOUBLE_EQ(l.endIntensity, 10.0 + r.q2);
}

} // namespace

// The loads across a floor span by listing kind, wheel mode, crawler load
// mode and direction; the old L load's second part reads its own load set.
TEST_F(BeamLoadFiguresTest, FloorLiveLoadsByKindAndCondition) {
    struct Case {
        int kind;
        int direction;
        int wheelMode;
        int crawlerMode;
        Read read;
    };
    const Case cases[] = {
        {1, 0, 0, 0, {false, 0, 1, 5, 5}}, {2, 0, 0, 0, {true, 0, 0, 1, 1}},  {2, 1, 1, 0, {false, 0, 1, 5, 5}},
        {4, 0, 0, 0, {false, 0, 1, 4, 4}}, {4, 1, 0, 0, {false, 0, 1, 5, 5}}, {4, 0, 0, 1, {true, 0, 0, 3, 3}},
        {6, 1, 0, 1, {false, 0, 1, 2, 2}}, {5, 1, 0, 0, {false, 0, 1, 6, 7}}, {7, 0, 0, 1, {true, 0, 0, 4, 4}},
        {7, 1, 0, 1, {false, 0, 1, 2, 3}}, {10, 0, 0, 0, {false, 0, 1, 2, 2}}, {11, 0, 0, 0, {false, 5, 6, 9, 9}},
        {12, 1, 0, 0, {false, 0, 1, 4, 4}},
    };
    auto record = std::make_unique<SFloorCaseRecord>();
    numberRows(record->rows);
    record->spacingIndex[0] = 1;
    record->spacingIndex[1] = 0;
    record->loadCount[0] = 2;
    record->loadCount[1] = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " direction " << c.direction);
        g_CalcConditions.tLoadWheelMode = c.wheelMode;
        g_CalcConditions.crawlerLoadMode = c.crawlerMode;
        const ReactionFigureInput in = halvane::figure::FloorLiveLoadInput(g_ShapeData, loadedBeamProject().loadConditions, *record, c.kind, c.direction);
        const int set = c.kind == 11 ? 1 : 0;
        EXPECT_EQ(in.code, set == 1 ? 0 : 1);
        ASSERT_EQ(in.n, 1);
        EXPECT_DOUBLE_EQ(in.spans[0], set == 1 ? 2.5 : 3.5);
        EXPECT_EQ(in.loadCount, record->loadCount[set]);
        EXPECT_TRUE(in.supportMarks);
        EXPECT_FALSE(in.influence);
        EXPECT_FALSE(in.fixedRightEnd);
        expectFirstLoad(in, c.read);
    }
    // The second parts of the A and B L loads draw the bare span; a span the
    // structure lacks draws nothing.
    EXPECT_EQ(halvane::figure::FloorLiveLoadInput(g_ShapeData, loadedBeamProject().loadConditions, *record, 13, 0).loadCount, 0);
    EXPECT_EQ(halvane::figure::FloorLiveLoadInput(g_ShapeData, loadedBeamProject().loadConditions, *record, 13, 0).n, 1);
    record->spacingIndex[0] = 2;
    EXPECT_EQ(halvane::figure::FloorLiveLoadInput(g_ShapeData, loadedBeamProject().loadConditions, *record, 1, 0).n, 0);
}

// Along the girder: the segment model gives the spans and the wall of the
// overhangs alone; the L loads' second parts read the second count.
TEST_F(BeamLoadFiguresTest, GirderLiveLoadsBySegmentModel) {
    struct Case {
        int model;
        int kind;
        int direction;
        int crawlerMode;
        int spans;
        double first;
        bool wall;
        Read read;
    };
    const Case cases[] = {
        {0, 1, 0, 0, 1, 1.0, true, {true, 0, 0, 1, 1}},   {1, 4, 1, 1, 1, 8.0, false, {true, 0, 0, 1, 1}},
        {2, 4, 1, 0, 1, 7.0, false, {false, 0, 1, 2, 2}}, {3, 5, 0, 1, 1, 1.5, true, {false, 0, 1, 2, 3}},
        {4, 7, 1, 1, 2, 1.0, false, {true, 0, 0, 1, 1}},  {5, 11, 0, 0, 2, 1.5, false, {false, 3, 4, 5, 5}},
        {1, 15, 0, 0, 1, 8.0, false, {false, 5, 6, 7, 7}},
    };
    auto record = std::make_unique<SGirderCaseRecord>();
    numberRows(record->along);
    record->alongCount[0] = 3;
    record->alongCount[1] = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << " kind " << c.kind);
        g_CalcConditions.crawlerLoadMode = c.crawlerMode;
        record->segmentModel = c.model;
        const ReactionFigureInput in = halvane::figure::GirderLiveLoadInput(g_ShapeData, loadedBeamProject().loadConditions, *record, c.kind, c.direction);
        // The right overhang's beam is drawn as the left one's, from its tip.
        EXPECT_EQ(in.code, 100 + (c.model == 5 ? 4 : c.model));
        ASSERT_EQ(in.n, c.spans);
        EXPECT_DOUBLE_EQ(in.spans[0], c.first);
        EXPECT_EQ(in.fixedRightEnd, c.wall);
        expectFirstLoad(in, c.read);
    }
    // No figure for another model or a case without loads.
    record->segmentModel = 6;
    EXPECT_EQ(halvane::figure::GirderLiveLoadInput(g_ShapeData, loadedBeamProject().loadConditions, *record, 1, 0).n, 0);
    record->segmentModel = 1;
    record->alongCount[0] = 0;
    EXPECT_EQ(halvane::figure::GirderLiveLoadInput(g_ShapeData, loadedBeamProject().loadConditions, *record, 1, 0).n, 0);
}

// The arbitrary loads by part, across a floor span and along the girder;
// a part out of range reads as the last one.
TEST_F(BeamLoadFiguresTest, FreeLoadsByPart) {
    auto floor = std::make_unique<SFloorFreeLoadBlock>();
    numberRows(floor->pointRows);
    numberRows(floor->uniformRows);
    numberRows(floor->varyingAcrossRows);
    numberRows(floor->varyingAlongRows);
    floor->spacingIndex = 0;
    floor->pointCount = floor->uniformCount = floor->varyingAcrossCount = floor->varyingAlongCount = 2;
    auto girder = std::make_unique<SGirderFreeLoadResult>();
    numberRows(girder->pointAlong);
    numberRows(girder->uniformAlong);
    numberRows(girder->varyingAcrossAlong);
    numberRows(girder->varyingAlongAlong);
    girder->segmentModel = 0;
    for (int& n : girder->count2)
        n = 2;
    const Read floorReads[] = {{true, 0, 0, 1, 1}, {false, 0, 1, 5, 5}, {false, 0, 1, 6, 7}, {false, 0, 1, 6, 6},
                               {false, 0, 1, 6, 6}};
    const Read girderReads[] = {{true, 0, 0, 1, 1}, {false, 0, 1, 2, 2}, {false, 0, 1, 2, 2}, {false, 0, 1, 2, 3},
                                {false, 0, 1, 2, 3}};
    for (int part = 0; part < 5; ++part) {
        SCOPED_TRACE(part);
        const ReactionFigureInput across = halvane::figure::FloorFreeLoadInput(g_ShapeData, *floor, part);
        EXPECT_EQ(across.n, 1);
        EXPECT_EQ(across.loadCount, 2);
        expectFirstLoad(across, floorReads[part]);
        const ReactionFigureInput along = halvane::figure::GirderFreeLoadInput(g_ShapeData, *girder, part);
        EXPECT_EQ(along.code, 100);
        EXPECT_TRUE(along.fixedRightEnd);
        EXPECT_EQ(along.loadCount, 2);
        expectFirstLoad(along, girderReads[part]);
    }
    // Counts beyond the records are bounded to them.
    floor->pointCount = 1000;
    EXPECT_EQ(halvane::figure::FloorFreeLoadInput(g_ShapeData, *floor, 0).loadCount, kMaxFreeLoads);
}
