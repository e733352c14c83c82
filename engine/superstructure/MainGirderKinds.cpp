// The live-load effects per kind: the across result gives the girder's share
// of the load, which scales the along pattern; the moment or shear of the
// scaled pieces at the governing section is the case effect. One routine
// does the work for every kind; what differs per kind is the across entry,
// the shares, and how an along piece is evaluated and listed.
#include "engine/superstructure/MainGirderStages.h"

#include "data/DesignCodes.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kCalc = kCheckMainGirder;

// The plain ratios of the load data (rear to front wheel load, the pressures
// of the two tracks, the float loads, the L-load shares) go through
// QuotientOrZero: a zero divisor means the data hold no such load.

struct PieceLoad {
    double start;
    double length;
    double q1;
    double q2;
};

struct Beam {
    int model;
    double first;    // overhang
    double second;   // segment length
};

double effectAt(int effect, const Beam& b, const PieceLoad& p, double x) {
    return effect == 0 ? GirderSegmentMoment(b.model, p.start, p.length, p.q1, p.q2, b.second, b.first, x)
                       : GirderSegmentShear(b.model, p.start, p.length, p.q1, p.q2, b.second, b.first, x);
}

double leftReaction(const Beam& b, double start, double length, double q1, double q2) {
    return GirderSegmentLeftReaction(b.model, start, length, q1, q2, b.second, b.first);
}

void addToDiagram(double* diagram, const double* coords, int effect, const Beam& b, const PieceLoad& p) {
    for (int k = 0; k < kDiagramPoints; ++k)
        diagram[k] += effectAt(effect, b, p, coords[k]);
}

void setEntry(double* entry, std::initializer_list<double> values) {
    int i = 0;
    for (double v : values) {
        if (i == kGirderEntryValues)
            break;
        entry[i++] = v;
    }
}

bool lineMode() { return g_CalcConditions.crawlerLoadMode == 1; }

// The load cases the across entries scale with.
struct AcrossCases {
    const STLoadCase& t;
    const SCrawlerLoadCase& crawler;
    const STruckLoadCase& truck;
    bool parallel;
};

// Across entry j of the kind, its share added to g (and to g2 for the
// L-loads, whose second part is listed beside the first).
void acrossEntry(const AcrossCases& cases, const SGirderAcrossResult& across, int j, int kind, int effect,
                 double* entry, double& g, double& g2) {
    const bool parallel = cases.parallel;
    const STLoadCase& tCase = cases.t;
    const SCrawlerLoadCase& cCase = cases.crawler;
    const STruckLoadCase& trCase = cases.truck;
    const double s = across.start[j];
    const double e = s + across.length[j];
    const double qa = across.qStart[j];
    const double qb = across.qEnd[j];
    const double R = across.reaction[j];
    const double y = SafeDivide(R, qa);
    switch (kind) {
    case 0: {
        const double f = parallel ? tCase[0] : tCase[3];
        const double load = f * qa;
        const double reaction = y * load;
        setEntry(entry, {s, load, SafeDivide(reaction, load), reaction});
        g += reaction;
        break;
    }
    case 1:
    case 2: {
        const double load = tCase[3] * qa;
        setEntry(entry, {s, load, y, load * y});
        g += load * y;
        break;
    }
    case 3: {
        const double load = cCase[0] * qa;
        if (lineMode() && parallel)
            setEntry(entry, {s, load, R, load * R});
        else
            setEntry(entry, {s, e, load, R, load * R});
        g += load * R;
        break;
    }
    case 4: {
        const double f = cCase[3] * cCase[2];
        const double rr = f * R;
        if (!parallel)
            setEntry(entry, {s, e, f * qa, f * qb, rr});
        else if (lineMode())
            setEntry(entry, {s, f, R, rr});
        else
            setEntry(entry, {s, e, f, R, rr});
        g += rr;
        break;
    }
    case 5: {
        const double f = cCase[6] > cCase[7] ? cCase[6] : cCase[7];
        const double load = f * qa;
        const double rr = f * R;
        if (lineMode() && parallel)
            setEntry(entry, {s, load, SafeDivide(rr, load), rr});
        else
            setEntry(entry, {s, e, load, SafeDivide(rr, load), rr});
        g += rr;
        break;
    }
    case 6: {
        const double f = cCase[12] > cCase[13] ? cCase[12] : cCase[13];
        const double k = cCase[9];
        const double load = f * qa * k;
        const double rr = f * R * k;
        const double yy = SafeDivide(rr, load);
        if (!parallel)
            setEntry(entry, {s, e, load, f * qb * k, rr});
        else if (lineMode())
            setEntry(entry, {s, load, yy, rr});
        else
            setEntry(entry, {s, e, load, yy, rr});
        g += rr;
        break;
    }
    case 7: {
        const double load = parallel ? trCase[0] : qa;
        setEntry(entry, {s, load, y, load * y});
        g += load * y;
        break;
    }
    case 8:
        setEntry(entry, {s, e, qa, y, R});
        g += R;
        break;
    case 9: {
        const double P = g_LLoads[0].p1Bending;
        const double q = g_LLoads[0].p1Shear;
        const double yy = SafeDivide(P * R, P * qa);
        setEntry(entry, {s, e, P * qa, yy, P * R, s, e, q * qa, yy, q * R});
        g += P * R;
        g2 += q * R;
        break;
    }
    case 10:
    case 11: {
        const SLLoad& l = g_LLoads[kind - 9];
        const double alpha = QuotientOrZero(l.p1Bending, l.p1Bending + l.p2);
        const double gamma = QuotientOrZero(l.p2, l.p1Bending + l.p2);
        const double f1 = effect == 0 ? alpha : QuotientOrZero(alpha * l.p1Shear, l.p1Bending);
        const double yy = SafeDivide(f1 * R, f1 * qa);
        setEntry(entry, {s, e, f1 * qa, yy, f1 * R, s, e, gamma * qa, yy, gamma * R});
        g += f1 * R;
        g2 += gamma * R;
        break;
    }
    default:
        break;
    }
}

