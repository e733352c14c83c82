/*
 * Works out one live-load case in two stages: the train along the girders is searched first for
 * its support reactions, then the calculators take the train across together with that result. The
 * sweep base holds the girder line and the kind's constants, set up once in the constructor, and
 * the state of one train position. collectInside fills that state with the acting loads and their
 * starts; reachedSums, loadOnGirder and the working crane's functions read it. It must therefore
 * run before them at a position, and they must be given the same train variant. The list across
 * and the girder and along rows come from that state too.
 */
#include "engine/substructure/SupportCaseSweep.h"

#include "data/DesignRecords.h"
#include "data/TrialInterval.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/LoadingRanges.h"
#include "engine/superstructure/NumericUtils.h"
#include "engine/superstructure/TLoadIncrease.h"

#include <cmath>
#include <cstring>

using namespace LiveLoadKind;

void RunSupportLiveLoadCase(int calc, int direction, int kind, SupportCaseWork& work,
                            const SupportKindCalculators& calculators, SweepShortcuts shortcuts) {
    // Clearing the whole record keeps loads and reactions of the case before out of this one,
    // since work is used again from case to case.
    std::memset(&work, 0, sizeof work);
    const int d = direction;
    double acrossStart = 0.0, acrossEnd = 0.0, alongStart = 0.0, alongEnd = 0.0;
    GetLoadingRangeAcross(calc, d, kind, &acrossStart, &acrossEnd, 0);
    GetLoadingRangeAlong(calc, d, kind, &alongStart, &alongEnd);
    // The pattern across is built for the loading direction, the train along
    // the girders for the other one.
    const int variantsAcross = BuildLoadTrain(calc, d, kind, &work.trainAcross);
    const int variantsAlong = BuildLoadTrain(calc, 1 - d, kind, &work.trainAlong);
    // The increase is looked up for the loading direction d, not for 1 - d, although it goes into
    // the search with the along train.
    const double factor = TLoadIncreaseFactorFor(kind, calc, d);
    CalcMaxSupportReaction(work.trainAlong, work.along, alongStart, alongEnd, variantsAlong, factor, calc, kind);
    // The calculators receive work.along by reference, so the search above must have filled it
    // before the first of them runs.
    for (const SupportKindCalculator calculate : calculators)
        calculate(work.trainAcross, work.along, acrossStart, acrossEnd, variantsAcross, d, kind, shortcuts);
}

// Only the fields of the given kind are set; the others keep their defaults, such as ratio 1.
// lFirst stays 0 here for every kind, and *crawlerScale is written for the crawler kinds alone.
SSupportCaseFactors SupportCaseFactorsFor(int calc, int kind, int direction, const SMaxSupportReaction& along,
                                          const SSupportCaseRules& rules, double* crawlerScale) {
    SSupportCaseFactors f;
    const STruckLoadCase& t = g_TruckLoadCases[calc];
    switch (kind) {
    case kTLoadOld:
        // Loads of 20, 80 and 80 give ratios 1, 4 and 4, so one share of the first load is enough
        // to write the others.
        for (int j = 0; j < 3; ++j)
            f.tRatio[j] = SafeDivide(g_TLoads[0].loadData[j], g_TLoads[0].loadData[0]);
        break;
    case kTLoadA:
    case kTLoadB:
        f.increase = TLoadIncreaseFactorFor(kind, calc, direction);
        break;
    case kCrawlerTravel:
    case kCrawlerFront:
    case kCrawlerSide:
    case kCrawlerOblique:
        CrawlerKindConstants(calc, kind, direction, crawlerScale, &f.ratio);
        break;
    case kTruckTravel: {
        const int reference = TruckTravelReferenceAxle(calc);
        f.axleWeight = t[reference];
        f.axleCount = TruckAxleFactors(f.axleFactor, reference);
        break;
    }
    case kTruckWork:
        f.floatPressure = t[16];
        // With t[16] = 100 and t[17] = 80, direction 0 gets ratio 0.8. The divisor goes through
        // the rules because the two checks treat a near-zero pressure differently.
        f.ratio = DivideByRule(rules, direction == 0 ? t[17] : t[18], t[16]);
        break;
    case kLLoadOld:
        f.lineLoad = g_LLoads[0].p1Bending;
        f.uniformLoad = g_LLoads[0].p1Shear;
        f.supportPosition = SupportLinePosition(calc, along.supportIndex);
        break;
    case kLLoadA:
    case kLLoadB: {
        // The kind's distance from kLLoadOld is the index into g_LLoads, so the L-load kinds must
        // stay consecutive and in the order of that table.
        const SLLoad& l = g_LLoads[kind - kLLoadOld];
        // p1 of 10 and p2 of 3.5 give lMain 0.741 and lSecond 0.259: the two parts of the sum,
        // which add up to 1 unless the sum is zero.
        f.lMain = QuotientOrZero(l.p1Bending, l.p1Bending + l.p2);
        f.lShearRatio = QuotientOrZero(l.p1Shear, l.p1Bending);
        f.lSecond = QuotientOrZero(l.p2, l.p1Bending + l.p2);
        break;
    }
    default:
        break;
    }
    return f;
}

