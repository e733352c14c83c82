#pragma once
// The few numbers the page builders and report sections read from the result
// records of the design checks: arbitrary-load counts and the load lists and
// shares they print. The base class answers 0 everywhere, the state of a
// check not calculated; the result records override what they hold. Every
// implementation bounds its indexes: out-of-range arguments give 0.

class ResultCounts {
public:
    virtual ~ResultCounts() = default;

    // Floor system (check 0): arbitrary-load block [effect][member], part 0 to 3.
    virtual int floorFreeLoadCount(int, int, int) const { return 0; }

    // Main girder (check 1): arbitrary-load block [effect][member], part 0 to 3.
    virtual int girderFreeReactionLoadCount(int, int, int) const { return 0; }

    // Girder support (check 2), arbitrary loads of case 0 or 1: the load that
    // a group puts on a main girder (case, group, girder), and entry i (0 to
    // 19) of a group's position and value lists.
    virtual double girderSupportFreeGirderLoad(int, int, int) const { return 0.0; }
    virtual void girderSupportFreeLoad(int, int, int, double* position, double* value) const {
        *position = 0.0;
        *value = 0.0;
    }

    // Intermediate piles (check 3), arbitrary loads by group 0 to 3.
    virtual int pileFreePileLoadCount(int) const { return 0; }             // group
    virtual double pileFreeGirderLoad(int, int) const { return 0.0; }      // group, girder
    virtual void pileFreeLoad(int, int, double* position, double* value) const {
        *position = 0.0;
        *value = 0.0;
    }
};
