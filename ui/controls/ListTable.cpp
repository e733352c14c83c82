/*
 * Lays a framed window around a list box and paints rows of column headings in the strip it frees
 * above the list. Create must succeed first: it takes the fonts and row height, moves the list
 * down, decides on the scroll bar and computes the heading cells that painting uses. SetHeaderText
 * then fills in texts and asks for a repaint. paintEvent passes each cell's text through
 * layoutHeading, which splits it into lines and marked runs and gives each run a position. Cells
 * and texts are parallel lists, stored row by row.
 */
#include "ui/controls/ListTable.h"

#include "ui/controls/ControlIds.h"
#include "ui/controls/TableListBox.h"

#include "platform/Text.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

namespace {

// Size of the raised and lowered font relative to the dialog's font.
constexpr double kScriptScale = 0.9;
constexpr int kEstimateSlack = 3;

int cellsOf(const QString& text) {
    return halvane::text::displayWidth(text.toStdString());
}

// Splits a heading line at the marks, which are not drawn.
QVector<QPair<QString, CListTable::RunKind>> splitRuns(const QString& line) {
    // A mark holds until the next mark or the end of the line: "m^2`/s" gives "m" normal, "2"
    // raised and "/s" normal. Marks with nothing between them produce no run.
    QVector<QPair<QString, CListTable::RunKind>> runs;
    CListTable::RunKind kind = CListTable::RunKind::Normal;
    QString current;
    auto flush = [&] {
        if (!current.isEmpty())
            runs.append({current, kind});
        current.clear();
    };
    for (const QChar ch : line) {
        if (ch == QLatin1Char('`') || ch == QLatin1Char('^') || ch == QLatin1Char('_')) {
            // Must come before the kind changes, or the text collected so far would take the new
            // mark's kind.
            flush();
            kind = ch == QLatin1Char('^')   ? CListTable::RunKind::Superscript
                   : ch == QLatin1Char('_') ? CListTable::RunKind::Subscript
                                            : CListTable::RunKind::Normal;
            continue;
        }
        current.append(ch);
    }
    flush();
    return runs;
}

} // namespace

CListTable::CListTable(QWidget* parent) : QFrame(parent) {
    setWindowTitle(QStringLiteral("Table"));
}

// On bad arguments returns false before touching either window. columnWidths must hold at least
// columns values, which are copied. The list box should be a child of parentDialog, since
// stackUnder works among siblings.
bool CListTable::Create(CTableListBox* listBox, QWidget* parentDialog, int id, const int* columnWidths, int columns,
                        int headerRows, int frameStyle) {
    if (!listBox || !parentDialog || columns <= 0 || headerRows <= 0)
        return false;
    setControlId(this, id);
    m_dialogFont = parentDialog->font();
    m_nCharUnit = QFontInfo(m_dialogFont).pixelSize();
    m_nLineHeight = m_nCharUnit;
    m_scriptFont = m_dialogFont;
    // Truncated, and kept at 1 or more: a 12 pixel font gives 10.
    m_scriptFont.setPixelSize(std::max(1, static_cast<int>(m_nCharUnit * kScriptScale)));
    m_nScriptHeight = QFontInfo(m_scriptFont).pixelSize();
    m_nRowHeight = listBox->itemHeight();

    // The client edge of the window, and one more pixel right and below.
    setParent(parentDialog);
    // The sunken panel takes 2 pixels on each side. setParent hides the widget, hence the show()
    // further down.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    const QRect listRect = listBox->geometry();
    QRect tableRect = listRect.adjusted(0, 0, 1, 1);
    setGeometry(tableRect);
    show();

    const int headingHeight = headerRows * m_nRowHeight;
    QRect listArea = listRect.adjusted(0, headingHeight, 0, 0);
    listBox->setGeometry(listArea);

    // Whether the list needs its vertical scroll bar: more rows than fit.
    const int frame = 2 * listBox->frameWidth();
    // A list area 184 high with a frame of 1 and rows of 16 fits (184 - 2) / 16 = 11 rows, so a
    // 12th brings the scroll bar. The count is read here, so the list must hold its rows before
    // Create. A row height of 0 counts as no room.
    const int rowsThatFit = m_nRowHeight > 0 ? (listArea.height() - frame) / m_nRowHeight : 0;
    m_nScrollBarWidth = 0;
    m_rcCorner = QRect();
    if (listBox->count() > rowsThatFit) {
        m_nScrollBarWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, listBox);
        listArea.setWidth(listArea.width() + m_nScrollBarWidth);
        tableRect.setWidth(tableRect.width() + m_nScrollBarWidth);
        const int width = tableRect.width();
        const int edge = lineWidth();
        // Shifted left by both frame edges to reach client coordinates: for a table 318 wide and a
        // bar of 17, 299 to 317 becomes 295 to 313, the last client column.
        m_rcCorner = QRect(QPoint(width - m_nScrollBarWidth - 2, 0), QPoint(width - 1, headingHeight - 1))
                         .translated(-2 * edge, 0);
        listBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        listBox->setGeometry(listArea);
        setGeometry(tableRect);
    }

    // Widths are in units of the dialog font's pixel size. With a unit of 12, widths 5 and 8 give
    // cells from 0 to 59 and 60 to 155; the -1 is there because QRect's corners are inclusive.
    m_pColumnWidths = QVector<int>(columnWidths, columnWidths + columns);
    m_nColumns = columns;
    m_nHeaderRows = headerRows;
    m_nFrameStyle = frameStyle;
    m_pHeaderCells.clear();
    for (int r = 0; r < headerRows; ++r) {
        int left = 0;
        for (int c = 0; c < columns; ++c) {
            const int right = left + m_nCharUnit * m_pColumnWidths[c];
            m_pHeaderCells.append(QRect(QPoint(left, r * m_nRowHeight), QPoint(right - 1, (r + 1) * m_nRowHeight - 1)));
            left = right;
        }
    }
    m_pHeaderTexts = QStringList(columns * headerRows, QString());

    // Behind the list box, which covers its lower part.
    stackUnder(listBox);
    m_created = true;
    return true;
}

