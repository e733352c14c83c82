/*
 * Picks the vehicle rows of a load sheet, turning a selector and the load's pattern into a row
 * count and the vehicle indexes written to the caller's array.
 */
#include "content/sections/LoadSpecRows.h"

#include "data/DesignQueries.h"
#include "data/CommonRecords.h"

#include <algorithm>

int TLoadSpecVehicles(int t, int* vehicles) {
    t = std::clamp(t, 0, kTLoadRecordCount - 1);
    const int p = ClassifyTLoadPattern(t);
    const int count = GetDesignSelector(t == 0 ? 11 : 12);
    vehicles[0] = 0;
    vehicles[1] = 1;
    if (count == 1 || count == 2 || (count == 3 && p == 0))
        return 1;
    if (t != 0)
        return 2;
    // The caller's array needs room for three entries because of this case.
    if (p == 3) {
        vehicles[2] = 2;
        return 3;
    }
    if (p == 1)
        vehicles[1] = 2;
    return 2;
}
