// Items 1004 to 1006 of the input-data listing: soil layers with the
// bearing-formula coefficients, live- and dead-load settings, members to
// check with their allowable stresses.

#include "report/sections/InputListing.h"

#include "data/DesignCodes.h"
#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/UnitFormat.h"
#include "platform/RecordText.h"
#include "platform/Text.h"
#include "report/document/MirelFile.h"
#include "content/pages/PageCursor.h"
#include "report/sections/InputListingLines.h"
#include "content/sections/LiveLoadCaseTable.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

using namespace input_listing;

namespace {

constexpr int kCentre = 1;
constexpr int kNoSpan = -1;
// Base number of the soil names among the string resources: soil type 0 loads 64320 and type 1
// loads 64321.
constexpr unsigned kSoilNames = 64320;

// Lets a braced list be kept with auto as a vector of strings, which a bare braced list would not
// become.
std::vector<std::string> texts(std::initializer_list<std::string> list) { return std::vector<std::string>(list); }

// The count is project data; clamping it keeps the loops over the layers inside the fixed arrays
// and turns a negative count into an empty table.
int layerCount() { return std::clamp(g_SoilLayers.layerCount, 0, kMaxSoilLayers); }

// A soil type other than 0 or 1 has no name here and leaves the cell blank.
std::string soilName(int layer) {
    const int type = g_SoilLayers.soilType[layer];
    return type == 0 || type == 1 ? LoadStringRing(kSoilNames + static_cast<unsigned>(type)) : std::string();
}

// depth holds the lower boundary of each layer, so the upper one is the depth of the layer before,
// and 0 for the first. With depths 2.0 and 5.0, layer 0 runs from 0 to 2.0 and layer 1 from 2.0 to
// 5.0.
std::string depthRange(int layer) {
    const double top = layer == 0 ? 0.0 : g_SoilLayers.depth[layer - 1];
    return CMirelFile::FormatAbsRange(top, g_SoilLayers.depth[layer]);
}

// Cohesion, skin friction, ground bearing and compressive strength share the area-load unit. The
// soil name and the N value fall to the default and get an empty unit cell.
std::string soilUnit(SoilColumn column) {
    switch (column) {
    case kUnitWeight:
        return UnitLabelUnitWeight(0);
    case kCohesion:
    case kFriction:
    case kBearing:
    case kCompression:
        return UnitLabelAreaLoad(0);
    case kDepth:
        return "m";
    default:
        return {};
    }
}

// Formats one cell of the soil table. The caller keeps layer below layerCount, as no range is
// checked here; a new SoilColumn needs a case here and, if it has a unit, one in soilUnit.
std::string soilCell(SoilColumn column, int layer) {
    const SSoilLayers& s = g_SoilLayers;
    switch (column) {
    case kDepth:
        return depthRange(layer);
    case kSoil:
        return soilName(layer);
    case kN:
        return FormatInt3(s.nValue[layer]);
    case kUnitWeight:
        return FormatUnitWeightValue(s.unitWeight[layer], 0);
    case kCohesion:
        return FormatCohesionNumber(s.cohesion[layer]);
    case kFriction:
        return FormatSkinFrictionNumber(s.skinFriction[layer]);
    case kBearing:
        return FormatGroundBearingNumber(s.bearing[layer]);
    case kCompression:
        return FormatCompressionStrengthNumber(s.unconfinedStrength[layer]);
    }
    return {};
}

// A header symbol in the viewer's mark-up.
std::string soilSymbol(SoilColumn column) {
    // An empty subscript gives the bare symbol, so that no empty subscript mark-up reaches the
    // table.
    const SoilColumnText& t = kSoilTexts[column];
    return *t.subscript == '\0' ? std::string(t.symbol) : std::string(t.symbol) + "@_{" + t.subscript + "}";
}

void coefficientLine(CMirelFile& file, int margin, int valueColumn, const char* symbol, const char* format,
                     double value) {
    valueLine(file, margin, valueColumn, symbol, CMirelFile::FormatReportValue(format, value));
}

// Lists the coefficients that belong to the bearing formula chosen by kind, the same selector
// value that picks the soil table. The slots of k change meaning with it: k[0] is Nc for kind 0, α
// for kinds 2, 3 and 4, and K for kind 5. A kind without a case writes nothing.
void writeCoefficients(CMirelFile& file, int margin, int valueColumn, int kind) {
    const double* k = g_BearingFormula.coefficient;
    // Shared opening of the kinds that show coefficients. Kind 0 does not use it because the tip
    // shape has to stand between the blank line and the caption.
    const auto caption = [&] {
        file.WriteBlankLines(1);
        textLine(file, margin, "極限支持力式の係数");
    };
    switch (kind) {
    case 0:
        file.WriteBlankLines(1);
        textLine(file, margin, std::string("杭の先端形状　　") + (g_BearingFormula.tipShape == 1 ? "円形" : "矩形"));
        textLine(file, margin, "極限支持力式の係数");
        coefficientLine(file, margin, valueColumn, "N@_{c}", "%5.1lf", k[0]);
        coefficientLine(file, margin, valueColumn, "N@_{r}", "%5.1lf", k[1]);
        coefficientLine(file, margin, valueColumn, "N@_{q}", "%5.1lf", k[2]);
        break;
    case 2:
    case 8:
        caption();
        coefficientLine(file, margin, valueColumn, "α", "%4.2lf", k[0]);
        coefficientLine(file, margin, valueColumn, "β", "%4.2lf", k[1]);
        // Kinds 2 and 8 differ only in γ, which kind 8 does not have.
        if (kind == 2)
            coefficientLine(file, margin, valueColumn, "γ", "%4.2lf", k[2]);
        break;
    case 3:
        caption();
        coefficientLine(file, margin, valueColumn, "α", "%4.2lf", k[0]);
        break;
    case 4:
        caption();
        // Here α is printed as a whole number, while kind 3 prints its α with two decimals.
        coefficientLine(file, margin, valueColumn, "α", "%2.0lf", k[0]);
        break;
    case 5:
        caption();
        coefficientLine(file, margin, valueColumn, "K", "%2.0lf", k[0]);
        break;
    case 7:
    // The braces confine entered to this case; without them the later case labels would jump over
    // its initialisation, which does not compile.
    case 10: {
        caption();
        coefficientLine(file, margin, valueColumn, "α", "%4.2lf", k[0]);
        coefficientLine(file, margin, valueColumn, "β", "%4.2lf", k[1]);
        // N1 and N2 come from the soil record, not from the formula coefficients, and are listed
        // only when the flag is exactly 1.
        const bool entered = g_SoilLayers.n1n2Entered == 1;
        valueLine(file, margin, valueColumn, "N1, N2の係数", entered ? "入力する" : "入力しない");
        if (entered) {
            coefficientLine(file, margin, valueColumn, "N1", "%.0lf", g_SoilLayers.tipN1);
            coefficientLine(file, margin, valueColumn, "N2", "%.0lf", g_SoilLayers.tipN2);
        }
        break;
    }
    // This kind shows no coefficients, only the blank line after the table.
    case 9:
        file.WriteBlankLines(1);
        break;
    default:
        break;
    }
}

} // namespace

