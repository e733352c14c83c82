/*
 * Turns the design records and stored results of the pile check into report items. PileContent
 * pairs each item number with a builder, and a builder appends titles, legends and tables to the
 * item content it receives. The builders read shared global records and design selectors, where
 * selector 7 (one axis or both) decides which rows and tables appear. Results are read here, not
 * computed, so the pile calculation has to run first. The verdict and wording functions check the
 * member index before they touch a record, and fall back to "OUT", an empty text or the whole
 * member range.
 */
#include "content/sections/PileContent.h"

#include "content/CheckedMemberCaption.h"

#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/sections/PileEntryWords.h"
#include "content/sections/SharedContent.h"
#include "data/CheckState.h"
#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/Numeric.h"
#include "data/ProjectDocument.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "engine/CheckOutcome.h"
#include "engine/substructure/PileDesign.h"
#include "engine/superstructure/AllowableStress.h"
#include "platform/StringIds.h"
#include "platform/Text.h"

#include <span>
#include <string>
#include <vector>

namespace pile_report {

// The name is padded to eight cells rather than eight bytes, so the sizes after it line up whether
// or not the name holds wide characters. H and B print without decimals, t1 and t2 with one.
std::string memberCaption(const SMemberSection& s) {
    return PaddedToEightCells(ReportSectionName(s.shapeType)) +
           FormatPlain(" %4.0lf×%4.0lf×%4.1lf×%4.1lf", s.H, s.B, s.t1, s.t2);
}

} // namespace pile_report

using namespace pile_report;

// A bad index answers false here, but true in PileAxisLacksSolution: no reason can be given for a
// member that does not exist. The range test must stay ahead of axisResult, which bounds the axis
// but not the member.
bool PileAxisTooShort(int member, int axis) {
    if (member < 0 || member >= kMaxCheckMembers || g_CalcConditions.pileModel != 1)
        return false;
    const SPileAxisResult& r = axisResult(member, axis);
    // The positive beta keeps this cause apart from a missing characteristic value. The member
    // must also be marked as unsolved, so a poor denominator alone reports nothing.
    return lacksSolution(member) && r.beta > 0.0 && !FiniteLengthConstantsDefined(r.denominator);
}

// A member can be marked because of one axis only, so the mark is combined with this axis's own
// values. With one failed axis, the other still answers false and keeps its figures.
bool PileAxisLacksSolution(int member, int axis) {
    if (member < 0 || member >= kMaxCheckMembers)
        return true;
    // Written as "not greater than zero" so that a NaN beta counts as no solution too; "beta <=
    // 0.0" would let it through.
    return lacksSolution(member) && (!(axisResult(member, axis).beta > 0.0) || PileAxisTooShort(member, axis));
}

// The tests run from the broadest cause to the narrowest: no such member or no solution, then a
// bending stress beyond its formula, and last the ratio itself. The stored ratio is compared only
// when the earlier tests pass.
const char* PileRatioVerdictText(int member) {
    if (member < 0 || member >= kMaxCheckMembers || lacksSolution(member))
        return "OUT";
    // Without an allowable bending stress the ratio's bending term is no
    // answer: never within its limit.
    if (g_PileDesignResults[member].bendingBeyondFormula != 0)
        return "OUT";
    return IsInteractionRatioWithinLimit(stressOf(member).stressRatio) != 0 ? "OK" : "OUT";
}

// Compares the combined stress with entry 3 of the member's allowables. It does not look at
// bendingBeyondFormula, so a member can be "OUT" for its ratio and still "OK" here.
const char* PileLocalBucklingVerdictText(int member) {
    if (member < 0 || member >= kMaxCheckMembers || lacksSolution(member))
        return "OUT";
    return IsStressWithinLimit(stressOf(member).combinedStress, g_CheckAllowables[kCheckPile].allowable[member][3])
                   != 0
               ? "OK"
               : "OUT";
}

