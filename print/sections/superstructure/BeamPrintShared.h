#pragma once
// What the printed beam-check and live-load sections share: the members of
// a check, the trailing blank line, the cell texts for "not applicable" and
// "same as the start", and the names of the live-load kinds.

#include "data/CheckRecords.h"
#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "print/render/PrintPage.h"
#include "print/sections/PrintItemTable.h"
#include "content/ReportFormats.h"

#include <algorithm>
#include <span>
#include <string>

namespace beam_print {

inline constexpr const char* kNotApplicable = "----";
inline constexpr const char* kSameAsStart = "←";
// Every kind in both loading directions: what a file can enable, although
// the screens offer the L loads in one direction only.
inline constexpr int kMaxLiveCaseRows = kLoadingDirectionCount * kLiveLoadKindCount;

// The member count of a check, bounded by its array.
inline int memberCount(int check) {
    if (check < 0 || check >= kDesignCheckCount)
        return 0;
    return std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers);
}

inline std::span<const SMemberSection> members(int check) {
    if (check < 0 || check >= kDesignCheckCount)
        return {};
    return std::span<const SMemberSection>(g_CheckMembers[check], static_cast<size_t>(memberCount(check)));
}

// One blank line at the end when the page list counted one.
inline void trailingBlank(PrintItemContext& c, int flags) {
    if (LowHalf(flags) != 0)
        c.page.AdvanceLines(c.y, 1);
}

// Name and state of a live-load kind 0 to 11 as the load lists print them;
// the direction "---" for the L loads.
std::string LiveLoadKindName(int kind);
std::string LiveLoadKindState(int kind);
const char* LiveLoadDirectionText(int kind, int direction);

} // namespace beam_print
