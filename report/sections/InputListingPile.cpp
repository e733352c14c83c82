// Items 1007 to 1011 of the input-data listing: pile-head conditions,
// bracing and tie conditions, bolt members, arbitrary loads and pile members.

#include "report/sections/InputListing.h"

#include "data/DesignCodes.h"
#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "report/document/MirelFile.h"
#include "content/ReportFormats.h"
#include "content/sections/BearingChoices.h"
#include "content/sections/FreeLoadGrid.h"
#include "report/sections/InputListingLines.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

using namespace input_listing;

namespace {

constexpr int kCentre = 1;
// The cell callback in WriteFreeLoadGrid passes this as the last argument of SetTableCell every
// time, and as the last column unless the layout names one.
constexpr int kNoSpan = -1;

// Turns a braced mix of string literals and label results into the header vector the table writers
// take. Each literal becomes a std::string before the vector is built.
std::vector<std::string> texts(std::initializer_list<std::string> list) { return std::vector<std::string>(list); }

// Select() runs on every call, so the force, moment and stress formats are chosen when the line is
// written. The length format has no selection step.
std::string force(double value) { return CMirelFile::FormatReportValue(ReportFmtEqForce.Select(), value); }
std::string moment(double value) { return CMirelFile::FormatReportValue(ReportFmtEqMoment.Select(), value); }
std::string length(double value) { return CMirelFile::FormatReportValue(ReportFmtEqLength, value); }
std::string stress(double value) { return CMirelFile::FormatReportValue(ReportFmtEqStressB.Select(), value); }

// Clamping keeps a stored count outside 0 to kMaxCheckMembers from driving the row loops past the
// member arrays. The check index itself is not tested, so callers must pass a valid one.
int memberCount(int check) { return std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers); }

// Spans the whole fixed array, including unused entries. The number of rows to print comes only
// from the separate count argument of WriteMemberTable.
std::span<const SMemberSection> membersOf(int check) {
    return std::span<const SMemberSection>(g_CheckMembers[check], kMaxCheckMembers);
}

} // namespace

