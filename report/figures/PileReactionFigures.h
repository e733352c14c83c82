#pragma once
// Figures of the intermediate piles: the girder support around one pile with
// the loads that reach that pile and the influence line of its reaction,
// for the live loads and dead loads of a case record and for one type of the
// arbitrary loads.

#include "report/figures/DxfDrawing.h"

#include <string>
#include <string_view>

struct SPileReactionCase;
struct SPileFreeLoadResult;

// Loads of the case's pile rows {x, P, y, R}: loadForm 21 draws each row as
// a distributed load from x to P with the intensities y and R; any other
// form draws point loads P at x. A pile the structure does not have draws
// the girder support over all piles without loads.
[[nodiscard]] FigureStatus DrawPileReactionInfluence(std::string& result, std::string_view folder,
                                                     std::string_view fileName, const SPileReactionCase& data,
                                                     int loadForm, int direction);

// The point loads of arbitrary-load type 0 to 3 around the governing pile.
[[nodiscard]] FigureStatus DrawPileReactionFree(std::string& result, std::string_view folder,
                                                std::string_view fileName, const SPileFreeLoadResult& data,
                                                int loadType);
