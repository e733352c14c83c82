/*
 * Turns a figure's integer shapes and UTF-8 texts into calls on a DXF component, while keeping two
 * records of its own: the box around what was drawn and the cells of the texts placed. Shapes go
 * straight to the component and widen the box. Texts are first placed, then shifted clear of
 * earlier texts by keepApart, then handed over by textAt at the current text height. The component
 * must be created before drawing, and saving releases it, after which shapes are dropped.
 */
#include "report/figures/DxfDrawing.h"

#include "content/figures/LoadBlockArrows.h"
#include "content/figures/SchematicSheet.h"
#include "platform/Messages.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

CDxfDrawing::CDxfDrawing() = default;

CDxfDrawing::~CDxfDrawing() = default;

bool CDxfDrawing::CreateDxfComponent() {
    // The object can start another figure: old text cells would push new texts aside. The text
    // height carries over.
    m_placedTexts.clear();
    m_anyDrawn = false;
    m_component = MakeDxfComponent();
    if (m_component)
        return true;
    // The figure goes on without a component: every drawing call is then a
    // no-op and the save reports failure.
    halvane::ShowMessage("error");
    return false;
}

void CDxfDrawing::SetDxfExtents(int left, int top, int right, int bottom) {
    m_extents[0] = left;
    m_extents[1] = top;
    m_extents[2] = right;
    m_extents[3] = bottom;
    if (!m_component)
        return;
    m_component->addExtentPoint(left, top);
    m_component->addExtentPoint(right, bottom);
}

bool CDxfDrawing::SaveDxfFile(const std::string& path) {
    if (!m_component)
        return false;
    const bool saved = m_component->save(path);
    // Released whether or not the save succeeded, so a second save returns false instead of
    // retrying.
    m_component.reset();
    return saved;
}

void CDxfDrawing::drew(double left, double bottom, double right, double top) {
    // The first shape sets the box outright. Merging it with the zeroed m_drawn would pull the
    // origin in: a line from (100, 50) to (200, 50) would give a left edge of 0, not 100.
    m_drawn = m_anyDrawn ? halvane::figure::TextBox{std::min(m_drawn.left, left), std::min(m_drawn.bottom, bottom),
                                                    std::max(m_drawn.right, right), std::max(m_drawn.top, top)}
                         : halvane::figure::TextBox{left, bottom, right, top};
    m_anyDrawn = true;
}

bool CDxfDrawing::GetDxfDrawnBox(halvane::figure::TextBox& box) const {
    // The box is overwritten even when the result is false, so test the result before using it.
    box = m_drawn;
    return m_anyDrawn;
}

