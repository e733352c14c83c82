/*
 * Turns a request for one of the report's figures into a page: the models of its views, their
 * sheets, file names and places in the viewer and in print. A caller either brings its own records
 * or has them gathered from the project's global data. The kind of figure picks a builder, which
 * appends its views to a freshly reset page, each view drawn at once into the model it owns. The
 * builders fill in the captions for both outputs, and a last pass drops those of the output not
 * asked for. Two finished figures can afterwards be widened to one common run along x.
 */
#include "content/figures/FigurePage.h"

#include "content/blocks/Blocks.h"
#include "content/figures/BeamFigurePages.h"
#include "content/figures/BearingChartFigure.h"
#include "content/figures/CraneFigure.h"
#include "content/figures/ReactionFigurePages.h"
#include "content/figures/SchematicSheet.h"
#include "content/figures/ShapeFigure.h"
#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"
#include "engine/superstructure/EngineFramework.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace halvane::figure {

namespace {

// The run along x of the sheet and of all the model draws on it, in sheet units.
struct Run {
    double left;
    double right;
};

// Starts from the sheet's own edges and widens them to what the model covers, so the result is
// never narrower than the sheet. sheet.width is read as the x of the right edge, not as a distance
// from sheetLeft.
Run runAcross(const PageFigure& f) {
    Run run{double(f.sheetLeft), double(f.sheet.width)};
    // A model without primitives has no extent to measure, so the sheet's edges stand alone.
    if (f.model.Primitives().empty())
        return run;
    const TextBox box = ModelExtent(f.model);
    // Model x becomes sheet x as originX + scale * x: with scale 10 and origin 200, a box from -3
    // to 50 runs from 170 to 700. Pairing left with min and right with max relies on a positive
    // scale.
    const double s = f.placement.scale;
    run.left = std::min(run.left, f.placement.originX + s * box.left);
    run.right = std::max(run.right, f.placement.originX + s * box.right);
    return run;
}

} // namespace

// Gives both figures the same left and right edge, the outermost of the two. A second call with
// unchanged models and placements changes nothing, since the runs then already include the shared
// edges.
void ShareRunAcross(PageFigure& a, PageFigure& b) {
    // Both runs are measured before either sheet is written; otherwise the second would be
    // compared with an edge already moved.
    const Run ra = runAcross(a);
    const Run rb = runAcross(b);
    // The edges are rounded outward, so that whole units still enclose both drawings: -3.2 and
    // 640.1 give -4 and 641.
    const int left = static_cast<int>(std::floor(std::min(ra.left, rb.left)));
    const int right = static_cast<int>(std::ceil(std::max(ra.right, rb.right)));
    for (PageFigure* f : {&a, &b}) {
        f->sheetLeft = left;
        // width takes the right edge itself, even where left is not 0, which is how runAcross
        // reads it back.
        f->sheet.width = right;
    }
}

