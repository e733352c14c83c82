#pragma once
// The bolt chapter (check 8): items 900 to 902.

#include "content/items/ContentBuilders.h"

#include <span>

std::span<const ContentBinding> BoltContent();

// The verdict cells of a member's bearing and shear stress, by the outcome
// rule of the bolt check: "OK" or "OUT"; a connection without bolts and a
// member outside 0..4 read "OUT".
const char* BoltBearingVerdictText(int member);
const char* BoltShearVerdictText(int member);
