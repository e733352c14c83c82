#pragma once
// The bracing chapter (check 6: items 800, 801, 802, 703, 803, 804) and the
// horizontal-tie chapter (check 7: items 800 to 804). The builders follow
// their item's check for the texts and values of bracing or ties; a bracing
// designed as a tension member takes the tension texts.

#include "content/items/ContentBuilders.h"

#include <span>

std::span<const ContentBinding> BracingContent();

// The OK/OUT cells of items 803 and 804 for member m of check 6 or 7, by the
// outcome rule; "OUT" outside those checks and members.
const char* BraceStressVerdictText(int check, int member);
const char* BraceSlendernessVerdictText(int check, int member);
