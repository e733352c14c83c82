#include "content/counts/LineCounters.h"

#include "data/CheckState.h"
#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "content/ReportFormats.h"
#include "content/counts/ResultCounts.h"
#include "content/items/ContentBuilders.h"
#include "content/sections/FloorCaseTable.h"
#include "content/sections/ListingKinds.h"

#include <algorithm>

namespace {

const ResultCounts kNoResults; // answers 0: nothing calculated

int check() { return g_CurrentCheck; }

bool isLiveLoadCheck(int c) { return c >= 0 && c < kLiveLoadCheckCount; }

// Counts taken from the records are clamped to their arrays: a count that
// grows a page is harmless, one that runs past an array is not.
int freeLoadCount(int c) { return isLiveLoadCheck(c) ? std::clamp(g_FreeLoads[c].count, 0, kMaxFreeLoads) : 0; }

int selector(int kind) { return GetDesignSelector(kind); }

// Of kinds 11, 13 and 15 (the second component of an L load) the counters
// read the second load count of the case record.
int loadComponent(int kind) { return listing_kind::componentOf(kind); }

int countNonZero(double a, double b, double c, double d) {
    return IsNonZero(a) + IsNonZero(b) + IsNonZero(c) + IsNonZero(d);
}

} // namespace

int ReportKindRecordIndex(int kind) { return listing_kind::recordOf(kind); }

LineCounters::LineCounters(const ProjectDocument* document, const ResultCounts* results)
    : m_document(document), m_results(results != nullptr ? results : &kNoResults) {}

void LineCounters::SetResultCounts(const ResultCounts* results) {
    m_results = results != nullptr ? results : &kNoResults;
}

int LineCounters::members() const {
    const int c = check();
    if (c < 0 || c >= kDesignCheckCount)
        return 0;
    return std::clamp(g_CheckMemberCount[c], 0, kMaxCheckMembers);
}

int LineCounters::girders() const { return std::clamp(g_ShapeData.girderCount, 0, kMaxGirders); }

int LineCounters::detailOutput() const {
    const int c = check();
    if (m_document == nullptr || c < 0 || c >= kDesignCheckCount)
        return 1;
    return m_document->m_itemSelection[c].headingOption;
}

// ---- live-load data ----

int LineCounters::CountTLoadSpecLines() const {
    const int s = selector(11);
    const int p = ClassifyTLoadPattern(0);
    int c = 0;
    if (s == 1 || s == 2 || (s == 3 && p == 0))
        c = 1;
    else
        c = p == 3 ? 3 : 2;
    return check() == 0 ? 23 + 3 * c : 11 + 2 * c;
}

int LineCounters::CountTLoadSpecABLines(int which) const {
    const int s = selector(12);
    const int p = ClassifyTLoadPattern(which + 1);
    int d = (s == 1 || s == 2 || (s == 3 && p == 0)) ? 1 : 2;
    // Distributed wheel loads on the floor system print the load table twice.
    if (check() == 0 && selector(3) != 0)
        d = 2 * d + 6;
    return d + 11;
}

int LineCounters::CountCrawlerCraneSpecLines(int state) const {
    static constexpr int kStateLines[4] = {5, 13, 19, 27};
    int count = 20 + (state != 0 ? 1 : 0) + (selector(4) == 0 ? 1 : 0);
    if (state >= 0 && state < 4)
        count += kStateLines[state];
    return count;
}

static int truckAxles() { return std::clamp(g_TruckCrane.axleCount, 0, kMaxTruckAxles); }

int LineCounters::CountTruckCraneRunSpecLines() const { return 5 * truckAxles() + 12; }

int LineCounters::CountTruckCraneWheelSpecLines() const { return 5 * truckAxles() + 18; }

// ---- beam checks ----

int LineCounters::CountStructureShapeLines() const { return ItemContentLines(ReportItem::StructureShape, m_document); }

int LineCounters::CountMemberPropertiesLines() const {
    return ItemContentLines(ReportItem::MemberProperties, m_document);
}

int LineCounters::CountAllowableStressLines() const {
    return ItemContentLines(ReportItem::AllowableStress, m_document);
}

int LineCounters::CountDeadLoadLines() const { return ItemContentLines(ReportItem::DeadLoad, m_document); }

int LineCounters::CountLiveLoadListLines() const { return ItemContentLines(ReportItem::LiveLoadList, m_document); }

int LineCounters::CountCalcConditionsLines() const { return ItemContentLines(ReportItem::CalcConditions, m_document); }

