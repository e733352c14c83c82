/*
 * Carries each arbitrary load across the deck to the girders and then along each girder to one
 * support line, keeping the share, the reaction and the placed piece per load and girder.
 * FreeLoadAlongRow then turns one such entry into the list row for its load type.
 */
#include "engine/substructure/FreeLoadReactions.h"

#include "data/Numeric.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/FreeLoads.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <cmath>
#include <iterator>

void CalcFreeLoadLineReactions(int calc, const AlongGirdersLine& line, int s, FreeLoadLineReactions& out) {
    // Clearing comes before the range check, so a refused check number still leaves zeros rather
    // than an earlier result.
    out = FreeLoadLineReactions{};
    if (calc < 0 || calc >= kLiveLoadCheckCount)
        return;
    const SFreeLoads& record = g_FreeLoads[calc];
    const int loadCount = FreeLoadCount(record);
    const int girderCount = ShapeGirderCount();
    const int methodAlong = IsCantileverPlusSimpleBeam(0);
    const int methodAcross = IsCantileverPlusSimpleBeam(1);
    double spacings[kSegmentListCapacity] = {};
    GetGirderSpacings(spacings);
    // GetFreeLoadAlong reads a girder's share from this table.
    FreeLoadShareTable shares = {};
    for (int g = 0; g < girderCount; ++g) {
        for (int i = 0; i < loadCount; ++i) {
            FreeLoadAcross row;
            if (!FreeLoadRowAcross(record, i, row))
                continue;
            double cx = 0.0, cl = 0.0, cqa = 0.0, cqb = 0.0, r1 = 0.0;
            CalcSupportReaction(methodAcross, g, girderCount, spacings, row.start, row.length, row.q1, row.q2, cx, cl,
                                cqa, cqb, r1);
            // Written as a negated comparison so that a share that is not a number is skipped too.
            if (!(std::fabs(r1) > kTolerance))
                continue;
            FreeLoadOnGirder& on = out.at[i][g];
            on.share = r1;
            // The share must be stored before the call below, which reads it back for this load
            // and girder.
            shares[i][g] = r1;
            double q1 = 0.0, q2 = 0.0, start = 0.0, length = 0.0;
            GetFreeLoadAlong(row.type, i, record, q1, q2, start, length, g, shares);
            double r2 = 0.0;
            int supportCase = 0;
            CalcSupportReactionParts(methodAlong, s, line.model.supportCount, line.model.element, start, length, q1,
                                     q2, on.x, on.length, on.qa, on.qb, r2, supportCase);
            // A load without effect on this support line keeps its share, while its reaction and
            // supportCase stay 0.
            if (!(std::fabs(r2) > kTolerance))
                continue;
            on.reaction = r2;
            on.supportCase = supportCase;
        }
    }
}

int FreeLoadAlongRow(int type, const FreeLoadOnGirder& on, double row[5]) {
    const double x = on.x, r = on.reaction;
    // A point load of 10 at 2 with reaction 4 gives {2, 10, 0.4, 4}; the fifth place of row is not
    // written.
    if (type == 0) {
        const double point[] = {x, on.qa, SafeDivide(r, on.qa), r};
        std::copy(std::begin(point), std::end(point), row);
        return 4;
    }
    // Type 3 needs its end intensity here, so it carries no ratio. For the others, a piece from 1
    // of length 3 with Q 5 and reaction 7.5 gives {1, 4, 5, 1.5, 7.5}.
    const double third = type == 3 ? on.qb : SafeDivide(r, on.qa);
    const double piece[] = {x, x + on.length, on.qa, third, r};
    std::copy(std::begin(piece), std::end(piece), row);
    return 5;
}
