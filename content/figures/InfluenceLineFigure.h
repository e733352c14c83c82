#pragma once
// The influence line of a support reaction under a beam diagram, one drawing
// for the viewer's figures and the printed ones: 1.0 at the support whose
// reaction is sought, 0 at its neighbours, carried on, held or left out over
// an overhang as the influence code says, and at every load point the
// ordinate as a short stroke with its number.
//
// Model units are those of the diagram above it (x as its supports and load
// points lie, y upwards); the frame says where the base line lies and how
// deep 1.0 is drawn, which differs between the two outputs.

#include "content/figures/BeamLoadProfile.h"
#include "content/figures/FigureModel.h"

#include <vector>

namespace halvane::figure {

struct InfluenceFrame {
    const int* supportX = nullptr; // n + 1 values, the beam's ends first and last
    int n = 0;
    double left = 0.0;             // the beam line's ends
    double right = 0.0;
    double baseY = 0.0;            // the base line; ordinates are drawn below it
    double unitDepth = 0.0;        // how far below the base line 1.0 lies
    double textHeight = 0.0;
    double labelOffset = 0.0;      // a label's base line, left of its stroke
    double labelGap = 0.0;         // between a label and the base line
    double peakReach = 0.0;        // a load point this close labels the peak
};

// Simple spans: one span with its peak on the left support for selector 0
// and on the right one otherwise, or two spans with the peak on the middle
// support; other span counts draw the base line only.
void BuildSupportReactionInfluence(FigureModel& model, const InfluenceFrame& frame, int selector,
                                   const SLoadProfilePoint* profile, int count, const double* spans);

// Coded cases: influence code = span group x 100 + unit. A code not known,
// or one that names a support past the beam's last, draws the base line only.
void BuildReactionInfluenceLine(FigureModel& model, const InfluenceFrame& frame, const SLoadProfilePoint* profile,
                                int count, const double* spans, int code);

// An influence line of a model placed on an output: its supports and load
// points at the output's x (xAt of a model x), on the output's beam line y.
// False when the line has no span or its supports do not fit its spans.
struct PlacedInfluence {
    int n = 0;
    std::vector<int> supportX;
    std::vector<SLoadProfilePoint> profile;
};
template <class XAt>
bool PlaceInfluence(const ReactionInfluence& line, int beamY, XAt xAt, PlacedInfluence& out) {
    out.n = static_cast<int>(line.spans.size());
    if (out.n < 1 || line.supportX.size() != line.spans.size() + 1)
        return false;
    out.supportX.resize(line.supportX.size());
    for (std::size_t i = 0; i < out.supportX.size(); ++i)
        out.supportX[i] = xAt(line.supportX[i]);
    out.profile = line.profile;
    for (SLoadProfilePoint& p : out.profile) {
        p.x = xAt(p.x);
        p.y = beamY;
    }
    return true;
}

// Whether BuildReactionInfluenceLine draws more than the base line for this
// code on a beam of n spans.
bool IsInfluenceCodeDrawable(int code, int n);

} // namespace halvane::figure
