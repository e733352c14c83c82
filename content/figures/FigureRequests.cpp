/*
 * Resolves the numbers packed in a figure request to pointers into the given results, copying no
 * record, so a pointer lasts only as long as those results. Live-case numbers are tested, and one
 * outside the arrays leaves record null for the caller to check. Free-load numbers are clamped
 * instead, and the block lookups then index with them directly.
 */
#include "content/figures/FigureRequests.h"

#include "content/sections/ListingKinds.h"
#include "data/CheckRecords.h"
#include "data/CommonRecords.h"
#include "data/ResultRecords.h"

#include <algorithm>

namespace halvane::figure {

FloorLiveCaseFigure FloorLiveCaseFigureOf(const content::FigureRequest& request, const SFloorEffectResults* floor) {
    FloorLiveCaseFigure f;
    static_cast<content::LiveCaseNumbers&>(f) = content::NumbersOf<content::LiveCaseNumbers>(request);
    f.kind = listing_kind::recordOf(f.listingKind);
    // Tests come before the address is formed; on failure the numbers already copied into f still
    // go back to the caller.
    if (floor == nullptr || f.kind < 0 || f.effect < 0 || f.effect >= kFloorEffectCount || f.direction < 0 ||
        f.direction >= kLoadingDirectionCount || f.member < 0 || f.member >= kMaxCheckMembers)
        return f;
    f.record = &floor[f.effect].caseRecords[f.direction][f.kind][f.member];
    return f;
}

GirderLiveFigure GirderLiveFigureOf(const content::FigureRequest& request, const SGirderResults* girder) {
    GirderLiveFigure f;
    static_cast<content::LiveCaseNumbers&>(f) = content::NumbersOf<content::LiveCaseNumbers>(request);
    const int kind = listing_kind::recordOf(f.listingKind);
    if (girder == nullptr || kind < 0 || f.effect < 0 || f.effect >= kGirderEffectCount || f.direction < 0 ||
        f.direction >= kLoadingDirectionCount || f.member < 0 || f.member >= kMaxCheckMembers)
        return f;
    f.record = &girder->effect[f.effect].caseRecords[f.direction][kind][f.member];
    return f;
}

// Indexes without a range test, relying on the bounds FreeLoadFigureOf sets; a FreeLoadFigure
// filled otherwise must keep them.
const SFloorFreeLoadBlock* FreeLoadFigure::floorBlock(const SFloorEffectResults* floor) const {
    return floor == nullptr ? nullptr : &floor[effect].freeLoadBlocks[member];
}

const SGirderFreeLoadResult* FreeLoadFigure::girderBlock(const SGirderResults* girder) const {
    return girder == nullptr ? nullptr : &girder->effect[effect].freeLoads[member];
}

FreeLoadFigure FreeLoadFigureOf(const content::FigureRequest& request) {
    FreeLoadFigure f;
    const content::FreeLoadNumbers n = content::NumbersOf<content::FreeLoadNumbers>(request);
    f.check = request.check;
    // A number out of range selects the nearest record: effect 5 becomes 1, member -1 becomes 0.
    f.effect = std::clamp(n.effect, 0, 1);
    f.member = std::clamp(n.member, 0, kMaxCheckMembers - 1);
    f.part = std::clamp(n.part, 0, kFreeLoadTypeCount - 1);
    return f;
}

} // namespace halvane::figure
