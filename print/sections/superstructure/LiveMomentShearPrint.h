#pragma once
// The printed live-load moment and shear section of the floor system (item
// 21, the loads across the main girders), with the load tables and legends
// it shares with the arbitrary-load sections. Every table variant is a row
// of data (columns, slots, units, layout, Σ) read by one table routine,
// every legend a list of lines read by one legend routine.

#include "platform/draw/Device.h"

#include <span>

class CPrintPage;
class PrintItemTable;
struct PrintItemContext;
struct SFloorCaseRecord;

namespace load_table {

// What a column shows of a load row and under which unit.
enum class Cell : unsigned char {
    X,       // |slot| in m
    Metre,   // a width or length in m
    Range,   // |slot|～|slot + 1| in m
    Area,
    Line,
    Force,
    Result,  // moment for effect 0, force for effect 1
};

struct Column {
    const char* header;   // print mark-up; a leading "M" reads "S" for effect 1 in result columns
    Cell cell;
    int slot;
};

inline constexpr int kMaxColumns = 9;

struct Table {
    int layout;   // value-table layout 41, 42 or 43
    int columnCount;
    Column columns[kMaxColumns];
};

// Draws the table at x: two header rows, one row per load (rows of stride
// doubles from the first), then the Σ row with only the last column filled.
void PrintLoadTable(PrintItemContext& c, int x, const Table& table, const double* rows, int stride, int rowCount,
                    double sum, int effect);

// What follows a legend text: nothing or a bracketed unit label.
enum class Unit : unsigned char { None, Area, Line, Force, Result };

enum class Form : unsigned char {
    Symbol,     // symbol at column 12, text + unit at column 16
    Text,       // text at column 16 alone (mark-up)
    Fraction,   // prefix text, numerator symbol, denominator at column 16, 2 lines
    Result,     // the result line: symbol, "：x_max`に生じる…" + unit of the effect
};

struct LegendLine {
    Form form;
    const char* symbol;   // Fraction: the numerator; Result: the effect-0 symbol
    const char* text;     // Fraction: the prefix
    Unit unit;
};

// Symbols with "_" print in subscript form, those with "`" as mark-up.
void PrintLegend(PrintItemContext& c, std::span<const LegendLine> lines, int effect);

// A section's two figures, the loading and its section-force curve, each 35
// columns by 8 lines at column 12 with the figure set-up, and the caption
// under the second (16 lines). paint draws both into the two rectangles.
using FigurePainter = void (*)(const void* state, halvane::draw::Device& dc, CPrintPage& figurePage,
                               const halvane::draw::Rect& load, const halvane::draw::Rect& force);
void PrintFigurePair(PrintItemContext& c, const char* caption, FigurePainter paint, const void* state);
template <typename Paint>
void PrintFigurePair(PrintItemContext& c, const char* caption, const Paint& paint) {
    PrintFigurePair(
        c, caption,
        [](const void* state, halvane::draw::Device& dc, CPrintPage& page, const halvane::draw::Rect& load,
           const halvane::draw::Rect& force) { (*static_cast<const Paint*>(state))(dc, page, load, force); },
        &paint);
}
// "x_max" and where the effect is largest; 2 lines.
void PrintPositionLine(PrintItemContext& c, int effect);

} // namespace load_table

class LiveMomentShearPrint {
public:
    // Item 21 (five words).
    static void PrintLiveMomentShear(PrintItemContext& c, const int* words);

    // tableKind: the report kind with the A and B L loads folded to 12 and 13.
    static void PrintFloorLiveLoadTable(PrintItemContext& c, int x, int member, int tableKind, int direction,
                                        int extra, int effect);
    static void PrintFloorLiveLoadLegend(PrintItemContext& c, int member, int tableKind, int direction, int extra,
                                         int effect, int loadCaseCounter);
    // The content's closing lines (content/sections/LiveCaseContent.h); 6
    // lines each.
    static void PrintTLoadBFactorTotal(PrintItemContext& c, int effect, double sum, double caseValue, double k);
    // values: the case value and its two components, in record order.
    static void PrintLLoadComponentTotal(PrintItemContext& c, int effect, const double* values);
};

void RegisterLiveMomentShearPrint(PrintItemTable& table);
