#pragma once
// What the source files of the beam-check sections share: the fixed margins,
// the trailing blank, the members of a check and (from the content layer) the
// member envelopes of the three beam checks read in one form.

#include "content/ReportFormats.h"
#include "content/sections/BeamEnvelopes.h"
#include "data/CheckRecords.h"
#include "data/DesignRecords.h"
#include "report/document/MirelFile.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace beam_check {

inline constexpr int kMargin = 8;
inline constexpr int kCentre = 1;
inline constexpr int kNoSpan = -1;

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

// One blank line at the end while the page list counted one.
inline void trailingBlank(CMirelFile& file, int word2) {
    if (LowHalf(word2) != 0)
        file.WriteBlankLines(1);
}

} // namespace beam_check
