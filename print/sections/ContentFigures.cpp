#include "print/sections/ContentFigures.h"

#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/figures/FigurePage.h"
#include "content/figures/FigureRequests.h"
#include "content/sections/GirderLiveContent.h"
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
#include "print/figures/ReactionFigures.h"
#include "print/figures/SectionForceFigures.h"
#include "print/figures/ShapeOutline.h"
#include "print/render/PrintPage.h"
#include "print/sections/ContentPainter.h"
#include "print/sections/PrintItemTable.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// How far a caption centred under r, on the page's font, reaches into the
// line after the frame, a millimetre of clearance included; 0 when it ends
// above it.
int captionReach(PrintItemContext& c, const halvane::draw::Rect& r, const std::string& caption) {
    constexpr int kCentredBelow = 0x20;
    const auto at = c.page.PrintLineLabel(c.dc, r.left, r.bottom, r.right, r.bottom, caption, kCentredBelow, 0, 0);
    const int textBottom = at.y + c.dc.GetTextExtent(" ").cy;
    const int clearance = c.page.MmToDeviceY(1);
    return std::max(0, textBottom + clearance - (r.bottom + c.page.LineHeight()));
}

// A live-load case of the main girder in a frame of 35 columns at column
// 12; the reaction figure and the section-force figure are captioned on
// the line below, inside the request's lines.
void paintGirderLiveFigure(PrintItemContext& c, const content::Block& block) {
    const content::FigureRequest& request = block.figure;
    const halvane::figure::GirderLiveFigure g = halvane::figure::GirderLiveFigureOf(request);
    if (g.record == nullptr)
        return;
    const int effect = g.effect;
    const int direction = g.direction;
    const int kind = g.listingKind;
    const SGirderCaseRecord* record = g.record;
    constexpr int kFrameColumns = 35;
    constexpr int kCaptionLines = 2;
    constexpr int kCentredBelow = 0x20;
    const content::ContentFigure figure = request.figure;
    const bool captioned = figure != content::ContentFigure::GirderLiveLoadAlong;
    const int lines = captioned ? block.count - (figure == content::ContentFigure::GirderLiveReaction ? kCaptionLines : 1)
                                : block.count;
    int y = *c.y;
    const halvane::draw::Rect rect = c.page.TakeTextRect(c.x12, &y, kFrameColumns, std::max(lines, 1));
    {
        FigureSetup setup(c.dc);
        switch (figure) {
        case content::ContentFigure::GirderLiveReaction:
            PaintLiveReactionLoad(c.dc, setup.page(), rect, *record, kind, direction);
            break;
        case content::ContentFigure::GirderLiveLoadAlong:
            PaintGirderDirLiveLoad(c.dc, setup.page(), rect, *record, kind, direction);
            break;
        default: PaintGirderDirLiveSectionForce(c.dc, setup.page(), rect, *record, kind, effect, direction); break;
        }
    }
    if (captioned)
        c.page.PrintLineLabel(c.dc, rect.left, rect.bottom, rect.right, rect.bottom,
                              figure == content::ContentFigure::GirderLiveReaction ? "主桁直角方向" : "主桁方向",
                              kCentredBelow, 0, 1);
}

// A case of the girder support: the beam loaded by the main girders'
// reactions over its force diagram, captioned below.
void paintGirderSupportCase(PrintItemContext& c, const content::FigureRequest& request) {
    constexpr int kColumns = 35;
    constexpr int kLoadLines = 8;
    constexpr int kForceLines = 6;
    const int effect = request.args[0];
    auto own = std::make_unique<SGirderSupportCase>();
    const content::GirderSupportCase k = content::GirderSupportCaseOf(effect, request.args[1], request.args[2], *own);
    int y = *c.y;
    const halvane::draw::Rect load = c.page.TakeTextRect(c.x12, &y, kColumns, kLoadLines);
    const halvane::draw::Rect force = c.page.TakeTextRect(c.x12, &y, kColumns, kForceLines);
    {
        FigureSetup figure(c.dc);
        const int supportCase = PaintGirderSupportLoad(c.dc, figure.page(), load, k.data->forceRows, k.segment, k.rows);
        PaintGirderSupportSectionForce(c.dc, figure.page(), force, k.data->forceRows, effect, k.segment, k.rows,
                                       supportCase);
    }
    constexpr int kCentredBelow = 0x20;
    c.page.PrintLineLabel(c.dc, force.left, force.bottom, force.right, force.bottom, "主桁直角方向", kCentredBelow, 0,
                          1);
}

