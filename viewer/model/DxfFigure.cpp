#include "viewer/model/DxfFigure.h"

#include "platform/Files.h"
#include "platform/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <numbers>

namespace viewer {
namespace {

// One group of the file: a code line and a value line.
struct Group {
    int code = 0;
    std::string_view value;
};

// On the characters themselves: every group passes here twice, and a
// figure of a report has tens of thousands of groups.
std::string_view trim(std::string_view s) {
    const char* begin = s.data();
    const char* end = begin + s.size();
    while (begin != end && (*begin == ' ' || *begin == '\t'))
        ++begin;
    while (end != begin && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\r'))
        --end;
    return {begin, static_cast<std::size_t>(end - begin)};
}

class GroupReader {
public:
    explicit GroupReader(std::string_view bytes) : m_bytes(bytes) {}

    // False at the end of the file; sets failed when a code line is no number.
    bool next(Group& group) {
        std::string_view code;
        std::string_view value;
        if (!line(code) || !line(value))
            return false;
        code = trim(code);
        const auto [end, ec] = std::from_chars(code.data(), code.data() + code.size(), group.code);
        if (ec != std::errc() || end != code.data() + code.size()) {
            failed = true;
            return false;
        }
        // Values keep their inner blanks (texts), lose the line end and the
        // padding of numbers.
        group.value = trim(value);
        return true;
    }

    bool failed = false;

private:
    bool line(std::string_view& out) {
        if (m_pos >= m_bytes.size())
            return false;
        const char* begin = m_bytes.data() + m_pos;
        const std::size_t left = m_bytes.size() - m_pos;
        const auto* newline = static_cast<const char*>(std::memchr(begin, '\n', left));
        const std::size_t length = newline != nullptr ? static_cast<std::size_t>(newline - begin) : left;
        out = {begin, length};
        m_pos += length + 1;
        return true;
    }

    std::string_view m_bytes;
    std::size_t m_pos = 0;
};

// Locale-free; a value that is no finite number reads as invalid.
bool number(std::string_view s, double& out) {
    double value = 0.0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

bool integer(std::string_view s, int& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// The groups of the entity being read.
struct Entity {
    std::string_view type;
    double x[4] = {};
    double y[4] = {};
    bool hasPoint[4] = {};
    double height = 0.0;
    double angle = 0.0;
    int flags = 0;
    int hAlign = 0;
    int vAlign = 0;
    std::string_view text;
    bool valid = true;
};

class FigureBuilder {
public:
    explicit FigureBuilder(DxfFigure& figure) : m_figure(figure) {}

    void start(std::string_view type) {
        finish();
        m_entity = Entity{};
        m_entity.type = type;
    }

    void group(const Group& g) {
        if (m_entity.type.empty())
            return;
        double d = 0.0;
        int n = 0;
        if (g.code >= 10 && g.code <= 13) {
            m_entity.valid = m_entity.valid && number(g.value, m_entity.x[g.code - 10]);
            m_entity.hasPoint[g.code - 10] = true;
        } else if (g.code >= 20 && g.code <= 23) {
            m_entity.valid = m_entity.valid && number(g.value, m_entity.y[g.code - 20]);
        } else if (g.code == 40) {
            m_entity.valid = m_entity.valid && number(g.value, d);
            m_entity.height = d;
        } else if (g.code == 50 && number(g.value, d)) {
            m_entity.angle = d;
        } else if (g.code == 70 && integer(g.value, n)) {
            m_entity.flags = n;
        } else if (g.code == 72 && integer(g.value, n)) {
            m_entity.hAlign = n;
        } else if (g.code == 73 && integer(g.value, n)) {
            m_entity.vAlign = n;
        } else if (g.code == 1) {
            m_entity.text = g.value;
        }
    }

    // Ends the entity being read; a POLYLINE stays open for its vertices.
    void finish() {
        const Entity e = m_entity;
        m_entity = Entity{};
        if (e.type.empty())
            return;
        if (e.type == "VERTEX") {
            if (m_polylineOpen && e.valid) {
                m_polyline.points.push_back({e.x[0], e.y[0]});
                ++m_count;
            }
            return;
        }
        closePolyline();
        if (!e.valid)
            return;   // a broken number loses that entity, not the figure
        ++m_count;
        if (e.type == "LINE") {
            m_figure.lines.push_back({e.x[0], e.y[0]});
            m_figure.lines.push_back({e.x[1], e.y[1]});
        } else if (e.type == "SOLID") {
            // A three-cornered solid repeats its third corner.
            for (int i = 0; i < 4; ++i) {
                const int k = (i == 3 && !e.hasPoint[3]) ? 2 : i;
                m_figure.solids.push_back({e.x[k], e.y[k]});
            }
        } else if (e.type == "CIRCLE") {
            m_figure.circles.push_back({e.x[0], e.y[0]});
            m_figure.radii.push_back(std::fabs(e.height));
        } else if (e.type == "TEXT") {
            DxfText text;
            text.centred = e.hAlign == 1 && e.vAlign == 2 && e.hasPoint[1];
            text.at = text.centred ? DxfPoint{e.x[1], e.y[1]} : DxfPoint{e.x[0], e.y[0]};
            text.height = std::fabs(e.height);
            text.angle = e.angle;
            text.text = halvane::text::toUtf8(e.text);
            text.cells = static_cast<int>(e.text.size());
            m_figure.texts.push_back(std::move(text));
        } else if (e.type == "POLYLINE") {
            m_polylineOpen = true;
            m_polyline = DxfPolyline{};
            m_polyline.closed = (e.flags & 1) != 0;
        } else {
            --m_count;   // not drawn
        }
    }

    void closePolyline() {
        if (!m_polylineOpen)
            return;
        m_polylineOpen = false;
        if (m_polyline.points.size() >= 2)
            m_figure.polylines.push_back(std::move(m_polyline));
        m_polyline = DxfPolyline{};
    }

    std::size_t count() const { return m_count; }

private:
    DxfFigure& m_figure;
    Entity m_entity;
    DxfPolyline m_polyline;
    bool m_polylineOpen = false;
    std::size_t m_count = 0;
};

} // namespace

void DxfBounds::add(double x, double y) {
    if (empty) {
        minX = maxX = x;
        minY = maxY = y;
        empty = false;
        return;
    }
    minX = x < minX ? x : minX;
    maxX = x > maxX ? x : maxX;
    minY = y < minY ? y : minY;
    maxY = y > maxY ? y : maxY;
}

DxfBounds DxfFigure::bounds() const {
    DxfBounds b = extents;
    for (const DxfPoint& p : lines)
        b.add(p.x, p.y);
    for (const DxfPoint& p : solids)
        b.add(p.x, p.y);
    for (std::size_t i = 0; i < circles.size(); ++i) {
        b.add(circles[i].x - radii[i], circles[i].y - radii[i]);
        b.add(circles[i].x + radii[i], circles[i].y + radii[i]);
    }
    for (const DxfPolyline& pl : polylines)
        for (const DxfPoint& p : pl.points)
            b.add(p.x, p.y);
    for (const DxfText& t : texts) {
        // A half-width cell is half the text height wide.
        const double w = t.cells * t.height * 0.5;
        const double a = t.angle * std::numbers::pi / 180.0;
        const double ux = std::cos(a), uy = std::sin(a);
        double x0 = t.at.x, y0 = t.at.y;
        if (t.centred) {
            x0 -= ux * w * 0.5 - uy * t.height * 0.5;
            y0 -= uy * w * 0.5 + ux * t.height * 0.5;
        }
        b.add(x0, y0);
        b.add(x0 + ux * w, y0 + uy * w);
        b.add(x0 - uy * t.height, y0 + ux * t.height);
        b.add(x0 + ux * w - uy * t.height, y0 + uy * w + ux * t.height);
    }
    return b;
}

double FigureLineHeight(const DxfFigure* figure, double width) {
    constexpr double kFallbackAspect = 0.5;
    constexpr double kMinAspect = 0.05;
    constexpr double kMaxAspect = 3.0;
    double aspect = kFallbackAspect;
    if (figure != nullptr) {
        const DxfBounds b = figure->bounds();
        if (b.width() > 0.0)
            aspect = std::clamp(b.height() / b.width(), kMinAspect, kMaxAspect);
    }
    return width * aspect;
}

DxfFit FitDxfFigure(const DxfBounds& b, double boxLeft, double boxTop, double boxWidth, double boxHeight) {
    const double w = std::max(b.width(), 1e-9);
    const double h = std::max(b.height(), 1e-9);
    DxfFit fit;
    fit.scale = std::min(boxWidth / w, boxHeight / h);
    fit.left = boxLeft + (boxWidth - w * fit.scale) / 2.0;
    fit.top = boxTop + (boxHeight - h * fit.scale) / 2.0;
    fit.minX = b.minX;
    fit.maxY = b.maxY;
    return fit;
}

DxfStatus ReadDxfFigure(std::string_view bytes, DxfFigure& out) {
    out = DxfFigure{};
    GroupReader reader(bytes);
    Group g;
    // A DXF file opens with its first section, after any comments.
    bool started = false;
    while (reader.next(g)) {
        if (g.code == 999)
            continue;
        started = g.code == 0 && g.value == "SECTION";
        break;
    }
    if (!started)
        return DxfStatus::NotDxf;

    DxfFigure figure;
    FigureBuilder builder(figure);
    enum class Section { None, Header, Entities, Other } section = Section::None;
    bool expectName = true;   // the SECTION group just read awaits its name
    std::string_view variable;
    DxfPoint extMin, extMax;
    bool haveMin = false, haveMax = false;
    while (reader.next(g)) {
        if (expectName) {
            expectName = false;
            if (g.code == 2) {
                section = g.value == "HEADER" ? Section::Header
                          : g.value == "ENTITIES" ? Section::Entities
                                                  : Section::Other;
                continue;
            }
            section = Section::Other;
        }
        if (g.code == 0) {
            if (section == Section::Entities)
                builder.finish();
            if (g.value == "SECTION") {
                expectName = true;
                continue;
            }
            if (g.value == "ENDSEC" || g.value == "EOF") {
                builder.closePolyline();
                section = Section::None;
                if (g.value == "EOF")
                    break;
                continue;
            }
            if (section == Section::Entities) {
                builder.start(g.value);
                if (builder.count() > kMaxDxfEntities)
                    return DxfStatus::Damaged;
            }
            continue;
        }
        if (section == Section::Header) {
            double d = 0.0;
            if (g.code == 9)
                variable = g.value;
            else if (variable == "$EXTMIN" && (g.code == 10 || g.code == 20) && number(g.value, d)) {
                (g.code == 10 ? extMin.x : extMin.y) = d;
                haveMin = true;
            } else if (variable == "$EXTMAX" && (g.code == 10 || g.code == 20) && number(g.value, d)) {
                (g.code == 10 ? extMax.x : extMax.y) = d;
                haveMax = true;
            }
        } else if (section == Section::Entities) {
            builder.group(g);
        }
    }
    if (reader.failed)
        return DxfStatus::Damaged;
    // A file cut short still shows what it holds.
    builder.finish();
    builder.closePolyline();
    if (haveMin && haveMax) {
        figure.extents.add(extMin.x, extMin.y);
        figure.extents.add(extMax.x, extMax.y);
    }
    out = std::move(figure);
    return DxfStatus::Ok;
}

DxfStatus LoadDxfFigure(const std::string& path, DxfFigure& out) {
    out = DxfFigure{};
    std::string bytes;
    switch (halvane::files::ReadRegularFile(path, kMaxDxfBytes, bytes)) {
    case halvane::files::FileError::None:
        return ReadDxfFigure(bytes, out);
    case halvane::files::FileError::TooLarge:
        return DxfStatus::Damaged;
    default:
        return DxfStatus::Missing;
    }
}

} // namespace viewer
