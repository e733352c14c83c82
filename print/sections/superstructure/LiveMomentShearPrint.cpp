// Item 21 of the printed report: where the live load of one case stands
// for the largest moment or shear across the main girders, with its load
// table, legend and the closing formulas of the B T load and the L loads.

#include "print/sections/superstructure/LiveMomentShearPrint.h"

#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "print/figures/FigureSetup.h"
#include "print/figures/SectionForceFigures.h"
#include "print/render/PrintPage.h"
#include "print/sections/ContentPainter.h"
#include "print/sections/PrintItemTable.h"
#include "print/sections/SharedPrintSections.h"
#include "content/counts/LineCounters.h"
#include "print/sections/superstructure/BeamPrintShared.h"
#include "print/sections/superstructure/LiveLoadPrint.h"
#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/sections/LiveCaseContent.h"
#include "content/sections/FloorCaseTable.h"
#include "content/sections/ListingKinds.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

using namespace beam_print;
using load_table::Cell;
using load_table::Column;
using load_table::Form;
using load_table::LegendLine;
using load_table::Unit;

namespace {

// Prints one live-load case: heading and caption, a pair of figures, the position line, the load
// table and its legend. The case words are unpacked and checked once, and the resulting indices
// select the record for the figures and the content for table and legend, so they must stay the
// same throughout. An effect of 0 means moment and 1 shear, which switches symbols, units and
// wording. The load_table functions draw tables and legends from column and line descriptions,
// while the floor case takes its cells and legend lines from the floor_case builders.
constexpr int kFigureColumns = 35;
constexpr int kFigureLines = 8;

// Only a leading M is replaced, so for shear M_max becomes S_max, while a symbol starting with
// another letter is unchanged. The empty test protects the access to s[0].
std::string effectSymbol(const char* symbol, int effect) {
    std::string s = symbol;
    if (effect == 1 && !s.empty() && s[0] == 'M')
        s[0] = 'S';
    return s;
}

// Gives the unit for a header row, without brackets. Only the result column depends on the effect.
// The return after the switch covers a value outside the enumeration.
std::string bareUnit(Cell cell, int effect) {
    switch (cell) {
    case Cell::X:
    case Cell::Metre:
    case Cell::Range: return "m";
    case Cell::Area: return UnitLabelAreaLoad(0);
    case Cell::Line: return UnitLabelLineLoad(0);
    case Cell::Force: return UnitLabelForce(0);
    case Cell::Result: return effect == 0 ? UnitLabelMoment(0) : UnitLabelForce(0);
    }
    return {};
}

// X drops the sign, so -1.25 prints as 1.25, whereas Metre keeps it. Range also reads the slot
// after its own, so the caller must make sure that slot still belongs to the row.
std::string formatCell(Cell cell, const double* row, int slot, int effect) {
    const double v = row[slot];
    switch (cell) {
    case Cell::X: return FormatWideMetreValue(std::fabs(v), 0);
    case Cell::Metre: return FormatWideMetreValue(v, 0);
    case Cell::Range: return CPrintPage::FormatPrintAbsRange(v, row[slot + 1]);
    case Cell::Area: return FormatAreaLoadValue(v, 0);
    case Cell::Line: return FormatLineLoadValue(v, 0);
    case Cell::Force: return FormatForceValue(v, 0);
    case Cell::Result: return effect == 0 ? FormatMomentValue(v, 0) : FormatForceValue(v, 0);
    }
    return {};
}

// Unit::None gives an empty string, which lets the legend append the result without testing for
// it.
std::string bracketedUnit(Unit unit, int effect) {
    switch (unit) {
    case Unit::None: return {};
    case Unit::Area: return UnitLabelAreaLoad(1);
    case Unit::Line: return UnitLabelLineLoad(1);
    case Unit::Force: return UnitLabelForce(1);
    case Unit::Result: return effect == 0 ? UnitLabelMoment(1) : UnitLabelForce(1);
    }
    return {};
}

// A backquote marks the symbol as markup text. That branch works on copies of x and y and asks for
// no line advance, because the meaning still has to be printed on the same row.
void printSymbol(PrintItemContext& c, const std::string& symbol) {
    if (symbol.find('`') != std::string::npos) {
        int x = c.x12;
        int y = *c.y;
        c.page.PrintMarkupText(c.dc, &x, &y, symbol.c_str(), 0, 1, 0);
        return;
    }
    c.page.PrintSubscriptText(c.dc, c.x12, c.y, symbol, 0);
}

// x is taken by value, so whatever the page writes back through the pointer is lost on return;
// only the row in c.y carries over to the next line.
void markupLine(PrintItemContext& c, int x, const std::string& text, int lines) {
    c.page.PrintMarkupText(c.dc, &x, c.y, text.c_str(), lines, 1, 0);
}

// A formula line at the meaning's column: "prefix@frac{numerator}{denominator}"
// as a fraction over two lines, anything else as one line.
void formulaLine(PrintItemContext& c, const std::string& text) {
    // A failed search passes npos on, so an incomplete fraction falls through to the plain line.
    // For "M=@frac{a}{2}x" the positions are 2, 9 and 12, giving prefix "M=", numerator "a",
    // denominator "2" and suffix "x". The numerator ends at the first "}{" and the denominator at
    // the next "}", so neither may contain those characters itself.
    const size_t frac = text.find("@frac{");
    const size_t split = frac == std::string::npos ? frac : text.find("}{", frac);
    const size_t end = split == std::string::npos ? split : text.find('}', split + 2);
    if (end == std::string::npos) {
        markupLine(c, c.x16, text, 1);
        return;
    }
    const std::string prefix = text.substr(0, frac);
    // The 6 is the length of "@frac{", and the 2 below that of "}{"; both must change with the
    // search strings.
    const std::string numerator = text.substr(frac + 6, split - frac - 6);
    const std::string denominator = text.substr(split + 2, end - split - 2);
    const std::string suffix = text.substr(end + 1);
    int x = c.x16;
    c.page.PrintFraction(c.dc, &x, c.y, prefix.c_str(), numerator.c_str(), denominator.c_str(), suffix.c_str(), 2, 0, 0,
                         1);
}

// The live-load kind (record index) of a table kind.
int tableRecordKind(int tableKind) { return tableKind <= 9 ? tableKind - 1 : tableKind <= 11 ? 9 : tableKind - 2; }

// Checks the indices that floorRecord uses untested, so it must succeed before that function is
// called. The limit of 13 belongs to the table kinds, not to the record kinds they map to.
bool validFloorCase(int member, int tableKind, int direction, int effect) {
    return member >= 0 && member < kMaxCheckMembers && tableKind >= 1 && tableKind <= 13 && direction >= 0 &&
           direction < kLoadingDirectionCount && effect >= 0 && effect <= 1;
}

// Thirteen table kinds share twelve records: kinds 1 to 9 use 0 to 8, kinds 10 and 11 both use 9,
// and kinds 12 and 13 use 10 and 11. The reference points into the global results and is not a
// copy.
const SFloorCaseRecord& floorRecord(int member, int tableKind, int direction, int effect) {
    return g_FloorResults[effect].caseRecords[direction][tableRecordKind(tableKind)][member];
}


} // namespace

