/*
 * Builds the listing of a check's input data: headings, symbol-and-value lines and tables, taken
 * from the global design records. The binding table at the end pairs report items with builder
 * functions, and a builder gets the output to append to and the item, whose check number selects
 * the records and often ends the builder early. Values pass through small formatting helpers
 * first, then through the line and table helpers that fix the columns. The builders only read the
 * shared records, so those must be filled beforehand. Counts that size a table are clamped to the
 * record's capacity before they index an array.
 */
#include "content/sections/InputListingContent.h"
#include "content/sections/InputListingCommon.h"

#include "content/ReportFormats.h"
#include "content/pages/PageCursor.h"
#include "content/sections/BearingChoices.h"
#include "content/sections/FreeLoadGrid.h"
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
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using content::ItemContent;
using content::Table;
using content::TableCell;
using namespace input_listing;
namespace codes = halvane::codes;

namespace input_listing {

std::string force(double v) { return FormatRounded(ReportFmtEqForce, v); }

void textLine(ItemContent& out, std::string text) { out.text(kMargin, std::move(text)); }

// The description is a third field only when there is one, so a line without it has just symbol
// and value. The strings are taken by value and moved on into the fields.
void valueLine(ItemContent& out, std::string symbol, std::string value, std::string description) {
    std::vector<content::Field> fields = {{kMargin, std::move(symbol)}, {kValueColumn, std::move(value)}};
    if (!description.empty())
        fields.push_back({kDescriptionColumn, std::move(description)});
    out.legend(std::move(fields));
}

// Bounds the stored count, so that loops over g_CheckMembers stay inside the array: a stored -1
// gives 0 and a count above kMaxCheckMembers gives kMaxCheckMembers. The check number itself is
// not tested here; the caller must pass a valid one.
int memberCount(int check) { return std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers); }

// The headers run row by row like the cells, so their number should be columns times headerRows,
// and the cells' number columns times rows.
void valueTable(ItemContent& out, int layout, int rows, const Texts& headers, const Texts& cells, int columns,
                int headerRows) {
    out.table(kMargin, content::ValueTable(layout, rows, headers, cells, columns, headerRows));
}

} // namespace input_listing

