#pragma once
// The report list of the member picker's pages: whole rows drawn by the
// control with silver grid lines and cell texts shortened with "..." to fit,
// the last row drawn selected remembered, a row selected from code as by a
// click, and a row dragged out of the list announced to the parent with the
// screen point where it was let go. Row images are the owner's (column 0's
// icon).

#include <QColor>
#include <QPoint>
#include <QTreeWidget>

#include <memory>

class QLabel;
class QFontMetrics;

class CListCtrlEx : public QTreeWidget {
    Q_OBJECT
public:
    // id: the control id the list reports in its messages.
    CListCtrlEx(QWidget* parent, int id);
    ~CListCtrlEx() override;

    // Scrolls the row fully into view and clicks it through the event queue,
    // so that the list selects it exactly as a click of the user does.
    virtual void ClickItem(int row);
    // The row drawn selected most recently, also after the selection moved
    // on and that row was drawn again unselected.
    virtual int GetLastSelectedItem() const { return m_nLastSelected; }

    // The size the list asks its layout for: the rows it shows without
    // scrolling and its columns whole. Invalid: the view's own default.
    void SetFittedSize(const QSize& size);
    QSize sizeHint() const override;

    // What a cell shows: its text, shortened with "..." when it does not fit,
    // and the alignment it is drawn with: the column's own when the text
    // fits, left when it had to be shortened.
    struct CellText {
        QString text;
        Qt::Alignment alignment;
        bool shortened = false;
    };
    CellText cellText(int row, int column) const;

    // text as it fits into width pixels with margin pixels to spare: whole
    // characters are taken off its end (one always stays) until the rest and
    // "..." fit. No length limit.
    static QString ShortenText(const QString& text, int width, int margin, const QFontMetrics& metrics,
                               bool* shortened = nullptr);

signals:
    // Sent: the list got the focus.
    void focusEntered(int control, int previous);
    // Posted: row `row` was dragged out of the list and let go at the screen
    // point `at`; list is the list's control id.
    void itemDropped(int list, int row, QPoint at);

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void beginDrag(int row, const QPoint& globalPos);
    void endDrag(const QPoint& globalPos);
    QRect cellRect(const QRect& rowRect, int column) const;

    mutable int m_nLastSelected = 0;   // written while rows are drawn
    bool m_bDragging = false;
    int m_nDragItem = -1;
    QPoint m_ptDragHotSpot{0, 0};
    QPoint m_ptDragOffset{16, 8};
    std::unique_ptr<QLabel> m_pDragImage;   // a top-level window of its own while dragging
    QColor m_clrTextBk;
    QColor m_clrBkgnd;
    int m_pressRow = -1;
    QPoint m_pressPos;
    QSize m_fitted;
};
