#pragma once
// The arbitrary loads of the beam checks: the table of the loads a check
// carries (item 107, repeated by the girder support and the intermediate
// piles as items 207 and 305), and what each load type (concentrated,
// uniform, varying across, varying along) does to a member: item 90 the
// floor system, items 91 and 92 the main girder, first across the girders
// (the reaction of the governing girder), then along it; the sum over the
// types closes each member.
//
// Words of items 90 to 92: 1 subsection number / case (0 moment, 1 shear);
// 2 trailing blank / member; 3 load part (0-3, 4 the total) / running entry
// counter; 4 entry number within the member (items 90 and 91).

#include "content/items/ContentBuilders.h"

#include <span>

std::span<const ContentBinding> FreeLoadContent();
