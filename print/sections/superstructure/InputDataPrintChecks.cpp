// Items 1005 to 1011 of the printed input data: the load settings, the
// members to check, the pile conditions and members, the bracing and tie
// conditions, the bolt members and the arbitrary loads of g_CurrentCheck.

#include "print/sections/superstructure/InputDataPrint.h"

#include "data/DesignCodes.h"
#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/UnitFormat.h"
#include "platform/RecordText.h"
#include "platform/Text.h"
#include "print/sections/SharedPrintSections.h"
#include "print/sections/superstructure/InputDataLines.h"
#include "print/sections/superstructure/LoadListTablesPrint.h"
#include "content/sections/BearingChoices.h"
#include "content/sections/InputListingTexts.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

using namespace input_print;

namespace {


using Texts = std::vector<std::string>;

// Draws the input pages of the design checks from the global check records, taking the check from
// g_CurrentCheck except for the bolt member. The printers pass c.y down through headings, lines
// and tables, so the order of the calls is the order on paper. Tables are flat string lists:
// headers in blocks of names, symbols and units, cells row by row, both tied to the column count
// passed with them. Loops over members and the tables they fill share memberCount, which clamps
// the stored count to 0..kMaxCheckMembers. It does not test the check index, so callers must pass
// a valid one.
int memberCount(int check) { return std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers); }
// The span views the global records without copying them, and its length is the same clamped count
// that gives memberTable its rows.
std::span<const SMemberSection> membersOf(int check) {
    return {g_CheckMembers[check], static_cast<size_t>(memberCount(check))};
}

void heading(PrintItemContext& c, const char* text) { c.page.PrintHeadingText(c.dc, c.y, text, 1); }

// Callers supply three headers per column and memberCount(check) * columns cells, so 2 members in
// 4 columns need 12 headers and 8 cells. The closing blank line is added here, so callers start
// the next heading directly.
void memberTable(PrintItemContext& c, int check, const Texts& headers, const Texts& cells, int columns, int layout) {
    c.shared.PrintMemberTable(c.dc, c.page, c.x8, c.y, memberCount(check), headers, membersOf(check), cells, columns,
                              layout);
    c.page.AdvanceLines(c.y, 1);
}

// The value is formatted as it stands under either unit, so it must already be in the unit shown.
// The tf･m form has one decimal more because 1 tf･m is about 9.81 kN･m.
std::string moment(double v) { return CPrintPage::FormatPrintValue(si() ? "＝ %7.2lf kN･m" : "＝ %7.3lf tf･m", v); }

// Young's modulus as a mantissa times a raised power, at the value column.
void youngLine(PrintItemContext& c, double modulus, const char* name) {
    // The symbol and the name are drawn with a copy of the row, renewed before the second call, so
    // that both stay level with the value. Only the value is given c.y itself and moves the page
    // on.
    int ty = *c.y;
    c.page.PrintSubscriptText(c.dc, c.x8, &ty, "E", 0);
    ty = *c.y;
    c.page.PrintText(c.dc, c.page.GetColumnX(kNameColumn), &ty, name, 0);
    // The factor must cancel the printed power: 200000 N/mm^2 gives 2.00×10^5, and 2100000
    // kgf/cm^2 gives 2.10×10^6.
    const std::string value = si() ? CPrintPage::FormatPrintValue("＝ %.2lf×10^5`（N/mm^2`）", modulus * 0.00001)
                                   : CPrintPage::FormatPrintValue("＝ %.2lf×10^6`（kgf/cm^2`）", modulus * 0.000001);
    // PrintMarkupText takes x by pointer, so it gets a local copy and the column position in c
    // stays as it was.
    int x = c.x12;
    c.page.PrintMarkupText(c.dc, &x, c.y, value.c_str(), 1, 1, 0);
}

// The soil layers' moduli of deformation, from which k_H is computed.
void printDeformationModuli(PrintItemContext& c) {
    c.page.PrintBracketedHeading(c.dc, c.y, "土層データ", 2);
    // The table builder is shared content code; handing it the page's own formatters and the Print
    // markup gives cells in the form this page can draw.
    const bearing_choices::CellFormat format{CPrintPage::FormatPrintValue, CPrintPage::FormatPrintAbsRange,
                                             CPrintPage::FormatPrintValues2};
    // Rows, headers, cells and column count come from one result and must be passed on together;
    // only the layout numbers are chosen here.
    const bearing_choices::LayerTable t = bearing_choices::DeformationModulusTable(bearing_choices::Markup::Print, format);
    c.shared.PrintValueTable(c.dc, c.page, c.x8, c.y, t.rows, t.headers, t.cells, t.columns, 23, 3);
    c.page.AdvanceLines(c.y, 1);
}

} // namespace

