/*
 * Checks how many lines each calculated result adds to an item of the report. The tests write
 * result fields straight into the global design records and read them back through
 * RecordResultCounts, either directly or by way of LineCounters, which turns counts into item
 * heights. First come single heights with hand-worked sums, then damaged counts and indexes
 * outside the arrays. Last, two example projects are loaded, calculated and paged. Since the
 * records are global, each test depends on the fixture's reset, and forEachResultItem fixes one
 * visiting order so that two passes over the same check can be compared entry by entry.
 */
#include "content/counts/RecordResultCounts.h"

#include "content/counts/LineCounters.h"
#include "content/pages/PageCursor.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/UnitSystem.h"
#include "engine/CheckOutcome.h"
#include "engine/substructure/GirderSupport.h"
#include "engine/substructure/PileBearing.h"
#include "engine/substructure/PileReaction.h"
#include "engine/superstructure/FloorSystem.h"
#include "engine/superstructure/MainGirder.h"
#include "content/pages/ReportPageList.h"
#include "engine/CalcPrechecks.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Gives each test empty design records, one member per check and three girders. The records, unit
// systems and current check are globals shared by the whole test program, so what a test changes
// there would otherwise reach the next one.
class RecordResultCountsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_unitSystem = g_UnitSystem;
        m_dataUnitSystem = g_DataUnitSystem;
        m_check = g_CurrentCheck;
        // The reset comes before the member and girder counts are written, so these stand whatever
        // the reset clears.
        ProjectDocument::ResetDesignData();
        for (int& m : g_CheckMemberCount)
            m = 1;
        g_ShapeData.girderCount = 3;
    }
    void TearDown() override {
        ProjectDocument::ResetDesignData();
        // The saved values go back after the reset, so that the reset cannot have the last word on
        // them.
        g_UnitSystem = m_unitSystem;
        g_DataUnitSystem = m_dataUnitSystem;
        g_CurrentCheck = m_check;
    }

    // Holds no copy of the results: the tests write to the global records after it is constructed
    // and expect its next call to show the new value.
    RecordResultCounts m_results;

private:
    int m_unitSystem = 0;
    int m_dataUnitSystem = 0;
    int m_check = 0;
};

// ---- item heights from the records ----

struct ItemCase {
    const char* name;
    // Selects the counters through ForCheck and is also written to g_CurrentCheck, so both name
    // the same check while the height is counted.
    int check;
    // Stored as the member count of that check alone; the other checks keep what they had.
    int members;
    void (*set)();                          // writes the few result fields the count reads
    // A plain function pointer, as is the setter, so the lambdas in the table must not capture
    // anything. They reach the records through the globals and the counters through the argument.
    int (*count)(const LineCounters&);
    // The whole height in lines, fixed parts included. The sums written above the cases show which
    // term comes from the record.
    int want;
};

