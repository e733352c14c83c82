#include "report/figures/ReactionFigures.h"

#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "data/Numeric.h"
#include "report/figures/BeamLoadDiagram.h"
#include "content/sections/ListingKinds.h"

#include <algorithm>

namespace {

using halvane::figure::BeamLoadNaming;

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

FigureStatus DrawLiveReactionInfluence(std::string& result, std::string_view folder, std::string_view fileName,
                                       const double* positions, const double* values, int kind, int direction) {
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    d.CreateDxfComponent();
    d.SetDxfExtents(0, 0, 900, 520);
    constexpr DiagramArea kArea{200, 50, 790, 470};
    drawCaption(d, kArea, 50);
    DrawReactionDiagram(d, kArea, BeamLoadNaming::Valued,
                        halvane::figure::LiveReactionInfluenceInput(positions, values, kind, direction));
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
    DrawReactionDiagram(d, kArea, BeamLoadNaming::Arbitrary,
                        halvane::figure::FreeReactionInfluenceInput(positions, values, loadType, count));
    return save(d, result);
}

// ---------------------------------------------------------------------------
// Along the governing girder

namespace {

// The spans fit no influence line: no file, no path.
FigureStatus suppressed(std::string& result) {
    result.clear();
    return FigureStatus::NothingToDraw;
}

FigureStatus drawAlong(std::string& result, std::string_view folder, std::string_view fileName, int height,
                       DiagramArea area, int captionY, BeamLoadNaming naming,
                       const halvane::figure::ReactionFigureInput& input) {
    if (input.influenceCode == 0)
        return suppressed(result);
    result.assign(folder);
    result.append(fileName);
    CDxfDrawing d;
    d.CreateDxfComponent();
    d.SetDxfExtents(0, 0, 900, height);
    DxfPoint end{};
    d.DrawDxfTextBeside(end, area.left, captionY, area.right, captionY, "主桁方向", kCaptionAlign, -1);
    DrawReactionDiagram(d, area, naming, input);
    return save(d, result);
}

} // namespace

FigureStatus DrawNthGirderLiveLoad(std::string& result, std::string_view folder, std::string_view fileName,
                                   const int* spanFlags, const double (*entries)[10], int entryCount,
                                   const int* counts, int kind, int direction, int part, int reactionUnit) {
    constexpr DiagramArea kArea{200, 280, 790, 660};
    return drawAlong(result, folder, fileName, 730, kArea, 60, BeamLoadNaming::Valued,
                     halvane::figure::NthGirderLiveLoadInput(spanFlags, entries, entryCount, counts, kind, direction,
                                                             part, reactionUnit));
}

FigureStatus DrawNthGirderFreeLoad(std::string& result, std::string_view folder, std::string_view fileName,
                                   const int* spanFlags, const double* entries, int loadType, int count,
                                   int reactionUnit) {
    constexpr DiagramArea kArea{200, 80, 790, 460};
    return drawAlong(result, folder, fileName, 530, kArea, 80, BeamLoadNaming::Arbitrary,
                     halvane::figure::NthGirderFreeLoadInput(spanFlags, entries, loadType, count, reactionUnit));
}