// The title is written for whatever check is current, but only the embedment and pile checks add
// content below it. The pile branch prints head forces, then ground and material values, and ends
// with the soil-layer table when the reaction coefficient is not a direct input.
void InputListing::WriteInputCalcConditions(CMirelFile& file, int margin, int valueColumn, int,
                                            int* work) const {
    file.WriteReportTitle(2, "計算条件の設定");
    if (g_CurrentCheck == kCheckEmbedment) {
        const SPileHeadConditions& e = g_EmbedmentConditions;
        valueLine(file, margin, valueColumn, "V@_{ }", force(e.verticalLoad), "杭頭軸方向鉛直力");
        valueLine(file, margin, valueColumn, "F@_{s}", CMirelFile::FormatReportValue("＝ %7.2lf", e.safetyFactor),
                  "安全率");
        file.WriteBlankLines(1);
        return;
    }
    // Any check other than embedment or pile leaves here with the title alone, without a closing
    // blank line.
    if (g_CurrentCheck != kCheckPile)
        return;
    const SPileHeadConditions& p = g_PileConditions;
    valueLine(file, margin, valueColumn, "V@_{ }", force(p.verticalLoad), "杭頭鉛直力");
    // With both axes selected, the force and moment are listed once per axis with y and z
    // subscripts. Otherwise the same horizontalLoad and moment fields are printed without naming
    // an axis, and the "Other" fields are left out.
    if (GetDesignSelector(7) == halvane::codes::kBothAxes) {
        valueLine(file, margin, valueColumn, "H@_{y}", force(p.horizontalLoad), "杭頭水平力（強軸周り）");
        valueLine(file, margin, valueColumn, "H@_{z}", force(p.horizontalLoadOther), "杭頭水平力（弱軸周り）");
        valueLine(file, margin, valueColumn, "M@_{y}", moment(p.moment), "杭頭曲げモーメント（強軸周り）");
        valueLine(file, margin, valueColumn, "M@_{z}", moment(p.momentOther), "杭頭曲げモーメント（弱軸周り）");
    } else {
        valueLine(file, margin, valueColumn, "H@_{ }", force(p.horizontalLoad), "杭頭水平力");
        valueLine(file, margin, valueColumn, "M@_{t}", moment(p.moment), "杭頭曲げモーメント");
    }
    valueLine(file, margin, valueColumn, "h@_{ }", length(p.projection), "杭地上突出長");

    const bool si = g_UnitSystem == 1;
    // Calculation type 1 leaves out both the ground reaction coefficient and Young's modulus. The
    // soil table further down does not depend on this test and can still follow.
    if (g_CalcConditions.pileCalcType != 1) {
        // Mode 0 prints the single entered coefficient here. In any other mode the soil-layer
        // table at the end of the method takes its place.
        if (g_CalcConditions.kHMode == 0)
            valueLine(file, margin, valueColumn, "k@_{H}",
                      CMirelFile::FormatReportValue(si ? "＝ %7.4lf N/mm@^{3}" : "＝ %7.2lf kgf/cm@^{3}", p.kH),
                      "@_{ }横方向地盤反力係数");
        // The factor must match the power of ten written in the format text. In SI a stored 200000
        // prints as 2.00×10^5; otherwise 2100000 prints as 2.10×10^6. Changing one without the
        // other misstates the modulus.
        valueLine(file, margin, valueColumn, "E@_{ }",
                  si ? CMirelFile::FormatReportValue("＝ %.2lf×10@^{5} N/mm@^{2}", p.youngModulus * 0.00001)
                     : CMirelFile::FormatReportValue("＝ %.2lf×10@^{6} kgf/cm@^{2}", p.youngModulus * 0.000001),
                  " ヤング係数");
    }
    file.WriteBlankLines(1);
    // The blank line above closes the condition block in either mode, so this exit leaves the same
    // spacing as the path that continues with the soil table.
    if (g_CalcConditions.kHMode == 0)
        return;

    file.WriteReportTitle(2, "土層データ");
    // The table builder gets its number formatting as function pointers from CMirelFile, so the
    // cells it returns are finished text and can go straight to WriteValueTable.
    const bearing_choices::CellFormat format{CMirelFile::FormatReportValue, CMirelFile::FormatAbsRange,
                                             CMirelFile::FormatReportValues2};
    const bearing_choices::LayerTable t = bearing_choices::DeformationModulusTable(bearing_choices::Markup::Viewer, format);
    m_shared.WriteValueTable(file, margin, work, t.rows, t.headers, t.cells, t.columns, 23, 3);
    file.WriteBlankLines(1);
}

