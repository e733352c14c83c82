#include "content/figures/ReactionFigurePages.h"

#include "content/blocks/Blocks.h"
#include "content/figures/BeamDiagramFigure.h"
#include "content/figures/ReactionFigureInputs.h"
#include "content/sections/GirderSupportContent.h"
#include "content/sections/PileReactionContent.h"
#include "content/sections/ReactionCaseView.h"
#include "content/sections/ReactionContent.h"
#include "data/CommonRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <cstdio>
#include <string>

namespace halvane::figure {

namespace {

// The viewer's sheet of a reaction figure: 900 wide and height high, the
// beam running across the area from left to right 50 above its top, the
// caption centred under the area's width at captionY, or lower, under an
// influence line or support numbers that hang further.
struct SheetArea {
    int height;
    int left;
    int top;
    int right;
    int bottom;
    int captionY;
};
constexpr int kSheetWidth = 900;
constexpr int kReactionBeamRise = 50;
// The dead loads across and along the girders; the live loads across all
// girders; the loads on the pile line and along the governing girder; the
// arbitrary loads across the girders. A caption starts under the area's
// top, and so under the support numbers that hang from the beam 50 above
// it.
constexpr SheetArea kSheets[] = {
    {530, 200, 80, 790, 500, 80},    // ReactionSheet::DeadLoads
    {520, 200, 50, 790, 470, 50},    // ReactionSheet::AcrossGirders
    {730, 200, 280, 790, 660, 60},   // ReactionSheet::Tall
    {530, 200, 80, 790, 460, 80},    // ReactionSheet::FreeLoads
    {530, 200, 80, 790, 460, 80},    // ReactionSheet::GirderFreeLoads
};

// The printed beam takes at most nine spans; a longer one is left out of
// the printed page.
constexpr int kMaxPrintedSpans = 9;

constexpr const char* kAcrossCaption = "主桁直角方向";
constexpr const char* kAlongCaption = "主桁方向";

// A reaction view on the page under file, printed in frame (the view's fit
// kept).
PageFigure& addReactionFigure(FigurePage& page, PageFigure view, std::string file, PrintFrame frame) {
    PageFigure& f = page.figures.emplace_back(std::move(view));
    f.file = std::move(file);
    frame.fit = f.frame.fit;
    f.frame = std::move(frame);
    return f;
}

// The printed frame of a reaction figure of lines lines that shows loads
// loads: wider and further left the more loads it shows. Its caption stands
// under it.
PrintFrame loadsFrame(int loads, int lines, const char* caption) {
    struct Box {
        int upTo;
        int column;
        int width;
    };
    static constexpr Box kBoxes[] = {{6, 12, 35}, {15, 10, 50}, {20, 10, 70}, {INT_MAX, 8, 90}};
    const Box& box = *std::find_if(std::begin(kBoxes), std::end(kBoxes), [&](const Box& b) { return loads <= b.upTo; });
    PrintFrame frame{0, box.column, box.width, lines, caption, FrameFit::Reaction, {}, 0.0, 0.0};
    frame.yieldsToCaption = true;
    return frame;
}

// The pile-line figures stand one line under their heading in a frame of
// thirteen lines at column 12.
PrintFrame pileFrame() {
    PrintFrame frame{1, 12, 35, 13, kAcrossCaption, FrameFit::Reaction, {}, 0.0, 0.0};
    frame.yieldsToCaption = true;
    return frame;
}

std::string caseFileName(const char* pattern, int a, int b, int c, int d = 0, int e = 0, int f = 0) {
    char name[96];
    std::snprintf(name, sizeof name, pattern, a, b, c, d, e, f);
    return name;
}

} // namespace

bool BuildLoadedBeam(FigureModel& model, const ReactionFigureInput& input, BeamLoadNaming naming, int loadSymbol,
                     FigureOutput output, BeamArea area, const FigureRecords& records, int valueDecimals) {
    model.Clear();
    const bool viewer = output == FigureOutput::Viewer;
    if (input.n <= 0 || (!viewer && input.n > kMaxPrintedSpans))
        return false;
    // The figure draws the loads' positions to three decimals.
    SBeamLoad loads[kMaxBeamLoads];
    const int loadCount = BoundBeamLoadCount(input.loadCount);
    std::copy_n(input.loads, loadCount, loads);
    for (int i = 0; i < loadCount; ++i) {
        loads[i].start = RoundToDecimals(loads[i].start, 3);
        loads[i].end = RoundToDecimals(loads[i].end, 3);
    }
    BeamDiagramInput in;
    in.naming = naming;
    in.code = input.code;
    in.n = input.n;
    in.spans = input.spans;
    in.loads = loads;
    in.loadCount = loadCount;
    in.pointLoads = input.pointLoads;
    in.supportMarks = input.supportMarks;
    in.fixedRightEnd = input.fixedRightEnd;
    in.pileCount = records.shape != nullptr ? records.shape->pileCount : 0;
    in.valueDecimals = valueDecimals > 0 ? valueDecimals : records.si ? 2 : 3;
    if (viewer) {
        in.namedByIntensity = true;
        in.width = area.right - area.left;
        in.wallBelow = kReactionBeamRise;
        in.wallAbove = area.bottom - area.top - kReactionBeamRise;
    } else {
        in.loadSymbol = loadSymbol;
    }
    BeamDiagramPlan plan;
    if (!BuildBeamDiagram(model, plan, in))
        return false;
    if (input.influence)
        AddBeamInfluence(model, plan, input.spans, UsesCodedInfluenceLine(input.code, naming), input.influenceCode);
    return true;
}

PageFigure ReactionView(const ReactionFigureInput& input, ReactionSheet sheet, BeamLoadNaming naming,
                        const char* caption, FigureOutput output, const FigureRecords& records, int loadSymbol,
                        int valueDecimals) {
    const SheetArea& area = kSheets[static_cast<int>(sheet)];
    PageFigure f;
    (void)BuildLoadedBeam(f.model, input, naming, loadSymbol, output, {area.left, area.top, area.right, area.bottom},
                          records, valueDecimals);
    f.sheet = {kSheetWidth, area.height};
    f.placement = {1.0, static_cast<double>(area.left), static_cast<double>(area.top + kReactionBeamRise)};
    f.sheetCaption = caption;
    f.sheetCaptionAt = {area.left, area.right, area.captionY};
    f.frame.caption = caption;
    // The figures along a girder and on the pile line are cut to a
    // reaction figure's height; where one has an influence line with loads
    // on it, the line keeps room.
    const bool across = sheet == ReactionSheet::DeadLoads || sheet == ReactionSheet::AcrossGirders;
    f.frame.fit = across                                   ? FrameFit::Beam
                  : input.influence && input.loadCount > 0 ? FrameFit::ReactionLine
                                                           : FrameFit::Reaction;
    return f;
}

// The viewer's chart of two cells of ten rows, then a blank line; printed
// at columns 12 and 55 in frames of eight lines. The girder support's dead
// load along the girder covers its first span and overhang only, unless the
// adjacent span is part of its calculation.
void DeadLoadPairPage(FigurePage& page, const content::FigureRequest& request, int, FigureOutput output,
                      const FigureRecords& records) {
    const int check = request.check;
    const int part = content::NumbersOf<content::DeadLoadNumbers>(request).part;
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
    PageFigure& a = addReactionFigure(
        page, ReactionView(across, ReactionSheet::DeadLoads, BeamLoadNaming::Valued, kAcrossCaption, output, records),
        name("ketadeadloaddisppara"),
        {0, 12, kColumns, kFrameLines, printCaptions ? kAcrossCaption : "", FrameFit::Beam, {}, 0.0, 0.0});
    a.place = {0, 0, 0, kNoSpan, kRows - 1};

    const bool wholeGirder = records.check == kCheckIntermediatePile || records.adjacentSpan;
    const ReactionFigureInput along = DeadLoadAlongInput(*records.shape, wholeGirder, values.alongValue);
    PageFigure& b = addReactionFigure(page,
                                      ReactionView(along, ReactionSheet::DeadLoads, BeamLoadNaming::Valued,
                                                   kAlongCaption, output, records, values.alongSymbol),
                                      name("ketadeadloaddispangl"),
                                      {0, 55, kColumns, kFrameLines, printCaptions ? kAlongCaption : "",
                                       FrameFit::Beam, {}, 0.0, 0.0});
    b.place = {0, 1, 0, kNoSpan, kRows - 1};
}

// On a figure line 12 wide; printed in a frame of thirteen lines at column
// 12, captioned below.
void PileDeadInfluencePage(FigurePage& page, const content::FigureRequest& request, int, FigureOutput output,
                           const FigureRecords& records) {
    const bool misc = static_cast<content::PileDeadPart>(content::NumbersOf<content::DeadLoadNumbers>(request).part) ==
                      content::PileDeadPart::MiscAndGirders;
    char file[48];
    std::snprintf(file, sizeof file, misc ? "cyuantidispf_%d.dxf" : "cyuantidisps_%d.dxf", kCheckIntermediatePile);
    page.captionsInPageFont = true;
    const ReactionFigureInput input =
        PileDeadReactionInput(*records.pileDeadReaction, *records.shape, records.overhangBeam, misc);
    PageFigure& f = addReactionFigure(
        page, ReactionView(input, ReactionSheet::Tall, BeamLoadNaming::PileReaction, kAcrossCaption, output, records),
        file, {0, 12, 35, 13, kAcrossCaption, FrameFit::Reaction, {}, 0.0, 0.0});
    f.place = {12};
}

} // namespace halvane::figure

