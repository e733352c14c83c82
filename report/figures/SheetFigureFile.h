#pragma once
// Writes a figure model as one DXF file: on its sheet (the file's extents),
// placed as the page figure says, with the caption the file carries under
// its sheet.

#include "content/figures/FigurePage.h"
#include "report/figures/DxfDrawing.h"

#include <string>
#include <string_view>

// Writes folder + figure.file (folder ends in '/') and sets result to that
// path; a figure with nothing to draw writes no file.
[[nodiscard]] FigureStatus WriteFigureFile(std::string& result, std::string_view folder,
                                           const halvane::figure::PageFigure& figure);
