/*
 * Carries out what the user and the screens do to a grid: it turns mouse, character, focus and
 * scroll events into changes of m_model and paints the cells from it. The model holds the current
 * cell, the selection and the visible range, while m_nDropState decides how a press, move or
 * release is read, since the same event can pick a list entry, press a button cell or select
 * cells. A new current cell is first set in the model and then announced through
 * OnCurrentCellChanged, which tells the old cell left and the new one entered. Painting, dragging
 * and scrolling refresh the visible range with UpdateLastVisible before they read it.
 */
#include "ui/controls/GridCtrl.h"

#include "ui/controls/GridCellEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <qdrawutil.h>

#include <algorithm>

static constexpr GridColor kGridLine = GridRgb(126, 126, 126);
static constexpr GridColor kRed = GridRgb(255, 0, 0);
static constexpr GridColor kWhite = GridRgb(255, 255, 255);
// Thickness of the static edge a sunken placeholder gives the grid.
static constexpr int kEdge = 2;

CGridCtrl::CGridCtrl(QWidget* parent) : CGridWnd(parent) {}

// The previous cell starts as the first one past the headings, so the first cellLeft names a real
// data cell; with 1 fixed column and 2 fixed rows that is column 1, row 2.
bool CGridCtrl::Create(const QRect& rect, QWidget* parent, int id, int cols, int rows, int fixedCols, int fixedRows) {
    m_nPrevCol = fixedCols;
    m_nPrevRow = fixedRows;
    return CGridWnd::Create(rect, parent, id, cols, rows, fixedCols, fixedRows);
}

// ---------------------------------------------------------------------------
// Operations for the screens

void CGridCtrl::SetCurrentCell(int col, int row) {
    if (!m_model.IsValidCell(col, row))
        return;
    MoveCurrentCell(col, row);
    // The range lists columns first, then rows. Collapsing it onto the new cell keeps a block
    // selected earlier from outliving the move.
    SetSelection({col, col, row, row});
}

void CGridCtrl::SetCellReadOnly(int col, int row) {
    if (m_model.SetCellReadOnly(col, row))
        InvalidateCell(col, row);
}

void CGridCtrl::SetCellEditable(int col, int row, int type) {
    if (m_model.SetCellEditable(col, row, type))
        InvalidateCell(col, row);
}

double CGridCtrl::GetCellDouble(int col, int row) const {
    return m_model.CellDouble(col, row, GetCellText(col, row).toStdString());
}

// An index without a text leaves the cell's text alone and emits nothing, even with notify set.
// Otherwise the text is stored before choiceMade goes out, so a slot already reads the new choice.
void CGridCtrl::SelectChoice(int col, int row, int index, bool notify) {
    if (!m_model.IsValidCell(col, row))
        return;
    const auto text = m_model.ChoiceText(col, row, index);
    if (text) {
        SetCellText(col, row, QString::fromStdString(*text));
        if (notify)
            emit choiceMade(index, col, row);
    }
    InvalidateCell(col, row);
}

// An align of -1 keeps the alignment the cell has.
void CGridCtrl::SetCellTextAligned(int col, int row, const QString& text, int align) {
    if (!m_model.IsValidCell(col, row))
        return;
    if (align != -1)
        SetCellAlignment(col, row, align);
    SetCellText(col, row, text);
}

// Format and alignment go in before the value, so that SetCellValue already finds them when it
// writes. An align of -1 keeps the present alignment.
void CGridCtrl::SetCellFormatValue(int col, int row, double value, const QString& format, int align) {
    if (!m_model.IsValidCell(col, row))
        return;
    SetCellFormat(col, row, format);
    if (align != -1)
        SetCellAlignment(col, row, align);
    SetCellValue(col, row, value);
}

bool CGridCtrl::ValidateCell(int col, int row, int valueType) const {
    return m_model.ValidateCell(col, row, valueType);
}

// ---------------------------------------------------------------------------
// Layout

bool CGridCtrl::SetColumnWidth(int col, int width) {
    // Judged by the visible range as it stands before the width changes. Fixed columns count as
    // shown wherever the grid is scrolled to.
    const bool shown = col < m_model.GetFixedColumnCount() ||
                       (col >= m_model.FirstVisibleCol() && col <= m_model.LastVisibleCol());
    if (!m_model.SetColumnWidth(col, width))
        return false;
    if (shown)
        RecalcScrollBars();
    return true;
}

bool CGridCtrl::SetRowHeight(int row, int height) {
    const bool shown = row < m_model.GetFixedRowCount() ||
                       (row >= m_model.FirstVisibleRow() && row <= m_model.LastVisibleRow());
    if (!m_model.SetRowHeight(row, height))
        return false;
    if (shown)
        RecalcScrollBars();
    return true;
}

// With repaint false the model changes but no update is requested, so a caller can make a run of
// merges and repaint once at the end.
bool CGridCtrl::MergeCells(int col1, int row1, int col2, int row2, bool repaint) {
    if (!m_model.MergeCells(col1, row1, col2, row2))
        return false;
    if (repaint)
        viewport()->update();
    return true;
}

bool CGridCtrl::UnmergeCells(int col, int row, bool repaint) {
    if (!m_model.UnmergeCells(col, row))
        return false;
    if (repaint)
        viewport()->update();
    return true;
}

GridFrameMetrics CGridCtrl::FrameMetrics() const {
    GridFrameMetrics m;
    m.hScrollHeight = ScrollBarExtent();
    m.vScrollWidth = ScrollBarExtent();
    m.edgeX = kEdge;
    m.edgeY = kEdge;
    // A dynamic property of the widget; while nobody has set it, it reads as false and the metrics
    // carry no static edge.
    m.staticEdge = property("staticEdge").toBool();
    return m;
}

QSize CGridCtrl::GetExtent(int cols, int rows) const {
    const GridSize s = m_model.GetExtent(cols, rows, FrameMetrics());
    return QSize(s.width, s.height);
}

