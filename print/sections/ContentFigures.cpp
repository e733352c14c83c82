#include "print/sections/ContentFigures.h"

#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/figures/FigurePage.h"
#include "content/sections/GirderSupportContent.h"
#include "content/sections/ListingKinds.h"
#include "content/sections/PileReactionContent.h"
#include "content/sections/ReactionCaseView.h"
#include "content/sections/ReactionContent.h"
#include "data/CheckRecords.h"
#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "print/figures/BeamFigure.h"
#include "print/figures/DeviceFigureSink.h"
#include "print/figures/FigureSetup.h"
#include "print/figures/FrameStyle.h"
#include "print/figures/ReactionFigures.h"
#include "print/figures/SectionForceFigures.h"
#include "print/figures/ShapeOutline.h"
#include "print/render/PrintPage.h"
#include "print/sections/ContentPainter.h"
#include "print/sections/PrintItemTable.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// The main-girder reaction figures: a frame drawn on the figure font set,
// captioned centred under its bottom edge, clear of the figure's labels. The
// item's next block starts on the line after the frame; where the caption
// would reach into that line, the frame gives up as much of its bottom to the
// caption.
template <class Paint>
void paintCaptioned(PrintItemContext& c, halvane::draw::Rect r, const char* text, Paint paint) {
    constexpr int kCentredBelow = 0x20;
    const auto at = c.page.PrintLineLabel(c.dc, r.left, r.bottom, r.right, r.bottom, text, kCentredBelow, 0, 0);
    const int textBottom = at.y + c.dc.GetTextExtent(" ").cy;
    const int clearance = c.page.MmToDeviceY(1);
    r.bottom -= std::max(0, textBottom + clearance - (r.bottom + c.page.LineHeight()));
    const DrawnLabelTrace labels;
    {
        FigureSetup figure(c.dc);
        paint(figure.page(), r);
    }
    PrintFigureCaption(c.dc, c.page, r, text, labels.Boxes());
}

// Column and width of a reaction figure by the number of loads it shows.
struct FigureBox {
    int column;
    int width;
};

FigureBox figureBox(int loads) {
    if (loads <= 6)
        return {12, 35};
    if (loads <= 15)
        return {10, 50};
    if (loads <= 20)
        return {10, 70};
    return {8, 90};
}

// An influence figure across the girders is framed in eight lines, its
// height fixed, and captioned under them; lines its entry has left over stay
// blank below.
constexpr int kAcrossFrameLines = 8;
constexpr int kPileFrameLines = 13;
constexpr int kFrameColumns = 35;

// Across a live-load case: the second part of an L load, loaded parallel
// only, keeps its influence values in the orthogonal slot.
void paintLiveReactionInfluence(PrintItemContext& c, const content::FigureRequest& r) {
    const ReactionFigureCase f = ReactionFigureCaseOf(r);
    const int check = f.check;
    const int effect = f.effect;
    const int direction = f.direction;
    const int part = f.part;
    const int kind = f.kind;
    ReactionCaseView across;
    const bool known = ReactionCaseViewOf(check, effect, std::clamp(direction + part, 0, 1), kind, across);
    const FigureBox box = figureBox(known ? CountInfluenceValues(across.acrossValues) : 1);
    const auto rect = c.page.TakeTextRect(c.page.GetColumnX(box.column), c.y, box.width, kAcrossFrameLines);
    paintCaptioned(c, rect, "主桁直角方向", [&](CPrintPage& page, halvane::draw::Rect frame) {
        if (known)
            PaintLiveReactionInfluence(c.dc, page, frame, across.acrossPositions, across.acrossValues, kind,
                                       direction);
    });
}

void paintLiveReactionAlong(PrintItemContext& c, const content::FigureRequest& r, int lines) {
    const ReactionFigureCase f = ReactionFigureCaseOf(r);
    const int part = std::clamp(f.part, 0, 1);
    const int direction = f.direction;
    const int kind = f.kind;
    ReactionCaseView v;
    if (!ReactionCaseViewOf(f.check, f.effect, direction, kind, v))
        return;
    const FigureBox box = figureBox(v.loadCount[part]);
    const auto rect = c.page.TakeTextRect(c.page.GetColumnX(box.column), c.y, box.width, lines);
    paintCaptioned(c, rect, "主桁方向", [&](CPrintPage& page, halvane::draw::Rect frame) {
        PaintNthGirderLiveLoad(c.dc, page, frame, v.spanPresent, v.alongRows, v.counts, kind, direction, part,
                               v.supportCase);
    });
}

