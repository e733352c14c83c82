#pragma once
// Design check 2, the girder support: the cross beam on a row of piles that
// carries the main girders. It is a beam along the pile line (piles as
// supports, overhangs before the first and after the last pile) loaded by the
// reaction of every main girder at the girder's position. Per member to check
// the largest bending moment and shear force, the girder support's own weight,
// stresses and the live-load deflection.
//
// Lengths m; forces tf or kN; moments tf m or kN m; stresses kgf/cm2 or N/mm2;
// the deflection cm (conventional units) or mm (SI), by g_DataUnitSystem.

#include "data/ResultRecords.h"
#include "data/DesignRecords.h"
#include "engine/substructure/SweepShortcuts.h"

#include <cstdint>
#include <type_traits>

// The entry of check 2: clears and fills g_GirderSupportResults and the
// self-weight forces of g_GirderSupportDeadLoads.
void CalcGirderSupport();
// The same with the sweeps' shortcuts taken or not (the same records).
void CalcGirderSupport(SweepShortcuts shortcuts);

// The entered main-girder reactions (g_GirderReactions) as the complete loads
// of the girder support: case records [e][0][0].
void CalcGirderSupportFromReactions();

// Input that would make a quotient of the check unbounded, or its sweeps
// endless, found before the calculation: the message to show (a string id)
// and the input command that fixes it; both 0 when the input is sound.
struct GirderSupportInputFault {
    int messageId;
    int command;
};
[[nodiscard]] GirderSupportInputFault FindGirderSupportInputFault();

// The girder loads of one evaluation of the check (the entered reactions, a
// live-load case at each position across, a support line of the arbitrary
// loads, the dead loads alone): each segment of the support line keeps the
// largest force it has carried in this calculation, to which the envelope
// adds that segment's own self weight.
void NoteGirderSupportLoads(int effect, const double* loads);
// The segment peaks noted so far in this calculation (one per segment 0 ..
// pileCount), and their raise to these (GirderSupportPeaks.h walks every
// position of a computed case so).
const double* GirderSupportSegmentPeaks(int effect);
void NoteGirderSupportPeaks(int effect, const double* peaks);

// The share of the beam forces member m carries: 1 / count or ratio / 100 by
// the input mode; 0 for a count of 0 (refused before a calculation).
double GirderSupportMemberShare(int member);

// The length the live-load deflection is judged over: the governing bending
// section's beam, or under entered reactions the beam of the line that comes
// nearest its allowable deflection (the governing one of equal ones); the
// arm's where that is a cantilever or an overhang, else the span's; the
// largest pile spacing without a case.
double GirderSupportDeflectionSpan();
// Whether that length is an arm's: a cantilever's or an overhang's, whose
// tip deflection comes from the loads on it.
bool GirderSupportDeflectionOnArm();
