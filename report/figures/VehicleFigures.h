#pragma once
// Figures of the T-load vehicles and of the L-load for the live-load
// specification sections: the vehicles from the front, the side and in plan,
// the L-load from the side, in plan and in section. Each writes one DXF file
// folder + fileName (folder ends in '/') and sets result to that path.
//
// variant: 0 old standard, 1 A, 2 B live load; a variant outside 0 to 2 is
// drawn as the nearest one. The vehicle count and the wheel-load pattern come
// from the calculation conditions and the T-load records (GetDesignSelector,
// ClassifyTLoadPattern); the plans' caption needs g_CurrentCheck.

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

// One wheel pair of the front view: arrows at the two wheel points (x1, y)
// and (x2, y), length L, bracketed by a bar step below their top and the
// label above.
void DrawTLoadWheelPair(CDxfDrawing& d, int x1, int x2, int y, int length, int step, std::string_view label);
// One vehicle's rear and front axle of the side view, on the line y.
void DrawTLoadAxles(CDxfDrawing& d, int rearX, int frontX, int y);

[[nodiscard]] FigureStatus DrawLLoadSide(std::string& result, std::string_view folder, std::string_view fileName,
                                         const SLLoad& load, int variant);
// The road with its loading zones; the A/B plan labels the loading length.
[[nodiscard]] FigureStatus DrawLLoadPlan(std::string& result, std::string_view folder, std::string_view fileName,
                                         const SLLoad& load, int variant);
[[nodiscard]] FigureStatus DrawLLoadSection(std::string& result, std::string_view folder,
                                            std::string_view fileName, const SLLoad& load, int variant);
