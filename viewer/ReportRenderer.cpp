#include "viewer/ReportRenderer.h"

#include "viewer/MarkupPainter.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <malloc.h>

using viewer::CellAlign;
using viewer::LineKind;
using viewer::ReportLine;
using viewer::Table;

namespace {

constexpr double kUnitsPerPoint = 10.0;
constexpr double kUnitsPerCentimetre = kUnitsPerPoint * 72.0 / 2.54;
// The text area of the A4 page.
constexpr double kLeft = 20.0 / 10.0 * kUnitsPerCentimetre;
constexpr double kTop = 15.0 / 10.0 * kUnitsPerCentimetre;
constexpr double kAreaWidth = ReportRenderer::kPageWidth - 2.0 * kLeft;
constexpr double kAreaHeight = ReportRenderer::kPageHeight - 2.0 * kTop;
// The size of a line that gives none (a raw line, a figure's margin).
constexpr double kDefaultFontSize = 10.0;
// One unit of external leading in points: with 10-point type and leading 5,
// the 56 lines of a page fill the A4 text area.
constexpr double kLeadingPoints = 0.6;
constexpr double kRulePoints = 0.4;
constexpr double kFigureLinePoints = 0.3;
// A figure on a page that would overrun is drawn no smaller than this part
// of its width.
constexpr double kMinFigureScale = 0.5;
constexpr double kFitTolerance = 0.01;   // layout units: a thousandth of a point
// Inner padding of a table cell, in character cells.
constexpr double kCellPadding = 0.5;
constexpr std::size_t kMaxCachedFonts = 64;

double fontSize(const viewer::FontSpec& font) { return font.size > 0.0 ? font.size : kDefaultFontSize; }

// Width of one half-width character cell of a line's font.
double cellWidth(const viewer::FontSpec& font) { return fontSize(font) * kUnitsPerPoint * 0.5 * font.scale; }

double lineAdvance(const viewer::FontSpec& font) {
    return (fontSize(font) + font.externalLeading * kLeadingPoints) * kUnitsPerPoint;
}

QString toQString(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The document's Windows faces map to the IPA fonts, which keep their
// metrics: a full-width glyph is two half-width cells.
QString familyFor(const std::string& face) {
    const QString f = toQString(face);
    if (f.contains(QStringLiteral("ゴシック")))
        return f.contains(QStringLiteral("Ｐ")) ? QStringLiteral("IPAPGothic") : QStringLiteral("IPAGothic");
    if (f.contains(QStringLiteral("明朝")) && f.contains(QStringLiteral("Ｐ")))
        return QStringLiteral("IPAPMincho");
    return QStringLiteral("IPAMincho");
}

QFont fontFor(const viewer::FontSpec& face) {
    QFont font(familyFor(face.face));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(fontSize(face) * kUnitsPerPoint))));
    font.setStretch(std::clamp(static_cast<int>(std::lround(face.scale * 100.0)), 1, 4000));
    font.setUnderline(face.underline != 0);
    font.setKerning(false);   // the columns are counted in cells
    return font;
}

