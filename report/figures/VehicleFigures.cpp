// The T-load vehicle figures and the L-load figures of the live-load
// data sheets: the views' one geometry drawn one to one.

#include "report/figures/VehicleFigures.h"

#include "content/figures/VehicleFigure.h"
#include "data/CheckState.h"
#include "report/figures/DxfFigureSink.h"

// Runs each live-load view through one path. A Draw function names its builder, WriteSheetView
// runs that builder on an empty model and takes the sheet size it returns, and WriteSheetFigure
// turns both into a DXF file. The status travels back unchanged, so a caller learns of a failed
// save from the return value.
FigureStatus WriteSheetFigure(std::string& result, std::string_view folder, std::string_view fileName,
                              const halvane::figure::FigureModel& model, halvane::figure::SheetSize size) {
    // The path is stored before the save, so result holds it even when the status is SaveFailed.
    // Neither folder nor fileName may view into result, because assigning would overwrite the text
    // still to be read.
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    d.CreateDxfComponent();
    // The extents run from the origin to the sheet size with no scale factor, so model units are
    // file units.
    d.SetDxfExtents(0, 0, size.width, size.height);
    WriteFigureToDxf(d, model, DxfFigureStyle{});
    return d.SaveDxfFile(result) ? FigureStatus::Written : FigureStatus::SaveFailed;
}

FigureStatus DrawTLoadFront(std::string& result, std::string_view folder, std::string_view fileName,
                            const STLoad& load, int variant) {
    return WriteSheetView(result, folder, fileName, halvane::figure::BuildTLoadFront, load, variant, true);
}

FigureStatus DrawTLoadSide(std::string& result, std::string_view folder, std::string_view fileName,
                           const STLoad& load, int variant) {
    return WriteSheetView(result, folder, fileName, halvane::figure::BuildTLoadSide, load, variant, true);
}

FigureStatus DrawTLoadPlan(std::string& result, std::string_view folder, std::string_view fileName,
                           const STLoad& load, int variant) {
    // The last builder argument is true for check 0 and false for other checks, where the other
    // five views pass true. g_CurrentCheck must therefore be set before the call.
    return WriteSheetView(result, folder, fileName, halvane::figure::BuildTLoadPlan, load, variant,
                          g_CurrentCheck == 0);
}

FigureStatus DrawLLoadSide(std::string& result, std::string_view folder, std::string_view fileName,
                           const SLLoad& load, int variant) {
    return WriteSheetView(result, folder, fileName, halvane::figure::BuildLLoadSide, load, variant, true);
}

FigureStatus DrawLLoadPlan(std::string& result, std::string_view folder, std::string_view fileName,
                           const SLLoad& load, int variant) {
    return WriteSheetView(result, folder, fileName, halvane::figure::BuildLLoadPlan, load, variant, true);
}

FigureStatus DrawLLoadSection(std::string& result, std::string_view folder, std::string_view fileName,
                              const SLLoad& load, int variant) {
    return WriteSheetView(result, folder, fileName, halvane::figure::BuildLLoadSection, load, variant, true);
}
