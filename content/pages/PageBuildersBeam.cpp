// Page builders of the floor system, the main girder and the girder support,
// with the live-load data sheets and the live-load, arbitrary-load and
// results-list case lists they insert at their placeholders.

#include "content/pages/PageBuilders.h"

#include "content/ReportFormats.h"
#include "content/counts/LineCounters.h"
#include "content/counts/ResultCounts.h"
#include "content/pages/PageCursor.h"
#include "content/pages/ReportPageList.h"
#include "content/sections/BeamEntryWords.h"
#include "content/sections/FreeLoadEntryWords.h"
#include "content/sections/ListingKinds.h"
#include "content/sections/LiveCaseEntryWords.h"
#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"

#include <algorithm>
#include <cstring>

// A check index out of range gives 0 members, so a loop over members simply does nothing. The
// stored count is clamped to 0..kMaxCheckMembers because callers use the result to index arrays of
// that size, such as CaseFlags.
int BoundedMemberCount(int check) {
    if (check < 0 || check >= kDesignCheckCount)
        return 0;
    return std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers);
}

// A negative stored count becomes 0 and one above kMaxGirders is cut to it, so girder loops stay
// inside arrays of that size.
int BoundedGirderCount() { return std::clamp(g_ShapeData.girderCount, 0, kMaxGirders); }

// All three indexes are tested before g_LiveLoadSettings is read, so callers may loop freely and a
// check without live-load settings reads as disabled. Mind the order: this function takes kind
// before direction, LiveLoadCaseFlag takes direction before kind.
bool IsLiveCaseEnabled(int check, int kind, int direction) {
    if (check < 0 || check >= kLiveLoadCheckCount || kind < 0 || kind >= kLiveLoadKindCount || direction < 0 ||
        direction >= kLoadingDirectionCount)
        return false;
    return LiveLoadCaseFlag(g_LiveLoadSettings[check], direction, kind);
}

// The range test comes first in the && chain, so g_FreeLoads is indexed only with a check that has
// an element there.
static bool hasFreeLoads(int check) {
    return check >= 0 && check < kLiveLoadCheckCount && g_FreeLoads[check].count > 0;
}

// ---------------------------------------------------------------------------
// Top-level positions

void PlaceTopLevel(PageBuild& b, const TopPosition& p, int height) {
    // Numbering comes before the height test, because callers read cursor.subsection() right after
    // this call to label a sub-list. Placing comes before appending, because the entry words need
    // the blank value that place returns.
    PageCursor& cursor = b.cursor;
    switch (p.numbering) {
    case Numbering::None:
        break;
    case Numbering::Section:
        cursor.openSection();
        break;
    case Numbering::SectionThenSub:
        cursor.openSection();
        cursor.openSubsection();
        break;
    case Numbering::Subsection:
        cursor.openSubsection();
        break;
    case Numbering::SectionKeepSub:
        // The argument true is what keeps the subsection index running across the new section; the
        // plain openSection calls above leave it out.
        cursor.openSection(true);
        break;
    }
    // A placeholder is numbered but has no entry; its sub-list takes its
    // subsection index.
    if (height == 0)
        return;
    // Tested after the numbering step, so section() is already the section just opened. A chapter
    // whose section index is 0 therefore stays on the current page, and one with a higher index
    // asks for a new page.
    const bool newPage = p.chapter && cursor.section() > 0;
    int blank = cursor.place(height, p.blank, newPage);
    if (!p.blank)
        blank = cursor.lastBlank(); // headings carry the flag of the entry before; nobody reads it
    // The section and subsection words are taken from the cursor, not from the table. The same
    // position can thus carry different numbers in two reports, depending on which positions
    // before it were listed.
    cursor.append(kTopLevelKind, p.item,
                  PackBeamEntry({.section = cursor.section(), .subsection = cursor.subsection(), .blank = blank,
                                 .variant = p.variant}));
}

// ---------------------------------------------------------------------------
// Floor system and main girder (checks 0 and 1)

