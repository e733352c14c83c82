// Item 22 of the printed main-girder chapters: the loading across the main
// girders that gives one girder its largest reaction, for one live-load case.

#include "print/sections/superstructure/MainGirderLiveReactionPrint.h"

#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/NumericUtils.h"
#include "print/figures/FigureSetup.h"
#include "print/figures/ReactionFigures.h"
#include "print/render/PrintPage.h"
#include "print/sections/PrintItemTable.h"
#include "print/sections/SharedPrintSections.h"
#include "content/counts/LineCounters.h"
#include "print/sections/superstructure/BeamPrintShared.h"
#include "print/sections/superstructure/LiveLoadPrint.h"
#include "content/ReportFormats.h"
#include "content/sections/ListingKinds.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>

using namespace beam_print;

namespace {

// Width of the figure in text columns, handed to TakeTextRect together with one of the two line
// counts below, so the space the drawing takes up follows from these three constants.
constexpr int kFigureColumns = 35;
constexpr int kFigureLines = 13;
// Used for kinds 5 and 7 in direction 1, where 8 lines replace the usual 13.
constexpr int kFlatFigureLines = 8;   // the trapezoid of a crane lifting, loaded across
// Shared by the table shapes, the header array and the grid. The wrappers below pass exactly four
// headings, so changing this means changing them and the six shapes as well.
constexpr int kTableColumns = 4;
// Symbols in the first row, units in the second. The unit row is built from the cell kinds, so a
// shape's units cannot drift away from the way its values are formatted.
constexpr int kHeaderRows = 2;
// The load rows a case record holds, and the Σ row below them.
constexpr int kGridRows = kGirderPieceCapacity + 1;
constexpr int kSecondComponent = 5;   // first slot of an L load's uniform part
// The rear wheel of the old T load carries four times the front wheel.
constexpr double kRearToFrontWheel = 4.0;
// Design selectors: the old and the new T load's vehicles (3 full
// loading) and the crawler crane's load mode (1 line load).
constexpr int kOldTLoadVehicles = 11;
// Kept apart from the old T load's selector because the two standards choose their vehicles
// independently. PrintTLoadABReaction reads this one and PrintTLoadReaction the other.
constexpr int kTLoadVehicles = 12;
// Selector number read by lineLoadMode. The value 1 switches the crawler blocks to line loads, and
// other values leave them with area loads.
constexpr int kCrawlerLoadMode = 4;
constexpr int kFullLoading = 3;
// Track pressures q_1, q_2 of a crawler crane lifting sideways and obliquely.
constexpr int kSideTrackPressure = 6;
constexpr int kObliqueTrackPressure = 12;

// ---- tables and legends: one routine each, driven by the shape of the load

enum class Cell { Position, Range, Force, LineLoad, AreaLoad, Ordinate, Area };

// One table column: how its numbers are formatted and where in a load row they start. A Range cell
// reads two neighbouring slots, slot and slot + 1, and the other kinds read one.
struct ReactionColumn {
    Cell cell;
    int slot;   // from the component's first slot
};

// Describes a whole table, so that one routine can print all of them. The last column is special:
// its cell kind also formats the Σ row, so it must be the one that holds the reaction.
struct ReactionTableShape {
    // Passed through unchanged to PrintValueTable. Shapes that open with a Position use 43 and
    // those that open with a Range use 41.
    int layout;
    // Column order on paper. The slots must match the order in which the load row was filled,
    // because nothing here checks that a slot really holds the quantity its cell kind names.
    ReactionColumn columns[kTableColumns];
};

// Concentrated loads: position, load, ordinate, reaction in slots 0 to 3. Load times ordinate
// keeps the unit of the load, so a force of 50 at an ordinate of 0.4 gives a reaction of 20, again
// a force.
constexpr ReactionTableShape kPointTable{
    43, {{Cell::Position, 0}, {Cell::Force, 1}, {Cell::Ordinate, 2}, {Cell::Force, 3}}};
// The same four slots as the point table, but load and reaction are per metre of length. Using the
// force formatter here would print the wrong unit.
constexpr ReactionTableShape kPointLineTable{
    43, {{Cell::Position, 0}, {Cell::LineLoad, 1}, {Cell::Ordinate, 2}, {Cell::LineLoad, 3}}};
// Loads spread over a range. The range fills slots 0 and 1, so the load starts at slot 2. A line
// load times an area in metres gives a force: 10 per metre over an area of 2 m gives 20.
constexpr ReactionTableShape kStripTable{
    41, {{Cell::Range, 0}, {Cell::LineLoad, 2}, {Cell::Area, 3}, {Cell::Force, 4}}};
// Same slots as the strip table, one dimension higher: an area load times an area in metres leaves
// a reaction per metre of length. It also serves the second part of an L load, read from slot 5
// onwards.
constexpr ReactionTableShape kAreaTable{
    41, {{Cell::Range, 0}, {Cell::AreaLoad, 2}, {Cell::Area, 3}, {Cell::LineLoad, 4}}};
// Slot 3 holds the intensity at the end of the range here, not an area, because the load varies
// between its two ends. The reaction is therefore not simply the product of the two columns before
// it.
constexpr ReactionTableShape kTrapezoidStripTable{
    41, {{Cell::Range, 0}, {Cell::LineLoad, 2}, {Cell::LineLoad, 3}, {Cell::Force, 4}}};
// As the trapezoid strip table, with intensities per area and the reaction per metre of length.
constexpr ReactionTableShape kTrapezoidAreaTable{
    41, {{Cell::Range, 0}, {Cell::AreaLoad, 2}, {Cell::AreaLoad, 3}, {Cell::LineLoad, 4}}};

// Unit for the second header row. An ordinate has no dimension and gets an empty cell, while the
// area under the distribution is a dimensionless ordinate summed over a length and so is in
// metres.
std::string unitOf(Cell cell) {
    switch (cell) {
    case Cell::Position:
    case Cell::Range:
    case Cell::Area: return "m";
    case Cell::Force: return UnitLabelForce(0);
    case Cell::LineLoad: return UnitLabelLineLoad(0);
    case Cell::AreaLoad: return UnitLabelAreaLoad(0);
    case Cell::Ordinate: return "";
    }
    // Reached only by a value outside the enumeration. The switch has no default, which lets a
    // compiler report a newly added cell kind that was not handled.
    return "";
}

// Formats a single number. Positions are printed without their sign, while ordinates and areas
// keep theirs, since a negative ordinate means that the load relieves the girder.
std::string valueText(Cell cell, double value) {
    switch (cell) {
    case Cell::Position: return FormatWideMetreValue(std::fabs(value), 0);
    // A range needs two numbers, so printReactionTable formats it itself and does not come here
    // for it.
    case Cell::Range: return "";
    case Cell::Force: return FormatForceValue(value, 0);
    case Cell::LineLoad: return FormatLineLoadValue(value, 0);
    case Cell::AreaLoad: return FormatAreaLoadValue(value, 0);
    case Cell::Ordinate:
    case Cell::Area: return FormatWideMetreValue(value, 0);
    }
    return "";
}

// reactionTotal: [0] the girder's reaction, [1] the second one (front
// wheel, second track, uniform part of an L load).
double reactionTotal(const SGirderCaseRecord& r, int index) { return index == 1 ? r.girderLoad2 : r.girderLoad; }

// Prints the load rows and, beneath them, the Σ row. rowCount and totalIndex must belong to the
// same part as partOffset: the uniform part of an L load needs acrossCount[1], total 1 and slots
// from 5, or the Σ would belong to other rows.
void printReactionTable(PrintItemContext& c, int x, const SGirderCaseRecord& record, int rowCount, int totalIndex,
                        const std::array<const char*, kTableColumns>& symbols, const ReactionTableShape& shape,
                        int partOffset) {
    // The grid holds 20 load rows: a count from a damaged record must not
    // read past them.
    const int rows = std::clamp(rowCount, 0, kGirderPieceCapacity);
    // Accepts just the two valid starts. An offset other than 5 falls back to 0, so a wrong
    // argument cannot shift the columns into the middle of a component.
    const int offset = partOffset == kSecondComponent ? kSecondComponent : 0;
    // Row-major, the symbols in entries 0 to 3 and the units in 4 to 7.
    std::array<std::string, kHeaderRows * kTableColumns> headers;
    for (int j = 0; j < kTableColumns; ++j) {
        // A null heading becomes an empty cell, because building a std::string from a null pointer
        // is undefined behaviour.
        headers[j] = symbols[j] != nullptr ? symbols[j] : "";
        headers[kTableColumns + j] = unitOf(shape.columns[j].cell);
    }
    // Sized for the full capacity, with unused strings left empty. The span passed on below covers
    // only the rows in use, so the spare ones are not printed.
    std::array<std::string, kGridRows * kTableColumns> grid;
    for (int r = 0; r < rows; ++r) {
        // With offset 5 a range sits in slots 5 and 6 and its reaction in slot 9, so both parts of
        // an L load can share one shape.
        const double* values = record.across[r] + offset;
        for (int j = 0; j < kTableColumns; ++j) {
            const ReactionColumn& column = shape.columns[j];
            const double* v = values + column.slot;
            grid[r * kTableColumns + j] =
                column.cell == Cell::Range ? CPrintPage::FormatPrintAbsRange(v[0], v[1]) : valueText(column.cell, v[0]);
        }
    }
    // The Σ row directly follows the last load row and fills only its last column. With 3 rows it
    // lands in entry 3 × 4 + 3 = 15, and entries 12 to 14 stay blank. With no rows the Σ row alone
    // is printed.
    grid[rows * kTableColumns + kTableColumns - 1] =
        valueText(shape.columns[kTableColumns - 1].cell, reactionTotal(record, totalIndex));
    // rows + 1 counts the Σ row. The span must have the matching length, here 16 strings for 3
    // load rows.
    c.shared.PrintValueTable(c.dc, c.page, x, c.y, rows + 1, headers,
                             std::span<const std::string>(grid.data(), static_cast<size_t>((rows + 1) * kTableColumns)),
                             kTableColumns, shape.layout, kHeaderRows);
    c.page.AdvanceLines(c.y, 1);
}

// Unit added behind a legend text. None is used for ordinates and also for lengths, whose texts
// already contain their （m）.
enum class Unit { None, Force, LineLoad, AreaLoad };

// The text starts with its own colon, since the symbol stands in a separate column to its left.
struct LegendLine {
    const char* text;
    Unit unit;
};

// count says how many of the four lines are in use. Line i explains symbols[i], so the order must
// follow the symbols the callers pass.
struct ReactionLegendShape {
    int count;
    LegendLine lines[4];
};

// Matches the point table column by column: position, load, ordinate, reaction.
constexpr ReactionLegendShape kPointLegend{
    4, {{"：荷重載荷位置（m）", Unit::None}, {"：荷重強度", Unit::Force}, {"：縦距", Unit::None},
        {"：主桁反力", Unit::Force}}};
// Differs from the point legend only in the units of load and reaction, just as the two tables do.
constexpr ReactionLegendShape kPointLineLegend{
    4, {{"：荷重載荷位置（m）", Unit::None}, {"：荷重強度", Unit::LineLoad}, {"：縦距", Unit::None},
        {"：主桁反力", Unit::LineLoad}}};
// Three lines for four columns: the first column of a range table is headed in words (荷重載荷区間) and
// needs no symbol explained. The symbols passed therefore begin with the load.
constexpr ReactionLegendShape kStripLegend{
    3, {{"：荷重強度", Unit::LineLoad}, {"：分布下の面積（m）", Unit::None}, {"：主桁反力", Unit::Force}}};
// The reaction is one length dimension below the load, in step with the last column of the area
// table.
constexpr ReactionLegendShape kAreaLegend{
    3, {{"：荷重強度", Unit::AreaLoad}, {"：分布下の面積（m）", Unit::None}, {"：主桁反力", Unit::LineLoad}}};
// Explains the intensities at the start and the end of the loaded range, then the reaction. There
// is no line for an area because this table has no such column.
constexpr ReactionLegendShape kTrapezoidStripLegend{3,
                                                    {{"：載荷開始点における荷重強度", Unit::LineLoad},
                                                     {"：載荷終了点における荷重強度", Unit::LineLoad},
                                                     {"：主桁反力", Unit::Force}}};
constexpr ReactionLegendShape kTrapezoidAreaLegend{3,
                                                   {{"：載荷開始点における荷重強度", Unit::AreaLoad},
                                                    {"：載荷終了点における荷重強度", Unit::AreaLoad},
                                                    {"：主桁反力", Unit::LineLoad}}};

// Passes 1 to the unit functions where the table headings pass 0, so that the legend gets the
// bracketed form behind its text.
std::string bracketedUnit(Unit unit) {
    switch (unit) {
    case Unit::None: return "";
    case Unit::Force: return UnitLabelForce(1);
    case Unit::LineLoad: return UnitLabelLineLoad(1);
    case Unit::AreaLoad: return UnitLabelAreaLoad(1);
    }
    return "";
}

// Prints symbol and text at the same c.y, so the text writer, called last with a line count of 1,
// is what moves on to the next line. The symbol is written with 0 for that reason.
void printReactionLegend(PrintItemContext& c, int xSymbol, int xText, const std::array<const char*, 4>& symbols,
                         const ReactionLegendShape& shape) {
    for (int i = 0; i < shape.count; ++i) {
        const LegendLine& line = shape.lines[i];
        c.page.PrintSubscriptText(c.dc, xSymbol, c.y, symbols[i] != nullptr ? symbols[i] : "", 0);
        const std::string text = line.text + bracketedUnit(line.unit);
        // The per-area unit carries a power, which only the superscript
        // writer raises.
        if (line.unit == Unit::AreaLoad)
            c.page.PrintSuperscriptText(c.dc, xText, c.y, text, 1);
        else
            c.page.PrintText(c.dc, xText, c.y, text, 1);
    }
}

// ---- the derived lines under a legend

bool hasMarkup(const char* text) {
    // Looks for the characters the markup writer interprets. The text must be a valid
    // zero-terminated string; an empty one counts as having no markup.
    for (const char* p = text; *p != '\0'; ++p)
        if (*p == '_' || *p == '^' || *p == '`' || *p == '~')
            return true;
    return false;
}

void blank(PrintItemContext& c) { c.page.AdvanceLines(c.y, 1); }

// The symbol at column 12, the text at column 16; one line.
void symbolLine(PrintItemContext& c, const char* symbol, const std::string& text) {
    // Written with 0 lines so that the text after it lands beside the symbol rather than below it.
    c.page.PrintSubscriptText(c.dc, c.x12, c.y, symbol, 0);
    // The text may itself hold symbols, as in "＝ P_3` ＝ P_1". The plain writer would print their
    // markup characters literally, so such a text goes to the markup writer.
    if (hasMarkup(text.c_str())) {
        int x = c.x16;
        c.page.PrintMarkupText(c.dc, &x, c.y, text.c_str(), 1, 1, 0);
    } else {
        c.page.PrintText(c.dc, c.x16, c.y, text, 1);
    }
}

// Dimension of a reaction in the derived lines: a force, or a force per metre of length when the
// loads are given per area.
enum class Per { Force, Length };

// Takes the format from the report settings, so the printed unit follows the selected one. Per
// must match the dimension of the value, as the number itself is not converted here.
std::string equalsValue(double value, Per per) {
    return CPrintPage::FormatPrintValue(per == Per::Force ? ReportFmtEqForce.Select() : ReportFmtEqLineLoad.Select(),
                                        value);
}

// The result line of a derivation. It starts at column 16 with an equals sign, so it lines up
// under the fractions above it.
void valueLine(PrintItemContext& c, double value, Per per) {
    c.page.PrintText(c.dc, c.x16, c.y, equalsValue(value, per), 1);
}

void symbolValueLine(PrintItemContext& c, const char* symbol, double value, Per per) {
    symbolLine(c, symbol, equalsValue(value, per));
}

// The symbol half a line down at column 12 and the fraction at column 16;
// two lines.
void fractionLine(PrintItemContext& c, const char* symbol, const char* prefix, const char* numerator,
                  const char* denominator, const char* suffix) {
    // Symbol and fraction keep separate x variables because both writers take theirs by address.
    // The fraction must start at column 16 however wide the symbol was.
    int x = c.x12;
    c.page.PrintMarkupTextHalfLine(c.dc, &x, c.y, symbol);
    int fx = c.x16;
    c.page.PrintFraction(c.dc, &fx, c.y, prefix, numerator, denominator, suffix, 2, 0, 0, 1);
}

// Repeats the fraction of fractionLine with numbers in place of symbols, at the same column and
// without a symbol of its own.
void secondFraction(PrintItemContext& c, const std::string& numerator, const std::string& denominator,
                    const std::string& suffix) {
    int fx = c.x16;
    c.page.PrintFraction(c.dc, &fx, c.y, "＝ ", numerator.c_str(), denominator.c_str(), suffix.c_str(), 2, 0, 0, 1);
}

// Formatted numbers may be padded on the left, which would open a gap after the "×". A text made
// up only of blanks gives an empty string.
std::string withoutLeadingBlanks(const std::string& s) {
    const size_t at = s.find_first_not_of(' ');
    return at == std::string::npos ? std::string() : s.substr(at);
}

std::string force(double v) { return FormatForceValue(v, 0); }

// ---- records

// The case record of a report load kind's record index, every index
// bounded: the words come from the page list.
const SGirderCaseRecord& caseRecord(int effect, int direction, int kindIndex, int member) {
    // Effects and directions other than 1 count as 0, so the first two indexes are always 0 or 1.
    const int e = effect == 1 ? 1 : 0;
    const int d = direction == 1 ? 1 : 0;
    // An index outside the range is moved to the nearest valid record. The sheet then shows that
    // record instead of reading beyond the array.
    const int k = std::clamp(kindIndex, 0, kLiveLoadKindCount - 1);
    const int m = std::clamp(member, 0, kMaxCheckMembers - 1);
    return g_GirderResults.effect[e].caseRecords[d][k][m];
}

// Rows of component 0 (concentrated loads, or the line part of an L load) or component 1 (the
// uniform part). The stored count is bounded by the capacity of the across array.
int loadRows(const SGirderCaseRecord& r, int component) {
    return std::clamp(r.acrossCount[component == 1 ? 1 : 0], 0, kGirderPieceCapacity);
}

// Track pressures of the check being printed. For a check number outside the array the static
// empty record is returned, so the reference stays valid after the call.
const SCrawlerLoadCase& crawlerCase() {
    static const SCrawlerLoadCase kNone{};
    const int check = g_CurrentCheck;
    return check >= 0 && check < kLiveLoadCheckCount ? g_CrawlerLoadCases[check] : kNone;
}

// Wheel loads of the running truck crane for the current check, with the same fallback as
// crawlerCase.
const STruckLoadCase& truckCase() {
    static const STruckLoadCase kNone{};
    const int check = g_CurrentCheck;
    return check >= 0 && check < kLiveLoadCheckCount ? g_TruckLoadCases[check] : kNone;
}

// Decides table shape, legend and units together in the crawler blocks. Table, legend and derived
// lines must all follow the same answer or their dimensions would disagree.
bool lineLoadMode() { return GetDesignSelector(kCrawlerLoadMode) == 1; }

// Q_1 and Q_2 of the two tracks under a crane lifting sideways or obliquely:
// Q_2 follows from Q_1 by the ratio of the track pressures.
void twoTrackLines(PrintItemContext& c, const SGirderCaseRecord& r, int pressureAt) {
    // pressureAt is the index of q_1, and q_2 must be stored right behind it: 6 reads entries 6
    // and 7 for sideways lifting, 12 reads 12 and 13 for oblique lifting.
    const double q1 = crawlerCase()[pressureAt];
    const double q2 = crawlerCase()[pressureAt + 1];
    // Both reactions are taken from the record. The ratio is printed to show where Q_2 comes from,
    // and the value line below it prints the stored second reaction, not a product worked out
    // here.
    const double Q1 = reactionTotal(r, 0);
    blank(c);
    if (lineLoadMode()) {
        symbolValueLine(c, "Q_1", Q1, Per::Force);
        fractionLine(c, "Q_2", "＝ ", "q_2", "q_1", "･Q_1");
        // As line loads the numbers repeat the symbol they give.
        int x = c.x12;
        c.page.PrintMarkupTextHalfLine(c.dc, &x, c.y, "Q_2");
        secondFraction(c, FormatLineLoadValue(q2, 0), FormatLineLoadValue(q1, 0), "×" + force(Q1));
        valueLine(c, reactionTotal(r, 1), Per::Force);
        return;
    }
    // With area loads the reactions are per metre of length, so Q_1 is printed as a line load here
    // and in the fraction below.
    symbolValueLine(c, "Q_1", Q1, Per::Length);
    fractionLine(c, "Q_2", "＝ ", "q_2", "q_1", "･Q_1");
    secondFraction(c, FormatAreaLoadValue(q2, 0), FormatAreaLoadValue(q1, 0), "×" + FormatLineLoadValue(Q1, 0));
    valueLine(c, reactionTotal(r, 1), Per::Length);
}

using Block = MainGirderLiveReactionPrint;

// P_n of the old T load's vehicle n from P_1 by the ratio of the weights.
void vehicleLines(PrintItemContext& c, int n, double P1) {
    // Record 0 is the old T load, with the weights W_1 to W_3 in entries 0 to 2. Vehicle n thus
    // reads W[n - 1].
    const double* W = g_TLoads[0].loadData;
    // n must be 2 or 3; vehicle 1 is the reference the others are derived from.
    const char* symbol = n == 2 ? "P_2" : "P_3";
    fractionLine(c, symbol, "＝ ", n == 2 ? "W_2" : "W_3", "W_1", "･P_1");
    secondFraction(c, force(W[n - 1]), force(W[0]), "×" + force(P1));
    // This value is calculated here, not read from the record. With W_1 = 200, W_2 = 140 and P_1 =
    // 50 the line for P_2 shows 140 / 200 × 50 = 35.
    valueLine(c, SafeDivide(W[n - 1], W[0]) * P1, Per::Force);
}

// Heading naming the part of an L load and the effect it produces. The texts for the A and B loads
// contain subscript markup and the old ones do not, which is why the caller picks between two
// writers.
const char* componentText(int kind, int effect) {
    const bool moment = effect == 0;
    switch (kind) {
    case listing_kind::kLLoadOld: return moment ? "線荷重pによる曲げモーメント" : "線荷重pによるせん断力";
    case listing_kind::kLLoadOld + 1: return moment ? "等分布荷重qによる曲げモーメント" : "等分布荷重qによるせん断力";
    case listing_kind::kLLoadA:
    case listing_kind::kLLoadB: return moment ? "等分布荷重p_1`による曲げモーメント" : "等分布荷重p_1`によるせん断力";
    // Takes all kinds not listed above, so it must be called for L loads only.
    default: return moment ? "等分布荷重p_2`による曲げモーメント" : "等分布荷重p_2`によるせん断力";
    }
}

void reactionItem(PrintItemContext& c, const int* words) { Block::PrintMainGirderLiveReaction(c, words); }

} // namespace

