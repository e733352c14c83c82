#pragma once
// The entry words of the top-level items of the floor system, the main
// girder, the girder support and the intermediate piles (items 100 to 122,
// 200 to 222 and 300 to 312), and of the live-load data sheets they list
// (items 1 to 11), packed by their page builder and unpacked by the
// builders, all through here. A heading index not opened yet is -1 (0xFFFF
// stored).
//
//   top-level item:  word 0 section | subsection, word 1 blank | variant
//   data sheet:      word 0 crawler-crane case, word 1 blank | variant
// (low half | high half; blank is the trailing-blank-line flag; the
// variant is 0 for the bending-moment run and 1 for the shear-force one, of
// a data sheet the A (0) or B (1) form.)

#include "content/ReportFormats.h"
#include "content/items/ReportItems.h"

struct BeamEntryWords {
    int section = 0;
    int subsection = 0;
    int blank = 0;
    int variant = 0;

    friend constexpr bool operator==(const BeamEntryWords&, const BeamEntryWords&) = default;
};

constexpr ItemWords PackBeamEntry(const BeamEntryWords& e) {
    return {PackHalves(e.section, e.subsection), PackHalves(e.blank, e.variant), 0, 0, 0};
}

constexpr BeamEntryWords UnpackBeamEntry(const ItemWords& w) {
    return {.section = LowHalf(w[0]), .subsection = HighHalf(w[0]), .blank = LowHalf(w[1]), .variant = HighHalf(w[1])};
}

struct LoadSpecEntryWords {
    int craneCase = 0;   // 0 to 3, the crawler crane's working states
    int blank = 0;
    int variant = 0;

    friend constexpr bool operator==(const LoadSpecEntryWords&, const LoadSpecEntryWords&) = default;
};

constexpr ItemWords PackLoadSpecEntry(const LoadSpecEntryWords& e) {
    return {e.craneCase, PackHalves(e.blank, e.variant), 0, 0, 0};
}

constexpr LoadSpecEntryWords UnpackLoadSpecEntry(const ItemWords& w) {
    return {.craneCase = LowHalf(w[0]), .blank = LowHalf(w[1]), .variant = HighHalf(w[1])};
}
