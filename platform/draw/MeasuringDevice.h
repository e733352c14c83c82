#pragma once
// A device that draws nothing, with fixed metrics so that layouts can be
// measured and checked to the unit: a half-width cell is the font's width, or
// half its character height when the width is 0; a text is as wide as its
// CP932 cells and as high as the character height. Any resolution and page.
// It keeps the drawing state (font, pen, brush, background, text colour,
// position) as a real device would, so that what is selected is given back.

#include "platform/draw/Device.h"

namespace halvane::draw {

class MeasuringDevice : public Device {
public:
    explicit MeasuringDevice(const PageMetrics& page = {});

    int GetDeviceCaps(Capability cap) const override;
    FontDesc GetStockFont() const override;
    FontDesc SelectFont(const FontDesc& font) override;
    const FontDesc& CurrentFont() const override { return m_font; }
    Pen SelectPen(const Pen& pen) override;
    Brush SelectBrush(const Brush& brush) override;
    BackgroundMode SetBkMode(BackgroundMode mode) override;
    Colour SetTextColor(Colour colour) override;
    void TextOut(int x, int y, std::string_view text) override;
    Size GetTextExtent(std::string_view text) const override;
    Point MoveTo(int x, int y) override;
    Point GetCurrentPosition() const override { return m_position; }
    void LineTo(int x, int y) override;
    void Polyline(const Point* points, int count) override;
    void Polygon(const Point* points, int count) override;
    void Ellipse(const Rect& box) override;

    // The half-width cell of a font under this device's fixed metrics.
    static int HalfWidthOf(const FontDesc& font);

private:
    PageMetrics m_page;
    FontDesc m_font;
    Pen m_pen;
    Brush m_brush;
    BackgroundMode m_background = BackgroundMode::Opaque;
    Colour m_textColour = 0;
    Point m_position;
};

} // namespace halvane::draw
