// Items 1002 and 1003 of the input-data listing: T-loads and L-loads of the
// three live-load standards, crawler and truck cranes.

#include "report/sections/InputListing.h"

#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "platform/RecordText.h"
#include "platform/Text.h"
#include "report/document/MirelFile.h"
#include "report/document/PageCursor.h"
#include "report/document/ReportFormats.h"
#include "report/sections/InputListingLines.h"

#include <algorithm>
#include <array>
#include <string>

using namespace input_listing;

namespace {

constexpr int kCentre = 1;
constexpr int kRight = 2;
// Fills the last two arguments of SetTableCell when a cell is not stretched; the axle table passes
// a row number as the last one instead.
constexpr int kNoSpan = -1;
// These are compared with design selectors 11 and 12. Any other value, such as 2, gets the
// adjacent-vehicle spacing b but only the first load.
constexpr int kOneVehicle = 1;
constexpr int kFullLoading = 3;
constexpr int kIncreaseFactorChecks = 4;   // floor system to intermediate piles

std::string force(double value) { return CMirelFile::FormatReportValue(ReportFmtEqForce.Select(), value); }
std::string length(double value) { return CMirelFile::FormatReportValue(ReportFmtEqLength, value); }
// Puts the equals sign in front of the selected format. The joined string is a temporary, but it
// lives until the end of the return expression, so its c_str stays valid during the call.
std::string lineLoad(double value) {
    return CMirelFile::FormatReportValue((std::string("＝ ") + ReportFmtLineLoad.Select()).c_str(), value);
}
std::string areaLoad(double value) {
    return CMirelFile::FormatReportValue((std::string("＝ ") + ReportFmtAreaLoad.Select()).c_str(), value);
}

// Takes the array by reference so that sizeof yields the field size; with a plain pointer
// parameter it would yield the size of the pointer and the name length would be wrong.
std::string craneName(const char (&name)[kCraneNameSize]) {
    return halvane::text::recordText(halvane::text::fieldText(name, sizeof name));
}

// The increase factors of the B T-load by which the section forces of
// checks 0 to 3 are multiplied.
void writeIncreaseFactors(CMirelFile& file, int margin) {
    const STLoad& b = g_TLoads[2];
    // With the common input listed, all four checks stand side by side, one column per check and
    // one row per direction. Otherwise only the check in g_CurrentCheck gets its two factors, as
    // option lines.
    if (g_CommonInputListed != 0) {
        constexpr std::array<int, 5> kWidths = {40, 10, 10, 10, 10};
        file.BeginReportTable(kWidths, 5, 3);
        for (int c = 1; c <= 4; ++c)
            file.HideVerticalRule(c, -1, -1);
        file.HideHorizontalRule(1, -1, -1);
        file.HideHorizontalRule(2, -1, -1);
        // Cells are addressed column first. Check 2, for example, fills column 3: its name in row
        // 0, increaseFactor[2][0] in row 1 and increaseFactor[2][1] in row 2.
        for (int c = 1; c <= kIncreaseFactorChecks; ++c) {
            file.SetTableCell(c, 0, kIncreaseFactorCheckNames[c - 1], kCentre, kNoSpan, kNoSpan);
            for (int d = 0; d < 2; ++d)
                file.SetTableCell(c, d + 1, CMirelFile::FormatReportValue("%5.3lf", b.increaseFactor[c - 1][d]),
                                  kCentre, kNoSpan, kNoSpan);
        }
        // The direction labels share rows 1 and 2 with the factors, so both loops must keep the
        // same d + 1 offset; the top left cell stays empty.
        for (int d = 0; d < 2; ++d)
            file.SetTableCell(0, d + 1, kLoadingDirections[d], kCentre, kNoSpan, kNoSpan);
        // The caption goes out before the table that was built above it.
        textLine(file, margin, "断面力に掛ける係数");
        file.WriteReportTable(margin, -1, -1, 1);
        return;
    }
    // Only checks 0 to 3 have a row in increaseFactor. The test comes before the caption so that
    // another check does not leave a caption with nothing under it.
    if (g_CurrentCheck < 0 || g_CurrentCheck >= kIncreaseFactorChecks)
        return;
    textLine(file, margin, "断面力に掛ける係数");
    for (int d = 0; d < 2; ++d)
        optionLine(file, margin, std::string("　") + kLoadingDirections[d],
                   CMirelFile::FormatReportValue("%5.3lf", b.increaseFactor[g_CurrentCheck][d]));
}

} // namespace

