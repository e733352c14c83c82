#pragma once
// The required-embedment chapter (check 4): items 500 to 506 and the
// ultimate bearing capacity of one pile member (555); and the bearing items
// the pile chapter (check 5) repeats: the soil layers (604), the bearing
// formula (605) and the bearing verdict for the given length (607). Every
// builder reads g_CurrentCheck (4 or 5).

#include "content/items/ContentBuilders.h"

#include <span>

namespace content {
class ItemContent;
}

std::span<const ContentBinding> EmbedmentContent();

// The pile dimensions D (both axes when the pile is designed about both),
// A_p and U of the current check's members at margin, then one blank line;
// nothing outside checks 4 and 5. The pile chapter's member section shows
// them too.
void AddPileDimensions(content::ItemContent& out, int margin);
