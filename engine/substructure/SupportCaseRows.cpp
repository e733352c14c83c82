/*
 * Supplies the steps that support-line load cases share: load factors, the rows that list how a
 * reaction comes about, and limits for sweeps. A reaction is built in two stages, across the deck
 * to a girder and along the girder to the support, and the row writers scale unit results of one
 * stage by the value v or h of the other. For the working truck crane, TruckWorkAlongCorners picks
 * the places worth checking, TruckWorkCornerLoads combines them with the float loads, and
 * WriteTruckWorkAlongRow lists them. Case data comes from the global load and condition records,
 * which must be filled first.
 */
#include "engine/substructure/SupportCaseRows.h"

#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/TrialInterval.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/LoadTrain.h"
#include "engine/superstructure/LoadingRanges.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <iterator>

using namespace LiveLoadKind;

// The share rows and the along rows both divide through here, so one set of rules makes them treat
// a small divisor alike.
double DivideByRule(const SSupportCaseRules& rules, double a, double b) {
    return rules.smallDivisorIsZero ? SafeDivide(a, b) : QuotientOrZero(a, b);
}

// The lighter track's load over the heavier one's from the share (%) of the
// first track: a share below 50 % lifts over the other track, which gives
// the mirror of the share above it, not the heavier track scaled again.
static double lighterTrackRatio(double share) {
    const double heavier = share >= 50.0 ? share : 100.0 - share;
    // A share of 70 gives 100 / 70 - 1 = 0.4286, which is 30 / 70; a share of 30 gives the same
    // ratio.
    return QuotientOrZero(100.0, heavier) - 1.0;
}

// ratio is written for the side and oblique kinds alone, and an unlisted kind writes neither
// output, so the caller must set both beforehand.
void CrawlerKindConstants(int calc, int kind, int direction, double* scale, double* ratio) {
    const SCrawlerLoadCase& c = g_CrawlerLoadCases[calc];
    switch (kind) {
    case kCrawlerTravel:
        *scale = c[0];
        break;
    case kCrawlerFront:
        *scale = c[2] * c[3];
        break;
    case kCrawlerSide:
        *scale = std::max(c[6], c[7]);
        *ratio = direction == 1 ? lighterTrackRatio(g_CrawlerCrane.sideShare) : 1.0;
        break;
    case kCrawlerOblique:
        *scale = std::max(c[12], c[13]) * c[9];
        *ratio = direction == 1 ? lighterTrackRatio(g_CrawlerCrane.obliqueShare) : 1.0;
        break;
    default:
        break;
    }
}

// Each factor is the axle's load relative to the reference axle: ratios 20, 40, 40 with reference
// 1 give 0.5, 1, 1. The return value is the number of factors written; later entries of the array
// keep their old content.
int TruckAxleFactors(double* factors, int reference) {
    const int count = std::clamp(static_cast<int>(g_TruckCrane.axleCount), 0, kMaxTruckAxles);
    const int r = std::clamp(reference, 0, kMaxTruckAxles - 1);
    for (int a = 0; a < count; ++a)
        factors[a] = SafeDivide(g_TruckCrane.axleLoadRatio[a], g_TruckCrane.axleLoadRatio[r]);
    return count;
}

double SupportLinePosition(int calc, int s) {
    const SegmentList line = AlongGirdersModel(calc);
    double at = 0.0;
    // element[0] lies before support 0, so the sum includes element s itself: elements 1, 6, 6 put
    // support 1 at 7. An s outside the line takes the nearest support, which needs a line with at
    // least one.
    for (int k = 0; k <= std::clamp(s, 0, line.supportCount - 1); ++k)
        at += line.element[k];
    return at;
}

namespace {

// The uniform intensity of along piece j and its ordinate area.
double oldLLoadUniform(double v, const SMaxSupportReaction& along, int j, const SSupportCaseFactors& f) {
    // v belongs to the line load, and the quotient converts it to the uniform load: v 50, q1 1,
    // uniform load 10 and line load 50 give an intensity of 10.
    return v * along.q1[j] * QuotientOrZero(f.uniformLoad, f.lineLoad);
}

} // namespace

