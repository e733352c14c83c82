#pragma once
// The entry words of the arbitrary-load cases of the floor system and the
// main girder (items 90 to 92), packed by their page builder and the line
// counters and unpacked by the builders, all through here: word 0
// subsection | effect, word 1 blank | member, word 2 part | the entry's
// number in the list, word 3 its number among the member's entries
// (low half | high half; blank is the trailing-blank-line flag).

#include "content/ReportFormats.h"
#include "content/items/ReportItems.h"

struct FreeLoadEntryWords {
    int subsection = 0;
    int effect = 0;   // 0 bending moment, 1 shear force
    int blank = 0;
    int member = 0;
    int part = 0;     // 0 to 3 a load part, 4 the total
    int number = 0;
    int memberNumber = 0;

    friend constexpr bool operator==(const FreeLoadEntryWords&, const FreeLoadEntryWords&) = default;
};

constexpr ItemWords PackFreeLoadEntry(const FreeLoadEntryWords& e) {
    return {PackHalves(e.subsection, e.effect), PackHalves(e.blank, e.member), PackHalves(e.part, e.number),
            e.memberNumber, 0};
}

constexpr FreeLoadEntryWords UnpackFreeLoadEntry(const ItemWords& w) {
    return {.subsection = LowHalf(w[0]),
            .effect = HighHalf(w[0]),
            .blank = LowHalf(w[1]),
            .member = HighHalf(w[1]),
            .part = LowHalf(w[2]),
            .number = HighHalf(w[2]),
            .memberNumber = w[3]};
}
