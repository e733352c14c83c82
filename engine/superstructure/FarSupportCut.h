#pragma once
// A single span with an overhang at each end is one beam under the
// overhanging-beam method. The main girder works it out as the two
// overhanging beams seen from its ends, each carrying what stands up to its
// far support; what stands beyond it, on the other overhang, the other
// end's beam carries. Live and arbitrary loads are cut there by this one
// rule, so that no piece is lost or counted on both beams.

// The two parts of one piece. Near: up to the far support, in this end's
// coordinates. Far: beyond it, seen from the other free end (its start at
// line - end, its intensities swapped).
struct FarSupportCut {
    bool nearOn = false;
    double ns = 0.0, nl = 0.0, na = 0.0, nb = 0.0;
    bool farOn = false;
    double fs = 0.0, fl = 0.0, fa = 0.0, fb = 0.0;
};

// The piece (start, length, intensities q1 at its start and q2 at its end;
// a point load's force in q1) cut at the far support `cut` of the beam from
// 0 to `line`, both from this end.
//
// A point load within 1e-10 of the far support stands on it and goes into
// it: it is near, where this end's beam takes it into that support (on
// either beam it bends nothing and lifts neither near support). A
// distributed piece is split, not clipped: the two parts add up to the piece
// whatever the caller's clip to the beam left a hair beyond its ends. A part
// shorter than 1e-10 carries nothing and is left out, where the beam
// formulas would take it for a point load of its intensity.
FarSupportCut CutAtFarSupport(double start, double length, double q1, double q2, double cut, double line);
