#include "print/sections/ContentFigures.h"

#include "content/blocks/Blocks.h"
#include "data/DesignRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "content/ReportFormats.h"
#include "content/sections/ReactionCaseView.h"
#include "content/sections/ReactionContent.h"
#include "data/ResultRecords.h"
#include "print/figures/FigureSetup.h"
#include "print/figures/ReactionFigures.h"
#include "print/figures/ShapeOutline.h"
#include "print/render/PrintPage.h"
#include "print/sections/ContentPainter.h"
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

// The main-girder reaction figures: a frame drawn on the figure font set,
// captioned centred under its bottom edge.
void caption(PrintItemContext& c, const halvane::draw::Rect& r, const char* text) {
    constexpr int kCentredBelow = 0x20;
    c.page.PrintLineLabel(c.dc, r.left, r.bottom, r.right, r.bottom, text, kCentredBelow, 0, 1);
}

// Column and width of a reaction figure by the number of loads it shows.
struct FigureBox {
    int column;
    int width;
};

FigureBox figureBox(int loads) {
    if (loads <= 6)
        return {12, 35};
    if (loads <= 15)
        return {10, 50};
    if (loads <= 20)
        return {10, 70};
    return {8, 90};
}

// An influence figure across the girders is framed in eight lines, its
// height fixed, and captioned under them; lines its entry has left over stay
// blank below.
constexpr int kAcrossFrameLines = 8;
constexpr int kPileFrameLines = 13;
constexpr int kFrameColumns = 35;

// Across a live-load case: the second part of an L load, loaded parallel
// only, keeps its influence values in the orthogonal slot.
void paintLiveReactionInfluence(PrintItemContext& c, const content::FigureRequest& r) {
    const ReactionFigureCase f = ReactionFigureCaseOf(r);
    const int check = f.check;
    const int effect = f.effect;
    const int direction = f.direction;
    const int part = f.part;
    const int kind = f.kind;
    ReactionCaseView across;
    const bool known = ReactionCaseViewOf(check, effect, std::clamp(direction + part, 0, 1), kind, across);
    const FigureBox box = figureBox(known ? CountInfluenceValues(across.acrossValues) : 1);
    const auto rect = c.page.TakeTextRect(c.page.GetColumnX(box.column), c.y, box.width, kAcrossFrameLines);
    if (known) {
        FigureSetup figure(c.dc);
        PaintLiveReactionInfluence(c.dc, figure.page(), rect, across.acrossPositions, across.acrossValues, kind,
                                   direction);
    }
    caption(c, rect, "主桁直角方向");
}

void paintLiveReactionAlong(PrintItemContext& c, const content::FigureRequest& r, int lines) {
    const ReactionFigureCase f = ReactionFigureCaseOf(r);
    const int part = std::clamp(f.part, 0, 1);
    const int direction = f.direction;
    const int kind = f.kind;
    ReactionCaseView v;
    if (!ReactionCaseViewOf(f.check, f.effect, direction, kind, v))
        return;
    const FigureBox box = figureBox(v.loadCount[part]);
    const auto rect = c.page.TakeTextRect(c.page.GetColumnX(box.column), c.y, box.width, lines);
    {
        FigureSetup figure(c.dc);
        PaintNthGirderLiveLoad(c.dc, figure.page(), rect, v.spanPresent, v.alongRows, v.counts, kind, direction,
                               part, v.supportCase);
    }
    caption(c, rect, "主桁方向");
}

// The pile lines stand one line under their heading.
void paintPileReactionLive(PrintItemContext& c, const content::FigureRequest& r) {
    const ReactionFigureCase f = ReactionFigureCaseOf(r);
    const int direction = f.direction;
    const int kind = f.kind;
    if (direction < 0 || direction >= kLoadingDirectionCount || kind < 0 || kind >= kLiveLoadKindCount)
        return;
    const SPileReactionCase& record = g_PileReactionResults.cases[direction][kind];
    c.page.AdvanceLines(c.y, 1);
    const auto rect = c.page.TakeTextRect(c.x12, c.y, kFrameColumns, kPileFrameLines);
    {
        FigureSetup figure(c.dc);
        const int rows = std::clamp(record.pileRowCount, 0, kPileRowCapacity);
        const PileReactionLoads loads{record.governingPile, rows, &record.pileRows[0].x, 4, kPileRowCapacity};
        PaintPileReactionInfluence(c.dc, figure.page(), rect, loads, kind);
    }
    caption(c, rect, "主桁直角方向");
}

