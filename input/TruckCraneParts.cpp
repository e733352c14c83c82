/*
 * Tests and copies the two parts of a crane record as byte ranges: from vehicleWeight up to
 * workingWeight, and from there to the end of the struct. The split rests on the declaration order
 * of STruckCrane, so a new field joins the range it is declared in. The axle count is handled by
 * name beside the first range.
 */
#include "input/TruckCraneParts.h"

#include "data/CommonRecords.h"
#include "data/Numeric.h"

#include <cstddef>
#include <cstring>

namespace {

constexpr std::size_t kTravelFirst = offsetof(STruckCrane, vehicleWeight);
constexpr std::size_t kWorkFirst = offsetof(STruckCrane, workingWeight);
constexpr std::size_t kTravelCount = (kWorkFirst - kTravelFirst) / sizeof(double);
constexpr std::size_t kWorkCount = (sizeof(STruckCrane) - kWorkFirst) / sizeof(double);
// Both ranges must be whole numbers of doubles, otherwise the division above would drop the
// remainder from the tests.
static_assert(kTravelFirst + kTravelCount * sizeof(double) == kWorkFirst);
static_assert(kWorkFirst + kWorkCount * sizeof(double) == sizeof(STruckCrane));

// first is a byte offset, count a number of doubles.
bool anyNonZero(const STruckCrane* crane, std::size_t first, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        double value = 0;
        std::memcpy(&value, reinterpret_cast<const char*>(crane) + first + i * sizeof(double), sizeof value);
        if (IsNonZero(value))
            return true;
    }
    return false;
}

} // namespace

int HasTruckCraneTravelData(const STruckCrane* crane) {
    // Two axles with all values zero count as no data; the conditional applies to the whole ||
    // expression.
    return crane->axleCount != 2 || anyNonZero(crane, kTravelFirst, kTravelCount) ? 1 : 0;
}

int HasTruckCraneWorkData(const STruckCrane* crane) {
    return anyNonZero(crane, kWorkFirst, kWorkCount) ? 1 : 0;
}

void CopyTruckCraneTravelPart(STruckCrane* to, const STruckCrane* from) {
    to->axleCount = from->axleCount;
    std::memcpy(reinterpret_cast<char*>(to) + kTravelFirst, reinterpret_cast<const char*>(from) + kTravelFirst,
                kWorkFirst - kTravelFirst);
}

void CopyTruckCraneWorkPart(STruckCrane* to, const STruckCrane* from) {
    std::memcpy(reinterpret_cast<char*>(to) + kWorkFirst, reinterpret_cast<const char*>(from) + kWorkFirst,
                sizeof(STruckCrane) - kWorkFirst);
}
