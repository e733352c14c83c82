// Page builders of the intermediate piles, the required embedment, the pile,
// the bracing, the horizontal ties and the bolts.

#include "content/pages/PageBuilders.h"

#include "content/ReportFormats.h"
#include "content/counts/LineCounters.h"
#include "content/pages/PageCursor.h"
#include "content/pages/ReportPageList.h"
#include "content/sections/BraceEntryWords.h"
#include "content/sections/PileEntryWords.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"

#include <iterator>

namespace {

using Num = Numbering;

// ---------------------------------------------------------------------------
// Intermediate piles (check 3)

constexpr TopPosition kPilePositions[] = {
    {ReportItem::PileReactionTitle, Num::None, 0, false, false},      {ReportItem::PileReactionShape, Num::Section, 0, true, false},    {ReportItem::PileReactionLoadHeading, Num::Section, 0, false, false},
    {ReportItem::PileReactionDeadLoad, Num::Subsection, 0, true, false}, {ReportItem::PileReactionLiveLoadList, Num::Subsection, 0, true, false}, {ReportItem::PileReactionFreeLoadTable, Num::Subsection, 0, true, false},
    {ReportItem::PileReactionCalcConditions, Num::Section, 0, true, false},    {ReportItem::PileMaxReactionHeading, Num::Section, 0, false, true},    {ReportItem::PileDeadReactionPlaceholder, Num::Subsection, 0, true, false},
    {ReportItem::PileLiveReactionPlaceholder, Num::Subsection, 0, true, false}, {ReportItem::PileFreeReactionPlaceholder, Num::Subsection, 0, true, false}, {ReportItem::PileLiveSummary, Num::Subsection, 0, true, false},
    {ReportItem::PileMaxReactionSummary, Num::Subsection, 0, true, false},
};
// Also sizes the listed array and bounds the placing loop in BuildPileReactionPages. A row added
// to kPilePositions needs its case in pileReactionHeight as well, or the new position is placed
// with a height of 0.
constexpr int kPilePositionCount = static_cast<int>(std::size(kPilePositions));

// Row j holds the positions that flag j lists, as indexes into kPilePositions, with -1 for none.
// The headings at 2 and 7 recur beside each of their subsections, so a heading appears as soon as
// one of its subsections is wanted. Position 0, the title, is missing here because it is listed
// without a flag.
constexpr int kPileFlagPositions[10][2] = {
    {1, -1}, {2, 3}, {2, 4}, {2, 5}, {6, -1}, {7, 8}, {7, 9}, {7, 10}, {7, 11}, {7, 12},
};

// Case numbers are row indexes of kPilePositions, so reordering that table means renumbering these
// cases; otherwise an item is paged with the height of another one.
int pileReactionHeight(const LineCounters& n, int pos) {
    switch (pos) {
    case 0: return n.CountPileReactionTitleLines();
    case 1: return n.CountPileReactionShapeLines();
    case 2: return n.CountPileReactionLoadHeadingLines();
    case 3: return n.CountPileReactionDeadLoadLines();
    case 4: return n.CountPileReactionLiveLoadListLines();
    case 5: return n.CountPileReactionFreeLoadTableLines();
    case 6: return n.CountPileReactionCalcConditionsLines();
    case 7: return n.CountPileMaxReactionHeadingLines();
    case 8: return n.CountPileDeadReactionPlaceholderLines();
    case 9: return n.CountPileLiveReactionPlaceholderLines();
    case 10: return n.CountPileFreeReactionPlaceholderLines();
    case 11: return n.CountPileLiveSummaryLines();
    case 12: return n.CountPileMaxReactionSummaryLines();
    default: return 0;
    }
}

// Top-level entry of an embedment or pile item numbered section and
// subsection.
void addPileCounted(PageBuild& b, ReportItem item, int height, bool blank, int section, int subsection) {
    // place() has to run before append(): it may turn the page, and append() records the current
    // page and the height placed last. With 50 lines on the page, a height of 4 gives 54 and still
    // takes the blank line (55 lines, flag 1), while a height of 5 gives 55 and takes none (flag
    // 0), as 55 + 1 is not below 56.
    const int flag = b.cursor.place(height, blank);
    b.cursor.append(kTopLevelKind, item,
                    PackPileEntry(item, {.section = section, .subsection = subsection, .blank = blank ? flag : 0}));
}

} // namespace

