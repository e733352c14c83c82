// Items 90 to 92 of the printed report: what the user's arbitrary loads do
// to each member of the floor system and the main girder, part by part
// (concentrated, uniform, varying in X, varying in Y) and summed.

#include "print/sections/superstructure/FreeLoadPrint.h"

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "print/figures/FigureSetup.h"
#include "print/figures/ReactionFigures.h"
#include "print/figures/SectionForceFigures.h"
#include "print/render/PrintPage.h"
#include "content/CheckedMemberCaption.h"
#include "print/sections/PrintItemTable.h"
#include "print/sections/SharedPrintSections.h"
#include "print/sections/superstructure/BeamPrintShared.h"
#include "print/sections/superstructure/LiveMomentShearPrint.h"
#include "content/ReportFormats.h"

#include <algorithm>
#include <cassert>
#include <string>

using namespace beam_print;
using load_table::Cell;
using load_table::Form;
using load_table::LegendLine;
using load_table::Unit;

namespace {

constexpr int kParts = kFreeLoadTypeCount;
// One past the last load part: an entry with this value prints the sum over the parts. It must
// never index the per-part tables, which hold only kParts elements, so each print function deals
// with it first.
constexpr int kTotalPart = 4;
constexpr int kFigureColumns = 35;

// The part number is the index here and in all tables and legends below: 0 concentrated, 1
// uniform, 2 varying in X, 3 varying in Y. Reordering one array means reordering them all.
constexpr const char* kPartNames[kParts] = {"）集中荷重分", "）等分布荷重分", "）Ｘ方向に変化する分布荷重分",
                                            "）Ｙ方向に変化する分布荷重分"};
// Written for the moment; printTotal swaps the first letter for an S when the entry is about
// shear.
constexpr const char* kPartSymbols[kParts] = {"M_p", "M_w", "M_x", "M_y"};
constexpr const char* kRange = "x_s`～x_e";

// The words of an arbitrary-load entry, bounded to the records.
struct Entry {
    int subsection = 0;
    int effect = 0;
    // Holds the whole second word. trailingBlank looks only at its low half; the high half is the
    // member.
    int blank = 0;
    int member = 0;
    int part = 0;
    // Position of the member within the list; 0 together with partCounter 0 marks the entry that
    // prints the subsection title.
    int counter = 0;
    // Running number of the part within its member, used for the printed numbering. It is separate
    // from part, which says what kind of load it is.
    int partCounter = 0;
    bool valid = false;
};

// Each word packs two 16-bit halves: a second word of 0x00030001 means member 3 with a blank line
// after the entry. Callers must test valid before they use effect, member or part as an index.
Entry entryOf(const int* words) {
    Entry e;
    e.subsection = LowHalf(words[0]);
    e.effect = HighHalf(words[0]);
    e.blank = words[1];
    e.member = HighHalf(words[1]);
    e.part = LowHalf(words[2]);
    e.counter = HighHalf(words[2]);
    e.partCounter = LowHalf(words[3]);
    // Part 4 passes because it is the total; effect may only be 0 for moment or 1 for shear.
    e.valid = e.effect >= 0 && e.effect <= 1 && e.member >= 0 && e.member < kMaxCheckMembers && e.part >= 0 &&
              e.part <= kTotalPart;
    return e;
}

// The texts passed in begin with the closing bracket that belongs behind the number.
std::string sectionNumbered(int index, const char* text) { return std::string(ReportSectionNumber(index)) + text; }

const char* maxTitle(int effect) {
    return effect == 0 ? "任意荷重による最大曲げモーメント" : "任意荷重による最大せん断力";
}

// Subsection title on the list's first entry, member caption on the
// member's first, then the part heading.
void partOpening(PrintItemContext& c, const Entry& e) {
    if (e.counter == 0 && e.partCounter == 0)
        c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, maxTitle(e.effect), e.subsection, 2);
    // With a single member the caption would distinguish nothing and is left out.
    if (e.partCounter == 0 && memberCount(g_CurrentCheck) >= 2) {
        std::string caption;
        FormatCheckedMemberCaption(caption, e.member, 0);
        c.page.PrintIndentedText(c.dc, c.y, caption, 2);
    }
    // The number comes from the counter and the name from the part, so a member without uniform
    // loads can still number its parts without a gap.
    c.page.PrintIndentedText(c.dc, c.y, sectionNumbered(e.partCounter, kPartNames[e.part]), 2);
}


