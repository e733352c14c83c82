#pragma once
// Load trains: the pattern of wheels, crane tracks or load strips of one
// live-load kind in one plan direction, with intensities relative to the
// prepared live-load case. Built on the caller's stack for each check,
// direction and kind, then moved over the beam models.
//
// Layout: with the leading end at f, entry j covers
// [f - position[j] - length[j], f - position[j]]; q1 acts at f - position[j],
// q2 at the far end. A point wheel carries its value in q1.

#include <cstdint>
#include <type_traits>

inline constexpr int kLoadTrainCapacity = 62;
inline constexpr int kLoadTrainVariantCount = 2;

// Entry types.
inline constexpr int kTrainLLoadStrip = -1;
inline constexpr int kTrainCraneTrack = 0;   // distributed, linearly varying
inline constexpr int kTrainPointWheel = 1;
inline constexpr int kTrainSpreadWheel = 2;  // uniform over its contact length

struct SLoadTrainVariant {
    int32_t count;                           // 0 to 62
    int32_t type[kLoadTrainCapacity];
    int32_t pad0;
    double totalLength;                      // m
    double position[kLoadTrainCapacity];     // from the leading end, m
    double length[kLoadTrainCapacity];       // along the train, m; 0 for a point
    double q1[kLoadTrainCapacity];           // at the end nearer the leading end
    double q2[kLoadTrainCapacity];           // at the far end
    double otherDim[kLoadTrainCapacity];     // extent in the other plan direction, m
};
static_assert(std::is_trivially_copyable_v<SLoadTrainVariant> && sizeof(SLoadTrainVariant) == 2744);

struct SLoadTrain {
    SLoadTrainVariant variant[kLoadTrainVariantCount];
};
static_assert(std::is_trivially_copyable_v<SLoadTrain>);

// pattern 0: the vehicle's transverse arrangement (wheels and vehicles side by
// side); 1: its longitudinal arrangement (axles one behind another). The
// caller clears the train; the result is the number of variants filled (1 or
// 2), 0 for a kind, check or pattern out of range.
int BuildLoadTrain(int calc, int pattern, int kind, SLoadTrain* train);

int BuildTLoadOldTrain(SLoadTrain* train, int pattern, int calc);
int BuildTLoadTrain(SLoadTrain* train, int pattern, int calc, int kind);
int BuildCrawlerCraneTrain(SLoadTrain* train, int pattern, int calc, int kind);
int BuildTruckCraneTravelTrain(SLoadTrain* train, int pattern, int calc);
int BuildTruckCraneWorkTrain(SLoadTrain* train, int pattern, int calc);
int BuildLLoadOldTrain(SLoadTrain* train, int pattern);
int BuildLLoadTrain(SLoadTrain* train, int kind, int pattern);

// Writes one entry; an index outside the 62 entries is ignored. Counts and
// total lengths are set by the builders.
void SetLoadTrainEntry(SLoadTrainVariant* variant, int index, int type, double position, double length,
                       double q1, double q2, double otherDim);
