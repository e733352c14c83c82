#pragma once
// The schematic figures of the live-load data sheets: the T-load vehicle
// from the front and the side, the truck crane running. Fixed millimetre layouts from the figure
// rectangle's top-left corner, labelled with the load record's values.

#include "platform/draw/Device.h"

class CPrintPage;
struct STLoad;
struct STruckCrane;
struct SLLoad;
struct SCrawlerCrane;

// kind 0 old T-load, 1 A, 2 B. Each returns 0.
int PaintTLoadFront(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect, const STLoad& load,
                    int kind);
int PaintTLoadSide(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect, const STLoad& load,
                   int kind);
// The wheel contact areas from above.
int PaintTLoadPlan(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect, const STLoad& load,
                   int kind);

// The truck crane running: front, side (axle spacings to scale, wheel loads
// of g_TruckLoadCases of g_CurrentCheck) and the wheel contact areas. A zero
// sum of spacings puts every axle at the left edge; a zero largest load or
// contact width draws flat arrows or rectangles; the labels stay.
int PaintTruckCraneFront(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                         const STruckCrane& crane);
int PaintTruckCraneSide(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                        const STruckCrane& crane);
int PaintTruckCranePlan(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                        const STruckCrane& crane);
// The truck crane working on its four outrigger floats.
int PaintTruckCraneWork(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                        const STruckCrane& crane);

// The L-load from the side: abFlag 0 the old L-load (q and p), otherwise
// the A or B live load (p_1 and p_2).
int PaintLLoadSide(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect, const SLLoad& load,
                   int abFlag);
// The loaded width from above (the loading length of the A and B loads
// dimensioned) and the loads in section.
int PaintLLoadPlan(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect, const SLLoad& load,
                   int abFlag);
int PaintLLoadSection(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect, const SLLoad& load,
                      int abFlag);
// The crawler crane's track pressure from the side: state 0 travelling, 1
// front, 2 side, 3 oblique lifting.
int PaintCrawlerSide(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                     const SCrawlerCrane& crane, int state);
// The two tracks from above (lines, or bands in the distributed mode) and
// in section (the heavier track of side or oblique lifting with the longer
// arrows).
int PaintCrawlerPlan(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                     const SCrawlerCrane& crane, int state);
int PaintCrawlerSection(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect,
                        const SCrawlerCrane& crane, int state);