QPen linePen(double points) {
    QPen pen(Qt::black);
    pen.setWidthF(points * kUnitsPerPoint);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void drawFigure(QPainter& painter, const viewer::DxfFigure& figure, const QString& family, const QRectF& box) {
    const viewer::DxfFit fit = viewer::FitDxfFigure(figure.bounds(), box.left(), box.top(), box.width(), box.height());
    const double s = fit.scale;
    // The drawing's y runs upwards, the page's downwards.
    const auto map = [&](const viewer::DxfPoint& p) { return QPointF(fit.pageX(p.x), fit.pageY(p.y)); };
    painter.save();
    painter.setClipRect(box.adjusted(-box.width() * 0.02, -box.height() * 0.02, box.width() * 0.02,
                                     box.height() * 0.02));
    painter.setPen(linePen(kFigureLinePoints));
    painter.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i + 1 < figure.lines.size(); i += 2)
        painter.drawLine(map(figure.lines[i]), map(figure.lines[i + 1]));
    for (const viewer::DxfPolyline& pl : figure.polylines) {
        QPolygonF poly;
        for (const viewer::DxfPoint& p : pl.points)
            poly << map(p);
        if (pl.closed)
            painter.drawPolygon(poly);
        else
            painter.drawPolyline(poly);
    }
    for (std::size_t i = 0; i < figure.circles.size(); ++i) {
        const double r = figure.radii[i] * s;
        painter.drawEllipse(map(figure.circles[i]), r, r);
    }
    painter.setBrush(Qt::black);
    for (std::size_t i = 0; i + 3 < figure.solids.size(); i += 4) {
        // A SOLID's third and fourth corners are in crossed order.
        QPolygonF quad;
        quad << map(figure.solids[i]) << map(figure.solids[i + 1]) << map(figure.solids[i + 3])
             << map(figure.solids[i + 2]);
        painter.drawPolygon(quad);
    }
    QFont font(family);
    font.setKerning(false);
    for (const viewer::DxfText& t : figure.texts) {
        const int pixels = static_cast<int>(std::lround(t.height * s));
        if (pixels < 1)
            continue;
        font.setPixelSize(pixels);
        painter.setFont(font);
        painter.save();
        painter.translate(map(t.at));
        painter.rotate(-t.angle);
        const QString text = toQString(t.text);
        const QFontMetricsF fm(font);
        if (t.centred) {
            const double tw = fm.horizontalAdvance(text);
            painter.drawText(QPointF(-tw / 2.0, (fm.ascent() - fm.descent()) / 2.0), text);
        } else {
            // The insertion point is the foot of the text's cell: the base
            // line stands the face's descent above it, where the printed
            // figures, which set a text by its cell, put it. Set on the foot,
            // a line the figure keeps just clear of a label would run
            // through its decimal points.
            painter.drawText(QPointF(0.0, -fm.descent()), text);
        }
        painter.restore();
    }
    painter.restore();
}

// Qt's PDF engine takes a buffer of megabytes for every page it writes and
// frees it again. Left to itself, glibc hands such memory back to the system
// at once and faults it in afresh for the next page, so that a page cost over
// a millisecond whatever it held; kept in the heap, the buffer is reused
// (36 000 blank pages: a minute before, under a second after).
void keepFreedMemoryForPages() {
    constexpr int kLargestHeapBlock = 32 << 20;   // glibc's largest mmap threshold
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, 8 * kLargestHeapBlock);
}

// A figure that cannot be shown: its frame and its name.
void drawMissingFigure(QPainter& painter, const std::string& name, const QRectF& box) {
    painter.save();
    painter.setPen(linePen(kFigureLinePoints));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(static_cast<int>(kDefaultFontSize * kUnitsPerPoint * 0.8));
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter | Qt::TextWrapAnywhere, toQString(name));
    painter.restore();
}

// Lines follow one another down the page; a table set beside the table
// before it shares that one's top, and the page goes on under the taller.
class LineFlow {
public:
    explicit LineFlow(double top) : m_y(top), m_top(top) {}
    // The top the line is set at.
    double top(const ReportLine& line) {
        m_beside = m_previous != nullptr && m_previous->kind == LineKind::Table && line.kind == LineKind::Table &&
                   viewer::StandsBeside(m_previous->table, line.table);
        m_previous = &line;
        if (!m_beside)
            m_top = m_y;
        return m_top;
    }
    // The line set took height.
    void took(double height) {
        m_height = m_beside ? std::max(m_height, height) : height;
        m_y = m_top + m_height;
    }
    double y() const { return m_y; }

private:
    double m_y;
    double m_top;
    double m_height = 0.0;
    const ReportLine* m_previous = nullptr;
    bool m_beside = false;
};

} // namespace

