#include "tests/support/RecordingDevice.h"

namespace halvane::draw {

Brush RecordingDevice::SelectBrush(const Brush& brush) {
    m_brush = brush;
    return MeasuringDevice::SelectBrush(brush);
}

BackgroundMode RecordingDevice::SetBkMode(BackgroundMode mode) {
    m_background = mode;
    return MeasuringDevice::SetBkMode(mode);
}

Colour RecordingDevice::SetTextColor(Colour colour) {
    m_textColour = colour;
    return MeasuringDevice::SetTextColor(colour);
}

void RecordingDevice::TextOut(int x, int y, std::string_view text) {
    DrawCall call;
    call.kind = CallKind::Text;
    call.points = {{x, y}};
    call.text = std::string(text);
    call.font = CurrentFont();
    call.background = m_background;
    call.textColour = m_textColour;
    m_calls.push_back(std::move(call));
}

void RecordingDevice::LineTo(int x, int y) {
    DrawCall call;
    call.kind = CallKind::Line;
    call.points = {GetCurrentPosition(), {x, y}};
    m_calls.push_back(std::move(call));
    MeasuringDevice::LineTo(x, y);
}

void RecordingDevice::Polyline(const Point* points, int count) {
    if (count <= 0)
        return;
    DrawCall call;
    call.kind = CallKind::Polyline;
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
