// The live-load data sheets' figures: each view's one geometry (the
// viewer's, content/figures) scaled into its frame.

#include "print/figures/LiveLoadFigures.h"

#include "content/figures/CraneFigure.h"
#include "content/figures/SchematicSheet.h"
#include "content/figures/VehicleFigure.h"
#include "print/figures/DeviceFigureSink.h"
#include "print/render/PrintFontSet.h"

#include <algorithm>
#include <cmath>

using halvane::draw::Device;
using halvane::draw::Rect;
using halvane::figure::FigureModel;

// The extent is taken from the finished model, so a view must be built before it is fitted;
// whatever it draws furthest out, labels included, makes the drawing smaller.
DeviceFigureStyle SheetFigureStyle(const FigureModel& model, Rect rect) {
    const halvane::figure::TextBox box = halvane::figure::ModelExtent(model);
    const double width = box.right - box.left;
    const double height = box.top - box.bottom;
    DeviceFigureStyle style;
    style.face = kGothicFace;   // the face of every printed figure's labels
    const double across = width > 0 ? (rect.right - rect.left) / width : 0.0;
    const double down = height > 0 ? (rect.bottom - rect.top) / height : 0.0;
    // For a box of 50 by 40 in a frame of 200 by 200, across is 4 and down is 5, so the scale is 4
    // and the spare 40 units of height are split above and below.
    style.scale = std::min(across > 0 ? across : down, down > 0 ? down : across);
    // Centred in the frame.
    style.originX = static_cast<int>(
        std::lround((rect.left + rect.right) / 2.0 - style.scale * (box.left + box.right) / 2.0));
    // With that box from 0 to 40 in height and the frame from 0 to 200, the origin is 100 + 4 * 20
    // = 180, so the box runs from y 180 up to y 20.
    style.originY = static_cast<int>(
        std::lround((rect.top + rect.bottom) / 2.0 + style.scale * (box.bottom + box.top) / 2.0));
    return style;
}

namespace {

// Builds one view (build(model, args...)) and paints it scaled into the
// frame.
template <typename Build, typename... Args>
int paintView(Device& dc, Rect rect, Build build, const Args&... args) {
    // A fresh model for each call, so nothing carries over from one view to the next. The
    // builder's result is dropped: whatever it put into the model is painted.
    FigureModel m;
    (void)build(m, args...);
    PaintFigureOnDevice(dc, m, SheetFigureStyle(m, rect));
    // Says nothing about whether the builder succeeded.
    return 0;
}

} // namespace

// The page goes unused in this and the other views, since text heights come from the model and the
// face from the style. kind is handed to the builder unchecked.
int PaintTLoadFront(Device& dc, CPrintPage&, Rect rect, const STLoad& load, int kind) {
    return paintView(dc, rect, halvane::figure::BuildTLoadFront, load, kind, false);
}

int PaintTLoadSide(Device& dc, CPrintPage&, Rect rect, const STLoad& load, int kind) {
    return paintView(dc, rect, halvane::figure::BuildTLoadSide, load, kind, false);
}

int PaintTLoadPlan(Device& dc, CPrintPage&, Rect rect, const STLoad& load, int kind) {
    return paintView(dc, rect, halvane::figure::BuildTLoadPlan, load, kind, false);
}

// abFlag reaches the builder as it is; the choice between the load types is not made here.
int PaintLLoadSide(Device& dc, CPrintPage&, Rect rect, const SLLoad& load, int abFlag) {
    return paintView(dc, rect, halvane::figure::BuildLLoadSide, load, abFlag, false);
}

int PaintLLoadPlan(Device& dc, CPrintPage&, Rect rect, const SLLoad& load, int abFlag) {
    return paintView(dc, rect, halvane::figure::BuildLLoadPlan, load, abFlag, false);
}

int PaintLLoadSection(Device& dc, CPrintPage&, Rect rect, const SLLoad& load, int abFlag) {
    return paintView(dc, rect, halvane::figure::BuildLLoadSection, load, abFlag, false);
}

// The same crane and state go to the side, plan and section builders, so a sheet showing them
// together must pass the same state to each.
int PaintCrawlerSide(Device& dc, CPrintPage&, Rect rect, const SCrawlerCrane& crane, int state) {
    return paintView(dc, rect, halvane::figure::BuildCrawlerSide, crane, state, false);
}

int PaintCrawlerPlan(Device& dc, CPrintPage&, Rect rect, const SCrawlerCrane& crane, int state) {
    return paintView(dc, rect, halvane::figure::BuildCrawlerPlan, crane, state, false);
}

int PaintCrawlerSection(Device& dc, CPrintPage&, Rect rect, const SCrawlerCrane& crane, int state) {
    return paintView(dc, rect, halvane::figure::BuildCrawlerSection, crane, state, false);
}

int PaintTruckCraneFront(Device& dc, CPrintPage&, Rect rect, const STruckCrane& crane) {
    return paintView(dc, rect, halvane::figure::BuildTruckCraneFront, crane, false);
}

int PaintTruckCraneSide(Device& dc, CPrintPage&, Rect rect, const STruckCrane& crane) {
    return paintView(dc, rect, halvane::figure::BuildTruckCraneSide, crane, false);
}

int PaintTruckCranePlan(Device& dc, CPrintPage&, Rect rect, const STruckCrane& crane) {
    return paintView(dc, rect, halvane::figure::BuildTruckCranePlan, crane, false);
}

// This builder takes the crane alone, without the closing flag the other views pass.
int PaintTruckCraneWork(Device& dc, CPrintPage&, Rect rect, const STruckCrane& crane) {
    return paintView(dc, rect, halvane::figure::BuildTruckCraneWork, crane);
}
