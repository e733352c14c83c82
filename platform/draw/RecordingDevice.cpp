/*
 * Turns drawing calls into a list of DrawCall records, in the order they were made. The select and
 * set methods only change the current state; a text, polygon or ellipse copies the parts it needs
 * from that state when it is drawn. Lines and polylines keep only their points, so the selected
 * pen does not show in the list. Clear empties the list but leaves the selected state and position
 * alone.
 */
#include "platform/draw/RecordingDevice.h"

#include "platform/Text.h"

#include <cstdlib>

namespace halvane::draw {

RecordingDevice::RecordingDevice(const PageMetrics& page) : m_page(page), m_font(GetStockFont()) {}

int RecordingDevice::GetDeviceCaps(Capability cap) const {
    // Without a default label a compiler can point out a capability that is added to the enum but
    // not handled here. A value outside the enum ends at the 0 below.
    switch (cap) {
    case Capability::LogPixelsX: return m_page.dpiX;
    case Capability::LogPixelsY: return m_page.dpiY;
    case Capability::PhysicalWidth: return m_page.physicalWidth;
    case Capability::PhysicalHeight: return m_page.physicalHeight;
    case Capability::PhysicalOffsetX: return m_page.offsetX;
    case Capability::PhysicalOffsetY: return m_page.offsetY;
    case Capability::HorzRes: return m_page.horzRes;
    case Capability::VertRes: return m_page.vertRes;
    }
    return 0;
}

FontDesc RecordingDevice::GetStockFont() const {
    FontDesc font;
    font.height = -16;
    font.face = "System";
    return font;
}

FontDesc RecordingDevice::SelectFont(const FontDesc& font) {
    // Copied before m_font changes: a reference from CurrentFont would show the new font
    // afterwards.
    FontDesc old = m_font;
    m_font = font;
    return old;
}

Pen RecordingDevice::SelectPen(const Pen& pen) {
    const Pen old = m_pen;
    m_pen = pen;
    return old;
}

Brush RecordingDevice::SelectBrush(const Brush& brush) {
    const Brush old = m_brush;
    m_brush = brush;
    return old;
}

BackgroundMode RecordingDevice::SetBkMode(BackgroundMode mode) {
    const BackgroundMode old = m_background;
    m_background = mode;
    return old;
}

Colour RecordingDevice::SetTextColor(Colour colour) {
    const Colour old = m_textColour;
    m_textColour = colour;
    return old;
}

int RecordingDevice::HalfWidthOf(const FontDesc& font) {
    return font.width != 0 ? std::abs(font.width) : std::abs(font.height) / 2;
}

void RecordingDevice::TextOut(int x, int y, std::string_view text) {
    DrawCall call;
    call.kind = CallKind::Text;
    call.points = {{x, y}};
    call.text = std::string(text);
    // Font, background and colour are copied now, so selecting others later leaves this record as
    // it was.
    call.font = m_font;
    call.background = m_background;
    call.textColour = m_textColour;
    m_calls.push_back(std::move(call));
}

Size RecordingDevice::GetTextExtent(std::string_view text) const {
    // With height -16 and width 0, a text of 5 cells measures 5 * 8 = 40 by 16.
    return {text::displayWidth(text) * HalfWidthOf(m_font), std::abs(m_font.height)};
}

Point RecordingDevice::MoveTo(int x, int y) {
    const Point old = m_position;
    m_position = {x, y};
    return old;
}

void RecordingDevice::LineTo(int x, int y) {
    DrawCall call;
    call.kind = CallKind::Line;
    // The start must be read before m_position moves below. MoveTo(0, 0), LineTo(10, 0),
    // LineTo(10, 5) records (0, 0)-(10, 0) and then (10, 0)-(10, 5).
    call.points = {m_position, {x, y}};
    m_calls.push_back(std::move(call));
    m_position = {x, y};
}

void RecordingDevice::Polyline(const Point* points, int count) {
    // Leaves no record, and points is not read, so it may be null here.
    if (count <= 0)
        return;
    DrawCall call;
    call.kind = CallKind::Polyline;
    // The points are copied, so the caller's array need not outlive the call. The current position
    // stays where it was.
    call.points.assign(points, points + count);
    m_calls.push_back(std::move(call));
}

void RecordingDevice::Polygon(const Point* points, int count) {
    if (count <= 0)
        return;
    DrawCall call;
    call.kind = CallKind::Polygon;
    call.points.assign(points, points + count);
    call.brush = m_brush;
    m_calls.push_back(std::move(call));
}

void RecordingDevice::Ellipse(const Rect& box) {
    DrawCall call;
    call.kind = CallKind::Ellipse;
    call.points = {{box.left, box.top}, {box.right, box.bottom}};
    call.brush = m_brush;
    m_calls.push_back(std::move(call));
}

} // namespace halvane::draw
