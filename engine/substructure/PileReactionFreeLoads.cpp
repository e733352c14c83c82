/*
 * Finds the support line whose free loads press hardest on one intermediate pile and stores that
 * line's full result block. For each support line, the loads' reactions on the girders come first,
 * then they are placed as point loads on the pile line, and the pile with the largest summed
 * reaction in magnitude is chosen. Its contributions are kept by load type and merged by position.
 * One work area serves all the support lines, so each step has to clear or refill what the later
 * ones read, and the calls in buildSupportLine must keep their order.
 */
#include "engine/substructure/PileReactionFreeLoads.h"

#include "data/Numeric.h"
#include "engine/substructure/FreeLoadReactions.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/FreeLoads.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Pile-line details of one support line: per (load, girder, pile) the
// girder's load on the pile line and its effect on the pile.
struct PileLineDetails {
    // Holds a value only where present is true for the same indices; other entries stay zero from
    // the clearing in addPileLine.
    SPileRow rows[kMaxFreeLoads][kMaxGirders][kMaxPiles];
    bool present[kMaxFreeLoads][kMaxGirders][kMaxPiles];
    // Sums all the girder effects of a load on a pile, including those too small to earn a row, so
    // the choice of pile sees them too.
    double pileSum[kMaxFreeLoads][kMaxPiles];
};

// The working state of one support line, kept off the call stack of the sweep.
struct SupportLineWork {
    SPileFreeLoadResult block;
    PileLineDetails details;
    // Not cleared between support lines: only the entries below the pair counts of the current
    // line are read.
    SPileRow pairs[kPileFreeLoadTypeCount][kPileFreePairCapacity];
    FreeLoadLineReactions loads;
};

using ReactionTable = double[kMaxFreeLoads][kMaxGirders];

// What every support line is worked out from.
struct PileFreeLineModel {
    // A reference, so the record must outlive the model; here it is an element of g_FreeLoads.
    const SFreeLoads& record;
    int loadCount, girderCount, pileCount, modelAcross;
    double pileSpans[kSegmentListCapacity];

    // A negative type marks a load that belongs to no list; callers must test for it before using
    // the type as an array index.
    int typeOf(int i) const { return FreeLoadTypeOf(record, i); }
    static_assert(kPileFreeLoadTypeCount == kFreeLoadTypeCount);
};

// Per girder, each load's reaction on the support line, listed by type; the
// shares and reactions as tables for the sums and the pile line.
void addAlongRows(const PileFreeLineModel& m, const FreeLoadLineReactions& loads, FreeLoadShareTable& acrossShare,
                  ReactionTable& alongReaction, SPileFreeLoadResult& b) {
    for (int g = 0; g < m.girderCount; ++g) {
        for (int i = 0; i < m.loadCount; ++i) {
            const int t = m.typeOf(i);
            if (t < 0)
                continue;
            const FreeLoadOnGirder& on = loads.at[i][g];
            // Stored before the zero test, so a share still enters acrossSums when the load gives
            // this girder no reaction on the support line.
            acrossShare[i][g] = on.share;
            if (on.reaction == 0.0)
                continue;
            alongReaction[i][g] = on.reaction;
            b.supportCase = on.supportCase;
            const int n = b.rowCounts[g][t];
            // A full list drops the row only; the reaction is already in the table and still
            // counts in the sums and on the pile line.
            if (n >= kMaxFreeLoads)
                continue;
            b.rowCounts[g][t] = n + 1;
            double* const rows[] = {b.pointRows[g][n], b.uniformRows[g][n], b.acrossVaryingRows[g][n],
                                    b.alongVaryingRows[g][n]};
            double row[5];
            // The arguments are evaluated before the copy starts, so FreeLoadAlongRow has filled
            // row and given its length by the time row is read.
            std::copy_n(row, FreeLoadAlongRow(t, on, row), rows[t]);
        }
        SortRowsByFirst(&b.pointRows[g][0][0], b.rowCounts[g][0], kMaxFreeLoads, 4);
    }
}

