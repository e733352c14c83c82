#include "print/sections/ContentPainter.h"

#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/blocks/Markup.h"
#include "content/blocks/TableLayouts.h"
#include "data/CommonRecords.h"
#include "data/ProjectDocument.h"
#include "platform/Text.h"
#include "print/render/PrintFontSet.h"
#include "print/render/PrintPage.h"
#include "print/sections/ContentFigures.h"
#include "print/sections/PrintItemTable.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdlib>
#include <limits>
#include <optional>
#include <span>
#include <string>

using content::BlockKind;
using content::TableFamily;
using halvane::draw::BkModeScope;
using halvane::draw::Device;

namespace {

bool hasMarks(const std::string& text) { return text.find_first_of("_^~`") != std::string::npos; }

// Centred; a text with print marks is drawn as mark-up, any other as it
// stands.
void printCell(Device& dc, CPrintPage& page, int column, int row, const std::string& text, int spanTo) {
    const std::string printed = content::PrintMarkup(text);
    const int mode = hasMarks(printed) ? CPrintPage::kCellMarkupCentre : CPrintPage::kCellCentre;
    page.PrintTableCell(dc, column, row, printed, mode, spanTo, 0);
}

// Sets a table too wide for the text area right of x in condensed type for
// as long as it lives (the page's font set and the device's font), so that
// it keeps within the frame whole.
class FitToArea {
public:
    FitToArea(Device& dc, CPrintPage& page, int x, std::span<const int> widths)
        : m_dc(dc), m_page(page), m_saved(page.GetFontSet()) {
        const int half = page.GetFontSet() != nullptr ? page.GetFontSet()->GetHalfCharWidth(0) : 0;
        // A page without a text area (drawn alone) has no width to keep to.
        if (half <= 0 || page.GetPrintArea().right <= x)
            return;
        const double scale = content::TableFitScale(widths, static_cast<double>(page.GetPrintArea().right - x) / half);
        if (scale >= 1.0)
            return;
        m_condensed = page.GetFontSet()->Condensed(scale);
        page.SetFontSet(&*m_condensed);
        m_old = dc.SelectFont(m_condensed->GetBaseFont());
    }
    ~FitToArea() {
        if (!m_condensed)
            return;
        m_dc.SelectFont(m_old);
        m_page.SetFontSet(m_saved);
    }
    FitToArea(const FitToArea&) = delete;
    FitToArea& operator=(const FitToArea&) = delete;

private:
    Device& m_dc;
    CPrintPage& m_page;
    CPrintFontSet* m_saved;
    std::optional<CPrintFontSet> m_condensed;
    halvane::draw::FontDesc m_old;
};

// The layout's grid with the printed page's own widths; false for a layout
// without widths.
bool printGrid(const content::Table& t, content::TableGrid& grid) {
    const bool known = content::FindPrintedTableGrid(t.layout, t.columns, grid);
    assert(known && "table layout without widths");
    if (!known)
        return false;
    // Columns past the layout's widths have no place on the page.
    grid.widths = grid.widths.first(std::min(grid.widths.size(), static_cast<size_t>(std::max(t.columns, 0))));
    return true;
}

// Begins the table on the grid's widths and tells the page where it stands;
// the columns drawn.
int beginTable(Device& dc, CPrintPage& page, int x, int* y, const content::Table& t,
               const content::TableGrid& grid) {
    const int columns = static_cast<int>(grid.widths.size());
    const int line = *y;
    page.BeginTable(dc, x, y, grid.widths.data(), columns, t.rows, 1);
    const int header = std::clamp(t.headerRows, 0, t.rows);
    const auto rule = [&](int row) { return page.GetTableRowY()[static_cast<size_t>(row)]; };
    page.AddTableSpan({rule(0), rule(header), rule(std::min(header + 1, t.rows)), rule(t.rows),
                       page.GetTableColumnX().front(), page.GetTableColumnX().back(), page.LineHeight(), line - rule(0)});
    return columns;
}

void paintGridTable(Device& dc, CPrintPage& page, int x, int* y, const content::Table& t) {
    content::TableGrid grid;
    if (!printGrid(t, grid))
        return;
    const FitToArea fit(dc, page, x, grid.widths);
    const int columns = beginTable(dc, page, x, y, t, grid);
    for (int c = 1; c < columns; ++c) {
        const bool fromRow1 = grid.shortFrom != -1 && c >= grid.shortFrom && c <= grid.shortTo;
        page.DrawTableColumnRule(dc, c, fromRow1 ? 1 : -1, -1);
    }
    page.DrawTableRowRule(dc, t.headerRows, -1, -1);
    if (content::EndsInSumRow(t))
        page.DrawTableRowRule(dc, t.rows - 1, -1, -1);
    const bool value = content::SetsEveryBodyCell(t);
    if (grid.ruleFrom != -1 && grid.ruleFrom < columns)
        page.DrawTableRowRule(dc, 1, grid.ruleFrom, std::min(grid.ruleTo + 1, columns));
    for (int r = 0; r < t.rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const std::string& text = t.at(c, r).text;
            if (text.empty() && !(value && r >= t.headerRows))
                continue;
            const int spanTo = r == 0 && c == grid.spanFrom ? std::min(grid.spanTo, columns - 1) : 0;
            printCell(dc, page, c, r, text, spanTo);
        }
    }
}

