// Mark-up text, labels and formulas of the page writer.

#include "print/render/PrintPage.h"

#include "platform/Text.h"
#include "print/render/FigureClasses.h"
#include "print/render/PrintFontSet.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

using halvane::draw::BackgroundMode;
using halvane::draw::BkModeScope;
using halvane::draw::FontDesc;
using halvane::draw::FontScope;
using halvane::draw::Size;

// These numbers choose the font and offsets in both run drawers, so they must change together. -1
// marks an ordinary byte.
static int markerState(char c) {
    switch (c) {
    case '`': return 0;
    case '~': return 1;
    case '^': return 2;
    case '_': return 3;
    default: return -1;
    }
}

// Measures in whatever font is selected at the moment; the run drawers call it before and after
// changing fonts to compare the two.
static int spaceWidth(halvane::draw::Device& dc) {
    return dc.GetTextExtent(" ").cx;
}

static int spaceHeight(halvane::draw::Device& dc) {
    return dc.GetTextExtent(" ").cy;
}

// Cuts the text at each marker and hands the pieces to a run drawer, which returns how far to
// advance. A marker sets the state for the piece after it, so the first piece is normal. Measuring
// takes the same path without output, which keeps measured and drawn widths equal.
int CPrintPage::PrintMarkupText(Device& dc, int* x, int* y, const char* text, int lines, int draw, int vertical) {
    if (!text)
        return 0;
    const int half = fontSet->GetItalicGap() / 2;
    const int sign = vertical ? -1 : 1; // vertical text runs toward smaller y
    int pos = vertical ? *y : *x;
    int state = 0;
    bool prevItalic = false;
    bool prevSubscript = false;
    int lastAdvance = 0;
    std::string_view rest(text);
    for (;;) {
        std::size_t cut = 0;
        while (cut < rest.size() && markerState(rest[cut]) < 0)
            ++cut;
        const std::string_view segment = rest.substr(0, cut);
        if (!segment.empty()) {
            // The extra room after slanted letters is added only when another piece follows, so
            // italic text at the end gets none.
            if (prevItalic)
                pos += sign * half;
            int remembered = -1;
            if (prevSubscript && state == 2) {
                // The superscript stands over the subscript before it.
                pos -= sign * lastAdvance;
                // In "x_12^3", if the subscript advances 60 and the superscript 30, the position
                // goes back 60, the 3 is drawn there, and the larger advance of 60 is applied, so
                // later text clears both.
                remembered = lastAdvance;
            }
            int advance = 0;
            if (vertical) {
                int rx = *x;
                int ry = pos;
                advance = DrawMarkupRunVertical(dc, &rx, &ry, segment, state, draw);
            } else {
                int rx = pos;
                int ry = *y;
                advance = DrawMarkupRun(dc, &rx, &ry, segment, state, draw, prevSubscript ? 1 : 0);
            }
            if (remembered > advance)
                advance = remembered;
            pos += sign * advance;
            lastAdvance = advance;
        }
        // Taken before the state is replaced below, since the next piece needs to know what
        // preceded it.
        prevItalic = state == 1;
        prevSubscript = state == 3;
        if (cut >= rest.size())
            break;
        state = markerState(rest[cut]);
        rest.remove_prefix(cut + 1);
    }
    if (vertical)
        *x += lines * LineHeight();
    else
        *y += lines * LineHeight();
    // The caller's coordinate along the text is not moved; only this result tells where the text
    // ended. Vertical text measured from 0 ends at a negative position, hence the absolute value.
    return std::abs(pos);
}

// Works on a copy of the height, so the caller's *y stays on its line.
int CPrintPage::PrintMarkupTextHalfLine(Device& dc, int* x, int* y, const char* text) {
    int lineY = *y + static_cast<int>(LineHeight() * 0.5);
    return PrintMarkupText(dc, x, &lineY, text, 0, 1, 0);
}

// Returns the advance of one run. Normal text keeps the font the caller selected, so mark-up can
// be set in any face; the other states select their own font and put the old one back.
int CPrintPage::DrawMarkupRun(Device& dc, int* x, int* y, std::string_view run, int state, int draw,
                              int afterSubscript) {
    const int s = spaceWidth(dc);
    const FontDesc* font = nullptr;
    switch (state) {
    case 1: font = &fontSet->GetItalicFont(); break;
    case 2: font = afterSubscript ? &fontSet->GetSmallScriptFont() : &fontSet->GetScriptFont(); break;
    case 3: font = &fontSet->GetScriptFont(); break;
    default: break;
    }
    const FontDesc old = font ? dc.SelectFont(*font) : FontDesc{};
    int dx = 0;
    int dy = 0;
    if (state == 2 || state == 3) {
        // Half the difference of the space widths goes on each side of the script. With spaces of
        // 42 and 36, dx is 3, a superscript rises by 6, and the advance is the run's width plus 6.
        dx = (s - spaceWidth(dc)) / 2;
        dy = state == 2 ? -2 * dx : fontSet->GetScriptDrop();
    }
    const int w = dc.GetTextExtent(run).cx;
    if (draw)
        dc.TextOut(*x + dx, *y + dy, run);
    if (font)
        dc.SelectFont(old);
    return w + 2 * dx;
}

