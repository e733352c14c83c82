#pragma once
// The girder-support and intermediate-pile calculations with their sweeps'
// shortcuts off: the same records as CalcGirderSupport and
// CalcPileMaxReaction, every load worked out on every girder and pile. Slow
// by design; never used by the program.

namespace refwalk {

void PlainGirderSupport();
void PlainPileMaxReaction();

} // namespace refwalk