// The sum over the non-zero parts: symbols, values (two or more parts) and
// the total. A deck-plate floor stores its total after the load share a, so
// the sum shows the share, or it would not add up to the total under it.
void printTotal(PrintItemContext& c, const Entry& e, const double* parts, double total, const double* share) {
    // Parts 12, 0, 3.5 and 0 with a total of 15.5 print as M_p＋M_x, then 12.000＋3.500, then
    // 15.500. With a share of 0.4 the first two lines become (M_p＋M_x)･a and (12.000＋3.500)･0.400,
    // and the stored total is 6.200.
    const bool moment = e.effect == 0;
    const std::string title = sectionNumbered(e.partCounter, moment ? "）任意荷重による曲げモーメントの合計"
                                                   : "）任意荷重によるせん断力の合計");
    c.page.PrintIndentedText(c.dc, c.y, title, 2);
    {
        int x = c.x12;
        // A copy of y, so that the sum printed at x16 starts on the same line as this symbol.
        int y = *c.y;
        c.page.PrintMarkupText(c.dc, &x, &y, moment ? "M" : "S", 0, 1, 0);
    }
    std::string symbols = "＝ ";
    std::string values = "＝ ";
    int set = 0;
    for (int p = 0; p < kParts; ++p) {
        if (IsNonZero(parts[p]) == 0)
            continue;
        // From the second printed part on a plus sign goes in front; before the first one only the
        // opening bracket is needed, and only with a share. The test uses set and not p because
        // leading parts may be zero and skipped.
        if (set > 0) {
            symbols += "`＋";
            values += "`＋";
        } else if (share != nullptr) {
            symbols += "(";
            values += "(";
        }
        std::string symbol = kPartSymbols[p];
        // Turns M_w into S_w, and likewise for the other parts.
        if (!moment)
            symbol[0] = 'S';
        symbols += symbol;
        values += CPrintPage::FormatPrintValue("%.3lf", parts[p]);
        ++set;
    }
    if (share != nullptr) {
        symbols += "`)･a";
        values += ")･" + CPrintPage::FormatPrintValue("%.3lf", *share);
    }
    std::string unit = " ";
    unit += moment ? UnitLabelMoment(0) : UnitLabelForce(0);
    int x = c.x16;
    c.page.PrintMarkupText(c.dc, &x, c.y, symbols.c_str(), 1, 1, 0);
    // With one part there is nothing to add up, so the total follows the symbols directly; without
    // a share the line of values would only repeat it.
    if (set >= 2) {
        const std::string line = values + unit;
        x = c.x16;
        c.page.PrintMarkupText(c.dc, &x, c.y, line.c_str(), 1, 1, 0);
    }
    // The total is the stored one, not a sum formed from the printed parts.
    const std::string last = CPrintPage::FormatPrintValue("＝ %.3lf", total) + unit;
    x = c.x16;
    c.page.PrintMarkupText(c.dc, &x, c.y, last.c_str(), 1, 1, 0);
    trailingBlank(c, e.blank);
}

// ---- item 90 ----

// clang-format off
constexpr load_table::Table kFloorTables[kParts] = {
    {43, 3, {{"x", Cell::X, 0}, {"P", Cell::Force, 1}, {"M_p", Cell::Result, 2}}},
    {41, 7, {{kRange, Cell::Range, 0}, {"q", Cell::Area, 2}, {"B", Cell::Metre, 3}, {"b", Cell::Metre, 4},
             {"Q", Cell::Line, 5}, {"R_A", Cell::Force, 6}, {"M_w", Cell::Result, 7}}},
    {42, 9, {{kRange, Cell::Range, 0}, {"q_s", Cell::Area, 2}, {"q_e", Cell::Area, 3}, {"B", Cell::Metre, 4},
             {"b", Cell::Metre, 5}, {"Q_s", Cell::Line, 6}, {"Q_e", Cell::Line, 7}, {"R_A", Cell::Force, 8},
             {"M_x", Cell::Result, 9}}},
    {42, 8, {{kRange, Cell::Range, 0}, {"q_s", Cell::Area, 2}, {"q_e", Cell::Area, 3}, {"B", Cell::Metre, 4},
             {"b", Cell::Metre, 5}, {"Q", Cell::Line, 6}, {"R_A", Cell::Force, 7}, {"M_y", Cell::Result, 8}}},
};
// Used by the floor and along-girder legends of the three distributed parts. Concentrated loads
// and the reactions across the girders have no R_A column.
constexpr LegendLine kSupport = {Form::Symbol, "R_A", "：支点反力", Unit::Force};
// The Result line has no text or fixed unit, because the same legend serves moment and shear;
// PrintLegend is told the effect for that.
constexpr LegendLine kFloorLegend0[] = {
    {Form::Symbol, "x", "：荷重載荷位置（m）", Unit::None}, {Form::Symbol, "P", "：荷重強度", Unit::Force},
    {Form::Result, "M_p", "", Unit::Result}};
