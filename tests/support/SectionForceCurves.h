/*
 * Turns arrays of positions and values into one section-force curve and sends it to a DXF drawing
 * or a device. Both ways go through curve::model, so the two outputs get their geometry from the
 * same builder. The free functions at the end fix the kind of curve, and the printed ones the area
 * too, then hand over to curve::draw or curve::paint. No state is kept between calls.
 */
#pragma once
// Section-force curves from bare samples, for the tests that look at one
// curve: the content layer's model of the curve (content/figures/
// SectionForceFigure.h) written one to one into a DXF drawing in an area of
// the viewer's sheet, or scaled into a printed rectangle as the figure pages
// scale it.
//
// Mode 0 a simple span (positive moments drawn downwards), 1 two spans, 2 a
// cantilever; the girder curves of the arbitrary loads are scaled to the
// largest magnitude.

#include "content/figures/SectionForceFigure.h"
#include "print/figures/DeviceFigureSink.h"
#include "report/figures/DxfDrawing.h"
#include "report/figures/DxfFigureSink.h"
#include "tests/support/BeamDiagrams.h"

namespace testsupport::curve {

using halvane::figure::SectionForceArea;
using halvane::figure::SectionForceCurve;

// No sample count goes along with positions and values, so the lengths cannot be checked here; the
// caller must supply as many samples as the builder reads. Each call starts from an empty model,
// so two curves never mix.
inline halvane::figure::FigureModel model(SectionForceCurve curve, SectionForceArea area, const double* positions,
                                          const double* values, double xMax, double length, double extreme,
                                          int mode) {
    halvane::figure::FigureModel m;
    halvane::figure::BuildSectionForceCurve(
        m, halvane::figure::CurveInput(curve, area, positions, values, xMax, length, extreme, mode));
    return m;
}

inline void draw(CDxfDrawing& d, SectionForceCurve curve, DiagramArea a, const double* positions,
                 const double* values, double xMax, double length, double extreme, int mode) {
    // The area's edges go over by position: left, top, right, bottom. A change in the field order
    // of either struct would misplace the curve.
    WriteFigureToDxf(d, model(curve, {a.left, a.top, a.right, a.bottom}, positions, values, xMax, length, extreme, mode),
                     DxfFigureStyle{1.0, 0.0, 0.0});
}

// The printed frame takes the model's whole extent, so only the areas'
// proportions matter: those of the floor-system and the girder figures.
inline constexpr SectionForceArea kLiveArea{200, 0, 800, 450};
// Wider for its height than kLiveArea: 590 by 340 is about 1.74, 600 by 450 about 1.33.
inline constexpr SectionForceArea kGirderFreeArea{200, 60, 790, 400};

// The curve is built in area first and scaled to rect afterwards, so area sets its proportions and
// rect its size and place on the device.
inline void paint(halvane::draw::Device& dc, halvane::draw::Rect rect, SectionForceCurve curve, SectionForceArea area,
                  const double* positions, const double* values, double xMax, double length, double extreme,
                  int mode) {
    const halvane::figure::FigureModel m = model(curve, area, positions, values, xMax, length, extreme, mode);
    // An empty model has no extent and an empty rectangle no room, so no scale could be found; the
    // device is left untouched.
    if (m.Primitives().empty() || rect.width() <= 0 || rect.height() <= 0)
        return;
    PaintFigureOnDevice(dc, m, SheetFigureStyle(m, rect));
}

} // namespace testsupport::curve

// xmax, T and v reach the model as xMax, length and extreme, in that order. All three are doubles,
// so a swapped pair would still compile.
inline void DrawSectionForceCurve(CDxfDrawing& d, DiagramArea area, const double* positions, const double* values,
                                  double xmax, double T, double v, int mode) {
    testsupport::curve::draw(d, halvane::figure::SectionForceCurve::Moment, area, positions, values, xmax, T, v, mode);
}

// Shear takes no mode from the caller; the model gets 0.
inline void DrawShearForceCurve(CDxfDrawing& d, DiagramArea area, const double* positions, const double* values,
                                double xmax, double T, double v) {
    testsupport::curve::draw(d, halvane::figure::SectionForceCurve::Shear, area, positions, values, xmax, T, v, 0);
}

inline void DrawGirderMomentCurve(CDxfDrawing& d, DiagramArea area, const double* positions, const double* values,
                                  double xmax, double T, double v, int mode) {
    testsupport::curve::draw(d, halvane::figure::SectionForceCurve::GirderMoment, area, positions, values, xmax, T, v, mode);
}

inline void DrawGirderShearCurve(CDxfDrawing& d, DiagramArea area, const double* positions, const double* values,
                                 double xmax, double T, double v) {
    testsupport::curve::draw(d, halvane::figure::SectionForceCurve::GirderShear, area, positions, values, xmax, T, v, 0);
}

// The page argument is unused; rect alone places the curve. variant goes on as the model's mode.
inline void PaintMomentCurve(halvane::draw::Device& dc, CPrintPage&, halvane::draw::Rect rect,
                             const double* positions, const double* values, double xMax, double length,
                             double extreme, int variant) {
    testsupport::curve::paint(dc, rect, halvane::figure::SectionForceCurve::Moment, testsupport::curve::kLiveArea, positions, values,
                              xMax, length, extreme, variant);
}

inline void PaintShearCurve(halvane::draw::Device& dc, CPrintPage&, halvane::draw::Rect rect, const double* positions,
                            const double* values, double xMax, double length, double extreme) {
    testsupport::curve::paint(dc, rect, halvane::figure::SectionForceCurve::Shear, testsupport::curve::kLiveArea, positions, values,
                              xMax, length, extreme, 0);
}

inline void PaintGirderDirFreeMomentCurve(halvane::draw::Device& dc, CPrintPage&, halvane::draw::Rect rect,
                                          const double* positions, const double* values, double xMax, double length,
                                          double extreme, int variant) {
    testsupport::curve::paint(dc, rect, halvane::figure::SectionForceCurve::GirderMoment, testsupport::curve::kGirderFreeArea,
                              positions, values, xMax, length, extreme, variant);
}

// Uses the girder area like the moment curve above, so both print from the same proportions, with
// mode 0 as for the other shear curves.
inline void PaintGirderDirFreeShearCurve(halvane::draw::Device& dc, CPrintPage&, halvane::draw::Rect rect,
                                         const double* positions, const double* values, double xMax, double length,
                                         double extreme) {
    testsupport::curve::paint(dc, rect, halvane::figure::SectionForceCurve::GirderShear, testsupport::curve::kGirderFreeArea,
                              positions, values, xMax, length, extreme, 0);
}