// The second share of the kinds that have one, from the first; the wheel
// kind 0 parallel also scales the first to the rear axle.
void secondShare(const AcrossCases& cases, int kind, double& g, double& g2) {
    const bool parallel = cases.parallel;
    const STLoadCase& tCase = cases.t;
    const SCrawlerLoadCase& cCase = cases.crawler;
    const STruckLoadCase& trCase = cases.truck;
    switch (kind) {
    case 0:
        if (parallel) {
            g2 = g;   // the front axle's share
            g = g * QuotientOrZero(tCase[3], tCase[0]);
        }
        break;
    case 1:
    case 2:
        if (parallel)
            g2 = g;
        break;
    case 5:
        if (!parallel)
            g2 = g * QuotientOrZero(cCase[7], cCase[6]);
        break;
    case 6:
        if (!parallel)
            g2 = g * QuotientOrZero(cCase[13], cCase[12]);
        break;
    case 8:
        g2 = g * QuotientOrZero(parallel ? trCase[17] : trCase[18], trCase[16]);
        break;
    default:
        break;
    }
}

// Across entries and the two shares of the kind (effect matters only for the
// L-loads A and B, whose moment and shear shares differ).
void fillAcross(SGirderCaseRecord& r, const SGirderAcrossResult& across, int direction, int kind, int effect) {
    const AcrossCases cases{g_TLoadCases[kCalc][std::clamp(kind, 0, kTLoadRecordCount - 1)],
                            g_CrawlerLoadCases[kCalc], g_TruckLoadCases[kCalc], direction == kLoadingParallel};
    const int n = std::clamp(across.count, 0, kGirderPieceCapacity);
    double g = 0.0;
    double g2 = 0.0;
    for (int j = 0; j < n; ++j)
        acrossEntry(cases, across, j, kind, effect, r.across[j], g, g2);
    secondShare(cases, kind, g, g2);
    r.girderLoad = g;
    r.girderLoad2 = g2;
}

// One along piece of the wheel and crane kinds 0 to 8: the load evaluated at
// the section, the load drawn in the diagram and the listed values (the
// effect is appended by the caller).
int alongPiece(int kind, int direction, const SGirderCaseRecord& r, const SGirderAlongResult& al, int a,
               const Beam& b, PieceLoad& eval, PieceLoad& drawn, double* values) {
    const bool parallel = direction == kLoadingParallel;
    const double G = r.girderLoad;
    const double start = al.start[a];
    const double length = al.length[a];
    const double end = start + length;
    const double q1 = G * al.qStart[a];
    const double q2 = G * al.qEnd[a];
    const PieceLoad spread{start, length, q1, q2};
    const PieceLoad point{start, 0.0, q1, 0.0};
    switch (kind) {
    case 0:
    case 1:
    case 2:
        eval = drawn = point;
        values[0] = start;
        values[1] = q1;
        return 2;
    case 3: {
        const double q2s = length >= kTolerance ? q1 : 0.0;
        eval = drawn = {start, length, q1, q2s};
        if (lineMode() && !parallel) {
            values[0] = start;
            values[1] = q1;
            return 2;
        }
        values[0] = start;
        values[1] = end;
        values[2] = q1;
        values[3] = leftReaction(b, start, length, q1, q2s);
        return 4;
    }
    case 4:
    case 5:
    case 6:
        drawn = spread;
        if (!parallel && lineMode()) {
            eval = point;
            values[0] = start;
            values[1] = q1;
            return 2;
        }
        if (parallel && kind == 5) {
            eval = {start, length, q1, q1};
            values[0] = start;
            values[1] = end;
            values[2] = q1;
            values[3] = leftReaction(b, start, length, q1, q1);
            return 4;
        }
        eval = spread;
        if (parallel) {
            values[0] = start;
            values[1] = end;
            values[2] = q1;
            values[3] = q2;
            values[4] = leftReaction(b, start, length, q1, q2);
            return 5;
        }
        values[0] = start;
        values[1] = end;
        values[2] = q1;
        values[3] = leftReaction(b, start, length, q1, kind == 6 ? q2 : 0.0);
        return 4;
    case 7: {
        const double P = parallel ? QuotientOrZero(G * al.qStart[a], g_TruckLoadCases[kCalc][0]) : G;
        eval = drawn = {start, 0.0, P, 0.0};
        values[0] = start;
        values[1] = P;
        return 2;
    }
    case 8: {
        const double q = QuotientOrZero(G * al.qStart[a], g_TruckLoadCases[kCalc][16]);
        eval = drawn = {start, length, q, q};
        values[0] = start;
        values[1] = end;
        values[2] = q;
        values[3] = leftReaction(b, start, length, q, q);
        return 4;
    }
    default:
        return 0;
    }
}