void PrintInputLoadSettings(PrintItemContext& c, const int*) {
    const int check = g_CurrentCheck;
    c.page.PrintBracketedHeading(c.dc, c.y, "活荷重の設定", 2);
    // The heading is already drawn at this point, so a check outside the live-load range leaves a
    // page with the heading alone. The test also guards the index into g_CheckDeadLoads below.
    if (check < 0 || check >= kLiveLoadCheckCount)
        return;
    if (CountEnabledLoadCases(check) == 0) {
        textLine(c, "活荷重は選択されていません。", 2);
    } else {
        PrintLiveLoadCaseTable(c, check, false);
    }
    c.page.AdvanceLines(c.y, 1);
    c.page.PrintBracketedHeading(c.dc, c.y, "死荷重の設定", 2);
    const SCheckDeadLoad& dead = g_CheckDeadLoads[check];
    // The block, heading included, is left out when there is no miscellaneous load. The loop has
    // its own clamp on miscCount, and that same count becomes the number of table rows.
    if (CountMiscDeadLoads(check) != 0) {
        heading(c, "雑荷重");
        const int count = std::clamp(dead.miscCount, 0, kMaxMiscDeadLoads);
        Texts cells;
        for (int i = 0; i < count; ++i) {
            cells.push_back(halvane::text::recordText(halvane::text::fieldText(dead.misc[i].name, kMiscNameSize)));
            cells.push_back(FormatAreaLoadValue(dead.misc[i].intensity, 0));
        }
        // Two columns in blocks of two: names, symbols, units. The empty strings hold the places
        // of the name column, which has neither symbol nor unit; dropping one would shift W_d1
        // under the wrong column.
        const Texts headers = {"名称", "荷重強度", "", "W_d1", "", UnitLabelAreaLoad(0)};
        c.shared.PrintValueTable(c.dc, c.page, c.x8, c.y, count, headers, cells, 2, 3, 3);
        c.page.AdvanceLines(c.y, 1);
    }
    // Prints a heading and a one-row table, with the entry itself passed as a span of length one.
    // It adds no blank line, so a caller that prints something after it must advance the page.
    const auto selfWeight = [&](const char* title, const char* symbol, const SSelfWeightEntry& entry) {
        heading(c, title);
        const Texts headers = {"荷重強度", symbol, UnitLabelLineLoad(0)};
        const Texts cells = {FormatLineLoadValue(entry.intensity, 0)};
        c.shared.PrintMemberListTable(c.dc, c.page, c.x8, c.y, 1, headers, {&entry, 1}, cells, 1, 1);
    };
    // The intermediate pile prints both self-weights, W_d2 and then W_d3 with a blank line between
    // them; the girder support prints W_d2 only. Other checks in range end after the miscellaneous
    // loads.
    if (check == kCheckGirderSupport || check == kCheckIntermediatePile) {
        selfWeight("主桁自重", "W_d2", dead.girderSelfWeight);
        c.page.AdvanceLines(c.y, 1);
    }
    if (check == kCheckIntermediatePile)
        selfWeight("桁受け自重", "W_d3", dead.supportSelfWeight);
}

