/*
 * Draws section-force curves into a drawing the caller already holds. The four public functions
 * differ only in the curve kind and in whether they take a mode; all go through drawCurve, which
 * builds a model and copies it into the drawing. Nothing here creates the DXF component, sets
 * extents or saves, so that stays with the caller.
 */
#include "report/figures/SectionForceCurves.h"

#include "report/figures/DxfFigureSink.h"

using halvane::figure::FigureModel;
using halvane::figure::SectionForceCurve;

namespace {

// The model is drawn in the drawing's own units.
constexpr DxfFigureStyle kSameUnits{1.0, 0.0, 0.0};

// No length comes with positions and values, so both arrays must hold all the samples the curve
// runs through. The model is local and gone after the call; only its entities stay in the drawing.
void drawCurve(CDxfDrawing& d, SectionForceCurve curve, DiagramArea a, const double* positions, const double* values,
               double xmax, double T, double v, int mode) {
    FigureModel model;
    const halvane::figure::SectionForceArea area{a.left, a.top, a.right, a.bottom};
    halvane::figure::BuildSectionForceCurve(
        model, halvane::figure::CurveInput(curve, area, positions, values, xmax, T, v, mode));
    // Scale 1 and origin 0 keep the coordinates as built: a corner at (200, 80) lands on (200,
    // 80).
    WriteFigureToDxf(d, model, kSameUnits);
}

} // namespace

void DrawSectionForceCurve(CDxfDrawing& d, DiagramArea a, const double* positions, const double* values,
                           double xmax, double T, double v, int mode) {
    drawCurve(d, SectionForceCurve::Moment, a, positions, values, xmax, T, v, mode);
}

void DrawShearForceCurve(CDxfDrawing& d, DiagramArea a, const double* positions, const double* values,
                         double xmax, double T, double v) {
    // Shear has no span modes, so the shared routine gets a fixed 0.
    drawCurve(d, SectionForceCurve::Shear, a, positions, values, xmax, T, v, 0);
}

void DrawGirderMomentCurve(CDxfDrawing& d, DiagramArea a, const double* positions, const double* values,
                           double xmax, double T, double v, int mode) {
    drawCurve(d, SectionForceCurve::GirderMoment, a, positions, values, xmax, T, v, mode);
}

void DrawGirderShearCurve(CDxfDrawing& d, DiagramArea a, const double* positions, const double* values,
                          double xmax, double T, double v) {
    drawCurve(d, SectionForceCurve::GirderShear, a, positions, values, xmax, T, v, 0);
}
