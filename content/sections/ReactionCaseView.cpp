/*
 * Turns the stored results of the girder support and pile checks into views that the output code
 * can read without knowing which record they came from. ReactionCaseViewOf and ReactionFreeViewOf
 * test the selectors, pick the record and fill the caller's view with pointers into it, so a view
 * stays usable only as long as those results do. For the per-girder table, LivePerGirderColumns
 * first decides symbols, unit and slot shift, and LivePerGirderValue then reads one cell from a
 * filled view with those columns. The remaining functions map a load kind or effect to a table
 * form, caption or heading.
 */
#include "content/sections/ReactionCaseView.h"

#include "content/sections/ListingKinds.h"
#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kCaseViewSupportCheck = 2;
// Offset that marks a kind as one of the pile's girder reactions: such a kind arrives as 20 +
// kind.
constexpr int kCaseViewPileReactionKinds = 20;

bool caseViewInRange(int v, int n) { return v >= 0 && v < n; }

} // namespace

// Shorthand on the global results; the view then points into those globals.
bool ReactionCaseViewOf(int check, int effect, int direction, int kind, ReactionCaseView& v) {
    return ReactionCaseViewOf(g_GirderSupportResults, g_PileReactionResults, check, effect, direction, kind, v);
}

// Returns false before anything is written, so a refused call leaves v as it was. A check other
// than 2 reads the pile record, which fills no totals: v keeps the values it came with, so pass a
// fresh view.
bool ReactionCaseViewOf(const SGirderSupportResults& support, const SPileReactionResults& piles, int check,
                        int effect, int direction, int kind, ReactionCaseView& v) {
    if (!caseViewInRange(direction, kLoadingDirectionCount) || !caseViewInRange(kind, kLiveLoadKindCount))
        return false;
    // Keeps a recorded girder number usable as an array index: -1 becomes 0, and kMaxGirders
    // becomes the last girder.
    const auto bound = [](int girder) { return std::clamp(girder, 0, kMaxGirders - 1); };
    const auto rows = [](int count) { return std::clamp(count, 0, kAlongRowCapacity); };
    if (check == kCaseViewSupportCheck) {
        // Only the support results are split by effect, so effect is tested here and ignored for
        // the piles.
        if (!caseViewInRange(effect, kEffectCount))
            return false;
        const SGirderSupportCase& c = support.effect[effect].cases[direction][kind];
        v.girderRows = c.girderRows;
        v.girderReactions = c.girderReactions;
        v.acrossPositions = c.acrossPositions;
        v.acrossValues = c.acrossValues;
        v.alongRows = c.alongRows;
        v.nthGirder[0] = bound(c.governingGirder);
        v.nthGirder[1] = bound(c.governingGirderCopy);
        v.counts[0] = c.alongLoadCount;
        v.counts[1] = c.alongLoadCountCopy;
        v.totals[0] = c.liveReaction;
        v.totals[1] = c.liveReactionPart1;
        v.totals[2] = c.liveReactionPart2;
        v.spanPresent = c.spanPresent;
        v.supportCase = c.supportCase;
    } else {
        const SPileReactionCase& c = piles.cases[direction][kind];
        v.girderRows = c.girderRows;
        v.girderReactions = c.girderReactions;
        v.acrossPositions = c.acrossPositions;
        v.acrossValues = c.acrossValues;
        v.alongRows = c.alongRows;
        v.nthGirder[0] = bound(c.governingGirder);
        v.nthGirder[1] = bound(c.governingGirderCopy);
        v.counts[0] = c.alongLoadCount;
        v.counts[1] = c.alongLoadCountCopy;
        v.spanPresent = c.spanPresent;
        v.supportCase = c.supportCase;
    }
    // Derived from the raw counts set in either branch, so this must come after both. A negative
    // count gives no rows; counts itself stays unbounded.
    v.loadCount[0] = rows(v.counts[0]);
    v.loadCount[1] = rows(v.counts[1]);
    return true;
}

int CountInfluenceValues(const double* values) {
    if (values == nullptr)
        return 0;
    // Entry 0 is counted without being tested, so a list of zeros gives 1. The count stops at the
    // first zero: 3, 2, 0, 5 gives 2, and the 5 is not reached.
    int n = 1;
    while (n < kAcrossListCapacity && IsNonZero(values[n]))
        ++n;
    return n;
}

