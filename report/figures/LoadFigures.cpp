#include "report/figures/LoadFigures.h"

#include "content/figures/SectionForceFigure.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "report/figures/BeamLoadDiagram.h"
#include "content/sections/ListingKinds.h"

#include <algorithm>

namespace {

// Which doubles of a record row make one load of the figure. A point load
// stands at value `start` with the force `startValue`; a distributed load
// runs from `start` to `end` with intensities `startValue` to `endValue`.
struct LoadColumns {
    bool point;
    int start;
    int end;
    int startValue;
    int endValue;
};

constexpr LoadColumns kNoLoads{false, -1, -1, -1, -1};

constexpr LoadColumns pointAt(int value) { return {true, 0, 0, value, value}; }
constexpr LoadColumns uniform(int value) { return {false, 0, 1, value, value}; }
constexpr LoadColumns varying(int from, int to) { return {false, 0, 1, from, to}; }

bool isNone(const LoadColumns& c) { return c.start < 0; }

// The floor-system row columns of a listing kind, by the record layouts the
// floor-system calculation writes (wheel patches, crawler tracks as ground
// pressure or as line loads, the two parts of the old L load).
LoadColumns floorColumns(int code, int direction) {
    const bool distributedWheels = GetDesignSelector(3) == 1;
    const bool crawlerPressure = GetDesignSelector(4) == 0;
    switch (code) {
    case 1:
    case 8:
    case 9: return uniform(5);
    case 2:
    case 3: return distributedWheels ? uniform(5) : pointAt(1);
    case 4:
    case 6:
        if (crawlerPressure)
            return uniform(direction == 0 ? 4 : 5);
        return direction == 0 ? pointAt(3) : uniform(2);
    case 5:
    case 7:
        if (crawlerPressure)
            return direction == 0 ? uniform(5) : varying(6, 7);
        return direction == 0 ? pointAt(4) : varying(2, 3);
    case 10: return uniform(2);
    case 11: return {false, 5, 6, 9, 9};
    case 12:
    case 14: return uniform(4);
    default: return kNoLoads;
    }
}

LoadColumns girderColumns(int code, int direction) {
    const bool crawlerPressure = GetDesignSelector(4) == 0;
    switch (code) {
    case 1:
    case 2:
    case 3:
    case 8:
    case 10: return pointAt(1);
    case 4:
    case 6: return crawlerPressure || direction == 0 ? uniform(2) : pointAt(1);
    case 5:
    case 7:
        if (direction == 0)
            return varying(2, 3);
        return crawlerPressure ? uniform(2) : pointAt(1);
    case 9:
    case 12:
    case 14: return uniform(2);
    case 11: return {false, 3, 4, 5, 5};
    case 13:
    case 15: return {false, 5, 6, 7, 7};
    default: return kNoLoads;
    }
}

// Rows of `width` doubles into figure loads; count bounded to the record's
// rows and the figure's list. Returns the number filled.
int loadsFromRows(SBeamLoad* loads, const double* rows, int width, int count, int capacity, LoadColumns c) {
    if (isNone(c))
        return 0;
    const int n = std::clamp(count, 0, std::min(capacity, kMaxBeamLoads));
    for (int i = 0; i < n; ++i) {
        const double* row = rows + static_cast<ptrdiff_t>(i) * width;
        SBeamLoad& l = loads[i];
        l = SBeamLoad{};
        l.isPoint = c.point ? 1 : 0;
        l.start = row[c.start];
        l.end = c.point ? 0.0 : row[c.end];
        l.startIntensity = row[c.startValue];
        l.endIntensity = row[c.endValue];
    }
    return n;
}

// The spans of a main-girder beam model 0-5 and whether its right end is
// fixed (the overhangs alone); 0 spans for another model.
struct GirderSpans {
    double lengths[2];
    int n;
    int openRightEnd;
};

GirderSpans girderSpans(int model) {
    const SShapeData& s = g_ShapeData;
    switch (model) {
    case 0: return {{s.overhangLeft, 0.0}, 1, 0};
    case 1: return {{s.span, 0.0}, 1, 1};
    case 2: return {{s.adjacentSpan, 0.0}, 1, 1};
    case 3: return {{s.overhangRight, 0.0}, 1, 0};
    case 4: return {{s.overhangLeft, s.span}, 2, 1};
    case 5: return {{s.adjacentSpan, s.overhangRight}, 2, 1};
    default: return {{0.0, 0.0}, 0, 1};
    }
}

struct Canvas {
    int left, top, right, bottom;
};

void start(CDxfDrawing& d, Canvas c) {
    d.CreateDxfComponent();
    d.SetDxfExtents(c.left, c.top, c.right, c.bottom);
}

FigureStatus finish(CDxfDrawing& d, const std::string& path) {
    return d.SaveDxfFile(path) ? FigureStatus::Written : FigureStatus::SaveFailed;
}

int boundedType(int type) { return std::clamp(type, 0, kFreeLoadTypeCount - 1); }

} // namespace

