/*
 * Answers layout questions by arithmetic alone. The selected font decides what GetTextExtent
 * returns, by way of HalfWidthOf. MoveTo and LineTo share one current position, while the other
 * drawing calls change no state.
 */
#include "platform/draw/MeasuringDevice.h"

#include "platform/Text.h"

#include <cstdlib>

namespace halvane::draw {

// GetStockFont reads no member, so it can be called while the members are still being set up.
MeasuringDevice::MeasuringDevice(const PageMetrics& page) : m_page(page), m_font(GetStockFont()) {}

int MeasuringDevice::GetDeviceCaps(Capability cap) const { return PageCapability(m_page, cap); }

FontDesc MeasuringDevice::GetStockFont() const {
    FontDesc font;
    font.height = -16;
    font.face = "System";
    return font;
}

FontDesc MeasuringDevice::SelectFont(const FontDesc& font) {
    FontDesc old = m_font;
    m_font = font;
    return old;
}

Pen MeasuringDevice::SelectPen(const Pen& pen) {
    const Pen old = m_pen;
    m_pen = pen;
    return old;
}

Brush MeasuringDevice::SelectBrush(const Brush& brush) {
    const Brush old = m_brush;
    m_brush = brush;
    return old;
}

BackgroundMode MeasuringDevice::SetBkMode(BackgroundMode mode) {
    const BackgroundMode old = m_background;
    m_background = mode;
    return old;
}

Colour MeasuringDevice::SetTextColor(Colour colour) {
    const Colour old = m_textColour;
    m_textColour = colour;
    return old;
}

int MeasuringDevice::HalfWidthOf(const FontDesc& font) {
    // The sign is dropped: height -16 with width 0 gives 16 / 2 = 8, and height -15 gives 7, as
    // the division is whole.
    return font.width != 0 ? std::abs(font.width) : std::abs(font.height) / 2;
}

void MeasuringDevice::TextOut(int, int, std::string_view) {}

Size MeasuringDevice::GetTextExtent(std::string_view text) const {
    return {text::displayWidth(text) * HalfWidthOf(m_font), std::abs(m_font.height)};
}

Point MeasuringDevice::MoveTo(int x, int y) {
    const Point old = m_position;
    m_position = {x, y};
    return old;
}

void MeasuringDevice::LineTo(int x, int y) {
    // The position must move even though no line is drawn, or GetCurrentPosition and the next
    // MoveTo would give back a stale point.
    m_position = {x, y};
}

void MeasuringDevice::Polyline(const Point*, int) {}

void MeasuringDevice::Polygon(const Point*, int) {}

void MeasuringDevice::Ellipse(const Rect&) {}

} // namespace halvane::draw