// The number that opens most names is the item number forEachResultItem passes on for the same
// counter. A case sets only the fields it names and relies on the rest of the records being zero.
// Where a record has two similar counts, both are set to different numbers, so that reading the
// wrong one changes the height.
const ItemCase kItemCases[] = {
    // 2 + 0 + (5 + 3) + 12 + 20: kind 11 reads the second load count of record 9.
    {"21 old L-load uniform part", 0, 1,
     [] {
         // The first count is the decoy here: reading 2 where 5 belongs would give 2 + 0 + (2 + 3)
         // + 12 + 20 = 39 and not 42.
         g_FloorResults[1].caseRecords[0][9][0].loadCount[0] = 2;
         g_FloorResults[1].caseRecords[0][9][0].loadCount[1] = 5;
     },
     [](const LineCounters& c) { return c.CountLiveMomentShearLines(0, 11, 0, 1, 1, 1); }, 42},
    // 2 + 0 + (4 + 3) + 3 + 20 with concentrated wheel loads.
    {"21 A T-load, four loads", 0, 1, [] { g_FloorResults[0].caseRecords[0][1][0].loadCount[0] = 4; },
     [](const LineCounters& c) { return c.CountLiveMomentShearLines(0, 2, 0, 0, 1, 0); }, 32},
    // 2 + 2 + 31 + 6 + 3.
    {"90 loads varying across", 0, 2, [] { g_FloorResults[1].freeLoadBlocks[1].varyingAcrossCount = 6; },
     [](const LineCounters& c) { return c.CountFloorFreeLoadMomentShearLines(1, 1, 2, 0, 0); }, 44},
    {"90 total of two parts", 0, 1,
     [] {
         // Two sums differ from zero, one of them negative, and the height is 5; the next case has
         // a single one and gets 4. A negative sum therefore counts as a part just as a positive
         // one does.
         g_FloorResults[0].freeLoadBlocks[0].partSum[0] = 1.5;
         g_FloorResults[0].freeLoadBlocks[0].partSum[3] = -0.5;
     },
     [](const LineCounters& c) { return c.CountFloorFreeLoadMomentShearLines(0, 0, 4, 1, 1); }, 5},
    {"90 total of one part", 0, 1, [] { g_FloorResults[0].freeLoadBlocks[0].partSum[2] = 1.5; },
     [](const LineCounters& c) { return c.CountFloorFreeLoadMomentShearLines(0, 0, 4, 1, 1); }, 4},
    // 12 + 2 + 5 + (9 + 7): kind 13 reads the second reaction count of record 10.
    {"22 A L-load second part", 1, 1,
     [] {
         // Reading the first count, 3, would give 12 + 2 + 5 + (3 + 7) = 29, so 35 proves that the
         // 9 was taken.
         g_GirderResults.effect[0].caseRecords[1][10][0].acrossCount[0] = 3;
         g_GirderResults.effect[0].caseRecords[1][10][0].acrossCount[1] = 9;
     },
     [](const LineCounters& c) { return c.CountMainGirderLiveReactionLines(0, 13, 1, 0, 1, 1); }, 35},
    // 21 + 11 + 8.
    {"23 crawler lifting forwards", 1, 3, [] { g_GirderResults.effect[1].caseRecords[0][4][2].alongCount[0] = 11; },
     [](const LineCounters& c) { return c.CountMainGirderLiveMomentShearLines(2, 5, 0, 1, 0); }, 40},
    // 0 + 2 + 24 + 4 + 3: the member's first part carries its caption,
    // whichever part it is.
    {"91 loads varying along", 1, 2, [] { g_GirderResults.effect[0].freeLoads[1].count[3] = 4; },
     [](const LineCounters& c) { return c.CountMainGirderFreeReactionLines(0, 1, 3, 1, 0); }, 33},
    {"91 total of two parts", 1, 1,
     [] {
         // Parts 1 and 2 have a sum while part 0 has none, so the total must look at all the parts
         // and not stop at the first empty one.
         g_GirderResults.effect[1].freeLoads[0].effectSum[1] = 2.0;
         g_GirderResults.effect[1].freeLoads[0].effectSum[2] = 3.0;
     },
     [](const LineCounters& c) { return c.CountMainGirderFreeReactionLines(1, 0, 4, 1, 1); }, 5},
    {"92 loads varying along", 1, 1, [] { g_GirderResults.effect[1].freeLoads[0].count2[3] = 7; },
     [](const LineCounters& c) { return c.CountMainGirderFreeMomentShearLines(1, 0, 3, 0); }, 37},
    // 17 + (3 + 7): force rows 0 to 2 of the arbitrary loads, uncaptioned
    // while the check lists none.
    {"24 arbitrary loads", 2, 1,
     [] {
         // Row 0 is left at zero and still counts: rows 1 and 2 are filled, yet the height holds
         // three rows. A leading empty row must not end the table.
         g_GirderSupportResults.effect[1].freeLoads.forceRows[1][0] = 2.5;
         g_GirderSupportResults.effect[1].freeLoads.forceRows[2][0] = 5.0;
     },
     [](const LineCounters& c) { return c.CountGirderSupportMomentShearLines(0, 16, 0, 1, 0); }, 27},
    // 17 + (6 + 7): kind 14 is record 11.
    {"24 B L-load", 2, 1,
     [] {
         // Five rows are filled, 1 to 5, and the height has six, because row 0 belongs to the
         // table here as well.
         for (int row = 1; row <= 5; ++row)
             g_GirderSupportResults.effect[0].cases[1][11].forceRows[row][0] = row;
     },
     [](const LineCounters& c) { return c.CountGirderSupportMomentShearLines(0, 14, 1, 0, 1); }, 30},
    // 11 + 5 + (12 + 7): part 1 reads the second load count.
    {"27 L-load second part", 2, 1,
     [] {
         // The two counts differ on purpose. With 1 in place of 12 the height would be 11 + 5 + (1
         // + 7) = 24.
         g_GirderSupportResults.effect[1].cases[0][9].alongLoadCount = 1;
         g_GirderSupportResults.effect[1].cases[0][9].alongLoadCountCopy = 12;
     },
     [](const LineCounters& c) { return c.CountLiveReactionNthGirderLines(9, 0, 1, 1, 0); }, 35},
    // 11 + 5 + 28 + 5: a table of 27 rows goes on in a second table beside
    // the first, as tall as rows 27 and Σ with their header (4 rows).
    {"27 old T-load, 27 rows", 2, 1, [] { g_GirderSupportResults.effect[0].cases[1][0].alongLoadCount = 27; },
     [](const LineCounters& c) { return c.CountLiveReactionNthGirderLines(0, 1, 0, 0, 0); }, 49},
    // 11 + 5 + (10 + 14) from the intermediate-pile record.
    {"32 B T-load", 3, 1, [] { g_PileReactionResults.cases[1][2].alongLoadCount = 10; },
     [](const LineCounters& c) { return c.CountPileLiveReactionNthGirderLines(2, 1, 0); }, 40},
    {"34 truck crane working", 3, 1, [] { g_PileReactionResults.cases[1][7].pileRowCount = 6; },
     [](const LineCounters& c) { return c.CountPileMaxReactionLiveLines(7, 1, 0); }, 31},
    {"34 L-load first part", 3, 1, [] { g_PileReactionResults.cases[0][10].pileRowCount = 6; },
     [](const LineCounters& c) { return c.CountPileMaxReactionLiveLines(10, 0, 0); }, 0},
    {"35 total of two groups", 3, 1,
     [] {
         g_PileReactionResults.freeLoads.typeReactions[1] = 4.0;
         g_PileReactionResults.freeLoads.typeReactions[2] = 1.0;
     },
     // The heading, the symbols, the values and the total, one line each.
     [](const LineCounters& c) { return c.CountFreeReactionInfluenceLines(4, 0, 0, 0); }, 4},
    {"38 loads varying across", 3, 1, [] { g_PileReactionResults.freeLoads.pileRowCounts[2] = 3; },
     [](const LineCounters& c) { return c.CountPileMaxReactionFreeLines(2, 0); }, 28},
    // 19 + 4 + 6 from the maximum-shear block of the girder support.
    {"39 girder support", 2, 1, [] { g_GirderSupportResults.effect[1].freeLoads.entryCounts[2][0] = 4; },
     [](const LineCounters& c) { return c.CountFreeReactionNthGirderLines(0, 2, 0, 1); }, 29},
    {"39 intermediate piles", 3, 1, [] { g_PileReactionResults.freeLoads.rowCounts[1][3] = 2; },
     [](const LineCounters& c) { return c.CountFreeReactionNthGirderLines(1, 1, 3, 0); }, 16},
    {"351", 3, 1, [] { g_PileDeadReaction.d1RowCount = 4; },
     [](const LineCounters& c) { return c.CountPileDeadReactionMiscLines(); }, 30},
    {"352", 3, 1, [] { g_PileDeadReaction.d2RowCount = 1; },
     [](const LineCounters& c) { return c.CountPileDeadReactionSelfWeightLines(); }, 26},
    // 7 + 5 + 2 + 4: check 5 reads its own bearing results.
    {"555 pile check", 5, 2,
     [] {
         // Both records describe member 1 but hold different layer counts, 3 and 7, so the wanted
         // 18 can come from only one of them.
         g_PileBearingResults[0][1].layerCount = 3;
         g_PileBearingResults[1][1].layerCount = 7;
     },
     [](const LineCounters& c) { return c.CountUltimateBearingCalcLines(0, 1); }, 18},
    {"free rows, concentrated", 2, 1,
     [] {
         // An entry counts as a row when its position or its value is non-zero, and counting ends
         // at the first entry with neither. Entry 0 has a position only, entry 1 a value only,
         // entry 2 both, and entry 3 is empty, so the answer is 3 and entry 4 is not reached.
         SGirderSupportFreeLoadResult& r = g_GirderSupportResults.effect[1].freeLoads;
         r.pointLoadPositions[0] = 0.5;
         r.pointLoadValues[1] = 2.0;
         r.pointLoadPositions[2] = 1.5;
         r.pointLoadValues[2] = 2.0;
         r.pointLoadValues[4] = 2.0; // after the first empty row
     },
     [](const LineCounters& c) { return c.CountFreeLoadResultRows(1, 0); }, 3},
    {"free rows, varying across", 2, 1,
     [] {
         // Loads of this group take two entries each, start and end: entries 0 and 1 are the first
         // load, 2 and 3 the second. One non-zero number in either entry is enough, so position 0
         // and value 3 make two loads.
         SGirderSupportFreeLoadResult& r = g_GirderSupportResults.effect[0].freeLoads;
         r.acrossVaryingPositions[0] = 1.0;
         r.acrossVaryingValues[3] = 1.0; // the end entry of the second load
     },
     [](const LineCounters& c) { return c.CountFreeLoadResultRows(0, 2); }, 2},
    {"free rows, piles, first load empty", 3, 1,
     [] { g_PileReactionResults.freeLoads.acrossLists[1].values[2] = 3.0; },
     [](const LineCounters& c) { return c.CountPileFreeLoadResultRows(1); }, 0},
    {"free rows, piles, uniform", 3, 1,
     [] {
         // Twenty filled entries make ten loads, as a uniform load also takes a start and an end
         // entry. The i + 1 keeps the first position from being zero.
         for (int i = 0; i < 20; ++i)
             g_PileReactionResults.freeLoads.acrossLists[1].positions[i] = 0.5 * (i + 1);
     },
     [](const LineCounters& c) { return c.CountPileFreeLoadResultRows(1); }, 10},
};

