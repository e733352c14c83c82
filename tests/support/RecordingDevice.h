#pragma once
// The measuring device that also keeps the list of calls, for tests to read
// back what a page drew and where.

#include "platform/draw/MeasuringDevice.h"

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

class RecordingDevice : public MeasuringDevice {
public:
    explicit RecordingDevice(const PageMetrics& page = {}) : MeasuringDevice(page) {}

    Brush SelectBrush(const Brush& brush) override;
    BackgroundMode SetBkMode(BackgroundMode mode) override;
    Colour SetTextColor(Colour colour) override;
    void TextOut(int x, int y, std::string_view text) override;
    void LineTo(int x, int y) override;
    void Polyline(const Point* points, int count) override;
    void Polygon(const Point* points, int count) override;
    void Ellipse(const Rect& box) override;

    const std::vector<DrawCall>& Calls() const { return m_calls; }
    void Clear() { m_calls.clear(); }

private:
    // What a call is recorded with; the measuring device keeps its own copy
    // for drawing and only gives the old one back on a change.
    Brush m_brush;
    BackgroundMode m_background = BackgroundMode::Opaque;
    Colour m_textColour = 0;
    std::vector<DrawCall> m_calls;
};

} // namespace halvane::draw
