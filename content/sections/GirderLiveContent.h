#pragma once
// The live-load cases of the main girder (check 1): item 22, how the load
// stands across the main girders for a girder's largest reaction and the
// wheel or track reactions that follow, and item 23, those reactions placed
// along the girder with the bending moment or shear force they give.
//
// Words (as the page list writes them): 1 load counter / effect, 2 trailing
// blank / B flag, 3 member / direction, 4 listing kind / subsection, 5
// member-block counter (item 22 only).

#include "content/items/ContentBuilders.h"

#include <span>

struct SGirderCaseRecord;

std::span<const ContentBinding> GirderLiveContent();

// The case record a figure of these items draws; nullptr when a number lies
// outside the records.
const SGirderCaseRecord* GirderLiveCaseRecord(int effect, int direction, int member, int listingKind);
