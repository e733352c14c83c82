/*
 * Turns texts, dimensions, chains and load blocks given in integer sheet units into primitives of
 * the referenced FigureModel. Positions are worked out first and drawn afterwards: the free
 * placement functions find a text's insertion and end points, and layout() finds a dimension's
 * points, which drawDimension() then strokes. Text width is cell count times text height, so the
 * current text height, the one state shared between calls, also decides whether a dimension's
 * arrows fit inside. Upright texts and dimensions reuse the horizontal arithmetic by exchanging x
 * and y before and after it.
 */
#include "content/figures/SchematicSheet.h"

#include "content/figures/FigureText.h"
#include "platform/Text.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace halvane::figure {

namespace {

// A code with none of the three side bits below means above, so there is no constant for that
// side.
constexpr int kSideMask = 0xF000;
constexpr int kSideBelow = 0x1000;
constexpr int kSideLeft = 0x2000;
constexpr int kSideRight = 0x4000;
constexpr double kExtensionLineOvershoot = 10.0;
constexpr double kExtensionGap = 6.0;
constexpr double kFarTextGap = 15.0;
constexpr double kNearTextGap = 5.0;
constexpr double kTextAboveOffset = 8.0;

bool isVerticalSide(int code) {
    const int side = code & kSideMask;
    return side == kSideLeft || side == kSideRight;
}

void swapXY(SheetPoint& p) { std::swap(p.x, p.y); }

ModelPoint at(SheetPoint p) { return {double(p.x), double(p.y)}; }

} // namespace

// The returned height lets a caller restore the old one afterwards, as Fraction does.
double SchematicSheet::SetTextHeight(double height) { return std::exchange(m_textHeight, height); }

void SchematicSheet::Line(int x1, int y1, int x2, int y2) { m_model.Line({double(x1), double(y1)}, {double(x2), double(y2)}); }

void SchematicSheet::FillRectangle(int x1, int y1, int x2, int y2) {
    // The corners go round the rectangle in order, so the outline does not cross itself whichever
    // opposite corners are given.
    const ModelPoint outline[4] = {{double(x1), double(y1)}, {double(x1), double(y2)}, {double(x2), double(y2)},
                                   {double(x2), double(y1)}};
    m_model.Hatch(outline, 4);
}

void SchematicSheet::ArrowHead(int x, int y, Head head) {
    std::vector<SheetStroke> strokes;
    AppendArrowHead(strokes, x, y, head);
    for (const SheetStroke& s : strokes)
        Line(s.x1, s.y1, s.x2, s.y2);
}

void SchematicSheet::LoadArrow(int x, int y, int top) {
    ArrowHead(x, y, Head::Down);
    Line(x, y, x, top);
}

// Width in full-width cells: every character is measured as its full-width
// counterpart would be (two bytes), except the half-width katakana ﾗ to ﾛ and
// control bytes, which count one byte; the byte total is halved.
int SchematicSheet::Cells(std::string_view text) {
    const std::string cp932 = halvane::text::toCp932(text);
    int bytes = 0;
    for (std::size_t i = 0; i < cp932.size();) {
        const auto c = static_cast<unsigned char>(cp932[i]);
        // A lead byte at the very end of the string has no partner to skip, so it falls through
        // and counts as a single byte.
        if (halvane::text::cp932CharLength(c) == 2 && i + 1 < cp932.size()) {
            bytes += 2;
            i += 2;
            continue;
        }
        const bool ascii = c >= 0x20 && c <= 0x7E;
        const bool kana = c >= 0xA1 && c <= 0xDF && !(c >= 0xD7 && c <= 0xDB);
        bytes += (ascii || kana) ? 2 : 1;
        ++i;
    }
    // Halving drops an odd byte. "12.5" counts 8 bytes and gives 4 cells, 88 units at height 22.
    return bytes / 2;
}

