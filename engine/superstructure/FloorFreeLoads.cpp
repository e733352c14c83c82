// Arbitrary (free) loads of the floor-system check: all loads of check 0
// together, moved over nothing — they stand where the engineer put them —
// and evaluated at every section of every girder spacing for the largest
// bending moment and shear force of each member.

#include "engine/superstructure/FloorSystem.h"

#include "data/DesignRecords.h"
#include "engine/superstructure/BeamFormulas.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/FloorCommon.h"
#include "engine/superstructure/FreeLoads.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

enum FreeLoadType { kPointLoad = 0, kUniformLoad = 1, kVaryingAcross = 2, kVaryingAlong = 3 };

// One free load clipped to one girder spacing, in span coordinates.
struct ClippedFreeLoad {
    int type;
    double start;
    double length;
    double q;           // intensity at the start (a point: its force)
    double qEnd;
    double depth;       // D, the load's width along the girders
    double value3;
    double value4;
};

int clipFreeLoads(const SFreeLoads& loads, double x0, double x1, ClippedFreeLoad* out) {
    const int count = FreeLoadCount(loads);
    int n = 0;
    for (int i = 0; i < count; ++i) {
        FreeLoadAcross row;
        if (!FreeLoadRowAcross(loads, i, row))
            continue;
        ClippedFreeLoad& c = out[n];
        if (!ClipLoadToSegment(row.start, row.length, row.start + row.length, row.q1, row.q2, x0, x1, c.start,
                               c.length, c.q, c.qEnd)) {
            continue;
        }
        c.type = row.type;
        c.start -= x0;
        c.depth = loads.value5[i];
        c.value3 = loads.value3[i];
        c.value4 = loads.value4[i];
        ++n;
    }
    return n;
}

// The member load of a clipped free load: its rows hold it.
struct FreeLoadTables {
    int count[kFloorFreeLoadTypes];
    double sum[kFloorFreeLoadTypes];
    double pointRows[kMaxFreeLoads][3];
    double uniformRows[kMaxFreeLoads][8];
    double varyingAcrossRows[kMaxFreeLoads][10];
    double varyingAlongRows[kMaxFreeLoads][9];
    // Exact lengths and member intensities for the diagrams (the rows keep
    // start and end only).
    double length[kFloorFreeLoadTypes][kMaxFreeLoads];
    double w1[kFloorFreeLoadTypes][kMaxFreeLoads];
    double w2[kFloorFreeLoadTypes][kMaxFreeLoads];
    double start[kFloorFreeLoadTypes][kMaxFreeLoads];
};

// side: which side of a point load standing on section x the shear is taken
// on (0 left, 1 right).
double effectOf(int effect, int type, double start, double length, double w1, double w2, double L, double x,
                int side = 0) {
    switch (type) {
    case kPointLoad:
        return effect == 0 ? SimpleBeamMomentPoint(w1, start, L, x) : SimpleBeamShearPoint(w1, start, L, x, side);
    case kVaryingAcross:
        return effect == 0 ? SimpleBeamMoment(start, length, w1, w2, L, x)
                           : SimpleBeamShear(start, length, w1, w2, L, x, side);
    default:
        return effect == 0 ? SimpleBeamMomentUniform(w1, start, length, L, x)
                           : SimpleBeamShearUniform(w1, start, length, L, x);
    }
}