// A floor-system case: its loading and its section-force curve in two
// frames at column 12, captioned under the second.
void paintFloorLiveCase(PrintItemContext& c, const content::Block& block) {
    const halvane::figure::FloorLiveCaseFigure f = halvane::figure::FloorLiveCaseFigureOf(block.figure);
    if (f.record == nullptr)
        return;
    const SFloorCaseRecord& record = *f.record;
    const int listingKind = f.listingKind;
    const int effect = f.effect;
    const int direction = f.direction;
    constexpr int kColumns = 35;
    constexpr int kFrameLines = 8;
    const int x = c.page.GetColumnX(12);
    const halvane::draw::Rect load = c.page.TakeTextRect(x, c.y, kColumns, kFrameLines);
    const halvane::draw::Rect force = c.page.TakeTextRect(x, c.y, kColumns, kFrameLines);
    {
        FigureSetup figure(c.dc);
        PaintLiveLoadPosition(c.dc, figure.page(), load, record, listingKind, direction);
        PaintLiveSectionForce(c.dc, figure.page(), force, record, listingKind, effect, direction);
    }
    constexpr int kCentredBelow = 0x20;
    c.page.PrintLineLabel(c.dc, force.left, force.bottom, force.right, force.bottom, "主桁直角方向", kCentredBelow, 0,
                          1);
}

constexpr int kFreeFigureColumns = 35;
constexpr int kFreePairFigureLines = 8;
constexpr int kCaptionBelow = 0x20;

// A loading over its moment or shear curve, each in a frame of eight lines at
// column 12, captioned with the direction under the second.
template <typename Paint>
void paintFreeLoadPair(PrintItemContext& c, const char* caption, const Paint& paint) {
    const auto load = c.page.TakeTextRect(c.x12, c.y, kFreeFigureColumns, kFreePairFigureLines);
    const auto force = c.page.TakeTextRect(c.x12, c.y, kFreeFigureColumns, kFreePairFigureLines);
    {
        FigureSetup figure(c.dc);
        paint(figure.page(), load, force);
    }
    c.page.PrintLineLabel(c.dc, force.left, force.bottom, force.right, force.bottom, caption, kCaptionBelow, 0, 1);
}

void paintFreeLoadAcross(PrintItemContext& c, const content::FigureRequest& request) {
    const halvane::figure::FreeLoadFigure f = halvane::figure::FreeLoadFigureOf(request);
    const SFloorFreeLoadBlock& block = f.floorBlock();
    paintFreeLoadPair(c, "主桁直角方向",
                      [&](CPrintPage& page, const halvane::draw::Rect& load, const halvane::draw::Rect& force) {
                          PaintFreeLoadBeam(c.dc, page, load, block, f.part);
                          PaintFreeSectionForce(c.dc, page, force, block, f.part, f.effect);
                      });
}

void paintFreeLoadAlong(PrintItemContext& c, const content::FigureRequest& request) {
    const halvane::figure::FreeLoadFigure f = halvane::figure::FreeLoadFigureOf(request);
    const SGirderFreeLoadResult& block = f.girderBlock();
    paintFreeLoadPair(c, "主桁方向",
                      [&](CPrintPage& page, const halvane::draw::Rect& load, const halvane::draw::Rect& force) {
                          PaintGirderDirFreeLoad(c.dc, page, load, block, f.part);
                          PaintGirderDirFreeSectionForce(c.dc, page, force, block, f.part, f.effect);
                      });
}

// The loading across the girders in the request's lines at column 12.
void paintFreeLoadReaction(PrintItemContext& c, const content::FigureRequest& request, int lines) {
    const halvane::figure::FreeLoadFigure f = halvane::figure::FreeLoadFigureOf(request);
    const SGirderFreeLoadResult& block = f.girderBlock();
    const auto rect = c.page.TakeTextRect(c.x12, c.y, kFreeFigureColumns, lines);
    {
        FigureSetup figure(c.dc);
        PaintFreeReactionLoad(c.dc, figure.page(), rect, block, f.part);
    }
    c.page.PrintLineLabel(c.dc, rect.left, rect.bottom, rect.right, rect.bottom, "主桁直角方向", kCaptionBelow, 0, 1);
}

