// The moving load along the girder line: every segment model is a statically
// determinate beam (cantilever, simple or overhanging beam), and the train is
// moved over it while the moment and shear are summed every 0.005 m.
#include "engine/superstructure/MainGirderStages.h"

#include "data/DesignRecords.h"
#include "engine/superstructure/BeamFormulas.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/LoadTrain.h"
#include "engine/superstructure/LoadingRanges.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kTol = 1e-10;
constexpr double kSectionStep = 0.005;
// A trial interval from a file that is not a positive finite number would
// never end the sweep; the conditions file admits 0.01 to 1.0.
constexpr double kSmallestTrialInterval = 0.001;

struct AlongModel {
    int model;
    double offset;          // left end on the girder line
    double beamLength;      // the loaded beam
    double segmentLength;   // handed to the formulas
    double travelStart;
};

// The models the arrangement and the overhang method call for, lowest first.
int alongModels(AlongModel* out) {
    const double ll = g_ShapeData.overhangLeft;
    const double l = g_ShapeData.span;
    const double ln = g_ShapeData.adjacentSpan;
    const double lr = g_ShapeData.overhangRight;
    const int a = ClassifySpanArrangement(ll, l, ln, lr);
    const int m = IsCantileverPlusSimpleBeam(0);
    int n = 0;
    if (m == 1 && ll > kTol)
        out[n++] = {0, 0.0, ll, ll, 0.0};
    if (a <= 2 || (a >= 3 && a <= 7 && m == 1) || a == 8)
        out[n++] = {1, ll, l, l, ll};
    if (a == 2 || (a == 6 && m == 1) || a == 7 || (a == 8 && m == 1))
        out[n++] = {2, ll + l, ln, ln, ll + l};
    if (m == 0 && (a == 3 || a == 5 || a == 6 || a == 7)) {
        const double span = a == 3 ? ln : l;
        out[n++] = {4, 0.0, ll + span, span, 0.0};
    }
    return n;
}

// The clipped pieces of every train position of one variant, computed once
// and read at every section: the pieces do not depend on the section.
class PositionPieces {
public:
    std::vector<int> first;        // index of the position's first piece; one more entry at the end
    std::vector<double> start, length, qStart, qEnd;
    double travelStart = 0.0;
    double travelEnd = 0.0;
    bool valid = false;

    void build(const SLoadTrainVariant& v, double offset, double lo, double hi, double from, double to,
               double step) {
        first.clear();
        start.clear();
        length.clear();
        qStart.clear();
        qEnd.clear();
        travelStart = from;
        travelEnd = to;
        valid = true;
        lastBegin = -1;
        const int loads = std::clamp<int>(v.count, 0, kLoadTrainCapacity);
        for (double x = from; x <= to; x += step) {
            const int begin = static_cast<int>(start.size());
            int n = 0;
            for (int j = loads - 1; j >= 0 && n < kGirderPieceCapacity; --j) {
                const double len = v.length[j];
                const double p = x - (v.position[j] + len) - offset;
                double qa = 0.0;
                double qb = 0.0;
                if (std::fabs(len) < kTol) {
                    qa = v.q1[j];
                } else {
                    qa = v.q2[j];
                    qb = v.q1[j];
                }
                double cs = 0.0, cl = 0.0, cqa = 0.0, cqb = 0.0;
                if (ClipLoadToSegment(p, len, p + len, qa, qb, lo, hi, cs, cl, cqa, cqb) != 1)
                    continue;
                start.push_back(cs);
                length.push_back(cl);
                qStart.push_back(cqa);
                qEnd.push_back(cqb);
                ++n;
            }
            // A position without pieces sums to 0, and one whose pieces equal
            // those of the position before sums to the same values, which
            // cannot beat a strict maximum that already holds them: neither
            // is kept. Long strips that cover a whole model repeat this way
            // for many positions.
            if (n == 0 || samePieces(begin, n)) {
                dropFrom(begin);
                continue;
            }
            first.push_back(begin);
            lastBegin = begin;
        }
        first.push_back(static_cast<int>(start.size()));
    }

private:
    int lastBegin = -1;

    bool samePieces(int begin, int n) const {
        if (lastBegin < 0 || begin - lastBegin != n)
            return false;
        for (int i = 0; i < n; ++i) {
            const int a = lastBegin + i;
            const int b = begin + i;
            if (start[a] != start[b] || length[a] != length[b] || qStart[a] != qStart[b] || qEnd[a] != qEnd[b])
                return false;
        }
        return true;
    }

    void dropFrom(int begin) {
        start.resize(begin);
        length.resize(begin);
        qStart.resize(begin);
        qEnd.resize(begin);
    }
};

void storeResult(SGirderAlongResult& r, int model, double section, const PositionPieces& pp, int begin,
                 int end) {
    r.model = model;
    r.count = end - begin;
    r.section = section;
    for (int i = 0; i < r.count; ++i) {
        r.start[i] = pp.start[begin + i];
        r.length[i] = pp.length[begin + i];
        r.qStart[i] = pp.qStart[begin + i];
        r.qEnd[i] = pp.qEnd[begin + i];
    }
}

}  // namespace

int GirderAlongModels(int models[4]) {
    AlongModel all[4];
    const int n = alongModels(all);
    for (int i = 0; i < n; ++i)
        models[i] = all[i].model;
    return n;
}

