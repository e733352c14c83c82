#include "engine/substructure/GirderSupportFreeLoads.h"

#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "engine/substructure/GirderSupport.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/DeadLoads.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/FreeLoads.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Appends (position, value) to one of the lists across.
void appendPair(double* positions, double* values, int& count, double position, double value) {
    if (count >= kFreeLoadListCapacity)
        return;
    positions[count] = position;
    values[count] = value;
    ++count;
}

using ReactionTable = double[kMaxFreeLoads][kMaxGirders];

// What every support line is worked out from.
struct LineModel {
    const SFreeLoads& record;
    int loadCount, girderCount, pileCount, methodAlong, methodAcross, supportLines;
    const double* spacings;
    const double* segments;
    const double* line;
};

// Per girder, each free load's share across and its reaction on support line
// s along, listed by type.
void addAlongEntries(const LineModel& m, int s, FreeLoadShareTable& shares, ReactionTable& reactions,
                     SGirderSupportFreeLoadResult& working) {
    const SFreeLoads& record = m.record;
    const int loadCount = m.loadCount, girderCount = m.girderCount, supportLines = m.supportLines;
    const int methodAlong = m.methodAlong, methodAcross = m.methodAcross;
    const double* spacings = m.spacings;
    const double* line = m.line;
    for (int g = 0; g < girderCount; ++g) {
        for (int i = 0; i < loadCount; ++i) {
            const int type = record.type[i];
            if (type < 0 || type >= kFreeLoadTypeCount)
                continue;
            double q1 = 0.0, q2 = 0.0, start = 0.0, length = 0.0;
            GetFreeLoadAcross(type, i, record, q1, q2, start, length);
            double cx = 0.0, cl = 0.0, cqa = 0.0, cqb = 0.0, r1 = 0.0;
            CalcSupportReaction(methodAcross, g, girderCount, spacings, start, length, q1, q2, cx, cl, cqa, cqb,
                                r1);
            if (std::fabs(r1) <= kTolerance)
                continue;
            shares[i][g] = r1;
            GetFreeLoadAlong(type, i, record, q1, q2, start, length, g, shares);
            double x = 0.0, l = 0.0, qa = 0.0, qb = 0.0, r2 = 0.0;
            int supportCase = 0;
            CalcSupportReactionParts(methodAlong, s, supportLines, line, start, length, q1, q2, x, l, qa, qb, r2,
                                     supportCase);
            if (std::fabs(r2) <= kTolerance)
                continue;
            reactions[i][g] = r2;
            working.alongSums[g][type] += r2;
            working.supportCase = supportCase;
            const int n = working.entryCounts[g][type];
            if (n >= kMaxFreeLoads)
                continue;
            working.entryCounts[g][type] = n + 1;
            switch (type) {
            case 0: {
                const double row[] = {x, qa, SafeDivide(r2, qa), r2};
                std::copy(std::begin(row), std::end(row), working.pointEntries[g][n]);
                break;
            }
            case 1: {
                const double row[] = {x, x + l, qa, SafeDivide(r2, qa), r2};
                std::copy(std::begin(row), std::end(row), working.uniformEntries[g][n]);
                break;
            }
            case 2: {
                const double row[] = {x, x + l, qa, SafeDivide(r2, qa), r2};
                std::copy(std::begin(row), std::end(row), working.acrossVaryingEntries[g][n]);
                break;
            }
            default: {
                const double row[] = {x, x + l, qa, qb, r2};
                std::copy(std::begin(row), std::end(row), working.alongVaryingEntries[g][n]);
                break;
            }
            }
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
        const int type = record.type[i];
        if (type < 0 || type >= kFreeLoadTypeCount)
            continue;
        double q1 = 0.0, q2 = 0.0, start = 0.0, length = 0.0;
        GetFreeLoadAcross(type, i, record, q1, q2, start, length);
        appendPair(listPositions[type], listValues[type], listCounts[type], start, q1);
        if (type != 0)
            appendPair(listPositions[type], listValues[type], listCounts[type], start + length, q2);
    }
    SortPairedDoubles(working.pointLoadPositions, working.pointLoadValues, listCounts[0]);

}

// Girder totals with the dead-load reactions.
void addGirderTotals(const LineModel& m, const FreeLoadShareTable& shares, const ReactionTable& reactions,
                     SGirderSupportFreeLoadResult& working, double* totals) {
    const SFreeLoads& record = m.record;
    const int loadCount = m.loadCount, girderCount = m.girderCount;
    for (int g = 0; g < girderCount; ++g) {
        for (int i = 0; i < loadCount; ++i) {
            const int type = record.type[i];
            if (type < 0 || type >= kFreeLoadTypeCount)
                continue;
            working.girderTotals[g][1 + type] += reactions[i][g];
            working.acrossShares[type][g] += shares[i][g];
        }
        working.girderTotals[g][0] = g_GirderSupportDeadLoads.total[g];
        working.girderTotals[g][5] = SumDoubles(working.girderTotals[g], 5);
        totals[g] = working.girderTotals[g][5];
    }

}

// Both effects, whatever the piles say: the lower line wins a tie.
void keepGoverning(const LineModel& m, const double* totals, SGirderSupportFreeLoadResult& working, double* best) {
    const int methodAcross = m.methodAcross, pileCount = m.pileCount, girderCount = m.girderCount;
    const double* segments = m.segments;
    for (int e = 0; e < kEffectCount; ++e) {
        int element = 0, contributing = 0;
        double section = 0.0;
        double outPositions[kMaxGirders], outValues[kMaxGirders], outForces[kMaxGirders];
        const double value =
            CalcSupportBeamMaxForce(methodAcross, e, pileCount, segments, girderCount, totals,
                                    g_ShapeData.girderPos, element, contributing, outPositions, outValues,
                                    outForces, section);
        working.maximum = std::fabs(value);
        working.governingSegment = element;
        std::memset(working.forceRows, 0, sizeof working.forceRows);
        const int listed = std::clamp(contributing, 0, kForceRowCapacity - 1);
        for (int k = 0; k < listed; ++k) {
            working.forceRows[k][0] = outPositions[k];
            working.forceRows[k][1] = outValues[k];
            working.forceRows[k][2] = outForces[k];
        }
        if (working.maximum > best[e]) {
            best[e] = working.maximum;
            g_GirderSupportResults.effect[e].freeLoads = working;
        }
    }
}

} // namespace

