#pragma once
// How a figure page's model lies in its printed frame, by the frame's fit
// rule: the one place the printed report, and the tools that draw its
// figures one by one, fit a model into a frame.

#include "content/figures/FigurePage.h"
#include "platform/draw/Device.h"
#include "print/figures/DeviceFigureSink.h"

class CPrintPage;

// The style of f's model in the frame r on page (the figure fonts' page
// where the figure is drawn on them); false when it cannot be fitted.
// lineHeight is the height of the lines the frames were counted in (0: the
// page's), for a diagram that finds the frame of its beam by them.
bool FrameFigureStyle(halvane::draw::Device& dc, CPrintPage& page, const halvane::figure::PageFigure& f,
                      const halvane::draw::Rect& r, DeviceFigureStyle& style, int lineHeight = 0);