// ---- the shared table and legend ----

namespace load_table {

// Prints rowCount load rows and a closing sum row. The values lie in one flat array with stride
// doubles per row, from which each column picks its slot. Headers are the symbols of the columns
// followed by their units, two strings per column.
void PrintLoadTable(PrintItemContext& c, int x, const Table& table, const double* rows, int stride, int rowCount,
                    double sum, int effect) {
    // At least one column is kept because the sum row below addresses column columns - 1.
    const int columns = std::clamp(table.columnCount, 1, kMaxColumns);
    std::vector<std::string> headers;
    headers.reserve(static_cast<size_t>(2 * columns));
    for (int j = 0; j < columns; ++j) {
        const Column& col = table.columns[j];
        headers.push_back(col.cell == Cell::Result ? effectSymbol(col.header, effect) : std::string(col.header));
    }
    for (int j = 0; j < columns; ++j)
        headers.push_back(bareUnit(table.columns[j].cell, effect));

    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>((rowCount + 1) * columns));
    for (int r = 0; r < rowCount; ++r) {
        const double* row = rows + static_cast<ptrdiff_t>(r) * stride;
        for (int j = 0; j < columns; ++j) {
            const Column& col = table.columns[j];
            // A range fills two slots, so its second one must also lie within the row. Debug
            // builds stop at the assert; with asserts off the cell stays empty instead of taking a
            // value from the next row.
            const int last = col.slot + (col.cell == Cell::Range ? 1 : 0);
            assert(last < stride && "a column past its row");
            cells.push_back(last < stride ? formatCell(col.cell, row, col.slot, effect) : std::string());
        }
    }
    // The sum row is blank up to its last cell: with 5 columns, 4 empty strings and then the sum.
    // The sum is formatted like the last column, which must be a one-slot kind because sumRow
    // holds a single value.
    cells.resize(cells.size() + static_cast<size_t>(columns - 1));
    const double sumRow[1] = {sum};
    cells.push_back(formatCell(table.columns[columns - 1].cell, sumRow, 0, effect));
    // The row count includes the sum row, so a table without loads still prints its sum.
    c.shared.PrintValueTable(c.dc, c.page, x, c.y, rowCount + 1, headers, cells, columns, table.layout, 2);
}