// Unlike the pile conditions, nothing at all is written, not even a title, when the current check
// is neither bracing nor horizontal tie. Both checks share the member tables and allowable
// stresses; only the first block differs.
void InputListing::WriteInputBraceConditions(CMirelFile& file, int margin, int valueColumn, int,
                                             int* work) const {
    const int check = g_CurrentCheck;
    if (check != kCheckBracing && check != kCheckHorizontalTie)
        return;
    file.WriteReportTitle(2, "計算条件の設定");
    // Counts go through the floating-point formatter with no decimals, so 3 appears right-aligned
    // in a field of seven and lines up with the other values.
    const char* kCount = "＝ %7.0lf";
    if (check == kCheckBracing) {
        const SBracingData& b = g_BracingData;
        valueLine(file, margin, valueColumn, "a", length(b.horizontalDimension), "幅");
        valueLine(file, margin, valueColumn, "b", length(b.verticalDimension), "高さ");
        valueLine(file, margin, valueColumn, "H", force(b.horizontalForce), "水平力");
        valueLine(file, margin, valueColumn, "m", CMirelFile::FormatReportValue(kCount, b.tierCount), "段数");
        valueLine(file, margin, valueColumn, "n", CMirelFile::FormatReportValue(kCount, b.setCount), "組数");
        optionLine(file, margin, "上限値の割増し係数", CMirelFile::FormatReportValue("%.3lf", b.limitIncreaseFactor));
        optionLine(file, margin, "設計方法", braceDesignMethod(b.memberForceKind));
    } else {
        // Ties have no height line and no design method, and their n counts single ties where the
        // bracing counts sets.
        const STieData& t = g_TieData;
        valueLine(file, margin, valueColumn, "a", length(t.horizontalDimension), "幅");
        valueLine(file, margin, valueColumn, "H", force(t.horizontalForce), "水平力");
        valueLine(file, margin, valueColumn, "m", CMirelFile::FormatReportValue(kCount, t.tierCount), "段数");
        valueLine(file, margin, valueColumn, "n", CMirelFile::FormatReportValue(kCount, t.tieCount), "本数");
        optionLine(file, margin, "上限値の割増し係数", CMirelFile::FormatReportValue("%.3lf", t.limitIncreaseFactor));
    }
    file.WriteBlankLines(1);
    file.WriteReportTitle(2, "検討部材の設定");
    file.WriteReportTitle(3, "検討部材");

    const int count = memberCount(check);
    const SMemberSection* members = g_CheckMembers[check];
    std::vector<std::string> cells;
    // Cells are appended row by row, and WriteMemberTable is told the column count separately. The
    // three pushes per member must therefore stay in header order and agree with the 3 passed
    // below.
    for (int m = 0; m < count; ++m) {
        cells.push_back(FormatSectionAreaValue(members[m].area, 0));
        cells.push_back(FormatKgfLineLoadValue(members[m].unitWeight, 0));
        // The stored second moment is divided by 10000 before formatting, so 47200000 reaches the
        // formatter as 4720.
        cells.push_back(FormatMomentOfInertiaValue(members[m].secondMoment * 0.0001, 0));
    }
    // Headers run in three groups of one entry per column: names, then symbols, then units. Adding
    // a column means adding one entry to each group and one cell per member.
    m_shared.WriteMemberTable(file, margin, work, count,
                              texts({"断面積", "単位重量", "断面2次ﾓｰﾒﾝﾄ", "A", "W", "I", UnitLabelSectionArea(0),
                                     UnitLabelKgfPerMetre(0), UnitLabelMomentOfInertia(0)}),
                              membersOf(check), cells, 3, 16);
    file.WriteBlankLines(1);
    // The vector is reused for the second table. Without clearing it, the rows of the first table
    // would be printed again under the wrong headers.
    cells.clear();
    for (int m = 0; m < count; ++m) {
        // The section modulus is divided by 1000, not 10000 as the second moment is: 472000 is
        // formatted as 472.
        cells.push_back(FormatSectionModulusValue(members[m].sectionModulus * 0.001, 0));
        cells.push_back(FormatSectionLengthValue(members[m].radiusOfGyration, 0));
    }
    m_shared.WriteMemberTable(file, margin, work, count,
                              texts({"断面係数", "断面2次半径", "Z", "R", UnitLabelSectionModulus(0),
                                     UnitLabelSectionLength(0)}),
                              membersOf(check), cells, 2, 15);
    file.WriteBlankLines(1);

    file.WriteReportTitle(3, "許容応力度");
    // A non-zero selector lists the buckling lengths before the stress table. Zero prints the
    // table of entered stresses alone, with no buckling lengths.
    if (GetDesignSelector(5) != 0) {
        m_shared.WriteBucklingLengths(file, margin, work);
        m_shared.WriteAllowableStressTable(file, margin, work);
    } else {
        m_shared.WriteInputAllowableStressTable(file, margin, work);
    }
}