namespace {

using N = Numbering;

// The row index is the position number that kBeamFlagPositions, beamHeight and the switch in
// BuildFloorGirderPages use, so inserting a row means renumbering all three. Rows 9 to 14 are the
// variant 0 chapter and rows 15 to 20 repeat it in the same order for variant 1: position 11 and
// position 17 are the same placeholder with different variants.
constexpr TopPosition kBeamPositions[] = {
    {ReportItem::BeamCheckTitle, N::None, 0, false, false},          {ReportItem::StructureShape, N::Section, 0, true, false},
    {ReportItem::MemberProperties, N::SectionThenSub, 0, true, false}, {ReportItem::AllowableStress, N::Subsection, 0, true, false},
    {ReportItem::LoadHeading, N::Section, 0, false, true},        {ReportItem::DeadLoad, N::Subsection, 0, true, false},
    {ReportItem::LiveLoadList, N::Subsection, 0, true, false},     {ReportItem::FreeLoadTable, N::Subsection, 0, true, false},
    {ReportItem::CalcConditions, N::Section, 0, true, false},        {ReportItem::MomentShearHeading, N::Section, 0, false, true},
    {ReportItem::DeadLoadMomentShear, N::Subsection, 0, true, false},     {ReportItem::LiveForcesPlaceholder, N::Subsection, 0, true, false},
    {ReportItem::FreeForcesPlaceholder, N::Subsection, 0, true, false},     {ReportItem::LiveSummaryPlaceholder, N::Subsection, 0, true, false},
    {ReportItem::MaxMomentShear, N::Subsection, 0, true, false},     {ReportItem::MomentShearHeadingSecond, N::Section, 1, false, true},
    {ReportItem::DeadLoadMomentShearSecond, N::Subsection, 1, true, false},     {ReportItem::LiveForcesPlaceholderSecond, N::Subsection, 1, true, false},
    {ReportItem::FreeForcesPlaceholderSecond, N::Subsection, 1, true, false},     {ReportItem::LiveSummaryPlaceholderSecond, N::Subsection, 1, true, false},
    {ReportItem::MaxMomentShearSecond, N::Subsection, 1, true, false},     {ReportItem::StressCheck, N::SectionKeepSub, 0, true, false},
    {ReportItem::Deflection, N::SectionKeepSub, 0, true, false},
};
// Sizes the listed array and bounds the position loop, so both follow the table when a row is
// added.
constexpr int kBeamPositionCount = static_cast<int>(std::size(kBeamPositions));

// Positions each item flag lists (-1 ends a row).
constexpr int kBeamFlagPositions[18][2] = {
    {1, -1}, {2, 3},  {4, 5},  {4, 6},   {4, 7},   {8, -1},  {9, 10},  {9, 11},  {9, 12},
    {9, 13}, {9, 14}, {15, 16}, {15, 17}, {15, 18}, {15, 19}, {15, 20}, {21, -1}, {22, -1},
};

// Positions that differ only in variant share a counter, for example 10 and 16. A position without
// a case falls to 0, which PlaceTopLevel takes for a placeholder: it would use up its number and
// yet get no entry. Each new table row therefore needs a case here.
int beamHeight(const LineCounters& n, int pos) {
    switch (pos) {
    case 0: return n.CountBeamCheckTitleLines();
    case 1: return n.CountStructureShapeLines();
    case 2: return n.CountMemberPropertiesLines();
    case 3: return n.CountAllowableStressLines();
    case 4: return n.CountLoadHeadingLines();
    case 5: return n.CountDeadLoadLines();
    case 6: return n.CountLiveLoadListLines();
    case 7: return n.CountFreeLoadTableLines();
    case 8: return n.CountCalcConditionsLines();
    case 9:
    case 15: return n.CountMomentShearHeadingLines();
    case 10:
    case 16: return n.CountDeadLoadMomentShearLines();
    case 11:
    case 17: return n.CountLiveForcesPlaceholderLines();
    case 12:
    case 18: return n.CountFreeForcesPlaceholderLines();
    case 13:
    case 19: return n.CountLiveSummaryPlaceholderLines();
    case 14:
    case 20: return n.CountMaxMomentShearLines();
    case 21: return n.CountStressCheckLines();
    case 22: return n.CountDeflectionLines();
    default: return 0;
    }
}

// Indexed like kBeamPositions, but with its own numbers: the reaction chapter is 9 to 13, the
// variant 0 force chapter 14 to 17 and the variant 1 chapter 18 to 21. kSupportFlagPositions,
// supportHeight and the position numbers in BuildGirderSupportPages must stay in step with it.
constexpr TopPosition kSupportPositions[] = {
    {ReportItem::GirderSupportTitle, N::None, 0, false, false},          {ReportItem::GirderSupportShape, N::Section, 0, true, false},
    {ReportItem::GirderSupportMembers, N::SectionThenSub, 0, true, false}, {ReportItem::GirderSupportAllowableStress, N::Subsection, 0, true, false},
    {ReportItem::GirderSupportLoadHeading, N::Section, 0, false, true},        {ReportItem::GirderSupportDeadLoad, N::Subsection, 0, true, false},
    {ReportItem::GirderSupportLiveLoadList, N::Subsection, 0, true, false},     {ReportItem::GirderSupportFreeLoadTable, N::Subsection, 0, true, false},
    {ReportItem::GirderSupportCalcConditions, N::Section, 0, true, false},        {ReportItem::MainGirderReactionTitle, N::Section, 0, false, true},
    {ReportItem::DeadLoadReaction, N::Subsection, 0, true, false},     {ReportItem::LiveReactionPlaceholder, N::Subsection, 0, true, false},
    {ReportItem::FreeReactionPlaceholder, N::Subsection, 0, true, false},     {ReportItem::ReactionSummaryPlaceholder, N::Subsection, 0, true, false},
    {ReportItem::GirderSupportMomentShearHeading, N::Section, 0, false, true},        {ReportItem::GirderSupportSelfWeightForces, N::Subsection, 0, true, false},
    {ReportItem::GirderSupportLiveForcesPlaceholder, N::Subsection, 0, true, false},     {ReportItem::GirderSupportForceTotal, N::Subsection, 0, true, false},
    {ReportItem::GirderSupportMomentShearHeadingSecond, N::Section, 1, false, true},        {ReportItem::GirderSupportSelfWeightForcesSecond, N::Subsection, 1, true, false},
    {ReportItem::GirderSupportLiveForcesPlaceholderSecond, N::Subsection, 1, true, false},     {ReportItem::GirderSupportForceTotalSecond, N::Subsection, 1, true, false},
    {ReportItem::GirderSupportStressCheck, N::SectionKeepSub, 0, true, false}, {ReportItem::Deflection, N::SectionKeepSub, 0, true, false},
};
constexpr int kSupportPositionCount = static_cast<int>(std::size(kSupportPositions));

// Row j belongs to item flag j. A chapter heading appears in the row of each of its subsections,
// so it is listed as soon as one of them is: flag 14 marks heading 18 and placeholder 20.
constexpr int kSupportFlagPositions[18][2] = {
    {1, -1}, {2, 3},  {4, 5},   {4, 6},   {4, 7},   {8, -1},  {9, 10},  {9, 11},  {9, 12},
    {9, 13}, {14, 15}, {14, 16}, {14, 17}, {18, 19}, {18, 20}, {18, 21}, {22, -1}, {23, -1},
};

// The same rule as for beamHeight applies: twin positions such as 14 and 18 share a counter, and
// an unknown position gives 0 and would be numbered without an entry.
int supportHeight(const LineCounters& n, int pos) {
    switch (pos) {
    case 0: return n.CountGirderSupportTitleLines();
    case 1: return n.CountGirderSupportShapeLines();
    case 2: return n.CountGirderSupportMembersLines();
    case 3: return n.CountGirderSupportAllowableStressLines();
    case 4: return n.CountGirderSupportLoadHeadingLines();
    case 5: return n.CountGirderSupportDeadLoadLines();
    case 6: return n.CountGirderSupportLiveLoadListLines();
    case 7: return n.CountGirderSupportFreeLoadTableLines();
    case 8: return n.CountGirderSupportCalcConditionsLines();
    case 9: return n.CountMainGirderReactionTitleLines();
    case 10: return n.CountDeadLoadReactionLines();
    case 11: return n.CountLiveReactionPlaceholderLines();
    case 12: return n.CountFreeReactionPlaceholderLines();
    case 13: return n.CountReactionSummaryPlaceholderLines();
    case 14:
    case 18: return n.CountGirderSupportMomentShearHeadingLines();
    case 15:
    case 19: return n.CountGirderSupportSelfWeightForcesLines();
    case 16:
    case 20: return n.CountGirderSupportLiveForcesPlaceholderLines();
    case 17:
    case 21: return n.CountGirderSupportForceTotalLines();
    case 22: return n.CountGirderSupportStressCheckLines();
    case 23: return n.CountDeflectionLines();
    default: return 0;
    }
}

// Turns item flags into a set of positions. Several rows may mark the same heading; setting it
// twice changes nothing, so it is listed once. With flags 3 and 4 set, the beam table gives
// positions 4, 6 and 7. Rows is deduced from the table, and flags must hold at least that many
// values.
template <size_t Rows>
void markListed(const int* flags, const int (&table)[Rows][2], bool* listed) {
    for (size_t j = 0; j < Rows; ++j) {
        if (flags[j] == 0)
            continue;
        for (int pos : table[j]) {
            if (pos >= 0)
                listed[pos] = true;
        }
    }
}

} // namespace

