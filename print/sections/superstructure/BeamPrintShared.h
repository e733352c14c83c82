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
#include "content/sections/BeamEnvelopes.h"

#include <algorithm>
#include <span>
#include <string>

namespace beam_print {

inline constexpr const char* kNotApplicable = "----";
inline constexpr const char* kSameAsStart = "←";

// The members of a check, from the content layer.
using beam_check::memberCount;
using beam_check::members;

// One blank line at the end when the page list counted one.
inline void trailingBlank(PrintItemContext& c, int flags) {
    if (LowHalf(flags) != 0)
        c.page.AdvanceLines(c.y, 1);
}

} // namespace beam_print
