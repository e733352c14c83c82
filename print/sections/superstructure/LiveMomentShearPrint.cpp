// Item 23 of the printed report: where the live load of one case stands
// for the largest moment or shear along a main girder, with its load table,
// legend and the closing formulas of the B T load and the L loads.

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
#include "print/sections/PrintItemTable.h"
#include "print/sections/SharedPrintSections.h"
#include "content/counts/LineCounters.h"
#include "print/sections/superstructure/BeamPrintShared.h"
#include "content/ReportFormats.h"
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

constexpr int kFigureColumns = 35;
constexpr int kFigureLines = 8;

std::string effectSymbol(const char* symbol, int effect) {
    std::string s = symbol;
    if (effect == 1 && !s.empty() && s[0] == 'M')
        s[0] = 'S';
    return s;
}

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

void printSymbol(PrintItemContext& c, const std::string& symbol) {
    if (symbol.find('`') != std::string::npos) {
        int x = c.x12;
        int y = *c.y;
        c.page.PrintMarkupText(c.dc, &x, &y, symbol.c_str(), 0, 1, 0);
        return;
    }
    c.page.PrintSubscriptText(c.dc, c.x12, c.y, symbol, 0);
}

void markupLine(PrintItemContext& c, int x, const std::string& text, int lines) {
    c.page.PrintMarkupText(c.dc, &x, c.y, text.c_str(), lines, 1, 0);
}

constexpr const char* kRange = "荷重載荷区間";
constexpr LegendLine kSupport = {Form::Symbol, "R_A", "：支点反力", Unit::Force};

// The T-load records are old, A, B.
constexpr int kTLoadRecordB = 2;

double increaseFactor(int check, int direction) {
    return g_TLoads[kTLoadRecordB].increaseFactor[std::clamp(check, 0, kLiveLoadCheckCount - 1)][direction];
}

std::string caseValueText(double v, int effect) {
    const bool si = g_UnitSystem == 1;
    if (effect == 0)
        return CPrintPage::FormatPrintValue(si ? "＝ %7.2lf kN･m" : "＝ %7.3lf tf･m", v);
    return CPrintPage::FormatPrintValue(si ? "＝ %7.2lf kN" : "＝ %7.3lf tf", v);
}

// ---- item 23: the blocks along the main girder ----

enum class Shape : unsigned char { Point, Strip, Trapezoid };
enum class Closing : unsigned char { None, BFactor, LComponents };

struct GirderBlock {
    int recordKind;
    Shape shape;
    const char* load;     // the intensity symbol (point and strip)
    const char* result;   // effect-0 symbol
    int sumSlot;          // 0 case value, 1 and 2 the components
    int component;        // rows from alongCount[component]
    int slotBase;         // strip table
    Closing closing;
};

load_table::Table girderTable(const GirderBlock& b) {
    switch (b.shape) {
    case Shape::Point:
        return {43, 3, {{"x", Cell::X, 0}, {b.load, Cell::Force, 1}, {b.result, Cell::Result, 2}}};
    case Shape::Strip:
        return {41, 4,
                {{kRange, Cell::Range, b.slotBase}, {b.load, Cell::Line, b.slotBase + 2},
                 {"R_A", Cell::Force, b.slotBase + 3}, {b.result, Cell::Result, b.slotBase + 4}}};
    case Shape::Trapezoid:
        return {41, 5,
                {{kRange, Cell::Range, 0}, {"Q_s", Cell::Line, 2}, {"Q_e", Cell::Line, 3}, {"R_A", Cell::Force, 4},
                 {b.result, Cell::Result, 5}}};
    }
    return {};
}