// The load on one member uses the smaller of the member width B and the loaded width b. With q =
// 10 and b = 1.0, a width of 0.2 gives Q = 2, and a width of 2.0 gives Q = 10.
constexpr LegendLine kFloorLegend1[] = {
    {Form::Symbol, "q", "：荷重強度", Unit::Area}, {Form::Symbol, "B", "：材料幅（m）", Unit::None},
    {Form::Symbol, "b", "：奥行き方向載荷幅", Unit::None},
    {Form::Symbol, "Q", "：材料１本当たりの荷重強度", Unit::Line}, {Form::Text, "", "　B ≦ b　Q ＝ q･B", Unit::None},
    {Form::Text, "", "　B ＞ b　Q ＝ q･b", Unit::None}, kSupport, {Form::Result, "M_w", "", Unit::Result}};
// The strength changes along the member itself, so the start and end values stay separate as Q_s
// and Q_e.
constexpr LegendLine kFloorLegend2[] = {
    {Form::Symbol, "q_s", "：載荷開始位置における荷重強度", Unit::Area},
    {Form::Symbol, "q_e", "：載荷終了位置における荷重強度", Unit::Area},
    {Form::Symbol, "B", "：材料幅（m）", Unit::None}, {Form::Symbol, "b", "：奥行き方向載荷幅（m）", Unit::None},
    {Form::Symbol, "Q_s`,Q_e", "：材料１本当たりの荷重強度", Unit::Line},
    {Form::Text, "", "　B ≦ b　Q_s` ＝ q_s`･B　Q_e` ＝ q_e`･B", Unit::None},
    {Form::Text, "", "　B ＞ b　Q_s` ＝ q_s`･b　Q_e` ＝ q_e`･b", Unit::None}, kSupport,
    {Form::Result, "M_x", "", Unit::Result}};
// Here the strength changes across the member's width direction, so both end values go into one
// fraction and the member gets a single Q over the range.
constexpr LegendLine kFloorLegend3[] = {
    {Form::Symbol, "q_s", "：載荷開始位置における荷重強度", Unit::Area},
    {Form::Symbol, "q_e", "：載荷終了位置における荷重強度", Unit::Area},
    {Form::Symbol, "B", "：材料幅（m）", Unit::None}, {Form::Symbol, "b", "：奥行き方向載荷幅（m）", Unit::None},
    {Form::Symbol, "Q", "：材料１本当たりの荷重強度", Unit::Line},
    {Form::Fraction, "(q_s`＋q_e`)･B", "　B ≦ b　Q ＝ ", Unit::None},
    {Form::Fraction, "(q_s`＋q_e`)･b", "　B ＞ b　Q ＝ ", Unit::None}, kSupport,
    {Form::Result, "M_y", "", Unit::Result}};
// The legends differ in length, so spans are stored; the index is the same part number that picks
// the table.
constexpr std::span<const LegendLine> kFloorLegends[kParts] = {kFloorLegend0, kFloorLegend1, kFloorLegend2,
                                                               kFloorLegend3};

// ---- item 91: across the girders ----

