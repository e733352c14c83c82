#include "report/figures/SheetFigureFile.h"

#include "report/figures/DxfFigureSink.h"

namespace {

FigureStatus write(std::string& result, std::string_view folder, std::string_view fileName,
                   const halvane::figure::FigureModel& model, halvane::figure::SheetSize size,
                   const halvane::figure::SheetPlacement& at, std::string_view caption) {
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    d.CreateDxfComponent();
    d.SetDxfExtents(0, 0, size.width, size.height);
    WriteFigureToDxf(d, model, DxfFigureStyle{at.scale, at.originX, at.originY});
    if (!caption.empty()) {
        // A label like the figure's own: written after them, under the
        // sheet, it moves down clear of any that hangs there.
        DxfPoint end{};
        d.DrawDxfTextBeside(end, 0, 0, size.width, 0, caption, 0x20, -1);
    }
    return d.SaveDxfFile(result) ? FigureStatus::Written : FigureStatus::SaveFailed;
}

} // namespace

FigureStatus WriteFigureFile(std::string& result, std::string_view folder, const halvane::figure::PageFigure& figure) {
    if (!figure.drawn) {
        result.assign(folder);
        result.append(figure.file);
        return FigureStatus::NothingToDraw;
    }
    return write(result, folder, figure.file, figure.model, figure.sheet, figure.placement, figure.sheetCaption);
}

FigureStatus WriteSheetFigure(std::string& result, std::string_view folder, std::string_view fileName,
                              const halvane::figure::FigureModel& model, halvane::figure::SheetSize size) {
    return write(result, folder, fileName, model, size, {}, {});
}
