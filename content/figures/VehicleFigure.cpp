/*
 * Draws the schematic figures of the vehicle load (front, side, plan) and of the L-load (side,
 * plan, section). Each builder wraps the caller's model in a SchematicSheet, places shapes at
 * fixed whole-number coordinates, and uses the load record, where it reads it, only for dimension
 * texts, so a changed value alters the wording and not the proportions. Variant 0 selects the old
 * load's drawing and other variants the A/B one. Every builder ends in the same order: optional
 * caption, SeparateLabels on the finished model, then the sheet size as the return value. Text
 * height is state of the sheet, so code that shrinks it puts it back.
 */
#include "content/figures/VehicleFigure.h"

#include "content/figures/SchematicSheet.h"
#include "data/CommonRecords.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace halvane::figure {

namespace {

// The line the front and side views stand on: arrow tips, wheel points and dimension chains all
// start from this height, so moving it moves them together, while the captions and the A/B arrow's
// top keep their own fixed heights.
constexpr int kDeckY = 250;

// The T-load builders call this first because the variant indexes tLoadPattern. The L-load
// builders only compare the variant with 0 and need no bounds.
int boundedVariant(int variant) { return std::clamp(variant, 0, kTLoadRecordCount - 1); }

// 1 one vehicle, 2 two, 3 over the whole width; a value the conditions
// cannot hold is read as the nearest one.
int vehicleCount(const SheetConditions& c, int variant) {
    // The old load and the A/B loads have separate counts in the conditions, so changing one
    // leaves the other's drawing alone.
    return std::clamp(variant == 0 ? c.oldVehicles : c.vehicles, 1, 3);
}

// The length is in drawing units, measured up from the deck line: 130, 100 or 70, so a lighter
// weight gets a shorter arrow.
struct PairLoad {
    std::string label;
    int length;
};

// The load of wheel pair i across the deck: which vehicle's weight and how
// long its arrow is, by the wheel-load pattern p (0 all equal ... 3 all
// different; the A/B pattern is 0 or 1).
PairLoad pairLoad(int i, int vehicles, int p, bool old) {
    // The tests run from special to general and their order matters. With the old load over the
    // whole width, pairs 0 to 4 read W2 W1 W1 W1 W2 for pattern 1, W2 W2 W1 W2 W2 for pattern 2
    // and W3 W2 W1 W2 W3 for pattern 3. With one or two vehicles the pairs drawn all come out
    // equal, whatever the pattern.
    const std::string W = old ? "W" : "P";
    const PairLoad equal{W, 130};
    if (p == 0)
        return equal;
    if (i == 0 || i == 4)
        return p == 3 ? PairLoad{W + "3", 70} : PairLoad{W + "2", 100};
    if ((i == 1 || i == 3) && vehicles == 2)
        return equal;
    // Six A/B pairs have two middle ones, 2 and 3, so pair 1 counts as an outer pair here. This
    // must come before the next test, which would give it the heavy load under pattern 1.
    if (i == 1 && !old && vehicles == 3)
        return {W + "2", 100};
    if (i == 1 || i == 3)
        return p == 1 ? PairLoad{W + "1", 130} : PairLoad{W + "2", 100};
    if (i == 2)
        return vehicles == 3 ? PairLoad{W + "1", 130} : equal;
    return {W + "2", 100}; // pair 5, A/B only
}

// One wheel pair of the front view: arrows at the two wheel points, length
// long, bracketed by a bar step below their top and the label above.
void wheelPair(SchematicSheet& s, int x1, int x2, int y, int length, int step, std::string_view label) {
    // With y 250, length 130 and step 10, the shafts end at 352, the bar lies at 370 and its legs
    // reach down to 360, which leaves 8 units between shaft and leg.
    const int shaftTop = y + length - 28;
    const int bar = y + length - step;
    const int legEnd = y + length - 2 * step;
    s.LoadArrow(x1, y, shaftTop);
    s.LoadArrow(x2, y, shaftTop);
    s.Line(x1, bar, x2, bar);
    s.Line(x1, bar, x1, legEnd);
    s.Line(x2, bar, x2, legEnd);
    s.TextBeside(x1, legEnd, x2, legEnd, label, kSheetAbove, -1);
}

// One vehicle's rear and front axle of the side view, on the line y.
void axlePair(SchematicSheet& s, int rearX, int frontX, int y) {
    // The rear arrow is drawn 124 high and the front one 64, each with its label 6 above the
    // shaft; the heights are fixed and do not follow the record's weights.
    s.LoadArrow(rearX, y, y + 124);
    s.Text(rearX, y + 130, "Pr", kSheetAbove, 0);
    s.LoadArrow(frontX, y, y + 64);
    s.Text(frontX, y + 70, "Pf", kSheetAbove, 0);
}

} // namespace