// A negative slot means no Euler strength was reached and gives an empty text, which
// PileRatioWords takes as the sign to look for its next cause.
std::string PileBucklingWords(int member) {
    if (member < 0 || member >= kMaxCheckMembers || lacksSolution(member))
        return {};
    const int slot = PileMemberEulerStrengthReached(member);
    if (slot < 0)
        return {};
    // Slot 2 amplifies the strong axis's bending when only that is checked.
    const char* axis = slot == 2 && g_CalcConditions.pileStressCheck == kBothAxes ? "z" : "y";
    // The axis letter completes the subscript opened in the first literal: slot 2 with both axes
    // designed gives "σ@_{c} ≧ σ@_{eaz}：座屈", and any other case ends in "eay".
    return std::string("σ@_{c} ≧ σ@_{ea") + axis + "}：座屈";
}

std::string PileRatioWords(int member) {
    if (member < 0 || member >= kMaxCheckMembers || lacksSolution(member))
        return {};
    // Buckling goes first: when a member has both causes, only the buckling words are returned.
    if (std::string words = PileBucklingWords(member); !words.empty())
        return words;
    if (g_PileDesignResults[member].bendingBeyondFormula != 0)
        return "l/b ＞ 30：σ@_{ba}の式の適用範囲外";
    return {};
}

namespace {

enum class ColumnAxis { Strong, Weak };

// The other axis a member holds is its weak one; its own radius is the
// strong axis's but on a section turned about its weak axis (an odd shape
// type), which the single-axis checks hold by its weak-axis values.
ColumnAxis columnAxis(const SMemberSection& s) {
    if (ColumnBucklesAboutOtherAxis(s) || s.shapeType % 2 != 0)
        return ColumnAxis::Weak;
    return ColumnAxis::Strong;
}

} // namespace

// A valid m makes first and last equal, so the loop does not run and the member's own axis names
// the text. Any other m, such as -1, covers the whole check: with three members, members 1 and 2
// are compared with member 0, and the first difference returns the least-radius wording.
// memberCount is at least 1, so member 0 can be read even when the stored count is 0.
std::string PileColumnAllowableText(int m) {
    const int first = validMember(m) ? m : 0;
    const int last = validMember(m) ? m : memberCount() - 1;
    const ColumnAxis axis = columnAxis(member(first));
    for (int i = first + 1; i <= last; ++i)
        if (columnAxis(member(i)) != axis)
            return "：最小断面二次半径による許容軸方向圧縮応力度";
    return axis == ColumnAxis::Weak ? "：弱軸周りの許容軸方向圧縮応力度" : "：強軸周りの許容軸方向圧縮応力度";
}

