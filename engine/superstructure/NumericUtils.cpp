#include "engine/superstructure/NumericUtils.h"


double SumDoubles(const double* values, int count) {
    double sum = 0.0;
    for (int i = 0; i < count; ++i)
        sum += values[i];
    return sum;
}

double MaxDouble(const double* values, int count) {
    double best = -1e99;
    for (int i = 0; i < count; ++i)
        if (values[i] > best)
            best = values[i];
    return best;
}


int IndexOfMax(const double* values, int count) {
    const double best = MaxDouble(values, count);
    for (int i = 0; i < count; ++i)
        if (best - values[i] < kTolerance)
            return i;
    return 0;
}




int CountValue(const double* values, double x, int count) {
    int found = 0;
    for (int i = 0; i < count; ++i)
        if (std::fabs(values[i] - x) < kTolerance)
            ++found;
    return found;
}

// Whether values[j] and values[j - 1] are out of order. Equal values never
// are, which keeps the sort stable.
static bool outOfOrder(double upper, double lower, int order) {
    if (order == 1)
        return !(upper >= lower);
    if (order == 2)
        return upper > lower;
    return false;
}

void BubbleSortDoubles(double* values, int count, int order) {
    for (int i = 0; i + 1 < count; ++i)
        for (int j = count - 1; j > i; --j)
            if (outOfOrder(values[j], values[j - 1], order))
                SwapDoubles(values[j], values[j - 1]);
}






int MakeLine(double x0, double y0, double x1, double y1, PlaneLine& line) {
    line = PlaneLine{LineKind::General, 0.0, 0.0, 0.0};
    if (std::fabs(x1 - x0) < kTolerance) {
        line.kind = LineKind::Vertical;
        line.x = x0;
    } else if (std::fabs(y1 - y0) < kTolerance) {
        line.kind = LineKind::Horizontal;
        line.level = y0;
    } else {
        line.slope = (y1 - y0) / (x1 - x0);
        line.level = (y0 * x1 - y1 * x0) / (x1 - x0);
    }
    return PointDistance(x0, y0, x1, y1) >= kTolerance ? 1 : 0;
}

int IsPointOnLine(double x, double y, const PlaneLine& line) {
    double off = 0.0;
    switch (line.kind) {
    case LineKind::General:
        off = line.slope * x + line.level - y;
        break;
    case LineKind::Horizontal:
        off = line.level - y;
        break;
    case LineKind::Vertical:
        off = line.x - x;
        break;
    }
    return std::fabs(off) < kTolerance ? 1 : 0;
}

int IsPointOnSegment(double x, double y, const PlaneSegment& segment) {
    PlaneLine line;
    (void)MakeLine(segment.start.x, segment.start.y, segment.end.x, segment.end.y, line);
    if (!IsPointOnLine(x, y, line))
        return 0;
    // Only the x extent is tested, so a vertical segment takes in its whole
    // line; InterpolateAbs never asks about one (two verticals never cross).
    const double lo = std::fmin(segment.start.x, segment.end.x);
    const double hi = std::fmax(segment.start.x, segment.end.x);
    return (lo - kTolerance < x && x < hi + kTolerance) ? 1 : 0;
}

int IntersectLines(const PlaneLine& line1, const PlaneLine& line2, PlanePoint& point) {
    using enum LineKind;
    const LineKind k1 = line1.kind;
    const LineKind k2 = line2.kind;
    if (k1 == General && k2 == General) {
        // Equal slopes are parallel (or the same line): no single crossing,
        // and the formula would divide by zero.
        if (line1.slope == line2.slope)
            return 0;
        MakePoint((line2.level - line1.level) / (line1.slope - line2.slope),
                  (line2.slope * line1.level - line2.level * line1.slope) / (line2.slope - line1.slope), point);
        return 1;
    }
    if (k1 == General && k2 == Horizontal) {
        MakePoint((line2.level - line1.level) / line1.slope, line2.level, point);
        return 1;
    }
    if (k1 == Horizontal && k2 == General) {
        MakePoint((line1.level - line2.level) / line2.slope, line1.level, point);
        return 1;
    }
    if (k1 == General && k2 == Vertical) {
        MakePoint(line2.x, line1.level + line1.slope * line2.x, point);
        return 1;
    }
    if (k1 == Vertical && k2 == General) {
        MakePoint(line1.x, line2.level + line2.slope * line1.x, point);
        return 1;
    }
    if (k1 == Horizontal && k2 == Vertical) {
        MakePoint(line2.x, line1.level, point);
        return 1;
    }
    if (k1 == Vertical && k2 == Horizontal) {
        MakePoint(line1.x, line2.level, point);
        return 1;
    }
    return 0; // two horizontals or two verticals
}

int IntersectLineSegment(const PlaneLine& line, const PlaneSegment& segment, PlanePoint& point) {
    PlaneLine segmentLine;
    (void)MakeLine(segment.start.x, segment.start.y, segment.end.x, segment.end.y, segmentLine);
    PlanePoint crossing;
    if (!IntersectLines(line, segmentLine, crossing))
        return 0;
    if (!IsPointOnSegment(crossing.x, crossing.y, segment))
        return 0;
    point = crossing;
    return 1;
}

// The crossing of the vertical line at x with the segment, as
// IntersectLineSegment finds it, by the same operations in the same order:
// every load clipped across the deck asks for it, and the route through the
// line records took a tenth of a sweep.
double InterpolateAbs(double x0, double y0, double x1, double y1, double x) {
    // Two verticals never cross.
    if (std::fabs(x1 - x0) < kTolerance)
        return 0.0;
    double y = y0;
    if (!(std::fabs(y1 - y0) < kTolerance)) {
        const double slope = (y1 - y0) / (x1 - x0);
        const double level = (y0 * x1 - y1 * x0) / (x1 - x0);
        y = level + slope * x;
        // The crossing on the segment's line (IsPointOnLine).
        if (!(std::fabs(slope * x + level - y) < kTolerance))
            return 0.0;
    }
    const double lo = std::fmin(x0, x1);
    const double hi = std::fmax(x0, x1);
    if (!(lo - kTolerance < x && x < hi + kTolerance))
        return 0.0;
    return std::fabs(y);
}
