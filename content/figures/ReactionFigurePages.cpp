#include "content/figures/ReactionFigurePages.h"

#include "content/blocks/Blocks.h"
#include "content/figures/BeamDiagramFigure.h"
#include "content/figures/ReactionFigureInputs.h"
#include "content/sections/GirderSupportContent.h"
#include "content/sections/PileReactionContent.h"
#include "data/CommonRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace halvane::figure {

namespace {

// The viewer's sheet of a reaction figure: 900 wide and height high, the
// beam running across the area from left to right 50 above its top, the
// caption centred under the area's width at captionY.
struct ReactionSheet {
    int height;
    int left;
    int top;
    int right;
    int bottom;
    int captionY;
};
constexpr int kSheetWidth = 900;
constexpr int kBeamRise = 50;
// The dead loads across and along the girders; the loads on the pile line.
constexpr ReactionSheet kDeadLoadSheet{530, 200, 80, 790, 500, 80};
constexpr ReactionSheet kPileSheet{730, 200, 280, 790, 660, 60};

// The printed beam takes at most nine spans; a longer one is left out of
// the printed page.
constexpr int kMaxPrintedSpans = 9;

constexpr const char* kAcrossCaption = "主桁直角方向";
constexpr const char* kAlongCaption = "主桁方向";

// What the outputs name differently: the viewer names a uniform valued
// load by its marker intensity, the print by its symbol.
struct BeamLook {
    BeamLoadNaming naming = BeamLoadNaming::Valued;
    int loadSymbol = 0;
};

// The loaded beam of input with its influence line, as output draws it on
// sheet; false when there is no beam to draw. The loads' positions count to
// three decimals, as both outputs have always drawn them.
bool buildReactionBeam(FigureModel& model, const ReactionFigureInput& input, BeamLook look, FigureOutput output,
                       const ReactionSheet& sheet, const FigureRecords& records) {
    const bool viewer = output == FigureOutput::Viewer;
    if (!viewer && input.n > kMaxPrintedSpans)
        return false;
    SBeamLoad loads[kMaxBeamLoads];
    std::copy_n(input.loads, kMaxBeamLoads, loads);
    const int loadCount = BoundBeamLoadCount(input.loadCount);
    for (int i = 0; i < loadCount; ++i) {
        loads[i].start = RoundToDecimals(loads[i].start, 3);
        loads[i].end = RoundToDecimals(loads[i].end, 3);
    }
    BeamDiagramInput in;
    in.naming = look.naming;
    in.code = input.code;
    in.n = input.n;
    in.spans = input.spans;
    in.loads = loads;
    in.loadCount = loadCount;
    in.pointLoads = input.pointLoads;
    in.supportMarks = input.supportMarks;
    in.fixedRightEnd = input.fixedRightEnd;
    if (viewer) {
        in.namedByIntensity = true;
        in.width = sheet.right - sheet.left;
        in.wallBelow = kBeamRise;
        in.wallAbove = sheet.bottom - sheet.top - kBeamRise;
    } else {
        in.loadSymbol = look.loadSymbol;
    }
    in.pileCount = records.shape->pileCount;
    BeamDiagramPlan plan;
    if (!BuildBeamDiagram(model, plan, in))
        return false;
    if (input.influence)
        AddBeamInfluence(model, plan, input.spans, UsesCodedInfluenceLine(input.code, look.naming),
                         input.influenceCode);
    return true;
}

// A reaction figure of input: the beam on its viewer's sheet with the
// caption set above it first, and its printed frame.
PageFigure& addReactionFigure(FigurePage& page, const ReactionFigureInput& input, BeamLook look, FigureOutput output,
                              const ReactionSheet& sheet, const FigureRecords& records, std::string file,
                              const char* caption, PrintFrame frame) {
    PageFigure& f = page.figures.emplace_back();
    (void)buildReactionBeam(f.model, input, look, output, sheet, records);
    f.sheet = {kSheetWidth, sheet.height};
    f.placement = {1.0, static_cast<double>(sheet.left), static_cast<double>(sheet.top + kBeamRise)};
    f.sheetCaption = caption;
    f.sheetCaptionAt = {sheet.left, sheet.right, sheet.captionY, true};
    f.file = std::move(file);
    f.frame = std::move(frame);
    return f;
}

// A reaction figure's printed fit: its influence line, where it has one
// with loads on it, keeps room in the frame.
FrameFit reactionFit(const ReactionFigureInput& input) {
    return input.influence && input.loadCount > 0 ? FrameFit::ReactionLine : FrameFit::Reaction;
}

} // namespace

