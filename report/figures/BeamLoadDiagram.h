#pragma once
// Beam load diagrams: one beam of the structure (a floor-system span, the
// main girder along its spans, or the girder support over the piles) with
// its supports, span lengths, the loads of one case and, for the reaction
// figures, the influence line of the reaction under study.
//
// Beam model codes: 0-98 floor-system span after girder g = code; 100-105
// main girder (overhang, span, adjacent span, overhang and their pairs);
// 200-299 girder support spans from pile code - 200; 300, 303, 304, 305
// girder-support overhangs; 401 left overhang and two spans (pile figures);
// 500-503 and 600-603 the main girder for the reaction checks.
//
// The loads' positions are rounded to 3 decimals in place; nothing else of
// the caller's changes. A diagram needs 1 to kMaxDiagramSpans spans of a
// positive total length; otherwise it draws nothing. With no positive
// intensity the loads are not drawn (their scale would be infinite), the
// rest of the figure is.

#include "content/figures/BeamDiagramFigure.h"
#include "content/figures/ReactionFigureInputs.h"

class CDxfDrawing;

inline constexpr int kMaxDiagramSpans = halvane::figure::kMaxBeamDiagramSpans;

// The drawing area: the beam runs from left to right, 50 above top.
struct DiagramArea {
    int left;
    int top;
    int right;
    int bottom;
};

// Arbitrary loads, named P1, P2 ... and Q1, Q2 ...
void DrawBeamWithLoads(CDxfDrawing& d, DiagramArea area, int modelCode, int n, int isPoint, int loadCount,
                       const double* spans, SBeamLoad* loads, int showSupportMarks, int showInfluenceLine,
                       int openRightEnd, int influenceCode);
// Live loads, dead loads and the main-girder loading, labelled with their
// intensities.
void DrawLoadDiagram(CDxfDrawing& d, DiagramArea area, int modelCode, int n, int isPoint, int loadCount,
                     const double* spans, SBeamLoad* loads, int showSupportMarks, int showInfluenceLine,
                     int openRightEnd, int influenceCode);
// DrawLoadDiagram for the intermediate-pile figures.
void DrawPileReactionDiagram(CDxfDrawing& d, DiagramArea area, int modelCode, int n, int isPoint, int loadCount,
                             const double* spans, SBeamLoad* loads, int showSupportMarks, int showInfluenceLine,
                             int openRightEnd, int influenceCode);
// A reaction figure's beam and loads as the content decided them, the loads
// named by naming; the right end is open.
void DrawReactionDiagram(CDxfDrawing& d, DiagramArea area, halvane::figure::BeamLoadNaming naming,
                         const halvane::figure::ReactionFigureInput& input);
