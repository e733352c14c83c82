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

#include <string>
#include <string_view>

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

// The figure writers: each draws one DXF file folder + fileName (folder ends
// in '/') and sets result to that path. code is the live-load listing kind
// 1-15, effect 0 moment / 1 shear, direction 0 parallel / 1 orthogonal.
[[nodiscard]] FigureStatus DrawLiveSectionForce(std::string& result, std::string_view folder,
                                                std::string_view fileName, const SFloorCaseRecord& record,
                                                int code, int effect, int direction);
[[nodiscard]] FigureStatus DrawFreeSectionForce(std::string& result, std::string_view folder,
                                                std::string_view fileName, const SFloorFreeLoadBlock& block,
                                                int loadType, int effect);
[[nodiscard]] FigureStatus DrawGirderDirLiveSectionForce(std::string& result, std::string_view folder,
                                                         std::string_view fileName, const SGirderCaseRecord& record,
                                                         int code, int effect, int direction);
[[nodiscard]] FigureStatus DrawGirderDirFreeSectionForce(std::string& result, std::string_view folder,
                                                         std::string_view fileName,
                                                         const SGirderFreeLoadResult& block, int loadType,
                                                         int effect);