// The pile lines stand one line under their heading.
void paintPileReactionLive(PrintItemContext& c, const content::FigureRequest& r) {
    const ReactionFigureCase f = ReactionFigureCaseOf(r);
    const int direction = f.direction;
    const int kind = f.kind;
    if (direction < 0 || direction >= kLoadingDirectionCount || kind < 0 || kind >= kLiveLoadKindCount)
        return;
    const SPileReactionCase& record = g_PileReactionResults.cases[direction][kind];
    c.page.AdvanceLines(c.y, 1);
    const auto rect = c.page.TakeTextRect(c.x12, c.y, kFrameColumns, kPileFrameLines);
    paintCaptioned(c, rect, "主桁直角方向", [&](CPrintPage& page, halvane::draw::Rect frame) {
        PaintPileReactionFigure(c.dc, page, frame, halvane::figure::PileReactionCaseInput(record, kind));
    });
}

// The group's load list beside the figure from its top line.
void paintFreeReactionInfluence(PrintItemContext& c, const content::FigureRequest& r) {
    const ReactionFigureCase f = ReactionFigureCaseOf(r);
    const int check = f.check;
    const int effect = f.effect;
    const int type = f.group;
    const int rows = f.rows;
    ReactionFreeView v;
    if (!ReactionFreeViewOf(check, effect, type, v))
        return;
    int listY = *c.y;
    PaintContentTable(c.dc, c.page, c.page.GetColumnX(kFreeLoadListColumn), &listY,
                      FreeLoadListTable(check, effect, type));
    const auto rect = c.page.TakeTextRect(c.x12, c.y, kFrameColumns, kAcrossFrameLines);
    paintCaptioned(c, rect, "主桁直角方向", [&](CPrintPage& page, halvane::draw::Rect frame) {
        double positions[kFreeLoadListCapacity];
        double values[kFreeLoadListCapacity];
        std::copy_n(v.positions, kFreeLoadListCapacity, positions);
        std::copy_n(v.values, kFreeLoadListCapacity, values);
        PaintFreeReactionInfluence(c.dc, page, frame, positions, values, type, rows);
    });
}

void paintFreeReactionAlong(PrintItemContext& c, const content::FigureRequest& r, int lines) {
    const ReactionFigureCase f = ReactionFigureCaseOf(r);
    const int check = f.check;
    const int effect = f.effect;
    const int girder = f.girder;
    const int type = f.group;
    ReactionFreeView v;
    if (girder < 0 || girder >= kMaxGirders || !ReactionFreeViewOf(check, effect, type, v))
        return;
    constexpr int kAlongColumn = 10;
    const auto rect = c.page.TakeTextRect(c.page.GetColumnX(kAlongColumn), c.y, kFrameColumns, lines);
    paintCaptioned(c, rect, "主桁方向", [&](CPrintPage& page, halvane::draw::Rect frame) {
        PaintNthGirderFreeLoad(c.dc, page, frame, v.spanPresent, v.entries[girder], type, v.entryCount[girder],
                               v.supportCase);
    });
}

void paintPileReactionFree(PrintItemContext& c, const content::FigureRequest& r) {
    const int type = ReactionFigureCaseOf(r).group;
    if (type < 0 || type >= kPileFreeLoadTypeCount)
        return;
    c.page.AdvanceLines(c.y, 1);
    const auto rect = c.page.TakeTextRect(c.x12, c.y, kFrameColumns, kPileFrameLines);
    paintCaptioned(c, rect, "主桁直角方向", [&](CPrintPage& page, halvane::draw::Rect frame) {
        PaintPileReactionFigure(c.dc, page, frame,
                                halvane::figure::PileFreeReactionInput(g_PileReactionResults.freeLoads, type));
    });
}

// A dead load across the main girders at column 12 and along them at column
// 55 in frames of eight lines; the girders' self weight and the handrail
// loads captioned below.
void paintDeadLoadPair(PrintItemContext& c, const content::FigureRequest& request) {
    constexpr int kColumns = 35;
    constexpr int kFrameLines = 8;
    constexpr int kAlongColumn = 55;
    const int check = request.args[0];
    const SSupportDeadLoads& dl = check == kCheckIntermediatePile ? g_PileReactionDeadLoads : g_GirderSupportDeadLoads;
    const halvane::figure::DeadLoadPairValues values = halvane::figure::DeadLoadPairOf(request.args[1], dl);
    int y = *c.y;
    const halvane::draw::Rect across = c.page.TakeTextRect(c.x12, &y, kColumns, kFrameLines);
    y = *c.y;
    const halvane::draw::Rect along = c.page.TakeTextRect(c.page.GetColumnX(kAlongColumn), &y, kColumns, kFrameLines);
    {
        FigureSetup figure(c.dc);
        PaintDeadReactionAcross(c.dc, figure.page(), across, values.acrossValue, values.acrossMode);
        PaintDeadReactionAlong(c.dc, figure.page(), along, values.alongValue, values.alongSymbol, check);
    }
    // The printed miscellaneous loads stand uncaptioned under their heading.
    if (static_cast<content::DeadLoadPart>(request.args[1]) == content::DeadLoadPart::Misc)
        return;
    constexpr int kCentredBelow = 0x20;
    c.page.PrintLineLabel(c.dc, across.left, across.bottom, across.right, across.bottom, "主桁直角方向", kCentredBelow,
                          0, 1);
    c.page.PrintLineLabel(c.dc, along.left, along.bottom, along.right, along.bottom, "主桁方向", kCentredBelow, 0, 1);
}

