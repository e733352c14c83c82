// The section-force diagram of one girder-support segment under the
// main-girder reactions: the viewer's drawing (content/figures), scaled into
// the printed frame. The section captions the frame.

#include "print/figures/ReactionFigures.h"

#include "content/figures/GirderSupportFigure.h"
#include "print/figures/DeviceFigureSink.h"

void PaintGirderSupportSectionForce(halvane::draw::Device& dc, CPrintPage&, halvane::draw::Rect rect,
                                    const double (*loads)[3], int effect, int segment, int count, int supportCase) {
    const halvane::figure::GirderSupportDiagramInput in{
        .rows = loads, .rowCount = count, .forceKind = effect, .segment = segment, .beamCode = supportCase};
    halvane::figure::FigureModel model;
    if (!halvane::figure::BuildGirderSupportDiagram(model, in))
        return;
    PaintFigureOnDevice(dc, model, SheetFigureStyle(model, rect));
}
