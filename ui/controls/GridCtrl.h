#pragma once
// The grid every table of the input, result and catalogue screens is. It
// adds to CGridWnd what the screens rely on: cell events as signals (see
// below), push-button cells, Tab from editable cell to editable cell, values
// outside the column limits in red, Delete over a selection, the painting, and
// the layout operations the screens size their grids with.

#include "ui/controls/GridWnd.h"

class CGridCtrl : public CGridWnd {
    Q_OBJECT
public:
    explicit CGridCtrl(QWidget* parent = nullptr);

    // ---- operations for the screens
    void SetCurrentCell(int col, int row);
    int GetCellType(int col, int row) const { return m_model.GetCellType(col, row); }
    void SetCellReadOnly(int col, int row);
    void SetCellEditable(int col, int row, int type);
    double GetCellDouble(int col, int row) const;
    void SelectChoice(int col, int row, int index, bool notify);
    void SetCellTextAligned(int col, int row, const QString& text, int align);
    void SetCellFormatValue(int col, int row, double value, const QString& format, int align);
    void EnableChoiceNotify(bool on) { m_bChoiceNotify = on; }
    int GetCellValueType(int cellIndex) const { return m_model.GetCellValueType(cellIndex); }
    bool ValidateCell(int col, int row, int valueType) const;

    // ---- layout
    bool SetColumnWidth(int col, int width);
    bool SetRowHeight(int row, int height);
    bool MergeCells(int col1, int row1, int col2, int row2, bool repaint);
    bool UnmergeCells(int col, int row, bool repaint);
    QSize GetExtent(int cols, int rows) const;
    // The window at its full extent with every column and row whole and no
    // scroll bar: GetExtent counts the bars a small window shows at the
    // moment it is asked, which leaves an empty band once they are gone.
    // Layouts keep the window at that size.
    QSize FitToContent();
    // The window size that shows every column and row whole with no scroll
    // bar: the rows and columns with their lines, and the frame.
    QSize FullSize() const;
    // Widens each column whose own heading (a fixed cell not merged with its
    // neighbours) is wider than the column, so no heading is cut; the widths
    // the screens give in characters assume the fixed-pitch fonts of their
    // templates. FitToContent does this first.
    void FitColumnsToHeadings();
    // The padding a cell's text keeps from the cell's left and right lines.
    static constexpr int kTextMargin = 3;
    QSize GetFittingSize(int width, int height) const;
    bool HitTest(int x, int y, int* col, int* row) const;
    bool IsColumnVisible(int col);
    bool IsRowVisible(int row);
    bool IsCellVisible(int col, int row);
    GridRange GetVisibleRange() const;
    bool CopyRowFormat(int row, int count);
    bool MoveRows(int dstRow, int srcRow, int count);
    bool InsertRows(int row, int count);
    bool DeleteRows(int row, int count);

    // ---- overrides of the base
    bool Create(const QRect& rect, QWidget* parent, int id, int cols, int rows, int fixedCols,
                int fixedRows) override;
    void StepChoice(int col, int row) override;
    void OnCellChanged() override;
    void OnCurrentCellChanged() override;
    void OnChar(int ch, Qt::KeyboardModifiers mods, const QString& text = QString()) override;
    void OnVScroll(ScrollCode code, int pos, bool fromKey = false) override;
    void OnHScroll(ScrollCode code, int pos, bool fromKey = false) override;
    void DrawCell(QPainter& painter, const QRect& clip, int col, int row, int x, int y) override;
    void OnDeleteKey() override;
    void OnListButtonUp() override;
    void OnKillFocus(QWidget* newFocus) override;
    void OnEditEnded() override;

signals:
    // The dialog that builds the grid connects these. Those marked "sent" are
    // told while the grid acts and are connected directly; those marked
    // "posted" are told after the event that caused them and are connected
    // with Qt::QueuedConnection, so a handler sees the grid settled.
    //
    // Sent: the current cell, also when the grid gets the focus.
    void cellEntered(int column, int row);
    // Sent: the cell left, also when the grid loses the focus.
    void cellLeft(int column, int row);
    // Sent before a scroll, with the rows (columns) visible until then.
    void rowsScrolling(int firstRow, int lastRow);
    void columnsScrolling(int firstColumn, int lastColumn);
    // Sent around a step of a choice cell, only with EnableChoiceNotify on.
    void choiceStepping(int column, int row);
    void choiceStepped(int column, int row);
    // Posted: a choice cell took entry `index` from 0 (-1 none).
    void choiceMade(int index, int column, int row);
    // Posted: a push-button cell was clicked (or Space pressed on it).
    void buttonClicked(int column, int row);
    // Posted: a copy of each left click, at a point of the grid's parent.
    void leftButtonPressed(QPoint at, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void PostScrollIntoView(bool onlyWithBars);
    void LeftButtonDown(const QPoint& p, Qt::KeyboardModifiers mods, bool copyToParent);
    void LeftButtonUp(const QPoint& p);
    GridFrameMetrics FrameMetrics() const;
    void PaintCell(QPainter& p, const QRect& update, int col, int row, int x, int y, bool focused);

    // Tells cellLeft for the cell last entered, once until a cell is entered
    // again: an edit ended by a command and then by the focus leaving is one
    // leaving.
    void tellCellLeft();
    void tellCellEntered();

    bool m_bChoiceNotify = false;
    bool m_bLeftTold = false;
    int m_nPrevCol = 0, m_nPrevRow = 0;
};