int LineCounters::CountDeadLoadMomentShearLines() const {
    return ItemContentLines(ReportItem::DeadLoadMomentShear, m_document);
}

int LineCounters::CountMaxMomentShearLines() const { return ItemContentLines(ReportItem::MaxMomentShear, m_document); }

int LineCounters::CountStressCheckLines() const { return ItemContentLines(ReportItem::StressCheck, m_document); }

int LineCounters::CountFreeLoadTableLines() const {
    const int n = freeLoadCount(check());
    return n > 0 ? n + 6 : 0;
}

bool DeckPlateFloor(int check) { return check == 0 && g_CalcConditions.floorDeckSteel == 0; }

bool ReinforcedDeckPlateFloor(int check) {
    return DeckPlateFloor(check) && g_CalcConditions.reinforceWithHSection == 1;
}

bool HasDeflectionSection(int check) { return check >= 0 && check <= 2 && !DeckPlateFloor(check); }

int SupportHandrailRows(const SSupportDeadLoads& deadLoads) {
    if (deadLoads.leftApplied == 0 && deadLoads.rightApplied == 0)
        return 0;
    return deadLoads.rightApplied != 0 ? 2 : 1;
}

bool HasSubgradeReactionSection() { return g_CalcConditions.kHMode == 1; }

int LineCounters::CountDeflectionLines() const { return ItemContentLines(ReportItem::Deflection, m_document); }

// ---- live-load and arbitrary-load sub-lists ----

int LineCounters::CountLiveCaseHeaderLines(int loadCaseCounter, int memberCounter) const {
    int count = loadCaseCounter == 0 && memberCounter == 0 ? 2 : 0; // section heading
    if (members() > 1 && loadCaseCounter == 0)
        count += 2; // member caption
    return count;
}

int LineCounters::CountLiveMomentShearLines(int member, int kind, int direction, int effect,
                                            int loadCaseCounter, int memberCounter) const {
    // Of the floor system only kind 11 reads the second load count.
    const int n = m_results->floorLiveLoadCount(effect, direction, ReportKindRecordIndex(kind), member,
                                                kind == 11 ? 1 : 0);
    // The legend as the case shows it.
    const int tableKind = listing_kind::floorTableKind(kind);
    return (kind == 10 ? 4 : 2) + CountLiveCaseHeaderLines(loadCaseCounter, memberCounter) + n + 3 +
           floor_case::LegendLineCount(tableKind, direction, DeckPlateFloor(check())) + 20;
}

int LineCounters::CountLiveReactionKindLines(int kind, int member, int direction, int effect) const {
    const int n = m_results->girderReactionLoadCount(effect, direction, ReportKindRecordIndex(kind), member,
                                                     loadComponent(kind));
    const bool parallel = direction == 0;
    switch (kind) {
    case 1: {
        if (parallel)
            return n + 14;
        int count = n + 8;
        if (selector(11) == 3) {
            static constexpr int kPatternLines[4] = {1, 6, 6, 10};
            const int p = ClassifyTLoadPattern(0);
            count += 2 + (p >= 0 && p < 4 ? kPatternLines[p] : 0);
        }
        return count;
    }
    case 2:
    case 3: {
        int count = n + 8;
        if (!parallel && selector(12) == 3) {
            const int p = ClassifyTLoadPattern(kind - 1);
            count += p == 0 ? 3 : p == 1 ? 7 : 0;
        }
        return count;
    }
    case 4:
    case 5:
        return selector(4) != 0 && parallel ? n + 8 : n + 7;
    case 6:
    case 7:
        if (parallel)
            return selector(4) == 0 ? n + 7 : n + 8;
        return n + 14;
    case 8:
        // A crane without axles prints no further-axle lines, not minus one.
        return n + 8 + (parallel ? 2 + 3 * std::max(truckAxles() - 1, 0) : 0);
    case 9:
        return n + 10;
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
        return n + 7;
    default:
        return 0;
    }
}

int LineCounters::CountMainGirderLiveReactionLines(int member, int kind, int direction, int effect,
                                                   int loadCaseCounter, int memberCounter) const {
    int count = 12;
    if (loadComponent(kind) == 0)
        count += 3;
    if (halvane::codes::isLLoad(ReportKindRecordIndex(kind)))
        count += 2;
    if (!(direction == 1 && (kind == 5 || kind == 7)))
        count += 5;
    return count + CountLiveCaseHeaderLines(loadCaseCounter, memberCounter) +
           CountLiveReactionKindLines(kind, member, direction, effect);
}

