/*
 * Turns the bearing formula kind, the soil kinds present and the unit system into what the bearing
 * sections show: condition bits, table columns, cell texts and the formula with its numbers filled
 * in. A table is chosen first as a list of column descriptions; the cell functions then take one
 * description and one layer and give the text. The meaning of a friction row's value fields
 * changes with the formula kind, so the columns chosen for a kind must be used with rows
 * calculated for that same kind. The project's global records are read and not changed.
 */
#include "content/sections/BearingChoices.h"

#include "content/ReportFormats.h"
#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "engine/superstructure/NumericUtils.h"
#include "data/Numeric.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <iterator>

namespace codes = halvane::codes;

namespace bearing_choices {

uint16_t CurrentConditions(int check) {
    uint16_t when = g_UnitSystem == 1 ? kSi : kConv;
    const int mask = GetSoilKindMask();
    if (mask & 0x01)
        when |= kSandy;
    if (mask & 0x10)
        when |= kCohesive;
    // Exactly one of the three is set, as with the unit and tip bits; a mask that is neither 0x11
    // nor 0x10 counts as sandy only. An SI project with both soils and a circular tip gets kSi,
    // kSandy, kCohesive, kBoth and kTip1.
    when |= mask == 0x11 ? kBoth : mask == 0x10 ? kCohesiveOnly : kSandyOnly;
    when |= GetPileTipShape() == codes::kCircularTip ? kTip1 : kTip0;
    if (check == kCheckPile && TipNEntered(g_SoilLayers))
        when |= kPileTipN;
    return when;
}

// The order of the columns is the order in which they are shown, and the layout number belongs to
// that set of columns: change the two together.
SoilTable SoilTableOfKind(int kind) {
    using S = SoilColumn;
    switch (kind) {
    case codes::kBearingTerzaghi: return {{S::Depth, S::Name, S::UnitWeight, S::Cohesion, S::SkinFriction}, 20};
    case codes::kBearingMeyerhof:
    case codes::kBearingOldRoadEarthwork:
    case codes::kBearingHighway1998: return {{S::Depth, S::Name, S::NValue}, 20};
    case codes::kBearingExpressway: return {{S::Depth, S::Cohesion, S::GroundBearing}, 23};
    case codes::kBearingSewerage: return {{S::Depth, S::Name, S::NValue, S::Compression}, 24};
    case codes::kBearingHighwayEndBearing: return {{S::Depth, S::NValue, S::Cohesion}, 25};
    case codes::kBearingHighwayFriction: return {{S::Depth, S::Cohesion}, 25};
    case codes::kBearingRoadEarthwork:
    case codes::kBearingExpressway2003: return {{S::Depth, S::Name, S::NValue, S::Cohesion}, 24};
    case codes::kBearingColumnWall: return {{S::Depth, S::Name, S::NValue, S::Cohesion, S::Compression}, 29};
    default: return {};
    }
}

SoilTable SoilTableOf(int kind) {
    SoilTable table = SoilTableOfKind(kind);
    // The empty table of the direct input stays empty; without this test it would become a table
    // of moduli alone. The layout number stays that of the kind, with or without the extra column.
    if (!table.columns.empty() && g_CalcConditions.kHMode != 0)
        table.columns.push_back(SoilColumn::DeformationModulus);
    return table;
}

namespace {

constexpr int kSand = 0;

// "(a＋b)", built by appending: gcc 12 warns falsely (-Wrestrict) on a
// literal added in front of a temporary string.
std::string parenthesisedSum(const std::string& a, const std::string& b) {
    std::string out = "(";
    out += a;
    out += "＋";
    out += b;
    out += ")";
    return out;
}

// Print mark-up to the viewer's: "N_c`･A_c" becomes "N@_{c}･A@_{c}",
// "m^2" becomes "m@^{2}". A script runs to "`", the next marker or the end.
std::string toMarkup(const char* text, Markup markup) {
    if (markup == Markup::Print)
        return text;
    std::string out;
    bool open = false;
    for (const char* p = text; *p != '\0'; ++p) {
        const char ch = *p;
        // A marker first closes an open script and then, unless it is "`", opens its own, so
        // scripts never nest: "A_c`,A_s" becomes "A@_{c},A@_{s}", the last brace coming from the
        // end of the text. A "`" with nothing open is dropped.
        if (ch == '_' || ch == '^' || ch == '`') {
            if (open)
                out += '}';
            open = ch != '`';
            if (open) {
                out += '@';
                out += ch;
                out += '{';
            }
            continue;
        }
        out += ch;
    }
    if (open)
        out += '}';
    return out;
}

} // namespace

// sumA and sumB are the totals of the friction table's columns marked Sum::A and Sum::B. Where the
// terms go by soil, A is the cohesive total and B the sandy one; a kind with a single friction
// term uses A alone.
std::string BearingFormulaNumbers(const SPileBearingResult& result, const SPileMember& pile, double sumA,
                                  double sumB) {
    const int rows = std::clamp(result.layerCount, 0, kMaxSoilLayers);
    if (rows == 0)
        return {};
    const bool si = g_UnitSystem == 1;
    const int mask = GetSoilKindMask();
    const bool sandy = (mask & 0x01) != 0;
    const bool cohesive = (mask & 0x10) != 0;
    const double* coef = g_BearingFormula.coefficient;
    // From mm^2 to m^2 and from mm to m: a tip of 90000 is written as 0.090000, a perimeter of
    // 1200 as 1.200.
    const double Ap = pile.tipArea * 0.000001;
    const double U = pile.perimeter * 0.001;
    auto n = [si](double x) { return FormatPlain(si ? "%.2lf" : "%.3lf", x); };
    // The brackets are needed only when both soils are present, since a factor before or after the
    // sum must then apply to both totals; with one soil its total stands alone.
    auto sums = [&] {
        if (mask == 0x11)
            return parenthesisedSum(n(sumA), n(sumB));
        return mask == 0x10 ? n(sumA) : n(sumB);
    };
    // The tip row and its soil layer share the last index.
    const int t = rows - 1;
    const SPileBearingLayer& tip = result.layers[t];
    const SSoilLayers& soil = g_SoilLayers;
    const int N = soil.nValue[t];
    std::string f;
    switch (GetDesignSelector(10)) {
    case codes::kBearingTerzaghi: {
        const bool round = GetPileTipShape() == codes::kCircularTip;
        // A circular tip goes in with its radius and the factor 0.6, any other with its full width
        // and 0.4. A width of 300 gives 0.6 and D = 0.150 for the circle, 0.4 and D = 0.300 for
        // the square.
        const double D = round ? pile.pileWidth * 0.5 * 0.001 : pile.pileWidth * 0.001;
        f = si ? FormatPlain("＝ (1.3×%.2lf×%.1lf＋", soil.cohesion[t], coef[0])
               : FormatPlain("＝ (1.3×%.3lf×%.1lf＋", soil.cohesion[t], coef[0]);
        f += si ? FormatPlain("%.1lf×%.2lf×%.3lf×%.1lf", round ? 0.6 : 0.4, tip.value[3], D, coef[1])
                : FormatPlain("%.1lf×%.3lf×%.3lf×%.1lf", round ? 0.6 : 0.4, tip.value[3], D, coef[1]);
        f += si ? FormatPlain("＋%.2lf×%.2lf×%.1lf)×%.6lf＋%.2lf", tip.value[4], tip.bottom, coef[2], Ap, sumA)
                : FormatPlain("＋%.3lf×%.2lf×%.1lf)×%.6lf＋%.3lf", tip.value[4], tip.bottom, coef[2], Ap, sumA);
        break;
    }
    case codes::kBearingMeyerhof:
        f = si ? FormatPlain("＝ 400×%d×%.6lf", N, Ap) : FormatPlain("＝ 40×%d×%.6lf", N, Ap);
        // No common factor follows the friction terms here, so they are added one by one without
        // brackets, and the term of a missing soil is left out.
        if (cohesive)
            f += "＋" + n(sumA);
        if (sandy)
            f += "＋" + n(sumB);
        break;
    case codes::kBearingOldRoadEarthwork:
        f = si ? FormatPlain("＝ 200×%d×%.6lf×%.2lf＋", N, Ap, coef[2]) : FormatPlain("＝ 20×%d×%.6lf×%.2lf＋", N, Ap, coef[2]);
        f += sums() + FormatRounded("×%.2lf×%.2lf", coef[0], coef[1]);
        break;
    case codes::kBearingHighway1998:
        f = si ? FormatPlain("＝ 200×%d×%.6lf＋", N, Ap) : FormatPlain("＝ 20×%d×%.6lf＋", N, Ap);
        f += sums() + FormatRounded("×%.2lf×%.2lf", coef[0], coef[1]);
        break;
    case codes::kBearingExpressway:
        // coef[0] is written as a factor of its own, and sumA must therefore be the sum of C･U･L
        // without it. The table's V1ByCoef column divides it out of the row for this reason;
        // summing value[1] itself would count the coefficient twice.
        f = FormatPlain("＝ %.6lf×", Ap) + n(tip.value[2]) + FormatRounded("＋%.2lf×", coef[0]) + n(sumA);
        break;
    case codes::kBearingSewerage:
        f = si ? FormatPlain("＝ 10×%.0lf×%d×%.6lf＋%.3lf×", coef[0], N, Ap, U)
               : FormatPlain("＝ %.0lf×%d×%.6lf＋%.3lf×", coef[0], N, Ap, U);
        // Both totals always appear, whatever the soil mask, because this kind's two terms come
        // from the N value and from q_u and are not split by soil.
        f += parenthesisedSum(n(sumA), n(sumB));
        break;
    case codes::kBearingHighwayEndBearing:
        f = si ? FormatPlain("＝ 10×%.0lf×%d×%.6lf＋", coef[0], N, Ap) : FormatPlain("＝ %.0lf×%d×%.6lf＋", coef[0], N, Ap);
        f += n(sumA);
        break;
    case codes::kBearingRoadEarthwork:
    case codes::kBearingExpressway2003: {
        // The tip N value: value[3] of a cohesive tip row, value[4] of a sandy one.
        const double tipN = soil.soilType[t] == kSand ? tip.value[4] : tip.value[3];
        // The N value is a double here and is written without decimals, unlike the integer layer
        // value N that the other kinds print.
        f = si ? FormatPlain("＝ 200×%.1lf×%.0lf×%.6lf＋%.3lf×", coef[0], tipN, Ap, U)
               : FormatPlain("＝ 20×%.1lf×%.0lf×%.6lf＋%.3lf×", coef[0], tipN, Ap, U);
        f += sums();
        break;
    }
    case codes::kBearingColumnWall:
        f = FormatPlain("＝ %.6lf×", Ap) + n(tip.value[3]) + "＋" + n(sumA);
        break;
    default: break;   // the friction pile and the direct input have no numbers
    }
    return f;
}

ColumnHeader SoilHeader(SoilColumn column, Markup markup, UnitNotation units) {
    // The area-load label serves five of the columns, from cohesion to the modulus of deformation,
    // so they change notation together.
    const std::string area = UnitLabelAreaLoad(0, units);
    switch (column) {
    case SoilColumn::Depth: return {"深さ", "Z", "m"};
    case SoilColumn::Name: return {"土質名", "", ""};
    case SoilColumn::UnitWeight: return {"土の単重", "r", UnitLabelUnitWeight(0, units)};
    case SoilColumn::Cohesion: return {"粘着力", "C", area};
    case SoilColumn::SkinFriction: return {"周面摩擦力", toMarkup("f_s", markup), area};
    case SoilColumn::NValue: return {"Ｎ値", "", ""};
    case SoilColumn::GroundBearing: return {"地盤の支持力", toMarkup("q_d", markup), area};
    case SoilColumn::Compression: return {"一軸圧縮強度", toMarkup("q_u", markup), area};
    case SoilColumn::DeformationModulus: return {"変形係数", toMarkup("α・E_o", markup), area};
    }
    return {};
}

std::string SoilCell(SoilColumn column, int i) {
    const SSoilLayers& s = g_SoilLayers;
    if (i < 0 || i >= kMaxSoilLayers)
        return {};
    switch (column) {
    // The record holds the bottom depth of each layer; the top is the bottom of the layer above,
    // or 0 for the first. With depths 2.5 and 6.0 the second layer runs from 2.5 to 6.0.
    case SoilColumn::Depth: return FormatAbsRange(i == 0 ? 0.0 : s.depth[i - 1], s.depth[i]);
    case SoilColumn::Name: return SoilNameOf(s.soilType[i]);
    case SoilColumn::UnitWeight: return FormatUnitWeightValue(s.unitWeight[i], 0);
    case SoilColumn::Cohesion: return FormatCohesionNumber(s.cohesion[i]);
    case SoilColumn::SkinFriction: return FormatSkinFrictionNumber(s.skinFriction[i]);
    case SoilColumn::NValue: return FormatInt3(s.nValue[i]);
    case SoilColumn::GroundBearing: return FormatGroundBearingNumber(s.bearing[i]);
    case SoilColumn::Compression: return FormatCompressionStrengthNumber(s.unconfinedStrength[i]);
    case SoilColumn::DeformationModulus: return FormatRounded("%7.0lf", s.deformationModulus[i]);
    }
    return {};
}

LayerTable DeformationModulusTable(Markup markup, UnitNotation units) {
    constexpr SoilColumn kColumns[] = {SoilColumn::Depth, SoilColumn::Name, SoilColumn::DeformationModulus};
    LayerTable t;
    t.columns = static_cast<int>(std::size(kColumns));
    // The three passes put all names first, then all symbols, then all units, nine headers in all.
    // The cells below go layer by layer, so four layers give twelve cells.
    for (int row = 0; row < 3; ++row) {
        for (SoilColumn c : kColumns) {
            const ColumnHeader h = SoilHeader(c, markup, units);
            t.headers.push_back(row == 0 ? h.name : row == 1 ? h.symbol : h.unit);
        }
    }
    t.rows = std::clamp(g_SoilLayers.layerCount, 0, kMaxSoilLayers);
    for (int i = 0; i < t.rows; ++i)
        for (SoilColumn c : kColumns)
            t.cells.push_back(SoilCell(c, i));
    return t;
}

std::string SoilNameOf(int code) {
    // The two names must keep consecutive string numbers, sandy first. The test comes before the
    // conversion to unsigned, so a code of -1 gives an empty name and not a far-off string number.
    return code == 0 || code == 1 ? LoadStringRing(halvane::str::kSoilNameFirst + static_cast<unsigned>(code)) : std::string();
}

int FrictionSoilCode(const SPileBearingLayer& row) {
    const double code = row.value[0];
    // The code is stored as a double and compared exactly, so that 0.5 is an unknown soil and is
    // not cut down to sandy. For the kinds that keep the cohesion in value[0] the result means
    // nothing, and their tables have no soil name column.
    return code == 0.0 ? 0 : code == 1.0 ? 1 : -1;
}

// Works on the raw number, before any rounding for display, so totals made from it do not pick up
// the rounding of the cells.
double FrictionNumber(FrictionSource s, const SPileBearingLayer& row) {
    switch (s) {
    case FrictionSource::V1: return row.value[1];
    case FrictionSource::V2: return row.value[2];
    case FrictionSource::V3: return row.value[3];
    case FrictionSource::V4: return row.value[4];
    case FrictionSource::Soil: return row.value[0];
    // The row holds α･C･U･L; the column shows C･U･L.
    case FrictionSource::V1ByCoef: return SafeDivide(row.value[1], g_BearingFormula.coefficient[0]);
    // A cohesive row's term is its value[4], a sandy row's its value[3].
    case FrictionSource::CohesiveTerm: return FrictionSoilCode(row) == kSand ? 0.0 : row.value[4];
    // Together with the cohesive case this puts a row's term into one column and 0 into the other,
    // so no layer is counted in both sums. A sandy row with value[3] = 12.5 gives 12.5 here and 0
    // as its cohesive term; a row of unknown soil code counts as cohesive.
    case FrictionSource::SandyTerm: return FrictionSoilCode(row) == kSand ? row.value[3] : 0.0;
    case FrictionSource::Depth:
    case FrictionSource::Thickness:
    case FrictionSource::SoilName: break;
    }
    return 0.0;
}

std::string FrictionCell(const FrictionColumn& column, const SPileBearingLayer& row) {
    // The three text sources are answered here, as they have no single number behind them; the
    // rest go through FrictionNumber, so that the cell and the sum start from the same value.
    switch (column.source) {
    case FrictionSource::Depth: return FormatAbsRange(row.top, row.bottom);
    case FrictionSource::Thickness: return FormatRounded("%6.2lf", row.thickness);
    case FrictionSource::SoilName: return SoilNameOf(FrictionSoilCode(row));
    default: break;
    }
    const double x = FrictionNumber(column.source, row);
    switch (column.form) {
    case FrictionForm::Int2: return FormatRounded("%2.0lf", x);
    case FrictionForm::Fixed63: return FormatRounded("%6.3lf", x);
    case FrictionForm::Cohesion: return FormatCohesionNumber(x);
    case FrictionForm::AreaLoad: return FormatAreaLoadValue(x, 0);
    case FrictionForm::SkinFriction: return FormatSkinFrictionNumber(x);
    case FrictionForm::Compression: return FormatCompressionStrengthNumber(x);
    case FrictionForm::Force: return FormatForceValue(x, 0);
    case FrictionForm::Text: break;
    }
    return {};
}

FrictionTable FrictionTableOf(int kind, int mask, Markup markup, UnitNotation units) {
    using Src = FrictionSource;
    using Form = FrictionForm;
    using Sum = FrictionSum;
    enum class Soil { Any, Cohesive, Sandy };
    const bool si = g_UnitSystem == 1;
    const std::string force = UnitLabelForce(0);
    const std::string area = UnitLabelAreaLoad(0, units);
    auto m = [markup](const char* text) { return toMarkup(text, markup); };
    std::vector<Soil> soils;   // beside the columns: the term columns' soil
    FrictionTable t;
    // Columns must be added through this helper alone: it keeps soils the same length as
    // t.columns, and the filter at the end reads both by one index.
    auto add = [&](FrictionColumn column, Soil soil = Soil::Any) {
        t.columns.push_back(std::move(column));
        soils.push_back(soil);
    };
    if (!codes::hasSoilFormula(kind))
        return t;
    add({"深さ", "Z", "", "m", Src::Depth, Form::Text});
    add({"層厚", "L", "", "m", Src::Thickness, Form::Text});
    // These three kinds show value[0] as the cohesion, so it holds no soil code from which a name
    // could be taken.
    if (kind != codes::kBearingExpressway && kind != codes::kBearingHighwayEndBearing &&
        kind != codes::kBearingHighwayFriction)
        add({"土質名", "", "", "", Src::SoilName, Form::Text});
    const FrictionColumn nValue{"N値", "", "", "", Src::V1, Form::Int2};
    auto cohesiveTerm = [&](const char* symbol, Src s) {
        add({"周面摩擦力", m(symbol), "", force, s, Form::Force, Sum::A}, Soil::Cohesive);
    };
    auto sandyTerm = [&](const char* symbol, Src s) {
        add({"周面摩擦力", m(symbol), "", force, s, Form::Force, Sum::B}, Soil::Sandy);
    };
    switch (kind) {
    case codes::kBearingTerzaghi:
        add({"周面摩擦力", m("f_s"), "", area, Src::V1, Form::SkinFriction});
        add({"周面摩擦力", m("U･L･f_s"), "", force, Src::V2, Form::Force, Sum::A});
        t.layout = 30;
        break;
    case codes::kBearingMeyerhof:
    case codes::kBearingOldRoadEarthwork:
    case codes::kBearingHighway1998:
        add(nValue);
        // One area column serves both soils, so it is marked Soil::Any and stays when a term
        // column is dropped; its symbol is what follows the mask.
        add({"", m(mask == 0x11 ? "A_c`,A_s" : mask == 0x10 ? "A_c" : "A_s"), "", m("m^2"), Src::V2, Form::Fixed63});
        if (kind == codes::kBearingMeyerhof)
            cohesiveTerm(si ? "5･N_c`･A_c" : "1/2･N_c`･A_c", Src::V3);
        else
            cohesiveTerm(si ? "10･N_c`･A_c" : "N_c`･A_c", Src::V3);
        sandyTerm(si ? "2･N_s`･A_s" : "1/5･N_s`･A_s", Src::V4);
        t.layout = 31;
        break;
    case codes::kBearingExpressway:
        add({"粘着力", "C", "", area, Src::Soil, Form::Cohesion});
        add({"周面摩擦力", "C･U･L", "", force, Src::V1ByCoef, Form::Force, Sum::A});
        t.layout = 33;
        break;
    case codes::kBearingHighwayEndBearing:
    case codes::kBearingHighwayFriction:
        add({"粘着力", "C", "", area, Src::Soil, Form::Cohesion});
        // Unlike the expressway kind, value[1] is shown as it stands, and the formula with numbers
        // puts no coefficient in front of the sum.
        add({"周面摩擦力", "C･U･L", "", force, Src::V1, Form::Force, Sum::A});
        t.layout = 33;
        break;
    case codes::kBearingSewerage:
        // q_u is a strength: the area-load unit of the soil table and the
        // legend, not a line load. Its two terms are not by soil.
        add(nValue);
        add({"一軸圧縮強度", m("q_u"), "", area, Src::V2, Form::Compression});
        add({"周面摩擦力", m(si ? "2･L･N_s" : "L･1/5･N_s"), "", force, Src::V3, Form::Force, Sum::A});
        add({"周面摩擦力", m("L･1/2･q_u"), "", force, Src::V4, Form::Force, Sum::B});
        t.layout = 34;
        break;
    case codes::kBearingRoadEarthwork:
    case codes::kBearingExpressway2003:
        add(nValue);
        add({"粘着力", "C", "", area, Src::V2, Form::AreaLoad});
        cohesiveTerm(si ? "10･β･N_c`･L_c" : "β･N_c`･L_c", Src::CohesiveTerm);
        // This must come straight after the cohesive term is added, because the second symbol goes
        // to the last column in the list; with the sandy term added first it would land there.
        if (si) {
            // SI names both cohesive variants, N value and cohesion, one
            // above the other.
            t.columns.back().symbol2 = m("β･N_c`･L_c");
            // The second symbol takes a header row of its own, between the first symbol and the
            // unit.
            t.headerRows = 4;
        }
        sandyTerm(si ? "2･β･N_s`･L_s" : "β/5･N_s`･L_s", Src::SandyTerm);
        t.layout = 31;
        break;
    case codes::kBearingColumnWall:
        add({"周面摩擦力", m("f_i"), "", area, Src::V1, Form::Force});
        add({"周面摩擦力", m("U･L･f_i"), "", force, Src::V2, Form::Force, Sum::A});
        t.layout = 30;
        break;
    default: break;
    }
    // Only the term columns carry a soil, so at most one column goes. For kBearingHighway1998 a
    // mask of 0x11 keeps seven columns, while 0x10 drops the sandy term and keeps six. The layout
    // and the header row count stay those of the kind.
    if (mask != 0x11) {
        const Soil missing = mask == 0x10 ? Soil::Sandy : Soil::Cohesive;
        FrictionTable kept;
        kept.layout = t.layout;
        kept.headerRows = t.headerRows;
        for (size_t i = 0; i < t.columns.size(); ++i) {
            // The index must still match soils, so the kept columns are moved to a new table and
            // not erased from t, which is discarded afterwards.
            if (soils[i] != missing)
                kept.columns.push_back(std::move(t.columns[i]));
        }
        return kept;
    }
    return t;
}

} // namespace bearing_choices
