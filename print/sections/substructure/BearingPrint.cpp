#include "print/sections/substructure/BearingPrint.h"

#include "print/sections/substructure/PileChapterPrintParts.h"
#include "print/sections/substructure/SubstructurePrintParts.h"

#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "engine/superstructure/NumericUtils.h"
#include "content/CheckedMemberCaption.h"
#include "print/sections/SharedPrintSections.h"
#include "content/ReportFormats.h"
#include "content/sections/BearingChoices.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

using namespace bearing_choices;
using namespace pile_print;
using substructure_print::sectionIndex;
using substructure_print::subsectionIndex;
using substructure_print::trailingBlank;

namespace {

constexpr const char* kNoValue = "----";

// The bearing kind; anything outside 0 to 10 prints as the entered capacity.
int formulaKind() {
    const int kind = GetDesignSelector(10);
    return kind >= 0 && kind < halvane::codes::kBearingDirectInput ? kind : halvane::codes::kBearingDirectInput;
}

const CellFormat kCellFormat{CPrintPage::FormatPrintValue, CPrintPage::FormatPrintAbsRange,
                             CPrintPage::FormatPrintValues2};

// The formula with numbers prints as printf does, without the rounding nudge.
[[gnu::format(printf, 1, 2)]] std::string plain(const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

bool applies(uint16_t kinds, uint16_t needed, int kind, uint16_t when) {
    return (kinds & K(kind)) != 0 && (needed & when) == needed;
}

// ---- formula rows ----
//
// A row's text is mark-up in segments split by "|", each drawn on its own
// (so a subscript never runs into the next segment); a segment
// "prefix[numerator/denominator]suffix" is a stacked fraction, and a row
// holding one takes two lines.

enum class FormulaOp : uint8_t {
    Line,   // a right-hand side at x12
    Join,   // appended to the line above
    Label,  // a caption at x8
};

struct FormulaRow {
    uint16_t kinds;
    uint16_t when;
    FormulaOp op;
    const char* text;
};

// clang-format off
constexpr FormulaRow kFormulas[] = {
    {K(0), kAlways, FormulaOp::Line, "＝ q_d`･A_p`＋U･L･f_s"},
    {K(0), kAlways, FormulaOp::Line, "＝ (1.3･C･N_c`＋"},
    {K(0), kTip0, FormulaOp::Join, "0.4･γ_1`･D･N_r`"},
    {K(0), kTip1, FormulaOp::Join, "0.6･γ_1`･r･N_r`"},
    {K(0), kAlways, FormulaOp::Join, "＋γ_2`･D_f`･N_q`)×A_p`＋U･L･f_s"},

    {K(1), kSi, FormulaOp::Line, "＝ 400･N･A_p`"},
    {K(1), kSi | kCohesive, FormulaOp::Join, "＋5･N_c`･A_c`"},
    {K(1), kSi | kSandy, FormulaOp::Join, "＋2･N_s`･A_s`"},
    {K(1), kConv, FormulaOp::Line, "＝ 40･N･A_p"},
    {K(1), kConv | kCohesive, FormulaOp::Join, "|＋[1/2]･N_c`･A_c"},
    {K(1), kConv | kSandy, FormulaOp::Join, "|＋[1/5]･N_s`･A_s"},

    {K(2), kBoth | kSi, FormulaOp::Line, "＝ 200･N･A_p`･γ＋(10･N_c`･A_c`＋2･N_s`･A_s`)･α･β"},
    {K(2), kBoth | kConv, FormulaOp::Line, "＝ 20･N･A_p`･γ＋(N_c`･A_c|＋[1/5]･N_s`･A_s`)･α･β"},
    {K(2), kSandyOnly | kSi, FormulaOp::Line, "＝ 200･N･A_p`･γ＋2･N_s`･A_s`･α･β"},
    {K(2), kSandyOnly | kConv, FormulaOp::Line, "＝ 20･N･A_p`･γ|＋[1/5]･N_s`･A_s`･α･β"},
    {K(2), kCohesiveOnly | kSi, FormulaOp::Line, "＝ 200･N･A_p`･γ＋10･N_c`･A_c`･α･β"},
    {K(2), kCohesiveOnly | kConv, FormulaOp::Line, "＝ 20･N･A_p`･γ＋N_c`･A_c`･α･β"},

    {K(3), kAlways, FormulaOp::Line, "＝ A_p`･q_d`＋α･R_t"},
    {K(3), kAlways, FormulaOp::Line, "＝ A_p`･q_d`＋α･C･U･L"},

    {K(4), kSi, FormulaOp::Line, "＝ 10･α･N･A_p`＋U･(L･f)"},
    {K(4), kSi, FormulaOp::Line, "＝ 10･α･N･A_p`＋U･(2･L･N_s`＋L･|[1/2]･q_u`)"},
    {K(4), kConv, FormulaOp::Line, "＝ α･N･A_p`＋U･(L･f)"},
    {K(4), kConv, FormulaOp::Line, "＝ α･N･A_p`＋U･(L･|[1/5]･N_s`＋L･|[1/2]･q_u`)"},

    {K(5), kSi, FormulaOp::Line, "＝ 10･K･N_a`･A_p`＋C･U･L"},
    {K(5), kConv, FormulaOp::Line, "＝ K･N_a`･A_p`＋C･U･L"},

    {K(6), kAlways, FormulaOp::Line, "＝ C･U･L"},

    {K(7, 10), kAlways, FormulaOp::Line, "＝ q_d`･A＋U･Σ(L･f)"},
    {K(7, 10), kBoth | kSi, FormulaOp::Label, "　ａ） N_c`：N値の場合"},
    {K(7, 10), kBoth | kSi, FormulaOp::Line, "＝ 200･α･N･A＋U･(10･β･N_c`･L_c`＋2･β･N_s`･L_s`)"},
    {K(7, 10), kBoth | kSi, FormulaOp::Label, "　ｂ） N_c`：粘着力の場合"},
    {K(7, 10), kBoth | kSi, FormulaOp::Line, "＝ 200･α･N･A＋U･(β･N_c`･L_c`＋2･β･N_s`･L_s`)"},
    {K(7, 10), kBoth | kConv, FormulaOp::Line, "＝ 20･α･N･A＋U･(β･N_c`･L_c|＋[1/5]･β･N_s`･L_s`)"},
    {K(7, 10), kSandyOnly | kSi, FormulaOp::Line, "＝ 200･α･N･A＋2･U･β･N_s`･L_s"},
    {K(7, 10), kSandyOnly | kConv, FormulaOp::Line, "＝ 20･α･N･A|＋[1/5]･U･β･N_s`･L_s"},
    {K(7, 10), kCohesiveOnly | kSi, FormulaOp::Label, "　ａ） N_c`：N値の場合"},
    {K(7, 10), kCohesiveOnly | kSi, FormulaOp::Line, "＝ 200･α･N･A＋U･(10･β･N_c`･L_c`)"},
    {K(7, 10), kCohesiveOnly | kSi, FormulaOp::Label, "　ｂ） N_c`：粘着力の場合"},
    {K(7, 10), kCohesiveOnly | kSi, FormulaOp::Line, "＝ 200･α･N･A＋U･(β･N_c`･L_c`)"},
    {K(7, 10), kCohesiveOnly | kConv, FormulaOp::Line, "＝ 20･α･N･A＋U･β･N_c`･L_c"},

    {K(8), kSi, FormulaOp::Line, "＝ 200･N･A＋10･(N_c`･A_c`|＋[1/5]･N_s`･A_s`)･α･β"},
    {K(8), kConv, FormulaOp::Line, "＝ 20･N･A＋(N_c`･A_c`|＋[1/5]･N_s`･A_s`)･α･β"},

    {K(9), kAlways, FormulaOp::Line, "＝ A･q_d`＋U･L･f_i`"},
};
// clang-format on

// Draws the segments of one row from x on the row starting at y; a row with
// a fraction draws its plain segments half a line down.
int drawSegments(PrintItemContext& c, int x, int y, std::string_view text, bool stacked) {
    while (!text.empty()) {
        const size_t bar = text.find('|');
        const std::string_view segment = text.substr(0, bar);
        text = bar == std::string_view::npos ? std::string_view() : text.substr(bar + 1);
        const size_t open = segment.find('[');
        const size_t slash = segment.find('/', open == std::string_view::npos ? 0 : open);
        const size_t close = segment.find(']', open == std::string_view::npos ? 0 : open);
        if (open == std::string_view::npos || slash == std::string_view::npos || close == std::string_view::npos ||
            slash > close) {
            x = markupAt(c, x, stacked ? y + c.page.LineHeight() / 2 : y, std::string(segment));
            continue;
        }
        const std::string prefix(segment.substr(0, open));
        const std::string numerator(segment.substr(open + 1, slash - open - 1));
        const std::string denominator(segment.substr(slash + 1, close - slash - 1));
        const std::string suffix(segment.substr(close + 1));
        int fy = y;
        c.page.PrintFraction(c.dc, &x, &fy, prefix.c_str(), numerator.c_str(), denominator.c_str(), suffix.c_str(), 0,
                             0, 0, 1);
    }
    return x;
}

void printFormulaLine(PrintItemContext& c, const std::string& text, bool first) {
    const bool stacked = text.find('[') != std::string::npos;
    if (first)
        markupAt(c, c.x8, stacked ? *c.y + c.page.LineHeight() / 2 : *c.y, "Q_u");
    drawSegments(c, c.x12, *c.y, text, stacked);
    c.page.AdvanceLines(c.y, stacked ? 2 : 1);
}

// ---- legend rows ----

enum class LegendOp : uint8_t {
    Symbol,    // symbol at x12, meaning at x16
    Note,      // a text at x16 alone
    Fraction,  // a fraction row at x16, two lines
    Chart,     // the kind-9 chart, 12 lines
};

enum class Value : uint8_t { None, Force, AreaLoad, UnitWeight, Coef0, Coef1, Coef2, PlainCoef0, TipN1, TipN2 };

struct LegendRow {
    uint16_t kinds;
    uint16_t when;
    LegendOp op;
    const char* symbol;
    const char* text = "";
    Value value = Value::None;
    const char* format = "";
};

constexpr const char* kE1 = "：施工条件による定数　　　";
constexpr const char* kE2 = "：杭の周面の条件による定数";
constexpr const char* kF1 = "：施工条件による定数　　　　";
constexpr const char* kF2 = "：くいの周面の条件による定数";
constexpr const char* kCoef42 = "（＝ %4.2lf）";
constexpr const char* kFactor = "：支持力係数　（＝ %5.1lf）";
constexpr LegendOp S = LegendOp::Symbol;
constexpr LegendOp N = LegendOp::Note;

// clang-format off
constexpr LegendRow kLegends[] = {
    {K(0), kAlways, S, "Q_u", "：極限支持力", Value::Force},
    {K(0), kAlways, S, "A_p", "：杭先端面積（m^2`）"},
    {K(0), kAlways, S, "q_d", "：杭先端の極限支持力", Value::AreaLoad},
    {K(0), kAlways, S, "U", "：杭周長（m）"},
    {K(0), kAlways, S, "L", "：周面摩擦力を考慮する層厚（m）"},
    {K(0), kAlways, S, "f_s", "：周面摩擦力", Value::AreaLoad},
    {K(0), kAlways, S, "C", "：粘着力", Value::AreaLoad},
    {K(0), kAlways, S, "γ_1", "：杭先端から下の単位体積重量", Value::UnitWeight},
    {K(0), kAlways, S, "γ_2", "：杭先端から上の単位体積重量", Value::UnitWeight},
    {K(0), kAlways, S, "D_f", "：地表面から杭先端までの深さ（m）"},
    {K(0), kTip1, S, "r", "：杭の半径（ r = 0.5･D ）（m）"},
    {K(0), kTip0, S, "D", "：杭幅（m）"},
    {K(0), kAlways, S, "N_c", "", Value::Coef0, kFactor},
    {K(0), kAlways, S, "N_r", "", Value::Coef1, kFactor},
    {K(0), kAlways, S, "N_q", "", Value::Coef2, kFactor},

    // Sandy lines before cohesive ones in kind 1, after them in kind 2.
    {K(1, 2), kAlways, S, "Q_u", "：極限支持力", Value::Force},
    {K(1, 2), kAlways, S, "N", "：杭先端Ｎ値"},
    {K(1, 2), kAlways, S, "A_p", "：杭先端面積（m^2`）"},
    {K(1), kSandy, S, "N_s", "：杭先端までの砂質土のＮ値の平均値"},
    {K(1, 2), kCohesive, S, "N_c", "：杭先端までの粘性土のＮ値の平均値"},
    {K(2), kSandy, S, "N_s", "：杭先端までの砂質土のＮ値の平均値"},
    {K(1), kSandy, S, "A_s", "：U･L_s`（m^2`）"},
    {K(1, 2), kCohesive, S, "A_c", "：U･L_c`（m^2`）"},
    {K(2), kSandy, S, "A_s", "：U･L_s`（m^2`）"},
    {K(1, 2), kAlways, S, "U", "：杭周長（m）"},
    {K(1), kSandy, S, "L_s", "：周面摩擦力を考慮する砂質土の層厚（m）"},
    {K(1, 2), kCohesive, S, "L_c", "：周面摩擦力を考慮する粘性土の層厚（m）"},
    {K(2), kSandy, S, "L_s", "：周面摩擦力を考慮する砂質土の層厚（m）"},
    {K(2), kAlways, S, "α", kE1, Value::Coef0, kCoef42},
    {K(2), kAlways, S, "β", kE2, Value::Coef1, kCoef42},
    {K(2), kAlways, S, "γ", kE1, Value::Coef2, kCoef42},

    {K(3), kAlways, S, "Q_u", "：極限支持力", Value::Force},
    {K(3), kAlways, S, "A_p", "：杭先端面積（m^2`）"},
    {K(3), kAlways, S, "q_d", "：杭先端の極限支持力", Value::AreaLoad},
    {K(3), kAlways, S, "C", "：粘着力", Value::AreaLoad},
    {K(3), kAlways, S, "U", "：杭周長（m）"},
    {K(3), kAlways, S, "L", "：周面摩擦力を考慮する層厚（m）"},
    {K(3), kAlways, S, "α", kE1, Value::Coef0, kCoef42},

    {K(4), kAlways, S, "Q_u", "：極限支持力", Value::Force},
    {K(4), kAlways, S, "A_p", "：杭先端面積（m^2`）"},
    {K(4), kAlways, S, "N", "：杭先端Ｎ値（N ≦ 50）"},
    {K(4), kAlways, S, "L", "：周面摩擦力を考慮する層厚（m）"},
    {K(4), kAlways, S, "f", "：周面摩擦力", Value::Force},
    {K(4), kAlways, S, "N_s", "：Ｎ値"},
    {K(4), kAlways, S, "q_u", "：一軸圧縮強度", Value::AreaLoad},
    {K(4), kAlways, S, "U", "：杭周長（m）"},
    {K(4), kAlways, S, "α", kE1, Value::Coef0, "（＝ %2.0lf）"},

    {K(5, 6), kAlways, S, "Q_u", "：極限支持力", Value::Force},
    {K(5), kAlways, S, "K", "：施工条件による定数（＝ %.0lf）", Value::PlainCoef0},
    {K(5), kAlways, S, "A_p", "：杭先端面積（m^2`）"},
    {K(5), kAlways, S, "N_a", "：杭先端Ｎ値"},
    {K(5, 6), kAlways, S, "C", "：粘着力", Value::AreaLoad},
    {K(5, 6), kAlways, S, "U", "：杭周長（m）"},
    {K(5, 6), kAlways, S, "L", "：周面摩擦力を考慮する層厚（m）"},

    {K(7, 10), kAlways, S, "Q_u", "：極限支持力", Value::Force},
    {K(7, 10), kAlways, S, "N", "：杭先端Ｎ値"},
    {K(7, 10), kPileTipN, LegendOp::Fraction, "", "N ＝ [N_1`＋N_2/2]（N ≦ 40）"},
    {K(7, 10), kPileTipN, S, "N_1", "：杭先端位置のＮ値", Value::TipN1, "（N_1` ＝ %2.0lf）"},
    {K(7, 10), kPileTipN, S, "N_2", "：杭先端から上方へ２m の範囲における平均Ｎ値", Value::TipN2, "（N_2` ＝ %2.0lf）"},
    {K(7, 10), kAlways, S, "A", "：杭先端面積（m^2`）"},
    {K(7, 10), kCohesive, S, "N_c", "：杭先端までの粘性土のＮ値の平均値"},
    {K(7, 10), kSandy, S, "N_s", "：杭先端までの砂質土のＮ値の平均値"},
    {K(7, 10), kAlways, S, "U", "：杭周長（m）"},
    {K(7, 10), kCohesive, S, "L_c", "：周面摩擦力を考慮する粘性土の層厚（m）"},
    {K(7, 10), kSandy, S, "L_s", "：周面摩擦力を考慮する砂質土の層厚（m）"},
    {K(7, 10), kAlways, S, "α", kE1, Value::Coef0, kCoef42},
    {K(7, 10), kAlways, S, "β", kE2, Value::Coef1, kCoef42},

    {K(8), kAlways, S, "Q_u", "：くいの極限支持力", Value::Force},
    {K(8), kAlways, S, "N", "：くいの先端地盤のＮ値"},
    {K(8), kAlways, S, "A", "：くいの先端面積（m^2`）"},
    {K(8), kCohesive, S, "N_c", "：くい先端までの粘性土層のＮ値の平均値"},
    {K(8), kCohesive, S, "A_c", "：U･l_c`（m^2`）"},
    {K(8), kSandy, S, "N_s", "：くい先端までの砂質土層のＮ値の平均値"},
    {K(8), kSandy, S, "A_s", "：U･l_s`（m^2`）"},
    {K(8), kAlways, S, "α", kF1, Value::Coef0, kCoef42},
    {K(8), kAlways, S, "β", kF2, Value::Coef1, kCoef42},
    {K(8), kAlways, S, "U", "：くいの周長（m）"},
    {K(8), kCohesive, S, "l_c", "：粘性土層中のくい長（m）"},
    {K(8), kSandy, S, "l_s", "：砂質土層中のくい長（m）"},

    {K(9), kAlways, S, "Q_u", "：極限支持力", Value::Force},
    {K(9), kAlways, S, "A", "：杭先端面積（m^2`）"},
    {K(9), kAlways, S, "q_d", "：杭先端の極限支持力", Value::AreaLoad},
    {K(9), kCohesive, N, "", "　・粘性土"},
    {K(9), kCohesive, N, "", "　　q_d` ＝ 3･q_u"},
    {K(9), kSandy, N, "", "　・砂質土"},
    {K(9), kSandy, LegendOp::Chart, ""},
    {K(9), kAlways, S, "q_u", "：一軸圧縮強度", Value::AreaLoad},
    {K(9), kAlways, S, "l", "：根入れ長（m）"},
    {K(9), kAlways, S, "N", "：杭先端地盤のＮ値（N ≦ 30）"},
    {K(9), kAlways, S, "f_i", "：周面摩擦力", Value::AreaLoad},
    {K(9), kCohesive | kSi, N, "", "　・粘性土（≦ 150 kN/m^2`）"},
    {K(9), kCohesive | kSi, N, "", "　　f_i` ＝ 10･N_c` または f_i` ＝ C"},
    {K(9), kCohesive | kConv, N, "", "　・粘性土（≦ 15 tf/m^2`）"},
    {K(9), kCohesive | kConv, N, "", "　　f_i` ＝ N_c` または f_i` ＝ C"},
    {K(9), kSandy | kSi, N, "", "　・砂質土（≦ 200 kN/m^2`）"},
    {K(9), kSandy | kSi, N, "", "　　f_i` ＝ 5･N_s"},
    {K(9), kSandy | kConv, N, "", "　・砂質土（≦ 20 tf/m^2`）"},
    {K(9), kSandy | kConv, N, "", "　　f_i` ＝ 0.5･N_s"},
    {K(9), kCohesive, S, "N_c", "：杭先端までの粘性土のＮ値の平均値"},
    {K(9), kSandy, S, "N_s", "：杭先端までの砂質土のＮ値の平均値"},
    {K(9), kAlways, S, "C", "：土の粘着力", Value::AreaLoad},
    {K(9), kAlways, S, "U", "：杭周長（m）"},
    {K(9), kAlways, S, "L", "：周面摩擦力を考慮する層厚（m）"},
};
// clang-format on

constexpr int kChartColumns = 70;
constexpr int kChartLines = 12;

// The explanation with what follows it: a bracketed unit, or a constant
// whose format is joined to the text before the value goes in.
std::string legendText(const LegendRow& row) {
    const double* coef = g_BearingFormula.coefficient;
    const std::string joined = std::string(row.text) + row.format;
    switch (row.value) {
    case Value::None: return row.text;
    case Value::Force: return joined + UnitLabelForce(1);
    case Value::AreaLoad: return joined + UnitLabelAreaLoad(1);
    case Value::UnitWeight: return joined + UnitLabelUnitWeight(1);
    case Value::Coef0: return CPrintPage::FormatPrintValue(joined.c_str(), coef[0]);
    case Value::Coef1: return CPrintPage::FormatPrintValue(joined.c_str(), coef[1]);
    case Value::Coef2: return CPrintPage::FormatPrintValue(joined.c_str(), coef[2]);
    case Value::TipN1: return CPrintPage::FormatPrintValue(joined.c_str(), g_SoilLayers.tipN1);
    case Value::TipN2: return CPrintPage::FormatPrintValue(joined.c_str(), g_SoilLayers.tipN2);
    // K as entered, without the small shift away from zero.
    case Value::PlainCoef0: return plain(row.text, coef[0]);
    }
    return row.text;
}

// The bearing result of member m of the current check; nullptr outside the
// checks and members.
const SPileBearingResult* bearingOf(int member) {
    const int k = pileIndex();
    if (k < 0 || member < 0 || member >= memberCount())
        return nullptr;
    return &g_PileBearingResults[k][member];
}

// Rows from a damaged or partial record never reach past the layers.
int rowCountOf(const SPileBearingResult& r) { return std::clamp(r.layerCount, 0, kMaxSoilLayers); }

} // namespace

// ---- items 503 and 504

void PrintSoilLayerTable(PrintItemContext& c, const int* words) {
    c.shared.PrintSectionTitle(c.dc, c.page, c.y, "土層データ", sectionIndex(words));
    c.page.AdvanceLines(c.y, 1);
    const SoilTable table = SoilTableOf(formulaKind());
    if (!table.columns.empty()) {
        std::vector<std::string> headers;
        for (SoilColumn column : table.columns)
            headers.push_back(SoilHeader(column, Markup::Print).name);
        for (SoilColumn column : table.columns)
            headers.push_back(SoilHeader(column, Markup::Print).symbol);
        for (SoilColumn column : table.columns)
            headers.push_back(SoilHeader(column, Markup::Print).unit);
        const int layers = std::clamp(g_SoilLayers.layerCount, 0, kMaxSoilLayers);
        std::vector<std::string> cells;
        for (int i = 0; i < layers; ++i) {
            for (SoilColumn column : table.columns)
                cells.push_back(SoilCell(column, i, kCellFormat));
        }
        c.shared.PrintValueTable(c.dc, c.page, c.x8, c.y, layers, headers, cells,
                                 static_cast<int>(table.columns.size()), table.layout, 3);
    }
    trailingBlank(c, words);
}

void PrintUltimateBearingFormula(PrintItemContext& c, const int* words) {
    c.shared.PrintSectionTitle(c.dc, c.page, c.y, "極限支持力", sectionIndex(words));
    c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, "支持力公式", subsectionIndex(words), 2);
    PrintBearingFormulaText(c);
    c.page.AdvanceLines(c.y, 1);
    PrintBearingLegend(c);
    trailingBlank(c, words);
}