// Unlike the horizontal drawer, this one selects a font for normal text too, as the caller's font
// would not be turned. The side margin is subtracted from y because the text runs upward, and a
// subscript drops toward larger x.
int CPrintPage::DrawMarkupRunVertical(Device& dc, int* x, int* y, std::string_view run, int state, int draw) {
    const int s = spaceWidth(dc);
    const FontDesc* font = &fontSet->GetVerticalFont();
    if (state == 1)
        font = &fontSet->GetVerticalItalicFont();
    else if (state == 2 || state == 3)
        font = &fontSet->GetVerticalScriptFont();
    const FontScope scope(dc, *font);
    int along = 0;
    int across = 0;
    if (state == 2 || state == 3)
        along = (s - spaceWidth(dc)) / 2;
    if (state == 3)
        across = fontSet->GetScriptDrop();
    const int w = dc.GetTextExtent(run).cx;
    if (draw)
        dc.TextOut(*x + across, *y - along, run);
    return w + 2 * along;
}

// Only a vertical value of exactly 1 selects the turned font. The result is x plus the text's
// length even for vertical text, so callers that want a length pass x = 0.
int CPrintPage::PrintPlainText(Device& dc, int x, int y, std::string_view text, int draw, int vertical) {
    const FontDesc old = vertical == 1 ? dc.SelectFont(fontSet->GetVerticalFont()) : FontDesc{};
    const int w = dc.GetTextExtent(text).cx;
    if (draw)
        dc.TextOut(x, y, text);
    if (vertical == 1)
        dc.SelectFont(old);
    return x + w;
}

// Starting from 0 makes the returned end coordinate the width, in the font now selected.
int CPrintPage::MeasureMarkup(Device& dc, const char* text) {
    int x = 0;
    int y = 0;
    return PrintMarkupText(dc, &x, &y, text, 0, 0, 0);
}

// The next row of a point label: further from its anchor, above or below.
static CPrintPage::Point labelRow(int alignment, int h, int vertical) {
    // Vertical labels stack their rows along x, matching the swapped axes of the anchor rule.
    const int away = (alignment & 0x20) ? h : -h;
    return vertical ? CPrintPage::Point{away, 0} : CPrintPage::Point{0, away};
}

// Measures, places the box at its anchor, lets FreeLabelPos move it by whole rows, and only then
// draws.
int CPrintPage::PrintLabelAt(Device& dc, int x, int y, std::string_view text, int alignment, int vertical) {
    const CFigAnchor anchor(x, y, HalfWidth(), vertical);
    const int w = PrintPlainText(dc, 0, 0, text, 0, vertical);
    const int h = spaceHeight(dc);
    const Point p = FreeLabelPos(anchor.GetTextPos(w, h, alignment), w, h, vertical, labelRow(alignment, h, vertical));
    PrintPlainText(dc, p.x, p.y, text, 1, vertical);
    return 1;
}

// The line's ends are reordered inside a local object, so a placement at the start means the left
// or lower end, whichever way the caller gave them. The position is returned even when nothing is
// drawn, and it does not go through FreeLabelPos.
CPrintPage::Point CPrintPage::PrintLineLabel(Device& dc, int x1, int y1, int x2, int y2, std::string_view text,
                                             int placement, int vertical, int draw) {
    CFigLine line(x1, y1, x2, y2, HalfWidth(), vertical);
    const int w = PrintPlainText(dc, 0, 0, text, 0, vertical);
    const Point p = line.GetLabelPos(w, spaceHeight(dc), placement);
    if (draw == 1)
        PrintPlainText(dc, p.x, p.y, text, 1, vertical);
    return p;
}

void CPrintPage::PrintTallSymbol(Device& dc, int* x, int* y, std::string_view symbol, int lines, int advance,
                                 std::string_view upper, std::string_view lower) {
    const Size space = dc.GetTextExtent(" ");
    const int cw = space.cx;
    const int th = space.cy;
    const int symbolWidth = halvane::text::displayWidth(symbol) * cw;
    // Three lines of height 117 with text 84 high give 2 * 117 + 84 = 318, from the top of the
    // first line's text to the bottom of the last's.
    const int sh = (lines - 1) * LineHeight() + th;
    {
        FontDesc tall = dc.CurrentFont();
        tall.width = cw;
        tall.height = -sh;
        const FontScope scope(dc, tall);
        dc.TextOut(*x, *y, symbol);
    }
    *x += symbolWidth;
    if (!upper.empty() || !lower.empty()) {
        const FontScope scope(dc, fontSet->GetScriptFont());
        // The longer of the two limits sets how far *x moves, so what follows clears both.
        const bool lowerLonger = halvane::text::displayWidth(lower) > halvane::text::displayWidth(upper);
        const Size box = dc.GetTextExtent(lowerLonger ? lower : upper);
        if (!upper.empty())
            dc.TextOut(*x, *y, upper);
        // Sets the lower limit's bottom edge level with the symbol's; the upper one shares its
        // top.
        if (!lower.empty())
            dc.TextOut(*x, *y + sh - box.cy, lower);
        *x += box.cx;
    }
    if (advance != 0)
        AdvanceLines(y, advance);
}

