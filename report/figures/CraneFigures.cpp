// The crawler-crane and truck-crane figures of the live-load
// specifications: fixed layouts, the truck crane's axles to scale.

#include "report/figures/CraneFigures.h"

#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignQueries.h"
#include "data/Numeric.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/NumericUtils.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kBelow = 0x21010;
constexpr int kAbove = 0x20010;
constexpr int kLeft = 0x22010;
constexpr int kLeftAtEnd = 0x22111;
constexpr int kTextAbove = 0x10;
constexpr int kTextBelow = 0x20;
constexpr unsigned char kGroundAttribute = 7;

void begin(CDxfDrawing& d, std::string& result, std::string_view folder, std::string_view fileName) {
    result.assign(folder);
    result.append(fileName);
    d.CreateDxfComponent();
}

FigureStatus save(CDxfDrawing& d, const std::string& path) {
    return d.SaveDxfFile(path) ? FigureStatus::Written : FigureStatus::SaveFailed;
}

void caption(CDxfDrawing& d, int x1, int y, int x2, std::string_view text) {
    DxfPoint end{};
    d.DrawDxfTextBeside(end, x1, y, x2, y, text, kTextBelow, -1);
}

void groundLine(CDxfDrawing& d, int x1, int y, int x2) {
    const unsigned char previous = d.SetDxfLineAttribute(kGroundAttribute);
    d.DrawDxfLine(x1, y, x2, y);
    d.SetDxfLineAttribute(previous);
}

int liveLoadCheck() { return std::clamp(g_CurrentCheck, 0, kLiveLoadCheckCount - 1); }

int boundedCase(int craneCase) { return std::clamp(craneCase, 0, 3); }

bool lineLoadMode() { return GetDesignSelector(4) == 1; }

int axleCount(const STruckCrane& crane) { return std::clamp(crane.axleCount, 1, kMaxTruckAxles); }

// The axles between left and right, spaced as the crane's axle spacings with
// the whole length drawn as width units: the first at left, the last at
// right, a single axle in the middle. Spacings that sum to nothing put the
// inner axles at left.
void placeAxles(const STruckCrane& crane, int n, int left, int right, int width, int* x) {
    if (n == 1) {
        x[0] = (left + right) / 2;
        return;
    }
    double total = 0.0;
    for (int i = 0; i + 1 < n; ++i)
        total += crane.axleSpacing[i];
    const double k = SafeDivide(width, total);
    x[0] = left;
    for (int i = 1; i + 1 < n; ++i)
        x[i] = static_cast<int>(x[i - 1] + k * crane.axleSpacing[i - 1]);
    x[n - 1] = right;
}

void spacingLabels(const STruckCrane& crane, int n, std::string* labels) {
    for (int i = 0; i + 1 < n; ++i)
        labels[i] = CDxfDrawing::FormatDxfFixed3(crane.axleSpacing[i]);
}

} // namespace

// ---------------------------------------------------------------------------
// Crawler crane

FigureStatus DrawCrawlerSide(std::string& result, std::string_view folder, std::string_view fileName,
                             const SCrawlerCrane&, int craneCase) {
    CDxfDrawing d;
    begin(d, result, folder, fileName);
    const int c = boundedCase(craneCase);
    d.SetDxfExtents(0, 0, 750, 350);
    static constexpr const char* kLabels[] = {"q", "　q(z)", "qi", "　qi(z)"};
    DxfPoint end{};
    if (c == 0 || c == 2) {
        d.DrawDxfLoadArrows(150, 200, 150, 260, 550, 200, 550, 260, 0, 1, 20);
        d.DrawDxfTextBeside(end, 150, 260, 550, 260, kLabels[c], kTextAbove, -1);
    } else {
        // The pressure falls to nothing at the track's front end.
        d.DrawDxfLoadArrows(150, 170, 150, 270, 550, 170, 550, 170, 0, 1, 20);
        d.DrawDxfTextBeside(end, 150, 270, 550, 270, kLabels[c], kTextAbove, -1);
        d.DrawDxfLine(150, 170, 150, 120);
        d.DrawDxfLine(550, 120, 150, 120);
        d.DrawDxfArrowHead(550, 120, 3);
        d.DrawDxfText(end, 550, 120, "＋", 0x08, 0);
        d.DrawDxfTextBeside(end, 150, 120, 550, 120, "z", kTextAbove, -1);
    }
    caption(d, 0, 60, 750, "側面図");
    return save(d, result);
}

