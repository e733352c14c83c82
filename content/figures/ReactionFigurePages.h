#pragma once
// The figure pages of the reaction sections of the girder support and the
// intermediate piles: the loads across or along the main girders, or on the
// pile line, as a loaded beam, with the influence line of the reaction the
// section seeks. Both outputs draw the same beam; the viewer places it on
// its sheet under the caption it sets above, the printed page fits it into
// its frame by a reaction fit.

#include "content/figures/BeamDiagramFigure.h"
#include "content/figures/FigurePage.h"

namespace halvane::figure {

struct ReactionFigureInput;

// The viewer's sheets of the reaction figures: the dead loads across and
// along the girders, the live loads across all girders, and the taller one
// of the loads along the governing girder and on the pile line; the
// arbitrary loads across all girders stand on the dead loads' sheet, those
// along the girder and on the pile line on a lower one; the arbitrary loads
// across the girders that give one girder its largest reaction on that one
// with its caption lower.
enum class ReactionSheet : uint8_t { DeadLoads, AcrossGirders, Tall, FreeLoads, GirderFreeLoads };

// Where the viewer lays a loaded beam on its sheet: across the area from
// left to right, the beam line 50 under its top.
struct BeamArea {
    int left;
    int top;
    int right;
    int bottom;
};

// The loaded beam of input with its influence line, as output draws it:
// the viewer's across area, its uniform loads named by their size; the
// printed one at the diagram's own size, at most nine spans, a uniform
// valued load named by loadSymbol (BeamDiagramInput::loadSymbol), the
// values to valueDecimals (0: as the records' units write them). The
// loads' positions count to three decimals. false: nothing to draw.
bool BuildLoadedBeam(FigureModel& model, const ReactionFigureInput& input, BeamLoadNaming naming, int loadSymbol,
                     FigureOutput output, BeamArea area, const FigureRecords& records, int valueDecimals = 0);

// One reaction figure of a loaded beam as output draws it: on the viewer's
// sheet of its kind under caption, which the file sets above the beam
// first; in print captioned under its frame and fitted as a beam, the tall
// ones as reaction figures. The loads are named by naming, a uniform valued
// one in print by loadSymbol (BeamDiagramInput::loadSymbol). The file and
// the frame's place are the caller's. valueDecimals as BuildLoadedBeam's.
PageFigure ReactionView(const ReactionFigureInput& input, ReactionSheet sheet, BeamLoadNaming naming,
                        const char* caption, FigureOutput output, const FigureRecords& records, int loadSymbol = 0,
                        int valueDecimals = 0);

// A dead load across the main girders and along them, side by side
// (the request's check, its DeadLoadNumbers).
void DeadLoadPairPage(FigurePage& page, const content::FigureRequest& request, int lines, FigureOutput output,
                      const FigureRecords& records);
// The loads of a dead-load part on the pile line with the influence line of
// the governing pile (the part in its DeadLoadNumbers).
void PileDeadInfluencePage(FigurePage& page, const content::FigureRequest& request, int lines, FigureOutput output,
                           const FigureRecords& records);

// A live-load case of the main-girder reactions (the request as
// ReactionFigureRequest makes it): the loads across all girders with the
// governing girder's influence line, the governing girder along its spans,
// and the loads on the pile line around the governing pile.
void LiveReactionInfluencePage(FigurePage& page, const content::FigureRequest& request, int lines,
                               FigureOutput output, const FigureRecords& records);
void LiveReactionAlongPage(FigurePage& page, const content::FigureRequest& request, int lines, FigureOutput output,
                           const FigureRecords& records);
void PileReactionLivePage(FigurePage& page, const content::FigureRequest& request, int lines, FigureOutput output,
                          const FigureRecords& records);
// The same for a group of the arbitrary loads, with its load list beside the
// figure across the girders.
void FreeReactionInfluencePage(FigurePage& page, const content::FigureRequest& request, int lines,
                               FigureOutput output, const FigureRecords& records);
void FreeReactionAlongPage(FigurePage& page, const content::FigureRequest& request, int lines, FigureOutput output,
                           const FigureRecords& records);
void PileReactionFreePage(FigurePage& page, const content::FigureRequest& request, int lines, FigureOutput output,
                          const FigureRecords& records);

} // namespace halvane::figure