// First collects the wanted positions, then walks them in table order, so the order of the pages
// doesn't depend on the order of the flags. With only flag 12 set, the list is 0, 15 and 17: the
// title, the second moment and shear heading, and a subsection whose cases BuildLiveCasePages adds
// with variant 1.
void BuildFloorGirderPages(ReportPageList& report, const int* flags, int* entry, int* page, int check) {
    PageCursor cursor(report, entry, page, check);
    PageBuild b{cursor, report.lineCounters().ForCheck(check), check};
    bool listed[kBeamPositionCount] = {};
    // No flag row contains position 0, so the title has to be marked here; it is listed even when
    // all flags are 0.
    listed[0] = true;
    markListed(flags, kBeamFlagPositions, listed);

    for (int pos = 0; pos < kBeamPositionCount; ++pos) {
        if (!listed[pos])
            continue;
        PlaceTopLevel(b, kBeamPositions[pos], beamHeight(b.counts, pos));
        const int variant = kBeamPositions[pos].variant;
        // Each sub-list must be built directly after its own position, while the cursor stands
        // there and subsection() still gives its index. The returned line count can be dropped
        // because the cursor keeps it.
        switch (pos) {
        case 6: BuildLoadSpecPages(b, kSubListKind); break;
        case 11:
        case 17: BuildLiveCasePages(b, kSubListKind, variant, cursor.subsection()); break;
        case 12:
        case 18: BuildFreeLoadCasePages(b, kSubListKind, variant, cursor.subsection()); break;
        case 13:
        case 19: BuildLiveSummaryPages(b, kSubListKind, variant, cursor.subsection()); break;
        default: break;
        }
    }
}

