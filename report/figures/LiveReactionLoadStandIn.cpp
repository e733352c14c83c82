/*
 * Writes the same placeholder for every call: a 1000 by 400 frame with the function's name as its
 * text. Record, code and direction are ignored; only the path and the outcome of saving vary.
 */
#include "report/figures/LiveReactionLoadStandIn.h"

FigureStatus DrawLiveReactionLoad(std::string& result, std::string_view folder, std::string_view fileName,
                                  const SGirderCaseRecord& /*record*/, int /*code*/, int /*direction*/) {
    result.assign(folder);
    result.append(fileName);
    constexpr int kRight = 1000;
    constexpr int kTop = 400;
    CDxfDrawing d;
    d.CreateDxfComponent();
    d.SetDxfExtents(0, 0, kRight, kTop);
    // The four lines run anticlockwise from the origin along the extents.
    d.DrawDxfLine(0, 0, kRight, 0);
    d.DrawDxfLine(kRight, 0, kRight, kTop);
    d.DrawDxfLine(kRight, kTop, 0, kTop);
    d.DrawDxfLine(0, kTop, 0, 0);
    DxfPoint end{};
    d.DrawDxfText(end, kRight / 2, kTop / 2, "DrawLiveReactionLoad", 0, 0);
    return d.SaveDxfFile(result) ? FigureStatus::Written : FigureStatus::SaveFailed;
}