// Widens columns until their heading texts fit and never narrows one, because the search starts
// from the present width. A column 60 wide with heading lines of 40 and 80 ends at 80 plus two
// text margins.
void CGridCtrl::FitColumnsToHeadings() {
    const int fixedCols = m_model.GetFixedColumnCount();
    const int fixedRows = m_model.GetFixedRowCount();
    for (int col = 0; col < m_model.GetColumnCount(); ++col) {
        int need = m_model.GetColumnWidth(col);
        for (int row = 0; row < m_model.GetRowCount(); ++row) {
            const bool heading = row < fixedRows || col < fixedCols;
            // Only cells exactly as wide as their column count. A cell merged across columns is
            // wider and a covered one has width 0, so neither can force its text into this single
            // column. A heading with several lines needs room for its longest line only.
            if (!heading || m_model.CellWidth(col, row) != m_model.GetColumnWidth(col))
                continue;
            const QStringList lines = QString::fromStdString(m_model.CellText(col, row)).split(QLatin1Char('\n'));
            for (const QString& line : lines)
                need = std::max(need, TextLineWidth(line, col, row) + 2 * kTextMargin);
        }
        if (need > m_model.GetColumnWidth(col))
            SetColumnWidth(col, need);
    }
}

QSize CGridCtrl::FullSize() const {
    const int frame = 2 * frameWidth();
    return QSize(m_model.TotalWidth() + frame, m_model.TotalHeight() + frame);
}

// The columns must be widened first, because FullSize adds up the widths they have at that moment.
// The fixed size then keeps layouts from stretching or shrinking the grid.
QSize CGridCtrl::FitToContent() {
    FitColumnsToHeadings();
    const QSize full = FullSize();
    setFixedSize(full);
    return full;
}

QSize CGridCtrl::GetFittingSize(int width, int height) const {
    const GridSize s = m_model.GetFittingSize(width, height, FrameMetrics());
    return QSize(s.width, s.height);
}

// Writes col and row only on a hit; on a miss, or when either pointer is null, the caller's values
// stay as they were.
bool CGridCtrl::HitTest(int x, int y, int* col, int* row) const {
    int c = 0, r = 0;
    if (!col || !row || !m_model.CellFromPoint(x, y, c, r))
        return false;
    *col = c;
    *row = r;
    return true;
}

// Not const, because the last visible column is worked out afresh before the comparison.
bool CGridCtrl::IsColumnVisible(int col) {
    UpdateLastVisible();
    return m_model.FirstVisibleCol() <= col && col <= m_model.LastVisibleCol();
}

bool CGridCtrl::IsRowVisible(int row) {
    UpdateLastVisible();
    return m_model.FirstVisibleRow() <= row && row <= m_model.LastVisibleRow();
}

bool CGridCtrl::IsCellVisible(int col, int row) {
    return IsColumnVisible(col) && IsRowVisible(row);
}

// Gives the range as it was last worked out; unlike IsColumnVisible it does not refresh it first.
GridRange CGridCtrl::GetVisibleRange() const {
    return {m_model.FirstVisibleCol(), m_model.LastVisibleCol(), m_model.FirstVisibleRow(), m_model.LastVisibleRow()};
}

bool CGridCtrl::CopyRowFormat(int row, int count) {
    if (!m_model.CopyRowFormat(row, count))
        return false;
    viewport()->update();
    return true;
}

bool CGridCtrl::MoveRows(int dstRow, int srcRow, int count) {
    if (!m_model.MoveRows(dstRow, srcRow, count))
        return false;
    viewport()->update();
    return true;
}

bool CGridCtrl::InsertRows(int row, int count) {
    // paintEvent returns at once while this is false, so no cell is drawn from rows that are still
    // being shifted. The update comes after painting is allowed again.
    m_bPaintEnabled = false;
    const bool ok = m_model.InsertRows(row, count);
    m_bPaintEnabled = true;
    viewport()->update();
    return ok;
}

bool CGridCtrl::DeleteRows(int row, int count) {
    m_bPaintEnabled = false;
    const bool ok = m_model.DeleteRows(row, count);
    m_bPaintEnabled = true;
    if (ok) {
        // The current position stays a column and a row number while the rows below move up, so it
        // may now hold another row's text. The editor is reloaded to match.
        m_pEdit->setText(QString::fromStdString(m_model.CellText(m_model.CurCol(), m_model.CurRow())));
        m_pEdit->selectAll();
    }
    viewport()->update();
    return ok;
}

// ---------------------------------------------------------------------------
// Cell events

void CGridCtrl::PostScrollIntoView(bool onlyWithBars) {
    if (onlyWithBars && m_model.ScrollBars() == -1)
        return;
    UpdateLastVisible();
    const int col = m_model.CurCol(), row = m_model.CurRow();
    if (col < m_model.FirstVisibleCol() || col > m_model.LastVisibleCol()) {
        // The scroll position cannot pass the maximum, so column 18 with a maximum of 12 gives 12.
        // The position is fixed now but the scroll is queued, so it runs after the event that
        // moved the cell has been served, and it is dropped if the grid is destroyed before that.
        const int pos = std::min(col, m_model.HScrollMax());
        QMetaObject::invokeMethod(this, [this, pos] { OnHScroll(ScrollCode::ThumbPosition, pos); },
                                  Qt::QueuedConnection);
    }
    if (row < m_model.FirstVisibleRow() || row > m_model.LastVisibleRow()) {
        const int pos = std::min(row, m_model.VScrollMax());
        QMetaObject::invokeMethod(this, [this, pos] { OnVScroll(ScrollCode::ThumbPosition, pos); },
                                  Qt::QueuedConnection);
    }
}

// The end of editing, the loss of focus and a change of the current cell can all follow one
// another for the same cell; m_bLeftTold lets only the first of them emit, until tellCellEntered
// clears it. It is set before the signal, so a slot that comes back here does not emit twice. The
// previous cell is named because the model may already point at the new one.
void CGridCtrl::tellCellLeft() {
    if (m_bLeftTold)
        return;
    m_bLeftTold = true;
    emit cellLeft(m_nPrevCol, m_nPrevRow);
}