constexpr load_table::Table kReactionTables[kParts] = {
    {43, 4, {{"x", Cell::X, 0}, {"p", Cell::Force, 1}, {"y", Cell::Metre, 2}, {"P_p", Cell::Force, 3}}},
    {41, 4, {{kRange, Cell::Range, 0}, {"q", Cell::Area, 2}, {"a", Cell::Metre, 3}, {"Q_w", Cell::Line, 4}}},
    {42, 4, {{kRange, Cell::Range, 0}, {"q_s", Cell::Area, 2}, {"q_e", Cell::Area, 3}, {"Q_x", Cell::Line, 4}}},
    {42, 4, {{kRange, Cell::Range, 0}, {"q", Cell::Area, 2}, {"a", Cell::Metre, 3}, {"Q_y", Cell::Line, 4}}},
};
// Q_w and Q_y are girder loads per metre, as the table heads them.
constexpr LegendLine kReactionLegend0[] = {
    {Form::Symbol, "x", "：荷重載荷位置（m）", Unit::None}, {Form::Symbol, "p", "：荷重強度", Unit::Force},
    {Form::Symbol, "y", "：縦距", Unit::None}, {Form::Symbol, "P_p", "：主桁反力", Unit::Force}};
// The area is in metres, so q per square metre times a gives a load per metre, the unit of Q_w.
constexpr LegendLine kReactionLegend1[] = {
    {Form::Symbol, "q", "：荷重強度", Unit::Area}, {Form::Symbol, "a", "：分布下の面積（m）", Unit::None},
    {Form::Symbol, "Q_w", "：主桁反力", Unit::Line}};
constexpr LegendLine kReactionLegend2[] = {
    {Form::Symbol, "q_s", "：載荷開始位置における荷重強度", Unit::Area},
    {Form::Symbol, "q_e", "：載荷終了位置における荷重強度", Unit::Area},
    {Form::Symbol, "Q_x", "：主桁反力", Unit::Line}};
constexpr LegendLine kReactionLegend3[] = {
    {Form::Symbol, "q", "：荷重強度", Unit::Area}, {Form::Symbol, "a", "：分布下の面積（m）", Unit::None},
    {Form::Symbol, "Q_y", "：主桁反力", Unit::Line}};
constexpr std::span<const LegendLine> kReactionLegends[kParts] = {kReactionLegend0, kReactionLegend1,
                                                                  kReactionLegend2, kReactionLegend3};

// ---- item 92: along the girder ----

constexpr load_table::Table kAlongTables[kParts] = {
    {43, 3, {{"x", Cell::X, 0}, {"P_p", Cell::Force, 1}, {"M_p", Cell::Result, 2}}},
    {41, 4, {{kRange, Cell::Range, 0}, {"Q_w", Cell::Line, 2}, {"R_A", Cell::Force, 3}, {"M_w", Cell::Result, 4}}},
    {42, 4, {{kRange, Cell::Range, 0}, {"Q_x", Cell::Line, 2}, {"R_A", Cell::Force, 3}, {"M_x", Cell::Result, 4}}},
    {42, 5, {{kRange, Cell::Range, 0}, {"Q_s", Cell::Line, 2}, {"Q_e", Cell::Line, 3}, {"R_A", Cell::Force, 4},
             {"M_y", Cell::Result, 5}}},
};
// P_p is the girder reaction of item 91, which acts on the girder as its load here. Q_w and Q_x
// below carry over in the same way, so the symbols of both items have to agree.
constexpr LegendLine kAlongLegend0[] = {
    {Form::Symbol, "x", "：荷重載荷位置（m）", Unit::None}, {Form::Symbol, "P_p", "：荷重強度", Unit::Force},
    {Form::Result, "M_p", "", Unit::Result}};
constexpr LegendLine kAlongLegend1[] = {
    {Form::Symbol, "Q_w", "：荷重強度", Unit::Line}, kSupport, {Form::Result, "M_w", "", Unit::Result}};
constexpr LegendLine kAlongLegend2[] = {
    {Form::Symbol, "Q_x", "：荷重強度", Unit::Line}, kSupport, {Form::Result, "M_x", "", Unit::Result}};
// Along the girder the load varying in Y is the one that changes over its range, so it needs a
// start and an end value, while the load varying in X is down to the single Q_x.
constexpr LegendLine kAlongLegend3[] = {
    {Form::Symbol, "Q_s", "：載荷開始位置における荷重強度", Unit::Line},
    {Form::Symbol, "Q_e", "：載荷終了位置における荷重強度", Unit::Line}, kSupport,
    {Form::Result, "M_y", "", Unit::Result}};
constexpr std::span<const LegendLine> kAlongLegends[kParts] = {kAlongLegend0, kAlongLegend1, kAlongLegend2,
                                                               kAlongLegend3};
// clang-format on

int rowsOf(int count) { return std::clamp(count, 0, kMaxFreeLoads); }

