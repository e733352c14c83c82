// Influence lines of support reactions under the printed beam figures, laid
// out by the geometry the viewer's figures draw, under the printed beam:
// base line 10 mm below it, ordinate 1.0 15 mm further down.

#include "print/figures/BeamFigure.h"

#include "content/figures/InfluenceLineFigure.h"
#include "print/figures/DeviceFigureSink.h"
#include "print/render/PrintPage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using halvane::draw::Device;

namespace {

constexpr int kBaseDropMm = 10;
constexpr int kUnitDepthMm = 15;
constexpr double kPeakReachMm = 2.5;
// A label's base line beside its stroke and its end above the base line, in
// the proportions of the viewer's figure (8 and 15 of its 100 drop).
constexpr double kLabelOffsetMm = 0.8;
constexpr double kLabelGapMm = 1.5;

// The page's measures, its labels on the device's current font.
halvane::figure::InfluenceFrame frameOf(Device& dc, CPrintPage& page) {
    halvane::figure::InfluenceFrame f;
    f.baseDrop = page.MmToDeviceY(kBaseDropMm);
    f.unitDepth = page.MmToDeviceY(kUnitDepthMm);
    f.textHeight = std::abs(dc.CurrentFont().height);
    f.labelOffset = page.MmToDeviceXReal(kLabelOffsetMm);
    f.labelGap = page.MmToDeviceYReal(kLabelGapMm);
    f.peakReach = page.MmToDeviceXReal(kPeakReachMm);
    return f;
}

} // namespace

int InfluenceReach(Device& dc, CPrintPage& page) {
    // The widest ordinate a label shows, "-0.000", runs six cells.
    constexpr int kWidestLabel = 6;
    const double run = std::abs(dc.CurrentFont().height) * kWidestLabel;
    return page.MmToDeviceY(kBaseDropMm) +
           std::max(page.MmToDeviceY(kUnitDepthMm), static_cast<int>(std::ceil(page.MmToDeviceYReal(kLabelGapMm) + run)));
}

void PaintBeamInfluence(Device& dc, const halvane::figure::FigureModel& model, const DeviceFigureStyle& style,
                        std::vector<halvane::figure::TextBox>* drawnLabels) {
    const halvane::figure::ReactionInfluence* line = model.Influence();
    if (line == nullptr || style.page == nullptr)
        return;
    // The line is laid out in the page's own units with y turned upward:
    // the beam line at the style's origin, drawn back with scale 1 from
    // origin 0.
    const halvane::figure::InfluencePlacement at{double(style.originX), style.scale, -double(style.originY)};
    halvane::figure::FigureModel drawing;
    if (!halvane::figure::LayOutInfluence(*line, at, frameOf(dc, *style.page), drawing))
        return;
    DeviceFigureStyle units;
    units.face = dc.CurrentFont().face;
    PaintFigureOnDevice(dc, drawing, units, drawnLabels);
}
