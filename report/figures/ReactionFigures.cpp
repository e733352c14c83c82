#include "report/figures/ReactionFigures.h"

#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "data/Numeric.h"
#include "report/figures/BeamLoadDiagram.h"
#include "content/sections/ListingKinds.h"

#include <algorithm>

namespace {

constexpr int kCaptionAlign = 0x20;
constexpr const char* kAcrossCaption = "主桁直角方向";

int girderCount() { return std::clamp(g_ShapeData.girderCount, 0, kMaxGirders); }

// Which doubles of an entry make one load: a point load at `start` with
// `startValue`; a distributed load from `start` to `end`, `startValue` to
// `endValue`.
struct Columns {
    bool point;
    int start;
    int end;
    int startValue;
    int endValue;
};

constexpr Columns pointLoads() { return {true, 0, 0, 1, 1}; }
constexpr Columns uniformFrom(int start, int value) { return {false, start, start + 1, value, value}; }
constexpr Columns varyingLoads() { return {false, 0, 1, 2, 3}; }

// Entries of `width` doubles into figure loads, the count bounded by the
// record's rows and the figure's list.
int loadsFromEntries(SBeamLoad* loads, const double* entries, int width, int count, int capacity, Columns c) {
    const int n = std::clamp(count, 0, std::min(capacity, kMaxBeamLoads));
    for (int i = 0; i < n; ++i) {
        const double* e = entries + static_cast<ptrdiff_t>(i) * width;
        SBeamLoad& l = loads[i];
        l = SBeamLoad{};
        l.isPoint = c.point ? 1 : 0;
        l.start = e[c.start];
        l.end = c.point ? 0.0 : e[c.end];
        l.startIntensity = e[c.startValue];
        l.endIntensity = e[c.endValue];
    }
    return n;
}

void drawCaption(CDxfDrawing& d, DiagramArea area, int y) {
    DxfPoint end{};
    d.DrawDxfTextBeside(end, area.left, y, area.right, y, kAcrossCaption, kCaptionAlign, -1);
}

FigureStatus save(CDxfDrawing& d, const std::string& path) {
    return d.SaveDxfFile(path) ? FigureStatus::Written : FigureStatus::SaveFailed;
}

} // namespace

GirderReactionBeam ReactionBeamOf(int g) {
    const int count = girderCount();
    const double* pos = g_ShapeData.girderPos;
    if (count < 2 || g < 0 || g >= count)
        return {0, 0, {0.0, 0.0}};
    if (count == 2 || g == 0)
        return {g, 1, {pos[1], 0.0}};
    if (g == count - 1)
        return {g - 1, 1, {pos[g] - pos[g - 1], 0.0}};
    return {g - 1, 2, {pos[g] - pos[g - 1], pos[g + 1] - pos[g]}};
}

FigureStatus DrawLiveReactionLoad(std::string& result, std::string_view folder, std::string_view fileName,
                                  const SGirderCaseRecord& record, int code, int direction) {
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    d.CreateDxfComponent();
    d.SetDxfExtents(0, 0, 900, 730);
    constexpr DiagramArea kArea{200, 280, 790, 660};
    drawCaption(d, kArea, 60);

    const bool crawlerLines = GetDesignSelector(4) == 1;
    Columns c = pointLoads();
    bool influence = true;
    bool known = true;
    switch (code) {
    case 1:
    case 2:
    case 3:
    case 8: break;
    case 4:
    case 6:
        if (!crawlerLines || direction == 1)
            c = uniformFrom(0, 2);
        break;
    case 5:
    case 7:
        if (direction == 1) {
            c = varyingLoads();
            influence = false;
        } else if (!crawlerLines) {
            c = uniformFrom(0, 2);
        }
        break;
    case 9:
    case 10:
    case 12:
    case 14: c = uniformFrom(0, 2); break;
    case 11:
    case 13:
    case 15: c = uniformFrom(5, 7); break;
    default: known = false; break;
    }
    const int set = listing_kind::componentOf(code);
    const GirderReactionBeam beam = ReactionBeamOf(record.girder[set]);
    if (beam.n > 0) {
        SBeamLoad loads[kMaxBeamLoads];
        int n = known ? loadsFromEntries(loads, &record.across[0][0], kGirderEntryValues, record.acrossCount[set],
                                         kGirderPieceCapacity, c)
                      : 0;
        n = PrepareDiagramLoads(loads, n, c.point ? 1 : 0);
        DrawLoadDiagram(d, kArea, beam.modelCode, beam.n, c.point ? 1 : 0, n, beam.spans, loads, 0,
                        influence ? 1 : 0, 1, 0);
    }
    return save(d, result);
}