std::string SchematicSheet::Fixed(double value, int decimals) {
    return FigureNumber(value, decimals);
}

SheetTextPlacement PlaceSheetText(int x, int y, std::string_view text, int align, int vertical, double height) {
    // From here x runs along the text and y across it. For four cells at height 22 (w = 88),
    // centred above (100, 50), a level text runs from (56, 58) to (144, 58). The same text turned
    // is computed from (50, 100) and runs from (92, 6) up to (92, 94), so above means left of the
    // anchor.
    const bool turned = vertical == 1;
    const int h = static_cast<int>(height);
    const int w = SchematicSheet::Cells(text) * h;
    if (turned)
        std::swap(x, y);
    // A text running upward has its top toward smaller x, so the offsets across it change sign
    // when turned.
    const int s = turned ? -1 : 1;
    int X = x;
    switch (align & 0x0F) {
    case 0x0: X = x - w / 2; break;
    case 0x1: X = static_cast<int>(x - (w + kNearTextGap)); break;
    case 0x2: X = static_cast<int>(x + kNearTextGap); break;
    case 0x4: X = static_cast<int>(x - (w + kFarTextGap)); break;
    case 0x8: X = static_cast<int>(x + kFarTextGap); break;
    // Other codes, such as 0x3, start the text exactly at the anchor.
    default: break;
    }
    int Y = y;
    switch (align & 0xF0) {
    case 0x00: Y = y - s * static_cast<int>(height * 0.5); break;
    case 0x10: Y = static_cast<int>(y + s * kTextAboveOffset); break;
    case 0x20: Y = y - s * static_cast<int>(height + kTextAboveOffset); break;
    default: break;
    }
    if (turned) {
        std::swap(X, Y);
        return {{X, Y}, {X, Y + w}, true, {}};
    }
    return {{X, Y}, {X + w, Y}, false, {}};
}

SheetTextPlacement PlaceSheetTextBeside(int x1, int y1, int x2, int y2, std::string_view text, int align,
                                        int vertical, double height) {
    int ax = x1;
    int ay = y1;
    int turned = 0;
    const int anchor = align & 0xF00;
    // A slanted segment or one of no length is neither horizontal nor upright; its text is
    // anchored at the first point and stays level unless vertical says otherwise.
    const bool horizontal = y1 == y2 && x1 != x2;
    const bool upright = x1 == x2 && y1 != y2;
    if (horizontal) {
        ax = anchor == 0x100 ? std::min(x1, x2) : anchor == 0x200 ? std::max(x1, x2) : (x1 + x2) / 2;
    } else if (upright) {
        turned = 1;
        ay = anchor == 0x100 ? std::min(y1, y2) : anchor == 0x200 ? std::max(y1, y2) : (y1 + y2) / 2;
    }
    // This changes only the running direction; the anchor chosen from the segment stays.
    if (vertical != -1)
        turned = vertical;
    SheetTextPlacement p = PlaceSheetText(ax, ay, text, align, turned, height);
    p.anchor = {ax, ay};
    return p;
}

SheetPoint SchematicSheet::emit(const Placement& p, std::string_view text) {
    // The alignment is already resolved into the insertion point, so the model gets Left and
    // Bottom throughout; another alignment would shift the text a second time.
    m_model.Text(at(p.insertion), text, m_textHeight, HAlign::Left, VAlign::Bottom, p.vertical);
    return p.end;
}

SheetPoint SchematicSheet::Text(int x, int y, std::string_view text, int align, int vertical) {
    return emit(PlaceSheetText(x, y, text, align, vertical, m_textHeight), text);
}

SheetPoint SchematicSheet::TextBeside(int x1, int y1, int x2, int y2, std::string_view text, int align,
                                      int vertical) {
    // This pass is needed only for the anchor and direction; Text repeats the placement with the
    // same values and so draws at the same spot.
    const Placement p = PlaceSheetTextBeside(x1, y1, x2, y2, text, align, vertical, m_textHeight);
    return Text(p.anchor.x, p.anchor.y, text, align, p.vertical ? 1 : 0);
}