void PrintInputCheckedMember(PrintItemContext& c, const int*) {
    const int check = g_CurrentCheck;
    // Unlike the load settings, an unsuitable check draws nothing here, not even the heading. The
    // upper bound relies on the order of the check constants: those after kCheckGirderSupport are
    // excluded.
    if (check < 0 || check > kCheckGirderSupport)
        return;
    c.page.PrintBracketedHeading(c.dc, c.y, "検討部材の設定", 2);
    heading(c, "検討部材");
    const int count = memberCount(check);
    const SMemberSection* members = g_CheckMembers[check];
    Texts cells;
    for (int m = 0; m < count; ++m) {
        cells.push_back(FormatSectionAreaValue(members[m].area, 0));
        cells.push_back(FormatKgfLineLoadValue(members[m].unitWeight, 0));
        // W' comes from the dead-load record, not the section record, so both arrays must keep
        // their members in the same order.
        cells.push_back(FormatKgfLineLoadValue(g_CheckDeadLoads[check].memberValue[m], 0));
        // The factor 0.0001 is that from mm^4 to cm^4: 47000000 reaches the formatter as 4700.
        cells.push_back(FormatMomentOfInertiaValue(members[m].secondMoment * 0.0001, 0));
    }
    memberTable(c, check,
                {"断面積", "単位重量", "単位重量", "断面2次ﾓｰﾒﾝﾄ", "A", "W", "W'", "I", UnitLabelSectionArea(0),
                 UnitLabelKgfPerMetre(0), UnitLabelKgfPerMetre(0), UnitLabelMomentOfInertia(0)},
                cells, 4, 14);
    // The list is reused for a second table, as the seven properties are split into four and three
    // columns. Without the clear, the first table's cells would fill the second one.
    cells.clear();
    for (int m = 0; m < count; ++m) {
        // The factor 0.001 is that from mm^3 to cm^3, so 472000 is handed on as 472.
        cells.push_back(FormatSectionModulusValue(members[m].sectionModulus * 0.001, 0));
        cells.push_back(FormatSectionLengthValue(members[m].radiusOfGyration, 0));
        cells.push_back(FormatSectionAreaValue(members[m].webArea, 0));
    }
    memberTable(c, check,
                {"断面係数", "断面2次半径", "ｳｪﾌﾞの有効断面積", "Z", "R", "A_w", UnitLabelSectionModulus(0),
                 UnitLabelSectionLength(0), UnitLabelSectionArea(0)},
                cells, 3, 15);

    heading(c, "許容応力度");
    // A nonzero selector 5 prints the buckling lengths and then the allowable table; zero prints
    // the NoGrade table without the lengths. The pile and brace printers make the same choice.
    if (GetDesignSelector(5) != 0) {
        c.shared.PrintBucklingLengths(c.dc, c.page, c.x8, c.y);
        c.shared.PrintBeamAllowableTable(c.dc, c.page, c.x8, c.y, 0);
    } else {
        c.shared.PrintBeamAllowableTableNoGrade(c.dc, c.page, c.x8, c.y, 0);
    }
    if (check != kCheckGirderSupport)
        return;

    heading(c, "断面力の分担率");
    // The member field shareOrCount has its meaning set by the input mode, so header, format and
    // unit are taken from the same ShareColumn and must not be mixed with those of another mode.
    const input_listing::ShareColumn share = input_listing::girderSupportShareColumn(g_CalcConditions.girderSupportInputMode);
    cells.clear();
    for (int m = 0; m < count; ++m)
        cells.push_back(CPrintPage::FormatPrintValue(share.format, members[m].shareOrCount));
    memberTable(c, check, {share.header, "", share.unit}, cells, 1, 15);

    // The girder reactions are listed only while selector 13 is zero.
    if (GetDesignSelector(13) != 0)
        return;
    c.page.PrintBracketedHeading(c.dc, c.y, "主桁反力", 2);
    const int girders = std::clamp(g_ShapeData.girderCount, 0, kMaxGirders);
    static constexpr int kWidths[3] = {3, 14, 14};
    // The two extra rows hold the symbols and the units, so 4 girders need 6 rows and the last
    // girder stands in row 5. With no girders the table consists of the two header rows.
    c.page.BeginTable(c.dc, c.x8, c.y, kWidths, 3, girders + 2, 1);
    c.page.DrawTableColumnRule(c.dc, 1, -1, -1);
    c.page.DrawTableColumnRule(c.dc, 2, -1, -1);
    c.page.DrawTableRowRule(c.dc, 2, -1, -1);
    c.page.PrintTableCell(c.dc, 0, 0, "No", kCentre, 0, 0);
    c.page.PrintTableCell(c.dc, 1, 0, "M_max", kMarkupCentre, 0, 0);
    c.page.PrintTableCell(c.dc, 2, 0, "S_max", kMarkupCentre, 0, 0);
    c.page.PrintTableCell(c.dc, 1, 1, UnitLabelForce(0), kCentre, 0, 0);
    c.page.PrintTableCell(c.dc, 2, 1, UnitLabelForce(0), kCentre, 0, 0);
    for (int g = 0; g < girders; ++g) {
        // Girders are indexed from 0 but numbered from 1, and their rows start at 2, below the
        // rule that closes the header.
        c.page.PrintTableCell(c.dc, 0, g + 2, CPrintPage::FormatPrintInt("%2d", g + 1), kCentre, 0, 0);
        c.page.PrintTableCell(c.dc, 1, g + 2, FormatForceValue(g_GirderReactions.reactionForMoment[g], 0), kCentre, 0,
                              0);
        c.page.PrintTableCell(c.dc, 2, g + 2, FormatForceValue(g_GirderReactions.reactionForShear[g], 0), kCentre, 0,
                              0);
    }
}