// Selector 10 decides the whole section: direct input lists entered capacities and stops, while
// the other kinds get a table of soil layers with columns chosen for the formula, followed by its
// coefficients.
void InputListing::WriteInputSoilLayers(CMirelFile& file, int margin, int valueColumn, int, int* work) const {
    file.WriteReportTitle(2, "土層データ");
    const int kind = GetDesignSelector(10);
    if (kind == halvane::codes::kBearingDirectInput) {
        // The entered allowable bearing capacity is a force (tf or kN).
        textLine(file, margin, "杭の許容支持力" + UnitLabelForce(1));
        // The capacities per member are listed only in the listing of the pile check itself. When
        // the common input is listed, the caption with its unit stands alone.
        if (g_CurrentCheck == kCheckPile && g_CommonInputListed == 0) {
            const int count = std::clamp(g_CheckMemberCount[kCheckPile], 0, kMaxCheckMembers);
            for (int m = 0; m < count; ++m) {
                char line[96];
                std::snprintf(line, sizeof line, "部材 %d %.3lf", m + 1,
                              g_PileMembers[1][m].directAllowableBearing);
                textLine(file, margin, line);
            }
        }
        return;
    }
    // A kind for which soilTableOf finds no table ends the section after its title, and no
    // coefficients are written either.
    SoilTable table{};
    if (!soilTableOf(kind, table))
        return;
    const int layers = layerCount();
    // Headers and cells are flat arrays stored row by row. The three header rows are names,
    // symbols and units: with 5 columns, column 2 uses headers 2, 7 and 12, and its value for
    // layer 1 is cell 7.
    std::vector<std::string> headers(static_cast<size_t>(3 * table.count));
    std::vector<std::string> cells(static_cast<size_t>(layers * table.count));
    for (int j = 0; j < table.count; ++j) {
        const SoilColumn column = table.columns[j];
        headers[static_cast<size_t>(j)] = kSoilTexts[column].name;
        headers[static_cast<size_t>(table.count + j)] = soilSymbol(column);
        headers[static_cast<size_t>(2 * table.count + j)] = soilUnit(column);
        for (int i = 0; i < layers; ++i)
            cells[static_cast<size_t>(i * table.count + j)] = soilCell(column, i);
    }
    m_shared.WriteValueTable(file, margin, work, layers, headers, cells, table.count, table.layout, 3);
    writeCoefficients(file, margin, valueColumn, kind);
}