// Lists the T-loads of the old, A and B standards, then their L-loads, from index 0, 1 and 2 of
// g_TLoads and g_LLoads. In loadData the loads start at slot 0 and the dimensions a, b, c and d
// sit in slots 3 to 6, however many loads are printed.
void InputListing::WriteInputLiveLoads(CMirelFile& file, int margin, int valueColumn, int, int*) const {
    file.WriteReportTitle(2, "活荷重");
    file.WriteReportTitle(3, "Ｔ荷重（旧活荷重）");
    const STLoad& old = g_TLoads[0];
    // Selector 11 governs the old standard only; the A and B loads below follow selector 12, so
    // the two parts can show different vehicle arrangements.
    const int oldVehicles = GetDesignSelector(11);
    textLine(file, margin, "荷重");
    // Full loading prints W1 to W3 from slots 0 to 2, and any other arrangement prints W1 alone.
    const int weights = oldVehicles == kFullLoading ? 3 : 1;
    for (int i = 1; i <= weights; ++i)
        valueLine(file, margin, valueColumn, CMirelFile::FormatReportInt("W@_{%d}", i), force(old.loadData[i - 1]));
    textLine(file, margin, "寸法");
    valueLine(file, margin, valueColumn, "a", length(old.loadData[3]), "車輪間隔");
    // The spacing to the adjacent vehicle has no meaning for a single vehicle, so b is left out
    // there; d below needs following vehicles and appears with full loading only.
    if (oldVehicles != kOneVehicle)
        valueLine(file, margin, valueColumn, "b", length(old.loadData[4]), "隣接車輌間隔");
    valueLine(file, margin, valueColumn, "c", length(old.loadData[5]), "前後輪距離");
    if (oldVehicles == kFullLoading)
        valueLine(file, margin, valueColumn, "d", length(old.loadData[6]), "連行車輌間隔");
    file.WriteBlankLines(1);

    const int vehicles = GetDesignSelector(12);
    for (int t = 1; t <= 2; ++t) {
        const STLoad& load = g_TLoads[t];
        file.WriteReportTitle(3, t == 1 ? "Ｔ荷重（Ａ活荷重）" : "Ｔ荷重（Ｂ活荷重）");
        textLine(file, margin, "荷重");
        // The A and B loads have at most two wheel loads here, and no c or d dimension, unlike the
        // old standard. Slot 2 is passed over and a still comes from slot 3.
        const int wheels = vehicles == kFullLoading ? 2 : 1;
        for (int i = 1; i <= wheels; ++i)
            valueLine(file, margin, valueColumn, CMirelFile::FormatReportInt("P@_{%d}", i),
                      force(load.loadData[i - 1]));
        textLine(file, margin, "寸法");
        valueLine(file, margin, valueColumn, "a", length(load.loadData[3]), "車輪間隔");
        if (vehicles != kOneVehicle)
            valueLine(file, margin, valueColumn, "b", length(load.loadData[4]), "隣接車輌間隔");
        // The factors belong to the B load alone; the helper reads g_TLoads[2] itself, so it must
        // not be called for the A load.
        if (t == 2)
            writeIncreaseFactors(file, margin);
        file.WriteBlankLines(1);
    }

    file.WriteReportTitle(3, "Ｌ荷重（旧活荷重）");
    // The old standard reuses the p1 fields with another meaning: p1Bending holds the line load P
    // and p1Shear the distributed load q. That is why the first goes through lineLoad and the
    // second through areaLoad, whereas both are area loads for A and B.
    valueLine(file, margin, valueColumn, "P", lineLoad(g_LLoads[0].p1Bending), "線荷重");
    valueLine(file, margin, valueColumn, "q", areaLoad(g_LLoads[0].p1Shear), "等分布荷重");
    for (int l = 1; l <= 2; ++l) {
        const SLLoad& load = g_LLoads[l];
        file.WriteReportTitle(3, l == 1 ? "Ｌ荷重（Ａ活荷重）" : "Ｌ荷重（Ｂ活荷重）");
        // p1 is listed twice under the same symbol, once for bending and once for shear; only the
        // description tells the two lines apart.
        valueLine(file, margin, valueColumn, "p@_{1}", areaLoad(load.p1Bending), "等分布荷重（曲げモーメント）");
        valueLine(file, margin, valueColumn, "p@_{1}", areaLoad(load.p1Shear), "等分布荷重（せん断力）");
        valueLine(file, margin, valueColumn, "p@_{2}", areaLoad(load.p2), "等分布荷重");
        valueLine(file, margin, valueColumn, "D@_{ }", length(load.loadingLength), "載荷長");
    }
}

