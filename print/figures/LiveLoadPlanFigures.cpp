// The plans and sections of the live-load data sheets: the T-load's wheel
// contact areas, the L-load's loaded width and section, the crawler crane's
// tracks from above and in section, the truck crane on its outriggers.
// Schematic millimetre layouts from the figure rectangle's top-left corner.

#include "print/figures/LiveLoadFigures.h"

#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignQueries.h"
#include "data/Numeric.h"
#include "engine/superstructure/EngineFramework.h"
#include "print/render/PrintPage.h"

#include <algorithm>
#include <string>

using halvane::draw::Device;
using halvane::draw::Point;
using halvane::draw::Rect;

namespace {

// kAbove and the four kDim flags share the 0x10 bit. kDown and kRight are direction arguments for
// the arrow calls, not flags to be combined with the others.
constexpr int kAbove = 0x10;
constexpr int kDown = 0;
constexpr int kRight = 3;
constexpr int kDimAbove = 0x20010;
constexpr int kDimBelow = 0x21010;
constexpr int kDimLeft = 0x22010;
constexpr int kDimRight = 0x24010;

// Millimetres from the rectangle's top-left corner, fractions kept.
struct Mm {
    // Held by reference, so an Mm must not outlive its page; each painter builds its own as a
    // local.
    CPrintPage& page;
    Rect rect;
    // Each coordinate is converted on its own and then added to the rectangle's edge, so a layout
    // moves with its rectangle but does not stretch to fill it.
    int x(double mm) const { return rect.left + page.MmToDeviceXReal(mm); }
    int y(double mm) const { return rect.top + page.MmToDeviceYReal(mm); }
    Point at(double xmm, double ymm) const { return {x(xmm), y(ymm)}; }
};

std::string fixed2(double v) { return CPrintPage::FormatPrintFixed2(v); }
std::string fixed3(double v) { return CPrintPage::FormatPrintFixed3(v); }

// Point a goes in twice, as the first end of the dimension and again after b. The label's pointer
// is needed only during the call, so callers may pass a temporary string.
void dimension(Device& dc, CPrintPage& page, int flags, int gap, int extension, int overshoot, const std::string& label,
               Point a, Point b) {
    page.PrintDimension(dc, flags, gap, extension, overshoot, label.c_str(), a.x, a.y, b.x, b.y, a.x, a.y, 0);
}

// A rectangle of w by h mm centred on (x, y) mm.
Rect centred(const Mm& m, double x, double y, double w, double h) {
    // centred(m, 20, 15, 6, 2) runs from 17 to 23 mm across and from 14 to 16 mm down.
    return {m.x(x - w / 2), m.y(y - h / 2), m.x(x + w / 2), m.y(y + h / 2)};
}

halvane::draw::Pen heavyPen(CPrintPage& page) {
    // On a coarse device 0.4 mm can convert to 0, so the width is kept at one device unit or more.
    return halvane::draw::Pen{halvane::draw::PenStyle::Solid, std::max(1, page.MmToDeviceXReal(0.4)), 0};
}

// The painters compare the result with 1, 2 and 3; a negative state is drawn as 0 and one above 3
// as 3.
int crawlerState(int state) { return std::clamp(state, 0, 3); }

const SCrawlerLoadCase& crawlerCase() {
    // The index is clamped before the lookup, so a check number out of range reads the first or
    // last case instead of memory outside the table. The result refers to the global record and is
    // not a copy.
    return g_CrawlerLoadCases[std::clamp(g_CurrentCheck, 0, kLiveLoadCheckCount - 1)];
}

} // namespace

