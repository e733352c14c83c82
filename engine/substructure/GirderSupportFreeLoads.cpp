#include "engine/substructure/GirderSupportFreeLoads.h"

#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "engine/substructure/FreeLoadReactions.h"
#include "engine/substructure/GirderSupport.h"
#include "engine/substructure/SupportBeamExtreme.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/DeadLoads.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/FreeLoads.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// What every support line is worked out from.
struct LineModel {
    const SFreeLoads& record;
    int loadCount, girderCount, pileCount, methodAcross;
    const double* segments;
};

// Per girder, each free load's reaction on the support line, listed by type.
void addAlongEntries(const LineModel& m, const FreeLoadLineReactions& loads,
                     SGirderSupportFreeLoadResult& working) {
    const SFreeLoads& record = m.record;
    for (int g = 0; g < m.girderCount; ++g) {
        for (int i = 0; i < m.loadCount; ++i) {
            const int type = FreeLoadTypeOf(record, i);
            const FreeLoadOnGirder& on = loads.at[i][g];
            if (type < 0 || on.reaction == 0.0)
                continue;
            working.alongSums[g][type] += on.reaction;
            working.supportCase = on.supportCase;
            const int n = working.entryCounts[g][type];
            if (n >= kMaxFreeLoads)
                continue;
            working.entryCounts[g][type] = n + 1;
            double* const rows[kFreeLoadTypeCount] = {working.pointEntries[g][n], working.uniformEntries[g][n],
                                                      working.acrossVaryingEntries[g][n],
                                                      working.alongVaryingEntries[g][n]};
            double row[5];
            std::copy_n(row, FreeLoadAlongRow(type, on, row), rows[type]);
        }
        SortRowsByFirst(&working.pointEntries[g][0][0], working.entryCounts[g][0], kMaxFreeLoads, 4);
    }
}

// The loads across, in record order.
void listAcross(const SFreeLoads& record, int loadCount, SGirderSupportFreeLoadResult& working) {
    int listCounts[kFreeLoadTypeCount] = {};
    double* listPositions[kFreeLoadTypeCount] = {working.pointLoadPositions, working.uniformLoadPositions,
                                                 working.acrossVaryingPositions,
                                                 working.alongVaryingPositions};
    double* listValues[kFreeLoadTypeCount] = {working.pointLoadValues, working.uniformLoadValues,
                                              working.acrossVaryingValues, working.alongVaryingValues};
    for (int i = 0; i < loadCount; ++i) {
        FreeLoadAcross row;
        if (FreeLoadRowAcross(record, i, row))
            AppendFreeLoadPointsAcross(row, listPositions[row.type], listValues[row.type], listCounts[row.type],
                                       kFreeLoadListCapacity);
    }
    SortPairedDoubles(working.pointLoadPositions, working.pointLoadValues, listCounts[0]);
}

// Girder totals with the dead-load reactions.
void addGirderTotals(const LineModel& m, const FreeLoadLineReactions& loads, SGirderSupportFreeLoadResult& working,
                     double* totals) {
    const SFreeLoads& record = m.record;
    for (int g = 0; g < m.girderCount; ++g) {
        for (int i = 0; i < m.loadCount; ++i) {
            const int type = FreeLoadTypeOf(record, i);
            if (type < 0)
                continue;
            working.girderTotals[g][1 + type] += loads.at[i][g].reaction;
            working.acrossShares[type][g] += loads.at[i][g].share;
        }
        working.girderTotals[g][0] = g_GirderSupportDeadLoads.total[g];
        working.girderTotals[g][5] = SumDoubles(working.girderTotals[g], 5);
        totals[g] = working.girderTotals[g][5];
    }
}