// The line load counts with influence 1, so its part is v itself. The uniform part adds intensity
// times influence area over the pieces, the area being reaction over q1. This must stay in step
// with the kLLoadOld row of WriteAlongRow, which lists the same products.
OldLLoadReaction OldLLoadGirderReaction(double v, const SMaxSupportReaction& along, int alongCount,
                                        const SSupportCaseFactors& f) {
    OldLLoadReaction r;
    r.line = v;
    const int n = std::clamp(alongCount, 0, kMaxSupportLoads);
    for (int j = 0; j < n; ++j)
        r.uniform += oldLLoadUniform(v, along, j, f) * QuotientOrZero(along.reactions[j], along.q1[j]);
    return r;
}

void WriteAcrossList(double* positions, double* values, int capacity, const double* listPositions,
                     const double* listRaw, int listCount, double weight) {
    // Clearing the whole capacity first removes entries left by a longer earlier list. listCount
    // must not exceed capacity, as the copy does not check it.
    std::fill_n(positions, capacity, 0.0);
    std::fill_n(values, capacity, 0.0);
    for (int i = 0; i < listCount; ++i) {
        positions[i] = listPositions[i];
        values[i] = weight * listRaw[i];
    }
}

// Splits one girder's share h into the parts its load kind consists of. Just the entries a kind
// uses are written, so the row must be cleared by the caller if the others are to read 0.
void WriteGirderShareRow(double* row, int kind, int direction, double h, const SSupportCaseFactors& f,
                         const SSupportCaseRules& rules) {
    switch (kind) {
    case kTLoadOld:
        if (direction == 0) {
            // An h of 100 is listed as 20 and 80.
            row[0] = 0.2 * h;
            row[1] = 0.8 * h;
        } else {
            for (int j = 0; j < 3; ++j)
                row[j] = f.tRatio[j] * h;
        }
        break;
    case kTLoadA:
    case kTLoadB:
        row[0] = DivideByRule(rules, h, f.increase);
        break;
    case kCrawlerSide:
    case kCrawlerOblique:
    case kTruckWork:
        row[0] = h;
        // With h 70 and a ratio of 0.4286 the second entry is 30.
        row[1] = f.ratio * h;
        break;
    case kTruckTravel:
        if (direction == 0) {
            for (int a = 0; a < f.axleCount; ++a)
                row[a] = h * f.axleFactor[a] * f.axleWeight;
        } else {
            row[0] = h;
        }
        break;
    case kLLoadOld:
        row[0] = h;
        // h is the line load's share; h 50 with uniform load 10 and line load 50 gives 10 for the
        // uniform load.
        row[1] = QuotientOrZero(h * f.uniformLoad, f.lineLoad);
        break;
    case kLLoadA:
    case kLLoadB:
        row[0] = f.lFirst * h;
        row[1] = f.lSecond * h;
        break;
    default:   // the travelling and front-lifting crawler
        row[0] = h;
        break;
    }
}

// Lists piece j so that intensity times influence reproduces its reaction. The number and meaning
// of the columns depend on kind, direction and lineMode, from four values up to nine, and nothing
// beyond them is cleared, so the row must be wide enough and its reader must branch the same way.
void WriteAlongRow(double* row, int kind, int direction, bool lineMode, const SMaxSupportReaction& along, int j,
                   double v, const SSupportCaseFactors& f, const SSupportCaseRules& rules) {
    const double x = along.positions[j];
    const double l = along.lengths[j];
    const double q = along.q1[j];
    const double r = along.reactions[j];
    // The reaction is proportional to the intensity for a uniform piece, so dividing by q1 leaves
    // the influence.
    const double influence = QuotientOrZero(r, q);
    const auto put = [row](std::initializer_list<double> values) { std::copy(values.begin(), values.end(), row); };
    switch (kind) {
    case kTLoadOld:
        put({x, v * q, influence, v * r});
        break;
    case kTLoadA:
    case kTLoadB:
        put({x, DivideByRule(rules, v * q, f.increase), influence, DivideByRule(rules, v * r, f.increase)});
        break;
    case kCrawlerTravel:
    case kCrawlerFront:
    case kCrawlerSide:
    case kCrawlerOblique: {
        const bool lifting = kind == kCrawlerFront || kind == kCrawlerOblique;
        if (lifting && direction == 0)
            put({x, x + l, v * q, v * along.q2[j], v * r});
        else if (lineMode && direction == 1)
            put({x, v * q, influence, v * r});
        else
            put({x, x + l, v * q, influence, v * r});
        break;
    }
    case kTruckTravel:
        if (direction == 0)
            put({x, v * q, influence, v * r});
        else
            put({x, v, influence, v * influence});
        break;
    case kTruckWork:
        put({x, x + l, DivideByRule(rules, v * q, f.floatPressure), influence,
             DivideByRule(rules, v * r, f.floatPressure)});
        break;
    case kLLoadOld: {
        // The line load's part (the first four values) is listed once, by
        // the first row; the uniform load's part by every row.
        const double u = oldLLoadUniform(v, along, j, f);
        // The 1.0 is the influence of a line load standing on the support line itself, which makes
        // its reaction equal to v.
        put({f.supportPosition, v, 1.0, v, x, x + l, u, influence, u * influence});
        break;
    }
    default:
        break;
    }
}

