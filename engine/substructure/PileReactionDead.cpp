#include "engine/substructure/PileReactionDead.h"

#include "data/Numeric.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/DeadLoads.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <cmath>

namespace {

// The pile line starts at the first pile when that stands left of the first
// girder: girder positions move with it, so the loads land on the same
// physical spans as with the first pile at the origin.
double pileLineShift() {
    return g_ShapeData.pilePos[0] < 0.0 ? g_ShapeData.pilePos[0] : 0.0;
}

} // namespace

PileLine PreparePileLine(const double spans[]) {
    PileLine line;
    line.model = IsCantileverPlusSimpleBeam(1);
    line.girderCount = ShapeGirderCount();
    line.pileCount = ShapePileCount();
    const double shift = pileLineShift();
    for (int g = 0; g < line.girderCount; ++g)
        line.girderX[g] = g_ShapeData.girderPos[g] - shift;
    for (int j = 0; j < line.pileCount; ++j) {
        line.beams[j] = PrepareSupportReaction(line.model, j, line.pileCount, spans);
        line.reachKnown[j] = SupportReactionReach(line.model, j, line.pileCount, spans, line.reachFrom[j],
                                                  line.reachTo[j]);
        for (int g = 0; g < line.girderCount; ++g) {
            const double x = line.girderX[g];
            const bool off = line.reachKnown[j] &&
                             (x < line.reachFrom[j] - kReachMargin || x > line.reachTo[j] + kReachMargin);
            line.influence[j][g] = off ? 0.0 : SupportReactionOf(line.beams[j], x, 0.0, 1.0, 0.0);
        }
    }
    return line;
}

void FindGoverningPile(const PileLine& line, const double girderLoads[], SPileRow rows[kPileRowCapacity],
                       int* pile, int* rowCount) {
    *pile = 0;
    *rowCount = 0;
    double best = 0.0;
    for (int j = 0; j < line.pileCount; ++j) {
        // The reaction by the influence values, with a margin far above their
        // rounding: a pile that cannot beat the best by 1e-10 is passed over.
        double estimate = 0.0, size = 0.0;
        for (int g = 0; g < line.girderCount; ++g) {
            const double term = girderLoads[g] * line.influence[j][g];
            estimate += term;
            size += std::fabs(term) + std::fabs(girderLoads[g]);
        }
        if (estimate + 1e-9 * size <= best + kTolerance)
            continue;
        int listed[kPileRowCapacity];
        double listedR[kPileRowCapacity];
        int count = 0;
        double reaction = 0.0;
        // A girder off the pile's model gives a reaction of +0, which leaves
        // the sum as it is.
        for (int g = 0; g < line.girderCount; ++g) {
            const double x = line.girderX[g];
            if (line.reachKnown[j] && (x < line.reachFrom[j] - kReachMargin || x > line.reachTo[j] + kReachMargin))
                continue;
            const double r = SupportReactionOf(line.beams[j], x, 0.0, girderLoads[g], 0.0);
            reaction += r;
            if (r > kTolerance && count < kPileRowCapacity) {
                listed[count] = g;
                listedR[count] = r;
                ++count;
            }
        }
        if (!(reaction > best + kTolerance))
            continue;
        best = reaction;
        *pile = j;
        *rowCount = count;
        // The rows of a pile that takes the lead, its loads clipped to its model.
        for (int i = 0; i < count; ++i) {
            const int g = listed[i];
            const double p = girderLoads[g];
            double cx = 0.0, cl = 0.0, cqa = 0.0, cqb = 0.0;
            SupportReactionClip(line.beams[j], line.girderX[g], 0.0, p, 0.0, cx, cl, cqa, cqb);
            rows[i] = {cx, p, SafeDivide(listedR[i], p), listedR[i]};
        }
    }
}

void FindGoverningPile(const double girderLoads[], const double spans[], SPileRow rows[kPileRowCapacity],
                       int* pile, int* rowCount) {
    FindGoverningPile(PreparePileLine(spans), girderLoads, rows, pile, rowCount);
}

void CalcPileDeadReaction() {
    const int model = IsCantileverPlusSimpleBeam(1);
    const int girderCount = ShapeGirderCount();
    const int pileCount = ShapePileCount();
    double spans[kSegmentListCapacity] = {};
    GetGirderSupportSpans(spans);
    SPileDeadReaction& out = g_PileDeadReaction;

    // R_d1: the main girders' dead-load reactions on the pile line.
    double girderLoads[kMaxGirders] = {};
    std::copy_n(g_PileReactionDeadLoads.total, girderCount, girderLoads);
    int pile = 0, rowCount = 0;
    FindGoverningPile(girderLoads, spans, out.d1Rows, &pile, &rowCount);
    out.d1Pile = pile;
    out.d1RowCount = rowCount;

    // R_d2: the girder support's own weight over the spans beside each pile,
    // from the pile before it (the first pile: from itself) on.
    if (pileCount < 2)
        return;
    const double w = g_PileReactionDeadLoads.supportSelfWeight[0];
    const double* pilePos = g_ShapeData.pilePos;
    double best = 0.0;
    for (int i = 0; i < pileCount; ++i) {
        double length = 0.0;
        if (i == 0)
            length = pilePos[1] - pilePos[0];
        else if (i == pileCount - 1)
            length = pilePos[i] - pilePos[i - 1];
        else
            length = pilePos[i + 1] - pilePos[i - 1];
        double start = 0.0;   // the pile before i on the pile line
        for (int k = 0; k <= std::max(i - 1, 0); ++k)
            start += spans[k];
        double cx = 0.0, cl = 0.0, cqa = 0.0, cqb = 0.0, r = 0.0;
        CalcSupportReaction(model, i, pileCount, spans, start, length, w, w, cx, cl, cqa, cqb, r);
        const double loaded = r > kTolerance ? cl : 0.0;
        if (r > best + kTolerance) {
            best = r;
            out.d2Pile = i;
            out.d2RowCount = 1;
            const double row[5] = {0.0, loaded, w, SafeDivide(r, w), r};
            std::copy_n(row, 5, out.d2Rows[0]);
        }
    }
}

double PileDeadReactionTotal() {
    const SPileDeadReaction& d = g_PileDeadReaction;
    const int rows = std::clamp(static_cast<int>(d.d1RowCount), 0, kPileRowCapacity);
    double rd1 = 0.0;
    for (int r = 0; r < rows; ++r)
        rd1 += d.d1Rows[r].R;
    return d.d2Rows[0][4] + rd1;
}