// Works in two passes: the flags are first turned into a set of positions, then the positions are
// placed in table order. Placing straight from the flags would repeat the headings that several
// flags share. The cursor advances *entry and *page for the caller as it goes.
void BuildPileReactionPages(ReportPageList& report, const int* flags, int* entry, int* page, int check) {
    PageCursor cursor(report, entry, page, check);
    PageBuild b{cursor, report.lineCounters().ForCheck(check), check};
    bool listed[kPilePositionCount] = {};
    listed[0] = true;
    for (int j = 0; j < 10; ++j) {
        if (flags[j] == 0)
            continue;
        // Flags 1 and 3 together mark positions 2, 3, 2 and 5; the second mark on 2 changes
        // nothing, so the heading is placed once, followed by 3 and 5.
        for (int pos : kPileFlagPositions[j]) {
            if (pos >= 0)
                listed[pos] = true;
        }
    }
    for (int pos = 0; pos < kPilePositionCount; ++pos) {
        if (!listed[pos])
            continue;
        PlaceTopLevel(b, kPilePositions[pos], pileReactionHeight(b.counts, pos));
        // Read after the position has been placed, so that the sub-list entries of positions 9 and
        // 10 get the subsection index as it stands at that point.
        const int s = cursor.subsection();
        // These four positions are followed by entries of a sub-list, which must be built before
        // the next position is placed to keep the list in reading order.
        switch (pos) {
        case 4: BuildLoadSpecPages(b, kSubListKind); break;
        case 8: BuildPileDeadReactionPages(b, kSubListKind); break;
        case 9: BuildPileLiveReactionPages(b, kSubListKind, s); break;
        case 10: BuildPileFreeReactionPages(b, kSubListKind, s); break;
        default: break;
        }
    }
}

// ---------------------------------------------------------------------------
// Required embedment (check 4)

void BuildEmbedmentPages(ReportPageList& report, const int* flags, int* entry, int* page, int check) {
    PageCursor cursor(report, entry, page, check);
    PageBuild b{cursor, report.lineCounters().ForCheck(check), check};
    const LineCounters& n = b.counts;
    // c and d are the section and subsection numbers packed into the entries. With all six flags
    // set, positions 1 to 4 get c = 0 to 3 with d = 0, position 5 gets c = 4 with d = 1, and
    // position 6 gets c = 4 with d = 0.
    int c = 0;
    int d = 0;
    // The title is listed whatever the flags say and leaves c alone, so the first listed position
    // also carries section 0.
    addPileCounted(b, ReportItem::EmbedmentTitle, n.CountEmbedmentTitleLines(), false, c, d);
    for (int pos = 1; pos <= 6; ++pos) {
        // Flag index and position differ by one, as the title takes position 0. A position skipped
        // here changes neither c nor d, so section numbers count listed positions and leave no
        // gaps.
        if (flags[pos - 1] == 0)
            continue;
        switch (pos) {
        case 1: addPileCounted(b, ReportItem::EmbedmentConditions, n.CountEmbedmentConditionsLines(), true, c, d); break;
        case 2: addPileCounted(b, ReportItem::EmbedmentMembers, n.CountEmbedmentMembersLines(), true, c, d); break;
        case 3: addPileCounted(b, ReportItem::SoilLayerTable, n.CountSoilLayerTableLines(), true, c, d); break;
        case 4: addPileCounted(b, ReportItem::UltimateBearingFormula, n.CountUltimateBearingFormulaLines(), true, c, d); break;
        // Adds one entry per member instead of a single one. d is passed on because the line count
        // of each entry takes it as an argument.
        case 5: BuildUltimateBearingPages(b, kSubListKind, c, d); break;
        case 6: addPileCounted(b, ReportItem::RequiredEmbedment, n.CountRequiredEmbedmentLines(), true, c, d); break;
        default: break;
        }
        if (pos != 5)
            ++c;
        // Listing position 4 makes d 1 for the next listed position; listing another one sets it
        // back to 0.
        d = pos == 4 ? d + 1 : 0;
    }
}

// ---------------------------------------------------------------------------
// Pile (check 5)