void printGirderLegend(PrintItemContext& c, const GirderBlock& b, int effect) {
    const LegendLine result = {Form::Result, b.result, "", Unit::Result};
    switch (b.shape) {
    case Shape::Point: {
        const LegendLine lines[] = {{Form::Symbol, "x", "：荷重載荷位置（m）", Unit::None},
                                    {Form::Symbol, b.load, "：荷重強度", Unit::Force}, result};
        load_table::PrintLegend(c, lines, effect);
        return;
    }
    case Shape::Strip: {
        const LegendLine lines[] = {{Form::Symbol, b.load, "：荷重強度", Unit::Line}, kSupport, result};
        load_table::PrintLegend(c, lines, effect);
        return;
    }
    case Shape::Trapezoid: {
        const LegendLine lines[] = {{Form::Symbol, "Q_s", "：載荷開始点における荷重強度", Unit::Line},
                                    {Form::Symbol, "Q_e", "：載荷終了点における荷重強度", Unit::Line}, kSupport,
                                    result};
        load_table::PrintLegend(c, lines, effect);
        return;
    }
    }
}

void printGirderBlock(PrintItemContext& c, int member, int direction, int effect, const GirderBlock& b) {
    if (member < 0 || member >= kMaxCheckMembers || direction < 0 || direction >= kLoadingDirectionCount ||
        effect < 0 || effect > 1 || b.recordKind < 0 || b.recordKind >= kLiveLoadKindCount)
        return;
    const SGirderCaseRecord record = g_GirderResults.effect[effect].caseRecords[direction][b.recordKind][member];
    const double values[3] = {record.effect, record.effectPart1, record.effectPart2};
    const int rows = std::clamp(static_cast<int>(record.alongCount[b.component]), 0, kGirderPieceCapacity);
    load_table::PrintLoadTable(c, c.x8, girderTable(b), &record.along[0][0], kGirderEntryValues, rows,
                               values[b.sumSlot], effect);
    c.page.AdvanceLines(c.y, 1);
    printGirderLegend(c, b, effect);
    if (b.closing == Closing::BFactor)
        LiveMomentShearPrint::PrintTLoadBFactorTotal(c, effect, record.effectPart1, record.effect,
                                                     increaseFactor(g_CurrentCheck, direction));
    else if (b.closing == Closing::LComponents)
        LiveMomentShearPrint::PrintLLoadComponentTotal(c, effect, values);
}

} // namespace

// ---- the shared table and legend ----

namespace load_table {

void PrintLoadTable(PrintItemContext& c, int x, const Table& table, const double* rows, int stride, int rowCount,
                    double sum, int effect) {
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
            const int last = col.slot + (col.cell == Cell::Range ? 1 : 0);
            assert(last < stride && "a column past its row");
            cells.push_back(last < stride ? formatCell(col.cell, row, col.slot, effect) : std::string());
        }
    }
    cells.resize(cells.size() + static_cast<size_t>(columns - 1));
    const double sumRow[1] = {sum};
    cells.push_back(formatCell(table.columns[columns - 1].cell, sumRow, 0, effect));
    c.shared.PrintValueTable(c.dc, c.page, x, c.y, rowCount + 1, headers, cells, columns, table.layout, 2);
}

void PrintFigurePair(PrintItemContext& c, const char* caption, FigurePainter paint, const void* state) {
    const auto load = c.page.TakeTextRect(c.x12, c.y, kFigureColumns, kFigureLines);
    const auto force = c.page.TakeTextRect(c.x12, c.y, kFigureColumns, kFigureLines);
    {
        FigureSetup figure(c.dc);
        paint(state, c.dc, figure.page(), load, force);
    }
    c.page.PrintLineLabel(c.dc, force.left, force.bottom, force.right, force.bottom, caption, 0x20, 0, 1);
}

