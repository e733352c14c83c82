#pragma once
// The crawler crane and the truck crane as the live-load data sheets
// show them: one geometry for the viewer's figure and the printed sheet, in
// the viewer's drawing units (SchematicSheet).
//
// The crawler views take the case 0 running, 1 front, 2 side, 3 oblique
// lifting (a case outside 0 to 3 is drawn as the nearest one) and read the
// crawler load mode and the check's prepared crawler case from conditions;
// the truck-crane side view reads the check's prepared truck case. The
// truck crane's axle count is taken as 1 to 6 whatever the record holds.
// With caption the view's caption stands under it.

#include "content/figures/VehicleFigure.h"

struct SCrawlerCrane;
struct STruckCrane;

namespace halvane::figure {

// The ground pressure along a track.
SheetSize BuildCrawlerSide(FigureModel& model, const SCrawlerCrane& crane, int craneCase,
                           const SheetConditions& conditions, bool caption);
// The two tracks with their distance, contact length and shoe width.
SheetSize BuildCrawlerPlan(FigureModel& model, const SCrawlerCrane& crane, int craneCase,
                           const SheetConditions& conditions, bool caption);
// The pressures of the two tracks across them.
SheetSize BuildCrawlerSection(FigureModel& model, const SCrawlerCrane& crane, int craneCase,
                           const SheetConditions& conditions, bool caption);

SheetSize BuildTruckCraneFront(FigureModel& model, const STruckCrane& crane, bool caption);
// The axles to scale with arrows as long as their loads; all loads zero
// draws the axles without shafts.
SheetSize BuildTruckCraneSide(FigureModel& model, const STruckCrane& crane, const SheetConditions& conditions,
                              bool caption);
// The wheel contact areas in plan, their widths to the largest one.
SheetSize BuildTruckCranePlan(FigureModel& model, const STruckCrane& crane, bool caption);
// The crane on its four outrigger floats (never captioned).
SheetSize BuildTruckCraneWork(FigureModel& model, const STruckCrane& crane);

} // namespace halvane::figure