// Reads the kCheckBolt data directly and does not look at the current check. The loop index m
// addresses the arrays in g_BoltData and the entries of g_CheckMembers[kCheckBolt] alike, so both
// must keep the same member order.
void InputListing::WriteInputBoltMember(CMirelFile& file, int margin, int valueColumn, int, int* work) const {
    file.WriteReportTitle(2, "検討部材の設定");
    const SBoltData& bolts = g_BoltData;
    const int count = memberCount(kCheckBolt);
    std::vector<std::string> cells;
    for (int m = 0; m < count; ++m) {
        cells.push_back(FormatForceValue(bolts.shearForce[m], 0));
        cells.push_back(FormatFixed3p0(bolts.boltDiameter[m]));
        cells.push_back(CMirelFile::FormatReportInt("%3d", bolts.boltCount[m]));
        // The required count keeps one decimal because it is a computed-style fractional value,
        // whereas the bolt count beside it is printed as an integer.
        cells.push_back(CMirelFile::FormatReportValue("%4.1lf", bolts.requiredCount[m]));
    }
    m_shared.WriteMemberTable(file, margin, work, count,
                              texts({"せん断力", "ボルト径", "ボルト本数", "必要本数", "S@_{max}", "D", "n", "n'",
                                     UnitLabelForce(0), "mm", "本", "本"}),
                              membersOf(kCheckBolt), cells, 4, 18);
    file.WriteBlankLines(1);
    // The allowable stresses are held once for the whole bolt check, so they follow the table as
    // single lines and are not repeated for each member.
    valueLine(file, margin, valueColumn, "σ@_{a}", stress(bolts.allowableBearingStress), "許容支圧応力度");
    valueLine(file, margin, valueColumn, "τ@_{a}", stress(bolts.allowableShearStress), "許容せん断応力度");
}

void InputListing::WriteInputFreeLoads(CMirelFile& file, int margin, int, int, int*) const {
    file.WriteReportTitle(2, "任意荷重の設定");
    const int check = g_CurrentCheck;
    // g_FreeLoads is indexed by check and only covers the live-load checks. For any other check,
    // or when no loads are set, the section consists of its title.
    if (check < 0 || check >= kLiveLoadCheckCount)
        return;
    const SFreeLoads& loads = g_FreeLoads[check];
    const int count = std::clamp(loads.count, 0, kMaxFreeLoads);
    if (count == 0)
        return;
    char impact[64];
    // The impact coefficient applies to the whole set of loads, so it is printed once above the
    // grid. snprintf cuts the text if it would exceed the buffer.
    std::snprintf(impact, sizeof impact, "衝撃係数 ｉ＝ %.2lf", loads.impact);
    textLine(file, margin, impact);

    WriteFreeLoadGrid(file, margin, check);
}

