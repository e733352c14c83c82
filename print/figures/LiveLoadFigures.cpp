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

DeviceFigureStyle SheetFigureStyle(const FigureModel& model, Rect rect) {
    const halvane::figure::TextBox box = halvane::figure::ModelExtent(model);
    const double width = box.right - box.left;
    const double height = box.top - box.bottom;
    DeviceFigureStyle style;
    style.face = kGothicFace;   // the face of every printed figure's labels
    const double across = width > 0 ? (rect.right - rect.left) / width : 0.0;
    const double down = height > 0 ? (rect.bottom - rect.top) / height : 0.0;
    style.scale = std::min(across > 0 ? across : down, down > 0 ? down : across);
    // Centred in the frame.
    style.originX = static_cast<int>(
        std::lround((rect.left + rect.right) / 2.0 - style.scale * (box.left + box.right) / 2.0));
    style.originY = static_cast<int>(
        std::lround((rect.top + rect.bottom) / 2.0 + style.scale * (box.bottom + box.top) / 2.0));
    return style;
}

namespace {

int paint(Device& dc, const FigureModel& model, Rect rect) {
    PaintFigureOnDevice(dc, model, SheetFigureStyle(model, rect));
    return 0;
}

} // namespace

int PaintTLoadFront(Device& dc, CPrintPage&, Rect rect, const STLoad& load, int kind) {
    FigureModel m;
    halvane::figure::BuildTLoadFront(m, load, kind, false);
    return paint(dc, m, rect);
}

int PaintTLoadSide(Device& dc, CPrintPage&, Rect rect, const STLoad& load, int kind) {
    FigureModel m;
    halvane::figure::BuildTLoadSide(m, load, kind, false);
    return paint(dc, m, rect);
}

int PaintTLoadPlan(Device& dc, CPrintPage&, Rect rect, const STLoad& load, int kind) {
    FigureModel m;
    halvane::figure::BuildTLoadPlan(m, load, kind, false);
    return paint(dc, m, rect);
}

int PaintLLoadSide(Device& dc, CPrintPage&, Rect rect, const SLLoad& load, int abFlag) {
    FigureModel m;
    halvane::figure::BuildLLoadSide(m, load, abFlag, false);
    return paint(dc, m, rect);
}

int PaintLLoadPlan(Device& dc, CPrintPage&, Rect rect, const SLLoad& load, int abFlag) {
    FigureModel m;
    halvane::figure::BuildLLoadPlan(m, load, abFlag, false);
    return paint(dc, m, rect);
}

int PaintLLoadSection(Device& dc, CPrintPage&, Rect rect, const SLLoad& load, int abFlag) {
    FigureModel m;
    halvane::figure::BuildLLoadSection(m, load, abFlag, false);
    return paint(dc, m, rect);
}

int PaintCrawlerSide(Device& dc, CPrintPage&, Rect rect, const SCrawlerCrane& crane, int state) {
    FigureModel m;
    halvane::figure::BuildCrawlerSide(m, crane, state, false);
    return paint(dc, m, rect);
}

int PaintCrawlerPlan(Device& dc, CPrintPage&, Rect rect, const SCrawlerCrane& crane, int state) {
    FigureModel m;
    halvane::figure::BuildCrawlerPlan(m, crane, state, false);
    return paint(dc, m, rect);
}

int PaintCrawlerSection(Device& dc, CPrintPage&, Rect rect, const SCrawlerCrane& crane, int state) {
    FigureModel m;
    halvane::figure::BuildCrawlerSection(m, crane, state, false);
    return paint(dc, m, rect);
}

int PaintTruckCraneFront(Device& dc, CPrintPage&, Rect rect, const STruckCrane& crane) {
    FigureModel m;
    halvane::figure::BuildTruckCraneFront(m, crane, false);
    return paint(dc, m, rect);
}

int PaintTruckCraneSide(Device& dc, CPrintPage&, Rect rect, const STruckCrane& crane) {
    FigureModel m;
    halvane::figure::BuildTruckCraneSide(m, crane, false);
    return paint(dc, m, rect);
}

int PaintTruckCranePlan(Device& dc, CPrintPage&, Rect rect, const STruckCrane& crane) {
    FigureModel m;
    halvane::figure::BuildTruckCranePlan(m, crane, false);
    return paint(dc, m, rect);
}

int PaintTruckCraneWork(Device& dc, CPrintPage&, Rect rect, const STruckCrane& crane) {
    FigureModel m;
    halvane::figure::BuildTruckCraneWork(m, crane);
    return paint(dc, m, rect);
}