int PaintTLoadPlan(Device& dc, CPrintPage& page, Rect rect, const STLoad& load, int kind) {
    // After clamping, 0 draws four contact areas in plan, while 1 and 2 share the branch with two.
    // A kind of -1 therefore gives four areas and a kind of 7 gives two.
    kind = std::clamp(kind, 0, 2);
    const halvane::draw::BkModeScope opaque(dc, halvane::draw::BackgroundMode::Opaque);
    const Mm m{page, rect};
    // The centres stand at 20 and 55 mm whatever the load record holds; its values reach only the
    // dimension labels.
    constexpr double x1 = 20, x2 = x1 + 35;
    const std::string a = fixed2(load.loadData[3]);
    if (kind != 0) {
        constexpr double row = 15;
        const Rect first = centred(m, x1, row, 6, 2);
        const Rect second = centred(m, x2, row, 6, 2);
        page.DrawRectangle(dc, first);
        page.DrawRectangle(dc, second);
        // This dimension runs between the centres with a gap of 10, the next one over the first
        // area's width with a gap of 5, so the two do not fall on one line.
        dimension(dc, page, kDimAbove, 10, 1, 1, a, {m.x(x1), first.top}, {m.x(x2), second.top});
        // 0.5 and 0.2 are fixed texts, and the 6 by 2 mm rectangle only suggests their proportion.
        dimension(dc, page, kDimAbove, 5, 1, 1, fixed2(0.5), {first.left, first.top}, {first.right, first.top});
        dimension(dc, page, kDimRight, 5, 1, 1, fixed2(0.2), {second.right, second.top},
                  {second.right, second.bottom});
        return 0;
    }
    constexpr double upper = 25, lower = 40;
    // The left pair is drawn 2 by 6 mm and the right pair 2 by 2 mm, matching the fixed labels 0.2
    // by 0.5 on the left and 0.125 for the height on the right.
    const Rect rearUpper = centred(m, x1, upper, 2, 6);
    const Rect rearLower = centred(m, x1, lower, 2, 6);
    const Rect frontUpper = centred(m, x2, upper, 2, 2);
    const Rect frontLower = centred(m, x2, lower, 2, 2);
    for (const Rect& r : {rearUpper, rearLower, frontUpper, frontLower})
        page.DrawRectangle(dc, r);
    dimension(dc, page, kDimAbove, 10, 1, 1, fixed2(load.loadData[5]), {m.x(x1), rearUpper.top},
              {m.x(x2), frontUpper.top});
    dimension(dc, page, kDimAbove, 5, 1, 1, fixed2(0.2), {rearUpper.left, rearUpper.top},
              {rearUpper.right, rearUpper.top});
    // The ends are the centre heights, 25 and 40 mm, taken at the rectangles' left edges; here
    // loadData[3] is measured down the page, not across it as in the other branch.
    dimension(dc, page, kDimLeft, 10, 1, 1, a, {rearUpper.left, m.y(upper)}, {rearLower.left, m.y(lower)});
    dimension(dc, page, kDimLeft, 5, 1, 1, fixed2(0.5), {rearLower.left, rearLower.top},
              {rearLower.left, rearLower.bottom});
    // 0.125 needs the third decimal, which fixed2 would drop.
    dimension(dc, page, kDimLeft, 5, 1, 1, fixed3(0.125), {frontUpper.left, frontUpper.top},
              {frontUpper.left, frontUpper.bottom});
    return 0;
}