void PrintPositionLine(PrintItemContext& c, int effect) {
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
            if (text.find('^') != std::string::npos)
                c.page.PrintSuperscriptText(c.dc, c.x16, c.y, text, 1);
            else
                c.page.PrintText(c.dc, c.x16, c.y, text, 1);
            break;
        }
        case Form::Text: markupLine(c, c.x16, l.text, 1); break;
        case Form::Fraction: {
            int x = c.x16;
            c.page.PrintFraction(c.dc, &x, c.y, l.text, l.symbol, "2", "", 2, 0, 0, 1);
            break;
        }
        case Form::Result: {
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

void LiveMomentShearPrint::PrintTLoadBFactorTotal(PrintItemContext& c, int effect, double sum, double caseValue,
                                                  double k) {
    const bool si = g_UnitSystem == 1;
    c.page.AdvanceLines(c.y, 1);
    printSymbol(c, effect == 0 ? "M_l" : "S_l");
    markupLine(c, c.x16, effect == 0 ? "＝ ΣM_li`･k" : "＝ ΣS_li`･k", 1);
    c.page.PrintText(c.dc, c.x16, c.y, CPrintPage::FormatPrintValues2(si ? "＝ %.2lf×%.3lf" : "＝ %.3lf×%.3lf", sum, k),
                     1);
    c.page.PrintText(c.dc, c.x16, c.y, caseValueText(caseValue, effect), 2);
    c.page.PrintText(c.dc, c.x16, c.y, "k：断面力に掛ける割増し係数", 1);
}

void LiveMomentShearPrint::PrintLLoadComponentTotal(PrintItemContext& c, int effect, const double* values) {
    const bool si = g_UnitSystem == 1;
    c.page.AdvanceLines(c.y, 1);
    c.page.PrintText(c.dc, c.page.GetColumnX(10), c.y, effect == 0 ? "最大曲げモーメント" : "最大せん断力", 2);
    printSymbol(c, effect == 0 ? "M_l" : "S_l");
    markupLine(c, c.x16, effect == 0 ? "＝ M_l1`＋M_l2" : "＝ S_l1`＋S_l2", 1);
    c.page.PrintText(c.dc, c.x16, c.y,
                     CPrintPage::FormatPrintValues2(si ? "＝ %.2lf＋%.2lf" : "＝ %.3lf＋%.3lf", values[1], values[2]), 1);
    c.page.PrintText(c.dc, c.x16, c.y, caseValueText(values[0], effect), 1);
}

// ---- item 23 ----

void LiveMomentShearPrint::PrintMainGirderLiveMomentShear(PrintItemContext& c, const int* words) {
    const int effect = HighHalf(words[0]);
    const int member = LowHalf(words[2]);
    const int direction = HighHalf(words[2]);
    const int kind = LowHalf(words[3]);
    const int recordKind = ReportKindRecordIndex(kind);
    if (recordKind < 0 || member < 0 || member >= kMaxCheckMembers || direction < 0 ||
        direction >= kLoadingDirectionCount || effect < 0 || effect > 1)
        return;

    c.page.PrintText(c.dc, c.x8, c.y, effect == 0 ? "ｂ）最大曲げモーメント" : "ｂ）最大せん断力", 2);
    const SGirderCaseRecord& record = g_GirderResults.effect[effect].caseRecords[direction][recordKind][member];
    load_table::PrintFigurePair(c, "主桁方向",
                                [&](halvane::draw::Device& dc, CPrintPage& fp, const halvane::draw::Rect& load,
                                    const halvane::draw::Rect& force) {
                                    PaintGirderDirLiveLoad(dc, fp, load, record, kind, direction);
                                    PaintGirderDirLiveSectionForce(dc, fp, force, record, kind, effect, direction);
                                });
    c.page.AdvanceLines(c.y, 1);
    load_table::PrintPositionLine(c, effect);

    switch (kind) {
    case 1: PrintGirderTLoadBlock(c, member, direction, effect); break;
    // The kind, not the entry's extra flag, tells 2 from 3, as the line
    // count does.
    case 2:
    case 3: PrintGirderTLoadABBlock(c, member, direction, kind - 2, effect); break;
    case 4:
    case 6: PrintGirderCrawlerTrackBlock(c, member, direction, kind - 4, effect); break;
    case 5:
    case 7: PrintGirderCrawlerTrapezoidBlock(c, member, direction, kind - 4, effect); break;
    case 8: PrintGirderTruckCraneRunBlock(c, member, direction, effect); break;
    case 9: PrintGirderTruckCraneWorkingBlock(c, member, direction, effect); break;
    case listing_kind::kLLoadOld: PrintGirderLineLoadBlock(c, member, direction, effect); break;
    case listing_kind::kLLoadOld + 1: PrintGirderUniformLoadBlock(c, member, direction, effect); break;
    case listing_kind::kLLoadA:
    case listing_kind::kLLoadB:
        PrintGirderLLoadP1Block(c, member, direction, listing_kind::recordOf(kind) - LiveLoadKind::kLLoadA, effect);
        break;
    default: PrintGirderLLoadP2Block(c, member, direction, (kind - listing_kind::kLLoadA - 1) / 2, effect); break;
    }
    trailingBlank(c, words[1]);
}

void LiveMomentShearPrint::PrintGirderTLoadBlock(PrintItemContext& c, int member, int direction, int effect) {
    printGirderBlock(c, member, direction, effect, {0, Shape::Point, "P", "M_l", 0, 0, 0, Closing::None});
}

void LiveMomentShearPrint::PrintGirderTLoadABBlock(PrintItemContext& c, int member, int direction, int variant,
                                                   int effect) {
    const int b = variant == 1 ? 1 : 0;
    printGirderBlock(c, member, direction, effect,
                     {1 + b, Shape::Point, "P", "M_l", b, 0, 0, b == 1 ? Closing::BFactor : Closing::None});
}

void LiveMomentShearPrint::PrintGirderCrawlerTrackBlock(PrintItemContext& c, int member, int direction, int variant,
                                                        int effect) {
    const Shape shape = GetDesignSelector(4) == 1 && direction == 1 ? Shape::Point : Shape::Strip;
    printGirderBlock(c, member, direction, effect, {3 + variant, shape, "Q", "M_l", 0, 0, 0, Closing::None});
}

void LiveMomentShearPrint::PrintGirderCrawlerTrapezoidBlock(PrintItemContext& c, int member, int direction,
                                                            int variant, int effect) {
    Shape shape = Shape::Trapezoid;
    if (direction == 1)
        shape = GetDesignSelector(4) == 1 ? Shape::Point : Shape::Strip;
    printGirderBlock(c, member, direction, effect, {3 + variant, shape, "Q", "M_l", 0, 0, 0, Closing::None});
}

void LiveMomentShearPrint::PrintGirderTruckCraneRunBlock(PrintItemContext& c, int member, int direction, int effect) {
    printGirderBlock(c, member, direction, effect, {7, Shape::Point, "P", "M_l", 0, 0, 0, Closing::None});
}

void LiveMomentShearPrint::PrintGirderTruckCraneWorkingBlock(PrintItemContext& c, int member, int direction,
                                                             int effect) {
    printGirderBlock(c, member, direction, effect, {8, Shape::Strip, "Q", "M_l", 0, 0, 0, Closing::None});
}

void LiveMomentShearPrint::PrintGirderLineLoadBlock(PrintItemContext& c, int member, int direction, int effect) {
    printGirderBlock(c, member, direction, effect, {9, Shape::Point, "P", "M_l1", 1, 0, 0, Closing::None});
}

void LiveMomentShearPrint::PrintGirderUniformLoadBlock(PrintItemContext& c, int member, int direction, int effect) {
    printGirderBlock(c, member, direction, effect, {9, Shape::Strip, "Q", "M_l2", 2, 1, 3, Closing::LComponents});
}

void LiveMomentShearPrint::PrintGirderLLoadP1Block(PrintItemContext& c, int member, int direction, int variant,
                                                   int effect) {
    printGirderBlock(c, member, direction, effect, {10 + variant, Shape::Strip, "P", "M_l1", 1, 0, 0, Closing::None});
}

// The A standard ends without the sum of the two parts; the line count
// leaves it out too.
void LiveMomentShearPrint::PrintGirderLLoadP2Block(PrintItemContext& c, int member, int direction, int variant,
                                                   int effect) {
    printGirderBlock(c, member, direction, effect,
                     {10 + variant, Shape::Strip, "P", "M_l2", 2, 1, 5,
                      variant == 1 ? Closing::LComponents : Closing::None});
}

void RegisterLiveMomentShearPrint(PrintItemTable& table) {
    using L = LiveMomentShearPrint;
    [[maybe_unused]] const bool known =
        table.SetPrintFunction(ReportItem::MainGirderLiveMomentShear, L::PrintMainGirderLiveMomentShear);
    assert(known);
}