void CGridCtrl::tellCellEntered() {
    m_bLeftTold = false;
    emit cellEntered(m_model.CurCol(), m_model.CurRow());
}

void CGridCtrl::OnEditEnded() {
    tellCellLeft();
}

// Must be called after the model has moved. Going from column 2 to column 3 in row 5 emits
// cellLeft(2, 5), unless that was told already, and then cellEntered(3, 5). The previous cell is
// updated only after that, since tellCellLeft still needs the old one.
void CGridCtrl::OnCurrentCellChanged() {
    tellCellLeft();
    tellCellEntered();
    m_nPrevCol = m_model.CurCol();
    m_nPrevRow = m_model.CurRow();
    CGridWnd::OnCurrentCellChanged();
    PostScrollIntoView(false);
}

// Reports on the current cell, so a caller such as StepChoice has to be working on that cell, as
// the key and double-click handlers do.
void CGridCtrl::OnCellChanged() {
    const int col = m_model.CurCol(), row = m_model.CurRow();
    emit choiceMade(GetChoiceIndex(col, row), col, row);
}

// choiceStepping goes out before the next text is looked up, so a change a directly connected slot
// makes to the cell still counts. choiceStepped follows even when there was no next text.
void CGridCtrl::StepChoice(int col, int row) {
    if (m_bChoiceNotify)
        emit choiceStepping(col, row);
    const auto next = m_model.StepChoiceText(col, row, GetCellText(col, row).toStdString());
    if (next) {
        SetCellText(col, row, QString::fromStdString(*next));
        OnCellChanged();
    }
    InvalidateCell(col, row);
    if (m_bChoiceNotify)
        emit choiceStepped(col, row);
}

// The signal goes out before the base class scrolls, so it carries the rows that were visible up
// to now, not those about to appear.
void CGridCtrl::OnVScroll(ScrollCode code, int pos, bool fromKey) {
    UpdateLastVisible();
    emit rowsScrolling(m_model.FirstVisibleRow(), m_model.LastVisibleRow());
    CGridWnd::OnVScroll(code, pos, fromKey);
}

void CGridCtrl::OnHScroll(ScrollCode code, int pos, bool fromKey) {
    UpdateLastVisible();
    emit columnsScrolling(m_model.FirstVisibleCol(), m_model.LastVisibleCol());
    CGridWnd::OnHScroll(code, pos, fromKey);
}

// Empties a block of selected cells. A selection of a single cell is left alone here, as its text
// belongs to the editor.
void CGridCtrl::OnDeleteKey() {
    const int col = m_model.CurCol(), row = m_model.CurRow();
    if (!m_model.IsEditableInPlace(col, row))
        return;
    const GridRange s = m_model.GetSelection();
    if (s.left == s.right && s.top == s.bottom)
        return;
    const QString text = m_pEdit->text();
    // The block is cleared only if the editor is empty or its whole text is selected. With "123"
    // in the editor and just "12" selected, Delete concerns those characters and the other cells
    // keep their text.
    const bool whole = text.isEmpty() || (m_pEdit->hasSelectedText() && m_pEdit->selectionStart() == 0 &&
                                          m_pEdit->selectedText().size() == text.size());
    if (!whole)
        return;
    for (const auto& [c, r] : m_model.ClearSelectedCells())
        InvalidateCell(c, r);
}

// ---------------------------------------------------------------------------
// Characters

void CGridCtrl::OnChar(int ch, Qt::KeyboardModifiers mods, const QString& text) {
    const int col = m_model.CurCol(), row = m_model.CurRow();
    const int type = m_model.GetCellType(col, row);
    // Space steps a choice cell to its next text without opening a list.
    if (ch == kCharSpace && (type == CellType::kDropList || type == CellType::kStepChoice)) {
        StepChoice(col, row);
        return;
    }
    if (ch == kCharSpace && type == CellType::kButton) {
        // The click is aimed at the centre of the cell, because LeftButtonUp emits buttonClicked
        // only for a point inside it. Without a rectangle there is nothing to press.
        QRect rc;
        if (!GetCellRect(col, row, rc, false))
            return;
        const QPoint centre = rc.center();
        // As a click: the pressed look, then buttonClicked on release.
        QMetaObject::invokeMethod(
            this, [this, centre] { LeftButtonDown(centre, Qt::NoModifier, true); }, Qt::QueuedConnection);
        // Queued calls run in the order they were posted, so the press has already set
        // kCellPressed when this release looks at the state.
        QMetaObject::invokeMethod(this, [this, centre] { LeftButtonUp(centre); }, Qt::QueuedConnection);
        return;
    }
    if (ch != kCharTab) {
        CGridWnd::OnChar(ch, mods, text);
        return;
    }
    // Tab ends an open list and reports the choice while the model still points at the cell being
    // left.
    if (m_nDropState == DropState::kListOpen) {
        CloseDropList();
        OnCellChanged();
    } else if (m_nDropState == DropState::kCellPressedOff) {
        m_nDropState = DropState::kNone;
    }
    // Typed text has to be stored before the move below, as the editor is about to serve another
    // cell.
    if (m_pEdit->isModified() && m_model.IsEditableInPlace(col, row)) {
        CommitEditor(col, row);
        m_pEdit->selectAll();
    }
    int tc = 0, tr = 0;
    // If the model finds no cell to tab to, the current cell stays and the base class gets the
    // key.
    if (!m_model.TabTarget(mods & Qt::ShiftModifier, tc, tr)) {
        CGridWnd::OnChar(ch, mods, text);
        return;
    }
    m_model.MoveCurrentCell(tc, tr);
    OnCurrentCellChanged();
    SetSelection({tc, tc, tr, tr});
}

// ---------------------------------------------------------------------------
// Focus