bool buildCoords(const Beam& b, int count, const double* starts, const double* lengths, double* coords) {
    return BuildSectionPositions(b.first + b.second, std::clamp(count, 0, kGirderPieceCapacity), starts, lengths,
                                 coords);
}

void alongWheelsAndCranes(SGirderCaseRecord& r, const SGirderAlongResult& al, int direction, int kind, int effect,
                          const Beam& b) {
    const int n = std::clamp(al.count, 0, kGirderPieceCapacity);
    if (!buildCoords(b, n, al.start, al.length, r.coords))
        return;
    double sum = 0.0;
    for (int a = 0; a < n; ++a) {
        PieceLoad eval{};
        PieceLoad drawn{};
        double values[kGirderEntryValues] = {};
        const int used = alongPiece(kind, direction, r, al, a, b, eval, drawn, values);
        const double eff = effectAt(effect, b, eval, al.section);
        values[used] = eff;
        StoreAlongEntry(r, a, used + 1, values);
        sum += eff;
        addToDiagram(r.diagram, r.coords, effect, b, drawn);
    }
    r.effect = sum;
    if (kind == 2) {
        r.effectPart1 = sum;
        r.effect = sum * g_TLoads[2].increaseFactor[kCalc][direction];
    }
}

// L-load (old): a line load G at the section itself plus the uniform load G2
// over every piece.
void alongLLoadOld(SGirderCaseRecord& r, const SGirderAlongResult& al, int effect, const Beam& b) {
    const int n = std::clamp(al.count, 0, kGirderPieceCapacity);
    if (!buildCoords(b, n, al.start, al.length, r.coords))
        return;
    std::memcpy(r.coords2, r.coords, sizeof r.coords);
    const double G = r.girderLoad;
    const double G2 = r.girderLoad2;
    const double x = al.section;
    double partP = 0.0;
    double partQ = 0.0;
    for (int a = 0; a < n; ++a) {
        const PieceLoad line{x, 0.0, G, 0.0};
        const PieceLoad uniform{al.start[a], al.length[a], G2, G2};
        const double effP = effectAt(effect, b, line, x);
        const double effQ = effectAt(effect, b, uniform, x);
        const double values[] = {x, G, effP, uniform.start, uniform.start + uniform.length, G2,
                                 leftReaction(b, uniform.start, uniform.length, G2, G2), effQ};
        StoreAlongEntry(r, a, 8, values);
        partP += effP;
        partQ += effQ;
        addToDiagram(r.diagram, r.coords, effect, b, line);
        addToDiagram(r.diagram2, r.coords2, effect, b, uniform);
    }
    r.effectPart1 = partP;
    r.effectPart2 = partQ;
    r.effect = partP + partQ;
}

