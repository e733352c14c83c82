// The crawler-crane and truck-crane figures of the live-load
// data sheets: the views' one geometry drawn one to one.

#include "report/figures/CraneFigures.h"

#include "content/figures/CraneFigure.h"
#include "report/figures/VehicleFigures.h"

// Only the choice of builder sets this view apart: WriteSheetView receives the path parts, the
// crane and the case, and its status is returned unchanged.
FigureStatus DrawCrawlerSide(std::string& result, std::string_view folder, std::string_view fileName,
                             const SCrawlerCrane& crane, int craneCase) {
    return WriteSheetView(result, folder, fileName, halvane::figure::BuildCrawlerSide, crane, craneCase, true);
}

// craneCase is not bounded here; a 7 goes on as 7, and the header has it drawn as case 3.
FigureStatus DrawCrawlerPlan(std::string& result, std::string_view folder, std::string_view fileName,
                             const SCrawlerCrane& crane, int craneCase) {
    return WriteSheetView(result, folder, fileName, halvane::figure::BuildCrawlerPlan, crane, craneCase, true);
}

// Shares the argument order of the other two crawler views, so a change to how the case is passed
// has to be made in all three.
FigureStatus DrawCrawlerSection(std::string& result, std::string_view folder, std::string_view fileName,
                                const SCrawlerCrane& crane, int craneCase) {
    return WriteSheetView(result, folder, fileName, halvane::figure::BuildCrawlerSection, crane, craneCase, true);
}

// The truck-crane views have no case argument; the builder gets its crane from the record alone.
FigureStatus DrawTruckCraneFront(std::string& result, std::string_view folder, std::string_view fileName,
                                 const STruckCrane& crane) {
    return WriteSheetView(result, folder, fileName, halvane::figure::BuildTruckCraneFront, crane, true);
}

FigureStatus DrawTruckCraneSide(std::string& result, std::string_view folder, std::string_view fileName,
                                const STruckCrane& crane) {
    return WriteSheetView(result, folder, fileName, halvane::figure::BuildTruckCraneSide, crane, true);
}

FigureStatus DrawTruckCranePlan(std::string& result, std::string_view folder, std::string_view fileName,
                                const STruckCrane& crane) {
    return WriteSheetView(result, folder, fileName, halvane::figure::BuildTruckCranePlan, crane, true);
}

// Unlike the other views, this one leaves out the final true, so it depends on how WriteSheetView
// behaves without that argument.
FigureStatus DrawTruckCraneWork(std::string& result, std::string_view folder, std::string_view fileName,
                                const STruckCrane& crane) {
    return WriteSheetView(result, folder, fileName, halvane::figure::BuildTruckCraneWork, crane);
}
