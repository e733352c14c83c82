#include "content/figures/BeamFigurePages.h"

#include "content/blocks/Blocks.h"
#include "content/figures/BeamDiagramFigure.h"
#include "content/figures/BeamLoadFigures.h"
#include "content/figures/FigureRequests.h"
#include "content/figures/GirderSupportFigure.h"
#include "content/figures/ReactionFigureInputs.h"
#include "content/figures/ReactionFigurePages.h"
#include "content/figures/SchematicSheet.h"
#include "content/figures/SectionForceFigure.h"
#include "content/sections/GirderSupportContent.h"
#include "content/sections/ListingKinds.h"
#include "data/CommonRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace halvane::figure {

namespace {

using content::ContentFigure;

constexpr int kFrameColumn = 12;
constexpr int kFrameColumns = 35;
constexpr const char* kAcross = "主桁直角方向";
constexpr const char* kAlong = "主桁方向";

// Where the viewer draws a loaded beam: its sheet, and the area the beam
// runs across, its line this far under the area's top.
constexpr int kBeamRise = 50;
struct BeamSheet {
    int width;
    int height;
    int left;
    int top;
    int right;
    int bottom;
};

// The printed frames are captioned after the figures, on the page's font.
void captionAfterFigures(FigurePage& page) {
    page.captionsInPageFont = true;
}

// A loaded beam on a figure line of lineWidth; the viewer writes its sheet
// whether or not a beam could be drawn.
PageFigure& beamView(FigurePage& page, FigureOutput output, std::string file, int lineWidth, const BeamSheet& sheet,
                     BeamLoadNaming naming, const ReactionFigureInput& input, const FigureRecords& records,
                     PrintFrame frame) {
    PageFigure& f = page.figures.emplace_back();
    const bool built = BuildLoadedBeam(f.model, input, naming, 0, output,
                                       {sheet.left, sheet.top, sheet.right, sheet.bottom}, records,
                                       records.si ? 2 : 3);
    f.drawn = output == FigureOutput::Viewer || built;
    f.sheet = {sheet.width, sheet.height};
    f.placement = {1.0, double(sheet.left), double(sheet.top + kBeamRise)};
    f.file = std::move(file);
    f.place = {lineWidth};
    f.frame = std::move(frame);
    return f;
}

// The same for the reaction figures, on the reaction sheet of their kind
// under the caption across; the printed frame keeps the beam in its top part.
void reactionView(FigurePage& page, FigureOutput output, std::string file, int lineWidth, ReactionSheet sheet,
                  BeamLoadNaming naming, const ReactionFigureInput& input, const FigureRecords& records,
                  int frameLines) {
    PageFigure& f = page.figures.emplace_back(
        ReactionView(input, sheet, naming, kAcross, output, records));
    f.drawn = output == FigureOutput::Viewer || !f.model.Primitives().empty();
    f.file = std::move(file);
    f.place = {lineWidth};
    f.frame = PrintFrame{0, kFrameColumn, kFrameColumns, frameLines, kAcross, f.frame.fit};
}

// A model built on the viewer's sheet by build(model, caption), on a figure
// line; the viewer writes its sheet whatever it holds, the printed page
// draws it when it holds anything.
template <typename Build>
PageFigure& sheetView(FigurePage& page, FigureOutput output, std::string file, int lineWidth, SheetSize sheet,
                      PrintFrame frame, Build build) {
    PageFigure& f = page.figures.emplace_back();
    const bool viewer = output == FigureOutput::Viewer;
    build(f.model, viewer);
    f.drawn = viewer || !f.model.Primitives().empty();
    f.sheet = sheet;
    f.file = std::move(file);
    f.place = {lineWidth};
    f.frame = std::move(frame);
    return f;
}

std::string caseFile(const char* prefix, int a, int b, int c, int d, int e, int g) {
    char name[96];
    std::snprintf(name, sizeof name, "%s_%d_%d_%d_%d_%d_%d.dxf", prefix, a, b, c, d, e, g);
    return name;
}

PrintFrame frameAt(int line, int height, const char* caption, FrameFit fit) {
    return {line, kFrameColumn, kFrameColumns, height, caption, fit};
}

// The run of a diagram's lines in its beam's model units, the beam's ends
// at left and right of the diagram's model. Its labels may stand out into
// the margin, as the beam's own do; its lines keep to the frame.
ModelRun runUnderBeam(const FigureModel& diagram, double left, double right) {
    ModelRun lines{left, right};
    for (const FigurePrimitive& p : diagram.Primitives()) {
        if (p.kind == PrimitiveKind::Text || p.kind == PrimitiveKind::NumberMark)
            continue;
        for (int i = 0; i < p.count; ++i) {
            const double x = diagram.PointOf(p, i).x;
            lines.left = std::min(lines.left, x);
            lines.right = std::max(lines.right, x);
        }
    }
    if (!(right > left))
        return {};
    const double toBeam = BeamDiagramInput{}.width / (right - left);
    return {(lines.left - left) * toBeam, (lines.right - left) * toBeam};
}

// A diagram stands along its loaded beam, the beam's ends at left and
// right of the diagram's model. In print it is laid along the beam of the
// frame of beamLines above it, and the beam's fit holds what the diagram
// draws past the beam's ends (its axis runs on to its arrow), so that both
// stay in their frames at one scale; a beam that could not be drawn leaves
// it fitted alone. The viewer fits each file by all it draws: both files
// run across alike.
void alignUnderBeam(PageFigure& diagram, FigureOutput output, PageFigure& beam, int beamLines, double left,
                    double right) {
    if (output == FigureOutput::Viewer) {
        ShareRunAcross(diagram, beam);
        return;
    }
    if (!beam.drawn || beam.model.Primitives().empty())
        return;
    const ModelRun held = runUnderBeam(diagram.model, left, right);
    beam.frame.heldRun = held;
    diagram.frame.fit = FrameFit::UnderBeam;
    diagram.beamAbove = {std::make_shared<const FigureModel>(beam.model), beamLines,
                         double(BeamDiagramInput{}.width), left, right, held};
}

} // namespace

