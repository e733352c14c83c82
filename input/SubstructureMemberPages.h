#pragma once
// The members-to-check screens of checks 4 to 7 without widgets: the unit
// round trip of members and pile members, the column layouts of the four
// pages, the pile-tip derivation of a row, the lending of the page's members
// to the allowable-stress engine, and the frame's command on the
// record-editing protocol.

#include "input/InputCommands.h"
#include "input/ScopedCheckMembers.h"

inline constexpr int kSubstructureKindCount = 4;   // 0 embedment, 1 pile, 2 bracing, 3 ties

// What the dialog of one kind edits, in record units.
struct SubstructureMemberData {
    int kind;                                     // check kind + 4
    int memberCount;                              // 1 to 5
    SMemberSection members[kMaxCheckMembers];
    SPileMember pileMembers[kMaxCheckMembers];    // kinds 0 and 1
    SCheckAllowables allowables;
};

// ---- units ----

// Record -> display: I x 0.0001 and Z x 0.001 (both axes); conventional
// units also A x 0.01, R x 0.1 (both axes), pile widths and perimeter x 0.1
// and tip area x 0.01. Zeros stay zero; the first count entries only.
void SubstructureToDisplayUnits(SMemberSection* members, SPileMember* piles, int count, int conventional);
// The inverse (x 10000, 1000, 100, 10); piles may be null.
void SubstructureToRecordUnits(SMemberSection* members, SPileMember* piles, int count, int conventional);
// Back after the dialog: a value still equal to the display form of its
// record original takes the original back bit for bit; any other is scaled.
void SubstructureBackToRecordUnits(const SMemberSection* storedMembers, const SPileMember* storedPiles,
                                   SMemberSection* members, SPileMember* piles, int count, int conventional);

// ---- layouts ----

// The pile check designs both axes: members carry their weak-axis values.
bool SubstructureHasWeakAxis(int kind, int pileStressCheck);
// The piles hold the other axis's radius however their stress is checked:
// a column buckles about its least radius.
bool SubstructureHasOtherRadius(int kind);
// 11; for the piles 14 with both axes designed, else 12 (the other axis's
// radius beside the own).
int SubstructureMemberLastColumn(int kind, int pileStressCheck);
// Grid column (9 on) of I, R, Z of the strong (weakAxis 0) or weak axis; -1
// when the layout has no such column.
int SubstructureMemberValueColumn(int lastColumn, int value, int weakAxis);

// Pile-condition data fields, in the order of CheckPileConditionInput's
// columns where they share one.
enum class PileField { Width, WeakWidth, TipArea, Perimeter, RequiredEmbedment, Embedment, AllowableBearing };
struct PileColumnLayout {
    int count;              // 3, 4, 5, 6 or 7
    PileField fields[7];    // data column 6 + i holds fields[i]
};
PileColumnLayout PileConditionColumns(int kind, int bearingFormulaKind, int pileStressCheck);
// The grid column of a field; -1 when the layout does not show it.
int PileFieldColumn(const PileColumnLayout& layout, PileField field);
// The column of value 0..4 of CheckPileConditionInput (width, tip area,
// perimeter, required embedment, embedment); -1 when not shown.
int PileCheckValueColumn(const PileColumnLayout& layout, int value);
double& PileFieldValue(SPileMember& pile, PileField field);

// Stress columns of the pile allowable-stress page: 2, 4 or 6 for
// pileStressCheck 0, 1, 2; column 7 + i shows allowable index map[i].
struct StressColumnLayout {
    int count;
    int index[6];
};
StressColumnLayout PileStressColumns(int pileStressCheck);

// ---- tips ----

// Fills width, weak width, tip area and perimeter of each of the first count
// piles from its section (display units) where they are zero; row >= 0
// re-derives that row with overwriting.
void FillPileTips(const SMemberSection* members, SPileMember* piles, int count, int reDeriveRow);

// ---- recompute ----

// Loads the tables and computes the allowables of check 4..7 from members in
// display units; the globals are byte-identical afterwards.
void RecomputeSubstructureAllowables(int check, const SMemberSection* displayMembers, int count,
                                     SCheckAllowables& allowables);

// ---- frame command ----

// Fills the working copy of kind 0..3 from the globals; counts from the
// records are bounded to 1..5.
void PrepareSubstructureMemberSetting(int kind, SubstructureMemberData& data);
// 1 when count, members or (kinds 0, 1) pile members differ in bytes, or the
// allowables by MemberSettingsDiffer.
int SubstructureMemberSettingChanged(const SubstructureMemberData& before, const SubstructureMemberData& after);
// 32873, 32875, 32877, 32878. True when the dialog ended with OK. A change
// marks the project modified and clears the check; a changed check 4 also
// zeroes its stored required embedment lengths, which belonged to the old
// members, so the data link does not bring them over.
bool OnSubstructureMemberSetting(InputCommandHost& host, int kind, RecordDialog<SubstructureMemberData>& dialog);
