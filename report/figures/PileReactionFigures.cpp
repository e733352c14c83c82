#include "report/figures/PileReactionFigures.h"

#include "content/figures/FigureBeams.h"
#include "data/ResultRecords.h"
#include "report/figures/BeamLoadDiagram.h"

#include <algorithm>

namespace {

constexpr int kDistributedForm = 21;
constexpr int kCaptionAlign = 0x20;

FigureStatus save(CDxfDrawing& d, const std::string& path) {
    return d.SaveDxfFile(path) ? FigureStatus::Written : FigureStatus::SaveFailed;
}

FigureStatus drawAroundPile(std::string& result, std::string_view folder, std::string_view fileName, int pileIndex,
                            SBeamLoad* loads, int count, int isPoint, int canvasTop, DiagramArea area,
                            int captionY) {
    result.assign(folder);
    result.append(fileName);
    const PileLineBeam beam = PileBeamAround(pileIndex);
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
