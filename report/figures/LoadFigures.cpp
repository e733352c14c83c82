/*
 * Draws four kinds of loaded beam through one shared routine. Each public function turns its
 * record or block into a ReactionFigureInput and adds its own canvas size, diagram area and load
 * naming; drawBeam then sets the path, draws and saves. Live loads are named as Valued and free
 * loads as Arbitrary.
 */
#include "report/figures/LoadFigures.h"

#include "content/figures/BeamLoadFigures.h"
#include "report/figures/BeamLoadDiagram.h"

namespace {

using halvane::figure::BeamLoadNaming;
using halvane::figure::ReactionFigureInput;

// One loaded beam on a canvas of width by height, drawn in area.
FigureStatus drawBeam(std::string& result, std::string_view folder, std::string_view fileName, int width,
                      int height, DiagramArea area, BeamLoadNaming naming, const ReactionFigureInput& input) {
    // The path is set before drawing, so the caller has it even when saving fails.
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    d.CreateDxfComponent();
    d.SetDxfExtents(0, 0, width, height);
    // An input without spans skips the diagram but not the save, so the file still exists as an
    // empty canvas and the result is Written, not NothingToDraw.
    if (input.n > 0)
        DrawReactionDiagram(d, area, naming, input);
    return d.SaveDxfFile(result) ? FigureStatus::Written : FigureStatus::SaveFailed;
}

} // namespace

FigureStatus DrawLiveLoadPosition(std::string& result, std::string_view folder, std::string_view fileName,
                                  const SFloorCaseRecord& record, int code, int direction) {
    // The area ends at 450, the full height of this canvas, so nothing is left free above it; 30
    // stay free below and 110 on the right.
    return drawBeam(result, folder, fileName, 900, 450, {200, 30, 790, 450}, BeamLoadNaming::Valued,
                    halvane::figure::FloorLiveLoadInput(record, code, direction));
}

FigureStatus DrawFreeLoadBeam(std::string& result, std::string_view folder, std::string_view fileName,
                              const SFloorFreeLoadBlock& block, int loadType) {
    return drawBeam(result, folder, fileName, 1000, 450, {200, 40, 790, 410}, BeamLoadNaming::Arbitrary,
                    halvane::figure::FloorFreeLoadInput(block, loadType));
}

FigureStatus DrawGirderDirLiveLoad(std::string& result, std::string_view folder, std::string_view fileName,
                                   const SGirderCaseRecord& record, int code, int direction) {
    // The widest canvas of the four: the area ends at 800 of 1100, which leaves 300 free on its
    // right, against 110 in the free-load figure of the same girder.
    return drawBeam(result, folder, fileName, 1100, 480, {200, 30, 800, 450}, BeamLoadNaming::Valued,
                    halvane::figure::GirderLiveLoadInput(record, code, direction));
}

FigureStatus DrawGirderDirFreeLoad(std::string& result, std::string_view folder, std::string_view fileName,
                                   const SGirderFreeLoadResult& block, int loadType) {
    return drawBeam(result, folder, fileName, 900, 480, {200, 30, 790, 450}, BeamLoadNaming::Arbitrary,
                    halvane::figure::GirderFreeLoadInput(block, loadType));
}