// Both areas are reserved from the text flow before anything is painted, the load figure first and
// the section force second. The state pointer is only handed back to paint, which runs before this
// returns, so it may refer to the caller's locals.
void PrintFigurePair(PrintItemContext& c, const char* caption, FigurePainter paint, const void* state) {
    const auto load = c.page.TakeTextRect(c.x12, c.y, kFigureColumns, kFigureLines);
    const auto force = c.page.TakeTextRect(c.x12, c.y, kFigureColumns, kFigureLines);
    {
        // The inner block ends the figure setup before the caption is drawn through the normal
        // page again.
        FigureSetup figure(c.dc);
        paint(state, c.dc, figure.page(), load, force);
    }
    c.page.PrintLineLabel(c.dc, force.left, force.bottom, force.right, force.bottom, caption, 0x20, 0, 1);
}

void PrintPositionLine(PrintItemContext& c, int effect) {
    // The symbol is placed with a copy of the row so that the explanation lands beside it; the
    // explanation then advances c.y by two lines.
    int y = *c.y;
    c.page.PrintSubscriptText(c.dc, c.x12, &y, "x_max", 0);
    c.page.PrintText(c.dc, c.x16, c.y, effect == 0 ? "：最大曲げモーメント発生位置（m）" : "：最大せん断力発生位置（m）", 2);
}

void PrintLegend(PrintItemContext& c, std::span<const LegendLine> lines, int effect) {
    for (const LegendLine& l : lines) {
        switch (l.form) {
        case Form::Symbol: {
            printSymbol(c, l.symbol);
            const std::string text = l.text + bracketedUnit(l.unit, effect);
            // The test looks at the joined string, so a caret in either the text or the unit sends
            // the whole line to the superscript printer.
            if (text.find('^') != std::string::npos)
                c.page.PrintSuperscriptText(c.dc, c.x16, c.y, text, 1);
            else
                c.page.PrintText(c.dc, c.x16, c.y, text, 1);
            break;
        }
        case Form::Text: markupLine(c, c.x16, l.text, 1); break;
        case Form::Fraction: {
            int x = c.x16;
            // This form uses the fields differently: text is the prefix, symbol the numerator, and
            // the denominator is fixed at 2.
            c.page.PrintFraction(c.dc, &x, c.y, l.text, l.symbol, "2", "", 2, 0, 0, 1);
            break;
        }
        case Form::Result: {
            // The wording and unit come from the effect alone; the line's own text and unit are
            // not read. The symbol changes from M to S as in the table header.
            printSymbol(c, effectSymbol(l.symbol, effect));
            const std::string text = std::string(effect == 0 ? "：x_max`に生じる曲げモーメント" : "：x_max`に生じるせん断力") +
                                     bracketedUnit(Unit::Result, effect);
            markupLine(c, c.x16, text, 1);
            break;
        }
        }
    }
}

} // namespace load_table

// ---- item 21 ----

