#include "report/figures/SheetFigureFile.h"

#include "report/figures/DxfFigureSink.h"
#include "report/figures/ReactionInfluence.h"

namespace {

FigureStatus write(std::string& result, std::string_view folder, std::string_view fileName,
                   const halvane::figure::FigureModel& model, halvane::figure::SheetSize size,
                   const halvane::figure::SheetPlacement& at, std::string_view caption,
                   const halvane::figure::SheetCaptionLine& line) {
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    d.CreateDxfComponent();
    d.SetDxfExtents(0, 0, size.width, size.height);
    // The caption is a label like the figure's own: the drawing keeps
    // every later label clear of the earlier ones, so a caption written
    // after the model moves down clear of any label that hangs there, and
    // one written first keeps the model's labels off it.
    const auto setCaption = [&] {
        if (caption.empty())
            return;
        DxfPoint end{};
        d.DrawDxfTextBeside(end, line.left, line.y, line.right > line.left ? line.right : size.width, line.y,
                            caption, 0x20, -1);
    };
    if (line.beforeModel)
        setCaption();
    const DxfFigureStyle style{at.scale, at.originX, at.originY};
    WriteFigureToDxf(d, model, style);
    // A beam's influence line is laid out once the beam is placed.
    WriteBeamInfluence(d, model, style);
    if (!line.beforeModel)
        setCaption();
    return d.SaveDxfFile(result) ? FigureStatus::Written : FigureStatus::SaveFailed;
}

} // namespace

FigureStatus WriteFigureFile(std::string& result, std::string_view folder, const halvane::figure::PageFigure& figure) {
    if (!figure.drawn) {
        result.assign(folder);
        result.append(figure.file);
        return FigureStatus::NothingToDraw;
    }
    return write(result, folder, figure.file, figure.model, figure.sheet, figure.placement, figure.sheetCaption,
                 figure.sheetCaptionAt);
}
