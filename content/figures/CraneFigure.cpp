/*
 * Draws the crane views from fixed layout coordinates, with the record supplying the dimension
 * texts and, in some views, the relative sizes. Each builder wraps the model in a SchematicSheet,
 * places its lines, loads and dimensions, separates the labels after the last text and returns the
 * fixed sheet size of its view. The small helpers at the top bring the case number, axle count and
 * spacings into range first, since the builders use them as array indices and coordinates. Nothing
 * is kept between calls except two constant empty load cases.
 */
#include "content/figures/CraneFigure.h"

#include "content/figures/SchematicSheet.h"
#include "data/CommonRecords.h"
#include "data/Numeric.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace halvane::figure {

namespace {

// The result indexes the four-entry label table of the side view, so it must stay within 0 to 3:
// -1 becomes 0 and 7 becomes 3.
int boundedCase(int craneCase) { return std::clamp(craneCase, 0, 3); }

// A check without prepared cases reads every load as nothing.
const SCrawlerLoadCase& crawlerCase(const SheetConditions& c) {
    // Static because a reference to it is returned; a local object would be gone when the caller
    // reads it.
    static const SCrawlerLoadCase kNone{};
    return c.crawlerCase != nullptr ? *c.crawlerCase : kNone;
}

const STruckLoadCase& truckCase(const SheetConditions& c) {
    static const STruckLoadCase kNone{};
    return c.truckCase != nullptr ? *c.truckCase : kNone;
}

// The lower bound keeps x[n - 1] valid, the upper one keeps the loops inside the arrays of
// kMaxTruckAxles entries.
int axleCount(const STruckCrane& crane) { return std::clamp(crane.axleCount, 1, kMaxTruckAxles); }

// A spacing of a damaged record that is not a number counts as none.
double spacingOf(const STruckCrane& crane, int i) {
    const double s = crane.axleSpacing[i];
    return std::isfinite(s) ? s : 0.0;
}

// The axles between left and right, spaced as the crane's axle spacings with
// the whole length drawn as width units: the first at left, the last at
// right, a single axle in the middle. Spacings that sum to nothing put the
// inner axles at left; none stands outside the two ends.
void placeAxles(const STruckCrane& crane, int n, int left, int right, int width, int* x) {
    if (n == 1) {
        x[0] = (left + right) / 2;
        return;
    }
    double total = 0.0;
    for (int i = 0; i + 1 < n; ++i)
        total += spacingOf(crane, i);
    // Spacings of 1 and 3 between 30 and 800 give k = 770 / 4 = 192.5, so the middle axle stands
    // at 30 + 192.5, cut to 222.
    const double k = SafeDivide(width, total);
    x[0] = left;
    // The clamp comes before the conversion to int, so a negative or huge spacing is already back
    // between the ends when it is cut to a whole unit.
    for (int i = 1; i + 1 < n; ++i)
        x[i] = static_cast<int>(std::clamp(x[i - 1] + k * spacingOf(crane, i - 1), double(left), double(right)));
    // Set directly, not by adding spacings, so the units cut off on the way cannot leave the last
    // axle short of the right end.
    x[n - 1] = right;
}

// Fills n - 1 labels and none for a single axle. The text shows the recorded spacing itself, not
// the replacement that spacingOf gives for placing.
void spacingLabels(const STruckCrane& crane, int n, std::string* labels) {
    for (int i = 0; i + 1 < n; ++i)
        labels[i] = SchematicSheet::Fixed(crane.axleSpacing[i], 3);
}

std::string axleName(int i) { return "p" + std::to_string(i + 1); }

} // namespace

// ---------------------------------------------------------------------------
// Crawler crane

SheetSize BuildCrawlerSide(FigureModel& m, const SCrawlerCrane&, int craneCase,
                           const SheetConditions&, bool caption) {
    SchematicSheet s(m);
    const int c = boundedCase(craneCase);
    static constexpr const char* kLabels[] = {"q", "　q(z)", "qi", "　qi(z)"};
    // Running and side lifting have an even pressure along the track, front and oblique lifting a
    // triangular one with a z axis below it. The block heights are fixed; no load value is read
    // here.
    if (c == 0 || c == 2) {
        s.LoadBlock(150, 200, 150, 260, 550, 200, 550, 260, Head::Down, 20);
        s.TextBeside(150, 260, 550, 260, kLabels[c], kSheetAbove, -1);
    } else {
        // The pressure falls to nothing at the track's front end.
        s.LoadBlock(150, 170, 150, 270, 550, 170, 550, 170, Head::Down, 20);
        s.TextBeside(150, 270, 550, 270, kLabels[c], kSheetAbove, -1);
        s.Line(150, 170, 150, 120);
        s.Line(550, 120, 150, 120);
        s.ArrowHead(550, 120, Head::Right);
        s.Text(550, 120, "＋", kSheetFarAfter, 0);
        s.TextBeside(150, 120, 550, 120, "z", kSheetAbove, -1);
    }
    if (caption)
        s.Caption(0, 60, 750, "側面図");
    m.SeparateLabels();
    return {750, 350};
}