void CGridCtrl::focusInEvent(QFocusEvent* e) {
    CGridWnd::focusInEvent(e);
    if (m_bInternalFocus || !m_model.IsCreated())
        return;
    if (m_bFocusFromEditor) {
        // Back from its own editor: the grid never lost the focus.
        m_bFocusFromEditor = false;
        return;
    }
    CloseDropList();
    // Only Tab, Shift+Tab or a read-only current cell makes the grid look for another cell. Focus
    // gained in another way, such as by a click, keeps an editable cell current.
    const bool tab = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason;
    int tc = -1, tr = -1;
    bool target = false;
    if (tab || m_model.GetCellType(m_model.CurCol(), m_model.CurRow()) == CellType::kReadOnly)
        target = m_model.FocusTarget(e->reason() == Qt::BacktabFocusReason, tc, tr);
    // Told for the cell that is current now. When a target follows, OnCurrentCellChanged tells
    // this cell left and the target entered, so entering and leaving stay in pairs.
    tellCellEntered();
    if (target) {
        m_model.MoveCurrentCell(tc, tr);
        OnCurrentCellChanged();
        SetSelection({tc, tc, tr, tr});
    }
    viewport()->update();
    if (IsCellInView(m_model.CurCol(), m_model.CurRow()))
        PlaceEditor();
}

void CGridCtrl::focusOutEvent(QFocusEvent* e) {
    CGridWnd::focusOutEvent(e);
    if (m_bInternalFocus)
        return;
    // Qt has already recorded the new focus widget when this event arrives. It is null when the
    // focus leaves the application, which counts as a real loss.
    QWidget* now = QApplication::focusWidget();
    if (now && isAncestorOf(now))
        return; // to its own editor
    OnKillFocus(now);
}

void CGridCtrl::OnKillFocus(QWidget* newFocus) {
    if (HasFocus())
        return; // the focus came back before this arrived
    // A window being hidden (closed, or destroyed with its dialog half gone)
    // takes the focus along: its dialog is done with the cells by then.
    if (!window()->isHidden())
        tellCellLeft();
    // A half-finished press or an open list must not wait for a release that may go to another
    // window. The comparison depends on the order of the DropState values: kCellPressed and those
    // after it are reset.
    if (m_nDropState == DropState::kListOpen)
        CloseDropList();
    else if (m_nDropState >= DropState::kCellPressed)
        m_nDropState = DropState::kNone;
    // The editor stays up only when it is the window that took the focus; with a null newFocus it
    // is hidden as well.
    if (newFocus != m_pEdit)
        m_pEdit->hide();
    viewport()->update();
}

void CGridCtrl::changeEvent(QEvent* e) {
    CGridWnd::changeEvent(e);
    if (e->type() == QEvent::EnabledChange)
        verticalScrollBar()->setEnabled(isEnabled());
}

// ---------------------------------------------------------------------------
// Mouse

void CGridCtrl::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    LeftButtonDown(e->position().toPoint(), e->modifiers(), true);
}

// Serves presses of the mouse, the Space key on a button cell, and its own queued or repeated
// calls. m_nDropState is looked at first, and only a press it lets through reaches the cells.
// copyToParent decides whether leftButtonPressed is emitted.
void CGridCtrl::LeftButtonDown(const QPoint& p, Qt::KeyboardModifiers mods, bool copyToParent) {
    if (!m_model.IsSelectable() || !m_model.IsCreated())
        return;
    if (!HasFocus()) {
        // Cleared so that focusInEvent does its full work for this click instead of returning
        // early.
        m_bInternalFocus = false;
        setFocus(Qt::MouseFocusReason);
    }
    // Read after setFocus, because focusInEvent may have moved the current cell.
    const int curCol = m_model.CurCol(), curRow = m_model.CurRow();
    switch (m_nDropState) {
    case DropState::kListOpen: {
        const QPoint g = ToGlobal(p);
        // The grid gets the event although the pointer is over the list, so the press is handed on
        // in the list's own coordinates.
        if (m_pDropList && m_pDropList->geometry().contains(g)) {
            m_pDropList->PressAt(m_pDropList->mapFromGlobal(g));
            return;
        }
        CloseDropList();
        // A press beside the open list closes it. On a drop-list cell that is all it does; with an
        // edit cell, a press on the drop button or outside the viewport also ends here, and any
        // other one goes on to pick a cell.
        if (m_model.GetCellType(curCol, curRow) == CellType::kDropList) {
            InvalidateCell(curCol, curRow);
            return;
        }
        if (IsOnDropButton(curCol, curRow, p) || !viewport()->rect().contains(p))
            return;
        break;
    }
    case DropState::kButtonDown:
    case DropState::kButtonLeft:
        // A new press before the release of the last one was seen. The state becomes what that
        // release would have made it, and the press is queued, so it then arrives as a press on
        // the button of an open list and closes it.
        if (IsOnDropButton(curCol, curRow, p)) {
            m_nDropState = DropState::kListOpen;
            QMetaObject::invokeMethod(
                this, [this, p, mods] { LeftButtonDown(p, mods, true); }, Qt::QueuedConnection);
        }
        return;
    case DropState::kCellPressedOff: m_nDropState = DropState::kNone; return;
    default: break;
    }
    const bool shift = mods & Qt::ShiftModifier;
    if (copyToParent) {
        QWidget* parent = parentWidget();
        emit leftButtonPressed(parent ? viewport()->mapTo(parent, p) : p, mods);
    }
    m_ptDown = p;
    bool repress = false;
    int c = 0, r = 0;
    if (CellFromPoint(p, c, r)) {
        const int type = m_model.GetCellType(c, r);
        // A read-only cell never becomes current by a click, and the selection stays as it is.
        if (type == CellType::kReadOnly)
            return;
        const bool onButton = type == CellType::kEditDrop && IsOnDropButton(c, r, p);
        // Cells that act on a press do so only when they are already current and Shift is up. A
        // plain cell, or a press with Shift, starts a selection by dragging instead.
        if (shift || !(type == CellType::kDropList || type == CellType::kButton || onButton)) {
            m_bMouseSelecting = true;
        } else if (c != curCol || r != curRow) {
            // This press makes the cell current, a second one at once acts on
            // it: a release that is already waiting then ends that press.
            repress = true;
            m_bMouseSelecting = true;
        } else if (type == CellType::kButton) {
            m_nDropState = DropState::kCellPressed;
            InvalidateCell(c, r);
        } else {
            OpenDropList(c, r);
            // Opening may yield no list. With one, the state stays kButtonDown until LeftButtonUp
            // turns it into kListOpen.
            if (m_pDropList)
                m_nDropState = DropState::kButtonDown;
            if (type == CellType::kDropList)
                InvalidateCell(c, r);
            else
                SetCellText(c, r, GetCellText(c, r));
        }
        const auto click = m_model.ClickResult(c, r, shift);
        if (!click)
            return;
        if (click->curCol != curCol || click->curRow != curRow) {
            InvalidateCell(curCol, curRow);
            m_model.MoveCurrentCell(click->curCol, click->curRow);
        }
        m_model.SetSelectionMode(click->mode);
        SetSelection(click->selection);
        // Set last, so that a drag starts from the clicked cell whatever SetSelection leaves as
        // the corner.
        m_model.SetMovingCorner(c, r);
    }
    if (m_model.CurCol() != curCol || m_model.CurRow() != curRow) {
        // The editor remembers which cell it serves, and its text is stored only if that is the
        // cell being left. The old position is passed on because the model has moved already, and
        // the text is in place before cellLeft goes out.
        if (m_pEdit->m_nCol == curCol && m_pEdit->m_nRow == curRow)
            CommitEditor(curCol, curRow);
        InvalidateCell(curCol, curRow);
        OnCurrentCellChanged();
    }
    // The slots of cellEntered may have moved the current cell elsewhere, so the second press is
    // made only if the clicked cell is still current. This time it reaches the branch that presses
    // the button or opens the list.
    if (repress && m_model.CurCol() == c && m_model.CurRow() == r) {
        LeftButtonUp(p);
        LeftButtonDown(p, mods, true);
    }
}

