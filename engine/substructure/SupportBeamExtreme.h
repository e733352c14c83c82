#pragma once
// The girder-support beam's extreme under one set of girder loads, as every
// check-2 case takes it: the walk's maximum, the tie rule that settles which
// beam of the line it stands on, and the force rows the result lists.

#include "data/CommonRecords.h"

#include <cmath>
#include <optional>

// The support line the loads stand on: its beams and the girders' places.
struct SupportBeamLine {
    int method = 0;                     // IsCantileverPlusSimpleBeam(1)
    int pileCount = 0;
    const double* segments = nullptr;   // pileCount + 1 lengths
    int girderCount = 0;
    const double* girderPositions = nullptr;
};

// What CalcSupportBeamMaxForce gives (and SettleSupportBeamTie may move): the
// signed extreme, its beam, its section and per contributing load its
// position, value and force.
struct SupportBeamExtreme {
    double value = 0.0;
    int element = 0;
    int contributing = 0;
    double section = 0.0;
    // Written by the walk as far as contributing reaches, so left unset: a
    // tie's settling makes one at every tie of a sweep.
    double positions[kMaxGirders];
    double values[kMaxGirders];
    double forces[kMaxGirders];

    // The walk of the whole line under these loads (one per girder).
    void walk(const SupportBeamLine& line, int effect, const double* loads);
    // The tie rule on the extreme held (beams lighter than `lightest` are
    // not walked).
    void settle(const SupportBeamLine& line, int effect, const double* loads, double lightest = -HUGE_VAL);
    // A result's force rows: the contributing loads (as many as fit before
    // the closing 0 row), every other row 0.
    void writeForceRows(double (*rows)[3]) const;
};

// The walk and then the tie rule. With toBeat the tie rule runs only when the
// extreme beats it by more than the tolerance (a case that loses costs no
// settling); false then, and the walk's own beam is held.
bool FindSupportBeamExtreme(const SupportBeamLine& line, int effect, const double* loads, SupportBeamExtreme& out,
                            std::optional<double> toBeat = std::nullopt);

// Raises peaks (one per segment 0 .. pileCount) to the largest |force| each
// segment of the line carries under these loads (one per girder).
void RaiseSegmentPeaks(const SupportBeamLine& line, int effect, const double* loads, double* peaks);
