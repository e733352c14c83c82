#pragma once
// Menu 128 and its accelerators as data: the frame builds its menu bar from
// this table, and the tests read it back.

#include <string>

namespace halvane::menu {

constexpr int kPopup = -1;
constexpr int kSeparator = 0;

struct MenuLine {
    int level; // 0 for the menu bar's popups, 1 for their items, ...
    int id;    // command id, kPopup or kSeparator
    const char* text;
};

const MenuLine* Menu128(int* count);

// Where a command is in the menu, as the user reads it: "条件 > 床組の設計 >
// 検討部材の設定", without the access keys, the "..." and the shortcut; ""
// for a command the menu does not hold.
std::string MenuPathOf(int command);

struct Accelerator {
    const char* keys; // in QKeySequence's portable form
    int id;
};

const Accelerator* Accelerators128(int* count);

} // namespace halvane::menu