// L-loads A and B: the p1 band (intensity G) and the p2 band (G2) as one
// along entry.
void alongLLoadAB(SGirderCaseRecord& r, const SGirderAlongResult& al, int kind, int effect, const Beam& b) {
    r.alongCount[0] = r.alongCount[1] = 1;
    const int n = std::clamp(al.count, 0, kGirderPieceCapacity);
    if (n == 0)
        return;   // nothing of the train reached a segment model
    const double D = g_LLoads[kind - 9].loadingLength;
    PieceLoad band1{al.start[0], al.length[0], r.girderLoad, r.girderLoad};
    PieceLoad band2 = {al.start[0], al.length[0], r.girderLoad2, r.girderLoad2};
    if (n > 1) {
        if (effect == 0) {
            band1.start = al.start[1];
            band1.length = al.length[1];
        } else {
            band1.start = 0.0;
            band1.length = std::max(std::min(al.length[1], D), std::min(al.length[0], D));
        }
        double total = 0.0;
        for (int a = 0; a < n; ++a)
            total += al.length[a];
        band2.start = 0.0;
        band2.length = total;
    }
    const double x = effect == 0 ? al.section : 0.0;
    const double eff1 = effectAt(effect, b, band1, x);
    const double eff2 = effectAt(effect, b, band2, x);
    const double values[] = {band1.start, band1.start + band1.length, band1.q1,
                             leftReaction(b, band1.start, band1.length, band1.q1, band1.q1), eff1,
                             band2.start, band2.start + band2.length, band2.q1,
                             leftReaction(b, band2.start, band2.length, band2.q1, band2.q1), eff2};
    StoreAlongEntry(r, 0, kGirderEntryValues, values);
    r.effectPart1 = eff1;
    r.effectPart2 = eff2;
    r.effect = eff1 + eff2;
    if (!buildCoords(b, 1, &band1.start, &band1.length, r.coords))
        return;
    std::memcpy(r.coords2, r.coords, sizeof r.coords);
    addToDiagram(r.diagram, r.coords, effect, b, band1);
    addToDiagram(r.diagram2, r.coords2, effect, b, band2);
}

// The shared skeleton: the record of one effect does not depend on the
// member, so it is built once and copied to every member to check.
void calcKind(const SGirderAcrossResult& across, const SGirderAlongResult along[2], int direction, int kind) {
    if (direction < 0 || direction >= kLoadingDirectionCount || kind < 0 || kind >= kLiveLoadKindCount)
        return;
    const int members = std::clamp(g_CheckMemberCount[kCalc], 0, kMaxCheckMembers);
    const double impact = g_LiveLoadSettings[kCalc].impact[direction][kind];
    for (int effect = 0; effect < kGirderEffectCount; ++effect) {
        const SGirderAlongResult& al = along[effect];
        SGirderCaseRecord r;
        std::memset(&r, 0, sizeof r);
        r.girder[0] = across.girder;
        r.acrossCount[0] = std::clamp(across.count, 0, kGirderPieceCapacity);
        r.alongCount[0] = std::clamp(al.count, 0, kGirderPieceCapacity);
        r.section[0] = al.section;
        r.segmentModel = al.model;
        if (halvane::codes::isLLoad(kind)) {
            r.girder[1] = r.girder[0];
            r.acrossCount[1] = r.acrossCount[0];
            r.alongCount[1] = r.alongCount[0];
            r.section[1] = r.section[0];
        }
        fillAcross(r, across, direction, kind, effect);
        Beam b{al.model, 0.0, 0.0};
        GetSpanPairForModel(al.model, &b.first, &b.second);
        if (kind == LiveLoadKind::kLLoadOld)
            alongLLoadOld(r, al, effect, b);
        else if (halvane::codes::isLLoad(kind))
            alongLLoadAB(r, al, kind, effect, b);
        else
            alongWheelsAndCranes(r, al, direction, kind, effect, b);

        const double m = std::fabs(r.effect);
        const SGirderCaseMax max{m, m * impact, m * (1.0 + impact)};
        SGirderEffectBlock& block = g_GirderResults.effect[effect];
        for (int member = 0; member < members; ++member) {
            block.caseRecords[direction][kind][member] = r;
            block.caseMax[direction][kind][member] = max;
        }
    }
}

}  // namespace

#define GIRDER_KIND_CALCULATOR(name, firstKind, lastKind)                                                  \
    void name(const SGirderAcrossResult& across, const SGirderAlongResult along[2], int direction, int calc, \
              int kind) {                                                                                   \
        if (calc != kCalc || kind < (firstKind) || kind > (lastKind))                                       \
            return;                                                                                         \
        calcKind(across, along, direction, kind);                                                           \
    }

GIRDER_KIND_CALCULATOR(CalcGirderTLoadOld, 0, 0)
GIRDER_KIND_CALCULATOR(CalcGirderTLoadAB, 1, 2)
GIRDER_KIND_CALCULATOR(CalcGirderCrawlerTravel, 3, 3)
GIRDER_KIND_CALCULATOR(CalcGirderCrawlerFrontLift, 4, 4)
GIRDER_KIND_CALCULATOR(CalcGirderCrawlerSideLift, 5, 5)
GIRDER_KIND_CALCULATOR(CalcGirderCrawlerObliqueLift, 6, 6)
GIRDER_KIND_CALCULATOR(CalcGirderTruckTravel, 7, 7)
GIRDER_KIND_CALCULATOR(CalcGirderTruckWorking, 8, 8)
GIRDER_KIND_CALCULATOR(CalcGirderLLoadOld, 9, 9)
GIRDER_KIND_CALCULATOR(CalcGirderLLoadAB, 10, 11)