int LineCounters::CountLiveForceKindLines(int kind, int member, int direction, int effect) const {
    const int m = m_results->girderAlongLoadCount(effect, direction, ReportKindRecordIndex(kind), member,
                                                  loadComponent(kind));
    switch (kind) {
    case 3:
    case 11:
    case 15:
        return m + 13;
    case 5:
    case 7:
        return direction == 0 ? m + 8 : m + 7;
    default:
        return ReportKindRecordIndex(kind) >= 0 ? m + 7 : 0;
    }
}

int LineCounters::CountMainGirderLiveMomentShearLines(int member, int kind, int direction, int effect,
                                                      int /*loadCaseCounter*/) const {
    return 21 + CountLiveForceKindLines(kind, member, direction, effect);
}

int LineCounters::CountLiveSummaryLines(int member) const {
    return CountEnabledLoadCases(check()) + (freeLoadCount(check()) > 0 ? 7 : 6) + (members() > 1 ? 2 : 0) +
           (member == 0 ? 2 : 0);
}

int LineCounters::CountFloorFreeLoadMomentShearLines(int effect, int member, int part, int entryCounter,
                                                     int memberEntryCounter) const {
    static constexpr int kPartLines[4] = {25, 30, 31, 33};
    if (part == 4) {
        const ResultCounts& r = *m_results;
        const int set = countNonZero(r.floorFreePartMaximum(effect, member, 0), r.floorFreePartMaximum(effect, member, 1),
                                     r.floorFreePartMaximum(effect, member, 2), r.floorFreePartMaximum(effect, member, 3));
        return set >= 2 ? 5 : 4;
    }
    if (part < 0 || part > 3)
        return 0;
    int count = entryCounter == 0 && memberEntryCounter == 0 ? 2 : 0;
    if (members() > 1 && memberEntryCounter == 0)
        count += 2;
    return count + kPartLines[part] + m_results->floorFreeLoadCount(effect, member, part) + 3;
}

int LineCounters::CountMainGirderFreeReactionLines(int effect, int member, int part, int entryCounter,
                                                   int memberEntryCounter) const {
    static constexpr int kPartLines[4] = {25, 24, 19, 24};
    if (part == 4) {
        const ResultCounts& r = *m_results;
        const int set = countNonZero(r.girderFreePartMaximum(effect, member, 0), r.girderFreePartMaximum(effect, member, 1),
                                     r.girderFreePartMaximum(effect, member, 2), r.girderFreePartMaximum(effect, member, 3));
        return set >= 2 ? 5 : 4;
    }
    if (part < 0 || part > 3)
        return 0;
    int count = entryCounter == 0 && memberEntryCounter == 0 ? 2 : 0;
    // The member caption goes with the member's first part, whichever it is,
    // as in the floor system's list and the viewer document.
    if (members() > 1 && memberEntryCounter == 0)
        count += 2;
    return count + kPartLines[part] + m_results->girderFreeReactionLoadCount(effect, member, part) + 3;
}

int LineCounters::CountMainGirderFreeMomentShearLines(int effect, int member, int part, int /*entryCounter*/) const {
    if (part < 0 || part > 3)
        return 0; // the total prints nothing
    return (part == 3 ? 30 : 29) + m_results->girderFreeForceLoadCount(effect, member, part);
}

// ---- bracing, ties and bolts ----

int LineCounters::CountBraceTitleLines() const { return ItemContentLines(ReportItem::BraceTitle, m_document); }

int LineCounters::CountBraceForceLines() const { return ItemContentLines(ReportItem::BraceForce, m_document); }

int LineCounters::CountBraceMemberSpecsLines() const {
    return ItemContentLines(ReportItem::BraceMemberSpecs, m_document);
}

int LineCounters::CountBraceAllowableStressLines() const {
    return ItemContentLines(ReportItem::BraceAllowableStress, m_document);
}

int LineCounters::CountBraceAxialStressLines() const {
    return ItemContentLines(ReportItem::BraceAxialStress, m_document);
}

int LineCounters::CountBraceSlendernessLines() const {
    return ItemContentLines(ReportItem::BraceSlenderness, m_document);
}

int LineCounters::CountBoltTitleLines() const { return ItemContentLines(ReportItem::BoltTitle, m_document); }

int LineCounters::CountBoltBearingStressLines() const {
    return ItemContentLines(ReportItem::BoltBearingStress, m_document);
}

