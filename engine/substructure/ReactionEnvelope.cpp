/*
 * Builds a piecewise linear upper bound on the absolute reaction of one support and answers
 * queries on it. prepare lays out the places and stores a peak at each; peak and integral then
 * read those two arrays through at, without calling the reaction model again. Queries hold only
 * after prepare has returned true, because a refused line can leave the arrays partly filled.
 */
#include "engine/substructure/ReactionEnvelope.h"

#include "data/Numeric.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kShortest = 1e-4;  // m
constexpr double kInset = 1e-6;     // off the places, far from the holes
constexpr double kNear = 2e-9;      // past the holes and the clip's tolerance
constexpr double kEdge = 1e-8;      // beyond the clip's tolerance

} // namespace

bool ReactionEnvelope::prepare(const SupportReactionModel& model, double from, double to, int n,
                               const double* elements) {
    m_count = 0;
    // from, the places where elements meet and to.
    if (elements == nullptr || n < 0 || n + 1 > kSegmentListCapacity)
        return false;
    if (!(std::isfinite(from) && std::isfinite(to) && to - from >= kShortest))
        return false;
    m_at[m_count++] = from;
    double c = 0.0;
    for (int k = 0; k <= n; ++k) {
        c += elements[k];
        // Strict comparisons keep from and to from being entered twice when a place coincides with
        // one of them.
        if (c > from && c < to)
            m_at[m_count++] = c;
    }
    m_at[m_count++] = to;
    const auto unit = [&model](double t) { return std::fabs(SupportReactionOf(model, t, 0.0, 1.0, 0.0)); };
    double slope = 0.0;
    for (int i = 0; i + 1 < m_count; ++i) {
        const double lo = m_at[i] + kInset;
        const double hi = m_at[i + 1] - kInset;
        // A piece of at least 1e-4 m keeps hi above lo after both insets of 1e-6 m, so the
        // quotient for the slope has a positive divisor.
        if (!(m_at[i + 1] - m_at[i] >= kShortest))
            return false;
        const double rise = std::fabs(SupportReactionOf(model, hi, 0.0, 1.0, 0.0) -
                                      SupportReactionOf(model, lo, 0.0, 1.0, 0.0));
        slope = std::max(slope, rise / (hi - lo));
    }
    slope = slope * 1.01 + 1e-9;
    for (int i = 0; i < m_count; ++i) {
        const double p = m_at[i];
        // With a slope of 0.5 per metre the last term adds 2e-9, which covers the stretch between
        // the samples and the place.
        m_peak[i] = std::max({unit(p - kNear), unit(p), unit(p + kNear)}) + 2.0 * kNear * slope;
        if (!std::isfinite(m_peak[i]))
            return false;
    }
    return std::isfinite(slope);
}

double ReactionEnvelope::peak(double a, double b) const {
    if (b < from() - kEdge || a > to() + kEdge)
        return 0.0;
    a = std::clamp(a, from(), to());
    b = std::clamp(b, from(), to());
    double result = std::max(at(a), at(b));
    for (int i = 0; i < m_count; ++i) {
        // The bound is linear between places, so its largest value lies at an end of the interval
        // or at a place inside it.
        if (a < m_at[i] && m_at[i] < b)
            result = std::max(result, m_peak[i]);
    }
    return result;
}

double ReactionEnvelope::integral(double a, double b) const {
    a = std::max(a, from());
    b = std::min(b, to());
    double sum = 0.0;
    for (int i = 0; i + 1 < m_count; ++i) {
        const double lo = std::max(a, m_at[i]);
        const double hi = std::min(b, m_at[i + 1]);
        if (hi > lo)
            sum += 0.5 * (at(lo) + at(hi)) * (hi - lo);
    }
    return sum;
}

// The bound at t within the model.
double ReactionEnvelope::at(double t) const {
    for (int i = 0; i + 1 < m_count; ++i) {
        if (t <= m_at[i + 1]) {
            const double w = (t - m_at[i]) / (m_at[i + 1] - m_at[i]);
            // The clamp gives a t just before the first place the first peak instead of an
            // extrapolated value.
            return m_peak[i] + std::clamp(w, 0.0, 1.0) * (m_peak[i + 1] - m_peak[i]);
        }
    }
    return m_peak[m_count - 1];
}
