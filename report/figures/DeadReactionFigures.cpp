#include "report/figures/DeadReactionFigures.h"

#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "report/figures/BeamLoadDiagram.h"

#include <algorithm>

namespace {

constexpr int kCaptionAlign = 0x20;
constexpr DiagramArea kArea{200, 80, 790, 500};
constexpr int kCaptionY = 80;

constexpr int kMiscellaneous = 0;
constexpr int kGirderSelfWeight = 1;
constexpr int kHandrail = 100;

void startFigure(CDxfDrawing& d, const char* caption) {
    d.CreateDxfComponent();
    d.SetDxfExtents(0, 0, 900, 530);
    DxfPoint end{};
    d.DrawDxfTextBeside(end, kArea.left, kCaptionY, kArea.right, kCaptionY, caption, kCaptionAlign, -1);
}

FigureStatus save(CDxfDrawing& d, const std::string& path) {
    return d.SaveDxfFile(path) ? FigureStatus::Written : FigureStatus::SaveFailed;
}

SBeamLoad pointLoad(double at, double value) {
    SBeamLoad l{};
    l.isPoint = 1;
    l.start = at;
    l.startIntensity = value;
    l.endIntensity = value;
    return l;
}

SBeamLoad uniformLoad(double from, double to, double value) {
    SBeamLoad l{};
    l.start = from;
    l.end = to;
    l.startIntensity = value;
    l.endIntensity = value;
    return l;
}

} // namespace

FigureStatus DrawDeadReactionAcross(std::string& result, std::string_view folder, std::string_view fileName,
                                    double value, int mode) {
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    startFigure(d, "主桁直角方向");

    const int girders = std::clamp(g_ShapeData.girderCount, 0, kMaxGirders);
    const double* pos = g_ShapeData.girderPos;
    double spans[kMaxGirders] = {};
    const int n = std::max(girders - 1, 0);
    for (int i = 0; i < n; ++i)
        spans[i] = pos[i + 1] - pos[i];
    const double last = girders > 0 ? pos[girders - 1] : 0.0;

    SBeamLoad loads[kMaxGirders] = {};
    int count = 0;
    int isPoint = 1;
    switch (mode) {
    case kMiscellaneous:
        loads[count++] = uniformLoad(0.0, last, value);
        isPoint = 0;
        break;
    case kGirderSelfWeight:
        for (int i = 0; i < girders; ++i)
            loads[count++] = pointLoad(pos[i], value);
        break;
    case kHandrail:
        loads[count++] = pointLoad(g_HandrailLoad.leftPosition, g_HandrailLoad.leftIntensity);
        loads[count++] = pointLoad(last - g_HandrailLoad.rightPosition, g_HandrailLoad.rightIntensity);
        break;
    default: break;
    }
    // The handrail loads are placed from both edges: on a narrow deck the
    // right one can lie left of the left one, and the load chain measures
    // each load from the one before it.
    count = PrepareDiagramLoads(loads, count, isPoint);
    if (n > 0)
        DrawLoadDiagram(d, kArea, 0, n, isPoint, count, spans, loads, 0, 0, 1, 0);
    return save(d, result);
}

FigureStatus DrawDeadReactionAlong(std::string& result, std::string_view folder, std::string_view fileName,
                                   double value, int flag) {
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    startFigure(d, "主桁方向");

    const SShapeData& s = g_ShapeData;
    const double all[4] = {s.overhangLeft, s.span, s.adjacentSpan, s.overhangRight};
    double spans[4] = {};
    int n = 0;
    for (double length : all) {
        if (IsNonZero(length))
            spans[n++] = length;
    }
    const int modelCode = 500 + (IsNonZero(s.overhangLeft) ? 1 : 0) + (IsNonZero(s.overhangRight) ? 2 : 0);
    // The piles carry every span; the girder support only the first span
    // with its overhang, unless the adjacent span is part of the calculation.
    const bool wholeGirder = g_CurrentCheck == 3 || GetDesignSelector(2) == 1;
    const double loadEnd = wholeGirder ? SumFigureSpans(spans, n) : s.overhangLeft + s.span;

    SBeamLoad load = uniformLoad(0.0, loadEnd, value);
    const int count = flag == 0 ? 1 : 0;
    if (n > 0)
        DrawLoadDiagram(d, kArea, modelCode, n, 0, count, spans, &load, 1, 0, 1, 0);
    return save(d, result);
}