TEST_F(RecordResultCountsTest, ItemHeightsReadTheirResultFields) {
    // No document is given, so the heights here can depend only on the globals and on m_results.
    // ForCheck later derives the counters for each case from this one object.
    const LineCounters counters(kCheckFloorSystem, nullptr, &m_results);
    for (const ItemCase& c : kItemCases) {
        SCOPED_TRACE(c.name);
        // Each case starts from empty records again; otherwise a field set by an earlier case,
        // such as a free-load sum, would add lines to a later one.
        ProjectDocument::ResetDesignData();
        g_CalcConditions = {}; // every selector 0: the shortest legends and formulas
        g_CalcConditions.floorDeckSteel = 1;   // H-steel floor beams: the floor the wanted counts describe
        g_ShapeData.girderCount = 3;
        g_CurrentCheck = c.check;
        g_CheckMemberCount[c.check] = c.members;
        // Must follow the reset, which would wipe these fields, and come before the count, which
        // reads them.
        c.set();
        EXPECT_EQ(c.count(counters.ForCheck(c.check)), c.want);
    }
}

// ---- damaged records ----

struct CountField {
    const char* name;
    // Points into a global record, so the address taken when the table is built stays good for the
    // whole run and the test can write through it.
    int32_t* field;
    int capacity;                         // rows the record can hold
    int (*read)(const ResultCounts&);     // at the field's own indexes
};

