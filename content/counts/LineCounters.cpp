/*
 * Gives the printed height of each report item by asking the content builder itself, so a count
 * follows the content and no height is held in a table here. Nearly every counter packs its
 * arguments into the item's entry words and passes through itemLines, which adds the check and the
 * document. Live cases, arbitrary loads, reactions and piles each have their own packer, since an
 * entry's height can depend on its words. Two counters differ: they walk the result records and
 * return load rows, not printed lines. The free functions answer from the calculation conditions
 * or the dead loads whether a section or row appears.
 */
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
#include "content/sections/BeamEntryWords.h"
#include "content/sections/FreeLoadEntryWords.h"
#include "content/sections/LiveCaseEntryWords.h"
#include "content/sections/PileEntryWords.h"
#include "content/sections/ReactionEntryWords.h"

#include <algorithm>
#include <array>

namespace {

// Stands in for absent results so that m_results is never null and no counter has to test it. It
// sits at namespace scope because counters and their copies keep its address.
const ResultCounts kNoResults; // answers 0: nothing calculated

} // namespace

LineCounters::LineCounters(int check, const ProjectDocument* document, const ResultCounts* results)
    : m_check(check), m_document(document), m_results(results != nullptr ? results : &kNoResults) {}

// The one way to the content builder for all counters with a height of their own. The words are
// often the data of a temporary array that dies at the end of the caller's statement, so the
// pointer is good for this call only and must not be stored.
int LineCounters::itemLines(ReportItem item, const int* words) const {
    return ItemContentLines(m_check, item, m_document, words);
}

// Copies the counter and changes only the check, so the new one reads the same document and the
// same results; the original keeps its own check.
LineCounters LineCounters::ForCheck(int check) const {
    LineCounters counters = *this;
    counters.m_check = check;
    return counters;
}

// ---- live-load data ----

int LineCounters::CountTLoadSpecLines() const { return itemLines(ReportItem::TLoadSpec); }

// The packed words are a temporary, which lives until the whole return expression is evaluated and
// so outlasts the count. Splitting this line would need a named array, as in the arbitrary-load
// counters.
int LineCounters::CountTLoadSpecABLines(int which) const {
    return itemLines(ReportItem::TLoadSpecAB, PackLoadSpecEntry({.variant = which}).data());
}

int LineCounters::CountLLoadSpecLines() const { return itemLines(ReportItem::LLoadSpec); }

// Unlike the T-load counterpart this item takes no variant, so it is counted without words.
int LineCounters::CountLLoadSpecABLines() const { return itemLines(ReportItem::LLoadSpecAB); }

// These words are laid out by hand instead of by a packer: the state is word 0 and word 1 stays 0.
// The array ends there, so the item may read no further word.
int LineCounters::CountCrawlerCraneSpecLines(int state) const {
    const int words[2] = {state, 0};
    return itemLines(ReportItem::CrawlerCraneSpec, words);
}

int LineCounters::CountTruckCraneRunSpecLines() const {
    return itemLines(ReportItem::TruckCraneRunSpec);
}

int LineCounters::CountTruckCraneWheelSpecLines() const {
    return itemLines(ReportItem::TruckCraneWheelSpec);
}

int LineCounters::CountTruckCraneWorkSpecLines() const {
    return itemLines(ReportItem::TruckCraneWorkSpec);
}

// ---- beam checks ----

int LineCounters::CountStructureShapeLines() const { return itemLines(ReportItem::StructureShape); }

// Also serves the girder support, whose members counter in the header forwards here; m_check is
// what tells the two apart. The shape, allowable-stress and stress-check counters are shared in
// the same way.
int LineCounters::CountMemberPropertiesLines() const {
    return itemLines(ReportItem::MemberProperties);
}

int LineCounters::CountAllowableStressLines() const {
    return itemLines(ReportItem::AllowableStress);
}

int LineCounters::CountDeadLoadLines() const { return itemLines(ReportItem::DeadLoad); }

// Shared with the girder support and the intermediate piles through forwarding counters in the
// header, as are the calculation conditions and the arbitrary-load table. A change here moves page
// breaks in those chapters too.
int LineCounters::CountLiveLoadListLines() const { return itemLines(ReportItem::LiveLoadList); }

int LineCounters::CountCalcConditionsLines() const { return itemLines(ReportItem::CalcConditions); }

int LineCounters::CountDeadLoadMomentShearLines() const {
    return itemLines(ReportItem::DeadLoadMomentShear);
}

int LineCounters::CountMaxMomentShearLines() const { return itemLines(ReportItem::MaxMomentShear); }