void SchematicSheet::Caption(int x1, int y, int x2, std::string_view text) {
    const Placement beside = PlaceSheetTextBeside(x1, y, x2, y, text, kSheetBelow, 0, m_textHeight);
    const Placement p = PlaceSheetText(beside.anchor.x, beside.anchor.y, text, kSheetBelow, 0, m_textHeight);
    m_model.Caption(at(p.insertion), text, m_textHeight, HAlign::Left, VAlign::Bottom);
}

// Lays one dimension out in a frame where it measures along x (a vertical
// dimension has x and y exchanged on the way in and back out).
SchematicSheet::Layout SchematicSheet::layout(int code, int offset, std::string_view label, int x1, int y1, int x2,
                                              int y2, int bx, int by) const {
    Layout d;
    d.vertical = isVerticalSide(code);
    if (d.vertical) {
        std::swap(x1, y1);
        std::swap(x2, y2);
        std::swap(bx, by);
    }
    // Sorting the ends makes index 0 to 2 of dim and arrow1 belong to the smaller coordinate,
    // whatever order the caller gave.
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int side = code & kSideMask;
    // s is 1 when the dimension line lies toward smaller coordinates (below or left) and -1
    // otherwise, so that one set of formulas serves all four sides.
    const int s = (side == kSideBelow || side == kSideLeft) ? 1 : -1;
    int Y = 0;
    // For a vertical dimension this is the caller's bx, exchanged above. A value of 0 means no
    // base, and the line then stands off the outer of the two measured points.
    if (by != 0)
        Y = by - s * offset;
    else
        Y = s == 1 ? std::min(y1, y2) - offset : std::max(y1, y2) + offset;

    // Each extension line leaves a gap of 6 at the measured point and runs 10 past the dimension
    // line: below, with the point at 100 and the line at 60, it goes from 94 to 50.
    d.dim[0] = {x1, static_cast<int>(y1 - s * kExtensionGap)};
    d.dim[1] = {x1, Y};
    d.dim[2] = {x1, static_cast<int>(Y - s * kExtensionLineOvershoot)};
    d.dim[3] = {x2, static_cast<int>(y2 - s * kExtensionGap)};
    d.dim[4] = {x2, Y};
    d.dim[5] = {x2, static_cast<int>(Y - s * kExtensionLineOvershoot)};
    const int length = std::abs(x2 - x1);

    const int placement = code & 0x0F;
    const int labelWidth = Cells(label) * static_cast<int>(m_textHeight);
    // The arrows go outside when the label is wider than the span (88 against 80, say), when the
    // span is under 30 and cannot hold two heads of 15, or when the code puts the label a far gap
    // away.
    d.outside = labelWidth > length || length < static_cast<int>(2 * kFarTextGap) || placement == 4 || placement == 8;

    // Arrowheads point outwards to the extension lines when they fit
    // inside, and stand beyond them pointing inwards when not.
    const int L = d.outside ? -static_cast<int>(kFarTextGap) : static_cast<int>(kFarTextGap);
    const int W = static_cast<int>(kNearTextGap);
    const SheetPoint d1 = d.dim[1];
    const SheetPoint d2 = d.dim[4];
    d.arrow1[0] = {d1.x + L, Y + W};
    d.arrow1[1] = d1;
    d.arrow1[2] = {d1.x + L, Y - W};
    d.arrow2[0] = {d2.x - L, Y + W};
    d.arrow2[1] = d2;
    d.arrow2[2] = {d2.x - L, Y - W};
    // The line is carried 20 past both ends to hold the outside heads, and further by the label's
    // width on the side where the label stands.
    const int reach = std::abs(L) + W;
    d.extended[0] = {d1.x - reach - (placement == 4 ? labelWidth : 0), Y};
    d.extended[1] = {d2.x + reach + (placement == 8 ? labelWidth : 0), Y};

    if (d.vertical) {
        for (SheetPoint& p : d.dim)
            swapXY(p);
        for (SheetPoint& p : d.extended)
            swapXY(p);
        for (SheetPoint& p : d.arrow1)
            swapXY(p);
        for (SheetPoint& p : d.arrow2)
            swapXY(p);
    }
    return d;
}