// Pointer and reader in a row must name the same element. For uniform loads, for example, effect
// 1, block 2 and uniformCount go with floorFreeLoadCount(1, 2, 1), where the last argument picks
// the kind of load: 0 is point, 1 uniform, 3 varying along.
const CountField kCountFields[] = {
    {"floor point loads", &g_FloorResults[0].freeLoadBlocks[4].pointCount, kMaxFreeLoads,
     [](const ResultCounts& r) { return r.floorFreeLoadCount(0, 4, 0); }},
    {"floor uniform loads", &g_FloorResults[1].freeLoadBlocks[2].uniformCount, kMaxFreeLoads,
     [](const ResultCounts& r) { return r.floorFreeLoadCount(1, 2, 1); }},
    {"floor varying along", &g_FloorResults[1].freeLoadBlocks[3].varyingAlongCount, kMaxFreeLoads,
     [](const ResultCounts& r) { return r.floorFreeLoadCount(1, 3, 3); }},
    {"girder free reaction", &g_GirderResults.effect[1].freeLoads[4].count[3], kMaxFreeLoads,
     [](const ResultCounts& r) { return r.girderFreeReactionLoadCount(1, 4, 3); }},
    {"pile free rows", &g_PileReactionResults.freeLoads.pileRowCounts[2], kPileRowCapacity,
     [](const ResultCounts& r) { return r.pileFreePileLoadCount(2); }},
};

// A count from a damaged file never runs past its table nor below 0: at
// worst a page break moves.
TEST_F(RecordResultCountsTest, CountsAreClampedToTheirTables) {
    for (const CountField& f : kCountFields) {
        SCOPED_TRACE(f.name);
        // Shows that the field starts at zero, so that what follows comes from the stored values
        // alone.
        EXPECT_EQ(f.read(m_results), 0);
        struct Value {
            int32_t stored;
            int want;
        };
        // Covers a count that passes unchanged, both sides of each limit and the two ends of the
        // integer range, where arithmetic done ahead of the clamp would overflow. The plain 7
        // needs a capacity of at least 7.
        const Value values[] = {{7, 7}, {-3, 0}, {INT32_MIN, 0}, {f.capacity, f.capacity},
                                {f.capacity + 1, f.capacity}, {INT32_MAX, f.capacity}};
        for (const Value& v : values) {
            *f.field = v.stored;
            EXPECT_EQ(f.read(m_results), v.want) << v.stored;
        }
        *f.field = 0;
    }
}

