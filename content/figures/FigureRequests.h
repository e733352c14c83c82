#pragma once
// The floor-system and main-girder figure requests read back into the
// records their figures draw, from the results they are given (none: no
// record). The viewer document and the printed report unpack a request
// alike; they differ only in where they put the figure.

#include "content/blocks/Blocks.h"

struct SFloorCaseRecord;
struct SFloorEffectResults;
struct SFloorFreeLoadBlock;
struct SGirderCaseRecord;
struct SGirderFreeLoadResult;
struct SGirderResults;

namespace halvane::figure {

// The numbers of a live-load case request, as the request holds them.
struct LiveCaseArgs {
    int effect = 0;
    int direction = 0;
    int member = 0;
    int listingKind = 0;   // 1 to 15
};

// A live-load case of a floor member: its loading and its section-force
// curve. record is nullptr when a number lies outside the records.
struct FloorLiveCaseFigure : LiveCaseArgs {
    int kind = 0;          // its live-load record (LiveLoadKind)
    const SFloorCaseRecord* record = nullptr;
};
// floor holds one block per effect.
FloorLiveCaseFigure FloorLiveCaseFigureOf(const content::FigureRequest& request, const SFloorEffectResults* floor);

// A live-load case of the main girder: the loads across for its reaction,
// its loading along the girder, or its section-force curve. record is
// nullptr when a number lies outside the records.
struct GirderLiveFigure : LiveCaseArgs {
    const SGirderCaseRecord* record = nullptr;
};
GirderLiveFigure GirderLiveFigureOf(const content::FigureRequest& request, const SGirderResults* girder);

// The arbitrary-load figures of a member: check, case, member and load
// part, the last three bounded to the records.
struct FreeLoadFigure {
    int check = 0;
    int effect = 0;
    int member = 0;
    int part = 0;
    const SFloorFreeLoadBlock* floorBlock(const SFloorEffectResults* floor) const;
    const SGirderFreeLoadResult* girderBlock(const SGirderResults* girder) const;
};
FreeLoadFigure FreeLoadFigureOf(const content::FigureRequest& request);

} // namespace halvane::figure