const viewer::DxfFigure* FigureCache::find(const std::string& name) {
    auto it = m_entries.find(name);
    if (it == m_entries.end()) {
        Entry entry;
        // Only a bare file name beside the document: the document names no
        // other place.
        if (!name.empty() && name.find('/') == std::string::npos)
            entry.status = viewer::LoadDxfFigure(m_folder + "/" + name, entry.figure);
        it = m_entries.emplace(name, std::move(entry)).first;
    }
    const Entry& e = it->second;
    if (e.status != viewer::DxfStatus::Ok || e.figure.isEmpty())
        return nullptr;
    return &e.figure;
}

ReportRenderer::ReportRenderer(const viewer::PagedDocument& document, std::string folder)
    : m_document(document), m_figures(std::move(folder)) {}

const viewer::ReportPage& ReportRenderer::pageAt(int index) {
    if (index != m_pageIndex) {
        m_page = m_document.page(index);
        m_pageIndex = index;
        m_layouts.assign(m_page.lines.size(), TextLayout{});
    }
    return m_page;
}

ReportRenderer::LineFont& ReportRenderer::lineFont(const viewer::FontSpec& spec) {
    auto key = std::make_tuple(spec.face, spec.size, spec.scale, spec.underline);
    auto it = m_fonts.find(key);
    if (it == m_fonts.end()) {
        // A report uses a handful of fonts; a document that names ever new
        // ones does not make the cache grow past this.
        if (m_fonts.size() >= kMaxCachedFonts)
            m_fonts.clear();
        LineFont f;
        f.font = fontFor(spec);
        const QFontMetricsF fm(f.font);
        f.ascent = fm.ascent();
        f.descent = fm.descent();
        it = m_fonts.emplace(std::move(key), std::move(f)).first;
    }
    return it->second;
}

void ReportRenderer::paintFigure(QPainter& painter, const std::string& name, const QString& face,
                                 const QRectF& box) {
    if (const viewer::DxfFigure* figure = m_figures.find(name))
        drawFigure(painter, *figure, familyFor(face.toStdString()), box);
    else
        drawMissingFigure(painter, name, box);
}

// Lays out one line at top; paints it when a painter is given. Returns its
// height. A text line's layout is measured on the first call and kept.
double ReportRenderer::paintLine(QPainter* painter, const ReportLine& line, TextLayout& layout, double top) {
    const double advance = lineAdvance(line.font);
    switch (line.kind) {
    case LineKind::Text:
    case LineKind::Title:
    case LineKind::Equation: {
        const bool formula = line.kind == LineKind::Equation;
        LineFont& font = lineFont(line.font);
        // A line takes its pitch (font size and leading), or its ink when
        // that is taller (a fraction), whose neighbours' leading then keeps
        // it apart. The pitch holds scripts: the IPA faces declare 1.1 of
        // their size, which must not make 56 lines overrun the page.
        // A blank line is only its height: blank lines cost next to nothing.
        if (line.text.empty())
            return std::max(advance, font.ascent + font.descent);
        const MarkupPainter markup(font.font, formula, font.widths);
        if (!layout.measured) {
            layout.nodes =
                viewer::ParseMarkup(line.text, formula ? viewer::MarkupMode::Formula : viewer::MarkupMode::Text);
            layout.box = markup.measure(layout.nodes);
            layout.measured = true;
        }
        const MarkupBox& box = layout.box;
        const double height = std::max(advance, box.ascent + box.descent);
        if (painter != nullptr) {
            // The base line sits so that the ink is centred in the line.
            const double baseline = top + (height - box.ascent - box.descent) / 2.0 + box.ascent;
            markup.paint(*painter, layout.nodes, kLeft + line.font.leftMargin * cellWidth(line.font), baseline);
        }
        return height;
    }
    case LineKind::Figure: {
        const double width = line.figureWidth * kUnitsPerCentimetre * m_figureScale;
        const double height = viewer::FigureLineHeight(m_figures.find(line.figure), width);
        const double after = line.font.externalLeading * kLeadingPoints * kUnitsPerPoint;
        if (painter != nullptr && width > 0.0) {
            // Centred in the room right of the margin.
            const double left = kLeft + line.font.leftMargin * cellWidth(viewer::FontSpec{});
            const double x = left + std::max(0.0, (kLeft + kAreaWidth - left - width) / 2.0);
            paintFigure(*painter, line.figure, toQString(line.figureFont), QRectF(x, top, width, height));
        }
        return height + after;
    }
    case LineKind::Table:
        return paintTable(painter, line.table, top);
    }
    return advance;
}

