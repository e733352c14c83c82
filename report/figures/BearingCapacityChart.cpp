#include "report/figures/BearingCapacityChart.h"

#include "data/UnitSystem.h"

#include <string>

namespace {

constexpr int kUnit = 100;          // one grid step of the chart
constexpr int kOriginX = 200;
constexpr int kOriginY = 170;
constexpr int kTickLength = 15;
constexpr unsigned char kGuideLineAttribute = 16;

// Placement codes of DrawDxfText: low nibble across, high nibble up/down.
constexpr int kCentred = 0;
constexpr int kLeftOfPoint = 1;
constexpr int kFarLeftOfPoint = 4;
constexpr int kBelowCentred = 32;
constexpr int kBelowFarLeft = 36;

// x of a legend line: the product is taken in binary floating point and cut
// toward zero, so 100 x 9.2 lands on 919.
int legendX(double steps) { return kOriginX + static_cast<int>(kUnit * steps); }

} // namespace

FigureStatus DrawBearingCapacityChart(std::string& result, std::string_view folder, std::string_view fileName) {
    result = std::string(folder) + std::string(fileName);
    CDxfDrawing d;
    d.CreateDxfComponent();
    d.SetDxfExtents(0, 0, 1200, 600);

    const int top = kOriginY + 3 * kUnit;
    const int right = kOriginX + 4 * kUnit;
    const int knee = kOriginY + 2 * kUnit;   // q_d/N reaches its limit at l/D = 10
    d.DrawDxfArrow(kOriginX, kOriginY, kOriginX, top);
    d.DrawDxfArrow(kOriginX, kOriginY, right, kOriginY);
    d.DrawDxfLine(kOriginX, kOriginY, kOriginX + 2 * kUnit, knee);
    d.DrawDxfLine(kOriginX + 2 * kUnit, knee, right, knee);

    const unsigned char previous = d.SetDxfLineAttribute(kGuideLineAttribute);
    d.DrawDxfLine(kOriginX, knee, kOriginX + 2 * kUnit, knee);
    d.DrawDxfLine(kOriginX + 2 * kUnit, kOriginY, kOriginX + 2 * kUnit, knee);
    d.SetDxfLineAttribute(previous);

    DxfPoint end{};
    d.DrawDxfText(end, kOriginX, kOriginY, "0", kBelowCentred, 0);
    for (int i = 1; i <= 3; ++i) {
        const int x = kOriginX + kUnit * i;
        d.DrawDxfLine(x, kOriginY, x, kOriginY + kTickLength);
        d.DrawDxfText(end, x, kOriginY, std::to_string(5 * i), kBelowCentred, 0);
    }
    // q_d/N is 50 and 100 kN/m2 in SI, 5 and 10 tf/m2 in conventional units.
    const bool si = g_UnitSystem == 1;
    for (int i = 1; i <= 2; ++i) {
        const int y = kOriginY + kUnit * i;
        d.DrawDxfLine(kOriginX, y, kOriginX + kTickLength, y);
        d.DrawDxfText(end, kOriginX, y, std::to_string(si ? 50 * i : 5 * i), kLeftOfPoint, 0);
    }

    // The unit follows the ticks: tf/m2 where they count in tf/m2.
    d.DrawDxfText(end, kOriginX, top, si ? "（ｋＮ／ｍ２）" : "（ｔｆ／ｍ２）", kLeftOfPoint, 0);
    d.DrawDxfText(end, kOriginX, top + 50, "ｑｄ／Ｎ ", kLeftOfPoint, 0);
    d.DrawDxfText(end, right + kUnit, kOriginY, "ｌ/Ｄ", kBelowFarLeft, 0);
    d.DrawDxfText(end, legendX(6.5), top, "ここに、", kFarLeftOfPoint, 0);
    d.DrawDxfText(end, legendX(8.0), top - 50, "ｌ：根入れ長（ｍ）", kFarLeftOfPoint, 0);
    d.DrawDxfText(end, legendX(9.2), knee, "Ｄ：地中連続壁の壁厚（ｍ）", kFarLeftOfPoint, 0);
    d.DrawDxfText(end, legendX(9.8), knee - 50, "Ｎ：先端地盤のＮ値（Ｎ≦３０）", kFarLeftOfPoint, 0);
    d.DrawDxfText(end, 500, 70, "地中連続壁の先端地盤の極限支持力度（砂質土）", kCentred, 0);

    return d.SaveDxfFile(result) ? FigureStatus::Written : FigureStatus::SaveFailed;
}
