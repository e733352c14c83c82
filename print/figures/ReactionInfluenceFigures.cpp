// The reaction figures of the girder-support and pile sections: the loads
// across the girders that give the largest support reaction, the loading
// of the N-th main girder along the girder with its influence line, and
// the loads on the pile line that make a pile's reaction.

#include "print/figures/ReactionFigures.h"

#include "content/figures/FigureBeams.h"
#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "print/figures/BeamFigure.h"
#include "print/figures/FigureLoadRules.h"

#include <algorithm>
#include <array>
#include <iterator>

using halvane::draw::Device;
using halvane::draw::Rect;

namespace {

using Shape = FigureLoadShape;

// The girder spacings of the deck, at most as many as a figure draws.
int girderSpacings(std::array<double, kMaxFigureSpans>& spans) {
    const int girders = std::clamp(g_ShapeData.girderCount, 0, kMaxGirders);
    const int n = std::min(girders - 1, kMaxFigureSpans);
    for (int i = 0; i < n; ++i)
        spans[static_cast<size_t>(i)] = g_ShapeData.girderPos[i + 1] - g_ShapeData.girderPos[i];
    return std::max(n, 0);
}

// The spans along the girder whose flags are set (Ll, L, Ln, Lr), the beam
// code and the arrangement of the girder influence line (0: none fits).
struct AlongBeam {
    std::array<double, 4> spans{};
    int spanCount = 0;
    int beamCode = 0;
    int arrangement = 0;
};

AlongBeam alongBeam(const int* flags) {
    AlongBeam b;
    if (flags == nullptr)
        return b;
    const SShapeData& s = g_ShapeData;
    const double all[4] = {s.overhangLeft, s.span, s.adjacentSpan, s.overhangRight};
    for (int i = 0; i < 4; ++i)
        if (flags[i] != 0)
            b.spans[static_cast<size_t>(b.spanCount++)] = all[i];
    b.beamCode = 500 + (flags[0] != 0 ? 1 : 0) + (flags[3] != 0 ? 2 : 0);
    b.arrangement = GirderSpanArrangement(flags);
    return b;
}

// Items 27 and 32: entry slots by LiveLoadKind (0 T-load, 1, 2 T-load A and
// B, 3 to 6 crawler travelling, front, side, oblique lifting, 7, 8 truck
// crane travelling and working, 9 to 11 L-loads). The second table is read
// first when the record's second count is chosen.
constexpr FigureLoadRule kNthGirderRules[] = {
    //          kinds            wheel crawler dir  shape        set start end q1 q2 noInfluence
    {FigureKinds({0, 1, 2, 7, 9}),  -1, -1, -1, Shape::Point,   0, 0, 0, 1, 1, 0},
    {FigureKinds({3, 5}),           -1,  0, -1, Shape::Uniform, 0, 0, 1, 2, 2, 0},
    {FigureKinds({3, 5}),           -1, -1,  0, Shape::Uniform, 0, 0, 1, 2, 2, 0},
    {FigureKinds({3, 5}),           -1, -1, -1, Shape::Point,   0, 0, 0, 1, 1, 0},
    {FigureKinds({4, 6}),           -1,  1,  1, Shape::Point,   0, 0, 0, 1, 1, 0},
    {FigureKinds({4, 6}),           -1, -1,  1, Shape::Uniform, 0, 0, 1, 2, 2, 0},
    {FigureKinds({4, 6}),           -1, -1,  0, Shape::Varying, 0, 0, 1, 2, 3, 1},
    {FigureKinds({8, 10, 11}),      -1, -1, -1, Shape::Uniform, 0, 0, 1, 2, 2, 0},
};
constexpr FigureLoadRule kNthGirderSecondRules[] = {
    {FigureKinds({9}),              -1, -1, -1, Shape::Uniform, 0, 4, 5, 6, 6, 0},
    {FigureKinds({10, 11}),         -1, -1, -1, Shape::Uniform, 0, 5, 6, 7, 7, 0},
};

// Item 39 by part: point (4 doubles), uniform and varying across (5 doubles,
// uniform along the girder), varying along (no influence line).
constexpr FigureLoadRule kNthFreeParts[4] = {
    {1, -1, -1, -1, Shape::Point, 0, 0, 0, 1, 1, 0},
    {1, -1, -1, -1, Shape::Uniform, 0, 0, 1, 2, 2, 0},
    {1, -1, -1, -1, Shape::Uniform, 0, 0, 1, 2, 2, 0},
    {1, -1, -1, -1, Shape::Varying, 0, 0, 1, 2, 3, 1},
};

} // namespace