// The heading is drawn for whichever check is current, but values follow only for embedment and
// pile, each from its own SPileHeadConditions record.
void PrintInputCalcConditions(PrintItemContext& c, const int*) {
    c.page.PrintBracketedHeading(c.dc, c.y, "計算条件の設定", 2);
    if (g_CurrentCheck == kCheckEmbedment) {
        const SPileHeadConditions& e = g_EmbedmentConditions;
        valueLine(c, "V", force(e.verticalLoad), "杭頭軸方向鉛直力");
        valueLine(c, "F_s", CPrintPage::FormatPrintValue("＝ %7.2lf", e.safetyFactor), "安全率");
    } else if (g_CurrentCheck == kCheckPile) {
        const SPileHeadConditions& p = g_PileConditions;
        valueLine(c, "V", force(p.verticalLoad), "杭頭鉛直力");
        // With both axes, the load and the moment appear twice, for the strong and the weak axis.
        // Otherwise the same horizontalLoad and moment fields are printed without an axis name,
        // and the ...Other fields are left out.
        if (GetDesignSelector(7) == halvane::codes::kBothAxes) {
            valueLine(c, "H_y", force(p.horizontalLoad), "杭頭水平力（強軸周り）");
            valueLine(c, "H_z", force(p.horizontalLoadOther), "杭頭水平力（弱軸周り）");
            valueLine(c, "M_y", moment(p.moment), "杭頭曲げモーメント（強軸周り）");
            valueLine(c, "M_z", moment(p.momentOther), "杭頭曲げモーメント（弱軸周り）");
        } else {
            valueLine(c, "H", force(p.horizontalLoad), "杭頭水平力");
            valueLine(c, "M_t", moment(p.moment), "杭頭曲げモーメント");
        }
        valueLine(c, "h", length(p.projection), "杭地上突出長");
        // A supporting pile is not calculated laterally, and a k_H
        // computed from the soil is not an input.
        if (g_CalcConditions.pileCalcType != 1) {
            // Mode 0 means k_H was entered and is shown as a value. SI needs four decimals because
            // 1 kgf/cm^3 is about 0.0098 N/mm^3: 20 kgf/cm^3 corresponds to 0.1961.
            if (g_CalcConditions.kHMode == 0)
                valueLine(c, "k_H",
                          CPrintPage::FormatPrintValue(si() ? "＝ %7.4lf N/mm^3" : "＝ %7.2lf kgf/cm^3", p.kH),
                          "横方向地盤反力係数");
            youngLine(c, p.youngModulus, "ヤング係数");
        }
    }
    c.page.AdvanceLines(c.y, 1);
    // For the pile check this complements the k_H line above: when k_H is not an input, the soil
    // moduli that lead to it are listed under a heading of their own, after the blank line.
    if (g_CurrentCheck == kCheckPile && g_CalcConditions.kHMode != 0)
        printDeformationModuli(c);
}