FigureStatus DrawFreeReactionLoad(std::string& result, std::string_view folder, std::string_view fileName,
                                  const SGirderFreeLoadResult& block, int loadType) {
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    d.CreateDxfComponent();
    d.SetDxfExtents(0, 0, 900, 530);
    constexpr DiagramArea kArea{200, 80, 790, 460};
    drawCaption(d, kArea, 110);

    const int t = std::clamp(loadType, 0, kFreeLoadTypeCount - 1);
    const GirderReactionBeam beam = ReactionBeamOf(block.girder);
    if (beam.n > 0) {
        SBeamLoad loads[kMaxBeamLoads];
        int n = 0;
        const int count = block.count[t];
        switch (t) {
        case 0: n = loadsFromEntries(loads, &block.pointAcross[0][0], 4, count, kMaxFreeLoads, pointLoads()); break;
        case 1:
            n = loadsFromEntries(loads, &block.uniformAcross[0][0], 5, count, kMaxFreeLoads, uniformFrom(0, 2));
            break;
        case 2:
            n = loadsFromEntries(loads, &block.varyingAcrossAcross[0][0], 5, count, kMaxFreeLoads, varyingLoads());
            break;
        default:
            n = loadsFromEntries(loads, &block.varyingAlongAcross[0][0], 5, count, kMaxFreeLoads, uniformFrom(0, 2));
            break;
        }
        const int isPoint = t == 0 ? 1 : 0;
        n = PrepareBeamLoads(loads, n, isPoint);
        // The varying load across has no single ordinate: its figure shows no
        // influence line.
        DrawBeamWithLoads(d, kArea, beam.modelCode, beam.n, isPoint, n, beam.spans, loads, 0, t == 2 ? 0 : 1, 1, 0);
    }
    return save(d, result);
}

// ---------------------------------------------------------------------------
// Across all girders

namespace {

// The spacings of consecutive girders: the beam of the influence figures.
int girderSpacings(double* spans) {
    const int girders = girderCount();
    const int n = std::clamp(girders - 1, 0, kMaxDiagramSpans);
    for (int i = 0; i < n; ++i)
        spans[i] = g_ShapeData.girderPos[i + 1] - g_ShapeData.girderPos[i];
    return n;
}

// Distributed loads in pairs: drop a load that has neither length nor slope,
// searching again from the first load after each removal.
int removeEmptyPairs(SBeamLoad* loads, int count) {
    bool removed = true;
    while (removed) {
        removed = false;
        for (int i = 0; i < count; ++i) {
            const SBeamLoad& l = loads[i];
            if (CompareTol(l.start, l.end) == 0 && CompareTol(l.startIntensity, l.endIntensity) == 0) {
                std::copy(loads + i + 1, loads + count, loads + i);
                --count;
                removed = true;
                break;
            }
        }
    }
    return count;
}

} // namespace

