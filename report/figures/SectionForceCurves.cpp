#include "report/figures/SectionForceCurves.h"

#include "report/figures/DxfFigureSink.h"

using halvane::figure::FigureModel;
using halvane::figure::SectionForceCurve;

namespace {

// The model is drawn in the drawing's own units.
constexpr DxfFigureStyle kSameUnits{1.0, 0.0, 0.0};

void drawCurve(CDxfDrawing& d, SectionForceCurve curve, DiagramArea a, const double* positions, const double* values,
               double xmax, double T, double v, int mode) {
    FigureModel model;
    const halvane::figure::SectionForceArea area{a.left, a.top, a.right, a.bottom};
    halvane::figure::BuildSectionForceCurve(
        model, halvane::figure::CurveInput(curve, area, positions, values, xmax, T, v, mode));
    WriteFigureToDxf(d, model, kSameUnits);
}

struct Canvas {
    int left, top, right, bottom;
};

// One figure file: the canvas as its extents, the model one to one.
FigureStatus writeFigure(std::string& result, std::string_view folder, std::string_view fileName, Canvas c,
                         const FigureModel& model) {
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    d.CreateDxfComponent();
    d.SetDxfExtents(c.left, c.top, c.right, c.bottom);
    WriteFigureToDxf(d, model, kSameUnits);
    return d.SaveDxfFile(result) ? FigureStatus::Written : FigureStatus::SaveFailed;
}

} // namespace

void DrawSectionForceCurve(CDxfDrawing& d, DiagramArea a, const double* positions, const double* values,
                           double xmax, double T, double v, int mode) {
    drawCurve(d, SectionForceCurve::Moment, a, positions, values, xmax, T, v, mode);
}

void DrawShearForceCurve(CDxfDrawing& d, DiagramArea a, const double* positions, const double* values,
                         double xmax, double T, double v) {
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

FigureStatus DrawLiveSectionForce(std::string& result, std::string_view folder, std::string_view fileName,
                                  const SFloorCaseRecord& record, int code, int effect, int direction) {
    FigureModel model;
    halvane::figure::BuildLiveSectionForce(model, record, code, effect, direction, true);
    return writeFigure(result, folder, fileName, {0, 0, 900, 450}, model);
}

FigureStatus DrawFreeSectionForce(std::string& result, std::string_view folder, std::string_view fileName,
                                  const SFloorFreeLoadBlock& block, int loadType, int effect) {
    FigureModel model;
    halvane::figure::BuildFreeSectionForce(model, block, loadType, effect, true);
    return writeFigure(result, folder, fileName, {0, 0, 1000, 450}, model);
}

FigureStatus DrawGirderDirLiveSectionForce(std::string& result, std::string_view folder, std::string_view fileName,
                                           const SGirderCaseRecord& record, int code, int effect, int direction) {
    FigureModel model;
    halvane::figure::BuildGirderDirLiveSectionForce(model, record, code, effect, direction, true);
    return writeFigure(result, folder, fileName, {0, 0, 1100, 480}, model);
}

FigureStatus DrawGirderDirFreeSectionForce(std::string& result, std::string_view folder, std::string_view fileName,
                                           const SGirderFreeLoadResult& block, int loadType, int effect) {
    FigureModel model;
    halvane::figure::BuildGirderDirFreeSectionForce(model, block, loadType, effect);
    return writeFigure(result, folder, fileName, {0, 0, 900, 480}, model);
}
