#pragma once
// The plain walks the fast searches are measured against: every section,
// variant and train position in the order the rules state, nothing skipped.
// The engine tests compare the searches with them bit for bit; the bench
// times both side by side. Slow by design; never used by the program.

#include "engine/substructure/MaxSupportReaction.h"
#include "engine/substructure/PileReactionDead.h"
#include "engine/superstructure/FloorSystem.h"
#include "engine/superstructure/MainGirderStages.h"

#include <vector>

struct SLoadTrain;

namespace refwalk {

// Floor system (check 0): the critical loading of one live-load case, sections
// outermost, then variants, then positions; a position's loads are clipped
// once per span, as they are the same at every section of it.
void FloorCriticalLoadingWalk(const SLoadTrain& train, SFloorCriticalLoading critical[2], double rangeStart,
                              double rangeEnd, int variantCount, int kind);

// Main girder across (check 1): every girder, variant and train position in
// that order, each load clipped to the girder's zone and then to its beam
// model as it is worked out; the first sum of reactions strictly larger (by
// 1e-10) than the best so far is kept.
void GirderAcrossWalk(const SLoadTrain& train, SGirderAcrossResult& result, double rangeStart, double rangeEnd,
                      int variantCount, int kind);

// The largest sum of positive reactions on one support line along the main
// girders (checks 2 and 3): every position, variant and support line in that
// order, each load clipped to the loading range and to the support's beam
// model as it is worked out; an equal sum (within 1e-10) found later
// replaces the stored one.
void MaxSupportReactionWalk(const SLoadTrain& train, SMaxSupportReaction& result, double rangeStart,
                            double rangeEnd, int variantCount, double factor, int calc, int kind);

// The governing pile (check 3): every girder load worked out on every pile.
void GoverningPileWalk(const double girderLoads[], const double spans[], SPileRow rows[kPileRowCapacity], int* pile,
                       int* rowCount);

// Main girder along (check 1): every model, section, variant and train position in
// that order, the first strictly larger |value| kept; a position's pieces,
// the same at every section, are clipped once per travel range of a variant.
// spread: a uniform load every section takes where it adds, as the search's.
void GirderAlongWalk(const SLoadTrain& train, SGirderAlongResult results[2], double rangeStart, double rangeEnd,
                     int variants, int kind, const GirderAlongSpread& spread = {});

// Girder-support beam (check 2): every 5 mm of every beam model and the places
// of its loads and supports between, the loads on the model summed in list order; the first |sum| larger than the extreme so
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