// Writes two tables of section properties for both axes, then a table of pile dimensions. The
// embedment check ends there; the pile check goes on to the allowable stresses, whose form depends
// on selectors 5 and 7.
void InputListing::WriteInputPileMember(CMirelFile& file, int margin, int, int, int* work) const {
    const int check = g_CurrentCheck;
    if (check != kCheckEmbedment && check != kCheckPile)
        return;
    file.WriteReportTitle(2, "検討部材の設定");
    file.WriteReportTitle(3, "検討部材");
    const int count = memberCount(check);
    const SMemberSection* members = g_CheckMembers[check];
    std::vector<std::string> cells;
    for (int m = 0; m < count; ++m) {
        cells.push_back(FormatSectionAreaValue(members[m].area, 0));
        cells.push_back(FormatKgfLineLoadValue(members[m].unitWeight, 0));
        cells.push_back(FormatMomentOfInertiaValue(members[m].secondMoment * 0.0001, 0));
        // Strong-axis and weak-axis values take the same scaling and sit side by side, which is
        // why the inertia header and its unit appear twice.
        cells.push_back(FormatMomentOfInertiaValue(members[m].secondMomentOther * 0.0001, 0));
    }
    m_shared.WriteMemberTable(file, margin, work, count,
                              texts({"断面積", "単位重量", "断面2次ﾓｰﾒﾝﾄ", "断面2次ﾓｰﾒﾝﾄ", "A", "W", "I(強軸)",
                                     "I(弱軸)", UnitLabelSectionArea(0), UnitLabelKgfPerMetre(0),
                                     UnitLabelMomentOfInertia(0), UnitLabelMomentOfInertia(0)}),
                              membersOf(check), cells, 4, 16);
    file.WriteBlankLines(1);
    cells.clear();
    for (int m = 0; m < count; ++m) {
        cells.push_back(FormatSectionModulusValue(members[m].sectionModulus * 0.001, 0));
        cells.push_back(FormatSectionModulusValue(members[m].sectionModulusOther * 0.001, 0));
        cells.push_back(FormatSectionLengthValue(members[m].radiusOfGyration, 0));
        cells.push_back(FormatSectionLengthValue(members[m].radiusOfGyrationOther, 0));
    }
    m_shared.WriteMemberTable(file, margin, work, count,
                              texts({"断面係数", "断面係数", "断面2次半径", "断面2次半径", "Z(強軸)", "Z(弱軸)",
                                     "R(強軸)", "R(弱軸)", UnitLabelSectionModulus(0), UnitLabelSectionModulus(0),
                                     UnitLabelSectionLength(0), UnitLabelSectionLength(0)}),
                              membersOf(check), cells, 4, 18);
    file.WriteBlankLines(1);

    file.WriteReportTitle(3, "杭の条件");
    const bool pile = check == kCheckPile;
    const int columns = pile ? 5 : 3;
    // The header list is built group by group: names, symbols, units. The pile check's two extra
    // entries must be added at the end of each group, not after all of them, giving 15 entries for
    // 5 columns against 9 for 3.
    std::vector<std::string> headers = {IsTipRectangleUnused() ? "杭の直径" : "杭幅", "杭先端面積", "杭周長"};
    if (pile)
        headers.insert(headers.end(), {"根入れ長", "根入れ長"});
    headers.insert(headers.end(), {"D", "A@_{p}", "U"});
    if (pile)
        headers.insert(headers.end(), {"L'", "L"});
    headers.insert(headers.end(), {UnitLabelSectionLength(0), UnitLabelSectionArea(0), UnitLabelSectionLength(0)});
    if (pile)
        headers.insert(headers.end(), {"m", "m"});

    const bool si = g_UnitSystem == 1;
    // The array starts at the embedment check, so the index is the distance from that code. The
    // test at the top of the method is what keeps the subscript to the two intended checks.
    const SPileMember* piles = g_PileMembers[check - kCheckEmbedment];
    cells.clear();
    for (int m = 0; m < count; ++m) {
        const SPileMember& p = piles[m];
        // Stored dimensions are printed unchanged in SI. Otherwise widths and perimeters are
        // divided by 10 and areas by 100: a width of 300 becomes 30.0 and a tip area of 90000
        // becomes 900.00.
        cells.push_back(si ? CMirelFile::FormatReportValue("%4.0lf", p.pileWidth)
                           : CMirelFile::FormatReportValue("%5.1lf", p.pileWidth * 0.1));
        cells.push_back(si ? CMirelFile::FormatReportValue("%7.0lf", p.tipArea)
                           : CMirelFile::FormatReportValue("%10.2lf", p.tipArea * 0.01));
        cells.push_back(si ? CMirelFile::FormatReportValue("%5.0lf", p.perimeter)
                           : CMirelFile::FormatReportValue("%6.1lf", p.perimeter * 0.1));
        // Embedment lengths are shown with three decimals in either unit system, in keeping with
        // the fixed "m" in their headers.
        if (pile) {
            cells.push_back(CMirelFile::FormatReportValue("%6.3lf", p.requiredEmbedment));
            cells.push_back(CMirelFile::FormatReportValue("%6.3lf", p.embedmentLength));
        }
    }
    m_shared.WriteMemberTable(file, margin, work, count, headers, membersOf(check), cells, columns, 17);
    file.WriteBlankLines(1);
    if (!pile)
        return;

    file.WriteReportTitle(3, "許容応力度");
    const bool automatic = GetDesignSelector(5) != 0;
    if (automatic)
        m_shared.WriteBucklingLengths(file, margin, work);
    // Selector 7 picks the table layout and selector 5 picks between the automatic and the entered
    // version of it. Only case 2 adds a separate Euler stress table. For other values the title,
    // and the buckling lengths if automatic, stand alone.
    switch (GetDesignSelector(7)) {
    case 0:
        if (automatic)
            m_shared.WriteAllowableStressPairTable(file, margin, work, 1);
        else
            m_shared.WriteInputAllowableStressPairTable(file, margin, work, 1);
        break;
    case 1:
        if (automatic)
            m_shared.WriteColumnAllowableStressTable(file, margin, work);
        else
            m_shared.WriteInputColumnAllowableStressTable(file, margin, work);
        break;
    case 2:
        if (automatic) {
            m_shared.WriteBiaxialAllowableStressTable(file, margin, work);
            m_shared.WriteEulerStressTable(file, margin, work);
        } else {
            m_shared.WriteInputBiaxialAllowableStressTable(file, margin, work);
            m_shared.WriteInputEulerStressTable(file, margin, work);
        }
        break;
    default:
        break;
    }
}

