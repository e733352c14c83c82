#pragma once
// The entry words of the live-load case lists of the floor system, the main
// girder and the girder support (items 20 to 24, 28 and 98) and of the
// results list of a member (item 99), packed by the page builder and the
// line counters and unpacked by the builders, all through here.
//
//   a case:          word 0 case number | effect, word 1 blank | extra,
//                    word 2 member | direction, word 3 listing kind |
//                    subsection, word 4 the members listed before
//   a results list:  word 0 subsection | effect, word 1 blank | member
// (low half | high half; blank is the trailing-blank-line flag, extra marks
// the B standard's T and L loads.)

#include "content/ReportFormats.h"
#include "content/items/ReportItems.h"

struct LiveCaseEntryWords {
    int number = 0;       // the case's number in its member's run
    int effect = 0;       // 0 bending moment, 1 shear force
    int blank = 0;
    int extra = 0;
    int member = 0;
    int direction = 0;
    int listingKind = 0;
    int subsection = 0;
    int memberBlock = 0;  // 0 for the first member listed

    friend constexpr bool operator==(const LiveCaseEntryWords&, const LiveCaseEntryWords&) = default;
};

constexpr ItemWords PackLiveCaseEntry(const LiveCaseEntryWords& e) {
    return {PackHalves(e.number, e.effect), PackHalves(e.blank, e.extra), PackHalves(e.member, e.direction),
            PackHalves(e.listingKind, e.subsection), e.memberBlock};
}

constexpr LiveCaseEntryWords UnpackLiveCaseEntry(const ItemWords& w) {
    return {.number = LowHalf(w[0]),
            .effect = HighHalf(w[0]),
            .blank = LowHalf(w[1]),
            .extra = HighHalf(w[1]),
            .member = LowHalf(w[2]),
            .direction = HighHalf(w[2]),
            .listingKind = LowHalf(w[3]),
            .subsection = HighHalf(w[3]),
            .memberBlock = LowHalf(w[4])};
}

struct LiveSummaryEntryWords {
    int subsection = 0;
    int effect = 0;   // 0 bending moment, 1 shear force, 2 the intermediate piles' reaction
    int blank = 0;
    int member = 0;

    friend constexpr bool operator==(const LiveSummaryEntryWords&, const LiveSummaryEntryWords&) = default;
};

constexpr ItemWords PackLiveSummaryEntry(const LiveSummaryEntryWords& e) {
    return {PackHalves(e.subsection, e.effect), PackHalves(e.blank, e.member), 0, 0, 0};
}

constexpr LiveSummaryEntryWords UnpackLiveSummaryEntry(const ItemWords& w) {
    return {.subsection = LowHalf(w[0]), .effect = HighHalf(w[0]), .blank = LowHalf(w[1]), .member = HighHalf(w[1])};
}