// The segment loaded by the main girders' reactions over its force diagram,
// each on a figure line of 9; printed in frames of 8 and 6 lines.
void GirderSupportCasePage(FigurePage& page, const content::FigureRequest& request, int, FigureOutput output,
                           const FigureRecords& records) {
    if (records.supportResults == nullptr || records.shape == nullptr)
        return;
    captionAfterFigures(page);
    constexpr int kCheck = kCheckGirderSupport;
    constexpr int kWidth = 9;
    constexpr BeamSheet kSheet{900, 530, 200, 80, 790, 500};
    const content::SupportCaseNumbers numbers = content::NumbersOf<content::SupportCaseNumbers>(request);
    const int effect = numbers.effect;
    const int direction = numbers.direction;
    const int record = numbers.record;
    auto own = std::make_unique<SGirderSupportCase>();
    const content::GirderSupportCase c = content::GirderSupportCaseIn(
        *records.supportResults, records.shape->pilePos[0], effect, direction, record, *own);

    const GirderSupportBeam beam = GirderSupportBeamOf(*records.shape, records.overhangBeam, c.segment);
    ReactionFigureInput input;
    input.code = beam.code;
    input.n = std::min(beam.n, kMaxBeamDiagramSpans);
    std::copy_n(beam.spans, input.n, input.spans);
    input.pointLoads = true;
    input.loadCount = GirderSupportLoads(c.data->forceRows, c.rows, beam, input.loads);
    input.supportMarks = true;
    input.fixedRightEnd = beam.fixedRightEnd;
    char name[96];
    std::snprintf(name, sizeof name, "msketaloaddisp_%d_%d_%d_%d_%d_%d.dxf", kCheck, effect, direction, record,
                  c.segment, c.rows);
    beamView(page, output, name, kWidth, kSheet, BeamLoadNaming::Valued, input, records,
             frameAt(0, 8, "", FrameFit::Beam));

    std::snprintf(name, sizeof name, "msketadanmendisp_%d_%d_%d_%d_%d_%d_%d.dxf", kCheck, effect, direction, record,
                  c.segment, c.rows, beam.code);
    bool drawn = false;
    PageFigure& force = sheetView(page, output, name, kWidth, {900, 530}, frameAt(8, 6, kAcross, FrameFit::Sheet),
                                  [&](FigureModel& m, bool caption) {
                                      const GirderSupportDiagramInput in{.rows = c.data->forceRows,
                                                                         .rowCount = c.rows,
                                                                         .forceKind = effect,
                                                                         .segment = c.segment,
                                                                         .beamCode = beam.code,
                                                                         .caption = caption,
                                                                         .valueDecimals = records.si ? 2 : 3};
                                      drawn = BuildGirderSupportDiagram(m, *records.shape, in);
                                  });
    // No diagram, no file; the line still names it.
    force.drawn = drawn;
    alignUnderBeam(force, output, page.figures[0], 8, kSupportDiagramLeft, kSupportDiagramRight);
}

