// Page builders of the main-girder reaction lists of the girder support and
// the intermediate piles: per live-load kind and direction, per arbitrary-load
// type, girder by girder.

#include "content/pages/PageBuilders.h"

#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "content/counts/LineCounters.h"
#include "content/counts/ResultCounts.h"
#include "content/pages/PageCursor.h"
#include "content/ReportFormats.h"
#include "content/sections/ReactionEntryWords.h"

namespace {

constexpr int kArbitraryPair = 12; // item 25's pair of the arbitrary loads
constexpr int kFreeTypeCount = 4;  // point, uniform, varying along x, varying along y
// One past the four load types: the pile loop runs up to and including this value to add the total
// after them.
constexpr int kPileTotalType = 4;

// The L loads have two parts, line and uniform load.
int partCount(int kind) { return halvane::codes::isLLoad(kind) ? 2 : 1; }

// Variant range of the girder support's cases: without bending moment when
// every girder stands on a pile.
int firstVariant() { return GirdersAbovePiles() ? 1 : 0; }

// words is a copy, so the blank value set here doesn't reach the caller, who can pass one const
// set of words for several entries. The entry must be placed before it is packed, because place
// supplies that value.
void addEntry(PageBuild& b, int kind, ReportItem item, int height, ReactionEntryWords words) {
    words.blank = b.cursor.place(height, true);
    b.cursor.append(kind, item, PackReactionEntry(item, words));
}

} // namespace

// Lists one summary per enabled pair of kind and direction, then one for the arbitrary loads. When
// every girder stands on a pile, the moment flag is 0 and the summary is counted and packed with
// shear only.
int BuildMainGirderReactionPages(PageBuild& b, int kind, int subsection) {
    const int momentFlag = firstVariant() == 0 ? 1 : 0;
    constexpr int shearFlag = 1;
    int n = 0;
    for (int u = 0; u <= kArbitraryPair; ++u) {
        for (int d = 0; d < kLoadingDirectionCount; ++d) {
            // The arbitrary pair is no live-load kind, so it is tested against the loads
            // themselves, and for direction 0 only, to list it once.
            const bool flagged = u < kArbitraryPair ? IsLiveCaseEnabled(b.check, u, d)
                                                    : d == 0 && g_FreeLoads[2].count > 0;
            if (!flagged)
                continue;
            addEntry(b, kind, ReportItem::MainGirderReactionSummary,
                     b.counts.CountMainGirderReactionSummaryLines(u, d, momentFlag, shearFlag, n),
                     {.subsection = subsection, .number = n, .kind = u, .direction = d, .momentShown = momentFlag,
                      .shearShown = shearFlag});
            ++n;
        }
    }
    return b.cursor.running();
}

// Entries come in pairs, influence and then girder, for each effect and part. An L load in one
// direction gives 2 x 2 x 2 = 8 entries with the same number, or 4 when every girder stands on a
// pile.
int BuildLiveReactionPages(PageBuild& b, int kind, int subsection) {
    int n = 0;
    for (int u = 0; u < kLiveLoadKindCount; ++u) {
        for (int d = 0; d < kLoadingDirectionCount; ++d) {
            if (!IsLiveCaseEnabled(b.check, u, d))
                continue;
            for (int e = firstVariant(); e < 2; ++e) {
                for (int w = 0; w < partCount(u); ++w) {
                    const ReactionEntryWords words{
                        .subsection = subsection, .number = n, .effect = e, .kind = u, .direction = d, .part = w};
                    addEntry(b, kind, ReportItem::LiveReactionInfluence,
                             b.counts.CountLiveReactionInfluenceLines(u, d, e, w, n), words);
                    addEntry(b, kind, ReportItem::LiveReactionNthGirder,
                             b.counts.CountLiveReactionNthGirderLines(u, d, e, w, n), words);
                }
            }
            // Every pair that gave entries advances the counter, the A live
            // load's L load too, so no heading repeats.
            ++n;
        }
    }
    // The page is ended even if no pair was enabled, and the caller continues with a line count of
    // 0 instead of the cursor's running value.
    b.cursor.advancePage();
    return 0;
}

// f counts the load types that gave entries and j the effects within a type. If type 0 has no rows
// and type 1 has rows only for effect 1, the first entry has number 0, position 0 and effect 1.
int BuildFreeReactionPages(PageBuild& b, int kind, int subsection) {
    int f = 0;
    for (int i = 0; i < kFreeTypeCount; ++i) {
        int j = 0;
        for (int e = 0; e < 2; ++e) {
            if (b.counts.CountFreeLoadResultRows(e, i) == 0)
                continue;
            const ReactionEntryWords words{
                .subsection = subsection, .number = f, .effect = e, .type = i, .position = j};
            addEntry(b, kind, ReportItem::FreeReactionInfluence, b.counts.CountFreeReactionInfluenceLines(i, f, e, j),
                     words);
            // Here the placeholder does get an entry, as addEntry appends whatever the height; the
            // girder entries must follow it directly.
            addEntry(b, kind, ReportItem::FreeNthGirderPlaceholder, b.counts.CountFreeNthGirderPlaceholderLines(0, 0),
                     words);
            BuildFreeReactionGirderPages(b, kind, f, i, e);
            ++j;
        }
        // A type without result rows doesn't use up a number.
        if (j > 0)
            ++f;
    }
    return b.cursor.running();
}