// Collects what the builders read. Records taken by address follow later changes to the global
// data, while the flags, selectors and load patterns hold their values from the moment of the
// call.
FigureRecords ProjectFigureRecords(int check) {
    FigureRecords r;
    r.check = check;
    r.si = g_UnitSystem == 1;
    r.shape = &g_ShapeData;
    r.tLoads = g_TLoads;
    r.lLoads = g_LLoads;
    r.crawler = &g_CrawlerCrane;
    r.truck = &g_TruckCrane;
    r.handrail = &g_HandrailLoad;
    r.supportDeadLoads = &g_GirderSupportDeadLoads;
    r.pileDeadLoads = &g_PileReactionDeadLoads;
    r.pileDeadReaction = &g_PileDeadReaction;
    r.supportResults = &g_GirderSupportResults;
    r.pileResults = &g_PileReactionResults;
    // Here just the value 1 turns the flag on; for crawlerLines below, any mode other than 0 does.
    r.adjacentSpan = g_CalcConditions.considerAdjacentSpan == 1;
    r.overhangBeam = GetDesignSelector(1) == 1;
    r.loadConditions.tLoadWheelMode = g_CalcConditions.tLoadWheelMode;
    r.loadConditions.crawlerLines = g_CalcConditions.crawlerLoadMode != 0;
    r.sheet.oldVehicles = GetDesignSelector(11);
    r.sheet.vehicles = GetDesignSelector(12);
    // One pattern for each T-load record, under the same index (0 old, 1 A, 2 B) by which the
    // T-load builders pick their record.
    for (int t = 0; t < kTLoadRecordCount; ++t)
        r.sheet.tLoadPattern[t] = ClassifyTLoadPattern(t);
    r.sheet.crawlerLines = GetDesignSelector(4) == 1;
    // The check is held within the range of the live-load case tables, so an outlying one takes
    // the nearest entry: -1 reads entry 0. r.check above keeps the number as it was given.
    const int liveCheck = std::clamp(check, 0, kLiveLoadCheckCount - 1);
    r.sheet.crawlerCase = &g_CrawlerLoadCases[liveCheck];
    r.sheet.truckCase = &g_TruckLoadCases[liveCheck];
    r.floor = g_FloorResults;
    r.girder = &g_GirderResults;
    return r;
}

