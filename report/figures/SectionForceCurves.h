#pragma once
// Section-force diagrams beside the load figures of the floor-system and
// main-girder sections: a curve through 60 samples along the beam, the axes
// with their sign marks, a marker at the extreme value's position Xmax and
// the extreme value itself, drawn from their one geometry
// (content/figures/SectionForceFigure.h) one to one.
//
// Drawing units, y upwards; the area is (left, top, right, bottom) with the
// beam running from left to right over T m.

#include "content/figures/SectionForceFigure.h"
#include "report/figures/BeamLoadDiagram.h"
#include "report/figures/DxfDrawing.h"

// Moment curve of a live-load case. Mode 0 a simple span (positive values
// drawn downwards), 1 two spans, 2 a cantilever.
void DrawSectionForceCurve(CDxfDrawing& d, DiagramArea area, const double* positions, const double* values,
                           double xmax, double T, double v, int mode);
// Shear curve of a live-load case, positive values upwards.
void DrawShearForceCurve(CDxfDrawing& d, DiagramArea area, const double* positions, const double* values,
                         double xmax, double T, double v);
// The main girder under arbitrary loads, scaled to the largest magnitude.
void DrawGirderMomentCurve(CDxfDrawing& d, DiagramArea area, const double* positions, const double* values,
                           double xmax, double T, double v, int mode);
void DrawGirderShearCurve(CDxfDrawing& d, DiagramArea area, const double* positions, const double* values,
                          double xmax, double T, double v);