// Returns a × c / b: the divisor is the middle argument, not the last. For example a = 30, b = 40,
// c = 20 gives 600 / 40 = 15.
double PrintSafeMulDiv(double a, double b, double c) { return SafeDivide(a * c, b); }

// ---- tables and legends

void MainGirderLiveReactionPrint::PrintPointReactionTable(PrintItemContext& c, int x, const SGirderCaseRecord& record,
                                                          int rowCount, int totalIndex, const char* h1,
                                                          const char* h2, const char* h3, const char* h4) {
    printReactionTable(c, x, record, rowCount, totalIndex, {h1, h2, h3, h4}, kPointTable, 0);
}

void MainGirderLiveReactionPrint::PrintPointLineReactionTable(PrintItemContext& c, int x,
                                                              const SGirderCaseRecord& record, int rowCount,
                                                              int totalIndex, const char* h1, const char* h2,
                                                              const char* h3, const char* h4) {
    printReactionTable(c, x, record, rowCount, totalIndex, {h1, h2, h3, h4}, kPointLineTable, 0);
}

void MainGirderLiveReactionPrint::PrintStripReactionTable(PrintItemContext& c, int x, const SGirderCaseRecord& record,
                                                          int rowCount, int totalIndex, const char* h1,
                                                          const char* h2, const char* h3, const char* h4) {
    printReactionTable(c, x, record, rowCount, totalIndex, {h1, h2, h3, h4}, kStripTable, 0);
}

