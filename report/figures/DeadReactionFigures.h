#pragma once
// The dead loads across and along the main girders for the dead-load
// reaction sections. Stand-ins until their drawings are built: each writes a
// framed figure that names itself, so that the report's figure cells find a
// file of the expected name.

#include "report/figures/DxfDrawing.h"

#include <string>
#include <string_view>

// mode 0 miscellaneous loads, 1 main-girder self weight, 100 handrail loads.
[[nodiscard]] FigureStatus DrawDeadReactionAcross(std::string& result, std::string_view folder,
                                                  std::string_view fileName, double value, int mode);
// value 10001.0 the miscellaneous loads, 30001.0 the handrail loads, else the
// main-girder self weight.
[[nodiscard]] FigureStatus DrawDeadReactionAlong(std::string& result, std::string_view folder,
                                                 std::string_view fileName, double value, int flag);
