#pragma once
// How a reaction figure's beam is fitted into its printed frame.

#include "platform/draw/Device.h"

class CPrintPage;
struct DeviceFigureStyle;
namespace halvane::figure {
class FigureModel;
}

// A reaction figure without an influence line stands in the frame's top
// 38 mm (never past its bottom, where its caption stands).
inline constexpr int kReactionFigureHeightMm = 38;
halvane::draw::Rect ReactionFigureRect(CPrintPage& page, halvane::draw::Rect frame);
// How a reaction figure's model lies in its frame: fitted by its width, as
// the viewer draws it, and what stands over the beam scaled into the height
// the frame leaves, with (influenceLine) or without the influence line and
// its ordinates' labels under the beam. The frame has already given up its
// caption's room. False for a frame of no size.
bool ReactionFigureStyle(halvane::draw::Device& dc, CPrintPage& page, const halvane::figure::FigureModel& model,
                         halvane::draw::Rect frame, bool influenceLine, DeviceFigureStyle& style);
