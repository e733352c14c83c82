#pragma once
// Arbitrary loads of the girder-support check: each load is distributed to
// the main girders across the deck, then along each girder to the support
// lines; the main-girder totals (with their dead-load reactions) load the
// girder-support beam. The support line with the largest force is kept per
// effect in g_GirderSupportResults.effect[e].freeLoads.

#include <functional>

// Called with calc 2; reads g_FreeLoads[calc] (impact already applied by the
// calculation bracket) and the dead-load reactions of g_GirderSupportDeadLoads.
void CalcGirderSupportFreeLoads(int calc);

// Each support line's girder loads from the arbitrary loads in line order, as
// the line's result keeps them: the totals with the dead-load reactions (the
// impact in), and the dead-load reactions. Called with calc 2, as above.
void ForEachGirderSupportFreeLoadLine(int calc,
                                      const std::function<void(const double* totals, const double* dead)>& visit);
