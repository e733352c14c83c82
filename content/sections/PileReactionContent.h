#pragma once
// The chapter of the maximum reaction of the intermediate piles (check 3):
// its load heading, the heading of the maximum reaction, the places the page
// list fills with the reaction items, the two dead-load parts (the main
// girders' reactions and the girder support's own weight on the pile line),
// their total and the summary R_d, R_l, R_i, R_max. The title, the dead load
// and the dead-load reactions of the main girders are the girder-support
// chapter's (content/sections/GirderSupportContent.h).

#include "content/items/ContentBuilders.h"

#include <span>

namespace content {
// The dead-load parts of the piles' reaction whose loads on the pile line
// the influence figure shows.
enum class PileDeadPart { MiscAndGirders, SupportSelfWeight };
}

std::span<const ContentBinding> PileReactionContent();

// The rows of the two dead-load parts, bounded by their arrays, and their
// sums: the total of the dead-load part adds the rows, not a stored total.
int PileDeadMiscRowCount();
int PileDeadSelfWeightRowCount();
double PileDeadMiscSum();
double PileDeadSelfWeightSum();
