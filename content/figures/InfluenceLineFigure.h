#pragma once
// The influence line of a support reaction under a beam diagram, one drawing
// for the viewer's figures and the printed ones: 1.0 at the support whose
// reaction is sought, 0 at its neighbours, carried on, held or left out over
// an overhang as the influence code says, and at every load point the
// ordinate as a short stroke with its number.
//
// It is laid out in the units of the output that draws the diagram above it,
// once that output has placed the diagram: where the base line lies and how
// deep 1.0 is drawn differ between the two outputs.

#include "content/figures/BeamLoadProfile.h"
#include "content/figures/FigureModel.h"

namespace halvane::figure {

// An output's measures of the line, in its own units: how far under the
// beam line the base line lies, how deep 1.0 is drawn and how its labels
// stand. They are the output's, not the figure's.
struct InfluenceFrame {
    double baseDrop = 0.0;     // the base line under the beam line
    double unitDepth = 0.0;    // how far below the base line 1.0 lies
    double textHeight = 0.0;
    double labelOffset = 0.0;  // a label's base line, left of its stroke
    double labelGap = 0.0;     // between a label and the base line
    double peakReach = 0.0;    // a load point this close labels the peak
};

// Where an output has drawn the beam the line hangs under, in the output's
// units with y upwards: a model x lies at originX + scale x, rounded to a
// whole unit as the output rounds the beam's own points, and the beam line
// at y beamY.
struct InfluencePlacement {
    double originX = 0.0;
    double scale = 1.0;
    double beamY = 0.0;
};

// Lays a beam's influence line out on an output, into out (cleared first)
// in the output's units, for the output to draw as it stands after the
// beam: the coded line of the line's influence code, or the simple one of
// one span with its peak on the left support for code 0 and on the right
// one otherwise, or two spans with the peak on the middle support (other
// span counts draw the base line only). A coded line whose code is not
// known, or names a support past the beam's last, draws the base line only.
// False, out empty, when the line has no span or its supports do not fit
// its spans.
bool LayOutInfluence(const ReactionInfluence& line, const InfluencePlacement& at, const InfluenceFrame& frame,
                     FigureModel& out);

// Whether a coded line of this code draws more than the base line on a beam
// of n spans.
bool IsInfluenceCodeDrawable(int code, int n);

} // namespace halvane::figure
