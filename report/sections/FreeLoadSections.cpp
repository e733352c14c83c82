/*
 * Writes the moment and shear that freely placed loads cause in the floor and the main girders,
 * one load type per call, with figures, a table and a legend, and closes with a sum over the
 * types. Each writer decodes its item words into an Entry, picks the result block by effect and
 * member, and lets a constant column table say which field of a result row fills which cell. The
 * result rows travel as a pointer with width and count, so the widths must match the records. For
 * the girders, the reaction item comes first and the moment and shear item continues under its
 * heading.
 */
#include "report/sections/FreeLoadSections.h"

#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "content/CheckedMemberCaption.h"
#include "report/document/MirelFile.h"
#include "content/ReportFormats.h"
#include "report/document/ReportOutput.h"
#include "report/figures/LoadFigures.h"
#include "report/figures/ReactionFigures.h"
#include "report/figures/SectionForceCurves.h"
#include "report/sections/BeamCheckShared.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace beam_check;

namespace {

constexpr int kPartMargin = 6;
constexpr int kSymbolColumn = 12;
constexpr int kTextColumn = 16;
// One past the load types 0 to 3. It is a legal part word but no index: the tables per type have
// no entry for it, so each writer must branch off before using them.
constexpr int kTotalPart = 4;
constexpr int kFloorCheck = 0;
constexpr int kGirderCheck = 1;

// The texts start with a closing bracket because writePartOpening puts the running number directly
// in front.
constexpr const char* kPartTexts[kFreeLoadTypeCount] = {"）集中荷重分", "）等分布荷重分",
                                                        "）Ｘ方向に変化する分布荷重分",
                                                        "）Ｙ方向に変化する分布荷重分"};
// The part symbols of the tables and legends, by case; the sum symbols of the
// total entry.
constexpr const char* kTableSymbols[2][kFreeLoadTypeCount] = {{"M@_{p }", "M@_{w}", "M@_{x}", "M@_{y}"},
                                                              {"S@_{p}", "S@_{w}", "S@_{x}", "S@_{y}"}};
constexpr const char* kSumSymbols[2][kFreeLoadTypeCount] = {{"M@_{p}", "M@_{w}", "M@_{x}", "M@_{y}"},
                                                            {"S@_{p}", "S@_{w}", "S@_{x}", "S@_{y}"}};

// Section stands for the unit of the effect being written: moment for effect 0, force for effect
// 1. This lets one column table serve both effects.
enum class Unit { None, Metre, Force, Area, Line, Section };
// How a cell shows its entry: the absolute position, a range of two fields,
// or one value by its quantity; Value is the moment or shear of the case.
enum class Cell { AbsX, Range, Area, Wide, Line, Force, Value };

struct Column {
    Cell cell;
    // Index of a double within the result row. A Range cell also reads the field after it.
    int field;
    const char* symbol;   // nullptr: the part symbol of the case
    Unit unit;
};

struct PartTable {
    int layout;
    // Number of entries of the array below that are in use; the rest stay zero-initialised and are
    // never printed.
    int columns;
    // The capacity of nine is used up by the floor table for loads varying in X. A wider table
    // needs a larger array.
    Column column[9];
};

// Header of the Range cells. Such a cell uses two fields, so the next column skips an index: in
// the floor table for uniform loads the range takes fields 0 and 1, and q follows at field 2.
constexpr const char* kRange = "x@_{s}～x@_{e}";

// Item 90, rows of 3, 8, 10 and 9 doubles.
constexpr PartTable kFloorTables[kFreeLoadTypeCount] = {
    {43, 3, {{Cell::AbsX, 0, "x", Unit::Metre}, {Cell::Force, 1, "P", Unit::Force}, {Cell::Value, 2, nullptr, Unit::Section}}},
    {41,
     7,
     {{Cell::Range, 0, kRange, Unit::Metre},
      {Cell::Area, 2, "q", Unit::Area},
      {Cell::Wide, 3, "B", Unit::Metre},
      {Cell::Wide, 4, "b", Unit::Metre},
      {Cell::Line, 5, "Q", Unit::Line},
      {Cell::Force, 6, "R@_{A}", Unit::Force},
      {Cell::Value, 7, nullptr, Unit::Section}}},
    {42,
     9,
     {{Cell::Range, 0, kRange, Unit::Metre},
      {Cell::Area, 2, "q@_{s}", Unit::Area},
      {Cell::Area, 3, "q@_{e}", Unit::Area},
      {Cell::Wide, 4, "B", Unit::Metre},
      {Cell::Wide, 5, "b", Unit::Metre},
      {Cell::Line, 6, "Q@_{s}", Unit::Line},
      {Cell::Line, 7, "Q@_{e}", Unit::Line},
      {Cell::Force, 8, "R@_{A}", Unit::Force},
      {Cell::Value, 9, nullptr, Unit::Section}}},
    {42,
     8,
     {{Cell::Range, 0, kRange, Unit::Metre},
      {Cell::Area, 2, "q@_{s}", Unit::Area},
      {Cell::Area, 3, "q@_{e}", Unit::Area},
      {Cell::Wide, 4, "B", Unit::Metre},
      {Cell::Wide, 5, "b", Unit::Metre},
      {Cell::Line, 6, "Q", Unit::Line},
      {Cell::Force, 7, "R@_{A}", Unit::Force},
      {Cell::Value, 8, nullptr, Unit::Section}}},
};

// Item 91: the loads across the girders and the governing girder's share.
constexpr PartTable kReactionTables[kFreeLoadTypeCount] = {
    {43,
     4,
     {{Cell::AbsX, 0, "x", Unit::Metre},
      {Cell::Force, 1, "p", Unit::Force},
      {Cell::Wide, 2, "y", Unit::Metre},
      {Cell::Force, 3, "P@_{p}", Unit::Force}}},
    {41,
     4,
     {{Cell::Range, 0, kRange, Unit::Metre},
      {Cell::Area, 2, "q", Unit::Area},
      {Cell::Wide, 3, "a", Unit::Metre},
      {Cell::Line, 4, "Q@_{w}", Unit::Line}}},
    {42,
     4,
     {{Cell::Range, 0, kRange, Unit::Metre},
      {Cell::Area, 2, "q@_{s}", Unit::Area},
      {Cell::Area, 3, "q@_{e}", Unit::Area},
      {Cell::Line, 4, "Q@_{x}", Unit::Line}}},
    {42,
     4,
     {{Cell::Range, 0, kRange, Unit::Metre},
      {Cell::Area, 2, "q", Unit::Area},
      {Cell::Wide, 3, "a", Unit::Metre},
      {Cell::Line, 4, "Q@_{y}", Unit::Line}}},
};

// Item 92: those shares along the girder and their moment or shear.
constexpr PartTable kAlongTables[kFreeLoadTypeCount] = {
    {43,
     3,
     {{Cell::AbsX, 0, "x", Unit::Metre},
      {Cell::Force, 1, "P@_{p}", Unit::Force},
      {Cell::Value, 2, nullptr, Unit::Section}}},
    {41,
     4,
     {{Cell::Range, 0, kRange, Unit::Metre},
      {Cell::Line, 2, "Q@_{w}", Unit::Line},
      {Cell::Force, 3, "R@_{A}", Unit::Force},
      {Cell::Value, 4, nullptr, Unit::Section}}},
    {42,
     4,
     {{Cell::Range, 0, kRange, Unit::Metre},
      {Cell::Line, 2, "Q@_{x}", Unit::Line},
      {Cell::Force, 3, "R@_{A}", Unit::Force},
      {Cell::Value, 4, nullptr, Unit::Section}}},
    {42,
     5,
     {{Cell::Range, 0, kRange, Unit::Metre},
      {Cell::Line, 2, "Q@_{s}", Unit::Line},
      {Cell::Line, 3, "Q@_{e}", Unit::Line},
      {Cell::Force, 4, "R@_{A}", Unit::Force},
      {Cell::Value, 5, nullptr, Unit::Section}}},
};

// The rows of one part: `count` rows of `width` doubles.
struct PartRows {
    // Points to the first double of a two-dimensional array in a result record; the record owns
    // it.
    const double* rows;
    // Distance in doubles from one row to the next, which must equal the second dimension of the
    // array and not the number of columns shown. A uniform floor load has rows of 8 doubles but 7
    // columns, since its range takes two.
    int width;
    int count;
    // Printed as stored in the Σ row; the rows above are not added up here.
    double total;
};

// Labels for table headers pass 0 for bracketed and labels for legends pass 1. Metre ignores the
// flag, so the legends write their own brackets around m.
std::string unitLabel(Unit unit, int effect, int bracketed) {
    switch (unit) {
    case Unit::None: return "";
    case Unit::Metre: return "m";
    case Unit::Force: return UnitLabelForce(bracketed);
    case Unit::Area: return UnitLabelAreaLoad(bracketed);
    case Unit::Line: return UnitLabelLineLoad(bracketed);
    case Unit::Section: return effect == 0 ? UnitLabelMoment(bracketed) : UnitLabelForce(bracketed);
    }
    return "";
}

// Formats one cell from a row of doubles. The effect matters only for Value, which is a moment for
// effect 0 and a force for effect 1.
std::string cellText(Cell cell, const double* row, int field, int effect) {
    const double v = row[field];
    switch (cell) {
    // The sign of a position is dropped, as it also is in the Range cells, so single loads and
    // load ranges are shown alike.
    case Cell::AbsX: return FormatWideMetreValue(std::fabs(v), 0);
    case Cell::Range: return CMirelFile::FormatAbsRange(v, row[field + 1]);
    case Cell::Area: return FormatAreaLoadValue(v, 0);
    case Cell::Wide: return FormatWideMetreValue(v, 0);
    case Cell::Line: return FormatLineLoadValue(v, 0);
    case Cell::Force: return FormatForceValue(v, 0);
    case Cell::Value: return effect == 0 ? FormatMomentValue(v, 0) : FormatForceValue(v, 0);
    }
    return "";
}

// The table of one part: the loads, then the Σ row with the part total in
// the last column (formatted as that column).
void writePartTable(const SharedSections& shared, CMirelFile& file, int* work, const PartTable& t,
                    const PartRows& rows, int effect) {
    // Limits the rows to what the records can hold. A count of 0 or below still gives a table,
    // made of the Σ row alone.
    const int n = std::clamp(rows.count, 0, kMaxFreeLoads);
    std::vector<std::string> headers;
    headers.reserve(static_cast<size_t>(2 * t.columns));
    for (int j = 0; j < t.columns; ++j) {
        const Column& c = t.column[j];
        // Tables with an open symbol pass through withPartSymbol first, so the fallback to the
        // symbol of type 0 is not reached by the present callers. A new caller that skips that
        // step would get the wrong symbol for types 1 to 3.
        headers.emplace_back(c.symbol != nullptr ? c.symbol : kTableSymbols[effect][0]);
    }
    // Units follow after all the symbols, so the header list holds two lines of t.columns entries
    // each.
    for (int j = 0; j < t.columns; ++j)
        headers.push_back(unitLabel(t.column[j].unit, effect, 0));
    std::vector<std::string> cells;
    cells.reserve(static_cast<size_t>((n + 1) * t.columns));
    for (int i = 0; i < n; ++i) {
        // Steps by the row width of the record. With a width of 8, row 2 begins at double 16.
        const double* row = rows.rows + static_cast<ptrdiff_t>(i) * rows.width;
        for (int j = 0; j < t.columns; ++j)
            cells.push_back(cellText(t.column[j].cell, row, t.column[j].field, effect));
    }
    // Empty cells fill the Σ row up to its last column. Without them the total would land in the
    // first column and the cell count would no longer match the n + 1 rows announced below.
    for (int j = 0; j + 1 < t.columns; ++j)
        cells.emplace_back();
    // Wrapping the total in an array of one element lets cellText format it exactly like the
    // column above it. The last column must therefore never be a Range, which would read a second
    // element.
    const double total[1] = {rows.total};
    cells.push_back(cellText(t.column[t.columns - 1].cell, total, 0, effect));
    // The row count includes the Σ row, hence n + 1.
    shared.WriteValueTable(file, kMargin, work, n + 1, headers, cells, t.columns, t.layout, 2);
}

void legend(CMirelFile& file, const char* symbol, std::string text) {
    file.WriteTabbedText(kSymbolColumn, symbol, CMirelFile::TabColumn(kTextColumn), text);
}

std::string xMaxText(int effect) {
    return effect == 0 ? "：x@_{max}に生じる曲げモーメント" : "：x@_{max}に生じるせん断力";
}

// Explains the symbol in the last column of the table, so it must draw on the same symbol array
// that withPartSymbol uses.
void partSymbolLegend(CMirelFile& file, int part, int effect) {
    legend(file, kTableSymbols[effect][part], xMaxText(effect) + unitLabel(Unit::Section, effect, 1));
}

std::string force() { return UnitLabelForce(1); }
std::string area() { return UnitLabelAreaLoad(1); }
std::string line() { return UnitLabelLineLoad(1); }

// Each case explains the columns of the matching floor table; adding a column there calls for a
// line here. All cases end in the common line for the moment or shear symbol.
void floorLegend(CMirelFile& file, int part, int effect) {
    switch (part) {
    case 0:
        legend(file, "x", "：荷重載荷位置（m）");
        legend(file, "P", "：荷重強度" + force());
        break;
    case 1:
        legend(file, "q@_{ }", "：荷重強度" + area());
        legend(file, "B@_{ }", "：材料幅（m）");
        legend(file, "b@_{ }", "：奥行き方向載荷幅");
        legend(file, "Q@_{ }", "：材料１本当たりの荷重強度" + line());
        // The load on one member counts over the smaller of the material width B and the load
        // width b. With q = 5, B = 0.2 and b = 1, Q is 5･0.2 = 1; with b = 0.1 it is 5･0.1 = 0.5.
        // The table takes Q from the record, so these lines only explain it.
        file.WriteReportText(kTextColumn, "　B ≦ b　Q ＝ q･B");
        file.WriteReportText(kTextColumn, "　B ＞ b　Q ＝ q･b");
        legend(file, "R@_{A}", "：支点反力" + force());
        break;
    case 2:
        legend(file, "q@_{s}  @_{ }", "：載荷開始位置における荷重強度" + area());
        legend(file, "q@_{e}  @_{ }", "：載荷終了位置における荷重強度" + area());
        legend(file, "B@_{ }  @_{ }", "：材料幅（m）");
        legend(file, "b@_{ }  @_{ }", "：奥行き方向載荷幅（m）");
        legend(file, "Q@_{s},Q@_{e}", "：材料１本当たりの荷重強度" + line());
        // The same width rule, applied separately to the start and end intensity, since this load
        // varies along the span and stays trapezoidal on the member.
        file.WriteReportText(kTextColumn, "　B ≦ b　Q@_{s} ＝ q@_{s}･B　Q@_{e} ＝ q@_{e}･B");
        file.WriteReportText(kTextColumn, "　B ＞ b　Q@_{s} ＝ q@_{s}･b　Q@_{e} ＝ q@_{e}･b");
        legend(file, "R@_{A}  @_{ }", "：支点反力" + force());
        break;
    default:
        legend(file, "q@_{s}", "：載荷開始位置における荷重強度" + area());
        legend(file, "q@_{e}", "：載荷終了位置における荷重強度" + area());
        legend(file, "B@_{ }", "：材料幅（m）");
        legend(file, "b@_{ }", "：奥行き方向載荷幅（m）");
        legend(file, "Q@_{ }", "：材料１本当たりの荷重強度" + line());
        // Here the intensity varies across the member's width direction, so the mean of both ends
        // is used and one Q remains. With 4 and 6 at the ends, B = 0.2 and b = 1, Q is (4＋6)･0.2／2
        // = 1.
        file.WriteEquation(kTextColumn, "　B ≦ b　Q ＝ @frac{(q_{s}＋q_{e})･B}{2}");
        file.WriteEquation(kTextColumn, "　B ＞ b　Q ＝ @frac{(q_{s}＋q_{e})･b}{2}");
        legend(file, "R@_{A}", "：支点反力" + force());
        break;
    }
    partSymbolLegend(file, part, effect);
}

// Types 1 and 3 share the default branch because their tables have the same columns and differ
// only in the symbol of the reaction. No moment or shear symbol follows, as these tables end with
// the girder reaction.
void reactionLegend(CMirelFile& file, int part) {
    switch (part) {
    case 0:
        legend(file, "x@_{ }", "：荷重載荷位置（m）");
        legend(file, "p@_{ }", "：荷重強度" + force());
        legend(file, "y@_{ }", "：縦距");
        legend(file, "P@_{p}", "：主桁反力" + force());
        break;
    case 2:
        legend(file, "q@_{s}", "：載荷開始位置における荷重強度" + area());
        legend(file, "q@_{e}", "：載荷終了位置における荷重強度" + area());
        legend(file, "Q@_{x}", "：主桁反力" + line());
        break;
    default:
        legend(file, "q@_{ }", "：荷重強度" + area());
        legend(file, "a@_{ }", "：分布下の面積（m）");
        legend(file, part == 1 ? "Q@_{w}" : "Q@_{y}", "：主桁反力" + line());
        break;
    }
}

// A load varying in X has become one constant line load by the time it acts along the girder, so
// type 2 shares its text with the uniform type 1. Only type 3 still has a start and an end
// intensity.
void alongLegend(CMirelFile& file, int part, int effect) {
    switch (part) {
    case 0:
        legend(file, "x@_{ }", "：荷重載荷位置（m）");
        legend(file, "P@_{p}", "：荷重強度" + force());
        break;
    case 3:
        legend(file, "Q@_{s}", "：載荷開始位置における荷重強度" + line());
        legend(file, "Q@_{e}", "：載荷終了位置における荷重強度" + line());
        legend(file, "R@_{A}", "：支点反力" + force());
        break;
    default:
        legend(file, part == 1 ? "Q@_{w}" : "Q@_{x}", "：荷重強度" + line());
        legend(file, "R@_{A}", "：支点反力" + force());
        break;
    }
    partSymbolLegend(file, part, effect);
}

// The item words in one form.
struct Entry {
    int subsection;
    int effect;
    int member;
    int part;
    // Together with j it decides whether the numbered heading is due; it is not printed.
    int counter;
    // Index of the running number in front of the part heading; it is a position in the printed
    // sequence and independent of the load type.
    int j;
    bool valid;
};

// Unpacks the words: the first holds the subsection low and the effect high, the second the member
// high, the third the part low and the counter high, the fourth j. The low half of the second word
// is left to trailingBlank. Callers state how many words their item has, so that a missing fourth
// one is not read and j stays 0.
Entry entryOf(const int* words, int wordCount) {
    Entry e{};
    e.subsection = LowHalf(words[0]);
    e.effect = HighHalf(words[0]);
    e.member = HighHalf(words[1]);
    e.part = LowHalf(words[2]);
    e.counter = HighHalf(words[2]);
    e.j = wordCount > 3 ? words[3] : 0;
    // Covers the values that later serve as array indices. The total part 4 passes as valid, so a
    // valid entry may still not be used to index the tables by type.
    e.valid = e.effect >= 0 && e.effect <= 1 && e.member >= 0 && e.member < kMaxCheckMembers && e.part >= 0 &&
              e.part <= kTotalPart;
    return e;
}

const char* maxHeading(int effect) {
    return effect == 0 ? "任意荷重による最大曲げモーメント" : "任意荷重による最大せん断力";
}

const char* xMaxPlace(int effect) {
    return effect == 0 ? "：最大曲げモーメント発生位置（m）" : "：最大せん断力発生位置（m）";
}

// Numbered heading, member caption and part heading of a part entry.
void writePartOpening(const SharedSections& shared, CMirelFile& file, int* work, const Entry& e, int check) {
    // The heading appears only when both counters are 0, that is at the very first part of the
    // subsection; later members and parts continue under it.
    if (e.counter == 0 && e.j == 0)
        shared.WriteSubsectionTitle(file, work, maxHeading(e.effect), e.subsection);
    // The caption is needed only when several members are checked, and only before a member's
    // first part.
    if (memberCount(check) > 1 && e.j == 0) {
        std::string caption;
        FormatCheckedMemberCaption(caption, e.member, 0);
        file.WriteReportText(kPartMargin, caption);
    }
    file.WriteReportText(kPartMargin, std::string(ReportSectionNumber(e.j)) + kPartTexts[e.part]);
}

// Check, effect, member and part in the name keep the figures of one document apart. Check 0,
// effect 1, member 2 and part 3 with the stem msyukafreedisp give msyukafreedisp_0_1_2_3.dxf. Two
// figures of the same entry need different stems, or the second would take the first one's name.
std::string figureName(const char* stem, const Entry& e) {
    char name[96];
    std::snprintf(name, sizeof name, "%s_%d_%d_%d_%d.dxf", stem, g_CurrentCheck, e.effect, e.member, e.part);
    return name;
}

// The sum over the parts: symbolically, numerically when more than one part
// adds, and its value. Deck plates carry the load share a on the sum.
void writeTotal(CMirelFile& file, const Entry& e, const double* partTotal, double total, bool deckPlates,
                double share) {
    const bool moment = e.effect == 0;
    file.WriteReportText(kPartMargin, std::string(ReportSectionNumber(e.j)) +
                                          (moment ? "）任意荷重による曲げモーメントの合計"
                                                  : "）任意荷重によるせん断力の合計"));
    std::string symbols = "@_{ }＝ ";
    std::string numbers = "＝ ";
    int parts = 0;
    for (int p = 0; p < kFreeLoadTypeCount; ++p) {
        // Types without a contribution are left out of both strings, which keeps symbols and
        // numbers in step. Part totals of 12.5, 0, 3.25 and 0 give M_p＋M_x and 12.500＋3.250.
        if (!IsNonZero(partTotal[p]))
            continue;
        if (parts > 0) {
            symbols += "＋";
            // The bracket opens at the first type that contributes, which need not be type 0. With
            // a share of 0.5 the example becomes (12.500＋3.250)･0.500.
            numbers += "＋";
        } else if (deckPlates) {
            symbols += "(";
            numbers += "(";
        }
        symbols += kSumSymbols[e.effect][p];
        numbers += CMirelFile::FormatReportValue("%.3lf", partTotal[p]);
        ++parts;
    }
    if (deckPlates) {
        symbols += ")･a";
        numbers += ")･" + CMirelFile::FormatReportValue("%.3lf", share);
    }
    const std::string unit = unitLabel(Unit::Section, e.effect, 0);
    file.WriteTabbedText(kSymbolColumn, moment ? "M" : "S", CMirelFile::TabColumn(kTextColumn), symbols);
    if (parts > 1)
        file.WriteReportText(kTextColumn, numbers + " " + unit);
    // Prints the total handed in by the caller. It is not computed from the parts, so it has to
    // include the load share already when deck plates are used.
    file.WriteReportText(kTextColumn, CMirelFile::FormatReportValue("＝ %.3lf", total) + " " + unit);
}

// Pairs each load type with its array, row width, row count and sum. The widths 3, 8, 10 and 9
// have to agree with the record and with the field numbers in kFloorTables.
PartRows floorRows(const SFloorFreeLoadBlock& b, int part) {
    switch (part) {
    case 0: return {&b.pointRows[0][0], 3, b.pointCount, b.partSum[0]};
    case 1: return {&b.uniformRows[0][0], 8, b.uniformCount, b.partSum[1]};
    case 2: return {&b.varyingAcrossRows[0][0], 10, b.varyingAcrossCount, b.partSum[2]};
    default: return {&b.varyingAlongRows[0][0], 9, b.varyingAlongCount, b.partSum[3]};
    }
}

// Rows for loads placed across the girders. Their totals are reaction sums, not moments or shears,
// in keeping with the last column of kReactionTables.
PartRows reactionRows(const SGirderFreeLoadResult& b, int part) {
    switch (part) {
    case 0: return {&b.pointAcross[0][0], 4, b.count[0], b.reactionSum[0]};
    case 1: return {&b.uniformAcross[0][0], 5, b.count[1], b.reactionSum[1]};
    case 2: return {&b.varyingAcrossAcross[0][0], 5, b.count[2], b.reactionSum[2]};
    default: return {&b.varyingAlongAcross[0][0], 5, b.count[3], b.reactionSum[3]};
    }
}

// Rows for the same loads along the girder. They have their own counts in count2 and their own
// widths, and their totals are the moment or shear of the type.
PartRows alongRows(const SGirderFreeLoadResult& b, int part) {
    switch (part) {
    case 0: return {&b.pointAlong[0][0], 3, b.count2[0], b.effectSum[0]};
    case 1: return {&b.uniformAlong[0][0], 5, b.count2[1], b.effectSum[1]};
    case 2: return {&b.varyingAcrossAlong[0][0], 5, b.count2[2], b.effectSum[2]};
    default: return {&b.varyingAlongAlong[0][0], 6, b.count2[3], b.effectSum[3]};
    }
}

// Works on a copy because the tables are constants shared by both effects. Only the last column is
// examined, as that is where the tables leave the symbol open.
PartTable withPartSymbol(const PartTable& table, int part, int effect) {
    PartTable t = table;
    Column& last = t.column[t.columns - 1];
    if (last.symbol == nullptr)
        last.symbol = kTableSymbols[effect][part];
    return t;
}

} // namespace

