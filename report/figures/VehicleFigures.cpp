// The T-load vehicle figures and the L-load figures of the live-load
// specifications: fixed layouts, labelled with the load records' values.

#include "report/figures/VehicleFigures.h"

#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignQueries.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kChainBelow = 0x21010;
constexpr int kAbove = 0x20010;
constexpr int kLeft = 0x22010;
constexpr int kRight = 0x24010;
constexpr int kTextAbove = 0x10;
constexpr int kTextBelow = 0x20;
constexpr unsigned char kGroundAttribute = 7;
constexpr int kDeckY = 250;

int boundedVariant(int variant) { return std::clamp(variant, 0, kTLoadRecordCount - 1); }

// 1 one vehicle, 2 two, 3 over the whole width; a value the conditions
// cannot hold is read as the nearest one.
int vehicleCount(int variant) { return std::clamp(GetDesignSelector(variant == 0 ? 11 : 12), 1, 3); }

void begin(CDxfDrawing& d, std::string& result, std::string_view folder, std::string_view fileName) {
    result.assign(folder);
    result.append(fileName);
    d.CreateDxfComponent();
}

FigureStatus save(CDxfDrawing& d, const std::string& path) {
    return d.SaveDxfFile(path) ? FigureStatus::Written : FigureStatus::SaveFailed;
}

// A caption centred under the line y across the figure.
void caption(CDxfDrawing& d, int y, int right, std::string_view text) {
    DxfPoint end{};
    d.DrawDxfTextBeside(end, 0, y, right, y, text, kTextBelow, -1);
}

void groundLine(CDxfDrawing& d, int x1, int y, int x2) {
    const unsigned char previous = d.SetDxfLineAttribute(kGroundAttribute);
    d.DrawDxfLine(x1, y, x2, y);
    d.SetDxfLineAttribute(previous);
}

// A downward arrow: head at (x, y), shaft up to top.
void loadArrow(CDxfDrawing& d, int x, int y, int top) {
    d.DrawDxfArrowHead(x, y, 0);
    d.DrawDxfLine(x, y, x, top);
}

struct PairLoad {
    std::string label;
    int length;
};

// The load of wheel pair i across the deck: which vehicle's weight and how
// long its arrow is, by the wheel-load pattern p (0 all equal ... 3 all
// different; the A/B pattern is 0 or 1).
PairLoad pairLoad(int i, int vehicles, int p, bool old) {
    const std::string W = old ? "W" : "P";
    const PairLoad equal{W, 130};
    if (p == 0)
        return equal;
    if (i == 0 || i == 4)
        return p == 3 ? PairLoad{W + "3", 70} : PairLoad{W + "2", 100};
    if ((i == 1 || i == 3) && vehicles == 2)
        return equal;
    if (i == 1 && !old && vehicles == 3)
        return {W + "2", 100};
    if (i == 1 || i == 3)
        return p == 1 ? PairLoad{W + "1", 130} : PairLoad{W + "2", 100};
    if (i == 2)
        return vehicles == 3 ? PairLoad{W + "1", 130} : equal;
    return {W + "2", 100}; // pair 5, A/B only
}

} // namespace

void DrawTLoadWheelPair(CDxfDrawing& d, int x1, int x2, int y, int length, int step, std::string_view label) {
    const int shaftTop = y + length - 28;
    const int bar = y + length - step;
    const int legEnd = y + length - 2 * step;
    loadArrow(d, x1, y, shaftTop);
    loadArrow(d, x2, y, shaftTop);
    d.DrawDxfLine(x1, bar, x2, bar);
    d.DrawDxfLine(x1, bar, x1, legEnd);
    d.DrawDxfLine(x2, bar, x2, legEnd);
    DxfPoint end{};
    d.DrawDxfTextBeside(end, x1, legEnd, x2, legEnd, label, kTextAbove, -1);
}

