#pragma once
// A catalogue entry as the members screens take it: as a grid shows it when
// it is picked, and as the screen stores it on OK in an empty row. The
// example projects are made from the same rule, so they hold what a pick on
// the screens would.

#include "data/CheckRecords.h"

class ProjectDocument;

// On the members grid of substructure kind `kind` (0 embedment, 1 piles,
// 2 bracing, 3 ties): the piles checked about both axes take the other axis
// from the catalogue's partner line, a strong-axis pile checked about one
// axis only its weak axis's radius (none without a document); conventional A x 0.01 and both R x
// 0.1; the rest as the catalogue holds it.
SMemberSection SubstructureShownCatalogMember(const ProjectDocument* document, int kind, const SMemberSection& entry,
                                              int conventional);

// What the members screen of check `check` stores for `entry` of the
// document's catalogue (in its own units): the screens of checks 0 to 2 add
// the web area; the piles checked about both axes take the other axis from
// the catalogue's partner line, those checked about one axis the weak
// axis's radius of a strong-axis line,
// every other member only the line itself (a
// weak-axis section's own values are its weak axis's); the bolt screen keeps
// the line as it is. Check 3 has no screen and is taken as the beams' are.
SMemberSection StoredCatalogMember(const ProjectDocument& document, int check, const SMemberSection& entry);