// Value and Listing tables: the grid's widths, the table's own rules, cells
// with their alignment and spans.
void paintRuledTable(Device& dc, CPrintPage& page, int x, int* y, const content::Table& t) {
    content::TableGrid grid;
    if (!printGrid(t, grid))
        return;
    const FitToArea fit(dc, page, x, grid.widths);
    const int columns = beginTable(dc, page, x, y, t, grid);
    for (const content::TableRule& rule : t.rules) {
        if (rule.column && rule.index < columns)
            page.DrawTableColumnRule(dc, rule.index, rule.from, rule.to);
        else if (!rule.column)
            page.DrawTableRowRule(dc, rule.index, rule.from, rule.to == -1 ? -1 : std::min(rule.to, columns));
    }
    for (int r = 0; r < t.rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const content::TableCell& cell = t.at(c, r);
            if (cell.text.empty())
                continue;
            const std::string printed = content::PrintMarkup(cell.text);
            const bool marks = hasMarks(printed);
            const int mode = cell.right  ? (marks ? CPrintPage::kCellMarkupRight : CPrintPage::kCellRight)
                             : cell.left ? (marks ? CPrintPage::kCellMarkupLeft : CPrintPage::kCellLeft)
                                         : (marks ? CPrintPage::kCellMarkupCentre : CPrintPage::kCellCentre);
            page.PrintTableCell(dc, c, r, printed, mode, cell.spanTo < 0 ? 0 : std::min(cell.spanTo, columns - 1),
                                cell.spanDown < 0 ? 0 : cell.spanDown);
        }
    }
}

// How many half-width cells a text takes on the printed page, rounded up.
int printedCells(Device& dc, CPrintPage& page, const std::string& text) {
    const int half = page.GetFontSet() != nullptr ? page.GetFontSet()->GetHalfCharWidth(0) : 0;
    if (half <= 0)
        return 0;
    const std::string printed = content::PrintMarkup(text);
    int x = 0;
    int y = 0;
    return (page.PrintMarkupText(dc, &x, &y, printed.c_str(), 0, 0, 0) + half - 1) / half;
}

// The text area right of the page's left edge in half-width cells; none
// (a page drawn alone) counts as room enough.
double areaCells(const CPrintPage& page) {
    const int half = page.GetFontSet() != nullptr ? page.GetFontSet()->GetHalfCharWidth(0) : 0;
    const int left = page.GetColumnX(0);
    if (half <= 0 || page.GetPrintArea().right <= left)
        return std::numeric_limits<double>::max();
    return static_cast<double>(page.GetPrintArea().right - left) / half;
}