// Both effects, whatever the piles say: the lower line wins a tie.
// The arbitrary loads a support line carries, dead loads left out.
double carriedLoads(const SGirderSupportFreeLoadResult& r, int girderCount) {
    double sum = 0.0;
    for (int g = 0; g < girderCount; ++g)
        for (int t = 1; t <= kFreeLoadTypeCount; ++t)
            sum += std::fabs(r.girderTotals[g][t]);
    return sum;
}

void keepGoverning(const LineModel& m, const double* totals, SGirderSupportFreeLoadResult& working, double* best) {
    const int girderCount = m.girderCount;
    const SupportBeamLine line{m.methodAcross, m.pileCount, m.segments, girderCount, g_ShapeData.girderPos};
    for (int e = 0; e < kEffectCount; ++e) {
        SupportBeamExtreme beam;
        FindSupportBeamExtreme(line, e, totals, beam);
        NoteGirderSupportLoads(e, totals);
        working.maximum = std::fabs(beam.value);
        working.governingSegment = beam.element;
        beam.writeForceRows(working.forceRows);
        // Of lines with the same maximum (as the dead load gives it on
        // each, up to rounding) the one that carries more of the arbitrary
        // loads governs, whichever end of the girders it lies at.
        SGirderSupportFreeLoadResult& kept = g_GirderSupportResults.effect[e].freeLoads;
        const bool tie = best[e] > 0.0 && std::fabs(working.maximum - best[e]) <= kTolerance * std::max(1.0, best[e]);
        if ((working.maximum > best[e] && !tie) ||
            (tie && carriedLoads(working, girderCount) > carriedLoads(kept, girderCount))) {
            best[e] = std::max(best[e], working.maximum);
            kept = working;
        }
    }
}

// Each support line worked out in turn into working (cleared first), its
// girder totals handed to visit.
void forEachLine(int calc, bool listed,
                 const std::function<void(const LineModel&, SGirderSupportFreeLoadResult&, const double*)>& visit) {
    const SFreeLoads& record = g_FreeLoads[calc];
    double segments[kSegmentListCapacity] = {};
    GetGirderSupportSpans(segments);
    const LineModel model{record, FreeLoadCount(record), ShapeGirderCount(), ShapePileCount(),
                          IsCantileverPlusSimpleBeam(1), segments};
    // The girder line of the live loads, so that a load counts on it where
    // a wheel would.
    const AlongGirdersLine line = AlongGirdersLineOf(calc);

    // One line is worked out at a time (both records are some 100 kB).
    const auto working = std::make_unique<SGirderSupportFreeLoadResult>();
    const auto loads = std::make_unique<FreeLoadLineReactions>();
    for (int s = 0; s < line.model.supportCount; ++s) {
        std::memset(working.get(), 0, sizeof *working);
        std::copy_n(line.spanPresent, 4, working->spanPresent);
        CalcFreeLoadLineReactions(calc, line, s, *loads);
        if (listed) {
            addAlongEntries(model, *loads, *working);
            listAcross(record, model.loadCount, *working);
        }
        double totals[kMaxGirders] = {};
        addGirderTotals(model, *loads, *working, totals);
        visit(model, *working, totals);
    }
}

} // namespace

void CalcGirderSupportFreeLoads(int calc) {
    if (calc != kCheckGirderSupport)
        return;
    // Each line is copied when it governs.
    double best[kEffectCount] = {};
    forEachLine(calc, true, [&](const LineModel& model, SGirderSupportFreeLoadResult& working, const double* totals) {
        keepGoverning(model, totals, working, best);
    });
}

void ForEachGirderSupportFreeLoadLine(int calc,
                                      const std::function<void(const double* totals, const double* dead)>& visit) {
    if (calc != kCheckGirderSupport)
        return;
    forEachLine(calc, false, [&](const LineModel&, SGirderSupportFreeLoadResult& working, const double* totals) {
        double dead[kMaxGirders] = {};
        for (int g = 0; g < kMaxGirders; ++g)
            dead[g] = working.girderTotals[g][0];
        visit(totals, dead);
    });
}