namespace {

// Compared with selector 11 for the old T-load and selector 12 for the A and B T-loads. They
// decide how many weights and which spacings buildLiveLoads prints.
constexpr int kOneVehicle = 1;
constexpr int kFullLoading = 3;
constexpr int kIncreaseFactorChecks = 4;   // floor system to intermediate piles
// Deflection limits exist for checks 0 to 2 only; this bounds both the loop over them and the
// index by check.
constexpr int kDeflectionChecks = 3;

std::string moment(double v) { return FormatRounded(ReportFmtEqMoment, v); }
std::string length(double v) { return FormatRounded(ReportFmtEqLength, v); }
std::string stress(double v) { return FormatRounded(ReportFmtEqStressB, v); }
// The format is put together at run time, because the unit part depends on what Select returns.
// The temporary string lives until the end of the full expression, so the pointer from c_str() is
// still valid while FormatRounded runs; it must not be kept beyond that.
std::string lineLoad(double v) { return FormatRounded((std::string("＝ ") + ReportFmtLineLoad.Select()).c_str(), v); }
std::string areaLoad(double v) { return FormatRounded((std::string("＝ ") + ReportFmtAreaLoad.Select()).c_str(), v); }

// Leaves the value column empty: the label stands at the margin and the chosen text starts at the
// description column, in line with the descriptions valueLine writes.
void optionLine(ItemContent& out, std::string label, std::string text) {
    out.legend({{kMargin, std::move(label)}, {kDescriptionColumn, std::move(text)}});
}

// The rows passed in must already include the header rows, since the cells are allocated once
// here. Two header rows are the default; FreeLoadGridTable sets three afterwards.
Table listingTable(content::TableLayout layout, int columns, int rows) {
    Table t;
    t.layout = layout;
    t.columns = columns;
    t.rows = rows;
    t.headerRows = 2;
    t.cells.resize(static_cast<size_t>(columns * rows));
    return t;
}

// spanDown is the index of the last row covered, not a number of rows: a cell in row 2 with
// spanDown 3 fills rows 2 and 3. With -1 the cell keeps to its own row.
TableCell rightCell(std::string text, int spanDown = -1) { return {std::move(text), false, true, -1, spanDown}; }

// Inner column rules of the whole height from column 1 to last.
void columnRules(Table& t, int last) {
    // The first member of a rule tells its direction: true for a rule along a column, false for
    // one along a row. Callers pass the last column's index, so a table of three columns gets
    // rules before columns 1 and 2.
    for (int c = 1; c <= last; ++c)
        t.rules.push_back({true, c, -1, -1});
}

// "No" and two columns of numbers under two header rows.
Table positionsTable(const char* head1, const char* head2, const std::string& unit1, const std::string& unit2,
                     int rows) {
    // Two header rows precede the data, so the entry with index i belongs in row i + 2. The
    // callers fill those rows; here only the heads, units and rules are set.
    Table t = listingTable(content::kListingPositions, 3, rows + 2);
    columnRules(t, 2);
    t.rules.push_back({false, 2, -1, -1});
    t.at(0, 0).text = "No";
    t.at(1, 0).text = head1;
    t.at(2, 0).text = head2;
    t.at(1, 1).text = unit1;
    t.at(2, 1).text = unit2;
    return t;
}

// Spans the whole array of the check, unused entries included. The number in use goes separately
// to MemberTable, which memberTable takes from memberCount.
std::span<const SMemberSection> membersOf(int check) {
    return std::span<const SMemberSection>(g_CheckMembers[check], kMaxCheckMembers);
}

// One cell per member and column, row by row, each column formatted by its
// function of the member (and its check and number).
using MemberCell = std::string (*)(const SMemberSection& member, int check, int m);
// The unnamed parameters keep the signature equal to MemberCell, so that memberCells can call any
// of these functions through the same pointer type.
std::string areaCell(const SMemberSection& s, int, int) { return FormatSectionAreaValue(s.area, 0); }
std::string unitWeightCell(const SMemberSection& s, int, int) { return FormatKgfLineLoadValue(s.unitWeight, 0); }
// This column is not in the member's own record. It comes from the dead loads of the check, which
// is why the cell functions are also given the check and the member's number.
std::string deadWeightCell(const SMemberSection&, int check, int m) {
    return FormatKgfLineLoadValue(g_CheckDeadLoads[check].memberValue[m], 0);
}
// The stored second moment is scaled by 0.0001 before it is formatted, so 204000000 reaches the
// formatter as 20400. Areas and radii go there unscaled.
std::string inertiaCell(const SMemberSection& s, int, int) {
    return FormatMomentOfInertiaValue(s.secondMoment * 0.0001, 0);
}
std::string inertiaOtherCell(const SMemberSection& s, int, int) {
    return FormatMomentOfInertiaValue(s.secondMomentOther * 0.0001, 0);
}
// The section modulus is scaled by 0.001 rather than 0.0001: 1360000 reaches the formatter as
// 1360.
std::string modulusCell(const SMemberSection& s, int, int) {
    return FormatSectionModulusValue(s.sectionModulus * 0.001, 0);
}
std::string modulusOtherCell(const SMemberSection& s, int, int) {
    return FormatSectionModulusValue(s.sectionModulusOther * 0.001, 0);
}
std::string radiusCell(const SMemberSection& s, int, int) { return FormatSectionLengthValue(s.radiusOfGyration, 0); }
std::string radiusOtherCell(const SMemberSection& s, int, int) {
    return FormatSectionLengthValue(s.radiusOfGyrationOther, 0);
}
std::string webAreaCell(const SMemberSection& s, int, int) { return FormatSectionAreaValue(s.webArea, 0); }

// The order of the functions is the order of the columns, and must match the headers and the
// column count handed to memberTable. Two members with four functions give eight cells, the cell
// of member m and column c at m * 4 + c. Without members the result is empty.
Texts memberCells(int check, std::initializer_list<MemberCell> columns) {
    const int count = memberCount(check);
    Texts cells;
    cells.reserve(static_cast<size_t>(count) * columns.size());
    for (int m = 0; m < count; ++m) {
        for (const MemberCell cell : columns)
            cells.push_back(cell(g_CheckMembers[check][m], check, m));
    }
    return cells;
}

// Adds the check's members to the prepared cells, so the cells must have been built for the same
// check and the same memberCount. The headers hold the names of all columns, then their symbols,
// then their units: four columns take twelve entries.
void memberTable(ItemContent& out, int check, int layout, const Texts& headers, const Texts& cells, int columns) {
    out.table(kMargin, content::MemberTable({content::TableFamily::Member, layout}, headers, membersOf(check),
                                            memberCount(check), content::Cells(cells), columns));
}

// ---- 1000, 1001: title, shape and calculation conditions ----

void buildTitle(ItemContent& out, const ItemContext& item) {
    out.heading(1, CheckTitleText(item.check) + "の入力データ");
}

// Called at the end of buildShape, so the conditions appear in the same item as the shape. The
// check matters only for the deflection row; the other rows come from the common conditions and
// the design selectors.
void addCalcConditions(ItemContent& out, int check) {
    const SCalcConditions& c = g_CalcConditions;
    out.heading(2, "計算条件");
    const auto option = [&out](std::string_view label, std::string_view text) {
        optionLine(out, std::string(label), std::string(text));
    };
    textLine(out, "張り出し部における計算方法");
    // In this function choice is paired with a number from GetDesignSelector and flagChoice with a
    // field of the conditions record. A new row has to use the one that fits where its value is
    // kept.
    option("　主桁方向", choice(kOverhangMethods, GetDesignSelector(0)));
    option("　主桁直角方向", choice(kOverhangMethods, GetDesignSelector(1)));
    option("桁受けの主桁反力の計算方法", choice(kEnterOrCompute, GetDesignSelector(13)));
    option("隣接スパンの荷重の影響", choice(kConsider, GetDesignSelector(2)));
    option("許容応力度の計算方法", choice(kAllowableMethods, GetDesignSelector(5)));
    // The modulus is a stored value shown rounded, as every value is.
    option("ヤング係数", g_UnitSystem == 1 ? FormatRounded("%.2lf×10@^{5}（N/mm@^{2}）", c.youngModulus * 0.00001)
                                           : FormatRounded("%.2lf×10@^{6}（kgf/cm@^{2}）", c.youngModulus * 0.000001));

    textLine(out, "活荷重");
    option("　Ｔ荷重（Ａ･Ｂ活荷重）の扱い", choice(kWheelModes, GetDesignSelector(3)));
    option("　クローラクレーン荷重の扱い", choice(kCrawlerModes, GetDesignSelector(4)));
    // This selector and the next one also control buildLiveLoads, where they decide which weights
    // and spacings of the T-loads are listed. The text here and the dimensions there therefore
    // describe the same choice.
    option("　Ｔ荷重（旧活荷重）の載荷台数", choice(kVehicleCounts, GetDesignSelector(11)));
    option("　Ｔ荷重（Ａ･Ｂ活荷重）の載荷台数", choice(kVehicleCounts, GetDesignSelector(12)));
    // The conditions screen takes the interval to the millimetre (0.001 to
    // 1.000 m); two decimals would print 0.001 as 0.00.
    option("　荷重トライアル間隔", FormatPlain("%.3lf m", c.trialInterval));

    textLine(out, "荷重トライアルパターン");
    option("  主桁方向", flagChoice(kTrialPatterns, c.trialPatternAlong));
    option("  主桁直角方向", flagChoice(kTrialPatterns, c.trialPatternAcross));

    textLine(out, "杭の計算方法");
    option("  杭の計算タイプ", flagChoice(kPileCalcTypes, c.pileCalcType));
    option("  水平荷重タイプ", flagChoice(kHorizontalLoadTypes, c.machineryHorizontalLoad));
    option("　杭の極限支持力式", choice(kBearingFormulas, GetDesignSelector(10)));
    // Selector 9 has two meanings, so the model must be read first: with model 0 its number is
    // looked up among the pile-head conditions, with any other model among the conditions at the
    // pile tip.
    const int model = GetDesignSelector(8);
    option("　杭のモデル", choice(kPileModels, model));
    if (model == 0)
        option("　杭頭条件", choice(kPileHeads, GetDesignSelector(9)));
    else
        option("　杭の先端条件", choice(kPileTips, GetDesignSelector(9)));
    option("　安定に対する検討", choice(kStabilityTypes, GetDesignSelector(7)));
    option("  横方向地盤反力係数", flagChoice(kKHModes, c.kHMode));

    // When the common input is listed, the limits of checks 0 to 2 appear, each under its own
    // label. Otherwise only the limit of the item's check is shown, and a check outside that range
    // gets no deflection row; the range test also protects the index.
    if (g_CommonInputListed != 0) {
        for (int k = 0; k < kDeflectionChecks; ++k)
            option(kDeflectionLabels[k], FormatPlain(kDeflectionFormat, c.deflectionDivisor[k], c.deflectionLimitMm[k]));
    } else if (check >= 0 && check < kDeflectionChecks) {
        option("たわみ量", FormatPlain(kDeflectionFormat, c.deflectionDivisor[check], c.deflectionLimitMm[check]));
    }
    option("桁受け設計時の単位", flagChoice(kGirderSupportUnits, c.girderSupportInputMode));
}

void buildShape(ItemContent& out, const ItemContext& item) {
    const SShapeData& shape = g_ShapeData;
    out.heading(2, "形状");
    out.heading(3, "主桁直角方向");
    // Counts come from the project file: never past the position arrays.
    const int girders = std::clamp(shape.girderCount, 0, kMaxGirders);
    // Bounded like the girders above, because the number indexes pilePos.
    const int piles = std::clamp(shape.pileCount, 0, kMaxPiles);
    // Girders and piles share one numbered table although their counts may differ. The longer list
    // sets the number of rows: with 5 girders and 3 piles, rows numbered 4 and 5 show a girder
    // position and leave the pile cell blank.
    const int n = std::max(girders, piles);
    Table t = positionsTable("主桁位置", "杭位置", "m", "m", n);
    for (int i = 0; i < n; ++i) {
        const int row = i + 2;
        t.at(0, row).text = FormatPlain("%2d", i + 1);
        if (i < girders)
            t.at(1, row) = rightCell(FormatRounded("%.2lf", shape.girderPos[i]));
        if (i < piles)
            t.at(2, row) = rightCell(FormatRounded("%.3lf", shape.pilePos[i]));
    }
    out.table(kMargin, std::move(t));
    out.blank();

    out.heading(3, "主桁方向");
    const char* kLength = "＝ %5.2lf（m）";
    valueLine(out, "L@_{ }", FormatRounded(kLength, shape.span), "支間長");
    valueLine(out, "L@_{n}", FormatRounded(kLength, shape.adjacentSpan), "隣接支間長");
    valueLine(out, "L@_{l}", FormatRounded(kLength, shape.overhangLeft), "左側張り出し長");
    valueLine(out, "L@_{r}", FormatRounded(kLength, shape.overhangRight), "右側張り出し長");
    // The calculation conditions continue this item under a level 2 heading of their own.
    addCalcConditions(out, item.check);
}

// ---- 1002, 1003: live loads and cranes ----

// The increase factors of the B T-load by which the section forces of
// checks 0 to 3 are multiplied: all four in a batch, else the pair of the
// item's check.
void addIncreaseFactors(ItemContent& out, int check) {
    // Record 2 is the B load; 0 is the old load and 1 the A load, as buildLiveLoads uses them. The
    // factors are indexed by check first and by loading direction second.
    const STLoad& b = g_TLoads[2];
    if (g_CommonInputListed != 0) {
        Table t = listingTable(content::kListingFactors, 5, 3);
        columnRules(t, 4);
        t.rules.push_back({false, 1, -1, -1});
        t.rules.push_back({false, 2, -1, -1});
        // Column 0 holds the direction names and row 0 the check names, so the indexes are shifted
        // by one and the table is turned against the array: the cell in column 3, row 2 shows
        // increaseFactor[2][1].
        for (int c = 1; c <= kIncreaseFactorChecks; ++c) {
            t.at(c, 0).text = kIncreaseFactorCheckNames[c - 1];
            for (int d = 0; d < 2; ++d)
                t.at(c, d + 1).text = FormatRounded("%5.3lf", b.increaseFactor[c - 1][d]);
        }
        for (int d = 0; d < 2; ++d)
            t.at(0, d + 1).text = kLoadingDirections[d];
        textLine(out, "断面力に掛ける係数");
        out.table(kMargin, std::move(t));
        // The table already contains the pair of the item's check, so the lines below must not
        // follow it.
        return;
    }
    // Leaves before the title line is written, so a check without factors shows no empty title,
    // and the index into increaseFactor stays within the four checks.
    if (check < 0 || check >= kIncreaseFactorChecks)
        return;
    textLine(out, "断面力に掛ける係数");
    for (int d = 0; d < 2; ++d)
        optionLine(out, std::string("　") + kLoadingDirections[d],
                   FormatRounded("%5.3lf", b.increaseFactor[check][d]));
}

// Writes the old T-load, the A and B T-loads, then the old, A and B L loads. In both global arrays
// index 0 is the old load, 1 the A load and 2 the B load, so the loops from 1 to 2 use the index
// both for the record and for the heading.
void buildLiveLoads(ItemContent& out, const ItemContext& item) {
    out.heading(2, "活荷重");
    out.heading(3, "Ｔ荷重（旧活荷重）");
    // In a T-load record the entries of loadData from 0 hold the weights, 3 the wheel spacing a, 4
    // the spacing b to the neighbouring vehicle, 5 the distance c between front and rear wheels
    // and 6 the spacing d to the following vehicle. The last two are listed for the old load only.
    const STLoad& old = g_TLoads[0];
    const int oldVehicles = GetDesignSelector(11);
    textLine(out, "荷重");
    // The selector decides what is shown: 1 lists W1, a and c; 2 adds b, which needs a second
    // vehicle alongside; 3 adds W2, W3 and d as well.
    const int weights = oldVehicles == kFullLoading ? 3 : 1;
    for (int i = 1; i <= weights; ++i)
        valueLine(out, FormatPlain("W@_{%d}", i), force(old.loadData[i - 1]));
    textLine(out, "寸法");
    valueLine(out, "a", length(old.loadData[3]), "車輪間隔");
    if (oldVehicles != kOneVehicle)
        valueLine(out, "b", length(old.loadData[4]), "隣接車輌間隔");
    valueLine(out, "c", length(old.loadData[5]), "前後輪距離");
    if (oldVehicles == kFullLoading)
        valueLine(out, "d", length(old.loadData[6]), "連行車輌間隔");
    out.blank();

    // One selector serves both the A and the B load. With 3 the second wheel load P2 is listed
    // too; the spacing b appears for any value but 1.
    const int vehicles = GetDesignSelector(12);
    for (int t = 1; t <= 2; ++t) {
        const STLoad& load = g_TLoads[t];
        out.heading(3, t == 1 ? "Ｔ荷重（Ａ活荷重）" : "Ｔ荷重（Ｂ活荷重）");
        textLine(out, "荷重");
        const int wheels = vehicles == kFullLoading ? 2 : 1;
        for (int i = 1; i <= wheels; ++i)
            valueLine(out, FormatPlain("P@_{%d}", i), force(load.loadData[i - 1]));
        textLine(out, "寸法");
        valueLine(out, "a", length(load.loadData[3]), "車輪間隔");
        if (vehicles != kOneVehicle)
            valueLine(out, "b", length(load.loadData[4]), "隣接車輌間隔");
        // Only the B load carries increase factors. They go before the blank line, so that they
        // stay within that load's block.
        if (t == 2)
            addIncreaseFactors(out, item.check);
        out.blank();
    }

    out.heading(3, "Ｌ荷重（旧活荷重）");
    // The old L load uses the same record type differently: p1Bending holds its line load and
    // p1Shear its uniform load, hence the different formatters. In records 1 and 2 the same two
    // fields are the uniform load p1 for bending moment and for shear force.
    valueLine(out, "P", lineLoad(g_LLoads[0].p1Bending), "線荷重");
    valueLine(out, "q", areaLoad(g_LLoads[0].p1Shear), "等分布荷重");
    for (int l = 1; l <= 2; ++l) {
        const SLLoad& load = g_LLoads[l];
        out.heading(3, l == 1 ? "Ｌ荷重（Ａ活荷重）" : "Ｌ荷重（Ｂ活荷重）");
        valueLine(out, "p@_{1}", areaLoad(load.p1Bending), "等分布荷重（曲げモーメント）");
        valueLine(out, "p@_{1}", areaLoad(load.p1Shear), "等分布荷重（せん断力）");
        valueLine(out, "p@_{2}", areaLoad(load.p2), "等分布荷重");
        valueLine(out, "D@_{ }", length(load.loadingLength), "載荷長");
    }
}

// The parameter is a reference to the array, so sizeof gives the full size of the field and bounds
// the reading. With a plain pointer sizeof would yield the size of the pointer and cut the name
// short.
std::string craneName(const char (&name)[kCraneNameSize]) {
    return halvane::text::recordText(halvane::text::fieldText(name, sizeof name));
}

// Two rows an axle: a spacing spans the lower row of one axle and the upper
// row of the next, so that it stands between the two axles it separates.
Table axleTable(const STruckCrane& truck) {
    // The axle count comes from the project file: never past the arrays.
    const int axles = std::clamp(truck.axleCount, 0, kMaxTruckAxles);
    // Three axles give 8 rows: two of headers and two for each axle.
    Table t = listingTable(content::kListingAxles, 4, 2 * axles + 2);
    columnRules(t, 3);
    t.rules.push_back({false, 2, -1, -1});
    constexpr const char* kHeads[2][4] = {{"No", "接地長", "分担比", "車軸間隔"}, {"", "a(m)", "α", "B(m)"}};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 4; ++c)
            t.at(c, r).text = kHeads[r][c];
    }
    for (int i = 0; i < axles; ++i) {
        // Axle i takes rows 2i + 2 and 2i + 3, and the spacing after it rows 2i + 3 and 2i + 4.
        // For the first two axles that is rows 2 to 3 and 4 to 5, with the spacing between them in
        // rows 3 to 4.
        const int row = 2 * i + 2;
        t.at(0, row) = {FormatPlain("%2d", i + 1), false, false, -1, row + 1};
        t.at(1, row) = rightCell(FormatRounded("%.3lf", truck.contactWidth[i]), row + 1);
        t.at(2, row) = rightCell(FormatRounded("%.2lf", truck.axleLoadRatio[i]), row + 1);
        // The last axle has no spacing after it. Without this test its cell would span to row 2 *
        // axles + 2, one past the end of the table.
        if (i + 1 < axles)
            t.at(3, row + 1) = rightCell(FormatRounded("%.3lf", truck.axleSpacing[i]), row + 2);
    }
    return t;
}

