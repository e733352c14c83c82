/*
 * Each drawing call is stored together with the font, brush, background or text colour in force at
 * that moment, so later changes do not alter what was recorded. The setters note the new value and
 * then let the measuring device do its own work, whose return value goes back to the caller.
 */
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
    // Made in place: a printed report records some hundred thousand calls.
    DrawCall& call = m_calls.emplace_back();
    call.kind = CallKind::Text;
    call.points.push_back({x, y});
    call.text.assign(text);
    call.font = CurrentFont();
    call.background = m_background;
    call.textColour = m_textColour;
}

void RecordingDevice::LineTo(int x, int y) {
    DrawCall& call = m_calls.emplace_back();
    call.kind = CallKind::Line;
    // The start point has to be read before the base class is called, because its LineTo moves the
    // current position to x, y.
    call.points = {GetCurrentPosition(), {x, y}};
    MeasuringDevice::LineTo(x, y);
}

void RecordingDevice::Polyline(const Point* points, int count) {
    // An empty shape leaves no entry, so every recorded polyline or polygon has at least one
    // point.
    if (count <= 0)
        return;
    DrawCall& call = m_calls.emplace_back();
    call.kind = CallKind::Polyline;
    call.points.assign(points, points + count);
}

void RecordingDevice::Polygon(const Point* points, int count) {
    if (count <= 0)
        return;
    DrawCall& call = m_calls.emplace_back();
    call.kind = CallKind::Polygon;
    call.points.assign(points, points + count);
    call.brush = m_brush;
}

void RecordingDevice::Ellipse(const Rect& box) {
    DrawCall& call = m_calls.emplace_back();
    call.kind = CallKind::Ellipse;
    call.points = {{box.left, box.top}, {box.right, box.bottom}};
    call.brush = m_brush;
}

} // namespace halvane::draw
