#pragma once
// The two small windows that edit inside a grid cell: the in-place editor
// (one per alignment, owned by the grid) and the drop list of a choice cell,
// a frameless tool window that never takes the focus, so that the keys stay
// with the grid and its editor.

#include "ui/controls/GridModel.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QWidget>

class CGridWnd;
class QKeyEvent;
class RefusedKeyGuard;

class CGridCellEdit : public QLineEdit {
    Q_OBJECT
public:
    CGridCellEdit(CGridWnd* grid, int align, QWidget* parent);

    void SetFormat(const QString& format);
    bool IsAcceptable(const QString& candidate) const;
    // The text with the current selection replaced by ch.
    QString ReplaceSelection(const QString& ch) const;
    // Pastes text as the clipboard would: refused whole when it does not fit
    // the format, else it replaces the selection and stays selected.
    bool PasteText(const QString& text);

    bool m_bTyped = false;
    int m_nRow = -1, m_nCol = -1;
    int m_nAlign = 0;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;

private:
    // Ctrl+V, Shift+Insert and the selection paste alike.
    void pasteFiltered(const QString& clipboardText);
    void keyPress(QKeyEvent* e);
    void TypeChar(QKeyEvent* e);
    bool takesNegatives() const;

    bool leavesCell(const QKeyEvent* e) const;
    void refuse(QChar key, bool wholeNumbers);

    CGridWnd* m_pGrid;
    GridCellFilter m_filter;
    RefusedKeyGuard* m_guard;
    bool m_bKeying = false;  // a key of the user is being served
    bool m_bClickSelected = false;  // a press selected the text; its drag and release do not move the caret
};

class CGridDropList;

class CGridDropScrollBar : public QScrollBar {
    Q_OBJECT
public:
    CGridDropScrollBar(CGridDropList* list, CGridWnd* grid);
    CGridWnd* m_pGrid;
};

class CGridDropList : public QWidget {
    Q_OBJECT
public:
    // Opens under the cell rectangle given in global coordinates.
    CGridDropList(const QFont& font, const QString& choices, CGridWnd* grid, int align, int cellType,
                  int dropHeight, const QRect& cellGlobal);

    bool SetHighlight(int index);
    int GetHighlight() const { return m_model.Highlight(); }
    bool GetSelectedText(QString& text) const;
    bool FindPrefix(QString& text, bool select);
    void EnsureHighlightVisible();
    void PageHighlight(bool down);
    QRect GetListRect() const;
    int ItemCount() const { return m_model.ItemCount(); }
    const GridDropListModel& Model() const { return m_model; }

    // The pointer as the grid reports it while its button is held, in the
    // list's own coordinates; x = -1 marks a press that chooses nothing by
    // itself (a drag from the drop button into the list).
    void PressAt(const QPoint& pos);
    void MoveAt(const QPoint& pos, bool buttonDown);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void SyncBar();

    GridDropListModel m_model;
    CGridWnd* m_pGrid;
    int m_nAlign;
    int m_nCellType;
    int m_nBarLeft;
    CGridDropScrollBar* m_pScrollBar = nullptr;
    QFont m_font;
};