// One entry is filled per array, at indexes that differ from each other, so swapped indexes would
// land on a zero. The numbers are exact in binary and are only copied, which is why they are
// compared for equality.
TEST_F(RecordResultCountsTest, ValuesAndLoadListsComeFromTheirEntries) {
    g_GirderSupportResults.effect[1].freeLoads.acrossShares[3][7] = 1.25;
    g_PileReactionResults.freeLoads.acrossSums[2][5] = -2.5;
    EXPECT_EQ(m_results.girderSupportFreeGirderLoad(1, 3, 7), 1.25);
    EXPECT_EQ(m_results.pileFreeGirderLoad(2, 5), -2.5);

    // Group 2 of the support getter reads the list varying across; entry 13 is the end entry of
    // its seventh load, since 12 and 13 form a pair.
    g_GirderSupportResults.effect[1].freeLoads.acrossVaryingPositions[13] = 4.5;
    g_GirderSupportResults.effect[1].freeLoads.acrossVaryingValues[13] = 0.75;
    g_PileReactionResults.freeLoads.acrossLists[3].positions[19] = 6.0;
    g_PileReactionResults.freeLoads.acrossLists[3].values[19] = 1.5;
    double position = 0.0;
    double value = 0.0;
    m_results.girderSupportFreeLoad(1, 2, 13, &position, &value);
    EXPECT_EQ(position, 4.5);
    EXPECT_EQ(value, 0.75);
    // Writes into the same two variables, so leftovers of 4.5 and 0.75 from the call before would
    // show. Entry 19 is the last one the list holds; the next test asks for 20.
    m_results.pileFreeLoad(3, 19, &position, &value);
    EXPECT_EQ(position, 6.0);
    EXPECT_EQ(value, 1.5);

}

// |position| + |value| of a load-list entry; -1 shows an entry left unset.
double supportLoad(const ResultCounts& r, int caseIndex, int group, int i) {
    // If the getter returned without writing, the result would be 1 + 1 = 2, and a test expecting
    // 0 would fail. The getter must therefore set both outputs to zero even for an index it
    // rejects.
    double position = -1.0;
    double value = -1.0;
    r.girderSupportFreeLoad(caseIndex, group, i, &position, &value);
    // Magnitudes are added so that a position and a value of opposite sign cannot cancel to 0.
    return std::abs(position) + std::abs(value);
}

double pileLoad(const ResultCounts& r, int group, int i) {
    double position = -1.0;
    double value = -1.0;
    r.pileFreeLoad(group, i, &position, &value);
    return std::abs(position) + std::abs(value);
}

// Takes the record by reference so that an array keeps its type and sizeof covers all its
// elements, not a pointer.
template <typename T>
void fillBytes(T& record) {
    // The byte repeated makes an int of 0x3F3F3F3F, or 1061109567. It has to be positive: a
    // negative count would be clamped to 0 and look just like a rejected index.
    std::memset(static_cast<void*>(&record), 0x3F, sizeof record); // every int a huge count, every double non-zero
}

