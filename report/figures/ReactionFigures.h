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

// count arbitrary loads of one type across all girders, from the lists of
// positions and values (halvane::figure::FreeReactionInfluenceInput reads
// them).
[[nodiscard]] FigureStatus DrawFreeReactionInfluence(std::string& result, std::string_view folder,
                                                     std::string_view fileName, const double* positions,
                                                     const double* values, int loadType, int count);

// The governing main girder along its spans with the loads of one type of
// the arbitrary loads (entries of 4 or 5 doubles, count of them), and the
// influence line of its reaction. No file, an empty result and NothingToDraw
// when the spans fit no influence code.
[[nodiscard]] FigureStatus DrawNthGirderFreeLoad(std::string& result, std::string_view folder,
                                                 std::string_view fileName, const int* spanFlags,
                                                 const double* entries, int loadType, int count, int reactionUnit);
