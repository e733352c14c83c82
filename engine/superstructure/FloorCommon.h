#pragma once
// Rules the parts of the floor-system check share (search, per-kind effects,
// free loads, envelopes). Not for use outside the floor-system check.

#include "data/CheckRecords.h"

inline constexpr double kFloorSectionStep = 0.005;  // m between the sections of a span walk
// Sections of the longest span the screens accept: both supports and the
// steps out from mid-span.
inline constexpr int kMaxFloorSections = 1404;
// Moments on spans of different length within this share of each other tie:
// the longer span's is kept, since the deflection takes the governing
// moment's span.
inline constexpr double kFloorSpanTieRelative = 1e-9;

// The member count of check 0, clamped to the five records.
int floorMemberCount();
// 1 m strips of deck plates (floorDeckSteel 0), else H-steel members.
bool floorIsDeckPlate();
// Width of the member across which it takes load (m).
double floorMemberWidth(int member);
// The girder spacing of index s, 0 for an index outside the girders.
double floorSpacing(int spacingIndex);
// The sections of a span, in order: both supports, mid-span and every
// 0.005 m out from it either way (the grid of the span seen from either
// end). 0 sections for a span beyond the screens' limit. sections holds
// kMaxFloorSections values.
int floorSectionGrid(double span, double* sections);