void PrintInputPileMember(PrintItemContext& c, const int*) {
    const int check = g_CurrentCheck;
    // Only these two checks have a row in g_PileMembers that is reached below, so the test must
    // come before that index is formed.
    if (check != kCheckEmbedment && check != kCheckPile)
        return;
    // A supporting pile is given by the forces at its tip, not by members.
    if (g_CalcConditions.pileCalcType == 1)
        return;
    c.page.PrintBracketedHeading(c.dc, c.y, "検討部材の設定", 2);
    heading(c, "検討部材");
    const int count = memberCount(check);
    const SMemberSection* members = g_CheckMembers[check];
    Texts cells;
    for (int m = 0; m < count; ++m) {
        cells.push_back(FormatSectionAreaValue(members[m].area, 0));
        cells.push_back(FormatKgfLineLoadValue(members[m].unitWeight, 0));
        // The strong and weak axis values stand side by side in the same unit and with the same
        // scaling, so only their order ties them to the headers I(強軸) and I(弱軸).
        cells.push_back(FormatMomentOfInertiaValue(members[m].secondMoment * 0.0001, 0));
        cells.push_back(FormatMomentOfInertiaValue(members[m].secondMomentOther * 0.0001, 0));
    }
    memberTable(c, check,
                {"断面積", "単位重量", "断面2次ﾓｰﾒﾝﾄ", "断面2次ﾓｰﾒﾝﾄ", "A", "W", "I(強軸)", "I(弱軸)",
                 UnitLabelSectionArea(0), UnitLabelKgfPerMetre(0), UnitLabelMomentOfInertia(0),
                 UnitLabelMomentOfInertia(0)},
                cells, 4, 16);
    // The second table takes both section moduli and then both radii, each pair strong axis first,
    // in step with its headers.
    cells.clear();
    for (int m = 0; m < count; ++m) {
        cells.push_back(FormatSectionModulusValue(members[m].sectionModulus * 0.001, 0));
        cells.push_back(FormatSectionModulusValue(members[m].sectionModulusOther * 0.001, 0));
        cells.push_back(FormatSectionLengthValue(members[m].radiusOfGyration, 0));
        cells.push_back(FormatSectionLengthValue(members[m].radiusOfGyrationOther, 0));
    }
    memberTable(c, check,
                {"断面係数", "断面係数", "断面2次半径", "断面2次半径", "Z(強軸)", "Z(弱軸)", "R(強軸)", "R(弱軸)",
                 UnitLabelSectionModulus(0), UnitLabelSectionModulus(0), UnitLabelSectionLength(0),
                 UnitLabelSectionLength(0)},
                cells, 4, 18);

    heading(c, "杭の条件");
    const bool pile = check == kCheckPile;
    // Headers are appended block by block, and the two embedment columns must be added to the
    // names, symbols and units alike. The pile check ends with 15 strings for 5 columns, embedment
    // with 9 for 3. The tip shape changes only the first name; the symbol D and the value
    // pileWidth stay the same.
    Texts headers = {IsTipRectangleUnused() ? "杭の直径" : "杭幅", "杭先端面積", "杭周長"};
    if (pile)
        headers.insert(headers.end(), {"根入れ長", "根入れ長"});
    headers.insert(headers.end(), {"D", "A_p", "U"});
    if (pile)
        headers.insert(headers.end(), {"L'", "L"});
    headers.insert(headers.end(), {UnitLabelSectionLength(0), UnitLabelSectionArea(0), UnitLabelSectionLength(0)});
    if (pile)
        headers.insert(headers.end(), {"m", "m"});
    // Embedment uses row 0 and the pile uses row kCheckPile - kCheckEmbedment, so the lookup
    // depends on the order of the check constants.
    const SPileMember* piles = g_PileMembers[check - kCheckEmbedment];
    cells.clear();
    for (int m = 0; m < count; ++m) {
        // Sizes are stored in mm and mm² and scaled for the conventional units: a width of 300
        // prints as 300 or 30.0, a tip area of 90000 as 90000 or 900.00, and a perimeter of 1200
        // as 1200 or 120.0.
        const SPileMember& p = piles[m];
        // SI in mm and mm², conventional in cm and cm².
        cells.push_back(si() ? CPrintPage::FormatPrintValue("%4.0lf", p.pileWidth)
                             : CPrintPage::FormatPrintValue("%5.1lf", p.pileWidth * 0.1));
        cells.push_back(si() ? CPrintPage::FormatPrintValue("%7.0lf", p.tipArea)
                             : CPrintPage::FormatPrintValue("%10.2lf", p.tipArea * 0.01));
        cells.push_back(si() ? CPrintPage::FormatPrintValue("%5.0lf", p.perimeter)
                             : CPrintPage::FormatPrintValue("%6.1lf", p.perimeter * 0.1));
        if (pile) {
            // The required length goes first to match the header order L', L. Both are printed in
            // metres in either unit system.
            cells.push_back(CPrintPage::FormatPrintValue("%6.3lf", p.requiredEmbedment));
            cells.push_back(CPrintPage::FormatPrintValue("%6.3lf", p.embedmentLength));
        }
    }
    // The column count must follow the same pile test as the headers and cells; a mismatch would
    // spread the strings over the wrong columns.
    memberTable(c, check, headers, cells, pile ? 5 : 3, 17);
    // The embedment check has no allowable stresses to list and ends here.
    if (!pile)
        return;

    heading(c, "許容応力度");
    const bool automatic = GetDesignSelector(5) != 0;
    const SharedPrintSections& s = c.shared;
    // The buckling lengths do not depend on selector 7, so they are printed once ahead of the
    // choice of tables.
    if (automatic)
        s.PrintBucklingLengths(c.dc, c.page, c.x8, c.y);
    // Selector 7 picks the allowable tables: beam for 0, axial for 1, bending followed by Euler
    // stress for 2. Another value prints no table, leaving the heading and, in automatic mode, the
    // buckling lengths.
    switch (GetDesignSelector(7)) {
    case 0:
        if (automatic)
            s.PrintBeamAllowableTable(c.dc, c.page, c.x8, c.y, 1);
        else
            s.PrintBeamAllowableTableNoGrade(c.dc, c.page, c.x8, c.y, 1);
        break;
    case 1:
        if (automatic)
            s.PrintPileAxialAllowableTable(c.dc, c.page, c.x8, c.y);
        else
            s.PrintPileAxialAllowableTableNoGrade(c.dc, c.page, c.x8, c.y);
        break;
    case 2:
        if (automatic) {
            s.PrintPileBendingAllowableTable(c.dc, c.page, c.x8, c.y);
            s.PrintPileEulerStressTable(c.dc, c.page, c.x8, c.y);
        } else {
            s.PrintPileBendingAllowableTableNoGrade(c.dc, c.page, c.x8, c.y);
            s.PrintPileEulerStressTableNoGrade(c.dc, c.page, c.x8, c.y);
        }
        break;
    default:
        break;
    }
}