LoadWindow LoadWindowOf(int kind, const SSupportCaseRules& rules) {
    // T-load wheels act only within the range, at either end alike.
    if (kind == kTLoadOld || kind == kTLoadA || kind == kTLoadB)
        return LoadWindow::Start;
    const bool truck = kind == kTruckTravel || kind == kTruckWork;
    // Trucks fall through to the End window when the rules do not hold them within the range; the
    // L-loads always do, as they are no crane kind.
    if (IsCraneLoadKind(kind) != 0 && (!truck || rules.trucksWithinRange))
        return LoadWindow::Within;
    return LoadWindow::End;
}

// The train and the along result are kept as references and the corner as a pointer, so all three
// must outlive the sweep. The variant count is clamped to the number a train can hold.
SupportSweepBase::SupportSweepBase(int calc, const SupportKindCall& call, const TruckWorkCornerInput* corner,
                                   const SSupportCaseRules& rules)
    : m_train(call.train), m_along(call.along), m_rangeStart(call.rangeStart), m_rangeEnd(call.rangeEnd),
      m_variants(std::clamp(call.variants, 0, kLoadTrainVariantCount)), m_direction(call.direction),
      m_kind(call.kind), m_corner(corner), m_plain(call.shortcuts == SweepShortcuts::None), m_rules(rules),
      m_window(LoadWindowOf(call.kind, rules)) {
    const int kind = m_kind, direction = m_direction;
    m_girderCount = ShapeGirderCount();
    m_method = IsCantileverPlusSimpleBeam(1);
    GetGirderSpacings(m_spacings);
    GetGirderSupportSpans(m_spans);
    for (int g = 0; g < m_girderCount; ++g) {
        m_reachKnown[g] = SupportReactionReach(m_method, g, m_girderCount, m_spacings, m_reachFrom[g], m_reachTo[g]);
        m_reactionModels[g] = PrepareSupportReaction(m_method, g, m_girderCount, m_spacings);
    }
    // Must follow the loop above, which fills the reach limits it is given.
    m_reach.prepare(m_girderCount, m_reachKnown, m_reachFrom, m_reachTo);
    m_lineMode = g_CalcConditions.crawlerLoadMode == 1;
    m_crane = IsCraneLoadKind(kind) != 0;
    m_lastGirderPosition = m_girderCount > 0 ? g_ShapeData.girderPos[m_girderCount - 1] : 0.0;
    m_listsClippedEnd = (kind == kCrawlerFront || kind == kCrawlerOblique) && direction == 1;
    // Clamped because the count bounds the loops over the pieces along and must stay within their
    // arrays.
    m_alongCount = std::clamp(static_cast<int>(m_along.loadCount), 0, kMaxSupportLoads);
    m_f = SupportCaseFactorsFor(calc, kind, direction, m_along, rules, &m_scale);
    if (kind == kLLoadOld) {
        m_listWeight = m_f.lineLoad;
        m_listWeight2 = m_f.uniformLoad;
    } else if (kind == kLLoadA || kind == kLLoadB) {
        m_listWeight2 = m_f.lSecond;
    }
}

bool SupportSweepBase::passes(double start, double length) const {
    switch (m_window) {
    case LoadWindow::Start:
        // A wheel on an end (its place a sum of trial steps) counts.
        return start + kTolerance >= m_rangeStart && start <= m_rangeEnd + kTolerance;
    case LoadWindow::Within:
        return IsSegmentWithin(m_rangeStart, m_rangeEnd, start, start + length) != 0;
    default:
        // Its start on the range's end (a sum of trial steps) counts, as it
        // does at the range's start.
        return start <= m_rangeEnd + kTolerance;
    }
}