// Finds the piece with the largest q1. The strict comparison keeps the first of equal pieces, and
// a count of 0 or 1 returns 0.
int LLoadMainStrip(const SMaxSupportReaction& along, int alongCount) {
    int strip = 0;
    for (int j = 1; j < alongCount; ++j)
        if (along.q1[j] > along.q1[strip])
            strip = j;
    return strip;
}

// Gives start and end of the main strip, then of the whole loaded length. The whole length is
// taken as piece 0's start plus the sum of lengths, so the pieces must adjoin one another with
// piece 0 first.
void LLoadStrips(const SMaxSupportReaction& along, int alongCount, int strip, double extents[4]) {
    if (alongCount == 1) {
        extents[0] = extents[2] = along.positions[0];
        extents[1] = extents[3] = along.positions[0] + along.lengths[0];
        return;
    }
    double lengthSum = 0.0;
    for (int j = 0; j < alongCount; ++j)
        lengthSum += along.lengths[j];
    // Pieces at 2, 5 and 9 with lengths 3, 4 and 3 and strip 1 give 5, 9, 2, 12 here; the other
    // branch measures from the start of piece 0 and gives 3, 7, 0, 10.
    if (g_CalcConditions.overhangMethodAlong == 0) {
        extents[0] = along.positions[strip];
        extents[1] = along.positions[strip] + along.lengths[strip];
        extents[2] = along.positions[0];
        extents[3] = along.positions[0] + lengthSum;
    } else {
        extents[0] = along.positions[strip] - along.positions[0];
        extents[1] = extents[0] + along.lengths[strip];
        extents[2] = 0.0;
        extents[3] = lengthSum;
    }
}

// Each half of the row reads start, end, intensity, influence and force. With v 0.5, first 10 and
// influence 4 the intensity is 5 and the force 20.
void WriteLLoadAlongRow(double* row, const double extents[4], double v, double mainInfluence, double first,
                        double eta, double second) {
    const double a1 = v * mainInfluence;
    const double a2 = v * eta;
    const double values[10] = {extents[0], extents[1], v * first,  mainInfluence, a1 * first,
                               extents[2], extents[3], v * second, eta,           a2 * second};
    std::copy_n(values, 10, row);
}

