#pragma once
// Report item 1100: the one-page table of calculation results
// ("計算結果一覧表"). For the floor system, main girder, girder support,
// pile, bracing, horizontal ties and bolts it shows the governing member and
// each of its results against its limit, marking an exceedance with "OUT". Labels and
// units are always shown; a block's results only for a check that is
// calculated and included in the output. The table is the viewer document's
// alone: the printed report has no summary page.

#include "content/items/ContentBuilders.h"

#include <span>

std::span<const ContentBinding> SummaryContent();

// The member (0-based) whose rows the summary shows for a check: a member
// failing a verdict of its chapter before any within its limits, then the
// largest value against its limit; 0 for a check out of range.
int SummaryGoverningMember(int check);
