#pragma once
// The main-girder reactions of the girder support (check 2) and the
// intermediate piles (check 3): how each live-load case and each group of
// arbitrary loads is shared over the main girders (influence figure and
// per-girder table), the governing girder along its spans, and for the piles
// the pile's girder reactions and its maximum reaction.

#include "content/blocks/Blocks.h"
#include "content/items/ContentBuilders.h"

#include <span>

struct SGirderSupportResults;
struct SPileReactionResults;

std::span<const ContentBinding> ReactionContent();

// The load list that stands beside the influence figure of an arbitrary-load
// group, at kFreeLoadListColumn (its figure request draws it there, so the two
// share their lines): "No", positions and intensities, one row per load (point loads) or per
// start-end pair, read from the given results. Empty (no rows) for a group outside the records.
content::Table FreeLoadListTable(const SGirderSupportResults& support, const SPileReactionResults& piles, int check,
                                 int effect, int group);

inline constexpr int kFreeLoadListColumn = 58;

// What a reaction figure draws: the builder puts it into the request as
// ReactionNumbers, both outputs read it back here with the request's
// check. Fields a figure does not use stay 0.
struct ReactionFigureCase {
    int check = 0;
    int effect = 0;      // 0 the case of the largest moment, 1 of the largest shear
    int direction = 0;
    int part = 0;        // the second load of an L load: 1
    int kind = 0;        // live-load kind 0 to 11
    int group = 0;       // arbitrary loads: 0 point, 1 uniform, 2 varying across, 3 varying along
    int girder = 0;
    int rows = 0;        // loads in the arbitrary-load list
};
content::FigureRequest ReactionFigureRequest(content::ContentFigure figure, const ReactionFigureCase& c);
ReactionFigureCase ReactionFigureCaseOf(const content::FigureRequest& request);
