#include "print/figures/BeamFigure.h"

#include "content/figures/BeamDiagramFigure.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "print/figures/DeviceFigureSink.h"
#include "print/render/PrintFontSet.h"
#include "print/render/PrintPage.h"

#include <algorithm>
#include <cmath>

using halvane::draw::Device;
using halvane::draw::Point;
using halvane::draw::Rect;

namespace {

using halvane::figure::BeamLoadNaming;
using halvane::figure::ModelPoint;

struct ModelBounds {
    double left = 0.0;
    double bottom = 0.0;
    double right = 0.0;
    double top = 0.0;
};

// What the figure covers: every point, every text's box and the number marks.
ModelBounds boundsOf(const halvane::figure::FigureModel& model) {
    ModelBounds b;
    const auto cover = [&b](double l, double bottom, double r, double t) {
        b.left = std::min(b.left, l);
        b.bottom = std::min(b.bottom, bottom);
        b.right = std::max(b.right, r);
        b.top = std::max(b.top, t);
    };
    for (const ModelPoint& p : model.Points())
        cover(p.x, p.y, p.x, p.y);
    for (const auto& p : model.Primitives()) {
        if (p.kind == halvane::figure::PrimitiveKind::NumberMark) {
            const ModelPoint c = model.PointOf(p, 0);
            cover(c.x - p.size, c.y - p.size, c.x + p.size, c.y + p.size);
            continue;
        }
        if (p.kind != halvane::figure::PrimitiveKind::Text)
            continue;
        const halvane::figure::TextBox box = halvane::figure::BoxOfText(p, model.PointOf(p, 0));
        cover(box.left, box.bottom, box.right, box.top);
    }
    return b;
}

void paintBeam(Device& dc, CPrintPage& page, Rect rect, int beamCode, int n, int pointLoads, int loadCount,
               const double* spans, SFigureLoad* loads, int supportMarks, int influence, int noWall,
               int influenceCode, BeamLoadNaming naming, int deadLoadSymbol) {
    if (n > kMaxFigureSpans || rect.width() <= 0 || rect.height() <= 0)
        return;
    loadCount = loads == nullptr ? 0 : BoundBeamLoadCount(loadCount);
    for (int i = 0; i < loadCount; ++i) {
        loads[i].start = RoundToDecimals(loads[i].start, 3);
        loads[i].end = RoundToDecimals(loads[i].end, 3);
    }
    halvane::figure::BeamDiagramInput in;
    in.naming = naming;
    in.code = beamCode;
    in.n = n;
    in.spans = spans;
    in.loads = loads;
    in.loadCount = loadCount;
    in.pointLoads = pointLoads == 1;
    in.supportMarks = supportMarks == 1;
    in.fixedRightEnd = noWall == 0;
    in.loadSymbol = deadLoadSymbol;
    in.pileCount = g_ShapeData.pileCount;
    halvane::figure::FigureModel model;
    halvane::figure::BeamDiagramPlan plan;
    if (!halvane::figure::BuildBeamDiagram(model, plan, in))
        return;
    DeviceFigureStyle style;
    if (!BeamFigureStyle(page, model, rect, style))
        return;
    if (influence == 1) {
        const bool coded = halvane::figure::UsesCodedInfluenceLine(beamCode, naming);
        halvane::figure::AddBeamInfluence(model, plan, spans, coded, influenceCode);
    }
    PaintFigureOnDevice(dc, model, style);
}

} // namespace

bool BeamFigureStyle(CPrintPage& page, const halvane::figure::FigureModel& model, Rect rect, DeviceFigureStyle& style) {
    if (rect.width() <= 0 || rect.height() <= 0)
        return false;
    // The viewer's drawing, scaled to fit the frame, standing on its bottom
    // edge and centred across it.
    const ModelBounds bounds = boundsOf(model);
    const double width = bounds.right - bounds.left;
    const double height = bounds.top - bounds.bottom;
    // What lies under the beam keeps to the 5 mm above the influence line
    // of the reaction figures, and a millimetre under the figure stays free
    // for the labels a curve below writes over its axis.
    const int margin = page.MmToDeviceY(1);
    const double under = std::max(-bounds.bottom, 1.0);
    style = DeviceFigureStyle{};
    style.scale = std::min({rect.width() / width, (rect.height() - margin) / height, page.MmToDeviceY(5) / under});
    style.originX = static_cast<int>(std::lround(rect.left + (rect.width() - style.scale * width) / 2 -
                                                 style.scale * bounds.left));
    style.originY = static_cast<int>(std::lround(rect.bottom - margin + style.scale * bounds.bottom));
    style.headLength = page.MmToDeviceXReal(1.0);
    style.headHalfWidth = std::max(1, page.MmToDeviceXReal(0.3));
    style.face = kGothicFace;
    style.page = &page;
    return true;
}

double SumSpanLengths(const double* spans, int n) { return SumFigureSpans(spans, n); }

int NormalizeLoadList(SFigureLoad* loads, int count, int mode) {
    return PrepareDiagramLoads(loads, BoundBeamLoadCount(count), mode);
}

int NormalizeFreeLoadList(SFigureLoad* loads, int count, int mode) {
    return PrepareBeamLoads(loads, BoundBeamLoadCount(count), mode);
}

void PaintBeamWithLoads(Device& dc, CPrintPage& page, Rect rect, int beamCode, int spanCount, int pointLoads,
                        int loadCount, const double* spans, SFigureLoad* loads, int supportMarks, int influence,
                        int noWall, int influenceCode, int deadLoadSymbol) {
    paintBeam(dc, page, rect, beamCode, spanCount, pointLoads, loadCount, spans, loads, supportMarks, influence,
              noWall, influenceCode, BeamLoadNaming::Valued, deadLoadSymbol);
}

void PaintLoadDiagram(Device& dc, CPrintPage& page, Rect rect, int beamCode, int spanCount, int pointLoads,
                      int loadCount, const double* spans, SFigureLoad* loads, int supportMarks, int influence,
                      int noWall, int influenceCode) {
    paintBeam(dc, page, rect, beamCode, spanCount, pointLoads, loadCount, spans, loads, supportMarks, influence,
              noWall, influenceCode, BeamLoadNaming::Arbitrary, 0);
}

void PaintReactionDiagram(Device& dc, CPrintPage& page, Rect rect, BeamLoadNaming naming,
                          const halvane::figure::ReactionFigureInput& input) {
    // The diagram rounds the loads' positions in place: it gets a copy.
    SFigureLoad loads[kMaxBeamLoads];
    std::copy_n(input.loads, kMaxBeamLoads, loads);
    paintBeam(dc, page, rect, input.code, input.n, input.pointLoads ? 1 : 0, input.loadCount, input.spans, loads,
              input.supportMarks ? 1 : 0, input.influence ? 1 : 0, input.fixedRightEnd ? 0 : 1, input.influenceCode,
              naming, 0);
}