// Pairs sit on a grid of 120 units from x 40, each 70 wide. One vehicle takes slot 2, two take
// slots 2 and 3, and the full width takes slots 0 to 4 for the old load or 0 to 5 for A/B.
SheetSize BuildTLoadFront(FigureModel& m, const STLoad& load, int variant,
                          const SheetConditions& conditions, bool caption) {
    SchematicSheet s(m);
    variant = boundedVariant(variant);
    const bool old = variant == 0;
    const int vehicles = vehicleCount(conditions, variant);
    const int p = std::clamp(conditions.tLoadPattern[variant], 0, 3);

    const bool wide = vehicles == 3;
    const int right = wide ? 750 : 640;
    const int frameRight = wide ? 710 : 600;
    // At full width the deck line ends at the last wheel: 40 + 120 * 5 + 70 = 710 for six pairs,
    // and one slot less, 590, for the old load's five.
    s.Line(40, kDeckY, old && wide ? frameRight - 120 : frameRight, kDeckY);

    int first = 2;
    int last = 2;
    if (vehicles == 2)
        last = 3;
    else if (wide)
        first = 0, last = old ? 4 : 5;
    // Two pairs are moved left by 50 so that they stand about the middle of the deck line, at x
    // 230 to 420 on a line from 40 to 600.
    const int shift = vehicles == 2 ? 50 : 0;

    // Six pairs fill the arrays exactly, 12 points and the 11 gaps between them, so a further slot
    // needs a larger kMaxPairs.
    constexpr int kMaxPairs = 6;
    SheetPoint wheels[2 * kMaxPairs];
    std::string labels[2 * kMaxPairs - 1];
    int n = 0;
    const std::string track = SchematicSheet::Fixed(load.loadData[3], 2);
    const std::string clear = SchematicSheet::Fixed(load.loadData[4], 2);
    for (int i = first; i <= last; ++i) {
        const int x = 40 + 120 * i - shift;
        const PairLoad pl = pairLoad(i, vehicles, p, old);
        wheelPair(s, x, x + 70, kDeckY, pl.length, 10, pl.label);
        // A label belongs to the gap after the point of the same index. Two vehicles give points
        // 230, 300, 350, 420 with the labels track, clear, track; the first pair has no gap before
        // it, hence the test.
        if (n > 0)
            labels[n - 1] = clear;
        wheels[n++] = {x, kDeckY};
        labels[n - 1] = track;
        wheels[n++] = {x + 70, kDeckY};
    }
    s.DimensionChain(kDimensionBelow, 100, labels, wheels, n);
    if (caption)
        s.Caption(0, 90, right, "正面図");
    m.SeparateLabels();
    return {right, 450};
}

// For the old load, three vehicles stand one behind the other at steps of 170 only when the count
// is 3; counts 1 and 2 both give the single vehicle in the middle slot. Points and gap labels are
// interleaved as in the front view.
SheetSize BuildTLoadSide(FigureModel& m, const STLoad& load, int variant,
                         const SheetConditions& conditions, bool caption) {
    SchematicSheet s(m);
    variant = boundedVariant(variant);
    s.Line(40, kDeckY, 480, kDeckY);
    if (variant == 0) {
        const bool wide = vehicleCount(conditions, 0) == 3;
        const int first = wide ? 0 : 1;
        const int last = wide ? 2 : 1;
        SheetPoint axles[6];
        std::string labels[5];
        const std::string axleDistance = SchematicSheet::Fixed(load.loadData[5], 2);
        const std::string between = SchematicSheet::Fixed(load.loadData[6], 2);
        int n = 0;
        for (int i = first; i <= last; ++i) {
            const int rear = 40 + 170 * i;
            axlePair(s, rear, rear + 110, kDeckY);
            if (n > 0)
                labels[n - 1] = between;
            axles[n++] = {rear, kDeckY};
            labels[n - 1] = axleDistance;
            axles[n++] = {rear + 110, kDeckY};
        }
        s.DimensionChain(kDimensionBelow, 100, labels, axles, n);
    } else {
        // The A/B vehicle is one axle load whatever the record holds.
        s.LoadArrow(260, kDeckY, 374);
        s.Text(260, 380, "Pi", kSheetAbove, 0);
    }
    if (caption)
        s.Caption(0, 90, 520, "側面図");
    m.SeparateLabels();
    return {520, 450};
}