// The number of floats is a constant of the record, not a value from the project, so it needs no
// bounding. The symbol in the first column carries the float's number in place of a plain running
// number.
Table floatTable(const STruckCrane& truck) {
    Table t = listingTable(content::kListingFloats, 2, kOutriggerFloatCount + 2);
    columnRules(t, 1);
    t.rules.push_back({false, 2, -1, -1});
    t.at(0, 0).text = "No";
    t.at(1, 0).text = "荷重分担比";
    t.at(1, 1).text = "α";
    for (int i = 0; i < kOutriggerFloatCount; ++i) {
        t.at(0, i + 2).text = FormatPlain("P@_{%d}", i + 1);
        t.at(1, i + 2) = rightCell(FormatRounded("%.3lf", truck.floatLoadRatio[i]));
    }
    return t;
}

// Opens with a level 3 heading and writes no level 2 heading itself; the chapter heading for live
// loads is written by buildLiveLoads. The item therefore reads as its continuation and should be
// placed after it.
void buildCraneLoads(ItemContent& out, const ItemContext&) {
    const SCrawlerCrane& crawler = g_CrawlerCrane;
    out.heading(3, "クローラクレーン荷重");
    textLine(out, "諸元の入力");
    textLine(out, "名称：" + craneName(crawler.name));
    valueLine(out, "W", force(crawler.selfWeight), "自重");
    valueLine(out, "T", force(crawler.liftedLoad), "吊り荷重");
    valueLine(out, "L", length(crawler.tumblerDistance), "タンブラ中心距離");
    valueLine(out, "B", length(crawler.shoeWidth), "クローラシュー幅");
    valueLine(out, "H", length(crawler.shoeSpacing), "クローラシュー間隔");
    textLine(out, "前方吊り諸元");
    // The centre ratios are multiples of the tumbler distance L listed above. The shares below are
    // already stored in percent and are printed without scaling. Their full-width percent sign is
    // ordinary text to the format and needs no doubling.
    textLine(out, FormatRounded("　重心位置　%.2lf×L", crawler.frontCentreRatio));
    textLine(out, "側方吊り諸元");
    textLine(out, FormatRounded("　分担率　　%.2lf％", crawler.sideShare));
    textLine(out, "斜方吊り諸元");
    textLine(out, FormatRounded("　重心位置　%.2lf×L", crawler.obliqueCentreRatio));
    textLine(out, FormatRounded("　分担率　　%.2lf％", crawler.obliqueShare));

    // One record serves both truck crane sections. The section for travelling takes vehicleWeight
    // and the axle data, the one for working takes workingWeight, the lifted load and the floats.
    // The symbols W and b occur in both with different fields behind them.
    const STruckCrane& truck = g_TruckCrane;
    out.heading(3, "トラッククレーン荷重（走行時）");
    textLine(out, "諸元の入力");
    textLine(out, "名称：" + craneName(truck.name) + FormatPlain("　　（%d軸）", truck.axleCount));
    valueLine(out, "W", force(truck.vehicleWeight), "車輌重量");
    valueLine(out, "l", length(truck.treadWidth), "トレッド幅");
    valueLine(out, "b", length(truck.contactLength), "車輪接地長");
    out.blank();
    out.table(kMargin, axleTable(truck));
    out.blank();

    out.heading(3, "トラッククレーン荷重（作業時）");
    valueLine(out, "W", force(truck.workingWeight), "車輌重量");
    valueLine(out, "T", force(truck.workingLiftedLoad), "吊り荷重");
    valueLine(out, "B", length(truck.floatSpacingAlong), "アウトリガーフロート前後間隔");
    valueLine(out, "H", length(truck.floatSpacingAcross), "アウトリガーフロート左右間隔");
    valueLine(out, "a", length(truck.floatContactWidth), "アウトリガーフロート接地幅");
    valueLine(out, "b", length(truck.floatContactLength), "アウトリガーフロート接地長");
    out.blank();
    out.table(kMargin, floatTable(truck));
}

