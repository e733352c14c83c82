#pragma once
// The entry words of the bracing, horizontal-tie and bolt items (checks 6 to
// 8), packed by their page builder and unpacked by the builders, all
// through here: word 0 holds the section index low and the entry's place
// among the listed entries after the title high; word 1 is the
// trailing-blank-line flag.

#include "content/ReportFormats.h"
#include "content/items/ReportItems.h"

struct BraceEntryWords {
    int section = 0;
    int entry = 0;
    int blank = 0;
};

constexpr ItemWords PackBraceEntry(const BraceEntryWords& e) {
    return {PackHalves(e.section, e.entry), e.blank, 0, 0, 0};
}

constexpr BraceEntryWords UnpackBraceEntry(const ItemWords& w) {
    return {.section = LowHalf(w[0]), .entry = HighHalf(w[0]), .blank = LowHalf(w[1])};
}