// The drawing is not to scale: 20 units stand for 0.2 along a wheel but for 0.125 across the front
// one. Wheel sizes are constants here, while the axle distance and the track come from the record.
SheetSize BuildTLoadPlan(FigureModel& m, const STLoad& load, int variant,
                         const SheetConditions&, bool caption) {
    SchematicSheet s(m);
    variant = boundedVariant(variant);
    if (variant == 0) {
        // Rear wheels 20 by 60, front wheels 20 by 20, two rows.
        for (int y : {200, 50}) {
            s.FillRectangle(190, y + 30, 210, y - 30);
            s.FillRectangle(540, y + 10, 560, y - 10);
        }
        s.Dimension(kDimensionAbove, 100, SchematicSheet::Fixed(load.loadData[5], 2), 200, 230, 550, 210);
        s.Dimension(kDimensionAbove, 50, SchematicSheet::Fixed(0.2, 2), 190, 230, 210, 230);
        s.Dimension(kDimensionLeft, 100, SchematicSheet::Fixed(load.loadData[3], 2), 190, 200, 190, 50);
        s.Dimension(kDimensionLeft, 50, SchematicSheet::Fixed(0.5, 2), 190, 230, 190, 170);
        s.Dimension(kDimensionLeft, 50, SchematicSheet::Fixed(0.125, 3), 540, 210, 540, 190);
    } else {
        // Two wheels 60 wide and 20 long, centred on y 150 so that they lie
        // inside the figure's own extents.
        constexpr int y = 150;
        s.FillRectangle(170, y + 10, 230, y - 10);
        s.FillRectangle(520, y + 10, 580, y - 10);
        s.Dimension(kDimensionAbove, 100, SchematicSheet::Fixed(load.loadData[3], 2), 200, y + 10, 550, y + 10);
        s.Dimension(kDimensionAbove, 50, SchematicSheet::Fixed(0.5, 2), 170, y + 10, 230, y + 10);
        s.Dimension(kDimensionRight, 50, SchematicSheet::Fixed(0.2, 2), 580, y + 10, 580, y - 10);
    }
    if (caption)
        s.Caption(0, 0, 600, "平面図");
    m.SeparateLabels();
    // The A/B wheel's length stands right of the second wheel, past x 600:
    // the sheet runs on to hold it, so that the viewer keeps the plan's
    // scale.
    constexpr int kPlanWidth = 600;
    // Measured after SeparateLabels so that the labels' final places count, and rounded up so that
    // no fraction of a unit is cut off: a right end of 612.3 gives 613.
    return {std::max(kPlanWidth, static_cast<int>(std::ceil(ModelExtent(m).right))), 450};
}

// ---------------------------------------------------------------------------
// L-load

namespace {

// A label centred both ways at half the text height.
void smallLabel(SchematicSheet& s, int x, int y, std::string_view text) {
    // The call returns the height in force before, which is put back below, so the helper leaves
    // the sheet as it found it.
    const double height = s.SetTextHeight(s.TextHeight() / 2.0);
    s.Text(x, y, text, 0x00, 0);
    s.SetTextHeight(height);
}

} // namespace

// Nothing is read from the load record, as the labels are symbols only. Variant 0 shows the block
// q with a single arrow p at mid-span; the others show p2 with a shorter, higher block p1.
SheetSize BuildLLoadSide(FigureModel& m, const SLLoad&, int variant,
                         const SheetConditions&, bool caption) {
    SchematicSheet s(m);
    s.LoadBlock(100, 100, 100, 160, 500, 100, 500, 160, Head::Down, 20);
    const double height = s.SetTextHeight(s.TextHeight() * 0.65);
    if (variant == 0) {
        s.Text(500, 160, "q", kSheetAbove, 0);
        s.Line(300, 100, 300, 200);
        s.ArrowHead(300, 100, Head::Down);
        s.Text(300, 200, "p", kSheetAbove, 0);
    } else {
        s.Text(500, 160, "p2", kSheetAbove, 0);
        // The p1 block starts from the same base as p2 and overlaps it, rather than standing on
        // its top.
        s.LoadBlock(220, 100, 220, 200, 380, 100, 380, 200, Head::Down, 16);
        s.TextBeside(220, 200, 380, 200, "p1", kSheetAbove, -1);
    }
    s.SetTextHeight(height);
    if (caption)
        s.Caption(0, 60, 550, "側面図");
    m.SeparateLabels();
    return {550, 300};
}