void MainGirderLiveReactionPrint::PrintAreaReactionTable(PrintItemContext& c, int x, const SGirderCaseRecord& record,
                                                         int rowCount, int totalIndex, const char* h1, const char* h2,
                                                         const char* h3, const char* h4, int partOffset) {
    printReactionTable(c, x, record, rowCount, totalIndex, {h1, h2, h3, h4}, kAreaTable, partOffset);
}

void MainGirderLiveReactionPrint::PrintTrapezoidStripReactionTable(PrintItemContext& c, int x,
                                                                   const SGirderCaseRecord& record, int rowCount,
                                                                   int totalIndex, const char* h1, const char* h2,
                                                                   const char* h3, const char* h4) {
    printReactionTable(c, x, record, rowCount, totalIndex, {h1, h2, h3, h4}, kTrapezoidStripTable, 0);
}

void MainGirderLiveReactionPrint::PrintTrapezoidAreaReactionTable(PrintItemContext& c, int x,
                                                                  const SGirderCaseRecord& record, int rowCount,
                                                                  int totalIndex, const char* h1, const char* h2,
                                                                  const char* h3, const char* h4) {
    printReactionTable(c, x, record, rowCount, totalIndex, {h1, h2, h3, h4}, kTrapezoidAreaTable, 0);
}

