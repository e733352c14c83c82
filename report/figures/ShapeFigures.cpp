/*
 * Writes the outline of the structure as two DXF files, one across and one along the main girders.
 * Each public function sets the path, derives its options, and builds the model; only a model that
 * was built reaches write, which opens the canvas, copies the figure, adds the caption and saves.
 */
#include "report/figures/ShapeFigures.h"

#include "content/figures/ShapeFigure.h"
#include "data/CommonRecords.h"
#include "report/figures/DxfFigureSink.h"

namespace {

// The model is drawn in the drawing's own units.
constexpr DxfFigureStyle kShapeStyle{1.0, 0.0, 0.0};

// Expects a drawing without a component yet, since it creates one itself. Width and height are cut
// to whole units for the extents.
FigureStatus write(CDxfDrawing& d, const halvane::figure::FigureModel& model, int canvasTop, std::string_view caption,
                   const std::string& path) {
    d.CreateDxfComponent();
    d.SetDxfExtents(0, 0, static_cast<int>(halvane::figure::kShapeCanvasWidth), canvasTop);
    WriteFigureToDxf(d, model, kShapeStyle);
    // The caption belongs to the file, not to the figure: the printed pages
    // caption their frames themselves.
    DxfPoint end{};
    // The caption spans the whole canvas width at y 0, the lower edge of the extents.
    d.DrawDxfTextBeside(end, 0, 0, static_cast<int>(halvane::figure::kShapeCanvasWidth), 0, caption, 0x20, -1);
    return d.SaveDxfFile(path) ? FigureStatus::Written : FigureStatus::SaveFailed;
}

} // namespace

FigureStatus DrawShapeAcross(std::string& result, std::string_view folder, std::string_view fileName,
                             const SShapeData& shape, int designCheck) {
    result.assign(folder);
    result.append(fileName);
    const halvane::figure::ShapeAcrossOptions options = halvane::figure::ReportShapeAcrossOptions(designCheck);
    halvane::figure::FigureModel model;
    // Returning before the drawing is created is what keeps a failed build from leaving a file,
    // though result already names the path.
    if (!halvane::figure::BuildShapeAcross(model, shape, options))
        return FigureStatus::NothingToDraw;
    CDxfDrawing d;
    // The height follows the options, and so the design check, which lets the canvas match the
    // variant drawn.
    return write(d, model, static_cast<int>(halvane::figure::ShapeCanvasHeight(options)), "主桁直角方向", result);
}

FigureStatus DrawShapeAlong(std::string& result, std::string_view folder, std::string_view fileName,
                            const SShapeData& shape) {
    result.assign(folder);
    result.append(fileName);
    const halvane::figure::ShapeAlongOptions options = halvane::figure::ReportShapeAlongOptions(shape);
    halvane::figure::FigureModel model;
    if (!halvane::figure::BuildShapeAlong(model, shape, options))
        return FigureStatus::NothingToDraw;
    CDxfDrawing d;
    // Default options are passed here, so the canvas height of this view does not depend on the
    // shape.
    return write(d, model, static_cast<int>(halvane::figure::ShapeCanvasHeight({})), "主桁方向", result);
}
