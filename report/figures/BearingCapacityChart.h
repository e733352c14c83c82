#pragma once
// The chart of the tip bearing capacity of a column-type continuous wall in
// sandy soil (q_d/N against the embedment ratio l/D), shown in the legend of
// bearing formula 9. A fixed drawing: only the unit system changes the
// labels of the vertical axis.

#include "report/figures/DxfDrawing.h"

#include <string>
#include <string_view>

// Draws the chart into folder + fileName (folder ends in '/') and sets result
// to that path.
[[nodiscard]] FigureStatus DrawBearingCapacityChart(std::string& result, std::string_view folder,
                                                    std::string_view fileName);
