// The formula and the symbol legend of the twelve bearing formula kinds, as
// one table of rows: each row names the kinds it belongs to and the unit
// system, soil kinds, tip shape or chapter it needs, and one routine adds
// the rows that apply. A kind's texts differ only in these rows.

#include "content/sections/BearingTexts.h"

#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/sections/BearingChoices.h"

#include "data/CheckState.h"
#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"

#include <cstdint>
#include <string>

using namespace bearing_choices;
namespace codes = halvane::codes;

namespace {

// Names the two halves of kTexts. One call of addRows prints one half, so a row tagged with the
// wrong part never shows up where it was meant to.
enum class Part : uint8_t { Formula, Legend };

// How addRows treats a row's text. Equation and Join only build up a pending formula, while the
// other operations write to the output at once, after that pending formula has been written out.
enum class Op : uint8_t {
    Equation,   // a formula block at the row's margin
    Join,       // appended to the formula block above
    Text,       // a text line at the row's margin
    Blank,      // blank lines, as many as the margin says
    Legend,     // symbol at margin 12, description (and value) at column 16
    Chart,      // the bearing-capacity chart
};

// What follows a legend description directly.
enum class Value : uint8_t { None, Force, AreaLoad, UnitWeight, Coef0, Coef1, Coef2, PlainCoef0, TipN1, TipN2 };

// One conditional line of the table. It applies when its part matches, when kinds contains the bit
// of the current kind and when all bits of when hold. The table fills it by position, so the field
// order must not change without rewriting the rows, and rows without a value can stop after text
// thanks to the defaults.
struct TextRow {
    Part part;
    // Alternatives: one matching bit is enough, so a row marked kMeyerhof | kOldRoadEarthwork
    // serves either kind.
    uint16_t kinds;
    // Requirements: every bit must hold, the opposite of kinds. kSandy | kSi means sand and SI
    // units together, not one of the two.
    uint16_t when;
    Op op;
    // A column for Equation and Text, but a number of lines for Blank. Join, Legend and Chart do
    // not read it, which is why the legend rows carry 0.
    int margin;
    const char* text;               // formula, text line or legend symbol
    const char* description = "";  // legend description
    Value value = Value::None;
    // Needs exactly one floating-point conversion, because legendValue hands it a single double.
    // It is read only for Coef0 to Coef2, TipN1 and TipN2.
    const char* format = "";        // of a coefficient or N value
};

// Each formula kind's bit in TextRow::kinds. The 2003 expressway standard
// writes the road-earthwork formula: one set of rows serves both.
constexpr uint16_t kTerzaghi = K(codes::kBearingTerzaghi);
constexpr uint16_t kMeyerhof = K(codes::kBearingMeyerhof);
constexpr uint16_t kOldRoadEarthwork = K(codes::kBearingOldRoadEarthwork);
constexpr uint16_t kExpressway = K(codes::kBearingExpressway);
constexpr uint16_t kSewerage = K(codes::kBearingSewerage);
constexpr uint16_t kHighwayEndBearing = K(codes::kBearingHighwayEndBearing);
constexpr uint16_t kHighwayFriction = K(codes::kBearingHighwayFriction);
constexpr uint16_t kRoadEarthwork = K(codes::kBearingRoadEarthwork) | K(codes::kBearingExpressway2003);
constexpr uint16_t kHighway1998 = K(codes::kBearingHighway1998);
constexpr uint16_t kColumnWall = K(codes::kBearingColumnWall);

// F and L keep the table rows short enough to compare by eye.
constexpr Part F = Part::Formula;
constexpr Part L = Part::Legend;
constexpr int kM = 8;
constexpr int kLegendMargin = 12;
constexpr int kLegendColumn = 16;
// Shared by the α, β and γ rows that show two decimals: a coefficient of 0.8 reads "（＝ 0.80）".
constexpr const char* kCoef42 = "（＝ %4.2lf）";

// clang-format off
constexpr TextRow kTexts[] = {
    // ---- formulas ----
    {F, kTerzaghi, kAlways, Op::Equation, kM, "Q@_{u } ＝ q@_{d}･A@_{p}＋U･L･f@_{s}"},
    {F, kTerzaghi, kAlways, Op::Equation, kM, " @_{  } ＝ (1.3･C･N@_{c}＋"},
    {F, kTerzaghi, kTip0, Op::Join, kM, "0.4･γ@_{1}･D･N@_{r}"},
    {F, kTerzaghi, kTip1, Op::Join, kM, "0.6･γ@_{1}･r･N@_{r}"},
    {F, kTerzaghi, kAlways, Op::Join, kM, "＋γ@_{2}･D@_{f}･N@_{q})×A@_{p}＋U･L･f@_{s}"},

    {F, kMeyerhof, kSi, Op::Equation, kM, "Q@_{u } ＝ 400･N･A@_{p}"},
    {F, kMeyerhof, kSi | kCohesive, Op::Join, kM, "＋5･N@_{c}･A@_{c}"},
    {F, kMeyerhof, kSi | kSandy, Op::Join, kM, "＋2･N@_{s}･A@_{s}"},
    {F, kMeyerhof, kConv, Op::Equation, kM, "Q@_{u } ＝ 40･N･A@_{p}"},
    {F, kMeyerhof, kConv | kCohesive, Op::Equation, kM, " @_{  }  ＋@frac{1}{2}･N@_{c}･A@_{c}"},
    {F, kMeyerhof, kConv | kSandy, Op::Equation, kM, " @_{  }  ＋@frac{1}{5}･N@_{s}･A@_{s}"},
    {F, kMeyerhof, kConv, Op::Blank, 2, ""},

    {F, kOldRoadEarthwork, kBoth | kSi, Op::Equation, kM, "Q@_{u } ＝ 200･N･A@_{p}･γ＋(10･N@_{c}･A@_{c}＋2･N@_{s}･A@_{s})･α･β"},
    {F, kOldRoadEarthwork, kBoth | kConv, Op::Equation, kM, "Q@_{u } ＝ 20･N･A@_{p}･γ＋(N@_{c}･A@_{c}"},
    {F, kOldRoadEarthwork, kBoth | kConv, Op::Equation, kM, " @_{  }   ＋@frac{1}{5}･N@_{s}･A@_{s})･α･β"},
    {F, kOldRoadEarthwork, kSandyOnly | kSi, Op::Equation, kM, "Q@_{u } ＝ 200･N･A@_{p}･γ＋2･N@_{s}･A@_{s}･α･β"},
    {F, kOldRoadEarthwork, kSandyOnly | kConv, Op::Equation, kM, "Q@_{u } ＝ 20･N･A@_{p}･γ"},
    {F, kOldRoadEarthwork, kSandyOnly | kConv, Op::Equation, kM, " @_{  }   ＋@frac{1}{5}･N@_{s}･A@_{s}･α･β"},
    {F, kOldRoadEarthwork, kCohesiveOnly | kSi, Op::Equation, kM, "Q@_{u } ＝ 200･N･A@_{p}･γ＋10･N@_{c}･A@_{c}･α･β"},
    {F, kOldRoadEarthwork, kCohesiveOnly | kConv, Op::Equation, kM, "Q@_{u } ＝ 20･N･A@_{p}･γ＋N@_{c}･A@_{c}･α･β"},

    {F, kExpressway, kAlways, Op::Equation, kM, "Q@_{u } ＝ A@_{p}･q@_{d}＋α･R@_{t} "},
    {F, kExpressway, kAlways, Op::Equation, kM, " @_{  } ＝ A@_{p}･q@_{d}＋α･C･U･L"},

    {F, kSewerage, kSi, Op::Equation, kM, "Q@_{u } ＝ 10･α･N･A@_{p}＋U･(L･f)"},
    {F, kSewerage, kSi, Op::Equation, kM, " @_{  } ＝ 10･α･N･A@_{p}＋U･(2･L･N@_{s}＋L･@frac{1}{2}･q@_{u})"},
    {F, kSewerage, kConv, Op::Equation, kM, "Q@_{u } ＝ α･N･A@_{p}＋U･(L･f)"},
    {F, kSewerage, kConv, Op::Equation, 12, " @_{  } ＝ α･N･A@_{p}＋U･(L･@frac{1}{5}･N@_{s}＋L･"},
    {F, kSewerage, kConv, Op::Equation, 12, " @_{  }    @frac{1}{2}･q@_{u})"},

    {F, kHighwayEndBearing, kSi, Op::Equation, kM, "Q@_{u } ＝ 10･K･N@_{a}･A@_{p}＋C･U･L"},
    {F, kHighwayEndBearing, kConv, Op::Equation, kM, "Q@_{u } ＝ K･N@_{a}･A@_{p}＋C･U･L"},

    {F, kHighwayFriction, kAlways, Op::Equation, kM, "Q@_{u } ＝ C･U･L"},

    {F, kRoadEarthwork, kAlways, Op::Equation, kM, "Q@_{u } ＝ q@_{d}･A＋U･Σ(L･f)"},
    // SI writes the cohesive term for N_c from the N value and from the
    // cohesion, each under its caption, with or without sandy layers.
    {F, kRoadEarthwork, kCohesive | kSi, Op::Text, kM, "　ａ） N@_{c}：N値の場合"},
    {F, kRoadEarthwork, kBoth | kSi, Op::Equation, kM, " @_{  } ＝ 200･α･N･A＋U･(10･β･N@_{c}･L@_{c}＋2･β･N@_{s}･L@_{s})"},
    {F, kRoadEarthwork, kCohesiveOnly | kSi, Op::Equation, kM, " @_{  } ＝ 200･α･N･A＋U･(10･β･N@_{c}･L@_{c})"},
    {F, kRoadEarthwork, kCohesive | kSi, Op::Text, kM, "　ｂ） N@_{c}：粘着力の場合"},
    {F, kRoadEarthwork, kBoth | kSi, Op::Equation, kM, " @_{  } ＝ 200･α･N･A＋U･(β･N@_{c}･L@_{c}＋2･β･N@_{s}･L@_{s})"},
    {F, kRoadEarthwork, kCohesiveOnly | kSi, Op::Equation, kM, " @_{  } ＝ 200･α･N･A＋U･(β･N@_{c}･L@_{c})"},
    {F, kRoadEarthwork, kBoth | kConv, Op::Equation, kM, " @_{  } ＝ 20･α･N･A＋U･(β･N@_{c}･L@_{c}＋@frac{1}{5}･β･N@_{s}･L@_{s})"},
    {F, kRoadEarthwork, kSandyOnly | kSi, Op::Equation, kM, " @_{  } ＝ 200･α･N･A＋2･U･β･N@_{s}･L@_{s}"},
    {F, kRoadEarthwork, kSandyOnly | kConv, Op::Equation, kM, " @_{  } ＝ 20･α･N･A＋@frac{1}{5}･U･β･N@_{s}･L@_{s}"},
    {F, kRoadEarthwork, kCohesiveOnly | kConv, Op::Equation, kM, " @_{  } ＝ 20･α･N･A＋U･β･N@_{c}･L@_{c}"},

    {F, kHighway1998, kSi, Op::Equation, kM, "Q@_{u } ＝ 200･N･A＋10･(N@_{c}･A@_{c}＋@frac{1}{5}･N@_{s}･A@_{s})･α･β"},
    {F, kHighway1998, kConv, Op::Equation, kM, "Q@_{u } ＝ 20･N･A＋(N@_{c}･A@_{c}＋@frac{1}{5}･N@_{s}･A@_{s})･α･β"},

    {F, kColumnWall, kAlways, Op::Equation, kM, "Q@_{u } ＝ A･q@_{d}＋U･L･f@_{i}"},

    // ---- legends ----
    {L, kTerzaghi, kAlways, Op::Legend, 0, "Q@_{u}", "：極限支持力", Value::Force},
    {L, kTerzaghi, kAlways, Op::Legend, 0, "A@_{p}", "：杭先端面積（m@^{2}）"},
    {L, kTerzaghi, kAlways, Op::Legend, 0, "q@_{d}", "：杭先端の極限支持力", Value::AreaLoad},
    {L, kTerzaghi, kAlways, Op::Legend, 0, "U@_{ }", "：杭周長（m）"},
    {L, kTerzaghi, kAlways, Op::Legend, 0, "L@_{ }", "：周面摩擦力を考慮する層厚（m）"},
    {L, kTerzaghi, kAlways, Op::Legend, 0, "f@_{s}", "：周面摩擦力", Value::AreaLoad},
    {L, kTerzaghi, kAlways, Op::Legend, 0, "C@_{ }", "：粘着力", Value::AreaLoad},
    {L, kTerzaghi, kAlways, Op::Legend, 0, "γ@_{1}", "：杭先端から下の単位体積重量", Value::UnitWeight},
    {L, kTerzaghi, kAlways, Op::Legend, 0, "γ@_{2}", "：杭先端から上の単位体積重量", Value::UnitWeight},
    {L, kTerzaghi, kAlways, Op::Legend, 0, "D@_{f}", "：地表面から杭先端までの深さ（m）"},
    {L, kTerzaghi, kTip1, Op::Legend, 0, "r@_{ }", "：杭の半径（ r = 0.5･D ）（m）"},
    {L, kTerzaghi, kTip0, Op::Legend, 0, "D@_{ }", "：杭幅（m）"},
    {L, kTerzaghi, kAlways, Op::Legend, 0, "N@_{c}", "：支持力係数　", Value::Coef0, "（＝ %5.1lf）"},
    {L, kTerzaghi, kAlways, Op::Legend, 0, "N@_{r}", "：支持力係数　", Value::Coef1, "（＝ %5.1lf）"},
    {L, kTerzaghi, kAlways, Op::Legend, 0, "N@_{q}", "：支持力係数　", Value::Coef2, "（＝ %5.1lf）"},

    {L, kMeyerhof | kOldRoadEarthwork, kAlways, Op::Legend, 0, "Q@_{u}", "：極限支持力", Value::Force},
    {L, kMeyerhof | kOldRoadEarthwork, kAlways, Op::Legend, 0, "N@_{ }", "：杭先端Ｎ値"},
    {L, kMeyerhof | kOldRoadEarthwork, kAlways, Op::Legend, 0, "A@_{p}", "：杭先端面積（m@^{2}）"},
    {L, kMeyerhof, kSandy, Op::Legend, 0, "N@_{s}", "：杭先端までの砂質土のＮ値の平均値"},
    {L, kMeyerhof | kOldRoadEarthwork, kCohesive, Op::Legend, 0, "N@_{c}", "：杭先端までの粘性土のＮ値の平均値"},
    {L, kOldRoadEarthwork, kSandy, Op::Legend, 0, "N@_{s}", "：杭先端までの砂質土のＮ値の平均値"},
    {L, kMeyerhof, kSandy, Op::Legend, 0, "A@_{s}", "：U･L@_{s}（m@^{2}）"},
    {L, kMeyerhof | kOldRoadEarthwork, kCohesive, Op::Legend, 0, "A@_{c}", "：U･L@_{c}（m@^{2}）"},
    {L, kOldRoadEarthwork, kSandy, Op::Legend, 0, "A@_{s}", "：U･L@_{s}（m@^{2}）"},
    {L, kMeyerhof | kOldRoadEarthwork, kAlways, Op::Legend, 0, "U@_{ }", "：杭周長（m）"},
    {L, kMeyerhof, kSandy, Op::Legend, 0, "L@_{s}", "：周面摩擦力を考慮する砂質土の層厚（m）"},
    {L, kMeyerhof | kOldRoadEarthwork, kCohesive, Op::Legend, 0, "L@_{c}", "：周面摩擦力を考慮する粘性土の層厚（m）"},
    {L, kOldRoadEarthwork, kSandy, Op::Legend, 0, "L@_{s}", "：周面摩擦力を考慮する砂質土の層厚（m）"},
    {L, kOldRoadEarthwork, kAlways, Op::Legend, 0, "α@_{ }", "：施工条件による定数　　　", Value::Coef0, kCoef42},
    {L, kOldRoadEarthwork, kAlways, Op::Legend, 0, "β@_{ }", "：杭の周面の条件による定数", Value::Coef1, kCoef42},
    {L, kOldRoadEarthwork, kAlways, Op::Legend, 0, "γ@_{ }", "：施工条件による定数　　　", Value::Coef2, kCoef42},

    {L, kExpressway, kAlways, Op::Legend, 0, "Q@_{u}", "：極限支持力", Value::Force},
    {L, kExpressway, kAlways, Op::Legend, 0, "A@_{p}", "：杭先端面積（m@^{2}）"},
    {L, kExpressway, kAlways, Op::Legend, 0, "q@_{d}", "：杭先端の極限支持力", Value::AreaLoad},
    {L, kExpressway, kAlways, Op::Legend, 0, "C@_{ }", "：粘着力", Value::AreaLoad},
    {L, kExpressway, kAlways, Op::Legend, 0, "U@_{ }", "：杭周長（m）"},
    {L, kExpressway, kAlways, Op::Legend, 0, "L@_{ }", "：周面摩擦力を考慮する層厚（m）"},
    {L, kExpressway, kAlways, Op::Legend, 0, "α@_{ }", "：施工条件による定数　　　", Value::Coef0, kCoef42},

    {L, kSewerage, kAlways, Op::Legend, 0, "Q@_{u}", "：極限支持力", Value::Force},
    {L, kSewerage, kAlways, Op::Legend, 0, "A@_{p}", "：杭先端面積（m@^{2}）"},
    {L, kSewerage, kAlways, Op::Legend, 0, "N@_{ }", "：杭先端Ｎ値（N ≦ 50）"},
    {L, kSewerage, kAlways, Op::Legend, 0, "L@_{ }", "：周面摩擦力を考慮する層厚（m）"},
    {L, kSewerage, kAlways, Op::Legend, 0, "f@_{ }", "：周面摩擦力", Value::Force},
    {L, kSewerage, kAlways, Op::Legend, 0, "N@_{s}", "：Ｎ値"},
    {L, kSewerage, kAlways, Op::Legend, 0, "q@_{u}", "：一軸圧縮強度", Value::AreaLoad},
    {L, kSewerage, kAlways, Op::Legend, 0, "U@_{ }", "：杭周長（m）"},
    {L, kSewerage, kAlways, Op::Legend, 0, "α@_{ }", "：施工条件による定数　　　", Value::Coef0, "（＝ %2.0lf）"},

    {L, kHighwayEndBearing | kHighwayFriction, kAlways, Op::Legend, 0, "Q@_{u}", "：極限支持力", Value::Force},
    {L, kHighwayEndBearing, kAlways, Op::Legend, 0, "K@_{ }", "：施工条件による定数（＝ %.0lf）", Value::PlainCoef0},
    {L, kHighwayEndBearing, kAlways, Op::Legend, 0, "A@_{p}", "：杭先端面積（m@^{2}）"},
    {L, kHighwayEndBearing, kAlways, Op::Legend, 0, "N@_{a}", "：杭先端Ｎ値"},
    {L, kHighwayEndBearing | kHighwayFriction, kAlways, Op::Legend, 0, "C@_{ }", "：粘着力", Value::AreaLoad},
    {L, kHighwayEndBearing | kHighwayFriction, kAlways, Op::Legend, 0, "U@_{ }", "：杭周長（m）"},
    {L, kHighwayEndBearing | kHighwayFriction, kAlways, Op::Legend, 0, "L@_{ }", "：周面摩擦力を考慮する層厚（m）"},

    {L, kRoadEarthwork, kAlways, Op::Legend, 0, "Q@_{u}", "：極限支持力", Value::Force},
    {L, kRoadEarthwork, kAlways, Op::Legend, 0, "N@_{ }", "：杭先端Ｎ値"},
    {L, kRoadEarthwork, kPileTipN, Op::Equation, kLegendColumn, "N ＝ @frac{N@_{1}＋N@_{2}}{2}（N ≦ 40）"},
    {L, kRoadEarthwork, kPileTipN, Op::Legend, 0, "N@_{1}", "：杭先端位置のＮ値", Value::TipN1, "（N@_{1} ＝ %2.0lf）"},
    {L, kRoadEarthwork, kPileTipN, Op::Legend, 0, "N@_{2}", "：杭先端から上方へ２m の範囲における平均Ｎ値", Value::TipN2,
     "（N@_{2} ＝ %2.0lf）"},
    {L, kRoadEarthwork, kAlways, Op::Legend, 0, "A@_{ }", "：杭先端面積（m@^{2}）"},
    {L, kRoadEarthwork, kCohesive, Op::Legend, 0, "N@_{c}", "：杭先端までの粘性土のＮ値の平均値"},
    {L, kRoadEarthwork, kSandy, Op::Legend, 0, "N@_{s}", "：杭先端までの砂質土のＮ値の平均値"},
    {L, kRoadEarthwork, kAlways, Op::Legend, 0, "U@_{ }", "：杭周長（m）"},
    {L, kRoadEarthwork, kCohesive, Op::Legend, 0, "L@_{c}", "：周面摩擦力を考慮する粘性土の層厚（m）"},
    {L, kRoadEarthwork, kSandy, Op::Legend, 0, "L@_{s}", "：周面摩擦力を考慮する砂質土の層厚（m）"},
    {L, kRoadEarthwork, kAlways, Op::Legend, 0, "α@_{ }", "：施工条件による定数　　　", Value::Coef0, kCoef42},
    {L, kRoadEarthwork, kAlways, Op::Legend, 0, "β@_{ }", "：杭の周面の条件による定数", Value::Coef1, kCoef42},

    {L, kHighway1998, kAlways, Op::Legend, 0, "Q@_{u}", "：くいの極限支持力", Value::Force},
    {L, kHighway1998, kAlways, Op::Legend, 0, "N@_{ }", "：くいの先端地盤のＮ値"},
    {L, kHighway1998, kAlways, Op::Legend, 0, "A@_{ }", "：くいの先端面積（m@^{2}）"},
    {L, kHighway1998, kCohesive, Op::Legend, 0, "N@_{c}", "：くい先端までの粘性土層のＮ値の平均値"},
    {L, kHighway1998, kCohesive, Op::Legend, 0, "A@_{c}", "：U･l@_{c}（m@^{2}）"},
    {L, kHighway1998, kSandy, Op::Legend, 0, "N@_{s}", "：くい先端までの砂質土層のＮ値の平均値"},
    {L, kHighway1998, kSandy, Op::Legend, 0, "A@_{s}", "：U･l@_{s}（m@^{2}）"},
    {L, kHighway1998, kAlways, Op::Legend, 0, "α@_{ }", "：施工条件による定数　　　　", Value::Coef0, kCoef42},
    {L, kHighway1998, kAlways, Op::Legend, 0, "β@_{ }", "：くいの周面の条件による定数", Value::Coef1, kCoef42},
    {L, kHighway1998, kAlways, Op::Legend, 0, "U@_{ }", "：くいの周長（m）"},
    {L, kHighway1998, kCohesive, Op::Legend, 0, "l@_{c}", "：粘性土層中のくい長（m）"},
    {L, kHighway1998, kSandy, Op::Legend, 0, "l@_{s}", "：砂質土層中のくい長（m）"},

    {L, kColumnWall, kAlways, Op::Legend, 0, "Q@_{u}", "：極限支持力", Value::Force},
    {L, kColumnWall, kAlways, Op::Legend, 0, "A@_{ }", "：杭先端面積（m@^{2}）"},
    {L, kColumnWall, kAlways, Op::Legend, 0, "q@_{d}", "：杭先端の極限支持力", Value::AreaLoad},
    {L, kColumnWall, kCohesive, Op::Legend, 0, " @_{ }", "　・粘性土"},
    {L, kColumnWall, kCohesive, Op::Legend, 0, " @_{ }", "　　q@_{d} ＝ 3･q@_{u}"},
    {L, kColumnWall, kSandy, Op::Legend, 0, " @_{ }", "　・砂質土"},
    {L, kColumnWall, kSandy, Op::Chart, 0, ""},
    {L, kColumnWall, kAlways, Op::Legend, 0, "q@_{u}", "：一軸圧縮強度", Value::AreaLoad},
    {L, kColumnWall, kAlways, Op::Legend, 0, "l@_{ }", "：根入れ長（m）"},
    {L, kColumnWall, kAlways, Op::Legend, 0, "N@_{ }", "：杭先端地盤のＮ値（N ≦ 30）"},
    {L, kColumnWall, kAlways, Op::Legend, 0, "f@_{i}", "：周面摩擦力", Value::AreaLoad},
    {L, kColumnWall, kCohesive | kSi, Op::Legend, 0, " @_{ }", "　・粘性土（≦ 150 kN/m@^{2}）"},
    {L, kColumnWall, kCohesive | kSi, Op::Legend, 0, " @_{ }", "　　f@_{i} ＝ 10･N@_{c} または f@_{i} ＝ C"},
    {L, kColumnWall, kCohesive | kConv, Op::Legend, 0, " @_{ }", "　・粘性土（≦ 15 tf/m@^{2}）"},
    {L, kColumnWall, kCohesive | kConv, Op::Legend, 0, " @_{ }", "　　f@_{i} ＝ N@_{c} または f@_{i} ＝ C"},
    {L, kColumnWall, kSandy | kSi, Op::Legend, 0, " @_{ }", "　・砂質土（≦ 200 kN/m@^{2}）"},
    {L, kColumnWall, kSandy | kSi, Op::Legend, 0, " @_{ }", "　　f@_{i} ＝ 5･N@_{s}"},
    {L, kColumnWall, kSandy | kConv, Op::Legend, 0, " @_{ }", "　・砂質土（≦ 20 tf/m@^{2}）"},
    {L, kColumnWall, kSandy | kConv, Op::Legend, 0, " @_{ }", "　　f@_{i} ＝ 0.5･N@_{s}"},
    {L, kColumnWall, kCohesive, Op::Legend, 0, "N@_{c}", "：杭先端までの粘性土のＮ値の平均値"},
    {L, kColumnWall, kSandy, Op::Legend, 0, "N@_{s}", "：杭先端までの砂質土のＮ値の平均値"},
    {L, kColumnWall, kAlways, Op::Legend, 0, "C@_{ }", "：土の粘着力", Value::AreaLoad},
    {L, kColumnWall, kAlways, Op::Legend, 0, "U@_{ }", "：杭周長（m）"},
    {L, kColumnWall, kAlways, Op::Legend, 0, "L@_{ }", "：周面摩擦力を考慮する層厚（m）"},
};
// clang-format on

constexpr int kChartLines = 12;

// Builds what follows a description: a unit label, a number in the row's own format, or nothing.
// The caller appends it without a separator, so any space wanted in between belongs in the row's
// strings.
std::string legendValue(const TextRow& row, UnitNotation notation) {
    // The three coefficients change meaning with the kind: for kTerzaghi they are printed as N_c,
    // N_r and N_q, for kOldRoadEarthwork as α, β and γ. The record must therefore already hold the
    // values of the kind selected when the text is built.
    const double* c = g_BearingFormula.coefficient;
    switch (row.value) {
    case Value::None: return {};
    // The force label takes no notation, unlike the area load and unit weight labels, whose text
    // depends on the one the caller passes.
    case Value::Force: return UnitLabelForce(1);
    case Value::AreaLoad: return UnitLabelAreaLoad(1, notation);
    case Value::UnitWeight: return UnitLabelUnitWeight(1, notation);
    // The row decides width and decimals. With the format "（＝ %5.1lf）" a coefficient of 5.7 is
    // padded to five characters, which keeps the bearing factors of one legend aligned.
    case Value::Coef0: return FormatRounded(row.format, c[0]);
    case Value::Coef1: return FormatRounded(row.format, c[1]);
    case Value::Coef2: return FormatRounded(row.format, c[2]);
    // The two N values come from the soil layers and not from the coefficients. Only rows under
    // the kPileTipN condition ask for them, next to the row that shows their mean.
    case Value::TipN1: return FormatRounded(row.format, g_SoilLayers.tipN1);
    case Value::TipN2: return FormatRounded(row.format, g_SoilLayers.tipN2);
    // legendDescription handles this value before it gets here, so the case only completes the
    // switch and falls to the empty result.
    case Value::PlainCoef0: break;
    }
    return {};
}

// K of the end-bearing pile is printed as entered, without the rounding nudge: the
// description itself is the format.
std::string legendDescription(const TextRow& row, UnitNotation notation) {
    // Only a PlainCoef0 description is used as a format string. All other descriptions are copied
    // as they are, so a percent sign in them would be printed and not interpreted.
    if (row.value != Value::PlainCoef0)
        return std::string(row.description) + legendValue(row, notation);
    // The description must hold one floating-point conversion. With a coefficient of 30, "（＝
    // %.0lf）" inside the text becomes "（＝ 30）".
    return FormatPlain(row.description, g_BearingFormula.coefficient[0]);
}

// Walks the table once from top to bottom and prints the rows that apply, so table order is print
// order. Formulas are collected in pending and written late, because later rows may still extend
// them.
void addRows(content::ItemContent& out, int check, Part part, UnitNotation notation) {
    const int kind = GetDesignSelector(10);
    // Leaves the output untouched for a kind that has no formula of this sort. It also has to come
    // before the loop, which turns the kind into a bit with K and relies on it being one of the
    // table's kinds.
    if (!codes::hasSoilFormula(kind))
        return;
    // Taken once for the given check, so that all rows of a call are judged against the same
    // conditions.
    const uint16_t when = CurrentConditions(check);
    // A formula spread over several rows has to reach the output as one string, since each call of
    // out.formula makes its own block.
    std::string pending;   // the formula being joined
    int pendingMargin = kM;
    // Writes the collected formula, if there is one, and empties the buffer. With nothing pending
    // it does nothing, so it can be called before every row that is not a Join.
    auto flush = [&] {
        if (!pending.empty())
            out.formula(pendingMargin, pending);
        pending.clear();
    };
    for (const TextRow& row : kTexts) {
        // The last test asks whether the row's conditions are a subset of the current ones. For
        // kMeyerhof in SI units with sand only, the kSi row passes, kSi | kCohesive fails for want
        // of the cohesive bit, and kSi | kSandy passes. A row without any condition bit would pass
        // for every check.
        if (row.part != part || (row.kinds & K(kind)) == 0 || (row.when & when) != row.when)
            continue;
        // Must be tested before the flush below, or the formula would be closed before its next
        // piece arrives. In the sand example above, "＋2･N_s･A_s" is added to "Q_u ＝ 400･N･A_p" and
        // both print as one formula. A Join row needs an Equation row above it that applies
        // whenever it does; otherwise its text would start a formula of its own at the last margin
        // used.
        if (row.op == Op::Join) {
            pending += row.text;
            continue;
        }
        // Text, blank lines, legends and the chart go straight to the output, so a waiting formula
        // has to be written first to keep its place above them. For an Equation row this ends the
        // previous formula.
        flush();
        switch (row.op) {
        case Op::Equation:
            // Overwriting is fine here because the flush has just emptied the buffer.
            pending = row.text;
            // The margin is remembered with the text, since the formula is written only when a
            // later row has become current. The kSewerage continuation lines, for instance, use 12
            // instead of kM.
            pendingMargin = row.margin;
            break;
        case Op::Text: out.text(row.margin, row.text); break;
        // Here margin is a count: the Meyerhof formula in conventional units ends with a row of 2,
        // which gives two blank lines.
        case Op::Blank: out.blank(row.margin); break;
        // The columns are the same for all kinds, whatever the row's margin says. Rows that
        // continue an entry pass a symbol of blanks, so their description still lines up with the
        // one above.
        case Op::Legend: out.legend(kLegendMargin, row.text, kLegendColumn, legendDescription(row, notation)); break;
        // Reached only for kColumnWall with sandy soil, in the middle of the q_d entry. The figure
        // gets the check and its size in lines, but no numbers from here.
        case Op::Chart:
            out.figure(content::ContentFigure::BearingCapacityChart, check, content::NoNumbers{}, kChartLines);
            break;
        // Already dealt with before the switch. The case is listed so that the switch names every
        // operation.
        case Op::Join: break;
        }
    }
    // The loop writes a formula only when another row follows it. The last one is still waiting at
    // this point, and for kHighwayFriction, whose formula part is a single row, it is the entire
    // output.
    flush();
}

} // namespace

// The choice between SI and conventional wording is made by the kSi and kConv conditions of the
// rows. The notation has no effect on this part, as it only shapes the unit labels of legend rows.
void AddBearingFormula(content::ItemContent& out, int check, UnitNotation notation) {
    addRows(out, check, Part::Formula, notation);
}

// The legend part is not free of formulas: the road-earthwork rows place "N ＝ (N_1＋N_2)/2" at the
// description column. It goes through the same pending buffer and is written when the N_1 row
// follows.
void AddBearingLegend(content::ItemContent& out, int check, UnitNotation notation) {
    addRows(out, check, Part::Legend, notation);
}
