#pragma once
// Menu 128 and its accelerators as data: the frame builds its menu bar from
// this table, and the tests read it back.

namespace halvane::menu {

constexpr int kPopup = -1;
constexpr int kSeparator = 0;

struct MenuLine {
    int level; // 0 for the menu bar's popups, 1 for their items, ...
    int id;    // command id, kPopup or kSeparator
    const char* text;
};

const MenuLine* Menu128(int* count);

struct Accelerator {
    const char* keys; // in QKeySequence's portable form
    int id;
};

const Accelerator* Accelerators128(int* count);

} // namespace halvane::menu
