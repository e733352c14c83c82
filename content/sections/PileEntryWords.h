#pragma once
// The entry words of the embedment and pile items (checks 4 and 5), packed
// by the page builders and the line counters and unpacked by the builders,
// all through here. A heading index not opened yet is -1 (0xFFFF stored).
//
//   per-member bearing (UltimateBearingCalc): word 0 subsection | member,
//                                             word 1 blank | section
//   per-member results (PileSubgradeReaction, PileStressCheck):
//                                             word 0 section | member,
//                                             word 1 blank | axis
//   any other item of the two chapters:       word 0 section | subsection,
//                                             word 1 blank | axis
// (low half | high half; blank is the trailing-blank-line flag.)

#include "content/ReportFormats.h"
#include "content/items/ReportItems.h"

struct PileEntryWords {
    int section = 0;
    int subsection = 0;
    int member = 0;
    int axis = 0;
    int blank = 0;
};

namespace pile_entry_detail {
enum class Layout { Numbered, Bearing, PerMember };
constexpr Layout layoutOf(ReportItem item) {
    switch (item) {
    case ReportItem::UltimateBearingCalc: return Layout::Bearing;
    case ReportItem::PileSubgradeReaction:
    case ReportItem::PileStressCheck: return Layout::PerMember;
    default: return Layout::Numbered;
    }
}
} // namespace pile_entry_detail

constexpr ItemWords PackPileEntry(ReportItem item, const PileEntryWords& e) {
    using pile_entry_detail::Layout;
    switch (pile_entry_detail::layoutOf(item)) {
    case Layout::Bearing: return {PackHalves(e.subsection, e.member), PackHalves(e.blank, e.section), 0, 0, 0};
    case Layout::PerMember: return {PackHalves(e.section, e.member), PackHalves(e.blank, e.axis), 0, 0, 0};
    case Layout::Numbered: break;
    }
    return {PackHalves(e.section, e.subsection), PackHalves(e.blank, e.axis), 0, 0, 0};
}

constexpr PileEntryWords UnpackPileEntry(ReportItem item, const ItemWords& w) {
    using pile_entry_detail::Layout;
    PileEntryWords e;
    e.blank = LowHalf(w[1]);
    switch (pile_entry_detail::layoutOf(item)) {
    case Layout::Bearing:
        e.subsection = LowHalf(w[0]);
        e.member = HighHalf(w[0]);
        e.section = HighHalf(w[1]);
        return e;
    case Layout::PerMember:
        e.section = LowHalf(w[0]);
        e.member = HighHalf(w[0]);
        e.axis = HighHalf(w[1]);
        return e;
    case Layout::Numbered: break;
    }
    e.section = LowHalf(w[0]);
    e.subsection = HighHalf(w[0]);
    e.axis = HighHalf(w[1]);
    return e;
}
