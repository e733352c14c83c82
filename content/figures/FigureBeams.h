#pragma once
// The beams of the figures that the viewer's DXF figures and the printed
// figures both draw: which spans, which beam model and influence line, and
// where the loads of a list are measured from. Deciding them once keeps the
// two outputs from disagreeing on geometry.

#include "data/CommonRecords.h"

// The girder support around intermediate pile d, as the pile-line figures
// draw it (loads measured from girder 1 when the beam starts there). Beam
// codes as the beam load diagrams take them: 200 + k spans from pile k, 304
// left overhang (from girder 1) and first span, 305 last span and right
// overhang, 401 left overhang and two spans (supporting-pile mode).
struct PileLineBeam {
    int code = 200;
    int influenceCode = 0;   // the influence line of the overhang beams; 0 for the plain spans
    int unitSupport = 1;     // the support of ordinate 1 on the plain spans
    int n = 0;
    double spans[kMaxPiles] = {};
    bool loaded = true;      // false: a pile the structure lacks, drawn without loads
};
// On a shape's piles; overhangBeam: the girder support's overhangs are
// carried as beams (design selector 1).
PileLineBeam PileBeamAround(const SShapeData& shape, bool overhangBeam, int pile);

// The influence code of the N-th girder figures from the present flags of
// Ll, L, Ln, Lr (group of the arrangement + the reaction's unit); 0 when no
// arrangement fits or flags is null.
int NthGirderInfluenceCode(const int* spanFlags, int reactionUnit);
// How far along the girder of shape the loaded stretch of an influence code
// starts: the arbitrary-load lists measure from there.
double NthGirderLoadOffset(const SShapeData& shape, int influenceCode);