namespace halvane::figure {

// On a figure line 9 wide; printed in eight lines, as wide as its loads
// need. The second part of an L load keeps its loads across in the record
// of the next direction. A case the records lack draws the bare girders in
// the viewer and nothing in print.
void LiveReactionInfluencePage(FigurePage& page, const content::FigureRequest& request, int, FigureOutput output,
                               const FigureRecords& records) {
    page.captionsInPageFont = true;
    const ReactionFigureCase f = ReactionFigureCaseOf(request);
    const int across = std::clamp(f.direction + f.part, 0, kLoadingDirectionCount - 1);
    std::string file = f.check == kCheckGirderSupport
                           ? caseFileName("ketalifeloaddisppara_%d_%d_%d_%d.dxf", f.check, f.effect, across, f.kind)
                           : caseFileName("ketalifeloaddisppara_%d_%d_%d.dxf", f.check, across, f.kind);
    ReactionCaseView v;
    const bool known =
        ReactionCaseViewOf(*records.supportResults, *records.pileResults, f.check, f.effect, across, f.kind, v);
    constexpr int kFrameLines = 8;
    const ReactionFigureInput input =
        LiveReactionInfluenceInput(*records.shape, records.sheet.crawlerLines, known ? v.acrossPositions : nullptr,
                                   known ? v.acrossValues : nullptr, f.kind, f.direction);
    PageFigure& figure = addReactionFigure(
        page,
        ReactionView(output == FigureOutput::Print && !known ? ReactionFigureInput{} : input,
                     ReactionSheet::AcrossGirders, BeamLoadNaming::Valued, kAcrossCaption, output, records),
        std::move(file), loadsFrame(known ? CountInfluenceValues(v.acrossValues) : 1, kFrameLines, kAcrossCaption));
    figure.place = {9};
}

// On a figure line 12 wide, named whether or not the girder's spans fit an
// influence line (no file then); printed in the request's lines, as wide
// as its loads need. A case the records lack draws nothing.
void LiveReactionAlongPage(FigurePage& page, const content::FigureRequest& request, int lines, FigureOutput output,
                           const FigureRecords& records) {
    page.captionsInPageFont = true;
    const ReactionFigureCase f = ReactionFigureCaseOf(request);
    ReactionCaseView v;
    if (!ReactionCaseViewOf(*records.supportResults, *records.pileResults, f.check, f.effect, f.direction, f.kind,
                            v))
        return;
    std::string file = caseFileName(f.check == kCheckGirderSupport ? "ketalifeloaddispangl1_%d_%d_%d_%d_%d_%d.dxf"
                                                                   : "ketalifeloaddispangl2_%d_%d_%d_%d_%d_%d.dxf",
                                    f.check, f.effect, f.direction, f.kind, f.part, f.kind);
    // The print reads the second part for any part but the first.
    const int printedPart = std::clamp(f.part, 0, 1);
    const int part = output == FigureOutput::Viewer ? f.part : printedPart;
    const ReactionFigureInput input =
        NthGirderLiveLoadInput(*records.shape, records.loadConditions, v.spanPresent, v.alongRows, kAlongRowCapacity,
                               v.counts, f.kind, f.direction, part, v.supportCase);
    PageFigure& figure = addReactionFigure(
        page, ReactionView(input, ReactionSheet::Tall, BeamLoadNaming::Valued, kAlongCaption, output, records),
        std::move(file), loadsFrame(v.loadCount[printedPart], lines, kAlongCaption));
    figure.drawn = input.influenceCode != 0;
    figure.place = {12};
}

// On a figure line 12 wide; printed one line under the heading.
void PileReactionLivePage(FigurePage& page, const content::FigureRequest& request, int, FigureOutput output,
                          const FigureRecords& records) {
    page.captionsInPageFont = true;
    const ReactionFigureCase f = ReactionFigureCaseOf(request);
    if (f.direction < 0 || f.direction >= kLoadingDirectionCount || f.kind < 0 || f.kind >= kLiveLoadKindCount)
        return;
    const SPileReactionCase& record = records.pileResults->cases[f.direction][f.kind];
    const ReactionFigureInput input = PileReactionCaseInput(*records.shape, records.overhangBeam, record, f.kind);
    PageFigure& figure = addReactionFigure(
        page, ReactionView(input, ReactionSheet::Tall, BeamLoadNaming::PileReaction, kAcrossCaption, output, records),
        caseFileName("cyuantidisp_%d_%d_%d.dxf", f.check, f.direction, f.kind), pileFrame());
    figure.place = {12};
}

} // namespace halvane::figure