void CGridCtrl::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const bool leftDown = e->buttons() & Qt::LeftButton;
    // A move reported at the very point of the press is no drag. Changing the stored x lets the
    // next move at that point through.
    if (p == m_ptDown) {
        m_ptDown.setX(0x7FFF);
        return;
    }
    const int curCol = m_model.CurCol(), curRow = m_model.CurRow();
    switch (m_nDropState) {
    case DropState::kButtonDown:
        // The button looks pressed only in kButtonDown, so sliding off it and back switches
        // between the two states and repaints the cell each time.
        if (!IsOnDropButton(curCol, curRow, p)) {
            m_nDropState = DropState::kButtonLeft;
            InvalidateCell(curCol, curRow);
        }
        return;
    case DropState::kButtonLeft: {
        if (IsOnDropButton(curCol, curRow, p)) {
            m_nDropState = DropState::kButtonDown;
            InvalidateCell(curCol, curRow);
            return;
        }
        const QPoint g = ToGlobal(p);
        if (m_pDropList && m_pDropList->geometry().contains(g)) {
            // The pointer was dragged from the button into the list without letting go. In
            // kListOpen the coming release goes to OnListButtonUp, which takes the entry the list
            // then has selected.
            m_nDropState = DropState::kListOpen;
            const QPoint inList = m_pDropList->mapFromGlobal(g);
            m_pDropList->PressAt(QPoint(-1, inList.y()));
            m_pDropList->MoveAt(inList, true);
        }
        return;
    }
    case DropState::kListOpen: {
        const QPoint g = ToGlobal(p);
        // Inside the list the real button state is passed on. Outside it, moves reach the list
        // only while the button is held, so a drag can go past its edges.
        if (m_pDropList && m_pDropList->geometry().contains(g))
            m_pDropList->MoveAt(m_pDropList->mapFromGlobal(g), leftDown);
        else if (m_pDropList && leftDown)
            m_pDropList->MoveAt(m_pDropList->mapFromGlobal(g), true);
        return;
    }
    default: break;
    }
    if (leftDown && m_model.GetCellType(curCol, curRow) == CellType::kButton &&
        (m_nDropState == DropState::kCellPressed || m_nDropState == DropState::kCellPressedOff)) {
        QRect rc;
        // A held button cell pops up when the pointer leaves it and sinks again on return.
        const bool inside = GetCellRect(curCol, curRow, rc, false) && rc.contains(p);
        m_nDropState = inside ? DropState::kCellPressed : DropState::kCellPressedOff;
        InvalidateCell(curCol, curRow);
        return;
    }
    m_ptDown.setX(0x7FFF);
    if (!leftDown || !m_bMouseSelecting)
        return;
    int hc = 0, hr = 0;
    // Still over the cell the moving corner is on, so neither the selection nor the scroll
    // position would change.
    if (CellFromPoint(p, hc, hr) && hc == m_model.MoveCol() && hr == m_model.MoveRow())
        return;
    UpdateLastVisible();
    const int fixedCols = m_model.GetFixedColumnCount(), fixedRows = m_model.GetFixedRowCount();
    int col = 0, row = 0, dummy = 0;
    // The column is probed just below the fixed rows, so it is found at whatever height the
    // pointer is. Outside the visible columns it becomes the neighbour just out of view: with 1
    // fixed column of 20 and columns 3 to 7 visible, a pointer to the right gives 8 and one over
    // the fixed column gives 2.
    if (!(CellFromPoint(QPoint(p.x(), m_model.FixedBottom() + 1), col, dummy) && col >= fixedCols &&
          col <= m_model.LastVisibleCol()))
        col = p.x() > m_model.FixedRight() ? std::min(m_model.LastVisibleCol() + 1, m_model.GetColumnCount() - 1)
                                           : std::max(fixedCols, m_model.FirstVisibleCol() - 1);
    // Rows are found the same way, probed just right of the fixed columns.
    if (!(CellFromPoint(QPoint(m_model.FixedRight() + 1, p.y()), dummy, row) && row >= fixedRows &&
          row <= m_model.LastVisibleRow()))
        row = p.y() > m_model.FixedBottom() ? std::min(m_model.LastVisibleRow() + 1, m_model.GetRowCount() - 1)
                                            : std::max(fixedRows, m_model.FirstVisibleRow() - 1);
    GridRange sel = m_model.GetSelection();
    const int mode = m_model.SelectionModeValue();
    if (col != m_model.MoveCol()) {
        // The selection always spans from the current cell to the pointer: current column 5 and
        // pointer column 3 give left 3 and right 5. In row mode the columns stay untouched.
        if (mode == SelectionMode::kBlock || mode == SelectionMode::kColumns) {
            sel.left = std::min(curCol, col);
            sel.right = std::max(curCol, col);
        }
        m_model.SetMovingCorner(col, m_model.MoveRow());
    }
    if (row != m_model.MoveRow()) {
        if (mode == SelectionMode::kBlock || mode == SelectionMode::kRows) {
            sel.top = std::min(curRow, row);
            sel.bottom = std::max(curRow, row);
        }
        m_model.SetMovingCorner(m_model.MoveCol(), row);
    }
    if (!(sel == m_model.GetSelection())) {
        // The corner is saved and put back around SetSelection, because the next move compares its
        // cell with it.
        const int mc = m_model.MoveCol(), mr = m_model.MoveRow();
        SetSelection(sel);
        m_model.SetMovingCorner(mc, mr);
        // repaint draws at once, so the new selection is on the screen before the scroll below
        // starts.
        viewport()->repaint();
    }
    // Scrolls directly instead of queuing, so the next move already works with the new visible
    // range.
    if (col < m_model.FirstVisibleCol() || col > m_model.LastVisibleCol())
        OnHScroll(ScrollCode::ThumbPosition, std::min(col, m_model.HScrollMax()));
    if (row < m_model.FirstVisibleRow() || row > m_model.LastVisibleRow())
        OnVScroll(ScrollCode::ThumbPosition, std::min(row, m_model.VScrollMax()));
}

