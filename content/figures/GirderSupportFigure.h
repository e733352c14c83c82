#pragma once
// The girder-support figures of one case, one drawing for the viewer's
// figures and the printed pages: the segment of the girder support over the
// piles loaded by the main-girder reactions (a beam load diagram), and the
// bending-moment or shear-force diagram those reactions produce along it.
//
// Beam models: 300 left cantilever, 303 right cantilever, 304 overhang to
// the left, 305 overhang to the right (each with its pile span), 199/200 + k
// a span between two piles.
//
// The case's force rows are {position (signed, its magnitude is used), load
// P, the load's part of the force}; the caller gives their number.
//
// The diagram's model units are the viewer's sheet (x to the right, y
// upwards): the segment runs from x 200 to 790, texts are 22 high. The viewer
// draws it one to one; the printed page scales it into its frame.

#include "content/figures/BeamLoadProfile.h"
#include "content/figures/FigureModel.h"
#include "data/CommonRecords.h"

struct SShapeData;

namespace halvane::figure {

inline constexpr int kSupportLeftCantilever = 300;
inline constexpr int kSupportRightCantilever = 303;
inline constexpr int kSupportLeftOverhang = 304;
inline constexpr int kSupportRightOverhang = 305;
inline constexpr int kSupportFirstSpan = 200;

// The beam of one segment of the girder support. A segment the piles do not
// have is the girder support over all piles, drawn without loads.
struct GirderSupportBeam {
    int code = kSupportFirstSpan;
    int n = 0;                      // spans
    double spans[kMaxPiles] = {};   // m
    bool fixedRightEnd = false;     // a cantilever's wall at its pile
    bool loaded = true;
};

// Segment k counts from the left end of the girder support: with a left
// overhang, segment 0 is that overhang. The structure shape's overhangs are
// beams over their pile span (overhangBeam) or cantilevers.
GirderSupportBeam GirderSupportBeamOf(const SShapeData& shape, bool overhangBeam, int segment);

// The reactions of the force rows as point loads on the beam (none on a
// beam without loads), in the rows' order: the diagram sorts them. out holds
// kMaxBeamLoads; returns how many there are.
int GirderSupportLoads(const double (*rows)[3], int rowCount, const GirderSupportBeam& beam, SBeamLoad* out);

// Where the section-force diagram has the segment's left and right ends.
inline constexpr int kSupportDiagramLeft = 200;
inline constexpr int kSupportDiagramRight = 790;

struct GirderSupportDiagramInput {
    const double (*rows)[3] = nullptr;
    int rowCount = 0;
    int forceKind = 0;       // 0 bending moment, 1 shear force
    int segment = 0;
    int beamCode = kSupportFirstSpan;   // the load figure's model
    bool caption = false;    // the viewer's figure carries its caption
    // Of the values, as the records' units write them (3 in conventional
    // units, 2 in SI); the caller's to give.
    int valueDecimals = 0;
};

// Builds the section-force diagram of the girder support of shape into
// model (cleared first); false when there is none (the right overhang with
// fewer than two piles). A model of no length draws its axes only; an
// extreme of 0 lays the curve on the base line. The rows are taken in order
// of position, whatever order they have.
bool BuildGirderSupportDiagram(FigureModel& model, const SShapeData& shape, const GirderSupportDiagramInput& input);

} // namespace halvane::figure