// The loads across as entered (point loads by position) and their sums.
void pileFreeListAcross(const PileFreeLineModel& m, const FreeLoadShareTable& acrossShare, const ReactionTable& alongReaction,
                SPileFreeLoadResult& b) {
    const SFreeLoads& record = m.record;
    const int loadCount = m.loadCount, girderCount = m.girderCount;
    const auto typeOf = [&m](int i) { return m.typeOf(i); };
    int listCounts[kPileFreeLoadTypeCount] = {};
    for (int i = 0; i < loadCount; ++i) {
        FreeLoadAcross row;
        if (!FreeLoadRowAcross(record, i, row))
            continue;
        SPileFreeAcrossList& list = b.acrossLists[row.type];
        AppendFreeLoadPointsAcross(row, list.positions, list.values, listCounts[row.type], kPileFreeListCapacity);
    }
    // Only type 0, the point loads, is sorted; positions and values move together. The other types
    // keep the order of entry.
    SortPairedDoubles(b.acrossLists[0].positions, b.acrossLists[0].values, listCounts[0]);

    for (int g = 0; g < girderCount; ++g) {
        for (int i = 0; i < loadCount; ++i) {
            const int t = typeOf(i);
            if (t < 0)
                continue;
            b.acrossSums[t][g] += acrossShare[i][g];
            b.alongSums[t][g] += alongReaction[i][g];
        }
    }

}

// The girder reactions on the pile line, per load and pile.
void addPileLine(const PileFreeLineModel& m, const ReactionTable& alongReaction, PileLineDetails& d) {
    const int loadCount = m.loadCount, girderCount = m.girderCount, pileCount = m.pileCount;
    const int modelAcross = m.modelAcross;
    const double* pileSpans = m.pileSpans;
    // Needed because the details still hold the former support line: pileSum is added to below,
    // and present is only ever set to true here.
    std::memset(&d, 0, sizeof d);
    const double shift = g_ShapeData.pilePos[0] < 0.0 ? g_ShapeData.pilePos[0] : 0.0;
    for (int i = 0; i < loadCount; ++i) {
        for (int j = 0; j < pileCount; ++j) {
            for (int g = 0; g < girderCount; ++g) {
                const double p = alongReaction[i][g];
                // Written as a negated comparison so that a NaN is skipped as well. What passes is
                // at least the tolerance in size, which keeps the divisor of the influence value
                // r3 / p away from zero.
                if (!(std::fabs(p) >= kTolerance))
                    continue;
                // With the first pile at -1.5, a girder at 2.0 lies at 3.5 on the pile line; with
                // the first pile at 0 or to the right, it stays at 2.0.
                const double x = g_ShapeData.girderPos[g] - shift;
                double cx = 0.0, cl = 0.0, cqa = 0.0, cqb = 0.0, r3 = 0.0;
                CalcSupportReaction(modelAcross, j, pileCount, pileSpans, x, 0.0, p, 0.0, cx, cl, cqa, cqb, r3);
                d.pileSum[i][j] += r3;
                if (std::fabs(r3) > kTolerance) {
                    d.rows[i][g][j] = {cx, p, SafeDivide(r3, p), r3};
                    d.present[i][g][j] = true;
                }
            }
        }
    }

}

// The governing pile; the lower pile wins a tie within 1e-10.
void takeGoverningPile(const PileFreeLineModel& m, SupportLineWork& work) {
    const int loadCount = m.loadCount, girderCount = m.girderCount, pileCount = m.pileCount;
    const auto typeOf = [&m](int i) { return m.typeOf(i); };
    SPileFreeLoadResult& b = work.block;
    const PileLineDetails& d = work.details;
    int pairCounts[kPileFreeLoadTypeCount] = {};
    double best = 0.0;
    for (int j = 0; j < pileCount; ++j) {
        double sum = 0.0;
        for (int i = 0; i < loadCount; ++i)
            sum += d.pileSum[i][j];
        // Magnitudes are compared, so uplift can govern: sums of 80 and -100 choose the second
        // pile. If no sum exceeds the tolerance, the block keeps pile 0 and zero reactions.
        if (!(std::fabs(sum) > std::fabs(best) + kTolerance))
            continue;
        best = sum;
        b.governingPile = j;
        // A new leader discards the pairs and type reactions gathered for the pile before it,
        // otherwise the two piles would be mixed.
        std::fill_n(pairCounts, kPileFreeLoadTypeCount, 0);
        std::fill_n(b.typeReactions, kPileFreeLoadTypeCount, 0.0);
        for (int i = 0; i < loadCount; ++i) {
            const int t = typeOf(i);
            if (t < 0)
                continue;
            for (int g = 0; g < girderCount; ++g) {
                // A pair beyond the capacity is left out of both the list and the type reaction,
                // so the two stay consistent.
                if (!d.present[i][g][j] || pairCounts[t] >= kPileFreePairCapacity)
                    continue;
                work.pairs[t][pairCounts[t]++] = d.rows[i][g][j];
                b.typeReactions[t] += d.rows[i][g][j].R;
            }
        }
    }
    for (int t = 0; t < kPileFreeLoadTypeCount; ++t) {
        int count = pairCounts[t];
        MergeRowsByPosition(&count, work.pairs[t], b.pileRows[t]);
        b.pileRowCounts[t] = count;
    }
    // The types are added with their signs before the magnitude is taken: 50, -20, 0 and 0 give
    // 30, not 70.
    b.total = std::fabs(b.typeReactions[0] + b.typeReactions[1] + b.typeReactions[2] + b.typeReactions[3]);
}

