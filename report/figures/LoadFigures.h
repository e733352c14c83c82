#pragma once
// Load figures of the floor-system and main-girder sections: the loads of
// the governing case on a floor-system span between two main girders, or
// along the main girder over the spans of its beam model.
//
// Each writer draws one DXF file folder + fileName (folder ends in '/') and
// sets result to that path. code is the live-load listing kind 1-15 (1-9 the
// live-load kinds 0-8, 10/11, 12/13, 14/15 the two parts of the old, A and B
// L loads), direction 0 parallel / 1 orthogonal, loadType 0 point, 1
// uniform, 2 varying across, 3 varying along the girders.

#include "report/figures/DxfDrawing.h"

#include <string>
#include <string_view>

struct SFloorCaseRecord;
struct SFloorFreeLoadBlock;
struct SGirderCaseRecord;
struct SGirderFreeLoadResult;

// A listing kind that names no loads of the floor system (13, 15 and any
// kind outside 1-14) draws the span and its supports alone.
[[nodiscard]] FigureStatus DrawLiveLoadPosition(std::string& result, std::string_view folder,
                                                std::string_view fileName, const SFloorCaseRecord& record,
                                                int code, int direction);
[[nodiscard]] FigureStatus DrawFreeLoadBeam(std::string& result, std::string_view folder,
                                            std::string_view fileName, const SFloorFreeLoadBlock& block,
                                            int loadType);
// Nothing but the empty canvas when no load is left after cleaning.
[[nodiscard]] FigureStatus DrawGirderDirLiveLoad(std::string& result, std::string_view folder,
                                                 std::string_view fileName, const SGirderCaseRecord& record,
                                                 int code, int direction);
[[nodiscard]] FigureStatus DrawGirderDirFreeLoad(std::string& result, std::string_view folder,
                                                 std::string_view fileName, const SGirderFreeLoadResult& block,
                                                 int loadType);
