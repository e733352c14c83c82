#pragma once
// The line kinds of the input-data listing, shared by its source files: text
// lines at the margin, option lines (label at the margin, text at column 45)
// and value lines (symbol at the margin, value at the value column, an
// optional description at column 45).

#include "report/document/MirelFile.h"
#include "content/sections/InputListingTexts.h"

#include <string_view>

namespace input_listing {

inline constexpr int kDescriptionColumn = 45;

inline void textLine(CMirelFile& file, int margin, std::string_view text) { file.WriteReportText(margin, text); }

inline void optionLine(CMirelFile& file, int margin, std::string_view label, std::string_view text) {
    file.WriteTabbedText(margin, label, CMirelFile::TabColumn(kDescriptionColumn), text);
}

inline void valueLine(CMirelFile& file, int margin, int valueColumn, std::string_view symbol,
                      std::string_view value, std::string_view description = {}) {
    if (description.empty()) {
        file.WriteTabbedText(margin, symbol, CMirelFile::TabColumn(valueColumn), value);
        return;
    }
    file.WriteTabbedText(margin, symbol, CMirelFile::TabColumn(valueColumn), value,
                         CMirelFile::TabColumn(kDescriptionColumn), description);
}

} // namespace input_listing