void MainGirderLiveReactionPrint::PrintPointReactionLegend(PrintItemContext& c, int xSymbol, int xText,
                                                           const char* s1, const char* s2, const char* s3,
                                                           const char* s4) {
    // The four symbols must be the headings of the table printed above, in the same order.
    printReactionLegend(c, xSymbol, xText, {s1, s2, s3, s4}, kPointLegend);
}

void MainGirderLiveReactionPrint::PrintPointLineReactionLegend(PrintItemContext& c, int xSymbol, int xText,
                                                               const char* s1, const char* s2, const char* s3,
                                                               const char* s4) {
    printReactionLegend(c, xSymbol, xText, {s1, s2, s3, s4}, kPointLineLegend);
}

void MainGirderLiveReactionPrint::PrintStripReactionLegend(PrintItemContext& c, int xSymbol, int xText,
                                                           const char* s1, const char* s2, const char* s3) {
    // The null fills the fourth place of the shared symbol array. It is not reached, because the
    // strip legend has three lines.
    printReactionLegend(c, xSymbol, xText, {s1, s2, s3, nullptr}, kStripLegend);
}

void MainGirderLiveReactionPrint::PrintAreaReactionLegend(PrintItemContext& c, int xSymbol, int xText, const char* s1,
                                                          const char* s2, const char* s3) {
    printReactionLegend(c, xSymbol, xText, {s1, s2, s3, nullptr}, kAreaLegend);
}

