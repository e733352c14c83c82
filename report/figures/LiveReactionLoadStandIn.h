#pragma once
// The live load placed across the main girders for the largest main-girder
// reaction. Not drawn yet: the figure is an empty frame with its name, so
// that the report names a file that exists. The real drawing replaces this
// file.

#include "report/figures/DxfDrawing.h"

#include <string>
#include <string_view>

struct SGirderCaseRecord;

[[nodiscard]] FigureStatus DrawLiveReactionLoad(std::string& result, std::string_view folder,
                                                std::string_view fileName, const SGirderCaseRecord& record,
                                                int code, int direction);