double GirderSegmentMoment(int model, double start, double length, double q1, double q2, double segmentLength,
                           double overhang, double x) {
    switch (model) {
    case 0:
    case 3:
        return CantileverMoment(start, length, q1, q2, segmentLength, x);
    case 1:
    case 2:
        return SimpleBeamMoment(start, length, q1, q2, segmentLength, x);
    case 4:
    case 5:
        return OverhangBeamMoment(start, length, q1, q2, overhang, segmentLength, x);
    default:
        return 0.0;
    }
}

double GirderSegmentShear(int model, double start, double length, double q1, double q2, double segmentLength,
                          double overhang, double x) {
    switch (model) {
    case 0:
    case 3:
        return CantileverShear(start, length, q1, q2, segmentLength, x);
    case 1:
    case 2: {
        const int side = std::fabs(x - segmentLength) < kTol ? 1 : 0;
        return SimpleBeamShear(start, length, q1, q2, segmentLength, x, side);
    }
    case 4:
    case 5:
        return OverhangBeamShear(start, length, q1, q2, overhang, segmentLength, x, 0);
    default:
        return 0.0;
    }
}

double GirderSegmentLeftReaction(int model, double start, double length, double q1, double q2,
                                 double segmentLength, double overhang) {
    double r1 = 0.0;
    double r2 = 0.0;
    switch (model) {
    case 0:
    case 3:
        return LoadResultant(q1, q2, length);
    case 1:
    case 2:
        SimpleBeamReactions(q1, q2, start, length, segmentLength, r1, r2);
        return r1;
    case 4:
    case 5:
        OverhangBeamReactions(start, length, q1, q2, overhang, segmentLength, r1, r2);
        return r1;
    default:
        return 0.0;
    }
}

void StoreAlongEntry(SGirderCaseRecord& record, int index, int count, const double* values) {
    if (index < 0 || index >= kGirderPieceCapacity)
        return;
    const int n = std::clamp(count, 0, kGirderEntryValues);
    for (int i = 0; i < n; ++i)
        record.along[index][i] = values[i];
}

void FindMaxSectionForceAlong(const SLoadTrain& train, SGirderAlongResult results[2], double rangeStart,
                              double rangeEnd, int variantCount, int kind) {
    const double step = g_CalcConditions.trialInterval;
    if (!(step >= kSmallestTrialInterval) || !std::isfinite(step))
        return;
    const int variants = std::clamp(variantCount, 0, kLoadTrainVariantCount);
    const bool crane = IsCraneLoadKind(kind) == 1;
    const double overhang = g_ShapeData.overhangLeft;

    AlongModel models[4];
    const int modelCount = alongModels(models);
    double bestM = 0.0;
    double bestV = 0.0;
    PositionPieces pieces[kLoadTrainVariantCount];

    for (int mi = 0; mi < modelCount; ++mi) {
        const AlongModel& md = models[mi];
        const double len = md.beamLength;
        const double lo = std::max(rangeStart - md.offset, 0.0);
        const double hi = std::min(rangeEnd - md.offset, len);
        if (hi < -kTol || lo > len + kTol)
            continue;
        double t = md.travelStart;
        for (PositionPieces& pp : pieces)
            pp.valid = false;

        // The section count is bounded by the beam length; a length from a
        // file that is not finite evaluates nothing.
        if (!std::isfinite(len))
            continue;
        int k = 0;
        double xs = 0.0;
        while (xs <= len) {
            ++k;
            for (int v = 0; v < variants; ++v) {
                const SLoadTrainVariant& tv = train.variant[v];
                double from = t;
                double to = 0.0;
                if (crane) {
                    GetTravelRangeAlong(len, tv.totalLength, &t, &to, rangeStart, rangeEnd);
                    from = t;
                } else {
                    to = t + len + tv.totalLength;
                }
                // The travel range moves at most on the first crane call, so
                // the pieces are rebuilt only then.
                PositionPieces& pp = pieces[v];
                if (!pp.valid || pp.travelStart != from || pp.travelEnd != to)
                    pp.build(tv, md.offset, lo, hi, from, to, step);

                const int positions = static_cast<int>(pp.first.size()) - 1;
                for (int p = 0; p < positions; ++p) {
                    const int begin = pp.first[p];
                    const int end = pp.first[p + 1];
                    if (end == begin)
                        continue;
                    double m = 0.0;
                    double s = 0.0;
                    for (int i = begin; i < end; ++i) {
                        m += GirderSegmentMoment(md.model, pp.start[i], pp.length[i], pp.qStart[i], pp.qEnd[i],
                                                 md.segmentLength, overhang, xs);
                        s += GirderSegmentShear(md.model, pp.start[i], pp.length[i], pp.qStart[i], pp.qEnd[i],
                                                md.segmentLength, overhang, xs);
                    }
                    if (std::fabs(m) > std::fabs(bestM)) {
                        bestM = m;
                        storeResult(results[0], md.model, xs, pp, begin, end);
                    }
                    if (std::fabs(s) > std::fabs(bestV)) {
                        bestV = s;
                        storeResult(results[1], md.model, xs, pp, begin, end);
                    }
                }
            }
            xs = k * kSectionStep;
        }
    }
}