// A view of a two-dimensional array in the result records: row r starts at rows + r * stride. It
// owns nothing, and count is clamped so that it stays within kMaxFreeLoads.
struct PartRows {
    const double* rows;
    int stride;
    int count;
};

// The stride is the full row width and must match both the record and the table's column indexes.
// A range column reads two values, start and end, so the seven uniform columns need eight values
// and the last index is 7. The default case stands for part 3; the total must not get here.
PartRows floorRows(const SFloorFreeLoadBlock& b, int part) {
    switch (part) {
    case 0: return {&b.pointRows[0][0], 3, rowsOf(b.pointCount)};
    case 1: return {&b.uniformRows[0][0], 8, rowsOf(b.uniformCount)};
    case 2: return {&b.varyingAcrossRows[0][0], 10, rowsOf(b.varyingAcrossCount)};
    default: return {&b.varyingAlongRows[0][0], 9, rowsOf(b.varyingAlongCount)};
    }
}

// Rows across the girders are counted in count, those along the girder in count2, so the two
// functions must not swap them.
PartRows reactionRows(const SGirderFreeLoadResult& b, int part) {
    switch (part) {
    case 0: return {&b.pointAcross[0][0], 4, rowsOf(b.count[0])};
    case 1: return {&b.uniformAcross[0][0], 5, rowsOf(b.count[1])};
    case 2: return {&b.varyingAcrossAcross[0][0], 5, rowsOf(b.count[2])};
    default: return {&b.varyingAlongAcross[0][0], 5, rowsOf(b.count[3])};
    }
}

PartRows alongRows(const SGirderFreeLoadResult& b, int part) {
    switch (part) {
    case 0: return {&b.pointAlong[0][0], 3, rowsOf(b.count2[0])};
    case 1: return {&b.uniformAlong[0][0], 5, rowsOf(b.count2[1])};
    case 2: return {&b.varyingAcrossAlong[0][0], 5, rowsOf(b.count2[2])};
    default: return {&b.varyingAlongAlong[0][0], 6, rowsOf(b.count2[3])};
    }
}

// The part's table with its Σ, one blank line, the legend and the entry's
// trailing blank.
void tableAndLegend(PrintItemContext& c, const Entry& e, const load_table::Table& table, const PartRows& rows,
                    double sum, std::span<const LegendLine> legend) {
    // The sum is handed over from the record and not added up from the rows. The trailing blank
    // belongs to this step, so callers must not print another one.
    load_table::PrintLoadTable(c, c.x8, table, rows.rows, rows.stride, rows.count, sum, e.effect);
    c.page.AdvanceLines(c.y, 1);
    load_table::PrintLegend(c, legend, e.effect);
    trailingBlank(c, e.blank);
}

} // namespace

void FreeLoadPrint::PrintFloorFreeLoadMomentShear(PrintItemContext& c, const int* words) {
    const Entry e = entryOf(words);
    if (!e.valid)
        return;
    // Safe to index only after the valid test above; an invalid entry draws nothing at all.
    const SFloorFreeLoadBlock& block = g_FloorResults[e.effect].freeLoadBlocks[e.member];
    if (e.part == kTotalPart) {
        const bool deckPlates = g_CalcConditions.floorDeckSteel == 0;
        // Only a deck-plate floor passes its load share; null for other floors makes printTotal
        // leave out the bracket and the factor. Index 0 is the floor system.
        printTotal(c, e, block.partSum, block.governingEffect, deckPlates ? &g_FreeLoads[0].loadShare : nullptr);
        return;
    }
    partOpening(c, e);
    // The lambda holds block and e by reference, so it must run before this function returns. It
    // paints the load in the first rectangle and the force diagram in the second, using the device
    // and page it is given and not those of c.
    load_table::PrintFigurePair(c, "主桁直角方向",
                                [&](halvane::draw::Device& dc, CPrintPage& fp, const halvane::draw::Rect& load,
                                    const halvane::draw::Rect& force) {
                                    PaintFreeLoadBeam(dc, fp, load, block, e.part);
                                    PaintFreeSectionForce(dc, fp, force, block, e.part, e.effect);
                                });
    c.page.AdvanceLines(c.y, 1);
    load_table::PrintPositionLine(c, e.effect);
    tableAndLegend(c, e, kFloorTables[e.part], floorRows(block, e.part), block.partSum[e.part], kFloorLegends[e.part]);
}

