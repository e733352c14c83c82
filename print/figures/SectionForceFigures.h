#pragma once
// The bending-moment and shear-force curves of a beam scaled into a printed
// frame; the dead-load figures of the reaction sections.

#include "content/figures/SectionForceFigure.h"
#include "platform/draw/Device.h"

class CPrintPage;

// Curves over a beam of length m from 60 samples, the viewer's drawing
// (content/figures/SectionForceFigure.h) scaled to fit the frame; the
// extreme value sets the vertical scale. variant 0 a span, 1 an overhanging
// beam, 2 a cantilever. An extreme of 0 lays the curve on the axis with its
// labels as for a positive one; a length of 0 puts the curve on the
// vertical axis.
void PaintMomentCurve(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect, const double* positions,
                      const double* values, double xMax, double length, double extreme, int variant);
void PaintShearCurve(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect, const double* positions,
                     const double* values, double xMax, double length, double extreme);
// The curves of the arbitrary loads along the girder: scaled to the larger
// of the extreme and the largest sample; the moment marker ends at the
// extreme, the shear marker at the sample at xMax (none: no length), the
// position label above the vertical axis.
void PaintGirderDirFreeMomentCurve(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                                   const double* positions, const double* values, double xMax, double length,
                                   double extreme, int variant);
void PaintGirderDirFreeShearCurve(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                                  const double* positions, const double* values, double xMax, double length,
                                  double extreme);