namespace {

// The girder line as the reaction search along sees it (CalcMaxSupportReaction).
struct TruckWorkLine {
    int supportCount = 2;
    const double* elements = nullptr;
    const double* modelStart = nullptr;
    const int32_t* spanPresent = nullptr;
};

// The result points into girders instead of copying its arrays, so girders must outlive it.
TruckWorkLine truckWorkLine(const AlongGirdersLine& girders) {
    return {girders.model.supportCount, girders.model.element, girders.modelStart, girders.spanPresent};
}

// One candidate of the search: the coordinate of the train's front, the float line that leads and
// the support that is loaded. Storing just this lets the piece lists be built again for the few
// places that are kept.
struct AlongPlace {
    double front;
    int variant;
    int support;
};

// The pieces of the unit train at one place on one support line, as the
// search along lists them (positive reactions only, last entry first).
void placePieces(const SLoadTrain& unit, const TruckWorkLine& line, int method, double rangeStart, double rangeEnd,
                 const AlongPlace& place, TruckWorkAlongCorner* out, double reaction[2]) {
    const SLoadTrainVariant& var = unit.variant[place.variant];
    reaction[0] = reaction[1] = 0.0;
    int listed = 0;
    for (int i = var.count - 1; i >= 0; --i) {
        // Entries are measured back from the front: front 10, position 3 and length 0.5 put the
        // piece between 6.5 and 7.
        const double e = place.front - var.position[i];
        const double a = e - var.length[i];
        if (IsLoadOnRange(rangeStart, rangeEnd, a, e) == 0)
            continue;
        double cx = 0.0, cl = 0.0, cqa = 0.0, cqb = 0.0;
        if (!ClipTrainEntry(var, i, a, e, rangeStart, rangeEnd, cx, cl, cqa, cqb))
            continue;
        double px = 0.0, pl = 0.0, pqa = 0.0, pqb = 0.0, r = 0.0;
        int supportCase = 0;
        CalcSupportReactionParts(method, place.support, line.supportCount, line.elements, cx, cl, cqa, cqb, px, pl,
                                 pqa, pqb, r, supportCase);
        // The negated test drops a reaction that is not a number as well as one that is zero or
        // negative.
        if (!(r > 0.0))
            continue;
        // Variant 0 has line 0 leading, variant 1 line 1.
        const int k = place.variant == 0 ? i : 1 - i;
        reaction[k] += r;
        if (out == nullptr)
            continue;
        SMaxSupportReaction& along = out->along;
        // px is relative to the start of this support's beam model, so the start is added to list
        // the piece in line coordinates.
        along.positions[listed] = px + line.modelStart[place.support];
        along.lengths[listed] = pl;
        along.q1[listed] = pqa;
        along.q2[listed] = pqb;
        along.reactions[listed] = r;
        along.supportCase = supportCase;
        out->line[listed] = k;
        along.totalReaction += r;
        ++listed;
    }
    if (out != nullptr) {
        out->along.loadCount = listed;
        out->along.supportIndex = place.support;
        out->along.factoredReaction = out->along.totalReaction;
        out->lineReaction[0] = reaction[0];
        out->lineReaction[1] = reaction[1];
    }
}

} // namespace

// Walks the train over the range and keeps the places that can govern. The load reaching a support
// is a weighted sum of the two line reactions, and such a sum has its largest value at a corner of
// the convex hull of the points, whatever the weights. Of the points (1.0, 0.2), (0.8, 0.8) and
// (0.5, 0.6), for example, the third loses to the second under any positive loads. An unusable
// trial interval or direction returns an empty list.
std::vector<TruckWorkAlongCorner> TruckWorkAlongCorners(int calc, int direction, double rangeStart,
                                                        double rangeEnd) {
    std::vector<TruckWorkAlongCorner> corners;
    const double step = g_CalcConditions.trialInterval;
    if (!CanSweepWithTrialInterval(step) || direction < 0 || direction >= kLoadingDirectionCount)
        return corners;
    const int method = IsCantileverPlusSimpleBeam(0);
    const AlongGirdersLine girders = AlongGirdersLineOf(calc);
    const TruckWorkLine line = truckWorkLine(girders);
    SLoadTrain unit{};
    // Unit loads keep the found places independent of the real float loads, which
    // TruckWorkCornerLoads applies later.
    BuildTruckCraneWorkLine(&unit, 1 - direction, 1.0, 1.0);
    const double trainLength = unit.variant[0].totalLength;
    double x0 = rangeStart;
    double xEnd = 0.0;
    GetTravelRangeAlong(rangeEnd - rangeStart, trainLength, &x0, &xEnd, rangeStart, rangeEnd);

    std::vector<AlongPlace> places;
    std::vector<double> first, second;
    const int positions = TrainWalkPositions(x0, xEnd, step);
    for (int visited = 0; visited < positions; ++visited) {
        const double x = TrainWalkPosition(x0, xEnd, visited, step);
        for (int v = 0; v < 2; ++v) {
            for (int s = 0; s < line.supportCount; ++s) {
                const AlongPlace place{x, v, s};
                double reaction[2];
                placePieces(unit, line, method, rangeStart, rangeEnd, place, nullptr, reaction);
                if (!(reaction[0] > 0.0 || reaction[1] > 0.0))
                    continue;
                // places, first and second grow together, so an index into the hull's input also
                // names its place.
                places.push_back(place);
                first.push_back(reaction[0]);
                second.push_back(reaction[1]);
            }
        }
    }
    for (const int i : HullCornerIndices(first, second)) {
        TruckWorkAlongCorner& corner = corners.emplace_back();
        // Zeroing has to come before the copy of spanPresent, which it would wipe, and before
        // placePieces, which adds to the total.
        std::memset(&corner, 0, sizeof corner);
        std::copy_n(line.spanPresent, 4, corner.along.spanPresent);
        double reaction[2];
        placePieces(unit, line, method, rangeStart, rangeEnd, places[static_cast<std::size_t>(i)], &corner, reaction);
    }
    return corners;
}

