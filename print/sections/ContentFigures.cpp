#include "print/sections/ContentFigures.h"

#include "content/blocks/Blocks.h"
#include "data/CheckRecords.h"
#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "print/figures/FigureSetup.h"
#include "print/figures/ReactionFigures.h"
#include "print/figures/SectionForceFigures.h"
#include "print/figures/ShapeOutline.h"
#include "print/render/PrintPage.h"
#include "print/sections/PrintItemTable.h"

#include <algorithm>
#include <string>

namespace {

// The outlines across (and along) the main girders in frames of twelve
// lines, captioned on the line below.
void paintStructureShape(PrintItemContext& c, const content::FigureRequest& request) {
    const bool along = request.args[1] != 0;
    constexpr int kFrameLines = 12;
    halvane::draw::Rect across{};
    halvane::draw::Rect alongFrame{};
    {
        // The frames hold the drawings on the figure font set and pen; both
        // go back at the end of this block, before the captions.
        FigureSetup figure(c.dc, FigureSetup::kFigureSize, FigureSetup::kShapeFigureSize);
        const int top = *c.y;
        across = c.page.TakeTextRect(c.page.GetColumnX(12), c.y, 35, kFrameLines);
        if (along) {
            *c.y = top;
            alongFrame = c.page.TakeTextRect(c.page.GetColumnX(53), c.y, 33, kFrameLines);
        }
        ShapeLevels levels;
        const int mode = g_ShapeData.pileCount > 0 ? 2 : 1;
        // The compact layout: the pane's head room and dimension gaps would
        // leave a 12-line frame too small a scale for its labels to fit.
        const ShapeLayout& layout = kPrintShapeLayout;
        (void)PaintShapeAcross(c.dc, figure.page(), across, g_ShapeData, mode, levels, layout);
        if (along)
            (void)PaintShapeAlong(c.dc, figure.page(), alongFrame, g_ShapeData, levels, layout);
    }
    constexpr int kCentredBelow = 32;
    c.page.PrintLineLabel(c.dc, across.left, across.bottom, across.right, across.bottom, "主桁直角方向", kCentredBelow,
                          0, 1);
    if (along)
        c.page.PrintLineLabel(c.dc, alongFrame.left, alongFrame.bottom, alongFrame.right, alongFrame.bottom,
                              "主桁方向", kCentredBelow, 0, 1);
}

constexpr int kBearingChartColumns = 70;

// The tip bearing of a diaphragm wall in sand, from the left of column 16:
// q_d/N rising with l/D to 5, then level.
void paintBearingCapacityChart(PrintItemContext& c, int lines) {
    CPrintPage& p = c.page;
    int y = *c.y;
    const halvane::draw::Rect r = p.TakeTextRect(c.x16, &y, kBearingChartColumns, lines);
    const int u = p.MmToDeviceX(10);
    const int ox = r.left + p.MmToDeviceX(20);
    const int oy = r.top + p.MmToDeviceX(40);
    const int tick = p.MmToDeviceXReal(1.5);
    const int five = p.MmToDeviceX(5);

    p.DrawAxisArrow(c.dc, ox, oy, ox, oy - 3 * u);
    p.DrawAxisArrow(c.dc, ox, oy, ox + 4 * u, oy);
    p.DrawLine(c.dc, ox, oy, ox + 2 * u, oy - 2 * u);
    p.DrawLine(c.dc, ox + 2 * u, oy - 2 * u, ox + 4 * u, oy - 2 * u);
    const int dash[] = {p.MmToDeviceX(2), p.MmToDeviceX(2)};
    p.DrawDashedLine(c.dc, ox, oy - 2 * u, ox + 2 * u, oy - 2 * u, dash, 2);
    p.DrawDashedLine(c.dc, ox + 2 * u, oy, ox + 2 * u, oy - 2 * u, dash, 2);

    constexpr int kBelow = 0x20;
    constexpr int kLeft = 1;
    constexpr int kRight = 4;
    constexpr int kRightBelow = 0x24;
    p.PrintLabelAt(c.dc, ox, oy, "0", kBelow, 0);
    static constexpr const char* kAlong[] = {"5", "10", "15"};
    for (int i = 1; i <= 3; ++i) {
        p.DrawLine(c.dc, ox + i * u, oy, ox + i * u, oy - tick);
        p.PrintLabelAt(c.dc, ox + i * u, oy, kAlong[i - 1], kBelow, 0);
    }
    const bool si = g_UnitSystem == 1;
    static constexpr const char* kUpSi[] = {"50", "100"};
    static constexpr const char* kUpConv[] = {"5", "10"};
    for (int i = 1; i <= 2; ++i) {
        p.DrawLine(c.dc, ox, oy - i * u, ox + tick, oy - i * u);
        p.PrintLabelAt(c.dc, ox, oy - i * u, si ? kUpSi[i - 1] : kUpConv[i - 1], kLeft, 0);
    }
    const std::string unit = UnitLabelAreaLoad(0);
    p.PrintMarkupLabelAt(c.dc, ox, oy - 3 * u, unit.c_str(), kLeft, 0);
    p.PrintMarkupLabelAt(c.dc, ox, oy - 3 * u - five, "q_d`/N", kLeft, 0);
    p.PrintLabelAt(c.dc, ox + 4 * u, oy, "l/D", kRightBelow, 0);
    const int tx = ox + 5 * u;
    p.PrintLabelAt(c.dc, tx, oy - 3 * u, "ここに、", kRight, 0);
    p.PrintLabelAt(c.dc, tx, oy - 3 * u + five, "l：根入れ長（m）", kRight, 0);
    p.PrintLabelAt(c.dc, tx, oy - 2 * u, "D：地中連続壁の壁厚（m）", kRight, 0);
    p.PrintLabelAt(c.dc, tx, oy - 2 * u + five, "N：先端地盤のＮ値（N ≦ 30）", kRight, 0);
    constexpr int kCentred = 0;
    p.PrintLabelAt(c.dc, ox + 3 * u, oy + u, "地中連続壁の先端地盤の極限支持力度（砂質土）", kCentred, 0);
}

// The arbitrary-load figures of a beam member: case, member and load part
// of the request, bounded to the records.
struct FreeLoadFigure {
    int effect;
    int member;
    int part;

