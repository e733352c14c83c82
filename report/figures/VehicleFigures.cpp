// The T-load vehicle figures and the L-load figures of the live-load
// data sheets: the views' one geometry drawn one to one.

#include "report/figures/VehicleFigures.h"

#include "content/figures/VehicleFigure.h"
#include "data/CheckState.h"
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

FigureStatus DrawTLoadFront(std::string& result, std::string_view folder, std::string_view fileName,
                            const STLoad& load, int variant) {
    halvane::figure::FigureModel m;
    const halvane::figure::SheetSize size = halvane::figure::BuildTLoadFront(m, load, variant, true);
    return WriteSheetFigure(result, folder, fileName, m, size);
}

FigureStatus DrawTLoadSide(std::string& result, std::string_view folder, std::string_view fileName,
                           const STLoad& load, int variant) {
    halvane::figure::FigureModel m;
    const halvane::figure::SheetSize size = halvane::figure::BuildTLoadSide(m, load, variant, true);
    return WriteSheetFigure(result, folder, fileName, m, size);
}

FigureStatus DrawTLoadPlan(std::string& result, std::string_view folder, std::string_view fileName,
                           const STLoad& load, int variant) {
    halvane::figure::FigureModel m;
    const halvane::figure::SheetSize size = halvane::figure::BuildTLoadPlan(m, load, variant, g_CurrentCheck == 0);
    return WriteSheetFigure(result, folder, fileName, m, size);
}

FigureStatus DrawLLoadSide(std::string& result, std::string_view folder, std::string_view fileName,
                           const SLLoad& load, int variant) {
    halvane::figure::FigureModel m;
    const halvane::figure::SheetSize size = halvane::figure::BuildLLoadSide(m, load, variant, true);
    return WriteSheetFigure(result, folder, fileName, m, size);
}

FigureStatus DrawLLoadPlan(std::string& result, std::string_view folder, std::string_view fileName,
                           const SLLoad& load, int variant) {
    halvane::figure::FigureModel m;
    const halvane::figure::SheetSize size = halvane::figure::BuildLLoadPlan(m, load, variant, true);
    return WriteSheetFigure(result, folder, fileName, m, size);
}

FigureStatus DrawLLoadSection(std::string& result, std::string_view folder, std::string_view fileName,
                              const SLLoad& load, int variant) {
    halvane::figure::FigureModel m;
    const halvane::figure::SheetSize size = halvane::figure::BuildLLoadSection(m, load, variant, true);
    return WriteSheetFigure(result, folder, fileName, m, size);
}
