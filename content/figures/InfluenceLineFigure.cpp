#include "content/figures/InfluenceLineFigure.h"

#include "content/figures/FigureText.h"
#include "content/figures/InfluenceOrdinate.h"
#include "data/Numeric.h"
#include "engine/superstructure/NumericUtils.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace halvane::figure {

namespace {

// The line on its output: the output's measures, the supports at its x,
// the beam line's ends and the base line.
struct Layout : InfluenceFrame {
    const int* supportX = nullptr; // n + 1 values, the beam's ends first and last
    int n = 0;
    double left = 0.0;             // the beam line's ends
    double right = 0.0;
    double baseY = 0.0;            // the base line; ordinates are drawn below it
    double deepest = 1.0;          // the ordinate drawn unitDepth deep; 1.0 unless one reaches further
};

// ---- the code table ----

constexpr signed char kNoPlace = -1;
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
struct InfluenceStroke {
    signed char from, fromValue, to, toValue;
};
struct InfluenceCase {
    int codes[2];
    signed char peak; // support, kLeftEnd or kRightEnd
    Pair left;
    Pair right;
    int clamp;
    FreeEnd e[2];
    InfluenceStroke strokes[5];
};

constexpr Pair kNoPair{kNoPlace, kNoPlace};
constexpr FreeEnd kNoEnd{kNoPlace, 0};
constexpr InfluenceStroke V(signed char at, signed char value) {
    return {at, value, kVertical, kZero};
}
constexpr InfluenceStroke S(signed char a, signed char av, signed char b, signed char bv) {
    return {a, av, b, bv};
}
constexpr InfluenceStroke kEnd{kNoPlace, 0, kNoPlace, 0};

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
    for (const InfluenceStroke& s : c.strokes) {
        note(s.from);
        note(s.to);
    }
    return top;
}

bool hasPair(const Pair& p) {
    return p.zero != kNoPlace;
}

// Load positions rebuilt from the profile's 3-decimal length texts, so that
// the ordinates read what the load chain above them says.
double profilePosition(const SLoadProfilePoint* profile, int i) {
    double p = 0.0;
    for (int k = 0; k < i; ++k)
        p += ReadProfileLength(profile[k].length);
    return p;
}

// Where an ordinate is drawn: truncated to whole units of the output, as
// both outputs always drew them.
double ordinateY(const Layout& f, double v) {
    return f.baseY - std::trunc(f.unitDepth * (v / f.deepest));
}

// An ordinate's text: three decimals.
std::string ordinateText(double v) {
    return FigureNumber(v, 3);
}

// A label runs upward beside the stroke at x, its far end the label gap
// below the base line, a text height for each character of the text.
void label(FigureModel& m, const Layout& f, double x, std::string_view text) {
    const double run = f.textHeight * halvane::text::displayWidth(text);
    m.TieredLabel({x - f.labelOffset, f.baseY - f.labelGap - run}, text, f.textHeight, HAlign::Left, VAlign::Bottom,
                  true);
}

// Writes the ordinate of every load point but the one on the peak, then
// "1.000" on the peak unless a point near it was labelled. anyPointMarksPeak:
// a point close to the peak counts even when its ordinate was 0.
template <class Ordinate>
void addOrdinates(FigureModel& m, const Layout& f, int xs, const SLoadProfilePoint* profile, int count,
                  bool anyPointMarksPeak, Ordinate ordinateAt) {
    bool peakLabelled = false;
    for (int i = 0; i < count; ++i) {
        const SLoadProfilePoint& pt = profile[i];
        if (pt.kind == kProfileGap || pt.x == xs)
            continue;
        const double v = ordinateAt(pt.x, profilePosition(profile, i));
        const bool written = IsNonZero(v) != 0;
        if (written) {
            m.Line({double(pt.x), f.baseY}, {double(pt.x), ordinateY(f, v)});
            label(m, f, pt.x, ordinateText(v));
        }
        const bool near = pt.x >= xs - f.peakReach && pt.x <= xs + f.peakReach;
        if (near && (written || anyPointMarksPeak))
            peakLabelled = true;
    }
    if (!peakLabelled)
        label(m, f, xs, "1.000");
    m.SeparateLabels();
}

void baseLine(FigureModel& m, const Layout& f) {
    m.Line({f.left, f.baseY}, {f.right, f.baseY});
}

// Simple spans: one span with its peak on the left support for selector 0
// and on the right one otherwise, or two spans with the peak on the middle
// support; other span counts draw the base line only.
void buildSupportReactionInfluence(FigureModel& m, const Layout& f, int selector, const SLoadProfilePoint* profile,
                                   int count, const double* spans) {
    baseLine(m, f);
    if (f.supportX == nullptr || spans == nullptr)
        return;
    int xs = 0;
    double leftLength = 0.0;
    double rightLength = 0.0;
    if (f.n == 1) {
        xs = selector == 0 ? f.supportX[0] : f.supportX[1];
        leftLength = rightLength = spans[0];
    } else if (f.n == 2) {
        xs = f.supportX[1];
        leftLength = spans[0];
        rightLength = spans[1];
    } else {
        return;
    }
    const double total = SumFigureSpans(spans, f.n);
    const ModelPoint peak{double(xs), ordinateY(f, 1.0)};
    m.Line({double(xs), f.baseY}, peak);
    m.Line({f.left, f.baseY}, peak);
    m.Line({f.right, f.baseY}, peak);
    addOrdinates(m, f, xs, profile, count, true, [&](int x, double p) {
        return x < xs ? SafeDivide(p, leftLength) : SafeDivide(total - p, rightLength);
    });
}

