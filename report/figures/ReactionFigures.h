#pragma once
// The main-girder reaction figures across the girders: the row of main
// girders as a beam, with the loads that give one girder its largest
// reaction and that girder's influence line. Each writer draws one DXF file
// folder + fileName (folder ends in '/') and sets result to that path.

#include "content/figures/FigureBeams.h"
#include "report/figures/DxfDrawing.h"

#include <string>
#include <string_view>

struct SGirderCaseRecord;
struct SGirderFreeLoadResult;

// The loaded beam of halvane::figure::GirderLiveReactionInput: code is the
// live-load listing kind 1-15, direction 0 parallel / 1 orthogonal.
[[nodiscard]] FigureStatus DrawLiveReactionLoad(std::string& result, std::string_view folder,
                                                std::string_view fileName, const SGirderCaseRecord& record,
                                                int code, int direction);
// halvane::figure::GirderFreeReactionInput: loadType 0 point, 1 uniform, 2
// varying across, 3 varying along the girders.
[[nodiscard]] FigureStatus DrawFreeReactionLoad(std::string& result, std::string_view folder,
                                                std::string_view fileName, const SGirderFreeLoadResult& block,
                                                int loadType);
