#pragma once
// The pile chapter's results (check 5): the horizontal subgrade reaction
// coefficient derived from the soil (608, one entry per member and axis, and
// none while k_H is entered), the maximum moment with the pile-head and
// ground-surface displacements of the semi-infinite or finite pile (609, one
// entry per axis) and the combined stress check (610, one entry per member).
//
// Everything is read from the pile results as the engine left them; nothing
// is computed again here. A member whose lateral analysis found no solution
// shows "----" for its lateral values and "OUT" in its stress check.
//
// Words: word 1 section number low, member index high; word 2 trailing-blank
// flag low, axis high (608, 609).

#include "content/items/ContentBuilders.h"

#include <span>

std::span<const ContentBinding> PileResultContent();