// ---- 1006: members of the beam checks ----

void buildCheckedMember(ItemContent& out, const ItemContext& item) {
    const int check = item.check;
    // The item is defined for the checks from 0 up to the girder support. For others it stays
    // empty, and the test also keeps the check a valid index for the member arrays used below.
    if (check < 0 || check > kCheckGirderSupport)
        return;
    out.heading(2, "検討部材の設定");
    out.heading(3, "検討部材");
    // The member values are split over two tables, four columns here and three below. W is the
    // weight from the member's record, W' the value from the dead loads of the check, so the two
    // may differ.
    memberTable(out, check, 14,
                {"断面積", "単位重量", "単位重量", "断面2次ﾓｰﾒﾝﾄ", "A", "W", "W'", "I", UnitLabelSectionArea(0, item.notation),
                 UnitLabelKgfPerMetre(0), UnitLabelKgfPerMetre(0), UnitLabelMomentOfInertia(0, item.notation)},
                memberCells(check, {areaCell, unitWeightCell, deadWeightCell, inertiaCell}), 4);
    out.blank();
    memberTable(out, check, 15,
                {"断面係数", "断面2次半径", "ｳｪﾌﾞの有効断面積", "Z", "R", "A@_{w}", UnitLabelSectionModulus(0, item.notation),
                 UnitLabelSectionLength(0), UnitLabelSectionArea(0, item.notation)},
                memberCells(check, {modulusCell, radiusCell, webAreaCell}), 3);
    out.blank();

    out.heading(3, "許容応力度");
    // The same selector is shown as the method for the allowable stresses in the calculation
    // conditions. When the stresses are computed, the buckling lengths they rest on are listed
    // first, and the table is told as well.
    const bool automatic = GetDesignSelector(5) != 0;
    if (automatic)
        content::AddBucklingLengths(out, item.check, kMargin);
    content::AddAllowableStressTable(out, item.check, kMargin, content::StressTable::Pair, automatic, item.notation, 0);

    // The other beam checks end here; what follows belongs to the girder support alone.
    if (check != kCheckGirderSupport)
        return;
    // What was entered: a share in percent or the girders a member carries.
    out.heading(3, "断面力の分担率");
    // The member field shareOrCount has two meanings, and the input mode tells which. Header, unit
    // and number format are chosen together here, so that a percentage is never printed under the
    // heading for a number of girders.
    const ShareColumn share = girderSupportShareColumn(g_CalcConditions.girderSupportInputMode);
    const int count = memberCount(check);
    const SMemberSection* members = g_CheckMembers[check];
    Texts cells;
    for (int m = 0; m < count; ++m)
        cells.push_back(FormatRounded(share.format, members[m].shareOrCount));
    // The column has no symbol. The empty middle entry holds its place, so that the unit still
    // falls in the third header row.
    memberTable(out, check, 15, {share.header, "", share.unit}, cells, 1);
    out.blank();

    // Reactions are an input only when selector 13 is 0, meaning they are entered. Computed
    // reactions are results and are left out.
    if (GetDesignSelector(13) != 0)
        return;
    out.heading(2, "主桁反力");
    const int girders = std::clamp(g_ShapeData.girderCount, 0, kMaxGirders);
    // The table for positions is reused: each girder has a row with its reaction governing the
    // bending moment and the one governing the shear force. The cells therefore start at row 2
    // here too.
    Table t = positionsTable("M@_{max}", "S@_{max}", UnitLabelForce(0), UnitLabelForce(0), girders);
    for (int i = 0; i < girders; ++i) {
        t.at(0, i + 2).text = FormatPlain("%2d", i + 1);
        t.at(1, i + 2).text = FormatForceValue(g_GirderReactions.reactionForMoment[i], 0);
        t.at(2, i + 2).text = FormatForceValue(g_GirderReactions.reactionForShear[i], 0);
    }
    out.table(kMargin, std::move(t));
}