void LiveMomentShearPrint::PrintLiveMomentShear(PrintItemContext& c, const int* words) {
    LiveLoadPrint::PrintLiveMomentShearHeading(c, words);
    const int loadCounter = LowHalf(words[0]);
    const int effect = HighHalf(words[0]);
    const int extra = HighHalf(words[1]);
    const int member = LowHalf(words[2]);
    const int direction = HighHalf(words[2]);
    const int kind = LowHalf(words[3]);
    const int tableKind = listing_kind::floorTableKind(kind);
    // Words come from the page list; a case outside the records prints
    // its heading only.
    if (listing_kind::recordOf(kind) < 0 || !validFloorCase(member, tableKind, direction, effect))
        return;

    // The old L load is printed as two consecutive kinds. The first carries the case caption and
    // the subtitle for the line load p, the second only the subtitle for the uniform load q, so
    // the two read as one case.
    if (kind != listing_kind::kLLoadOld + 1)
        LiveLoadPrint::PrintLoadCaseCaption(c, kind, loadCounter, direction, effect, 1);
    if (kind == listing_kind::kLLoadOld)
        c.page.PrintText(c.dc, c.x8, c.y, effect == 0 ? "線荷重pによる曲げモーメント" : "線荷重pによるせん断力", 2);
    else if (kind == listing_kind::kLLoadOld + 1)
        c.page.PrintText(c.dc, c.x8, c.y, effect == 0 ? "等分布荷重qによる曲げモーメント" : "等分布荷重qによるせん断力",
                         2);

    // Taking the record is valid only after the checks above. Both figures read this one record,
    // which keeps the load position and the section force consistent.
    const SFloorCaseRecord& record = floorRecord(member, tableKind, direction, effect);
    load_table::PrintFigurePair(c, "主桁直角方向",
                                [&](halvane::draw::Device& dc, CPrintPage& fp, const halvane::draw::Rect& load,
                                    const halvane::draw::Rect& force) {
                                    PaintLiveLoadPosition(dc, fp, load, record, kind, direction);
                                    PaintLiveSectionForce(dc, fp, force, record, kind, effect, direction);
                                });
    c.page.AdvanceLines(c.y, 1);
    load_table::PrintPositionLine(c, effect);
    PrintFloorLiveLoadTable(c, c.x8, member, tableKind, direction, extra, effect);
    c.page.AdvanceLines(c.y, 1);
    PrintFloorLiveLoadLegend(c, member, tableKind, direction, extra, effect, loadCounter);
    trailingBlank(c, words[1]);
}

void LiveMomentShearPrint::PrintFloorLiveLoadTable(PrintItemContext& c, int x, int member, int tableKind,
                                                   int direction, int /*extra*/, int effect) {
    floor_case::Table t;
    // When the builder has no table for the case nothing is drawn, and the caller goes on with its
    // blank line and the legend.
    if (!floor_case::BuildTable(member, tableKind, direction, effect, floor_case::Markup::Print,
                                CPrintPage::FormatPrintAbsRange, t))
        return;
    c.shared.PrintValueTable(c.dc, c.page, x, c.y, t.rows, t.headers, t.cells, t.columns, t.layout, 2);
}

void LiveMomentShearPrint::PrintFloorLiveLoadLegend(PrintItemContext& c, int member, int tableKind, int direction,
                                                    int /*extra*/, int effect, int /*loadCaseCounter*/) {
    floor_case::Legend legend;
    if (!floor_case::BuildLegend(member, tableKind, direction, effect, floor_case::Markup::Print, legend))
        return;
    // Lines are drawn in the builder's order. Legend lines pair a symbol with its meaning, and
    // formulas may take two rows as a fraction. Factor and LSum act as placeholders: their numbers
    // come from the legend itself, not from the line.
    for (const floor_case::Line& l : legend.lines) {
        switch (l.kind) {
        case floor_case::LineKind::Legend: {
            printSymbol(c, l.symbol);
            markupLine(c, c.x16, l.text, 1);
            break;
        }
        case floor_case::LineKind::Text:
        case floor_case::LineKind::Share: markupLine(c, c.x16, l.text, 1); break;
        case floor_case::LineKind::Formula: formulaLine(c, l.text); break;
        case floor_case::LineKind::Factor:
            PrintTLoadBFactorTotal(c, effect, legend.factorSum, legend.factorValue, legend.k);
            break;
        case floor_case::LineKind::LSum: PrintLLoadComponentTotal(c, effect, legend.sums); break;
        }
    }
}

void LiveMomentShearPrint::PrintTLoadBFactorTotal(PrintItemContext& c, int effect, double sum, double caseValue,
                                                  double k) {
    content::ItemContent lines;
    // The closing lines are built as content and painted here. The columns 12 and 16 match x12 and
    // x16 used by the rest of the legend, so the parts line up.
    content::AddLiveForceFactorLines(lines, 12, 16, effect, sum, caseValue, k);
    PaintItemContent(c, lines);
}

void LiveMomentShearPrint::PrintLLoadComponentTotal(PrintItemContext& c, int effect, const double* values) {
    // The values are read through a bare pointer while the lines are being built, so the array
    // must hold as many sums as AddLiveForceSum expects.
    content::ItemContent lines;
    content::AddLiveForceSum(lines, 12, 16, effect, values);
    PaintItemContent(c, lines);
}

void RegisterLiveMomentShearPrint(PrintItemTable& table) {
    using L = LiveMomentShearPrint;
    // The registration stands outside the assert because an assert's expression is not evaluated
    // with NDEBUG. In such a build the result goes unused, hence the attribute.
    [[maybe_unused]] bool known = table.SetPrintFunction(ReportItem::LiveMomentShear, L::PrintLiveMomentShear);
    assert(known);
}