SheetSize BuildCrawlerPlan(FigureModel& m, const SCrawlerCrane& crane, int craneCase,
                           const SheetConditions& conditions, bool caption) {
    SchematicSheet s(m);
    const int c = boundedCase(craneCase);
    const bool lines = conditions.crawlerLines;
    // Each y is the centre line of a track. In line mode the track is just that line; otherwise it
    // is a band 20 to either side, with cross strokes every 20 units.
    for (int y : {470, 210}) {
        if (lines) {
            s.Line(150, y, 550, y);
            continue;
        }
        s.Line(150, y + 20, 550, y + 20);
        s.Line(550, y + 20, 550, y - 20);
        s.Line(550, y - 20, 150, y - 20);
        s.Line(150, y - 20, 150, y + 20);
        for (int x = 170; x <= 550; x += 20)
            s.Line(x, y + 20, x, y - 20);
    }
    s.Dimension(kDimensionLeft, 100, SchematicSheet::Fixed(crane.shoeSpacing, 2), 150, 470, 150, 210);

    const SCrawlerLoadCase& lc = crawlerCase(conditions);
    // Front and oblique lifting take their contact length from the prepared case, entries 2 and 9;
    // running and side lifting have the full tumbler distance.
    const double length = c == 1 ? lc[2] : c == 3 ? lc[9] : crane.tumblerDistance;
    // The dimension starts from the lower track's underside: its centre line at 210 in line mode,
    // or the band's edge 20 below.
    const int y = lines ? 210 : 190;
    s.Dimension(kDimensionBelow, 100, SchematicSheet::Fixed(length, 2), 150, y, 550, y);
    if (!lines)
        s.Dimension(kDimensionLeft, 50, SchematicSheet::Fixed(crane.shoeWidth, 2), 150, 490, 150, 450);
    if (caption)
        s.Caption(100, 50, 650, "平面図");
    m.SeparateLabels();
    return {750, 550};
}

SheetSize BuildCrawlerSection(FigureModel& m, const SCrawlerCrane&, int craneCase,
                              const SheetConditions& conditions, bool caption) {
    SchematicSheet s(m);
    const int c = boundedCase(craneCase);
    const bool lines = conditions.crawlerLines;
    const SCrawlerLoadCase& lc = crawlerCase(conditions);
    // Two tracks of one load, or q1 and q2 apart; "(z)" where the loads are
    // per unit length across the track.
    const bool perWidth = c == 1 || c == 3;
    const char* labels[2] = {perWidth ? "q(z)" : "q", perWidth ? "q(z)" : "q"};
    // The x where each track's load begins; the loads end at kBase = 200, so 100 draws a length of
    // 100 and 150 one of 50. Entry 0 is the upper track with q1, entry 1 the lower with q2.
    int reach[2] = {100, 100};
    if (c >= 2) {
        labels[0] = perWidth ? "q1(z)" : "q1";
        labels[1] = perWidth ? "q2(z)" : "q2";
        const double q1 = c == 2 ? lc[6] : lc[12];
        const double q2 = c == 2 ? lc[7] : lc[13];
        // Only which load is greater is drawn, not the ratio: q1 = 80 and q2 = 50 shorten the
        // lower track's load to half length. Loads equal within the tolerance keep the same
        // length.
        const int order = CompareTol(q1, q2);
        if (order > 0)
            reach[1] = 150;
        else if (order < 0)
            reach[0] = 150;
    }
    constexpr int kBase = 200;
    const int tracks[2] = {470, 210};
    for (int t = 0; t < 2; ++t) {
        const int y = tracks[t];
        const int left = reach[t];
        if (lines) {
            // A line load: its arrow from the load's end to the base, where
            // a head alone would leave the track's load unseen.
            s.Line(left, y, kBase, y);
            s.ArrowHead(kBase, y, Head::Right);
            s.Text(left, y, labels[t], kSheetAbove, 1);
            continue;
        }
        s.LoadBlock(kBase, y + 20, left, y + 20, kBase, y - 20, left, y - 20, Head::Right, 20);
        s.TextBeside(left, y + 20, left, y - 20, labels[t], kSheetAbove, 1);
    }
    if (caption)
        s.Caption(80, 50, 200, "断面図");
    m.SeparateLabels();
    return {750, 550};
}