// The loads of a dead-load part on the pile line with the influence line of
// the governing pile, in a frame of thirteen lines captioned below.
void paintPileDeadInfluence(PrintItemContext& c, const content::FigureRequest& request) {
    const bool misc = static_cast<content::PileDeadPart>(request.args[0]) == content::PileDeadPart::MiscAndGirders;
    int y = *c.y;
    const halvane::draw::Rect frame = c.page.TakeTextRect(c.x12, &y, 35, 13);
    {
        FigureSetup figure(c.dc);
        PaintPileReactionFigure(c.dc, figure.page(), frame, halvane::figure::PileDeadReactionInput(misc));
    }
    constexpr int kCentredBelow = 0x20;
    c.page.PrintLineLabel(c.dc, frame.left, frame.bottom, frame.right, frame.bottom, "主桁直角方向", kCentredBelow, 0,
                          1);
}

// Reserves each figure's frame, paints its model into it on the page's
// figure fonts, and captions it centred under the frame, clear of the labels
// it drew: each after its figure on the figure fonts, or all after the
// figures on the page's font.
void paintFigurePage(PrintItemContext& c, const halvane::figure::FigurePage& page) {
    using halvane::figure::FrameFonts;
    std::vector<halvane::draw::Rect> rects;
    rects.reserve(page.figures.size());
    for (const halvane::figure::PageFigure& f : page.figures) {
        int y = *c.y;
        c.page.AdvanceLines(&y, f.frame.line);
        rects.push_back(c.page.TakeTextRect(c.page.GetColumnX(f.frame.column), &y, f.frame.width, f.frame.height));
    }
    std::vector<std::vector<halvane::figure::TextBox>> labels(page.figures.size());
    const auto caption = [&](CPrintPage& on, std::size_t i) {
        PrintFigureCaption(c.dc, on, rects[i], page.figures[i].frame.caption, labels[i]);
    };
    {
        std::optional<FigureSetup> setup;
        if (page.fonts == FrameFonts::Figure)
            setup.emplace(c.dc);
        else if (page.fonts == FrameFonts::Outline)
            setup.emplace(c.dc, FigureSetup::kFigureSize, FigureSetup::kShapeFigureSize);
        CPrintPage& on = setup ? setup->page() : c.page;
        for (std::size_t i = 0; i < page.figures.size(); ++i) {
            const halvane::figure::PageFigure& f = page.figures[i];
            DeviceFigureStyle style;
            if (f.drawn && FrameFigureStyle(c.dc, on, f, rects[i], style)) {
                const DrawnLabelTrace trace;
                PaintFigureOnDevice(c.dc, f.model, style);
                labels[i] = trace.Boxes();
            }
            if (!page.captionsInPageFont)
                caption(on, i);
        }
    }
    if (page.captionsInPageFont)
        for (std::size_t i = 0; i < page.figures.size(); ++i)
            caption(c.page, i);
}

// The figures not yet answered by a figure page.
void paintRequestedFigure(PrintItemContext& c, const content::Block& block) {
    switch (block.figure.figure) {
    case content::ContentFigure::None: break;
    case content::ContentFigure::LiveReactionInfluence: paintLiveReactionInfluence(c, block.figure); break;
    case content::ContentFigure::LiveReactionAlong: paintLiveReactionAlong(c, block.figure, block.count); break;
    case content::ContentFigure::PileReactionLive: paintPileReactionLive(c, block.figure); break;
    case content::ContentFigure::FreeReactionInfluence: paintFreeReactionInfluence(c, block.figure); break;
    case content::ContentFigure::FreeReactionAlong: paintFreeReactionAlong(c, block.figure, block.count); break;
    case content::ContentFigure::PileReactionFree: paintPileReactionFree(c, block.figure); break;
    case content::ContentFigure::DeadLoadReactionPair: paintDeadLoadPair(c, block.figure); break;
    case content::ContentFigure::PileDeadReactionInfluence: paintPileDeadInfluence(c, block.figure); break;
    default: break;
    }
}

} // namespace

void PaintContentFigure(PrintItemContext& c, const content::Block& block) {
    const int top = *c.y;
    halvane::figure::FigurePage page;
    if (halvane::figure::ProjectFigurePage(page, block.figure, block.count, halvane::figure::FigureOutput::Print))
        paintFigurePage(c, page);
    else
        paintRequestedFigure(c, block);
    // The figure takes its lines whatever it drew, as the count says.
    *c.y = top;
    c.page.AdvanceLines(c.y, block.count);
}