int PaintLLoadPlan(Device& dc, CPrintPage& page, Rect rect, const SLLoad& load, int abFlag) {
    const Mm m{page, rect};
    constexpr double left = 5, top = 3, width = 40, height = 26;
    // The lines at 11 and 21 mm cut the 26 mm height into strips of 8, 10 and 8 mm.
    // PaintLLoadSection repeats these levels in its own table, so change both together.
    constexpr double stripTop = top + 8, stripBottom = top + 18;
    page.DrawRectangle(dc, {m.x(left), m.y(top), m.x(left + width), m.y(top + height)});
    page.DrawLine(dc, m.x(left), m.y(stripTop), m.x(left + width), m.y(stripTop));
    page.DrawLine(dc, m.x(left), m.y(stripBottom), m.x(left + width), m.y(stripBottom));
    const bool ab = abFlag != 0;
    if (ab) {
        // The lines stand at 17 and 33 mm, and the 16 mm between them is labelled with the loading
        // length whatever its value.
        for (double x : {left + 12, left + 28})
            page.DrawLine(dc, m.x(x), m.y(top), m.x(x), m.y(top + height));
        dimension(dc, page, kDimAbove, 3, 1, 1, fixed2(load.loadingLength), m.at(left + 12, top),
                  m.at(left + 28, top));
    } else {
        // The scope keeps the heavy pen to this one line at 25 mm; the dimension after the block
        // is drawn without it.
        const halvane::draw::PenScope heavy(dc, heavyPen(page));
        page.DrawLine(dc, m.x(left + 20), m.y(top), m.x(left + 20), m.y(top + height));
    }
    dimension(dc, page, kDimLeft, 5, 1, 1, fixed2(5.5), m.at(left, stripTop), m.at(left, stripBottom));

    struct Intensity {
        double x;
        const char* symbol;
    };
    // Offsets are millimetres from the plan's left edge. The sum is bracketed here because a half
    // is printed in front of it; the middle strip's table needs no brackets.
    static constexpr Intensity kSideAB[] = {{4, "p_2"}, {32, "p_2"}, {15, "(p_1`+p_2`)"}};
    static constexpr Intensity kMainAB[] = {{6, "p_2"}, {34, "p_2"}, {20, "p_1`+p_2"}};
    static constexpr Intensity kSideOld[] = {{16, "p"}, {28, "q"}};
    static constexpr Intensity kMainOld[] = {{18, "p"}, {30, "q"}};
    const Intensity* side = ab ? kSideAB : kSideOld;
    const Intensity* main = ab ? kMainAB : kMainOld;
    // The pointers carry no array length, so this count must follow the tables: three entries with
    // the flag set, two without.
    const int count = ab ? 3 : 2;
    for (int i = 0; i < count; ++i) {
        // Half of the intensity on each side strip.
        for (double stripY : {top, stripBottom}) {
            // The fraction call receives the addresses of x and y and may move them, so both are
            // set afresh for each strip.
            int x = m.x(left + side[i].x);
            int y = m.y(stripY + 1.25);
            page.PrintFraction(dc, &x, &y, nullptr, "1", "2", side[i].symbol, 0, 0, 0, 0);
        }
        const int x = m.x(left + main[i].x);
        const int y = m.y((stripTop + stripBottom) / 2);
        // Only the symbols with the flag set contain markup such as the underscore; plain p and q
        // go through the simple label call.
        if (ab)
            page.PrintMarkupLabelAt(dc, x, y, main[i].symbol, 4, 0);
        else
            page.PrintLabelAt(dc, x, y, main[i].symbol, 4, 0);
    }
    return 0;
}

int PaintLLoadSection(Device& dc, CPrintPage& page, Rect rect, const SLLoad& load, int abFlag) {
    (void)load;   // the section is schematic: symbols only
    const Mm m{page, rect};
    const bool ab = abFlag != 0;
    struct Strip {
        double top, height, length;
    };
    // The middle strip's arrows are 14 mm long and the outer ones 7 mm, which shows the half
    // intensity that the outer labels state.
    static constexpr Strip kStrips[3] = {{3, 8, 7}, {11, 10, 14}, {21, 8, 7}};
    struct Column {
        double right;
        const char* symbol;
        double share;   // of the first column's arrow length
        int spacing;
    };
    const Column columns[2] = {{19, ab ? "p_1" : "p", 1.0, ab ? 1 : 2}, {33, ab ? "p_2" : "q", 0.5, 2}};
    for (const Column& col : columns) {
        for (int s = 0; s < 3; ++s) {
            const Strip& st = kStrips[s];
            // For the second column the middle tail is at 33 - 14 * 0.5 = 26 mm and the outer ones
            // at 33 - 7 * 0.5 = 29.5 mm.
            const double tail = col.right - st.length * col.share;
            const Point A = m.at(col.right, st.top);
            const Point C = m.at(col.right, st.top + st.height);
            const Point B = m.at(tail, st.top);
            const Point D = m.at(tail, st.top + st.height);
            page.DrawLoadArrows(dc, A, B, C, D, kRight, 1, col.spacing, 1);
            if (s == 1) {
                // The label's line runs from the lower tail D to the upper tail B, so its
                // direction is up the page.
                page.PrintMarkupLineLabel(dc, B.x, D.y, B.x, B.y, col.symbol, kAbove, 1, 1);
                continue;
            }
            // Half of the intensity on the outer strips, written upwards.
            int x = m.x(tail - 7);
            // Text that runs upwards starts near the strip's bottom, 2 mm above it.
            int y = m.y(st.top + st.height - 2);
            page.PrintFractionVertical(dc, &x, &y, nullptr, "1", "2", col.symbol, 0, 0);
        }
    }
    return 0;
}