// Every index is checked: with every record full, a call outside the arrays
// still answers 0 instead of reading a neighbouring record.
TEST_F(RecordResultCountsTest, IndexesOutsideTheRecordsGiveZero) {
    // All the record groups are filled, not only the one being asked, so that a read running past
    // one array has a good chance of meeting non-zero bytes.
    fillBytes(g_FloorResults);
    fillBytes(g_GirderResults);
    fillBytes(g_GirderSupportResults);
    fillBytes(g_PileReactionResults);
    fillBytes(g_PileDeadReaction);
    fillBytes(g_PileBearingResults);
    const ResultCounts& r = m_results;
    // Inside, the fill shows; so a 0 below means the call stayed out.
    EXPECT_EQ(r.floorFreeLoadCount(1, 4, 3), kMaxFreeLoads);
    // kMaxGirders - 1 is the last girder inside; the table below asks for kMaxGirders itself, one
    // step further, and must get 0.
    EXPECT_NE(r.girderSupportFreeGirderLoad(1, 3, kMaxGirders - 1), 0.0);
    EXPECT_NE(r.pileFreeGirderLoad(3, kMaxGirders - 1), 0.0);

    struct Call {
        const char* name;
        // Counts and loads share this one return type; the counters' int results are multiplied by
        // 1.0 to fit it.
        double (*get)(const ResultCounts&);
    };
    // Each call has one index outside and the others inside, so a 0 can be put down to that index.
    // Most step just past the end, such as part 4 of 0 to 3 or entry 20 of 0 to 19; two use -1 for
    // the lower side.
    const Call calls[] = {
        {"floor free part", [](const ResultCounts& rc) { return 1.0 * rc.floorFreeLoadCount(0, 0, 4); }},
        {"floor free member", [](const ResultCounts& rc) { return 1.0 * rc.floorFreeLoadCount(0, 5, 0); }},
        {"girder free reaction", [](const ResultCounts& rc) { return 1.0 * rc.girderFreeReactionLoadCount(0, 0, 4); }},
        {"support load entry", [](const ResultCounts& rc) { return supportLoad(rc, 0, 0, 20); }},
        {"support load group", [](const ResultCounts& rc) { return supportLoad(rc, 0, 4, 0); }},
        {"support load case", [](const ResultCounts& rc) { return supportLoad(rc, -1, 0, 0); }},
        {"support share girder", [](const ResultCounts& rc) { return rc.girderSupportFreeGirderLoad(0, 0, kMaxGirders); }},
        {"support share group", [](const ResultCounts& rc) { return rc.girderSupportFreeGirderLoad(0, 4, 0); }},
        {"support share case", [](const ResultCounts& rc) { return rc.girderSupportFreeGirderLoad(2, 0, 0); }},
        {"pile free rows", [](const ResultCounts& rc) { return 1.0 * rc.pileFreePileLoadCount(-1); }},
        {"pile share girder", [](const ResultCounts& rc) { return rc.pileFreeGirderLoad(0, kMaxGirders); }},
        {"pile share group", [](const ResultCounts& rc) { return rc.pileFreeGirderLoad(4, 0); }},
        {"pile load entry", [](const ResultCounts& rc) { return pileLoad(rc, 0, 20); }},
        {"pile load group", [](const ResultCounts& rc) { return pileLoad(rc, 4, 0); }},
    };
    for (const Call& c : calls) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.get(r), 0.0);
    }
}

// ---- the example projects through the page list ----

// How much an item's height may grow by its result fields over the height
// with nothing calculated.
struct Growth {
    // Both bounds are inclusive. A low of 0 means that results may lengthen an item but not
    // shorten it.
    int low;
    int high;
};

// Negative, so that these two can never be mistaken for an item number: listResultItems skips
// them, while the height comparisons still cover them.
constexpr int kSupportFreeRows = -1; // row counters: listed by the viewer writers, not paged
constexpr int kPileFreeRows = -2;

