#pragma once
// Lines, points and segments of the plane as records, and their crossings.
// The engines clip a distributed load at a place with InterpolateAbs, which
// works the crossing out directly; these records are the long way round that
// the tests hold it to, bit for bit, so each step here keeps the operations
// and their order.

#include "data/Numeric.h"

#include <cmath>

namespace line_records {

struct PlanePoint {
    double x;
    double y;
};

enum class LineKind : int {
    General = 0,    // y = slope x + level
    Horizontal = 1, // y = level
    Vertical = 2,   // x = x
};

struct PlaneLine {
    LineKind kind;
    double slope;
    double level;
    double x;
};

struct PlaneSegment {
    PlanePoint start;
    PlanePoint end;
};

// sqrt(dx² + dy²), or 0 when the squared length is not above 1e-10 (so
// points up to 1e-5 apart count as one).
inline double VectorLength(double dx, double dy) {
    const double squared = dx * dx + dy * dy;
    return squared > kTolerance ? std::sqrt(squared) : 0.0;
}

inline double PointDistance(double x0, double y0, double x1, double y1) {
    return VectorLength(x0 - x1, y0 - y1);
}

// The line through two points; 0 when they coincide (the line is then the
// vertical through the first).
inline int MakeLine(double x0, double y0, double x1, double y1, PlaneLine& line) {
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

inline int IsPointOnLine(double x, double y, const PlaneLine& line) {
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

// On the segment's line and within its x extent (1e-10 margin). Only the x
// extent is tested, so a vertical segment takes in its whole line.
inline int IsPointOnSegment(double x, double y, const PlaneSegment& segment) {
    PlaneLine line;
    (void)MakeLine(segment.start.x, segment.start.y, segment.end.x, segment.end.y, line);
    if (!IsPointOnLine(x, y, line))
        return 0;
    const double lo = std::fmin(segment.start.x, segment.end.x);
    const double hi = std::fmax(segment.start.x, segment.end.x);
    return (lo - kTolerance < x && x < hi + kTolerance) ? 1 : 0;
}

// 1 with the crossing in point; 0 for parallel lines.
inline int IntersectLines(const PlaneLine& line1, const PlaneLine& line2, PlanePoint& point) {
    using enum LineKind;
    const LineKind k1 = line1.kind;
    const LineKind k2 = line2.kind;
    if (k1 == General && k2 == General) {
        // Equal slopes are parallel (or the same line): no single crossing,
        // and the formula would divide by zero.
        if (line1.slope == line2.slope)
            return 0;
        point = {(line2.level - line1.level) / (line1.slope - line2.slope),
                 (line2.slope * line1.level - line2.level * line1.slope) / (line2.slope - line1.slope)};
        return 1;
    }
    if (k1 == General && k2 == Horizontal) {
        point = {(line2.level - line1.level) / line1.slope, line2.level};
        return 1;
    }
    if (k1 == Horizontal && k2 == General) {
        point = {(line1.level - line2.level) / line2.slope, line1.level};
        return 1;
    }
    if (k1 == General && k2 == Vertical) {
        point = {line2.x, line1.level + line1.slope * line2.x};
        return 1;
    }
    if (k1 == Vertical && k2 == General) {
        point = {line1.x, line2.level + line2.slope * line1.x};
        return 1;
    }
    if (k1 == Horizontal && k2 == Vertical) {
        point = {line2.x, line1.level};
        return 1;
    }
    if (k1 == Vertical && k2 == Horizontal) {
        point = {line1.x, line2.level};
        return 1;
    }
    return 0; // two horizontals or two verticals
}

// 1 with the crossing in point; point is left alone on a miss.
inline int IntersectLineSegment(const PlaneLine& line, const PlaneSegment& segment, PlanePoint& point) {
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

} // namespace line_records
