/*
 * Fills the global design inputs and result records with small known values, asks LineCounters how
 * many lines a listing item takes, and compares the answer with a literal height. The fixture owns
 * a document and a fake source of arbitrary-load entries and hands both to one LineCounters, from
 * which counters() derives one for the check in g_CurrentCheck. Most inputs are globals, so the
 * order counts: SetUp, then the current check and its member count, then the settings of the case,
 * and the count last. Two tables of cases cover the item heights; the other tests cover the
 * mapping from load kind to record, the detailed-output option, the end of the arbitrary-load
 * rows, and counters without a document or with a check out of range.
 */
#include "content/counts/LineCounters.h"

#include "content/sections/GirderSupportContent.h"
#include "content/sections/ListingKinds.h"
#include "engine/CheckOutcome.h"

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"
#include "content/counts/ResultCounts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

namespace {

// A main-girder case record of member 0, moment, loaded parallel; cleared
// first, since the records outlive a test.
SGirderCaseRecord& girderRecord(int record) {
    // Wipes the results of the whole main girder, not just the record asked for. A setup that
    // calls this twice keeps only what it wrote after the second call, and anything else it needs
    // in g_GirderResults has to be written after the call too. The memset also relies on the
    // records being plain data.
    std::memset(&g_GirderResults, 0, sizeof g_GirderResults);
    return g_GirderResults.effect[0].caseRecords[0][record][0];
}

// The load lists of the girder-support arbitrary loads, set by the test.
class FakeResults : public ResultCounts {
public:
    // Zero-initialized, and a pair of zeros is what the counters take for an empty row, so a test
    // writes only the entries it wants counted.
    double freeLoads[4][20][2] = {}; // [group][entry]{position, value}

    // Ignores its first argument, so the same loads answer for whichever one is asked about.
    // Neither index is checked: group has to stay within 0 to 3 and i within 0 to 19.
    void girderSupportFreeLoad(int, int group, int i, double* position, double* value) const override {
        *position = freeLoads[group][i][0];
        *value = freeLoads[group][i][1];
    }
};

// Brings the globals to a known state around a test. SetUp can be run again in the middle of a
// test, and the table-driven tests do so before each case; TearDown runs once, after the last
// case.
class LineCountersTest : public ::testing::Test {
protected:
    // Leaves g_CurrentCheck alone, so a test sets it before calling counters(). The statements
    // here touch only the member counts, conditions, unit system, parts of the shape and the first
    // live-load switches; a case that depends on other input writes it in its own setup.
    void SetUp() override {
        // On a repeated SetUp this destroys the previous document while m_counters still holds a
        // pointer to it. The next statement has to follow at once and rebuild the counters on the
        // new document.
        m_doc = std::make_unique<ProjectDocument>();
        m_counters = std::make_unique<LineCounters>(kCheckFloorSystem, m_doc.get(), &m_results);
        // One member in each check is the baseline; a case that needs another number overwrites
        // the entry of its own check afterwards.
        for (int& m : g_CheckMemberCount)
            m = 1;
        // Zeroes the whole record first, so a case names only the conditions it switches on. A
        // condition left at 0 is a choice as well: k_H counts as entered and the reactions of the
        // girders as entered until a case says otherwise.
        g_CalcConditions = {};
        g_CalcConditions.floorDeckSteel = 1;   // H-steel floor beams: the floor the counts below describe
        g_UnitSystem = 0;
        // Two girders are behind the entered-reaction title of 17 lines, whose earlier drawn
        // height is given further down as 2 G + 15, or 19 for G = 2.
        g_ShapeData.girderCount = 2;
        // Overhangs add to the shape items, so they start at zero and a case enters the ones it
        // means to count. The span is not set here; the cases that depend on it set it themselves,
        // to 6.0 or to 0.0.
        g_ShapeData.overhangLeft = g_ShapeData.adjacentSpan = g_ShapeData.overhangRight = 0.0;
        for (SLiveLoadSetting& s : g_LiveLoadSettings)
            s.enabled[0][0] = s.enabled[1][0] = 0;
    }
    void TearDown() override {
        // SetUp works with unit system 0, and the case named for SI sets 1; this leaves 1 behind
        // for whatever runs next in the same process.
        g_UnitSystem = 1;
        ProjectDocument::ResetDesignData();
    }

    // Enables the first n cases of a check's live loads.
    static void enableCases(int check, int n) {
        // Writes all 24 switches of the check, on or off, so none from an earlier call stays on.
        // Cases are numbered through the first index and then the second: n = 2 turns on [0][0]
        // and [0][1], while n = 14 would fill [0][0] to [0][11] and add [1][0] and [1][1].
        SLiveLoadSetting& s = g_LiveLoadSettings[check];
        for (int d = 0; d < 2; ++d)
            for (int k = 0; k < 12; ++k)
                s.enabled[d][k] = d * 12 + k < n ? 1 : 0;
    }

