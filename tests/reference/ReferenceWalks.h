#pragma once
// The plain walks the fast searches are measured against: every section,
// variant and train position in the order the rules state, nothing skipped.
// The engine tests compare the searches with them bit for bit; the bench
// times both side by side. Slow by design; never used by the program.

#include "engine/superstructure/FloorSystem.h"
#include "engine/superstructure/MainGirderStages.h"

#include <vector>

struct SLoadTrain;

namespace refwalk {

// Floor system (check 0): the critical loading of one live-load case, sections
// outermost, then variants, then positions, each configuration clipped afresh.
void FloorCriticalLoadingWalk(const SLoadTrain& train, SFloorCriticalLoading critical[2], double rangeStart,
                              double rangeEnd, int variantCount, int kind);

// Main girder (check 1): every model, section, variant and train position in
// that order, each position's pieces clipped afresh, the first strictly
// larger |value| kept.
void GirderAlongWalk(const SLoadTrain& train, SGirderAlongResult results[2], double rangeStart, double rangeEnd,
                     int variants, int kind);

// Girder-support beam (check 2): every 5 mm of every beam model, the loads on
// the model summed in list order; the first |sum| larger than the extreme so
// far by more than 1e-10 replaces it.
struct SupportBeamResult {
    double value = 0.0;
    int element = 0, loadCount = 0;
    double section = 0.0;
    std::vector<double> positions, values, forces;
};

SupportBeamResult SupportBeamWalk(int method, int effect, const std::vector<double>& e,
                                  const std::vector<double>& values, const std::vector<double>& positions);

} // namespace refwalk
