#pragma once
// The schematic figures of the live-load specifications: the T-load vehicle
// from the front and the side, the truck crane running. Fixed millimetre layouts from the figure
// rectangle's top-left corner, labelled with the load record's values.

#include "platform/draw/Device.h"

class CPrintPage;
struct STLoad;
struct STruckCrane;

// kind 0 old T-load, 1 A, 2 B. Each returns 0.
int PaintTLoadFront(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect, const STLoad& load,
                    int kind);
int PaintTLoadSide(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect, const STLoad& load,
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
