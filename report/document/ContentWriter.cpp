/*
 * Turns a list of content blocks into the viewer document's lines, in block order, through one
 * CMirelFile. WriteItemContent first works out a pull for each legend over the whole list, then
 * writes block by block. Tables go through WriteContentTable, which picks one of two writers by
 * layout family. Both fill the single table the file object holds: begin it, mark its rules, set
 * its cells, then write it out.
 */
#include "report/document/ContentWriter.h"

#include "content/blocks/Blocks.h"
#include "content/blocks/Markup.h"
#include "content/blocks/TableLayouts.h"
#include "report/document/ContentFigures.h"
#include "report/document/MirelFile.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <span>
#include <string_view>

using content::BlockKind;
using content::TableFamily;

namespace {

using report_cell::kCentre;
using report_cell::kLeft;
using report_cell::kNoSpan;
using report_cell::kRight;
constexpr int kSubtitleMargin = 6;
// A layout without a grid takes the first member layout's, so a slip shows
// as odd widths, never as a missing table.
content::TableGrid gridOf(const content::Table& t) {
    content::TableGrid grid;
    if (!content::FindTableGrid(t.layout, t.columns, grid))
        content::FindTableGrid(content::kMemberFiveValues, t.columns, grid);
    return grid;
}

// Rules are only flagged here; with form 1 the row lists written at the end leave the flagged ones
// out. BeginReportTable has to come first, as it clears the cells and sets the bounds that later
// calls are checked against.
void writeGridTable(CMirelFile& file, int margin, const content::Table& t) {
    const content::TableGrid grid = gridOf(t);
    file.BeginReportTable(grid.widths, t.columns, t.rows);
    for (int c = 1; c < t.columns; ++c) {
        // A first row of 1 leaves row 0 unflagged, while -1 starts at row 0. With shortFrom 2 and
        // shortTo 3, columns 2 and 3 are flagged from row 1 down and the other inner columns over
        // the full height.
        const bool keptInRow0 = grid.shortFrom != -1 && c >= grid.shortFrom && c <= grid.shortTo;
        file.HideVerticalRule(c, keptInRow0 ? 1 : -1, -1);
    }
    file.HideHorizontalRule(t.headerRows, -1, -1);
    if (content::EndsInSumRow(t))
        file.HideHorizontalRule(t.rows - 1, -1, -1);
    // The end column is exclusive, hence the + 1: ruleFrom 1 and ruleTo 3 flag columns 1, 2 and 3.
    // Rule 1 is stored in the cells of row 0.
    if (grid.ruleFrom != -1)
        file.HideHorizontalRule(1, grid.ruleFrom, grid.ruleTo + 1);
    const bool everyBodyCell = content::SetsEveryBodyCell(t);
    for (int r = 0; r < t.rows; ++r) {
        for (int c = 0; c < t.columns; ++c) {
            const std::string& text = t.at(c, r).text;
            if (text.empty() && !(everyBodyCell && r >= t.headerRows))
                continue;
            // SetTableCell takes the last column, not a count: a cell at column 1 with spanTo 3
            // covers three columns.
            const int spanTo = r == 0 && c == grid.spanFrom ? grid.spanTo : kNoSpan;
            file.SetTableCell(c, r, text, kCentre, spanTo, kNoSpan);
        }
    }
    file.WriteReportTable(margin, -1, -1, 1);
}

// Value and Listing tables: the grid's widths, the table's own rules, cells
// with their alignment and spans.
void writeRuledTable(CMirelFile& file, int margin, const content::Table& t) {
    const content::TableGrid grid = gridOf(t);
    file.BeginReportTable(grid.widths, t.columns, t.rows);
    for (const content::TableRule& rule : t.rules) {
        if (rule.column)
            file.HideVerticalRule(rule.index, rule.from, rule.to);
        else
            file.HideHorizontalRule(rule.index, rule.from, rule.to);
    }
    for (int r = 0; r < t.rows; ++r) {
        for (int c = 0; c < t.columns; ++c) {
            const content::TableCell& cell = t.at(c, r);
            // An empty cell is skipped together with its spans.
            if (cell.text.empty())
                continue;
            // Right wins when both flags are set; neither means centred.
            const int alignment = cell.right ? kRight : cell.left ? kLeft : kCentre;
            file.SetTableCell(c, r, cell.text, alignment, cell.spanTo, cell.spanDown);
        }
    }
    file.WriteReportTable(margin, -1, -1, 1);
}

// The viewer's A4 text area across, in half-width cells of the 10-point
// text font.
constexpr double kViewerTextCells = 96.0;

// Up to five fields, each padded to its column, pulled left by pull cells.
void writeLegend(CMirelFile& file, const std::vector<content::Field>& fields, int pull) {
    // Fields past the fifth are dropped, as WriteTabbedText takes no more.
    std::array<content::Field, 5> f{};
    const size_t n = std::min(fields.size(), f.size());
    std::copy_n(fields.begin(), n, f.begin());
    std::array<int, 5> widths{};
    for (size_t i = 0; i < n; ++i)
        widths[i] = MeasureMarkupWidth(f[i].text);
    const std::vector<int> columns = content::PulledColumns(std::span<const content::Field>(f.data(), n),
                                                            std::span<const int>(widths.data(), n), pull);
    for (size_t i = 0; i < n; ++i)
        f[i].column = columns[i];
    // Padding is the column distance less the measured text: from column 6 to 20 after a text 8
    // cells wide gives 6 spaces. A text that overruns its column gets none, so the next field
    // follows directly.
    file.WriteTabbedText(f[0].column, f[0].text, f[1].column, f[1].text, f[2].column, f[2].text, f[3].column,
                         f[3].text, f[4].column, f[4].text);
}

} // namespace

