#pragma once
// The bounds of |moment| and |shear| from the influence lines, for the search
// along the girder line (MainGirderAlong.cpp): a train position or a range of
// sections whose bound is below the best found is skipped. Not for use
// elsewhere.

#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/LoadTrain.h"

#include <algorithm>
#include <cmath>

// The clipped pieces of one train position. They are worked out when the
// sweep bounds the position and again, from the same front, when it is
// walked: the same arithmetic gives the same pieces, and no table of every
// position's pieces (tens of megabytes at the finest interval) is written
// and read back.
struct PositionPieces {
    int n = 0;
    double start[kGirderPieceCapacity];
    double length[kGirderPieceCapacity];
    double qStart[kGirderPieceCapacity];
    double qEnd[kGirderPieceCapacity];

    void clip(const SLoadTrainVariant& v, double x, double offset, double lo, double hi) {
        n = 0;
        const int loads = std::clamp<int>(v.count, 0, kLoadTrainCapacity);
        for (int j = loads - 1; j >= 0 && n < kGirderPieceCapacity; --j) {
            const double len = v.length[j];
            const double p = x - (v.position[j] + len) - offset;
            // What the clip turns away first, without the call.
            if (p + len + kTolerance < lo || hi < p - kTolerance)
                continue;
            double cs = 0.0, cl = 0.0, cqa = 0.0, cqb = 0.0;
            if (!ClipTrainEntry(v, j, p, p + len, lo, hi, cs, cl, cqa, cqb))
                continue;
            start[n] = cs;
            length[n] = cl;
            qStart[n] = cqa;
            qEnd[n] = cqb;
            ++n;
        }
    }

    bool operator==(const PositionPieces& o) const {
        if (n != o.n)
            return false;
        for (int i = 0; i < n; ++i) {
            if (start[i] != o.start[i] || length[i] != o.length[i] || qStart[i] != o.qStart[i] ||
                qEnd[i] != o.qEnd[i])
                return false;
        }
        return true;
    }
};

enum class BoundShape { None, Cantilever, SimpleBeam, OverhangingBeam };

struct BeamShape {
    BoundShape shape = BoundShape::None;
    double overhang = 0.0;   // overhanging beam: overhang d before the span
    double span = 0.0;       // simple beam, span of the overhanging beam; cantilever length
    // Overhanging beam: the other end's overhang beyond the far support, on
    // the one beam with an overhang at each end (its sections end at the
    // far support; loads beyond it bend the span through that support).
    double far = 0.0;
};

BeamShape beamShapeOf(int model, double segmentLength, double overhang);

// The largest moment and shear influence values of a load over [s, e] on any
// section of [xa, xb]: the load's magnitude times these bounds the effect.
struct Influence {
    double moment;
    double shear;
};

// Distributed loads on the simple beam and the cantilever: the integral over
// the load of |q(t)| times the largest influence value any section of
// [xa, xb] sees at t. |q| is bounded by the chord between the end
// magnitudes (|q| of a linear load is convex), so a triangle counts with its
// area, not with its peak over the whole length. For one section and a load
// of one sign this is the exact effect.
struct SpreadLoad {
    double start;      // where the chord starts
    double q;          // |q1| at start
    double slope;      // (|q2| - |q1|) / length
};

// The pieces of one position with the magnitude that bounds each: a point its
// force, a distributed load its larger end intensity times its length.
struct PositionBound {
    bool valid = false;       // false: evaluate every section
    int n = 0;
    double total = 0.0;       // sum of the magnitudes
    double magnitude[kGirderPieceCapacity];
    bool spread[kGirderPieceCapacity];          // distributed, with its chord below
    SpreadLoad chord[kGirderPieceCapacity];
    double start[kGirderPieceCapacity];
    double end[kGirderPieceCapacity];
    // Simple beam: the points by place t (on the span) with running sums of
    // P t and P (L - t), so that the moment and shear with any number of
    // points left of a section come from two slices; the distributed pieces
    // apart. Overhanging beam: the same of the loads' parts in the span, in
    // the span's own coordinates.
    int pointCount = 0;
    int spreadCount = 0;
    int spreadIndex[kGirderPieceCapacity];
    double pointT[kGirderPieceCapacity];
    double sumT[kGirderPieceCapacity + 1];
    double sumRest[kGirderPieceCapacity + 1];
    SpreadLoad spanChord[kGirderPieceCapacity];
    double spanStart[kGirderPieceCapacity];
    double spanEnd[kGirderPieceCapacity];
    // Overhanging beam: the loads' parts on the overhang, each magnitude
    // times its lever to the support. They act on the span as one moment at
    // the support: arm (E - u) / E at u into the span, arm / E of shear.
    double arm = 0.0;
    // The same of the loads' parts beyond the far support, levers to it.
    double farArm = 0.0;
    // Every intensity of one sign (zeros aside): the overhang's loads then
    // bend the span the other way from the span's own loads.
    bool oneSign = false;
};

// Loads whose formulas take guarded divisions (lengths from 1e-10 to 1e-5),
// negative lengths and values that are not finite get no bound.
void boundPosition(const PositionPieces& pp, const BeamShape& shape, PositionBound& b);

// An effect not asked for may read 0 (the simple beam leaves it out).
Influence effectBound(const PositionBound& b, const BeamShape& shape, double beamLength, double xa, double xb,
                      bool wantMoment = true, bool wantShear = true);
