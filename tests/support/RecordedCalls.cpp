/*
 * Turns the calls kept by a recording device into text that a test can compare, either the texts
 * alone or one line for every call. Both readers walk the list in drawing order and leave the
 * device unchanged, so they can be used repeatedly on the same recording.
 */
#include "tests/support/RecordedCalls.h"

#include <cstdio>

namespace halvane::draw {

std::vector<std::string> TextsOf(const RecordingDevice& dc) {
    std::vector<std::string> out;
    for (const DrawCall& c : dc.Calls())
        if (c.kind == CallKind::Text)
            out.push_back(c.text);
    return out;
}

// " x,y" for each point; a page's dump holds some thousands of them.
static void appendPoints(std::string& out, const std::vector<Point>& points) {
    char buffer[32];
    for (const Point& p : points) {
        // The returned length is used as it is, which holds only while nothing is cut off: two
        // 32-bit numbers of 11 characters with the space and comma make 24, within the 32 bytes.
        const int n = std::snprintf(buffer, sizeof buffer, " %d,%d", p.x, p.y);
        out.append(buffer, static_cast<std::size_t>(n));
    }
}

std::string DumpOf(const RecordingDevice& dc) {
    std::string out;
    for (const DrawCall& c : dc.Calls()) {
        switch (c.kind) {
        case CallKind::Text: {
            out += "text";
            appendPoints(out, c.points);
            char font[64];
            const int n = std::snprintf(font, sizeof font, " h%d w%d e%d \"", c.font.height, c.font.width,
                                        c.font.escapement);
            out.append(font, static_cast<std::size_t>(n));
            out += c.text;
            out += '"';
            break;
        }
        case CallKind::Line: out += "line"; appendPoints(out, c.points); break;
        case CallKind::Polyline: out += "polyline"; appendPoints(out, c.points); break;
        case CallKind::Polygon:
            // An outline and a filled shape differ only in the brush selected when the polygon was
            // drawn.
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
