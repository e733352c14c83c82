#pragma once
// Figures of the intermediate piles: the girder support around one pile with
// the loads that reach that pile and the influence line of its reaction,
// for the live loads and dead loads of a case record and for one type of the
// arbitrary loads.

#include "content/figures/ReactionFigureInputs.h"
#include "report/figures/DxfDrawing.h"

#include <string>
#include <string_view>

struct SPileReactionCase;
struct SPileFreeLoadResult;

// The loads of a case's pile rows or of a dead-load part as the content reads
// them (halvane::figure::PileReactionCaseInput, PileDeadReactionInput).
[[nodiscard]] FigureStatus DrawPileReactionFigure(std::string& result, std::string_view folder,
                                                  std::string_view fileName,
                                                  const halvane::figure::ReactionFigureInput& input);
[[nodiscard]] FigureStatus DrawPileReactionInfluence(std::string& result, std::string_view folder,
                                                     std::string_view fileName, const SPileReactionCase& data,
                                                     int loadForm, int direction);

// The point loads of arbitrary-load type 0 to 3 around the governing pile.
[[nodiscard]] FigureStatus DrawPileReactionFree(std::string& result, std::string_view folder,
                                                std::string_view fileName, const SPileFreeLoadResult& data,
                                                int loadType);