// A floor-system case: its loading and its section-force curve, on figure
// lines of 8; printed in frames of 8 lines, captioned under the curve.
void FloorLiveCasePage(FigurePage& page, const content::FigureRequest& request, int, FigureOutput output,
                       const FigureRecords& records) {
    const FloorLiveCaseFigure f = FloorLiveCaseFigureOf(request, records.floor);
    if (f.record == nullptr || records.shape == nullptr)
        return;
    captionAfterFigures(page);
    constexpr int kWidth = 8;
    const SFloorCaseRecord& record = *f.record;
    const auto name = [&](const char* prefix) {
        return caseFile(prefix, records.check, f.effect, f.direction, f.kind, f.member, f.listingKind);
    };
    beamView(page, output, name("msyukaloaddisp"), kWidth, {900, 450, 200, 30, 790, 450}, BeamLoadNaming::Valued,
             FloorLiveLoadInput(*records.shape, records.loadConditions, record, f.listingKind, f.direction), records,
             frameAt(0, 8, "", FrameFit::Beam));
    PageFigure& force = sheetView(page, output, name("msyukadanmendisp"), kWidth, {900, 450},
                                  frameAt(8, 8, kAcross, FrameFit::Sheet), [&](FigureModel& m, bool caption) {
                                      BuildLiveSectionForce(m, *records.shape, records.si, record, f.listingKind,
                                                            f.effect, f.direction, caption);
                                  });
    alignUnderBeam(force, output, page.figures[0], 8, kFloorLiveForceArea.left, kFloorLiveForceArea.right);
}

// A live-load case of the main girder: the loads across that give its
// reaction (on a figure line of 12), its loading along the girder or its
// section-force curve (lines of 8); printed in the request's lines less the
// caption's.
void GirderLivePage(FigurePage& page, const content::FigureRequest& request, int lines, FigureOutput output,
                    const FigureRecords& records) {
    const GirderLiveFigure g = GirderLiveFigureOf(request, records.girder);
    if (g.record == nullptr || records.shape == nullptr)
        return;
    captionAfterFigures(page);
    const SGirderCaseRecord& record = *g.record;
    const auto name = [&](const char* prefix) {
        return caseFile(prefix, records.check, g.effect, g.direction, listing_kind::recordOf(g.listingKind), g.member,
                        g.listingKind);
    };
    switch (request.figure) {
    case ContentFigure::GirderLiveReaction:
        reactionView(page, output, name("msshuantidisp"), 12, ReactionSheet::Tall, BeamLoadNaming::Valued,
                     GirderLiveReactionInput(*records.shape, records.loadConditions, record, g.listingKind,
                                             g.direction),
                     records, std::max(lines - 2, 1));
        return;
    case ContentFigure::GirderLiveLoadAlong: {
        PageFigure& beam = beamView(
            page, output, name("mssyuloaddisp"), 8, {1100, 480, 200, 30, 800, 450}, BeamLoadNaming::Valued,
            GirderLiveLoadInput(*records.shape, records.loadConditions, record, g.listingKind, g.direction), records,
            frameAt(0, std::max(lines, 1), "", FrameFit::Beam));
        // Its diagram follows in the next block, in a file of its own: the
        // viewer's sheets run across alike, the printed beam holds the
        // diagram's run as the diagram's block lays it along this beam.
        const bool viewer = output == FigureOutput::Viewer;
        PageFigure diagram;
        diagram.sheet = {1100, 480};
        BuildGirderDirLiveSectionForce(diagram.model, *records.shape, records.si, record, g.listingKind, g.effect,
                                       g.direction, viewer);
        if (viewer)
            ShareRunAcross(beam, diagram);
        else
            beam.frame.heldRun = runUnderBeam(diagram.model, kLiveForceArea.left, kLiveForceArea.right);
        return;
    }
    default: {
        PageFigure& force = sheetView(page, output, name("mssyudanmendisp"), 8, {1100, 480},
                                      frameAt(0, std::max(lines - 1, 1), kAlong, FrameFit::Sheet),
                                      [&](FigureModel& m, bool caption) {
                                          BuildGirderDirLiveSectionForce(m, *records.shape, records.si, record,
                                                                         g.listingKind, g.effect, g.direction,
                                                                         caption);
                                      });
        // The loading stands in the block before, in a frame a line
        // shorter than this block: the diagram is laid along that beam.
        PageFigure beam;
        beam.drawn = BuildLoadedBeam(
            beam.model,
            GirderLiveLoadInput(*records.shape, records.loadConditions, record, g.listingKind, g.direction),
            BeamLoadNaming::Valued, 0, output, {200, 30, 800, 450}, records, records.si ? 2 : 3);
        beam.sheet = {1100, 480};
        beam.placement = {1.0, 200.0, double(30 + kBeamRise)};
        alignUnderBeam(force, output, beam, std::max(lines - 1, 1), kLiveForceArea.left, kLiveForceArea.right);
        return;
    }
    }
}