bool CListTable::SetHeaderText(int column, int headerRow, const QString& text) {
    if (!m_created || column < 0 || column >= m_nColumns || headerRow < 0 || headerRow >= m_nHeaderRows)
        return false;
    // The same row by row index as m_pHeaderCells; paintEvent relies on the two matching.
    m_pHeaderTexts[headerRow * m_nColumns + column] = text;
    update();
    return true;
}

int CListTable::estimateLineWidth(const QString& line) const {
    int normalCells = 0;
    int scriptCells = 0;
    for (const auto& run : splitRuns(line))
        (run.second == RunKind::Normal ? normalCells : scriptCells) += cellsOf(run.first);
    // Each cell counts as half the font height. With heights 12 and 10, three normal cells and one
    // raised give 18 + 5 + 3 = 26.
    return m_nCharUnit * normalCells / 2 + m_nScriptHeight * scriptCells / 2 + kEstimateSlack;
}

QVector<CListTable::HeadingRun> CListTable::layoutHeading(const QString& text, const QRect& cell) const {
    QVector<HeadingRun> out;
    const QStringList lines = text.split(QLatin1Char('\n'));
    // At least 1, because splitting an empty text still gives one line, so the division below
    // never divides by zero.
    const int bands = static_cast<int>(lines.size());
    const int cellHeight = cell.height();
    const int band = cellHeight / bands;
    const QFontMetrics normal(m_dialogFont);
    const QFontMetrics script(m_scriptFont);
    for (int i = 0; i < bands; ++i) {
        // The last band takes what the division left over.
        const int bandTop = cell.top() + i * band;
        // Three lines in a cell 32 high get bands of 10, 10 and 12.
        const int bandHeight = i == bands - 1 ? cellHeight - i * band : band;
        const int lineTop = bandTop + (bandHeight - m_nLineHeight) / 2;
        // Only the start comes from the estimate; the runs then advance by their measured widths.
        // A line estimated wider than the cell starts left of it.
        int x = cell.left() + (cell.width() - estimateLineWidth(lines[i])) / 2;
        for (const auto& [runText, kind] : splitRuns(lines[i])) {
            const QFontMetrics& m = kind == RunKind::Normal ? normal : script;
            // A lowered run sits with its bottom on the bottom of the line, while a raised one
            // shares its top with normal text.
            const int y = kind == RunKind::Subscript ? lineTop + m_nLineHeight - m.height() : lineTop;
            out.append({runText, kind, QPoint(x, y)});
            x += m.horizontalAdvance(runText);
        }
    }
    return out;
}

void CListTable::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!m_created)
        return;
    QPainter painter(this);
    const QRect client = contentsRect();
    // The cells and the corner box are in client coordinates, inside the frame.
    painter.translate(client.topLeft());
    painter.setFont(m_dialogFont);
    painter.setBrush(palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBackgroundMode(Qt::TransparentMode);

    if (m_nScrollBarWidth > 0)
        painter.drawRect(m_rcCorner.adjusted(-1, -1, 0, 0));
    for (int i = 0; i < m_pHeaderCells.size(); ++i) {
        const QRect cell = m_pHeaderCells[i];
        // Neighbouring frames share their edges; the first column's left
        // edge sits just outside the client area.
        const int left = cell.left() == 0 ? -1 : cell.left();
        // The rectangle is filled, so it must be drawn before its own text. A heading too long for
        // its cell is painted over by the next cell to the right.
        painter.drawRect(QRect(QPoint(left, cell.top() - 1), QPoint(cell.right() + 1, cell.bottom())));
        for (const HeadingRun& run : layoutHeading(m_pHeaderTexts[i], cell)) {
            const QFont& font = run.kind == RunKind::Normal ? m_dialogFont : m_scriptFont;
            painter.setFont(font);
            // drawText takes the baseline, while layoutHeading gives the top, so the ascent is
            // added.
            painter.drawText(run.topLeft + QPoint(0, QFontMetrics(font).ascent()), run.text);
        }
    }
    painter.setFont(m_dialogFont);
    const int w = client.width();
    const int h = client.height();
    // Closes the box with a line along the bottom and one down the right side, each one pixel
    // inside the client edge.
    painter.drawLine(0, h - 2, w - 1, h - 2);
    painter.drawLine(w - 2, 0, w - 2, h - 1);
}