void DrawTLoadAxles(CDxfDrawing& d, int rearX, int frontX, int y) {
    DxfPoint end{};
    loadArrow(d, rearX, y, y + 124);
    d.DrawDxfText(end, rearX, y + 130, "Pr", kTextAbove, 0);
    loadArrow(d, frontX, y, y + 64);
    d.DrawDxfText(end, frontX, y + 70, "Pf", kTextAbove, 0);
}

FigureStatus DrawTLoadFront(std::string& result, std::string_view folder, std::string_view fileName,
                            const STLoad& load, int variant) {
    CDxfDrawing d;
    begin(d, result, folder, fileName);
    variant = boundedVariant(variant);
    const bool old = variant == 0;
    const int vehicles = vehicleCount(variant);
    const int p = std::clamp(ClassifyTLoadPattern(variant), 0, 3);

    const bool wide = vehicles == 3;
    const int right = wide ? 750 : 640;
    const int frameRight = wide ? 710 : 600;
    d.SetDxfExtents(0, 0, right, 450);
    groundLine(d, 40, kDeckY, old && wide ? frameRight - 120 : frameRight);

    int first = 2;
    int last = 2;
    if (vehicles == 2)
        last = 3;
    else if (wide)
        first = 0, last = old ? 4 : 5;
    const int shift = vehicles == 2 ? 50 : 0;

    constexpr int kMaxPairs = 6;
    DxfPoint wheels[2 * kMaxPairs];
    std::string labels[2 * kMaxPairs - 1];
    int n = 0;
    const std::string track = CDxfDrawing::FormatDxfFixed2(load.loadData[3]);
    const std::string clear = CDxfDrawing::FormatDxfFixed2(load.loadData[4]);
    for (int i = first; i <= last; ++i) {
        const int x = 40 + 120 * i - shift;
        const PairLoad pl = pairLoad(i, vehicles, p, old);
        DrawTLoadWheelPair(d, x, x + 70, kDeckY, pl.length, 10, pl.label);
        if (n > 0)
            labels[n - 1] = clear;
        wheels[n++] = {x, kDeckY};
        labels[n - 1] = track;
        wheels[n++] = {x + 70, kDeckY};
    }
    d.DrawDxfDimensionChain(kChainBelow, 100, labels, wheels, n);

    caption(d, 90, right, "正面図");
    return save(d, result);
}

FigureStatus DrawTLoadSide(std::string& result, std::string_view folder, std::string_view fileName,
                           const STLoad& load, int variant) {
    CDxfDrawing d;
    begin(d, result, folder, fileName);
    variant = boundedVariant(variant);
    d.SetDxfExtents(0, 0, 520, 450);
    groundLine(d, 40, kDeckY, 480);

    if (variant == 0) {
        const bool wide = vehicleCount(0) == 3;
        const int first = wide ? 0 : 1;
        const int last = wide ? 2 : 1;
        DxfPoint axles[6];
        std::string labels[5];
        const std::string axleDistance = CDxfDrawing::FormatDxfFixed2(load.loadData[5]);
        const std::string between = CDxfDrawing::FormatDxfFixed2(load.loadData[6]);
        int n = 0;
        for (int i = first; i <= last; ++i) {
            const int rear = 40 + 170 * i;
            DrawTLoadAxles(d, rear, rear + 110, kDeckY);
            if (n > 0)
                labels[n - 1] = between;
            axles[n++] = {rear, kDeckY};
            labels[n - 1] = axleDistance;
            axles[n++] = {rear + 110, kDeckY};
        }
        d.DrawDxfDimensionChain(kChainBelow, 100, labels, axles, n);
    } else {
        // The A/B vehicle is one axle load whatever the record holds.
        DxfPoint end{};
        loadArrow(d, 260, kDeckY, 374);
        d.DrawDxfText(end, 260, 380, "Pi", kTextAbove, 0);
    }

    caption(d, 90, 520, "側面図");
    return save(d, result);
}

