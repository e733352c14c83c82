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
#include "content/sections/ListingKinds.h"
#include "content/sections/PileEntryWords.h"

#include <algorithm>
#include <array>

namespace {

const ResultCounts kNoResults; // answers 0: nothing calculated

int check() { return g_CurrentCheck; }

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

int LineCounters::CountTLoadSpecLines() const { return ItemContentLines(ReportItem::TLoadSpec, m_document); }

int LineCounters::CountTLoadSpecABLines(int which) const {
    const int words[2] = {0, PackHalves(0, which)};
    return ItemContentLines(ReportItem::TLoadSpecAB, m_document, words);
}

int LineCounters::CountLLoadSpecLines() const { return ItemContentLines(ReportItem::LLoadSpec, m_document); }

int LineCounters::CountLLoadSpecABLines() const { return ItemContentLines(ReportItem::LLoadSpecAB, m_document); }

int LineCounters::CountCrawlerCraneSpecLines(int state) const {
    const int words[2] = {state, 0};
    return ItemContentLines(ReportItem::CrawlerCraneSpec, m_document, words);
}

int LineCounters::CountTruckCraneRunSpecLines() const {
    return ItemContentLines(ReportItem::TruckCraneRunSpec, m_document);
}

int LineCounters::CountTruckCraneWheelSpecLines() const {
    return ItemContentLines(ReportItem::TruckCraneWheelSpec, m_document);
}

int LineCounters::CountTruckCraneWorkSpecLines() const {
    return ItemContentLines(ReportItem::TruckCraneWorkSpec, m_document);
}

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
    return ItemContentLines(ReportItem::FreeLoadTable, m_document);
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
    const int words[kItemWordCount] = {PackHalves(loadCaseCounter, effect), 0, PackHalves(member, direction),
                                       PackHalves(kind, 0), memberCounter};
    return ItemContentLines(ReportItem::LiveMomentShear, m_document, words);
}

// The main girder's cases count their content as a later entry that needs
// no trailing blank: the page list adds that one itself.
int LineCounters::CountMainGirderLiveReactionLines(int member, int kind, int direction, int effect,
                                                   int loadCaseCounter, int memberCounter) const {
    const int words[5] = {PackHalves(loadCaseCounter, effect), 0, PackHalves(member, direction), kind,
                          memberCounter};
    return ItemContentLines(ReportItem::MainGirderLiveReaction, m_document, words);
}

int LineCounters::CountMainGirderLiveMomentShearLines(int member, int kind, int direction, int effect,
                                                      int loadCaseCounter) const {
    const int words[4] = {PackHalves(loadCaseCounter, effect), 0, PackHalves(member, direction), kind};
    return ItemContentLines(ReportItem::MainGirderLiveMomentShear, m_document, words);
}

int LineCounters::CountLiveSummaryLines(int member) const {
    const int words[kItemWordCount] = {0, PackHalves(0, member)};
    return ItemContentLines(ReportItem::LiveSummary, m_document, words);
}

// The words of an arbitrary-load entry without its trailing blank.
static std::array<int, 4> freeLoadWords(int effect, int member, int part, int entryCounter, int memberEntryCounter) {
    return {PackHalves(0, effect), PackHalves(0, member), PackHalves(part, entryCounter), memberEntryCounter};
}

int LineCounters::CountFloorFreeLoadMomentShearLines(int effect, int member, int part, int entryCounter,
                                                     int memberEntryCounter) const {
    const auto words = freeLoadWords(effect, member, part, entryCounter, memberEntryCounter);
    return ItemContentLines(ReportItem::FloorFreeLoadMomentShear, m_document, words.data());
}

int LineCounters::CountMainGirderFreeReactionLines(int effect, int member, int part, int entryCounter,
                                                   int memberEntryCounter) const {
    const auto words = freeLoadWords(effect, member, part, entryCounter, memberEntryCounter);
    return ItemContentLines(ReportItem::MainGirderFreeReaction, m_document, words.data());
}