static const char* orEmpty(const char* text) {
    return text ? text : "";
}

// Drops leading blanks only. Null passes through, so orEmpty has to be applied after it.
static const char* trimmed(const char* text, int trim) {
    if (!text || !trim)
        return text;
    while (*text == ' ' || *text == '\t')
        ++text;
    return text;
}

namespace {
// Widths and positions shared by the three fraction layouts.
struct FractionLayout {
    int pad = 1;
    int pw = 0, nw = 0, dw = 0, sw = 0;
    int bw = 0;
    int numeratorAt = 0;   // along the text, from the start
    int denominatorAt = 0;
    // Needs the pad and the widths already set. With start 100, prefix 20, pad 5, numerator 60 and
    // denominator 40, the numerator begins at 125 and the denominator at 135, centred under it.
    void place(int start) {
        if (nw >= dw) {
            bw = nw;
            numeratorAt = start + pw + pad;
            denominatorAt = numeratorAt + (nw - dw) / 2;
        } else {
            bw = dw;
            denominatorAt = start + pw + pad;
            numeratorAt = denominatorAt + (dw - nw) / 2;
        }
    }
};
} // namespace

// Measures all four pieces before drawing, since the bar's length and the centring depend on the
// wider part. For a line height of 117 the bar lies 100 below *y, prefix and suffix start at 58,
// and the denominator at 117. Afterwards *x stands past the suffix, and the bar is returned.
CPrintPage::Rect CPrintPage::PrintFraction(Device& dc, int* x, int* y, const char* prefix, const char* numerator,
                                           const char* denominator, const char* suffix, int lines,
                                           int numeratorWidth, int denominatorWidth, int trim) {
    const int lh = LineHeight();
    const int barY = *y + lh * 6 / 7;
    const int sideY = *y + lh / 2;
    const int denominatorY = *y + lh;
    FractionLayout f;
    f.pad = std::max(1, fontSet->GetHalfCharWidth(1) / 2);
    prefix = orEmpty(trimmed(prefix, trim));
    numerator = orEmpty(trimmed(numerator, trim));
    denominator = orEmpty(trimmed(denominator, trim));
    suffix = orEmpty(trimmed(suffix, trim));
    f.pw = MeasureMarkup(dc, prefix);
    f.sw = MeasureMarkup(dc, suffix);
    // A width given by the caller replaces the measured one and gets a pad on either side.
    f.nw = numeratorWidth != 0 ? numeratorWidth + 2 * f.pad : MeasureMarkup(dc, numerator);
    f.dw = denominatorWidth != 0 ? denominatorWidth + 2 * f.pad : MeasureMarkup(dc, denominator);
    f.place(*x);
    const Rect bar{*x + f.pw, barY, *x + f.pw + f.bw + 2 * f.pad, barY};
    DrawLine(dc, bar.left, barY, bar.right, barY);
    {
        // The bar is already drawn, and opaque text backgrounds could paint over parts of it.
        const BkModeScope mode(dc, BackgroundMode::Transparent);
        int px = *x, py = sideY;
        PrintMarkupText(dc, &px, &py, prefix, 0, 1, 0);
        px = f.numeratorAt, py = *y;
        PrintMarkupText(dc, &px, &py, numerator, 0, 1, 0);
        px = f.denominatorAt, py = denominatorY;
        PrintMarkupText(dc, &px, &py, denominator, 0, 1, 0);
        px = bar.right, py = sideY;
        PrintMarkupText(dc, &px, &py, suffix, 0, 1, 0);
    }
    if (lines != 0)
        AdvanceLines(y, lines);
    *x = bar.right + f.sw;
    return bar;
}

// Returns the offset from (x, y) to the radicand, which the caller draws; it equals the two unit
// widths Layout reserves for the sign. A rootIndex of 0 draws no index.
CPrintPage::Point CPrintPage::DrawRadicalSign(Device& dc, int x, int y, int width, int height, int rootIndex) {
    const int lh = LineHeight();
    CFigRadicalSign sign(x, y, lh, HalfWidth());
    sign.Layout(width, height);
    sign.Draw(dc, 0, 0);
    if (rootIndex != 0) {
        const FontScope scope(dc, fontSet->GetScriptFont());
        dc.TextOut(x, y - lh / 14, std::to_string(rootIndex));
    }
    return {2 * HalfWidth(), 0};
}
