#pragma once
// The figure pages of the beam cases: a floor-system span, the main girder
// or a segment of the girder support loaded by one case, beside its
// bending-moment or shear-force curve, and the loads across the main girders
// that give a girder its largest reaction. Each view stands on a figure line
// of its own in the viewer and in a frame of 35 columns at column 12 in
// print, the frames captioned by the direction after the figures.
//
// Requests: GirderSupportCase {effect, direction, record}; FloorLiveCase and
// the GirderLive kinds {effect, direction, member, listing kind}; the
// FreeLoad kinds {check, effect, member, part}.

#include "content/figures/FigurePage.h"

namespace halvane::figure {

void GirderSupportCasePage(FigurePage& page, const content::FigureRequest& request, int lines, FigureOutput output,
                           const FigureRecords& records);
void FloorLiveCasePage(FigurePage& page, const content::FigureRequest& request, int lines, FigureOutput output,
                       const FigureRecords& records);
// GirderLiveReaction, GirderLiveLoadAlong and GirderLiveForceAlong.
void GirderLivePage(FigurePage& page, const content::FigureRequest& request, int lines, FigureOutput output,
                    const FigureRecords& records);
void FreeLoadAcrossPage(FigurePage& page, const content::FigureRequest& request, int lines, FigureOutput output,
                        const FigureRecords& records);
void FreeLoadReactionPage(FigurePage& page, const content::FigureRequest& request, int lines, FigureOutput output,
                          const FigureRecords& records);
void FreeLoadAlongPage(FigurePage& page, const content::FigureRequest& request, int lines, FigureOutput output,
                       const FigureRecords& records);

} // namespace halvane::figure
