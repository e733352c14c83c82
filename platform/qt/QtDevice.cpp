#include "platform/qt/QtDevice.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QLine>
#include <QList>
#include <QPainter>
#include <QPaintDevice>
#include <QPolygon>
#include <QPrinter>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace halvane {

using draw::Capability;

// A text's glyphs and its advance, as QFontMetrics gives it: a text is
// measured before it is drawn, and shaping it once serves both.
struct QtDevice::ShapedText {
    QList<QGlyphRun> runs;
    int width;
};

// Texts shaped once per font: a report prints the same headings, units and
// numbers tens of thousands of times, and a printer shapes a text anew at
// every drawText. Glyph positions are kept relative to the baseline's start.
struct QtDevice::ShapedFont {
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Texts = std::unordered_map<std::string, ShapedText, Hash, std::equal_to<>>;
    // Enough for every distinct text of a long report; a device drawing
    // without end starts its table of a font afresh past it.
    static constexpr std::size_t kMaxTexts = 1 << 16;

    draw::FontDesc desc;
    QFont qfont;
    int ascent; // on the device
    int height; // on the device
    Texts texts;
};

struct QtDevice::PendingTexts {
    QRawFont font;
    QList<quint32> glyphs;
    QList<QPointF> positions;  // on the device
    QList<QLine> lines;        // drawn with a solid pen, or none pending
};

struct QtDevice::ShapedTexts {
    std::vector<ShapedFont> fonts;
    int current = -1; // the index of the device's font; -1 while it is none of them
};

static draw::PageMetrics metricsOf(const QPaintDevice* device) {
    draw::PageMetrics page;
    if (!device)
        return page;
    page.dpiX = device->logicalDpiX();
    page.dpiY = device->logicalDpiY();
    page.physicalWidth = page.horzRes = device->width();
    page.physicalHeight = page.vertRes = device->height();
    return page;
}

QtDevice::QtDevice(QPainter& painter) : QtDevice(painter, metricsOf(painter.device())) {}

QtDevice::QtDevice(QPainter& painter, const draw::PageMetrics& page)
    : m_painter(painter), m_page(page), m_shaped(std::make_unique<ShapedTexts>()),
      m_pending(std::make_unique<PendingTexts>()) {
    m_painter.save();
    m_font = GetStockFont();
    m_qfont = toQFont(m_font);
    currentFont();
    m_painter.setBackground(QBrush(Qt::white));
    m_painter.setBackgroundMode(Qt::OpaqueMode);
    applyPen();
    applyBrush();
}

QtDevice::~QtDevice() {
    flushTexts();
    m_painter.restore();
}

void QtDevice::flushTexts() {
    PendingTexts& pending = *m_pending;
    if (!pending.lines.isEmpty()) {
        m_painter.drawLines(pending.lines.constData(), static_cast<int>(pending.lines.size()));
        pending.lines.clear();
    }
    if (pending.glyphs.isEmpty())
        return;
    {
        QGlyphRun run;
        run.setRawFont(pending.font);
        run.setGlyphIndexes(pending.glyphs);
        run.setPositions(pending.positions);
        m_painter.drawGlyphRun(QPointF(0, 0), run);
    }
    // The run is gone: the lists are no longer shared and keep their room.
    pending.glyphs.clear();
    pending.positions.clear();
}

draw::PageMetrics QtDevice::printerMetrics(QPrinter& printer) {
    draw::PageMetrics page;
    page.dpiX = printer.logicalDpiX();
    page.dpiY = printer.logicalDpiY();
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    const QRect printable = printer.pageRect(QPrinter::DevicePixel).toRect();
    page.physicalWidth = paper.width();
    page.physicalHeight = paper.height();
    page.offsetX = printable.left() - paper.left();
    page.offsetY = printable.top() - paper.top();
    page.horzRes = printable.width();
    page.vertRes = printable.height();
    return page;
}

int QtDevice::GetDeviceCaps(draw::Capability cap) const { return draw::PageCapability(m_page, cap); }

draw::FontDesc QtDevice::GetStockFont() const {
    draw::FontDesc font;
    font.height = -16;
    font.face = "ＭＳ ゴシック";
    return font;
}

QString QtDevice::familyFor(const std::string& face) {
    if (face == "ＭＳ 明朝")
        return QStringLiteral("IPAMincho");
    if (face == "ＭＳ ゴシック")
        return QStringLiteral("IPAGothic");
    if (face == "ＭＳ Ｐゴシック")
        return QStringLiteral("IPAPGothic");
    return QString::fromStdString(face);
}

QFont QtDevice::toQFont(const draw::FontDesc& desc) {
    QFont font(familyFor(desc.face));
    const int height = std::max(1, std::abs(desc.height));
    font.setPixelSize(height);
    font.setItalic(desc.italic);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(desc.weight, 1, 1000)));
    // The face's half-width cell is half the character height; a given width
    // is reached by stretching.
    if (desc.width != 0) {
        const int stretch = std::abs(desc.width) * 200 / height;
        font.setStretch(std::clamp(stretch, 1, 4000));
    }
    font.setKerning(false);
    return font;
}

