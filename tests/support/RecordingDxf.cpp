/*
 * Logs every drawing call by name with its numbers and text, then repeats it on the next component
 * if there is one. The log entry comes first, so the log keeps the order of the drawing, and the
 * describing functions turn it into lines for comparison.
 */
#include "tests/support/RecordingDxf.h"

#include "platform/Text.h"

#include <cstdio>

std::string DescribeDxfCall(const DxfCall& call) {
    std::string s = call.op;
    for (double v : call.args) {
        char buffer[40];
        // %g keeps six significant digits: 100 prints as 100, but 1234567 as 1.23457e+06, so small
        // differences between large numbers do not show.
        std::snprintf(buffer, sizeof buffer, " %g", v);
        s += buffer;
    }
    if (!call.text.empty()) {
        s += ' ';
        s += call.text;
    }
    return s;
}

std::vector<std::string> DescribeDxfCalls(const std::vector<DxfCall>& calls) {
    std::vector<std::string> lines;
    lines.reserve(calls.size());
    for (const DxfCall& c : calls)
        lines.push_back(DescribeDxfCall(c));
    return lines;
}

void RecordingDxf::add(const char* op, std::vector<double> args, std::string text) {
    // Made in place: a report's figures log some hundred thousand calls.
    DxfCall& call = m_log.emplace_back();
    call.op = op;
    call.args = std::move(args);
    call.text = std::move(text);
}

void RecordingDxf::addExtentPoint(double x, double y) {
    add("extent", {x, y});
    if (m_next)
        m_next->addExtentPoint(x, y);
}

void RecordingDxf::line(double x1, double y1, double x2, double y2) {
    add("line", {x1, y1, x2, y2});
    if (m_next)
        m_next->line(x1, y1, x2, y2);
}

// Answered from the recorder's own copy, never from the next component, so it works alone too.
unsigned char RecordingDxf::lineAttribute() const {
    return m_attribute;
}

void RecordingDxf::setLineAttribute(int value) {
    // Only the low byte is kept for reading back, while the log and the next component get the
    // full value: 263 is logged as 263 and read back as 7.
    m_attribute = static_cast<unsigned char>(value & 0xFF);
    add("attribute", {static_cast<double>(value)});
    if (m_next)
        m_next->setLineAttribute(value);
}

void RecordingDxf::junctionMark(double x, double y, double radius) {
    add("junction", {x, y, radius});
    if (m_next)
        m_next->junctionMark(x, y, radius);
}

void RecordingDxf::numberMark(double x, double y, int number) {
    add("number", {x, y, static_cast<double>(number)});
    if (m_next)
        m_next->numberMark(x, y, number);
}

void RecordingDxf::text(double x, double y, std::string_view cp932, double height) {
    // The log holds UTF-8 for comparison, but the next component receives the original CP932
    // bytes.
    add("text", {x, y, height}, halvane::text::toUtf8(cp932));
    if (m_next)
        m_next->text(x, y, cp932, height);
}

void RecordingDxf::setTextAngle(double degrees) {
    add("angle", {degrees});
    if (m_next)
        m_next->setTextAngle(degrees);
}

void RecordingDxf::solid(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                         double y4) {
    add("solid", {x1, y1, x2, y2, x3, y3, x4, y4});
    if (m_next)
        m_next->solid(x1, y1, x2, y2, x3, y3, x4, y4);
}

void RecordingDxf::beginPolyline(int flag) {
    add("polyline", {static_cast<double>(flag)});
    if (m_next)
        m_next->beginPolyline(flag);
}

void RecordingDxf::polylineVertex(double x, double y, double bulge, bool last) {
    add("vertex", {x, y, bulge}, last ? "last" : "");
    if (m_next)
        m_next->polylineVertex(x, y, bulge, last);
}

// The attempt is logged before its outcome is known. With a next component its result is returned
// and failSave has no effect.
bool RecordingDxf::save(const std::string& path) {
    add("save", {}, path);
    if (m_next)
        return m_next->save(path);
    return !failSave;
}