    // Declared ahead of m_counters, as m_results is, because members are destroyed in reverse
    // order: the counters go first and never outlive the document and the results they point to.
    std::unique_ptr<ProjectDocument> m_doc;
    // The counters keep the address of this object. Tests therefore assign a fresh FakeResults
    // into it, which clears the loads and leaves that address valid.
    FakeResults m_results;
    // The counters for the check a case sets current.
    LineCounters counters() const { return m_counters->ForCheck(g_CurrentCheck); }

    std::unique_ptr<LineCounters> m_counters;
};

// One row of the table: the state to set up and the height expected from it. The generic lambdas
// given for count receive a const LineCounters, so they can call only its const methods.
struct Case {
    const char* name;
    // Index of the design check, used for g_CurrentCheck and for the per-check arrays alike. Going
    // by the cases, 0 is the floor system, 1 the main girder, 2 the girder support, 6 the bracing
    // and 7 the ties.
    int check;
    int members;
    // Runs after the defaults are in place and the fake results are cleared, so it states only
    // what sets this case apart.
    std::function<void(FakeResults&)> setup;
    std::function<int(const LineCounters&)> count;
    int lines;
};

// Cases of one counter are often paired so that a single input differs, which ties the change in
// height to that input: allowable stresses for three members take 11 lines when entered and 18
// when automatic. A case expecting 0 means the item is left out altogether, heading included.
TEST_F(LineCountersTest, ItemHeights) {
    const auto none = [](FakeResults&) {};
    const Case cases[] = {
        // Fixed counts.
        {"L-load data", 0, 1, none, [](auto& c) { return c.CountLLoadSpecLines(); }, 18},
        {"truck crane working", 0, 1, none, [](auto& c) { return c.CountTruckCraneWorkSpecLines(); }, 55},
        {"brace force", 6, 1, none, [](auto& c) { return c.CountBraceForceLines(); }, 15},
        {"pile tip forces", 5, 1, none, [](auto& c) { return c.CountPileTipForcesLines(); }, 14},
        {"subgrade reaction, weak axis", 5, 1, [](auto&) { g_CalcConditions.kHMode = 1; },
         [](auto& c) { return c.CountPileSubgradeReactionLines(0, 1); }, 33},
        {"subgrade reaction, k_H entered: none", 5, 1, none,
         [](auto& c) { return c.CountPileSubgradeReactionLines(0, 1); }, 0},
        {"pile max-reaction summary", 3, 1, none, [](auto& c) { return c.CountPileMaxReactionSummaryLines(); }, 10},

        // Counts that grow with the members.
        {"member properties", 1, 3, none, [](auto& c) { return c.CountMemberPropertiesLines(); }, 14},
        {"allowable stress, entered", 1, 3, none, [](auto& c) { return c.CountAllowableStressLines(); }, 11},
        {"allowable stress, automatic", 1, 3, [](auto&) { g_CalcConditions.autoAllowableStress = 1; },
         [](auto& c) { return c.CountAllowableStressLines(); }, 18},
        {"deflection", 0, 3, [](auto&) { g_CalcConditions.floorDeckSteel = 1; },
         [](auto& c) { return c.CountDeflectionLines(); }, 22},
        {"deflection of a deck-plate floor: none", 0, 3, [](auto&) { g_CalcConditions.floorDeckSteel = 0; },
         [](auto& c) { return c.CountDeflectionLines(); }, 0},
        {"deflection of the main girder on a deck-plate floor", 1, 3,
         [](auto&) { g_CalcConditions.floorDeckSteel = 0; }, [](auto& c) { return c.CountDeflectionLines(); }, 22},
        {"axial stress of bracing", 6, 3, none, [](auto& c) { return c.CountBraceAxialStressLines(); }, 15},
        {"axial stress of ties", 7, 3, none, [](auto& c) { return c.CountBraceAxialStressLines(); }, 17},
        {"bolt shear", 8, 3, none, [](auto& c) { return c.CountBoltShearStressLines(); }, 15},
        {"pile allowables, automatic, both axes", 5, 3,
         [](auto&) {
             // Both settings are needed: the first selects computed allowables, and a
             // pileStressCheck of 2 covers both axes, as in the pile members case of the next
             // test.
             g_CalcConditions.autoAllowableStress = 1;
             g_CalcConditions.pileStressCheck = 2;
         },
         [](auto& c) { return c.CountPileAllowableStressLines(); }, 30},
        {"girder-support dead load grows with members", 2, 3, none,
         [](auto& c) { return c.CountGirderSupportDeadLoadLines(); }, 16},
        {"pile dead load does not", 3, 3, none, [](auto& c) { return c.CountPileReactionDeadLoadLines(); }, 14},
        {"pile stress check, member 0", 5, 2, [](auto&) { g_CalcConditions.pileStressCheck = 1; },
         [](auto& c) { return c.CountPileStressCheckLines(0); }, 29},

        // Counts from the input records.
        {"truck crane running, 3 axles", 0, 1, [](auto&) { g_TruckCrane.axleCount = 3; },
         [](auto& c) { return c.CountTruckCraneRunSpecLines(); }, 27},
        {"old T load, all weights differ, floor system", 0, 1,
         [](auto&) {
             g_CalcConditions.oldTLoadVehicles = 3;
             // The three weights only have to differ from one another; their size has no part in
             // the name or the purpose of the case.
             g_TLoads[0].loadData[0] = 1, g_TLoads[0].loadData[1] = 2, g_TLoads[0].loadData[2] = 3;
         },
         [](auto& c) { return c.CountTLoadSpecLines(); }, 32},
        {"old T load, all weights differ, main girder", 1, 1,
         [](auto&) {
             // Same input as the case before, under the main girder instead of the floor system.
             // The drop from 32 lines to 17 shows that this height depends on the check as well as
             // on the loads.
             g_CalcConditions.oldTLoadVehicles = 3;
             g_TLoads[0].loadData[0] = 1, g_TLoads[0].loadData[1] = 2, g_TLoads[0].loadData[2] = 3;
         },
         [](auto& c) { return c.CountTLoadSpecLines(); }, 17},
        {"old T load, one vehicle", 2, 1, [](auto&) { g_CalcConditions.oldTLoadVehicles = 1; },
         [](auto& c) { return c.CountTLoadSpecLines(); }, 13},
        {"A live load, full, equal loads", 1, 1,
         [](auto&) {
             g_CalcConditions.tLoadVehicles = 3;
             // Entry 0 of g_TLoads holds the old T load, so the counter's argument is one behind
             // the entry: argument 0, the A live load, goes with g_TLoads[1], and argument 1, the
             // B live load, with g_TLoads[2].
             g_TLoads[1].loadData[0] = g_TLoads[1].loadData[1] = 10;
         },
         [](auto& c) { return c.CountTLoadSpecABLines(0); }, 12},
        {"A live load, floor system, distributed wheels", 0, 1,
         [](auto&) {
             g_CalcConditions.tLoadVehicles = 3;
             // Distributed wheels on the floor system bring the A live load to 19 lines, against
             // 12 for the main girder in the case above, with the same equal loads.
             g_CalcConditions.tLoadWheelMode = 1;
             g_TLoads[1].loadData[0] = g_TLoads[1].loadData[1] = 10;
         },
         [](auto& c) { return c.CountTLoadSpecABLines(0); }, 19},
        {"B live load, floor system, distributed wheels, loads differ", 0, 1,
         [](auto&) {
             g_CalcConditions.tLoadVehicles = 3;
             g_CalcConditions.tLoadWheelMode = 1;
             // Unequal loads, 10 and 5, where the A case above uses 10 and 10. This one expects 21
             // lines and that one 19.
             g_TLoads[2].loadData[0] = 10, g_TLoads[2].loadData[1] = 5;
         },
         [](auto& c) { return c.CountTLoadSpecABLines(1); }, 21},
        {"crawler travelling, line loads", 0, 1, [](auto&) { g_CalcConditions.crawlerLoadMode = 1; },
         [](auto& c) { return c.CountCrawlerCraneSpecLines(0); }, 25},
        {"crawler oblique, distributed", 0, 1, none, [](auto& c) { return c.CountCrawlerCraneSpecLines(3); }, 49},
        {"shape of the floor system", 0, 1, [](auto&) { g_ShapeData.overhangLeft = 1.0; },
         [](auto& c) { return c.CountStructureShapeLines(); }, 16},
        {"shape of the main girder", 1, 1, [](auto&) { g_ShapeData.span = 6.0; },
         [](auto& c) { return c.CountStructureShapeLines(); }, 17},
        {"shape with two overhangs", 3, 1,
         [](auto&) {
             g_ShapeData.span = 6.0;
             // One overhang on each side. SetUp has zeroed both, so the two entered here are the
             // ones the 19 lines include.
             g_ShapeData.overhangLeft = g_ShapeData.overhangRight = 1.5;
         },
         [](auto& c) { return c.CountPileReactionShapeLines(); }, 19},
        {"dead load with miscellaneous loads", 1, 2,
         [](auto&) {
             g_CheckDeadLoads[1].miscCount = 3;
             // One intensity other than zero is enough to bring in the miscellaneous loads: 32
             // lines here against 20 in the next case, which has the same miscCount of 3.
             g_CheckDeadLoads[1].misc[0].intensity = 0.5;
         },
         [](auto& c) { return c.CountDeadLoadLines(); }, 32},
        {"dead load, miscellaneous loads all zero", 1, 2,
         [](auto&) {
             g_CheckDeadLoads[1].miscCount = 3;
             // Every entry is zeroed explicitly, since SetUp's own statements do not touch these
             // loads and the case before writes 0.5 into the first. The count stays at 3 to show
             // that a count alone does not make the item list them.
             for (SMiscDeadLoad& m : g_CheckDeadLoads[1].misc)
                 m.intensity = 0.0;
         },
         [](auto& c) { return c.CountDeadLoadLines(); }, 20},
        {"no arbitrary loads: not listed", 0, 1, [](auto&) { g_FreeLoads[0].count = 0; },
         [](auto& c) { return c.CountFreeLoadTableLines(); }, 0},
        {"three arbitrary loads", 0, 1, [](auto&) { g_FreeLoads[0].count = 3; },
         [](auto& c) { return c.CountFreeLoadTableLines(); }, 9},
        {"live-load list of the main girder", 1, 1, [](auto&) { enableCases(1, 2); },
         [](auto& c) { return c.CountLiveLoadListLines(); }, 10},
        {"results list, one member", 1, 1,
         [](auto&) {
             enableCases(1, 2);
             // Keeps arbitrary loads out of the list, so that the 10 lines stand for the two
             // enabled live-load cases alone.
             g_FreeLoads[1].count = 0;
         },
         [](auto& c) { return c.CountLiveSummaryLines(0); }, 10},
        {"reaction title, computed", 2, 1, [](auto&) { g_CalcConditions.computeGirderReactions = 1; },
         [](auto& c) { return c.CountMainGirderReactionTitleLines(); }, 1},
        // The printed item drew 2 G + 15 lines, its captions two lines each;
        // the counter follows the content, one line each.
        {"reaction title, entered for two girders", 2, 1, none,
         [](auto& c) { return c.CountMainGirderReactionTitleLines(); }, 17},
        {"girder-support dead reaction with entered reactions", 2, 1, none,
         [](auto& c) { return c.CountDeadLoadReactionLines(); }, 0},
        {"pile dead reaction whatever selector 13", 3, 1, none,
         [](auto& c) { return c.CountPileDeadLoadReactionLines(); }, 36},
        {"soil layer table", 4, 1, [](auto&) { g_SoilLayers.layerCount = 4; },
         [](auto& c) { return c.CountSoilLayerTableLines(); }, 9},
        {"bearing formula entered directly", 4, 1, [](auto&) { g_CalcConditions.bearingFormulaKind = 11; },
         [](auto& c) { return c.CountUltimateBearingFormulaLines(); }, 4},
        {"bearing formula 9, sand only", 4, 1,
         [](auto&) {
             g_CalcConditions.bearingFormulaKind = 9;
             g_SoilLayers.layerCount = 1;
             // Soil type 0 is sand and 1 is clay, as the names of this case and the next one show.
             // Only the first layerCount entries need a type.
             g_SoilLayers.soilType[0] = 0;
         },
         [](auto& c) { return c.CountUltimateBearingFormulaLines(); }, 31},
        {"bearing formula 7, pile, N1 N2 entered, SI, sand and clay", 5, 1,
         [](auto&) {
             // Has to be set here, after SetUp has chosen unit system 0; it is the one case in
             // this table that counts in SI.
             g_UnitSystem = 1;
             g_CalcConditions.bearingFormulaKind = 7;
             g_SoilLayers.n1n2Entered = 1;
             g_SoilLayers.layerCount = 2;
             g_SoilLayers.soilType[0] = 0;
             g_SoilLayers.soilType[1] = 1;
         },
         [](auto& c) { return c.CountPileUltimateBearingFormulaLines(); }, 23},
        {"required embedment, bearing entered", 4, 1, [](auto&) { g_CalcConditions.bearingFormulaKind = 11; },
         [](auto& c) { return c.CountRequiredEmbedmentLines(); }, 8},
        {"pile head moment, semi-infinite, fixed, weak axis", 5, 1,
         [](auto&) { g_CalcConditions.pileBoundary = 2; }, [](auto& c) { return c.CountPileHeadMomentLines(1); },
         35},
        {"pile head moment, strong axis: the section title for the axis heading", 5, 1,
         [](auto&) { g_CalcConditions.pileBoundary = 2; }, [](auto& c) { return c.CountPileHeadMomentLines(0); },
         35},
        {"reaction summary, detailed, arbitrary loads", 2, 1, none,
         [](auto& c) { return c.CountMainGirderReactionSummaryLines(12, 0, 1, 1, 0); }, 25},
        {"reaction influence, truck crane working", 2, 1, none,
         [](auto& c) { return c.CountLiveReactionInfluenceLines(8, 0, 0, 0, 0); }, 24},
        {"L-load reaction table, first part", 2, 1, none,
         [](auto& c) { return c.CountLiveReactionTableLines(9, 0, 0); }, 0},
        {"L-load reaction table, second part", 2, 1, none,
         [](auto& c) { return c.CountLiveReactionTableLines(9, 0, 1); }, 10},

        // Counts from the result records (item 21 reads the floor system's
        // case records themselves).
        {"item 21, kind 2, concentrated wheels, second case", 0, 1,
         [](auto&) { g_FloorResults[0].caseRecords[0][1][0].loadCount[0] = 4; },
         [](auto& c) { return c.CountLiveMomentShearLines(0, 2, 0, 0, 1, 0); }, 32},
        {"item 21, kind 11 reads the second count", 0, 1,
         [](auto&) {
             // Kinds 10 and 11 share record 9 and differ in which count they read. The two counts
             // are given unlike values, 4 and 9, so reading the wrong one would change the height
             // and fail the case.
             g_FloorResults[0].caseRecords[0][9][0].loadCount[0] = 4;
             g_FloorResults[0].caseRecords[0][9][0].loadCount[1] = 9;
         },
         [](auto& c) { return c.CountLiveMomentShearLines(0, 11, 0, 0, 0, 0); }, 48},
        {"item 21 with two members: member caption", 0, 2,
         [](auto&) { g_FloorResults[0].caseRecords[1][0][1].loadCount[0] = 4; },
         [](auto& c) { return c.CountLiveMomentShearLines(1, 1, 1, 0, 0, 1); }, 39},
        // Items 22 and 23 are their content's height: the case record itself.
        {"item 22, kind 13 reads the second count", 1, 1, [](auto&) { girderRecord(10).acrossCount[1] = 9; },
         [](auto& c) { return c.CountMainGirderLiveReactionLines(0, 13, 0, 0, 1, 0); }, 35},
        {"item 22, old T load parallel", 1, 1, [](auto&) { girderRecord(0).acrossCount[0] = 4; },
         [](auto& c) { return c.CountMainGirderLiveReactionLines(0, 1, 0, 0, 1, 0); }, 38},
        {"item 22, truck crane running, 3 axles", 1, 1,
         [](auto&) {
             // Kind 8 reads record 7. The axle count lies in g_TruckCrane, outside the results
             // that girderRecord clears, so the order of these two statements does not matter.
             girderRecord(7).acrossCount[0] = 1;
             g_TruckCrane.axleCount = 3;
         },
         [](auto& c) { return c.CountMainGirderLiveReactionLines(0, 8, 0, 0, 1, 0); }, 37},
        {"item 23, kind 15 reads the second count", 1, 1, [](auto&) { girderRecord(11).alongCount[1] = 9; },
         [](auto& c) { return c.CountMainGirderLiveMomentShearLines(0, 15, 0, 0, 0); }, 43},
        // Three rows up to the first empty position; the caption one line.
        {"item 24, first arbitrary-load entry", 2, 1,
         [](auto&) {
             // Only rows 1 and 2 are written, yet the item has three rows: row 0 counts even with
             // its position at zero, and the search for an empty position ends the list at row 3.
             g_GirderSupportResults.effect[0].freeLoads.forceRows[1][0] = 1.0;
             g_GirderSupportResults.effect[0].freeLoads.forceRows[2][0] = 2.0;
             g_CalcConditions.computeGirderReactions = 1;
             g_FreeLoads[2].count = 1;
         },
         [](auto& c) { return c.CountGirderSupportMomentShearLines(0, 16, 0, 0, 0); }, 30},
        // The reaction items count their content, which reads the records.
        {"item 27, old T load, 26 rows", 2, 1,
         [](auto&) { g_GirderSupportResults.effect[0].cases[0][0].alongLoadCount = 26; },
         [](auto& c) { return c.CountLiveReactionNthGirderLines(0, 0, 0, 0, 0); }, 50},
        // 16 + 28 + 5: the rest of the train in a second table beside the
        // first, no taller than it.
        {"item 27, old T load, 27 rows split", 3, 1,
         [](auto&) { g_PileReactionResults.cases[0][0].alongLoadCount = 27; },
         [](auto& c) { return c.CountPileLiveReactionNthGirderLines(0, 0, 0); }, 49},
        {"item 90 total, two parts", 0, 1,
         [](auto&) {
             // Parts count when their sum is not zero, whatever its sign: 1.0 and -2.0 make two
             // parts and 5 lines, and the next case, with one part, takes 4.
             g_FloorResults[0].freeLoadBlocks[0].partSum[0] = 1.0;
             g_FloorResults[0].freeLoadBlocks[0].partSum[3] = -2.0;
         },
         [](auto& c) { return c.CountFloorFreeLoadMomentShearLines(0, 0, 4, 3, 1); }, 5},
        {"item 90 total, one part", 0, 1, [](auto&) { g_FloorResults[0].freeLoadBlocks[0].partSum[2] = 1.0; },
         [](auto& c) { return c.CountFloorFreeLoadMomentShearLines(0, 0, 4, 3, 1); }, 4},
        {"item 92 total prints nothing", 1, 1, [](auto&) { g_GirderResults.effect[0].freeLoads[0].count2[3] = 5; },
         [](auto& c) { return c.CountMainGirderFreeMomentShearLines(0, 0, 4, 0); }, 0},
        {"item 92 varying along", 1, 1, [](auto&) { g_GirderResults.effect[0].freeLoads[0].count2[3] = 2; },
         [](auto& c) { return c.CountMainGirderFreeMomentShearLines(0, 0, 3, 0); }, 32},
        {"item 351", 3, 1, [](auto&) { g_PileDeadReaction.d1RowCount = 3; },
         [](auto& c) { return c.CountPileDeadReactionMiscLines(); },
         29},
        {"item 555, first member, formula 6", 4, 1,
         [](auto&) {
             // The item's content reads the bearing result itself.
             g_PileBearingResults[0][0].layerCount = 6;
             g_CalcConditions.bearingFormulaKind = 6;
         },
         [](auto& c) { return c.CountUltimateBearingCalcLines(0, 0); }, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Called by hand on top of the call the framework makes, because the whole table runs as
        // one test and each case must start from the defaults. It has to come before the
        // assignments below, since it sets the member counts back to 1.
        SetUp();
        g_CurrentCheck = c.check;
        g_CheckMemberCount[c.check] = c.members;
        m_results = FakeResults();
        // Runs after the check and member count are set and the fake is cleared, so a setup may
        // override either of them and its loads are not wiped. counters() comes last because it
        // reads g_CurrentCheck at the moment of the call.
        c.setup(m_results);
        EXPECT_EQ(c.count(counters()), c.lines);
    }
}

// Items whose height is not their bare layout's: the section adds a blank,
// a legend or a table the reader needs (or shows nothing where nothing was
// calculated), as the viewer document shows it; the print-height harness
// holds the printed items to these. Each with the bare layout's count and
// what the item adds or drops.
TEST_F(LineCountersTest, CountsHoldWhatTheItemsAddToTheirBareLayout) {
    // Like Case, with the reason for the height kept beside the number. Only lines is compared;
    // bare and why appear in the failure message, so changing bare alone cannot make a case pass
    // or fail.
    struct Differs {
        const char* name;
        int check;
        int members;
        std::function<void(FakeResults&)> setup;
        std::function<int(const LineCounters&)> count;
        int bare;
        int lines;
        const char* why;
    };
    // Undoes the H-steel floor that SetUp chooses, which is what the bare counts of the floor
    // system describe.
    const auto deckPlates = [](FakeResults&) { g_CalcConditions.floorDeckSteel = 0; };
    const auto reinforced = [](FakeResults&) {
        g_CalcConditions.floorDeckSteel = 0;
        // Reinforcement is set together with the deck plate, never alone. For the stress check it
        // gives 32 lines over a bare 29, and for the member properties 23 over a bare 12.
        g_CalcConditions.reinforceWithHSection = 1;
    };
    const Differs cases[] = {
        {"pile members, both axes", 5, 3, [](auto&) { g_CalcConditions.pileStressCheck = 2; },
         [](auto& c) { return c.CountPileMembersLines(); }, 29, 30,
         "the blank line between the strong-axis and the weak-axis tables"},
        {"stress check", 2, 3, [](auto&) {}, [](auto& c) { return c.CountGirderSupportStressCheckLines(); }, 33, 34,
         "the bending legend names Z, the table's section modulus"},
        {"stress check, reinforced deck plate", 0, 1, reinforced, [](auto& c) { return c.CountStressCheckLines(); },
         29, 32, "and the reinforcing girder's Z_h and A_wh"},
        {"member properties, reinforced deck plate", 0, 1, reinforced,
         [](auto& c) { return c.CountMemberPropertiesLines(); }, 12, 23,
         "the reinforcing girder's table and its dimension legend"},
        {"calculation conditions, deck plates", 0, 1, deckPlates,
         [](auto& c) { return c.CountCalcConditionsLines(); }, 3, 4, "the line on what is checked of a deck plate"},
        {"deflection, deck plates", 0, 3, deckPlates, [](auto& c) { return c.CountDeflectionLines(); }, 22, 0,
         "deck plates are not checked for deflection: nothing is shown"},
        {"deflection of the main girder from the arbitrary loads", 1, 3,
         [](auto&) { g_GirderResults.effect[0].deflectionFromFreeLoads[0] = 1; },
         [](auto& c) { return c.CountDeflectionLines(); }, 22, 23,
         "the note naming the members whose deflection the arbitrary loads give"},
        {"item 21, kind 1, deck plates", 0, 1, deckPlates,
         [](auto& c) { return c.CountLiveMomentShearLines(0, 1, 0, 0, 0, 0); }, 35, 36,
         "the share a, the force of one H-beam and M_l = M_l1･a in place of the plate's width"},
        {"item 21, kind 3, deck plates", 0, 1, deckPlates,
         [](auto& c) { return c.CountLiveMomentShearLines(0, 3, 0, 0, 0, 0); }, 36, 34,
         "k and a in the legend and M_l = M_l1･k･a in place of the six closing lines"},
        {"shape of the main girder without a span", 1, 1, [](auto&) { g_ShapeData.span = 0.0; },
         [](auto& c) { return c.CountStructureShapeLines(); }, 17, 16, "the span line only for a span entered"},
        {"main girder's dead load, P1 of a handrail", 1, 1, [](auto&) { g_HandrailLoad.leftApplied = 1; },
         [](auto& c) { return c.CountDeadLoadLines(); }, 18, 27, "the handrail table, its column and legend"},
        {"girder-support dead load, P1 and P2 of a handrail", 2, 1,
         [](auto&) { g_GirderSupportDeadLoads.leftApplied = g_GirderSupportDeadLoads.rightApplied = 1; },
         [](auto& c) { return c.CountGirderSupportDeadLoadLines(); }, 14, 22, "the handrail table"},
        {"intermediate piles' dead load, P1 of a handrail", 3, 1,
         [](auto&) { g_PileReactionDeadLoads.leftApplied = 1; },
         [](auto& c) { return c.CountPileReactionDeadLoadLines(); }, 14, 21, "the handrail table"},
        {"dead-load reaction with a handrail", 2, 1,
         [](auto&) {
             g_GirderSupportDeadLoads.leftApplied = 1;
             // Needed as well as the handrail: with the girder reactions entered instead of
             // computed, this item takes 0 lines, as the earlier table shows, and the 18 lines the
             // handrail adds (50 - 32) would not appear.
             g_CalcConditions.computeGirderReactions = 1;
         },
         [](auto& c) { return c.CountDeadLoadReactionLines(); }, 32, 50,
         "the handrail figures and the legends of Q_d3, P_d3, Q_d4 and P_d4"},
    };
    for (const Differs& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        g_CurrentCheck = c.check;
        g_CheckMemberCount[c.check] = c.members;
        m_results = FakeResults();
        c.setup(m_results);
        // Streams the bare height and the reason into the message, so a failure tells which added
        // or dropped part to look at.
        EXPECT_EQ(c.count(counters()), c.lines) << "the bare layout takes " << c.bare << "; " << c.why;
    }
}

// Up to kind 9 a kind has a record of its own, one below its number. From kind 10 on, two kinds
// share a record: 10 and 11 read record 9, 12 and 13 record 10, 14 and 15 record 11.
TEST_F(LineCountersTest, LoadKindsReadTheirRecords) {
    g_CurrentCheck = 1;
    struct Kind {
        int kind;
        int record;
    };
    const Kind kinds[] = {{1, 0}, {9, 8}, {10, 9}, {11, 9}, {12, 10}, {13, 10}, {14, 11}, {15, 11}};
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.kind);
        // The height before any row is added. Comparing with it leaves the fixed lines of each
        // kind out of the test, so a change of layout does not break it; only the three extra rows
        // matter.
        const int empty = counters().CountMainGirderLiveMomentShearLines(0, k.kind, 0, 0, 0);
        // Picks the count a kind reads within its record: the second for the odd kinds from 10 on,
        // otherwise the first. Kind 9 is odd but below 10 and gives 0, kind 11 gives 1, and kind
        // 12 gives 0 again.
        const int component = k.kind >= 10 && k.kind % 2 == 1 ? 1 : 0;
        girderRecord(k.record).alongCount[component] = 3;
        EXPECT_EQ(counters().CountMainGirderLiveMomentShearLines(0, k.kind, 0, 0, 0), empty + 3);
        // Leaves the records empty for the next kind, whose starting height is taken before
        // girderRecord clears them again.
        girderRecord(k.record).alongCount[component] = 0;
    }
    // The two mappings part at 16: the girder support has a block for the arbitrary loads there,
    // while listing_kind::recordOf answers -1, its result for a kind without a record.
    EXPECT_EQ(content::GirderSupportRecordOf(16), kFreeLoadResultKind);   // the arbitrary-load block
    EXPECT_EQ(content::GirderSupportRecordOf(11), 9);
    EXPECT_EQ(content::GirderSupportRecordOf(17), -1);
    EXPECT_EQ(listing_kind::recordOf(0), -1);
    EXPECT_EQ(listing_kind::recordOf(16), -1);
}