// Coded cases: influence code = span group x 100 + unit.
void buildReactionInfluenceLine(FigureModel& m, const Layout& frame, const SLoadProfilePoint* profile, int count,
                                const double* spans, int code) {
    baseLine(m, frame);
    // A code that names a support the beam does not have would read past
    // the support list: it is refused, as is a code not in the table.
    if (frame.supportX == nullptr || spans == nullptr || !IsInfluenceCodeDrawable(code, frame.n))
        return;
    const InfluenceCase& c = *findCase(code);
    Layout f = frame;

    double S[5] = {};
    for (int k = 1; k <= f.n && k < 5; ++k)
        S[k] = S[k - 1] + spans[k - 1];
    auto pos = [&S](signed char s) { return s >= 0 && s <= 4 ? S[s] : 0.0; };
    auto xOf = [&](signed char place) {
        return place == kLeftEnd ? static_cast<int>(f.left)
               : place == kRightEnd ? static_cast<int>(f.right)
                                    : f.supportX[place];
    };
    const int xs = xOf(c.peak);

    double e[2] = {};
    for (int k = 0; k < 2; ++k) {
        if (c.e[k].at == kNoPlace)
            continue;
        const Pair& p = c.e[k].pair == 0 ? c.left : c.right;
        e[k] = InfluenceOrdinate(pos(p.zero), pos(p.unit), pos(c.e[k].at), 0);
    }
    auto value = [&e](signed char v) { return v == kOne ? 1.0 : v == kE ? e[0] : v == kE2 ? e[1] : 0.0; };
    auto placeX = [&](signed char place) { return double(place == kPeak ? xs : xOf(place)); };

    const int unit = code % 100;
    const bool bySide = unit == 5 || unit == 8 || unit == 9 || unit == 10;
    auto pairNonZero = [&](const Pair& p) {
        return hasPair(p) && (IsNonZero(pos(p.zero)) || IsNonZero(pos(p.unit)));
    };
    const auto ordinateAt = [&](int x, double p) {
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
    };
    // A free end far out over a short span reaches an ordinate of several
    // times 1.0: the line is then drawn so that its deepest ordinate takes
    // the depth of 1.0, which is all the room the figures keep for it. The
    // labels still give every ordinate.
    f.deepest = std::max({1.0, std::abs(e[0]), std::abs(e[1])});
    for (int i = 0; i < count; ++i)
        if (profile[i].kind != kProfileGap)
            f.deepest = std::max(f.deepest, std::abs(ordinateAt(profile[i].x, profilePosition(profile, i))));

    for (const InfluenceStroke& s : c.strokes) {
        if (s.from == kNoPlace)
            break;
        const double x1 = placeX(s.from);
        if (s.to == kVertical) {
            m.Line({x1, f.baseY}, {x1, ordinateY(f, value(s.fromValue))});
            continue;
        }
        m.Line({x1, ordinateY(f, value(s.fromValue))}, {placeX(s.to), ordinateY(f, value(s.toValue))});
    }

    addOrdinates(m, f, xs, profile, count, false, ordinateAt);
}

// x of a model x on the output, rounded as the output rounds its points.
int outputX(const InfluencePlacement& at, int x) {
    return static_cast<int>(std::lround(at.originX + at.scale * x));
}

} // namespace

bool IsInfluenceCodeDrawable(int code, int n) {
    const InfluenceCase* c = findCase(code);
    return c && n >= 1 && highestSupport(*c) <= n;
}

bool LayOutInfluence(const ReactionInfluence& line, const InfluencePlacement& at, const InfluenceFrame& frame,
                     FigureModel& out) {
    out.Clear();
    const int n = static_cast<int>(line.spans.size());
    if (n < 1 || line.supportX.size() != line.spans.size() + 1)
        return false;
    std::vector<int> supportX(line.supportX.size());
    for (std::size_t i = 0; i < supportX.size(); ++i)
        supportX[i] = outputX(at, line.supportX[i]);
    std::vector<SLoadProfilePoint> profile = line.profile;
    for (SLoadProfilePoint& p : profile)
        p.x = outputX(at, p.x);
    const Layout f{frame, supportX.data(), n, double(supportX.front()), double(supportX.back()),
                   at.beamY - frame.baseDrop};
    const int count = static_cast<int>(profile.size());
    if (line.coded)
        buildReactionInfluenceLine(out, f, profile.data(), count, line.spans.data(), line.code);
    else
        buildSupportReactionInfluence(out, f, line.code, profile.data(), count, line.spans.data());
    return true;
}

} // namespace halvane::figure