FigureStatus DrawCrawlerPlan(std::string& result, std::string_view folder, std::string_view fileName,
                             const SCrawlerCrane& crane, int craneCase) {
    CDxfDrawing d;
    begin(d, result, folder, fileName);
    const int c = boundedCase(craneCase);
    const bool lines = lineLoadMode();
    d.SetDxfExtents(0, 0, 750, 550);

    for (int y : {470, 210}) {
        if (lines) {
            d.DrawDxfLine(150, y, 550, y);
            continue;
        }
        d.DrawDxfLine(150, y + 20, 550, y + 20);
        d.DrawDxfLine(550, y + 20, 550, y - 20);
        d.DrawDxfLine(550, y - 20, 150, y - 20);
        d.DrawDxfLine(150, y - 20, 150, y + 20);
        for (int x = 170; x <= 550; x += 20)
            d.DrawDxfLine(x, y + 20, x, y - 20);
    }
    d.DrawDxfDimension(kLeft, 100, CDxfDrawing::FormatDxfFixed2(crane.shoeSpacing), 150, 470, 150, 210, 0, 0);

    const SCrawlerLoadCase& lc = g_CrawlerLoadCases[liveLoadCheck()];
    const double length = c == 1 ? lc[2] : c == 3 ? lc[9] : crane.tumblerDistance;
    const int y = lines ? 210 : 190;
    d.DrawDxfDimension(kBelow, 100, CDxfDrawing::FormatDxfFixed2(length), 150, y, 550, y, 0, 0);
    if (!lines)
        d.DrawDxfDimension(kLeft, 50, CDxfDrawing::FormatDxfFixed2(crane.shoeWidth), 150, 490, 150, 450, 0, 0);

    caption(d, 100, 50, 650, "平面図");
    return save(d, result);
}

FigureStatus DrawCrawlerSection(std::string& result, std::string_view folder, std::string_view fileName,
                                const SCrawlerCrane&, int craneCase) {
    CDxfDrawing d;
    begin(d, result, folder, fileName);
    const int c = boundedCase(craneCase);
    const bool lines = lineLoadMode();
    d.SetDxfExtents(0, 0, 750, 550);

    const SCrawlerLoadCase& lc = g_CrawlerLoadCases[liveLoadCheck()];
    std::string labels[2] = {"q", "q"};
    int reach[2] = {100, 100};
    if (c >= 2) {
        labels[0] = "q1";
        labels[1] = "q2";
        const double q1 = c == 2 ? lc[6] : lc[12];
        const double q2 = c == 2 ? lc[7] : lc[13];
        const int order = CompareTol(q1, q2);
        if (order > 0)
            reach[1] = 150;
        else if (order < 0)
            reach[0] = 150;
    }
    if (c == 1 || c == 3) {
        labels[0] += "(z)";
        labels[1] += "(z)";
    }

    constexpr int kBase = 200;
    const int tracks[2] = {470, 210};
    DxfPoint end{};
    for (int t = 0; t < 2; ++t) {
        const int y = tracks[t];
        const int left = reach[t];
        if (lines) {
            d.DrawDxfArrowHead(kBase, y, 3);
            d.DrawDxfText(end, left, y, labels[t], kTextAbove, 1);
            continue;
        }
        d.DrawDxfLoadArrows(kBase, y + 20, left, y + 20, kBase, y - 20, left, y - 20, 3, 1, 20);
        d.DrawDxfTextBeside(end, left, y + 20, left, y - 20, labels[t], kTextAbove, 1);
    }

    caption(d, 80, 50, 200, "断面図");
    return save(d, result);
}

