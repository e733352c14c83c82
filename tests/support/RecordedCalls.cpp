#include "tests/support/RecordedCalls.h"

namespace halvane::draw {

std::vector<std::string> TextsOf(const RecordingDevice& dc) {
    std::vector<std::string> out;
    for (const DrawCall& c : dc.Calls())
        if (c.kind == CallKind::Text)
            out.push_back(c.text);
    return out;
}

static void appendPoints(std::string& out, const std::vector<Point>& points) {
    for (const Point& p : points)
        out += ' ' + std::to_string(p.x) + ',' + std::to_string(p.y);
}

std::string DumpOf(const RecordingDevice& dc) {
    std::string out;
    for (const DrawCall& c : dc.Calls()) {
        switch (c.kind) {
        case CallKind::Text:
            out += "text";
            appendPoints(out, c.points);
            out += " h" + std::to_string(c.font.height) + " w" + std::to_string(c.font.width) + " e" +
                   std::to_string(c.font.escapement) + " \"" + c.text + "\"";
            break;
        case CallKind::Line: out += "line"; appendPoints(out, c.points); break;
        case CallKind::Polyline: out += "polyline"; appendPoints(out, c.points); break;
        case CallKind::Polygon:
            out += c.brush.style == BrushStyle::Null ? "polygon" : "filled";
            appendPoints(out, c.points);
            break;
        case CallKind::Ellipse: out += "ellipse"; appendPoints(out, c.points); break;
        }
        out += '\n';
    }
    return out;
}

} // namespace halvane::draw