void PrintBearingFormulaText(PrintItemContext& c) {
    const int kind = formulaKind();
    const uint16_t when = CurrentConditions();
    std::string pending;
    bool first = true;
    auto flush = [&] {
        if (pending.empty())
            return;
        printFormulaLine(c, pending, first);
        first = false;
        pending.clear();
    };
    for (const FormulaRow& row : kFormulas) {
        if (!applies(row.kinds, row.when, kind, when))
            continue;
        if (row.op == FormulaOp::Join) {
            pending += row.text;
            continue;
        }
        flush();
        if (row.op == FormulaOp::Line) {
            pending = row.text;
            continue;
        }
        markupAt(c, c.x8, *c.y, row.text);
        c.page.AdvanceLines(c.y, 1);
    }
    flush();
}

void PrintBearingLegend(PrintItemContext& c) {
    const int kind = formulaKind();
    const uint16_t when = CurrentConditions();
    for (const LegendRow& row : kLegends) {
        if (!applies(row.kinds, row.when, kind, when))
            continue;
        switch (row.op) {
        case LegendOp::Symbol: {
            int y = *c.y;
            c.page.PrintSubscriptText(c.dc, c.x12, &y, row.symbol, 0);
            markupAt(c, c.x16, *c.y, legendText(row));
            c.page.AdvanceLines(c.y, 1);
            break;
        }
        case LegendOp::Note:
            markupAt(c, c.x16, *c.y, row.text);
            c.page.AdvanceLines(c.y, 1);
            break;
        case LegendOp::Fraction:
            drawSegments(c, c.x16, *c.y, row.text, true);
            c.page.AdvanceLines(c.y, 2);
            break;
        case LegendOp::Chart: {
            const halvane::draw::Rect r = c.page.TakeTextRect(c.x16, c.y, kChartColumns, kChartLines);
            PrintBearingCapacityChart(c, r);
            break;
        }
        }
    }
}

