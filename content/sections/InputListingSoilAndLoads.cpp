/*
 * Lists the soil data and the load settings a design check was calculated from, by appending
 * headings, text lines and tables to the item's content. The soil part is steered by the bearing
 * formula in design selector 10, which decides the table's columns and then the coefficients
 * printed below it. The load part depends on the item's check number and runs from the live-load
 * cases to the dead loads. Both read global design records, which must hold the design before an
 * item is built.
 */
#include "content/sections/InputListingCommon.h"

#include "content/ReportFormats.h"
#include "content/pages/PageCursor.h"
#include "content/sections/BearingChoices.h"
#include "content/sections/InputListingTexts.h"
#include "content/sections/LiveLoadCaseTable.h"
#include "content/sections/SharedContent.h"
#include "content/sections/ValueTableContent.h"
#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "platform/RecordText.h"
#include "platform/Text.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

using content::ItemContent;
namespace codes = halvane::codes;

namespace input_listing {
namespace {

void coefficientLine(ItemContent& out, const char* symbol, const char* format, double value) {
    valueLine(out, symbol, FormatRounded(format, value));
}

// Which entries of the coefficient array are printed depends on the formula, so each case names
// its own symbols and decimals. A kind without a case adds nothing.
void addCoefficients(ItemContent& out, int kind) {
    const double* k = g_BearingFormula.coefficient;
    const auto caption = [&out] {
        out.blank();
        textLine(out, "極限支持力式の係数");
    };
    switch (kind) {
    // Writes its title itself instead of calling caption(), because the tip shape line has to
    // stand between the blank line and the title.
    case codes::kBearingTerzaghi:
        out.blank();
        textLine(out, std::string("杭の先端形状　　") + (g_BearingFormula.tipShape == codes::kCircularTip ? "円形" : "矩形"));
        textLine(out, "極限支持力式の係数");
        coefficientLine(out, "N@_{c}", "%5.1lf", k[0]);
        coefficientLine(out, "N@_{r}", "%5.1lf", k[1]);
        coefficientLine(out, "N@_{q}", "%5.1lf", k[2]);
        break;
    case codes::kBearingOldRoadEarthwork:
    case codes::kBearingHighway1998:
        caption();
        coefficientLine(out, "α", "%4.2lf", k[0]);
        coefficientLine(out, "β", "%4.2lf", k[1]);
        // The two formulas share α and β; γ is listed for the old road earthwork formula alone.
        if (kind == codes::kBearingOldRoadEarthwork)
            coefficientLine(out, "γ", "%4.2lf", k[2]);
        break;
    case codes::kBearingExpressway:
        caption();
        coefficientLine(out, "α", "%4.2lf", k[0]);
        break;
    case codes::kBearingSewerage:
        caption();
        coefficientLine(out, "α", "%2.0lf", k[0]);
        break;
    case codes::kBearingHighwayEndBearing:
        caption();
        coefficientLine(out, "K", "%2.0lf", k[0]);
        break;
    case codes::kBearingRoadEarthwork:
    case codes::kBearingExpressway2003: {
        caption();
        coefficientLine(out, "α", "%4.2lf", k[0]);
        coefficientLine(out, "β", "%4.2lf", k[1]);
        // Read once, so the printed answer and the N1 and N2 lines below it always agree.
        const bool entered = TipNEntered(g_SoilLayers);
        // The label is wider than the gap to the value column: its answer
        // follows it directly.
        textLine(out, std::string("N1, N2の係数") + (entered ? "入力する" : "入力しない"));
        if (entered) {
            coefficientLine(out, "N1", "%.0lf", g_SoilLayers.tipN1);
            coefficientLine(out, "N2", "%.0lf", g_SoilLayers.tipN2);
        }
        break;
    }
    case codes::kBearingColumnWall: out.blank(); break;
    default: break;
    }
}

} // namespace

void buildSoilLayers(ItemContent& out, const ItemContext& item) {
    out.heading(2, "土層データ");
    const int kind = GetDesignSelector(10);
    // Direct input has no soil table or coefficients, so this branch returns before either is
    // built.
    if (kind == halvane::codes::kBearingDirectInput) {
        // The entered allowable bearing capacity is a force (tf or kN).
        textLine(out, "杭の許容支持力" + UnitLabelForce(1));
        // Capacities per member appear only in the pile check and only while the shared listing is
        // off; otherwise the unit line stands alone. Members are stored from 0 and printed from 1.
        if (item.check == kCheckPile && g_CommonInputListed == 0) {
            const int count = memberCount(kCheckPile);
            for (int m = 0; m < count; ++m)
                textLine(out, "部材 " + std::to_string(m + 1) + " " +
                                  FormatPlain("%.3lf", g_PileMembers[1][m].directAllowableBearing));
        }
        return;
    }
    // The moduli of deformation a computed k_H takes are listed with the pile
    // input, not here.
    const bearing_choices::SoilTable table = bearing_choices::SoilTableOfKind(kind);
    // Returning here skips the coefficients as well as the table.
    if (table.columns.empty())
        return;
    // The stored count sizes the cell array below, so it is held within 0 and kMaxSoilLayers; with
    // 0 layers only the headers remain.
    const int layers = std::clamp(g_SoilLayers.layerCount, 0, kMaxSoilLayers);
    const int count = static_cast<int>(table.columns.size());
    // Headers and cells are flat arrays filled row by row. With 4 columns, column 2 has its name
    // at index 2, its symbol at 6 and its unit at 10, and its cell for layer 1 is at 1 * 4 + 2 =
    // 6.
    Texts headers(static_cast<size_t>(3 * count));
    Texts cells(static_cast<size_t>(layers * count));
    for (int j = 0; j < count; ++j) {
        const bearing_choices::SoilColumn column = table.columns[static_cast<size_t>(j)];
        const bearing_choices::ColumnHeader header = bearing_choices::SoilHeader(column, bearing_choices::Markup::Viewer,
                                                                                      item.notation);
        headers[static_cast<size_t>(j)] = header.name;
        headers[static_cast<size_t>(count + j)] = header.symbol;
        headers[static_cast<size_t>(2 * count + j)] = header.unit;
        for (int i = 0; i < layers; ++i)
            cells[static_cast<size_t>(i * count + j)] = bearing_choices::SoilCell(column, i);
    }
    valueTable(out, table.layout, layers, headers, cells, count, 3);
    addCoefficients(out, kind);
}

namespace {

// A table of one column and one row: the three headers stack as name, symbol and unit, and the
// entry is passed as a range of one to match the single cell.
void selfWeightTable(ItemContent& out, const char* title, const char* symbol, const SSelfWeightEntry& entry) {
    out.heading(3, title);
    const Texts headers = {"荷重強度", symbol, UnitLabelLineLoad(0)};
    const Texts cells = {FormatLineLoadValue(entry.intensity, 0)};
    out.table(kMargin, content::MemberListTable({content::TableFamily::MemberList, 0}, headers, {&entry, 1}, 1,
                                                content::Cells(cells), 1));
}

} // namespace

void buildLoadSettings(ItemContent& out, const ItemContext& item) {
    const int check = item.check;
    out.heading(2, "活荷重の設定");
    // The check indexes g_CheckDeadLoads below, so an item outside the live-load checks ends with
    // its heading alone.
    if (check < 0 || check >= kLiveLoadCheckCount)
        return;
    // Without an enabled case a sentence replaces the table, and the dead loads still follow.
    if (CountEnabledLoadCases(check) == 0) {
        textLine(out, "活荷重は選択されていません。");
    } else {
        const live_load_cases::CaseTable t = live_load_cases::Build(check, false);
        valueTable(out, t.layout, t.rows, t.headers, t.cells, t.columns, t.headerRows);
    }

    out.blank();
    out.heading(2, "死荷重の設定");
    const SCheckDeadLoad& dead = g_CheckDeadLoads[check];
    if (CountMiscDeadLoads(check) != 0) {
        out.heading(3, "雑荷重");
        const int count = std::clamp(dead.miscCount, 0, kMaxMiscDeadLoads);
        // Two cells per load, name then intensity, to suit the two-column table: 3 loads give 6
        // cells.
        Texts cells;
        for (int i = 0; i < count; ++i) {
            cells.push_back(halvane::text::recordText(halvane::text::fieldText(dead.misc[i].name, kMiscNameSize)));
            cells.push_back(FormatAreaLoadValue(dead.misc[i].intensity, 0));
        }
        // The empty header texts hold the name column's place in the symbol and unit rows, which
        // keeps W_d1 and its unit above the intensities.
        valueTable(out, 3, count, {"名称", "荷重強度", "", "W@_{d1}", "", UnitLabelAreaLoad(0, item.notation)}, cells, 2, 3);
        out.blank();
    }
    // The girder-support check lists W_d2 only, the intermediate-pile check W_d2 and then W_d3,
    // the other checks neither.
    if (check == kCheckGirderSupport || check == kCheckIntermediatePile) {
        selfWeightTable(out, "主桁自重", "W@_{d2}", dead.girderSelfWeight);
        out.blank();
    }
    if (check == kCheckIntermediatePile)
        selfWeightTable(out, "桁受け自重", "W@_{d3}", dead.supportSelfWeight);
}

} // namespace input_listing