// ---------------------------------------------------------------------------
// Truck crane

FigureStatus DrawTruckCraneFront(std::string& result, std::string_view folder, std::string_view fileName,
                                 const STruckCrane& crane) {
    CDxfDrawing d;
    begin(d, result, folder, fileName);
    d.SetDxfExtents(0, 0, 180, 300);
    DxfPoint end{};
    for (int x : {30, 150}) {
        d.DrawDxfArrowHead(x, 150, 0);
        d.DrawDxfLine(x, 150, x, 250);
        d.DrawDxfText(end, x, 250, "pi", kTextAbove, 0);
    }
    groundLine(d, 30, 150, 150);
    d.DrawDxfDimension(kBelow, 70, CDxfDrawing::FormatDxfFixed3(crane.treadWidth), 30, 150, 150, 150, 0, 0);
    caption(d, 0, 60, 180, "正面図");
    return save(d, result);
}

FigureStatus DrawTruckCraneSide(std::string& result, std::string_view folder, std::string_view fileName,
                                const STruckCrane& crane) {
    CDxfDrawing d;
    begin(d, result, folder, fileName);
    d.SetDxfExtents(0, 0, 830, 300);
    const int n = axleCount(crane);
    int x[kMaxTruckAxles];
    placeAxles(crane, n, 30, 800, 770, x);

    const STruckLoadCase& lc = g_TruckLoadCases[liveLoadCheck()];
    double largest = 0.0;
    for (int i = 0; i < n; ++i)
        largest = std::max(largest, lc[i]);
    // No load at all: the axles stand without shafts.
    const double scale = SafeDivide(100.0, largest);

    DxfPoint end{};
    DxfPoint points[kMaxTruckAxles];
    for (int i = 0; i < n; ++i) {
        const int top = 150 + static_cast<int>(scale * lc[i]);
        d.DrawDxfArrowHead(x[i], 150, 0);
        if (top != 150)
            d.DrawDxfLine(x[i], 150, x[i], top);
        d.DrawDxfText(end, x[i], top, CDxfDrawing::FormatDxfInt("p%d", i + 1), kTextAbove, 0);
        points[i] = {x[i], 150};
    }
    groundLine(d, n == 1 ? 30 : x[0], 150, n == 1 ? 800 : x[n - 1]);
    std::string labels[kMaxTruckAxles - 1];
    spacingLabels(crane, n, labels);
    d.DrawDxfDimensionChain(kBelow, 70, labels, points, n);

    caption(d, 0, 60, 830, "側面図");
    return save(d, result);
}

FigureStatus DrawTruckCranePlan(std::string& result, std::string_view folder, std::string_view fileName,
                                const STruckCrane& crane) {
    CDxfDrawing d;
    begin(d, result, folder, fileName);
    d.SetDxfExtents(0, 0, 1150, 680);
    const int n = axleCount(crane);
    int x[kMaxTruckAxles];
    placeAxles(crane, n, 170, 1100, 950, x);

    double widest = 0.0;
    for (int i = 0; i < n; ++i)
        widest = std::max(widest, crane.contactWidth[i]);
    // No contact width at all: the wheels are drawn flat.
    const double scale = SafeDivide(30.0, widest);

    d.DrawDxfDimension(kLeft, 100, CDxfDrawing::FormatDxfFixed3(crane.treadWidth), 150, 450, 150, 200, 0, 0);
    DxfPoint points[kMaxTruckAxles];
    for (int i = 0; i < n; ++i) {
        // Widths are scaled to the widest, so at most 30 high; one that is
        // not a positive number is drawn flat, as the printed plan does.
        const double scaled = scale * crane.contactWidth[i];
        const int h = scaled > 0 ? static_cast<int>(scaled) : 0;
        const int xi = x[i];
        d.FillDxfRectangle(xi - 10, 450 + h, xi + 10, 450 - h);
        d.FillDxfRectangle(xi - 10, 200 - h, xi + 10, 200 + h);
        // The width's label moves to the dimension's lower end where the
        // previous axle stands close.
        int code = kLeft;
        int offset = 30;
        if (i > 0) {
            const int gap = xi - x[i - 1];
            if (gap < 50)
                code = kLeftAtEnd, offset = 0;
            else if (gap < 100)
                code = kLeftAtEnd, offset = 20;
        }
        d.DrawDxfDimension(code, offset, CDxfDrawing::FormatDxfFixed3(crane.contactWidth[i]), xi - 10, 450 + h,
                           xi - 10, 450 - h, 0, 0);
        if (i == 0)
            d.DrawDxfDimension(kBelow, 70, CDxfDrawing::FormatDxfFixed3(crane.contactLength), xi - 10, 200 + h,
                               xi + 10, 200 + h, 0, 0);
        points[i] = {xi, 450 + h};
    }
    std::string labels[kMaxTruckAxles - 1];
    spacingLabels(crane, n, labels);
    d.DrawDxfDimensionChain(kAbove, 150, labels, points, n);

    caption(d, 0, 60, 1150, "平面図");
    return save(d, result);
}