FigureStatus DrawLiveLoadPosition(std::string& result, std::string_view folder, std::string_view fileName,
                                  const SFloorCaseRecord& record, int code, int direction) {
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    start(d, {0, 0, 900, 450});
    const int set = code == listing_kind::kLLoadOld + 1 ? 1 : 0;
    const int g = record.spacingIndex[set];
    double span = 0.0;
    if (FloorGirderSpacing(g, span)) {
        SBeamLoad loads[kMaxBeamLoads];
        const LoadColumns c = floorColumns(code, direction);
        int n = loadsFromRows(loads, &record.rows[0][0], kFloorRowWidth, record.loadCount[set], kMaxFloorSpanLoads,
                              c);
        n = PrepareDiagramLoads(loads, n, c.point ? 1 : 0);
        DrawLoadDiagram(d, {200, 30, 790, 450}, g, 1, c.point ? 1 : 0, n, &span, loads, 1, 0, 1, 0);
    }
    return finish(d, result);
}

FigureStatus DrawFreeLoadBeam(std::string& result, std::string_view folder, std::string_view fileName,
                              const SFloorFreeLoadBlock& block, int loadType) {
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    start(d, {0, 0, 1000, 450});
    double span = 0.0;
    if (FloorGirderSpacing(block.spacingIndex, span)) {
        SBeamLoad loads[kMaxBeamLoads];
        int n = 0;
        switch (boundedType(loadType)) {
        case 0:
            n = loadsFromRows(loads, &block.pointRows[0][0], 3, block.pointCount, kMaxFreeLoads, pointAt(1));
            break;
        case 1:
            n = loadsFromRows(loads, &block.uniformRows[0][0], 8, block.uniformCount, kMaxFreeLoads, uniform(5));
            break;
        case 2:
            n = loadsFromRows(loads, &block.varyingAcrossRows[0][0], 10, block.varyingAcrossCount, kMaxFreeLoads,
                              varying(6, 7));
            break;
        default:
            n = loadsFromRows(loads, &block.varyingAlongRows[0][0], 9, block.varyingAlongCount, kMaxFreeLoads,
                              uniform(6));
            break;
        }
        const int isPoint = boundedType(loadType) == 0 ? 1 : 0;
        n = PrepareBeamLoads(loads, n, isPoint);
        DrawBeamWithLoads(d, {200, 40, 790, 410}, block.spacingIndex, 1, isPoint, n, &span, loads, 1, 0, 1, 0);
    }
    return finish(d, result);
}

FigureStatus DrawGirderDirLiveLoad(std::string& result, std::string_view folder, std::string_view fileName,
                                   const SGirderCaseRecord& record, int code, int direction) {
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    start(d, {0, 0, 1100, 480});
    const bool second = listing_kind::componentOf(code) == 1;
    const LoadColumns c = girderColumns(code, direction);
    SBeamLoad loads[kMaxBeamLoads];
    int n = loadsFromRows(loads, &record.along[0][0], kGirderEntryValues, record.alongCount[second ? 1 : 0],
                          kGirderPieceCapacity, c);
    n = PrepareDiagramLoads(loads, n, c.point ? 1 : 0);
    const GirderSpans spans = girderSpans(record.segmentModel);
    if (n > 0 && spans.n > 0)
        DrawLoadDiagram(d, {200, 30, 800, 450}, 100 + record.segmentModel, spans.n, c.point ? 1 : 0, n,
                        spans.lengths, loads, 1, 0, spans.openRightEnd, 0);
    return finish(d, result);
}

FigureStatus DrawGirderDirFreeLoad(std::string& result, std::string_view folder, std::string_view fileName,
                                   const SGirderFreeLoadResult& block, int loadType) {
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    start(d, {0, 0, 900, 480});
    const int t = boundedType(loadType);
    SBeamLoad loads[kMaxBeamLoads];
    int n = 0;
    switch (t) {
    case 0: n = loadsFromRows(loads, &block.pointAlong[0][0], 3, block.count2[0], kMaxFreeLoads, pointAt(1)); break;
    case 1:
        n = loadsFromRows(loads, &block.uniformAlong[0][0], 5, block.count2[1], kMaxFreeLoads, uniform(2));
        break;
    case 2:
        n = loadsFromRows(loads, &block.varyingAcrossAlong[0][0], 5, block.count2[2], kMaxFreeLoads, uniform(2));
        break;
    default:
        n = loadsFromRows(loads, &block.varyingAlongAlong[0][0], 6, block.count2[3], kMaxFreeLoads,
                          varying(2, 3));
        break;
    }
    const int isPoint = t == 0 ? 1 : 0;
    n = PrepareBeamLoads(loads, n, isPoint);
    const GirderSpans spans = girderSpans(block.segmentModel);
    if (n > 0 && spans.n > 0)
        DrawBeamWithLoads(d, {200, 30, 790, 450}, 100 + block.segmentModel, spans.n, isPoint, n, spans.lengths,
                          loads, 1, 0, spans.openRightEnd, 0);
    return finish(d, result);
}