namespace halvane::figure {

// The group's load list beside the figure, at its column from the block's
// first line; the figure on a figure line 9 wide, printed in eight lines at
// column 12. A group the records lack draws neither.
void FreeReactionInfluencePage(FigurePage& page, const content::FigureRequest& request, int, FigureOutput output,
                               const FigureRecords& records) {
    const ReactionFigureCase f = ReactionFigureCaseOf(request);
    ReactionFreeView v;
    if (!ReactionFreeViewOf(*records.supportResults, *records.pileResults, f.check, f.effect, f.group, v))
        return;
    page.captionsInPageFont = true;
    page.hasTable = true;
    page.table = FreeLoadListTable(*records.supportResults, *records.pileResults, f.check, f.effect, f.group);
    page.tableColumn = kFreeLoadListColumn;
    const ReactionFigureInput input = FreeReactionInfluenceInput(*records.shape, v.positions, v.values, f.group, f.rows);
    PrintFrame frame{0, 12, 35, 8, kAcrossCaption, FrameFit::Beam, {}, 0.0, 0.0};
    frame.yieldsToCaption = true;
    PageFigure& figure = addReactionFigure(
        page, ReactionView(input, ReactionSheet::DeadLoads, BeamLoadNaming::Arbitrary, kAcrossCaption, output, records),
        caseFileName("ketafreeloaddisppara_%d_%d_%d.dxf", f.check, f.group, f.rows), frame);
    figure.place = {9};
}

// The governing girder along its spans with one group of its arbitrary
// loads, on a figure line as wide as the group needs, named whether or not
// the spans fit an influence line (no file then); printed at column 10 in
// the request's lines. A girder or group the records lack draws nothing.
void FreeReactionAlongPage(FigurePage& page, const content::FigureRequest& request, int lines, FigureOutput output,
                           const FigureRecords& records) {
    const ReactionFigureCase f = ReactionFigureCaseOf(request);
    ReactionFreeView v;
    if (f.girder < 0 || f.girder >= kMaxGirders ||
        !ReactionFreeViewOf(*records.supportResults, *records.pileResults, f.check, f.effect, f.group, v))
        return;
    page.captionsInPageFont = true;
    const bool support = f.check == kCheckGirderSupport;
    std::string file = support ? caseFileName("ketafreeloaddispangl_%d_%d_%d_%d.dxf", f.check, f.effect, f.girder,
                                              f.group)
                               : caseFileName("ketafreeloaddispangl_%d_%d_%d.dxf", f.check, f.girder, f.group);
    const ReactionFigureInput input = NthGirderFreeLoadInput(*records.shape, v.spanPresent, v.entries[f.girder],
                                                             f.group, v.entryCount[f.girder], v.supportCase);
    PrintFrame frame{0, 10, 35, lines, kAlongCaption, FrameFit::Reaction, {}, 0.0, 0.0};
    frame.yieldsToCaption = true;
    PageFigure& figure = addReactionFigure(
        page, ReactionView(input, ReactionSheet::FreeLoads, BeamLoadNaming::Arbitrary, kAlongCaption, output, records),
        std::move(file), frame);
    figure.drawn = input.influenceCode != 0;
    constexpr int kWidths[2][kFreeLoadTypeCount] = {{11, 12, 11, 9}, {12, 12, 11, 10}};
    figure.place = {kWidths[support ? 0 : 1][f.group]};
}

// On a figure line 11 wide; printed one line under the heading.
void PileReactionFreePage(FigurePage& page, const content::FigureRequest& request, int, FigureOutput output,
                          const FigureRecords& records) {
    const ReactionFigureCase f = ReactionFigureCaseOf(request);
    if (f.group < 0 || f.group >= kPileFreeLoadTypeCount)
        return;
    page.captionsInPageFont = true;
    const ReactionFigureInput input =
        PileFreeReactionInput(*records.shape, records.overhangBeam, records.pileResults->freeLoads, f.group);
    PageFigure& figure = addReactionFigure(page,
                                           ReactionView(input, ReactionSheet::FreeLoads, BeamLoadNaming::PileReaction,
                                                        kAcrossCaption, output, records),
                                           caseFileName("cyuantifreedisp_%d_%d.dxf", f.check, f.group, 0), pileFrame());
    figure.place = {11};
}

} // namespace halvane::figure