// Positions in the train are measured back from its front: with the front at 10, a load at
// position 2 of length 3 starts at 5 and ends at 8. m_variant is not set here, so the sweep must
// keep it in step with the train it passes, as truckWorkPlaceReactions reads it.
int SupportSweepBase::collectInside(const SLoadTrainVariant& train, double front) {
    const int count = std::clamp(static_cast<int>(train.count), 0, kLoadTrainCapacity);
    int inside = 0;
    for (int i = count - 1; i >= 0; --i) {
        const double start = m_rules.startFromLoadEnd ? front - (train.position[i] + train.length[i])
                                                      : front - train.position[i] - train.length[i];
        if (!passes(start, train.length[i]))
            continue;
        // Index and start are stored side by side, so entry k of both arrays means the same load,
        // and later steps need not work out the start again in a form that rounds apart.
        m_insideLoads[inside] = i;
        m_insideStarts[inside] = start;
        ++inside;
    }
    m_insideCount = inside;
    return inside;
}

// sums must have room for m_girderCount values; they are reset here, so nothing carries over from
// the position before.
void SupportSweepBase::reachedSums(const SLoadTrainVariant& train, int inside, double* sums) const {
    std::fill_n(sums, m_girderCount, 0.0);
    for (int k = 0; k < inside; ++k) {
        const int i = m_insideLoads[k];
        const double start = m_insideStarts[k];
        const TrainEntryEnds q = TrainEntryEndsOf(train, i);
        m_reach.forEachReached(start, start + train.length[i], [&](int g) {
            sums[g] += SupportReactionOf(m_reactionModels[g], start, train.length[i], q.qStart, q.qEnd);
        });
    }
}

bool SupportSweepBase::sweepRange(double& start, double& end, double& step) const {
    // The length of variant 0 sets the sweep for all variants. For a range from 0 to 10 and a
    // length of 4 the front runs from 0 to 14, which lets the tail travel up to the range's end.
    const double trainLength = m_train.variant[0].totalLength;
    start = m_rangeStart;
    end = m_rangeStart + m_rangeEnd + trainLength;
    // Cranes replace both limits, since they have a travel range of their own.
    if (m_crane)
        GetTravelRangeAcross(m_rangeEnd, trainLength, &start, &end, m_rangeStart, m_rangeEnd);
    step = g_CalcConditions.trialInterval;
    return CanSweepWithTrialInterval(step);
}

double SupportSweepBase::loadOnGirder(const SLoadTrainVariant& train, int g, int k, bool listed) {
    const int i = m_insideLoads[k];
    const double start = m_insideStarts[k];
    const double length = train.length[i];
    const TrainEntryEnds q = TrainEntryEndsOf(train, i);
    double r = 0.0, clippedEnd = 0.0;
    if (m_plain) {
        // Every load worked out in full on the girder's model, which is the
        // one CalcSupportReaction would make afresh from the same line; of
        // the clipped load only the far end is listed, by the lifting
        // crawlers, so only they clip it.
        const SupportReactionModel& model = m_reactionModels[g];
        // A model with support case 0 leaves the reaction at 0, but the load is still listed
        // below.
        if (model.supportCase != 0) {
            r = SupportReactionOf(model, start, length, q.qStart, q.qEnd);
            if (listed && m_listsClippedEnd)
                clippedEnd = SupportReactionClippedEnd(model, start, length, q.qStart, q.qEnd);
        }
    } else if (m_reach.reaches(g, start, start + length)) {
        r = SupportReactionOf(m_reactionModels[g], start, length, q.qStart, q.qEnd);
        // Of the clipped load only the far end is listed, by the lifting crawlers.
        if (listed && m_listsClippedEnd)
            clippedEnd = SupportReactionClippedEnd(m_reactionModels[g], start, length, q.qStart, q.qEnd);
    }
    // Listing does not depend on the reaction: a load out of this girder's reach is listed as
    // well, with a clipped end value of 0.
    if (listed)
        listLoad(start, length, q.qStart, q.qEnd, clippedEnd);
    return r;
}