// Writes level 3 titles only, so a level 2 heading such as the one from WriteInputLiveLoads has to
// come before it.
void InputListing::WriteInputCraneLoads(CMirelFile& file, int margin, int valueColumn, int, int*) const {
    const SCrawlerCrane& crawler = g_CrawlerCrane;
    file.WriteReportTitle(3, "クローラクレーン荷重");
    textLine(file, margin, "諸元の入力");
    textLine(file, margin, "名称：" + craneName(crawler.name));
    valueLine(file, margin, valueColumn, "W", force(crawler.selfWeight), "自重");
    valueLine(file, margin, valueColumn, "T", force(crawler.liftedLoad), "吊り荷重");
    valueLine(file, margin, valueColumn, "L", length(crawler.tumblerDistance), "タンブラ中心距離");
    valueLine(file, margin, valueColumn, "B", length(crawler.shoeWidth), "クローラシュー幅");
    valueLine(file, margin, valueColumn, "H", length(crawler.shoeSpacing), "クローラシュー間隔");
    textLine(file, margin, "前方吊り諸元");
    // The ratio is printed as a multiple of the tumbler distance L listed above: 0.4 reads as
    // 0.40×L. The label is part of the format, so the line is plain text and ignores the value
    // column.
    textLine(file, margin, CMirelFile::FormatReportValue("　重心位置　%.2lf×L", crawler.frontCentreRatio));
    textLine(file, margin, "側方吊り諸元");
    // The share is stored in percent and printed without scaling, so 70 shows as 70.00. The
    // percent sign is the full-width character and therefore not a printf conversion.
    textLine(file, margin, CMirelFile::FormatReportValue("　分担率　　%.2lf％", crawler.sideShare));
    textLine(file, margin, "斜方吊り諸元");
    textLine(file, margin, CMirelFile::FormatReportValue("　重心位置　%.2lf×L", crawler.obliqueCentreRatio));
    textLine(file, margin, CMirelFile::FormatReportValue("　分担率　　%.2lf％", crawler.obliqueShare));

    const STruckCrane& truck = g_TruckCrane;
    file.WriteReportTitle(3, "トラッククレーン荷重（走行時）");
    textLine(file, margin, "諸元の入力");
    textLine(file, margin,
             "名称：" + craneName(truck.name) + CMirelFile::FormatReportInt("　　（%d軸）", truck.axleCount));
    valueLine(file, margin, valueColumn, "W", force(truck.vehicleWeight), "車輌重量");
    valueLine(file, margin, valueColumn, "l", length(truck.treadWidth), "トレッド幅");
    valueLine(file, margin, valueColumn, "b", length(truck.contactLength), "車輪接地長");

    // The axle count comes from the project file: never past the arrays.
    const int axles = std::clamp(truck.axleCount, 0, kMaxTruckAxles);
    constexpr std::array<int, 4> kAxleWidths = {3, 14, 14, 14};
    // Two heading rows come before the axle rows, hence the + 2 here and in the row index below;
    // with no axles the table consists of its headings.
    file.BeginReportTable(kAxleWidths, 4, axles + 2);
    for (int c = 1; c <= 3; ++c)
        file.HideVerticalRule(c, -1, -1);
    file.HideHorizontalRule(2, -1, -1);
    constexpr const char* kAxleHeads[2][4] = {{"No", "接地長", "分担比", "車軸間隔"}, {"", "a(m)", "α", "B(m)"}};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Cells without a heading text are never set; this concerns the second row of the
            // number column.
            if (*kAxleHeads[r][c] != '\0')
                file.SetTableCell(c, r, kAxleHeads[r][c], kCentre, kNoSpan, kNoSpan);
        }
    }
    // With three axles the rows are 2, 3 and 4. The two spacings start in rows 2 and 3 and each
    // reaches into the next row, and the last axle has none.
    for (int i = 0; i < axles; ++i) {
        const int row = i + 2;
        file.SetTableCell(0, row, CMirelFile::FormatReportInt("%2d", i + 1), kCentre, kNoSpan, kNoSpan);
        file.SetTableCell(1, row, CMirelFile::FormatFixed3(truck.contactWidth[i]), kRight, kNoSpan, kNoSpan);
        file.SetTableCell(2, row, CMirelFile::FormatFixed2(truck.axleLoadRatio[i]), kRight, kNoSpan, kNoSpan);
        // Each spacing stands between the two axles it separates.
        if (i + 1 < axles)
            file.SetTableCell(3, row, CMirelFile::FormatFixed3(truck.axleSpacing[i]), kRight, kNoSpan, row + 1);
    }
    file.WriteBlankLines(1);
    file.WriteReportTable(margin, -1, -1, 1);
    file.WriteBlankLines(1);

    file.WriteReportTitle(3, "トラッククレーン荷重（作業時）");
    // The working state has its own weight and lifted load; vehicleWeight, listed above, applies
    // to travelling.
    valueLine(file, margin, valueColumn, "W", force(truck.workingWeight), "車輌重量");
    valueLine(file, margin, valueColumn, "T", force(truck.workingLiftedLoad), "吊り荷重");
    valueLine(file, margin, valueColumn, "B", length(truck.floatSpacingAlong), "アウトリガーフロート前後間隔");
    valueLine(file, margin, valueColumn, "H", length(truck.floatSpacingAcross), "アウトリガーフロート左右間隔");
    valueLine(file, margin, valueColumn, "a", length(truck.floatContactWidth), "アウトリガーフロート接地幅");
    valueLine(file, margin, valueColumn, "b", length(truck.floatContactLength), "アウトリガーフロート接地長");

    constexpr std::array<int, 2> kFloatWidths = {3, 14};
    // The number of floats is a constant, not project data, so unlike the axle count it needs no
    // clamping.
    file.BeginReportTable(kFloatWidths, 2, kOutriggerFloatCount + 2);
    file.HideVerticalRule(1, -1, -1);
    file.HideHorizontalRule(2, -1, -1);
    file.SetTableCell(0, 0, "No", kCentre, kNoSpan, kNoSpan);
    file.SetTableCell(1, 0, "荷重分担比", kCentre, kNoSpan, kNoSpan);
    file.SetTableCell(1, 1, "α", kCentre, kNoSpan, kNoSpan);
    for (int i = 0; i < kOutriggerFloatCount; ++i) {
        // The labels count from 1 and the ratios from 0, so P1 in row 2 shows floatLoadRatio[0].
        file.SetTableCell(0, i + 2, CMirelFile::FormatReportInt("P@_{%d}", i + 1), kCentre, kNoSpan, kNoSpan);
        file.SetTableCell(1, i + 2, CMirelFile::FormatFixed3(truck.floatLoadRatio[i]), kRight, kNoSpan, kNoSpan);
    }
    file.WriteBlankLines(1);
    file.WriteReportTable(margin, -1, -1, 1);
}
