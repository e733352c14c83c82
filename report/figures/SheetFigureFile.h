#pragma once
// Writes a figure model built on the viewer's sheet as one DXF file, one to
// one, with the sheet as the file's extents.

#include "content/figures/VehicleFigure.h"
#include "report/figures/DxfDrawing.h"

#include <string>
#include <string_view>

// Writes folder + fileName (folder ends in '/') and sets result to that path.
[[nodiscard]] FigureStatus WriteSheetFigure(std::string& result, std::string_view folder, std::string_view fileName,
                                            const halvane::figure::FigureModel& model,
                                            halvane::figure::SheetSize size);
