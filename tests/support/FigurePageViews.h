#pragma once
// The figures of the report one view at a time, through the figure pages
// both outputs build: a request answered on the project's records (or on
// results the test holds), then written as the viewer document writes each
// figure of a page or painted as the printed page fits it into its frame.
// The requests of the figure kinds the tests look at are made here, in one
// place.

#include "content/blocks/Blocks.h"
#include "content/figures/FigurePage.h"
#include "content/figures/ReactionFigureInputs.h"
#include "content/figures/ReactionFigurePages.h"
#include "platform/draw/Device.h"
#include "report/figures/DxfDrawing.h"

#include <memory>
#include <string>
#include <string_view>

class CPrintPage;
struct DeviceFigureStyle;
struct SFloorCaseRecord;
struct SFloorEffectResults;
struct SFloorFreeLoadBlock;
struct SGirderCaseRecord;
struct SGirderFreeLoadResult;
struct SGirderResults;
struct SGirderSupportResults;
struct SShapeData;
struct SPileReactionCase;
struct SPileFreeLoadResult;

namespace testsupport {

// The page of request on records, built for output with the block's lines.
halvane::figure::FigurePage BuildPage(const content::FigureRequest& request, halvane::figure::FigureOutput output,
                                      const halvane::figure::FigureRecords& records, int lines = 8);
// View view of that page; a view with nothing drawn (and no model) where
// the page has no such view.
halvane::figure::PageFigure PageView(const content::FigureRequest& request, halvane::figure::FigureOutput output,
                                     const halvane::figure::FigureRecords& records, int view, int lines = 8);
// The same on the project's records of the request's check.
halvane::figure::PageFigure ProjectView(const content::FigureRequest& request, halvane::figure::FigureOutput output,
                                        int view, int lines = 8);

// Writes view as the viewer document writes a page's figure, under name
// instead of the page's file name; sets result to folder + name.
[[nodiscard]] FigureStatus WriteView(std::string& result, std::string_view folder, std::string_view name,
                                     halvane::figure::PageFigure view);

// The style the printed page fits view's model into frame with; false
// where it draws nothing there.
bool PrintedStyle(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect frame,
                  const halvane::figure::PageFigure& view, DeviceFigureStyle& style);
// Paints view into frame as the printed page does; false where it drew
// nothing.
bool PaintView(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect frame,
               const halvane::figure::PageFigure& view);

// Result records of the floor system and the main girder held by a test,
// zeroed, with a record placed where a request of member 0 finds it. The
// figure records of a check are the project's with these results.
class HeldResults {
public:
    HeldResults();
    ~HeldResults();
    HeldResults(const HeldResults&) = delete;
    HeldResults& operator=(const HeldResults&) = delete;

    // A floor-system live-load case of listingKind (1 to 15), effect 0
    // moment / 1 shear, direction 0 parallel / 1 orthogonal; false where the
    // kind has no record.
    bool PutFloorCase(const SFloorCaseRecord& record, int listingKind, int effect, int direction);
    void PutFloorFreeBlock(const SFloorFreeLoadBlock& block, int effect);
    bool PutGirderCase(const SGirderCaseRecord& record, int listingKind, int effect, int direction);
    void PutGirderFreeBlock(const SGirderFreeLoadResult& block, int effect);