// A field starts at its column, or where the field before it ended when that
// ran past the column: a symbol whose subscript prints wider than the cells
// it was counted in ("σ@_{bagy}") must not run into its colon.
void paintLegend(Device& dc, CPrintPage& page, int* y, const std::vector<content::Field>& fields, int pull) {
    std::vector<int> columns;
    if (pull > 0) {
        std::vector<int> widths;
        for (const content::Field& f : fields)
            widths.push_back(printedCells(dc, page, f.text));
        columns = content::PulledColumns(fields, widths, pull);
    }
    int end = std::numeric_limits<int>::min();
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::string text = content::PrintMarkup(fields[i].text);
        int x = std::max(page.GetColumnX(columns.empty() ? fields[i].column : columns[i]), end);
        int fy = *y;
        end = page.PrintMarkupText(dc, &x, &fy, text.c_str(), 0, 1, 0);
    }
    page.AdvanceLines(y, 1);
}

// Draws a formula's tree (content/blocks/Markup.h) on the printed page: a
// fraction as PrintFraction lays it out (the bar half a line under the text
// beside it, the narrower part centred), a radical over all it holds,
// brackets as tall as what they enclose. Each part is measured before it is
// drawn, so a fraction can centre parts that hold fractions themselves.
class FormulaPainter {
public:
    FormulaPainter(Device& dc, CPrintPage& page)
        : m_dc(dc), m_page(page), m_lh(page.LineHeight()),
          m_half(page.GetFontSet() ? page.GetFontSet()->GetHalfCharWidth(0) : 0),
          m_pad(std::max(1, (page.GetFontSet() ? page.GetFontSet()->GetHalfCharWidth(1) : 0) / 2)) {}

    // The width of node with its text line at (x, line); drawn when draw.
    int paint(const content::FormulaNode& node, int x, int line, bool draw) {
        using Kind = content::FormulaNode::Kind;
        switch (node.kind) {
        case Kind::Text: return text(content::PrintFormulaMarkup(node.text), x, line, draw);
        case Kind::Fraction: return fraction(node, x, line, draw);
        case Kind::Root: return root(node, x, line, draw);
        case Kind::Bracket: return bracket(node, x, line, draw);
        case Kind::Row: break;
        }
        int width = 0;
        for (const content::FormulaNode& part : node.parts)
            width += paint(part, x + width, line, draw);
        return width;
    }

private:
    static const content::FormulaNode& partOf(const content::FormulaNode& node, size_t i) {
        static const content::FormulaNode kEmpty;
        return i < node.parts.size() ? node.parts[i] : kEmpty;
    }
    int halfLines(int n) const { return n * m_lh / 2; }

    int text(const std::string& printed, int x, int line, bool draw) {
        if (printed.empty())
            return 0;
        int px = x;
        int py = line;
        return m_page.PrintMarkupText(m_dc, &px, &py, printed.c_str(), 0, draw ? 1 : 0, 0) - x;
    }

    int fraction(const content::FormulaNode& node, int x, int line, bool draw) {
        const content::FormulaNode& numerator = partOf(node, 0);
        const content::FormulaNode& denominator = partOf(node, 1);
        const int nw = paint(numerator, x, line, false);
        const int dw = paint(denominator, x, line, false);
        const int bar = std::max(nw, dw);
        if (draw) {
            const int top = line - m_lh / 2;
            const content::FormulaExtent n = content::MeasureFormula(numerator);
            const content::FormulaExtent d = content::MeasureFormula(denominator);
            m_page.DrawLine(m_dc, x, top + m_lh * 6 / 7, x + bar + 2 * m_pad, top + m_lh * 6 / 7);
            paint(numerator, x + m_pad + (bar - nw) / 2, top + m_lh - halfLines(n.below), true);
            paint(denominator, x + m_pad + (bar - dw) / 2, top + m_lh + halfLines(d.above), true);
        }
        return bar + 2 * m_pad;
    }