FigureStatus DrawTLoadPlan(std::string& result, std::string_view folder, std::string_view fileName,
                           const STLoad& load, int variant) {
    CDxfDrawing d;
    begin(d, result, folder, fileName);
    variant = boundedVariant(variant);
    d.SetDxfExtents(0, 0, 600, 450);

    if (variant == 0) {
        // Rear wheels 20 by 60, front wheels 20 by 20, two rows.
        for (int y : {200, 50}) {
            d.FillDxfRectangle(190, y + 30, 210, y - 30);
            d.FillDxfRectangle(540, y + 10, 560, y - 10);
        }
        d.DrawDxfDimension(kAbove, 100, CDxfDrawing::FormatDxfFixed2(load.loadData[5]), 200, 230, 550, 210, 0, 0);
        d.DrawDxfDimension(kAbove, 50, CDxfDrawing::FormatDxfFixed2(0.2), 190, 230, 210, 230, 0, 0);
        d.DrawDxfDimension(kLeft, 100, CDxfDrawing::FormatDxfFixed2(load.loadData[3]), 190, 200, 190, 50, 0, 0);
        d.DrawDxfDimension(kLeft, 50, CDxfDrawing::FormatDxfFixed2(0.5), 190, 230, 190, 170, 0, 0);
        d.DrawDxfDimension(kLeft, 50, CDxfDrawing::FormatDxfFixed3(0.125), 540, 210, 540, 190, 0, 0);
    } else {
        // Two wheels 60 wide and 20 long, centred on y 150 so that they lie
        // inside the figure's own extents.
        constexpr int y = 150;
        d.FillDxfRectangle(170, y + 10, 230, y - 10);
        d.FillDxfRectangle(520, y + 10, 580, y - 10);
        d.DrawDxfDimension(kAbove, 100, CDxfDrawing::FormatDxfFixed2(load.loadData[3]), 200, y + 10, 550, y + 10,
                           0, 0);
        d.DrawDxfDimension(kAbove, 50, CDxfDrawing::FormatDxfFixed2(0.5), 170, y + 10, 230, y + 10, 0, 0);
        d.DrawDxfDimension(kRight, 50, CDxfDrawing::FormatDxfFixed2(0.2), 580, y + 10, 580, y - 10, 0, 0);
    }

    if (g_CurrentCheck == 0)
        caption(d, 0, 600, "平面図");
    return save(d, result);
}

// ---------------------------------------------------------------------------
// L-load

namespace {

// A label centred both ways at half the text height.
void smallLabel(CDxfDrawing& d, int x, int y, std::string_view text) {
    const double height = d.SetDxfTextHeight(d.GetDxfTextHeight() / 2.0);
    DxfPoint end{};
    d.DrawDxfText(end, x, y, text, 0x00, 0);
    d.SetDxfTextHeight(height);
}

void halfLabel(CDxfDrawing& d, int x, int y, std::string_view suffix) {
    DxfPoint end{};
    d.DrawDxfFractionLabel(end, x, y, "1", "2", suffix);
}

} // namespace

FigureStatus DrawLLoadSide(std::string& result, std::string_view folder, std::string_view fileName,
                           const SLLoad&, int variant) {
    CDxfDrawing d;
    begin(d, result, folder, fileName);
    d.SetDxfExtents(0, 0, 550, 300);
    d.DrawDxfLoadArrows(100, 100, 100, 160, 500, 100, 500, 160, 0, 1, 20);

    const double height = d.SetDxfTextHeight(d.GetDxfTextHeight() * 0.65);
    DxfPoint end{};
    if (variant == 0) {
        d.DrawDxfText(end, 500, 160, "q", kTextAbove, 0);
        d.DrawDxfLine(300, 100, 300, 200);
        d.DrawDxfArrowHead(300, 100, 0);
        d.DrawDxfText(end, 300, 200, "p", kTextAbove, 0);
    } else {
        d.DrawDxfText(end, 500, 160, "p2", kTextAbove, 0);
        d.DrawDxfLoadArrows(220, 100, 220, 200, 380, 100, 380, 200, 0, 1, 16);
        d.DrawDxfTextBeside(end, 220, 200, 380, 200, "p1", kTextAbove, -1);
    }
    d.SetDxfTextHeight(height);

    caption(d, 60, 550, "側面図");
    return save(d, result);
}

