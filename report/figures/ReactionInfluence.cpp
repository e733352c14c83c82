#include "report/figures/ReactionInfluence.h"

#include "data/Numeric.h"
#include "engine/superstructure/NumericUtils.h"
#include "report/figures/DxfDrawing.h"

#include <cmath>
#include <iterator>

namespace {

constexpr int kBaseDrop = 100;       // base line below the beam line
constexpr double kUnitDepth = 150.0; // drawn depth of ordinate 1.0
constexpr int kPeakReach = 25;       // a load this close labels the peak
constexpr int kOrdinateAlign = 0x14;

// ---- the code table ----

constexpr signed char kNone = -1;
// Places of a stroke end besides supports 0 to 4.
constexpr signed char kLeftEnd = 10;
constexpr signed char kRightEnd = 11;
constexpr signed char kPeak = 12;
constexpr signed char kVertical = 13; // as a stroke's second place: a vertical line from the base line
// Values of a stroke end.
constexpr signed char kZero = 0;
constexpr signed char kOne = 1;
constexpr signed char kE = 2;  // the first free-end ordinate
constexpr signed char kE2 = 3; // the second

struct Pair {
    signed char zero;
    signed char unit;
};
struct FreeEnd {
    signed char at;   // support
    signed char pair; // 0 left pair, 1 right pair
};
struct Stroke {
    signed char from, fromValue, to, toValue;
};
struct InfluenceCase {
    int codes[2];
    signed char peak; // support, kLeftEnd or kRightEnd
    Pair left;
    Pair right;
    int clamp;
    FreeEnd e[2];
    Stroke strokes[5];
};

constexpr Pair kNoPair{kNone, kNone};
constexpr FreeEnd kNoEnd{kNone, 0};
constexpr Stroke V(signed char at, signed char value) {
    return {at, value, kVertical, kZero};
}
constexpr Stroke S(signed char a, signed char av, signed char b, signed char bv) {
    return {a, av, b, bv};
}
constexpr Stroke kEnd{kNone, 0, kNone, 0};

// clang-format off
constexpr InfluenceCase kCases[] = {
    {{101, 201}, 1, kNoPair, {2, 1}, 1, {kNoEnd, kNoEnd}, {V(1, kOne), S(2, kZero, 1, kOne), kEnd}},
    {{102, 202}, 1, kNoPair, {2, 1}, 1, {kNoEnd, kNoEnd},
     {V(0, kOne), S(0, kOne, 1, kOne), V(1, kOne), S(2, kZero, 1, kOne), kEnd}},
    {{104, 204}, 1, kNoPair, {2, 1}, 0, {{0, 1}, kNoEnd}, {V(0, kE), S(2, kZero, 0, kE), V(1, kOne), kEnd}},
    {{105, 205}, 2, {1, 2}, {3, 2}, 0, {kNoEnd, kNoEnd}, {S(1, kZero, 2, kOne), V(2, kOne), S(3, kZero, 2, kOne), kEnd}},
    {{106, 106}, 3, {2, 3}, kNoPair, 0, {{4, 0}, kNoEnd}, {S(2, kZero, 4, kE), V(3, kOne), V(4, kE), kEnd}},
    {{109, 109}, 2, {1, 2}, {3, 2}, 0, {{0, 0}, {4, 1}},
     {V(0, kE), S(0, kE, 2, kOne), V(2, kOne), S(4, kE2, 2, kOne), V(4, kE2)}},
    {{111, 111}, 3, {2, 3}, kNoPair, 1, {kNoEnd, kNoEnd}, {S(2, kZero, 3, kOne), V(3, kOne), kEnd}},
    {{112, 112}, 3, {2, 3}, kNoPair, 1, {kNoEnd, kNoEnd},
     {S(2, kZero, 3, kOne), V(3, kOne), S(3, kOne, 4, kOne), S(4, kOne, kRightEnd, kZero), kEnd}},
    {{208, 208}, 2, {1, 2}, {3, 2}, 0, {{0, 0}, kNoEnd},
     {V(0, kE), S(0, kE, 2, kOne), V(2, kOne), S(3, kZero, 2, kOne), kEnd}},
    {{211, 211}, 3, {2, 3}, kNoPair, 0, {kNoEnd, kNoEnd}, {S(2, kZero, 3, kOne), S(kRightEnd, kZero, 3, kOne), kEnd}},
    {{301, 501}, 0, kNoPair, {1, 0}, 0, {kNoEnd, kNoEnd}, {S(kLeftEnd, kZero, 0, kOne), S(1, kZero, 0, kOne), kEnd}},
    {{601, 601}, 0, kNoPair, {1, 0}, 0, {kNoEnd, kNoEnd}, {S(kLeftEnd, kZero, 0, kOne), S(1, kZero, 0, kOne), kEnd}},
    {{305, 305}, 1, {0, 1}, {2, 1}, 0, {kNoEnd, kNoEnd},
     {S(kLeftEnd, kZero, 1, kOne), V(1, kOne), S(2, kZero, 1, kOne), kEnd}},
    {{306, 406}, 2, {1, 2}, kNoPair, 0, {{3, 0}, kNoEnd}, {S(1, kZero, 3, kE), V(2, kOne), V(3, kE), kEnd}},
    {{310, 310}, 1, {0, 1}, {2, 1}, 0, {{3, 1}, kNoEnd},
     {S(kLeftEnd, kZero, 1, kOne), V(1, kOne), S(3, kE, 1, kOne), V(3, kE), kEnd}},
    {{311, 311}, 2, {1, 2}, kNoPair, 1, {kNoEnd, kNoEnd}, {S(1, kZero, 2, kOne), V(2, kOne), kEnd}},
    {{312, 412}, 2, {1, 2}, kNoPair, 1, {kNoEnd, kNoEnd},
     {S(1, kZero, 2, kOne), V(2, kOne), S(2, kOne, 3, kOne), S(3, kOne, kRightEnd, kZero), kEnd}},
    {{401, 401}, 1, kNoPair, {2, 1}, 1, {kNoEnd, kNoEnd}, {V(1, kOne), S(kRightEnd, kZero, 1, kOne), kEnd}},
    {{402, 402}, 1, kNoPair, {2, 1}, 1, {kNoEnd, kNoEnd},
     {V(0, kOne), S(0, kOne, 1, kOne), V(1, kOne), S(kRightEnd, kZero, 1, kOne), kEnd}},
    {{404, 404}, 1, kNoPair, {2, 1}, 0, {{0, 1}, kNoEnd}, {V(0, kE), S(0, kE, kRightEnd, kZero), V(1, kOne), kEnd}},
    {{407, 407}, 2, {1, 2}, kNoPair, 0, {{0, 0}, kNoEnd}, {V(0, kE), S(0, kE, 2, kOne), S(2, kOne, kRightEnd, kZero), kEnd}},
    {{411, 411}, 2, {1, 2}, kNoPair, 0, {kNoEnd, kNoEnd}, {S(1, kZero, 2, kOne), S(kRightEnd, kZero, 2, kOne), kEnd}},
    {{503, 503}, 0, kNoPair, {1, 0}, 0, {{2, 1}, kNoEnd},
     {S(kLeftEnd, kZero, 0, kOne), S(0, kOne, 2, kE), S(2, kE, kRightEnd, kZero), kEnd}},
    {{506, 506}, 1, {0, 1}, kNoPair, 0, {{2, 0}, kNoEnd},
     {S(kLeftEnd, kZero, 2, kE), V(1, kOne), S(2, kE, kRightEnd, kZero), kEnd}},
    {{511, 511}, 1, {0, 1}, kNoPair, 1, {kNoEnd, kNoEnd}, {S(kLeftEnd, kZero, 1, kOne), V(1, kOne), kEnd}},
    {{512, 512}, 1, {0, 1}, kNoPair, 1, {kNoEnd, kNoEnd},
     {S(kLeftEnd, kZero, 1, kOne), V(1, kOne), S(1, kOne, 2, kOne), S(2, kOne, kRightEnd, kZero), kEnd}},
    {{605, 605}, 1, {0, 1}, {2, 1}, 0, {kNoEnd, kNoEnd},
     {S(kLeftEnd, kZero, 1, kOne), V(1, kOne), S(kRightEnd, kZero, 1, kOne), kEnd}},
    {{611, 611}, 2, {1, 2}, kNoPair, 0, {kNoEnd, kNoEnd}, {S(kRightEnd, kZero, 2, kOne), S(1, kZero, 2, kOne), kEnd}},
    {{701, 701}, kLeftEnd, kNoPair, {1, 0}, 0, {kNoEnd, kNoEnd},
     {S(kLeftEnd, kZero, kPeak, kOne), S(kRightEnd, kZero, kPeak, kOne), kEnd}},
    {{711, 711}, kRightEnd, {0, 1}, kNoPair, 0, {kNoEnd, kNoEnd},
     {S(kLeftEnd, kZero, kPeak, kOne), S(kRightEnd, kZero, kPeak, kOne), kEnd}},
};
// clang-format on

const InfluenceCase* findCase(int code) {
    for (const InfluenceCase& c : kCases)
        if (c.codes[0] == code || c.codes[1] == code)
            return &c;
    return nullptr;
}

// The highest support the case names (its pairs, free ends, peak and strokes).
int highestSupport(const InfluenceCase& c) {
    int top = 0;
    auto note = [&top](signed char s) {
        if (s >= 0 && s <= 4 && s > top)
            top = s;
    };
    note(c.peak);
    note(c.left.zero);
    note(c.left.unit);
    note(c.right.zero);
    note(c.right.unit);
    for (const FreeEnd& e : c.e)
        note(e.at);
    for (const Stroke& s : c.strokes) {
        note(s.from);
        note(s.to);
    }
    return top;
}

bool hasPair(const Pair& p) {
    return p.zero != kNone;
}

// Load positions rebuilt from the profile's 3-decimal length texts.
double profilePosition(const SLoadProfilePoint* profile, int i) {
    double p = 0.0;
    for (int k = 0; k < i; ++k)
        p += ReadProfileLength(profile[k].length);
    return p;
}

// Writes the ordinate of every load point but the one on the peak; returns
// whether the peak got a label that way. anyPointMarksPeak: a point close to
// the peak counts even when its ordinate was 0.
template <class Ordinate>
void drawOrdinates(CDxfDrawing& d, int xs, int base, const SLoadProfilePoint* profile, int count,
                   bool anyPointMarksPeak, Ordinate ordinateAt) {
    bool peakLabelled = false;
    DxfPoint end{};
    for (int i = 0; i < count; ++i) {
        const SLoadProfilePoint& pt = profile[i];
        if (pt.kind == kProfileGap || pt.x == xs)
            continue;
        const double v = ordinateAt(pt.x, profilePosition(profile, i));
        const bool written = IsNonZero(v) != 0;
        if (written) {
            d.DrawDxfLine(pt.x, base, pt.x, base - static_cast<int>(kUnitDepth * v));
            d.DrawDxfText(end, pt.x, base, CDxfDrawing::FormatDxfFixed3(v), kOrdinateAlign, 1);
        }
        const bool near = pt.x >= xs - kPeakReach && pt.x <= xs + kPeakReach;
        if (near && (written || anyPointMarksPeak))
            peakLabelled = true;
    }
    if (!peakLabelled)
        d.DrawDxfText(end, xs, base, "1.000", kOrdinateAlign, 1);
}

int depth(double v) {
    return static_cast<int>(kUnitDepth * v);
}

} // namespace

