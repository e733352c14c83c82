#pragma once
// The pieces every live-load case section shares, whichever chapter lists
// it: the caption that names the case, the heading of a run of cases, and
// the closing lines of a case whose value is a sum of two parts or carries
// an increase factor.
//
// Listing kinds 1 to 16 number the live-load entries of a chapter
// (content/sections/ListingKinds.h).

#include "content/items/ReportItems.h"

#include <string>

namespace content {
class ItemContent;
}
class ProjectDocument;

// The caption text of a live-load case without its left margin: a full-width
// blank, the number "１）" of n (two full-width blanks for n < 0) and the
// case's text, which names no direction for the L loads and the arbitrary
// loads and is empty for the second L-load components.
std::string LoadCaseCaptionText(int listingKind, int number, int direction);

namespace content {

// The caption at margin 6.
void AddLoadCaseCaption(ItemContent& out, int listingKind, int number, int direction);

// Word 1: load counter / effect; word 3: member index; word 4: - /
// subsection number; word 5: member-block counter. The subsection title on
// the first case of the run, a blank line, the member's caption on its
// first case while the check has several members. Without a document the
// numbering of a new document holds.
void AddLiveCaseHeading(ItemContent& out, const ProjectDocument* document, const ItemWords& words);

// "最大曲げモーメント" and M_l = M_l1 + M_l2 with its numbers; sums: total,
// first part, second part.
void AddLiveForceSum(ItemContent& out, int margin, int column, int effect, const double* sums);

// M_l = ΣM_li･k with its numbers and the meaning of k.
void AddLiveForceFactorLines(ItemContent& out, int margin, int column, int effect, double sumBefore, double value,
                             double k);

} // namespace content