// A table wider than the text area (the summary and the reaction tables
// run to 113 cells, the area holds 96) is set in condensed type, its cells
// narrowed with it, rather than shrinking its whole page.
static viewer::FontSpec condensedToFit(const Table& table) {
    viewer::FontSpec font = table.font;
    double cells = font.leftMargin;
    for (int width : table.widths)
        cells += width;
    const double needed = cells * cellWidth(font);
    if (needed > kAreaWidth)
        font.scale *= kAreaWidth / needed;
    return font;
}

double ReportRenderer::paintTable(QPainter* painter, const Table& table, double top) {
    const int columns = table.columns();
    const double rowHeight = lineAdvance(table.font);
    const double height = rowHeight * table.rows;
    if (painter == nullptr || columns == 0 || table.rows == 0)
        return height;
    const viewer::FontSpec face = condensedToFit(table);
    const double cell = cellWidth(face);
    std::vector<double> x(static_cast<std::size_t>(columns) + 1);
    x[0] = kLeft + face.leftMargin * cell;
    for (int c = 0; c < columns; ++c)
        x[c + 1] = x[c] + table.widths[c] * cell;
    LineFont& font = lineFont(face);
    const MarkupPainter markup(font.font, false, font.widths);

    for (int r = 0; r < table.rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const viewer::TableCell& tc = table.cell(c, r);
            // Empty cells cost no more than this test.
            if (tc.text.empty() || !table.isAnchor(c, r))
                continue;
            const QRectF box(x[c], top + r * rowHeight, x[c + tc.columnSpan] - x[c], tc.rowSpan * rowHeight);
            if (const std::string_view figure = tc.figure(); !figure.empty()) {
                paintFigure(*painter, std::string(figure), QStringLiteral("ＭＳ 明朝"),
                            box.adjusted(cell, cell, -cell, -cell));
                continue;
            }
            const std::vector<viewer::MarkupNode> nodes = viewer::ParseMarkup(tc.text, viewer::MarkupMode::Text);
            const MarkupBox m = markup.measure(nodes);
            const double pad = kCellPadding * cell;
            double tx = box.left() + pad;
            if (tc.align == CellAlign::Centre)
                tx = box.left() + (box.width() - m.width) / 2.0;
            else if (tc.align == CellAlign::Right)
                tx = box.right() - pad - m.width;
            const double baseline = box.center().y() + (m.ascent - m.descent) / 2.0;
            markup.paint(*painter, nodes, tx, baseline);
        }
    }

    painter->save();
    painter->setPen(linePen(kRulePoints));
    painter->setBrush(Qt::NoBrush);
    // Rules inside a spanned cell are not drawn. Neighbouring pieces of a
    // rule are drawn as one line: a fully ruled table of thousands of cells
    // is then a few thousand lines, not two for every cell.
    const int rows = table.rows;
    const int last = rows - 1;
    const auto rowY = [&](int r) { return top + r * rowHeight; };
    for (int c = 0; c <= columns; ++c) {
        int from = -1;
        for (int r = 0; r <= rows; ++r) {
            bool shown = false;
            if (r < rows && c == columns)
                shown = table.rightRules[r] != 0;
            else if (r < rows)
                shown = table.cell(c, r).leftRule && (c == 0 || table.owner(c - 1, r) != table.owner(c, r));
            if (shown && from < 0)
                from = r;
            if (!shown && from >= 0) {
                painter->drawLine(QPointF(x[c], rowY(from)), QPointF(x[c], rowY(r)));
                from = -1;
            }
        }
    }
    // Boundary b lies above row b; the top one mirrors the bottom rules.
    for (int b = 0; b <= rows; ++b) {
        int from = -1;
        for (int c = 0; c <= columns; ++c) {
            bool shown = false;
            if (c < columns && b == 0) {
                shown = table.topRule(c);
            } else if (c < columns) {
                const int r = b - 1;
                shown = table.cell(c, r).bottomRule && (r == last || table.owner(c, r) != table.owner(c, r + 1));
            }
            if (shown && from < 0)
                from = c;
            if (!shown && from >= 0) {
                painter->drawLine(QPointF(x[from], rowY(b)), QPointF(x[c], rowY(b)));
                from = -1;
            }
        }
    }
    painter->restore();
    return height;
}