// Every report item whose height reads the result records, for each member,
// case and part the sub-list builders list, with its growth bounds.
template <typename Visit>
void forEachResultItem(int check, const LineCounters& counters, Visit visit) {
    const LineCounters c = counters.ForCheck(check);
    // The count comes from a loaded project, so it is limited to the members the records can hold
    // before it is used as a loop bound.
    const int members = std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers);
    const int girders = std::clamp(g_ShapeData.girderCount, 0, kMaxGirders);
    switch (check) {
    case kCheckFloorSystem:
        // The order of these loops is part of the contract: callers run the function twice with
        // different counters and match the results by position.
        for (int m = 0; m < members; ++m)
            for (int e = 0; e < 2; ++e)
                for (int d = 0; d < 2; ++d)
                    for (int kind : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14})
                        visit(21, c.CountLiveMomentShearLines(m, kind, d, e, 1, 1), Growth{0, kMaxFloorSpanLoads});
        // Parts 0 to 3 are the kinds of free load and may each grow by a full list. Part 4 is
        // their total, which gains at most one line, as in the table's heights of 4 for one part
        // and 5 for two.
        for (int e = 0; e < 2; ++e)
            for (int m = 0; m < members; ++m)
                for (int part = 0; part <= 4; ++part)
                    visit(90, c.CountFloorFreeLoadMomentShearLines(e, m, part, 1, 1),
                          part == 4 ? Growth{0, 1} : Growth{0, kMaxFreeLoads});
        break;
    case kCheckMainGirder:
        for (int m = 0; m < members; ++m)
            for (int e = 0; e < 2; ++e)
                for (int d = 0; d < 2; ++d)
                    for (int kind = 1; kind <= 15; ++kind) {
                        visit(22, c.CountMainGirderLiveReactionLines(m, kind, d, e, 1, 1),
                              Growth{0, kGirderPieceCapacity});
                        visit(23, c.CountMainGirderLiveMomentShearLines(m, kind, d, e, 1),
                              Growth{0, kGirderPieceCapacity});
                    }
        for (int e = 0; e < 2; ++e)
            for (int m = 0; m < members; ++m)
                for (int part = 0; part <= 4; ++part) {
                    visit(91, c.CountMainGirderFreeReactionLines(e, m, part, 1, 1),
                          part == 4 ? Growth{0, 1} : Growth{0, kMaxFreeLoads});
                    visit(92, c.CountMainGirderFreeMomentShearLines(e, m, part, 1), Growth{0, kMaxFreeLoads});
                }
        break;
    case kCheckGirderSupport:
        for (int e = 0; e < 2; ++e)
            for (int d = 0; d < 2; ++d) {
                for (int kind = 1; kind <= 16; ++kind)
                    visit(24, c.CountGirderSupportMomentShearLines(0, kind, d, e, 1), Growth{0, kForceRowCapacity});
                // Kinds start at 0 here and are record numbers as they stand: the table's case for
                // kind 9 fills cases[0][9]. Item 24 above counts its kinds from 1, and its kind 14
                // reads record 11, so the two numberings must not be mixed.
                for (int kind = 0; kind < kLiveLoadKindCount; ++kind)
                    for (int part = 0; part < 2; ++part)
                        visit(27, c.CountLiveReactionNthGirderLines(kind, d, e, part, 1),
                              Growth{0, kAlongRowCapacity});
            }
        for (int caseIndex = 0; caseIndex < 2; ++caseIndex)
            for (int group = 0; group < 4; ++group) {
                for (int g = 0; g < girders; ++g)
                    visit(39, c.CountFreeReactionNthGirderLines(g, g, group, caseIndex), Growth{0, kMaxFreeLoads});
                // Point loads in group 0 use one entry per row, while a load of the other groups
                // takes two, so the same list can give group 0 twice as many rows.
                visit(kSupportFreeRows, c.CountFreeLoadResultRows(caseIndex, group),
                      Growth{0, group == 0 ? 2 * kMaxFreeLoads : kMaxFreeLoads});
            }
        break;
    case kCheckIntermediatePile:
        visit(351, c.CountPileDeadReactionMiscLines(), Growth{0, kPileRowCapacity});
        visit(352, c.CountPileDeadReactionSelfWeightLines(), Growth{0, 10});
        for (int d = 0; d < 2; ++d)
            for (int kind = 0; kind < kLiveLoadKindCount; ++kind)
                for (int part = 0; part < 2; ++part) {
                    visit(32, c.CountPileLiveReactionNthGirderLines(kind, d, part), Growth{0, kPileAlongRowCapacity});
                    visit(34, c.CountPileMaxReactionLiveLines(kind, d, part), Growth{0, kPileRowCapacity});
                }
        for (int group = 0; group < 4; ++group) {
            visit(38, c.CountPileMaxReactionFreeLines(group, 1), Growth{0, kPileRowCapacity});
            for (int g = 0; g < girders; ++g)
                visit(39, c.CountFreeReactionNthGirderLines(g, g, group, 0), Growth{0, kMaxFreeLoads});
            visit(kPileFreeRows, c.CountPileFreeLoadResultRows(group),
                  Growth{0, group == 0 ? 2 * kMaxFreeLoads : kMaxFreeLoads});
        }
        // Only the total, argument 4, is visited for this item, which is why its bound is a single
        // line.
        visit(35, c.CountFreeReactionInfluenceLines(4, 1, 0, 1), Growth{0, 1});
        break;
    case kCheckEmbedment:
    case kCheckPile:
        // Both checks share this item and pass the same arguments; which bearing results are read
        // follows from the check given to ForCheck above.
        for (int m = 0; m < members; ++m)
            visit(555, c.CountUltimateBearingCalcLines(0, m), Growth{0, kMaxSoilLayers});
        break;
    default:
        break;
    }
}

// Lists the result items of a check as a page builder would, by the
// report's own line counters.
void listResultItems(ReportPageList& report, const int* /*flags*/, int* entry, int* page, int check) {
    PageCursor cursor(report, entry, page, check);
    forEachResultItem(check, report.lineCounters(), [&cursor](int item, int lines, Growth) {
        if (item < 0)
            return;
        // The height has to be placed before the item is appended, because append needs the blank
        // value that place returns.
        const int blank = cursor.place(lines, true);
        cursor.append(item, static_cast<ReportItem>(item), 0, blank);
    });
}

struct ItemHeight {
    int item;
    int lines;
    Growth growth;
};

// Flattens the visits into a list in visiting order. Two lists for the same check match index by
// index as long as the member and girder counts do not change between the calls.
std::vector<ItemHeight> itemHeights(int check, const LineCounters& counters) {
    std::vector<ItemHeight> heights;
    forEachResultItem(check, counters,
                      [&heights](int item, int lines, Growth growth) { heights.push_back({item, lines, growth}); });
    return heights;
}

