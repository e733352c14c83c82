#include "print/sections/ContentFigures.h"

#include "content/blocks/Blocks.h"
#include "data/DesignRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "print/figures/FigureSetup.h"
#include "print/figures/LiveLoadFigures.h"
#include "print/figures/ShapeOutline.h"
#include "print/render/PrintPage.h"
#include "print/sections/PrintItemTable.h"

#include <algorithm>
#include <initializer_list>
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

// ---- the live-load specifications' vehicles and cranes

// One figure of a sheet: the line of its top counted from the block's first,
// its column, size in characters and lines, and the caption on the line
// under it (none: nullptr).
struct Frame {
    int line;
    int column;
    int width;
    int height;
    const char* caption;
};

// Reserves each frame, draws figure i in frame i with the figure fonts and
// pen (paint(page, i, rect)) and captions it below.
template <typename PaintFn>
void paintFrames(PrintItemContext& c, std::initializer_list<Frame> frames, PaintFn paint) {
    constexpr int kCentredBelow = 32;
    halvane::draw::Rect rects[3] = {};
    int n = 0;
    for (const Frame& f : frames) {
        int y = *c.y;
        c.page.AdvanceLines(&y, f.line);
        rects[n++] = c.page.TakeTextRect(c.page.GetColumnX(f.column), &y, f.width, f.height);
    }
    FigureSetup setup(c.dc);
    int i = 0;
    for (const Frame& f : frames) {
        const halvane::draw::Rect& r = rects[i];
        paint(setup.page(), i, r);
        if (f.caption != nullptr)
            setup.page().PrintLineLabel(c.dc, r.left, r.bottom, r.right, r.bottom, f.caption, kCentredBelow, 0, 1);
        ++i;
    }
}

template <typename Record>
using SpecPainter = int (*)(halvane::draw::Device&, CPrintPage&, halvane::draw::Rect, const Record&, int);
using CranePainter = int (*)(halvane::draw::Device&, CPrintPage&, halvane::draw::Rect, const STruckCrane&);

constexpr SpecPainter<STLoad> kTLoadViews[] = {PaintTLoadFront, PaintTLoadSide};
constexpr SpecPainter<SLLoad> kLLoadViews[] = {PaintLLoadSide, PaintLLoadPlan, PaintLLoadSection};
constexpr SpecPainter<SCrawlerCrane> kCrawlerViews[] = {PaintCrawlerSide, PaintCrawlerPlan, PaintCrawlerSection};
constexpr CranePainter kTruckCraneViews[] = {PaintTruckCraneFront, PaintTruckCraneSide};

// The truck crane's frames widen with its axles, at least one.
int truckAxles() { return std::clamp(g_TruckCrane.axleCount, 1, kMaxTruckAxles); }

void paintSpecFigure(PrintItemContext& c, const content::Block& block) {
    using content::ContentFigure;
    const content::FigureRequest& r = block.figure;
    // The vehicle views and the T-loads' plans take the block's lines (an
    // A/B plan four of them) and are captioned on the blank line the sheet
    // leaves under them; the other figures hold their captions.
    const int height = block.count;
    constexpr int kABPlanHeight = 4;
    const int t = std::clamp(r.args[1], 0, kTLoadRecordCount - 1);
    const int s = std::clamp(r.args[1], 0, kLLoadRecordCount - 1);
    const int state = std::clamp(r.args[1], 0, 3);
    const auto tLoad = [&](CPrintPage& fp, int i, halvane::draw::Rect rect) {
        kTLoadViews[i](c.dc, fp, rect, g_TLoads[t], t);
    };
    const auto lLoad = [&](CPrintPage& fp, int i, halvane::draw::Rect rect) {
        kLLoadViews[i](c.dc, fp, rect, g_LLoads[s], s);
    };
    const auto crawler = [&](CPrintPage& fp, int i, halvane::draw::Rect rect) {
        kCrawlerViews[i](c.dc, fp, rect, g_CrawlerCrane, state);
    };
    const auto truckCrane = [&](CPrintPage& fp, int i, halvane::draw::Rect rect) {
        kTruckCraneViews[i](c.dc, fp, rect, g_TruckCrane);
    };
    switch (r.figure) {
    case ContentFigure::TLoadViews:
        paintFrames(c, {{0, 12, 34, height, "正面図"}, {0, 56, 27, height, "側面図"}}, tLoad);
        return;
    case ContentFigure::TLoadPlan:
        paintFrames(c, {{0, 12, 40, t == 0 ? height : kABPlanHeight, "平面図"}},
                    [&](CPrintPage& fp, int, halvane::draw::Rect rect) {
            PaintTLoadPlan(c.dc, fp, rect, g_TLoads[t], t);
        });
        return;
    case ContentFigure::LLoadViews:
        paintFrames(c, {{0, 12, 30, 4, "側面図"}, {5, 12, 30, 8, "平面図"}, {5, 45, 20, 8, "断面図"}}, lLoad);
        return;
    case ContentFigure::CrawlerViews:
        paintFrames(c, {{0, 12, 30, 4, "側面図"}, {5, 12, 30, 9, "平面図"}, {5, 45, 20, 9, "断面図"}}, crawler);
        return;
    case ContentFigure::TruckCraneViews:
        paintFrames(c, {{0, 12, 8, height, "正面図"}, {0, 28, 8 * truckAxles() + 4, height, "側面図"}}, truckCrane);
        return;
    case ContentFigure::TruckCranePlan:
        paintFrames(c, {{0, 12, 8 * truckAxles() + 14, height - 1, "平面図"}},
                    [&](CPrintPage& fp, int, halvane::draw::Rect rect) {
                        PaintTruckCranePlan(c.dc, fp, rect, g_TruckCrane);
                    });
        return;
    case ContentFigure::TruckCraneWork:
        // Uncaptioned: the sheet's title names it.
        paintFrames(c, {{0, 20, 60, block.count, nullptr}}, [&](CPrintPage& fp, int, halvane::draw::Rect rect) {
            PaintTruckCraneWork(c.dc, fp, rect, g_TruckCrane);
        });
        return;
    default: return;
    }
}

} // namespace

void PaintContentFigure(PrintItemContext& c, const content::Block& block) {
    const int top = *c.y;
    switch (block.figure.figure) {
    case content::ContentFigure::StructureShape: paintStructureShape(c, block.figure); break;
    case content::ContentFigure::None: break;
    case content::ContentFigure::BearingCapacityChart: paintBearingCapacityChart(c, block.count); break;
    case content::ContentFigure::TLoadViews:
    case content::ContentFigure::TLoadPlan:
    case content::ContentFigure::LLoadViews:
    case content::ContentFigure::CrawlerViews:
    case content::ContentFigure::TruckCraneViews:
    case content::ContentFigure::TruckCranePlan:
    case content::ContentFigure::TruckCraneWork: paintSpecFigure(c, block); break;
    }
    // The figure takes its lines whatever it drew, as the count says.
    *c.y = top;
    c.page.AdvanceLines(c.y, block.count);
}