// The title comes before the range check, so a check without live loads still gets the heading but
// nothing below it. The check also guards the index into g_CheckDeadLoads further down.
void InputListing::WriteInputLoadSettings(CMirelFile& file, int margin, int, int, int* work) const {
    const int check = g_CurrentCheck;
    file.WriteReportTitle(2, "活荷重の設定");
    if (check < 0 || check >= kLiveLoadCheckCount)
        return;
    // Without enabled cases a sentence replaces the table, and the dead loads still follow.
    if (CountEnabledLoadCases(check) == 0) {
        textLine(file, margin, "活荷重は選択されていません。");
    } else {
        // The range formatter is handed in, so the shared case table comes back with its ranges
        // written the way the viewer document writes them.
        const live_load_cases::CaseTable t = live_load_cases::Build(check, false, CMirelFile::FormatAbsRange);
        m_shared.WriteValueTable(file, margin, work, t.rows, t.headers, t.cells, t.columns, t.layout, t.headerRows);
    }

    file.WriteBlankLines(1);
    file.WriteReportTitle(2, "死荷重の設定");
    const SCheckDeadLoad& dead = g_CheckDeadLoads[check];
    // CountMiscDeadLoads decides whether the section appears at all; the rows then follow
    // miscCount, clamped to the size of the misc array.
    if (CountMiscDeadLoads(check) != 0) {
        file.WriteReportTitle(3, "雑荷重");
        const int count = std::clamp(dead.miscCount, 0, kMaxMiscDeadLoads);
        std::vector<std::string> cells;
        for (int i = 0; i < count; ++i) {
            // The name is read with the size of its field as a limit, so the read does not run on
            // into the next member.
            cells.push_back(halvane::text::recordText(halvane::text::fieldText(dead.misc[i].name, kMiscNameSize)));
            cells.push_back(FormatAreaLoadValue(dead.misc[i].intensity, 0));
        }
        // Two columns by three header rows, row by row: the name column has no symbol and no unit,
        // so its places are held by empty strings. Dropping one would shift the later headers.
        const auto headers = texts({"名称", "荷重強度", "", "W@_{d1}", "", UnitLabelAreaLoad(0)});
        m_shared.WriteValueTable(file, margin, work, count, headers, cells, 2, 3, 3);
        file.WriteBlankLines(1);
    }
    // The main girder weight is a load of the girder support and of the intermediate pile; the
    // pile also carries the girder support, whose own weight follows below as Wd3.
    if (check == kCheckGirderSupport || check == kCheckIntermediatePile) {
        file.WriteReportTitle(3, "主桁自重");
        const auto headers = texts({"荷重強度", "W@_{d2}", UnitLabelLineLoad(0)});
        const auto cells = texts({FormatLineLoadValue(dead.girderSelfWeight.intensity, 0)});
        // The pointer and the length 1 present the single self-weight record as a list of one, the
        // form the member list table takes.
        m_shared.WriteMemberListTable(file, margin, work, 1, headers, {&dead.girderSelfWeight, 1}, cells, 1, 0);
        file.WriteBlankLines(1);
    }
    if (check == kCheckIntermediatePile) {
        file.WriteReportTitle(3, "桁受け自重");
        const auto headers = texts({"荷重強度", "W@_{d3}", UnitLabelLineLoad(0)});
        const auto cells = texts({FormatLineLoadValue(dead.supportSelfWeight.intensity, 0)});
        m_shared.WriteMemberListTable(file, margin, work, 1, headers, {&dead.supportSelfWeight, 1}, cells, 1, 0);
    }
}