    explicit FreeLoadFigure(const content::FigureRequest& request)
        : effect(std::clamp(request.args[1], 0, 1)), member(std::clamp(request.args[2], 0, kMaxCheckMembers - 1)),
          part(std::clamp(request.args[3], 0, kFreeLoadTypeCount - 1)) {}
};

constexpr int kFreeFigureColumns = 35;
constexpr int kFreePairFigureLines = 8;
constexpr int kCaptionBelow = 0x20;

// A loading over its moment or shear curve, each in a frame of eight lines at
// column 12, captioned with the direction under the second.
template <typename Paint>
void paintFreeLoadPair(PrintItemContext& c, const char* caption, const Paint& paint) {
    const auto load = c.page.TakeTextRect(c.x12, c.y, kFreeFigureColumns, kFreePairFigureLines);
    const auto force = c.page.TakeTextRect(c.x12, c.y, kFreeFigureColumns, kFreePairFigureLines);
    {
        FigureSetup figure(c.dc);
        paint(figure.page(), load, force);
    }
    c.page.PrintLineLabel(c.dc, force.left, force.bottom, force.right, force.bottom, caption, kCaptionBelow, 0, 1);
}

void paintFreeLoadAcross(PrintItemContext& c, const content::FigureRequest& request) {
    const FreeLoadFigure f(request);
    const SFloorFreeLoadBlock& block = g_FloorResults[f.effect].freeLoadBlocks[f.member];
    paintFreeLoadPair(c, "主桁直角方向",
                      [&](CPrintPage& page, const halvane::draw::Rect& load, const halvane::draw::Rect& force) {
                          PaintFreeLoadBeam(c.dc, page, load, block, f.part);
                          PaintFreeSectionForce(c.dc, page, force, block, f.part, f.effect);
                      });
}

void paintFreeLoadAlong(PrintItemContext& c, const content::FigureRequest& request) {
    const FreeLoadFigure f(request);
    const SGirderFreeLoadResult& block = g_GirderResults.effect[f.effect].freeLoads[f.member];
    paintFreeLoadPair(c, "主桁方向",
                      [&](CPrintPage& page, const halvane::draw::Rect& load, const halvane::draw::Rect& force) {
                          PaintGirderDirFreeLoad(c.dc, page, load, block, f.part);
                          PaintGirderDirFreeSectionForce(c.dc, page, force, block, f.part, f.effect);
                      });
}

// The loading across the girders in the request's lines at column 12.
void paintFreeLoadReaction(PrintItemContext& c, const content::FigureRequest& request, int lines) {
    const FreeLoadFigure f(request);
    const SGirderFreeLoadResult& block = g_GirderResults.effect[f.effect].freeLoads[f.member];
    const auto rect = c.page.TakeTextRect(c.x12, c.y, kFreeFigureColumns, lines);
    {
        FigureSetup figure(c.dc);
        PaintFreeReactionLoad(c.dc, figure.page(), rect, block, f.part);
    }
    c.page.PrintLineLabel(c.dc, rect.left, rect.bottom, rect.right, rect.bottom, "主桁直角方向", kCaptionBelow, 0, 1);
}

} // namespace

void PaintContentFigure(PrintItemContext& c, const content::Block& block) {
    const int top = *c.y;
    switch (block.figure.figure) {
    case content::ContentFigure::StructureShape: paintStructureShape(c, block.figure); break;
    case content::ContentFigure::None: break;
    case content::ContentFigure::BearingCapacityChart: paintBearingCapacityChart(c, block.count); break;
    case content::ContentFigure::FreeLoadAcross: paintFreeLoadAcross(c, block.figure); break;
    case content::ContentFigure::FreeLoadReaction: paintFreeLoadReaction(c, block.figure, block.count); break;
    case content::ContentFigure::FreeLoadAlong: paintFreeLoadAlong(c, block.figure); break;
    }
    // The figure takes its lines whatever it drew, as the count says.
    *c.y = top;
    c.page.AdvanceLines(c.y, block.count);
}
