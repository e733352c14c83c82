#include "print/figures/ReactionFigures.h"

#include "print/figures/BeamFigure.h"
#include "print/render/PrintPage.h"

#include <algorithm>

using halvane::draw::Device;
using halvane::draw::Rect;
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
