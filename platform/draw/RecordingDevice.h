#pragma once
// A device that keeps the list of calls, with fixed metrics so that layouts
// can be checked to the unit: a half-width cell is the font's width, or half
// its character height when the width is 0; a text is as wide as its CP932
// cells and as high as the character height. Any resolution and page.

#include "platform/draw/Device.h"

#include <string>
#include <vector>

namespace halvane::draw {

enum class CallKind { Text, Line, Polyline, Polygon, Ellipse };

// A drawing call; lines drawn by LineTo are kept as their two ends.
struct DrawCall {
    CallKind kind = CallKind::Line;
    std::vector<Point> points;   // Text: its position; Ellipse: two corners
    std::string text;
    FontDesc font;               // the font a text was drawn in
    Brush brush;                 // the brush a polygon or ellipse was filled with
    BackgroundMode background = BackgroundMode::Opaque;
    Colour textColour = 0;       // the colour a text was drawn in
};

class RecordingDevice : public Device {
public:
    explicit RecordingDevice(const PageMetrics& page = {});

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

    const std::vector<DrawCall>& Calls() const { return m_calls; }
    void Clear() { m_calls.clear(); }

private:
    PageMetrics m_page;
    FontDesc m_font;
    Pen m_pen;
    Brush m_brush;
    BackgroundMode m_background = BackgroundMode::Opaque;
    Colour m_textColour = 0;
    Point m_position;
    std::vector<DrawCall> m_calls;
};

} // namespace halvane::draw