namespace {

using content::Field;
using content::ItemContent;
using content::StressTable;
using content::TableCell;

constexpr int kMargin = 8;
constexpr int kLegendMargin = 12;
constexpr int kSymbolColumn = 35;
constexpr int kValueColumn = 37;
constexpr int kAllowableLegendColumn = 19;
constexpr int kSteelGradeColumn2 = 18;
constexpr int kSteelGradeColumn3 = 19;
constexpr int kLegendColumn = 16;
constexpr int kSubtitleLines = 1;
constexpr content::TableLayout kPileSectionValues{content::TableFamily::Member, 11};
constexpr content::TableLayout kPileWeakAxisValues{content::TableFamily::Member, 19};
constexpr content::TableLayout kPileDimensions{content::TableFamily::Member, 1};
constexpr content::TableLayout kPileDimensionsBothAxes{content::TableFamily::Member, 21};

// One input line in three fixed columns. The builders pad the symbol's subscript with blanks, as
// in "h@_{  }", to keep the symbols equally wide.
void valueLine(ItemContent& out, const char* label, const char* symbol, const std::string& value) {
    out.legend({Field{kMargin, label}, Field{kSymbolColumn, symbol}, Field{kValueColumn, value}});
}

void buildTitle(ItemContent& out, const ItemContext&) {
    out.chapterTitle(content::ChapterTitleText(kCheckPile));
}

// With both axes designed, the horizontal load and the moment take two lines each, strong axis
// first, with the second values from the "Other" fields. Otherwise one line each is printed
// without an axis name.
void buildConditions(ItemContent& out, const ItemContext& item) {
    const SPileHeadConditions& c = g_PileConditions;
    out.sectionTitle("設計条件", UnpackPileEntry(ReportItem::PileConditions, item.words).section);
    out.blank();
    valueLine(out, "杭地上突出長", "h@_{  }", FormatRounded(ReportFmtEqLength, c.projection));
    valueLine(out, "杭頭鉛直力", "V@_{  }", FormatRounded(ReportFmtEqForce, c.verticalLoad));
    if (GetDesignSelector(7) == kBothAxes) {
        valueLine(out, "杭頭水平力　　　　（強軸）", "H@_{y }", FormatRounded(ReportFmtEqForce, c.horizontalLoad));
        valueLine(out, "　　　　　　　　　（弱軸）", "H@_{z }", FormatRounded(ReportFmtEqForce, c.horizontalLoadOther));
        valueLine(out, "杭頭曲げモーメント（強軸）", "M@_{y }", FormatRounded(ReportFmtEqMoment, c.moment));
        valueLine(out, "　　　　　　　　　（弱軸）", "M@_{z }", FormatRounded(ReportFmtEqMoment, c.momentOther));
    } else {
        valueLine(out, "杭頭水平力", "H@_{  }", FormatRounded(ReportFmtEqForce, c.horizontalLoad));
        valueLine(out, "杭頭曲げモーメント", "M@_{t }", FormatRounded(ReportFmtEqMoment, c.moment));
    }
    // The one flag chooses the sentence, the caption and the word list together, so that selector
    // 9 is read as a tip condition for a finite pile and as a head condition for a semi-infinite
    // one.
    const bool finite = GetDesignSelector(8) == kFinitePile;
    out.text(kMargin, finite ? "杭は、有限長の式で計算する。" : "杭は、半無限長の式で計算する。");
    // The order is fixed by selector 9, which indexes both lists directly: value 2 is the fixed
    // head that kHeadFixed stands for.
    static constexpr const char* kHead[] = {"基本型", "Mt=0", "固定"};
    static constexpr const char* kTip[] = {"自由", "ヒンジ", "固定"};
    // A condition outside the three (a damaged file) leaves its value empty
    // but keeps the line its count holds.
    const int b = GetDesignSelector(9);
    const char* condition = b >= 0 && b < 3 ? (finite ? kTip[b] : kHead[b]) : "";
    out.legend(kMargin, finite ? "杭先端条件" : "杭頭条件", kSymbolColumn, condition);
    content::EndSection(out, item.words);
}

// The span covers the full array, not just the members in use; the tables receive the count
// separately.
std::span<const SMemberSection> pileMembers() {
    return std::span<const SMemberSection>(g_CheckMembers[kCheckPile], kMaxCheckMembers);
}

// Area, radius of gyration, second moment and modulus about the strong
// axis, one row per member, then a blank line.
void addSectionTable(ItemContent& out, UnitNotation notation) {
    constexpr int kColumns = 4;
    // Three groups of kColumns entries: names, symbols and units. A new column needs an entry in
    // each group, one more value per row below, and a higher kColumns.
    const std::vector<std::string> headers = {
        "断面積", "断面2次半径", "断面2次ﾓｰﾒﾝﾄ", "断面係数", "A", "R", "I", "Z",
        UnitLabelSectionArea(0, notation), UnitLabelSectionLength(0), UnitLabelMomentOfInertia(0, notation), UnitLabelSectionModulus(0, notation)};
    const int count = memberCount();
    std::vector<TableCell> values;
    values.reserve(static_cast<size_t>(count * kColumns));
    for (int m = 0; m < count; ++m) {
        const SMemberSection& s = member(m);
        values.push_back({FormatSectionAreaValue(s.area, 0)});
        values.push_back({FormatSectionLengthValue(s.radiusOfGyration, 0)});
        // The factors 0.0001 and 0.001 are those from mm4 to cm4 and from mm3 to cm3. Area and
        // radius are passed on unscaled.
        values.push_back({FormatMomentOfInertiaValue(s.secondMoment * 0.0001, 0)});
        values.push_back({FormatSectionModulusValue(s.sectionModulus * 0.001, 0)});
    }
    out.table(kMargin, content::MemberTable(kPileSectionValues, headers, pileMembers(), count, values, kColumns));
    out.blank();
}

// The same about the weak axis, without the area.
void addWeakAxisTable(ItemContent& out, UnitNotation notation) {
    constexpr int kColumns = 3;
    const std::vector<std::string> headers = {
        "断面2次半径", "断面2次ﾓｰﾒﾝﾄ", "断面係数", "R", "I", "Z",
        UnitLabelSectionLength(0), UnitLabelMomentOfInertia(0, notation), UnitLabelSectionModulus(0, notation)};
    const int count = memberCount();
    std::vector<TableCell> values;
    values.reserve(static_cast<size_t>(count * kColumns));
    for (int m = 0; m < count; ++m) {
        const SMemberSection& s = member(m);
        values.push_back({FormatSectionLengthValue(s.radiusOfGyrationOther, 0)});
        values.push_back({FormatMomentOfInertiaValue(s.secondMomentOther * 0.0001, 0)});
        values.push_back({FormatSectionModulusValue(s.sectionModulusOther * 0.001, 0)});
    }
    out.table(kMargin, content::MemberTable(kPileWeakAxisValues, headers, pileMembers(), count, values, kColumns));
    out.blank();
}

// The subtitle index 0 here and 1 in buildAllowableStress number the two parts of one section, so
// the two items have to stay in this order.
void buildMembers(ItemContent& out, const ItemContext& item) {
    out.sectionTitle("部材", UnpackPileEntry(ReportItem::PileMembers, item.words).section);
    out.subtitle(content::SubtitleText(item, "諸元", 0));
    out.blank();
    if (GetDesignSelector(7) == kBothAxes) {
        out.text(kMargin, "・強軸周り");
        addSectionTable(out, item.notation);
        out.text(kMargin, "・弱軸周り");
        addWeakAxisTable(out, item.notation);
    } else {
        addSectionTable(out, item.notation);
    }
    // Needs no axis branch here, since the function reads selector 7 itself and widens its table.
    AddPileDimensionTable(out, kMargin, kCheckPile, item.notation);
    content::AddSectionDimensionLegend(out, kLegendMargin, kLegendColumn);
    content::EndSection(out, item.words);
}

// A null text marks a row whose wording depends on the members and is filled in when the legend is
// printed.
struct StressLegend {
    const char* symbol;
    const char* text;
};

constexpr StressLegend kBao{"σ@_{bao }", "：局部座屈を考慮しない許容曲げ圧縮応力度の上限値"};
constexpr StressLegend kEaz{"σ@_{eaz }", "：弱軸周りのオイラー座屈強度"};
constexpr StressLegend kCal{"σ@_{cal }", "：圧縮応力を受ける自由突出版の局部座屈に対する許容応力度"};
constexpr StressLegend kPairLegend[] = {{"σ@_{ca  }", "：許容軸方向圧縮応力度"}, {"σ@_{ba  }", "：許容曲げ圧縮応力度"}};
// The first row of each, the allowable axial stress, is named by the axis
// that made it; checked about the strong axis alone, its Euler strength is
// the strong axis's, which the bending it amplifies is about.
constexpr StressLegend kCaz{"σ@_{caz }", nullptr};
constexpr StressLegend kStrongLegend[] = {kCaz, kBao, {"σ@_{eay }", "：強軸周りのオイラー座屈強度"}, kCal};
constexpr StressLegend kBothLegend[] = {kCaz,
                                        kBao,
                                        {"σ@_{bagy}", "：局部座屈を考慮しない強軸周りの許容曲げ圧縮応力度"},
                                        {"σ@_{eay }", "：強軸周りのオイラー座屈強度"},
                                        kEaz,
                                        kCal};

// No section title: the allowable stresses continue the member section.
void buildAllowableStress(ItemContent& out, const ItemContext& item) {
    out.subtitle(content::SubtitleText(item, "許容応力度", 1));
    out.blank(kSubtitleLines);
    const bool computed = GetDesignSelector(5) != 0;
    const int mode = GetDesignSelector(7);
    // Buckling lengths, and the steel grade legend at the end, are printed only when selector 5 is
    // not zero; the tables receive the same flag.
    if (computed)
        content::AddBucklingLengths(out, item.check, kMargin);
    std::span<const StressLegend> legend;
    // Each mode pairs its tables with the legend that explains their symbols, so a change to one
    // side has to be matched on the other. Both axes need two tables, the strong axis alone one,
    // and any remaining mode falls to the σca and σba pair.
    if (mode == kBothAxes) {
        content::AddAllowableStressTable(out, item.check, kMargin, StressTable::PileBending, computed, item.notation);
        content::AddAllowableStressTable(out, item.check, kMargin, StressTable::PileEuler, computed, item.notation);
        legend = kBothLegend;
    } else if (mode == 1) {
        content::AddAllowableStressTable(out, item.check, kMargin, StressTable::PileAxial, computed, item.notation);
        legend = kStrongLegend;
    } else {
        // σca and σba: the pile's pair.
        content::AddAllowableStressTable(out, item.check, kMargin, StressTable::Pair, computed, item.notation, 1);
        legend = kPairLegend;
    }
    const std::string unit = UnitLabelStress(1, item.notation);
    // The -1 asks for the wording of all members together, because one legend serves the whole
    // table. The unit is appended to each row.
    for (const StressLegend& l : legend)
        out.legend(kLegendMargin, l.symbol, kAllowableLegendColumn,
                   (l.text ? std::string(l.text) : PileColumnAllowableText(-1)) + unit);
    if (computed)
        content::AddSteelGradeLegend(out, kLegendMargin, kSteelGradeColumn2, kSteelGradeColumn3);
    content::EndSection(out, item.words);
}

// A supporting pile: its head conditions, then the forces at its tip; the
// arithmetic keeps its decimals in both unit systems.
void buildTipForces(ItemContent& out, const ItemContext& item) {
    const SPileHeadConditions& c = g_PileConditions;
    const int section = UnpackPileEntry(ReportItem::PileTipForces, item.words).section;
    out.sectionTitle("設計条件", section);
    out.blank();
    valueLine(out, "杭地上突出長", "h@_{  }", FormatRounded(ReportFmtEqLength, c.projection));
    valueLine(out, "杭頭鉛直力", "V@_{  }", FormatRounded(ReportFmtEqForce, c.verticalLoad));
    valueLine(out, "杭頭水平力", "H@_{  }", FormatRounded(ReportFmtEqForce, c.horizontalLoad));
    valueLine(out, "杭頭曲げモーメント", "M@_{t }", FormatRounded(ReportFmtEqMoment, c.moment));
    out.blank();
    out.sectionTitle("支持杭先端の作用力", section + 1);
    out.blank();
    valueLine(out, "鉛直力", "V@_{  }", FormatRounded(ReportFmtEqForce, c.verticalLoad));
    valueLine(out, "水平力", "H@_{  }", FormatRounded(ReportFmtEqForce, c.horizontalLoad));
    valueLine(out, "曲げモーメント", "M@_{  }", "＝  H×h ＋ M@_{t}");
    // Under the value column.
    const std::string indent(kValueColumn - kMargin, ' ');
    // Shows the sum with its numbers: H 10, h 2 and M 5 print as 10.00×2.000 ＋ 5.00. The result on
    // the next line is the stored tip moment of member 0, axis block 0, not a sum made here, so it
    // agrees only while the results belong to these conditions.
    out.text(kMargin, indent + FormatPlain("@_{ }＝  %.2lf×%.3lf ＋ %.2lf", c.horizontalLoad, c.projection, c.moment));
    out.text(kMargin, indent + FormatPlain("@_{ }＝  %.2lf ", g_PileDesignResults[0].axis[0].tipMoment) +
                          UnitLabelMoment(0));
    // The page list counts the blank line it asks for after the item.
    content::EndSection(out, item.words);
}

void buildNothing(ItemContent&, const ItemContext&) {}

} // namespace