// How a figure's model lies in its frame, on the page of the fonts it is
// painted with; false when it cannot be fitted.
bool frameStyle(halvane::draw::Device& dc, CPrintPage& page, const halvane::figure::PageFigure& f,
                const halvane::draw::Rect& r, DeviceFigureStyle& style) {
    using halvane::figure::FrameFit;
    switch (f.frame.fit) {
    case FrameFit::Beam: return BeamFigureStyle(page, f.model, r, style);
    case FrameFit::Reaction: return ReactionFigureStyle(dc, page, f.model, r, false, style);
    case FrameFit::ReactionLine: return ReactionFigureStyle(dc, page, f.model, r, true, style);
    case FrameFit::Sheet: style = SheetFigureStyle(f.model, r); return true;
    case FrameFit::Outline: return FitShapeFigure(f.model, r, style);
    case FrameFit::Millimetres:
        style.scale = page.MmToDeviceX(10) / 10.0;
        style.originX = r.left + page.MmToDeviceX(static_cast<int>(f.frame.originMm.x));
        style.originY = r.top + page.MmToDeviceX(static_cast<int>(f.frame.originMm.y));
        style.headLength = page.MmToDeviceXReal(f.frame.headLengthMm);
        style.headHalfWidth = page.MmToDeviceXReal(f.frame.headHalfWidthMm);
        style.face = kGothicFace;
        return true;
    }
    return false;
}

// Sets the page's table from the block's first line, reserves each
// figure's frame, paints its model into it on the page's
// figure fonts, and captions it centred on the line below: each after its
// figure on the figure fonts, or all after the figures on the page's font.
void paintFigurePage(PrintItemContext& c, const halvane::figure::FigurePage& page) {
    using halvane::figure::FrameFonts;
    constexpr int kCentredBelow = 32;
    if (page.hasTable) {
        int tableY = *c.y;
        PaintContentTable(c.dc, c.page, c.page.GetColumnX(page.tableColumn), &tableY, page.table);
    }
    std::vector<halvane::draw::Rect> rects;
    rects.reserve(page.figures.size());
    for (const halvane::figure::PageFigure& f : page.figures) {
        int y = *c.y;
        c.page.AdvanceLines(&y, f.frame.line);
        halvane::draw::Rect r = c.page.TakeTextRect(c.page.GetColumnX(f.frame.column), &y, f.frame.width,
                                                    f.frame.height);
        if (f.frame.yieldsToCaption && !f.frame.caption.empty())
            r.bottom -= captionReach(c, r, f.frame.caption);
        rects.push_back(r);
    }
    const auto caption = [&](CPrintPage& on, std::size_t i) {
        const halvane::draw::Rect& r = rects[i];
        const std::string& text = page.figures[i].frame.caption;
        if (!text.empty())
            on.PrintLineLabel(c.dc, r.left, r.bottom, r.right, r.bottom, text, kCentredBelow, 0, 1);
    };
    {
        std::optional<FigureSetup> setup;
        if (page.fonts == FrameFonts::Figure)
            setup.emplace(c.dc);
        else if (page.fonts == FrameFonts::Outline)
            setup.emplace(c.dc, FigureSetup::kFigureSize, FigureSetup::kShapeFigureSize);
        for (std::size_t i = 0; i < page.figures.size(); ++i) {
            const halvane::figure::PageFigure& f = page.figures[i];
            DeviceFigureStyle style;
            if (f.drawn && frameStyle(c.dc, setup ? setup->page() : c.page, f, rects[i], style))
                PaintFigureOnDevice(c.dc, f.model, style);
            if (!page.captionsInPageFont)
                caption(setup ? setup->page() : c.page, i);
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
    case content::ContentFigure::FloorLiveCase: paintFloorLiveCase(c, block); break;
    case content::ContentFigure::FreeLoadAcross: paintFreeLoadAcross(c, block.figure); break;
    case content::ContentFigure::FreeLoadReaction: paintFreeLoadReaction(c, block.figure, block.count); break;
    case content::ContentFigure::FreeLoadAlong: paintFreeLoadAlong(c, block.figure); break;
    case content::ContentFigure::GirderLiveReaction:
    case content::ContentFigure::GirderLiveLoadAlong:
    case content::ContentFigure::GirderLiveForceAlong: paintGirderLiveFigure(c, block); break;
    case content::ContentFigure::GirderSupportCase: paintGirderSupportCase(c, block.figure); break;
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