// The road is split into a middle band, y 190 to 290, and two side bands of 80. The 5.5 of the
// middle band is a constant; only the A/B loading length comes from the record.
SheetSize BuildLLoadPlan(FigureModel& m, const SLLoad& load, int variant,
                         const SheetConditions&, bool caption) {
    SchematicSheet s(m);
    const bool old = variant == 0;
    // The road is outlined, not filled: a filled solid would hide the zone
    // lines and labels drawn over it.
    s.Line(100, 370, 500, 370);
    s.Line(500, 370, 500, 110);
    s.Line(500, 110, 100, 110);
    s.Line(100, 110, 100, 370);
    s.Line(100, 290, 500, 290);
    s.Line(100, 190, 500, 190);
    if (old) {
        s.Line(300, 370, 300, 110);
    } else {
        s.Line(220, 370, 220, 110);
        s.Line(380, 370, 380, 110);
    }
    s.Dimension(kDimensionLeft, 50, SchematicSheet::Fixed(5.5, 2), 100, 290, 100, 190);
    if (!old)
        s.Dimension(kDimensionAbove, 30, SchematicSheet::Fixed(load.loadingLength, 2), 220, 370, 380, 370);

    // One column of labels: main goes in the middle band, and side follows a 1/2 in both side
    // bands. The brackets in "(p1+p2)" make the half apply to the whole sum, and that wider text
    // starts further left, at 239.
    struct Zone {
        int fractionX;
        int textX;
        const char* side;
        const char* main;
    };
    static constexpr Zone kAbZones[] = {
        {130, 160, "p2", "p2"}, {410, 440, "p2", "p2"}, {239, 300, "(p1+p2)", "p1+p2"}};
    static constexpr Zone kOldZones[] = {{250, 280, "p", "p"}, {370, 400, "q", "q"}};
    const Zone* zones = old ? kOldZones : kAbZones;
    // Must match the length of the table chosen above, since the pointer carries no size.
    const int count = old ? 2 : 3;
    for (int i = 0; i < count; ++i) {
        const Zone& z = zones[i];
        s.Fraction(z.fractionX, 348, "1", "2", z.side);
        smallLabel(s, z.textX, 240, z.main);
        s.Fraction(z.fractionX, 168, "1", "2", z.side);
    }
    if (caption)
        s.Caption(0, 60, 550, "平面図");
    m.SeparateLabels();
    return {550, 450};
}

// Two load diagrams stand side by side over the same three bands as the plan. A side strip is half
// as wide as the middle one, matching its 1/2 label.
SheetSize BuildLLoadSection(FigureModel& m, const SLLoad&, int variant,
                            const SheetConditions&, bool caption) {
    SchematicSheet s(m);
    const bool old = variant == 0;
    struct Strip {
        int top;
        int bottom;
        int width;
        bool side;
    };
    static constexpr Strip kStrips[] = {{370, 290, 70, true}, {290, 190, 140, false}, {190, 110, 70, true}};
    const char* names[2] = {old ? "p" : "p1", old ? "q" : "p2"};
    const int bases[2] = {240, 380};
    for (int j = 0; j < 2; ++j) {
        const int base = bases[j];
        for (const Strip& st : kStrips) {
            // The second diagram is drawn at half the width of the first: the middle strip spans
            // 100 to 240 in the first and 310 to 380 in the second, so the two stay apart.
            const int left = base - st.width / (j + 1);
            s.LoadBlock(base, st.top, left, st.top, base, st.bottom, left, st.bottom, Head::Right, 20);
        }
        for (const Strip& st : kStrips) {
            const int left = base - st.width / (j + 1);
            if (st.side) {
                s.Fraction(left - 55, st.bottom + 50, "1", "2", names[j]);
                continue;
            }
            const double height = s.SetTextHeight(s.TextHeight() / 2.0);
            s.TextBeside(left, st.top, left, st.bottom, names[j], kSheetAbove, 1);
            s.SetTextHeight(height);
        }
    }
    if (caption)
        s.Caption(0, 60, 450, "断面図");
    m.SeparateLabels();
    return {450, 450};
}

} // namespace halvane::figure