ReportRenderer::PageFit ReportRenderer::fitPage(int index) {
    PageFit fit;
    if (index < 0 || index >= pageCount())
        return fit;
    const viewer::ReportPage& page = pageAt(index);
    m_figureScale = 1.0;
    double figures = 0.0;
    LineFlow flow(0.0);
    for (std::size_t i = 0; i < page.lines.size(); ++i) {
        const ReportLine& line = page.lines[i];
        flow.top(line);
        const double h = paintLine(nullptr, line, m_layouts[i], 0.0);
        flow.took(h);
        if (line.kind == LineKind::Figure)
            figures += h - line.font.externalLeading * kLeadingPoints * kUnitsPerPoint;
    }
    double height = flow.y();
    // Figures give way first: drawn smaller, all by one factor, down to half
    // their width, so that the text keeps its size. What still overruns
    // shrinks the page as a whole, never split.
    if (height > kAreaHeight && figures > 0.0) {
        fit.figures = std::clamp((kAreaHeight - (height - figures)) / figures, kMinFigureScale, 1.0);
        height -= (1.0 - fit.figures) * figures;
    }
    // Within a hair (the figures' factor leaves rounding behind) is a fit.
    if (height > kAreaHeight + kFitTolerance)
        fit.page = kAreaHeight / height;
    return fit;
}

void ReportRenderer::paintPage(QPainter& painter, int index, const QRectF& target) {
    painter.save();
    painter.fillRect(target, Qt::white);
    if (index < 0 || index >= pageCount()) {
        painter.restore();
        return;
    }
    painter.translate(target.topLeft());
    painter.scale(target.width() / kPageWidth, target.height() / kPageHeight);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);

    const PageFit fit = fitPage(index);
    if (fit.page < 1.0) {
        painter.translate(kLeft, kTop);
        painter.scale(fit.page, fit.page);
        painter.translate(-kLeft, -kTop);
    }
    m_figureScale = fit.figures;
    LineFlow flow(kTop);
    const viewer::ReportPage& page = pageAt(index);
    for (std::size_t i = 0; i < page.lines.size(); ++i)
        flow.took(paintLine(&painter, page.lines[i], m_layouts[i], flow.top(page.lines[i])));
    m_figureScale = 1.0;
    painter.restore();
}

void PrepareA4(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

bool ReportRenderer::paintPages(QPagedPaintDevice& device, int first, int last) {
    keepFreedMemoryForPages();
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    first = std::max(first, 0);
    last = std::min(last, pageCount() - 1);
    for (int i = first; i <= last; ++i) {
        if (i > first && !device.newPage()) {
            painter.end();
            return false;
        }
        const QRect paper = device.pageLayout().fullRectPixels(device.logicalDpiX());
        paintPage(painter, i, QRectF(0, 0, paper.width(), paper.height()));
    }
    return painter.end();
}