void PrintInputBraceConditions(PrintItemContext& c, const int*) {
    const int check = g_CurrentCheck;
    if (check != kCheckBracing && check != kCheckHorizontalTie)
        return;
    c.page.PrintBracketedHeading(c.dc, c.y, "計算条件の設定", 2);
    // Counts go through FormatPrintValue, which is used with floating-point formats, so they take
    // zero decimals instead of %d. A count of 3 is padded to seven places.
    constexpr const char* kCount = "＝ %7.0lf";
    // Bracing and ties read different records but share the symbols a, H, m and n. Only bracing
    // has a height and a design method, and n counts sets for bracing but single ties otherwise.
    if (check == kCheckBracing) {
        const SBracingData& b = g_BracingData;
        valueLine(c, "a", length(b.horizontalDimension), "幅");
        valueLine(c, "b", length(b.verticalDimension), "高さ");
        valueLine(c, "H", force(b.horizontalForce), "水平力");
        valueLine(c, "m", CPrintPage::FormatPrintValue(kCount, b.tierCount), "段数");
        valueLine(c, "n", CPrintPage::FormatPrintValue(kCount, b.setCount), "組数");
        labelledLine(c, "上限値の割増し係数", CPrintPage::FormatPrintValue("%.3lf", b.limitIncreaseFactor));
        labelledLine(c, "設計方法", input_listing::braceDesignMethod(b.memberForceKind));
    } else {
        const STieData& t = g_TieData;
        valueLine(c, "a", length(t.horizontalDimension), "幅");
        valueLine(c, "H", force(t.horizontalForce), "水平力");
        valueLine(c, "m", CPrintPage::FormatPrintValue(kCount, t.tierCount), "段数");
        valueLine(c, "n", CPrintPage::FormatPrintValue(kCount, t.tieCount), "本数");
        labelledLine(c, "上限値の割増し係数", CPrintPage::FormatPrintValue("%.3lf", t.limitIncreaseFactor));
    }
    c.page.AdvanceLines(c.y, 1);
    c.page.PrintBracketedHeading(c.dc, c.y, "検討部材の設定", 2);
    heading(c, "検討部材");
    const int count = memberCount(check);
    const SMemberSection* members = g_CheckMembers[check];
    Texts cells;
    // From here on both checks take the same path, with three columns and then two, and section
    // values for one axis only.
    for (int m = 0; m < count; ++m) {
        cells.push_back(FormatSectionAreaValue(members[m].area, 0));
        cells.push_back(FormatKgfLineLoadValue(members[m].unitWeight, 0));
        cells.push_back(FormatMomentOfInertiaValue(members[m].secondMoment * 0.0001, 0));
    }
    memberTable(c, check,
                {"断面積", "単位重量", "断面2次ﾓｰﾒﾝﾄ", "A", "W", "I", UnitLabelSectionArea(0), UnitLabelKgfPerMetre(0),
                 UnitLabelMomentOfInertia(0)},
                cells, 3, 16);
    cells.clear();
    for (int m = 0; m < count; ++m) {
        cells.push_back(FormatSectionModulusValue(members[m].sectionModulus * 0.001, 0));
        cells.push_back(FormatSectionLengthValue(members[m].radiusOfGyration, 0));
    }
    memberTable(c, check, {"断面係数", "断面2次半径", "Z", "R", UnitLabelSectionModulus(0), UnitLabelSectionLength(0)},
                cells, 2, 15);
    heading(c, "許容応力度");
    // The lengths and the graded table belong together; with selector 5 at zero, the NoGrade table
    // stands alone.
    if (GetDesignSelector(5) != 0) {
        c.shared.PrintBucklingLengths(c.dc, c.page, c.x8, c.y);
        c.shared.PrintAllowableStressTable(c.dc, c.page, c.x8, c.y);
    } else {
        c.shared.PrintAllowableStressTableNoGrade(c.dc, c.page, c.x8, c.y);
    }
}

