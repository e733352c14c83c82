/*
 * Writes the report entries for freely placed loads: tables, figures and legends for a floor
 * member and a main girder, the closing sums, and the listing of a check's loads. FreeLoadContent
 * hands out the builders by report item; a builder unpacks the item words, picks its block from
 * the global result records and appends to the ItemContent in page order. Moments, shears and
 * reactions are read from those records, not worked out here. Column tables and row accessors are
 * paired by part number, so a change to a row's layout has to be made in both. The girder's moment
 * and shear entry continues the headings written by its reaction entry.
 */
#include "content/sections/FreeLoadContent.h"

#include "content/CheckedMemberCaption.h"
#include "content/sections/BeamEntryWords.h"
#include "content/sections/FreeLoadEntryWords.h"
#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/counts/LineCounters.h"
#include "content/sections/BeamEnvelopes.h"
#include "content/sections/FreeLoadGrid.h"
#include "content/sections/InputListingContent.h"
#include "content/sections/SharedContent.h"
#include "content/sections/ValueTableContent.h"
#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using content::ContentFigure;
using content::FreeLoadNumbers;
using content::ItemContent;

namespace {

constexpr int kMargin = 8;
constexpr int kPartMargin = 6;
// Legend symbols start at this column and their meanings at kTextColumn. Formula and value lines
// are put out at kTextColumn too, so that they stand under the meanings.
constexpr int kSymbolColumn = 12;
constexpr int kTextColumn = 16;
// One past the last load kind. It passes the check in entryOf but has no element in the four-entry
// part arrays, so a builder has to branch off for it before using the part as an index.
constexpr int kTotalPart = 4;
constexpr int kFloorCheck = 0;
constexpr int kGirderCheck = 1;
// The printed page gives the headings, the part lines and the x_max line a
// blank line under them.
constexpr int kSpacedLine = 2;
constexpr int kFigurePairLines = 16;
constexpr int kReactionFigureLines = 13;
constexpr int kShortReactionFigureLines = 8;   // the loads varying across lie flat

// The texts begin with the closing bracket because partOpening puts the section number directly in
// front of them.
constexpr const char* kPartTexts[kFreeLoadTypeCount] = {"）集中荷重分", "）等分布荷重分",
                                                        "）Ｘ方向に変化する分布荷重分",
                                                        "）Ｙ方向に変化する分布荷重分"};
// The part symbols of the tables and legends, by case; the sum symbols of the
// total entry.
constexpr const char* kTableSymbols[2][kFreeLoadTypeCount] = {{"M@_{p }", "M@_{w}", "M@_{x}", "M@_{y}"},
                                                              {"S@_{p}", "S@_{w}", "S@_{x}", "S@_{y}"}};
// Differs from kTableSymbols only in the moment symbol of the concentrated loads, whose subscript
// has no trailing blank here.
constexpr const char* kSumSymbols[2][kFreeLoadTypeCount] = {{"M@_{p}", "M@_{w}", "M@_{x}", "M@_{y}"},
                                                            {"S@_{p}", "S@_{w}", "S@_{x}", "S@_{y}"}};

using Cell = content::EntryCell;

// One column of a part table: how the cell is shown, which double of the row it starts from, and
// its heading.
struct Column {
    Cell cell;
    // Zero-based index into the row. A Range cell names only its first double; the columns after
    // it go on from 2, which leaves 1 for the end of the range.
    int field;
    // Left null only in the last column of tables that end in a moment or shear, where the heading
    // depends on the effect and is set by withPartSymbol.
    const char* symbol;   // nullptr: the part symbol of the case
};

// A fixed description of a table. It holds no data, so one description serves both effects and
// every member.
struct PartTable {
    int layout;
    int columns;
    // Sized for the widest table, the floor's third part with nine columns. Entries from columns
    // onwards are zero-filled and must not be read.
    Column column[9];
};

constexpr const char* kRange = "x@_{s}～x@_{e}";

// Item 90, rows of 3, 8, 10 and 9 doubles.
constexpr PartTable kFloorTables[kFreeLoadTypeCount] = {
    {43, 3, {{Cell::X, 0, "x"}, {Cell::Force, 1, "P"}, {Cell::Section, 2, nullptr}}},
    {41,
     7,
     {{Cell::Range, 0, kRange},
      {Cell::Area, 2, "q"},
      {Cell::Metre, 3, "B"},
      {Cell::Metre, 4, "b"},
      {Cell::Line, 5, "Q"},
      {Cell::Force, 6, "R@_{A}"},
      {Cell::Section, 7, nullptr}}},
    {42,
     9,
     {{Cell::Range, 0, kRange},
      {Cell::Area, 2, "q@_{s}"},
      {Cell::Area, 3, "q@_{e}"},
      {Cell::Metre, 4, "B"},
      {Cell::Metre, 5, "b"},
      {Cell::Line, 6, "Q@_{s}"},
      {Cell::Line, 7, "Q@_{e}"},
      {Cell::Force, 8, "R@_{A}"},
      {Cell::Section, 9, nullptr}}},
    {42,
     8,
     {{Cell::Range, 0, kRange},
      {Cell::Area, 2, "q@_{s}"},
      {Cell::Area, 3, "q@_{e}"},
      {Cell::Metre, 4, "B"},
      {Cell::Metre, 5, "b"},
      {Cell::Line, 6, "Q"},
      {Cell::Force, 7, "R@_{A}"},
      {Cell::Section, 8, nullptr}}},
};

// Item 91: the loads across the girders and the governing girder's share.
constexpr PartTable kReactionTables[kFreeLoadTypeCount] = {
    {43,
     4,
     {{Cell::X, 0, "x"},
      {Cell::Force, 1, "p"},
      {Cell::Metre, 2, "y"},
      {Cell::Force, 3, "P@_{p}"}}},
    {41,
     4,
     {{Cell::Range, 0, kRange},
      {Cell::Area, 2, "q"},
      {Cell::Metre, 3, "a"},
      {Cell::Line, 4, "Q@_{w}"}}},
    {42,
     4,
     {{Cell::Range, 0, kRange},
      {Cell::Area, 2, "q@_{s}"},
      {Cell::Area, 3, "q@_{e}"},
      {Cell::Line, 4, "Q@_{x}"}}},
    {42,
     4,
     {{Cell::Range, 0, kRange},
      {Cell::Area, 2, "q"},
      {Cell::Metre, 3, "a"},
      {Cell::Line, 4, "Q@_{y}"}}},
};

// Item 92: those shares along the girder and their moment or shear.
constexpr PartTable kAlongTables[kFreeLoadTypeCount] = {
    {43,
     3,
     {{Cell::X, 0, "x"},
      {Cell::Force, 1, "P@_{p}"},
      {Cell::Section, 2, nullptr}}},
    {41,
     4,
     {{Cell::Range, 0, kRange},
      {Cell::Line, 2, "Q@_{w}"},
      {Cell::Force, 3, "R@_{A}"},
      {Cell::Section, 4, nullptr}}},
    {42,
     4,
     {{Cell::Range, 0, kRange},
      {Cell::Line, 2, "Q@_{x}"},
      {Cell::Force, 3, "R@_{A}"},
      {Cell::Section, 4, nullptr}}},
    {42,
     5,
     {{Cell::Range, 0, kRange},
      {Cell::Line, 2, "Q@_{s}"},
      {Cell::Line, 3, "Q@_{e}"},
      {Cell::Force, 4, "R@_{A}"},
      {Cell::Section, 5, nullptr}}},
};

// The rows of one part: `count` rows of `width` doubles.
struct PartRows {
    // Points into a global result record and owns nothing. The rows lie one after another, so row
    // i starts at rows + i * width; width must therefore be the full row length of the record's
    // array, even where a table shows fewer columns than the row has doubles.
    const double* rows;
    int width;
    int count;
    // Taken from the record for the Σ row; the rows are not added up here.
    double total;
};

// Effect 0 is the moment and takes the moment unit; the other effect is the shear and takes the
// force unit. Legends ask for the bracketed label, the closing sum for the plain one.
std::string sectionUnit(int effect, int bracketed) {
    return effect == 0 ? UnitLabelMoment(bracketed) : UnitLabelForce(bracketed);
}

// The table of one part: the loads, then the Σ row with the part total in
// the last column.
void partTable(ItemContent& out, const PartTable& t, const PartRows& rows, int effect, UnitNotation notation) {
    std::vector<content::EntryColumn> columns;
    columns.reserve(static_cast<size_t>(t.columns));
    for (int j = 0; j < t.columns; ++j) {
        const Column& c = t.column[j];
        // The fallback is the heading of the concentrated loads whatever the part. Tables with a
        // null heading therefore go through withPartSymbol first; otherwise a shear table of the
        // third part would be headed S_p instead of S_x.
        columns.push_back({c.symbol != nullptr ? c.symbol : kTableSymbols[effect][0], c.cell, c.field});
    }
    // The stored count is bounded before it is used to walk the rows: a negative count leaves no
    // load rows, and one above kMaxFreeLoads stops at that limit.
    const content::EntryRows entries{rows.rows, rows.width, std::clamp(rows.count, 0, kMaxFreeLoads)};
    out.table(kMargin, content::EntryTable(t.layout, columns, entries, rows.total, effect, notation));
}

// A symbol and its meaning, the unit label (if any) after it.
void legend(ItemContent& out, const char* symbol, std::string meaning, const std::string& unit = {}) {
    // The unit is joined to the meaning without a space; the default empty unit leaves the meaning
    // as it is, for symbols whose text already holds its unit or needs none.
    meaning += unit;
    out.legend(kSymbolColumn, symbol, kTextColumn, std::move(meaning));
}

std::string xMaxText(int effect) {
    return effect == 0 ? "：x@_{max}に生じる曲げモーメント" : "：x@_{max}に生じるせん断力";
}

void partSymbolLegend(ItemContent& out, int part, int effect) {
    legend(out, kTableSymbols[effect][part], xMaxText(effect), sectionUnit(effect, 1));
}

std::string force() { return UnitLabelForce(1); }
std::string area(UnitNotation notation) { return UnitLabelAreaLoad(1, notation); }
std::string line() { return UnitLabelLineLoad(1); }

// Explains the columns of kFloorTables for the same part, so a column added there needs its line
// here. A subscript holding only a blank, as in B@_{ }, adds no letter to the symbol.
void floorLegend(ItemContent& out, int part, int effect, UnitNotation notation) {
    switch (part) {
    case 0:
        legend(out, "x", "：荷重載荷位置（m）");
        legend(out, "P", "：荷重強度", force());
        break;
    case 1:
        legend(out, "q@_{ }", "：荷重強度", area(notation));
        legend(out, "B@_{ }", "：材料幅（m）");
        legend(out, "b@_{ }", "：奥行き方向載荷幅");
        legend(out, "Q@_{ }", "：材料１本当たりの荷重強度", line());
        // Printed text only; Q itself comes from the stored row. The two lines say that the
        // smaller width counts: with q = 10, B = 0.2 and b = 1.5 the first applies and Q is 2.0.
        out.text(kTextColumn, "　B ≦ b　Q ＝ q･B");
        out.text(kTextColumn, "　B ＞ b　Q ＝ q･b");
        legend(out, "R@_{A}", "：支点反力", force());
        break;
    case 2:
        legend(out, "q@_{s}  @_{ }", "：載荷開始位置における荷重強度", area(notation));
        legend(out, "q@_{e}  @_{ }", "：載荷終了位置における荷重強度", area(notation));
        legend(out, "B@_{ }  @_{ }", "：材料幅（m）");
        legend(out, "b@_{ }  @_{ }", "：奥行き方向載荷幅（m）");
        legend(out, "Q@_{s},Q@_{e}", "：材料１本当たりの荷重強度", line());
        out.text(kTextColumn, "　B ≦ b　Q@_{s} ＝ q@_{s}･B　Q@_{e} ＝ q@_{e}･B");
        out.text(kTextColumn, "　B ＞ b　Q@_{s} ＝ q@_{s}･b　Q@_{e} ＝ q@_{e}･b");
        legend(out, "R@_{A}  @_{ }", "：支点反力", force());
        break;
    // The loads varying along Y have a start and an end intensity but a single Q, the mean of the
    // two times the smaller width. With q_s = 10, q_e = 20, B = 0.2 and b = 1.5, Q is 30 × 0.2 / 2
    // = 3.0.
    default:
        legend(out, "q@_{s}", "：載荷開始位置における荷重強度", area(notation));
        legend(out, "q@_{e}", "：載荷終了位置における荷重強度", area(notation));
        legend(out, "B@_{ }", "：材料幅（m）");
        legend(out, "b@_{ }", "：奥行き方向載荷幅（m）");
        legend(out, "Q@_{ }", "：材料１本当たりの荷重強度", line());
        out.formula(kTextColumn, "　B ≦ b　Q ＝ @frac{(q@_{s}＋q@_{e})･B}{2}");
        out.formula(kTextColumn, "　B ＞ b　Q ＝ @frac{(q@_{s}＋q@_{e})･b}{2}");
        legend(out, "R@_{A}", "：支点反力", force());
        break;
    }
    partSymbolLegend(out, part, effect);
}

// Takes no effect, because these tables end in the girder reaction and not in a moment or shear.
// Parts 1 and 3 have the same columns apart from the last symbol and share the default branch.
void reactionLegend(ItemContent& out, int part, UnitNotation notation) {
    switch (part) {
    case 0:
        legend(out, "x@_{ }", "：荷重載荷位置（m）");
        legend(out, "p@_{ }", "：荷重強度", force());
        legend(out, "y@_{ }", "：縦距");
        legend(out, "P@_{p}", "：主桁反力", force());
        break;
    case 2:
        legend(out, "q@_{s}", "：載荷開始位置における荷重強度", area(notation));
        legend(out, "q@_{e}", "：載荷終了位置における荷重強度", area(notation));
        legend(out, "Q@_{x}", "：主桁反力", line());
        break;
    default:
        legend(out, "q@_{ }", "：荷重強度", area(notation));
        legend(out, "a@_{ }", "：分布下の面積（m）");
        legend(out, part == 1 ? "Q@_{w}" : "Q@_{y}", "：主桁反力", line());
        break;
    }
}

// Here the load is the girder's share from the reaction table. The fourth part is the one that
// keeps a start and an end value along the girder, while the second and third have one value over
// the range; on the floor it is the third part that has the pair.
void alongLegend(ItemContent& out, int part, int effect) {
    switch (part) {
    case 0:
        legend(out, "x@_{ }", "：荷重載荷位置（m）");
        legend(out, "P@_{p}", "：荷重強度", force());
        break;
    case 3:
        legend(out, "Q@_{s}", "：載荷開始位置における荷重強度", line());
        legend(out, "Q@_{e}", "：載荷終了位置における荷重強度", line());
        legend(out, "R@_{A}", "：支点反力", force());
        break;
    default:
        legend(out, part == 1 ? "Q@_{w}" : "Q@_{x}", "：荷重強度", line());
        legend(out, "R@_{A}", "：支点反力", force());
        break;
    }
    partSymbolLegend(out, part, effect);
}

// The item words in one form.
struct Entry {
    int subsection;
    int effect;
    int member;
    int part;
    // Together with j this decides which headings are due: the subsection heading appears only
    // where both are 0.
    int counter;
    // Position of the entry within its member, also printed as its section number. It stays 0 for
    // the girder's moment and shear entry, which prints no number of its own.
    int j;
    // Must be tested before effect, member or part is used as an index; the builders rely on it
    // for the result arrays.
    bool valid;
};

// Turns the packed words into indices and checks their range once, so the builders need no bounds
// checks of their own on them. The total entry counts as valid.
Entry entryOf(const ItemWords& words, bool numbered) {
    const FreeLoadEntryWords w = UnpackFreeLoadEntry(words);
    Entry e{};
    e.subsection = w.subsection;
    e.effect = w.effect;
    e.member = w.member;
    e.part = w.part;
    e.counter = w.number;
    e.j = numbered ? w.memberNumber : 0;
    e.valid = e.effect >= 0 && e.effect <= 1 && e.member >= 0 && e.member < kMaxCheckMembers && e.part >= 0 &&
              e.part <= kTotalPart;
    return e;
}

// Without a document only the height is asked: the words of the heading do
// not change it.
void subtitle(ItemContent& out, const ItemContext& item, const char* text, int index) {
    out.subtitle(content::ItemSubtitleText(item, text, index));
    out.takeLines(kSpacedLine);
}

void spacedText(ItemContent& out, int margin, std::string text) {
    out.text(margin, std::move(text));
    out.takeLines(kSpacedLine);
}

const char* maxHeading(int effect) {
    return effect == 0 ? "任意荷重による最大曲げモーメント" : "任意荷重による最大せん断力";
}

void xMaxLine(ItemContent& out, const char* symbol, int effect) {
    legend(out, symbol, effect == 0 ? "：最大曲げモーメント発生位置（m）" : "：最大せん断力発生位置（m）");
    out.takeLines(kSpacedLine);
}

// Numbered heading, member caption and part heading of a part entry.
void partOpening(ItemContent& out, const ItemContext& item, const Entry& e, int check) {
    // Headings are written only where something new starts. The first entry of a subsection has
    // counter 0 and j 0 and gets all of them; the first entry of a later member has j 0 and gets
    // the caption and the part heading; an entry with j 1 gets only the part heading.
    if (e.counter == 0 && e.j == 0)
        subtitle(out, item, maxHeading(e.effect), e.subsection);
    // A check with a single member needs no caption to tell members apart.
    if (beam_check::memberCount(check) > 1 && e.j == 0) {
        std::string caption;
        FormatCheckedMemberCaption(caption, check, e.member, 0);
        spacedText(out, kPartMargin, caption);
    }
    std::string heading(ReportSectionNumber(e.j));
    heading += kPartTexts[e.part];
    spacedText(out, kPartMargin, std::move(heading));
}

// The sum over the parts: symbolically, numerically when more than one part
// adds, and its value. Deck plates carry the load share a on the sum.
void total(ItemContent& out, const Entry& e, const double* partTotal, double sum, bool deckPlates, double share) {
    const bool moment = e.effect == 0;
    std::string title(ReportSectionNumber(e.j));
    title += moment ? "）任意荷重による曲げモーメントの合計" : "）任意荷重によるせん断力の合計";
    spacedText(out, kPartMargin, std::move(title));
    std::string symbols = "@_{ }＝ ";
    std::string numbers = "＝ ";
    int parts = 0;
    // Parts without a contribution are left out of both strings. The two are built in the same
    // pass so that symbols and numbers keep the same order.
    for (int p = 0; p < kFreeLoadTypeCount; ++p) {
        if (!IsNonZero(partTotal[p]))
            continue;
        if (parts > 0) {
            symbols += "＋";
            numbers += "＋";
        } else if (deckPlates) {
            // The bracket opens with the first part that adds, because the share a multiplies the
            // whole sum and not just its last term.
            symbols += "(";
            numbers += "(";
        }
        symbols += kSumSymbols[e.effect][p];
        numbers += FormatRounded("%.3lf", partTotal[p]);
        ++parts;
    }
    if (deckPlates) {
        symbols += ")･a";
        numbers += ")･";
        numbers += FormatRounded("%.3lf", share);
    }
    const std::string unit = sectionUnit(e.effect, 0);
    legend(out, moment ? "M" : "S", symbols);
    // With a single part and no share, the numeric line would only repeat the value that follows.
    if (parts > 1)
        out.text(kTextColumn, numbers + " " + unit);
    std::string last = FormatRounded("＝ %.3lf", sum);
    last += " ";
    last += unit;
    out.text(kTextColumn, std::move(last));
}

// Pairs each part with its array, row width, count and total. The widths have to cover the highest
// field in kFloorTables: the third part reads field 9 and so needs rows of 10.
PartRows floorRows(const SFloorFreeLoadBlock& b, int part) {
    switch (part) {
    case 0: return {&b.pointRows[0][0], 3, b.pointCount, b.partSum[0]};
    case 1: return {&b.uniformRows[0][0], 8, b.uniformCount, b.partSum[1]};
    case 2: return {&b.varyingAcrossRows[0][0], 10, b.varyingAcrossCount, b.partSum[2]};
    default: return {&b.varyingAlongRows[0][0], 9, b.varyingAlongCount, b.partSum[3]};
    }
}

// The loads across the girders: uses count and reactionSum, while alongRows uses count2 and
// effectSum of the same block. Mixing the two sets would give a table a wrong row count or Σ.
PartRows reactionRows(const SGirderFreeLoadResult& b, int part) {
    switch (part) {
    case 0: return {&b.pointAcross[0][0], 4, b.count[0], b.reactionSum[0]};
    case 1: return {&b.uniformAcross[0][0], 5, b.count[1], b.reactionSum[1]};
    case 2: return {&b.varyingAcrossAcross[0][0], 5, b.count[2], b.reactionSum[2]};
    default: return {&b.varyingAlongAcross[0][0], 5, b.count[3], b.reactionSum[3]};
    }
}

PartRows alongRows(const SGirderFreeLoadResult& b, int part) {
    switch (part) {
    case 0: return {&b.pointAlong[0][0], 3, b.count2[0], b.effectSum[0]};
    case 1: return {&b.uniformAlong[0][0], 5, b.count2[1], b.effectSum[1]};
    case 2: return {&b.varyingAcrossAlong[0][0], 5, b.count2[2], b.effectSum[2]};
    default: return {&b.varyingAlongAlong[0][0], 6, b.count2[3], b.effectSum[3]};
    }
}

// Works on a copy, as the descriptions are constants shared by both effects. Only a null last
// heading is filled in: effect 1 with part 2 gives S_x, while a heading already set stays.
PartTable withPartSymbol(const PartTable& table, int part, int effect) {
    PartTable t = table;
    Column& last = t.column[t.columns - 1];
    if (last.symbol == nullptr)
        last.symbol = kTableSymbols[effect][part];
    return t;
}

void buildFloorFreeLoad(ItemContent& out, const ItemContext& item) {
    const Entry e = entryOf(item.words, true);
    // Nothing can be looked up for words out of range, but the section is still closed with them.
    if (!e.valid) {
        content::EndSection(out, item.words);
        return;
    }
    const SFloorFreeLoadBlock& block = g_FloorResults[e.effect].freeLoadBlocks[e.member];
    // Has to come before partOpening and the table lookups, which index by part.
    if (e.part == kTotalPart) {
        const bool deckPlates = g_CalcConditions.floorDeckSteel == 0;
        // The share a comes from the floor's load input, not from the result block, and is printed
        // only for deck plates.
        total(out, e, block.partSum, block.governingEffect, deckPlates, g_FreeLoads[kFloorCheck].loadShare);
        content::EndSection(out, item.words);
        return;
    }
    partOpening(out, item, e, kFloorCheck);
    out.figure(ContentFigure::FreeLoadAcross, item.check, FreeLoadNumbers{e.effect, e.member, e.part},
               kFigurePairLines);
    out.blank();
    xMaxLine(out, "x@_{max}　", e.effect);
    partTable(out, withPartSymbol(kFloorTables[e.part], e.part, e.effect), floorRows(block, e.part), e.effect, item.notation);
    out.blank();
    floorLegend(out, e.part, e.effect, item.notation);
    content::EndSection(out, item.words);
}

void buildGirderFreeReaction(ItemContent& out, const ItemContext& item) {
    const Entry e = entryOf(item.words, true);
    if (!e.valid) {
        content::EndSection(out, item.words);
        return;
    }
    const SGirderFreeLoadResult& block = g_GirderResults.effect[e.effect].freeLoads[e.member];
    if (e.part == kTotalPart) {
        // Although this is the reaction item, the total adds the moments or shears of the parts,
        // not the reactions. No share applies to a girder, so the 0.0 is never printed.
        total(out, e, block.effectSum, block.effectTotal, false, 0.0);
        content::EndSection(out, item.words);
        return;
    }
    partOpening(out, item, e, kGirderCheck);
    // First half of a part's pair of entries; the ｂ） heading of buildGirderFreeMomentShear belongs
    // under the same part heading.
    spacedText(out, kMargin, "ａ）最大主桁反力");
    // The governing girder comes from the result record: bounded to the
    // girders a structure can have before it names one.
    const int girder = std::clamp(block.girder, 0, kMaxGirders - 1);
    std::string sentence = "　　";
    sentence += ReportSectionNumber(girder);
    sentence += "本目の主桁に対して下図のように載荷したとき最大主桁反力が生じる";
    out.text(kMargin, std::move(sentence));
    out.figure(ContentFigure::FreeLoadReaction, item.check, FreeLoadNumbers{e.effect, e.member, e.part},
               e.part == 2 ? kShortReactionFigureLines : kReactionFigureLines);
    out.blank(2);
    partTable(out, kReactionTables[e.part], reactionRows(block, e.part), e.effect, item.notation);
    out.blank();
    reactionLegend(out, e.part, item.notation);
    content::EndSection(out, item.words);
}

void buildGirderFreeMomentShear(ItemContent& out, const ItemContext& item) {
    // Writes neither caption nor part heading, so it reads correctly only after the reaction entry
    // of the same effect, member and part. Unlike that entry, it returns without closing a section
    // when its words are out of range.
    const Entry e = entryOf(item.words, false);
    // The member's total is shown once, by the reaction entry.
    if (!e.valid || e.part == kTotalPart)
        return;
    const SGirderFreeLoadResult& block = g_GirderResults.effect[e.effect].freeLoads[e.member];
    spacedText(out, kMargin, e.effect == 0 ? "ｂ）最大曲げモーメント" : "ｂ）最大せん断力");
    out.figure(ContentFigure::FreeLoadAlong, item.check, FreeLoadNumbers{e.effect, e.member, e.part}, kFigurePairLines);
    out.blank();
    xMaxLine(out, "x@_{max}", e.effect);
    out.blank();
    partTable(out, withPartSymbol(kAlongTables[e.part], e.part, e.effect), alongRows(block, e.part), e.effect, item.notation);
    out.blank();
    alongLegend(out, e.part, e.effect);
    content::EndSection(out, item.words);
}

// The loads a check carries, listed once in its chapter; nothing at all
// without any.
void buildFreeLoadTable(ItemContent& out, const ItemContext& item) {
    const int check = item.check;
    // Guards the lookup in g_FreeLoads, since the check comes from the item and not from entryOf.
    if (check < 0 || check >= kLiveLoadCheckCount)
        return;
    const SFreeLoads& loads = g_FreeLoads[check];
    // A negative count is treated like an empty list. The test stands before the heading so that
    // no heading is left without a table.
    if (std::clamp(loads.count, 0, kMaxFreeLoads) == 0)
        return;
    // This item's words are read as a beam entry, not as a free load entry, and only the
    // subsection number is needed from them.
    subtitle(out, item, "任意荷重", UnpackBeamEntry(item.words).subsection);
    out.text(kMargin, free_load_grid::ImpactLine(loads, DeckPlateFloor(check)));
    out.table(kMargin, content::FreeLoadGridTable(check));
    content::EndSection(out, item.words);
}

} // namespace

std::span<const ContentBinding> FreeLoadContent() {
    // Static, so that the returned span stays valid after the call. The three listing items share
    // one builder, which tells them apart by the check in the item.
    static constexpr ContentBinding kBindings[] = {
        {ReportItem::FloorFreeLoadMomentShear, buildFloorFreeLoad},
        {ReportItem::MainGirderFreeReaction, buildGirderFreeReaction},
        {ReportItem::MainGirderFreeMomentShear, buildGirderFreeMomentShear},
        {ReportItem::FreeLoadTable, buildFreeLoadTable},
        {ReportItem::GirderSupportFreeLoadTable, buildFreeLoadTable},
        {ReportItem::PileReactionFreeLoadTable, buildFreeLoadTable},
    };
    return kBindings;
}
