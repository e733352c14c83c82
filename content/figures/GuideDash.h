#pragma once
// The one dash pattern of the figures' guide lines, for every back-end.

#include "content/figures/FigureModel.h"

#include <cmath>

namespace halvane::figure {

// The dashes of a guide line, in model units: kGuideDash drawn, then as
// much left out, from a toward b; f(from, to) for each dash.
inline constexpr double kGuideDash = 2.0;
template <class F>
void ForEachGuideDash(ModelPoint a, ModelPoint b, F f) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (!(length > 0.0))
        return;
    const double ux = (b.x - a.x) / length;
    const double uy = (b.y - a.y) / length;
    for (double from = 0.0; from < length; from += 2 * kGuideDash) {
        const double to = from + kGuideDash < length ? from + kGuideDash : length;
        f(ModelPoint{a.x + from * ux, a.y + from * uy}, ModelPoint{a.x + to * ux, a.y + to * uy});
    }
}

} // namespace halvane::figure
