#include "report/figures/PileReactionFigures.h"

#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ResultRecords.h"
#include "report/figures/BeamLoadDiagram.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr int kDistributedForm = 21;
constexpr int kFirstSpanCode = 200;
constexpr int kLeftOverhang = 304;
constexpr int kRightOverhang = 305;
constexpr int kOverhangAndTwoSpans = 401;
constexpr int kCaptionAlign = 0x20;

FigureStatus save(CDxfDrawing& d, const std::string& path) {
    return d.SaveDxfFile(path) ? FigureStatus::Written : FigureStatus::SaveFailed;
}

double pile(int i) { return g_ShapeData.pilePos[i]; }

double largestGirder() {
    const int g = std::clamp(g_ShapeData.girderCount, 0, kMaxGirders);
    if (g == 0)
        return 0.0;
    return *std::max_element(g_ShapeData.girderPos, g_ShapeData.girderPos + g);
}

struct PileBeam {
    int code = kFirstSpanCode;
    int influenceCode = 0;
    int n = 0;
    double spans[kMaxPiles] = {};
    bool loaded = true;
};

// The girder support around pile d: the spans on both sides of it, with the
// overhang where the pile is the first or the last and girders stand beyond.
PileBeam pileBeam(int d) {
    PileBeam b;
    const int n = std::clamp(g_ShapeData.pileCount, 0, kMaxPiles);
    const bool overhangBeam = GetDesignSelector(1) == 1;
    const double G = largestGirder();
    const bool firstPileInside = n > 0 && CompareTol(pile(0), 0.0) > 0;
    const auto set = [&b](int code, int influence, std::initializer_list<double> spans) {
        b.code = code;
        b.influenceCode = influence;
        for (double s : spans)
            b.spans[b.n++] = s;
    };
    if (n < 2 || d < 0 || d >= n) {
        // A pile the structure does not have: the girder support over all
        // piles, without loads.
        b.loaded = false;
        for (int i = 0; i + 1 < n; ++i)
            b.spans[b.n++] = pile(i + 1) - pile(i);
        return b;
    }
    if (n == 2 || d == 0) {
        if (d == 0 && firstPileInside)
            set(kLeftOverhang, overhangBeam ? 404 : 402, {pile(0), pile(1) - pile(0)});
        else
            set(kFirstSpanCode + d, 0, {pile(1) - pile(0)});
    } else if (d == n - 1) {
        if (pile(n - 1) >= G)
            set(kFirstSpanCode + d - 1, 0, {pile(n - 1) - pile(n - 2)});
        else
            set(kRightOverhang, overhangBeam ? 506 : 512, {pile(n - 1) - pile(n - 2), G - pile(n - 1)});
    } else if (overhangBeam && d == 1 && firstPileInside) {
        set(kOverhangAndTwoSpans, 208, {pile(0), pile(1) - pile(0), pile(2) - pile(1)});
    } else {
        set(kFirstSpanCode + d - 1, 0, {pile(d) - pile(d - 1), pile(d + 1) - pile(d)});
    }
    return b;
}

FigureStatus drawAroundPile(std::string& result, std::string_view folder, std::string_view fileName, int pileIndex,
                            SBeamLoad* loads, int count, int isPoint, int canvasTop, DiagramArea area,
                            int captionY) {
    result.assign(folder);
    result.append(fileName);
    const PileBeam beam = pileBeam(pileIndex);
    if (!beam.loaded)
        count = 0;
    count = PrepareDiagramLoads(loads, count, isPoint ? 1 : 0);

    CDxfDrawing d;
    d.CreateDxfComponent();
    d.SetDxfExtents(0, 0, 900, canvasTop);
    DxfPoint end{};
    d.DrawDxfTextBeside(end, area.left, captionY, area.right, captionY, "主桁直角方向", kCaptionAlign, -1);
    DrawPileReactionDiagram(d, area, beam.code, beam.n, isPoint, count, beam.spans, loads, 1, beam.loaded ? 1 : 0,
                            1, beam.influenceCode);
    return save(d, result);
}

} // namespace

FigureStatus DrawPileReactionInfluence(std::string& result, std::string_view folder, std::string_view fileName,
                                       const SPileReactionCase& data, int loadForm, int /*direction*/) {
    const int count = std::clamp(data.pileRowCount, 0, kPileRowCapacity);
    const bool distributed = loadForm == kDistributedForm;
    SBeamLoad loads[kPileRowCapacity] = {};
    for (int i = 0; i < count; ++i) {
        const SPileRow& row = data.pileRows[i];
        SBeamLoad& l = loads[i];
        l.start = row.x;
        if (distributed) {
            l.end = row.P;
            l.startIntensity = row.y;
            l.endIntensity = row.R;
        } else {
            l.startIntensity = row.P;
            l.isPoint = 1;
        }
    }
    constexpr DiagramArea kArea{200, 280, 790, 660};
    return drawAroundPile(result, folder, fileName, data.governingPile, loads, count, distributed ? 0 : 1, 730,
                          kArea, 60);
}

FigureStatus DrawPileReactionFree(std::string& result, std::string_view folder, std::string_view fileName,
                                  const SPileFreeLoadResult& data, int loadType) {
    SBeamLoad loads[kPileRowCapacity] = {};
    int count = 0;
    if (loadType >= 0 && loadType < kPileFreeLoadTypeCount) {
        count = std::clamp(data.pileRowCounts[loadType], 0, kPileRowCapacity);
        for (int i = 0; i < count; ++i) {
            loads[i].start = data.pileRows[loadType][i].x;
            loads[i].startIntensity = data.pileRows[loadType][i].P;
            loads[i].isPoint = 1;
        }
    }
    constexpr DiagramArea kArea{200, 80, 790, 460};
    return drawAroundPile(result, folder, fileName, data.governingPile, loads, count, 1, 530, kArea, kArea.top);
}