void MainGirderLiveReactionPrint::PrintTrapezoidStripReactionLegend(PrintItemContext& c, int xSymbol, int xText,
                                                                    const char* s1, const char* s2, const char* s3) {
    printReactionLegend(c, xSymbol, xText, {s1, s2, s3, nullptr}, kTrapezoidStripLegend);
}

void MainGirderLiveReactionPrint::PrintTrapezoidAreaReactionLegend(PrintItemContext& c, int xSymbol, int xText,
                                                                   const char* s1, const char* s2, const char* s3) {
    printReactionLegend(c, xSymbol, xText, {s1, s2, s3, nullptr}, kTrapezoidAreaLegend);
}

// ---- the blocks

void MainGirderLiveReactionPrint::PrintTLoadReaction(PrintItemContext& c, int member, int direction, int effect) {
    // The old T load has record index 0 for both directions.
    const SGirderCaseRecord& r = caseRecord(effect, direction, 0, member);
    const bool full = GetDesignSelector(kOldTLoadVehicles) == kFullLoading;
    // Picks the symbols: the front wheel in direction 0, vehicle 1 under full loading in direction
    // 1, and plain p and P otherwise.
    const int set = direction == 0 ? 0 : full ? 1 : 2;
    static constexpr const char* kLower[3] = {"p_f", "p_1", "p"};
    static constexpr const char* kUpper[3] = {"P_f", "P_1", "P"};
    // Loaded parallel the Σ is the front wheel's reaction.
    PrintPointReactionTable(c, c.x8, r, loadRows(r, 0), direction == 0 ? 1 : 0, "x", kLower[set], "y", kUpper[set]);
    PrintPointReactionLegend(c, c.x12, c.x16, "x", kLower[set], "y", kUpper[set]);

    // In direction 0 the table covers the front wheel, and the rear wheel's reaction is derived
    // from it below.
    if (direction == 0) {
        const double front = reactionTotal(r, 1);
        blank(c);
        symbolValueLine(c, "P_f", front, Per::Force);
        fractionLine(c, "P_r", "＝ ", "p_r", "p_f", "･P_f");
        // Shows the product, for instance 4 times a front reaction of 25. The line after it prints
        // the stored total rather than this product.
        c.page.PrintText(c.dc, c.x16, c.y,
                         CPrintPage::FormatPrintValues2(ReportFmtEqProductOne.Select(), kRearToFrontWheel, front), 1);
        valueLine(c, reactionTotal(r, 0), Per::Force);
        return;
    }
    // Without full loading there is a single vehicle reaction, already given by the Σ row, and
    // nothing further to derive.
    if (!full)
        return;
    const double P1 = reactionTotal(r, 0);
    blank(c);
    symbolValueLine(c, "P_1", P1, Per::Force);
    // The pattern tells which vehicle weights agree. 0 sets all three reactions equal, 1 derives
    // only P_3, 2 derives P_2 and repeats it for P_3, and any other value derives both from P_1.
    switch (ClassifyTLoadPattern(0)) {
    case 0: symbolLine(c, "P_2", "＝ P_3` ＝ P_1"); break;
    case 1:
        symbolLine(c, "P_2", "＝ P_1");
        vehicleLines(c, 3, P1);
        break;
    case 2:
        vehicleLines(c, 2, P1);
        symbolLine(c, "P_3", "＝ P_2");
        break;
    default:
        vehicleLines(c, 2, P1);
        vehicleLines(c, 3, P1);
        break;
    }
}

