#pragma once
// The caption of one checked member of a design check, shared by the items
// that list members.

#include <string>
#include <string_view>

// Style 0: "　検討部材：" with the section name and H×B×t1×t2 (mm); style 1:
// the full-width member number and "）" in place of the label. Any other
// style, a check outside the design checks or a member index outside the
// check's members, gives "".
void FormatCheckedMemberCaption(std::string& out, int check, int member, int style);

// The report's name of a section shape ("" for a shape given by its
// dimensions or an unknown type).
std::string ReportSectionName(int shapeType);

// Right-aligned in eight half-width cells, as "%8s" of the CP932 form places
// it: the member captions' name column.
std::string PaddedToEightCells(std::string_view name);
