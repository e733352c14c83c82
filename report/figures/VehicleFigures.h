#pragma once
// Figures of the T-load vehicles and of the L-load for the live-load
// data-sheet sections: the vehicles from the front, the side and in plan,
// the L-load from the side, in plan and in section. Each writes one DXF file
// folder + fileName (folder ends in '/') and sets result to that path.
//
// variant: 0 old standard, 1 A, 2 B live load; a variant outside 0 to 2 is
// drawn as the nearest one. The vehicle count and the wheel-load pattern come
// from the calculation conditions and the T-load records (GetDesignSelector,
// ClassifyTLoadPattern); the plans' caption needs g_CurrentCheck.

#include "content/figures/VehicleFigure.h"
#include "report/figures/DxfDrawing.h"

#include <string>
#include <string_view>

struct STLoad;
struct SLLoad;

// The wheel pairs across the deck with their loads and the chain of wheel
// tracks and clear distances below them.
[[nodiscard]] FigureStatus DrawTLoadFront(std::string& result, std::string_view folder, std::string_view fileName,
                                          const STLoad& load, int variant);
// The axles along one vehicle (old standard) or the single axle load Pi.
[[nodiscard]] FigureStatus DrawTLoadSide(std::string& result, std::string_view folder, std::string_view fileName,
                                         const STLoad& load, int variant);
// The wheel contact areas with their sizes.
[[nodiscard]] FigureStatus DrawTLoadPlan(std::string& result, std::string_view folder, std::string_view fileName,
                                         const STLoad& load, int variant);

[[nodiscard]] FigureStatus DrawLLoadSide(std::string& result, std::string_view folder, std::string_view fileName,
                                         const SLLoad& load, int variant);
// The road with its loading zones; the A/B plan labels the loading length.
[[nodiscard]] FigureStatus DrawLLoadPlan(std::string& result, std::string_view folder, std::string_view fileName,
                                         const SLLoad& load, int variant);
[[nodiscard]] FigureStatus DrawLLoadSection(std::string& result, std::string_view folder,
                                            std::string_view fileName, const SLLoad& load, int variant);

// Writes a live-load view built on the viewer's sheet, one to one, with the
// sheet as the file's extents.
[[nodiscard]] FigureStatus WriteSheetFigure(std::string& result, std::string_view folder, std::string_view fileName,
                                            const halvane::figure::FigureModel& model,
                                            halvane::figure::SheetSize size);
// Builds one view (build(model, args...) returns its sheet) and writes it.
template <typename Build, typename... Args>
[[nodiscard]] FigureStatus WriteSheetView(std::string& result, std::string_view folder, std::string_view fileName,
                                          Build build, const Args&... args) {
    halvane::figure::FigureModel model;
    const halvane::figure::SheetSize size = build(model, args...);
    return WriteSheetFigure(result, folder, fileName, model, size);
}