// ---- 1007 to 1011: pile head, bracing and ties, bolts, free loads, piles ----

void buildCalcConditions(ItemContent& out, const ItemContext& item) {
    out.heading(2, "計算条件の設定");
    // The embedment check has a record of its own, of the same type as the pile's. Only the
    // vertical load and the safety factor are listed from it.
    if (item.check == kCheckEmbedment) {
        const SPileHeadConditions& e = g_EmbedmentConditions;
        valueLine(out, "V@_{ }", force(e.verticalLoad), "杭頭軸方向鉛直力");
        valueLine(out, "F@_{s}", FormatRounded("＝ %7.2lf", e.safetyFactor), "安全率");
        out.blank();
        return;
    }
    if (item.check != kCheckPile)
        return;
    const SPileHeadConditions& p = g_PileConditions;
    valueLine(out, "V@_{ }", force(p.verticalLoad), "杭頭鉛直力");
    // With both axes examined, horizontalLoad and moment belong to the strong axis and the fields
    // ending in Other to the weak one. In the other cases the same first two fields hold the only
    // load and moment, and the weak-axis fields are not shown.
    if (GetDesignSelector(7) == halvane::codes::kBothAxes) {
        valueLine(out, "H@_{y}", force(p.horizontalLoad), "杭頭水平力（強軸周り）");
        valueLine(out, "H@_{z}", force(p.horizontalLoadOther), "杭頭水平力（弱軸周り）");
        valueLine(out, "M@_{y}", moment(p.moment), "杭頭曲げモーメント（強軸周り）");
        valueLine(out, "M@_{z}", moment(p.momentOther), "杭頭曲げモーメント（弱軸周り）");
    } else {
        valueLine(out, "H@_{ }", force(p.horizontalLoad), "杭頭水平力");
        valueLine(out, "M@_{t}", moment(p.moment), "杭頭曲げモーメント");
    }
    valueLine(out, "h@_{ }", length(p.projection), "杭地上突出長");

    // A supporting pile is not calculated laterally, and a k_H computed
    // from the soil is not an input: the moduli it comes from are listed.
    const bool si = g_UnitSystem == 1;
    // For a pile that is not a supporting pile, kHMode 0 lists the entered coefficient and the
    // modulus of elasticity, without a soil table. Any other mode lists the modulus here and the
    // soil table below.
    if (g_CalcConditions.pileCalcType != 1) {
        if (g_CalcConditions.kHMode == 0)
            valueLine(out, "k@_{H}", FormatRounded(si ? "＝ %7.4lf N/mm@^{3}" : "＝ %7.2lf kgf/cm@^{3}", p.kH),
                      "@_{ }横方向地盤反力係数");
        // The factor only takes out the power of ten that the text shows: 200000 prints as
        // 2.00×10^5. Nothing converts between N/mm² and kgf/cm², so the stored modulus must
        // already be in the unit of the current unit system.
        valueLine(out, "E@_{ }",
                  si ? FormatRounded("＝ %.2lf×10@^{5} N/mm@^{2}", p.youngModulus * 0.00001)
                     : FormatRounded("＝ %.2lf×10@^{6} kgf/cm@^{2}", p.youngModulus * 0.000001),
                  " ヤング係数");
    }
    out.blank();
    // An entered coefficient does not depend on the soil moduli, so the layer table is left out.
    if (g_CalcConditions.kHMode == 0)
        return;

    out.heading(2, "土層データ");
    // The table comes ready with its own counts of rows and columns, so valueTable must take both
    // from it. The number of header rows is the one thing stated here, and has to agree with the
    // headers it returns.
    const bearing_choices::LayerTable t =
        bearing_choices::DeformationModulusTable(bearing_choices::Markup::Viewer, item.notation);
    valueTable(out, 23, t.rows, t.headers, t.cells, t.columns, 3);
    out.blank();
}

