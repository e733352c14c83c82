/*
 * Draws the row of main girders as a loaded beam, once for live loads and once for arbitrary
 * loads. Both functions follow the same steps: set the path, open a canvas 900 wide, write the
 * caption, draw the diagram if the input has spans, and save. They differ in the input builder,
 * the load naming and the vertical layout.
 */
#include "report/figures/ReactionFigures.h"

#include "report/figures/BeamLoadDiagram.h"

namespace {

using halvane::figure::BeamLoadNaming;

constexpr int kCaptionAlign = 0x20;
constexpr const char* kAcrossCaption = "主桁直角方向";

void drawCaption(CDxfDrawing& d, DiagramArea area, int y) {
    DxfPoint end{};
    d.DrawDxfTextBeside(end, area.left, y, area.right, y, kAcrossCaption, kCaptionAlign, -1);
}

FigureStatus save(CDxfDrawing& d, const std::string& path) {
    return d.SaveDxfFile(path) ? FigureStatus::Written : FigureStatus::SaveFailed;
}

} // namespace

FigureStatus DrawLiveReactionLoad(std::string& result, std::string_view folder, std::string_view fileName,
                                  const SGirderCaseRecord& record, int code, int direction) {
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    d.CreateDxfComponent();
    d.SetDxfExtents(0, 0, 900, 730);
    // The area spans y 280 to 660 of 730, so 280 units stay free beneath it; the caption at 60
    // lies 220 below its lower edge.
    constexpr DiagramArea kArea{200, 280, 790, 660};
    drawCaption(d, kArea, 60);
    const halvane::figure::ReactionFigureInput input =
        halvane::figure::GirderLiveReactionInput(record, code, direction);
    // The caption is already in the drawing, so an input without spans still gives a file, holding
    // the caption alone, and returns Written.
    if (input.n > 0)
        DrawReactionDiagram(d, kArea, BeamLoadNaming::Valued, input);
    return save(d, result);
}

FigureStatus DrawFreeReactionLoad(std::string& result, std::string_view folder, std::string_view fileName,
                                  const SGirderFreeLoadResult& block, int loadType) {
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    d.CreateDxfComponent();
    d.SetDxfExtents(0, 0, 900, 530);
    constexpr DiagramArea kArea{200, 80, 790, 460};
    // Here the caption stands inside the area, 30 above its lower edge at 80.
    drawCaption(d, kArea, 110);
    const halvane::figure::ReactionFigureInput input = halvane::figure::GirderFreeReactionInput(block, loadType);
    if (input.n > 0)
        DrawReactionDiagram(d, kArea, BeamLoadNaming::Arbitrary, input);
    return save(d, result);
}
