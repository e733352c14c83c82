/*
 * Turns one beam and its loads into a figure model and writes that model into an open drawing. The
 * four public functions differ in how loads are named and in where the influence line's support
 * comes from; all of them end in drawDiagram. There the loads are rounded, the input record is
 * filled, the beam is built, an influence line is added on request, and only then is the model
 * written. The pile count comes from the global g_ShapeData, so that must be set before a diagram
 * is drawn.
 */
#include "report/figures/BeamLoadDiagram.h"

#include "content/figures/BeamDiagramFigure.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "report/figures/DxfDrawing.h"
#include "report/figures/DxfFigureSink.h"

#include <algorithm>

namespace {

using halvane::figure::BeamLoadNaming;

constexpr int kBeamRise = 50;   // beam line above the area's top

void drawDiagram(BeamLoadNaming naming, CDxfDrawing& d, DiagramArea area, int code, int n, int isPoint,
                 int loadCount, const double* spans, SBeamLoad* loads, int showSupportMarks,
                 int showInfluenceLine, int openRightEnd, int influenceCode, int unitSupport) {
    // A null array counts as no loads, which keeps the rounding loop from touching it.
    loadCount = loads == nullptr ? 0 : BoundBeamLoadCount(loadCount);
    for (int i = 0; i < loadCount; ++i) {
        loads[i].start = RoundToDecimals(loads[i].start, 3);
        loads[i].end = RoundToDecimals(loads[i].end, 3);
    }
    // For an area with top 80 and bottom 500 the beam line lies at 130, leaving 50 below it and
    // 370 above.
    const int y = area.top + kBeamRise;
    halvane::figure::BeamDiagramInput in;
    in.naming = naming;
    in.code = code;
    in.n = n;
    in.spans = spans;
    in.loads = loads;
    in.loadCount = loadCount;
    // The int flags are not read alike: any nonzero isPoint means point loads, but support marks
    // need exactly 1, and only an openRightEnd of 0 fixes the right end.
    in.pointLoads = isPoint != 0;
    in.supportMarks = showSupportMarks == 1;
    in.fixedRightEnd = openRightEnd == 0;
    in.namedByIntensity = true;
    in.width = area.right - area.left;
    in.wallBelow = y - area.top;
    in.wallAbove = area.bottom - y;
    in.pileCount = g_ShapeData.pileCount;
    halvane::figure::FigureModel model;
    halvane::figure::BeamDiagramPlan plan;
    // A failed build leaves the drawing without any part of this diagram, although the caller's
    // loads have been rounded by then.
    if (!halvane::figure::BuildBeamDiagram(model, plan, in))
        return;
    if (showInfluenceLine == 1) {
        const bool coded = halvane::figure::UsesCodedInfluenceLine(code, naming);
        halvane::figure::AddBeamInfluence(model, plan, spans, coded, coded ? influenceCode : unitSupport);
    }
    // The model's origin lands on the left end of the beam line at scale 1, so model lengths are
    // drawing units.
    WriteFigureToDxf(d, model, DxfFigureStyle{1.0, double(area.left), double(y)});
}

// A diagram drawn from a bare model code takes the side of a one-span
// influence line from the code: the left support for the first span (code 0
// or 200), the right one for any later span.
int unitFromCode(int code) { return code >= 200 ? code - 200 : code; }

} // namespace

// The support for an uncoded influence line follows from modelCode: 201 gives 1, while 3 stays 3.
void DrawBeamWithLoads(CDxfDrawing& d, DiagramArea area, int modelCode, int n, int isPoint, int loadCount,
                       const double* spans, SBeamLoad* loads, int showSupportMarks, int showInfluenceLine,
                       int openRightEnd, int influenceCode) {
    drawDiagram(BeamLoadNaming::Arbitrary, d, area, modelCode, n, isPoint, loadCount, spans, loads,
                showSupportMarks, showInfluenceLine, openRightEnd, influenceCode, unitFromCode(modelCode));
}

void DrawLoadDiagram(CDxfDrawing& d, DiagramArea area, int modelCode, int n, int isPoint, int loadCount,
                     const double* spans, SBeamLoad* loads, int showSupportMarks, int showInfluenceLine,
                     int openRightEnd, int influenceCode) {
    drawDiagram(BeamLoadNaming::Valued, d, area, modelCode, n, isPoint, loadCount, spans, loads, showSupportMarks,
                showInfluenceLine, openRightEnd, influenceCode, unitFromCode(modelCode));
}

void DrawPileReactionDiagram(CDxfDrawing& d, DiagramArea area, int modelCode, int n, int isPoint, int loadCount,
                             const double* spans, SBeamLoad* loads, int showSupportMarks, int showInfluenceLine,
                             int openRightEnd, int influenceCode) {
    drawDiagram(BeamLoadNaming::PileReaction, d, area, modelCode, n, isPoint, loadCount, spans, loads,
                showSupportMarks, showInfluenceLine, openRightEnd, influenceCode, unitFromCode(modelCode));
}

void DrawReactionDiagram(CDxfDrawing& d, DiagramArea area, BeamLoadNaming naming,
                         const halvane::figure::ReactionFigureInput& input) {
    // The diagram rounds the loads' positions in place: it gets a copy.
    SBeamLoad loads[kMaxBeamLoads];
    // All kMaxBeamLoads entries are copied whatever loadCount says, so input.loads must hold that
    // many.
    std::copy_n(input.loads, kMaxBeamLoads, loads);
    // The bools become exactly 1 or 0 because drawDiagram compares with 1. influenceCode fills
    // both influence arguments, so it applies whether the line is coded or not.
    drawDiagram(naming, d, area, input.code, input.n, input.pointLoads ? 1 : 0, input.loadCount, input.spans, loads,
                input.supportMarks ? 1 : 0, input.influence ? 1 : 0, input.fixedRightEnd ? 0 : 1,
                input.influenceCode, input.influenceCode);
}