void FreeLoadPrint::PrintMainGirderFreeReaction(PrintItemContext& c, const int* words) {
    const Entry e = entryOf(words);
    if (!e.valid)
        return;
    const SGirderFreeLoadResult& block = g_GirderResults.effect[e.effect].freeLoads[e.member];
    if (e.part == kTotalPart) {
        // Moment or shear of all parts is summed here, under item 91, although the tables of this
        // item list reactions. The parts come from effectSum, the same values that item 92 shows
        // as its table sums.
        printTotal(c, e, block.effectSum, block.effectTotal, nullptr);
        return;
    }
    partOpening(c, e);
    c.page.PrintText(c.dc, c.x8, c.y, "ａ）最大主桁反力", 2);
    // A girder index past the numbers prints none rather than another's.
    c.page.PrintText(c.dc, c.x8, c.y,
                     "　　" + std::string(ReportSectionNumber(block.girder)) +
                         "本目の主桁に対して下図のように載荷したとき最大主桁反力が生じる",
                     1);
    // The figure for the load varying in X takes 8 lines, the others 13. The space is taken from
    // the page before painting, and the label below uses the bottom edge of the rectangle.
    const auto rect = c.page.TakeTextRect(c.x12, c.y, kFigureColumns, e.part == 2 ? 8 : 13);
    {
        // The inner block ends the figure setup before the label and the table are printed through
        // the normal page.
        FigureSetup figure(c.dc);
        PaintFreeReactionLoad(c.dc, figure.page(), rect, block, e.part);
    }
    c.page.PrintLineLabel(c.dc, rect.left, rect.bottom, rect.right, rect.bottom, "主桁直角方向", 0x20, 0, 1);
    c.page.AdvanceLines(c.y, 2);
    // The sum under this table is that of the reactions, not the effectSum used for the total.
    tableAndLegend(c, e, kReactionTables[e.part], reactionRows(block, e.part), block.reactionSum[e.part],
                   kReactionLegends[e.part]);
}

void FreeLoadPrint::PrintMainGirderFreeMomentShear(PrintItemContext& c, const int* words) {
    const Entry e = entryOf(words);
    if (!e.valid)
        return;
    // The total is item 91's; the page list still counts the blank line
    // after this entry, so it is kept to stay in step with the page.
    if (e.part == kTotalPart) {
        trailingBlank(c, e.blank);
        return;
    }
    const SGirderFreeLoadResult& block = g_GirderResults.effect[e.effect].freeLoads[e.member];
    // Continues the lettering of item 91, which prints the part heading and ａ）, so this entry has
    // no title of its own and has to follow the matching one.
    c.page.PrintText(c.dc, c.x8, c.y, e.effect == 0 ? "ｂ）最大曲げモーメント" : "ｂ）最大せん断力", 2);
    load_table::PrintFigurePair(c, "主桁方向",
                                [&](halvane::draw::Device& dc, CPrintPage& fp, const halvane::draw::Rect& load,
                                    const halvane::draw::Rect& force) {
                                    PaintGirderDirFreeLoad(dc, fp, load, block, e.part);
                                    PaintGirderDirFreeSectionForce(dc, fp, force, block, e.part, e.effect);
                                });
    c.page.AdvanceLines(c.y, 1);
    load_table::PrintPositionLine(c, e.effect);
    c.page.AdvanceLines(c.y, 1);
    // The sum here is this part's moment or shear, which item 91 adds into its total.
    tableAndLegend(c, e, kAlongTables[e.part], alongRows(block, e.part), block.effectSum[e.part],
                   kAlongLegends[e.part]);
}

void RegisterFreeLoadPrint(PrintItemTable& table) {
    // The calls stand outside the asserts because assert vanishes under NDEBUG, and the
    // registration would vanish with it. The attribute silences the warning about known, which is
    // then never read.
    [[maybe_unused]] bool known =
        table.SetPrintFunction(ReportItem::FloorFreeLoadMomentShear, FreeLoadPrint::PrintFloorFreeLoadMomentShear);
    assert(known);
    known = table.SetPrintFunction(ReportItem::MainGirderFreeReaction, FreeLoadPrint::PrintMainGirderFreeReaction);
    assert(known);
    known = table.SetPrintFunction(ReportItem::MainGirderFreeMomentShear, FreeLoadPrint::PrintMainGirderFreeMomentShear);
    assert(known);
}
