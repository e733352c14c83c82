#pragma once
// The caption of one checked member of the current design check, shared by
// the viewer-document sections and the printed sections.

#include <string>
#include <string_view>

// Style 0: "　検討部材：" with the section name and H×B×t1×t2 (mm); style 1:
// the full-width member number and "）" in place of the label. Any other
// style, or a member index outside the check's members, gives "".
void FormatCheckedMemberCaption(std::string& out, int member, int style);

// The report's name of a section shape ("" for a shape given by its
// dimensions or an unknown type).
std::string ReportSectionName(int shapeType);

// Right-aligned in eight half-width cells, as "%8s" of the CP932 form places
// it: the member captions' name column.
std::string PaddedToEightCells(std::string_view name);
