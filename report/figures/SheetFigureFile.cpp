#include "report/figures/SheetFigureFile.h"

#include "report/figures/DxfFigureSink.h"
#include "report/figures/ReactionInfluence.h"

#include <algorithm>
#include <cmath>

namespace {

FigureStatus write(std::string& result, std::string_view folder, std::string_view fileName,
                   const halvane::figure::FigureModel& model, int left, halvane::figure::SheetSize size,
                   const halvane::figure::SheetPlacement& at, std::string_view caption,
                   const halvane::figure::SheetCaptionLine& line) {
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    d.CreateDxfComponent();
    d.SetDxfExtents(left, 0, size.width, size.height);
    const DxfFigureStyle style{at.scale, at.originX, at.originY};
    WriteFigureToDxf(d, model, style);
    // A beam's influence line is laid out once the beam is placed.
    WriteBeamInfluence(d, model, style);
    // The caption names the whole figure: it stands under all of it, as the
    // printed caption stands under its frame, never between a beam and the
    // influence line that hangs from it.
    if (!caption.empty()) {
        int y = line.y;
        if (halvane::figure::TextBox drawn; d.GetDxfDrawnBox(drawn))
            y = std::min(y, static_cast<int>(std::floor(drawn.bottom)));
        DxfPoint end{};
        d.DrawDxfTextBeside(end, line.left, y, line.right > line.left ? line.right : size.width, y, caption, 0x20,
                            -1);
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
    return write(result, folder, figure.file, figure.model, figure.sheetLeft, figure.sheet, figure.placement, figure.sheetCaption,
                 figure.sheetCaptionAt);
}
