#pragma once
// The entry words of the reaction lists of the girder support and the
// intermediate piles (items 25 to 39 and 350 to 353), packed by their page
// builder and the line counters and unpacked by the builders, all through
// here. Word 1's low half is the trailing-blank-line flag throughout.
//
//   results list (25):          word 0 subsection | number, word 1 blank,
//                               word 2 kind | direction,
//                               word 3 moment shown | shear shown
//   live-load cases (26, 27,    word 0 subsection | number,
//     31 to 34):                word 1 blank | effect,
//                               word 2 kind | direction, word 3 part
//   arbitrary-load groups       word 0 subsection | number,
//     (35 to 38):               word 1 blank | type,
//                               word 2 effect | position
//   a girder of a group (39):   word 0 group number | number,
//                               word 1 blank | girder, word 2 type | effect
//   the piles' dead loads       word 0 part number, word 1 blank
//     (350 to 353):
// (low half | high half.)

#include "content/ReportFormats.h"
#include "content/items/ReportItems.h"

struct ReactionEntryWords {
    int subsection = 0;
    int number = 0;       // the entry's number among its cases, groups or girders
    int blank = 0;
    int effect = 0;       // live loads: 0 bending moment, 1 shear; arbitrary loads: the case
    int kind = 0;         // live-load kind
    int direction = 0;
    int part = 0;         // an L load's second part: 1; of a dead-load item, the part's number
    int type = 0;         // arbitrary-load group: 0 point ... 3, 4 the piles' total
    int position = 0;     // the case's place in its group
    int girder = 0;
    int groupNumber = 0;
    int momentShown = 0;
    int shearShown = 0;

    friend constexpr bool operator==(const ReactionEntryWords&, const ReactionEntryWords&) = default;
};

namespace reaction_entry_detail {
enum class Layout { Summary, LiveCase, FreeGroup, FreeGirder, DeadPart };
constexpr Layout layoutOf(ReportItem item) {
    switch (item) {
    case ReportItem::MainGirderReactionSummary: return Layout::Summary;
    case ReportItem::FreeReactionInfluence:
    case ReportItem::FreeNthGirderPlaceholder:
    case ReportItem::FreeReactionTable:
    case ReportItem::PileMaxReactionFree: return Layout::FreeGroup;
    case ReportItem::FreeReactionNthGirder: return Layout::FreeGirder;
    case ReportItem::PileDeadLoadReaction:
    case ReportItem::PileDeadReactionMisc:
    case ReportItem::PileDeadReactionSelfWeight:
    case ReportItem::PileDeadReactionTotal: return Layout::DeadPart;
    default: return Layout::LiveCase;
    }
}
} // namespace reaction_entry_detail

constexpr ItemWords PackReactionEntry(ReportItem item, const ReactionEntryWords& e) {
    using reaction_entry_detail::Layout;
    switch (reaction_entry_detail::layoutOf(item)) {
    case Layout::Summary:
        return {PackHalves(e.subsection, e.number), PackHalves(e.blank, 0), PackHalves(e.kind, e.direction),
                PackHalves(e.momentShown, e.shearShown), 0};
    case Layout::FreeGroup:
        return {PackHalves(e.subsection, e.number), PackHalves(e.blank, e.type), PackHalves(e.effect, e.position), 0,
                0};
    case Layout::FreeGirder:
        return {PackHalves(e.groupNumber, e.number), PackHalves(e.blank, e.girder), PackHalves(e.type, e.effect), 0,
                0};
    case Layout::DeadPart: return {e.part, PackHalves(e.blank, 0), 0, 0, 0};
    case Layout::LiveCase: break;
    }
    return {PackHalves(e.subsection, e.number), PackHalves(e.blank, e.effect), PackHalves(e.kind, e.direction), e.part,
            0};
}

constexpr ReactionEntryWords UnpackReactionEntry(ReportItem item, const ItemWords& w) {
    using reaction_entry_detail::Layout;
    ReactionEntryWords e;
    e.blank = LowHalf(w[1]);
    switch (reaction_entry_detail::layoutOf(item)) {
    case Layout::Summary:
        e.subsection = LowHalf(w[0]);
        e.number = HighHalf(w[0]);
        e.kind = LowHalf(w[2]);
        e.direction = HighHalf(w[2]);
        e.momentShown = LowHalf(w[3]);
        e.shearShown = HighHalf(w[3]);
        return e;
    case Layout::FreeGroup:
        e.subsection = LowHalf(w[0]);
        e.number = HighHalf(w[0]);
        e.type = HighHalf(w[1]);
        e.effect = LowHalf(w[2]);
        e.position = HighHalf(w[2]);
        return e;
    case Layout::FreeGirder:
        e.groupNumber = LowHalf(w[0]);
        e.number = HighHalf(w[0]);
        e.girder = HighHalf(w[1]);
        e.type = LowHalf(w[2]);
        e.effect = HighHalf(w[2]);
        return e;
    case Layout::DeadPart:
        e.part = LowHalf(w[0]);
        return e;
    case Layout::LiveCase: break;
    }
    e.subsection = LowHalf(w[0]);
    e.number = HighHalf(w[0]);
    e.effect = HighHalf(w[1]);
    e.kind = LowHalf(w[2]);
    e.direction = HighHalf(w[2]);
    e.part = w[3];
    return e;
}
