#pragma once
// A loaded beam from bare spans and loads, for the tests that look at the
// beam diagram itself: the content layer's model of the beam, written into
// a DXF drawing in an area of the viewer's sheet or fitted into a printed
// frame by the beam fit rule, as the figure pages do with it.
//
// The diagram rounds the loads' positions to three decimals in place. A
// diagram needs 1 to kMaxBeamDiagramSpans spans (nine in print) of a
// positive total length; otherwise nothing is drawn.

#include "content/figures/BeamDiagramFigure.h"
#include "content/figures/BeamLoadProfile.h"
#include "content/figures/ReactionFigureInputs.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "print/figures/BeamFigure.h"
#include "print/figures/DeviceFigureSink.h"
#include "report/figures/DxfDrawing.h"
#include "report/figures/DxfFigureSink.h"

#include <algorithm>

// The drawing area: the beam runs from left to right, 50 above top.
struct DiagramArea {
    int left;
    int top;
    int right;
    int bottom;
};

inline constexpr int kMaxDiagramSpans = halvane::figure::kMaxBeamDiagramSpans;

namespace testsupport::beam {

using halvane::figure::BeamLoadNaming;

inline constexpr int kBeamRise = 50;   // beam line above the area's top
inline constexpr int kMaxPrintedSpans = 9;

// The flags as the old call lists gave them: openRightEnd 1 leaves the
// right end free, showInfluenceLine 1 adds the line of influenceCode (a
// simple one of unitSupport where the beam has no coded line).
struct BeamCall {
    int code;
    int n;
    int isPoint;
    int loadCount;
    const double* spans;
    SBeamLoad* loads;
    int supportMarks;
    int influence;
    int openRightEnd;
    int influenceCode;
    int unitSupport;
};

// The model of the beam without its influence line; viewerWidth > 0 lays
// it across an area of the viewer's sheet that wide, wallAbove under its
// line. false: nothing to draw.
inline bool buildModel(halvane::figure::FigureModel& model, halvane::figure::BeamDiagramPlan& plan,
                       BeamLoadNaming naming, const BeamCall& c, int viewerWidth, int wallAbove, int loadSymbol) {
    const int loadCount = c.loads == nullptr ? 0 : BoundBeamLoadCount(c.loadCount);
    for (int i = 0; i < loadCount; ++i) {
        c.loads[i].start = RoundToDecimals(c.loads[i].start, 3);
        c.loads[i].end = RoundToDecimals(c.loads[i].end, 3);
    }
    halvane::figure::BeamDiagramInput in;
    in.naming = naming;
    in.code = c.code;
    in.n = c.n;
    in.spans = c.spans;
    in.loads = c.loads;
    in.loadCount = loadCount;
    in.pointLoads = viewerWidth > 0 ? c.isPoint != 0 : c.isPoint == 1;
    in.supportMarks = c.supportMarks == 1;
    in.fixedRightEnd = c.openRightEnd == 0;
    in.loadSymbol = loadSymbol;
    in.pileCount = g_ShapeData.pileCount;
    if (viewerWidth > 0) {
        in.namedByIntensity = true;
        in.width = viewerWidth;
        in.wallBelow = kBeamRise;
        in.wallAbove = wallAbove;
    }
    return halvane::figure::BuildBeamDiagram(model, plan, in);
}

inline void addInfluence(halvane::figure::FigureModel& model, const halvane::figure::BeamDiagramPlan& plan,
                         BeamLoadNaming naming, const BeamCall& c) {
    if (c.influence != 1)
        return;
    const bool coded = halvane::figure::UsesCodedInfluenceLine(c.code, naming);
    halvane::figure::AddBeamInfluence(model, plan, c.spans, coded, coded ? c.influenceCode : c.unitSupport);
}

inline void draw(CDxfDrawing& d, DiagramArea area, BeamLoadNaming naming, const BeamCall& c) {
    const int y = area.top + kBeamRise;
    halvane::figure::FigureModel model;
    halvane::figure::BeamDiagramPlan plan;
    if (!buildModel(model, plan, naming, c, area.right - area.left, area.bottom - y, 0))
        return;
    addInfluence(model, plan, naming, c);
    WriteFigureToDxf(d, model, DxfFigureStyle{1.0, double(area.left), double(y)});
}

// The printed beam is fitted into its frame without its influence line,
// which then hangs under it; the simple line's support is influenceCode.
inline void paint(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect, BeamLoadNaming naming,
                  BeamCall c, int loadSymbol = 0) {
    if (c.n > kMaxPrintedSpans || rect.width() <= 0 || rect.height() <= 0)
        return;
    c.unitSupport = c.influenceCode;
    halvane::figure::FigureModel model;
    halvane::figure::BeamDiagramPlan plan;
    if (!buildModel(model, plan, naming, c, 0, 0, loadSymbol))
        return;
    DeviceFigureStyle style;
    if (!BeamFigureStyle(page, model, rect, style))
        return;
    addInfluence(model, plan, naming, c);
    PaintFigureOnDevice(dc, model, style);
}

// A diagram drawn from a bare model code takes the side of a one-span
// influence line from the code: the left support for the first span (code 0
// or 200), the right one for any later span.
inline int unitFromCode(int code) { return code >= 200 ? code - 200 : code; }

// A reaction figure's input as its call: the loads are copied, as the
// diagram rounds them.
struct InputCall {
    explicit InputCall(const halvane::figure::ReactionFigureInput& input) {
        std::copy_n(input.loads, kMaxBeamLoads, loads);
        call = {input.code,       input.n,
                input.pointLoads ? 1 : 0, input.loadCount,
                input.spans,      loads,
                input.supportMarks ? 1 : 0, input.influence ? 1 : 0,
                input.fixedRightEnd ? 0 : 1, input.influenceCode,
                input.influenceCode};
    }
    SBeamLoad loads[kMaxBeamLoads];
    BeamCall call;
};

} // namespace testsupport::beam

