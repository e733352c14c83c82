// The girder-support and intermediate-pile calculations built a second time,
// with HALVANE_PLAIN_WALK: their sweeps without the shortcuts (every load
// worked out on every girder, every girder load on every pile, the support
// beam walked at every new set of loads). Each file is compiled into a
// namespace of its own beside the program's build of it, so that a test can
// run both in one process on the same records.
//
// Everything these files include is included here first, so that their own
// includes add nothing inside the namespaces; only the two headers of the
// sweeps are left to them, so that their declarations (and no global ones)
// are found from inside.

#include "tests/reference/PlainSupportSweeps.h"

#include "data/DesignCodes.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/TrialInterval.h"
#include "engine/CommandIds.h"
#include "engine/substructure/GirderSupport.h"
#include "engine/substructure/GirderSupportFreeLoads.h"
#include "engine/substructure/MaxSupportReaction.h"
#include "engine/substructure/PileReaction.h"
#include "engine/substructure/PileReactionDead.h"
#include "engine/substructure/PileReactionFreeLoads.h"
#include "engine/substructure/ReactionEnvelope.h"
#include "engine/substructure/SupportCaseRows.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/DeadLoads.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/FreeLoads.h"
#include "engine/superstructure/LoadTrain.h"
#include "engine/superstructure/LoadingRanges.h"
#include "engine/superstructure/NumericUtils.h"
#include "engine/superstructure/ReactionVariation.h"
#include "engine/superstructure/SupportBeamSweep.h"
#include "engine/superstructure/TLoadIncrease.h"
#include "platform/StringIds.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <vector>

#define HALVANE_PLAIN_WALK 1

namespace refwalk::plain {

namespace girdersupportcases {
#include "engine/substructure/GirderSupportCases.cpp"
} // namespace girdersupportcases

namespace girdersupport {
using namespace girdersupportcases;
#include "engine/substructure/GirderSupport.cpp"
} // namespace girdersupport

namespace pilecases {
#include "engine/substructure/PileReactionCases.cpp"
} // namespace pilecases

namespace pile {
using namespace pilecases;
#include "engine/substructure/PileReaction.cpp"
} // namespace pile

} // namespace refwalk::plain

namespace refwalk {

void PlainGirderSupport() { plain::girdersupport::CalcGirderSupport(); }

void PlainPileMaxReaction() { plain::pile::CalcPileMaxReaction(); }

} // namespace refwalk
