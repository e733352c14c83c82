/*
 * Builds the chart as a figure model, with labels for the current unit system, and writes it
 * through a fresh drawing into one DXF file.
 */
#include "report/figures/BearingCapacityChart.h"

#include "content/figures/BearingChartFigure.h"
#include "data/UnitSystem.h"
#include "report/figures/DxfFigureSink.h"

#include <string>

namespace {

// Ten drawing units to the chart's millimetre; the axes' corner at 200, 170.
constexpr DxfFigureStyle kChartStyle{10.0, 200.0, 170.0};

} // namespace

FigureStatus DrawBearingCapacityChart(std::string& result, std::string_view folder, std::string_view fileName) {
    // The path is set before anything is drawn, so the caller has it even when saving fails.
    result = std::string(folder) + std::string(fileName);
    CDxfDrawing d;
    d.CreateDxfComponent();
    d.SetDxfExtents(0, 0, 1200, 600);
    halvane::figure::FigureModel chart;
    halvane::figure::BuildBearingCapacityChart(chart, g_UnitSystem == 1);
    WriteFigureToDxf(d, chart, kChartStyle);
    return d.SaveDxfFile(result) ? FigureStatus::Written : FigureStatus::SaveFailed;
}
