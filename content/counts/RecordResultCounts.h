#pragma once
// The result counts of the line counters, read from the result records of
// the design checks: g_FloorResults, g_GirderResults, g_GirderSupportResults,
// g_PileReactionResults, g_PileDeadReaction and g_PileBearingResults.
//
// The records may come from a damaged file: every index is checked against
// its array (an argument out of range gives 0), and every count is clamped to
// the rows its record can hold, so that a wrong count makes a wrong page
// break at worst, never a read past an array or a negative line count.

#include "content/counts/ResultCounts.h"

class RecordResultCounts final : public ResultCounts {
public:
    int floorLiveLoadCount(int effect, int direction, int kind, int member, int component) const override;
    int floorFreeLoadCount(int effect, int member, int part) const override;
    double floorFreePartMaximum(int effect, int member, int part) const override;

    int girderReactionLoadCount(int effect, int direction, int kind, int member, int component) const override;
    int girderAlongLoadCount(int effect, int direction, int kind, int member, int component) const override;
    int girderFreeReactionLoadCount(int effect, int member, int part) const override;
    int girderFreeForceLoadCount(int effect, int member, int part) const override;
    double girderFreePartMaximum(int effect, int member, int part) const override;

    int supportHandrailRows(int check) const override;
    int girderSupportCasePositions(int effect, int direction, int kind) const override;
    int girderSupportNthLoadCount(int effect, int direction, int kind, int part) const override;
    int girderSupportFreeGirderLoadCount(int caseIndex, int girder, int group) const override;
    double girderSupportFreeGirderLoad(int caseIndex, int group, int girder) const override;
    void girderSupportFreeLoad(int caseIndex, int group, int i, double* position, double* value) const override;

    int pileNthLoadCount(int direction, int kind, int part) const override;
    int pileRowCount(int direction, int kind) const override;
    double pileFreePartTotal(int group) const override;
    int pileFreePileLoadCount(int group) const override;
    int pileFreeGirderLoadCount(int girder, int group) const override;
    double pileFreeGirderLoad(int group, int girder) const override;
    void pileFreeLoad(int group, int i, double* position, double* value) const override;
    int pileDeadMiscRowCount() const override;
    int pileDeadSelfWeightRowCount() const override;

    int pileBearingLayerCount(int pileCheck, int member) const override;
};
