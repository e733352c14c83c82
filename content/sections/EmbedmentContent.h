#pragma once
// The required-embedment chapter (check 4): items 500 to 506 and the
// ultimate bearing capacity of one pile member (555); and the bearing items
// the pile chapter (check 5) repeats: the soil layers (604), the bearing
// formula (605) and the bearing verdict for the given length (607). Every
// builder reads the records of its item's check (4 or 5).

#include "content/items/ContentBuilders.h"

#include <span>

namespace content {
class ItemContent;
}

std::span<const ContentBinding> EmbedmentContent();

