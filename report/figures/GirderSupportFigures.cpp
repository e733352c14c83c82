/*
 * Turns the force rows of one girder-support case into two DXF files: the loaded beam, and the
 * force diagram that belongs to it. The load figure picks the beam from the span index and hands
 * its code back through modelCode; the diagram takes that code as beamCode, so for one case the
 * load figure comes first. The geometry comes from halvane::figure, and both files share one
 * canvas.
 */
#include "report/figures/GirderSupportFigures.h"

#include "content/figures/GirderSupportFigure.h"
#include "data/ResultRecords.h"
#include "report/figures/BeamLoadDiagram.h"
#include "report/figures/DxfFigureSink.h"

namespace {

constexpr int kCanvasRight = 900;
constexpr int kCanvasTop = 530;
constexpr DiagramArea kLoadArea{200, 80, 790, 500};

FigureStatus save(CDxfDrawing& d, const std::string& path) {
    return d.SaveDxfFile(path) ? FigureStatus::Written : FigureStatus::SaveFailed;
}

// Runs on a fresh drawing before any entity is added. On the 900 by 530 canvas kLoadArea leaves
// 200 free on the left, 110 on the right, 80 below and 30 above.
void startCanvas(CDxfDrawing& d) {
    d.CreateDxfComponent();
    d.SetDxfExtents(0, 0, kCanvasRight, kCanvasTop);
}

} // namespace

FigureStatus DrawGirderSupportLoad(std::string& result, std::string_view folder, std::string_view fileName,
                                   const SGirderSupportCase& data, int spanIndex, int loadCount, int& modelCode) {
    result.assign(folder);
    result.append(fileName);
    const halvane::figure::GirderSupportBeam beam = halvane::figure::GirderSupportBeamOf(spanIndex);
    SBeamLoad loads[kMaxBeamLoads] = {};
    // The returned count, not loadCount, goes on to the diagram, since the chosen beam may carry
    // fewer loads than the case has rows, or none.
    const int count = halvane::figure::GirderSupportLoads(data.forceRows, loadCount, beam, loads);

    CDxfDrawing d;
    startCanvas(d);
    DrawLoadDiagram(d, kLoadArea, beam.code, beam.n, 1, count, beam.spans, loads, 1, 0, beam.fixedRightEnd ? 0 : 1,
                    0);
    modelCode = beam.code;
    return save(d, result);
}

FigureStatus DrawGirderSupportForceDiagram(std::string& result, std::string_view folder, std::string_view fileName,
                                           const SGirderSupportCase& data, int forceKind, int spanIndex,
                                           int loadCount, int beamCode) {
    // Emptied first and filled only once the model is built, so NothingToDraw comes with an empty
    // result and creates no drawing.
    result.clear();
    const halvane::figure::GirderSupportDiagramInput in{.rows = data.forceRows,
                                                        .rowCount = loadCount,
                                                        .forceKind = forceKind,
                                                        .segment = spanIndex,
                                                        .beamCode = beamCode,
                                                        .caption = true};
    halvane::figure::FigureModel model;
    if (!halvane::figure::BuildGirderSupportDiagram(model, in))
        return FigureStatus::NothingToDraw;
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    startCanvas(d);
    WriteFigureToDxf(d, model, DxfFigureStyle{});
    return save(d, result);
}
