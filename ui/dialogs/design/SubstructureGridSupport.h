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
// The grid width a page opens with at most, in pixels: what the smallest
// screen the dialogs are laid out for (1366 pixels across) leaves beside the
// dialog's frame, margins and tab border. The widest page, the members of
// both axes, takes about 990 pixels at the dialog's font.
inline constexpr int kSmallestScreenWidth = 1366;
inline constexpr int kDialogChromeWidth = 80;
inline constexpr int kOpeningWidth = kSmallestScreenWidth - kDialogChromeWidth;

// The whole grid, so that the dialog opens without a sideways scroll bar;
// a grid wider than the opening (a large font) gets a scroll bar below the
// rows, and Show all gives the rest.
void sizeToOpening(CGridCtrl* grid);
// Widths (units of |font height| / 2 + 1), row heights and the headings of
// columns 0 to 5 ("No", "形鋼名", H, B, t1, t2).
void setupSectionColumns(CGridCtrl* grid, int fontHeight);
void fillSectionColumns(CGridCtrl* grid, int row, const SMemberSection& member);
// Every cell read-only with one blank.
void clearRow(CGridCtrl* grid, member_dlg::KeptCells& kept, int row);
// The four steel grades as one choice list.
int addGradeList(CGridCtrl* grid, int fontHeight);

} // namespace sub_dlg