void BuildGirderSupportPages(ReportPageList& report, const int* flags, int* entry, int* page, int check) {
    PageCursor cursor(report, entry, page, check);
    PageBuild b{cursor, report.lineCounters().ForCheck(check), check};
    // Selector 13 decides two things below: whether position 10 is listed at all, and whether the
    // sub-lists of positions 11, 12 and 13 are built. Those three still pass through PlaceTopLevel
    // and take a subsection number either way, whereas dropping position 10 moves the following
    // numbers up by one.
    const bool reactionsComputed = GetDesignSelector(13) == 1;
    bool listed[kSupportPositionCount] = {};
    listed[0] = true;
    markListed(flags, kSupportFlagPositions, listed);
    // The dead-load reactions only when the reactions are computed.
    if (!reactionsComputed)
        listed[10] = false;

    for (int pos = 0; pos < kSupportPositionCount; ++pos) {
        if (!listed[pos])
            continue;
        PlaceTopLevel(b, kSupportPositions[pos], supportHeight(b.counts, pos));
        // Read after PlaceTopLevel, which may have just opened the subsection; read earlier, it
        // would give the index of the position before.
        const int s = cursor.subsection();
        switch (pos) {
        case 6: BuildLoadSpecPages(b, kSubListKind); break;
        case 11:
            if (reactionsComputed)
                BuildLiveReactionPages(b, kSubListKind, s);
            break;
        case 12:
            if (reactionsComputed)
                BuildFreeReactionPages(b, kSubListKind, s);
            break;
        case 13:
            if (reactionsComputed)
                BuildMainGirderReactionPages(b, kSubListKind, s);
            break;
        case 16:
        case 20: BuildLiveCasePages(b, kSubListKind, kSupportPositions[pos].variant, s); break;
        default: break;
        }
    }
}

// ---------------------------------------------------------------------------
// Live-load data sheets