// Serves checks 0 up to the girder support and writes nothing, not even a title, for the others.
// The girder support alone goes on to the shares of the section forces and, depending on selector
// 13, the main-girder reactions.
void InputListing::WriteInputCheckedMember(CMirelFile& file, int margin, int, int, int* work) const {
    const int check = g_CurrentCheck;
    if (check < 0 || check > kCheckGirderSupport)
        return;
    file.WriteReportTitle(2, "検討部材の設定");
    file.WriteReportTitle(3, "検討部材");
    const int count = std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers);
    const SMemberSection* members = g_CheckMembers[check];
    // Covers the whole member array; count, passed separately, says how many rows are used.
    const std::span<const SMemberSection> memberSpan(members, kMaxCheckMembers);

    std::vector<std::string> cells;
    for (int m = 0; m < count; ++m) {
        cells.push_back(FormatSectionAreaValue(members[m].area, 0));
        cells.push_back(FormatKgfLineLoadValue(members[m].unitWeight, 0));
        // W' comes from the dead-load settings of the check, whereas W on the line before is the
        // unit weight of the section itself. Both use the same unit.
        cells.push_back(FormatKgfLineLoadValue(g_CheckDeadLoads[check].memberValue[m], 0));
        // Scaled down by 10,000 before formatting, so a stored 20400 goes to the formatter as
        // 2.04. The section modulus below is scaled by 1,000 instead: 1360 becomes 1.36.
        cells.push_back(FormatMomentOfInertiaValue(members[m].secondMoment * 0.0001, 0));
    }
    // The twelve texts are the names, symbols and units of four columns. Their order must match
    // the four cells pushed per member above.
    m_shared.WriteMemberTable(file, margin, work, count,
                              texts({"断面積", "単位重量", "単位重量", "断面2次ﾓｰﾒﾝﾄ", "A", "W", "W'", "I",
                                     UnitLabelSectionArea(0), UnitLabelKgfPerMetre(0), UnitLabelKgfPerMetre(0),
                                     UnitLabelMomentOfInertia(0)}),
                              memberSpan, cells, 4, 14);
    file.WriteBlankLines(1);

    // The vector is used again for the next table; without clearing, the first table's cells would
    // still stand in front.
    cells.clear();
    for (int m = 0; m < count; ++m) {
        cells.push_back(FormatSectionModulusValue(members[m].sectionModulus * 0.001, 0));
        cells.push_back(FormatSectionLengthValue(members[m].radiusOfGyration, 0));
        cells.push_back(FormatSectionAreaValue(members[m].webArea, 0));
    }
    m_shared.WriteMemberTable(file, margin, work, count,
                              texts({"断面係数", "断面2次半径", "ｳｪﾌﾞの有効断面積", "Z", "R", "A@_{w}",
                                     UnitLabelSectionModulus(0), UnitLabelSectionLength(0),
                                     UnitLabelSectionArea(0)}),
                              memberSpan, cells, 3, 15);
    file.WriteBlankLines(1);

    file.WriteReportTitle(3, "許容応力度");
    // A nonzero selector 5 lists the buckling lengths ahead of the stress table; zero writes the
    // input variant of the table alone.
    if (GetDesignSelector(5) != 0) {
        m_shared.WriteBucklingLengths(file, margin, work);
        m_shared.WriteAllowableStressPairTable(file, margin, work, 0);
    } else {
        m_shared.WriteInputAllowableStressPairTable(file, margin, work, 0);
    }

    if (check != kCheckGirderSupport)
        return;
    file.WriteReportTitle(3, "断面力の分担率");
    // The meaning of shareOrCount depends on the input mode. Header, format and unit all come from
    // this one lookup, so the heading cannot disagree with the way the number is printed.
    const ShareColumn share = girderSupportShareColumn(g_CalcConditions.girderSupportInputMode);
    cells.clear();
    for (int m = 0; m < count; ++m)
        cells.push_back(CMirelFile::FormatReportValue(share.format, members[m].shareOrCount));
    m_shared.WriteMemberTable(file, margin, work, count, texts({share.header, "", share.unit}), memberSpan, cells, 1,
                              15);
    file.WriteBlankLines(1);

    // The reactions are listed only when selector 13 is 0; any other value ends the section after
    // the shares.
    if (GetDesignSelector(13) != 0)
        return;
    file.WriteReportTitle(2, "主桁反力");
    // Keeps the loop below within the reaction arrays, which hold one entry per main girder.
    const int girders = std::clamp(g_ShapeData.girderCount, 0, kMaxGirders);
    constexpr std::array<int, 3> kWidths = {3, 14, 14};
    file.BeginReportTable(kWidths, 3, girders + 2);
    file.HideVerticalRule(1, -1, -1);
    file.HideVerticalRule(2, -1, -1);
    file.HideHorizontalRule(2, -1, -1);
    file.SetTableCell(0, 0, "No", kCentre, kNoSpan, kNoSpan);
    // Despite the moment symbol both columns hold forces, as their units show: the reaction that
    // governs the moment and the one that governs the shear.
    file.SetTableCell(1, 0, "M@_{max}", kCentre, kNoSpan, kNoSpan);
    file.SetTableCell(2, 0, "S@_{max}", kCentre, kNoSpan, kNoSpan);
    file.SetTableCell(1, 1, UnitLabelForce(0), kCentre, kNoSpan, kNoSpan);
    file.SetTableCell(2, 1, UnitLabelForce(0), kCentre, kNoSpan, kNoSpan);
    // The first two rows are headings, so girder 1 at index 0 goes to row 2.
    for (int i = 0; i < girders; ++i) {
        file.SetTableCell(0, i + 2, CMirelFile::FormatReportInt("%2d", i + 1), kCentre, kNoSpan, kNoSpan);
        file.SetTableCell(1, i + 2, FormatForceValue(g_GirderReactions.reactionForMoment[i], 0), kCentre, kNoSpan,
                          kNoSpan);
        file.SetTableCell(2, i + 2, FormatForceValue(g_GirderReactions.reactionForShear[i], 0), kCentre, kNoSpan,
                          kNoSpan);
    }
    file.WriteReportTable(margin, -1, -1, 1);
}
