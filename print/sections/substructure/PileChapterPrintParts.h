#pragma once
// Small steps the printed embedment, bearing and pile sections share.

#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "print/render/PrintPage.h"
#include "print/sections/PrintItemTable.h"

#include <algorithm>
#include <span>
#include <string>

namespace pile_print {

inline bool isPileCheck(int check) { return check == kCheckEmbedment || check == kCheckPile; }

// The pile records of the current check: 0 the embedment check, 1 the pile
// check; -1 outside them, where nothing may be read.
inline int pileIndex() { return isPileCheck(g_CurrentCheck) ? g_CurrentCheck - kCheckEmbedment : -1; }

inline int memberCount() {
    return isPileCheck(g_CurrentCheck) ? std::clamp(g_CheckMemberCount[g_CurrentCheck], 0, kMaxCheckMembers) : 0;
}

inline std::span<const SMemberSection> checkMembers() {
    if (!isPileCheck(g_CurrentCheck))
        return {};
    return {g_CheckMembers[g_CurrentCheck], static_cast<size_t>(memberCount())};
}

// A mark-up text at (x, y) that leaves y alone; returns where it ends.
inline int markupAt(PrintItemContext& c, int x, int y, const std::string& text) {
    return c.page.PrintMarkupText(c.dc, &x, &y, text.c_str(), 0, 1, 0);
}

// A label at x8, a symbol and a value at two text columns; then lines.
inline void tabbedLine(PrintItemContext& c, const std::string& label, int symbolColumn, const std::string& symbol,
                       int valueColumn, const std::string& value, int lines = 1) {
    markupAt(c, c.x8, *c.y, label);
    if (!symbol.empty())
        markupAt(c, c.page.GetColumnX(symbolColumn), *c.y, symbol);
    if (!value.empty())
        markupAt(c, c.page.GetColumnX(valueColumn), *c.y, value);
    c.page.AdvanceLines(c.y, lines);
}

} // namespace pile_print