// Serves two checks, hence the explicit check number in place of the pile helpers. The early
// return also guards the index into g_PileMembers, which counts from the embedment check.
void AddPileDimensionTable(content::ItemContent& out, int margin, int check, UnitNotation notation) {
    if (check != kCheckEmbedment && check != kCheckPile)
        return;
    const bool bothAxes = GetDesignSelector(7) == kBothAxes;
    const bool round = IsTipRectangleUnused() != 0;
    const std::string length = UnitLabelSectionLength(0);
    const std::string area = UnitLabelSectionArea(0, notation);
    std::vector<std::string> headers;
    if (bothAxes) {
        headers = {round ? "強軸杭の直径" : "強軸杭幅", round ? "弱軸杭の直径" : "弱軸杭幅", "杭先端面積", "杭周長",
                   "D", "D", "A@_{p}", "U",
                   length, length, area, length};
    } else {
        headers = {round ? "杭の直径" : "杭幅", "杭先端面積", "杭周長", "D", "A@_{p}", "U", length, area, length};
    }
    // Stored in mm and mm2; conventional units show cm and cm2.
    const bool si = g_UnitSystem == 1;
    // A width of 300 mm prints as 300 in SI and as 30.0, in cm, otherwise. Areas cannot use this
    // helper, as their factor is 0.01: 70000 mm2 becomes 700.00 cm2.
    auto len = [si](const char* siFormat, const char* cmFormat, double mm) {
        return si ? FormatRounded(siFormat, mm) : FormatRounded(cmFormat, mm * 0.1);
    };
    // The lower bound is 0, unlike memberCount's 1, so a check without members gives a table
    // without rows.
    const int count = std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers);
    // Has to equal both the values pushed per member and a third of the headers: 4 with 12
    // headers, or 3 with 9.
    const int columns = bothAxes ? 4 : 3;
    std::vector<TableCell> values;
    values.reserve(static_cast<size_t>(count * columns));
    for (int m = 0; m < count; ++m) {
        const SPileMember& pile = g_PileMembers[check - kCheckEmbedment][m];
        values.push_back({len("%4.0lf", "%5.1lf", pile.pileWidth)});
        if (bothAxes)
            values.push_back({len("%4.0lf", "%5.1lf", pile.pileWidthOther)});
        values.push_back({si ? FormatRounded("%7.0lf", pile.tipArea) : FormatRounded("%10.2lf", pile.tipArea * 0.01)});
        values.push_back({len("%5.0lf", "%6.1lf", pile.perimeter)});
    }
    out.table(margin, content::MemberTable(bothAxes ? kPileDimensionsBothAxes : kPileDimensions, headers,
                                           std::span<const SMemberSection>(g_CheckMembers[check], kMaxCheckMembers),
                                           count, values, columns));
    out.blank();
}

// The table is static because the returned span only points at it; a local array would be gone
// when the caller reads it.
std::span<const ContentBinding> PileContent() {
    static constexpr ContentBinding kBindings[] = {
        {ReportItem::PileTitle, buildTitle},
        {ReportItem::PileConditions, buildConditions},
        {ReportItem::PileMembers, buildMembers},
        {ReportItem::PileAllowableStress, buildAllowableStress},
        {ReportItem::PileTipForces, buildTipForces},
        // The page list puts the per-member bearing calculations here.
        {ReportItem::PileBearingCalcPlaceholder, buildNothing},
    };
    return kBindings;
}