void CGridCtrl::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        LeftButtonUp(e->position().toPoint());
}

// The entry is taken before the list is closed, since the selection lives in the list. The choice
// is reported even when no entry was selected and the text did not change.
void CGridCtrl::OnListButtonUp() {
    if (m_nDropState != DropState::kListOpen)
        return;
    m_bMouseSelecting = false;
    QString text;
    if (m_pDropList && m_pDropList->GetSelectedText(text))
        ShowListEntry(text);
    CloseDropList();
    OnCellChanged();
}

void CGridCtrl::LeftButtonUp(const QPoint& p) {
    m_bMouseSelecting = false;
    const int curCol = m_model.CurCol(), curRow = m_model.CurRow();
    switch (m_nDropState) {
    // Letting go after pressing the drop button leaves the list open, wherever the pointer is by
    // then; the next press and release choose an entry.
    case DropState::kButtonDown:
    case DropState::kButtonLeft:
        m_nDropState = DropState::kListOpen;
        InvalidateCell(curCol, curRow);
        return;
    case DropState::kListOpen: OnListButtonUp(); return;
    case DropState::kCellPressed:
    case DropState::kCellPressedOff: {
        InvalidateCell(curCol, curRow);
        // The state is reset before the signal, so a slot that opens a dialog finds the grid at
        // rest. Letting go outside the cell emits nothing.
        m_nDropState = DropState::kNone;
        QRect rc;
        if (GetCellRect(curCol, curRow, rc, false) && rc.contains(p))
            emit buttonClicked(curCol, curRow);
        break;
    }
    default: break;
    }
    m_model.SetMovingCorner(m_model.ColumnUnder(p.x(), ClientWidth()), m_model.RowUnder(p.y(), ClientHeight()));
}

void CGridCtrl::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint p = e->position().toPoint();
    const int col = m_model.CurCol(), row = m_model.CurRow();
    const int type = m_model.GetCellType(col, row);
    // Qt sends a double click in place of the second press, so on a drop button or an open list it
    // has to be served as a press, or a quick second click would be lost. It is not announced to
    // the parent.
    if ((type == CellType::kEditDrop || type == CellType::kDropList) &&
        (IsOnDropButton(col, row, p) || m_nDropState == DropState::kListOpen)) {
        LeftButtonDown(p, e->modifiers(), false);
        return;
    }
    QRect rc;
    if (type == CellType::kStepChoice && GetCellRect(col, row, rc, false) && rc.contains(p))
        StepChoice(col, row);
}

// ---------------------------------------------------------------------------
// Painting

