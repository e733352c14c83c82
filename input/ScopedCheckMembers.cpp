/*
 * Lends a screen's working members to the check records while an engine runs: the constructor
 * saves and overwrites, the destructor restores, and the recompute converts a copy first.
 */
#include "input/ScopedCheckMembers.h"

#include "data/DesignRecords.h"
#include "data/UnitSystem.h"
#include "engine/superstructure/AllowableStress.h"

#include <algorithm>
#include <cstring>

// m_count is read through the clamped m_check, so m_check must stay declared first. The whole
// array is copied whatever count says: members needs kMaxCheckMembers entries.
ScopedCheckMembers::ScopedCheckMembers(int check, const SMemberSection members[kMaxCheckMembers], int count)
    : m_check(std::clamp(check, 0, kDesignCheckCount - 1)), m_count(g_CheckMemberCount[m_check]) {
    std::memcpy(m_saved, g_CheckMembers[m_check], sizeof m_saved);
    std::memcpy(g_CheckMembers[m_check], members, sizeof m_saved);
    g_CheckMemberCount[m_check] = count;
}

ScopedCheckMembers::~ScopedCheckMembers() {
    g_CheckMemberCount[m_check] = m_count;
    std::memcpy(g_CheckMembers[m_check], m_saved, sizeof m_saved);
}

void RecomputeCheckAllowables(int check, const SMemberSection* shownMembers, int count,
                              MembersToRecordUnits toRecordUnits, SCheckAllowables& allowables) {
    SMemberSection stored[kMaxCheckMembers];
    std::memcpy(stored, shownMembers, sizeof stored);
    toRecordUnits(stored, kMaxCheckMembers, g_UnitSystem == 0);
    const ScopedCheckMembers lent(check, stored, count);
    LoadAllowableStressTables();
    (void)CalcAllowableStresses(&allowables, check);
}