void SchematicSheet::drawDimension(const Layout& d, int arrows) {
    Line(d.dim[0].x, d.dim[0].y, d.dim[2].x, d.dim[2].y);
    Line(d.dim[3].x, d.dim[3].y, d.dim[5].x, d.dim[5].y);
    Line(d.dim[1].x, d.dim[1].y, d.dim[4].x, d.dim[4].y);
    if (d.outside)
        Line(d.extended[0].x, d.extended[0].y, d.extended[1].x, d.extended[1].y);
    const auto head = [this](const SheetPoint (&a)[3]) {
        Line(a[0].x, a[0].y, a[1].x, a[1].y);
        Line(a[2].x, a[2].y, a[1].x, a[1].y);
    };
    // The mark sits on the segment's first end only; a junction in a chain is drawn by the segment
    // that starts there.
    if (arrows == 2 || arrows == 3)
        m_model.Circle(at(d.dim[1]), kNearTextGap);
    if (arrows == 0 || arrows == 1)
        head(d.arrow1);
    if (arrows == 0 || arrows == 3)
        head(d.arrow2);
}

void SchematicSheet::Dimension(int code, int offset, std::string_view label, int x1, int y1, int x2, int y2, int bx,
                               int by) {
    const Layout d = layout(code, offset, label, x1, y1, x2, y2, bx, by);
    drawDimension(d, 0);
    // The direction is passed explicitly because a dimension of no length gives TextBeside no
    // segment to follow.
    TextBeside(d.dim[1].x, d.dim[1].y, d.dim[4].x, d.dim[4].y, label, code, d.vertical ? 1 : 0);
}

void SchematicSheet::DimensionChain(int code, int offset, const std::string* labels, const SheetPoint* points,
                                    int n) {
    if (n < 2)
        return;
    const int side = code & kSideMask;
    int base = 0;
    // Finds the outermost point on the chain's side. Every segment gets it as base, which keeps
    // their dimension lines on one level.
    for (int i = 1; i < n; ++i) {
        const SheetPoint& p = points[i];
        const SheetPoint& b = points[base];
        const bool further = side == kSideBelow   ? p.y < b.y
                             : side == kSideLeft  ? p.x < b.x
                             : side == kSideRight ? p.x > b.x
                                                  : p.y > b.y;
        if (further)
            base = i;
    }
    const SheetPoint basePoint = points[base];
    // A chain running downward is drawn from its lower end.
    const bool reversed = points[n - 1].y < points[0].y;
    // Points and labels are reversed together: with n = 4, the first segment drawn joins points 3
    // and 2 and takes label 2.
    const auto pointAt = [&](int i) { return points[reversed ? n - 1 - i : i]; };
    const auto labelAt = [&](int i) -> const std::string& { return labels[reversed ? n - 2 - i : i]; };

    int previousArrows = 0;
    int lastLabelEnd = 0;
    bool alternated = false;
    const int last = n - 2;
    for (int i = 0; i <= last; ++i) {
        const SheetPoint a = pointAt(i);
        const SheetPoint b = pointAt(i + 1);
        const Layout d = layout(code, offset, labelAt(i), a.x, a.y, b.x, b.y, basePoint.x, basePoint.y);
        // Codes 1 and 2 leave the previous segment's far end bare, so this segment has to mark the
        // junction. Three segments that all go outside get 1, 2, 3: a head at each end of the
        // chain and a circle at both inner junctions. A lone segment gets 0, both heads.
        const bool afterOpen = previousArrows == 1 || previousArrows == 2;
        int arrows = 0;
        if (i == 0 && last > 0)
            arrows = d.outside ? 1 : 0;
        else if (i == last)
            arrows = (d.outside && afterOpen) ? 3 : 0;
        else
            arrows = d.outside ? (afterOpen ? 2 : 1) : 0;
        drawDimension(d, arrows);

        // A label that would start before the previous one ended goes to the
        // other side of the line; the next one comes back whatever happens.
        int labelCode = code;
        if (i == 0 || alternated) {
            alternated = false;
        } else {
            const Placement p = PlaceSheetTextBeside(d.dim[1].x, d.dim[1].y, d.dim[4].x, d.dim[4].y, labelAt(i),
                                                     code, d.vertical ? 1 : 0, m_textHeight);
            const int start = d.vertical ? p.insertion.y : p.insertion.x;
            // Labels that merely touch stay on the same side. The comparison runs along the line,
            // so it uses y for a vertical chain.
            if (start < lastLabelEnd) {
                // Only the across nibble is replaced; side and position along the line are kept.
                // On a vertical chain this moves the label to the right of the line.
                labelCode = (code & ~0xF0) | kSheetBelow;
                alternated = true;
            }
        }
        const SheetPoint end = TextBeside(d.dim[1].x, d.dim[1].y, d.dim[4].x, d.dim[4].y, labelAt(i), labelCode,
                                          d.vertical ? 1 : 0);
        lastLabelEnd = d.vertical ? end.y : end.x;
        previousArrows = arrows;
    }
}