void FreeLoadSections::WriteFloorFreeLoadMomentShear(CMirelFile& file, int* work, const int* words) const {
    const Entry e = entryOf(words, 4);
    if (!e.valid) {
        // An invalid entry still honours the blank-line flag, so the spacing of the document stays
        // as requested.
        trailingBlank(file, words[1]);
        return;
    }
    const SFloorFreeLoadBlock& block = g_FloorResults[e.effect].freeLoadBlocks[e.member];
    // Has to come before the part tables and the drawings, which accept only types 0 to 3.
    if (e.part == kTotalPart) {
        // The load share belongs to deck plates alone; for other floors writeTotal leaves the
        // factor out and ignores the share.
        const bool deckPlates = g_CalcConditions.floorDeckSteel == 0;
        writeTotal(file, e, block.partSum, block.governingEffect, deckPlates, g_FreeLoads[kFloorCheck].loadShare);
        trailingBlank(file, words[1]);
        return;
    }
    writePartOpening(m_shared, file, work, e, kFloorCheck);
    const std::string folder = file.GetOutputFolder();
    std::string path;
    // The document names the figures whether or not they were written.
    const std::string load = figureName("msyukafreedisp", e);
    (void)DrawFreeLoadBeam(path, folder, load, block, e.part);
    file.WriteFigureLine(load, 8, kMargin, 6);
    const std::string force = figureName("msyukafreedanmen", e);
    (void)DrawFreeSectionForce(path, folder, force, block, e.part, e.effect);
    file.WriteFigureLine(force, 8, kMargin, 6);
    file.WriteBlankLines(1);
    file.WriteTabbedText(kSymbolColumn, "x@_{max}　", CMirelFile::TabColumn(kTextColumn), xMaxPlace(e.effect));
    // The table's last symbol depends on type and effect, so it is filled in just before use; type
    // 1 with effect 1 gets S_w.
    writePartTable(m_shared, file, work, withPartSymbol(kFloorTables[e.part], e.part, e.effect),
                   floorRows(block, e.part), e.effect);
    file.WriteBlankLines(1);
    floorLegend(file, e.part, e.effect);
    trailingBlank(file, words[1]);
}