void CGridCtrl::paintEvent(QPaintEvent* e) {
    if (!m_bPaintEnabled || !m_model.IsCreated())
        return;
    QPainter p(viewport());
    const QRect update = e->rect();
    const QPalette pal = palette();
    const int cw = ClientWidth(), ch = ClientHeight();
    UpdateLastVisible();
    const int fw = m_model.FixedRight(), fh = m_model.FixedBottom();
    const int rw = m_model.PaintedRight(cw), rh = m_model.PaintedBottom(ch);
    const QColor fixedBk = pal.color(QPalette::Button), outside = pal.color(QPalette::Button);
    const QColor fixedLine = pal.color(QPalette::WindowText);
    // The heading bands are filled first: the fixed rows across the full width, then the fixed
    // columns below them. The area past the last column and row follows.
    p.fillRect(QRect(0, 0, rw, fh), fixedBk);
    p.fillRect(QRect(0, fh, fw, rh - fh), fixedBk);
    if (rw < cw)
        p.fillRect(QRect(rw, 0, cw - rw, ch), outside);
    if (rh < ch)
        p.fillRect(QRect(0, rh, rw, ch - rh), outside);
    const bool focused = HasFocus();
    const int cols = m_model.GetColumnCount(), rows = m_model.GetRowCount();
    // One column beyond the last visible one is painted too, as part of it may show at the edge;
    // the cap keeps the index valid when the last column is already in view.
    const int lastCol = std::min(m_model.LastVisibleCol() + 1, cols - 1);
    const int lastRow = std::min(m_model.LastVisibleRow() + 1, rows - 1);
    std::vector<int> rowList, colList;
    for (int r = 0; r < m_model.GetFixedRowCount(); ++r)
        rowList.push_back(r);
    for (int r = m_model.FirstVisibleRow(); r <= lastRow; ++r)
        rowList.push_back(r);
    for (int c = 0; c < m_model.GetFixedColumnCount(); ++c)
        colList.push_back(c);
    for (int c = m_model.FirstVisibleCol(); c <= lastCol; ++c)
        colList.push_back(c);
    for (int c : colList)
        for (int r : rowList) {
            const int x = m_model.ColumnX(c), y = m_model.RowY(r);
            // A slot takes in the grid line after the cell, so a change that touches only the line
            // still repaints it.
            const QRect slot(x, y, m_model.GetColumnWidth(c) + m_model.ColLine(c + 1),
                             m_model.GetRowHeight(r) + m_model.RowLine(r + 1));
            if (slot.intersects(update))
                PaintCell(p, slot, c, r, x, y, focused);
        }
    // The focus rectangle of the current cell.
    const int cc = m_model.CurCol(), cr = m_model.CurRow();
    const int type = m_model.GetCellType(cc, cr);
    QRect cur;
    if (focused && !(type == CellType::kDropList && m_nDropState != DropState::kNone) &&
        GetCellRect(cc, cr, cur, false)) {
        // The frame leaves out the drop button.
        if (type == CellType::kEditDrop || type == CellType::kDropList)
            cur.setRight(cur.right() - m_nButtonWidth);
        p.save();
        // Keeps the frame of a partly scrolled cell from running over the headings.
        p.setClipRect(QRect(QPoint(fw + 1, fh + 1), QPoint(cw, ch)));
        QColor frame = Color(m_model.DefaultCellBk());
        if (type == CellType::kButton) {
            cur.adjust(-2, -2, 2, 2);
            frame = outside;
        }
        // A solid line goes under the dotted one, so the gaps between the dots show an even
        // colour. The rectangle is one pixel smaller each way because drawRect with a one-pixel
        // pen draws one past the width and height.
        p.setPen(frame);
        p.drawRect(cur.adjusted(0, 0, -1, -1));
        p.setPen(QPen(Color(m_model.DefaultText()), 1, Qt::DotLine));
        p.drawRect(cur.adjusted(0, 0, -1, -1));
        p.restore();
    }
    // The outer right and bottom border once the last column or row is shown.
    if (m_model.LastVisibleCol() + 1 == cols)
        p.fillRect(QRect(rw - m_model.ColLine(cols), 0, m_model.ColLine(cols), rh), fixedLine);
    if (m_model.LastVisibleRow() + 1 == rows)
        p.fillRect(QRect(0, rh - m_model.RowLine(rows), rw, m_model.RowLine(rows)), fixedLine);
}

// Paints a single slot. A merged cell is painted once for every slot it covers, each time from its
// anchor's position and clipped to the slot, so the pieces join up.
void CGridCtrl::PaintCell(QPainter& p, const QRect& slot, int col, int row, int x, int y, bool focused) {
    const bool data = m_model.IsDataCell(col, row);
    if (!data) {
        DrawCell(p, slot, col, row, x, y);
        return;
    }
    // Covered data cells are painted with their anchor's look.
    int ac = col, ar = row;
    m_model.Anchor(ac, ar);
    const int type = m_model.GetCellType(ac, ar);
    int ax = x, ay = y;
    // Steps back over each column and the line after it. With column 4 at x 200, the anchor in
    // column 2, and columns 50 wide with lines of 1, ax becomes 200 - 51 - 51 = 98.
    for (int c = col; c > ac; --c)
        ax -= m_model.GetColumnWidth(c - 1) + m_model.ColLine(c);
    for (int r = row; r > ar; --r)
        ay -= m_model.GetRowHeight(r - 1) + m_model.RowLine(r);
    const QRect cell(ax, ay, m_model.CellWidth(ac, ar) + m_model.CellRightLine(ac, ar),
                     m_model.CellHeight(ac, ar) + m_model.CellBottomLine(ac, ar));
    const QRect area = slot.intersected(QRect(QPoint(m_model.FixedRight(), m_model.FixedBottom()),
                                              QPoint(ClientWidth(), ClientHeight())));
    const bool hasButton = type == CellType::kEditDrop || type == CellType::kDropList;
    QRect fill = cell;
    if (hasButton)
        fill.setRight(fill.right() - m_nButtonWidth);
    const QPalette pal = palette();
    const bool current = ac == m_model.CurCol() && ar == m_model.CurRow();
    const GridRange& sel = m_model.GetSelection();
    // A selection of one cell does not count, as the current cell has its own look.
    const bool multi = sel.left != sel.right || sel.top != sel.bottom;
    const QString shown = GetCellText(ac, ar);
    p.save();
    p.setClipRect(area);
    QColor bk = Color(m_model.CellBkColor(ac, ar));
    QColor text = Color(m_model.CellTextColor(ac, ar));
    // The first match wins: a button bevel, then the look of the current cell, then the selection.
    // The red of column limits comes last and changes only the text colour.
    if (type == CellType::kButton) {
        QStyleOptionButton opt;
        opt.initFrom(this);
        opt.rect = cell.adjusted(0, 0, -m_model.CellRightLine(ac, ar), -m_model.CellBottomLine(ac, ar));
        opt.state = QStyle::State_Enabled | QStyle::State_Raised;
        if (current && m_nDropState == DropState::kCellPressed)
            opt.state = QStyle::State_Enabled | QStyle::State_Sunken;
        style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, this);
        // An invalid colour skips the fill below, which would otherwise cover the bevel.
        bk = QColor();
    } else if (current && type != CellType::kReadOnly) {
        // A focused choice cell is highlighted while nothing is pressed or open; in all other
        // cases the current cell takes the plain look of an editor.
        if (focused && (type == CellType::kDropList || type == CellType::kStepChoice) &&
            m_nDropState == DropState::kNone) {
            bk = pal.color(QPalette::Highlight);
            text = pal.color(QPalette::HighlightedText);
        } else {
            bk = Color(kWhite);
            text = Color(m_model.DefaultText());
            if (m_model.ShowsRed(ac, ar, shown.toStdString()))
                text = Color(kRed);
        }
    } else if (m_model.IsSelectable() && multi && sel.Contains(ac, ar)) {
        // Selected cells show what Delete would empty.
        bk = pal.color(QPalette::Highlight);
        text = pal.color(QPalette::HighlightedText);
    } else if (m_model.ColumnLimitsOn() && m_model.IsEditableInPlace(ac, ar)) {
        text = m_model.ShowsRed(ac, ar, shown.toStdString()) ? Color(kRed) : Color(m_model.DefaultText());
    }
    if (bk.isValid())
        p.fillRect(fill, bk);
    p.setPen(text);
    p.restore();
    p.save();
    // The restore above has dropped the pen, and DrawCell sets none for a data cell, so the chosen
    // text colour must be set again.
    p.setPen(text);
    DrawCell(p, area, col, row, x, y);
    p.restore();
    if (!hasButton)
        return;
    // The drop button at the cell's right edge.
    const QRect button(cell.right() - m_nButtonWidth + 1, cell.top(), m_nButtonWidth, cell.height());
    p.save();
    p.setClipRect(area);
    const bool pressed = current && m_nDropState == DropState::kButtonDown;
    const int offset = pressed ? 1 : 0;
    // The face leaves out the grid lines at the right and bottom, which are filled separately
    // below.
    const QRect face = button.adjusted(0, 0, -m_model.CellRightLine(ac, ar), -m_model.CellBottomLine(ac, ar));
    if (pressed) {
        p.fillRect(face, pal.color(QPalette::Button));
        p.setPen(pal.color(QPalette::Dark));
        p.drawRect(face.adjusted(0, 0, -1, -1));
    } else {
        qDrawShadePanel(&p, face, pal, false, 1, &pal.brush(QPalette::Button));
    }
    p.fillRect(QRect(button.left(), face.bottom() + 1, button.width(), m_model.CellBottomLine(ac, ar)),
               Color(kGridLine));
    p.fillRect(QRect(face.right() + 1, button.top(), m_model.CellRightLine(ac, ar), button.height()),
               Color(kGridLine));
    const int m = (face.left() + face.right() + 1) / 2;
    const int t = (face.top() + face.bottom() + 1) / 2 - 3;
    p.setPen(Qt::black);
    // Five rows form an arrow pointing down, 9, 7, 5, 3 and 1 pixels wide, with x2 exclusive. The
    // limits trim the rows in a narrow button, and a row with nothing left is skipped.
    for (int k = 0; k < 5; ++k) {
        const int x1 = std::max(face.left() + 2, m + k + offset - 5);
        const int x2 = std::min(m + offset - k + 4, face.right() + 1 - 3);
        if (x2 > x1)
            p.drawLine(x1, t + k + offset, x2 - 1, t + k + offset);
    }
    p.restore();
}

