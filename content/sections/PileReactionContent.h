#pragma once
// The chapter of the maximum reaction of the intermediate piles (check 3):
// its load heading, the heading of the maximum reaction, the places the page
// list fills with the reaction items, the summary R_d, R_l, R_i, R_max and
// the total of the dead-load part.

#include "content/items/ContentBuilders.h"

#include <span>

std::span<const ContentBinding> PileReactionContent();

// The rows of the two dead-load parts, bounded by their arrays, and their
// sums: the total of the dead-load part adds the rows, not a stored total.
int PileDeadMiscRowCount();
int PileDeadSelfWeightRowCount();
double PileDeadMiscSum();
double PileDeadSelfWeightSum();
