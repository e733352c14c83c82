#pragma once
// The girder-support chapter (check 2) and the parts of the intermediate-pile
// chapter (check 3) it shares: the titles, the load heading, the dead load
// with the self weights and handrail loads, the main-girder reactions the
// support carries (entered, or from the dead loads), the self-weight and
// total forces of each girder support by effect, the note that no moment
// arises when every main girder stands on a pile (item 28), the results list
// of one effect (item 98) and the places the page list fills with other
// items. The dead-load items follow their item's check: the piles show the same
// parts with their own numbers.
//
// Words: section index low, subsection index high; trailing-blank flag low,
// effect high (0 bending moment, 1 shear force). Items 28 and 98 take the
// words of the live-load cases.

#include "content/items/ContentBuilders.h"

#include <span>
#include <string>

struct SGirderSupportCase;
struct SGirderSupportResults;

std::span<const ContentBinding> GirderSupportContent();

namespace content {

// The dead loads whose figures, across and along the main girders, head the
// dead-load reactions of a girder support or the intermediate piles.
enum class DeadLoadPart { Misc, GirderSelfWeight, Handrail };

// The record index of a listing kind's girder-support case: kinds 1-9 the
// live-load kinds 0-8, the two parts of each L load their kind 9-11, 16 the
// arbitrary loads (kFreeLoadResultKind); -1 for any other.
int GirderSupportRecordOf(int listingKind);

// A case of the girder support as its item shows it: the governing segment
// and the force rows up to the first empty load position (bounded by the
// record), and the case record itself; the arbitrary loads, and a kind
// without a record, are put in own (their rows and maximum, else zeros).
struct GirderSupportCase {
    int segment = 0;
    int rows = 0;
    const SGirderSupportCase* data = nullptr;
};
GirderSupportCase GirderSupportCaseOf(int effect, int direction, int record, SGirderSupportCase& own);
// The same from the girder support's results, the first pile at firstPile (m).
GirderSupportCase GirderSupportCaseIn(const SGirderSupportResults& results, double firstPile, int effect,
                                      int direction, int record, SGirderSupportCase& own);

// SubtitleText of the item, or of a new document when only the height is
// asked (the heading's number does not change it).
std::string SubtitleOf(const ItemContext& item, const char* text, int index);
}