// Girders without load are left out. n numbers the listed ones while g keeps the girder's own
// index: with girders 0 and 2 loaded, n is 0 and 1. typeCounter only passes the caller's type
// number on into the entries.
int BuildFreeReactionGirderPages(PageBuild& b, int kind, int typeCounter, int type, int caseIndex) {
    const ResultCounts& results = b.counts.results();
    const int girders = BoundedGirderCount();
    int n = 0;
    for (int g = 0; g < girders; ++g) {
        if (!IsNonZero(results.girderSupportFreeGirderLoad(caseIndex, type, g)))
            continue;
        addEntry(b, kind, ReportItem::FreeReactionNthGirder,
                 b.counts.CountFreeReactionNthGirderLines(n, g, type, caseIndex),
                 {.number = n, .effect = caseIndex, .type = type, .girder = g, .groupNumber = typeCounter});
        ++n;
    }
    return b.cursor.running();
}

// Four fixed entries with no condition; the second and third share part 1.
int BuildPileDeadReactionPages(PageBuild& b, int kind) {
    const LineCounters& c = b.counts;
    addEntry(b, kind, ReportItem::PileDeadLoadReaction, c.CountPileDeadLoadReactionLines(), {.part = 0});
    addEntry(b, kind, ReportItem::PileDeadReactionMisc, c.CountPileDeadReactionMiscLines(), {.part = 1});
    addEntry(b, kind, ReportItem::PileDeadReactionSelfWeight, c.CountPileDeadReactionSelfWeightLines(), {.part = 1});
    addEntry(b, kind, ReportItem::PileDeadReactionTotal, c.CountPileDeadReactionTotalLines(), {.part = 2});
    return b.cursor.running();
}

// Unlike the girder support's list there is no loop over effects. Both parts of an L load keep the
// same n, but each part gets its own four entries and its own page break.
int BuildPileLiveReactionPages(PageBuild& b, int kind, int subsection) {
    const LineCounters& c = b.counts;
    int n = 0;
    for (int u = 0; u < kLiveLoadKindCount; ++u) {
        for (int d = 0; d < kLoadingDirectionCount; ++d) {
            if (!IsLiveCaseEnabled(b.check, u, d))
                continue;
            for (int w = 0; w < partCount(u); ++w) {
                const ReactionEntryWords words{
                    .subsection = subsection, .number = n, .kind = u, .direction = d, .part = w};
                addEntry(b, kind, ReportItem::PileLiveReactionInfluence,
                         c.CountPileLiveReactionInfluenceLines(u, d, w, n), words);
                addEntry(b, kind, ReportItem::PileLiveReactionNthGirder, c.CountPileLiveReactionNthGirderLines(u, d, w),
                         words);
                addEntry(b, kind, ReportItem::LiveReactionTable, c.CountLiveReactionTableLines(u, d, w), words);
                addEntry(b, kind, ReportItem::PileMaxReactionLive, c.CountPileMaxReactionLiveLines(u, d, w), words);
                b.cursor.advancePage(); // each set of four fills its pages
            }
            ++n;
        }
    }
    return b.cursor.running();
}

int BuildPileFreeReactionPages(PageBuild& b, int kind, int subsection) {
    const LineCounters& c = b.counts;
    const ResultCounts& results = c.results();
    int f = 0;
    for (int i = 0; i <= kPileTotalType; ++i) {
        // The total has no load count of its own, so 1 stands in and it is always listed. With
        // loads of types 0 and 3 the numbers are 0 and 1, and the total gets 2.
        const int count = i < kPileTotalType ? results.pileFreePileLoadCount(i) : 1;
        if (count <= 0)
            continue;
        const ReactionEntryWords words{.subsection = subsection, .number = f, .type = i};
        addEntry(b, kind, ReportItem::FreeReactionInfluence, c.CountFreeReactionInfluenceLines(i, f, 0, 0), words);
        // The total consists of the influence item alone; the girder list, table and maximum
        // belong to the single load types. Their order here is their order in the report.
        if (i < kPileTotalType) {
            addEntry(b, kind, ReportItem::FreeNthGirderPlaceholder, c.CountFreeNthGirderPlaceholderLines(0, 0), words);
            BuildPileFreeReactionGirderPages(b, kind, f, i);
            addEntry(b, kind, ReportItem::FreeReactionTable, c.CountFreeReactionTableLines(i, f), words);
            addEntry(b, kind, ReportItem::PileMaxReactionFree, c.CountPileMaxReactionFreeLines(i, f), words);
        }
        ++f;
    }
    return b.cursor.running();
}

// Works like BuildFreeReactionGirderPages but reads the pile results, which have no case index;
// the line count is therefore asked for case 0.
int BuildPileFreeReactionGirderPages(PageBuild& b, int kind, int typeCounter, int type) {
    const ResultCounts& results = b.counts.results();
    const int girders = BoundedGirderCount();
    int n = 0;
    for (int g = 0; g < girders; ++g) {
        if (!IsNonZero(results.pileFreeGirderLoad(type, g)))
            continue;
        addEntry(b, kind, ReportItem::FreeReactionNthGirder, b.counts.CountFreeReactionNthGirderLines(n, g, type, 0),
                 {.number = n, .type = type, .girder = g, .groupNumber = typeCounter});
        ++n;
    }
    return b.cursor.running();
}
