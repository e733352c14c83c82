#pragma once
// The loaded beams of the floor-system and main-girder load figures, read
// from their result records once for both outputs: which beam, which loads
// (read by one table of rules per record kind, cleaned and bounded) and how
// the beam ends. The viewer's DXF figure and the printed figure draw what
// these return and differ only in where they put it.

#include "content/figures/ReactionFigureInputs.h"

struct SShapeData;
struct SFloorCaseRecord;
struct SFloorFreeLoadBlock;
struct SGirderCaseRecord;
struct SGirderFreeLoadResult;

namespace halvane::figure {

// A live-load case on the floor-system span the record names: kind is the
// listing kind 1 to 15 (11 reads the old L load's second load set),
// direction 0 parallel / 1 orthogonal. n is 0 when the span is not one of
// the structure's; a kind with no loads draws the bare span.
ReactionFigureInput FloorLiveLoadInput(const SShapeData& shape, const FigureLoadConditions& when,
                                       const SFloorCaseRecord& record, int kind, int direction);
// The arbitrary loads of one part on the block's span: 0 point, 1 uniform,
// 2 varying across, 3 varying along the girders (uniform across them).
ReactionFigureInput FloorFreeLoadInput(const SShapeData& shape, const SFloorFreeLoadBlock& block, int part);
// A live-load case along the main girder's segment model (0 Ll, 1 L, 2 Ln,
// 3 Lr, 4 Ll and L, 5 Ln and Lr; the overhangs alone end at a wall). n is 0
// for another model or when the case has no loads.
ReactionFigureInput GirderLiveLoadInput(const SShapeData& shape, const FigureLoadConditions& when,
                                        const SGirderCaseRecord& record, int kind, int direction);
// The arbitrary loads of one part along the main girder (parts as above).
ReactionFigureInput GirderFreeLoadInput(const SShapeData& shape, const SGirderFreeLoadResult& block, int part);

} // namespace halvane::figure