// ---------------------------------------------------------------------------
// Truck crane

SheetSize BuildTruckCraneFront(FigureModel& m, const STruckCrane& crane, bool caption) {
    SchematicSheet s(m);
    for (int x : {30, 150}) {
        s.LoadArrow(x, 150, 250);
        s.Text(x, 250, "pi", kSheetAbove, 0);
    }
    s.Line(30, 150, 150, 150);
    s.Dimension(kDimensionBelow, 70, SchematicSheet::Fixed(crane.treadWidth, 3), 30, 150, 150, 150);
    if (caption)
        s.Caption(0, 60, 180, "正面図");
    m.SeparateLabels();
    return {180, 300};
}

SheetSize BuildTruckCraneSide(FigureModel& m, const STruckCrane& crane, const SheetConditions& conditions,
                              bool caption) {
    SchematicSheet s(m);
    const int n = axleCount(crane);
    int x[kMaxTruckAxles];
    // The ends 30 and 800 match the width of 770, so the spacings fill the whole base line.
    placeAxles(crane, n, 30, 800, 770, x);

    const STruckLoadCase& lc = truckCase(conditions);
    // Starting from 0 with the running value as first argument, std::max passes over a load that
    // is not a number. Loads of 50 and 100 then give scale 1 and shafts up to 200 and 250.
    double largest = 0.0;
    for (int i = 0; i < n; ++i)
        largest = std::max(largest, lc[i]);
    // No load at all: the axles stand without shafts.
    const double scale = SafeDivide(100.0, largest);

    SheetPoint points[kMaxTruckAxles];
    for (int i = 0; i < n; ++i) {
        // A load that is not a number gets no shaft.
        const double length = scale * lc[i];
        const int top = 150 + (std::isfinite(length) ? static_cast<int>(length) : 0);
        s.ArrowHead(x[i], 150, Head::Down);
        // Without a shaft the head still marks the axle, and its name sits at the head's level of
        // 150.
        if (top != 150)
            s.Line(x[i], 150, x[i], top);
        s.Text(x[i], top, axleName(i), kSheetAbove, 0);
        points[i] = {x[i], 150};
    }
    // A single axle stands in the middle and has no second point to draw to, so the base line
    // takes the full width instead.
    s.Line(n == 1 ? 30 : x[0], 150, n == 1 ? 800 : x[n - 1], 150);
    std::string labels[kMaxTruckAxles - 1];
    spacingLabels(crane, n, labels);
    s.DimensionChain(kDimensionBelow, 70, labels, points, n);
    if (caption)
        s.Caption(0, 60, 830, "側面図");
    m.SeparateLabels();
    return {830, 300};
}