int LineCounters::CountStressCheckLines() const { return itemLines(ReportItem::StressCheck); }

int LineCounters::CountFreeLoadTableLines() const {
    return itemLines(ReportItem::FreeLoadTable);
}

// Reads the global calculation conditions at each call, so the answer changes with them and is not
// tied to any counter. Here floorDeckSteel 0 is the deck-plate choice, not "no deck".
bool DeckPlateFloor(int check) { return check == 0 && g_CalcConditions.floorDeckSteel == 0; }

// The reinforcement flag counts only on top of a deck-plate floor: with check 1 and
// reinforceWithHSection 1 the answer is still false.
bool ReinforcedDeckPlateFloor(int check) {
    return DeckPlateFloor(check) && g_CalcConditions.reinforceWithHSection == 1;
}

// Checks 1 and 2 have the section whatever the floor is, because DeckPlateFloor is false for them;
// only check 0 depends on the deck. Checks 3 to 5 have none.
bool HasDeflectionSection(int check) { return check >= 0 && check <= 2 && !DeckPlateFloor(check); }

// The right flag alone decides on the second row: left 1 and right 0 give 1 row, while left 0 and
// right 1 give 2, the P1 row being kept so that P2 stays the second.
int SupportHandrailRows(const SSupportDeadLoads& deadLoads) {
    if (deadLoads.leftApplied == 0 && deadLoads.rightApplied == 0)
        return 0;
    return deadLoads.rightApplied != 0 ? 2 : 1;
}

bool HasSubgradeReactionSection() { return g_CalcConditions.kHMode == 1; }

// HasDeflectionSection is not consulted here; whether the section is listed is a separate question
// from how high it is.
int LineCounters::CountDeflectionLines() const { return itemLines(ReportItem::Deflection); }

// ---- live-load and arbitrary-load sub-lists ----

int LineCounters::liveCaseLines(ReportItem item, const LiveCaseEntryWords& words) const {
    // One packer serves all the live-case items, so the item is passed separately and only says
    // whose content is measured.
    return itemLines(item, PackLiveCaseEntry(words).data());
}

// The arguments are all plain ints in a different order from the words, so a swapped pair would
// still compile. Naming the fields keeps them apart: loadCaseCounter becomes the entry's number
// and memberCounter its memberBlock.
int LineCounters::CountLiveMomentShearLines(int member, int kind, int direction, int effect,
                                            int loadCaseCounter, int memberCounter) const {
    return liveCaseLines(ReportItem::LiveMomentShear,
                         {.number = loadCaseCounter, .effect = effect, .member = member, .direction = direction,
                          .listingKind = kind, .memberBlock = memberCounter});
}

// The main girder's cases count their content as a later entry that needs
// no trailing blank: the page list adds that one itself.
int LineCounters::CountMainGirderLiveReactionLines(int member, int kind, int direction, int effect,
                                                   int loadCaseCounter, int memberCounter) const {
    return liveCaseLines(ReportItem::MainGirderLiveReaction,
                         {.number = loadCaseCounter, .effect = effect, .member = member, .direction = direction,
                          .listingKind = kind, .memberBlock = memberCounter});
}

// There is no counter within the member for this item, so memberBlock is left at its default.
int LineCounters::CountMainGirderLiveMomentShearLines(int member, int kind, int direction, int effect,
                                                      int loadCaseCounter) const {
    return liveCaseLines(ReportItem::MainGirderLiveMomentShear,
                         {.number = loadCaseCounter, .effect = effect, .member = member, .direction = direction,
                          .listingKind = kind});
}

// The summary has a packer of its own that takes just the member. The intermediate piles use this
// counter too, with member 0.
int LineCounters::CountLiveSummaryLines(int member) const {
    return itemLines(ReportItem::LiveSummary, PackLiveSummaryEntry({.member = member}).data());
}

// The words of an arbitrary-load entry without its trailing blank.
static ItemWords freeLoadWords(int effect, int member, int part, int entryCounter, int memberEntryCounter) {
    // Returned by value: callers keep the array in a local so that the pointer they pass on stays
    // valid during the count.
    return PackFreeLoadEntry(
        {.effect = effect, .member = member, .part = part, .number = entryCounter, .memberNumber = memberEntryCounter});
}

int LineCounters::CountFloorFreeLoadMomentShearLines(int effect, int member, int part, int entryCounter,
                                                     int memberEntryCounter) const {
    const auto words = freeLoadWords(effect, member, part, entryCounter, memberEntryCounter);
    return itemLines(ReportItem::FloorFreeLoadMomentShear, words.data());
}

