#pragma once
// The input-data listing (items 1000 to 1011): the input a design check was
// calculated from (title, shape and calculation conditions, live loads and
// cranes, soil layers, load settings, members to check, pile, bracing, bolt
// and arbitrary-load input), each item a page of its own. Every item lists
// the data of its check; items 1001, 1002 and 1004 list the shared rows
// of all checks while g_CommonInputListed is set.

#include "content/blocks/Blocks.h"
#include "content/items/ContentBuilders.h"

#include <span>

std::span<const ContentBinding> InputListingContent();

namespace content {

// The table of a check's arbitrary loads (type, places across and along or
// the floor's depth, intensities), shared by the input listing and the beam
// checks' load section; for a check outside the live-load checks, its
// header alone.
Table FreeLoadGridTable(int check);

} // namespace content