    halvane::figure::FigureRecords Records(int check) const;

private:
    std::unique_ptr<SFloorEffectResults[]> m_floor;
    std::unique_ptr<SGirderResults> m_girder;
};

// The requests (member: of the check's members). listingKind 1 to 15,
// effect 0 moment / 1 shear, direction 0 parallel / 1 orthogonal, part 0
// point, 1 uniform, 2 varying across, 3 varying along the girders.
content::FigureRequest FloorLiveCaseRequest(int listingKind, int effect, int direction, int member = 0);
// figure: GirderLiveReaction, GirderLiveLoadAlong or GirderLiveForceAlong.
content::FigureRequest GirderLiveRequest(content::ContentFigure figure, int listingKind, int effect, int direction,
                                         int member = 0);
// figure: FreeLoadAcross (floor system), FreeLoadReaction or FreeLoadAlong
// (main girder).
content::FigureRequest FreeLoadRequest(content::ContentFigure figure, int part, int effect, int member = 0);
// The girder support's case of record (a live-load record, or the
// arbitrary loads' kind) in direction, for effect.
content::FigureRequest GirderSupportCaseRequest(int effect, int direction, int record);

// A live-load sheet's page (TLoadViews, TLoadPlan, LLoadViews,
// CrawlerViews, TruckCraneViews, TruckCranePlan, TruckCraneWork) of variant
// (the T-load or L-load 0 old, 1 A, 2 B; the crawler case 0 to 3) for check.
content::FigureRequest SheetRequest(content::ContentFigure figure, int check, int variant = 0);
// Its view on the project's records of the current check, written under
// name as the viewer writes it, or painted into frame as the printed page
// paints it.
[[nodiscard]] FigureStatus WriteSheetView(std::string& result, std::string_view folder, std::string_view name,
                                          content::ContentFigure figure, int variant, int view);
bool PaintSheetView(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect frame,
                    content::ContentFigure figure, int variant, int view);
// The printed view itself.
halvane::figure::PageFigure PrintedSheetView(content::ContentFigure figure, int variant, int view);

// The views of the sheets' pages: front and side of the T-loads and the
// truck crane, side, plan and section of the L-loads and the crawler.
inline constexpr int kFrontView = 0;
inline constexpr int kSideView = 1;
inline constexpr int kElevationView = 0;
inline constexpr int kPlanView = 1;
inline constexpr int kSectionView = 2;

// The structure's outlines (the request's along adds the view along) and
// the bearing chart, on records.
content::FigureRequest StructureShapeRequest(int check, bool along);
content::FigureRequest BearingChartRequest();
inline constexpr int kAcrossView = 0;
inline constexpr int kAlongView = 1;
// The viewer's outline across (for check) or along shape, written under
// name.
[[nodiscard]] FigureStatus WriteShapeView(std::string& result, std::string_view folder, std::string_view name,
                                          const SShapeData& shape, int check, int view);
// The viewer's bearing chart in the project's units, written under name.
[[nodiscard]] FigureStatus WriteBearingChart(std::string& result, std::string_view folder, std::string_view name);

// The reaction figures of the girder support (check 2, the case of effect
// 0) and the intermediate piles (check 3), their lists held in the
// project's results where the pages read them; each returns the request of
// its page, whose one view is the figure. kind is the live-load kind 0 to
// 11, group the arbitrary loads' 0 point, 1 uniform, 2 varying across, 3
// varying along.
// The loads across all girders (kAcrossListCapacity entries each).
content::FigureRequest LiveReactionAcross(const double* positions, const double* values, int kind, int direction);
// The governing girder along its spans (Ll, L, Ln, Lr present), rows of
// kAlongRowCapacity, counts of both load sets, the reaction's unit.
content::FigureRequest LiveReactionAlong(const int* spanFlags, const double (*rows)[10], const int* counts, int kind,
                                         int direction, int part, int reactionUnit);
// An arbitrary-load group across all girders (kFreeLoadListCapacity
// entries), rows of it listed.
content::FigureRequest FreeReactionAcross(const double* positions, const double* values, int group, int rows);
// The first girder along its spans under count entries of a group (rows of
// 4 doubles for point loads, 5 for the others).
content::FigureRequest FreeReactionAlong(const int* spanFlags, const double* entries, int group, int count,
                                         int reactionUnit);
// The pile line of a live-load case, and of an arbitrary-load group.
content::FigureRequest PileReactionLive(const SPileReactionCase& data, int kind, int direction);
content::FigureRequest PileReactionFree(const SPileFreeLoadResult& data, int group);
// The girder support's own weight on the pile line around pile: row {0,
// loaded length, intensity, ...} of five values.
content::FigureRequest PileSelfWeightReaction(const double* row, int pile);

// A loaded beam of spans and loads as the figure pages build one
// (BuildLoadedBeam on the project's records): beam model code, n spans
// (more than the input holds are refused by the diagram), point loads
// (pointLoads 1) or distributed ones, copied; supportMarks 1 marks the
// supports, influence 1 adds the influence line of influenceCode (the
// support of ordinate 1 on a simple line), openRightEnd 0 walls the right
// end.
halvane::figure::ReactionFigureInput BeamInput(int code, int n, int pointLoads, int loadCount, const double* spans,
                                               const SBeamLoad* loads, int supportMarks, int influence,
                                               int openRightEnd, int influenceCode);
// Its view for output: the viewer's laid across area on a sheet of size,
// the beam line 50 under the area's top, one to one; the printed one
// fitted as a loaded beam. loadSymbol as BuildLoadedBeam's.
halvane::figure::PageFigure LoadedBeamView(const halvane::figure::ReactionFigureInput& input,
                                           halvane::figure::BeamLoadNaming naming, halvane::figure::FigureOutput output,
                                           halvane::figure::BeamArea area = {200, 30, 790, 450},
                                           halvane::figure::SheetSize size = {1000, 700}, int loadSymbol = 0);

// The views of the floor-system, main-girder and girder-support pages.
inline constexpr int kLoadingView = 0;
inline constexpr int kForceView = 1;

} // namespace testsupport
