#pragma once
// The loaded beam in its governing position and the bending-moment or
// shear-force curve of that position, for the live-load sections across the
// main girders; the dead-load figures of the reaction sections.
//
// Live-load kind numbers of these figures: 1 T-load, 2 and 3 T-load (A, B),
// 4 to 7 crawler crane travelling, front, side and oblique lifting, 8 and 9
// truck crane travelling and working, 10 and 11 L-load p and q, 12 to 15
// L-load (A, B) p_1 and p_2. Direction 0 parallel, 1 orthogonal.

#include "content/figures/SectionForceFigure.h"
#include "platform/draw/Device.h"

class CPrintPage;
struct SFloorCaseRecord;
struct SGirderCaseRecord;
struct SFloorFreeLoadBlock;
struct SGirderFreeLoadResult;

// The record entry (LiveLoadKind 0 to 11) of a figure kind 1 to 15: the
// L-loads share theirs, 10 and 11, 12 and 13, 14 and 15.
int LiveFigureRecordKind(int kind);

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

void PaintLiveLoadPosition(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                           const SFloorCaseRecord& record, int kind, int direction);
// effect 0 moment, 1 shear.
void PaintLiveSectionForce(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                           const SFloorCaseRecord& record, int kind, int effect, int direction);

// Arbitrary loads across the girders (item 90), part 0 point, 1 uniform, 2
// varying across, 3 varying along the girders. The curve's extreme is the
// part's largest sample by magnitude, the smallest on a tie.
void PaintFreeLoadBeam(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                       const SFloorFreeLoadBlock& block, int part);
void PaintFreeSectionForce(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                           const SFloorFreeLoadBlock& block, int part, int effect);

// Along the main girder (item 23): the segment model of the record gives
// the spans (overhang, span, adjacent span, overhang or their pairs); a
// cantilever is drawn with its fixed end. Nothing is drawn without loads.
void PaintGirderDirLiveLoad(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                            const SGirderCaseRecord& record, int kind, int direction);
void PaintGirderDirLiveSectionForce(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                                    const SGirderCaseRecord& record, int kind, int effect, int direction);

// Arbitrary loads along the main girder (item 92), part 0 point, 1 uniform,
// 2 varying across, 3 varying along the girders; nothing without loads.
void PaintGirderDirFreeLoad(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                            const SGirderFreeLoadResult& block, int part);
void PaintGirderDirFreeSectionForce(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                                    const SGirderFreeLoadResult& block, int part, int effect);
