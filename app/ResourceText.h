#pragma once
// A text of the program's string table, as the window shows it.

#include "platform/StringTable.h"

#include <QString>

#include <string_view>

namespace halvane {

inline QString ResourceText(unsigned id) {
    const std::string_view text = LoadResourceString(id);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace halvane