int LineCounters::CountMainGirderFreeReactionLines(int effect, int member, int part, int entryCounter,
                                                   int memberEntryCounter) const {
    const auto words = freeLoadWords(effect, member, part, entryCounter, memberEntryCounter);
    return itemLines(ReportItem::MainGirderFreeReaction, words.data());
}

int LineCounters::CountMainGirderFreeMomentShearLines(int effect, int member, int part, int entryCounter) const {
    // The signature has no number within the member, so that word is set to 0.
    const auto words = freeLoadWords(effect, member, part, entryCounter, 0);
    return itemLines(ReportItem::MainGirderFreeMomentShear, words.data());
}

// ---- bracing, ties and bolts ----

int LineCounters::CountBraceTitleLines() const { return itemLines(ReportItem::BraceTitle); }

// The bracing and bolt items carry no words and nothing is cached: each call measures the content
// anew, so a count follows any change in the data.
int LineCounters::CountBraceForceLines() const { return itemLines(ReportItem::BraceForce); }

int LineCounters::CountBraceMemberSpecsLines() const {
    return itemLines(ReportItem::BraceMemberSpecs);
}

int LineCounters::CountBraceAllowableStressLines() const {
    return itemLines(ReportItem::BraceAllowableStress);
}

int LineCounters::CountBraceAxialStressLines() const {
    return itemLines(ReportItem::BraceAxialStress);
}

int LineCounters::CountBraceSlendernessLines() const {
    return itemLines(ReportItem::BraceSlenderness);
}

int LineCounters::CountBoltTitleLines() const { return itemLines(ReportItem::BoltTitle); }

int LineCounters::CountBoltBearingStressLines() const {
    return itemLines(ReportItem::BoltBearingStress);
}

int LineCounters::CountBoltShearStressLines() const {
    return itemLines(ReportItem::BoltShearStress);
}

// ---- girder support ----

int LineCounters::CountGirderSupportLoadHeadingLines() const {
    return itemLines(ReportItem::GirderSupportLoadHeading);
}

int LineCounters::CountGirderSupportDeadLoadLines() const {
    return itemLines(ReportItem::GirderSupportDeadLoad);
}

int LineCounters::CountMainGirderReactionTitleLines() const {
    return itemLines(ReportItem::MainGirderReactionTitle);
}

int LineCounters::CountGirderSupportMomentShearHeadingLines() const {
    return itemLines(ReportItem::GirderSupportMomentShearHeading);
}

int LineCounters::CountGirderSupportNoMomentLines() const {
    return itemLines(ReportItem::GirderSupportNoMoment);
}

int LineCounters::CountDeadLoadReactionLines() const {
    return itemLines(ReportItem::DeadLoadReaction);
}

int LineCounters::CountGirderSupportSelfWeightForcesLines() const {
    return itemLines(ReportItem::GirderSupportSelfWeightForces);
}

int LineCounters::CountGirderSupportForceTotalLines() const {
    return itemLines(ReportItem::GirderSupportForceTotal);
}

// Uses the same live-case words as the main girder's moment and shear entries; only the item
// differs, and memberBlock again keeps its default.
int LineCounters::CountGirderSupportMomentShearLines(int member, int kind, int direction, int effect,
                                                     int loadCaseCounter) const {
    return liveCaseLines(ReportItem::GirderSupportMomentShear,
                         {.number = loadCaseCounter, .effect = effect, .member = member, .direction = direction,
                          .listingKind = kind});
}

int LineCounters::CountGirderSupportResultListLines() const {
    return itemLines(ReportItem::GirderSupportResultList);
}

// The reaction items count their content for the words the page list gives
// them, the trailing blank left to the list.
int LineCounters::reactionLines(ReportItem item, const ReactionEntryWords& words) const {
    // The reaction packer is given the item as well as the words, unlike the live-case one.
    // Packing and counting must name the same item, and passing both through this helper keeps
    // them in step.
    return itemLines(item, PackReactionEntry(item, words).data());
}

// The two effect arguments are presence flags, not effect indices: effect 0, the bending moment,
// sets momentShown and effect 1, the shear force, sets shearShown. Both can be set in one entry.
int LineCounters::CountMainGirderReactionSummaryLines(int kind, int direction, int effect0Present,
                                                      int effect1Present, int entryCounter) const {
    return reactionLines(ReportItem::MainGirderReactionSummary,
                         {.number = entryCounter, .kind = kind, .direction = direction, .momentShown = effect0Present,
                          .shearShown = effect1Present});
}

int LineCounters::CountLiveReactionInfluenceLines(int kind, int direction, int effect, int part,
                                                  int entryCounter) const {
    return reactionLines(ReportItem::LiveReactionInfluence,
                         {.number = entryCounter, .effect = effect, .kind = kind, .direction = direction,
                          .part = part});
}