void PrintInputBoltMember(PrintItemContext& c, const int*) {
    c.page.PrintBracketedHeading(c.dc, c.y, "検討部材の設定", 2);
    const SBoltData& bolts = g_BoltData;
    // The member list is that of kCheckBolt whatever g_CurrentCheck holds, and the bolt arrays are
    // read with the same index, so entry m of each must belong to member m.
    const int count = memberCount(kCheckBolt);
    Texts cells;
    for (int m = 0; m < count; ++m) {
        cells.push_back(FormatForceValue(bolts.shearForce[m], 0));
        cells.push_back(FormatFixed3p0(bolts.boltDiameter[m]));
        cells.push_back(CPrintPage::FormatPrintInt("%3d", bolts.boltCount[m]));
        // The required number keeps a decimal while the chosen number is whole, so that 3.2
        // required can be read against 4 provided.
        cells.push_back(CPrintPage::FormatPrintValue("%4.1lf", bolts.requiredCount[m]));
    }
    memberTable(c, kCheckBolt,
                {"せん断力", "ボルト径", "ボルト本数", "必要本数", "S_max", "D", "n", "n'", UnitLabelForce(0), "mm",
                 "本", "本"},
                cells, 4, 18);
    // One format serves both allowable stresses. They apply to the bolts as a whole and are
    // therefore printed once below the table, not per member.
    const char* format = si() ? "＝%9.1lf N/mm^2" : "＝%9.2lf kgf/cm^2";
    valueLine(c, "σ_a", CPrintPage::FormatPrintValue(format, bolts.allowableBearingStress), "許容支圧応力度");
    valueLine(c, "τ_a", CPrintPage::FormatPrintValue(format, bolts.allowableShearStress), "許容せん断応力度");
}

void PrintInputFreeLoads(PrintItemContext& c, const int*) {
    c.page.PrintBracketedHeading(c.dc, c.y, "任意荷重の設定", 2);
    const int check = g_CurrentCheck;
    // The heading is drawn before this test, so a check without arbitrary loads still gets a
    // titled page. The test also guards the index into g_FreeLoads.
    if (check < 0 || check >= kLiveLoadCheckCount)
        return;
    const SFreeLoads& loads = g_FreeLoads[check];
    // The clamp turns a negative count into zero, and zero ends the page before the impact line
    // and the grid.
    const int count = std::clamp(loads.count, 0, kMaxFreeLoads);
    if (count == 0)
        return;
    char impact[64];
    // The write is bounded by the buffer size and a longer text would be cut. An impact of 0.3
    // prints as 0.30.
    std::snprintf(impact, sizeof impact, "衝撃係数 ｉ＝ %.2lf", loads.impact);
    textLine(c, impact);

    PrintFreeLoadGrid(c, check);
}