// Bracing and horizontal tie differ only in the conditions at the top, which come from separate
// records. The height, the number of sets and the design method exist for bracing alone. The
// member and stress tables below are shared and select their data by check.
void buildBraceConditions(ItemContent& out, const ItemContext& item) {
    const int check = item.check;
    if (check != kCheckBracing && check != kCheckHorizontalTie)
        return;
    out.heading(2, "計算条件の設定");
    const char* kCount = "＝ %7.0lf";
    if (check == kCheckBracing) {
        const SBracingData& b = g_BracingData;
        valueLine(out, "a", length(b.horizontalDimension), "幅");
        valueLine(out, "b", length(b.verticalDimension), "高さ");
        valueLine(out, "H", force(b.horizontalForce), "水平力");
        valueLine(out, "m", FormatRounded(kCount, b.tierCount), "段数");
        valueLine(out, "n", FormatRounded(kCount, b.setCount), "組数");
        optionLine(out, "上限値の割増し係数", FormatRounded("%.3lf", b.limitIncreaseFactor));
        optionLine(out, "設計方法", std::string(braceDesignMethod(b.memberForceKind)));
    } else {
        const STieData& t = g_TieData;
        valueLine(out, "a", length(t.horizontalDimension), "幅");
        valueLine(out, "H", force(t.horizontalForce), "水平力");
        valueLine(out, "m", FormatRounded(kCount, t.tierCount), "段数");
        valueLine(out, "n", FormatRounded(kCount, t.tieCount), "本数");
        optionLine(out, "上限値の割増し係数", FormatRounded("%.3lf", t.limitIncreaseFactor));
    }
    out.blank();
    out.heading(2, "検討部材の設定");
    out.heading(3, "検討部材");

    memberTable(out, check, 16,
                {"断面積", "単位重量", "断面2次ﾓｰﾒﾝﾄ", "A", "W", "I", UnitLabelSectionArea(0, item.notation), UnitLabelKgfPerMetre(0),
                 UnitLabelMomentOfInertia(0, item.notation)},
                memberCells(check, {areaCell, unitWeightCell, inertiaCell}), 3);
    out.blank();
    memberTable(out, check, 15,
                {"断面係数", "断面2次半径", "Z", "R", UnitLabelSectionModulus(0, item.notation), UnitLabelSectionLength(0)},
                memberCells(check, {modulusCell, radiusCell}), 2);
    out.blank();

    out.heading(3, "許容応力度");
    const bool automatic = GetDesignSelector(5) != 0;
    if (automatic)
        content::AddBucklingLengths(out, item.check, kMargin);
    content::AddAllowableStressTable(out, item.check, kMargin, content::StressTable::Single, automatic, item.notation);
}