int BuildLoadSpecPages(PageBuild& b, int kind) {
    PageCursor& cursor = b.cursor;
    const LineCounters& n = b.counts;
    // One direction is enough, and a kind enabled in both directions still gets a single data
    // sheet.
    const auto enabled = [&](int u) { return IsLiveCaseEnabled(b.check, u, 0) || IsLiveCaseEnabled(b.check, u, 1); };
    // Word 1 carries the last crawler-crane case, word 2's high half the last
    // T- or L-load variant; only the items that read them care.
    int craneCase = 0;
    int variant = 0;
    // Captures craneCase and variant by reference, so a loop must set them before it calls add.
    // They are not reset afterwards: with kinds 2 and 7 enabled, the kind 7 sheet still carries
    // variant 1.
    const auto add = [&](ReportItem item, int height) {
        const int blank = cursor.place(height, true);
        cursor.append(kind, item, PackLoadSpecEntry({.craneCase = craneCase, .blank = blank, .variant = variant}));
    };
    if (enabled(0))
        add(ReportItem::TLoadSpec, n.CountTLoadSpecLines());
    // Kinds 1 and 2 share one item and are told apart by variant 0 or 1, which also goes into the
    // height.
    for (int ab = 0; ab < 2; ++ab) {
        if (!enabled(1 + ab))
            continue;
        variant = ab;
        add(ReportItem::TLoadSpecAB, n.CountTLoadSpecABLines(ab));
    }
    // Kinds 3 to 6 map to states 0 to 3; kind 5, for example, is listed with craneCase 2.
    for (int state = 0; state < 4; ++state) {
        if (!enabled(3 + state))
            continue;
        craneCase = state;
        add(ReportItem::CrawlerCraneSpec, n.CountCrawlerCraneSpecLines(state));
    }
    if (enabled(7)) {
        add(ReportItem::TruckCraneRunSpec, n.CountTruckCraneRunSpecLines());
        // The wheel sheet follows the run sheet in check 0 only; the other checks get the run
        // sheet alone.
        if (b.check == 0)
            add(ReportItem::TruckCraneWheelSpec, n.CountTruckCraneWheelSpecLines());
    }
    if (enabled(8))
        add(ReportItem::TruckCraneWorkSpec, n.CountTruckCraneWorkSpecLines());
    if (enabled(9))
        add(ReportItem::LLoadSpec, n.CountLLoadSpecLines());
    // Kinds 10 and 11 reuse variant, which may still hold the value from kinds 1 and 2, so it is
    // set again before each sheet.
    for (int ab = 0; ab < 2; ++ab) {
        if (!enabled(10 + ab))
            continue;
        variant = ab;
        add(ReportItem::LLoadSpecAB, n.CountLLoadSpecABLines());
    }
    return cursor.running();
}

// ---------------------------------------------------------------------------
// Live-load cases

namespace {

// Listing kinds are not live-load kinds: a live-load kind u starts out at listing kind u + 1, and
// the L loads are then spread over 10 to 15 by fillCaseFlags.
constexpr int kListingKindCount = 18; // 0 no moment, 1-9 kinds, 10-15 L-load parts, 16 arbitrary, 17 results
constexpr int kArbitraryKind = 16;
constexpr int kResultListKind = 17;

// The L-load parts and the arbitrary loads of a case list, per member:
// [member][listing kind][direction].
using CaseFlags = int[kMaxCheckMembers][kListingKindCount][kLoadingDirectionCount];

// Decides which cases BuildLiveCasePages lists. It copies the enabled live-load flags for each
// member, spreads the L loads over their parts, and then applies the rules of the single checks.
// The girder support has extra rules at the end that can clear the whole table or just the results
// list.
void fillCaseFlags(int check, int members, int variant, CaseFlags& flag) {
    // The caller's array is uninitialised and the steps below mostly set single ones, so
    // everything has to start at 0.
    std::memset(flag, 0, sizeof(CaseFlags));
    for (int m = 0; m < members; ++m) {
        for (int u = 0; u < kLiveLoadKindCount; ++u) {
            for (int d = 0; d < kLoadingDirectionCount; ++d) {
                if (IsLiveCaseEnabled(check, u, d))
                    flag[m][u + 1][d] = 1;
            }
        }
        if (check == 2 && m == 0 && hasFreeLoads(check))
            flag[m][kArbitraryKind][0] = 1;

        // The L loads come in two parts each, parallel loading only.
        auto at = [&](int k) -> int& { return flag[m][k][0]; };
        // The copies must run from the back, since each one overwrites the source of the one
        // before. Live-load kinds 9, 10 and 11 arrive at 10, 11 and 12 and end up at 10, 12 and
        // 14, with 11 repeating 10. For check 1 with only kind 10 enabled, 11 holds the 1, which
        // moves to 12 and is then copied to 13, so parts 12 and 13 are listed.
        at(14) = at(12);
        at(12) = at(11);
        at(11) = at(10);
        at(0) = 0;
        if (check == 0) {
            at(13) = 0;
            at(15) = 0;
        } else if (check == 1) {
            // The main girder lists both parts of each L load, so 13 and 15 take over the flags of
            // 12 and 14; 11 already equals 10.
            at(15) = at(14);
            at(13) = at(12);
        } else if (check == 2) {
            // The girder support keeps only 10, 12 and 14, one listing per L load.
            at(11) = 0;
            at(13) = 0;
            at(15) = 0;
            at(kResultListKind) = 1;
        }
    }
    if (check != 2)
        return;
    // This applies to the bending moment variant only; variant 1 keeps its cases even when all
    // girders stand on piles.
    if (variant == 0 && GirdersAbovePiles()) {
        // Every girder stands on a pile: no bending moment to list.
        std::memset(flag, 0, sizeof(CaseFlags));
        // Listing kind 0 is the only flag left, so the case loop produces exactly one entry,
        // GirderSupportNoMoment.
        flag[0][0][0] = 1;
    } else if (GetDesignSelector(13) == 0 || CountEnabledLoadCases(2) == 0) {
        // Without selector 13 or without an enabled load case, the results list set above is taken
        // back; the other listing kinds stay as they are.
        flag[0][kResultListKind][0] = 0;
        flag[0][kResultListKind][1] = 0;
    }
}

} // namespace