FigureStatus DrawLiveReactionInfluence(std::string& result, std::string_view folder, std::string_view fileName,
                                       const double* positions, const double* values, int kind, int direction) {
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    d.CreateDxfComponent();
    d.SetDxfExtents(0, 0, 900, 520);
    constexpr DiagramArea kArea{200, 50, 790, 470};
    drawCaption(d, kArea, 50);

    double spans[kMaxDiagramSpans] = {};
    const int n = girderSpacings(spans);
    const bool crawlerLines = GetDesignSelector(4) == 1;
    const bool point = kind == 0 || kind == 1 || kind == 2 || kind == 7 ||
                       (kind >= 3 && kind <= 6 && direction == 0 && crawlerLines);
    // Every entry of the list fits: 62 point loads or 31 pairs.
    SBeamLoad loads[kInfluenceEntries];
    static_assert(kInfluenceEntries <= kMaxBeamLoads);
    int count = 0;
    if (positions != nullptr && values != nullptr) {
        if (point) {
            for (int i = 0; i < kInfluenceEntries && (i == 0 || IsNonZero(positions[i])); ++i) {
                SBeamLoad& l = loads[count++];
                l = SBeamLoad{};
                l.isPoint = 1;
                l.start = positions[i];
                l.startIntensity = values[i];
                l.endIntensity = values[i];
            }
        } else {
            for (int i = 0; i + 1 < kInfluenceEntries && (i == 0 || IsNonZero(positions[i]) || IsNonZero(values[i]));
                 i += 2) {
                SBeamLoad& l = loads[count++];
                l = SBeamLoad{};
                l.start = positions[i];
                l.end = positions[i + 1];
                l.startIntensity = values[i];
                l.endIntensity = values[i + 1];
            }
            count = removeEmptyPairs(loads, count);
        }
    }
    count = PrepareDiagramLoads(loads, count, point ? 1 : 0);
    if (n > 0)
        DrawLoadDiagram(d, kArea, 0, n, point ? 1 : 0, count, spans, loads, 0, 0, 1, 0);
    return save(d, result);
}

FigureStatus DrawFreeReactionInfluence(std::string& result, std::string_view folder, std::string_view fileName,
                                       const double* positions, const double* values, int loadType, int count) {
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    d.CreateDxfComponent();
    d.SetDxfExtents(0, 0, 900, 530);
    constexpr DiagramArea kArea{200, 80, 790, 500};
    drawCaption(d, kArea, 80);

    double spans[kMaxDiagramSpans] = {};
    const int n = girderSpacings(spans);
    const bool point = loadType == 0;
    // The blocks hold 20 entries: 20 point loads or 10 pairs, never more.
    const int loadsAtMost = point ? kFreeInfluenceEntries : kFreeInfluenceEntries / 2;
    const int m = positions != nullptr && values != nullptr ? std::clamp(count, 0, loadsAtMost) : 0;
    SBeamLoad loads[kFreeInfluenceEntries];
    for (int i = 0; i < m; ++i) {
        SBeamLoad& l = loads[i];
        l = SBeamLoad{};
        l.isPoint = point ? 1 : 0;
        if (point) {
            l.start = positions[i];
            l.startIntensity = values[i];
            l.endIntensity = values[i];
        } else {
            l.start = positions[2 * i];
            l.end = positions[2 * i + 1];
            l.startIntensity = values[2 * i];
            l.endIntensity = values[2 * i + 1];
        }
    }
    const int left = PrepareBeamLoads(loads, m, point ? 1 : 0);
    if (n > 0)
        DrawBeamWithLoads(d, kArea, 0, n, point ? 1 : 0, left, spans, loads, 0, 0, 1, 0);
    return save(d, result);
}

// ---------------------------------------------------------------------------
// Along the governing girder

namespace {

// The spans present along the girder and the beam model that draws them.
struct AlongBeam {
    double spans[4];
    int n;
    int modelCode;
};

AlongBeam alongBeam(const int* flags) {
    const SShapeData& s = g_ShapeData;
    const double all[4] = {s.overhangLeft, s.span, s.adjacentSpan, s.overhangRight};
    AlongBeam b{{0.0, 0.0, 0.0, 0.0}, 0, 500};
    for (int i = 0; i < 4; ++i) {
        if (flags[i] != 0)
            b.spans[b.n++] = all[i];
    }
    b.modelCode += (flags[0] != 0 ? 1 : 0) + (flags[3] != 0 ? 2 : 0);
    return b;
}

// A first load that starts beyond the first span present: the 600 models,
// drawn alike.
int raisedModel(const AlongBeam& b, const SBeamLoad* loads, int count) {
    if (count > 0 && b.n > 0 && CompareTol(loads[0].start, b.spans[0]) >= 0)
        return b.modelCode + 100;
    return b.modelCode;
}

FigureStatus suppressed(std::string& result) {
    result.clear();
    return FigureStatus::NothingToDraw;
}

void startAlong(CDxfDrawing& d, int height, DiagramArea area, int captionY) {
    d.CreateDxfComponent();
    d.SetDxfExtents(0, 0, 900, height);
    DxfPoint end{};
    d.DrawDxfTextBeside(end, area.left, captionY, area.right, captionY, "主桁方向", kCaptionAlign, -1);
}

} // namespace