int LineCounters::CountLiveReactionNthGirderLines(int kind, int direction, int effect, int part,
                                                  int entryCounter) const {
    return reactionLines(ReportItem::LiveReactionNthGirder,
                         {.number = entryCounter, .effect = effect, .kind = kind, .direction = direction,
                          .part = part});
}

// The table is one per kind, direction and part, so it has neither a running number nor an effect;
// those words keep their defaults.
int LineCounters::CountLiveReactionTableLines(int kind, int direction, int part) const {
    return reactionLines(ReportItem::LiveReactionTable, {.kind = kind, .direction = direction, .part = part});
}

// The arbitrary-load items reuse the reaction words under other names: the group goes into type,
// the case into effect, the group's counter into number and the case's counter into position.
int LineCounters::CountFreeReactionInfluenceLines(int group, int groupCounter, int caseIndex,
                                                  int caseCounter) const {
    return reactionLines(ReportItem::FreeReactionInfluence,
                         {.number = groupCounter, .effect = caseIndex, .type = group, .position = caseCounter});
}

int LineCounters::CountFreeReactionTableLines(int group, int groupCounter) const {
    return reactionLines(ReportItem::FreeReactionTable, {.number = groupCounter, .type = group});
}

// The number is girderCounter, the running count of the entry, while girder says which girder it
// is about. Both are ints, so take care not to exchange them.
int LineCounters::CountFreeReactionNthGirderLines(int girderCounter, int girder, int group, int caseIndex) const {
    return reactionLines(ReportItem::FreeReactionNthGirder,
                         {.number = girderCounter, .effect = caseIndex, .type = group, .girder = girder});
}

// Load rows of an arbitrary-load group: concentrated loads one row per
// entry, distributed loads one row per start-end pair; the list ends at the
// first empty row.
template <typename Entry>
static int countFreeLoadRows(int group, Entry entry) {
    // Reads one entry and judges it by position and value together. Both start at 0.0 so that they
    // are defined even if the reader leaves them untouched.
    const auto present = [&](int i) {
        double position = 0.0;
        double value = 0.0;
        entry(i, &position, &value);
        return PairState(position, value) != 0;
    };
    if (group == 0) {
        int rows = 0;
        // The limit is tested before the entry is read, so index 20 is never asked for. A gap ends
        // the list: with entries 0, 1 and 3 filled and 2 empty the result is 2.
        while (rows < 20 && present(rows))
            ++rows;
        return rows;
    }
    // Distributed loads are groups 1 to 3; any other group, negative ones included, has no rows.
    if (group < 1 || group > 3)
        return 0;
    int loads = 0;
    // Load n occupies entries 2n and 2n+1, so ten loads cover the same indices 0 to 19 as the
    // concentrated ones. Either end being present is enough, as one end alone may be empty: with
    // 0, 1 and 3 filled and 2, 4 and 5 empty, loads 0 and 1 count and the result is 2.
    while (loads < 10 && (present(2 * loads + 1) || present(2 * loads)))
        ++loads;
    return loads;
}

int LineCounters::CountFreeLoadResultRows(int caseIndex, int group) const {
    return countFreeLoadRows(group, [&](int i, double* position, double* value) {
        m_results->girderSupportFreeLoad(caseIndex, group, i, position, value);
    });
}

// Same count for the intermediate piles, whose records are looked up by group without a case
// index.
int LineCounters::CountPileFreeLoadResultRows(int group) const {
    return countFreeLoadRows(group, [&](int i, double* position, double* value) {
        m_results->pileFreeLoad(group, i, position, value);
    });
}

// ---- intermediate piles ----

int LineCounters::CountPileDeadLoadReactionLines() const {
    return itemLines(ReportItem::PileDeadLoadReaction);
}

int LineCounters::CountPileReactionDeadLoadLines() const {
    return itemLines(ReportItem::PileReactionDeadLoad);
}

int LineCounters::CountPileDeadReactionMiscLines() const {
    return itemLines(ReportItem::PileDeadReactionMisc);
}

int LineCounters::CountPileDeadReactionSelfWeightLines() const {
    return itemLines(ReportItem::PileDeadReactionSelfWeight);
}

// The pile reactions are not split by effect, so unlike the girder-support entry this one leaves
// the effect word at its default.
int LineCounters::CountPileLiveReactionInfluenceLines(int kind, int direction, int part, int entryCounter) const {
    return reactionLines(ReportItem::PileLiveReactionInfluence,
                         {.number = entryCounter, .kind = kind, .direction = direction, .part = part});
}

