#include "engine/superstructure/ReactionVariation.h"

#include "data/Numeric.h"

#include <algorithm>
#include <cmath>

namespace {

// Each support and model end is taken with a band this wide on either side:
// the gap after a support and the 1e-10 of the clip rules lie inside it, the
// reaction is linear between bands.
constexpr double kBand = 1e-8;
// Relative slack on every figure taken from sampled reactions.
constexpr double kSlack = 1e-6;

double unitReaction(const SupportReactionModel& model, double x, double windowFrom, double windowTo) {
    return x < windowFrom || x > windowTo ? 0.0 : SupportReactionOf(model, x, 0.0, 1.0, 0.0);
}

bool isPoint(double length) { return !(length > kTolerance); }

} // namespace

ReactionInfluence AnalyseReactionInfluence(const SupportReactionModel& model, int method, int j, int n,
                                           const double* elements, double windowFrom, double windowTo) {
    ReactionInfluence out;
    double from = 0.0, to = 0.0;
    if (model.supportCase == 0 || !SupportReactionReach(method, j, n, elements, from, to) || std::isnan(windowFrom) ||
        std::isnan(windowTo))
        return out;
    double c = 0.0;
    out.places[out.placeCount++] = c;
    for (int k = 0; k <= n; ++k) {
        // The case formulas put their kinks at the element ends only for
        // elements of no negative length.
        if (!(elements[k] >= 0.0))
            return out;
        c += elements[k];
        out.places[out.placeCount++] = c;
    }
    out.places[out.placeCount++] = from;
    out.places[out.placeCount++] = to;
    if (std::isfinite(windowFrom))
        out.places[out.placeCount++] = windowFrom;
    if (std::isfinite(windowTo))
        out.places[out.placeCount++] = windowTo;
    for (int k = 0; k < out.placeCount; ++k)
        if (!std::isfinite(out.places[k]))
            return out;
    std::sort(out.places, out.places + out.placeCount);

    // The linear pieces between the bands; outside the first and last band
    // no load reaches the support.
    double previous = 0.0;   // the value before the band, of the last piece
    for (int k = 0; k + 1 < out.placeCount; ++k) {
        const double a = out.places[k] + kBand;
        const double b = out.places[k + 1] - kBand;
        if (!(b > a))
            continue;
        const double left = unitReaction(model, a, windowFrom, windowTo);
        const double right = unitReaction(model, b, windowFrom, windowTo);
        out.peak = std::max({out.peak, std::fabs(left), std::fabs(right)});
        out.slope = std::max(out.slope, std::fabs(right - left) / (b - a));
        out.variation += std::fabs(left - previous) + std::fabs(right - left);
        previous = right;
    }
    out.variation += std::fabs(previous);
    // A load within the clip tolerance outside a window end is taken in whole:
    // in that end's band it reaches the support as on the line beyond the
    // window, which may carry it where the inside does not (a window ending
    // on the support of a span beyond it).
    for (const double end : {windowFrom, windowTo}) {
        if (!std::isfinite(end))
            continue;
        for (const double x : {end - kBand, end, end + kBand})
            out.peak = std::max(out.peak, std::fabs(SupportReactionOf(model, x, 0.0, 1.0, 0.0)));
        out.peak += out.slope * kBand;
    }
    out.peak = out.peak * (1.0 + kSlack) + 1e-12;
    out.slope = out.slope * (1.0 + kSlack) + 1e-12;
    out.variation = out.variation * (1.0 + kSlack) + 1e-12;
    out.known = std::isfinite(out.peak) && std::isfinite(out.slope) && std::isfinite(out.variation);
    return out;
}

double ReactionMagnitudeBound(const ReactionInfluence& influence, double length, double qa, double qb) {
    const double q = std::max(std::fabs(qa), std::fabs(qb));
    return (isPoint(length) ? q * influence.peak : q * length * influence.peak) * (1.0 + kSlack);
}

double ReactionVariationBound(const ReactionInfluence& influence, double xa, double xb, double length, double qa,
                              double qb) {
    const double q = std::max(std::fabs(qa), std::fabs(qb));
    const double run = xb - xa;
    // The reactions compared are rounded: a few ulps of the largest.
    const double rounding = 1e-9 * ReactionMagnitudeBound(influence, length, qa, qb);
    if (isPoint(length)) {
        // Linear between bands; in a band the reaction is 0 or near a
        // neighbouring piece's end, at most peak either way.
        int bands = 0;
        for (int k = 0; k < influence.placeCount; ++k)
            if (influence.places[k] + kBand >= xa && influence.places[k] - kBand <= xb)
                ++bands;
        return q * (influence.slope * run + 4.0 * influence.peak * bands) * (1.0 + kSlack) + rounding;
    }
    // A load of one sign moved by d changes its reaction by at most
    // q d times the variation of the unit reaction; the bands, where the
    // reaction departs from its linear pieces, add a width of 2e-8 each,
    // and loads overlapping a piece by 1e-10 or less are dropped.
    const double magnitude = ReactionMagnitudeBound(influence, length, qa, qb);
    // Of mixed or negative intensities (cut ends interpolated as magnitudes)
    // only the magnitude is known.
    if (qa < 0.0 || qb < 0.0)
        return 4.0 * magnitude * (1.0 + kSlack) + rounding;
    const double bands = q * influence.peak * influence.placeCount * 1e-7;
    return (q * run * influence.variation + bands) * (1.0 + kSlack) + rounding;
}
