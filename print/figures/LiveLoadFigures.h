#pragma once
// The schematic figures of the live-load specifications: the T-load vehicle
// from the front and the side. Fixed millimetre layouts from the figure
// rectangle's top-left corner, labelled with the load record's values.

#include "platform/draw/Device.h"

class CPrintPage;
struct STLoad;

// kind 0 old T-load, 1 A, 2 B. Each returns 0.
int PaintTLoadFront(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect, const STLoad& load,
                    int kind);
int PaintTLoadSide(halvane::draw::Device& dc, CPrintPage& page, halvane::draw::Rect rect, const STLoad& load,
                   int kind);
