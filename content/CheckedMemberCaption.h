#pragma once
// The caption of one checked member of the current design check, shared by
// the viewer-document sections and the printed sections.

#include <string>

// Style 0: "　検討部材：" with the section name and H×B×t1×t2 (mm); style 1:
// the full-width member number and "）" in place of the label. Any other
// style, or a member index outside the check's members, gives "".
void FormatCheckedMemberCaption(std::string& out, int member, int style);
