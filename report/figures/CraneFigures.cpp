// The crawler-crane and truck-crane figures of the live-load
// data sheets: the views' one geometry drawn one to one.

#include "report/figures/CraneFigures.h"

#include "content/figures/CraneFigure.h"
#include "report/figures/VehicleFigures.h"

using halvane::figure::FigureModel;
using halvane::figure::SheetSize;

FigureStatus DrawCrawlerSide(std::string& result, std::string_view folder, std::string_view fileName,
                             const SCrawlerCrane& crane, int craneCase) {
    FigureModel m;
    const SheetSize size = halvane::figure::BuildCrawlerSide(m, crane, craneCase, true);
    return WriteSheetFigure(result, folder, fileName, m, size);
}

FigureStatus DrawCrawlerPlan(std::string& result, std::string_view folder, std::string_view fileName,
                             const SCrawlerCrane& crane, int craneCase) {
    FigureModel m;
    const SheetSize size = halvane::figure::BuildCrawlerPlan(m, crane, craneCase, true);
    return WriteSheetFigure(result, folder, fileName, m, size);
}

FigureStatus DrawCrawlerSection(std::string& result, std::string_view folder, std::string_view fileName,
                                const SCrawlerCrane& crane, int craneCase) {
    FigureModel m;
    const SheetSize size = halvane::figure::BuildCrawlerSection(m, crane, craneCase, true);
    return WriteSheetFigure(result, folder, fileName, m, size);
}

FigureStatus DrawTruckCraneFront(std::string& result, std::string_view folder, std::string_view fileName,
                                 const STruckCrane& crane) {
    FigureModel m;
    const SheetSize size = halvane::figure::BuildTruckCraneFront(m, crane, true);
    return WriteSheetFigure(result, folder, fileName, m, size);
}

FigureStatus DrawTruckCraneSide(std::string& result, std::string_view folder, std::string_view fileName,
                                const STruckCrane& crane) {
    FigureModel m;
    const SheetSize size = halvane::figure::BuildTruckCraneSide(m, crane, true);
    return WriteSheetFigure(result, folder, fileName, m, size);
}

FigureStatus DrawTruckCranePlan(std::string& result, std::string_view folder, std::string_view fileName,
                                const STruckCrane& crane) {
    FigureModel m;
    const SheetSize size = halvane::figure::BuildTruckCranePlan(m, crane, true);
    return WriteSheetFigure(result, folder, fileName, m, size);
}

FigureStatus DrawTruckCraneWork(std::string& result, std::string_view folder, std::string_view fileName,
                                const STruckCrane& crane) {
    FigureModel m;
    const SheetSize size = halvane::figure::BuildTruckCraneWork(m, crane);
    return WriteSheetFigure(result, folder, fileName, m, size);
}