int LineCounters::CountMainGirderFreeMomentShearLines(int effect, int member, int part, int entryCounter) const {
    const auto words = freeLoadWords(effect, member, part, entryCounter, 0);
    return ItemContentLines(ReportItem::MainGirderFreeMomentShear, m_document, words.data());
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

// The reaction items count their content for the words the page list gives
// them, the trailing blank left to the list.
int LineCounters::CountMainGirderReactionSummaryLines(int kind, int direction, int effect0Present,
                                                      int effect1Present, int entryCounter) const {
    const int words[] = {PackHalves(0, entryCounter), 0, PackHalves(kind, direction),
                         PackHalves(effect0Present, effect1Present), 0};
    return ItemContentLines(ReportItem::MainGirderReactionSummary, m_document, words);
}

int LineCounters::CountLiveReactionInfluenceLines(int kind, int direction, int effect, int part,
                                                  int entryCounter) const {
    const int words[] = {PackHalves(0, entryCounter), PackHalves(0, effect), PackHalves(kind, direction), part, 0};
    return ItemContentLines(ReportItem::LiveReactionInfluence, m_document, words);
}

int LineCounters::CountLiveReactionNthGirderLines(int kind, int direction, int effect, int part,
                                                  int entryCounter) const {
    const int words[] = {PackHalves(0, entryCounter), PackHalves(0, effect), PackHalves(kind, direction), part, 0};
    return ItemContentLines(ReportItem::LiveReactionNthGirder, m_document, words);
}

int LineCounters::CountLiveReactionTableLines(int kind, int direction, int part) const {
    const int words[] = {0, 0, PackHalves(kind, direction), part, 0};
    return ItemContentLines(ReportItem::LiveReactionTable, m_document, words);
}

int LineCounters::CountFreeReactionInfluenceLines(int group, int groupCounter, int caseIndex,
                                                  int caseCounter) const {
    const int words[] = {PackHalves(0, groupCounter), PackHalves(0, group), PackHalves(caseIndex, caseCounter), 0, 0};
    return ItemContentLines(ReportItem::FreeReactionInfluence, m_document, words);
}

int LineCounters::CountFreeReactionTableLines(int group, int groupCounter) const {
    const int words[] = {PackHalves(0, groupCounter), PackHalves(0, group), 0, 0, 0};
    return ItemContentLines(ReportItem::FreeReactionTable, m_document, words);
}

int LineCounters::CountFreeReactionNthGirderLines(int girderCounter, int girder, int group, int caseIndex) const {
    const int words[] = {PackHalves(0, girderCounter), PackHalves(0, girder), PackHalves(group, caseIndex), 0, 0};
    return ItemContentLines(ReportItem::FreeReactionNthGirder, m_document, words);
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
    const int words[] = {PackHalves(0, entryCounter), 0, PackHalves(kind, direction), part, 0};
    return ItemContentLines(ReportItem::PileLiveReactionInfluence, m_document, words);
}

int LineCounters::CountPileLiveReactionNthGirderLines(int kind, int direction, int part) const {
    const int words[] = {0, 0, PackHalves(kind, direction), part, 0};
    return ItemContentLines(ReportItem::PileLiveReactionNthGirder, m_document, words);
}

int LineCounters::CountPileMaxReactionLiveLines(int kind, int direction, int part) const {
    const int words[] = {0, 0, PackHalves(kind, direction), part, 0};
    return ItemContentLines(ReportItem::PileMaxReactionLive, m_document, words);
}

int LineCounters::CountPileMaxReactionFreeLines(int group, int groupCounter) const {
    const int words[] = {PackHalves(0, groupCounter), PackHalves(0, group), 0, 0, 0};
    return ItemContentLines(ReportItem::PileMaxReactionFree, m_document, words);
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
    const ItemWords words =
        PackPileEntry(ReportItem::UltimateBearingCalc, {.subsection = subsectionWord, .member = member});
    return ItemContentLines(ReportItem::UltimateBearingCalc, m_document, words.data());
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

int LineCounters::CountPileSubgradeReactionLines(int member, int axis) const {
    const ItemWords words = PackPileEntry(ReportItem::PileSubgradeReaction, {.member = member, .axis = axis});
    return ItemContentLines(ReportItem::PileSubgradeReaction, m_document, words.data());
}

int LineCounters::CountPileHeadMomentLines(int axis) const {
    const ItemWords words = PackPileEntry(ReportItem::PileHeadMoment, {.axis = axis});
    return ItemContentLines(ReportItem::PileHeadMoment, m_document, words.data());
}

int LineCounters::CountPileStressCheckLines(int member) const {
    const ItemWords words = PackPileEntry(ReportItem::PileStressCheck, {.member = member});
    return ItemContentLines(ReportItem::PileStressCheck, m_document, words.data());
}
