/*
 * Turns spans and loads into a drawing of a loaded beam. BuildBeamDiagram checks the input, sorts
 * a copy of the loads, places the supports, draws the span chain and supports, and then has the
 * loads turned into a profile of points that the drawing helpers walk. Arbitrary loads get
 * numbered names that merge when they crowd; the other namings get values or fixed names. The
 * support positions and the profile stay in the plan, which AddBeamInfluence reads afterwards, so
 * it must follow a build with the same spans.
 */
#include "content/figures/BeamDiagramFigure.h"

#include "content/figures/FigureText.h"
#include "data/Numeric.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <string>
#include <utility>

namespace halvane::figure {

namespace {

constexpr double kH = kBeamDiagramTextHeight;
constexpr double kLoadHeight = 120.0;  // drawn height of the greatest intensity
// Both chains are laid out from the beam line, so their offsets must differ or they would fall on
// each other.
constexpr double kSpanChainOffset = 300.0;
constexpr double kLoadChainOffset = 220.0;
constexpr double kTriangleHalfWidth = 10.0;
constexpr double kTriangleHeight = 20.0;
constexpr double kNearGap = 5.0;       // between an anchor and a text beside it
constexpr double kFarGap = 15.0;
constexpr double kTextOffset = 8.0;    // between an anchor and a text above or below it
constexpr double kArrowStep = 20.0;
// Reach of the merge box to each side of a label's anchor, so the box is 26 wide and 26 high.
constexpr double kMergeBox = 13.0;
constexpr double kNamedPairThreshold = 30000.0;
constexpr double kNamedDeadThreshold = 10000.0;

// The decimals default to 0 in the input, so a caller that forgets to set them is stopped here in
// builds with asserts on.
std::string valueText(double v, const BeamDiagramInput& in) {
    assert(in.valueDecimals > 0 && "the caller gives the decimals of its records' units");
    return FigureNumber(v, in.valueDecimals);
}

// Where a support letter stands beside its support.
enum class LetterPlace : uint8_t { Left, Right, BelowLeft, BelowRight };

// A support name waiting to be drawn; support is an index into the plan's supportX.
struct Letter {
    int support;
    const char* text;
    LetterPlace place;
};

// What a beam model changes at its supports: leftOut suppresses the triangle at that index, and
// letters has room for two names.
struct SupportMarks {
    bool leftOut[kMaxBeamDiagramSpans + 1] = {};
    Letter letters[2] = {};
    int letterCount = 0;
};

// Does not check for room: a model may add at most two letters.
void addLetter(SupportMarks& m, int support, const char* text, LetterPlace place) {
    m.letters[m.letterCount++] = {support, text, place};
}

// Left-out supports and letters of a model; only asked when support marks
// are on.
SupportMarks supportMarks(BeamLoadNaming naming, int code, int n) {
    SupportMarks m;
    const bool cantilever = code == 100 || code == 103 || code == 300 || code == 303;
    const bool overhangFirst = code == 104 || code == 304;
    const bool overhangLast = code == 105 || code == 305;
    // The pile figures draw the overhang letters of the main girder only.
    const bool overhangLetters = naming != BeamLoadNaming::PileReaction || code < 300;
    // Models resting on both ends: A stands left of the first support and B right of the last,
    // level with the beam.
    if ((code >= 0 && code <= 98) || code == 101 || code == 102 || (code >= 200 && code <= 299)) {
        addLetter(m, 0, "A", LetterPlace::Left);
        addLetter(m, n, "B", LetterPlace::Right);
    } else if (cantilever) {
        // With one span this removes both triangles; the letter A, where wanted, still stands at
        // the right end.
        m.leftOut[0] = m.leftOut[1] = true;
        if (overhangLetters)
            addLetter(m, n, "A", LetterPlace::BelowLeft);
    } else if (overhangFirst) {
        m.leftOut[0] = true;
        if (overhangLetters) {
            addLetter(m, 1, "A", LetterPlace::BelowLeft);
            addLetter(m, n, "B", LetterPlace::BelowRight);
        }
    } else if (overhangLast) {
        // Support 2 is the right end of a two-span model, so the overhang's free end gets no
        // triangle, and the letters go to supports 0 and 1.
        m.leftOut[2] = true;
        if (overhangLetters) {
            addLetter(m, 0, "A", LetterPlace::BelowLeft);
            addLetter(m, 1, "B", LetterPlace::BelowRight);
        }
    } else if (code == 401 || code == 501 || code == 601) {
        // The models from here on leave out end supports but name none.
        m.leftOut[0] = true;
    } else if (code == 502 || code == 602) {
        m.leftOut[n] = true;
    } else if (code == 503 || code == 603) {
        m.leftOut[0] = m.leftOut[n] = true;
    }
    // A code matched by no branch comes back with empty marks: every triangle is drawn and no
    // letter.
    return m;
}

// The 0-based pile number shown at support i of a girder-support model, or
// -1 for none.
int pileNumber(int code, int i, int pileCount) {
    // The code carries the first pile: with code 203, support 1 gives 1 + 203 - 200 = 4.
    if (code >= 200 && code <= 299)
        return i + code - 200;
    switch (code) {
    case 300: return i > 0 ? 0 : -1;
    case 303: return i > 0 ? pileCount - 1 : -1;
    case 304: return i > 0 ? i - 1 : -1;
    // The last two piles, under the first two supports: with 6 piles, supports 0 and 1 give 4 and
    // 5, and support 2 gives none. With pileCount left at 0 the results are negative, which the
    // caller takes as no number.
    case 305: return i <= 1 ? pileCount - 2 + i : -1;
    case 401: return i > 0 ? i - 1 : -1;
    default: return -1;
    }
}

// Left letters are right-aligned and right letters left-aligned, so a longer text grows away from
// the support.
void drawLetter(FigureModel& m, double x, const Letter& l) {
    switch (l.place) {
    case LetterPlace::Left: m.Text({x - kNearGap, 0}, l.text, kH, HAlign::Right, VAlign::Middle); break;
    case LetterPlace::Right: m.Text({x + kFarGap, 0}, l.text, kH, HAlign::Left, VAlign::Middle); break;
    case LetterPlace::BelowLeft: m.Text({x - kNearGap, -kTextOffset}, l.text, kH, HAlign::Right, VAlign::Top); break;
    case LetterPlace::BelowRight: m.Text({x + kFarGap, -kTextOffset}, l.text, kH, HAlign::Left, VAlign::Top); break;
    }
}

// The support triangles of the beam, the girder or pile numbers under them
// and the letters of the supports a figure names.
// The number marks are returned to be drawn after everything else.
struct NumberMarks {
    struct Mark {
        int x;
        int value;
    };
    // A support adds at most one mark, so one slot per support is enough.
    Mark marks[kMaxBeamDiagramSpans + 1] = {};
    int count = 0;
};

// Draws triangles, then numbers, support by support, and the letters last. Number marks for
// arbitrary loads are only collected in numbers, for the caller to draw.
void drawSupports(FigureModel& m, const BeamDiagramPlan& plan, const BeamDiagramInput& in, NumberMarks& numbers) {
    const int code = in.code;
    const int n = in.n;
    SupportMarks marks;
    // These two codes keep all their triangles and get no letters, even with supportMarks on.
    const bool reactionModel = code == 500 || code == 600;
    if (in.supportMarks && !reactionModel)
        marks = supportMarks(in.naming, code, n);
    for (int i = 0; i <= n; ++i) {
        const double x = plan.supportX[i];
        // Only the triangle is skipped here. The number below is still handled, so code 300 shows
        // its pile number at a support that has no triangle.
        if (!marks.leftOut[i]) {
            // The apex touches the beam line and is repeated as the fourth point to close the
            // outline.
            const ModelPoint triangle[4] = {
                {x, 0}, {x - kTriangleHalfWidth, -kTriangleHeight}, {x + kTriangleHalfWidth, -kTriangleHeight}, {x, 0}};
            m.Polyline(triangle, 4);
        }
        // The number is the code plus the support index: code 3 puts 3, 4 and so on under the
        // supports.
        if (code >= 0 && code <= 98) {
            m.Text({x, -kTriangleHeight - kTextOffset}, CircledNumber(code + i), kH, HAlign::Centre, VAlign::Top);
            continue;
        }
        const int number = pileNumber(code, i, in.pileCount);
        if (number < 0 || !((code >= 200 && code <= 305) || code == 401))
            continue;
        if (in.naming == BeamLoadNaming::Arbitrary) {
            numbers.marks[numbers.count++] = {plan.supportX[i], number};
            continue;
        }
        if (code == 401)
            m.Text({x + 10, -kTriangleHeight - kTextOffset}, RomanNumeral(number), kH, HAlign::Centre, VAlign::Top);
        else
            m.Text({x, -2 * kTriangleHeight}, RomanNumeral(number), kH, HAlign::Centre, VAlign::Middle);
    }
    for (int k = 0; k < marks.letterCount; ++k)
        drawLetter(m, plan.supportX[marks.letters[k].support], marks.letters[k]);
}

// n spans have n + 1 chain points. The labels come from the input spans, not from the drawn
// distances, so rounding of the support positions does not show in them.
void spanChain(FigureModel& m, const BeamDiagramPlan& plan, const BeamDiagramInput& in) {
    double x[kMaxBeamDiagramSpans + 1];
    std::string labels[kMaxBeamDiagramSpans];
    for (int i = 0; i <= in.n; ++i)
        x[i] = plan.supportX[i];
    const int decimals = in.naming == BeamLoadNaming::Arbitrary ? 2 : 3;
    for (int i = 0; i < in.n; ++i)
        labels[i] = FigureNumber(in.spans[i], decimals);
    m.DimensionChain({0, 0}, x, in.n + 1, labels, kSpanChainOffset, kH);
}

// The loads' extents as a second chain, one label per distinct point of the
// profile.
void loadChain(FigureModel& m, const SLoadProfilePoint* profile, int count) {
    // Needs at least one point, since the first is taken unchecked; the caller's test on the count
    // sees to that.
    double x[kMaxProfilePoints];
    std::string labels[kMaxProfilePoints];
    int k = 0;
    x[k++] = profile[0].x;
    for (int i = 1; i < count; ++i) {
        if (profile[i].x == x[k - 1])
            continue;
        // The length of a stretch is read from the last point before it. With points at x 0, 100,
        // 100 and 200, the chain has three points, and its labels come from points 0 and 2. The
        // strnlen bound keeps the read inside the field when the text fills it without a
        // terminator.
        labels[k - 1].assign(profile[i - 1].length, strnlen(profile[i - 1].length, kProfileLengthSize));
        x[k++] = profile[i].x;
    }
    m.DimensionChain({0, 0}, x, k, labels, kLoadChainOffset, kH);
}

// Calls draw(start, end, load number) for each distributed load of the
// profile: from a point that is not a gap to the next point that is not a
// support under the load.
template <class Draw>
void forEachDistributedLoad(const SLoadProfilePoint* profile, int count, Draw draw) {
    int number = 0;
    for (int i = 0; i < count;) {
        // Gaps take no load number, so numbering runs on across them.
        if (profile[i].kind == kProfileGap) {
            ++i;
            continue;
        }
        // Supports beneath a load do not split it: a start, one support and an end make a single
        // load, drawn from the first point to the third.
        int e = i + 1;
        while (e < count && profile[e].kind == kProfileSupportUnderLoad)
            ++e;
        // A start with no end point left in the profile draws nothing.
        if (e >= count)
            break;
        draw(profile[i], profile[e], ++number);
        // The end point is used up with its load; the next load begins at a point of its own, even
        // at the same x.
        i = e + 1;
    }
}

// Without a scale the loads lie flat, whatever their intensity (which may
// then not be a number).
double heightOf(const SLoadProfilePoint& p, double sq) {
    // Heights are cut to whole units: a scale of 0.6 and an intensity of 33 give 19.8, drawn as
    // 19.
    return sq == 0.0 ? 0.0 : static_cast<double>(static_cast<int>(sq * p.intensity));
}

// A load's left edge is left out where it continues the previous load at the
// same x without dropping below its end.
template <class Draw>
void forEachLoadWithEdge(const SLoadProfilePoint* profile, int count, double sq, Draw draw) {
    bool havePrevious = false;
    ModelPoint previousEnd{};
    forEachDistributedLoad(profile, count, [&](const SLoadProfilePoint& s, const SLoadProfilePoint& e, int number) {
        const ModelPoint t0{double(s.x), heightOf(s, sq)};
        const ModelPoint t1{double(e.x), heightOf(e, sq)};
        // After a load ending at height 60, one starting at the same x with height 80 loses its
        // left edge, while one starting at 40 gets its own.
        const bool continues = havePrevious && t0.x == previousEnd.x && t0.y >= previousEnd.y;
        draw(s, e, t0, t1, !continues, number);
        havePrevious = true;
        previousEnd = t1;
    });
}

// A load edge standing on the beam: an arrow down to it where the load has
// height, a plain line where it lies flat.
void loadEdge(FigureModel& m, double x, double top, double overshoot) {
    // An arrow of no height would have no room for its head, so a flat load gets a short upright
    // line of the overshoot's length.
    if (top != 0.0)
        m.Arrow({x, top + overshoot}, {x, 0});
    else
        m.Line({x, 0}, {x, overshoot});
}

// A load name held back until all loads are drawn, so that crowded names can be joined first.
struct Label {
    ModelPoint at;
    std::string text;
    bool beside;   // right of a point load's top, else centred over the load
};

// Labels whose anchors fall within a small box of an earlier one (left and
// lower bounds inclusive) are appended to it after the separator "`,".
void mergeLabels(Label* labels, int& count) {
    for (int i = 0; i < count; ++i) {
        // The box stays on the first label's anchor while texts are added. At one height, anchors
        // at x 0, 10 and 20 join the first two only, since 20 lies outside the box round 0.
        const ModelPoint a = labels[i].at;
        for (int j = i + 1; j < count;) {
            const ModelPoint b = labels[j].at;
            const bool inside = b.x >= a.x - kMergeBox && b.x < a.x + kMergeBox && b.y >= a.y - kMergeBox &&
                                b.y < a.y + kMergeBox;
            if (!inside) {
                ++j;
                continue;
            }
            labels[i].text += "`,";
            labels[i].text += labels[j].text;
            // Closes the hole and keeps the order. j stays put, because the next label has just
            // moved into its place.
            std::move(labels + j + 1, labels + count, labels + j);
            --count;
        }
    }
}

void arbitraryLoads(FigureModel& m, const SLoadProfilePoint* profile, int count, bool pointLoads, double sq) {
    constexpr double kOvershoot = 5.0;
    // No load makes more than one label and each uses at least one profile point, so this size is
    // enough.
    Label labels[kMaxProfilePoints];
    int labelCount = 0;
    if (pointLoads) {
        int number = 0;
        for (int i = 0; i < count; ++i) {
            const SLoadProfilePoint& p = profile[i];
            if (p.kind == kProfileGap)
                continue;
            const double top = heightOf(p, sq);
            loadEdge(m, p.x, top, kOvershoot);
            labels[labelCount++] = {{double(p.x), top}, "P" + std::to_string(++number), true};
        }
    } else {
        forEachLoadWithEdge(profile, count, sq, [&](const SLoadProfilePoint&, const SLoadProfilePoint&, ModelPoint t0,
                                                     ModelPoint t1, bool leftEdge, int number) {
            // The right edge is drawn for each load, the left one only where the load before it
            // has not already supplied it.
            if (leftEdge)
                loadEdge(m, t0.x, t0.y, kOvershoot);
            loadEdge(m, t1.x, t1.y, kOvershoot);
            m.LoadArrows({t0.x, 0}, t0, {t1.x, 0}, t1, kArrowStep);
            // The anchor is the middle of the load's top, also when it slopes: end heights of 120
            // and 60 give 90.
            labels[labelCount++] = {{(t0.x + t1.x) / 2, (t0.y + t1.y) / 2}, "Q" + std::to_string(number), false};
        });
    }
    // Must wait until all labels are in and run before any text is drawn, as merging compares each
    // anchor with the later ones.
    mergeLabels(labels, labelCount);
    for (int i = 0; i < labelCount; ++i) {
        const Label& l = labels[i];
        if (l.beside)
            m.Text({l.at.x + kFarGap, l.at.y + kTextOffset}, l.text, kH, HAlign::Left, VAlign::Bottom);
        else
            m.Text({l.at.x, l.at.y + kTextOffset}, l.text, kH, HAlign::Centre, VAlign::Bottom);
    }
}

void labelAbove(FigureModel& m, ModelPoint at, const std::string& text) {
    m.Text({at.x, at.y + kTextOffset}, text, kH, HAlign::Centre, VAlign::Bottom);
}

// An explicit load symbol wins over the intensity, whatever namedByIntensity says.
std::string uniformName(double v, const BeamDiagramInput& in) {
    if (in.loadSymbol == kDeadLoadSymbol)
        return "Qd1";
    if (in.loadSymbol == kHandrailLoadSymbol)
        return "P1, P2";
    // The higher threshold must be tested first: 40000 passes both tests and would otherwise be
    // named "Qd1".
    if (in.namedByIntensity && v > kNamedPairThreshold)
        return "P1, P2";
    if (in.namedByIntensity && v > kNamedDeadThreshold)
        return "Qd1";
    return valueText(v, in);
}

void valuedLoads(FigureModel& m, const SLoadProfilePoint* profile, int count, const BeamDiagramInput& in,
                 double sq) {
    constexpr double kOvershoot = 10.0;
    if (in.pointLoads) {
        for (int i = 0; i < count; ++i) {
            const SLoadProfilePoint& p = profile[i];
            if (p.kind == kProfileGap)
                continue;
            const double top = heightOf(p, sq);
            loadEdge(m, p.x, top, kOvershoot);
            // Above the arrow's tail, clear of its head however short it is.
            labelAbove(m, {double(p.x), top + kOvershoot}, valueText(p.intensity, in));
        }
        return;
    }
    // The edges stop short of the load line, under its label.
    forEachLoadWithEdge(profile, count, sq, [&](const SLoadProfilePoint& s, const SLoadProfilePoint& e, ModelPoint t0,
                                                 ModelPoint t1, bool leftEdge, int) {
        if (leftEdge)
            m.Line({t0.x, 0}, {t0.x, t0.y - kOvershoot});
        m.Line({t1.x, 0}, {t1.x, t1.y - kOvershoot});
        // Equal within tolerance counts as uniform and gets one label at the middle; only this
        // branch can use a fixed name instead of a value.
        if (CompareTol(s.intensity, e.intensity) == 0) {
            labelAbove(m, {(t0.x + t1.x) / 2, (t0.y + t1.y) / 2}, uniformName(s.intensity, in));
        } else {
            // An end with zero intensity gets no label, so a triangular load shows just the value
            // of its high end.
            if (IsNonZero(s.intensity))
                labelAbove(m, t0, valueText(s.intensity, in));
            if (IsNonZero(e.intensity))
                labelAbove(m, t1, valueText(e.intensity, in));
        }
        m.LoadArrows({t0.x, 0}, t0, {t1.x, 0}, t1, kArrowStep);
    });
}

} // namespace

// The naming matters only below 500: code 304 takes the coded line in a pile figure and the simple
// one elsewhere.
bool UsesCodedInfluenceLine(int code, BeamLoadNaming naming) {
    if (code >= 500)
        return true;
    return naming == BeamLoadNaming::PileReaction && (code == 303 || code == 304 || code == 305 || code == 401);
}

bool BuildBeamDiagram(FigureModel& m, BeamDiagramPlan& plan, const BeamDiagramInput& in) {
    // Model and plan are emptied before any check, so a refused input leaves nothing of an earlier
    // diagram behind.
    m.Clear();
    plan = BeamDiagramPlan{};
    // The upper limit on n also protects the fixed arrays of supports, chain points and marks used
    // further on.
    if (in.spans == nullptr || in.n < 1 || in.n > kMaxBeamDiagramSpans)
        return false;
    const double total = SumFigureSpans(in.spans, in.n);
    // The total is the divisor of the horizontal scale below, so it must be clearly above zero.
    if (CompareTol(total, 0.0) <= 0)
        return false;
    plan.n = in.n;
    plan.total = total;

    // The chain measures each load from the one before it: loads out of
    // order would give negative lengths.
    SBeamLoad loads[kMaxBeamLoads];
    // A missing list counts as no loads, and the beam is still drawn with its supports.
    const int loadCount = in.loads == nullptr ? 0 : BoundBeamLoadCount(in.loadCount);
    std::copy(in.loads, in.loads + loadCount, loads);
    // The sort is stable so that loads with the same start keep the caller's order.
    std::stable_sort(loads, loads + loadCount, [](const SBeamLoad& a, const SBeamLoad& b) { return a.start < b.start; });

    // Drawing units per metre: a width of 590 over 29.5 m gives 20.
    const double sx = in.width / total;
    plan.supportX[0] = 0;
    for (int i = 1; i < in.n; ++i)
        plan.supportX[i] = plan.supportX[i - 1] + static_cast<int>(sx * in.spans[i - 1]);
    // Each step above is cut to whole units, so the last support is set to the width directly.
    // Three spans of 10 m on 590 give 0, 196, 392 and 590; adding up the steps would end at 588,
    // short of the beam line.
    plan.supportX[in.n] = in.width;

    m.Line({0, 0}, {double(in.width), 0});
    if (in.fixedRightEnd)
        m.Line({double(in.width), double(-in.wallBelow)}, {double(in.width), double(in.wallAbove)});
    spanChain(m, plan, in);
    NumberMarks numbers;
    drawSupports(m, plan, in, numbers);

    // Starting from 0, negative intensities never raise the maximum, and neither does a value that
    // is not a number, since its comparison fails.
    double qmax = 0.0;
    for (int i = 0; i < loadCount; ++i)
        qmax = std::max({qmax, loads[i].startIntensity, loads[i].endIntensity});
    // The wanted scale makes the greatest intensity 120 high, for example 0.5 for 240;
    // DrawableLoadScale decides on the scale actually used.
    const double sq = DrawableLoadScale(loads, loadCount, SafeDivide(kLoadHeight, qmax), kLoadHeight);

    const int* X = plan.supportX;
    SLoadProfilePoint* profile = plan.profile;
    const bool arbitrary = in.naming == BeamLoadNaming::Arbitrary;
    int count = 0;
    if (loadCount > 0) {
        if (arbitrary)
            count = in.pointLoads ? BuildPointLoadProfile(profile, loads, loadCount, X, in.n, 0, sx, total, in.spans)
                                  : BuildDistributedLoadProfile(profile, loads, loadCount, X, in.n, 0, sx, total,
                                                                in.spans);
        else
            count = in.pointLoads
                        ? BuildPointProfileAtSupports(profile, loads, loadCount, X, in.n, 0, sx, total, in.spans)
                        : BuildDistributedProfileAtSupports(profile, loads, loadCount, X, in.n, 0, sx, total,
                                                            in.spans);
    }
    plan.profileCount = count;
    if (count > 0) {
        // With two spans there are three supports, so the chain needs at least four profile
        // points.
        if (!arbitrary && count > in.n + 1)
            loadChain(m, profile, count);
        // Without a positive intensity no load is drawn, but the profile stays in the plan, so an
        // influence line can still be added.
        if (qmax > 0.0) {
            if (arbitrary)
                arbitraryLoads(m, profile, count, in.pointLoads, sq);
            else
                valuedLoads(m, profile, count, in, sq);
        }
    }
    // Runs once the texts are in place. The number marks are added after it, so it cannot take
    // them into account.
    m.SeparateLabels();
    for (int k = 0; k < numbers.count; ++k)
        m.NumberMark({double(numbers.marks[k].x), -kNumberMarkDrop}, numbers.marks[k].value, kNumberMarkReach);
    // A beam without loads is a success too; false is kept for unusable spans.
    return true;
}

// spans must hold at least plan.n values, the ones the diagram was built from.
void AddBeamInfluence(FigureModel& m, const BeamDiagramPlan& plan, const double* spans, bool coded, int code) {
    if (plan.profileCount == 0)
        return;
    ReactionInfluence line;
    line.coded = coded;
    line.code = code;
    // One more support than spans. The plan's arrays are copied, so the plan can be reused or
    // dropped afterwards.
    line.supportX.assign(plan.supportX, plan.supportX + plan.n + 1);
    line.spans.assign(spans, spans + plan.n);
    line.profile.assign(plan.profile, plan.profile + plan.profileCount);
    m.HangInfluence(std::move(line));
}

} // namespace halvane::figure