int PaintCrawlerPlan(Device& dc, CPrintPage& page, Rect rect, const SCrawlerCrane& crane, int state) {
    state = crawlerState(state);
    const halvane::draw::BkModeScope opaque(dc, halvane::draw::BackgroundMode::Opaque);
    const Mm m{page, rect};
    constexpr double left = 5, right = 45, upper = 3, lower = 29, band = 4;
    // The same selector decides in PaintCrawlerSection, so plan and section agree on line loads or
    // bands.
    const bool lineLoads = GetDesignSelector(4) != 0;
    for (double y : {upper, lower}) {
        if (lineLoads) {
            page.DrawLine(dc, m.x(left), m.y(y), m.x(right), m.y(y));
            continue;
        }
        page.DrawLoadArrows(dc, m.at(left, y + band / 2), m.at(left, y - band / 2), m.at(right, y + band / 2),
                            m.at(right, y - band / 2), kDown, 1, 2, 0);
    }
    dimension(dc, page, kDimLeft, 10, 1, 1, fixed2(crane.shoeSpacing), m.at(left, upper), m.at(left, lower));
    const SCrawlerLoadCase& c = crawlerCase();
    // Only the printed length depends on the state: c[2] for 1, c[9] for 3, the tumbler distance
    // for 0 and 2. The tracks are drawn 40 mm long in each case.
    const double loaded = state == 1 ? c[2] : state == 3 ? c[9] : crane.tumblerDistance;
    // The dimension starts at the lower track's outline: 29 mm for a line, 31 mm for a band 4 mm
    // wide.
    const double edge = lineLoads ? lower : lower + band / 2;
    dimension(dc, page, kDimBelow, 10, 1, 1, fixed2(loaded), m.at(left, edge), m.at(right, edge));
    // A line load has no width to measure; a band is measured on the upper track, from 1 to 5 mm.
    if (!lineLoads)
        dimension(dc, page, kDimLeft, 5, 1, 1, fixed2(crane.shoeWidth), m.at(left, upper - band / 2),
                  m.at(left, upper + band / 2));
    return 0;
}

int PaintCrawlerSection(Device& dc, CPrintPage& page, Rect rect, const SCrawlerCrane& crane, int state) {
    (void)crane;   // the section is schematic: symbols and relative pressures
    state = crawlerState(state);
    const Mm m{page, rect};
    constexpr double surface = 20, band = 4;
    constexpr double tracks[2] = {3, 29};
    const bool distinct = state == 2 || state == 3;
    const bool alongZ = state == 1 || state == 3;
    // With the suffix added below, state 0 gives q, state 1 q(z), state 2 q_1` and q_2`, and state
    // 3 the numbered pair with (z).
    std::string symbols[2] = {distinct ? "q_1`" : "q", distinct ? "q_2`" : "q"};
    for (std::string& s : symbols)
        if (alongZ)
            s += "(z)";
    // Side lifting compares its two track pressures, oblique lifting its two
    // track loads; the heavier track gets the longer arrows.
    const SCrawlerLoadCase& c = crawlerCase();
    // States 0 and 1 keep these equal values, so both tracks get the long arrows.
    double pressure[2] = {1, 1};
    if (state == 2) {
        pressure[0] = c[6];
        pressure[1] = c[7];
    } else if (state == 3) {
        pressure[0] = c[10];
        pressure[1] = c[11];
    }
    const bool equal = CompareTol(pressure[0], pressure[1]) == 0;
    const bool lineLoads = GetDesignSelector(4) != 0;
    for (int t = 0; t < 2; ++t) {
        // Only the order of the two values counts, not their ratio: 80 and 50 give lengths of 10
        // and 5 mm, and so do 80 and 10. Values equal within the tolerance both give 10.
        const double length = equal || pressure[t] > pressure[1 - t] ? 10 : 5;
        const double tail = surface - length;
        const double y = tracks[t];
        if (lineLoads) {
            page.DrawArrowLine(dc, m.x(surface), m.y(y), m.x(tail), m.y(y), kRight);
            // A line has no band edges to set the label along, so a 2 mm stretch centred on the
            // track stands in for them.
            page.PrintMarkupLineLabel(dc, m.x(tail), m.y(y + 1), m.x(tail), m.y(y - 1), symbols[t].c_str(), kAbove, 1, 1);
            continue;
        }
        const Point A = m.at(surface, y - band / 2);
        const Point C = m.at(surface, y + band / 2);
        const Point B = m.at(tail, y - band / 2);
        const Point D = m.at(tail, y + band / 2);
        page.DrawLoadArrows(dc, A, B, C, D, kRight, 1, 2, 1);
        page.PrintMarkupLineLabel(dc, B.x, D.y, B.x, B.y, symbols[t].c_str(), kAbove, 1, 1);
    }
    return 0;
}

