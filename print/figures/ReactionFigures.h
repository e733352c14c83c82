#pragma once
// How a reaction figure's beam is fitted into its printed frame.

#include "content/figures/ReactionFigureInputs.h"
#include "platform/draw/Device.h"

class CPrintPage;
struct DeviceFigureStyle;

// The reaction figures stand in the caller's rectangle cut to 38 mm high (never past its bottom);
// a figure with an influence line stands higher where the line and its
// ordinates' labels would reach past the rectangle's bottom (into the
// caption under the frame).
inline constexpr int kReactionFigureHeightMm = 38;
inline constexpr int kMinReactionFigureMm = 20;
halvane::draw::Rect ReactionFigureRect(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                                       const halvane::figure::ReactionFigureInput& input);
// The same for a figure that has (influenceLine) or lacks an influence line
// with loads on it.
halvane::draw::Rect ReactionFigureRect(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                                       bool influenceLine);
// How a reaction figure's model lies in its frame: the beam's fit in the
// rectangle ReactionFigureRect cuts from it, on the page's current fonts.
// False for a frame of no size.
bool ReactionFigureStyle(halvane::draw::Device& dc, CPrintPage& page, const halvane::figure::FigureModel& model,
                         halvane::draw::Rect frame, bool influenceLine, DeviceFigureStyle& style);