void buildSupportLine(int calc, const AlongGirdersLine& line, int s, SupportLineWork& work) {
    const SFreeLoads& record = g_FreeLoads[calc];
    PileFreeLineModel m{record, FreeLoadCount(record), ShapeGirderCount(), ShapePileCount(), IsCantileverPlusSimpleBeam(1),
                {}};
    GetGirderSupportSpans(m.pileSpans);

    SPileFreeLoadResult& b = work.block;
    // The sums and row counts in the block are built up by adding, so they must start from zero
    // for every support line.
    std::memset(&b, 0, sizeof b);
    std::copy_n(line.spanPresent, 4, b.spanPresent);

    CalcFreeLoadLineReactions(calc, line, s, work.loads);
    FreeLoadShareTable acrossShare = {};
    ReactionTable alongReaction = {};
    addAlongRows(m, work.loads, acrossShare, alongReaction, b);
    pileFreeListAcross(m, acrossShare, alongReaction, b);
    addPileLine(m, alongReaction, work.details);
    takeGoverningPile(m, work);
}
} // namespace

// Takes the number of input rows in count and returns the number of merged rows there. The two
// arrays must not overlap, as rowsIn is read again in full after rowsOut has been partly written.
void MergeRowsByPosition(int* count, const SPileRow rowsIn[], SPileRow rowsOut[]) {
    const int n = std::clamp(*count, 0, kPileFreePairCapacity);
    if (n == 0)
        return;
    // Of several equal positions the last one's x stands for them.
    double distinct[kPileFreePairCapacity];
    int distinctCount = 0;
    for (int r = 0; r < n; ++r) {
        bool later = false;
        // A row is passed over when a later one lies at the same position. For x = 2, 5, 2 the
        // first is skipped and the list becomes 5, 2 before sorting.
        for (int s = r + 1; s < n && !later; ++s)
            later = std::fabs(rowsIn[s].x - rowsIn[r].x) < kTolerance;
        if (!later)
            distinct[distinctCount++] = rowsIn[r].x;
    }
    BubbleSortDoubles(distinct, distinctCount, 1);
    // Positions beyond the row capacity are dropped after sorting, together with their loads.
    const int out = std::min(distinctCount, kPileRowCapacity);
    for (int k = 0; k < out; ++k) {
        const double u = distinct[k];
        SPileRow merged = {u, 0.0, 0.0, 0.0};
        for (int r = 0; r < n; ++r) {
            if (!(std::fabs(rowsIn[r].x - u) < kTolerance))
                continue;
            merged.P += rowsIn[r].P;
            // Loads and reactions add up, but the influence value is that of the last matching
            // row: loads 10 and 30 at one position with y = 0.5 give P = 40, R = 20 and y still
            // 0.5.
            merged.y = rowsIn[r].y;
            merged.R += rowsIn[r].R;
        }
        rowsOut[k] = merged;
    }
    *count = out;
}

void CalcPileReactionFreeLoads(int calc) {
    if (calc != kCheckIntermediatePile)
        return;
    // The girder line of the live loads, so that a load counts on it where
    // a wheel would.
    const AlongGirdersLine line = AlongGirdersLineOf(calc);
    // About 60 kB: on the heap once per calculation, not per support line.
    auto work = std::make_unique<SupportLineWork>();
    double best = 0.0;
    for (int s = 0; s < line.model.supportCount; ++s) {
        // A strict comparison from zero: when no support line has a positive total, the stored
        // result is left untouched.
        buildSupportLine(calc, line, s, *work);
        // The first support line keeps an equal total.
        if (work->block.total > best) {
            best = work->block.total;
            // Copied as a whole, since the next support line overwrites the work block.
            g_PileReactionResults.freeLoads = work->block;
        }
    }
}
