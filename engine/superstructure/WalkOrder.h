#pragma once
// The best configuration of an exhaustive walk: the largest |value|, and of
// equal ones the first the plain walk meets. The searches visit
// configurations in other orders (bounds first, halves of runs), so they keep
// the same one by comparing places in the walk, not by the order they came.

#include <array>
#include <cmath>

// A configuration's place in the plain walk, compared level by level from the
// outermost loop in (the floor: girder spacing, section place, variant,
// position; the girder along: beam model, section, variant, position).
struct WalkKey {
    std::array<double, 4> levels{};
};

inline bool comesBefore(const WalkKey& a, const WalkKey& b) {
    return a.levels < b.levels;
}

struct WalkBest {
    bool set = false;
    double magnitude = 0.0;
    WalkKey key{};

    // Whether value at key replaces this best.
    bool takenOverBy(double value, const WalkKey& at) const {
        const double m = std::fabs(value);
        if (m > magnitude)
            return true;
        return set && m == magnitude && comesBefore(at, key);
    }
    void take(double value, const WalkKey& at) {
        set = true;
        magnitude = std::fabs(value);
        key = at;
    }
};