void addLoad(FreeLoadTables& t, const ClippedFreeLoad& c, int effect, double W, double L, double x, int side) {
    const int type = c.type;
    const int k = t.count[type]++;
    const double D = c.depth;
    const double widthTaken = W < D ? W : D;
    const double s = c.start;
    const double end = c.start + c.length;
    double ra = 0.0;
    double rb = 0.0;
    double w1 = 0.0;
    double w2 = 0.0;
    double effectValue = 0.0;
    switch (type) {
    case kPointLoad:
        w1 = c.q;
        effectValue = effectOf(effect, type, s, 0.0, w1, 0.0, L, x, side);
        t.pointRows[k][0] = s;
        t.pointRows[k][1] = w1;
        t.pointRows[k][2] = effectValue;
        break;
    case kUniformLoad: {
        w1 = c.q * widthTaken;
        effectValue = effectOf(effect, type, s, c.length, w1, 0.0, L, x);
        SimpleBeamReactionsUniform(w1, s, c.length, L, ra, rb);
        const double row[8] = {s, end, c.q, W, D, w1, ra, effectValue};
        std::memcpy(t.uniformRows[k], row, sizeof row);
        break;
    }
    case kVaryingAcross: {
        w1 = c.q * widthTaken;
        w2 = c.qEnd * widthTaken;
        effectValue = effectOf(effect, type, s, c.length, w1, w2, L, x, side);
        SimpleBeamReactions(w1, w2, s, c.length, L, ra, rb);
        const double row[10] = {s, end, c.q, c.qEnd, W, D, w1, w2, ra, effectValue};
        std::memcpy(t.varyingAcrossRows[k], row, sizeof row);
        break;
    }
    default: {
        // Varying along the girders: the mean intensity over the part of the
        // load's depth the member takes. The member may stand anywhere along
        // the load, so it takes the heavier end: the same load entered from
        // its other end gives the same effect. The row lists that end first.
        double qa = c.value3;
        double qb = c.value4;
        double qe = qb;
        if (D <= W) {
            w1 = (qa + qb) * 0.5 * D;
        } else {
            qe = SafeDivide(qb - qa, D) * W + qa;
            w1 = (qa + qe) * 0.5 * W;
            const double qeFromEnd = SafeDivide(qa - qb, D) * W + qb;
            const double w1FromEnd = (qb + qeFromEnd) * 0.5 * W;
            if (std::fabs(w1FromEnd) > std::fabs(w1)) {
                std::swap(qa, qb);
                qe = qeFromEnd;
                w1 = w1FromEnd;
            }
        }
        effectValue = effectOf(effect, type, s, c.length, w1, 0.0, L, x);
        SimpleBeamReactionsUniform(w1, s, c.length, L, ra, rb);
        const double row[9] = {s, end, qa, qe, W, D, w1, ra, effectValue};
        std::memcpy(t.varyingAlongRows[k], row, sizeof row);
        break;
    }
    }
    t.sum[type] += effectValue;
    t.start[type][k] = s;
    t.length[type][k] = type == kPointLoad ? 0.0 : c.length;
    t.w1[type][k] = w1;
    t.w2[type][k] = w2;
}

// Whether a clipped point load stands on section x (within the tolerance
// the shear formulas tell a load on a section by).
bool pointOnSection(const ClippedFreeLoad* clipped, int count, double x) {
    for (int i = 0; i < count; ++i) {
        const bool point = clipped[i].type == kPointLoad ||
                           (clipped[i].type == kVaryingAcross && clipped[i].length < kTolerance);
        if (point && std::fabs(x - clipped[i].start) < kTolerance) return true;
    }
    return false;
}

// The sections of a span with the ends of its loads added, in order: the
// moment under point loads peaks under one, wherever the grid lies.
int withLoadEnds(const ClippedFreeLoad* clipped, int loadCount, double L, double* sections, int count) {
    for (int i = 0; i < loadCount; ++i) {
        for (const double x : {clipped[i].start, clipped[i].start + clipped[i].length}) {
            if (x > 0.0 && x < L) sections[count++] = x;
        }
    }
    std::sort(sections, sections + count);
    return static_cast<int>(std::unique(sections, sections + count) - sections);
}

// Whether |value| is larger than |than| beyond rounding: by a part in 10^10
// of it, so that loads of any size tie alike (an absolute margin would tie
// the maxima of small loads that differ, and a span's mirror image could
// then keep the other one).
bool largerBeyondRounding(double value, double than) {
    return std::fabs(value) > std::fabs(than) * (1.0 + kTolerance);
}

// Writes the governing position into the block. Only as many rows as this
// position has loads are overwritten.
void writeGoverning(SFloorFreeLoadBlock& block, const FreeLoadTables& t, int spacing, double x, double total,
                    double share) {
    block.spacingIndex = spacing;
    block.sectionX = x;
    block.pointCount = t.count[kPointLoad];
    block.uniformCount = t.count[kUniformLoad];
    block.varyingAcrossCount = t.count[kVaryingAcross];
    block.varyingAlongCount = t.count[kVaryingAlong];
    std::memcpy(block.pointRows, t.pointRows, sizeof t.pointRows[0] * t.count[kPointLoad]);
    std::memcpy(block.uniformRows, t.uniformRows, sizeof t.uniformRows[0] * t.count[kUniformLoad]);
    std::memcpy(block.varyingAcrossRows, t.varyingAcrossRows, sizeof t.varyingAcrossRows[0] * t.count[kVaryingAcross]);
    std::memcpy(block.varyingAlongRows, t.varyingAlongRows, sizeof t.varyingAlongRows[0] * t.count[kVaryingAlong]);
    for (int type = 0; type < kFloorFreeLoadTypes; ++type) block.partSum[type] = t.sum[type];
    block.governingEffect = std::fabs(total) * share;
}