void buildBoltMember(ItemContent& out, const ItemContext&) {
    out.heading(2, "検討部材の設定");
    const SBoltData& bolts = g_BoltData;
    // The member count of the bolt check also bounds the arrays in g_BoltData, since both are
    // indexed by the same member number.
    const int count = memberCount(kCheckBolt);
    Texts cells;
    // The values lie in separate arrays of the bolt record, not in the member record, so
    // memberCells cannot be used. Four cells are added per member, in the order of the headers.
    // The required number keeps one decimal, so that 3.2 can be compared with the 4 bolts chosen.
    for (int m = 0; m < count; ++m) {
        cells.push_back(FormatForceValue(bolts.shearForce[m], 0));
        cells.push_back(FormatFixed3p0(bolts.boltDiameter[m]));
        cells.push_back(FormatPlain("%3d", bolts.boltCount[m]));
        cells.push_back(FormatRounded("%4.1lf", bolts.requiredCount[m]));
    }
    memberTable(out, kCheckBolt, 18,
                {"せん断力", "ボルト径", "ボルト本数", "必要本数", "S@_{max}", "D", "n", "n'", UnitLabelForce(0), "mm",
                 "本", "本"},
                cells, 4);
    out.blank();
    valueLine(out, "σ@_{a}", stress(bolts.allowableBearingStress), "許容支圧応力度");
    valueLine(out, "τ@_{a}", stress(bolts.allowableShearStress), "許容せん断応力度");
}

void buildFreeLoads(ItemContent& out, const ItemContext& item) {
    const int check = item.check;
    // Arbitrary loads are kept only for the checks that carry live loads. The test comes before
    // the check is used as an index.
    if (check < 0 || check >= kLiveLoadCheckCount)
        return;
    const SFreeLoads& loads = g_FreeLoads[check];
    // No heading over nothing: a check without arbitrary loads lists none.
    if (std::clamp(loads.count, 0, kMaxFreeLoads) == 0)
        return;
    out.heading(2, "任意荷重の設定");
    // The arbitrary-load screen takes the factor with three decimals.
    textLine(out, FormatPlain("衝撃係数 ｉ＝ %.3lf", loads.impact));
    // The grid reads the record again and bounds the count in the same way, so its rows agree with
    // the test for an empty list above.
    out.table(kMargin, content::FreeLoadGridTable(check));
}

