#include "report/figures/DxfWriter.h"

#include "platform/Files.h"
#include "platform/RecordText.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <system_error>

namespace {

constexpr double kNumberMarkRadius = DxfComponent::kNumberMarkCircle;
constexpr double kNumberMarkDrop = DxfComponent::kNumberMarkBelow;
constexpr double kNumberMarkTextHeight = 14.0;

// The decimal digits of value, signed, ending at end; returns where they
// start. Written out by hand: a report formats some millions of these.
char* integerDigits(long long value, char* end) {
    unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    char* first = end;
    do {
        *--first = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--first = '-';
    return first;
}

// Right-aligned in width columns, as printf's "%*d" gives it.
std::string_view padded(int value, int width, char (&buffer)[24]) {
    char digits[16];
    const char* first = integerDigits(value, digits + sizeof digits);
    const int n = static_cast<int>(digits + sizeof digits - first);
    const int pad = width > n ? width - n : 0;
    std::memset(buffer, ' ', static_cast<std::size_t>(pad));
    std::memcpy(buffer + pad, first, static_cast<std::size_t>(n));
    return {buffer, static_cast<std::size_t>(pad + n)};
}

// Every group code a drawing writes, right-aligned in three columns as
// "%3d" gives it: a report writes some millions of groups.
struct GroupCodes {
    char text[1000][3];
};
constexpr GroupCodes kGroupCodes = [] {
    GroupCodes codes{};
    for (int code = 0; code < 1000; ++code) {
        codes.text[code][0] = code >= 100 ? static_cast<char>('0' + code / 100) : ' ';
        codes.text[code][1] = code >= 10 ? static_cast<char>('0' + code / 10 % 10) : ' ';
        codes.text[code][2] = static_cast<char>('0' + code % 10);
    }
    return codes;
}();

// Shortest fixed form: "12", "12.5", "-0.25". to_chars rounds as printf's
// "%.6f" does (exactly, ties to even) at a fraction of its cost: a report
// writes some millions of these.
std::string_view number(double value, char (&buffer)[400]) {
    // Most values are whole drawing units: their digits are the integer's.
    if (value > -1e15 && value < 1e15 && value == static_cast<double>(static_cast<long long>(value))) {
        char* const end = buffer + sizeof buffer;
        const char* first = integerDigits(static_cast<long long>(value), end);
        return {first, static_cast<std::size_t>(end - first)};
    }
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    std::size_t n = written.ec == std::errc{} ? static_cast<std::size_t>(written.ptr - buffer) : 0;
    while (n > 0 && buffer[n - 1] == '0')
        --n;
    if (n > 0 && buffer[n - 1] == '.')
        --n;
    const std::string_view trimmed(buffer, n);
    if (trimmed.empty() || trimmed == "-0")
        return "0";
    return trimmed;
}

} // namespace

void DxfWriter::group(int code, const char* value) {
    group(code, std::string_view(value));
}

void DxfWriter::group(int code, std::string_view value) {
    char buffer[24];
    const std::string_view codeText = code >= 0 && code < 1000 ? std::string_view(kGroupCodes.text[code], 3)
                                                               : padded(code, 3, buffer);
    const std::size_t size = codeText.size() + value.size() + 4;
    if (m_pendingSize + size > sizeof m_pending)
        flush();
    if (size > sizeof m_pending) {
        m_entities += codeText;
        m_entities += "\r\n";
        m_entities += value;
        m_entities += "\r\n";
        return;
    }
    char* out = m_pending + m_pendingSize;
    std::memcpy(out, codeText.data(), codeText.size());
    out += codeText.size();
    *out++ = '\r';
    *out++ = '\n';
    if (!value.empty())
        std::memcpy(out, value.data(), value.size());
    out += value.size();
    *out++ = '\r';
    *out++ = '\n';
    m_pendingSize += size;
}

void DxfWriter::flush() {
    m_entities.append(m_pending, m_pendingSize);
    m_pendingSize = 0;
}

void DxfWriter::group(int code, double value) {
    char buffer[400];
    group(code, number(value, buffer));
}

void DxfWriter::group(int code, int value) {
    char buffer[24];
    group(code, padded(value, 6, buffer));
}

void DxfWriter::point(int code, double x, double y) {
    group(code, x);
    group(code + 10, y);
    group(code + 20, 0.0);
}

void DxfWriter::closePolyline() {
    if (!m_polylineOpen)
        return;
    m_polylineOpen = false;
    group(0, "SEQEND");
    group(8, "0");
}

void DxfWriter::startEntity(const char* type) {
    closePolyline();
    group(0, type);
    group(8, "0");
    if (m_attribute >= 1)
        group(62, static_cast<int>(m_attribute));
}

void DxfWriter::addExtentPoint(double x, double y) {
    if (!m_haveExtents) {
        m_minX = m_maxX = x;
        m_minY = m_maxY = y;
        m_haveExtents = true;
        return;
    }
    m_minX = x < m_minX ? x : m_minX;
    m_maxX = x > m_maxX ? x : m_maxX;
    m_minY = y < m_minY ? y : m_minY;
    m_maxY = y > m_maxY ? y : m_maxY;
}

void DxfWriter::line(double x1, double y1, double x2, double y2) {
    startEntity("LINE");
    point(10, x1, y1);
    point(11, x2, y2);
}

void DxfWriter::circle(double x, double y, double radius) {
    startEntity("CIRCLE");
    point(10, x, y);
    group(40, radius);
}

void DxfWriter::junctionMark(double x, double y, double radius) {
    circle(x, y, radius);
}

void DxfWriter::numberMark(double x, double y, int number) {
    const double cy = y - kNumberMarkDrop;
    circle(x, cy, kNumberMarkRadius);
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", number + 1);
    textEntity(x, cy, digits, kNumberMarkTextHeight, true);
}

void DxfWriter::textEntity(double x, double y, std::string_view cp932, double height, bool centred) {
    startEntity("TEXT");
    point(10, x, y);
    group(40, height);
    // A group value is one line of the file: a line end in a text would
    // break it.
    group(1, std::string_view(halvane::text::oneLineText(cp932)));
    if (!centred && m_textAngle != 0.0)
        group(50, m_textAngle);
    if (centred) {
        // Centred on the point both ways: horizontal 1 (centre), vertical 2
        // (middle), placed by the alignment point.
        group(72, 1);
        point(11, x, y);
        group(73, 2);
    }
}

void DxfWriter::text(double x, double y, std::string_view cp932, double height) {
    textEntity(x, y, cp932, height, false);
}

void DxfWriter::solid(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                      double y4) {
    startEntity("SOLID");
    point(10, x1, y1);
    point(11, x2, y2);
    point(12, x3, y3);
    point(13, x4, y4);
}

void DxfWriter::beginPolyline(int flag) {
    startEntity("POLYLINE");
    group(66, 1);
    point(10, 0.0, 0.0);
    group(70, (flag & 1) ? 1 : 0);
    m_polylineOpen = true;
}

void DxfWriter::polylineVertex(double x, double y, double bulge, bool last) {
    if (!m_polylineOpen)
        beginPolyline(0);
    group(0, "VERTEX");
    group(8, "0");
    if (m_attribute >= 1)
        group(62, static_cast<int>(m_attribute));
    point(10, x, y);
    if (bulge != 0.0)
        group(42, bulge);
    if (last)
        closePolyline();
}

std::string DxfWriter::contents() {
    closePolyline();
    flush();
    std::string body;
    body.swap(m_entities);

    // Header and tables go through the same group writer, ahead of the
    // entities collected so far.
    group(0, "SECTION");
    group(2, "HEADER");
    group(9, "$ACADVER");
    group(1, "AC1009");
    group(9, "$DWGCODEPAGE");
    group(3, "ANSI_932");
    group(9, "$INSBASE");
    point(10, 0.0, 0.0);
    group(9, "$EXTMIN");
    point(10, m_minX, m_minY);
    group(9, "$EXTMAX");
    point(10, m_maxX, m_maxY);
    group(9, "$LIMMIN");
    group(10, m_minX);
    group(20, m_minY);
    group(9, "$LIMMAX");
    group(10, m_maxX);
    group(20, m_maxY);
    group(9, "$TEXTSTYLE");
    group(7, "STANDARD");
    group(0, "ENDSEC");

    group(0, "SECTION");
    group(2, "TABLES");
    group(0, "TABLE");
    group(2, "LTYPE");
    group(70, 1);
    group(0, "LTYPE");
    group(2, "CONTINUOUS");
    group(70, 0);
    group(3, "Solid line");
    group(72, 65);
    group(73, 0);
    group(40, 0.0);
    group(0, "ENDTAB");
    group(0, "TABLE");
    group(2, "LAYER");
    group(70, 1);
    group(0, "LAYER");
    group(2, "0");
    group(70, 0);
    group(62, 7);
    group(6, "CONTINUOUS");
    group(0, "ENDTAB");
    group(0, "TABLE");
    group(2, "STYLE");
    group(70, 1);
    group(0, "STYLE");
    group(2, "STANDARD");
    group(70, 0);
    group(40, 0.0);
    group(41, 1.0);
    group(50, 0.0);
    group(71, 0);
    group(42, 22.0);
    group(3, "txt");
    group(4, "");
    group(0, "ENDTAB");
    group(0, "ENDSEC");

    group(0, "SECTION");
    group(2, "BLOCKS");
    group(0, "ENDSEC");

    group(0, "SECTION");
    group(2, "ENTITIES");
    flush();
    std::string file;
    file.swap(m_entities);
    file += body;
    group(0, "ENDSEC");
    group(0, "EOF");
    flush();
    file += m_entities;
    // Keep the entities, so that contents() can be asked again.
    m_entities = body;
    return file;
}

bool DxfWriter::save(const std::string& path) {
    // Figures go into the document's own new folder, where nothing older
    // must survive a failed write: no temporary file, sync or rename each.
    return halvane::files::WriteNewFile(path, contents());
}