// Arbitrary loads, named P1, P2 ... and Q1, Q2 ...; live loads, dead loads
// and the main-girder loading labelled with their intensities; the same for
// the intermediate-pile figures.
inline void DrawBeamWithLoads(CDxfDrawing& d, DiagramArea area, int modelCode, int n, int isPoint, int loadCount,
                              const double* spans, SBeamLoad* loads, int showSupportMarks, int showInfluenceLine,
                              int openRightEnd, int influenceCode) {
    testsupport::beam::draw(d, area, halvane::figure::BeamLoadNaming::Arbitrary,
                            {modelCode, n, isPoint, loadCount, spans, loads, showSupportMarks, showInfluenceLine,
                             openRightEnd, influenceCode, testsupport::beam::unitFromCode(modelCode)});
}

inline void DrawLoadDiagram(CDxfDrawing& d, DiagramArea area, int modelCode, int n, int isPoint, int loadCount,
                            const double* spans, SBeamLoad* loads, int showSupportMarks, int showInfluenceLine,
                            int openRightEnd, int influenceCode) {
    testsupport::beam::draw(d, area, halvane::figure::BeamLoadNaming::Valued,
                            {modelCode, n, isPoint, loadCount, spans, loads, showSupportMarks, showInfluenceLine,
                             openRightEnd, influenceCode, testsupport::beam::unitFromCode(modelCode)});
}

inline void DrawPileReactionDiagram(CDxfDrawing& d, DiagramArea area, int modelCode, int n, int isPoint,
                                    int loadCount, const double* spans, SBeamLoad* loads, int showSupportMarks,
                                    int showInfluenceLine, int openRightEnd, int influenceCode) {
    testsupport::beam::draw(d, area, halvane::figure::BeamLoadNaming::PileReaction,
                            {modelCode, n, isPoint, loadCount, spans, loads, showSupportMarks, showInfluenceLine,
                             openRightEnd, influenceCode, testsupport::beam::unitFromCode(modelCode)});
}

inline void DrawReactionDiagram(CDxfDrawing& d, DiagramArea area, halvane::figure::BeamLoadNaming naming,
                                const halvane::figure::ReactionFigureInput& input) {
    testsupport::beam::InputCall c(input);
    testsupport::beam::draw(d, area, naming, c.call);
}

// The printed forms: valued loads (deadLoadSymbol 1 labels a uniform load
// "Qd1", 2 "P1, P2", instead of its value) and arbitrary ones.
inline void PaintBeamWithLoads(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect, int beamCode,
                               int spanCount, int pointLoads, int loadCount, const double* spans, SBeamLoad* loads,
                               int supportMarks, int influence, int noWall, int influenceCode, int deadLoadSymbol = 0) {
    testsupport::beam::paint(dc, page, rect, halvane::figure::BeamLoadNaming::Valued,
                             {beamCode, spanCount, pointLoads, loadCount, spans, loads, supportMarks, influence, noWall,
                              influenceCode, influenceCode},
                             deadLoadSymbol);
}

inline void PaintLoadDiagram(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect, int beamCode,
                             int spanCount, int pointLoads, int loadCount, const double* spans, SBeamLoad* loads,
                             int supportMarks, int influence, int noWall, int influenceCode) {
    testsupport::beam::paint(dc, page, rect, halvane::figure::BeamLoadNaming::Arbitrary,
                             {beamCode, spanCount, pointLoads, loadCount, spans, loads, supportMarks, influence, noWall,
                              influenceCode, influenceCode});
}

inline void PaintReactionDiagram(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                                 halvane::figure::BeamLoadNaming naming,
                                 const halvane::figure::ReactionFigureInput& input) {
    testsupport::beam::InputCall c(input);
    testsupport::beam::paint(dc, page, rect, naming, c.call);
}