void SchematicSheet::LoadBlock(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, Head head,
                               int step) {
    for (const SheetStroke& s : LoadBlockArrows(x1, y1, x2, y2, x3, y3, x4, y4, head, true, step))
        Line(s.x1, s.y1, s.x2, s.y2);
}

void SchematicSheet::Fraction(int x, int y, std::string_view numerator, std::string_view denominator,
                              std::string_view suffix) {
    // Both the bar and the texts use the halved height. At 22 the bar lies 12 under y and is 13
    // long whatever the texts' width, so a numerator of two cells, 22 wide, overhangs it on both
    // sides.
    const double old = SetTextHeight(m_textHeight / 2.0);
    const double h = m_textHeight;
    const int yb = y - static_cast<int>(h + 1);
    const int xe = x + static_cast<int>(h + 2);
    Line(x, yb, xe, yb);
    TextBeside(x, yb, xe, yb, numerator, kSheetAbove, 0);
    TextBeside(x, yb, xe, yb, denominator, kSheetBelow, 0);
    Text(xe, yb, suffix, kSheetStartsAfter, 0);
    SetTextHeight(old);
}

TextBox ModelExtent(const FigureModel& model) {
    TextBox box{};
    // The first box is taken as it is, since merging it with the zero box would pull the origin
    // into the extent. A model without primitives returns the zero box.
    bool first = true;
    const auto take = [&](const TextBox& b) {
        if (first) {
            box = b;
            first = false;
            return;
        }
        box = {std::min(box.left, b.left), std::min(box.bottom, b.bottom), std::max(box.right, b.right),
               std::max(box.top, b.top)};
    };
    for (const FigurePrimitive& p : model.Primitives()) {
        if (p.kind == PrimitiveKind::Text) {
            take(BoxOfText(p, model.PointOf(p, 0)));
            continue;
        }
        // Circles and number marks reach their size beyond their point in every direction; other
        // kinds count by their bare points.
        const double r = p.kind == PrimitiveKind::Circle || p.kind == PrimitiveKind::NumberMark ? p.size : 0.0;
        for (int i = 0; i < p.count; ++i) {
            const ModelPoint q = model.PointOf(p, i);
            take({q.x - r, q.y - r, q.x + r, q.y + r});
        }
    }
    return box;
}

} // namespace halvane::figure