void BuildPileDesignPages(ReportPageList& report, const int* flags, int* entry, int* page, int check) {
    PageCursor cursor(report, entry, page, check);
    PageBuild b{cursor, report.lineCounters().ForCheck(check), check};
    const LineCounters& n = b.counts;
    int c = 0;
    int d = 0;
    addPileCounted(b, ReportItem::PileTitle, n.CountPileTitleLines(), false, c, d);
    // A nonzero type ends the builder early: after the title at most one entry follows, with
    // section 1, and flags[0] is the only flag read.
    if (g_CalcConditions.pileCalcType != 0) {
        // Supporting piles: the forces at the foot of the posts only.
        ++c;
        if (flags[0] != 0)
            addPileCounted(b, ReportItem::PileTipForces, n.CountPileTipForcesLines(), true, c, d);
        return;
    }
    // Positions listed by each item flag (-1: none).
    constexpr int kFlagPositions[9][2] = {{1, -1}, {2, 3}, {4, -1}, {5, -1}, {6, -1},
                                          {7, -1}, {8, -1}, {9, -1}, {10, -1}};
    // Indexed by position 1 to 10; index 0 stays unused because the title has been placed already.
    // Nine flags cover ten positions since flag 1 lists both 2 and 3, so from there on flag j
    // stands for position j + 2.
    bool listed[11] = {};
    for (int j = 0; j < 9; ++j) {
        if (flags[j] == 0)
            continue;
        for (int pos : kFlagPositions[j]) {
            if (pos >= 0)
                listed[pos] = true;
        }
    }
    // The same test sets the number of axes in BuildSubgradeReactionPages; change both together,
    // or the two sections list different axes.
    const bool bothAxes = GetDesignSelector(7) == 2;
    for (int pos = 1; pos <= 10; ++pos) {
        if (!listed[pos])
            continue;
        switch (pos) {
        case 1: addPileCounted(b, ReportItem::PileConditions, n.CountPileConditionsLines(), true, c, d); break;
        case 2: addPileCounted(b, ReportItem::PileMembers, n.CountPileMembersLines(), true, c, d); break;
        case 3: addPileCounted(b, ReportItem::PileAllowableStress, n.CountPileAllowableStressLines(), true, c, d); break;
        case 4: addPileCounted(b, ReportItem::PileSoilLayerTable, n.CountPileSoilLayerTableLines(), true, c, d); break;
        case 5: addPileCounted(b, ReportItem::PileUltimateBearingFormula, n.CountPileUltimateBearingFormulaLines(), true, c, d); break;
        case 6: BuildUltimateBearingPages(b, kSubListKind, c, d); break;
        case 7: addPileCounted(b, ReportItem::PileRequiredEmbedment, n.CountPileRequiredEmbedmentLines(), true, c, d); break;
        case 8:
            // Sets the running count to 0 and drops a held heading, so the first entry of this
            // section starts at the top of a page however much room was left.
            cursor.advancePage();
            BuildSubgradeReactionPages(b, kSubListKind, c);
            break;
        case 9:
            addPileCounted(b, ReportItem::PileHeadMoment, n.CountPileHeadMomentLines(0), true, c, d);
            if (bothAxes) {
                // The weak axis on a page of its own; no blank line counted.
                // Placing it on a new page keeps its height for the printed
                // report's checks.
                (void)cursor.place(n.CountPileHeadMomentLines(1), false, true);
                cursor.append(kTopLevelKind, ReportItem::PileHeadMoment,
                              PackPileEntry(ReportItem::PileHeadMoment,
                                            {.section = c, .subsection = d, .axis = 1, .blank = 1}));
            }
            break;
        case 10: BuildPileStressPages(b, kSubListKind, c); break;
        default: break;
        }
        // Positions 3 and 6 pass their section number on to the next listed position. With all
        // flags set, positions 1 to 10 carry c = 0, 1, 2, 2, 3, 4, 4, 5, 6, 7.
        if (pos != 3 && pos != 6)
            ++c;
        d = pos == 5 ? d + 1 : 0;
    }
}

// Shared by the embedment and the pile builder. Each member is placed as an item of its own, so a
// page can break between members. Returns the lines used on the current page, unchanged when there
// are no members.
int BuildUltimateBearingPages(PageBuild& b, int kind, int section, int subsection) {
    const int members = BoundedMemberCount(b.check);
    for (int m = 0; m < members; ++m) {
        const int blank = b.cursor.place(b.counts.CountUltimateBearingCalcLines(subsection, m), true);
        b.cursor.append(kind, ReportItem::UltimateBearingCalc,
                        PackPileEntry(ReportItem::UltimateBearingCalc,
                                      {.section = section, .subsection = subsection, .member = m, .blank = blank}));
    }
    return b.cursor.running();
}

// Lists all members for axis 0 before those for axis 1: two axes and three members give six
// entries, the fourth being member 0 on axis 1.
int BuildSubgradeReactionPages(PageBuild& b, int kind, int section) {
    // With k_H entered the section shows nothing: it gets no entries, so
    // neither the document nor the printout keeps pages for it.
    if (!HasSubgradeReactionSection())
        return b.cursor.running();
    const int axes = GetDesignSelector(7) == 2 ? 2 : 1;
    const int members = BoundedMemberCount(b.check);
    for (int a = 0; a < axes; ++a) {
        for (int m = 0; m < members; ++m) {
            const int blank = b.cursor.place(b.counts.CountPileSubgradeReactionLines(m, a), true);
            b.cursor.append(kind, ReportItem::PileSubgradeReaction,
                            PackPileEntry(ReportItem::PileSubgradeReaction,
                                          {.section = section, .member = m, .axis = a, .blank = blank}));
        }
    }
    return b.cursor.running();
}

