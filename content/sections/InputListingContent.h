#pragma once
// The calculation conditions of item 1001, decided once for the viewer
// document and the printed report: which lines, their labels and texts, in
// their order. Each output only places them (a heading line at the margin,
// an option line with its text at the description column).

#include <string>
#include <vector>

namespace input_listing {

struct ConditionLine {
    bool heading = false;   // a group's label alone on its line
    std::string label;
    std::string text;       // content mark-up (content/blocks/Markup.h)
};

// The lines under "計算条件" for g_CurrentCheck: the deflection rules of all
// three checks while g_CommonInputListed is set, else the current check's.
std::vector<ConditionLine> CalcConditionLines();

} // namespace input_listing