int LineCounters::CountBoltShearStressLines() const {
    return ItemContentLines(ReportItem::BoltShearStress, m_document);
}

// ---- girder support ----

int LineCounters::CountGirderSupportLoadHeadingLines() const {
    return ItemContentLines(ReportItem::GirderSupportLoadHeading, m_document);
}

int LineCounters::CountGirderSupportDeadLoadLines() const {
    return ItemContentLines(ReportItem::GirderSupportDeadLoad, m_document);
}

int LineCounters::CountMainGirderReactionTitleLines() const {
    return ItemContentLines(ReportItem::MainGirderReactionTitle, m_document);
}

int LineCounters::CountGirderSupportMomentShearHeadingLines() const {
    return ItemContentLines(ReportItem::GirderSupportMomentShearHeading, m_document);
}

int LineCounters::CountGirderSupportNoMomentLines() const {
    return ItemContentLines(ReportItem::GirderSupportNoMoment, m_document);
}

int LineCounters::CountDeadLoadReactionLines() const {
    return ItemContentLines(ReportItem::DeadLoadReaction, m_document);
}

int LineCounters::CountGirderSupportSelfWeightForcesLines() const {
    return ItemContentLines(ReportItem::GirderSupportSelfWeightForces, m_document);
}

int LineCounters::CountGirderSupportForceTotalLines() const {
    return ItemContentLines(ReportItem::GirderSupportForceTotal, m_document);
}

int LineCounters::CountGirderSupportMomentShearLines(int member, int kind, int direction, int effect,
                                                     int loadCaseCounter) const {
    const int words[] = {PackHalves(loadCaseCounter, effect), 0, PackHalves(member, direction), PackHalves(kind, 0), 0};
    return ItemContentLines(ReportItem::GirderSupportMomentShear, m_document, words);
}

int LineCounters::CountGirderSupportResultListLines() const {
    return ItemContentLines(ReportItem::GirderSupportResultList, m_document);
}

int LineCounters::CountMainGirderReactionSummaryLines(int kind, int /*direction*/, int effect0Present,
                                                      int effect1Present, int entryCounter) const {
    const int detail = detailOutput();
    int count = entryCounter == 0 ? 2 : 0;
    bool first = true;
    const int present[2] = {effect0Present, effect1Present};
    for (int effect = 0; effect < 2; ++effect) {
        if (present[effect] == 0)
            continue;
        if (first || detail == 0)
            count += 2;
        first = false;
        count += detail == 0 ? 1 : 2;
        count += girders() + 2;
        if (effect == 0)
            count += 1;
        else
            count += kind == kLiveLoadKindCount ? 8 : halvane::codes::isLLoad(kind) ? 9 : 7;
    }
    return count;
}

int LineCounters::CountLiveReactionInfluenceLines(int kind, int /*direction*/, int effect, int part,
                                                  int entryCounter) const {
    const bool aligned = GirdersAbovePiles() == 1;
    int count = 1;
    if (entryCounter == 0 && part == 0 && (effect == 0 || aligned))
        count += 2;
    if (part == 0) {
        if (check() == 2)
            count += detailOutput() == 0 ? 3 : (effect == 0 || aligned ? 4 : 2);
        else
            count += 2;
    }
    if (halvane::codes::isLLoad(kind))
        count += 2;
    count += girders() + 12;
    if (kind == LiveLoadKind::kTruckWork)
        count += 3;
    return count;
}

int LineCounters::CountLiveReactionNthGirderKindLines(int kind, int direction, int effect, int part) const {
    int n = 0;
    if (check() == 2)
        n = m_results->girderSupportNthLoadCount(effect, direction, kind, part);
    else if (check() == 3)
        n = m_results->pileNthLoadCount(direction, kind, part);
    // A longer load table is split: rows 1 to 26 on the left (28 lines with
    // its headers), the rest with the total on the right; from 52 loads the
    // right one is the taller and the section continues under it.
    const int table = n <= 26 ? n + 3 : std::max(28, n - 23);
    switch (kind) {
    case 0:
    case 1:
        return table + 5;
    case 2:
        return table + 11;
    case 3:
    case 4:
    case 5:
    case 6:
        return direction != 0 && selector(4) != 0 ? n + 8 : n + 7;
    case 7:
        return n + 8;
    case 8:
        return n + 7;
    case 9:
        return part == 0 ? n + 8 : n + 7;
    case 10:
    case 11:
        return n + 7;
    default:
        return 0;
    }
}

