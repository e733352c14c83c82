#pragma once
// How the printed page fits a loaded beam's model (built in the content
// layer) into its frame, and how it paints the influence line of a
// reaction the model carries under the beam.

#include "content/figures/FigurePage.h"
#include "platform/draw/Device.h"

#include <vector>

class CPrintPage;
struct DeviceFigureStyle;
namespace halvane::figure {
class FigureModel;
struct BeamAbove;
struct TextBox;
}

// How a loaded beam's model lies in a printed frame: the box of all it
// draws but its influence line scaled to fit, centred across, standing a
// millimetre above the frame's bottom, what lies under the beam line within
// 5 mm; labels in the figures' face, arrow heads of 1 by 0.3 mm. page draws
// the number marks and the influence line. held widens the box along x
// (a diagram under the beam reaching past its ends). false for an empty
// frame.
bool BeamFigureStyle(CPrintPage& page, const halvane::figure::FigureModel& model, halvane::draw::Rect rect,
                     DeviceFigureStyle& style, halvane::figure::ModelRun held = {});

// A loaded beam fitted by its width: the drawing across the whole frame
// (what hangs under the beam within 5 mm), its beam line below above the
// frame's bottom (below <= 0: what hangs under it and a millimetre), what
// stands over it scaled upward into the height left, no more than along.
// false for an empty frame.
bool WidthFittedBeamStyle(CPrintPage& page, const halvane::figure::FigureModel& model, halvane::draw::Rect rect,
                          int below, DeviceFigureStyle& style);

// A diagram under a loaded beam: along the beam as BeamFigureStyle prints
// the beam in beamFrame (a frame of the same column and width), the beam's
// ends at above.left and above.right of the diagram's model; across scaled
// to fit rect, no more than along, centred in it. Fitted as a sheet when
// the beam cannot be fitted.
bool UnderBeamFigureStyle(CPrintPage& page, const halvane::figure::FigureModel& diagram,
                          const halvane::figure::BeamAbove& above, halvane::draw::Rect rect,
                          halvane::draw::Rect beamFrame, DeviceFigureStyle& style);

// How far under the beam line an influence line reaches with its
// ordinates' labels, device units on the current font.
int InfluenceReach(halvane::draw::Device& dc, CPrintPage& page);

// Paints the influence line that a beam figure's model carries under the
// beam as style has just painted it: laid out in the page's millimetres
// (style.page), its labels on the device's current font, after the model.
// Nothing when the model carries none or the style has no page. The boxes of
// its labels are added to drawnLabels when given.
void PaintBeamInfluence(halvane::draw::Device& dc, const halvane::figure::FigureModel& model,
                        const DeviceFigureStyle& style, std::vector<halvane::figure::TextBox>* drawnLabels = nullptr);
