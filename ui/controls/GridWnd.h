#pragma once
// The base of the grid control: the cell operations the screens call, the
// in-place editor and the drop lists, the keyboard and the scrolling by whole
// rows and columns. The rules live in GridModel; this class is the window.
// CGridCtrl (GridCtrl.h) is the grid the screens create: it paints, takes the
// mouse and the focus and tells the dialog about cell events.

#include "ui/controls/GridModel.h"

#include <QAbstractScrollArea>
#include <QFont>

class CGridCellEdit;
class CGridDropList;
class QPainter;

class CGridWnd : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Characters the keyboard hands over as such.
    static constexpr int kCharTab = 9;
    static constexpr int kCharEnter = 13;
    static constexpr int kCharEscape = 27;
    static constexpr int kCharSpace = 32;

    explicit CGridWnd(QWidget* parent = nullptr);
    ~CGridWnd() override;

    // ---- cells
    void EnableColumnLimits(bool on) { m_model.EnableColumnLimits(on); }
    int GetColumnCount() const { return m_model.GetColumnCount(); }
    int GetRowCount() const { return m_model.GetRowCount(); }
    int GetFixedColumnCount() const { return m_model.GetFixedColumnCount(); }
    int GetFixedRowCount() const { return m_model.GetFixedRowCount(); }
    int GetRowHeight(int row) const { return m_model.GetRowHeight(row); }
    bool IsValidCell(int col, int row) const { return m_model.IsValidCell(col, row); }
    bool IsEditableInPlace(int col, int row) const { return m_model.IsEditableInPlace(col, row); }
    void GetCurrentCell(int& col, int& row) const;
    bool MoveCurrentCell(int col, int row);
    GridRange GetSelection() const { return m_model.GetSelection(); }
    // How a question names a cell: its column's headings and its row's.
    QString CellCaption(int col, int row) const;
    bool SetCellText(int col, int row, const QString& text);
    bool GetCellText(int col, int row, QString& text) const;
    QString GetCellText(int col, int row) const;
    bool SetCellFormat(int col, int row, const QString& format);
    bool SetCellValue(int col, int row, double value);
    bool SetCellTextParsed(int col, int row, const QString& text);
    bool SetCellAlignment(int col, int row, int align);
    bool SetCellType(int col, int row, int type, int list);
    int AddChoiceList(const QString& choices, int dropHeight);
    int GetChoiceIndex(int col, int row) const;
    QColor SetCellTextColor(int col, int row, const QColor& color);
    QColor SetCellBkColor(int col, int row, const QColor& color);
    bool SetColumnLimits(int col, double min, double max) { return m_model.SetColumnLimits(col, min, max); }
    std::pair<double, double> ColumnLimits(int col) const { return m_model.ColumnLimits(col); }
    bool SetAllReadOnly();

    // ---- geometry
    bool IsCellInView(int col, int row);
    bool GetCellRect(int col, int row, QRect& rect, bool withLines);
    bool CellFromPoint(const QPoint& point, int& col, int& row) const;
    bool InvalidateCell(int col, int row);

    // ---- editor, drop lists, selection
    void PlaceEditor();
    bool HasFocus() const;
    bool IsOnDropButton(int col, int row, const QPoint& point) const;
    void OpenDropList(int col, int row);
    void CloseDropList();
    void SetSelection(const GridRange& block);

    // ---- keyboard
    int FindNextCell(int col, int row, GridKey key) const { return m_model.FindNextCell(col, row, key); }
    virtual void OnChar(int ch, Qt::KeyboardModifiers mods, const QString& text = QString());
    void OnKeyDown(int key, Qt::KeyboardModifiers mods);
    void OnSysKeyDown(int key);

    // ---- overridden by CGridCtrl
    virtual void RecalcScrollBars();
    virtual bool SetRowCount(int rows);
    virtual bool CreateFromControl(QWidget* parent, int placeholderId, int cols, int rows, int fixedCols,
                                   int fixedRows);
    virtual bool Create(const QRect& rect, QWidget* parent, int id, int cols, int rows, int fixedCols, int fixedRows);
    virtual void StepChoice(int col, int row);
    virtual void OnCellChanged() {}
    // The current cell's edit has ended (see EndEdit).
    virtual void OnEditEnded() {}
    virtual void OnCurrentCellChanged();
    virtual void DrawCell(QPainter& painter, const QRect& clip, int col, int row, int x, int y);
    virtual void OnVScroll(ScrollCode code, int pos, bool fromKey = false);
    virtual void OnHScroll(ScrollCode code, int pos, bool fromKey = false);

    // ---- what the editor and the drop list hand back
    void PostGridChar(int ch, Qt::KeyboardModifiers mods);
    void PostGridKey(int key, Qt::KeyboardModifiers mods);
    void PostGridSysKey(int key);
    void OnEditorChanged(CGridCellEdit* edit);
    void OnEditorFocusIn(CGridCellEdit* edit);
    void OnEditorFocusOut(CGridCellEdit* edit, QWidget* newFocus);
    virtual void OnDeleteKey() {}
    virtual void OnListButtonUp() {}
    virtual void OnKillFocus(QWidget* newFocus);
    int ScrollBarExtent() const;
    // Ends the edit of the current cell as leaving the cell does: the editor's
    // text stored and the cell-left rules told, before the caller reads the
    // cells. Every way an edit ends (a key, a button, a click elsewhere) that
    // does not move within the grid comes here first.
    void EndEdit();

    const GridModel& Model() const { return m_model; }
    // Width in pixels of one line of a cell's text as it is drawn, its "_"
    // and "^" marks taken out and the marked characters in the small font.
    int TextLineWidth(const QString& text, int col, int row) const;
    int GetId() const { return m_nId; }

signals:
    // Posted: Enter (cancel false) or Escape (cancel true) with no cell editor
    // or drop list to take it; the dialog runs OK or Cancel.
    void commandKey(bool cancel);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

    // Draws one line of heading text with its "_" and "^" marks.
    void DrawCellText(QPainter& painter, int x, int y, const QRect& clip, const QString& text, int align, int col,
                      int row);
    // Stores a modified editor's text into the cell it left.
    void CommitEditor(int col, int row);
    void ShowListEntry(const QString& text);
    // Hides the editor; when it had the focus the grid keeps it.
    void HideEditor();
    void MoveFocusOut(bool back);
    // The current cell alone becomes the selection.
    void SelectCurrentOnly();
    QPoint ToGlobal(const QPoint& viewportPoint) const;
    int ClientWidth() const;
    int ClientHeight() const;
    QColor Color(GridColor c) const;
    static GridColor ToGridColor(const QColor& c);
    void UpdateLastVisible();

    GridModel m_model;
    CGridCellEdit* m_editLeft = nullptr;
    CGridCellEdit* m_editCenter = nullptr;
    CGridCellEdit* m_editRight = nullptr;
    CGridCellEdit* m_pEdit = nullptr;
    CGridDropList* m_pDropList = nullptr;
    int m_nDropState = DropState::kNone;
    bool m_bMouseSelecting = false;
    bool m_bPaintEnabled = true;
    bool m_bSyncingBars = false;
    bool m_bFocusFromEditor = false;
    bool m_bInternalFocus = false;
    QPoint m_ptDown;
    int m_nButtonWidth = 16;
    QFont m_font;
    QFont m_smallFont;
    int m_nId = 0;

private:
    void AfterKey(int oldCol, int oldRow, int key);
    void OnCtrlKeyDown(int key);
    void OnScrollAction(Qt::Orientation orientation, int action);
    void TakeTabPlace(QWidget* placeholder);
};