void MainGirderLiveReactionPrint::PrintTLoadABReaction(PrintItemContext& c, int member, int direction, int standard,
                                                       int effect) {
    // Standard 0 uses record 1 and standard 1 uses record 2. The same 1 + s also selects the entry
    // of g_TLoads, so results and loads stay paired.
    const int s = standard == 1 ? 1 : 0;
    const SGirderCaseRecord& r = caseRecord(effect, direction, 1 + s, member);
    // Several vehicles matter only in direction 1. In direction 0 the symbols stay without an
    // index even when full loading is selected.
    const bool full = direction == 1 && GetDesignSelector(kTLoadVehicles) == kFullLoading;
    const char* lower = full ? "p_1" : "p";
    const char* upper = full ? "P_1" : "P";
    PrintPointReactionTable(c, c.x8, r, loadRows(r, 0), 0, "x", lower, "y", upper);
    PrintPointReactionLegend(c, c.x12, c.x16, "x", lower, "y", upper);
    if (!full)
        return;
    const double P1 = reactionTotal(r, 0);
    blank(c);
    symbolValueLine(c, "P_1", P1, Per::Force);
    // Pattern 0 means the second vehicle's load equals the first, so the ratio is left out.
    if (ClassifyTLoadPattern(1 + s) == 0) {
        symbolLine(c, "P_2", "＝ P_1");
        return;
    }
    const double p1 = g_TLoads[1 + s].loadData[0];
    const double p2 = g_TLoads[1 + s].loadData[1];
    fractionLine(c, "P_2", "＝ ", "p_2", "p_1", "･P_1");
    secondFraction(c, force(p2), force(p1), "×" + withoutLeadingBlanks(force(P1)));
    // Calculated here from the two loads: p_1 = 100, p_2 = 50 and P_1 = 80 give P_2 = 40.
    valueLine(c, SafeDivide(p2, p1) * P1, Per::Force);
}

void MainGirderLiveReactionPrint::PrintCrawlerTrackLoadReaction(PrintItemContext& c, int member, int direction,
                                                                int state, int effect) {
    // State 2 is lifting sideways and uses record 5. Any other state uses record 3, and the caller
    // passes 0 for it.
    const bool sideways = state == 2;
    const SGirderCaseRecord& r = caseRecord(effect, direction, 3 + (sideways ? 2 : 0), member);
    const int n = loadRows(r, 0);
    const char* q = sideways ? "q_1" : "q";
    const char* a = sideways ? "a_1" : "a";
    const char* Q = sideways ? "Q_1" : "Q";
    if (lineLoadMode()) {
        // In direction 0 a track given as a line load acts at a position x_i, so the table needs
        // ordinates. In direction 1 it spreads over a range and needs areas.
        if (direction == 0) {
            PrintPointLineReactionTable(c, c.x8, r, n, 0, "x_i", "q", "y", "Q");
            PrintPointLineReactionLegend(c, c.x12, c.x16, "x_i", "q", "y", "Q");
            return;
        }
        PrintStripReactionTable(c, c.x8, r, n, 0, "荷重載荷区間", q, a, Q);
        PrintStripReactionLegend(c, c.x12, c.x16, q, a, Q);
        // The two tracks carry different pressures when lifting sideways. The table gives the
        // reaction of the first track and these lines add the second.
        if (sideways)
            twoTrackLines(c, r, kSideTrackPressure);
        return;
    }
    // Indexed symbols are needed only where the second track follows. Direction 0 falls through to
    // the plain area table even when the crane lifts sideways.
    if (direction == 1 && sideways) {
        PrintAreaReactionTable(c, c.x8, r, n, 0, "荷重載荷区間", "q_1", "a_1", "Q_1", 0);
        PrintAreaReactionLegend(c, c.x12, c.x16, "q_1", "a_1", "Q_1");
        twoTrackLines(c, r, kSideTrackPressure);
        return;
    }
    PrintAreaReactionTable(c, c.x8, r, n, 0, "荷重載荷区間", "q", "a", "Q", 0);
    PrintAreaReactionLegend(c, c.x12, c.x16, "q", "a", "Q");
}

