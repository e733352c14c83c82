#pragma once
// The pile's combined stress check (610, one entry per checked member), for
// the binding table of the pile results. Not for use elsewhere.

#include "content/items/ContentBuilders.h"

namespace pile_report {

void buildStressCheck(content::ItemContent& out, const ItemContext& item);

} // namespace pile_report
