#include "report/figures/ReactionInfluence.h"

#include "report/figures/DxfDrawing.h"
#include "report/figures/DxfFigureSink.h"

#include <cmath>

namespace {

constexpr double kBaseDrop = 100.0;  // base line below the beam line
constexpr double kUnitDepth = 150.0; // drawn depth of ordinate 1.0
constexpr double kPeakReach = 25.0;  // a load this close labels the peak
// A label's base line left of its stroke and its end below the base line:
// the drawing's text offset and far gap.
constexpr double kLabelOffset = 8.0;
constexpr double kLabelGap = 15.0;

// The line is laid out in the drawing's own units.
constexpr DxfFigureStyle kSameUnits{1.0, 0.0, 0.0};

halvane::figure::InfluenceFrame frameOf(const CDxfDrawing& d) {
    halvane::figure::InfluenceFrame f;
    f.baseDrop = kBaseDrop;
    f.unitDepth = kUnitDepth;
    // Whole units, as the drawing measures a text's run.
    f.textHeight = std::trunc(d.GetDxfTextHeight());
    f.labelOffset = kLabelOffset;
    f.labelGap = kLabelGap;
    f.peakReach = kPeakReach;
    return f;
}

} // namespace

void WriteBeamInfluence(CDxfDrawing& d, const halvane::figure::FigureModel& model, const DxfFigureStyle& style) {
    const halvane::figure::ReactionInfluence* line = model.Influence();
    if (line == nullptr)
        return;
    // The beam line on the drawing, in whole units as the figure wrote it.
    const halvane::figure::InfluencePlacement at{style.originX, style.scale, double(std::lround(style.originY))};
    halvane::figure::FigureModel drawing;
    if (halvane::figure::LayOutInfluence(*line, at, frameOf(d), drawing))
        WriteFigureToDxf(d, drawing, kSameUnits);
}
