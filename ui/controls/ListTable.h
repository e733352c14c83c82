#pragma once
// The heading box of a CTableListBox: a window laid around the list box that
// draws one or more rows of column headings above it, with the "^" (raised),
// "_" (lowered) and "`" (normal) marks of the screen mark-up and several
// lines per heading, kept over the list's columns also when the list shows a
// vertical scroll bar (a corner box then sits above the bar).

#include <QFont>
#include <QFrame>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QVector>

class CTableListBox;

class CListTable : public QFrame {
    Q_OBJECT
public:
    explicit CListTable(QWidget* parent = nullptr);

    // Places the table over the list box's rectangle in parentDialog, moves
    // the list below the headings and widens both by the scroll bar when the
    // list has more rows than fit. frameStyle 1: plain rectangles.
    virtual bool Create(CTableListBox* listBox, QWidget* parentDialog, int id, const int* columnWidths, int columns,
                        int headerRows, int frameStyle);
    // False for a cell outside the table or before Create.
    bool SetHeaderText(int column, int headerRow, const QString& text);

    // One piece of a heading line as it is drawn: the text between marks,
    // its font and its top-left point.
    enum class RunKind { Normal, Superscript, Subscript };
    struct HeadingRun {
        QString text;
        RunKind kind;
        QPoint topLeft;
    };
    QVector<HeadingRun> layoutHeading(const QString& text, const QRect& cell) const;
    // Width the line is centred by: the font heights times half the CP932
    // cells of its normal and raised or lowered runs, plus 3.
    int estimateLineWidth(const QString& line) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nColumns = 0;
    int m_nCharUnit = 0;
    int m_nScriptHeight = 0;
    int m_nLineHeight = 0;
    int m_nRowHeight = 0;
    QVector<int> m_pColumnWidths;
    int m_nScrollBarWidth = 0;
    QRect m_rcCorner;
    int m_nHeaderRows = 0;
    QVector<QRect> m_pHeaderCells;    // row by row
    QStringList m_pHeaderTexts;
    QFont m_dialogFont;
    QFont m_scriptFont;
    int m_nFrameStyle = 0;
    bool m_created = false;
};
