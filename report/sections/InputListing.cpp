// Items 1000 and 1001 of the input-data listing (title, shape, calculation
// conditions) and the registration of all twelve items.

#include "report/sections/InputListing.h"

#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/UnitSystem.h"
#include "report/document/MirelFile.h"
#include "content/pages/PageCursor.h"
#include "report/document/ReportOutput.h"
#include "report/sections/InputListingLines.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdio>
#include <string>

using namespace input_listing;

namespace {

constexpr int kCentre = 1;
constexpr int kRight = 2;
constexpr int kNoSpan = -1;

// Printed as stored: the deflection rules and the trial interval are
// settings, not results, and take no rounding nudge.
std::string plain(const char* format, double a, double b = 0.0) {
    char text[128];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

constexpr int kDeflectionChecks = 3;

// The dispatcher's signature around an InputListing method.
template <void (InputListing::*Method)(CMirelFile&, int, int, int, int*) const>
void dispatch(ReportOutput& report, CMirelFile& file, int margin, int valueColumn, int textColumn, int* work,
              const int* /*words*/) {
    (InputListing(report.document()).*Method)(file, margin, valueColumn, textColumn, work);
}

} // namespace

void RegisterInputListing(ReportOutput& report) {
    const SectionWriterBinding entries[] = {
        {ReportItem::InputTitle, dispatch<&InputListing::WriteInputTitle>},
        {ReportItem::InputShape, dispatch<&InputListing::WriteInputShape>},
        {ReportItem::InputLiveLoads, dispatch<&InputListing::WriteInputLiveLoads>},
        {ReportItem::InputCraneLoads, dispatch<&InputListing::WriteInputCraneLoads>},
        {ReportItem::InputSoilLayers, dispatch<&InputListing::WriteInputSoilLayers>},
        {ReportItem::InputLoadSettings, dispatch<&InputListing::WriteInputLoadSettings>},
        {ReportItem::InputCheckedMember, dispatch<&InputListing::WriteInputCheckedMember>},
        {ReportItem::InputCalcConditions, dispatch<&InputListing::WriteInputCalcConditions>},
        {ReportItem::InputBraceConditions, dispatch<&InputListing::WriteInputBraceConditions>},
        {ReportItem::InputBoltMember, dispatch<&InputListing::WriteInputBoltMember>},
        {ReportItem::InputFreeLoads, dispatch<&InputListing::WriteInputFreeLoads>},
        {ReportItem::InputPileMember, dispatch<&InputListing::WriteInputPileMember>},
    };
    report.BindSectionWriters(entries);
}

void InputListing::WriteInputTitle(CMirelFile& file, int, int, int, int*) const {
    file.WriteReportTitle(1, CheckTitleText(g_CurrentCheck) + "の入力データ");
}

void InputListing::WriteInputShape(CMirelFile& file, int margin, int valueColumn, int, int*) const {
    const SShapeData& shape = g_ShapeData;
    file.WriteReportTitle(2, "形状");
    file.WriteReportTitle(3, "主桁直角方向");

    // Counts come from the project file: never past the position arrays.
    const int girders = std::clamp(shape.girderCount, 0, kMaxGirders);
    const int piles = std::clamp(shape.pileCount, 0, kMaxPiles);
    const int n = std::max(girders, piles);
    constexpr std::array<int, 3> kWidths = {3, 14, 14};
    file.BeginReportTable(kWidths, 3, n + 2);
    file.HideVerticalRule(1, -1, -1);
    file.HideVerticalRule(2, -1, -1);
    file.HideHorizontalRule(2, -1, -1);
    file.SetTableCell(0, 0, "No", kCentre, kNoSpan, kNoSpan);
    file.SetTableCell(1, 0, "主桁位置", kCentre, kNoSpan, kNoSpan);
    file.SetTableCell(2, 0, "杭位置", kCentre, kNoSpan, kNoSpan);
    file.SetTableCell(1, 1, "m", kCentre, kNoSpan, kNoSpan);
    file.SetTableCell(2, 1, "m", kCentre, kNoSpan, kNoSpan);
    for (int i = 0; i < n; ++i) {
        const int row = i + 2;
        file.SetTableCell(0, row, CMirelFile::FormatReportInt("%2d", i + 1), kCentre, kNoSpan, kNoSpan);
        if (i < girders)
            file.SetTableCell(1, row, CMirelFile::FormatFixed2(shape.girderPos[i]), kRight, kNoSpan, kNoSpan);
        if (i < piles)
            file.SetTableCell(2, row, CMirelFile::FormatFixed3(shape.pilePos[i]), kRight, kNoSpan, kNoSpan);
    }
    file.WriteReportTable(margin, -1, -1, 1);
    file.WriteBlankLines(1);

    file.WriteReportTitle(3, "主桁方向");
    const char* kLength = "＝ %5.2lf（m）";
    valueLine(file, margin, valueColumn, "L@_{ }", CMirelFile::FormatReportValue(kLength, shape.span), "支間長");
    valueLine(file, margin, valueColumn, "L@_{n}", CMirelFile::FormatReportValue(kLength, shape.adjacentSpan),
              "隣接支間長");
    valueLine(file, margin, valueColumn, "L@_{l}", CMirelFile::FormatReportValue(kLength, shape.overhangLeft),
              "左側張り出し長");
    valueLine(file, margin, valueColumn, "L@_{r}", CMirelFile::FormatReportValue(kLength, shape.overhangRight),
              "右側張り出し長");

    writeCalcConditions(file, margin);
}

void InputListing::writeCalcConditions(CMirelFile& file, int margin) const {
    const SCalcConditions& c = g_CalcConditions;
    file.WriteReportTitle(2, "計算条件");
    textLine(file, margin, "張り出し部における計算方法");
    optionLine(file, margin, "　主桁方向", choice(kOverhangMethods, GetDesignSelector(0)));
    optionLine(file, margin, "　主桁直角方向", choice(kOverhangMethods, GetDesignSelector(1)));
    optionLine(file, margin, "桁受けの主桁反力の計算方法", choice(kEnterOrCompute, GetDesignSelector(13)));
    optionLine(file, margin, "隣接スパンの荷重の影響", choice(kConsider, GetDesignSelector(2)));
    optionLine(file, margin, "許容応力度の計算方法", choice(kAllowableMethods, GetDesignSelector(5)));
    const std::string young =
        g_UnitSystem == 1 ? CMirelFile::FormatReportValue("%.2lf×10@^{5}（N/mm@^{2}）", c.youngModulus * 0.00001)
                          : CMirelFile::FormatReportValue("%.2lf×10@^{6}（kgf/cm@^{2}）", c.youngModulus * 0.000001);
    optionLine(file, margin, "ヤング係数", young);

    textLine(file, margin, "活荷重");
    optionLine(file, margin, "　Ｔ荷重（Ａ･Ｂ活荷重）の扱い", choice(kWheelModes, GetDesignSelector(3)));
    optionLine(file, margin, "　クローラクレーン荷重の扱い", choice(kCrawlerModes, GetDesignSelector(4)));
    optionLine(file, margin, "　Ｔ荷重（旧活荷重）の載荷台数", choice(kVehicleCounts, GetDesignSelector(11)));
    optionLine(file, margin, "　Ｔ荷重（Ａ･Ｂ活荷重）の載荷台数", choice(kVehicleCounts, GetDesignSelector(12)));
    optionLine(file, margin, "　荷重トライアル間隔", plain("%.2lf m", c.trialInterval));

    textLine(file, margin, "荷重トライアルパターン");
    optionLine(file, margin, "  主桁方向", flagChoice(kTrialPatterns, c.trialPatternAlong));
    optionLine(file, margin, "  主桁直角方向", flagChoice(kTrialPatterns, c.trialPatternAcross));

    textLine(file, margin, "杭の計算方法");
    optionLine(file, margin, "  杭の計算タイプ", flagChoice(kPileCalcTypes, c.pileCalcType));
    optionLine(file, margin, "  水平荷重タイプ", flagChoice(kHorizontalLoadTypes, c.machineryHorizontalLoad));
    optionLine(file, margin, "　杭の極限支持力式", choice(kBearingFormulas, GetDesignSelector(10)));
    const int model = GetDesignSelector(8);
    optionLine(file, margin, "　杭のモデル", choice(kPileModels, model));
    if (model == 0)
        optionLine(file, margin, "　杭頭条件", choice(kPileHeads, GetDesignSelector(9)));
    else
        optionLine(file, margin, "　杭の先端条件", choice(kPileTips, GetDesignSelector(9)));
    optionLine(file, margin, "　安定に対する検討", choice(kStabilityTypes, GetDesignSelector(7)));
    optionLine(file, margin, "  横方向地盤反力係数", flagChoice(kKHModes, c.kHMode));

    const char* kDeflection = kDeflectionFormat;
    if (g_CommonInputListed != 0) {
        for (int k = 0; k < kDeflectionChecks; ++k)
            optionLine(file, margin, kDeflectionLabels[k],
                       plain(kDeflection, c.deflectionDivisor[k], c.deflectionLimitMm[k]));
    } else if (g_CurrentCheck >= 0 && g_CurrentCheck < kDeflectionChecks) {
        optionLine(file, margin, "たわみ量",
                   plain(kDeflection, c.deflectionDivisor[g_CurrentCheck], c.deflectionLimitMm[g_CurrentCheck]));
    }
    optionLine(file, margin, "桁受け設計時の単位", flagChoice(kGirderSupportUnits, c.girderSupportInputMode));
}