namespace {

using content::ContentFigure;

// A figure file name from a pattern and one or two numbers.
std::string fileName(const char* pattern, int a, int b = 0) {
    // A pattern with a single %d leaves b unused, which printf allows. A pattern may hold at most
    // two conversions, both for int, and a name longer than 63 characters is cut off. For example,
    // "tfrontdispS_%d_%d.dxf" with 2 and 1 gives tfrontdispS_2_1.dxf.
    char name[64];
    std::snprintf(name, sizeof name, pattern, a, b);
    return name;
}

// The live-load data sheets' charts are written at this margin.
constexpr int kSheetChartMargin = 6;

// Adds a view: built by build(model, caption) on the viewer's sheet,
// captioned in the model for the viewer and under its frame in print.
template <typename Build>
PageFigure& addView(FigurePage& page, FigureOutput output, std::string file, ViewerPlace place, PrintFrame frame,
                    Build build) {
    // The figure is added first and build then draws straight into its model. build is called here
    // and not stored, so the callers' lambdas may capture their locals by reference.
    PageFigure& f = page.figures.emplace_back();
    const bool viewer = output == FigureOutput::Viewer;
    // build returns the sheet's size. Its second argument asks for a caption inside the model,
    // true for the viewer alone; the print caption comes in with the frame.
    f.sheet = build(f.model, viewer);
    f.file = std::move(file);
    f.place = place;
    f.frame = std::move(frame);
    return f;
}

// Sets the viewer chart's columns, rows and margin but leaves its blank cells alone, so a builder
// adds those itself.
void sheetChart(FigurePage& page, std::initializer_list<int> widths, int rows) {
    page.chart = true;
    page.viewerChart.widths = widths;
    page.viewerChart.rows = rows;
    page.viewerChart.margin = kSheetChartMargin;
}

// Front and side view of a T-load (0 old, 1 A, 2 B) side by side.
void tLoadViews(FigurePage& page, const content::FigureRequest& r, int lines, FigureOutput out,
                const FigureRecords& rec) {
    const int check = r.check;
    // A variant out of range falls back to the nearest record instead of reading past the array.
    // The clamped number goes into the file name too.
    const int t = std::clamp(content::NumbersOf<content::LoadViewNumbers>(r).variant, 0, kTLoadRecordCount - 1);
    const STLoad& load = rec.tLoads[t];
    // The old load's names carry the check alone, an A or B load's also the variant: check 2 gives
    // tfrontdisp2.dxf for variant 0 and tfrontdispS_2_1.dxf for variant 1.
    const bool old = t == 0;
    sheetChart(page, {45, 45}, 8);
    addView(page, out, old ? fileName("tfrontdisp%d.dxf", check) : fileName("tfrontdispS_%d_%d.dxf", check, t),
            {0, 0, 0, 0, 8}, {0, 12, 34, lines, "正面図"},
            [&](FigureModel& m, bool c) { return BuildTLoadFront(m, load, t, rec.sheet, c); });
    addView(page, out, old ? fileName("tsidedisp%d.dxf", check) : fileName("tsidedispS_%d_%d.dxf", check, t),
            {0, 1, 0, 1, 8}, {0, 56, 27, lines, "側面図"},
            [&](FigureModel& m, bool c) { return BuildTLoadSide(m, load, t, rec.sheet, c); });
}

// The wheel contact areas: the old T-load's in a chart, an A/B T-load's on
// a figure line of four printed lines. The viewer captions the plan only in
// the floor system's check.
void tLoadPlan(FigurePage& page, const content::FigureRequest& r, int lines, FigureOutput out,
               const FigureRecords& rec) {
    const int check = r.check;
    const int t = std::clamp(content::NumbersOf<content::LoadViewNumbers>(r).variant, 0, kTLoadRecordCount - 1);
    const STLoad& load = rec.tLoads[t];
    constexpr int kABPlanLines = 4;
    const bool old = t == 0;
    // An A or B load's page gets no chart, and its view below is placed by a margin of 9 instead
    // of by chart cells.
    if (old)
        sheetChart(page, {45, 45}, 8);
    // The print height handed in as lines counts for the old load; the other two always take
    // kABPlanLines.
    addView(page, out, old ? fileName("tplanedisp%d.dxf", check) : fileName("tplanedispS_%d_%d.dxf", check, t),
            old ? ViewerPlace{0, 0, 0, 0, 8} : ViewerPlace{9}, {0, 12, 40, old ? lines : kABPlanLines, "平面図"},
            [&](FigureModel& m, bool c) { return BuildTLoadPlan(m, load, t, rec.sheet, c && check == 0); });
}

// Side view above, plan and section below: the old L-load's files carry
// the check, an A/B load's the check and the variant 0 A or 1 B.
void lLoadViews(FigurePage& page, const content::FigureRequest& r, int, FigureOutput out, const FigureRecords& rec) {
    const int check = r.check;
    const int s = std::clamp(content::NumbersOf<content::LoadViewNumbers>(r).variant, 0, kLLoadRecordCount - 1);
    const SLLoad& load = rec.lLoads[s];
    // The number in an A or B file name is one less than the record's index: check 2 with variant
    // 1 gives lkajyuheimen_2_0.dxf. The T-load names carry the index itself, so the two schemes
    // must not be mixed.
    const auto name = [&](const char* old, const char* ab) {
        return s == 0 ? fileName(old, check) : fileName(ab, check, s - 1);
    };
    sheetChart(page, {44, 40}, 21);
    page.viewerChart.blankCells.push_back({0, 1, 0, 1, 5});
    addView(page, out, name("lkajyusokumen%d.dxf", "lkajyusokumen_%d_%d.dxf"), {0, 0, 0, 0, 8},
            {0, 12, 30, 4, "側面図"},
            [&](FigureModel& m, bool c) { return BuildLLoadSide(m, load, s, rec.sheet, c); });
    addView(page, out, name("lkajyuheimen%d.dxf", "lkajyuheimen_%d_%d.dxf"), {0, 0, 9, 0, 20},
            {6, 12, 30, 7, "平面図"},
            [&](FigureModel& m, bool c) { return BuildLLoadPlan(m, load, s, rec.sheet, c); });
    addView(page, out, name("lkajyudanmen%d.dxf", "lkajyudanmen_%d_%d.dxf"), {0, 1, 9, 1, 20},
            {6, 45, 20, 7, "断面図"},
            [&](FigureModel& m, bool c) { return BuildLLoadSection(m, load, s, rec.sheet, c); });
}

// The crawler crane in case 0 to 3: side view above, plan and section below.
void crawlerViews(FigurePage& page, const content::FigureRequest& r, int, FigureOutput out,
                  const FigureRecords& rec) {
    const int check = r.check;
    // The case is clamped to 0 to 3 and appears unchanged in the file names, without the L-load's
    // shift by one.
    const int k = std::clamp(content::NumbersOf<content::LoadViewNumbers>(r).variant, 0, 3);
    const SCrawlerCrane& crane = *rec.crawler;
    sheetChart(page, {42, 42}, 18);
    addView(page, out, fileName("ccsoukoujisokumen_%d_%d.dxf", check, k), {0, 0, 0, 0, 7}, {0, 12, 30, 4, "側面図"},
            [&](FigureModel& m, bool c) { return BuildCrawlerSide(m, crane, k, rec.sheet, c); });
    addView(page, out, fileName("ccsoukoujiheimen_%d_%d.dxf", check, k), {0, 0, 8, 0, 18}, {5, 12, 30, 9, "平面図"},
            [&](FigureModel& m, bool c) { return BuildCrawlerPlan(m, crane, k, rec.sheet, c); });
    addView(page, out, fileName("ccsoukoujidanmen_%d_%d.dxf", check, k), {0, 1, 8, 1, 18}, {5, 45, 20, 9, "断面図"},
            [&](FigureModel& m, bool c) { return BuildCrawlerSection(m, crane, k, rec.sheet, c); });
}

// The truck crane's printed frames widen with its axles, at least one.
int truckAxles(const STruckCrane& crane) { return std::clamp(crane.axleCount, 1, kMaxTruckAxles); }

// The front view's frame keeps its width of 8, while the side view's grows by 8 for each axle:
// three axles give 8 * 3 + 4 = 28. A count of 0 is taken as one axle and gives 12.
void truckCraneViews(FigurePage& page, const content::FigureRequest& r, int lines, FigureOutput out,
                     const FigureRecords& rec) {
    const int check = r.check;
    const STruckCrane& crane = *rec.truck;
    sheetChart(page, {15, 65}, 7);
    addView(page, out, fileName("tcsoukoujishoumen%d.dxf", check), {0, 0, 0, 0, 6}, {0, 12, 8, lines, "正面図"},
            [&](FigureModel& m, bool c) { return BuildTruckCraneFront(m, crane, c); });
    addView(page, out, fileName("tcsoukoujisokumen%d.dxf", check), {0, 1, 0, 1, 6},
            {0, 28, 8 * truckAxles(crane) + 4, lines, "側面図"},
            [&](FigureModel& m, bool c) { return BuildTruckCraneSide(m, crane, rec.sheet, c); });
}

// The first value of the viewer place for the truck crane's plan and working view, which stand
// outside a chart; the bearing chart puts its margin in the same field.
constexpr int kCraneLineWidth = 13;

void truckCranePlan(FigurePage& page, const content::FigureRequest& r, int lines, FigureOutput out,
                    const FigureRecords& rec) {
    const STruckCrane& crane = *rec.truck;
    // The frame is 8 units wide per axle plus 14, so 38 for three axles, and one line lower than
    // the height the caller gives.
    addView(page, out, fileName("tcsoukoujiheimen%d.dxf", r.check), {kCraneLineWidth},
            {0, 12, 8 * truckAxles(crane) + 14, lines - 1, "平面図"},
            [&](FigureModel& m, bool c) { return BuildTruckCranePlan(m, crane, c); });
}

// Uncaptioned in both outputs: the sheet's title names it.
void truckCraneWork(FigurePage& page, const content::FigureRequest& r, int lines, FigureOutput out,
                    const FigureRecords& rec) {
    const STruckCrane& crane = *rec.truck;
    // The caption flag is ignored and the frame's caption is empty, so neither output gets one
    // from here.
    addView(page, out, fileName("tcsagyouji%d.dxf", r.check), {kCraneLineWidth}, {0, 20, 60, lines, ""},
            [&](FigureModel& m, bool) { return BuildTruckCraneWork(m, crane); });
}

// The outlines across (and along) the main girders in a chart of two
// figure cells, then a blank line; printed in frames of twelve lines with
// the outlines' fonts, captioned in the page's font. The viewer's file
// carries its caption under the sheet.
void structureShape(FigurePage& page, const content::FigureRequest& r, int, FigureOutput,
                    const FigureRecords& rec) {
    // Fills its figures by hand instead of through addView, because the viewer's caption goes into
    // sheetCaption and not into the model. Without the view along the girders the chart has 10
    // rows instead of 15 and still two columns, but the page holds a single figure.
    const int check = r.check;
    const bool along = content::NumbersOf<content::ShapeNumbers>(r).along;
    const int rows = along ? 15 : 10;
    constexpr int kFrameLines = 12;
    constexpr int kNoSpan = -1;
    page.chart = true;
    page.viewerChart.widths = {45, 45};
    page.viewerChart.rows = rows;
    page.viewerChart.margin = kSheetChartMargin;
    page.viewerChart.blankLineAfter = true;
    page.fonts = FrameFonts::Outline;
    page.captionsInPageFont = true;
    const SShapeData& shape = *rec.shape;

    PageFigure& across = page.figures.emplace_back();
    const ShapeAcrossOptions acrossOptions = ReportShapeAcrossOptions(check);
    across.drawn = BuildShapeAcross(across.model, shape, acrossOptions);
    // The canvas height depends on the options, so the sheet must be sized with the same ones the
    // outline was built with.
    across.sheet = {static_cast<int>(kShapeCanvasWidth), static_cast<int>(ShapeCanvasHeight(acrossOptions))};
    across.sheetCaption = "主桁直角方向";
    across.file = fileName("keijyouPara%d.dxf", check);
    across.place = {0, 0, 0, kNoSpan, rows - 1};
    across.frame = {0, 12, 35, kFrameLines, "主桁直角方向", FrameFit::Outline, {}, 0.0, 0.0};
    if (!along)
        return;
    PageFigure& alongFigure = page.figures.emplace_back();
    alongFigure.drawn = BuildShapeAlong(alongFigure.model, shape, ReportShapeAlongOptions(shape));
    // The height comes from default across options, not from those used for the first figure, so
    // the two sheets may differ in height.
    alongFigure.sheet = {static_cast<int>(kShapeCanvasWidth), static_cast<int>(ShapeCanvasHeight({}))};
    alongFigure.sheetCaption = "主桁方向";
    alongFigure.file = fileName("keijyouAng%d.dxf", check);
    alongFigure.place = {0, 1, 0, kNoSpan, rows - 1};
    alongFigure.frame = {0, 53, 33, kFrameLines, "主桁方向", FrameFit::Outline, {}, 0.0, 0.0};
}

// The tip bearing of a diaphragm wall in sand on a figure line at margin
// 12: ten drawing units to the chart's millimetre, the axes' corner at
// 200, 170 of the sheet; printed from column 16 on the page's fonts, the
// corner 20 mm in and 40 mm down.
void bearingCapacityChart(FigurePage& page, const content::FigureRequest&, int lines, FigureOutput,
                          const FigureRecords& rec) {
    // The request is not read: the chart depends on the unit system alone, and its file name is
    // the same for every check.
    page.lineMargin = 12;
    page.fonts = FrameFonts::Page;
    PageFigure& f = page.figures.emplace_back();
    BuildBearingCapacityChart(f.model, rec.si);
    f.sheet = {1200, 600};
    // With 10 units to the millimetre and the corner at 200, the 1200 wide sheet has room for
    // (1200 - 200) / 10 = 100 mm of chart to the right of the corner.
    f.placement = {10.0, 200.0, 170.0};
    f.file = "shijiryokuzu.dxf";
    f.place = {12};
    f.frame = {0, 16, 70, lines, "", FrameFit::Millimetres, {20.0, 40.0}, 1.5, 0.5};
}

using PageBuilder = void (*)(FigurePage&, const content::FigureRequest&, int, FigureOutput, const FigureRecords&);

// Maps a kind of figure to the function that builds its page, null for a kind that has none here.
// Where several kinds share a builder, as the three girder live-load ones do, it can still tell
// them apart by the request it is handed. A new kind needs a case here, or BuildFigurePage returns
// false for it.
PageBuilder builderOf(ContentFigure figure) {
    switch (figure) {
    case ContentFigure::StructureShape: return structureShape;
    case ContentFigure::BearingCapacityChart: return bearingCapacityChart;
    case ContentFigure::TLoadViews: return tLoadViews;
    case ContentFigure::TLoadPlan: return tLoadPlan;
    case ContentFigure::LLoadViews: return lLoadViews;
    case ContentFigure::CrawlerViews: return crawlerViews;
    case ContentFigure::TruckCraneViews: return truckCraneViews;
    case ContentFigure::TruckCranePlan: return truckCranePlan;
    case ContentFigure::TruckCraneWork: return truckCraneWork;
    case ContentFigure::GirderSupportCase: return GirderSupportCasePage;
    case ContentFigure::FloorLiveCase: return FloorLiveCasePage;
    case ContentFigure::GirderLiveReaction:
    case ContentFigure::GirderLiveLoadAlong:
    case ContentFigure::GirderLiveForceAlong: return GirderLivePage;
    case ContentFigure::FreeLoadAcross: return FreeLoadAcrossPage;
    case ContentFigure::FreeLoadReaction: return FreeLoadReactionPage;
    case ContentFigure::FreeLoadAlong: return FreeLoadAlongPage;
    case ContentFigure::DeadLoadReactionPair: return DeadLoadPairPage;
    case ContentFigure::PileDeadReactionInfluence: return PileDeadInfluencePage;
    case ContentFigure::LiveReactionInfluence: return LiveReactionInfluencePage;
    case ContentFigure::LiveReactionAlong: return LiveReactionAlongPage;
    case ContentFigure::PileReactionLive: return PileReactionLivePage;
    case ContentFigure::FreeReactionInfluence: return FreeReactionInfluencePage;
    case ContentFigure::FreeReactionAlong: return FreeReactionAlongPage;
    case ContentFigure::PileReactionFree: return PileReactionFreePage;
    default: return nullptr;
    }
}

} // namespace