// The group's load list beside the figure from its top line.
void paintFreeReactionInfluence(PrintItemContext& c, const content::FigureRequest& r) {
    const ReactionFigureCase f = ReactionFigureCaseOf(r);
    const int check = f.check;
    const int effect = f.effect;
    const int type = f.group;
    const int rows = f.rows;
    ReactionFreeView v;
    if (!ReactionFreeViewOf(check, effect, type, v))
        return;
    int listY = *c.y;
    PaintContentTable(c.dc, c.page, c.page.GetColumnX(kFreeLoadListColumn), &listY,
                      FreeLoadListTable(check, effect, type));
    const auto rect = c.page.TakeTextRect(c.x12, c.y, kFrameColumns, kAcrossFrameLines);
    {
        FigureSetup figure(c.dc);
        double positions[kFreeLoadListCapacity];
        double values[kFreeLoadListCapacity];
        std::copy_n(v.positions, kFreeLoadListCapacity, positions);
        std::copy_n(v.values, kFreeLoadListCapacity, values);
        PaintFreeReactionInfluence(c.dc, figure.page(), rect, positions, values, type, rows);
    }
    caption(c, rect, "主桁直角方向");
}

void paintFreeReactionAlong(PrintItemContext& c, const content::FigureRequest& r, int lines) {
    const ReactionFigureCase f = ReactionFigureCaseOf(r);
    const int check = f.check;
    const int effect = f.effect;
    const int girder = f.girder;
    const int type = f.group;
    ReactionFreeView v;
    if (girder < 0 || girder >= kMaxGirders || !ReactionFreeViewOf(check, effect, type, v))
        return;
    constexpr int kAlongColumn = 10;
    const auto rect = c.page.TakeTextRect(c.page.GetColumnX(kAlongColumn), c.y, kFrameColumns, lines);
    {
        FigureSetup figure(c.dc);
        PaintNthGirderFreeLoad(c.dc, figure.page(), rect, v.spanPresent, v.entries[girder], type,
                               v.entryCount[girder], v.supportCase);
    }
    caption(c, rect, "主桁方向");
}

void paintPileReactionFree(PrintItemContext& c, const content::FigureRequest& r) {
    const int type = ReactionFigureCaseOf(r).group;
    if (type < 0 || type >= kPileFreeLoadTypeCount)
        return;
    c.page.AdvanceLines(c.y, 1);
    const auto rect = c.page.TakeTextRect(c.x12, c.y, kFrameColumns, kPileFrameLines);
    {
        FigureSetup figure(c.dc);
        PaintPileReactionFree(c.dc, figure.page(), rect, g_PileReactionResults.freeLoads, type);
    }
    caption(c, rect, "主桁直角方向");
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
    case content::ContentFigure::LiveReactionInfluence: paintLiveReactionInfluence(c, block.figure); break;
    case content::ContentFigure::LiveReactionAlong: paintLiveReactionAlong(c, block.figure, block.count); break;
    case content::ContentFigure::PileReactionLive: paintPileReactionLive(c, block.figure); break;
    case content::ContentFigure::FreeReactionInfluence: paintFreeReactionInfluence(c, block.figure); break;
    case content::ContentFigure::FreeReactionAlong: paintFreeReactionAlong(c, block.figure, block.count); break;
    case content::ContentFigure::PileReactionFree: paintPileReactionFree(c, block.figure); break;
    }
    // The figure takes its lines whatever it drew, as the count says.
    *c.y = top;
    c.page.AdvanceLines(c.y, block.count);
}
