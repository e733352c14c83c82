#pragma once
// The dead loads across and along the main girders for the dead-load
// reaction sections of the girder support and the intermediate piles.

#include "report/figures/DxfDrawing.h"

#include <string>
#include <string_view>

// mode 0 miscellaneous loads (one uniform load over the girders), 1
// main-girder self weight (a point load at every girder), 100 handrail loads
// (P1 at S1, P2 at S2 from the last girder; value is not read).
[[nodiscard]] FigureStatus DrawDeadReactionAcross(std::string& result, std::string_view folder,
                                                  std::string_view fileName, double value, int mode);
// value 10001.0 the miscellaneous loads, 30001.0 the handrail loads, else the
// main-girder self weight. A flag other than 0 draws the girder without load.
// check: the one whose girder the load lies on.
[[nodiscard]] FigureStatus DrawDeadReactionAlong(std::string& result, std::string_view folder,
                                                 std::string_view fileName, double value, int flag, int check);
