#pragma once
// The T-load vehicles from the front, the side and in plan, and the L-load
// from the side, in plan and in section, as the live-load data sheets
// show them: one geometry for the viewer's figure and the printed sheet, in
// the viewer's drawing units (SchematicSheet).
//
// variant: 0 old standard, 1 A, 2 B live load; a variant outside 0 to 2 is
// drawn as the nearest one. The vehicle count and the wheel-load pattern come
// from the calculation conditions and the T-load records. With caption the
// view's caption stands under it (the printed sheet captions its frames
// itself); the T-load plan is captioned only in the floor system's check.

#include "content/figures/FigureModel.h"

struct STLoad;
struct SLLoad;

namespace halvane::figure {

// The sheet a view is drawn on, from 0, 0.
struct SheetSize {
    int width = 0;
    int height = 0;
};

SheetSize BuildTLoadFront(FigureModel& model, const STLoad& load, int variant, bool caption);
SheetSize BuildTLoadSide(FigureModel& model, const STLoad& load, int variant, bool caption);
SheetSize BuildTLoadPlan(FigureModel& model, const STLoad& load, int variant, bool caption);
SheetSize BuildLLoadSide(FigureModel& model, const SLLoad& load, int variant, bool caption);
SheetSize BuildLLoadPlan(FigureModel& model, const SLLoad& load, int variant, bool caption);
SheetSize BuildLLoadSection(FigureModel& model, const SLLoad& load, int variant, bool caption);

} // namespace halvane::figure
