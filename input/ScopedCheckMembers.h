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