// The reaction summary shows the viewer's lines whatever the detailed-output
// option: the printed brief listing no longer shortens it.
TEST_F(LineCountersTest, ReactionSummaryKeepsItsLinesUnderTheDetailedOutputOption) {
    g_CurrentCheck = 2;
    for (int option : {0, 1}) {
        SCOPED_TRACE(option);
        // Entry 2 belongs to the check set above. Both passes expect the same heights, so a
        // counter that still looked at this option would fail in one of them.
        m_doc->m_itemSelection[2].headingOption = option;
        // 2 + (2 + 2 + 4 + 1) + (2 + 4 + 7): the second case has no caption of its own
        EXPECT_EQ(counters().CountMainGirderReactionSummaryLines(3, 0, 1, 1, 0), 24);
        // A later entry opens with the blank line the viewer writes in place
        // of the heading.
        EXPECT_EQ(counters().CountMainGirderReactionSummaryLines(3, 0, 0, 1, 1), 1 + 2 + 2 + 4 + 7);
    }
}

TEST_F(LineCountersTest, ArbitraryLoadRowsStopAtTheFirstEmptyRow) {
    g_CurrentCheck = 2;
    // A reference, so the writes below land in the array the fake reads from; a copy would leave
    // the counters with no loads at all.
    auto& loads = m_results.freeLoads;
    // Concentrated loads: rows 0 and 1, then an empty row; row 3 is not counted.
    loads[0][0][0] = 1.0;
    // Row 0 holds only a position and row 1 only a value, so the expected 2 also shows that either
    // number alone makes a row count.
    loads[0][1][1] = 2.0;
    // Lies beyond the empty row 2. A counter that skipped gaps instead of stopping at them would
    // answer 3.
    loads[0][3][0] = 4.0;
    EXPECT_EQ(counters().CountFreeLoadResultRows(0, 0), 2);
    // Distributed loads: the first pair empty hides later loads.
    loads[1][2][0] = 1.0;
    // In this group two entries make one row, so the load written to entry 2 belongs to the second
    // pair. The first pair, entries 0 and 1, is empty and ends the count at once.
    EXPECT_EQ(counters().CountFreeLoadResultRows(0, 1), 0);
    // A pair counts when either of its entries holds a load; all ten count.
    for (int j = 0; j < 10; ++j)
        loads[2][2 * j + (j % 2)][1] = 1.0;
    // The loop alternates the filled half of the pair: entry 0 for j = 0, entry 3 for j = 1, entry
    // 4 for j = 2, up to entry 19 for j = 9. Ten pairs use up the 20 entries, so the count has to
    // end without meeting an empty row.
    EXPECT_EQ(counters().CountFreeLoadResultRows(0, 2), 10);
    for (int i = 0; i < 20; ++i)
        loads[0][i][0] = 1.0;
    // With every entry filled there is no empty row to stop at, and the counter itself has to end
    // after 20, the size of the list.
    EXPECT_EQ(counters().CountFreeLoadResultRows(0, 0), 20);
    // The groups run from 0 to 3. A group of 4 has to be answered without asking the fake, whose
    // array has no such entry.
    EXPECT_EQ(counters().CountFreeLoadResultRows(0, 4), 0);
    EXPECT_EQ(counters().CountPileFreeLoadResultRows(0), 0); // no pile records yet
}

TEST_F(LineCountersTest, WithoutResultRecordsCountsStayFinite) {
    const LineCounters bare(kCheckFloorSystem); // no document, no results: detailed output, all counts 0
    g_CheckMemberCount[0] = 1;
    // The same 35 lines that the previous table gives as the bare height of item 21, kind 1: the
    // fixed layout with no load rows in it.
    EXPECT_EQ(bare.CountLiveMomentShearLines(0, 1, 0, 0, 0, 0), 2 + 2 + 3 + 8 + 20);
    // Outside the checks: no member rows, nothing read out of bounds.
    const LineCounters outside = bare.ForCheck(kDesignCheckCount);
    // With no members only the fixed lines remain. The three-member case in ItemHeights takes 14,
    // which is these 11 and one line per member.
    EXPECT_EQ(outside.CountMemberPropertiesLines(), 11);
    EXPECT_EQ(outside.CountDeadLoadLines(), 0);   // only the floor system and the main girder have one
}

} // namespace