bool ReactionFreeViewOf(const SGirderSupportResults& support, const SPileReactionResults& piles, int check,
                        int effect, int group, ReactionFreeView& v) {
    if (!caseViewInRange(group, kFreeLoadTypeCount))
        return false;
    if (check == kCaseViewSupportCheck) {
        if (!caseViewInRange(effect, kEffectCount))
            return false;
        const SGirderSupportFreeLoadResult& r = support.effect[effect].freeLoads;
        // The row order is the group number: point, uniform, varying across, varying along. It
        // must match the order of the entry pointers below and the second index of entryCounts and
        // acrossShares.
        const double* lists[4][2] = {{r.pointLoadPositions, r.pointLoadValues},
                                     {r.uniformLoadPositions, r.uniformLoadValues},
                                     {r.acrossVaryingPositions, r.acrossVaryingValues},
                                     {r.alongVaryingPositions, r.alongVaryingValues}};
        v.positions = lists[group][0];
        v.values = lists[group][1];
        v.girderLoads = r.acrossShares[group];
        for (int g = 0; g < kMaxGirders; ++g) {
            v.entryCount[g] = std::clamp(r.entryCounts[g][group], 0, kMaxFreeLoads);
            // The entry tables differ in row width, so each is passed as a pointer to its first
            // double; the reader must step by the width that belongs to the group.
            const double* e[4] = {&r.pointEntries[g][0][0], &r.uniformEntries[g][0][0],
                                  &r.acrossVaryingEntries[g][0][0], &r.alongVaryingEntries[g][0][0]};
            v.entries[g] = e[group];
        }
        v.spanPresent = r.spanPresent;
        v.supportCase = r.supportCase;
        return true;
    }
    const SPileFreeLoadResult& r = piles.freeLoads;
    v.positions = r.acrossLists[group].positions;
    v.values = r.acrossLists[group].values;
    v.girderLoads = r.acrossSums[group];
    for (int g = 0; g < kMaxGirders; ++g) {
        v.entryCount[g] = std::clamp(r.rowCounts[g][group], 0, kMaxFreeLoads);
        const double* e[4] = {&r.pointRows[g][0][0], &r.uniformRows[g][0][0], &r.acrossVaryingRows[g][0][0],
                              &r.alongVaryingRows[g][0][0]};
        v.entries[g] = e[group];
    }
    v.spanPresent = r.spanPresent;
    v.supportCase = r.supportCase;
    return true;
}