void FreeLoadSections::WriteMainGirderFreeReaction(CMirelFile& file, int* work, const int* words) const {
    const Entry e = entryOf(words, 4);
    if (!e.valid) {
        trailingBlank(file, words[1]);
        return;
    }
    const SGirderFreeLoadResult& block = g_GirderResults.effect[e.effect].freeLoads[e.member];
    if (e.part == kTotalPart) {
        // The total closes both girder items of the member, so it adds the moments or shears and
        // not the reactions shown by this item. The share is unused for girders, hence false and
        // 0.0.
        writeTotal(file, e, block.effectSum, block.effectTotal, false, 0.0);
        trailingBlank(file, words[1]);
        return;
    }
    writePartOpening(m_shared, file, work, e, kGirderCheck);
    file.WriteReportText(kMargin, "ａ）最大主桁反力");
    // The governing girder comes from the result record: bounded to the
    // girders a structure can have before it names one.
    const int girder = std::clamp(block.girder, 0, kMaxGirders - 1);
    file.WriteReportText(kMargin, "　　" + std::string(ReportSectionNumber(girder)) +
                                      "本目の主桁に対して下図のように載荷したとき最大主桁反力が生じる");
    const std::string name = figureName("mssyuantifreedisp", e);
    std::string path;
    (void)DrawFreeReactionLoad(path, file.GetOutputFolder(), name, block, e.part);
    file.WriteFigureLine(name, 10, kMargin, 6);
    file.WriteBlankLines(2);
    // The reaction tables name all their symbols themselves, so they are passed on without
    // withPartSymbol.
    writePartTable(m_shared, file, work, kReactionTables[e.part], reactionRows(block, e.part), e.effect);
    file.WriteBlankLines(1);
    reactionLegend(file, e.part);
    trailingBlank(file, words[1]);
}

