#pragma once
// The loaded beam of every printed load figure: the viewer's beam diagram
// (spans, supports, span chain, loads and the chain of their positions),
// built once in the content layer and scaled into the frame, and, for the
// reaction figures, the influence line of the reaction under the beam.
//
// Beam codes: 0-98 panels from girder code (circled girder numbers), 100-105
// along the main girder (overhang, span, adjacent span and their pairs),
// 200-299 pile spans from pile code - 200 (Roman pile numbers), 300/303
// girder-support overhangs as cantilevers, 304/305 as overhanging beams,
// 500-503 and 600-603 the main girder for the reaction figures.

#include "platform/draw/Device.h"
#include "content/figures/BeamLoadProfile.h"
#include "content/figures/ReactionFigureInputs.h"

class CPrintPage;
struct DeviceFigureStyle;
namespace halvane::figure {
class FigureModel;
}

using SFigureLoad = SBeamLoad;
using SLoadMark = SLoadProfilePoint;

inline constexpr int kMaxFigureSpans = 9;

// Live and dead loads, labelled with their intensities. loads must already
// be normalised. deadLoadSymbol 1 labels a uniform load "Qd1", 2 "P1, P2", instead of its
// value (the dead load along the girders). A figure needs 1 to 9 spans of a
// positive total; otherwise it draws nothing. With no positive intensity
// the loads are not drawn, the rest is.
void PaintBeamWithLoads(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect, int beamCode,
                        int spanCount, int pointLoads, int loadCount, const double* spans, SFigureLoad* loads,
                        int supportMarks, int influence, int noWall, int influenceCode, int deadLoadSymbol = 0);
// Arbitrary loads, named Q1, P1 ...; no load-position chain.
void PaintLoadDiagram(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect, int beamCode,
                      int spanCount, int pointLoads, int loadCount, const double* spans, SFigureLoad* loads,
                      int supportMarks, int influence, int noWall, int influenceCode);

// How a loaded beam's model lies in a printed frame: the box of all it
// draws but its influence line scaled to fit, centred across, standing a
// millimetre above the frame's bottom, what lies under the beam line within
// 5 mm; labels in the figures' face, arrow heads of 1 by 0.3 mm. page draws
// the number marks and the influence line. false for an empty frame.
bool BeamFigureStyle(CPrintPage& page, const halvane::figure::FigureModel& model, halvane::draw::Rect rect,
                     DeviceFigureStyle& style);

// A reaction figure's beam and loads as the content decided them, the loads
// named by naming; the right end is open.
void PaintReactionDiagram(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                          halvane::figure::BeamLoadNaming naming, const halvane::figure::ReactionFigureInput& input);

double SumSpanLengths(const double* spans, int n);
// mode 0 distributed, 1 point loads; returns the count left.
int NormalizeLoadList(SFigureLoad* loads, int count, int mode);
int NormalizeFreeLoadList(SFigureLoad* loads, int count, int mode);

// The two influence lines under a beam; supportX holds n + 1 values.
// How far under the beam line an influence line reaches with its
// ordinates' labels, device units on the current font.
int InfluenceReach(halvane::draw::Device& dc, CPrintPage& page);
void PaintSimpleReactionInfluence(halvane::draw::Device& dc, CPrintPage& page, int unitSupport, int n,
                                  const int* supportX, halvane::draw::Point beamLeft, halvane::draw::Point beamRight,
                                  const SLoadMark* marks, int markCount, const double* spans);
void PaintGirderInfluence(halvane::draw::Device& dc, CPrintPage& page, int n, const int* supportX,
                          halvane::draw::Point beamLeft, halvane::draw::Point beamRight, const SLoadMark* marks,
                          int markCount, const double* spans, int code);