// Returns false for a kind without a builder, and the page is then empty. The builders here
// dereference the record pointers without a null check, so records must hold those the requested
// figure draws from.
bool BuildFigurePage(FigurePage& page, const content::FigureRequest& request, int lines, FigureOutput output,
                     const FigureRecords& records) {
    // The builders append figures and blank cells, so without this reset a reused page would keep
    // those of the previous request.
    page = FigurePage{};
    const PageBuilder build = builderOf(request.figure);
    if (build == nullptr)
        return false;
    build(page, request, lines, output, records);
    // Each output keeps only its own captions: the viewer's in its models
    // and files, the print's under its frames.
    for (PageFigure& f : page.figures) {
        // The viewer loses the frames' captions and print loses the sheets'. The captions inside
        // the models need no clearing, as addView already asked for them by output.
        if (output == FigureOutput::Viewer)
            f.frame.caption.clear();
        else
            f.sheetCaption.clear();
    }
    return true;
}

// Gathers the records anew on each call, so the page shows the project's data as it stands now.
// The temporary records live until BuildFigurePage has returned.
bool ProjectFigurePage(FigurePage& page, const content::FigureRequest& request, int lines, FigureOutput output) {
    return BuildFigurePage(page, request, lines, output, ProjectFigureRecords(request.check));
}

} // namespace halvane::figure