void PrintBearingCapacityChart(PrintItemContext& c, const halvane::draw::Rect& r) {
    CPrintPage& p = c.page;
    const int u = p.MmToDeviceX(10);
    const int ox = r.left + p.MmToDeviceX(20);
    const int oy = r.top + p.MmToDeviceX(40);
    const int tick = p.MmToDeviceXReal(1.5);
    const int five = p.MmToDeviceX(5);

    p.DrawAxisArrow(c.dc, ox, oy, ox, oy - 3 * u);
    p.DrawAxisArrow(c.dc, ox, oy, ox + 4 * u, oy);
    p.DrawLine(c.dc, ox, oy, ox + 2 * u, oy - 2 * u);
    p.DrawLine(c.dc, ox + 2 * u, oy - 2 * u, ox + 4 * u, oy - 2 * u);
    const int dash[] = {p.MmToDeviceX(2), p.MmToDeviceX(2)};
    p.DrawDashedLine(c.dc, ox, oy - 2 * u, ox + 2 * u, oy - 2 * u, dash, 2);
    p.DrawDashedLine(c.dc, ox + 2 * u, oy, ox + 2 * u, oy - 2 * u, dash, 2);

    constexpr int kBelow = 0x20;
    constexpr int kLeft = 1;
    constexpr int kRight = 4;
    constexpr int kRightBelow = 0x24;
    p.PrintLabelAt(c.dc, ox, oy, "0", kBelow, 0);
    static constexpr const char* kAlong[] = {"5", "10", "15"};
    for (int i = 1; i <= 3; ++i) {
        p.DrawLine(c.dc, ox + i * u, oy, ox + i * u, oy - tick);
        p.PrintLabelAt(c.dc, ox + i * u, oy, kAlong[i - 1], kBelow, 0);
    }
    const bool si = g_UnitSystem == 1;
    static constexpr const char* kUpSi[] = {"50", "100"};
    static constexpr const char* kUpConv[] = {"5", "10"};
    for (int i = 1; i <= 2; ++i) {
        p.DrawLine(c.dc, ox, oy - i * u, ox + tick, oy - i * u);
        p.PrintLabelAt(c.dc, ox, oy - i * u, si ? kUpSi[i - 1] : kUpConv[i - 1], kLeft, 0);
    }
    const std::string unit = UnitLabelAreaLoad(0);
    p.PrintMarkupLabelAt(c.dc, ox, oy - 3 * u, unit.c_str(), kLeft, 0);
    p.PrintMarkupLabelAt(c.dc, ox, oy - 3 * u - five, "q_d`/N", kLeft, 0);
    p.PrintLabelAt(c.dc, ox + 4 * u, oy, "l/D", kRightBelow, 0);
    const int tx = ox + 5 * u;
    p.PrintLabelAt(c.dc, tx, oy - 3 * u, "ここに、", kRight, 0);
    p.PrintLabelAt(c.dc, tx, oy - 3 * u + five, "l：根入れ長（m）", kRight, 0);
    p.PrintLabelAt(c.dc, tx, oy - 2 * u, "D：地中連続壁の壁厚（m）", kRight, 0);
    p.PrintLabelAt(c.dc, tx, oy - 2 * u + five, "N：先端地盤のＮ値（N ≦ 30）", kRight, 0);
    constexpr int kCentred = 0;
    p.PrintLabelAt(c.dc, ox + 3 * u, oy + u, "地中連続壁の先端地盤の極限支持力度（砂質土）", kCentred, 0);
}

