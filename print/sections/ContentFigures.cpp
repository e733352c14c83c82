#include "print/sections/ContentFigures.h"

#include "content/blocks/Blocks.h"
#include "content/figures/FigurePage.h"
#include "print/figures/BeamFigure.h"
#include "print/figures/DeviceFigureSink.h"
#include "print/figures/FigureSetup.h"
#include "print/figures/FrameStyle.h"
#include "print/render/PrintPage.h"
#include "print/sections/ContentPainter.h"
#include "print/sections/PrintItemTable.h"

#include <algorithm>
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

// Sets the page's table from the block's first line, reserves each figure's
// frame, paints its model into it on the page's figure fonts, and captions
// it centred under the frame, clear of the labels it drew: each after its
// figure on the figure fonts, or all after the figures on the page's font.
void paintFigurePage(PrintItemContext& c, const halvane::figure::FigurePage& page) {
    using halvane::figure::FrameFonts;
    if (page.hasTable) {
        int tableY = *c.y;
        PaintContentTable(c.dc, c.page, c.page.GetColumnX(page.tableColumn), &tableY, page.table);
    }
    std::vector<halvane::draw::Rect> rects;
    rects.reserve(page.figures.size());
    for (const halvane::figure::PageFigure& f : page.figures) {
        int y = *c.y;
        c.page.AdvanceLines(&y, f.frame.line);
        halvane::draw::Rect r =
            c.page.TakeTextRect(c.page.GetColumnX(f.frame.column), &y, f.frame.width, f.frame.height);
        if (f.frame.yieldsToCaption && !f.frame.caption.empty())
            r.bottom -= captionReach(c, r, f.frame.caption);
        rects.push_back(r);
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
            if (f.drawn && FrameFigureStyle(c.dc, on, f, rects[i], style, c.page.LineHeight())) {
                PaintFigureOnDevice(c.dc, f.model, style, &labels[i]);
                // A beam's influence line is laid out once the beam is placed.
                PaintBeamInfluence(c.dc, f.model, style, &labels[i]);
            }
            if (!page.captionsInPageFont)
                caption(on, i);
        }
    }
    if (page.captionsInPageFont)
        for (std::size_t i = 0; i < page.figures.size(); ++i)
            caption(c.page, i);
}

} // namespace

void PaintContentFigure(PrintItemContext& c, const content::Block& block) {
    const int top = *c.y;
    halvane::figure::FigurePage page;
    if (halvane::figure::ProjectFigurePage(page, block.figure, block.count, halvane::figure::FigureOutput::Print))
        paintFigurePage(c, page);
    // The figure takes its lines whatever it drew, as the count says.
    *c.y = top;
    c.page.AdvanceLines(c.y, block.count);
}
