#include "print/figures/ReactionFigures.h"

#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "engine/superstructure/MainGirder.h"
#include "print/figures/BeamFigure.h"
#include "print/render/PrintPage.h"

#include <algorithm>
#include <array>
#include <cmath>

using halvane::draw::Device;
using halvane::draw::Rect;

namespace {

constexpr int kReactionFigureHeightMm = 38;

Rect reactionRect(CPrintPage& page, Rect rect) {
    rect.bottom = rect.top + page.MmToDeviceY(kReactionFigureHeightMm);
    return rect;
}

} // namespace

bool ReactionBeamModel(int G, int n, const double* p, bool piles, ReactionBeam& out) {
    out = {};
    // One member has no span: reading its neighbour would leave the list.
    if (p == nullptr || n < 2 || G < 0 || G >= n)
        return false;
    if (G == 0 || n == 2) {
        out.spanCount = 1;
        out.spans[0] = piles ? p[1] - p[0] : p[1];
        out.firstMember = 0;
        out.unitSupport = G;
    } else if (G == n - 1) {
        out.spanCount = 1;
        out.spans[0] = p[G] - p[G - 1];
        out.firstMember = G - 1;
        out.unitSupport = 1;
    } else {
        out.spanCount = 2;
        out.spans[0] = p[G] - p[G - 1];
        out.spans[1] = p[G + 1] - p[G];
        out.firstMember = G - 1;
        out.unitSupport = 1;
    }
    return true;
}

void PaintLiveReactionLoad(Device& dc, CPrintPage& page, Rect rect, const SGirderCaseRecord& record, int kind,
                           int direction) {
    const bool setOne = kind == 11 || kind == 13 || kind == 15;
    const int set = setOne ? 1 : 0;
    ReactionBeam beam;
    if (!ReactionBeamModel(record.girder[set], std::clamp(g_ShapeData.girderCount, 0, kMaxGirders),
                           g_ShapeData.girderPos, false, beam))
        return;
    enum Mode { Point, Dist, Varying, SetOne };
    const bool lineMode = g_CalcConditions.crawlerLoadMode != 0;
    Mode mode = Dist;
    switch (kind) {
    case 1: case 2: case 3: case 8: mode = Point; break;
    case 4: case 6: mode = !lineMode || direction == 1 ? Dist : Point; break;
    case 5: case 7: mode = direction == 0 ? (lineMode ? Point : Dist) : Varying; break;
    case 11: case 13: case 15: mode = SetOne; break;
    default: mode = Dist; break;
    }
    std::array<SFigureLoad, kMaxBeamLoads> loads{};
    const int count = std::clamp(record.acrossCount[set], 0, std::min(kGirderPieceCapacity, kMaxBeamLoads));
    for (int i = 0; i < count; ++i) {
        const double* e = record.across[i];
        SFigureLoad& l = loads[static_cast<size_t>(i)];
        l.isPoint = mode == Point ? 1 : 0;
        if (mode == SetOne) {
            l.start = e[5];
            l.end = e[6];
            l.startIntensity = l.endIntensity = e[7];
        } else {
            l.start = e[0];
            l.end = e[1];
            l.startIntensity = mode == Point ? e[1] : e[2];
            l.endIntensity = mode == Varying ? e[3] : l.startIntensity;
            if (mode == Point)
                l.end = 0;
        }
    }
    const int point = mode == Point ? 1 : 0;
    const int n = NormalizeLoadList(loads.data(), count, point);
    // A load varying across the girders has no single reaction ordinate.
    const int influence = mode == Varying ? 0 : 1;
    PaintBeamWithLoads(dc, page, reactionRect(page, rect), beam.firstMember, beam.spanCount, point, n, beam.spans,
                       loads.data(), 0, influence, 1, beam.unitSupport);
}

double MomentAtPosition(double x, double R, const double (*loads)[3], int count) {
    double m = R * x;
    for (int i = 0; i < count; ++i)
        if (loads[i][0] < x)
            m -= loads[i][1] * (x - loads[i][0]);
    return m;
}

double ShearAtPosition(double x, double R, const double (*loads)[3], int count) {
    double s = R;
    for (int i = 0; i < count; ++i)
        if (loads[i][0] <= x)
            s -= loads[i][1];
    return s;
}

bool GirderSupportSegment(int s, int* supportCase, double* spans, int* spanCount, int* wall) {
    const SShapeData& shape = g_ShapeData;
    const int piles = std::clamp(shape.pileCount, 0, kMaxPiles);
    const int girders = std::clamp(shape.girderCount, 0, kMaxGirders);
    if (piles < 1 || girders < 1 || s < 0 || s > piles)
        return false;
    const double* P = shape.pilePos;
    const double firstGirder = shape.girderPos[0];
    const double lastGirder = shape.girderPos[girders - 1];
    const bool overhanging = g_CalcConditions.overhangMethodAcross == 1;
    const bool leftOverhang = P[0] > 0;
    *wall = 0;
    if (s == 0 && leftOverhang) {
        if (overhanging && piles >= 2) {
            *supportCase = 304;
            spans[0] = P[0] - firstGirder;
            spans[1] = P[1] - P[0];
            *spanCount = 2;
        } else {
            *supportCase = 300;
            spans[0] = P[0] - firstGirder;
            *spanCount = 1;
            *wall = 1;
        }
        return true;
    }
    if (s == piles || (s == piles - 1 && P[piles - 1] < lastGirder && !leftOverhang)) {
        if (overhanging && piles >= 2) {
            *supportCase = 305;
            spans[0] = P[piles - 1] - P[piles - 2];
            spans[1] = lastGirder - P[piles - 1];
            *spanCount = 2;
        } else {
            *supportCase = 303;
            spans[0] = lastGirder - P[piles - 1];
            *spanCount = 1;
            *wall = 1;
        }
        return true;
    }
    // Pile spans: s counts from the first pile span, or from the overhang.
    const int left = leftOverhang ? s - 1 : s;
    if (left < 0 || left + 1 >= piles)
        return false;
    *supportCase = leftOverhang ? 199 + s : 200 + s;
    spans[0] = P[left + 1] - P[left];
    *spanCount = 1;
    return true;
}

int PaintGirderSupportLoad(Device& dc, CPrintPage& page, Rect rect, const double (*loads)[3], int segment,
                           int count) {
    int supportCase = 0;
    double spans[2] = {};
    int spanCount = 0;
    int wall = 0;
    if (!GirderSupportSegment(segment, &supportCase, spans, &spanCount, &wall))
        return 0;
    std::array<SFigureLoad, kMaxBeamLoads> list{};
    const int n = std::clamp(count, 0, kMaxBeamLoads);
    for (int i = 0; i < n && loads != nullptr; ++i) {
        list[static_cast<size_t>(i)].start = std::fabs(loads[i][0]);
        list[static_cast<size_t>(i)].startIntensity = loads[i][1];
        list[static_cast<size_t>(i)].isPoint = 1;
    }
    const int kept = NormalizeLoadList(list.data(), n, 1);
    PaintBeamWithLoads(dc, page, rect, supportCase, spanCount, 1, kept, spans, list.data(), 1, 0, wall ? 0 : 1, 0);
    return supportCase;
}
