#pragma once
// Figures of the girder-support cases: the girder support over the piles
// loaded by the main-girder reactions of one case, and the bending-moment or
// shear-force diagram those reactions produce. The loading figure chooses the
// beam model (300 left cantilever, 303 right cantilever, 304 overhang to the
// left, 305 overhang to the right, 199/200 + k a span between two piles) and
// hands its code back; the diagram draws the same model.
//
// The case's force rows are {position (signed, its magnitude is used), load
// P, the load's part of the force}; the caller gives their number.

#include "report/figures/DxfDrawing.h"

#include <string>
#include <string_view>

struct SGirderSupportCase;

// Sets modelCode to the model drawn. A span index past the last pile draws
// the girder support over all piles without loads.
[[nodiscard]] FigureStatus DrawGirderSupportLoad(std::string& result, std::string_view folder,
                                                 std::string_view fileName, const SGirderSupportCase& data,
                                                 int spanIndex, int loadCount, int& modelCode);

// forceKind 0 bending moment, 1 shear force. Model 305 with fewer than two
// piles draws nothing and leaves result empty. A model of zero length draws
// the axes and caption only; a zero extreme value draws the curve on the base
// line.
[[nodiscard]] FigureStatus DrawGirderSupportForceDiagram(std::string& result, std::string_view folder,
                                                         std::string_view fileName, const SGirderSupportCase& data,
                                                         int forceKind, int spanIndex, int loadCount,
                                                         int beamCode);
