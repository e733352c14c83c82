// Items 1000 and 1001 of the input-data listing (title, shape, calculation
// conditions) and the registration of all twelve items.

#include "report/sections/InputListing.h"

#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/UnitSystem.h"
#include "report/document/MirelFile.h"
#include "content/pages/PageCursor.h"
#include "content/sections/InputListingContent.h"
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
    file.WriteReportTitle(2, "計算条件");
    for (const ConditionLine& line : CalcConditionLines()) {
        if (line.heading)
            textLine(file, margin, line.label);
        else
            optionLine(file, margin, line.label, line.text);
    }
}
