/*
 * Chooses how a figure page's model is scaled and placed in its frame by the frame's fit rule: the
 * millimetre fit is worked out on the spot, the others are left to the fitter for that kind of
 * figure.
 */
#include "print/figures/FrameStyle.h"

#include "print/figures/BeamFigure.h"
#include "print/figures/ReactionFigures.h"
#include "print/figures/ShapeOutline.h"
#include "print/render/PrintFontSet.h"
#include "print/render/PrintPage.h"

bool FrameFigureStyle(halvane::draw::Device& dc, CPrintPage& page, const halvane::figure::PageFigure& f,
                      const halvane::draw::Rect& r, DeviceFigureStyle& style, int lineHeight) {
    using halvane::figure::FrameFit;
    switch (f.frame.fit) {
    case FrameFit::Sheet: style = SheetFigureStyle(f.model, r); return true;
    case FrameFit::Outline: return FitShapeFigure(f.model, r, style);
    case FrameFit::Millimetres:
        // Taken over 10 mm and divided: 236 device units for them give 23.6 per millimetre.
        style.scale = page.MmToDeviceX(10) / 10.0;
        // The cast drops fractions, so an origin at 12.7 mm counts as 12.
        style.originX = r.left + page.MmToDeviceX(static_cast<int>(f.frame.originMm.x));
        style.originY = r.top + page.MmToDeviceX(static_cast<int>(f.frame.originMm.y));
        style.headLength = page.MmToDeviceXReal(f.frame.headLengthMm);
        style.headHalfWidth = page.MmToDeviceXReal(f.frame.headHalfWidthMm);
        style.face = kGothicFace;
        return true;
    case FrameFit::Beam: return BeamFigureStyle(page, f.model, r, style, f.frame.heldRun);
    case FrameFit::Reaction: return ReactionFigureStyle(dc, page, f.model, r, false, style);
    case FrameFit::ReactionLine: return ReactionFigureStyle(dc, page, f.model, r, true, style);
    case FrameFit::UnderBeam: {
        const int line = lineHeight > 0 ? lineHeight : page.LineHeight();
        // Rebuilds the beam's frame from its line count: 6 lines of 40 units make it 240 high.
        const halvane::draw::Rect beam{r.left, r.top, r.right, r.top + f.beamAbove.lines * line};
        return UnderBeamFigureStyle(page, f.model, f.beamAbove, r, beam, style);
    }
    }
    // Reached only by a fit value that no case names.
    return false;
}
