#include "input/ScopedCheckMembers.h"

#include "data/DesignRecords.h"

#include <algorithm>
#include <cstring>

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