// Entries beyond the capacity are dropped without notice, which keeps both arrays in bounds.
void SupportSweepBase::addToList(double position, double raw) {
    if (m_listCount >= kAcrossListCapacity)
        return;
    m_listPositions[m_listCount] = position;
    m_listRaw[m_listCount] = raw;
    ++m_listCount;
}

void SupportSweepBase::listLoad(double start, double length, double qStart, double qEnd, double clippedEnd) {
    const double end = start + length;
    // A crawler's track: its start value and its end value; in line mode
    // along the girders only the start.
    const double endValue = m_listsClippedEnd ? clippedEnd : qEnd;
    const bool trackStartOnly = m_lineMode && m_direction == 0;
    switch (m_kind) {
    case kTLoadOld:
    case kTLoadA:
    case kTLoadB:
        if (m_rules.listsTLoadsInRange ? m_rangeStart < start + kTolerance && start < m_rangeEnd + kTolerance
                                       : m_kind == kTLoadOld || m_rangeStart < start + kTolerance)
            addToList(start, qStart);
        break;
    case kCrawlerTravel:
    case kCrawlerFront:
    case kCrawlerSide:
    case kCrawlerOblique:
        if (trackStartOnly) {
            addToList(start, qStart);
        } else if (m_kind == kCrawlerOblique && m_rules.listsObliqueTrackOnDeck) {
            if (end >= 0.0 && start <= m_lastGirderPosition) {
                // Only the place is clipped, not the value: with the last girder at 12, a track
                // from -1 to 3 is listed at 0 with its start value and at 3 with its end value.
                addToList(start <= 0.0 ? 0.0 : start, qStart);
                addToList(std::min(end, m_lastGirderPosition), endValue);
            }
        } else {
            addToList(std::max(start, m_rangeStart), qStart);
            addToList(std::min(end, m_rangeEnd), endValue);
        }
        break;
    case kTruckTravel:
        // A wheel of the travelling truck gives one entry, whereas a float of the working truck
        // gives two, one for each end.
        addToList(std::max(start, m_rangeStart), qStart);
        break;
    case kTruckWork:
        addToList(m_rules.listsFloatsUpToLastGirder ? std::min(start, m_lastGirderPosition) : start, qStart);
        addToList(m_rules.listsFloatsUpToLastGirder ? std::min(end, m_lastGirderPosition) : end, qEnd);
        break;
    case kLLoadOld:
    case kLLoadA:
    case kLLoadB:
        addToList(std::max(start, m_rangeStart), qStart);
        addToList(std::min(end, m_rangeEnd), qEnd);
        break;
    default:
        break;
    }
}

void SupportSweepBase::writeGirderRows(double (&rows)[kMaxGirders][6], const double* shares,
                                       const SSupportCaseFactors& f) const {
    // rows is a reference to the whole array, so sizeof covers it all; with a pointer parameter
    // only a few bytes would be cleared. Rows past the last girder stay 0.
    std::memset(rows, 0, sizeof rows);
    for (int g = 0; g < m_girderCount; ++g) {
        // A corner's rows come from the loads collected last, and shares is not read for them.
        if (m_kind == kTruckWork && m_corner != nullptr)
            truckWorkPlaceReactions(g, 0.0, rows[g]);
        else
            WriteGirderShareRow(rows[g], m_kind, m_direction, shares[g], f, m_rules);
    }
}

// On false nothing has been written, and the caller has to write the along rows itself.
// m_governing must already hold the girder wanted.
bool SupportSweepBase::writeCornerAlongRows(double (*rows)[10]) const {
    if (m_kind != kTruckWork || m_corner == nullptr)
        return false;
    // Each line's load on the governing girder from the floats' own loads.
    double unit[2];
    truckWorkPlaceReactions(m_governing, 1.0, unit);
    double lineLoads[2];
    for (int k = 0; k < 2; ++k)
        lineLoads[k] = unit[0] * m_corner->floats[0][k] + unit[1] * m_corner->floats[1][k];
    for (int j = 0; j < m_alongCount; ++j)
        WriteTruckWorkAlongRow(rows[j], *m_corner->corner, j, lineLoads);
    return true;
}

void SupportSweepBase::truckWorkPlaceReactions(int g, double q, double out[2]) const {
    TruckWorkPlaceReactions(m_train.variant[m_variant], m_variant, m_insideLoads, m_insideStarts, m_insideCount,
                            m_reactionModels[g], q, out);
}
