/*
 * Turns one result record into one DXF file and reports the outcome as a FigureStatus. Load
 * figures hand a beam input to drawBeam and section-force figures hand a finished model to
 * writeModel; both set up the drawing and its extents before adding anything, and end in save. The
 * girder support load builds its own load list and so draws directly, but ends in the same save.
 * The girder support's force diagram is the one that can stop without writing a file.
 */
#pragma once
// The beam figures' DXF files one by one, for the tests that look at one
// file: each written as the viewer's figure page writes it (the same sheet,
// the same area, the loaded beam one to one), from a record given directly
// rather than through a figure request. Each writes folder + fileName
// (folder ends in '/') and sets result to that path.

#include "content/figures/BeamLoadFigures.h"
#include "content/figures/GirderSupportFigure.h"
#include "content/figures/SectionForceFigure.h"
#include "data/ResultRecords.h"
#include "tests/support/BeamDiagrams.h"
#include "report/figures/DxfDrawing.h"
#include "report/figures/DxfFigureSink.h"
#include "tests/support/ProjectFigureInputs.h"

#include <string>
#include <string_view>

namespace testsupport::beam {

// The sheet's extents, measured from the origin (0, 0); a DiagramArea is given in the same
// coordinates.
struct Canvas {
    int width;
    int height;
};

// Written means that the file was saved, not that something was drawn: a sheet left blank reports
// it too.
inline FigureStatus save(CDxfDrawing& d, const std::string& path) {
    return d.SaveDxfFile(path) ? FigureStatus::Written : FigureStatus::SaveFailed;
}

// One loaded beam drawn in area on its canvas.
inline FigureStatus drawBeam(std::string& result, std::string_view folder, std::string_view fileName, Canvas c,
                             DiagramArea area, halvane::figure::BeamLoadNaming naming,
                             const halvane::figure::ReactionFigureInput& input) {
    // The path is built before drawing, so result holds it even when the save fails. fileName must
    // not be a view of result's own text, which the assign overwrites before the append reads it.
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    d.CreateDxfComponent();
    d.SetDxfExtents(0, 0, c.width, c.height);
    // An input without spans skips the beam but is still saved, which leaves a file with the
    // sheet's extents and no diagram.
    if (input.n > 0)
        DrawReactionDiagram(d, area, naming, input);
    return save(d, result);
}

// A model one to one on its canvas.
inline FigureStatus writeModel(std::string& result, std::string_view folder, std::string_view fileName, Canvas c,
                               const halvane::figure::FigureModel& model) {
    // The style below has scale 1 and offset 0, so the model's coordinates are sheet coordinates.
    // The canvas therefore has to suit the size the builder laid the model out for; nothing is
    // fitted here.
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    d.CreateDxfComponent();
    d.SetDxfExtents(0, 0, c.width, c.height);
    WriteFigureToDxf(d, model, DxfFigureStyle{1.0, 0.0, 0.0});
    return save(d, result);
}

} // namespace testsupport::beam

// code is the live-load listing kind 1-15, direction 0 parallel / 1
// orthogonal, loadType 0 point, 1 uniform, 2 varying across, 3 varying along
// the girders, effect 0 moment / 1 shear.
inline FigureStatus DrawLiveLoadPosition(std::string& result, std::string_view folder, std::string_view fileName,
                                         const SFloorCaseRecord& record, int code, int direction) {
    // The beam is 790 - 200 = 590 wide and its line lies at 30 + 50 = 80, which leaves 450 - 80 =
    // 370 for the wall above that line.
    return testsupport::beam::drawBeam(result, folder, fileName, {900, 450}, {200, 30, 790, 450},
                                       halvane::figure::BeamLoadNaming::Valued,
                                       halvane::figure::FloorLiveLoadInput(record, code, direction));
}

inline FigureStatus DrawFreeLoadBeam(std::string& result, std::string_view folder, std::string_view fileName,
                                     const SFloorFreeLoadBlock& block, int loadType) {
    // The area starts at 40 and ends at 410, so the beam line lies at 90 with 320 left beyond it,
    // less than in the other load figures.
    return testsupport::beam::drawBeam(result, folder, fileName, {1000, 450}, {200, 40, 790, 410},
                                       halvane::figure::BeamLoadNaming::Arbitrary,
                                       halvane::figure::FloorFreeLoadInput(block, loadType));
}

inline FigureStatus DrawGirderDirLiveLoad(std::string& result, std::string_view folder, std::string_view fileName,
                                          const SGirderCaseRecord& record, int code, int direction) {
    // This area is 600 wide, not 590, so the same spans are drawn slightly longer than in the
    // other load figures.
    return testsupport::beam::drawBeam(result, folder, fileName, {1100, 480}, {200, 30, 800, 450},
                                       halvane::figure::BeamLoadNaming::Valued,
                                       halvane::figure::GirderLiveLoadInput(record, code, direction));
}

inline FigureStatus DrawGirderDirFreeLoad(std::string& result, std::string_view folder, std::string_view fileName,
                                          const SGirderFreeLoadResult& block, int loadType) {
    return testsupport::beam::drawBeam(result, folder, fileName, {900, 480}, {200, 30, 790, 450},
                                       halvane::figure::BeamLoadNaming::Arbitrary,
                                       halvane::figure::GirderFreeLoadInput(block, loadType));
}

