// Influence lines of support reactions under the printed beam figures: the
// simple line of one or two spans, and the line along the main girder chosen
// by the girder influence code (arrangement x 100 + the engine's case). Both
// come from the geometry the viewer's figures draw, laid under the printed
// beam: base line 10 mm below it, ordinate 1.0 15 mm further down.

#include "print/figures/BeamFigure.h"

#include "content/figures/InfluenceLineFigure.h"
#include "print/figures/DeviceFigureSink.h"
#include "print/render/PrintPage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using halvane::draw::Device;
using halvane::draw::Point;

namespace {

constexpr int kBaseDropMm = 10;
constexpr int kUnitDepthMm = 15;
constexpr double kPeakReachMm = 2.5;
// A label's base line beside its stroke and its end above the base line, in
// the proportions of the viewer's figure (8 and 15 of its 100 drop).
constexpr double kLabelOffsetMm = 0.8;
constexpr double kLabelGapMm = 1.5;

// The model is the page's own units with y turned upward: model y is the
// device y negated, so the sink maps it back with scale 1 from origin 0.
halvane::figure::InfluenceFrame frameOf(Device& dc, CPrintPage& page, int n, const int* supportX, Point left,
                                        Point right) {
    halvane::figure::InfluenceFrame f;
    f.supportX = supportX;
    f.n = n;
    f.left = left.x;
    f.right = right.x;
    f.baseY = -(left.y + page.MmToDeviceY(kBaseDropMm));
    f.unitDepth = page.MmToDeviceY(kUnitDepthMm);
    f.textHeight = std::abs(dc.CurrentFont().height);
    f.labelOffset = page.MmToDeviceXReal(kLabelOffsetMm);
    f.labelGap = page.MmToDeviceYReal(kLabelGapMm);
    f.peakReach = page.MmToDeviceXReal(kPeakReachMm);
    return f;
}

void paint(Device& dc, const halvane::figure::FigureModel& model,
           std::vector<halvane::figure::TextBox>* drawnLabels) {
    DeviceFigureStyle style;
    style.face = dc.CurrentFont().face;
    PaintFigureOnDevice(dc, model, style, drawnLabels);
}

} // namespace

int InfluenceReach(Device& dc, CPrintPage& page) {
    // The widest ordinate a label shows, "-0.000", runs six cells.
    constexpr int kWidestLabel = 6;
    const double run = std::abs(dc.CurrentFont().height) * kWidestLabel;
    return page.MmToDeviceY(kBaseDropMm) +
           std::max(page.MmToDeviceY(kUnitDepthMm), static_cast<int>(std::ceil(page.MmToDeviceYReal(kLabelGapMm) + run)));
}

void PaintSimpleReactionInfluence(Device& dc, CPrintPage& page, int unitSupport, int n, const int* supportX,
                                  Point beamLeft, Point beamRight, const SLoadMark* marks, int markCount,
                                  const double* spans, std::vector<halvane::figure::TextBox>* drawnLabels) {
    halvane::figure::FigureModel model;
    halvane::figure::BuildSupportReactionInfluence(model, frameOf(dc, page, n, supportX, beamLeft, beamRight),
                                                   unitSupport, marks, markCount, spans);
    paint(dc, model, drawnLabels);
}

void PaintGirderInfluence(Device& dc, CPrintPage& page, int n, const int* supportX, Point beamLeft,
                          Point beamRight, const SLoadMark* marks, int markCount, const double* spans, int code,
                          std::vector<halvane::figure::TextBox>* drawnLabels) {
    halvane::figure::FigureModel model;
    halvane::figure::BuildReactionInfluenceLine(model, frameOf(dc, page, n, supportX, beamLeft, beamRight), marks,
                                                markCount, spans, code);
    paint(dc, model, drawnLabels);
}
