// Figure primitives of the page writer: lines, rectangles and circled
// numbers, and the rule that keeps a figure's labels apart.

#include "print/render/PrintPage.h"

#include "print/render/PrintFontSet.h"

#include <algorithm>
#include <cstdlib>
#include <string>

using halvane::draw::BrushScope;
using halvane::draw::FontDesc;
using halvane::draw::FontScope;

void CPrintPage::DrawLine(Device& dc, int x1, int y1, int x2, int y2) {
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

void CPrintPage::DrawRectangle(Device& dc, const Rect& r) {
    const Point corners[4] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    dc.Polygon(corners, 4);
}

void CPrintPage::KeepLabelsApart(bool on) {
    m_keepLabelsApart = on;
    m_placedLabels.clear();
}

CPrintPage::Point CPrintPage::FreeLabelPos(Point at, int w, int h, int vertical, Point step) {
    if (!m_keepLabelsApart)
        return at;
    // A text running upward covers from its first cell's corner up by its
    // width; boxes keep device y, which the overlap test does not mind.
    const halvane::figure::TextBox box =
        vertical ? halvane::figure::TextBox{double(at.x), double(at.y - w), double(at.x + h), double(at.y)}
                 : halvane::figure::TextBox{double(at.x), double(at.y), double(at.x + w), double(at.y + h)};
    // Apart by the gap the figure model keeps, less what whole units may cut.
    const double gap = 2.0 / 3.0 * halvane::figure::LabelGap(h);
    const int row = std::max(halvane::figure::FreeLabelRow(box, step.x, step.y, m_placedLabels, gap), 0);
    const Point placed{at.x + row * step.x, at.y + row * step.y};
    m_placedLabels.push_back({box.left + row * step.x, box.bottom + row * step.y, box.right + row * step.x,
                            box.top + row * step.y});
    return placed;
}

void CPrintPage::DrawCircledNumber(Device& dc, int x, int y, int n, int style) {
    // Ⅰ to Ⅹ follow each other; any other number is written in digits.
    static const char* const kRoman[] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ", "Ⅸ", "Ⅹ"};
    const bool roman = style == 1 && n >= 0 && n <= 9;
    const std::string text = roman ? kRoman[n] : std::to_string(n);
    FontDesc font = dc.CurrentFont();
    font.height = font.height * 87 / 100;
    font.weight = 550;
    font.face = kMinchoFace;
    if (n > 9)
        font.width = std::abs(font.height) * 35 / 100;
    const FontScope fontScope(dc, font);
    const BrushScope brush(dc, halvane::draw::kNullBrush);
    PrintLabelAt(dc, x, y, text, 0, 0);
    const int r = std::abs(font.height / 2);
    dc.Ellipse({x - r - 2, y - r - 2, x + r + 2, y + r + 2});
}
