#include "platform/qt/QtDevice.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPaintDevice>
#include <QPolygon>
#include <QPrinter>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace halvane {

using draw::Capability;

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

QtDevice::QtDevice(QPainter& painter, const draw::PageMetrics& page) : m_painter(painter), m_page(page) {
    m_painter.save();
    m_font = GetStockFont();
    m_qfont = toQFont(m_font);
    m_painter.setBackground(QBrush(Qt::white));
    m_painter.setBackgroundMode(Qt::OpaqueMode);
    applyPen();
    applyBrush();
}

QtDevice::~QtDevice() {
    m_painter.restore();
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

int QtDevice::GetDeviceCaps(Capability cap) const {
    switch (cap) {
    case Capability::LogPixelsX: return m_page.dpiX;
    case Capability::LogPixelsY: return m_page.dpiY;
    case Capability::PhysicalWidth: return m_page.physicalWidth;
    case Capability::PhysicalHeight: return m_page.physicalHeight;
    case Capability::PhysicalOffsetX: return m_page.offsetX;
    case Capability::PhysicalOffsetY: return m_page.offsetY;
    case Capability::HorzRes: return m_page.horzRes;
    case Capability::VertRes: return m_page.vertRes;
    }
    return 0;
}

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
        m_qfont = toQFont(font);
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
    m_painter.setPen(pen);
}

void QtDevice::applyBrush() {
    if (m_brush.style == draw::BrushStyle::Null)
        m_painter.setBrush(Qt::NoBrush);
    else
        m_painter.setBrush(QBrush(toQColor(m_brush.colour)));
}

void QtDevice::TextOut(int x, int y, std::string_view text) {
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetrics metrics(m_qfont, m_painter.device());
    m_painter.save();
    m_painter.setFont(m_qfont);
    m_painter.setPen(QPen(Qt::black));
    m_painter.translate(x, y);
    if (m_font.escapement == 900)
        m_painter.rotate(-90);
    m_painter.drawText(0, metrics.ascent(), s);
    m_painter.restore();
}

draw::Size QtDevice::GetTextExtent(std::string_view text) const {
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
    m_painter.drawLine(QPoint(m_position.x, m_position.y), QPoint(x, y));
    m_position = {x, y};
}

static QPolygon toPolygon(const draw::Point* points, int count) {
    QPolygon polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i)
        polygon.append(QPoint(points[i].x, points[i].y));
    return polygon;
}

void QtDevice::Polyline(const draw::Point* points, int count) {
    if (count > 0)
        m_painter.drawPolyline(toPolygon(points, count));
}

void QtDevice::Polygon(const draw::Point* points, int count) {
    if (count > 0)
        m_painter.drawPolygon(toPolygon(points, count));
}

void QtDevice::Ellipse(const draw::Rect& box) {
    m_painter.drawEllipse(QRect(box.left, box.top, box.width(), box.height()));
}

} // namespace halvane
