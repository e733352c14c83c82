#include "print/sections/ContentFigures.h"

#include "content/blocks/Blocks.h"
#include "content/sections/GirderLiveContent.h"
#include "data/DesignRecords.h"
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

// A live-load case of the main girder in a frame of 35 columns at column
// 12; the reaction figure and the section-force figure are captioned on
// the line below, inside the request's lines.
void paintGirderLiveFigure(PrintItemContext& c, const content::Block& block) {
    const content::FigureRequest& request = block.figure;
    const int effect = request.args[0];
    const int direction = request.args[1];
    const int kind = request.args[3];
    const SGirderCaseRecord* record = GirderLiveCaseRecord(effect, direction, request.args[2], kind);
    if (record == nullptr)
        return;
    constexpr int kFrameColumns = 35;
    constexpr int kCaptionLines = 2;
    constexpr int kCentredBelow = 0x20;
    const content::ContentFigure figure = request.figure;
    const bool captioned = figure != content::ContentFigure::GirderLiveLoadAlong;
    const int lines = captioned ? block.count - (figure == content::ContentFigure::GirderLiveReaction ? kCaptionLines : 1)
                                : block.count;
    int y = *c.y;
    const halvane::draw::Rect rect = c.page.TakeTextRect(c.x12, &y, kFrameColumns, std::max(lines, 1));
    {
        FigureSetup setup(c.dc);
        switch (figure) {
        case content::ContentFigure::GirderLiveReaction:
            PaintLiveReactionLoad(c.dc, setup.page(), rect, *record, kind, direction);
            break;
        case content::ContentFigure::GirderLiveLoadAlong:
            PaintGirderDirLiveLoad(c.dc, setup.page(), rect, *record, kind, direction);
            break;
        default: PaintGirderDirLiveSectionForce(c.dc, setup.page(), rect, *record, kind, effect, direction); break;
        }
    }
    if (captioned)
        c.page.PrintLineLabel(c.dc, rect.left, rect.bottom, rect.right, rect.bottom,
                              figure == content::ContentFigure::GirderLiveReaction ? "主桁直角方向" : "主桁方向",
                              kCentredBelow, 0, 1);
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

} // namespace

void PaintContentFigure(PrintItemContext& c, const content::Block& block) {
    const int top = *c.y;
    switch (block.figure.figure) {
    case content::ContentFigure::StructureShape: paintStructureShape(c, block.figure); break;
    case content::ContentFigure::None: break;
    case content::ContentFigure::BearingCapacityChart: paintBearingCapacityChart(c, block.count); break;
    case content::ContentFigure::GirderLiveReaction:
    case content::ContentFigure::GirderLiveLoadAlong:
    case content::ContentFigure::GirderLiveForceAlong: paintGirderLiveFigure(c, block); break;
    }
    // The figure takes its lines whatever it drew, as the count says.
    *c.y = top;
    c.page.AdvanceLines(c.y, block.count);
}