// The table is opened with its size, filled through callbacks by free_load_grid::LayOut, and only
// then written out; the three calls must stay in that order. The range check and clamp are
// repeated here, so a direct call does not depend on WriteInputFreeLoads. A zero count still
// produces the heading rows.
void WriteFreeLoadGrid(CMirelFile& file, int margin, int check) {
    if (check < 0 || check >= kLiveLoadCheckCount)
        return;
    const SFreeLoads& loads = g_FreeLoads[check];
    const int count = std::clamp(loads.count, 0, kMaxFreeLoads);
    // The floor system has one depth column where the beams have the start
    // and end of the loading across.
    const int o = check == kCheckFloorSystem ? 0 : 1;
    // The floor layout has one 14-wide column where the beam layout has two of width 8, so the
    // totals are 87 and 89. The array lengths must equal the 9 + o columns declared below.
    constexpr std::array<int, 9> kFloorWidths = {3, 14, 8, 8, 14, 10, 10, 10, 10};
    constexpr std::array<int, 10> kBeamWidths = {3, 14, 8, 8, 8, 8, 10, 10, 10, 10};
    const int columns = 9 + o;
    // Three rows are added to one per load, so four loads open a table of seven rows.
    if (o == 0)
        file.BeginReportTable(kFloorWidths, columns, count + 3);
    else
        file.BeginReportTable(kBeamWidths, columns, count + 3);
    const auto rule = [&file](int column, int fromRow) { file.HideVerticalRule(column, fromRow, -1); };
    const auto rowRule = [&file](int row, int fromColumn) { file.HideHorizontalRule(row, fromColumn, -1); };
    // Arguments are column first, then row, the order SetTableCell expects. The layout code can
    // name a last column to merge cells across; no row span is offered.
    const auto cell = [&file](int c, int r, std::string_view text, int lastColumn = kNoSpan) {
        file.SetTableCell(c, r, text, kCentre, lastColumn, kNoSpan);
    };
    const auto number = [](double v) { return CMirelFile::FormatReportValue("%6.3lf", v); };
    const auto integer = [](int n) { return CMirelFile::FormatReportInteger(n); };
    free_load_grid::LayOut(loads, count, o, g_UnitSystem == 1 ? "kN" : "tf", "", rule, rowRule, cell, number, integer);
    file.WriteReportTable(margin, -1, -1, 1);
}