SheetSize BuildTruckCranePlan(FigureModel& m, const STruckCrane& crane, bool caption) {
    SchematicSheet s(m);
    const int n = axleCount(crane);
    int x[kMaxTruckAxles];
    placeAxles(crane, n, 170, 1100, 950, x);

    // Found as in the side view: starting at 0 leaves out negative widths and those that are not
    // numbers.
    double widest = 0.0;
    for (int i = 0; i < n; ++i)
        widest = std::max(widest, crane.contactWidth[i]);
    // No contact width at all: the wheels are drawn flat.
    const double scale = SafeDivide(30.0, widest);

    s.Dimension(kDimensionLeft, 100, SchematicSheet::Fixed(crane.treadWidth, 3), 150, 450, 150, 200);
    SheetPoint points[kMaxTruckAxles];
    for (int i = 0; i < n; ++i) {
        // Widths are scaled to the widest, so at most 30 high; one that is
        // not a positive number is drawn flat.
        const double scaled = scale * crane.contactWidth[i];
        // h is laid off to both sides of the wheel's centre line: contact widths of 0.25 and 0.5
        // give h = 15 and 30. The comparison is false for a value that is not a number, so such a
        // value never reaches the conversion.
        const int h = scaled > 0 ? static_cast<int>(scaled) : 0;
        const int xi = x[i];
        s.FillRectangle(xi - 10, 450 + h, xi + 10, 450 - h);
        s.FillRectangle(xi - 10, 200 - h, xi + 10, 200 + h);
        // The width's label moves to the dimension's lower end where the
        // previous axle stands close.
        int code = kDimensionLeft;
        int offset = 30;
        if (i > 0) {
            // The distance in drawing units, after scaling: axles 70 apart get offset 20, axles 40
            // apart offset 0. The first axle has no neighbour and keeps the normal place.
            const int gap = xi - x[i - 1];
            if (gap < 50)
                code = kDimensionLeftAtEnd, offset = 0;
            else if (gap < 100)
                code = kDimensionLeftAtEnd, offset = 20;
        }
        s.Dimension(code, offset, SchematicSheet::Fixed(crane.contactWidth[i], 3), xi - 10, 450 + h, xi - 10,
                    450 - h);
        // The record has one contact length for all wheels, so it is dimensioned once, at the
        // first axle's lower wheel.
        if (i == 0)
            s.Dimension(kDimensionBelow, 70, SchematicSheet::Fixed(crane.contactLength, 3), xi - 10, 200 + h,
                        xi + 10, 200 + h);
        points[i] = {xi, 450 + h};
    }
    std::string labels[kMaxTruckAxles - 1];
    spacingLabels(crane, n, labels);
    s.DimensionChain(kDimensionAbove, 150, labels, points, n);
    if (caption)
        s.Caption(0, 60, 1150, "平面図");
    m.SeparateLabels();
    return {1150, 680};
}

SheetSize BuildTruckCraneWork(FigureModel& m, const STruckCrane& crane) {
    SchematicSheet s(m);
    constexpr int kLeftX = 200;
    constexpr int kTop = 500;
    int width = 250;
    int height = 250;
    const int spacings = CompareTol(crane.floatSpacingAcross, crane.floatSpacingAlong);
    if (spacings > 0)
        height = 300;
    else if (spacings < 0)
        width = 200;
    const int right = kLeftX + width;
    const int lower = kTop - height;

    int hw = 10;
    int hh = 10;
    // hw and hh are half sizes: the contact width is drawn upright and the contact length across.
    // Equal ones give a square of 20 by 20; otherwise the longer side becomes 30.
    const int contact = CompareTol(crane.floatContactWidth, crane.floatContactLength);
    if (contact > 0)
        hh = 15;
    else if (contact < 0)
        hw = 15;

    // The load blocks reuse hw and hh, so each is as wide as the floats in line with it.
    for (int x : {kLeftX, right})
        s.LoadBlock(x - hw, 600, x - hw, 650, x + hw, 600, x + hw, 650, Head::Down, 20);
    for (int y : {kTop, lower})
        s.LoadBlock(right + 150, y + hh, right + 100, y + hh, right + 150, y - hh, right + 100, y - hh, Head::Right,
                    20);

    // The order sets the names: p1 and p2 at the top from left to right, p3 and p4 below.
    const SheetPoint floats[kOutriggerFloatCount] = {{kLeftX, kTop}, {right, kTop}, {kLeftX, lower}, {right, lower}};
    for (int i = 0; i < kOutriggerFloatCount; ++i) {
        const SheetPoint f = floats[i];
        s.FillRectangle(f.x - hw, f.y + hh, f.x + hw, f.y - hh);
        s.TextBeside(f.x - hw, f.y + hh, f.x + hw, f.y + hh, axleName(i), kSheetAbove, -1);
    }
    s.Dimension(kDimensionLeft, 150, SchematicSheet::Fixed(crane.floatSpacingAlong, 3), 190, kTop, 190, lower);
    s.Dimension(kDimensionBelow, 150, SchematicSheet::Fixed(crane.floatSpacingAcross, 3), kLeftX, lower - 10, right,
                lower - 10);
    // Both contact sizes are shown at the lower left float, with a smaller offset than the spacing
    // dimensions on the same sides.
    s.Dimension(kDimensionLeft, 100, SchematicSheet::Fixed(crane.floatContactWidth, 3), kLeftX - hw, lower + hh,
                kLeftX - hw, lower - hh);
    s.Dimension(kDimensionBelow, 100, SchematicSheet::Fixed(crane.floatContactLength, 3), kLeftX - hw, lower - hh,
                kLeftX + hw, lower - hh);
    m.SeparateLabels();
    return {680, 680};
}

} // namespace halvane::figure