    int root(const content::FormulaNode& node, int x, int line, bool draw) {
        const content::FormulaNode& inside = partOf(node, 0);
        const int room = 2 * m_half;
        const int width = paint(inside, x + room, line, false);
        if (draw) {
            const content::FormulaExtent e = content::MeasureFormula(inside);
            const int lines = (e.above + e.below + 1) / 2;
            const int th = m_dc.GetTextExtent(" ").cy;
            const int index = node.text.empty() ? 0 : std::atoi(node.text.c_str());
            m_page.DrawRadicalSign(m_dc, x, line - halfLines(e.above), width, (lines - 1) * m_lh + th, index);
            paint(inside, x + room, line, true);
        }
        return room + width;
    }

    // One line high, the brackets are text; taller, drawn to the height.
    int bracket(const content::FormulaNode& node, int x, int line, bool draw) {
        const content::FormulaNode& inside = partOf(node, 0);
        const content::FormulaExtent e = content::MeasureFormula(inside);
        const int lines = (e.above + e.below + 1) / 2;
        const std::string exponent = node.text.empty() ? std::string() : "^" + node.text + "`";
        if (lines <= 1) {
            int width = text(node.open, x, line, draw);
            width += paint(inside, x + width, line, draw);
            return width + text(node.close + exponent, x + width, line, draw);
        }
        const int symbol = m_dc.GetTextExtent(" ").cx * halvane::text::displayWidth(node.open);
        const int width = paint(inside, x + symbol, line, false);
        int exponentWidth = 0;
        if (!node.text.empty() && m_page.GetFontSet() != nullptr) {
            const halvane::draw::FontScope scope(m_dc, m_page.GetFontSet()->GetScriptFont());
            exponentWidth = m_dc.GetTextExtent(node.text).cx;
        }
        if (draw) {
            int top = line - halfLines(e.above);
            int px = x;
            m_page.PrintTallSymbol(m_dc, &px, &top, node.open, lines, 0, "", "");
            paint(inside, x + symbol, line, true);
            px = x + symbol + width;
            m_page.PrintTallSymbol(m_dc, &px, &top, node.close, lines, 0, node.text, "");
        }
        return 2 * symbol + width + exponentWidth;
    }

    Device& m_dc;
    CPrintPage& m_page;
    int m_lh;
    int m_half;
    int m_pad;
};

// The formula's top at y; its text line as low as the parts above it need.
void paintFormula(Device& dc, CPrintPage& page, int* y, int margin, const std::string& formula) {
    const content::FormulaNode tree = content::ParseFormula(formula);
    const content::FormulaExtent e = content::MeasureFormula(tree);
    const BkModeScope mode(dc, halvane::draw::BackgroundMode::Transparent);
    FormulaPainter(dc, page).paint(tree, page.GetColumnX(margin), *y + e.above * page.LineHeight() / 2, true);
    page.AdvanceLines(y, (e.above + e.below + 1) / 2);
}

const SOutputItemSelection& optionsOf(const ProjectDocument& document, int check) {
    return document.m_itemSelection[std::clamp(check, 0, kDesignCheckCount - 1)];
}

} // namespace

void PaintChapterTitle(Device& dc, CPrintPage& page, int* y, const ProjectDocument& document, int check,
                       std::string_view title) {
    std::string line;
    if (document.m_viewerOutput != 0) {
        const int ordinal = document.GetCheckOrdinal(check);
        line = document.m_headingPrefix;
        line += ordinal < 0 ? std::string("  ") : std::string(ReportSectionNumber(ordinal));
        line += "．";
    }
    line += title;
    page.PrintLargeHeading(dc, y, line, 2);
}

void PaintSectionTitle(Device& dc, CPrintPage& page, int* y, const ProjectDocument& document, int check,
                       std::string_view text, int index) {
    std::string line = optionsOf(document, check).sectionNumbers != 0 ? std::string(ReportSectionNumber(index))
                                                                       : std::string("　");
    line += "．";
    line += text;
    page.PrintHeadingText(dc, y, line, 1);
}