void buildDiagrams(SFloorFreeLoadBlock& block, const FreeLoadTables& governing, int effect) {
    const double L = floorSpacing(block.spacingIndex);
    for (int type = 0; type < kFloorFreeLoadTypes; ++type) {
        const int count = governing.count[type];
        if (count <= 0) continue;
        if (!BuildSectionPositions(L, count, governing.start[type], governing.length[type], block.evalX[type])) {
            continue;
        }
        for (int p = 0; p < kFloorDiagramPoints; ++p) {
            double sum = 0.0;
            for (int k = 0; k < count; ++k) {
                sum += effectOf(effect, type, governing.start[type][k], governing.length[type][k],
                                governing.w1[type][k], governing.w2[type][k], L, block.evalX[type][p]);
            }
            block.diagram[type][p] = sum;
        }
    }
}

} // namespace

void CalcFloorSystemFreeLoads(int calc) {
    if (calc < 0 || calc >= kLiveLoadCheckCount) return;
    const SFreeLoads& loads = g_FreeLoads[calc];
    const int girderCount = ShapeGirderCount();
    const int members = floorMemberCount();
    const double share = floorIsDeckPlate() ? loads.loadShare : 1.0;
    ClippedFreeLoad clipped[kMaxFreeLoads];
    double sections[kMaxFloorSections + 2 * kMaxFreeLoads];
    FreeLoadTables tables;
    FreeLoadTables rightSide;
    FreeLoadTables governing;
    for (int m = 0; m < members; ++m) {
        const double W = floorMemberWidth(m);
        for (int e = 0; e < kFloorEffectCount; ++e) {
            SFloorFreeLoadBlock& block = g_FloorResults[e].freeLoadBlocks[m];
            double best = 0.0;
            std::memset(&governing, 0, sizeof governing);
            for (int s = 0; s + 1 < girderCount; ++s) {
                const double x0 = g_ShapeData.girderPos[s];
                const double x1 = g_ShapeData.girderPos[s + 1];
                const double L = x1 - x0;
                const int loadCount = clipFreeLoads(loads, x0, x1, clipped);
                if (loadCount == 0) continue;
                const int sectionCount = withLoadEnds(clipped, loadCount, L, sections, floorSectionGrid(L, sections));
                for (int xi = 0; xi < sectionCount; ++xi) {
                    const double x = sections[xi];
                    std::memset(&tables, 0, sizeof tables);
                    for (int i = 0; i < loadCount; ++i) addLoad(tables, clipped[i], e, W, L, x, 0);
                    double total = tables.sum[0] + tables.sum[1] + tables.sum[2] + tables.sum[3];
                    // A point load on the section shears it by a jump: the
                    // side that governs counts, so that a load on the right
                    // girder counts as one on the left girder does.
                    if (e == 1 && pointOnSection(clipped, loadCount, x)) {
                        std::memset(&rightSide, 0, sizeof rightSide);
                        for (int i = 0; i < loadCount; ++i) addLoad(rightSide, clipped[i], e, W, L, x, 1);
                        const double right = rightSide.sum[0] + rightSide.sum[1] + rightSide.sum[2] + rightSide.sum[3];
                        if (largerBeyondRounding(right, total)) {
                            std::memcpy(&tables, &rightSide, sizeof tables);
                            total = right;
                        }
                    }
                    // Later positions need to be larger beyond rounding: on
                    // ties the lower spacing and the smaller x stay.
                    if (largerBeyondRounding(total, best)) {
                        best = total;
                        writeGoverning(block, tables, s, x, total, share);
                        std::memcpy(&governing, &tables, sizeof governing);
                    }
                }
            }
            buildDiagrams(block, governing, e);
            SortRowsByFirst(&block.pointRows[0][0], block.pointCount, kMaxFreeLoads, 3);
        }
    }
}