// Walks member, listing kind and direction in that order and appends one entry per flagged case,
// or two for the main girder. The variant goes into the effect word and into the line counts.
// Besides the lists of checks 0 and 1 it serves the girder support, which is what the last
// branches assume.
int BuildLiveCasePages(PageBuild& b, int kind, int variant, int subsection) {
    PageCursor& cursor = b.cursor;
    const LineCounters& cnt = b.counts;
    const int check = b.check;
    // The real member count is kept beside members because the page break after the results list
    // depends on it.
    const int memberCount = BoundedMemberCount(check);
    const int members = check == 2 ? 1 : memberCount; // the girder support lists member 0
    CaseFlags flag;
    fillCaseFlags(check, members, variant, flag);

    int c = 0;
    for (int m = 0; m < members; ++m) {
        // Restarts for each member, so case numbers count within a member, while c counts the
        // member blocks across the list.
        int n = 0;
        for (int k = 0; k < kListingKindCount; ++k) {
            for (int d = 0; d < kLoadingDirectionCount; ++d) {
                if (flag[m][k][d] == 0)
                    continue;
                const int record = listing_kind::recordOf(k);
                // Marks the two B live loads, found through the record of the listing kind,
                // because k itself no longer equals the live-load kind.
                const int extra = record == LiveLoadKind::kTLoadB || record == LiveLoadKind::kLLoadB ? 1 : 0;
                const auto add = [&](ReportItem item, int height) {
                    const int blank = cursor.place(height, true);
                    cursor.append(kind, item,
                                  PackLiveCaseEntry({.number = n, .effect = variant, .blank = blank, .extra = extra,
                                                     .member = m, .direction = d, .listingKind = k,
                                                     .subsection = subsection, .memberBlock = c}));
                };
                ReportItem last = ReportItem::LiveMomentShear;
                if (check == 0) {
                    add(ReportItem::LiveMomentShear, cnt.CountLiveMomentShearLines(m, k, d, variant, n, c));
                    last = ReportItem::LiveMomentShear;
                } else if (check == 1) {
                    // Both entries of a case carry the same n, since it moves on only after the
                    // branch.
                    add(ReportItem::MainGirderLiveReaction,
                        cnt.CountMainGirderLiveReactionLines(m, k, d, variant, n, c));
                    add(ReportItem::MainGirderLiveMomentShear,
                        cnt.CountMainGirderLiveMomentShearLines(m, k, d, variant, n));
                    last = ReportItem::MainGirderLiveMomentShear;
                } else if (k == 0) {
                    add(ReportItem::GirderSupportNoMoment, cnt.CountGirderSupportNoMomentLines());
                    last = ReportItem::GirderSupportNoMoment;
                } else if (k == kResultListKind) {
                    add(ReportItem::GirderSupportResultList, cnt.CountGirderSupportResultListLines());
                    last = ReportItem::GirderSupportResultList;
                } else {
                    add(ReportItem::GirderSupportMomentShear,
                        cnt.CountGirderSupportMomentShearLines(m, k, d, variant, n));
                    last = ReportItem::GirderSupportMomentShear;
                }
                // Counted up after the entries were added, so the first case of a member has
                // number 0. The no-moment entry and listing kinds with a non-zero component leave
                // the number unchanged.
                if (k != 0 && listing_kind::componentOf(k) == 0)
                    ++n;
                // A main-girder case fills its pages; the results list too,
                // unless it is the last member's.
                if (last == ReportItem::MainGirderLiveMomentShear
                    || (last == ReportItem::GirderSupportResultList && m < memberCount - 1))
                    cursor.advancePage();
            }
        }
        ++c;
    }
    return cursor.running();
}