int LineCounters::CountLiveReactionNthGirderLines(int kind, int direction, int effect, int part,
                                                  int /*entryCounter*/) const {
    int count = 11;
    if (!(direction == 0 && (kind == 4 || kind == 6)))
        count += 5;
    return count + CountLiveReactionNthGirderKindLines(kind, direction, effect, part);
}

int LineCounters::CountLiveReactionTableLines(int kind, int /*direction*/, int part) const {
    if (halvane::codes::isLLoad(kind) && part == 0)
        return 0; // an L load's table follows its second part only
    return girders() + 4 + (part == 1 ? 4 : 0);
}

int LineCounters::CountFreeReactionInfluenceLines(int group, int groupCounter, int caseIndex,
                                                  int caseCounter) const {
    if (group == 4) {
        if (check() == 2)
            return 0;
        const ResultCounts& r = *m_results;
        const int set = countNonZero(r.pileFreePartTotal(0), r.pileFreePartTotal(1), r.pileFreePartTotal(2),
                                     r.pileFreePartTotal(3));
        return set >= 2 ? 5 : 4;
    }
    if (group < 0 || group > 3)
        return 0;
    // The load table stands beside the figure from its top line; the
    // section goes on under the taller of the two columns after "ａ）".
    const int rows = check() == 2 ? CountFreeLoadResultRows(caseIndex, group) : CountPileFreeLoadResultRows(group);
    int count = 1 + std::max(girders() + 14, rows + 2);
    if (groupCounter == 0 && caseCounter == 0)
        count += 2;
    if (caseCounter == 0)
        count += 2;
    if (check() == 2)
        count += 2;
    return count;
}

int LineCounters::CountFreeReactionTableLines(int, int) const { return girders() + 4; }

int LineCounters::CountFreeReactionNthGirderLines(int girderCounter, int girder, int group, int caseIndex) const {
    if (group < 0 || group > 3)
        return 0;
    const int n = check() == 2 ? m_results->girderSupportFreeGirderLoadCount(caseIndex, girder, group)
                               : m_results->pileFreeGirderLoadCount(girder, group);
    int count = (group == 3 ? 14 : 19) + n;
    if (girderCounter == 0)
        count += group == 0 ? 6 : 5;
    return count;
}

// Load rows of an arbitrary-load group: concentrated loads one row per
// entry, distributed loads one row per start-end pair; the list ends at the
// first empty row.
template <typename Entry>
static int countFreeLoadRows(int group, Entry entry) {
    const auto present = [&](int i) {
        double position = 0.0;
        double value = 0.0;
        entry(i, &position, &value);
        return PairState(position, value) != 0;
    };
    if (group == 0) {
        int rows = 0;
        while (rows < 20 && present(rows))
            ++rows;
        return rows;
    }
    if (group < 1 || group > 3)
        return 0;
    int loads = 0;
    while (loads < 10 && (present(2 * loads + 1) || present(2 * loads)))
        ++loads;
    return loads;
}

int LineCounters::CountFreeLoadResultRows(int caseIndex, int group) const {
    return countFreeLoadRows(group, [&](int i, double* position, double* value) {
        m_results->girderSupportFreeLoad(caseIndex, group, i, position, value);
    });
}

int LineCounters::CountPileFreeLoadResultRows(int group) const {
    return countFreeLoadRows(group, [&](int i, double* position, double* value) {
        m_results->pileFreeLoad(group, i, position, value);
    });
}

// ---- intermediate piles ----

int LineCounters::CountPileDeadLoadReactionLines() const {
    return ItemContentLines(ReportItem::PileDeadLoadReaction, m_document);
}

int LineCounters::CountPileReactionDeadLoadLines() const {
    return ItemContentLines(ReportItem::PileReactionDeadLoad, m_document);
}

int LineCounters::CountPileDeadReactionMiscLines() const {
    return ItemContentLines(ReportItem::PileDeadReactionMisc, m_document);
}

int LineCounters::CountPileDeadReactionSelfWeightLines() const {
    return ItemContentLines(ReportItem::PileDeadReactionSelfWeight, m_document);
}

int LineCounters::CountPileLiveReactionInfluenceLines(int kind, int direction, int part, int entryCounter) const {
    return CountLiveReactionInfluenceLines(kind, direction, 0, part, entryCounter);
}

int LineCounters::CountPileLiveReactionNthGirderLines(int kind, int direction, int part) const {
    return CountLiveReactionNthGirderLines(kind, direction, 0, part, 0);
}

