#include "print/figures/ReactionFigures.h"

#include "content/figures/GirderSupportFigure.h"
#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "engine/superstructure/MainGirder.h"
#include "print/figures/BeamFigure.h"
#include "content/figures/FigureLoadRules.h"
#include "print/render/PrintPage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

using halvane::draw::Device;
using halvane::draw::Rect;

Rect ReactionFigureRect(CPrintPage& page, Rect rect) {
    rect.bottom = rect.top + page.MmToDeviceY(kReactionFigureHeightMm);
    return rect;
}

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

namespace {

using Shape = FigureLoadShape;

// Item 22: the loads across the girders that give the largest reaction
// (10-double entries); a load varying across has no single ordinate.
constexpr FigureLoadRule kLiveReactionRules[] = {
    //          kinds                 wheel crawler dir  shape       set start end q1 q2 noInfluence
    {FigureKinds({1, 2, 3, 8}),          -1, -1, -1, Shape::Point,   0, 0, 0, 1, 1, 0},
    {FigureKinds({4, 6}),                -1,  0, -1, Shape::Uniform, 0, 0, 1, 2, 2, 0},
    {FigureKinds({4, 6}),                -1, -1,  1, Shape::Uniform, 0, 0, 1, 2, 2, 0},
    {FigureKinds({4, 6}),                -1, -1, -1, Shape::Point,   0, 0, 0, 1, 1, 0},
    {FigureKinds({5, 7}),                -1,  1,  0, Shape::Point,   0, 0, 0, 1, 1, 0},
    {FigureKinds({5, 7}),                -1, -1,  0, Shape::Uniform, 0, 0, 1, 2, 2, 0},
    {FigureKinds({5, 7}),                -1, -1,  1, Shape::Varying, 0, 0, 1, 2, 3, 1},
    {FigureKinds({9, 10, 12, 14}),       -1, -1, -1, Shape::Uniform, 0, 0, 1, 2, 2, 0},
    {FigureKinds({11, 13, 15}),          -1, -1, -1, Shape::Uniform, 1, 5, 6, 7, 7, 0},
};

// Item 91 by part: point, uniform, varying across (no influence), varying along.
constexpr FigureLoadRule kFreeReactionParts[4] = {
    {1, -1, -1, -1, Shape::Point, 0, 0, 0, 1, 1, 0},
    {1, -1, -1, -1, Shape::Uniform, 0, 0, 1, 2, 2, 0},
    {1, -1, -1, -1, Shape::Varying, 0, 0, 1, 2, 3, 1},
    {1, -1, -1, -1, Shape::Uniform, 0, 0, 1, 2, 2, 0},
};

bool girderReactionBeam(int G, ReactionBeam& beam) {
    return ReactionBeamModel(G, std::clamp(g_ShapeData.girderCount, 0, kMaxGirders), g_ShapeData.girderPos, false,
                             beam);
}

} // namespace

void PaintLiveReactionLoad(Device& dc, CPrintPage& page, Rect rect, const SGirderCaseRecord& record, int kind,
                           int direction) {
    const FigureLoadRule* rule =
        FindFigureLoadRule(kLiveReactionRules, static_cast<int>(std::size(kLiveReactionRules)), kind, direction);
    if (rule == nullptr)
        return;
    ReactionBeam beam;
    if (!girderReactionBeam(record.girder[rule->set], beam))
        return;
    std::array<SFigureLoad, kMaxBeamLoads> loads{};
    const int count = std::clamp(record.acrossCount[rule->set], 0, kGirderPieceCapacity);
    const int point = rule->shape == Shape::Point ? 1 : 0;
    const int n = NormalizeLoadList(
        loads.data(), ReadFigureLoads(*rule, &record.across[0][0], kGirderEntryValues, count, loads.data()), point);
    PaintBeamWithLoads(dc, page, ReactionFigureRect(page, rect), beam.firstMember, beam.spanCount, point, n, beam.spans,
                       loads.data(), 0, rule->noInfluence ? 0 : 1, 1, beam.unitSupport);
}

void PaintFreeReactionLoad(Device& dc, CPrintPage& page, Rect rect, const SGirderFreeLoadResult& block, int part) {
    ReactionBeam beam;
    if (!girderReactionBeam(block.girder, beam))
        return;
    part = std::clamp(part, 0, kFreeLoadTypeCount - 1);
    const FigureLoadRule& rule = kFreeReactionParts[part];
    const int count = std::clamp(block.count[part], 0, kMaxFreeLoads);
    std::array<SFigureLoad, kMaxBeamLoads> loads{};
    int read = 0;
    switch (part) {
    case 0: read = ReadFigureLoads(rule, &block.pointAcross[0][0], 4, count, loads.data()); break;
    case 1: read = ReadFigureLoads(rule, &block.uniformAcross[0][0], 5, count, loads.data()); break;
    case 2: read = ReadFigureLoads(rule, &block.varyingAcrossAcross[0][0], 5, count, loads.data()); break;
    default: read = ReadFigureLoads(rule, &block.varyingAlongAcross[0][0], 5, count, loads.data()); break;
    }
    const int point = part == 0 ? 1 : 0;
    const int n = NormalizeFreeLoadList(loads.data(), read, point);
    PaintLoadDiagram(dc, page, ReactionFigureRect(page, rect), beam.firstMember, beam.spanCount, point, n, beam.spans,
                     loads.data(), 0, rule.noInfluence ? 0 : 1, 1, beam.unitSupport);
}

bool GirderSupportSegment(int s, int* supportCase, double* spans, int* spanCount, int* wall) {
    const halvane::figure::GirderSupportBeam beam = halvane::figure::GirderSupportBeamOf(s);
    if (!beam.loaded)
        return false;
    *supportCase = beam.code;
    std::copy(beam.spans, beam.spans + beam.n, spans);
    *spanCount = beam.n;
    *wall = beam.fixedRightEnd ? 1 : 0;
    return true;
}

int PaintGirderSupportLoad(Device& dc, CPrintPage& page, Rect rect, const double (*loads)[3], int segment,
                           int count) {
    const halvane::figure::GirderSupportBeam beam = halvane::figure::GirderSupportBeamOf(segment);
    std::array<SFigureLoad, kMaxBeamLoads> list{};
    const int n = halvane::figure::GirderSupportLoads(loads, count, beam, list.data());
    PaintBeamWithLoads(dc, page, rect, beam.code, beam.n, 1, n, beam.spans, list.data(), 1, 0,
                       beam.fixedRightEnd ? 0 : 1, 0);
    return beam.code;
}
