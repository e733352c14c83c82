// The reaction figures of the girder-support and pile sections: the loads
// across the girders that give the largest support reaction, the loading
// of the N-th main girder along the girder with its influence line, and
// the loads on the pile line that make a pile's reaction. The content reads
// the records into the loaded beam; these scale it into the frame.

#include "print/figures/ReactionFigures.h"

#include "data/ResultRecords.h"
#include "print/figures/BeamFigure.h"

#include <algorithm>

using halvane::draw::Device;
using halvane::draw::Rect;
using halvane::figure::BeamLoadNaming;
using halvane::figure::ReactionFigureInput;

void PaintFreeReactionInfluence(Device& dc, CPrintPage& page, Rect rect, const double* positions,
                                const double* values, int part, int count) {
    if (positions == nullptr || values == nullptr)
        return;
    const ReactionFigureInput input = halvane::figure::FreeReactionInfluenceInput(positions, values, part, count);
    if (input.n >= 1)
        PaintReactionDiagram(dc, page, rect, BeamLoadNaming::Arbitrary, input);
}

void PaintNthGirderFreeLoad(Device& dc, CPrintPage& page, Rect rect, const int* spanFlags, const double* entries,
                            int part, int count, int caseNumber) {
    const ReactionFigureInput input =
        halvane::figure::NthGirderFreeLoadInput(spanFlags, entries, part, count, caseNumber);
    if (input.influenceCode != 0)
        PaintReactionDiagram(dc, page, ReactionFigureRect(dc, page, rect, input), BeamLoadNaming::Arbitrary, input);
}

void PaintPileReactionFigure(Device& dc, CPrintPage& page, Rect rect, const ReactionFigureInput& input) {
    // Named as the viewer names the pile figures: the overhangs of the pile
    // line carry no support letters.
    PaintReactionDiagram(dc, page, ReactionFigureRect(dc, page, rect, input), BeamLoadNaming::PileReaction, input);
}

void PaintPileReactionFree(Device& dc, CPrintPage& page, Rect rect, const SPileFreeLoadResult& block, int part) {
    part = std::clamp(part, 0, kPileFreeLoadTypeCount - 1);
    PaintPileReactionFigure(dc, page, rect, halvane::figure::PileFreeReactionInput(block, part));
}
