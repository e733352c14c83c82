#pragma once
// The engines read a check's members from g_CheckMembers: a screen that
// calculates on its own working copy lends it for the call.

#include "data/CheckRecords.h"

// Puts members (record units) and count into the check's
// g_CheckMembers/g_CheckMemberCount for the lifetime of the object and puts
// the previous contents back on every path out.
class ScopedCheckMembers {
public:
    ScopedCheckMembers(int check, const SMemberSection members[kMaxCheckMembers], int count);
    ~ScopedCheckMembers();
    ScopedCheckMembers(const ScopedCheckMembers&) = delete;
    ScopedCheckMembers& operator=(const ScopedCheckMembers&) = delete;

private:
    int m_check;
    int m_count;
    SMemberSection m_saved[kMaxCheckMembers];
};

// The allowable stresses of `check` recomputed from the members a screen
// shows, as the calculation computes them: the members copied, brought back
// to record units by `toRecordUnits`, lent to the check, the tables loaded,
// then the engine. Every screen that recomputes automatic allowables comes
// here, so that the window shows what the printout prints.
using MembersToRecordUnits = void (*)(SMemberSection* members, int count, int conventional);
void RecomputeCheckAllowables(int check, const SMemberSection* shownMembers, int count,
                              MembersToRecordUnits toRecordUnits, SCheckAllowables& allowables);
