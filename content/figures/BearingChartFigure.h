#pragma once
// The chart of the tip bearing capacity of a diaphragm wall in sandy soil
// (q_d/N against the embedment ratio l/D), shown with bearing formula 9: one
// drawing for the viewer's figure and the printed page. Model units are
// millimetres of the printed chart, the origin at the axes' corner; only the
// unit system changes the vertical axis' labels.

#include "content/figures/FigureModel.h"

namespace halvane::figure {

inline constexpr double kBearingChartStep = 10.0;      // one grid step
inline constexpr double kBearingChartTextHeight = 2.2;

void BuildBearingCapacityChart(FigureModel& model, bool si);

} // namespace halvane::figure
