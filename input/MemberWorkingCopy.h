#pragma once
// The members a members-to-check dialog edits: one copy, owned by the
// dialog, that every page of it reads and writes; the pages keep none of
// their own. Record units before the dialog opens and after OK, shown units
// while it runs.

#include "data/CheckRecords.h"

struct MemberWorkingCopy {
    int memberCount = 0;
    SMemberSection members[kMaxCheckMembers] = {};
    SCheckAllowables allowables = {};
};
