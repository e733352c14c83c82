#pragma once
// What the four pages of the substructure members-to-check dialog share: the
// section columns 0 to 5 of the pile and allowable-stress pages, cleared
// rows, a catalogue entry in shown units and the range hints.

#include "data/CheckRecords.h"
#include "ui/dialogs/common/MemberDialogSupport.h"

#include <QString>

class CGridCtrl;

namespace sub_dlg {

inline constexpr int kFirstRow = 2;
inline constexpr int kRows = 7;
inline constexpr int kGridId = 1290;
inline constexpr int kSectionColumns = 6;
// The grid width a page opens with at most, in pixels.
inline constexpr int kOpeningWidth = 700;

// Wide enough for the section and its first values; Show all gives the
// rest, with a scroll bar below the rows until then.
void sizeToOpening(CGridCtrl* grid);
// Widths (units of |font height| / 2 + 1), row heights and the headings of
// columns 0 to 5 ("No", "形鋼名", H, B, t1, t2).
void setupSectionColumns(CGridCtrl* grid, int fontHeight);
void fillSectionColumns(CGridCtrl* grid, int row, const SMemberSection& member);
// Every cell read-only with one blank.
void clearRow(CGridCtrl* grid, member_dlg::KeptCells& kept, int row);
// A catalogue entry as shown: conventional A x 0.01 and both R x 0.1.
SMemberSection shownCatalogMember(const SMemberSection& entry, int conventional);
QString rangeHint(unsigned format, const char* label, double lower, double upper);
// The four steel grades as one choice list.
int addGradeList(CGridCtrl* grid, int fontHeight);

} // namespace sub_dlg
