#pragma once
// Figures of the crawler crane and the truck crane for the live-load
// data-sheet sections. Each writes one DXF file folder + fileName (folder
// ends in '/') and sets result to that path.
//
// The crawler figures take the case 0 running, 1 front, 2 side, 3 oblique
// lifting (a case outside 0 to 3 is drawn as the nearest one) and read the
// crawler load mode and the prepared crawler case of g_CurrentCheck; the
// truck-crane side view reads the prepared truck case of g_CurrentCheck. The
// truck crane's axle count is taken as 1 to 6 whatever the record holds.

#include "report/figures/DxfDrawing.h"

#include <string>
#include <string_view>

struct SCrawlerCrane;
struct STruckCrane;

// The ground pressure along a track.
[[nodiscard]] FigureStatus DrawCrawlerSide(std::string& result, std::string_view folder, std::string_view fileName,
                                           const SCrawlerCrane& crane, int craneCase);
// The two tracks with their distance, contact length and shoe width.
[[nodiscard]] FigureStatus DrawCrawlerPlan(std::string& result, std::string_view folder, std::string_view fileName,
                                           const SCrawlerCrane& crane, int craneCase);
// The pressures of the two tracks across them.
[[nodiscard]] FigureStatus DrawCrawlerSection(std::string& result, std::string_view folder,
                                              std::string_view fileName, const SCrawlerCrane& crane, int craneCase);

[[nodiscard]] FigureStatus DrawTruckCraneFront(std::string& result, std::string_view folder,
                                               std::string_view fileName, const STruckCrane& crane);
// The axles to scale with arrows as long as their loads; all loads zero draws
// the axles without shafts.
[[nodiscard]] FigureStatus DrawTruckCraneSide(std::string& result, std::string_view folder,
                                              std::string_view fileName, const STruckCrane& crane);
// The wheel contact areas in plan, their widths to the largest one.
[[nodiscard]] FigureStatus DrawTruckCranePlan(std::string& result, std::string_view folder,
                                              std::string_view fileName, const STruckCrane& crane);
// The crane on its four outrigger floats.
[[nodiscard]] FigureStatus DrawTruckCraneWork(std::string& result, std::string_view folder,
                                              std::string_view fileName, const STruckCrane& crane);