FigureStatus DrawNthGirderLiveLoad(std::string& result, std::string_view folder, std::string_view fileName,
                                   const int* spanFlags, const double (*entries)[10], int entryCount,
                                   const int* counts, int kind, int direction, int part, int reactionUnit) {
    const int code = NthGirderInfluenceCode(spanFlags, reactionUnit);
    if (code == 0 || entries == nullptr || counts == nullptr)
        return suppressed(result);
    result.assign(folder);
    result.append(fileName);
    const bool crawlerLines = GetDesignSelector(4) == 1;
    // 0 point, 1 uniform, 2 varying, 3 and 4 the second parts of the L loads.
    int type = 0;
    switch (kind) {
    case 3:
    case 5: type = crawlerLines && direction == 1 ? 0 : 1; break;
    case 4:
    case 6: type = direction == 0 ? 2 : (crawlerLines ? 0 : 1); break;
    case 8: type = 1; break;
    case 9: type = part == 1 ? 3 : 0; break;
    case 10:
    case 11: type = part == 1 ? 4 : 1; break;
    default: type = 0; break;
    }
    Columns c = pointLoads();
    switch (type) {
    case 1: c = uniformFrom(0, 2); break;
    case 2: c = varyingLoads(); break;
    case 3: c = uniformFrom(4, 6); break;
    case 4: c = uniformFrom(5, 7); break;
    default: break;
    }
    const int slot = part != 0 ? 1 : 0;
    SBeamLoad loads[kMaxBeamLoads];
    int n = loadsFromEntries(loads, &entries[0][0], 10, counts[slot], entryCount, c);
    n = PrepareDiagramLoads(loads, n, c.point ? 1 : 0);

    CDxfDrawing d;
    constexpr DiagramArea kArea{200, 280, 790, 660};
    startAlong(d, 730, kArea, 60);
    const AlongBeam beam = alongBeam(spanFlags);
    DrawLoadDiagram(d, kArea, raisedModel(beam, loads, n), beam.n, c.point ? 1 : 0, n, beam.spans, loads, 1,
                    type == 2 ? 0 : 1, 1, code);
    return save(d, result);
}

FigureStatus DrawNthGirderFreeLoad(std::string& result, std::string_view folder, std::string_view fileName,
                                   const int* spanFlags, const double* entries, int loadType, int count,
                                   int reactionUnit) {
    const int code = NthGirderInfluenceCode(spanFlags, reactionUnit);
    if (code == 0 || entries == nullptr)
        return suppressed(result);
    result.assign(folder);
    result.append(fileName);
    const int t = std::clamp(loadType, 0, kFreeLoadTypeCount - 1);
    const Columns c = t == 0 ? pointLoads() : t == 3 ? varyingLoads() : uniformFrom(0, 2);
    SBeamLoad loads[kMaxFreeLoads];
    const int m = loadsFromEntries(loads, entries, t == 0 ? 4 : 5, count, kMaxFreeLoads, c);
    // The lists measure from the start of the loaded stretch.
    const double offset = NthGirderLoadOffset(code);
    for (int i = 0; i < m; ++i) {
        loads[i].start += offset;
        if (!c.point)
            loads[i].end += offset;
    }
    const int n = PrepareBeamLoads(loads, m, c.point ? 1 : 0);

    CDxfDrawing d;
    constexpr DiagramArea kArea{200, 80, 790, 460};
    startAlong(d, 530, kArea, 80);
    const AlongBeam beam = alongBeam(spanFlags);
    DrawBeamWithLoads(d, kArea, raisedModel(beam, loads, n), beam.n, c.point ? 1 : 0, n, beam.spans, loads, 1,
                      t == 3 ? 0 : 1, 1, code);
    return save(d, result);
}
