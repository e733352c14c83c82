#pragma once
// The live-load deflection of the girder support judged on every beam model
// of its line, not only on the one with the largest force: a beam whose
// largest moment is a hair lower (a longer pile spacing, an overhang's root
// against the next span) may deflect more for its length. Each beam is
// judged by its own rule from its own worst live loads: the entered
// reactions, or every position across of every computed live-load case and
// every support line of the arbitrary loads. Engine-internal.

#include "data/CommonRecords.h"
#include "engine/substructure/SweepShortcuts.h"
#include "engine/superstructure/SupportBeamWalk.h"

// The part of one beam model a deflection is judged over: an arm (a
// cantilever, or the overhang of an overhanging beam, judged by its free end)
// or a span.
struct DeflectionBeam {
    bool arm = false;
    double length = 0.0;  // of the arm or the span
    double back = 0.0;    // the span behind an overhang; 0 behind a cantilever
    SupportBeamSpan span;
};

// The part of model s its largest force `moment` under these girder loads
// lies on.
DeflectionBeam SupportDeflectionBeamOf(const SupportBeamSpan& s, const double* loads, double moment);

// EI times the deflection of an arm's free end under the live loads on it.
double SupportArmDeflection(const DeflectionBeam& beam, const double* live);
// The moment at the arm's support of the same loads: the M_l that deflection
// comes from.
double SupportArmRootMoment(const DeflectionBeam& beam, const double* live);

// A beam judged: EI times its deflection and the live moment it comes from,
// both for a member share of 1, and its share of the allowable deflection.
struct JudgedSupportBeam {
    bool found = false;
    DeflectionBeam beam;
    double ei = 0.0;
    double moment = 0.0;
    double share = 0.0;
    bool fromFreeLoads = false;  // under the arbitrary loads
};

// Of equal shares of the allowable deflection (within this part of them)
// the governing beam, then the first in the line's order: a structure and
// its mirror image are judged alike.
inline constexpr double kDeflectionTieRelative = 1e-9;

// The beam models of the line other than element `skip` (-1 none; of an
// overhanging beam, only its part the governing beam judged: the arm when
// skipArm, else the span; the other part is judged as any other beam) under
// the girders' live loads: the entered reactions (entered, not null), else
// every position of every enabled live-load case and every support line of
// the arbitrary loads; an overhanging beam's arm at every one of them, its
// span where the span holds the beam's largest moment. Found only where one beam goes further towards its allowable
// deflection than `beat` (the governing beam's share) by more than the tie
// band; then the first of those nearest their allowable one. With the
// shortcuts taken, positions where a bound shows that no beam can get there
// are passed over (the same result).
JudgedSupportBeam FindWorseSupportBeam(const double* segments, int skip, bool skipArm, double beat,
                                       const double* entered, SweepShortcuts shortcuts);

// The beam model of the line holding element j, with these girder loads'
// part of it (arm or not): the beam a stored judgement names.
DeflectionBeam SupportDeflectionBeamAt(const double* segments, int element, bool arm);
