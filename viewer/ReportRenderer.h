#pragma once
// Draws the pages of a report document with QPainter: on the screen, on the
// printer and into PDF files. A page is laid out on A4 in units of a tenth of
// a point; what does not fit the page has its figures drawn smaller, then is
// scaled down as a whole, so a page of the document is always one printed
// page.

#include "viewer/MarkupPainter.h"
#include "viewer/model/DxfFigure.h"
#include "viewer/model/ReportModel.h"

#include <QFont>
#include <QRectF>
#include <QString>

#include <map>
#include <string>
#include <tuple>

class QPagedPaintDevice;
class QPainter;

// The figures of one document, each read once from the document's folder.
class FigureCache {
public:
    explicit FigureCache(std::string folder) : m_folder(std::move(folder)) {}
    // The figure, or nullptr when its file is missing, not DXF or empty.
    const viewer::DxfFigure* find(const std::string& name);

private:
    struct Entry {
        viewer::DxfStatus status = viewer::DxfStatus::Missing;
        viewer::DxfFigure figure;
    };
    std::string m_folder;
    std::map<std::string, Entry> m_entries;
};

class ReportRenderer {
public:
    // folder: where the document's figures lie (the document's own folder).
    ReportRenderer(const viewer::PagedDocument& document, std::string folder);

    int pageCount() const { return m_document.pageCount(); }
    // Paints page index (from 0) into target, a rectangle of the painter's
    // coordinates with the page's aspect ratio.
    void paintPage(QPainter& painter, int index, const QRectF& target);
    // Paints the pages from first to last (from 0, inclusive) one per sheet
    // of the device; false when the device cannot be painted on.
    [[nodiscard]] bool paintPages(QPagedPaintDevice& device, int first, int last);

    // A4 in the layout's units (0.1 point).
    static constexpr double kPageWidth = 5952.8;
    static constexpr double kPageHeight = 8418.9;

private:
    // A line font made once: its Qt font, the metrics of it that a blank
    // line needs and the widths of the texts set in it.
    struct LineFont {
        QFont font;
        double ascent = 0.0;
        double descent = 0.0;
        TextWidths widths;
    };
    // A text line of the page as measured to fit the page, so that painting
    // it parses and measures it no more.
    struct TextLayout {
        bool measured = false;
        std::vector<viewer::MarkupNode> nodes;
        MarkupBox box;
    };

    // The page, parsed once for all the repaints of it.
    const viewer::ReportPage& pageAt(int index);
    LineFont& lineFont(const viewer::FontSpec& spec);
    struct PageFit {
        double figures = 1.0;   // the factor the page's figures are drawn at
        double page = 1.0;      // the factor the whole page is drawn at
    };
    PageFit fitPage(int index);
    double paintLine(QPainter* painter, const viewer::ReportLine& line, TextLayout& layout, double top);
    double paintTable(QPainter* painter, const viewer::Table& table, double top);
    void paintFigure(QPainter& painter, const std::string& name, const QString& face, const QRectF& box);

    const viewer::PagedDocument& m_document;
    FigureCache m_figures;
    int m_pageIndex = -1;
    viewer::ReportPage m_page;
    std::vector<TextLayout> m_layouts;   // by line of m_page
    std::map<std::tuple<std::string, double, double, int>, LineFont> m_fonts;
    double m_figureScale = 1.0;   // of the page being laid out
};

// The page-filling A4 layout: sets the device to A4 portrait, no margins.
void PrepareA4(QPagedPaintDevice& device);