void FreeLoadSections::WriteMainGirderFreeMomentShear(CMirelFile& file, int* work, const int* words) const {
    // This item has three words, so j stays 0 and must not be used for numbering. The part heading
    // was already written by the reaction item, which has to precede this one; the text here
    // continues it as step ｂ.
    const Entry e = entryOf(words, 3);
    // The member's total is written once, by item 91.
    if (!e.valid || e.part == kTotalPart)
        return;
    const SGirderFreeLoadResult& block = g_GirderResults.effect[e.effect].freeLoads[e.member];
    file.WriteReportText(kMargin, e.effect == 0 ? "ｂ）最大曲げモーメント" : "ｂ）最大せん断力");
    const std::string folder = file.GetOutputFolder();
    std::string path;
    const std::string load = figureName("mssyufreedisp", e);
    (void)DrawGirderDirFreeLoad(path, folder, load, block, e.part);
    file.WriteFigureLine(load, 8, kMargin, 6);
    const std::string force = figureName("mssyufreedanmendisp", e);
    (void)DrawGirderDirFreeSectionForce(path, folder, force, block, e.part, e.effect);
    file.WriteFigureLine(force, 8, kMargin, 6);
    file.WriteBlankLines(1);
    file.WriteTabbedText(kSymbolColumn, "x@_{max}", CMirelFile::TabColumn(kTextColumn), xMaxPlace(e.effect));
    file.WriteBlankLines(1);
    // Reads the along-girder arrays of the same result block whose across-girder arrays the
    // reaction item showed, so both items must be given the same effect, member and part to belong
    // together.
    writePartTable(m_shared, file, work, withPartSymbol(kAlongTables[e.part], e.part, e.effect),
                   alongRows(block, e.part), e.effect);
    file.WriteBlankLines(1);
    alongLegend(file, e.part, e.effect);
    trailingBlank(file, words[1]);
}

// ---------------------------------------------------------------------------

namespace {

// Passes the whole word array on, not two separate words as simpler sections do, because these
// items carry three or four words and entryOf decodes them.
template <void (FreeLoadSections::*Method)(CMirelFile&, int*, const int*) const>
void dispatch(ReportOutput& report, CMirelFile& file, int, int, int, int* work, const int* words) {
    (FreeLoadSections(report.document()).*Method)(file, work, words);
}

} // namespace

void RegisterFreeLoadSections(ReportOutput& report) {
    using F = FreeLoadSections;
    const SectionWriterBinding entries[] = {
        {ReportItem::FloorFreeLoadMomentShear, dispatch<&F::WriteFloorFreeLoadMomentShear>},
        {ReportItem::MainGirderFreeReaction, dispatch<&F::WriteMainGirderFreeReaction>},
        {ReportItem::MainGirderFreeMomentShear, dispatch<&F::WriteMainGirderFreeMomentShear>},
    };
    report.BindSectionWriters(entries);
}
