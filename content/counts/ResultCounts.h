#pragma once
// The few numbers the line counters read from the result records of the
// design checks: load-row counts, part totals and row counts of tables. The
// base class answers 0 everywhere, the state of a check not calculated; the
// result records override what they hold. Every implementation bounds its
// indexes: out-of-range arguments give 0.

class ResultCounts {
public:
    virtual ~ResultCounts() = default;

    // Floor system (check 0): live-load case [effect][direction][kind][member],
    // component 0 the first load, 1 the uniform load q of the L load.
    virtual int floorLiveLoadCount(int, int, int, int, int) const { return 0; }
    // Arbitrary-load block [effect][member], part 0 to 3.
    virtual int floorFreeLoadCount(int, int, int) const { return 0; }
    virtual double floorFreePartMaximum(int, int, int) const { return 0.0; }

    // Main girder (check 1): live-load case [effect][direction][kind][member].
    virtual int girderReactionLoadCount(int, int, int, int, int) const { return 0; }
    virtual int girderAlongLoadCount(int, int, int, int, int) const { return 0; }
    // Arbitrary-load block [effect][member], part 0 to 3.
    virtual int girderFreeReactionLoadCount(int, int, int) const { return 0; }
    virtual int girderFreeForceLoadCount(int, int, int) const { return 0; }
    virtual double girderFreePartMaximum(int, int, int) const { return 0.0; }

    // Girder support and intermediate piles (checks 2 and 3): the handrail
    // loads that reach the main girders, as the rows of their table (0 none,
    // 1 P1, 2 P1 and P2).
    virtual int supportHandrailRows(int) const { return 0; }

    // Girder support (check 2): the loading-position count of a case record
    // (effect, direction, record kind 0 to 11, or 15 for the arbitrary loads).
    virtual int girderSupportCasePositions(int, int, int) const { return 0; }
    // N-th girder load rows [effect][direction][kind], part 0 or 1.
    virtual int girderSupportNthLoadCount(int, int, int, int) const { return 0; }
    // Arbitrary loads of case 0 or 1: loads per girder and group, and entry i
    // (0 to 19) of a group's position and value lists.
    virtual int girderSupportFreeGirderLoadCount(int, int, int) const { return 0; }
    // The load that a group puts on a main girder (case, group, girder).
    virtual double girderSupportFreeGirderLoad(int, int, int) const { return 0.0; }
    virtual void girderSupportFreeLoad(int, int, int, double* position, double* value) const {
        *position = 0.0;
        *value = 0.0;
    }

    // Intermediate piles (check 3).
    virtual int pileNthLoadCount(int, int, int) const { return 0; }        // [direction][kind], part
    virtual int pileRowCount(int, int) const { return 0; }                 // [direction][kind]
    virtual double pileFreePartTotal(int) const { return 0.0; }            // group 0 to 3
    virtual int pileFreePileLoadCount(int) const { return 0; }             // group
    virtual int pileFreeGirderLoadCount(int, int) const { return 0; }      // girder, group
    virtual double pileFreeGirderLoad(int, int) const { return 0.0; }      // group, girder
    virtual void pileFreeLoad(int, int, double* position, double* value) const {
        *position = 0.0;
        *value = 0.0;
    }
    virtual int pileDeadMiscRowCount() const { return 0; }
    virtual int pileDeadSelfWeightRowCount() const { return 0; }

    // Embedment and pile (checks 4 and 5): layer rows down to the pile tip of
    // [check - 4][member].
    virtual int pileBearingLayerCount(int, int) const { return 0; }
};
