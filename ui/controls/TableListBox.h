#pragma once
// The rows of a small read-only table (the machinery list, the construction
// constants): one list string per row with the column texts joined by line
// feeds, columns sized in character units (the font's height), aligned per
// column, silver separators and the control's own selection colours. The
// headings above it are a CListTable.

#include <QListWidget>
#include <QRect>
#include <QStringList>
#include <QVector>

class CTableListBox : public QListWidget {
    Q_OBJECT
public:
    // Column format words: single line and vertically centred, left-aligned
    // or centred; kColumnRight is the right-aligned form.
    static constexpr unsigned kColumnLeft = 36;
    static constexpr unsigned kColumnCentred = 37;
    static constexpr unsigned kColumnRight = 38;

    explicit CTableListBox(QWidget* parent);

    // Setup, in this order, before the table is created.
    int SetColumnCount(int columns);
    bool SetColumnWidths(const int* widths);      // character units; every format back to kColumnLeft
    bool SetColumnFormats(const unsigned* formats);
    CTableListBox* SetFullHeightLines();

    int columnCount() const { return m_nColumns; }
    // Width of one character unit in pixels: the absolute height of the font.
    int charUnit() const;
    // Height of one row, which is also the height of one heading row.
    int itemHeight() const;
    // Cells of a row: each starts where the one before ended, the last
    // reaches the row's right edge.
    QVector<QRect> columnRects(const QRect& row) const;
    // The texts of a row string as drawn: one part per column; when the parts
    // run out the remaining columns repeat the last. A left-aligned text gets
    // a leading space, a right-aligned one a trailing space.
    QStringList columnTexts(const QString& row) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class TableRowDelegate;
    void DrawItem(QPainter* painter, const QRect& rowRect, int row) const;
    QVector<int> separatorPositions(const QRect& row) const;

    mutable bool m_bUnitKnown = false;
    bool m_bFullHeightLines = false;
    int m_nColumns = 0;
    mutable int m_nCharUnit = 0;
    QVector<int> m_pColumnWidths;
    QVector<unsigned> m_pColumnFormats;
};
