#pragma once
// What the source files of the pile chapter share: margins and columns and
// the trailing blank; the selector values, members, axes, caption and
// verdicts come from the content layer.

#include "content/ReportFormats.h"
#include "content/sections/PileContent.h"
#include "report/document/MirelFile.h"

namespace pile_report {

inline constexpr int kMargin = 8;
inline constexpr int kLegendMargin = 12;
inline constexpr int kLegendColumn = 16;

inline void trailingBlank(CMirelFile& file, int word2) {
    if (LowHalf(word2) != 0)
        file.WriteBlankLines(1);
}

} // namespace pile_report