void CDxfDrawing::DrawDxfLine(int x1, int y1, int x2, int y2) {
    if (!m_component)
        return;
    m_component->line(x1, y1, x2, y2);
    drew(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

void CDxfDrawing::FillDxfRectangle(int x1, int y1, int x2, int y2) {
    if (!m_component)
        return;
    // SOLID takes its corners in zigzag order, the last two crossed. Going round the outline
    // instead would fill a bow tie.
    m_component->solid(x1, y1, x1, y2, x2, y1, x2, y2);
    drew(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

void CDxfDrawing::FillDxfTriangle(int x1, int y1, int x2, int y2, int x3, int y3) {
    if (!m_component)
        return;
    // The third corner is given twice, which reduces the four-cornered SOLID to a triangle.
    m_component->solid(x1, y1, x2, y2, x3, y3, x3, y3);
    drew(std::min({x1, x2, x3}), std::min({y1, y2, y3}), std::max({x1, x2, x3}), std::max({y1, y2, y3}));
}

void CDxfDrawing::DrawDxfCircle(int x, int y, int radius) {
    if (!m_component || radius <= 0)
        return;
    drew(x - radius, y - radius, x + radius, y + radius);
    // A bulge of 1 makes each of the two segments a half circle.
    m_component->beginPolyline(1);
    m_component->polylineVertex(x - radius, y, 1.0, false);
    m_component->polylineVertex(x + radius, y, 1.0, true);
}

void CDxfDrawing::DrawDxfNumberMark(int x, int y, int value) {
    if (!m_component)
        return;
    // The point given lies above the mark. The box below repeats the component's geometry through
    // its own constants, so the two must change together.
    m_component->numberMark(x, y, value);
    const double r = DxfComponent::kNumberMarkCircle;
    const double cy = y - DxfComponent::kNumberMarkBelow;
    drew(x - r, cy - r, x + r, cy + r);
}

unsigned char CDxfDrawing::SetDxfLineAttribute(unsigned char value) {
    if (!m_component)
        return 0;
    // The old value goes back to the caller to restore after its own lines, as
    // DxfFigureSink::GuideLine does.
    const unsigned char previous = m_component->lineAttribute();
    m_component->setLineAttribute(value);
    return previous;
}

double CDxfDrawing::SetDxfTextHeight(double height) {
    return std::exchange(m_textHeight, height);
}

namespace {

DxfPoint dxfPoint(halvane::figure::SheetPoint p) { return {p.x, p.y}; }

} // namespace

DxfPoint CDxfDrawing::keepApart(const TextPlacement& p, std::string_view text, int align) {
    // Measured as drawn: a half-width cell is half the text height wide.
    const double h = m_textHeight;
    // At height 22, a text of four half-width cells is 0.5 * 22 * 4 = 44 wide.
    const double w = 0.5 * h * halvane::text::displayWidth(text);
    const halvane::figure::TextBox box =
        p.vertical ? halvane::figure::TextBox{p.insertion.x - h, double(p.insertion.y), double(p.insertion.x),
                                              p.insertion.y + w}
                   : halvane::figure::TextBox{double(p.insertion.x), double(p.insertion.y), p.insertion.x + w,
                                              p.insertion.y + h};
    // The next row lies away from the anchor: down for a text below it,
    // else up (left for a text running upward).
    const int row = static_cast<int>(std::lround(1.2 * h));
    // Only align's second digit counts here. At height 22 a row is 26 units, so a level text below
    // its anchor steps by (0, -26) and an upward one above it by (-26, 0).
    const int away = (align & 0xF0) == 0x20 ? -row : row;
    const DxfPoint step = p.vertical ? DxfPoint{-away, 0} : DxfPoint{0, away};
    // The model's labels come already apart, by a gap that rounding to
    // whole units may cut by a unit: two thirds of it is still clear.
    const double gap = 2.0 / 3.0 * halvane::figure::LabelGap(h);
    // A negative answer counts as row 0: the text is still drawn, at its first place.
    const int rows = std::max(halvane::figure::FreeLabelRow(box, step.x, step.y, m_placedTexts, gap), 0);
    const DxfPoint shift{rows * step.x, rows * step.y};
    // The shifted cell is stored, since later texts must avoid where this one ended up. Storing it
    // before the search would make the text collide with itself.
    m_placedTexts.push_back({box.left + shift.x, box.bottom + shift.y, box.right + shift.x, box.top + shift.y});
    return shift;
}

void CDxfDrawing::DrawDxfTextAt(double x, double y, std::string_view text, bool vertical, bool hangsBelow) {
    // Rounding serves the overlap test alone; the text is drawn at the unrounded point plus the
    // whole-unit shift.
    const TextPlacement p{{static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y))}, {}, vertical, {}};
    const DxfPoint shift = keepApart(p, text, hangsBelow ? 0x20 : 0x10);
    textAt(x + shift.x, y + shift.y, text, vertical);
}

CDxfDrawing::TextPlacement CDxfDrawing::placeTextBeside(int x1, int y1, int x2, int y2, std::string_view text,
                                                        int align, int vertical) const {
    const halvane::figure::SheetTextPlacement p =
        halvane::figure::PlaceSheetTextBeside(x1, y1, x2, y2, text, align, vertical, m_textHeight);
    return {dxfPoint(p.insertion), dxfPoint(p.end), p.vertical, dxfPoint(p.anchor)};
}

void CDxfDrawing::DrawDxfTextBeside(DxfPoint& end, int x1, int y1, int x2, int y2, std::string_view text,
                                   int align, int vertical) {
    TextPlacement p = placeTextBeside(x1, y1, x2, y2, text, align, vertical);
    const DxfPoint shift = keepApart(p, text, align);
    p.insertion = {p.insertion.x + shift.x, p.insertion.y + shift.y};
    // The end moves with the text, so a caller that continues from it starts at the drawn
    // position.
    end = {p.end.x + shift.x, p.end.y + shift.y};
    textAt(p.insertion.x, p.insertion.y, text, p.vertical);
}

void CDxfDrawing::textAt(double x, double y, std::string_view text, bool vertical) {
    if (!m_component)
        return;
    const double h = m_textHeight;
    const double w = 0.5 * h * halvane::text::displayWidth(text);
    if (vertical) {
        // Turned upward about its insertion point, the cell lies to the left of x and above y: 44
        // wide and 22 high at (100, 50), it covers 78 to 100 across and 50 to 94 up.
        drew(x - h, y, x, y + w);
        m_component->setTextAngle(90.0);
        m_component->text(x, y, halvane::text::toCp932(text), h);
        // The angle stays set in the component, so without this later level texts would be turned
        // too.
        m_component->setTextAngle(0.0);
        return;
    }
    drew(x, y, x + w, y + h);
    m_component->text(x, y, halvane::text::toCp932(text), h);
}

void CDxfDrawing::DrawDxfLoadArrows(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int type,
                                    int drawBase, int step) {
    using halvane::figure::Head;
    // The types are the heads' directions; any other names no block.
    if (type < static_cast<int>(Head::Down) || type > static_cast<int>(Head::Right))
        return;
    for (const halvane::figure::SheetStroke& s :
         halvane::figure::LoadBlockArrows(x1, y1, x2, y2, x3, y3, x4, y4, static_cast<Head>(type), drawBase != 0, step))
        DrawDxfLine(s.x1, s.y1, s.x2, s.y2);
}
