#include "tests/reference/PlainSupportSweeps.h"

#include "engine/substructure/GirderSupport.h"
#include "engine/substructure/PileReaction.h"

namespace refwalk {

void PlainGirderSupport() { CalcGirderSupport(SweepShortcuts::None); }

void PlainPileMaxReaction() { CalcPileMaxReaction(SweepShortcuts::None); }

} // namespace refwalk