void DrawSupportReactionInfluence(CDxfDrawing& d, int selector, int n, const int* supportX, BeamLine beam,
                                  const SLoadProfilePoint* profile, int count, const double* spans) {
    const int base = beam.y - kBaseDrop;
    d.DrawDxfLine(beam.left, base, beam.right, base);
    int xs = 0;
    double leftLength = 0.0;
    double rightLength = 0.0;
    if (n == 1) {
        xs = selector == 0 ? supportX[0] : supportX[1];
        leftLength = rightLength = spans[0];
    } else if (n == 2) {
        xs = supportX[1];
        leftLength = spans[0];
        rightLength = spans[1];
    } else {
        return;
    }
    const double total = SumFigureSpans(spans, n);
    const int peakY = base - depth(1.0);
    d.DrawDxfLine(xs, base, xs, peakY);
    d.DrawDxfLine(beam.left, base, xs, peakY);
    d.DrawDxfLine(beam.right, base, xs, peakY);
    drawOrdinates(d, xs, base, profile, count, true, [&](int x, double p) {
        return x < xs ? SafeDivide(p, leftLength) : SafeDivide(total - p, rightLength);
    });
}

bool IsInfluenceCodeDrawable(int code, int n) {
    const InfluenceCase* c = findCase(code);
    return c && n >= 1 && highestSupport(*c) <= n;
}

