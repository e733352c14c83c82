#pragma once
// What the input screens of checks 0 to 3 share: the title suffix of a check,
// buttons wired to the dialog's command path, grids made in a layout, and the
// cells that give back the record's value when the user left them alone.

#include "ui/dialogs/common/MemberDialogSupport.h"

#include <QString>

#include <map>
#include <string>
#include <utility>

class CFocusButton;
class CGridCtrl;
class CResizableDlg;
class QBoxLayout;
class QWidget;

namespace design_dlg {

// The member screens' alignments, the same names and not copies of them: a
// file may see both namespaces.
using member_dlg::kAlignCentre;
using member_dlg::kAlignLeft;
using member_dlg::kAlignRight;
inline constexpr int kFontHeight = 13;
inline constexpr int kPreviousId = 3;
inline constexpr int kNextId = 4;
inline constexpr int kDataLinkId = 1319;
inline constexpr int kTabId = 1287;
inline constexpr int kPlaceholder = 1290;

// "（床組）", "（主桁）", "（桁受け）" or "（中間杭）".
QString designSuffix(int design);
// Pixels per character of a grid column.
inline int charWidth() { return kFontHeight / 2 + 1; }

// A push button that sends its id down the dialog's command path.
CFocusButton* makeButton(CResizableDlg* dialog, QWidget* parent, const QString& text, int id);
// A grid with the program's font, placed in the layout.
CGridCtrl* makeGrid(QWidget* parent, QBoxLayout* into, int cols, int rows, int fixedCols, int fixedRows);

// The text each cell showed when it was filled from the record: a cell still
// showing it gives back the record's value, not the rounded text. A cell read
// with another text is remembered with it, as the record then holds what it
// shows: after a refused OK, a cell typed back to its first text is an edit.
class ShownCells {
public:
    void remember(const CGridCtrl& grid, int col, int row);
    void forget(int col, int row) { m_texts.erase({col, row}); }
    void clear() { m_texts.clear(); }
    double value(const CGridCtrl& grid, int col, int row, double original);

private:
    std::map<std::pair<int, int>, QString> m_texts;
};

// The picture resources of the arbitrary-load screen.
void initDesignPictures();

} // namespace design_dlg
