#include "print/figures/BeamFigure.h"

#include "content/figures/BeamDiagramFigure.h"
#include "content/figures/FigurePage.h"
#include "content/figures/SchematicSheet.h"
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

} // namespace

bool BeamFigureStyle(CPrintPage& page, const halvane::figure::FigureModel& model, Rect rect, DeviceFigureStyle& style,
                     halvane::figure::ModelRun held) {
    if (rect.width() <= 0 || rect.height() <= 0)
        return false;
    // The viewer's drawing, scaled to fit the frame, standing on its bottom
    // edge and centred across it.
    ModelBounds bounds = boundsOf(model);
    if (!held.empty()) {
        bounds.left = std::min(bounds.left, held.left);
        bounds.right = std::max(bounds.right, held.right);
    }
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

bool WidthFittedBeamStyle(CPrintPage& page, const halvane::figure::FigureModel& model, Rect rect, int below,
                          DeviceFigureStyle& style) {
    if (!BeamFigureStyle(page, model, rect, style))
        return false;
    const ModelBounds bounds = boundsOf(model);
    const double width = bounds.right - bounds.left;
    const double under = std::max(-bounds.bottom, 1.0);
    // Along: the whole drawing across the frame, as the viewer's sheet holds
    // it, what hangs under the beam still within 5 mm.
    style.scale = std::min(rect.width() / width, page.MmToDeviceY(5) / under);
    style.originX = static_cast<int>(std::lround(rect.left + (rect.width() - style.scale * width) / 2 -
                                                 style.scale * bounds.left));
    // Upward: what stands over the beam in the lines left above what lies
    // under it (the influence line or a millimetre), no taller than along.
    const int margin = page.MmToDeviceY(1);
    const int foot = below > 0 ? below : margin + static_cast<int>(std::lround(style.scale * under));
    const double over = std::max(bounds.top, 1.0);
    const double room = std::max(rect.height() - foot, 1);
    style.scaleY = std::min(style.scale, room / over);
    style.originY = rect.bottom - foot;
    return true;
}

bool UnderBeamFigureStyle(CPrintPage& page, const halvane::figure::FigureModel& diagram,
                          const halvane::figure::BeamAbove& above, Rect rect, Rect beamFrame,
                          DeviceFigureStyle& style) {
    DeviceFigureStyle beam;
    if (above.beam == nullptr || !(above.right > above.left) || !(above.length > 0.0) ||
        !BeamFigureStyle(page, *above.beam, beamFrame, beam, above.heldRun)) {
        style = SheetFigureStyle(diagram, rect);
        return rect.width() > 0 && rect.height() > 0;
    }
    style = SheetFigureStyle(diagram, rect);
    // The beam's ends on the device, and the diagram's ends onto them.
    const double left = beam.originX;
    const double right = beam.originX + beam.scale * above.length;
    style.scale = (right - left) / (above.right - above.left);
    style.originX = static_cast<int>(std::lround(left - style.scale * above.left));
    const halvane::figure::TextBox box = halvane::figure::ModelExtent(diagram);
    const double height = box.top - box.bottom;
    style.scaleY = height > 0.0 ? std::min(style.scale, rect.height() / height) : style.scale;
    style.originY =
        static_cast<int>(std::lround((rect.top + rect.bottom) / 2.0 + style.scaleY * (box.bottom + box.top) / 2.0));
    return true;
}
