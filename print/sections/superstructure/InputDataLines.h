#pragma once
// The line kinds of the printed input data, shared by its source files:
// value lines (symbol at column 8, value at column 12, name at column 45)
// and labelled lines (label at column 8, text at column 45).

#include "data/UnitSystem.h"
#include "print/render/PrintPage.h"
#include "print/sections/PrintItemTable.h"

#include <string>
#include <string_view>

namespace input_print {

inline constexpr int kNameColumn = 45;
inline constexpr int kCentre = 2;
inline constexpr int kRight = 3;
inline constexpr int kMarkupCentre = 5;

inline bool si() { return g_UnitSystem == 1; }

inline std::string force(double v) { return CPrintPage::FormatPrintValue(si() ? "＝ %7.2lf kN" : "＝ %7.3lf tf", v); }
inline std::string length(double v) { return CPrintPage::FormatPrintValue("＝ %7.3lf m", v); }

// A value holding "^" goes through the superscript printer.
inline void valueLine(PrintItemContext& c, std::string_view symbol, const std::string& value,
                      std::string_view name = {}, int lines = 1) {
    int ty = *c.y;
    c.page.PrintSubscriptText(c.dc, c.x8, &ty, symbol, 0);
    if (!name.empty()) {
        ty = *c.y;
        c.page.PrintText(c.dc, c.page.GetColumnX(kNameColumn), &ty, name, 0);
    }
    if (value.find('^') != std::string::npos)
        c.page.PrintSuperscriptText(c.dc, c.x12, c.y, value, lines);
    else
        c.page.PrintText(c.dc, c.x12, c.y, value, lines);
}

inline void labelledLine(PrintItemContext& c, std::string_view label, std::string_view text) {
    int ty = *c.y;
    c.page.PrintText(c.dc, c.x8, &ty, label, 0);
    c.page.PrintText(c.dc, c.page.GetColumnX(kNameColumn), c.y, text, 1);
}

inline void textLine(PrintItemContext& c, std::string_view text, int lines = 1) {
    c.page.PrintText(c.dc, c.x8, c.y, text, lines);
}

} // namespace input_print