void buildPileMember(ItemContent& out, const ItemContext& item) {
    const int check = item.check;
    if (check != kCheckEmbedment && check != kCheckPile)
        return;
    // A supporting pile is given by the forces at its tip, not by members.
    if (g_CalcConditions.pileCalcType == 1)
        return;
    out.heading(2, "検討部材の設定");
    out.heading(3, "検討部材");
    memberTable(out, check, 16,
                {"断面積", "単位重量", "断面2次ﾓｰﾒﾝﾄ", "断面2次ﾓｰﾒﾝﾄ", "A", "W", "I(強軸)", "I(弱軸)",
                 UnitLabelSectionArea(0, item.notation), UnitLabelKgfPerMetre(0), UnitLabelMomentOfInertia(0, item.notation),
                 UnitLabelMomentOfInertia(0, item.notation)},
                memberCells(check, {areaCell, unitWeightCell, inertiaCell, inertiaOtherCell}), 4);
    out.blank();
    memberTable(out, check, 18,
                {"断面係数", "断面係数", "断面2次半径", "断面2次半径", "Z(強軸)", "Z(弱軸)", "R(強軸)", "R(弱軸)",
                 UnitLabelSectionModulus(0, item.notation), UnitLabelSectionModulus(0, item.notation), UnitLabelSectionLength(0),
                 UnitLabelSectionLength(0)},
                memberCells(check, {modulusCell, modulusOtherCell, radiusCell, radiusOtherCell}), 4);
    out.blank();

    out.heading(3, "杭の条件");
    const bool pile = check == kCheckPile;
    // The headers are built row by row: names, symbols, units. For the pile check the two
    // embedment lengths are added at the end of each row, giving 5 × 3 = 15 entries against 3 × 3
    // = 9 for the embedment check. A new column has to be added to all three rows, to the cells
    // and to the column count.
    Texts headers = {IsTipRectangleUnused() ? "杭の直径" : "杭幅", "杭先端面積", "杭周長"};
    if (pile)
        headers.insert(headers.end(), {"根入れ長", "根入れ長"});
    headers.insert(headers.end(), {"D", "A@_{p}", "U"});
    if (pile)
        headers.insert(headers.end(), {"L'", "L"});
    headers.insert(headers.end(), {UnitLabelSectionLength(0), UnitLabelSectionArea(0, item.notation), UnitLabelSectionLength(0)});
    if (pile)
        headers.insert(headers.end(), {"m", "m"});

    const bool si = g_UnitSystem == 1;
    // The pile records start at the embedment check, so that check reads entry 0, whereas
    // g_CheckMembers is indexed by the check number itself.
    const SPileMember* piles = g_PileMembers[check - kCheckEmbedment];
    const int count = memberCount(check);
    Texts cells;
    for (int m = 0; m < count; ++m) {
        // The stored dimensions are in millimetres, and only the conventional units need scaling.
        // A width of 300 prints as 300 or as 30.0 cm, and a tip area of 70700 as 70700 or as
        // 707.00 cm².
        const SPileMember& p = piles[m];
        // SI in mm and mm², conventional in cm and cm².
        cells.push_back(si ? FormatRounded("%4.0lf", p.pileWidth) : FormatRounded("%5.1lf", p.pileWidth * 0.1));
        cells.push_back(si ? FormatRounded("%7.0lf", p.tipArea) : FormatRounded("%10.2lf", p.tipArea * 0.01));
        cells.push_back(si ? FormatRounded("%5.0lf", p.perimeter) : FormatRounded("%6.1lf", p.perimeter * 0.1));
        if (pile) {
            // The embedment lengths are in metres in both unit systems and so are not scaled. The
            // required length L' comes first, then the length L, as in the headers.
            cells.push_back(FormatRounded("%6.3lf", p.requiredEmbedment));
            cells.push_back(FormatRounded("%6.3lf", p.embedmentLength));
        }
    }
    memberTable(out, check, 17, headers, cells, pile ? 5 : 3);
    out.blank();
    // The embedment check has no table of allowable stresses.
    if (!pile)
        return;

    out.heading(3, "許容応力度");
    const bool automatic = GetDesignSelector(5) != 0;
    if (automatic)
        content::AddBucklingLengths(out, item.check, kMargin);
    // The type of stability check decides the tables: 0 gives the paired table, 1 the axial one,
    // and 2 both the bending and the Euler table. Any other value adds none. The order within case
    // 2 is the printed order.
    switch (GetDesignSelector(7)) {
    case 0: content::AddAllowableStressTable(out, item.check, kMargin, content::StressTable::Pair, automatic, item.notation,
                                              1);
        break;
    case 1:
        content::AddAllowableStressTable(out, item.check, kMargin, content::StressTable::PileAxial, automatic, item.notation);
        break;
    case 2:
        content::AddAllowableStressTable(out, item.check, kMargin, content::StressTable::PileBending, automatic, item.notation);
        content::AddAllowableStressTable(out, item.check, kMargin, content::StressTable::PileEuler, automatic, item.notation);
        break;
    default: break;
    }
}

} // namespace

namespace content {

// Can be called with any check number. An unknown one refers to record 0 merely to have a valid
// reference; its count is set to 0, so none of that record's loads appear and the table consists
// of its header rows.
Table FreeLoadGridTable(int check) {
    const bool known = check >= 0 && check < kLiveLoadCheckCount;
    const SFreeLoads& loads = g_FreeLoads[known ? check : 0];
    const int count = known ? std::clamp(loads.count, 0, kMaxFreeLoads) : 0;
    // The floor system has one depth column where the beams have the start
    // and end of the loading along.
    const int s = check == kCheckFloorSystem ? 0 : 1;
    // s is both the choice of layout and the number of extra columns: 9 for the floor system, 10
    // for the beams. Three rows are reserved for the headers, so two loads give five rows.
    Table t = listingTable(s == 0 ? kListingFloorFreeLoads : kListingBeamFreeLoads, 9 + s, count + 3);
    t.headerRows = 3;
    // These functions are how LayOut writes into the table: it decides the positions, they store
    // them. They hold t by reference, so they are valid only while this function runs. An end of
    // -1 lets a rule run on to the edge.
    const auto rule = [&t](int column, int fromRow) { t.rules.push_back({true, column, fromRow, -1}); };
    const auto rowRule = [&t](int row, int fromColumn) { t.rules.push_back({false, row, fromColumn, -1}); };
    // Replaces the whole cell, so a second call for the same place discards the earlier text and
    // span. lastColumn is the index of the last column covered, and -1 means no span.
    const auto cell = [&t](int c, int r, std::string_view text, int lastColumn = -1) {
        t.at(c, r) = {std::string(text), false, false, lastColumn};
    };
    const auto number = [](double v) { return FormatRounded("%6.3lf", v); };
    const auto whole = [](int n) { return std::to_string(n); };
    // A type no screen offers names nothing it could be mistaken for.
    free_load_grid::LayOut(loads, count, s, g_UnitSystem == 1 ? "kN" : "tf", free_load_grid::kNotApplicable, rule,
                           rowRule, cell, number, whole);
    return t;
}

} // namespace content

// Two of the builders, for the soil layers and the load settings, are declared in the common
// header; the others are local to this file. A new item appears in the listing's bindings only
// once it has an entry here.
std::span<const ContentBinding> InputListingContent() {
    static constexpr ContentBinding kBindings[] = {
        {ReportItem::InputTitle, buildTitle},
        {ReportItem::InputShape, buildShape},
        {ReportItem::InputLiveLoads, buildLiveLoads},
        {ReportItem::InputCraneLoads, buildCraneLoads},
        {ReportItem::InputSoilLayers, buildSoilLayers},
        {ReportItem::InputLoadSettings, buildLoadSettings},
        {ReportItem::InputCheckedMember, buildCheckedMember},
        {ReportItem::InputCalcConditions, buildCalcConditions},
        {ReportItem::InputBraceConditions, buildBraceConditions},
        {ReportItem::InputBoltMember, buildBoltMember},
        {ReportItem::InputFreeLoads, buildFreeLoads},
        {ReportItem::InputPileMember, buildPileMember},
    };
    // The span refers to the array without copying it. The array is static and so outlives the
    // call; as a local it would leave the caller with a dangling span.
    return kBindings;
}
