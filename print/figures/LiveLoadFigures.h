#pragma once
// The figures of the live-load data sheets: the T-load vehicle from the
// front, the side and in plan, the L-load from the side, in plan and in
// section, the crawler crane's track pressures and the truck crane running
// and working. Each draws its view's one geometry (content/figures, the
// viewer's drawing) scaled into the figure rectangle, uncaptioned: the sheet
// captions its frames. Each returns 0.

#include "platform/draw/Device.h"
#include "print/figures/DeviceFigureSink.h"

class CPrintPage;
struct STLoad;
struct STruckCrane;
struct SLLoad;
struct SCrawlerCrane;

// kind 0 old T-load, 1 A, 2 B.
int PaintTLoadFront(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect, const STLoad& load,
                    int kind);
int PaintTLoadSide(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect, const STLoad& load,
                   int kind);
// The wheel contact areas from above.
int PaintTLoadPlan(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect, const STLoad& load,
                   int kind);

// The truck crane running: front, side (axle spacings to scale, wheel loads
// of g_TruckLoadCases of g_CurrentCheck) and the wheel contact areas.
int PaintTruckCraneFront(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                         const STruckCrane& crane);
int PaintTruckCraneSide(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                        const STruckCrane& crane);
int PaintTruckCranePlan(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                        const STruckCrane& crane);
// The truck crane working on its four outrigger floats.
int PaintTruckCraneWork(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                        const STruckCrane& crane);

// The L-load: abFlag 0 the old L-load (q and p), otherwise the A or B live
// load (p1 and p2).
int PaintLLoadSide(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect, const SLLoad& load,
                   int abFlag);
int PaintLLoadPlan(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect, const SLLoad& load,
                   int abFlag);
int PaintLLoadSection(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect, const SLLoad& load,
                      int abFlag);
// The crawler crane: state 0 travelling, 1 front, 2 side, 3 oblique lifting.
int PaintCrawlerSide(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                     const SCrawlerCrane& crane, int state);
int PaintCrawlerPlan(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                     const SCrawlerCrane& crane, int state);
int PaintCrawlerSection(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                        const SCrawlerCrane& crane, int state);

// How a view's model lies in its rectangle: the box of all it draws scaled
// to fit, the same scale both ways, centred.
DeviceFigureStyle SheetFigureStyle(const halvane::figure::FigureModel& model, halvane::draw::Rect rect);
