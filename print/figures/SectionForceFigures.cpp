#include "print/figures/SectionForceFigures.h"

#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "engine/superstructure/FloorSystem.h"
#include "engine/superstructure/MainGirder.h"
#include "print/figures/BeamFigure.h"
#include "content/figures/BeamLoadFigures.h"
#include "print/figures/DeviceFigureSink.h"
#include "print/render/PrintPage.h"
#include "content/sections/ListingKinds.h"

#include <algorithm>
#include <array>
#include <iterator>

using halvane::draw::Device;
using halvane::draw::Rect;

namespace {

void paintLoadedBeam(Device& dc, CPrintPage& page, Rect rect, halvane::figure::BeamLoadNaming naming,
                     const halvane::figure::ReactionFigureInput& input) {
    if (input.n > 0)
        PaintReactionDiagram(dc, page, rect, naming, input);
}

} // namespace

int LiveFigureRecordKind(int kind) {
    const int record = listing_kind::recordOf(kind);
    return record >= 0 ? record : LiveLoadKind::kLLoadB;
}

void PaintLiveLoadPosition(Device& dc, CPrintPage& page, Rect rect, const SFloorCaseRecord& record, int kind,
                           int direction) {
    paintLoadedBeam(dc, page, rect, halvane::figure::BeamLoadNaming::Valued,
                    halvane::figure::FloorLiveLoadInput(record, kind, direction));
}

void PaintGirderDirLiveLoad(Device& dc, CPrintPage& page, Rect rect, const SGirderCaseRecord& record, int kind,
                            int direction) {
    paintLoadedBeam(dc, page, rect, halvane::figure::BeamLoadNaming::Valued,
                    halvane::figure::GirderLiveLoadInput(record, kind, direction));
}

void PaintFreeLoadBeam(Device& dc, CPrintPage& page, Rect rect, const SFloorFreeLoadBlock& block, int part) {
    paintLoadedBeam(dc, page, rect, halvane::figure::BeamLoadNaming::Arbitrary,
                    halvane::figure::FloorFreeLoadInput(block, part));
}

void PaintGirderDirFreeLoad(Device& dc, CPrintPage& page, Rect rect, const SGirderFreeLoadResult& block, int part) {
    paintLoadedBeam(dc, page, rect, halvane::figure::BeamLoadNaming::Arbitrary,
                    halvane::figure::GirderFreeLoadInput(block, part));
}

// ---- the section-force curves: the viewer's geometry scaled into the frame ----

namespace {

using halvane::figure::FigureModel;
using halvane::figure::SectionForceArea;
using halvane::figure::SectionForceCurve;

// The areas the viewer's figures draw the curves in; the frame takes the
// model's whole extent, so only their proportions matter here.
constexpr SectionForceArea kLiveArea{200, 0, 800, 450};
constexpr SectionForceArea kGirderFreeArea{200, 60, 790, 400};

void paintModel(Device& dc, Rect rect, const FigureModel& model) {
    if (model.Primitives().empty() || rect.width() <= 0 || rect.height() <= 0)
        return;
    PaintFigureOnDevice(dc, model, SheetFigureStyle(model, rect));
}

// Builds a record's figure (build(model, args...)) and paints it.
template <typename Build, typename... Args>
void paintFigure(Device& dc, Rect rect, Build build, const Args&... args) {
    FigureModel model;
    build(model, args...);
    paintModel(dc, rect, model);
}

void paintCurve(Device& dc, Rect rect, SectionForceCurve curve, SectionForceArea area, const double* positions,
                const double* values, double xMax, double length, double extreme, int variant) {
    FigureModel model;
    halvane::figure::BuildSectionForceCurve(
        model, halvane::figure::CurveInput(curve, area, positions, values, xMax, length, extreme, variant));
    paintModel(dc, rect, model);
}

} // namespace

void PaintMomentCurve(Device& dc, CPrintPage&, Rect rect, const double* positions, const double* values, double xMax,
                      double length, double extreme, int variant) {
    paintCurve(dc, rect, SectionForceCurve::Moment, kLiveArea, positions, values, xMax, length, extreme, variant);
}

void PaintShearCurve(Device& dc, CPrintPage&, Rect rect, const double* positions, const double* values, double xMax,
                     double length, double extreme) {
    paintCurve(dc, rect, SectionForceCurve::Shear, kLiveArea, positions, values, xMax, length, extreme, 0);
}

void PaintGirderDirFreeMomentCurve(Device& dc, CPrintPage&, Rect rect, const double* positions, const double* values,
                                   double xMax, double length, double extreme, int variant) {
    paintCurve(dc, rect, SectionForceCurve::GirderMoment, kGirderFreeArea, positions, values, xMax, length, extreme,
               variant);
}

void PaintGirderDirFreeShearCurve(Device& dc, CPrintPage&, Rect rect, const double* positions, const double* values,
                                  double xMax, double length, double extreme) {
    paintCurve(dc, rect, SectionForceCurve::GirderShear, kGirderFreeArea, positions, values, xMax, length, extreme,
               0);
}

void PaintLiveSectionForce(Device& dc, CPrintPage&, Rect rect, const SFloorCaseRecord& record, int kind, int effect,
                           int direction) {
    paintFigure(dc, rect, halvane::figure::BuildLiveSectionForce, record, kind, effect, direction, false);
}

void PaintFreeSectionForce(Device& dc, CPrintPage&, Rect rect, const SFloorFreeLoadBlock& block, int part,
                           int effect) {
    paintFigure(dc, rect, halvane::figure::BuildFreeSectionForce, block, part, effect, false);
}

void PaintGirderDirLiveSectionForce(Device& dc, CPrintPage&, Rect rect, const SGirderCaseRecord& record, int kind,
                                    int effect, int direction) {
    paintFigure(dc, rect, halvane::figure::BuildGirderDirLiveSectionForce, record, kind, effect, direction, false);
}

void PaintGirderDirFreeSectionForce(Device& dc, CPrintPage&, Rect rect, const SGirderFreeLoadResult& block, int part,
                                    int effect) {
    paintFigure(dc, rect, halvane::figure::BuildGirderDirFreeSectionForce, block, part, effect);
}
