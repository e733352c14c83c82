#pragma once
// Influence lines of support reactions, drawn under a beam load diagram of
// the viewer's figures from the one geometry both outputs share.
//
// Geometry: the base line lies 100 below the beam line; an ordinate of 1.0 is
// drawn 150 below the base line, negative ordinates above it.

#include "content/figures/BeamLoadProfile.h"
#include "content/figures/InfluenceLineFigure.h"
#include "content/figures/InfluenceOrdinate.h"

class CDxfDrawing;

// The beam line of the diagram: from (left, y) to (right, y).
struct BeamLine {
    int left;
    int y;
    int right;
};

// Simple spans (beam model codes below 500): one span with its peak on the
// left support for selector 0 and on the right one otherwise, or two spans
// with the peak on the middle support. supportX holds n + 1 values.
void DrawSupportReactionInfluence(CDxfDrawing& d, int selector, int n, const int* supportX, BeamLine beam,
                                  const SLoadProfilePoint* profile, int count, const double* spans);

// Coded cases: influence code = span group x 100 + unit. A code below 100,
// one not known, or one that names a support past the beam's last support
// (support n) draws the base line only. modelCode and supportFlags are not
// read.
void DrawReactionInfluenceLine(CDxfDrawing& d, int modelCode, int n, const int* supportX, BeamLine beam,
                               const SLoadProfilePoint* profile, int count, const double* spans,
                               const int* supportFlags, int code);

// Whether DrawReactionInfluenceLine draws more than the base line for this
// code on a beam of n spans.
using halvane::figure::IsInfluenceCodeDrawable;