void MainGirderLiveReactionPrint::PrintCrawlerTrapezoidReaction(PrintItemContext& c, int member, int direction,
                                                                int state, int effect) {
    // State 3 is lifting obliquely and uses record 6. Any other state uses record 4, and the
    // caller passes 1 for it.
    const bool oblique = state == 3;
    const SGirderCaseRecord& r = caseRecord(effect, direction, 3 + (oblique ? 3 : 1), member);
    const int n = loadRows(r, 0);
    const char* qs = oblique ? "q_1s" : "q_s";
    const char* qe = oblique ? "q_1e" : "q_e";
    const char* Q = oblique ? "Q_1" : "Q";
    const bool lineMode = lineLoadMode();
    // The pressure varies along one axis only in the printed table: direction 0 shows a single
    // intensity q, direction 1 the intensities at the start and end of the range.
    if (direction == 0) {
        if (lineMode) {
            PrintPointLineReactionTable(c, c.x8, r, n, 0, "x_i", "q", "y", "Q");
            PrintPointLineReactionLegend(c, c.x12, c.x16, "x_i", "q", "y", "Q");
        } else {
            PrintAreaReactionTable(c, c.x8, r, n, 0, "荷重載荷区間", "q", "a", "Q", 0);
            PrintAreaReactionLegend(c, c.x12, c.x16, "q", "a", "Q");
        }
        return;
    }
    if (lineMode) {
        PrintTrapezoidStripReactionTable(c, c.x8, r, n, 0, "荷重載荷区間", qs, qe, Q);
        PrintTrapezoidStripReactionLegend(c, c.x12, c.x16, qs, qe, Q);
    } else {
        PrintTrapezoidAreaReactionTable(c, c.x8, r, n, 0, "荷重載荷区間", qs, qe, Q);
        PrintTrapezoidAreaReactionLegend(c, c.x12, c.x16, qs, qe, Q);
    }
    // Reached in direction 1 alone, since direction 0 has returned above. The index 12 must go
    // with state 3, as 6 belongs to the sideways case.
    if (oblique)
        twoTrackLines(c, r, kObliqueTrackPressure);
}

void MainGirderLiveReactionPrint::PrintTruckCraneRunReaction(PrintItemContext& c, int member, int direction,
                                                             int effect) {
    const SGirderCaseRecord& r = caseRecord(effect, direction, 7, member);
    const int n = loadRows(r, 0);
    // In direction 1 one reaction P is enough. In direction 0 the table is for the first axle, and
    // the other axles are derived after it.
    if (direction == 1) {
        PrintPointReactionTable(c, c.x8, r, n, 0, "x", "p", "y", "P");
        PrintPointReactionLegend(c, c.x12, c.x16, "x", "p", "y", "P");
        return;
    }
    PrintPointReactionTable(c, c.x8, r, n, 0, "x", "p_1", "y", "P_1");
    PrintPointReactionLegend(c, c.x12, c.x16, "x", "p_1", "y", "P_1");
    const double P1 = reactionTotal(r, 0);
    blank(c);
    symbolValueLine(c, "P_1", P1, Per::Force);
    // Each further axle's reaction follows from the first by the ratio of
    // the wheel loads.
    const STruckLoadCase& wheels = truckCase();
    // Bounded by the number of axles the load record can hold. With a count of 0 or 1 the loop
    // does not run and P_1 stands alone.
    const int axles = std::clamp(g_TruckCrane.axleCount, 0, kMaxTruckAxles);
    const double p1 = wheels[0];
    char symbol[16];
    char load[16];
    for (int i = 2; i <= axles; ++i) {
        const double pi = wheels[i - 1];
        std::snprintf(symbol, sizeof symbol, "P_%d", i);
        std::snprintf(load, sizeof load, "p_%d", i);
        int sx = c.x12;
        // Set half a line down so that the symbol is level with the bar of the fraction beside it.
        c.page.PrintMarkupTextHalfLine(c.dc, &sx, c.y, symbol);
        int x = c.x16;
        // Both fractions use the same x, so the one with numbers starts where this one leaves it.
        // The 0 here against the 2 in the next call keeps them on the same lines.
        c.page.PrintFraction(c.dc, &x, c.y, "＝ ", load, "p_1", "･ΣP_1i", 0, 0, 0, 1);
        c.page.PrintFraction(c.dc, &x, c.y, "＝ ", force(pi).c_str(), force(p1).c_str(), ("×" + force(P1)).c_str(), 2,
                             0, 0, 1);
        // The axle load goes first and the reference load second, because the second argument is
        // the divisor: p_2 = 60, p_1 = 40 and P_1 = 20 give 30.
        valueLine(c, PrintSafeMulDiv(pi, p1, P1), Per::Force);
    }
}

void MainGirderLiveReactionPrint::PrintTruckCraneWorkingReaction(PrintItemContext& c, int member, int direction,
                                                                 int effect) {
    const SGirderCaseRecord& r = caseRecord(effect, direction, 8, member);
    PrintAreaReactionTable(c, c.x8, r, loadRows(r, 0), 0, "荷重載荷区間", "q_1", "a_1", "Q_1", 0);
    PrintAreaReactionLegend(c, c.x12, c.x16, "q_1", "a_1", "Q_1");
    blank(c);
    // Both reactions are read from the record and printed without a ratio between them, unlike the
    // crawler's two tracks.
    symbolValueLine(c, "Q_1", reactionTotal(r, 0), Per::Length);
    symbolValueLine(c, "Q_2", reactionTotal(r, 1), Per::Length);
}

void MainGirderLiveReactionPrint::PrintLineLoadReaction(PrintItemContext& c, int member, int direction, int standard,
                                                        int effect) {
    // 0 is the old standard, 1 and 2 are the A and B loads. They follow one another in the records
    // from index 9, so B is read from index 11.
    const int s = std::clamp(standard, 0, 2);
    const SGirderCaseRecord& r = caseRecord(effect, direction, 9 + s, member);
    const int n = loadRows(r, 0);
    // The old load p is per metre, so its reaction is a force. The A and B loads p_1 are per area,
    // so theirs is per metre of length and needs the other table.
    if (s == 0) {
        PrintStripReactionTable(c, c.x8, r, n, 0, "荷重載荷区間", "p", "a", "P");
        PrintStripReactionLegend(c, c.x12, c.x16, "p", "a", "P");
        return;
    }
    PrintAreaReactionTable(c, c.x8, r, n, 0, "荷重載荷区間", "p_1", "a", "P", 0);
    PrintAreaReactionLegend(c, c.x12, c.x16, "p_1", "a", "P");
}

