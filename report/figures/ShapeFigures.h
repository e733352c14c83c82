#pragma once
// Outline figures of the structure for the shape section of every design
// check: the cross-section across the main girders and the view along them.
// Each writes one DXF file folder + fileName (folder ends in '/') and sets
// result to that path, also when there is nothing to draw (a zero deck width
// or span), in which case no file is written.

#include "report/figures/DxfDrawing.h"

#include <string>
#include <string_view>

struct SShapeData;

[[nodiscard]] FigureStatus DrawShapeAcross(std::string& result, std::string_view folder, std::string_view fileName,
                                           const SShapeData& shape, int designCheck);
[[nodiscard]] FigureStatus DrawShapeAlong(std::string& result, std::string_view folder, std::string_view fileName,
                                          const SShapeData& shape);
