/*
 * Draws a captioned beam diagram of the dead load in one of two directions and saves it as a DXF
 * file. Both functions set the path, start the drawing, let DrawReactionDiagram add beam and
 * loads, and save last.
 */
#include "report/figures/DeadReactionFigures.h"

#include "report/figures/BeamLoadDiagram.h"

namespace {

constexpr int kCaptionAlign = 0x20;
constexpr DiagramArea kArea{200, 80, 790, 500};
// The caption sits at the area's top value, 80, which is 50 below the beam line that
// DrawReactionDiagram puts at 130.
constexpr int kCaptionY = 80;

// Creates the component and sets the extents before the first text is drawn.
void startFigure(CDxfDrawing& d, const char* caption) {
    d.CreateDxfComponent();
    d.SetDxfExtents(0, 0, 900, 530);
    DxfPoint end{};
    d.DrawDxfTextBeside(end, kArea.left, kCaptionY, kArea.right, kCaptionY, caption, kCaptionAlign, -1);
}

FigureStatus save(CDxfDrawing& d, const std::string& path) {
    return d.SaveDxfFile(path) ? FigureStatus::Written : FigureStatus::SaveFailed;
}

} // namespace

FigureStatus DrawDeadReactionAcross(std::string& result, std::string_view folder, std::string_view fileName,
                                    double value, int mode) {
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    startFigure(d, "主桁直角方向");

    DrawReactionDiagram(d, kArea, halvane::figure::BeamLoadNaming::Valued,
                        halvane::figure::DeadLoadAcrossInput(value, mode));
    return save(d, result);
}

FigureStatus DrawDeadReactionAlong(std::string& result, std::string_view folder, std::string_view fileName,
                                   double value, int flag, int check) {
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    startFigure(d, "主桁方向");

    halvane::figure::ReactionFigureInput input = halvane::figure::DeadLoadAlongInput(check, value);
    // Dropping the count to 0 removes the loads but keeps the beam, its supports and its spans.
    if (flag != 0)
        input.loadCount = 0;
    DrawReactionDiagram(d, kArea, halvane::figure::BeamLoadNaming::Valued, input);
    return save(d, result);
}
