#pragma once
// The T-load vehicles from the front, the side and in plan, and the L-load
// from the side, in plan and in section, as the live-load data sheets
// show them: one geometry for the viewer's figure and the printed sheet, in
// the viewer's drawing units (SchematicSheet).
//
// variant: 0 old standard, 1 A, 2 B live load; a variant outside 0 to 2 is
// drawn as the nearest one. What a view reads beside its vehicle comes in
// SheetConditions, so that a view is built from data alone. With caption
// the view's caption stands under it (the printed sheet captions its frames
// itself).

#include "content/figures/FigureModel.h"

struct STLoad;
struct SLLoad;
struct SCrawlerLoadCase;
struct STruckLoadCase;

namespace halvane::figure {

// What the live-load sheets' views read beside their vehicle or crane
// record (FigurePage.h reads them from the project).
struct SheetConditions {
    int oldVehicles = 1;         // vehicles across the deck under the old T-load, 1 to 3
    int vehicles = 1;            // under the A or B T-load
    int tLoadPattern[3] = {};    // the wheel-load pattern of each T-load record, 0 to 3
    bool crawlerLines = false;   // the crawler tracks loaded as lines
    // The check's prepared crane cases; none: every load is nothing.
    const SCrawlerLoadCase* crawlerCase = nullptr;
    const STruckLoadCase* truckCase = nullptr;
};

// The sheet a view is drawn on, from 0, 0.
struct SheetSize {
    int width = 0;
    int height = 0;
};

SheetSize BuildTLoadFront(FigureModel& model, const STLoad& load, int variant,
                         const SheetConditions& conditions, bool caption);
SheetSize BuildTLoadSide(FigureModel& model, const STLoad& load, int variant,
                         const SheetConditions& conditions, bool caption);
SheetSize BuildTLoadPlan(FigureModel& model, const STLoad& load, int variant,
                         const SheetConditions& conditions, bool caption);
SheetSize BuildLLoadSide(FigureModel& model, const SLLoad& load, int variant,
                         const SheetConditions& conditions, bool caption);
SheetSize BuildLLoadPlan(FigureModel& model, const SLLoad& load, int variant,
                         const SheetConditions& conditions, bool caption);
SheetSize BuildLLoadSection(FigureModel& model, const SLLoad& load, int variant,
                         const SheetConditions& conditions, bool caption);

} // namespace halvane::figure