namespace {

// The arbitrary-load figures of a member, named by check, case, member and
// load part.
std::string freeFile(const char* stem, const FreeLoadFigure& f) {
    char name[96];
    std::snprintf(name, sizeof name, "%s_%d_%d_%d_%d.dxf", stem, f.check, f.effect, f.member, f.part);
    return name;
}

constexpr int kFreePairWidth = 8;

} // namespace

// A floor member's loading and its moment or shear curve.
void FreeLoadAcrossPage(FigurePage& page, const content::FigureRequest& request, int, FigureOutput output,
                        const FigureRecords& records) {
    const FreeLoadFigure f = FreeLoadFigureOf(request);
    const SFloorFreeLoadBlock* block = f.floorBlock(records.floor);
    if (block == nullptr || records.shape == nullptr)
        return;
    captionAfterFigures(page);
    beamView(page, output, freeFile("msyukafreedisp", f), kFreePairWidth, {1000, 450, 200, 40, 790, 410},
             BeamLoadNaming::Arbitrary, FloorFreeLoadInput(*records.shape, *block, f.part), records,
             frameAt(0, 8, "", FrameFit::Beam));
    PageFigure& force = sheetView(page, output, freeFile("msyukafreedanmen", f), kFreePairWidth, {1000, 450},
                                  frameAt(8, 8, kAcross, FrameFit::Sheet), [&](FigureModel& m, bool caption) {
                                      BuildFreeSectionForce(m, *records.shape, records.si, *block, f.part, f.effect,
                                                            caption);
                                  });
    alignUnderBeam(force, output, page.figures[0], 8, kFreeForceArea.left, kFreeForceArea.right);
}

// The loading across the girders that makes the largest girder reaction.
void FreeLoadReactionPage(FigurePage& page, const content::FigureRequest& request, int lines, FigureOutput output,
                          const FigureRecords& records) {
    const FreeLoadFigure f = FreeLoadFigureOf(request);
    const SGirderFreeLoadResult* block = f.girderBlock(records.girder);
    if (block == nullptr || records.shape == nullptr)
        return;
    captionAfterFigures(page);
    reactionView(page, output, freeFile("mssyuantifreedisp", f), 10, ReactionSheet::GirderFreeLoads,
                 BeamLoadNaming::Arbitrary, GirderFreeReactionInput(*records.shape, *block, f.part), records, lines);
}

// The main girder's loading and its moment or shear curve.
void FreeLoadAlongPage(FigurePage& page, const content::FigureRequest& request, int, FigureOutput output,
                       const FigureRecords& records) {
    const FreeLoadFigure f = FreeLoadFigureOf(request);
    const SGirderFreeLoadResult* block = f.girderBlock(records.girder);
    if (block == nullptr || records.shape == nullptr)
        return;
    captionAfterFigures(page);
    beamView(page, output, freeFile("mssyufreedisp", f), kFreePairWidth, {900, 480, 200, 30, 790, 450},
             BeamLoadNaming::Arbitrary, GirderFreeLoadInput(*records.shape, *block, f.part), records,
             frameAt(0, 8, "", FrameFit::Beam));
    PageFigure& force = sheetView(page, output, freeFile("mssyufreedanmendisp", f), kFreePairWidth, {900, 480},
                                  frameAt(8, 8, kAlong, FrameFit::Sheet), [&](FigureModel& m, bool) {
                                      BuildGirderDirFreeSectionForce(m, *records.shape, records.si, *block, f.part,
                                                                     f.effect);
                                  });
    alignUnderBeam(force, output, page.figures[0], 8, kGirderFreeForceArea.left, kGirderFreeForceArea.right);
}

} // namespace halvane::figure
