#pragma once
// Report item 1100: the one-page table of calculation results
// ("計算結果一覧表"). For the floor system, main girder, girder support,
// embedment, pile, bracing, horizontal ties and bolts it shows every value
// their chapters judge against its limit, marking an exceedance with "OUT".
// Each row shows the member that governs that row, named by its number when
// the check has several. Labels and units are always shown; a block's
// results only for a check that is calculated and included in the output.
// The table is the viewer document's alone: the printed report has no
// summary page.

#include "content/items/ContentBuilders.h"

#include <span>

std::span<const ContentBinding> SummaryContent();

// The values a chapter judges member by member, one summary row each.
enum class SummaryQuantity {
    Bending,           // checks 0-2: bending stress
    Shear,             // checks 0-2: shear stress
    Deflection,        // checks 0-2: live-load deflection (none for deck plates)
    Bearing,           // checks 4, 5: vertical force against the allowable bearing capacity
    InteractionRatio,  // check 5
    LocalBuckling,     // check 5, when the pile's stress check asks for it
    AxialStress,       // checks 6, 7
    Slenderness,       // checks 6, 7
    BoltBearing,       // check 8
    BoltShear,         // check 8
};

// The member (0-based) whose value a row of the quantity shows: a member
// its chapter fails before any within its limit, then the largest value
// against its limit, the first of equals; 0 for a check out of range or a
// quantity the check does not judge.
int SummaryGoverningMember(int check, SummaryQuantity quantity);

// The member the block's member row names: the same rule over every
// quantity the check judges.
int SummaryGoverningMember(int check);