// Each member's entry carries the same section number and is told apart by its member index alone.
int BuildPileStressPages(PageBuild& b, int kind, int section) {
    const int members = BoundedMemberCount(b.check);
    for (int m = 0; m < members; ++m) {
        const int blank = b.cursor.place(b.counts.CountPileStressCheckLines(m), true);
        b.cursor.append(kind, ReportItem::PileStressCheck,
                        PackPileEntry(ReportItem::PileStressCheck, {.section = section, .member = m, .blank = blank}));
    }
    return b.cursor.running();
}

// ---------------------------------------------------------------------------
// Bracing, horizontal ties, bolts (checks 6 to 8)

namespace {

// Lists position 0 always and position j + 1 for every set flag j, each
// with its place among the entries after the title.
void buildNumberedList(ReportPageList& report, const int* flags, int* entry, int* page, int check, const ReportItem* items,
                       const int* heights, int count) {
    // items and heights run in parallel and must both hold count elements; flags is read from 0 to
    // count - 2. The new cursor has a running count of 0, so the title opens the page *page points
    // to.
    PageCursor cursor(report, entry, page, check);
    (void)cursor.place(heights[0], false);
    cursor.append(kTopLevelKind, items[0], PackBraceEntry({}));
    // Counts listed entries, not positions: with only flags 0 and 2 set, position 1 gets entry 0
    // and position 3 gets entry 1.
    int k = 0;
    for (int pos = 1; pos < count; ++pos) {
        if (flags[pos - 1] == 0)
            continue;
        const int blank = cursor.place(heights[pos], true);
        cursor.append(kTopLevelKind, items[pos], PackBraceEntry({.entry = k, .blank = blank}));
        ++k;
    }
}

} // namespace

void BuildBracingPages(ReportPageList& report, const int* flags, int* entry, int* page, int check) {
    const LineCounters n = report.lineCounters().ForCheck(check);
    // The order ties three things together: element j + 1 is shown for flag j, and heights must
    // follow the same sequence. Swapping items alone would page each with the wrong height and
    // answer to the wrong flag.
    const ReportItem items[] = {ReportItem::BraceTitle,           ReportItem::BraceMemberSpecs,
                                ReportItem::BraceAllowableStress, ReportItem::BraceForce,
                                ReportItem::BraceAxialStress, ReportItem::BraceSlenderness};
    const int heights[] = {n.CountBraceTitleLines(),     n.CountBraceMemberSpecsLines(), n.CountBraceAllowableStressLines(),
                           n.CountBraceForceLines(),     n.CountBraceAxialStressLines(), n.CountBraceSlendernessLines()};
    buildNumberedList(report, flags, entry, page, check, items, heights, 6);
}

void BuildHorizontalTiePages(ReportPageList& report, const int* flags, int* entry, int* page, int check) {
    const LineCounters n = report.lineCounters().ForCheck(check);
    // Uses the bracing items without BraceForce, so the flags shift: flag 2 lists the axial stress
    // here but the force in BuildBracingPages. The check number stored with each entry keeps the
    // two lists apart.
    const ReportItem items[] = {ReportItem::BraceTitle, ReportItem::BraceMemberSpecs, ReportItem::BraceAllowableStress,
                                ReportItem::BraceAxialStress, ReportItem::BraceSlenderness};
    const int heights[] = {n.CountBraceTitleLines(), n.CountBraceMemberSpecsLines(), n.CountBraceAllowableStressLines(),
                           n.CountBraceAxialStressLines(), n.CountBraceSlendernessLines()};
    buildNumberedList(report, flags, entry, page, check, items, heights, 5);
}

void BuildBoltPages(ReportPageList& report, const int* flags, int* entry, int* page, int check) {
    const LineCounters n = report.lineCounters().ForCheck(check);
    // Two flags apply: flags[0] lists the bearing stress and flags[1] the shear stress. The count
    // of 3 passed below includes the title, so a further item needs an element in both arrays and
    // a higher count.
    const ReportItem items[] = {ReportItem::BoltTitle, ReportItem::BoltBearingStress, ReportItem::BoltShearStress};
    const int heights[] = {n.CountBoltTitleLines(), n.CountBoltBearingStressLines(), n.CountBoltShearStressLines()};
    buildNumberedList(report, flags, entry, page, check, items, heights, 3);
}
