#include "print/figures/ReactionFigures.h"

#include "content/figures/GirderSupportFigure.h"
#include "print/figures/BeamFigure.h"
#include "print/render/PrintPage.h"

#include <algorithm>
#include <array>

using halvane::draw::Device;
using halvane::draw::Rect;
using halvane::figure::BeamLoadNaming;
using halvane::figure::ReactionFigureInput;

Rect ReactionFigureRect(Device& dc, CPrintPage& page, Rect rect, const ReactionFigureInput& input) {
    return ReactionFigureRect(dc, page, rect, input.influence && input.loadCount > 0);
}

Rect ReactionFigureRect(Device& dc, CPrintPage& page, Rect rect, bool influenceLine) {
    const int frameBottom = rect.bottom;
    // Never past the frame: its caption stands under it.
    rect.bottom = std::min(rect.top + page.MmToDeviceY(kReactionFigureHeightMm), frameBottom);
    if (influenceLine) {
        // The beam's foot stands a millimetre above the frame's bottom.
        const int room = frameBottom - InfluenceReach(dc, page) + page.MmToDeviceY(1);
        rect.bottom = std::max(std::min(rect.bottom, room), rect.top + page.MmToDeviceY(kMinReactionFigureMm));
    }
    return rect;
}

bool ReactionFigureStyle(Device& dc, CPrintPage& page, const halvane::figure::FigureModel& model, Rect frame,
                         bool influenceLine, DeviceFigureStyle& style) {
    return BeamFigureStyle(page, model, ReactionFigureRect(dc, page, frame, influenceLine), style);
}

void PaintLiveReactionLoad(Device& dc, CPrintPage& page, Rect rect, const SGirderCaseRecord& record, int kind,
                           int direction) {
    const ReactionFigureInput input = halvane::figure::GirderLiveReactionInput(record, kind, direction);
    if (input.n > 0)
        PaintReactionDiagram(dc, page, ReactionFigureRect(dc, page, rect, input), BeamLoadNaming::Valued, input);
}

void PaintFreeReactionLoad(Device& dc, CPrintPage& page, Rect rect, const SGirderFreeLoadResult& block, int part) {
    const ReactionFigureInput input = halvane::figure::GirderFreeReactionInput(block, part);
    if (input.n > 0)
        PaintReactionDiagram(dc, page, ReactionFigureRect(dc, page, rect, input), BeamLoadNaming::Arbitrary, input);
}

bool GirderSupportSegment(int s, int* supportCase, double* spans, int* spanCount, int* wall) {
    const halvane::figure::GirderSupportBeam beam = halvane::figure::GirderSupportBeamOf(s);
    if (!beam.loaded)
        return false;
    *supportCase = beam.code;
    std::copy(beam.spans, beam.spans + beam.n, spans);
    *spanCount = beam.n;
    *wall = beam.fixedRightEnd ? 1 : 0;
    return true;
}

int PaintGirderSupportLoad(Device& dc, CPrintPage& page, Rect rect, const double (*loads)[3], int segment,
                           int count) {
    const halvane::figure::GirderSupportBeam beam = halvane::figure::GirderSupportBeamOf(segment);
    std::array<SFigureLoad, kMaxBeamLoads> list{};
    const int n = halvane::figure::GirderSupportLoads(loads, count, beam, list.data());
    PaintBeamWithLoads(dc, page, rect, beam.code, beam.n, 1, n, beam.spans, list.data(), 1, 0,
                       beam.fixedRightEnd ? 0 : 1, 0);
    return beam.code;
}
