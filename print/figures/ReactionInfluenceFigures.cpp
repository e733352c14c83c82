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

void PaintLiveReactionInfluence(Device& dc, CPrintPage& page, Rect rect, const double* positions,
                                const double* values, int kind, int direction) {
    if (positions == nullptr || values == nullptr)
        return;
    const ReactionFigureInput input = halvane::figure::LiveReactionInfluenceInput(positions, values, kind, direction);
    if (input.n >= 1)
        PaintReactionDiagram(dc, page, rect, BeamLoadNaming::Valued, input);
}

void PaintFreeReactionInfluence(Device& dc, CPrintPage& page, Rect rect, const double* positions,
                                const double* values, int part, int count) {
    if (positions == nullptr || values == nullptr)
        return;
    const ReactionFigureInput input = halvane::figure::FreeReactionInfluenceInput(positions, values, part, count);
    if (input.n >= 1)
        PaintReactionDiagram(dc, page, rect, BeamLoadNaming::Arbitrary, input);
}

void PaintNthGirderLiveLoad(Device& dc, CPrintPage& page, Rect rect, const int* spanFlags,
                            const double (*entries)[10], const int* counts, int kind, int direction, int index,
                            int caseNumber) {
    const ReactionFigureInput input = halvane::figure::NthGirderLiveLoadInput(
        spanFlags, entries, kAlongRowCapacity, counts, kind, direction, index, caseNumber);
    if (input.influenceCode != 0)
        PaintReactionDiagram(dc, page, ReactionFigureRect(dc, page, rect, input), BeamLoadNaming::Valued, input);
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

void PaintPileReactionInfluence(Device& dc, CPrintPage& page, Rect rect, const PileReactionLoads& loads, int mode) {
    const int count = std::clamp(loads.count, 0, std::max(loads.capacity, 0));
    PaintPileReactionFigure(dc, page, rect,
                            halvane::figure::PileRowsInput(loads.pile, loads.rows, loads.stride, count, mode));
}

void PaintPileReactionFree(Device& dc, CPrintPage& page, Rect rect, const SPileFreeLoadResult& block, int part) {
    part = std::clamp(part, 0, kPileFreeLoadTypeCount - 1);
    PaintPileReactionFigure(dc, page, rect, halvane::figure::PileFreeReactionInput(block, part));
}
