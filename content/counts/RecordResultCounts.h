#pragma once
// The result counts of the line counters, read from the result records of
// the design checks: g_FloorResults, g_GirderResults, g_GirderSupportResults,
// and g_PileReactionResults.
//
// The records may come from a damaged file: every index is checked against
// its array (an argument out of range gives 0), and every count is clamped to
// the rows its record can hold, so that a wrong count makes a wrong page
// break at worst, never a read past an array or a negative line count.

#include "content/counts/ResultCounts.h"

class RecordResultCounts final : public ResultCounts {
public:
    int floorFreeLoadCount(int effect, int member, int part) const override;

    int girderFreeReactionLoadCount(int effect, int member, int part) const override;

    double girderSupportFreeGirderLoad(int caseIndex, int group, int girder) const override;
    void girderSupportFreeLoad(int caseIndex, int group, int i, double* position, double* value) const override;

    int pileFreePileLoadCount(int group) const override;
    double pileFreeGirderLoad(int group, int girder) const override;
    void pileFreeLoad(int group, int i, double* position, double* value) const override;
};
