#include "report/figures/DeadReactionFigures.h"

namespace {

FigureStatus framedStandIn(std::string& result, std::string_view folder, std::string_view fileName,
                           std::string_view name) {
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    d.CreateDxfComponent();
    d.SetDxfExtents(0, 0, 900, 530);
    d.DrawDxfLine(0, 0, 900, 0);
    d.DrawDxfLine(900, 0, 900, 530);
    d.DrawDxfLine(900, 530, 0, 530);
    d.DrawDxfLine(0, 530, 0, 0);
    DxfPoint end{};
    d.DrawDxfText(end, 450, 265, name, 0x00, 0);
    return d.SaveDxfFile(result) ? FigureStatus::Written : FigureStatus::SaveFailed;
}

} // namespace

FigureStatus DrawDeadReactionAcross(std::string& result, std::string_view folder, std::string_view fileName,
                                    double /*value*/, int /*mode*/) {
    return framedStandIn(result, folder, fileName, "DrawDeadReactionAcross");
}

FigureStatus DrawDeadReactionAlong(std::string& result, std::string_view folder, std::string_view fileName,
                                   double /*value*/, int /*flag*/) {
    return framedStandIn(result, folder, fileName, "DrawDeadReactionAlong");
}
