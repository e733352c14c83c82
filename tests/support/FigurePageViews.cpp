/*
 * Turns figure requests into single views and writes them to files or paints them on a device. A
 * request and its records go through BuildPage, PageView picks one figure of the page, and
 * WriteView or PaintView consumes it; ProjectView is the same path on the project's own records.
 * The reaction request makers first copy their lists into the global result records and return a
 * request that only points at that slot by its numbers. Such a request has to be answered before
 * another maker fills the same slot. HeldResults keeps floor and girder results outside the
 * globals and lends them to the path through Records.
 */
#include "tests/support/FigurePageViews.h"

#include "content/sections/ListingKinds.h"
#include "content/sections/PileReactionContent.h"
#include "content/sections/ReactionContent.h"
#include "data/CheckState.h"
#include "data/CheckRecords.h"
#include "data/CommonRecords.h"
#include "data/ResultRecords.h"
#include "print/figures/BeamFigure.h"
#include "print/figures/DeviceFigureSink.h"
#include "print/figures/FrameStyle.h"
#include "report/figures/SheetFigureFile.h"

#include <algorithm>
#include <cstddef>

namespace testsupport {

using halvane::figure::FigureOutput;
using halvane::figure::FigurePage;
using halvane::figure::FigureRecords;
using halvane::figure::PageFigure;

FigurePage BuildPage(const content::FigureRequest& request, FigureOutput output, const FigureRecords& records,
                     int lines) {
    // The builder's return value is dropped on purpose: callers judge the outcome by the figures
    // on the page and their drawn flags.
    FigurePage page;
    (void)halvane::figure::BuildFigurePage(page, request, lines, output, records);
    return page;
}

PageFigure PageView(const content::FigureRequest& request, FigureOutput output, const FigureRecords& records,
                    int view, int lines) {
    FigurePage page = BuildPage(request, output, records, lines);
    // The negative test comes first because the cast would turn -1 into a huge index. A missing
    // view comes back as an undrawn figure, which PaintView answers with false.
    if (view < 0 || static_cast<std::size_t>(view) >= page.figures.size()) {
        PageFigure none;
        none.drawn = false;
        return none;
    }
    // The page is local and about to go, so the figure is moved out instead of copied with its
    // model.
    return std::move(page.figures[static_cast<std::size_t>(view)]);
}

// The records follow the request's own check, not g_CurrentCheck, so the two may differ here.
PageFigure ProjectView(const content::FigureRequest& request, FigureOutput output, int view, int lines) {
    return PageView(request, output, halvane::figure::ProjectFigureRecords(request.check), view, lines);
}

FigureStatus WriteView(std::string& result, std::string_view folder, std::string_view name, PageFigure view) {
    // The view is held by value, so the new name stays out of the caller's figure.
    view.file = name;
    return WriteFigureFile(result, folder, view);
}

bool PrintedStyle(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect frame, const PageFigure& view,
                  DeviceFigureStyle& style) {
    // An undrawn view stops here before any fitting, and style is then left as the caller passed
    // it.
    return view.drawn && FrameFigureStyle(dc, page, view, frame, style);
}

bool PaintView(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect frame, const PageFigure& view) {
    DeviceFigureStyle style;
    if (!PrintedStyle(dc, page, frame, view, style))
        return false;
    // Both passes use the one fitted style, so the influence line lands at the same scale and
    // place as the beam painted before it.
    PaintFigureOnDevice(dc, view.model, style);
    PaintBeamInfluence(dc, view.model, style);
    return true;
}

// make_unique value-initialises both blocks, which is what leaves the records a test never places
// at zero.
HeldResults::HeldResults()
    : m_floor(std::make_unique<SFloorEffectResults[]>(kFloorEffectCount)),
      m_girder(std::make_unique<SGirderResults>()) {}

// Defined here and not in the header because unique_ptr can only delete complete types, and the
// header merely forward-declares the result records.
HeldResults::~HeldResults() = default;

// The listing kind is translated to a record index, negative where it has none; nothing is stored
// then. Effect and direction are used as indices directly, so they must be 0 or 1.
bool HeldResults::PutFloorCase(const SFloorCaseRecord& record, int listingKind, int effect, int direction) {
    const int kind = listing_kind::recordOf(listingKind);
    if (kind < 0)
        return false;
    // The last index is the member: slot 0 matches the default member of FloorLiveCaseRequest.
    m_floor[effect].caseRecords[direction][kind][0] = record;
    return true;
}

void HeldResults::PutFloorFreeBlock(const SFloorFreeLoadBlock& block, int effect) {
    m_floor[effect].freeLoadBlocks[0] = block;
}

// Works as PutFloorCase does, except that the effects are an array inside one girder record
// instead of the outer array.
bool HeldResults::PutGirderCase(const SGirderCaseRecord& record, int listingKind, int effect, int direction) {
    const int kind = listing_kind::recordOf(listingKind);
    if (kind < 0)
        return false;
    m_girder->effect[effect].caseRecords[direction][kind][0] = record;
    return true;
}

void HeldResults::PutGirderFreeBlock(const SGirderFreeLoadResult& block, int effect) {
    m_girder->effect[effect].freeLoads[0] = block;
}

// Starts from the project's records and replaces only the floor and girder pointers. They are
// borrowed: this object must outlive the returned records, and a later Put call shows through
// them.
FigureRecords HeldResults::Records(int check) const {
    FigureRecords r = halvane::figure::ProjectFigureRecords(check);
    r.floor = m_floor.get();
    r.girder = m_girder.get();
    return r;
}

// The listing kind goes in untranslated and last: FloorLiveCaseRequest(3, 1, 0) gives the numbers
// {1, 0, 0, 3}. Use the same listing kind as in PutFloorCase, which does the translation itself
// for storing.
content::FigureRequest FloorLiveCaseRequest(int listingKind, int effect, int direction, int member) {
    return {content::ContentFigure::FloorLiveCase, content::LiveCaseNumbers{effect, direction, member, listingKind},
            kCheckFloorSystem};
}

content::FigureRequest GirderLiveRequest(content::ContentFigure figure, int listingKind, int effect, int direction,
                                         int member) {
    return {figure, content::LiveCaseNumbers{effect, direction, member, listingKind}, kCheckMainGirder};
}

// Only FreeLoadAcross belongs to the floor system; every other figure passed here is requested for
// the main girder.
content::FigureRequest FreeLoadRequest(content::ContentFigure figure, int part, int effect, int member) {
    const int check = figure == content::ContentFigure::FreeLoadAcross ? kCheckFloorSystem : kCheckMainGirder;
    return {figure, content::FreeLoadNumbers{effect, member, part}, check};
}

content::FigureRequest GirderSupportCaseRequest(int effect, int direction, int record) {
    return {content::ContentFigure::GirderSupportCase, content::SupportCaseNumbers{effect, direction, record},
            kCheckGirderSupport};
}

content::FigureRequest SheetRequest(content::ContentFigure figure, int check, int variant) {
    return {figure, content::LoadViewNumbers{variant}, check};
}

// g_CurrentCheck must be set beforehand, since it goes into the request and through it also
// selects the records.
FigureStatus WriteSheetView(std::string& result, std::string_view folder, std::string_view name,
                            content::ContentFigure figure, int variant, int view) {
    return WriteView(result, folder, name,
                     ProjectView(SheetRequest(figure, g_CurrentCheck, variant), FigureOutput::Viewer, view));
}

PageFigure PrintedSheetView(content::ContentFigure figure, int variant, int view) {
    return ProjectView(SheetRequest(figure, g_CurrentCheck, variant), FigureOutput::Print, view);
}

bool PaintSheetView(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect frame,
                    content::ContentFigure figure, int variant, int view) {
    // A view number the page lacks gives an undrawn figure, so the result is false and nothing is
    // painted.
    return PaintView(dc, page, frame, PrintedSheetView(figure, variant, view));
}

content::FigureRequest StructureShapeRequest(int check, bool along) {
    return {content::ContentFigure::StructureShape, content::ShapeNumbers{along}, check};
}

content::FigureRequest BearingChartRequest() {
    return {content::ContentFigure::BearingCapacityChart, content::NoNumbers{}, 0};
}

FigureStatus WriteShapeView(std::string& result, std::string_view folder, std::string_view name,
                            const SShapeData& shape, int check, int view) {
    // Only the shape is supplied; the other records keep their defaults, so the project's results
    // play no part.
    FigureRecords records;
    records.shape = &shape;
    // view serves twice: kAlongView (1) asks for the page with the along view added and then picks
    // figure 1 of it, while 0 builds the page without it.
    return WriteView(result, folder, name,
                     PageView(StructureShapeRequest(check, view == kAlongView), FigureOutput::Viewer, records, view));
}

FigureStatus WriteBearingChart(std::string& result, std::string_view folder, std::string_view name) {
    return WriteView(result, folder, name, ProjectView(BearingChartRequest(), FigureOutput::Viewer, 0));
}

namespace {

content::FigureRequest reactionRequest(content::ContentFigure figure, int check, int direction, int part, int kind,
                                       int group, int girder, int rows) {
    ReactionFigureCase c;
    c.check = check;
    // Fixed at 0 to match effect[0], where the girder support makers below put their lists.
    c.effect = 0;
    c.direction = direction;
    c.part = part;
    c.kind = kind;
    c.group = group;
    c.girder = girder;
    c.rows = rows;
    return ReactionFigureRequest(figure, c);
}

} // namespace

// Both arrays must hold kAcrossListCapacity entries, since that many are copied whatever the
// number in use.
content::FigureRequest LiveReactionAcross(const double* positions, const double* values, int kind, int direction) {
    SGirderSupportCase& c = g_GirderSupportResults.effect[0].cases[direction][kind];
    std::copy_n(positions, kAcrossListCapacity, c.acrossPositions);
    std::copy_n(values, kAcrossListCapacity, c.acrossValues);
    return reactionRequest(content::ContentFigure::LiveReactionInfluence, kCheckGirderSupport, direction, 0, kind, 0,
                           0, 0);
}

content::FigureRequest LiveReactionAlong(const int* spanFlags, const double (*rows)[10], const int* counts, int kind,
                                         int direction, int part, int reactionUnit) {
    SGirderSupportCase& c = g_GirderSupportResults.effect[0].cases[direction][kind];
    std::copy_n(spanFlags, 4, c.spanPresent);
    // The rows lie contiguously, so the table is copied as one run of kAlongRowCapacity × 10
    // values; the caller must supply all the rows.
    std::copy_n(&rows[0][0], kAlongRowCapacity * 10, &c.alongRows[0][0]);
    c.alongLoadCount = counts[0];
    c.alongLoadCountCopy = counts[1];
    c.supportCase = reactionUnit;
    return reactionRequest(content::ContentFigure::LiveReactionAlong, kCheckGirderSupport, direction, part, kind, 0, 0,
                           0);
}

// group picks the pair of lists to fill and must be 0 to 3. The lists are copied at full capacity;
// rows only travels in the request.
content::FigureRequest FreeReactionAcross(const double* positions, const double* values, int group, int rows) {
    SGirderSupportFreeLoadResult& r = g_GirderSupportResults.effect[0].freeLoads;
    double* lists[4][2] = {{r.pointLoadPositions, r.pointLoadValues},
                           {r.uniformLoadPositions, r.uniformLoadValues},
                           {r.acrossVaryingPositions, r.acrossVaryingValues},
                           {r.alongVaryingPositions, r.alongVaryingValues}};
    std::copy_n(positions, kFreeLoadListCapacity, lists[group][0]);
    std::copy_n(values, kFreeLoadListCapacity, lists[group][1]);
    return reactionRequest(content::ContentFigure::FreeReactionInfluence, kCheckGirderSupport, 0, 0, 0, group, 0,
                           rows);
}

content::FigureRequest FreeReactionAlong(const int* spanFlags, const double* entries, int group, int count,
                                         int reactionUnit) {
    SGirderSupportFreeLoadResult& r = g_GirderSupportResults.effect[0].freeLoads;
    std::copy_n(spanFlags, 4, r.spanPresent);
    r.entryCounts[0][group] = count;
    r.supportCase = reactionUnit;
    double* rows[4] = {&r.pointEntries[0][0][0], &r.uniformEntries[0][0][0], &r.acrossVaryingEntries[0][0][0],
                       &r.alongVaryingEntries[0][0][0]};
    // Entries are packed back to back, 4 values each for point loads and 5 otherwise: a count of 3
    // copies 12 values for group 0 and 15 for group 1. The clamp keeps the copy within the record.
    std::copy_n(entries, std::clamp(count, 0, kMaxFreeLoads) * (group == 0 ? 4 : 5), rows[group]);
    return reactionRequest(content::ContentFigure::FreeReactionAlong, kCheckGirderSupport, 0, 0, 0, group, 0, 0);
}

content::FigureRequest PileReactionLive(const SPileReactionCase& data, int kind, int direction) {
    g_PileReactionResults.cases[direction][kind] = data;
    return reactionRequest(content::ContentFigure::PileReactionLive, kCheckIntermediatePile, direction, 0, kind, 0, 0,
                           0);
}

// One record holds the free loads of all groups, so each call replaces the whole of it; group only
// tells the request which to show.
content::FigureRequest PileReactionFree(const SPileFreeLoadResult& data, int group) {
    g_PileReactionResults.freeLoads = data;
    return reactionRequest(content::ContentFigure::PileReactionFree, kCheckIntermediatePile, 0, 0, 0, group, 0, 0);
}

content::FigureRequest PileSelfWeightReaction(const double* row, int pile) {
    g_PileDeadReaction.d2Pile = pile;
    // With a count of one, row 0 is the whole list, so rows left from earlier use don't count.
    g_PileDeadReaction.d2RowCount = 1;
    std::copy_n(row, 5, g_PileDeadReaction.d2Rows[0]);
    return {content::ContentFigure::PileDeadReactionInfluence,
            content::DeadLoadNumbers{static_cast<int>(content::PileDeadPart::SupportSelfWeight)},
            kCheckIntermediatePile};
}

// The integer flags are set only by exactly 1, but openRightEnd runs the other way: 0 fixes the
// right end and any other value leaves it open.
halvane::figure::ReactionFigureInput BeamInput(int code, int n, int pointLoads, int loadCount, const double* spans,
                                               const SBeamLoad* loads, int supportMarks, int influence,
                                               int openRightEnd, int influenceCode) {
    halvane::figure::ReactionFigureInput in;
    in.code = code;
    in.n = n;
    in.pointLoads = pointLoads == 1;
    in.supportMarks = supportMarks == 1;
    in.influence = influence == 1;
    in.fixedRightEnd = openRightEnd == 0;
    in.influenceCode = influenceCode;
    // Only the copy is clamped. in.n keeps the number asked for, so that the diagram can refuse a
    // beam with too many spans.
    std::copy_n(spans, std::clamp(n, 0, halvane::figure::kMaxBeamDiagramSpans), in.spans);
    in.loadCount = loadCount;
    if (loads != nullptr)
        std::copy_n(loads, std::clamp(loadCount, 0, kMaxBeamLoads), in.loads);
    return in;
}

PageFigure LoadedBeamView(const halvane::figure::ReactionFigureInput& input, halvane::figure::BeamLoadNaming naming,
                          FigureOutput output, halvane::figure::BeamArea area, halvane::figure::SheetSize size,
                          int loadSymbol) {
    constexpr int kBeamRise = 50;
    PageFigure f;
    // The builder's result becomes the drawn flag, so a refused beam behaves like a missing view
    // when painted.
    f.drawn = halvane::figure::BuildLoadedBeam(f.model, input, naming, loadSymbol, output, area,
                                               halvane::figure::ProjectFigureRecords(g_CurrentCheck));
    f.sheet = size;
    // Scale 1, then the beam's origin: the default area {200, 30, 790, 450} puts it at 200, 80.
    f.placement = {1.0, double(area.left), double(area.top + kBeamRise)};
    f.frame.fit = halvane::figure::FrameFit::Beam;
    return f;
}

} // namespace testsupport