draw::FontDesc QtDevice::SelectFont(const draw::FontDesc& font) {
    draw::FontDesc old = m_font;
    if (!(font == m_font)) {
        m_font = font;
        m_fontSet = false;
        // A report switches among a handful of fonts thousands of times:
        // one made before is taken again rather than resolved anew.
        ShapedTexts& shaped = *m_shaped;
        const auto found = std::find_if(shaped.fonts.begin(), shaped.fonts.end(),
                                        [&](const ShapedFont& f) { return f.desc == font; });
        shaped.current = found == shaped.fonts.end() ? -1 : static_cast<int>(found - shaped.fonts.begin());
        m_qfont = found == shaped.fonts.end() ? toQFont(font) : found->qfont;
        // Kept at once, not at its first text: measuring the pages selects
        // fonts thousands of times before any text is drawn.
        currentFont();
    }
    return old;
}

draw::Pen QtDevice::SelectPen(const draw::Pen& pen) {
    const draw::Pen old = m_pen;
    m_pen = pen;
    applyPen();
    return old;
}

draw::Brush QtDevice::SelectBrush(const draw::Brush& brush) {
    const draw::Brush old = m_brush;
    m_brush = brush;
    applyBrush();
    return old;
}

draw::BackgroundMode QtDevice::SetBkMode(draw::BackgroundMode mode) {
    const draw::BackgroundMode old = m_background;
    if (mode != old)
        flushTexts();
    m_background = mode;
    m_painter.setBackgroundMode(mode == draw::BackgroundMode::Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    return old;
}

static QColor toQColor(draw::Colour c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void QtDevice::applyPen() {
    Qt::PenStyle style = Qt::SolidLine;
    switch (m_pen.style) {
    case draw::PenStyle::Solid: style = Qt::SolidLine; break;
    case draw::PenStyle::Dash: style = Qt::DashLine; break;
    case draw::PenStyle::Dot: style = Qt::DotLine; break;
    case draw::PenStyle::Null: style = Qt::NoPen; break;
    }
    QPen pen(toQColor(m_pen.colour), m_pen.width, style);
    flushTexts();
    m_painter.setPen(pen);
    m_painterPen = PainterPen::Shape;
}

void QtDevice::useTextPen() {
    if (m_painterPen == PainterPen::Text)
        return;
    // Text is filled with the pen's colour; its width and dashes play no
    // part, so a pen of the text's colour serves both.
    if (m_pen.style != draw::PenStyle::Null && m_pen.colour == m_textColour)
        return;
    flushTexts();
    m_painter.setPen(QPen(toQColor(m_textColour)));
    m_painterPen = PainterPen::Text;
}

void QtDevice::useShapePen() {
    if (m_painterPen == PainterPen::Text)
        applyPen();
}

void QtDevice::applyBrush() {
    const QBrush brush = m_brush.style == draw::BrushStyle::Null ? QBrush(Qt::NoBrush)
                                                                 : QBrush(toQColor(m_brush.colour));
    // The painter takes any brush it is given as a change, and a printer
    // writes a fill colour for every change: the same brush is not set again.
    if (m_painter.brush() != brush)
        m_painter.setBrush(brush);
}

draw::Colour QtDevice::SetTextColor(draw::Colour colour) {
    const draw::Colour old = m_textColour;
    m_textColour = colour;
    // The painter's text pen is of the old colour; the shape pen may no
    // longer serve.
    if (colour != old && m_painterPen == PainterPen::Text)
        applyPen();
    return old;
}

QtDevice::ShapedFont& QtDevice::currentFont() {
    ShapedTexts& shaped = *m_shaped;
    // SelectFont found the font among these if it was there.
    if (shaped.current < 0) {
        shaped.current = static_cast<int>(shaped.fonts.size());
        const QFontMetrics metrics(m_qfont, m_painter.device());
        shaped.fonts.push_back({m_font, m_qfont, metrics.ascent(), metrics.height(), {}});
    }
    return shaped.fonts[static_cast<std::size_t>(shaped.current)];
}

// Texts with control characters (Qt moves tabs to stops its own way) are
// measured and drawn by Qt alone.
static bool hasControls(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

const QtDevice::ShapedText& QtDevice::shapedText(ShapedFont& font, std::string_view text) const {
    ShapedFont::Texts& texts = font.texts;
    auto found = texts.find(text);
    if (found != texts.end())
        return found->second;
    if (texts.size() >= ShapedFont::kMaxTexts)
        texts.clear();
    QTextLayout layout(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), font.qfont,
                       m_painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setNumColumns(static_cast<int>(layout.text().size()));
    layout.endLayout();
    // The layout gives a run per script item; runs of one face join, so
    // that a printer writes the text as one piece.
    QList<QGlyphRun> runs;
    const qreal baseline = line.isValid() ? line.ascent() : 0.0;
    for (const QGlyphRun& run : line.isValid() ? line.glyphRuns() : QList<QGlyphRun>()) {
        QList<QPointF> positions = run.positions();
        for (QPointF& p : positions)
            p.ry() -= baseline;
        if (!runs.isEmpty() && runs.back().rawFont() == run.rawFont() && runs.back().flags() == run.flags()) {
            runs.back().setGlyphIndexes(runs.back().glyphIndexes() + run.glyphIndexes());
            runs.back().setPositions(runs.back().positions() + positions);
        } else {
            runs.push_back(run);
            runs.back().setPositions(positions);
        }
    }
    // The line's advance, trailing spaces included, rounded as QFontMetrics
    // rounds the advance it shapes.
    const int width = line.isValid() ? qRound(line.horizontalAdvance()) : 0;
    return texts.emplace(std::string(text), ShapedText{std::move(runs), width}).first->second;
}

bool QtDevice::drawShapedText(int x, int y, int ascent, std::string_view text) {
    // Qt's drawText fills an opaque background behind each text: such a text
    // goes through drawText. So does a turned text.
    if (m_background != draw::BackgroundMode::Transparent || m_font.escapement == 900 || hasControls(text))
        return false;
    const ShapedText& shaped = shapedText(currentFont(), text);
    const QPointF origin(x, y + ascent);
    PendingTexts& pending = *m_pending;
    for (const QGlyphRun& run : shaped.runs) {
        // A decorated run (underline, strike-out) draws its line along the
        // whole run: it goes alone.
        if (run.flags() != QGlyphRun::GlyphRunFlags()) {
            flushTexts();
            m_painter.drawGlyphRun(origin, run);
            continue;
        }
        if (!pending.lines.isEmpty() || (!pending.glyphs.isEmpty() && !(pending.font == run.rawFont())))
            flushTexts();
        if (pending.glyphs.isEmpty())
            pending.font = run.rawFont();
        pending.glyphs.append(run.glyphIndexes());
        for (const QPointF& p : run.positions())
            pending.positions.append(p + origin);
    }
    return true;
}

void QtDevice::TextOut(int x, int y, std::string_view text) {
    const int ascent = currentFont().ascent;
    useTextPen();
    if (drawShapedText(x, y, ascent, text))
        return;
    flushTexts();
    if (!m_fontSet) {
        m_painter.setFont(m_qfont);
        m_fontSet = true;
    }
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (m_font.escapement != 900) {
        // Placed without a transformation of its own: a printer would write
        // the painter's whole state twice around every text.
        m_painter.drawText(x, y + ascent, s);
        return;
    }
    m_painter.save();
    m_painter.translate(x, y);
    m_painter.rotate(-90);
    m_painter.drawText(0, ascent, s);
    m_painter.restore();
}

draw::Size QtDevice::GetTextExtent(std::string_view text) const {
    ShapedTexts& shaped = *m_shaped;
    // QFontMetrics measures a text up to the separator of its length
    // variants (U+009C), the layout all of it.
    if (shaped.current >= 0 && !hasControls(text) && text.find("\xC2\x9C") == std::string_view::npos) {
        ShapedFont& font = shaped.fonts[static_cast<std::size_t>(shaped.current)];
        return {shapedText(font, text).width, font.height};
    }
    const QFontMetrics metrics(m_qfont, m_painter.device());
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return {metrics.horizontalAdvance(s), metrics.height()};
}

draw::Point QtDevice::MoveTo(int x, int y) {
    const draw::Point old = m_position;
    m_position = {x, y};
    return old;
}

void QtDevice::LineTo(int x, int y) {
    useShapePen();
    PendingTexts& pending = *m_pending;
    if (!pending.glyphs.isEmpty())
        flushTexts();
    const QLine line(QPoint(m_position.x, m_position.y), QPoint(x, y));
    m_position = {x, y};
    // Lines of a solid pen drawn one after another go as one path; a
    // dashed pen's pattern runs on from line to line as each is drawn.
    if (m_pen.style != draw::PenStyle::Solid) {
        flushTexts();
        m_painter.drawLine(line);
        return;
    }
    pending.lines.append(line);
}

static QPolygon toPolygon(const draw::Point* points, int count) {
    QPolygon polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i)
        polygon.append(QPoint(points[i].x, points[i].y));
    return polygon;
}

void QtDevice::Polyline(const draw::Point* points, int count) {
    useShapePen();
    flushTexts();
    if (count > 0)
        m_painter.drawPolyline(toPolygon(points, count));
}

void QtDevice::Polygon(const draw::Point* points, int count) {
    useShapePen();
    flushTexts();
    if (count > 0)
        m_painter.drawPolygon(toPolygon(points, count));
}

void QtDevice::Ellipse(const draw::Rect& box) {
    useShapePen();
    flushTexts();
    m_painter.drawEllipse(QRect(box.left, box.top, box.width(), box.height()));
}

} // namespace halvane
