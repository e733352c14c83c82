#include "print/sections/ContentPainter.h"

#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/blocks/Markup.h"
#include "content/blocks/TableLayouts.h"
#include "data/CheckState.h"
#include "data/ProjectDocument.h"
#include "print/render/PrintPage.h"
#include "print/sections/ContentFigures.h"
#include "print/sections/PrintItemTable.h"

#include <algorithm>
#include <cassert>
#include <string>

using content::BlockKind;
using content::TableFamily;
using halvane::draw::Device;

namespace {

constexpr int kFormulaLines = 2;

bool hasMarks(const std::string& text) { return text.find_first_of("_^~`") != std::string::npos; }

// Centred; a text with print marks is drawn as mark-up, any other as it
// stands.
void printCell(Device& dc, CPrintPage& page, int column, int row, const std::string& text, int spanTo) {
    const std::string printed = content::PrintMarkup(text);
    const int mode = hasMarks(printed) ? CPrintPage::kCellMarkupCentre : CPrintPage::kCellCentre;
    page.PrintTableCell(dc, column, row, printed, mode, spanTo, 0);
}

// The thirteen dead-load reaction columns with the handrail loads at the
// left edge: narrower on the printed page than in the viewer, to fit its
// width.
constexpr content::TableLayout kHandrailReactions{TableFamily::Value, 28};
constexpr int kPrintedHandrailReactionWidths[] = {3, 7, 7, 8, 7, 8, 7, 7, 7, 7, 7, 7, 7, 8};

// Begins the table on its layout's widths; the columns drawn, or -1 for a
// layout without widths.
int beginTable(Device& dc, CPrintPage& page, int x, int* y, const content::Table& t, content::TableGrid& grid) {
    const bool known = content::FindTableGrid(t.layout, t.columns, grid);
    assert(known && "table layout without widths");
    if (!known)
        return -1;
    if (t.layout == kHandrailReactions)
        grid.widths = kPrintedHandrailReactionWidths;
    // Columns past the layout's widths have no place on the page.
    const int columns = std::min(t.columns, static_cast<int>(grid.widths.size()));
    page.BeginTable(dc, x, y, grid.widths.data(), columns, t.rows, 1);
    return columns;
}

void paintGridTable(Device& dc, CPrintPage& page, int x, int* y, const content::Table& t) {
    content::TableGrid grid;
    const int columns = beginTable(dc, page, x, y, t, grid);
    if (columns < 0)
        return;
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
    const int columns = beginTable(dc, page, x, y, t, grid);
    if (columns < 0)
        return;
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
            const int mode = cell.right ? (marks ? CPrintPage::kCellMarkupRight : CPrintPage::kCellRight)
                                        : (marks ? CPrintPage::kCellMarkupCentre : CPrintPage::kCellCentre);
            page.PrintTableCell(dc, c, r, printed, mode, cell.spanTo < 0 ? 0 : std::min(cell.spanTo, columns - 1),
                                cell.spanDown < 0 ? 0 : cell.spanDown);
        }
    }
}

void paintLegend(Device& dc, CPrintPage& page, int* y, const std::vector<content::Field>& fields) {
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::string text = content::PrintMarkup(fields[i].text);
        int x = page.GetColumnX(fields[i].column);
        int fy = *y;
        page.PrintMarkupText(dc, &x, &fy, text.c_str(), 0, 1, 0);
    }
    page.AdvanceLines(y, 1);
}

void paintFormula(Device& dc, CPrintPage& page, int* y, int margin, const std::string& formula) {
    const content::FractionParts parts = content::SplitFraction(formula);
    int x = page.GetColumnX(margin);
    if (!parts.found) {
        const std::string text = content::PrintMarkup(formula);
        page.PrintMarkupText(dc, &x, y, text.c_str(), 1, 1, 0);
        return;
    }
    const std::string prefix = content::PrintMarkup(parts.prefix);
    const std::string numerator = content::PrintMarkup(parts.numerator);
    const std::string denominator = content::PrintMarkup(parts.denominator);
    const std::string suffix = content::PrintMarkup(parts.suffix);
    page.PrintFraction(dc, &x, y, prefix.c_str(), numerator.c_str(), denominator.c_str(), suffix.c_str(),
                       kFormulaLines, 0, 0, 0);
}

const SOutputItemSelection& optionsOfCurrentCheck(const ProjectDocument& document) {
    return document.m_itemSelection[std::clamp(g_CurrentCheck, 0, kDesignCheckCount - 1)];
}

} // namespace

void PaintChapterTitle(Device& dc, CPrintPage& page, int* y, const ProjectDocument& document,
                       std::string_view title) {
    std::string line;
    if (document.m_viewerOutput != 0) {
        const int ordinal = document.GetCheckOrdinal();
        line = document.m_headingPrefix;
        line += ordinal < 0 ? std::string("  ") : std::string(ReportSectionNumber(ordinal));
        line += "．";
    }
    line += title;
    page.PrintLargeHeading(dc, y, line, 2);
}

void PaintSectionTitle(Device& dc, CPrintPage& page, int* y, const ProjectDocument& document,
                       std::string_view text, int index) {
    std::string line = optionsOfCurrentCheck(document).sectionNumbers != 0 ? std::string(ReportSectionNumber(index))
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

void PaintItemContent(PrintItemContext& c, const content::ItemContent& content) {
    for (const content::Block& b : content.blocks()) {
        switch (b.kind) {
        case BlockKind::ChapterTitle: PaintChapterTitle(c.dc, c.page, c.y, c.document, b.text); break;
        case BlockKind::SectionTitle: PaintSectionTitle(c.dc, c.page, c.y, c.document, b.text, b.count); break;
        case BlockKind::Subtitle: c.page.PrintHeadingText(c.dc, c.y, content::PrintMarkup(b.text), 1); break;
        case BlockKind::Text: {
            const std::string text = content::PrintMarkup(b.text);
            int x = c.page.GetColumnX(b.margin);
            c.page.PrintMarkupText(c.dc, &x, c.y, text.c_str(), 1, 1, 0);
            break;
        }
        case BlockKind::Blank: c.page.AdvanceLines(c.y, b.count); break;
        case BlockKind::Table:
            PaintContentTable(c.dc, c.page, c.page.GetColumnX(b.margin), c.y, b.table);
            break;
        case BlockKind::Legend: paintLegend(c.dc, c.page, c.y, b.fields); break;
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
    }
}