FigureStatus DrawLLoadPlan(std::string& result, std::string_view folder, std::string_view fileName,
                           const SLLoad& load, int variant) {
    CDxfDrawing d;
    begin(d, result, folder, fileName);
    d.SetDxfExtents(0, 0, 550, 450);
    const bool old = variant == 0;

    // The road is outlined, not filled: a filled solid would hide the zone
    // lines and labels drawn over it.
    d.DrawDxfLine(100, 370, 500, 370);
    d.DrawDxfLine(500, 370, 500, 110);
    d.DrawDxfLine(500, 110, 100, 110);
    d.DrawDxfLine(100, 110, 100, 370);
    d.DrawDxfLine(100, 290, 500, 290);
    d.DrawDxfLine(100, 190, 500, 190);
    if (old) {
        d.DrawDxfLine(300, 370, 300, 110);
    } else {
        d.DrawDxfLine(220, 370, 220, 110);
        d.DrawDxfLine(380, 370, 380, 110);
    }
    d.DrawDxfDimension(kLeft, 50, CDxfDrawing::FormatDxfFixed2(5.5), 100, 290, 100, 190, 0, 0);
    if (!old)
        d.DrawDxfDimension(kAbove, 30, CDxfDrawing::FormatDxfFixed2(load.loadingLength), 220, 370, 380, 370, 0,
                           0);

    struct Zone {
        int fractionX;
        int textX;
        const char* side;
        const char* main;
    };
    static constexpr Zone kAbZones[] = {
        {130, 160, "p2", "p2"}, {410, 440, "p2", "p2"}, {239, 300, "(p1+p2)", "p1+p2"}};
    static constexpr Zone kOldZones[] = {{250, 280, "p", "p"}, {370, 400, "q", "q"}};
    const Zone* zones = old ? kOldZones : kAbZones;
    const int count = old ? 2 : 3;
    for (int i = 0; i < count; ++i) {
        const Zone& z = zones[i];
        halfLabel(d, z.fractionX, 348, z.side);
        smallLabel(d, z.textX, 240, z.main);
        halfLabel(d, z.fractionX, 168, z.side);
    }

    caption(d, 60, 550, "平面図");
    return save(d, result);
}

FigureStatus DrawLLoadSection(std::string& result, std::string_view folder, std::string_view fileName,
                              const SLLoad&, int variant) {
    CDxfDrawing d;
    begin(d, result, folder, fileName);
    d.SetDxfExtents(0, 0, 450, 450);
    const bool old = variant == 0;

    struct Strip {
        int top;
        int bottom;
        int width;
        bool side;
    };
    static constexpr Strip kStrips[] = {{370, 290, 70, true}, {290, 190, 140, false}, {190, 110, 70, true}};
    const char* names[2] = {old ? "p" : "p1", old ? "q" : "p2"};
    const int bases[2] = {240, 380};
    DxfPoint end{};
    for (int j = 0; j < 2; ++j) {
        const int base = bases[j];
        for (const Strip& s : kStrips) {
            const int left = base - s.width / (j + 1);
            d.DrawDxfLoadArrows(base, s.top, left, s.top, base, s.bottom, left, s.bottom, 3, 1, 20);
        }
        for (const Strip& s : kStrips) {
            const int left = base - s.width / (j + 1);
            if (s.side) {
                halfLabel(d, left - 55, s.bottom + 50, names[j]);
                continue;
            }
            const double height = d.SetDxfTextHeight(d.GetDxfTextHeight() / 2.0);
            d.DrawDxfTextBeside(end, left, s.top, left, s.bottom, names[j], kTextAbove, 1);
            d.SetDxfTextHeight(height);
        }
    }

    caption(d, 60, 450, "断面図");
    return save(d, result);
}