// One past the last check that forEachResultItem has a case for, as an upper loop bound. Raising
// it needs a new case there, since a check without items fails the test for an empty list.
constexpr int kListedChecks = kCheckPile + 1;

// Through the calculate command's own path; the states it leaves are put
// back, the counts read only the records.
void calculateChecks() {
    // Runs over all design checks, not only the listed ones, in rising order. The helper returns
    // void because the ASSERT macros require it.
    for (int check = 0; check < kDesignCheckCount; ++check)
        ASSERT_FALSE(calculateCheck(check).refused()) << check;
    for (int& state : g_CheckState)
        state = 0;
}

TEST_F(RecordResultCountsTest, ExampleProjectsPageByTheirResults) {
    for (const char* name : {"jetty-si.pzs", "deck-conventional.pzm"}) {
        SCOPED_TRACE(name);
        auto document = std::make_unique<ProjectDocument>();
        ASSERT_EQ(testsupport::LoadProjectFile(*document, std::string(HALVANE_SOURCE_DIR) + "/examples/" + name), LoadStatus::Ok);
        calculateChecks();

        // Every height within its item's bounds. (Items built as report
        // content read the results from the records themselves, whatever
        // counts they are given, so they show no growth here.)
        const LineCounters real(kCheckFloorSystem, document.get(), &m_results);
        // Without a results source the counters give the heights of a project with nothing
        // calculated. They share the document with the real counters, so the difference between
        // the two is due to the results alone.
        const LineCounters empty(kCheckFloorSystem, document.get(), nullptr);
        for (int check = 0; check < kListedChecks; ++check) {
            SCOPED_TRACE(check);
            g_CurrentCheck = check;
            const std::vector<ItemHeight> got = itemHeights(check, real);
            const std::vector<ItemHeight> base = itemHeights(check, empty);
            // Stops the test here, as the loop below indexes both lists with the same i.
            ASSERT_EQ(got.size(), base.size());
            // An empty list would let the loop below pass without comparing anything.
            ASSERT_FALSE(got.empty());
            for (size_t i = 0; i < got.size(); ++i) {
                SCOPED_TRACE(got[i].item);
                const int growth = got[i].lines - base[i].lines;
                EXPECT_GE(growth, got[i].growth.low);
                EXPECT_LE(growth, got[i].growth.high);
            }
        }

        // The report's own counters read the records without being told to.
        ReportPageList report(*document);
        // Each listed check gets the test's own builder and is switched on. The state has to be
        // set again because calculateChecks left every state at 0.
        for (int check = 0; check < kListedChecks; ++check) {
            report.SetPageBuilder(check, listResultItems);
            document->m_outputInclude[check] = 1;
            g_CheckState[check] = 2;
        }
        // Input data and the summary are turned off, so the first listed item is expected to open
        // page 1.
        document->m_viewerOutput = 1;
        document->m_outputInputData = 0;
        document->m_outputSummary = 0;
        const int lastPage = report.BuildPageList();
        const int count = report.reportItemCount();
        // Guards the count - 1 index below. The upper limit is strict, since a list filled to its
        // last slot could not be told from one that was cut short.
        ASSERT_GT(count, 0);
        ASSERT_LT(count, kMaxReportItems);
        EXPECT_EQ(document->m_reportItems[0].page, 1);
        EXPECT_EQ(document->m_reportItems[count - 1].page, lastPage);
        for (int i = 1; i < count; ++i) {
            // Pages and checks may repeat from one item to the next but must not go back: items
            // sharing a page are fine, as are several items of one check.
            ASSERT_GE(document->m_reportItems[i].page, document->m_reportItems[i - 1].page) << i;
            ASSERT_GE(document->m_reportItems[i].check, document->m_reportItems[i - 1].check) << i;
        }

        // The list's counters are those over the records, check by check.
        for (int check = 0; check < kListedChecks; ++check) {
            SCOPED_TRACE(check);
            g_CurrentCheck = check;
            // The report was constructed from the document alone, so equal heights prove that it
            // found the records by itself. Unlike the growth test, this one allows no margin: one
            // line of difference would move page breaks.
            const std::vector<ItemHeight> listed = itemHeights(check, report.lineCounters());
            const std::vector<ItemHeight> recorded = itemHeights(check, real);
            ASSERT_EQ(listed.size(), recorded.size());
            for (size_t i = 0; i < listed.size(); ++i)
                EXPECT_EQ(listed[i].lines, recorded[i].lines) << listed[i].item;
        }
    }
}

} // namespace
