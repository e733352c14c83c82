#pragma once
// The main-girder reactions the engineer entered, as the girder-support
// sections print them. They are read from the entered record itself: the
// calculation copies them into its first case record only where it needs
// them as loads (not into the moment block when every girder stands on a
// pile, nor a reaction of 0), so that copy cannot be listed.

#include "data/CommonRecords.h"
#include "data/DesignRecords.h"

// effect 0 the case of the largest bending moment, 1 of the largest shear
// force; 0 for a girder or effect outside the record.
inline double EnteredGirderReaction(int effect, int girder) {
    if (girder < 0 || girder >= kMaxGirders || effect < 0 || effect > 1)
        return 0.0;
    return effect == 0 ? g_GirderReactions.reactionForMoment[girder] : g_GirderReactions.reactionForShear[girder];
}
