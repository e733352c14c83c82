#pragma once
// Small steps the girder-support and intermediate-pile sections share.

#include "print/render/PrintPage.h"
#include "print/sections/PrintItemTable.h"
#include "content/ReportFormats.h"

#include <string>
#include <string_view>

namespace substructure_print {

inline int sectionIndex(const int* words) { return LowHalf(words[0]); }
inline int subsectionIndex(const int* words) { return HighHalf(words[0]); }
inline int effectOf(const int* words) { return HighHalf(words[1]) == 1 ? 1 : 0; }

inline void trailingBlank(PrintItemContext& c, const int* words) {
    if (LowHalf(words[1]) != 0)
        c.page.AdvanceLines(c.y, 1);
}

// A legend line: the symbol in mark-up at column 12, its meaning at 16.
inline void legendLine(PrintItemContext& c, std::string_view symbol, std::string_view text) {
    int y = *c.y;
    c.page.PrintSubscriptText(c.dc, c.x12, &y, symbol, 0);
    const std::string meaning(text);
    int x = c.x16;
    c.page.PrintMarkupText(c.dc, &x, c.y, meaning.c_str(), 1, 1, 0);
}

inline void formulaLine(PrintItemContext& c, const char* text) {
    int x = c.x16;
    c.page.PrintMarkupText(c.dc, &x, c.y, text, 1, 1, 0);
}

// "　１）title" over two lines, numbered by index.
inline void numberedBlock(PrintItemContext& c, int index, std::string_view title) {
    std::string line = "　";
    line += ReportSectionNumber(index);
    line += title;
    c.page.PrintIndentedText(c.dc, c.y, line, 2);
}

// A caption centred under a figure's bottom edge.
inline void figureCaption(PrintItemContext& c, const halvane::draw::Rect& r, std::string_view text) {
    c.page.PrintLineLabel(c.dc, r.left, r.bottom, r.right, r.bottom, text, 0x20, 0, 1);
}

} // namespace substructure_print