// ---------------------------------------------------------------------------
// Arbitrary-load cases and results lists

int BuildFreeLoadCasePages(PageBuild& b, int kind, int variant, int subsection) {
    PageCursor& cursor = b.cursor;
    const LineCounters& cnt = b.counts;
    const ResultCounts& results = cnt.results();
    const int check = b.check;
    // Only the floor system and the main girder have this list; for another check nothing is
    // placed and the line count comes back unchanged.
    if (check != 0 && check != 1)
        return cursor.running();
    const int members = BoundedMemberCount(check);
    constexpr int kTotalPart = 4;
    // g numbers the entries through all members and j restarts with each. If member 0 has loads in
    // parts 0 and 2 and member 1 has none, member 0 gets g 0, 1, 2 with j 0, 1, 2, and member 1
    // gets g 3 with j 0.
    int g = 0;
    for (int m = 0; m < members; ++m) {
        int j = 0;
        for (int part = 0; part <= kTotalPart; ++part) {
            // Parts 0 to 3 are skipped when they have no results. The total part isn't tested, so
            // each member gets at least that one.
            if (part < kTotalPart) {
                const int count = check == 0 ? results.floorFreeLoadCount(variant, m, part)
                                             : results.girderFreeReactionLoadCount(variant, m, part);
                if (count == 0)
                    continue;
            }
            const auto add = [&](ReportItem item, int height) {
                const int blank = cursor.place(height, true);
                cursor.append(kind, item,
                              PackFreeLoadEntry({.subsection = subsection, .effect = variant, .blank = blank,
                                                 .member = m, .part = part, .number = g, .memberNumber = j}));
            };
            if (check == 0) {
                add(ReportItem::FloorFreeLoadMomentShear, cnt.CountFloorFreeLoadMomentShearLines(variant, m, part, g, j));
            } else {
                add(ReportItem::MainGirderFreeReaction, cnt.CountMainGirderFreeReactionLines(variant, m, part, g, j));
                add(ReportItem::MainGirderFreeMomentShear, cnt.CountMainGirderFreeMomentShearLines(variant, m, part, g));
            }
            // Advanced after the branch so that the reaction and the moment entry of a main-girder
            // part share their numbers.
            ++g;
            ++j;
        }
    }
    return cursor.running();
}

int BuildLiveSummaryPages(PageBuild& b, int kind, int variant, int subsection) {
    PageCursor& cursor = b.cursor;
    // With no members the list stays empty and the running count is returned as it was.
    const int members = BoundedMemberCount(b.check);
    for (int m = 0; m < members; ++m) {
        const int blank = cursor.place(b.counts.CountLiveSummaryLines(m), true);
        cursor.append(kind, ReportItem::LiveSummary,
                      PackLiveSummaryEntry({.subsection = subsection, .effect = variant, .blank = blank, .member = m}));
    }
    return cursor.running();
}

// ---------------------------------------------------------------------------

void RegisterPageBuilders(ReportPageList& report) {
    // Checks 0 and 1 share a builder, which tells them apart by its check argument. The index
    // given here must match the check whose item flags the builder's table describes.
    report.SetPageBuilder(0, BuildFloorGirderPages);
    report.SetPageBuilder(1, BuildFloorGirderPages);
    report.SetPageBuilder(2, BuildGirderSupportPages);
    report.SetPageBuilder(3, BuildPileReactionPages);
    report.SetPageBuilder(4, BuildEmbedmentPages);
    report.SetPageBuilder(5, BuildPileDesignPages);
    report.SetPageBuilder(6, BuildBracingPages);
    report.SetPageBuilder(7, BuildHorizontalTiePages);
    report.SetPageBuilder(8, BuildBoltPages);
}