void PaintLiveReactionInfluence(Device& dc, CPrintPage& page, Rect rect, const double* positions,
                                const double* values, int kind, int direction) {
    std::array<double, kMaxFigureSpans> spans{};
    const int n = girderSpacings(spans);
    if (n < 1 || positions == nullptr || values == nullptr)
        return;
    const bool crawlerLine = g_CalcConditions.crawlerLoadMode == 1;
    const bool point = kind == 0 || kind == 1 || kind == 2 || kind == 7 ||
                       (kind >= 3 && kind <= 6 && direction == 0 && crawlerLine);
    std::array<SFigureLoad, kMaxBeamLoads> loads{};
    int count = 0;
    if (point) {
        for (int i = 0; i < kInfluenceListSize && (i == 0 || IsNonZero(positions[i])); ++i) {
            SFigureLoad& l = loads[static_cast<size_t>(count++)];
            l.start = positions[i];
            l.startIntensity = l.endIntensity = values[i];
            l.isPoint = 1;
        }
    } else {
        for (int k = 0; 2 * k + 1 < kInfluenceListSize; ++k) {
            const int a = 2 * k;
            if (k > 0 && !IsNonZero(positions[a]) && !IsNonZero(values[a]))
                break;
            // A pair of equal ends and equal values carries nothing.
            if (CompareTol(positions[a], positions[a + 1]) == 0 && CompareTol(values[a], values[a + 1]) == 0)
                continue;
            SFigureLoad& l = loads[static_cast<size_t>(count++)];
            l.start = positions[a];
            l.end = positions[a + 1];
            l.startIntensity = values[a];
            l.endIntensity = values[a + 1];
        }
    }
    count = NormalizeLoadList(loads.data(), count, point ? 1 : 0);
    PaintBeamWithLoads(dc, page, rect, 0, n, point ? 1 : 0, count, spans.data(), loads.data(), 0, 0, 1, 0);
}

void PaintFreeReactionInfluence(Device& dc, CPrintPage& page, Rect rect, const double* positions,
                                const double* values, int part, int count) {
    std::array<double, kMaxFigureSpans> spans{};
    const int n = girderSpacings(spans);
    if (n < 1 || positions == nullptr || values == nullptr)
        return;
    count = std::clamp(count, 0, kMaxFreeLoads);
    std::array<SFigureLoad, kMaxBeamLoads> loads{};
    for (int i = 0; i < count; ++i) {
        SFigureLoad& l = loads[static_cast<size_t>(i)];
        if (part == 0) {
            l.start = positions[i];
            l.startIntensity = l.endIntensity = values[i];
            l.isPoint = 1;
        } else {
            l.start = positions[2 * i];
            l.end = positions[2 * i + 1];
            l.startIntensity = values[2 * i];
            l.endIntensity = values[2 * i + 1];
        }
    }
    const int point = part == 0 ? 1 : 0;
    count = NormalizeFreeLoadList(loads.data(), count, point);
    PaintLoadDiagram(dc, page, rect, 0, n, point, count, spans.data(), loads.data(), 0, 0, 1, 0);
}

void PaintNthGirderLiveLoad(Device& dc, CPrintPage& page, Rect rect, const int* spanFlags,
                            const double (*entries)[10], const int* counts, int kind, int direction, int index,
                            int caseNumber) {
    const AlongBeam beam = alongBeam(spanFlags);
    if (beam.arrangement == 0 || entries == nullptr || counts == nullptr)
        return;
    index = index != 0 ? 1 : 0;
    const FigureLoadRule* rule = nullptr;
    if (index != 0)
        rule = FindFigureLoadRule(kNthGirderSecondRules, static_cast<int>(std::size(kNthGirderSecondRules)), kind,
                                  direction);
    if (rule == nullptr)
        rule = FindFigureLoadRule(kNthGirderRules, static_cast<int>(std::size(kNthGirderRules)), kind, direction);
    if (rule == nullptr)
        return;
    const int count = std::clamp(counts[index], 0, kAlongRowCapacity);
    std::array<SFigureLoad, kMaxBeamLoads> loads{};
    const int point = rule->shape == Shape::Point ? 1 : 0;
    const int n = NormalizeLoadList(loads.data(), ReadFigureLoads(*rule, &entries[0][0], 10, count, loads.data()),
                                    point);
    PaintBeamWithLoads(dc, page, ReactionFigureRect(page, rect), beam.beamCode, beam.spanCount, point, n,
                       beam.spans.data(), loads.data(), 1, rule->noInfluence ? 0 : 1, 1,
                       100 * beam.arrangement + caseNumber);
}

