#include "print/sections/ContentFigures.h"

#include "content/blocks/Blocks.h"
#include "content/sections/GirderSupportContent.h"
#include "content/sections/PileReactionContent.h"
#include "data/ResultRecords.h"
#include "data/DesignRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "print/figures/BeamFigure.h"
#include "print/figures/FigureSetup.h"
#include "print/figures/ReactionFigures.h"
#include "print/figures/SectionForceFigures.h"
#include "print/figures/ShapeOutline.h"
#include "print/render/PrintPage.h"
#include "print/sections/PrintItemTable.h"

#include <algorithm>
#include <memory>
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

// The handrail loads P1 and P2 as they stand on the deck across the main
// girders.
void paintHandrailAcross(PrintItemContext& c, halvane::draw::Rect frame) {
    const int n = std::min(std::clamp(g_ShapeData.girderCount, 0, kMaxGirders) - 1, kMaxFigureSpans);
    if (n < 1)
        return;
    double spans[kMaxFigureSpans] = {};
    for (int i = 0; i < n; ++i)
        spans[i] = g_ShapeData.girderPos[i + 1] - g_ShapeData.girderPos[i];
    SFigureLoad loads[2] = {};
    loads[0].start = g_HandrailLoad.leftPosition;
    loads[0].startIntensity = g_HandrailLoad.leftIntensity;
    loads[0].isPoint = 1;
    loads[1].start = g_ShapeData.girderPos[n] - g_HandrailLoad.rightPosition;
    loads[1].startIntensity = g_HandrailLoad.rightIntensity;
    loads[1].isPoint = 1;
    const int count = NormalizeLoadList(loads, 2, 1);
    FigureSetup figure(c.dc);
    PaintBeamWithLoads(c.dc, figure.page(), frame, 0, n, 1, count, spans, loads, 0, 0, 1, 0);
}

// A dead load across the main girders at column 12 and along them at column
// 55 in frames of eight lines; the girders' self weight and the handrail
// loads captioned below.
void paintDeadLoadPair(PrintItemContext& c, const content::FigureRequest& request) {
    constexpr int kColumns = 35;
    constexpr int kFrameLines = 8;
    constexpr int kAlongColumn = 55;
    const int check = request.args[0];
    const SSupportDeadLoads& dl = check == kCheckIntermediatePile ? g_PileReactionDeadLoads : g_GirderSupportDeadLoads;
    const auto part = static_cast<content::DeadLoadPart>(request.args[1]);
    int y = *c.y;
    const halvane::draw::Rect across = c.page.TakeTextRect(c.x12, &y, kColumns, kFrameLines);
    y = *c.y;
    const halvane::draw::Rect along = c.page.TakeTextRect(c.page.GetColumnX(kAlongColumn), &y, kColumns, kFrameLines);
    switch (part) {
    case content::DeadLoadPart::Misc: {
        FigureSetup figure(c.dc);
        PaintDeadReactionAcross(c.dc, figure.page(), across, dl.intensity, 0);
        // The miscellaneous loads reach the main girders as Q_d1, which
        // differs per girder: the figure names it instead of a value. Any
        // non-zero intensity draws it; a zero one would draw no load.
        constexpr double kNamedLoad = 1.0;
        PaintDeadReactionAlong(c.dc, figure.page(), along, kNamedLoad, 1);
        return;
    }
    case content::DeadLoadPart::GirderSelfWeight: {
        FigureSetup figure(c.dc);
        PaintDeadReactionAcross(c.dc, figure.page(), across, dl.girderSelfWeight, 1);
        PaintDeadReactionAlong(c.dc, figure.page(), along, dl.girderSelfWeight, 0);
        break;
    }
    case content::DeadLoadPart::Handrail: {
        paintHandrailAcross(c, across);
        FigureSetup figure(c.dc);
        PaintDeadReactionAlong(c.dc, figure.page(), along, g_HandrailLoad.leftIntensity, 0);
        break;
    }
    }
    constexpr int kCentredBelow = 0x20;
    c.page.PrintLineLabel(c.dc, across.left, across.bottom, across.right, across.bottom, "主桁直角方向", kCentredBelow,
                          0, 1);
    c.page.PrintLineLabel(c.dc, along.left, along.bottom, along.right, along.bottom, "主桁方向", kCentredBelow, 0, 1);
}

