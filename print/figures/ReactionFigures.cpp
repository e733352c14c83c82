#include "print/figures/ReactionFigures.h"

#include "print/figures/BeamFigure.h"
#include "print/render/PrintPage.h"

#include <algorithm>

using halvane::draw::Device;
using halvane::draw::Rect;

Rect ReactionFigureRect(CPrintPage& page, Rect frame) {
    frame.bottom = std::min(frame.top + page.MmToDeviceY(kReactionFigureHeightMm), frame.bottom);
    return frame;
}

bool ReactionFigureStyle(Device& dc, CPrintPage& page, const halvane::figure::FigureModel& model, Rect frame,
                         bool influenceLine, DeviceFigureStyle& style) {
    // The influence line's fixed depth comes off the height over the beam,
    // not off the beam's length: a single scale fitted to the height left
    // shrank the beam to half the viewer's width.
    if (influenceLine)
        return WidthFittedBeamStyle(page, model, frame, InfluenceReach(dc, page), style);
    return WidthFittedBeamStyle(page, model, ReactionFigureRect(page, frame), 0, style);
}