void PaintNthGirderFreeLoad(Device& dc, CPrintPage& page, Rect rect, const int* spanFlags, const double* entries,
                            int part, int count, int caseNumber) {
    const AlongBeam beam = alongBeam(spanFlags);
    if (beam.arrangement == 0 || entries == nullptr)
        return;
    part = std::clamp(part, 0, kFreeLoadTypeCount - 1);
    const FigureLoadRule& rule = kNthFreeParts[part];
    std::array<SFigureLoad, kMaxBeamLoads> loads{};
    const int point = part == 0 ? 1 : 0;
    const int read = ReadFigureLoads(rule, entries, part == 0 ? 4 : 5, std::clamp(count, 0, kMaxFreeLoads),
                                     loads.data());
    // The lists measure from the start of the loaded stretch (past the left
    // overhang where the influence line starts there).
    const double offset = NthGirderLoadOffset(100 * beam.arrangement + caseNumber);
    for (int i = 0; i < read; ++i) {
        loads[static_cast<size_t>(i)].start += offset;
        if (point == 0)
            loads[static_cast<size_t>(i)].end += offset;
    }
    const int n = NormalizeFreeLoadList(loads.data(), read, point);
    PaintLoadDiagram(dc, page, ReactionFigureRect(page, rect), beam.beamCode, beam.spanCount, point, n,
                     beam.spans.data(), loads.data(), 1, rule.noInfluence ? 0 : 1, 1,
                     100 * beam.arrangement + caseNumber);
}

namespace {

void pileFigure(Device& dc, CPrintPage& page, Rect rect, int pile, SFigureLoad* loads, int count, int point) {
    // The beam the viewer's figure draws: the loads of the rows are measured
    // from its left end, girder 1 where an overhang starts the beam.
    const PileLineBeam beam = PileBeamAround(pile);
    const int n = NormalizeLoadList(loads, beam.loaded ? count : 0, point);
    PaintBeamWithLoads(dc, page, ReactionFigureRect(page, rect), beam.code, beam.n, point, n, beam.spans, loads, 1,
                       beam.loaded ? 1 : 0, 1, beam.code >= 300 ? beam.influenceCode : beam.unitSupport);
}

} // namespace

void PaintPileReactionInfluence(Device& dc, CPrintPage& page, Rect rect, const PileReactionLoads& rows, int mode) {
    constexpr FigureLoadRule kPoint{1, -1, -1, -1, Shape::Point, 0, 0, 0, 1, 1, 0};
    constexpr FigureLoadRule kSelfWeight{1, -1, -1, -1, Shape::Uniform, 0, 0, 1, 2, 2, 0};
    constexpr int kSelfWeightMode = 21;
    const FigureLoadRule& rule = mode == kSelfWeightMode ? kSelfWeight : kPoint;
    std::array<SFigureLoad, kMaxBeamLoads> loads{};
    const int count = std::clamp(rows.count, 0, std::max(rows.capacity, 0));
    const int read = ReadFigureLoads(rule, rows.rows, rows.stride, count, loads.data());
    pileFigure(dc, page, rect, rows.pile, loads.data(), read, rule.shape == Shape::Point ? 1 : 0);
}

void PaintPileReactionFree(Device& dc, CPrintPage& page, Rect rect, const SPileFreeLoadResult& block, int part) {
    part = std::clamp(part, 0, kPileFreeLoadTypeCount - 1);
    const int count = std::clamp(block.pileRowCounts[part], 0, kPileRowCapacity);
    std::array<SFigureLoad, kMaxBeamLoads> loads{};
    const int read = ReadFigureLoads(kNthFreeParts[0], &block.pileRows[part][0].x, 4, count, loads.data());
    pileFigure(dc, page, rect, block.governingPile, loads.data(), read, 1);
}