int PaintTruckCraneWork(Device& dc, CPrintPage& page, Rect rect, const STruckCrane& crane) {
    const halvane::draw::BkModeScope opaque(dc, halvane::draw::BackgroundMode::Opaque);
    const Mm m{page, rect};
    const double B = crane.floatSpacingAlong;
    const double H = crane.floatSpacingAcross;
    const double a = crane.floatContactWidth;
    const double b = crane.floatContactLength;
    // Negative when H is smaller than B, zero when they agree within the tolerance. H is drawn
    // across and B down, so H = 4 and B = 5 give 20 by 25 mm; equal spacings give 25 by 25.
    const int longer = CompareTol(H, B);
    constexpr double left = 20, top = 15;
    const double width = longer < 0 ? 20 : 25;    // B the larger: narrower
    const double height = longer > 0 ? 20 : 25;   // H the larger: lower
    const int shape = CompareTol(a, b);
    // Here a is dimensioned down the page and b across it, so the larger gets 3 mm and the other 2
    // mm; equal sizes draw a 2 by 2 mm square.
    const double fw = shape < 0 ? 3 : 2;
    const double fh = shape > 0 ? 3 : 2;
    struct Float {
        double x, y;
    };
    // Upper left, upper right, lower left, lower right: the order of p_1 to p_4.
    const Float floats[4] = {{left, top}, {left + width, top}, {left, top + height}, {left + width, top + height}};
    for (int i = 0; i < 4; ++i) {
        const Float& f = floats[i];
        const Rect r = centred(m, f.x, f.y, fw, fh);
        page.DrawRectangle(dc, r);
        int labelY = r.top;
        if (i < 2) {
            // The vertical load: arrow tips 10 mm, the load line 15 mm above the centre.
            const Point A = m.at(f.x - fw / 2, f.y - 10);
            const Point C = m.at(f.x + fw / 2, f.y - 10);
            const Point Bp = m.at(f.x - fw / 2, f.y - 15);
            const Point D = m.at(f.x + fw / 2, f.y - 15);
            page.DrawLoadArrows(dc, A, Bp, C, D, kDown, 1, 2, 1);
            // The label moves up to the load line, since at the rectangle's top it would fall
            // among the arrows.
            labelY = Bp.y;
        }
        // The right-hand pair; the upper right float therefore carries both the vertical and the
        // horizontal arrows.
        if (i == 1 || i == 3) {
            // The horizontal load: load line 10 mm, arrow tips 15 mm right of the centre.
            const Point A = m.at(f.x + 15, f.y - fh / 2);
            const Point C = m.at(f.x + 15, f.y + fh / 2);
            const Point Bp = m.at(f.x + 10, f.y - fh / 2);
            const Point D = m.at(f.x + 10, f.y + fh / 2);
            page.DrawLoadArrows(dc, A, Bp, C, D, kRight, 1, 2, 1);
        }
        const std::string label = "p_" + std::to_string(i + 1);
        page.PrintMarkupLabelAt(dc, m.x(f.x), labelY, label.c_str(), kAbove, 0);
    }
    const Float& ll = floats[2];
    // The same arguments as in the loop give the same rectangle, so the contact dimensions meet
    // the drawn edges exactly.
    const Rect llRect = centred(m, ll.x, ll.y, fw, fh);
    // The spacings use a gap of 15 and the contact sizes 10, which keeps the two rows apart on the
    // left and below.
    dimension(dc, page, kDimLeft, 15, 2, 1, fixed3(B), m.at(left, top), m.at(left, top + height));
    dimension(dc, page, kDimBelow, 15, 2, 1, fixed3(H), m.at(left, top + height), m.at(left + width, top + height));
    dimension(dc, page, kDimLeft, 10, 1, 1, fixed3(a), {llRect.left, llRect.top}, {llRect.left, llRect.bottom});
    dimension(dc, page, kDimBelow, 10, 1, 1, fixed3(b), {llRect.left, llRect.bottom}, {llRect.right, llRect.bottom});
    return 0;
}
