#pragma once
// The live loads of the floor system: the heading of a run of cases (item
// 20), one case with its figures, loading-position table and legend (item
// 21) and the results list (item 99). The main girder's cases and the
// intermediate piles' results list open and close with the same pieces, so
// they are here for them too. Their words are in LiveCaseEntryWords.h.

#include "content/items/ContentBuilders.h"

#include <span>
#include <string>

std::span<const ContentBinding> LiveLoadContent();

// The caption of a live-load case: a full-width blank, the number "１）" of
// number (two full-width blanks for a negative one) and the case's text,
// which names no direction for the L loads and the arbitrary loads and is
// empty for the second L-load components. With withEffect and the check's
// heading option 0 it names the quantity the case governs in check.
std::string LoadCaseCaptionText(int check, int listingKind, int number, int direction, int effect, bool withEffect,
                                int headingOption);

// The heading a run of live-load cases opens with (the subtitle on the
// first case of the first member, the member's caption on a member's first
// case when several are checked) and the blank line between cases. False
// when only that blank line was added: the printed page has none there, and
// the case's caption then goes without the spacing line it takes otherwise.
bool AddLiveCaseHeading(content::ItemContent& out, const ItemContext& item);

// A line of the printed page only (the spacing under its two-line captions
// and headings): the viewer document writes nothing for it.
void AddPrintedSpacing(content::ItemContent& out);

// The results list of one member: every enabled case with its live part,
// impact factor, impact part and total, then the arbitrary loads; effect 0
// bending moment, 1 shear force, 2 the intermediate piles' reaction. The
// cases are those of the item's check.
void AddLiveSummary(content::ItemContent& out, const ItemContext& item, int subsection, int effect,
                    int member, bool trailingBlank);

// The loading-position table of a floor-system case at margin 8, a blank
// line, then its legend and closing lines; table kinds 1 to 13 (1 to 10 the
// listing kinds, 11 the old L load's uniform part, 12 and 13 the A and B L
// loads), from the records of check. Nothing for a case outside the records.
void AddFloorCasePositions(content::ItemContent& out, int check, int member, int tableKind, int direction, int effect,
                           UnitNotation notation);

// The closing lines of a case, six each: the B T load's sum before its
// factor k, and the old L load's two parts added (sums: total, line part,
// uniform part).
void AddLiveForceFactorLines(content::ItemContent& out, int effect, double sumBefore, double value, double k);
void AddLiveForceSum(content::ItemContent& out, int effect, const double* sums);
