#include "report/figures/ReactionInfluence.h"

#include "report/figures/DxfDrawing.h"
#include "report/figures/DxfFigureSink.h"

#include <cmath>

namespace {

constexpr int kBaseDrop = 100;       // base line below the beam line
constexpr double kUnitDepth = 150.0; // drawn depth of ordinate 1.0
constexpr double kPeakReach = 25.0;  // a load this close labels the peak
// A label's base line left of its stroke and its end below the base line:
// the drawing's text offset and far gap.
constexpr double kLabelOffset = 8.0;
constexpr double kLabelGap = 15.0;

// The model is drawn in the diagram's own units.
constexpr DxfFigureStyle kSameUnits{1.0, 0.0, 0.0};

halvane::figure::InfluenceFrame frameOf(const CDxfDrawing& d, int n, const int* supportX, BeamLine beam) {
    halvane::figure::InfluenceFrame f;
    f.supportX = supportX;
    f.n = n;
    f.left = beam.left;
    f.right = beam.right;
    f.baseY = beam.y - kBaseDrop;
    f.unitDepth = kUnitDepth;
    // Whole units, as the drawing measures a text's run.
    f.textHeight = std::trunc(d.GetDxfTextHeight());
    f.labelOffset = kLabelOffset;
    f.labelGap = kLabelGap;
    f.peakReach = kPeakReach;
    return f;
}

} // namespace

void DrawSupportReactionInfluence(CDxfDrawing& d, int selector, int n, const int* supportX, BeamLine beam,
                                  const SLoadProfilePoint* profile, int count, const double* spans) {
    halvane::figure::FigureModel model;
    halvane::figure::BuildSupportReactionInfluence(model, frameOf(d, n, supportX, beam), selector, profile, count,
                                                   spans);
    WriteFigureToDxf(d, model, kSameUnits);
}

void DrawReactionInfluenceLine(CDxfDrawing& d, int /*modelCode*/, int n, const int* supportX, BeamLine beam,
                               const SLoadProfilePoint* profile, int count, const double* spans,
                               const int* /*supportFlags*/, int code) {
    halvane::figure::FigureModel model;
    halvane::figure::BuildReactionInfluenceLine(model, frameOf(d, n, supportX, beam), profile, count, spans, code);
    WriteFigureToDxf(d, model, kSameUnits);
}