// Draws text and grid lines but no background, so the caller has to fill the cell first. The clip
// is what limits a merged cell to the slot being painted.
void CGridCtrl::DrawCell(QPainter& p, const QRect& clip, int col, int row, int x, int y) {
    const bool data = m_model.IsDataCell(col, row);
    const QColor line = data ? Color(kGridLine) : palette().color(QPalette::WindowText);
    // A covered cell draws its anchor from the anchor's place.
    while (col > 0 && m_model.CellWidth(col, row) == 0) {
        --col;
        x -= m_model.GetColumnWidth(col) + m_model.ColLine(col + 1);
    }
    while (row > 0 && m_model.CellHeight(col, row) == 0) {
        --row;
        y -= m_model.GetRowHeight(row) + m_model.RowLine(row + 1);
    }
    const int w = m_model.CellWidth(col, row), h = m_model.CellHeight(col, row);
    const int align = m_model.CellAlignment(col, row);
    const QString text = data ? GetCellText(col, row) : QString::fromStdString(m_model.CellText(col, row));
    const int fontHeight = m_model.FontHeight();
    p.save();
    p.setClipRect(clip);
    if (data && m_model.IsSelectable()) {
        const int type = m_model.GetCellType(col, row);
        // The drop button's width is taken off, so centred and right-aligned text does not run
        // under it.
        const int tw = w - ((type == CellType::kEditDrop || type == CellType::kDropList) ? m_nButtonWidth : 0);
        const QFontMetrics fm(m_font);
        const int width = fm.horizontalAdvance(text);
        // An align of 1 centres, 2 sets the text to the right and any other value to the left.
        // With x 10, tw 100 and a text 40 wide, tx is 40, 67 or 13.
        int tx = x + 3;
        if (align == 1)
            tx = x + (tw - width) / 2;
        else if (align == 2)
            tx = x + tw - width - 3;
        p.setFont(m_font);
        // drawText wants the baseline, so the ascent is added to the top of the vertically centred
        // line.
        p.drawText(tx, y + (h - fontHeight) / 2 + fm.ascent(), text);
    } else {
        if (!data)
            p.setPen(palette().color(QPalette::WindowText));
        const QStringList lines = text.split(QLatin1Char('\n'));
        // The lines are centred as one block: 3 lines of height 14 in a cell 60 high start 9
        // pixels down.
        const int y0 = y + (h - int(lines.size()) * fontHeight) / 2;
        for (int k = 0; k < int(lines.size()); ++k)
            DrawCellText(p, x, y0 + k * fontHeight, clip, lines[k], align, col, row);
    }
    const int rl = m_model.CellRightLine(col, row), bl = m_model.CellBottomLine(col, row);
    // The bottom line is widened by the right line's thickness, so the corner where they meet is
    // filled.
    p.fillRect(QRect(x, y + h, w + rl, bl), line);
    p.fillRect(QRect(x + w, y, rl, h), line);
    p.restore();
}