PerGirderColumns LivePerGirderColumns(int kind, int direction, int part) {
    PerGirderColumns c;
    const bool orthogonal = direction == 1;
    const auto add = [&c](const char* base, std::string subscript = {}) {
        if (c.count >= PerGirderColumns::kMax)
            return;
        c.base[c.count] = base;
        c.subscript[c.count] = std::move(subscript);
        ++c.count;
    };
    // The vehicle and axle counts come from files: at most the six columns
    // the table has.
    const auto numbered = [&](int n) {
        // A count of 0 or less still gives one column, P1; a count of 9 stops at P6.
        for (int j = 1; j <= std::clamp(n, 1, PerGirderColumns::kMax); ++j)
            add("P", std::to_string(j));
    };
    switch (kind) {
    case LiveLoadKind::kTLoadOld:
        if (orthogonal)
            numbered(GetDesignSelector(11));
        else {
            add("P", "f");
            add("P", "r");
        }
        break;
    case LiveLoadKind::kTLoadA:
    case LiveLoadKind::kTLoadB:
        // The old T load's vehicle setting, as the engine fills these kinds.
        if (orthogonal)
            numbered(GetDesignSelector(11) <= 2 ? 1 : 2);
        else
            add("P");
        break;
    case LiveLoadKind::kCrawlerTravel:
    case LiveLoadKind::kCrawlerFront: add("Q"); break;
    case LiveLoadKind::kCrawlerSide:
    case LiveLoadKind::kCrawlerOblique:
        if (orthogonal) {
            add("Q", "1");
            add("Q", "2");
        } else {
            add("Q");
        }
        break;
    case LiveLoadKind::kTruckTravel:
        if (orthogonal)
            add("P");
        else
            numbered(g_TruckCrane.axleCount);
        break;
    case LiveLoadKind::kTruckWork:
        add("Q", "1");
        add("Q", "2");
        break;
    case LiveLoadKind::kLLoadOld: add(part == 0 ? "P" : "Q"); break;
    case LiveLoadKind::kLLoadA:
    case LiveLoadKind::kLLoadB: add("P"); break;
    default:
        // Kinds 29 to 31, which are 20 + 9 to 20 + 11, get three columns: l1, l2 and l. Other
        // kinds that reach this default get only l.
        if (kind >= kCaseViewPileReactionKinds + 9 && kind <= kCaseViewPileReactionKinds + 11) {
            add("P", "l1");
            add("P", "l2");
        }
        add("P", "l");
        break;
    }
    const bool lineMode = GetDesignSelector(4) == 1;
    using namespace LiveLoadKind;
    // The range test relies on the crawler kinds being numbered consecutively, from kCrawlerTravel
    // to kCrawlerOblique.
    const bool crane = kind >= kCrawlerTravel && kind <= kCrawlerOblique;
    c.forceUnit = kind == kTLoadOld || kind == kTLoadA || kind == kTLoadB || kind == kTruckTravel ||
                  (kind == kLLoadOld && part == 0) || (crane && orthogonal && lineMode) || kind >= kCaseViewPileReactionKinds;
    // For part 1 of an L load, column 0 reads slot 1 of the girder's row instead of slot 0.
    c.slotOffset = part == 1 && halvane::codes::isLLoad(kind) ? 1 : 0;
    return c;
}

double LivePerGirderValue(const ReactionCaseView* v, const PerGirderColumns& columns, bool pileReactions, int g,
                          int j) {
    // The row pointers are not tested, so v must have been filled by a successful
    // ReactionCaseViewOf.
    if (v == nullptr || !caseViewInRange(g, kMaxGirders) || !caseViewInRange(j, columns.count))
        return 0.0;
    // A row of girderReactions has five slots while a table may have six columns, so j is capped
    // at 4. The slot offset applies only to girderRows, whose last slot is 5.
    if (pileReactions)
        return v->girderReactions[g][std::min(j, 4)];
    return v->girderRows[g][std::min(j + columns.slotOffset, 5)];
}

// Line mode matters only for crawler kinds in direction 1, and part only for kLLoadOld. Trapezoids
// arise only for kCrawlerFront and kCrawlerOblique in direction 0.
NthGirderDetail NthGirderDetailOf(int kind, int direction, int part, bool lineMode) {
    switch (kind) {
    case LiveLoadKind::kCrawlerTravel:
    case LiveLoadKind::kCrawlerSide:
        return lineMode && direction == 1 ? NthGirderDetail::Concentrated : NthGirderDetail::Distributed;
    case LiveLoadKind::kCrawlerFront:
    case LiveLoadKind::kCrawlerOblique:
        if (direction == 0)
            return NthGirderDetail::Trapezoid;
        return lineMode ? NthGirderDetail::Concentrated : NthGirderDetail::Distributed;
    case LiveLoadKind::kTruckWork:
    case LiveLoadKind::kLLoadA:
    case LiveLoadKind::kLLoadB: return NthGirderDetail::Distributed;
    case LiveLoadKind::kLLoadOld: return part == 0 ? NthGirderDetail::Concentrated : NthGirderDetail::Distributed;
    default: return NthGirderDetail::Concentrated;
    }
}

int ReactionCaptionKind(int kind) {
    if (kind >= 0 && kind < kLiveLoadKindCount)
        return listing_kind::ofRecord(kind);
    // A kind outside the records and other than the arbitrary loads is passed on as kind + 1,
    // without a range test: 20 gives 21.
    return kind == kLiveLoadKindCount ? listing_kind::kArbitraryLoads : kind + 1;
}

const char* ReactionCaseText(int effect) {
    // Any effect other than 0 gets the shear heading.
    return effect == 0 ? "最大曲げモーメントが発生する時の主桁反力" : "最大せん断力が発生する時の主桁反力";
}