int LineCounters::CountPileLiveReactionNthGirderLines(int kind, int direction, int part) const {
    return reactionLines(ReportItem::PileLiveReactionNthGirder, {.kind = kind, .direction = direction, .part = part});
}

int LineCounters::CountPileMaxReactionLiveLines(int kind, int direction, int part) const {
    return reactionLines(ReportItem::PileMaxReactionLive, {.kind = kind, .direction = direction, .part = part});
}

// As with the other arbitrary-load reactions, the group travels in the type word, not in kind.
int LineCounters::CountPileMaxReactionFreeLines(int group, int groupCounter) const {
    return reactionLines(ReportItem::PileMaxReactionFree, {.number = groupCounter, .type = group});
}

// ---- embedment and pile ----

int LineCounters::CountEmbedmentTitleLines() const { return itemLines(ReportItem::EmbedmentTitle); }

int LineCounters::CountEmbedmentConditionsLines() const {
    return itemLines(ReportItem::EmbedmentConditions);
}

int LineCounters::CountEmbedmentMembersLines() const {
    return itemLines(ReportItem::EmbedmentMembers);
}

// Also counts the soil table of the pile chapter, as the bearing formula and required embedment
// counters do for theirs. The chapters differ only by m_check, so the counter must be the one made
// for the right check.
int LineCounters::CountSoilLayerTableLines() const { return itemLines(ReportItem::SoilLayerTable); }

int LineCounters::CountUltimateBearingFormulaLines() const {
    return itemLines(ReportItem::UltimateBearingFormula);
}

int LineCounters::CountRequiredEmbedmentLines() const {
    return itemLines(ReportItem::RequiredEmbedment);
}

int LineCounters::CountUltimateBearingCalcLines(int subsectionWord, int member) const {
    // The pile packer takes the item too; the same item has to be named here and in the count
    // below. The local array keeps the words alive for that call.
    const ItemWords words =
        PackPileEntry(ReportItem::UltimateBearingCalc, {.subsection = subsectionWord, .member = member});
    return itemLines(ReportItem::UltimateBearingCalc, words.data());
}

int LineCounters::CountPileReactionLoadHeadingLines() const {
    return itemLines(ReportItem::PileReactionLoadHeading);
}

int LineCounters::CountPileMaxReactionHeadingLines() const {
    return itemLines(ReportItem::PileMaxReactionHeading);
}

// The pile placeholders are measured like any other item, whereas those of the girder support are
// fixed at 0 in the header.
int LineCounters::CountPileDeadReactionPlaceholderLines() const {
    return itemLines(ReportItem::PileDeadReactionPlaceholder);
}

int LineCounters::CountPileLiveReactionPlaceholderLines() const {
    return itemLines(ReportItem::PileLiveReactionPlaceholder);
}

int LineCounters::CountPileFreeReactionPlaceholderLines() const {
    return itemLines(ReportItem::PileFreeReactionPlaceholder);
}

int LineCounters::CountPileMaxReactionSummaryLines() const {
    return itemLines(ReportItem::PileMaxReactionSummary);
}

int LineCounters::CountPileDeadReactionTotalLines() const {
    return itemLines(ReportItem::PileDeadReactionTotal);
}

int LineCounters::CountPileTitleLines() const { return itemLines(ReportItem::PileTitle); }

int LineCounters::CountPileTipForcesLines() const { return itemLines(ReportItem::PileTipForces); }

int LineCounters::CountPileConditionsLines() const { return itemLines(ReportItem::PileConditions); }

int LineCounters::CountPileMembersLines() const { return itemLines(ReportItem::PileMembers); }

int LineCounters::CountPileAllowableStressLines() const {
    return itemLines(ReportItem::PileAllowableStress);
}

// Counted once for each member and axis asked for. The head moment below takes only an axis and
// the stress check only a member, the word left out keeping its default.
int LineCounters::CountPileSubgradeReactionLines(int member, int axis) const {
    const ItemWords words = PackPileEntry(ReportItem::PileSubgradeReaction, {.member = member, .axis = axis});
    return itemLines(ReportItem::PileSubgradeReaction, words.data());
}

int LineCounters::CountPileHeadMomentLines(int axis) const {
    const ItemWords words = PackPileEntry(ReportItem::PileHeadMoment, {.axis = axis});
    return itemLines(ReportItem::PileHeadMoment, words.data());
}

int LineCounters::CountPileStressCheckLines(int member) const {
    const ItemWords words = PackPileEntry(ReportItem::PileStressCheck, {.member = member});
    return itemLines(ReportItem::PileStressCheck, words.data());
}
