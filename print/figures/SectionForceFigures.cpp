/*
 * Draws moment and shear curves by building them as a figure model and scaling that model into the
 * print frame. The four public painters differ only in the curve kind, drawing area and variant
 * they hand to paintCurve, which fills a model from the samples and passes it to paintModel. That
 * step fits the style to the frame and paints on the device. No state is kept between calls, and
 * the page argument is not used.
 */
#include "print/figures/SectionForceFigures.h"

#include "content/figures/ReactionFigureInputs.h"
#include "print/figures/BeamFigure.h"
#include "print/figures/DeviceFigureSink.h"
#include "print/render/PrintPage.h"

using halvane::draw::Device;
using halvane::draw::Rect;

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
    // An empty model has no extent and such a frame no room to scale into, so nothing is drawn and
    // the caller is not told.
    if (model.Primitives().empty() || rect.width() <= 0 || rect.height() <= 0)
        return;
    PaintFigureOnDevice(dc, model, SheetFigureStyle(model, rect));
}

void paintCurve(Device& dc, Rect rect, SectionForceCurve curve, SectionForceArea area, const double* positions,
                const double* values, double xMax, double length, double extreme, int variant) {
    // The model is local to the call, so primitives of one curve cannot carry over into the next.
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
    // Shear curves offer no choice of beam form, so the variant is fixed at 0, as in the girder
    // shear curve below.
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