// ---- item 555

void PrintUltimateBearingCalc(PrintItemContext& c, const int* words) {
    const int subsection = LowHalf(words[0]);
    const int member = HighHalf(words[0]);
    if (bearingOf(member) == nullptr)
        return;
    // The section heading opens here when no formula section came before.
    if (subsection == 0 && member == 0)
        c.shared.PrintSectionTitle(c.dc, c.page, c.y, "極限支持力", HighHalf(words[1]));
    if (member == 0)
        c.shared.PrintSubsectionTitle(c.dc, c.page, c.y, "極限支持力", subsection, 2);
    if (memberCount() > 1) {
        std::string caption;
        FormatCheckedMemberCaption(caption, member, 1);
        c.page.PrintIndentedText(c.dc, c.y, caption, 2);
    }
    double sumA = 0.0;
    double sumB = 0.0;
    PrintSkinFrictionTable(c, member, sumA, sumB);
    PrintBearingFormulaText(c);
    PrintBearingFormulaValues(c, member, sumA, sumB);
    trailingBlank(c, words);
}

void PrintSkinFrictionTable(PrintItemContext& c, int member, double& sumA, double& sumB) {
    const SPileBearingResult* result = bearingOf(member);
    const int kind = formulaKind();
    if (result != nullptr && kind != halvane::codes::kBearingDirectInput) {
        const FrictionTable table = FrictionTableOf(kind, GetSoilKindMask(), Markup::Print);
        const int columns = static_cast<int>(table.columns.size());
        std::vector<std::string> headers;
        for (const FrictionColumn& column : table.columns)
            headers.push_back(column.name);
        for (const FrictionColumn& column : table.columns)
            headers.push_back(column.symbol);
        if (table.headerRows == 4) {
            for (const FrictionColumn& column : table.columns)
                headers.push_back(column.symbol2);
        }
        for (const FrictionColumn& column : table.columns)
            headers.push_back(column.unit);

        const int rows = rowCountOf(*result);
        std::vector<std::string> cells;
        for (int i = 0; i < rows; ++i) {
            const SPileBearingLayer& row = result->layers[i];
            for (const FrictionColumn& column : table.columns) {
                cells.push_back(FrictionCell(column, row, kCellFormat));
                if (column.sum == FrictionSum::A)
                    sumA += FrictionNumber(column.source, row);
                else if (column.sum == FrictionSum::B)
                    sumB += FrictionNumber(column.source, row);
            }
        }
        for (const FrictionColumn& column : table.columns)
            cells.push_back(column.sum == FrictionSum::A   ? FormatForceValue(sumA, 0)
                            : column.sum == FrictionSum::B ? FormatForceValue(sumB, 0)
                                                           : std::string());
        c.shared.PrintValueTable(c.dc, c.page, c.x8, c.y, rows + 1, headers, cells, columns, table.layout,
                                 table.headerRows);
    }
    c.page.AdvanceLines(c.y, 1);
}

void PrintBearingFormulaValues(PrintItemContext& c, int member, double sumA, double sumB) {
    const SPileBearingResult* result = bearingOf(member);
    if (result == nullptr)
        return;
    const int k = pileIndex();
    // Without layer rows there is no tip to put numbers to: the line is left out.
    const std::string numbers = BearingFormulaNumbers(*result, g_PileMembers[k][member], sumA, sumB, kCellFormat);
    if (!numbers.empty())
        c.page.PrintText(c.dc, c.x12, c.y, numbers, 1);

    // Check 5 without a solution has no capacity to show.
    const bool lacking = g_CurrentCheck == kCheckPile && result->status == kPileResultNoSolution;
    c.page.PrintText(c.dc, c.x12, c.y,
                     lacking ? std::string("＝ ") + kNoValue
                             : CPrintPage::FormatPrintValue(ReportFmtEqForce.Select(), result->ultimateCapacity),
                     1);
}
