/*
 * Draws the beam around one pile with its loads under the PileReaction naming, captions it and
 * saves it as one DXF file. The public function supplies the input, the canvas height and the
 * area; drawAroundPile does the rest on a canvas 900 wide.
 */
#include "report/figures/PileReactionFigures.h"

#include "report/figures/BeamLoadDiagram.h"

namespace {

constexpr int kCaptionAlign = 0x20;

FigureStatus drawAroundPile(std::string& result, std::string_view folder, std::string_view fileName,
                            const halvane::figure::ReactionFigureInput& input, int canvasTop, DiagramArea area,
                            int captionY) {
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    d.CreateDxfComponent();
    d.SetDxfExtents(0, 0, 900, canvasTop);
    DxfPoint end{};
    // Both ends share captionY, so the caption runs level across the width of the area.
    d.DrawDxfTextBeside(end, area.left, captionY, area.right, captionY, "主桁直角方向", kCaptionAlign, -1);
    DrawReactionDiagram(d, area, halvane::figure::BeamLoadNaming::PileReaction, input);
    return d.SaveDxfFile(result) ? FigureStatus::Written : FigureStatus::SaveFailed;
}

} // namespace

FigureStatus DrawPileReactionFree(std::string& result, std::string_view folder, std::string_view fileName,
                                  const SPileFreeLoadResult& data, int loadType) {
    // With y growing upwards, top is the smaller y of the area: the caption stands at 80, on its
    // lower edge.
    constexpr DiagramArea kArea{200, 80, 790, 460};
    return drawAroundPile(result, folder, fileName, halvane::figure::PileFreeReactionInput(data, loadType), 530,
                          kArea, kArea.top);
}
