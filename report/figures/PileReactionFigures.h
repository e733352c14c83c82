#pragma once
// Figures of the intermediate piles: the girder support around one pile with
// the loads of one type of the arbitrary loads that reach that pile and the
// influence line of its reaction.

#include "content/figures/ReactionFigureInputs.h"
#include "report/figures/DxfDrawing.h"

#include <string>
#include <string_view>

struct SPileFreeLoadResult;

// The point loads of arbitrary-load type 0 to 3 around the governing pile.
[[nodiscard]] FigureStatus DrawPileReactionFree(std::string& result, std::string_view folder,
                                                std::string_view fileName, const SPileFreeLoadResult& data,
                                                int loadType);