// The loads of a dead-load part on the pile line with the influence line of
// the governing pile, in a frame of thirteen lines captioned below.
void paintPileDeadInfluence(PrintItemContext& c, const content::FigureRequest& request) {
    constexpr int kStride = 4;
    constexpr int kSelfWeightCapacity = 10;   // the rows of the self-weight record
    constexpr int kMiscMode = 20;
    constexpr int kSelfWeightMode = 21;
    const SPileDeadReaction& dr = g_PileDeadReaction;
    const bool misc = static_cast<content::PileDeadPart>(request.args[0]) == content::PileDeadPart::MiscAndGirders;
    double rows[std::max(kPileRowCapacity, kSelfWeightCapacity)][kStride] = {};
    PileReactionLoads loads;
    if (misc) {
        const int count = PileDeadMiscRowCount();
        for (int i = 0; i < count; ++i) {
            const SPileRow& r = dr.d1Rows[i];
            rows[i][0] = r.x;
            rows[i][1] = r.P;
            rows[i][2] = r.y;
            rows[i][3] = r.R;
        }
        loads = {dr.d1Pile, count, &rows[0][0], kStride, kPileRowCapacity};
    } else {
        const int count = PileDeadSelfWeightRowCount();
        for (int i = 0; i < count; ++i)
            std::copy(dr.d2Rows[i], dr.d2Rows[i] + kStride, rows[i]);
        loads = {dr.d2Pile, count, &rows[0][0], kStride, kSelfWeightCapacity};
    }
    int y = *c.y;
    const halvane::draw::Rect frame = c.page.TakeTextRect(c.x12, &y, 35, 13);
    {
        FigureSetup figure(c.dc);
        PaintPileReactionInfluence(c.dc, figure.page(), frame, loads, misc ? kMiscMode : kSelfWeightMode);
    }
    constexpr int kCentredBelow = 0x20;
    c.page.PrintLineLabel(c.dc, frame.left, frame.bottom, frame.right, frame.bottom, "主桁直角方向", kCentredBelow, 0,
                          1);
}

// A case of the girder support: the beam loaded by the main girders'
// reactions over its force diagram, captioned below.
void paintGirderSupportCase(PrintItemContext& c, const content::FigureRequest& request) {
    constexpr int kColumns = 35;
    constexpr int kLoadLines = 8;
    constexpr int kForceLines = 6;
    const int effect = request.args[0];
    auto own = std::make_unique<SGirderSupportCase>();
    const content::GirderSupportCase k = content::GirderSupportCaseOf(effect, request.args[1], request.args[2], *own);
    int y = *c.y;
    const halvane::draw::Rect load = c.page.TakeTextRect(c.x12, &y, kColumns, kLoadLines);
    const halvane::draw::Rect force = c.page.TakeTextRect(c.x12, &y, kColumns, kForceLines);
    {
        FigureSetup figure(c.dc);
        const int supportCase = PaintGirderSupportLoad(c.dc, figure.page(), load, k.data->forceRows, k.segment, k.rows);
        PaintGirderSupportSectionForce(c.dc, figure.page(), force, k.data->forceRows, effect, k.segment, k.rows,
                                       supportCase);
    }
    constexpr int kCentredBelow = 0x20;
    c.page.PrintLineLabel(c.dc, force.left, force.bottom, force.right, force.bottom, "主桁直角方向", kCentredBelow, 0,
                          1);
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
    case content::ContentFigure::DeadLoadReactionPair: paintDeadLoadPair(c, block.figure); break;
    case content::ContentFigure::PileDeadReactionInfluence: paintPileDeadInfluence(c, block.figure); break;
    case content::ContentFigure::GirderSupportCase: paintGirderSupportCase(c, block.figure); break;
    }
    // The figure takes its lines whatever it drew, as the count says.
    *c.y = top;
    c.page.AdvanceLines(c.y, block.count);
}