int LineCounters::CountPileMaxReactionLiveLines(int kind, int direction, int part) const {
    if (halvane::codes::isLLoad(kind) && part == 0)
        return 0;
    return m_results->pileRowCount(direction, kind) + 25;
}

int LineCounters::CountPileMaxReactionFreeLines(int group, int) const {
    return m_results->pileFreePileLoadCount(group) + 25;
}

// ---- embedment and pile ----

int LineCounters::CountEmbedmentTitleLines() const { return ItemContentLines(ReportItem::EmbedmentTitle, m_document); }

int LineCounters::CountEmbedmentConditionsLines() const {
    return ItemContentLines(ReportItem::EmbedmentConditions, m_document);
}

int LineCounters::CountEmbedmentMembersLines() const {
    return ItemContentLines(ReportItem::EmbedmentMembers, m_document);
}

int LineCounters::CountSoilLayerTableLines() const { return ItemContentLines(ReportItem::SoilLayerTable, m_document); }

int LineCounters::CountUltimateBearingFormulaLines() const {
    return ItemContentLines(ReportItem::UltimateBearingFormula, m_document);
}

int LineCounters::CountBearingCalcPlaceholderLines() const {
    return ItemContentLines(ReportItem::BearingCalcPlaceholder, m_document);
}

int LineCounters::CountRequiredEmbedmentLines() const {
    return ItemContentLines(ReportItem::RequiredEmbedment, m_document);
}

int LineCounters::CountUltimateBearingCalcLines(int subsectionWord, int member) const {
    const int words[5] = {PackHalves(subsectionWord, member), 0, 0, 0, 0};
    return ItemContentLines(ReportItem::UltimateBearingCalc, m_document, words);
}

int LineCounters::CountPileReactionLoadHeadingLines() const {
    return ItemContentLines(ReportItem::PileReactionLoadHeading, m_document);
}

int LineCounters::CountPileMaxReactionHeadingLines() const {
    return ItemContentLines(ReportItem::PileMaxReactionHeading, m_document);
}

int LineCounters::CountPileDeadReactionPlaceholderLines() const {
    return ItemContentLines(ReportItem::PileDeadReactionPlaceholder, m_document);
}

int LineCounters::CountPileLiveReactionPlaceholderLines() const {
    return ItemContentLines(ReportItem::PileLiveReactionPlaceholder, m_document);
}

int LineCounters::CountPileFreeReactionPlaceholderLines() const {
    return ItemContentLines(ReportItem::PileFreeReactionPlaceholder, m_document);
}

int LineCounters::CountPileBearingCalcPlaceholderLines() const {
    return ItemContentLines(ReportItem::PileBearingCalcPlaceholder, m_document);
}

int LineCounters::CountPileMaxReactionSummaryLines() const {
    return ItemContentLines(ReportItem::PileMaxReactionSummary, m_document);
}

int LineCounters::CountPileDeadReactionTotalLines() const {
    return ItemContentLines(ReportItem::PileDeadReactionTotal, m_document);
}

int LineCounters::CountPileTitleLines() const { return ItemContentLines(ReportItem::PileTitle, m_document); }

int LineCounters::CountPileTipForcesLines() const { return ItemContentLines(ReportItem::PileTipForces, m_document); }

int LineCounters::CountPileConditionsLines() const { return ItemContentLines(ReportItem::PileConditions, m_document); }

int LineCounters::CountPileMembersLines() const { return ItemContentLines(ReportItem::PileMembers, m_document); }

int LineCounters::CountPileAllowableStressLines() const {
    return ItemContentLines(ReportItem::PileAllowableStress, m_document);
}

int LineCounters::CountPileHeadMomentLines(int axis) const {
    int count = 0;
    if (selector(8) == 0) {
        const bool projection = HasPileProjection() != 0;
        const int boundary = selector(9);
        count = members() + 7 + (projection ? 6 : 5) + 6 + (boundary == 0 ? 2 : 0) + (projection ? 10 : 9) +
                (boundary == 2 ? 3 : 0);
    } else {
        count = 2 * members() + 41;
    }
    return count + (axis == 0 ? 1 : 0);
}

int LineCounters::CountPileStressCheckLines(int member) const {
    const int s = selector(7);
    return 4 + (member == 0 ? 1 : 0) + (members() > 1 ? 1 : 0) + (s == 0 ? 12 : s == 1 ? 23 : 34);
}