void CalcGirderSupportFreeLoads(int calc) {
    if (calc != kCheckGirderSupport)
        return;
    const SFreeLoads& record = g_FreeLoads[calc];
    const int loadCount = FreeLoadCount(record);
    const int girderCount = ShapeGirderCount();
    const int pileCount = ShapePileCount();
    const int methodAlong = IsCantileverPlusSimpleBeam(0);
    const int methodAcross = IsCantileverPlusSimpleBeam(1);
    double spacings[kSegmentListCapacity] = {};
    double segments[kSegmentListCapacity] = {};
    GetGirderSpacings(spacings);
    GetGirderSupportSpans(segments);

    // The girder line as entered; without the adjacent span only the first
    // two support lines count. Unlike the live-load search, a right overhang
    // behind a missing adjacent span stays out of the model.
    const double entered[4] = {g_ShapeData.overhangLeft, g_ShapeData.span, g_ShapeData.adjacentSpan,
                               g_ShapeData.overhangRight};
    double line[4] = {entered[0], entered[1], entered[2], entered[3]};
    if (g_CalcConditions.considerAdjacentSpan == 0) {
        line[2] = 0.0;
        line[3] = 0.0;
    }
    const int supportLines = line[2] > kTolerance ? 3 : 2;
    const LineModel model{record, loadCount, girderCount, pileCount, methodAlong, methodAcross, supportLines,
                          spacings, segments, line};

    // One line is worked out at a time and copied when it governs.
    SGirderSupportFreeLoadResult working;
    double best[kEffectCount] = {};
    for (int s = 0; s < supportLines; ++s) {
        std::memset(&working, 0, sizeof working);
        for (int i = 0; i < 4; ++i)
            working.spanPresent[i] = entered[i] > 0.0 ? 1 : 0;

        FreeLoadShareTable shares = {};
        ReactionTable reactions = {};
        addAlongEntries(model, s, shares, reactions, working);
        listAcross(record, loadCount, working);
        double totals[kMaxGirders] = {};
        addGirderTotals(model, shares, reactions, working, totals);
        keepGoverning(model, totals, working, best);
    }
}
