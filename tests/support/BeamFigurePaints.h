#pragma once
// The beam figures painted one by one, for the tests that look at one
// printed figure: each drawn as the printed figure page draws it (the
// loaded beam or the curve of the content layer fitted into the frame), from
// a record given directly rather than through a figure request.

#include "content/figures/BeamLoadFigures.h"
#include "content/figures/SectionForceFigure.h"
#include "content/figures/GirderSupportFigure.h"
#include "print/figures/DeviceFigureSink.h"
#include "tests/support/BeamDiagrams.h"
#include "tests/support/ProjectFigureInputs.h"

namespace testsupport::beam {

inline void paintBeam(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                      halvane::figure::BeamLoadNaming naming, const halvane::figure::ReactionFigureInput& input) {
    if (input.n > 0)
        PaintReactionDiagram(dc, page, rect, naming, input);
}

inline void paintModel(halvane::draw::Device& dc, halvane::draw::Rect rect, const halvane::figure::FigureModel& m) {
    if (m.Primitives().empty() || rect.width() <= 0 || rect.height() <= 0)
        return;
    PaintFigureOnDevice(dc, m, SheetFigureStyle(m, rect));
}

} // namespace testsupport::beam

// kind is the live-load listing kind 1 to 15, direction 0 parallel / 1
// orthogonal, part 0 point, 1 uniform, 2 varying across, 3 varying along the
// girders, effect 0 moment / 1 shear.
inline void PaintLiveLoadPosition(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                                  const SFloorCaseRecord& record, int kind, int direction) {
    testsupport::beam::paintBeam(dc, page, rect, halvane::figure::BeamLoadNaming::Valued,
                                 halvane::figure::FloorLiveLoadInput(record, kind, direction));
}

inline void PaintGirderDirLiveLoad(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                                   const SGirderCaseRecord& record, int kind, int direction) {
    testsupport::beam::paintBeam(dc, page, rect, halvane::figure::BeamLoadNaming::Valued,
                                 halvane::figure::GirderLiveLoadInput(record, kind, direction));
}

inline void PaintFreeLoadBeam(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                              const SFloorFreeLoadBlock& block, int part) {
    testsupport::beam::paintBeam(dc, page, rect, halvane::figure::BeamLoadNaming::Arbitrary,
                                 halvane::figure::FloorFreeLoadInput(block, part));
}

inline void PaintGirderDirFreeLoad(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                                   const SGirderFreeLoadResult& block, int part) {
    testsupport::beam::paintBeam(dc, page, rect, halvane::figure::BeamLoadNaming::Arbitrary,
                                 halvane::figure::GirderFreeLoadInput(block, part));
}

inline void PaintLiveSectionForce(halvane::draw::Device& dc, CPrintPage&, halvane::draw::Rect rect,
                                  const SFloorCaseRecord& record, int kind, int effect, int direction) {
    halvane::figure::FigureModel model;
    halvane::figure::BuildLiveSectionForce(model, record, kind, effect, direction, false);
    testsupport::beam::paintModel(dc, rect, model);
}

inline void PaintFreeSectionForce(halvane::draw::Device& dc, CPrintPage&, halvane::draw::Rect rect,
                                  const SFloorFreeLoadBlock& block, int part, int effect) {
    halvane::figure::FigureModel model;
    halvane::figure::BuildFreeSectionForce(model, block, part, effect, false);
    testsupport::beam::paintModel(dc, rect, model);
}

inline void PaintGirderDirLiveSectionForce(halvane::draw::Device& dc, CPrintPage&, halvane::draw::Rect rect,
                                           const SGirderCaseRecord& record, int kind, int effect, int direction) {
    halvane::figure::FigureModel model;
    halvane::figure::BuildGirderDirLiveSectionForce(model, record, kind, effect, direction, false);
    testsupport::beam::paintModel(dc, rect, model);
}

inline void PaintGirderDirFreeSectionForce(halvane::draw::Device& dc, CPrintPage&, halvane::draw::Rect rect,
                                           const SGirderFreeLoadResult& block, int part, int effect) {
    halvane::figure::FigureModel model;
    halvane::figure::BuildGirderDirFreeSectionForce(model, block, part, effect);
    testsupport::beam::paintModel(dc, rect, model);
}

// The girder support's segment loaded by the main girders' reactions of
// its force rows; returns the beam model drawn (as GirderSupportBeamOf).
inline int PaintGirderSupportLoad(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                                  const double (*loads)[3], int segment, int count) {
    const halvane::figure::GirderSupportBeam beam = halvane::figure::GirderSupportBeamOf(segment);
    SBeamLoad list[kMaxBeamLoads] = {};
    const int n = halvane::figure::GirderSupportLoads(loads, count, beam, list);
    PaintBeamWithLoads(dc, page, rect, beam.code, beam.n, 1, n, beam.spans, list, 1, 0, beam.fixedRightEnd ? 0 : 1, 0);
    return beam.code;
}

// The section-force diagram of that segment (effect 0 moment, 1 shear) on
// the beam model supportCase, scaled into the rectangle.
inline void PaintGirderSupportSectionForce(halvane::draw::Device& dc, CPrintPage&, halvane::draw::Rect rect,
                                           const double (*loads)[3], int effect, int segment, int count,
                                           int supportCase) {
    const halvane::figure::GirderSupportDiagramInput in{
        .rows = loads, .rowCount = count, .forceKind = effect, .segment = segment, .beamCode = supportCase};
    halvane::figure::FigureModel model;
    if (halvane::figure::BuildGirderSupportDiagram(model, in))
        PaintFigureOnDevice(dc, model, SheetFigureStyle(model, rect));
}