// The viewer's chart of two cells of ten rows, then a blank line; printed
// at columns 12 and 55 in frames of eight lines. The girder support's dead
// load along the girder covers its first span and overhang only, unless the
// adjacent span is part of its calculation.
void DeadLoadPairPage(FigurePage& page, const content::FigureRequest& request, int, FigureOutput output,
                      const FigureRecords& records) {
    const int check = request.args[0];
    const int part = request.args[1];
    const SSupportDeadLoads& loads =
        check == kCheckIntermediatePile ? *records.pileDeadLoads : *records.supportDeadLoads;
    const DeadLoadPairValues values = DeadLoadPairOf(part, loads);
    static constexpr const char* kSuffixes[] = {"z", "s", "tesuri"};
    const char* suffix = kSuffixes[part == 0 ? 0 : part == 2 ? 2 : 1];
    constexpr int kRows = 10;
    constexpr int kNoSpan = -1;
    constexpr int kColumns = 35;
    constexpr int kFrameLines = 8;
    page.chart = true;
    page.viewerChart.widths = {45, 45};
    page.viewerChart.rows = kRows;
    page.viewerChart.margin = 6;
    page.viewerChart.blankLineAfter = true;
    page.captionsInPageFont = true;
    // The printed miscellaneous loads stand uncaptioned under their heading.
    const bool printCaptions = static_cast<content::DeadLoadPart>(part) != content::DeadLoadPart::Misc;
    const auto name = [&](const char* stem) {
        char text[64];
        std::snprintf(text, sizeof text, "%s%s%d.dxf", stem, suffix, check);
        return std::string(text);
    };

    const ReactionFigureInput across =
        DeadLoadAcrossInput(*records.shape, *records.handrail, values.acrossValue, values.acrossMode);
    PageFigure& a = addReactionFigure(page, across, {}, output, kDeadLoadSheet, records,
                                      name("ketadeadloaddisppara"), kAcrossCaption,
                                      {0, 12, kColumns, kFrameLines, printCaptions ? kAcrossCaption : "",
                                       FrameFit::Beam, {}, 0.0, 0.0});
    a.place = {0, 0, 0, kNoSpan, kRows - 1};

    const bool wholeGirder = records.check == kCheckIntermediatePile || records.adjacentSpan;
    const ReactionFigureInput along = DeadLoadAlongInput(*records.shape, wholeGirder, values.alongValue);
    PageFigure& b = addReactionFigure(page, along, {BeamLoadNaming::Valued, values.alongSymbol}, output,
                                      kDeadLoadSheet, records, name("ketadeadloaddispangl"), kAlongCaption,
                                      {0, 55, kColumns, kFrameLines, printCaptions ? kAlongCaption : "",
                                       FrameFit::Beam, {}, 0.0, 0.0});
    b.place = {0, 1, 0, kNoSpan, kRows - 1};
}

// On a figure line 12 wide; printed in a frame of thirteen lines at column
// 12, captioned below.
void PileDeadInfluencePage(FigurePage& page, const content::FigureRequest& request, int, FigureOutput output,
                           const FigureRecords& records) {
    const bool misc = static_cast<content::PileDeadPart>(request.args[0]) == content::PileDeadPart::MiscAndGirders;
    char file[48];
    std::snprintf(file, sizeof file, misc ? "cyuantidispf_%d.dxf" : "cyuantidisps_%d.dxf", kCheckIntermediatePile);
    page.captionsInPageFont = true;
    const ReactionFigureInput input =
        PileDeadReactionInput(*records.pileDeadReaction, *records.shape, records.overhangBeam, misc);
    PageFigure& f = addReactionFigure(page, input, {BeamLoadNaming::PileReaction, 0}, output, kPileSheet, records,
                                      file, kAcrossCaption,
                                      {0, 12, 35, 13, kAcrossCaption, reactionFit(input), {}, 0.0, 0.0});
    f.place = {12};
}

} // namespace halvane::figure