inline FigureStatus DrawLiveSectionForce(std::string& result, std::string_view folder, std::string_view fileName,
                                         const SFloorCaseRecord& record, int code, int effect, int direction) {
    // The builder fills an empty model; its last argument is true for the file, while the printed
    // counterpart passes false.
    halvane::figure::FigureModel model;
    halvane::figure::BuildLiveSectionForce(model, record, code, effect, direction, true);
    return testsupport::beam::writeModel(result, folder, fileName, {900, 450}, model);
}

inline FigureStatus DrawFreeSectionForce(std::string& result, std::string_view folder, std::string_view fileName,
                                         const SFloorFreeLoadBlock& block, int loadType, int effect) {
    halvane::figure::FigureModel model;
    halvane::figure::BuildFreeSectionForce(model, block, loadType, effect, true);
    // Uses the same 1000 by 450 sheet as DrawFreeLoadBeam, so the load figure and the force figure
    // of a block share one sheet size.
    return testsupport::beam::writeModel(result, folder, fileName, {1000, 450}, model);
}

inline FigureStatus DrawGirderDirLiveSectionForce(std::string& result, std::string_view folder,
                                                  std::string_view fileName, const SGirderCaseRecord& record, int code,
                                                  int effect, int direction) {
    // The sheet is the 1100 by 480 one of DrawGirderDirLiveLoad; a change to one size should be
    // weighed against the other.
    halvane::figure::FigureModel model;
    halvane::figure::BuildGirderDirLiveSectionForce(model, record, code, effect, direction, true);
    return testsupport::beam::writeModel(result, folder, fileName, {1100, 480}, model);
}

inline FigureStatus DrawGirderDirFreeSectionForce(std::string& result, std::string_view folder,
                                                  std::string_view fileName, const SGirderFreeLoadResult& block,
                                                  int loadType, int effect) {
    // This builder takes no final flag, so the file and the printed figure start from the same
    // model.
    halvane::figure::FigureModel model;
    halvane::figure::BuildGirderDirFreeSectionForce(model, block, loadType, effect);
    return testsupport::beam::writeModel(result, folder, fileName, {900, 480}, model);
}

// The girder support's segment spanIndex loaded by the reactions of its
// force rows; sets modelCode to the beam model drawn.
inline FigureStatus DrawGirderSupportLoad(std::string& result, std::string_view folder, std::string_view fileName,
                                          const SGirderSupportCase& data, int spanIndex, int loadCount,
                                          int& modelCode) {
    result.assign(folder);
    result.append(fileName);
    // One beam supplies the load positions, the spans and the right end, so all three belong to
    // the same segment. Taking any of them from another spanIndex would put loads on spans they
    // were not computed for.
    const halvane::figure::GirderSupportBeam beam = halvane::figure::GirderSupportBeamOf(spanIndex);
    // A local, writable list is needed because the diagram rounds load positions in place; the
    // rows in data stay as they are. The drawing uses the count returned by GirderSupportLoads,
    // not the loadCount passed in.
    SBeamLoad loads[kMaxBeamLoads] = {};
    const int count = halvane::figure::GirderSupportLoads(data.forceRows, loadCount, beam, loads);
    CDxfDrawing d;
    d.CreateDxfComponent();
    d.SetDxfExtents(0, 0, 900, 530);
    // The loads are drawn as point loads with support marks and no influence line. The flag for
    // the right end is inverted: a fixed end passes 0, a free one 1.
    DrawLoadDiagram(d, {200, 80, 790, 500}, beam.code, beam.n, 1, count, beam.spans, loads, 1, 0,
                    beam.fixedRightEnd ? 0 : 1, 0);
    // Set before the save, so the caller has the model code even when the result is SaveFailed.
    modelCode = beam.code;
    return testsupport::beam::save(d, result);
}

// forceKind 0 bending moment, 1 shear force; no file and an empty result
// where there is no diagram.
inline FigureStatus DrawGirderSupportForceDiagram(std::string& result, std::string_view folder,
                                                  std::string_view fileName, const SGirderSupportCase& data,
                                                  int forceKind, int spanIndex, int loadCount, int beamCode) {
    // Cleared first so that a path left from an earlier call can't be taken for this figure's
    // file; only writeModel fills it again.
    result.clear();
    const halvane::figure::GirderSupportDiagramInput in{.rows = data.forceRows,
                                                        .rowCount = loadCount,
                                                        .forceKind = forceKind,
                                                        .segment = spanIndex,
                                                        .beamCode = beamCode,
                                                        .caption = true};
    halvane::figure::FigureModel model;
    // Checked before any drawing exists, so NothingToDraw leaves no blank sheet behind, unlike a
    // beam input without spans in drawBeam.
    if (!halvane::figure::BuildGirderSupportDiagram(model, in))
        return FigureStatus::NothingToDraw;
    return testsupport::beam::writeModel(result, folder, fileName, {900, 530}, model);
}
