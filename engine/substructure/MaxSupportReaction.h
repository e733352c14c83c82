#pragma once
// The position of a live-load train along the main girders that puts the
// largest reaction on one support line (shared by the girder-support and the
// intermediate-pile checks), and the tie-break sum of the crane kinds.
//
// Lengths m; intensities and reactions in the train's relative units: the
// callers scale them by the load of the governing main girder.

#include <cstdint>
#include <type_traits>

struct SLoadTrain;

inline constexpr int kMaxSupportLoads = 62;

struct SMaxSupportReaction {
    int32_t loadCount;                        // pieces listed below
    int32_t supportIndex;                     // support line s of the largest sum
    int32_t supportCase;                      // 1 to 13, of support s
    int32_t pad0;
    double positions[kMaxSupportLoads];       // piece start in girder-line coordinates, m
    double lengths[kMaxSupportLoads];         // after clipping, 0 for a point
    double q1[kMaxSupportLoads];              // at the piece start
    double q2[kMaxSupportLoads];              // at the piece end
    double reactions[kMaxSupportLoads];       // > 0
    double totalReaction;                     // sum of reactions
    double factoredReaction;                  // totalReaction x factor
    int32_t spanPresent[4];                   // Ll, L, Ln, Lr > 0 (after the check-2 rule)
};
static_assert(std::is_trivially_copyable_v<SMaxSupportReaction> && sizeof(SMaxSupportReaction) == 2528);

// Moves the train's leading end along the girder line in steps of the trial
// interval, up to the exact end of its travel (TrainWalkPositions), and keeps the largest sum of positive reactions on one support
// line; an equal sum (within 1e-10) found later replaces the stored one. The
// caller clears result. factor only scales factoredReaction.
// The girder-support and the intermediate-pile checks search the same cases:
// a search with the same train, numbers and starting record as one of the
// last few is handed out from it.
void CalcMaxSupportReaction(const SLoadTrain& train, SMaxSupportReaction& result, double rangeStart,
                            double rangeEnd, int variantCount, double factor, int calc, int kind);
// Drops the searches kept, so that the next ones are worked out afresh.
void ForgetAlongSearches();

// Tie-break of the crane kinds: the sum of the girderCount shares replaces
// *best (and the result is true) when its magnitude exceeds |*best + 1e-10|.
bool UpdateLargerLoadSum(double* best, const double shares[]);
