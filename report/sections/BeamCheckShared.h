#pragma once
// What the source files of the beam-check sections share: the fixed margins,
// the trailing blank and (from the content layer) the members of a check and
// the member envelopes of the three beam checks read in one form.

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
using report_cell::kCentre;
using report_cell::kNoSpan;

// One blank line at the end while the page list counted one.
inline void trailingBlank(CMirelFile& file, int word2) {
    if (LowHalf(word2) != 0)
        file.WriteBlankLines(1);
}

} // namespace beam_check
