#pragma once
// The figure pages of the reaction sections of the girder support and the
// intermediate piles: the loads across or along the main girders, or on the
// pile line, as a loaded beam, with the influence line of the reaction the
// section seeks. Both outputs draw the same beam; the viewer places it on
// its sheet under the caption it sets above, the printed page fits it into
// its frame by a reaction fit.

#include "content/figures/FigurePage.h"

namespace halvane::figure {

// A dead load across the main girders and along them, side by side
// (args: the check, the dead-load part).
void DeadLoadPairPage(FigurePage& page, const content::FigureRequest& request, int lines, FigureOutput output,
                      const FigureRecords& records);
// The loads of a dead-load part on the pile line with the influence line of
// the governing pile (args: the part).
void PileDeadInfluencePage(FigurePage& page, const content::FigureRequest& request, int lines, FigureOutput output,
                           const FigureRecords& records);

} // namespace halvane::figure