FigureStatus DrawTruckCraneWork(std::string& result, std::string_view folder, std::string_view fileName,
                                const STruckCrane& crane) {
    CDxfDrawing d;
    begin(d, result, folder, fileName);
    d.SetDxfExtents(0, 0, 680, 680);

    constexpr int kLeftX = 200;
    constexpr int kTop = 500;
    int width = 250;
    int height = 250;
    const int spacings = CompareTol(crane.floatSpacingAcross, crane.floatSpacingAlong);
    if (spacings > 0)
        height = 300;
    else if (spacings < 0)
        width = 200;
    const int right = kLeftX + width;
    const int lower = kTop - height;

    int hw = 10;
    int hh = 10;
    const int contact = CompareTol(crane.floatContactWidth, crane.floatContactLength);
    if (contact > 0)
        hh = 15;
    else if (contact < 0)
        hw = 15;

    for (int x : {kLeftX, right})
        d.DrawDxfLoadArrows(x - hw, 600, x - hw, 650, x + hw, 600, x + hw, 650, 0, 1, 20);
    for (int y : {kTop, lower})
        d.DrawDxfLoadArrows(right + 150, y + hh, right + 100, y + hh, right + 150, y - hh, right + 100, y - hh, 3, 1,
                            20);

    const DxfPoint floats[kOutriggerFloatCount] = {{kLeftX, kTop}, {right, kTop}, {kLeftX, lower}, {right, lower}};
    DxfPoint end{};
    for (int i = 0; i < kOutriggerFloatCount; ++i) {
        const DxfPoint f = floats[i];
        d.FillDxfRectangle(f.x - hw, f.y + hh, f.x + hw, f.y - hh);
        d.DrawDxfTextBeside(end, f.x - hw, f.y + hh, f.x + hw, f.y + hh, CDxfDrawing::FormatDxfInt("p%d", i + 1),
                            kTextAbove, -1);
    }

    d.DrawDxfDimension(kLeft, 150, CDxfDrawing::FormatDxfFixed3(crane.floatSpacingAlong), 190, kTop, 190, lower, 0,
                       0);
    d.DrawDxfDimension(kBelow, 150, CDxfDrawing::FormatDxfFixed3(crane.floatSpacingAcross), kLeftX, lower - 10,
                       right, lower - 10, 0, 0);
    d.DrawDxfDimension(kLeft, 100, CDxfDrawing::FormatDxfFixed3(crane.floatContactWidth), kLeftX - hw, lower + hh,
                       kLeftX - hw, lower - hh, 0, 0);
    d.DrawDxfDimension(kBelow, 100, CDxfDrawing::FormatDxfFixed3(crane.floatContactLength), kLeftX - hw,
                       lower - hh, kLeftX + hw, lower - hh, 0, 0);
    return save(d, result);
}
