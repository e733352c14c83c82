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

// A live-load case of a floor member: its loading and its section-force
// curve. record is nullptr when a number lies outside the records.
struct FloorLiveCaseFigure : content::LiveCaseNumbers {
    int kind = 0;          // its live-load record (LiveLoadKind)
    const SFloorCaseRecord* record = nullptr;
};
// floor holds one block per effect.
FloorLiveCaseFigure FloorLiveCaseFigureOf(const content::FigureRequest& request, const SFloorEffectResults* floor);

// A live-load case of the main girder: the loads across for its reaction,
// its loading along the girder, or its section-force curve. record is
// nullptr when a number lies outside the records.
struct GirderLiveFigure : content::LiveCaseNumbers {
    const SGirderCaseRecord* record = nullptr;
};
GirderLiveFigure GirderLiveFigureOf(const content::FigureRequest& request, const SGirderResults* girder);

// The arbitrary-load figures of a member: the request's check, then its
// case, member and load part bounded to the records.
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
