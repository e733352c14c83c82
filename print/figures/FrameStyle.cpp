#include "print/figures/FrameStyle.h"

#include "print/figures/BeamFigure.h"
#include "print/figures/ReactionFigures.h"
#include "print/figures/ShapeOutline.h"
#include "print/render/PrintFontSet.h"
#include "print/render/PrintPage.h"

bool FrameFigureStyle(halvane::draw::Device& dc, CPrintPage& page, const halvane::figure::PageFigure& f,
                      const halvane::draw::Rect& r, DeviceFigureStyle& style) {
    using halvane::figure::FrameFit;
    switch (f.frame.fit) {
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
    case FrameFit::Beam: return BeamFigureStyle(page, f.model, r, style);
    case FrameFit::ReactionBeam: {
        // The frame's cut asks only whether loads hang an influence line under the beam.
        halvane::figure::ReactionFigureInput under;
        under.influence = f.frame.influenceBelow;
        under.loadCount = under.influence ? 1 : 0;
        return BeamFigureStyle(page, f.model, ReactionFigureRect(dc, page, r, under), style);
    }
    }
    return false;
}
