#include "report/figures/SheetFigureFile.h"

#include "report/figures/DxfFigureSink.h"

FigureStatus WriteSheetFigure(std::string& result, std::string_view folder, std::string_view fileName,
                              const halvane::figure::FigureModel& model, halvane::figure::SheetSize size) {
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    d.CreateDxfComponent();
    d.SetDxfExtents(0, 0, size.width, size.height);
    WriteFigureToDxf(d, model, DxfFigureStyle{});
    return d.SaveDxfFile(result) ? FigureStatus::Written : FigureStatus::SaveFailed;
}