void MainGirderLiveReactionPrint::PrintUniformLoadReaction(PrintItemContext& c, int member, int direction,
                                                           int standard, int effect) {
    // Uses the same record as the line part, as both components of one L load are stored together.
    const int s = std::clamp(standard, 0, 2);
    const SGirderCaseRecord& r = caseRecord(effect, direction, 9 + s, member);
    const char* q = s == 0 ? "q" : "p_2";
    const char* Q = s == 0 ? "Q" : "P";
    // Count 1, total 1 and offset kSecondComponent belong together: they select the second
    // component's rows, its reaction and its slots.
    PrintAreaReactionTable(c, c.x8, r, loadRows(r, 1), 1, "荷重載荷区間", q, "a", Q, kSecondComponent);
    PrintAreaReactionLegend(c, c.x12, c.x16, q, "a", Q);
}

// ---- the item

void MainGirderLiveReactionPrint::PrintMainGirderLiveReaction(PrintItemContext& c, const int* words) {
    // The words are packed in halves: word 0 holds load counter and effect, word 2 member and
    // direction, word 3 the kind. Word 1 is passed on for the trailing blank.
    const int loadCounter = LowHalf(words[0]);
    const int effect = HighHalf(words[0]) == 1 ? 1 : 0;
    const int member = std::clamp(LowHalf(words[2]), 0, kMaxCheckMembers - 1);
    const int direction = HighHalf(words[2]) == 1 ? 1 : 0;
    const int kind = LowHalf(words[3]);

    LiveLoadPrint::PrintLiveMomentShearHeading(c, words);
    // A kind without a load record has nothing to show after the heading. The trailing blank is
    // still printed, so the spacing of the following item is kept.
    if (listing_kind::recordOf(kind) < 0) {
        trailingBlank(c, words[1]);
        return;
    }
    // An L load is printed as two items, one for each component. The caption and the introductory
    // sentence belong to the first and are not repeated for the second.
    const bool second = listing_kind::componentOf(kind) == 1;
    if (!second)
        LiveLoadPrint::PrintLoadCaseCaption(c, kind, loadCounter, direction, effect, 1);
    if (halvane::codes::isLLoad(listing_kind::recordOf(kind))) {
        // From kLLoadA on, the component texts hold p_1 or p_2 with markup and need the markup
        // writer, which takes its x by address.
        if (kind >= listing_kind::kLLoadA) {
            int x = c.x8;
            c.page.PrintMarkupText(c.dc, &x, c.y, componentText(kind, effect), 2, 1, 0);
        } else {
            c.page.PrintText(c.dc, c.x8, c.y, componentText(kind, effect), 2);
        }
    }
    c.page.PrintText(c.dc, c.x8, c.y, "ａ）最大主桁反力", 2);

    // The figure uses this record while the blocks below look up theirs by fixed indexes. Both
    // must lead to the same record, or drawing and table would show different loadings.
    const SGirderCaseRecord& record = caseRecord(effect, direction, ReportKindRecordIndex(kind), member);
    if (!second) {
        // A girder index past the full-width numbers would name no girder.
        const int girder = std::clamp(record.girder[0], 0, kReportSectionNumberCount - 1);
        std::string sentence = "　　";
        sentence += ReportSectionNumber(girder);
        sentence += "本目の主桁に対して下図のように載荷したとき最大主桁反力が生じる";
        c.page.PrintText(c.dc, c.x8, c.y, sentence, 1);
    }

    // The trapezoid kinds 5 and 7 need less height in direction 1, as the shorter line count
    // allows.
    const bool flat = direction == 1 && (kind == 5 || kind == 7);
    const auto rect = c.page.TakeTextRect(c.x12, c.y, kFigureColumns, flat ? kFlatFigureLines : kFigureLines);
    {
        // Lives only for the drawing. The inner scope ends it before the direction label is
        // written to the page with c.dc again.
        FigureSetup figure(c.dc);
        PaintLiveReactionLoad(c.dc, figure.page(), rect, record, kind, direction);
    }
    c.page.PrintLineLabel(c.dc, rect.left, rect.bottom, rect.right, rect.bottom, "主桁直角方向", 0x20, 0, 1);
    // Leaves room for the label under the figure before the table starts.
    c.page.AdvanceLines(c.y, 2);

    using B = MainGirderLiveReactionPrint;
    // Translates the kind into block arguments: 2 and 3 become standards 0 and 1, and kinds 4 to 7
    // become crane states 0 to 3, with even kinds going to the track block and odd ones to the
    // trapezoid block.
    switch (kind) {
    case 1: B::PrintTLoadReaction(c, member, direction, effect); break;
    case 2:
    case 3: B::PrintTLoadABReaction(c, member, direction, kind - 2, effect); break;
    case 4:
    case 6: B::PrintCrawlerTrackLoadReaction(c, member, direction, kind == 4 ? 0 : 2, effect); break;
    case 5:
    case 7: B::PrintCrawlerTrapezoidReaction(c, member, direction, kind == 5 ? 1 : 3, effect); break;
    case 8: B::PrintTruckCraneRunReaction(c, member, direction, effect); break;
    case 9: B::PrintTruckCraneWorkingReaction(c, member, direction, effect); break;
    case listing_kind::kLLoadOld:
    case listing_kind::kLLoadA:
    case listing_kind::kLLoadB:
        // The difference of the record numbers is the standard, 0 for the old L load. The block
        // clamps it to 0 to 2.
        B::PrintLineLoadReaction(c, member, direction, listing_kind::recordOf(kind) - LiveLoadKind::kLLoadOld, effect);
        break;
    default:
        // The uniform parts lie at every second kind after kLLoadOld: + 1 gives 0, + 3 gives 1 and
        // + 5 gives 2. Kinds without a record never get here, because of the early return above.
        B::PrintUniformLoadReaction(c, member, direction, (kind - listing_kind::kLLoadOld - 1) / 2, effect);
        break;
    }
    trailingBlank(c, words[1]);
}

void RegisterMainGirderLiveReactionPrint(PrintItemTable& table) {
    // The call stands outside the assert so that the item is still registered when NDEBUG removes
    // the check. The attribute avoids an unused-variable warning in that build.
    [[maybe_unused]] const bool known = table.SetPrintFunction(ReportItem::MainGirderLiveReaction, reactionItem);
    assert(known && "item 22 has a route");
}
