#pragma once
// The members-to-check commands of checks 0 to 2 on the record-editing
// protocol: the working copy the dialog edits, the flange-fixing preset and
// the change test that clears the check.

#include "input/InputCommands.h"

// What the members dialog of one check edits, in stored units.
struct MemberSettingData {
    int check;                                   // 0 floor system, 1 main girder, 2 girder support
    int memberCount;                             // 1 to 5
    SMemberSection members[kMaxCheckMembers];
    double memberValue[kMaxCheckMembers];        // adopted unit weights
    SDeckReinforcement reinforcement;            // check 0 only
    int reinforceWithHSection;                   // check 0: written to the conditions on OK only
    SCheckAllowables allowables;
};

// 1000 times the largest distance between adjacent girders (m to mm); 0 with
// fewer than two girders. A count outside the record is treated as none.
double LargestGirderSpacingMm(const SShapeData& shape);

// Fills the working copy of check 0..2 from the globals, with the floor
// system's flange-fixing preset when that distance is zero.
void PrepareMemberSetting(int check, MemberSettingData& data);
// 1 when OK changed what the check depends on.
int MemberSettingChanged(const MemberSettingData& before, const MemberSettingData& after);

// 32784, 32788, 32792. True when the dialog ended with OK; a change marks
// the project modified and clears the check; Cancel changes nothing.
bool OnMemberSetting(InputCommandHost& host, int check, RecordDialog<MemberSettingData>& dialog);