// The result keeps a pointer to corner, so the list that holds the corner must stay alive and
// unchanged while the result is in use.
TruckWorkCornerInput TruckWorkCornerLoads(int calc, int direction, const TruckWorkAlongCorner& corner) {
    TruckWorkCornerInput in;
    in.corner = &corner;
    TruckCraneWorkLoadsByDirection(calc, direction, in.floats);
    for (int i = 0; i < 2; ++i)
        in.acrossLoad[i] = in.floats[i][0] * corner.lineReaction[0] + in.floats[i][1] * corner.lineReaction[1];
    return in;
}

void WriteTruckWorkAlongRow(double* row, const TruckWorkAlongCorner& corner, int j, const double lineLoads[2]) {
    const SMaxSupportReaction& a = corner.along;
    const double load = lineLoads[corner.line[j] == 0 ? 0 : 1];
    // The reaction comes from the unit train, so dividing by q1 leaves the influence, and the real
    // load of the piece's own line multiplies it.
    const double influence = QuotientOrZero(a.reactions[j], a.q1[j]);
    const double values[] = {a.positions[j], a.positions[j] + a.lengths[j], load, influence, load * influence};
    std::copy(std::begin(values), std::end(values), row);
}

// Adds up the reactions of loads the caller has already found to be inside the model. Unlike
// placePieces it keeps negative reactions, so a sum can be lowered by a load that lifts the
// support.
void TruckWorkPlaceReactions(const SLoadTrainVariant& train, int variant, const int* insideLoads,
                             const double* insideStarts, int insideCount, const SupportReactionModel& model, double q,
                             double out[2]) {
    out[0] = out[1] = 0.0;
    for (int k = 0; k < insideCount; ++k) {
        const int i = insideLoads[k];
        // A q of 0 means that the entry's own end intensities apply; another value replaces both
        // ends with a uniform q. insideStarts goes by k, the place in the inside list, while the
        // train's arrays go by i.
        const TrainEntryEnds ends = q == 0.0 ? TrainEntryEndsOf(train, i) : TrainEntryEnds{q, q};
        // Variant 0 has the floats of place 0 leading, variant 1 those of place 1.
        const int place = variant == 0 ? i : 1 - i;
        out[place == 0 ? 0 : 1] += SupportReactionOf(model, insideStarts[k], train.length[i], ends.qStart, ends.qEnd);
    }
}

// Both outputs are written even when the result is false. For top 100 the floor lies 1e-5 and two
// gaps below it. A top of 0 gives a negative floor and so false, which tells the caller that no
// usable floor exists.
bool FloorUnder(double top, double* floor, double* gap, double relativeTie) {
    // Values a gap apart are told apart by the tie rules' tolerance (and
    // relative band) after rounding; the floor stands 1e-7 below the values
    // found, where few values fall within the gap above it.
    *gap = 3.0 * kTolerance + (1e-14 + 2.0 * relativeTie) * top;
    *floor = top * (1.0 - 1e-7) - 2.0 * *gap;
    return std::isfinite(*floor) && *floor > *gap;
}

// Stores each girder's reach widened by kReachMargin at both ends and notes whether the reaches
// rise from girder to girder. Girders beyond kMaxGirders are dropped.
void GirderReach::prepare(int count, const bool* known, const double* from, const double* to) {
    m_count = std::clamp(count, 0, kMaxGirders);
    m_ordered = true;
    for (int g = 0; g < m_count; ++g) {
        m_known[g] = known[g];
        m_from[g] = from[g] - kReachMargin;
        m_to[g] = to[g] + kReachMargin;
        // Both ends rising (as rounding keeps them) make each test pass from
        // some girder on and fail from some girder on.
        if (!known[g] || (g > 0 && !(m_from[g - 1] <= m_from[g] && m_to[g - 1] <= m_to[g])))
            m_ordered = false;
    }
}