void WriteContentTable(CMirelFile& file, int margin, const content::Table& table) {
    switch (table.layout.family) {
    case TableFamily::Member:
    case TableFamily::MemberList:
    case TableFamily::Chart: writeGridTable(file, margin, table); return;
    case TableFamily::Value:
    case TableFamily::Listing: writeRuledTable(file, margin, table); return;
    }
    assert(false && "a table family the viewer writer does not know");
}

void WriteItemContent(CMirelFile& file, const content::ItemContent& content, const ProjectDocument* document) {
    const std::vector<content::Block>& blocks = content.blocks();
    // Indexed like blocks, so pulls[i] belongs to blocks[i].
    const std::vector<int> pulls = content::LegendPulls(
        blocks, [](const std::string& text) { return MeasureMarkupWidth(text); }, kViewerTextCells);
    for (size_t i = 0; i < blocks.size(); ++i) {
        const content::Block& b = blocks[i];
        switch (b.kind) {
        case BlockKind::ChapterTitle:
            file.WriteReportTitle(1, b.text);
            // A count of 1 suppresses the blank line after the title.
            if (b.count != 1)
                file.WriteBlankLines(1);
            break;
        case BlockKind::SectionTitle: file.WriteReportTitle(2, b.text); break;
        case BlockKind::Subtitle: file.WriteReportText(kSubtitleMargin, b.text); break;
        case BlockKind::Text: file.WriteReportText(b.margin, b.text); break;
        case BlockKind::Blank: file.WriteBlankLines(b.count); break;
        case BlockKind::Table: WriteContentTable(file, b.margin, b.table); break;
        case BlockKind::Legend:
            // Without fields writeLegend would still write a text line.
            if (!b.fields.empty())
                writeLegend(file, b.fields, pulls[i]);
            break;
        case BlockKind::Formula: file.WriteEquation(b.margin, content::ViewerFormula(b.text)); break;
        case BlockKind::PageBreak: file.WritePageBreaks(1); break;
        case BlockKind::Figure: WriteContentFigure(file, document, b); break;
        // For a heading, count carries the title level.
        case BlockKind::Heading: file.WriteReportTitle(b.count, b.text); break;
        }
        // Must follow the block's own output, because every line written clears the keep mark.
        if (content::KeepsWithNext(blocks, i))
            file.KeepWithNext();
    }
}
