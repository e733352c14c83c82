#pragma once
// What the substructure condition commands put into their screens' copies
// before the screens open, and the state the bolt command leaves: a zero
// field takes the value the calculated checks and the shape propose. The
// presets act on the copy only, so Cancel loses them.

#include "data/DesignRecords.h"

// Embedment conditions: the vertical load from the calculated intermediate
// piles (their largest reaction).
void PresetEmbedmentConditions(SPileHeadConditions& c);
// Pile conditions: vertical load as above, horizontal load the live-load
// horizontal force shared by the piles (none without piles), with both axes
// checked by the pile screen also the weak axis, and the projection length of
// the shape.
void PresetPileConditions(SPileHeadConditions& c, bool pileScreen);
// Bracing: height, horizontal force, pile spacing, tiers and sets.
void PresetBracingData(SBracingData& b);
// Horizontal ties: spacing, horizontal force, tiers and 2 ties.
void PresetTieData(STieData& t);