void DrawReactionInfluenceLine(CDxfDrawing& d, int /*modelCode*/, int n, const int* supportX, BeamLine beam,
                               const SLoadProfilePoint* profile, int count, const double* spans,
                               const int* /*supportFlags*/, int code) {
    const int base = beam.y - kBaseDrop;
    d.DrawDxfLine(beam.left, base, beam.right, base);
    // A code that names a support the beam does not have would read past
    // the support list: it is refused, as is a code not in the table.
    if (!IsInfluenceCodeDrawable(code, n))
        return;
    const InfluenceCase& c = *findCase(code);

    double S[5] = {};
    for (int k = 1; k <= n && k < 5; ++k)
        S[k] = S[k - 1] + spans[k - 1];
    auto pos = [&S](signed char s) { return s >= 0 && s <= 4 ? S[s] : 0.0; };
    auto xOf = [&](signed char place) {
        return place == kLeftEnd ? beam.left : place == kRightEnd ? beam.right : supportX[place];
    };
    const int xs = xOf(c.peak);

    double e[2] = {};
    for (int k = 0; k < 2; ++k) {
        if (c.e[k].at == kNone)
            continue;
        const Pair& p = c.e[k].pair == 0 ? c.left : c.right;
        e[k] = InfluenceOrdinate(pos(p.zero), pos(p.unit), pos(c.e[k].at), 0);
    }
    auto value = [&e](signed char v) { return v == kOne ? 1.0 : v == kE ? e[0] : v == kE2 ? e[1] : 0.0; };
    auto placeX = [&](signed char place) { return place == kPeak ? xs : xOf(place); };

    for (const Stroke& s : c.strokes) {
        if (s.from == kNone)
            break;
        const int x1 = placeX(s.from);
        if (s.to == kVertical) {
            d.DrawDxfLine(x1, base, x1, base - depth(value(s.fromValue)));
            continue;
        }
        d.DrawDxfLine(x1, base - depth(value(s.fromValue)), placeX(s.to), base - depth(value(s.toValue)));
    }

    const int unit = code % 100;
    const bool bySide = unit == 5 || unit == 8 || unit == 9 || unit == 10;
    auto pairNonZero = [&](const Pair& p) {
        return hasPair(p) && (IsNonZero(pos(p.zero)) || IsNonZero(pos(p.unit)));
    };
    drawOrdinates(d, xs, base, profile, count, false, [&](int x, double p) {
        const Pair* pair = nullptr;
        if (bySide)
            pair = x < xs ? &c.left : &c.right;
        else if (pairNonZero(c.left))
            pair = &c.left;
        else if (pairNonZero(c.right))
            pair = &c.right;
        if (!pair || !hasPair(*pair))
            return 0.0;
        return InfluenceOrdinate(pos(pair->zero), pos(pair->unit), p, c.clamp);
    });
}