void PaintContentTable(Device& dc, CPrintPage& page, int x, int* y, const content::Table& table) {
    switch (table.layout.family) {
    case TableFamily::Member:
    case TableFamily::MemberList:
    case TableFamily::Chart: paintGridTable(dc, page, x, y, table); return;
    case TableFamily::Value:
    case TableFamily::Listing: paintRuledTable(dc, page, x, y, table); return;
    }
    assert(false && "a table layout the page painter does not know");
}

void PaintItemContent(PrintItemContext& c, const content::ItemContent& content, int check) {
    const std::vector<content::Block>& blocks = content.blocks();
    const std::vector<int> pulls = content::LegendPulls(
        blocks, [&](const std::string& text) { return printedCells(c.dc, c.page, text); }, areaCells(c.page));
    int tableTop = *c.y;   // where the last table began, for one set beside it
    for (size_t i = 0; i < blocks.size(); ++i) {
        const content::Block& b = blocks[i];
        // A kept span lasts from a block that keeps with the next to the
        // end of the next block that shows something, in this item or the
        // next one on the page.
        const bool keeps = content::KeepsWithNext(blocks, i);
        if (keeps)
            c.page.BeginKeep(*c.y);
        switch (b.kind) {
        case BlockKind::ChapterTitle: PaintChapterTitle(c.dc, c.page, c.y, c.document, check, b.text); break;
        case BlockKind::SectionTitle:
            PaintSectionTitle(c.dc, c.page, c.y, c.document, check, b.text, b.count);
            break;
        case BlockKind::Subtitle: c.page.PrintHeadingText(c.dc, c.y, content::PrintMarkup(b.text), 1); break;
        case BlockKind::Text: {
            const std::string text = content::PrintMarkup(b.text);
            int x = c.page.GetColumnX(b.margin);
            c.page.PrintMarkupText(c.dc, &x, c.y, text.c_str(), 1, 1, 0);
            break;
        }
        case BlockKind::Blank: c.page.AdvanceLines(c.y, b.count); break;
        case BlockKind::Table: {
            if (!b.beside) {
                tableTop = *c.y;
                PaintContentTable(c.dc, c.page, c.page.GetColumnX(b.margin), c.y, b.table);
                break;
            }
            // Beside the table before it, from its top; on under the taller.
            const int below = *c.y;
            int y = tableTop;
            PaintContentTable(c.dc, c.page, c.page.GetColumnX(b.margin), &y, b.table);
            *c.y = std::max(below, y);
            break;
        }
        case BlockKind::Legend: paintLegend(c.dc, c.page, c.y, b.fields, pulls[i]); break;
        case BlockKind::Formula: paintFormula(c.dc, c.page, c.y, b.margin, b.text); break;
        case BlockKind::PageBreak: break;
        case BlockKind::Figure: PaintContentFigure(c, b); break;
        case BlockKind::Heading:
            // The printed page heads a listing by the weight of the level:
            // the check large, a group bracketed, a part in the heading font.
            if (b.count <= 1)
                c.page.PrintLargeHeading(c.dc, c.y, b.text, 2);
            else if (b.count == 2)
                c.page.PrintBracketedHeading(c.dc, c.y, b.text, 2);
            else
                c.page.PrintHeadingText(c.dc, c.y, b.text, 1);
            break;
        }
        // The lines a text takes on the page past its own stay blank.
        const bool line = b.kind == BlockKind::Subtitle || b.kind == BlockKind::Text || b.kind == BlockKind::Legend;
        if (line && b.count > 1)
            c.page.AdvanceLines(c.y, b.count - 1);
        // What heads a table keeps with its header and first row only: the
        // rest may go on over sheets, the header repeated.
        if (b.kind == BlockKind::PageBreak)
            c.page.DropKeep();
        else if (!keeps && b.kind == BlockKind::Table && b.beside)
            c.page.EndKeep(*c.y);   // two halves side by side go over no cut
        else if (!keeps && b.kind == BlockKind::Table && !c.page.tableSpans().empty())
            c.page.EndKeep(std::min(*c.y, c.page.tableSpans().back().firstRow + c.page.tableSpans().back().lead));
        else if (!keeps && b.kind != BlockKind::Blank)
            c.page.EndKeep(*c.y);
    }
}
