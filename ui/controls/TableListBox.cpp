/*
 * Paints a list whose rows are split into columns. The view asks the delegate for each row, and
 * the delegate hands over to DrawItem, which cuts the row's string at line feeds and sets the
 * parts into the cells from columnRects. Separators come from those same cells, drawn per row or,
 * in full-height mode, once over the whole client area by paintEvent. Column count, widths and
 * formats have to be set in that order, because each step sizes or checks its arrays by the one
 * before.
 */
#include "ui/controls/TableListBox.h"

#include <QFocusEvent>
#include <QFontInfo>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>

namespace {

const QColor kTableGridColour(192, 192, 192);
constexpr unsigned kFormatCentre = 0x1;
constexpr unsigned kFormatRight = 0x2;
constexpr int kRowPadding = 4;

// Only the two lowest bits matter: 36 has neither and gives left, 37 has bit 0 and gives centre,
// 38 has bit 1 and gives right. Centre wins if both are set.
Qt::Alignment alignmentOf(unsigned format) {
    if (format & kFormatCentre)
        return Qt::AlignHCenter;
    if (format & kFormatRight)
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

} // namespace

// Paints every row through the list box and gives all rows one height.
class TableRowDelegate : public QStyledItemDelegate {
public:
    explicit TableRowDelegate(CTableListBox* owner) : QStyledItemDelegate(owner), m_owner(owner) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The base class is not called, so its own highlight, icon and text stay out; DrawItem
        // reads the selection from the item instead of the option.
        m_owner->DrawItem(painter, option.rect, index.row());
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return QSize(m_owner->viewport()->width(), m_owner->itemHeight());
    }

private:
    CTableListBox* m_owner;
};

CTableListBox::CTableListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The view may measure one row and use it for all; this holds because itemHeight depends on
    // the font alone.
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new TableRowDelegate(this));
}

int CTableListBox::SetColumnCount(int columns) {
    const int previous = m_nColumns;
    // A negative count becomes 0. The width and format arrays keep their old size until
    // SetColumnWidths runs, so readers check the arrays' sizes as well as the count.
    m_nColumns = std::max(columns, 0);
    return previous;
}

bool CTableListBox::SetColumnWidths(const int* widths) {
    // `widths` must point to at least m_nColumns values; they are copied, so the caller's array
    // may go afterwards.
    m_pColumnWidths = QVector<int>(widths, widths + m_nColumns);
    m_pColumnFormats = QVector<unsigned>(m_nColumns, kColumnLeft);
    return true;
}

bool CTableListBox::SetColumnFormats(const unsigned* formats) {
    // With a count of 3 and no widths given yet, the array has size 0 and the call is refused.
    // `formats` must also hold m_nColumns values.
    if (m_pColumnFormats.size() != m_nColumns)
        return false;   // the widths set the column arrays up
    std::copy(formats, formats + m_nColumns, m_pColumnFormats.begin());
    viewport()->update();
    return true;
}

CTableListBox* CTableListBox::SetFullHeightLines() {
    // Moves the separators from DrawItem to paintEvent; the list itself is returned so that calls
    // can be chained.
    m_bFullHeightLines = true;
    viewport()->update();
    return this;
}

int CTableListBox::charUnit() const {
    if (!m_bUnitKnown) {
        // QFontInfo gives pixels even for a font set in points, where QFont::pixelSize would
        // return -1. The first call fixes the unit, so the font has to be set before anything asks
        // for a column position.
        m_nCharUnit = QFontInfo(font()).pixelSize();
        m_bUnitKnown = true;
    }
    return m_nCharUnit;
}

int CTableListBox::itemHeight() const {
    // A font 16 pixels high gives rows of 20.
    return fontMetrics().height() + kRowPadding;
}

QVector<QRect> CTableListBox::columnRects(const QRect& row) const {
    QVector<QRect> cells;
    int left = row.left();
    for (int c = 0; c < m_nColumns && c < m_pColumnWidths.size(); ++c) {
        const bool last = c == m_nColumns - 1;
        // QRect::right() is the last pixel inside, hence the + 1. With unit 12, widths 5, 10, 8
        // and a row 300 wide from 0, the cells run 0-60, 60-180 and 180-300; the last width is not
        // used.
        const int right = last ? row.right() + 1 : left + charUnit() * m_pColumnWidths[c];
        cells.append(QRect(left, row.top(), right - left, row.height()));
        left = right;
    }
    return cells;
}

QStringList CTableListBox::columnTexts(const QString& row) const {
    const QStringList parts = row.split(QLatin1Char('\n'));
    QStringList texts;
    for (int c = 0; c < m_nColumns; ++c) {
        // split returns at least one part, even for an empty string, so the index is valid. "A\nB"
        // in three left-aligned columns gives " A", " B", " B"; an empty part stays empty.
        QString text = parts.at(std::min<qsizetype>(c, parts.size() - 1));
        if (!text.isEmpty()) {
            const Qt::Alignment a = alignmentOf(c < m_pColumnFormats.size() ? m_pColumnFormats[c] : kColumnLeft);
            if (a == Qt::AlignLeft)
                text.prepend(QLatin1Char(' '));
            else if (a == Qt::AlignRight)
                text.append(QLatin1Char(' '));
        }
        texts.append(text);
    }
    return texts;
}

QVector<int> CTableListBox::separatorPositions(const QRect& row) const {
    QVector<int> xs;
    const QVector<QRect> cells = columnRects(row);
    // One line fewer than cells, on the last pixel of each cell but the last: cells 0-60, 60-180,
    // 180-300 give 59 and 179.
    for (int c = 0; c + 1 < cells.size(); ++c)
        xs.append(cells[c].right());
    return xs;
}

void CTableListBox::DrawItem(QPainter* painter, const QRect& rowRect, int row) const {
    const QListWidgetItem* rowItem = item(row);
    if (!rowItem)
        return;
    // The view uses one painter for all rows, so pen and font changes must not leak into the next
    // one.
    painter->save();
    const bool selected = rowItem->isSelected();
    const QPalette& pal = palette();
    QColor textColour = Qt::black;
    if (selected) {
        // The Active colours are used whether or not the list has the focus, so a selected row
        // looks the same in both cases; only the focus rectangle below differs.
        painter->fillRect(rowRect, pal.color(QPalette::Active, QPalette::Highlight));
        textColour = pal.color(QPalette::Active, QPalette::HighlightedText);
    } else {
        painter->setPen(QPen(kTableGridColour, 1));
        painter->drawLine(rowRect.topLeft(), rowRect.topRight());
        painter->drawLine(rowRect.bottomLeft(), rowRect.bottomRight());
    }
    if (selected && hasFocus() && currentRow() == row) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rowRect;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, this);
    }

    painter->setFont(font());
    painter->setPen(textColour);
    const QVector<QRect> cells = columnRects(rowRect);
    const QStringList texts = columnTexts(rowItem->text());
    for (int c = 0; c < cells.size(); ++c) {
        // value() falls back to left alignment when no format is stored for the column, where
        // plain indexing would go out of range.
        const Qt::Alignment a = alignmentOf(m_pColumnFormats.value(c, kColumnLeft));
        painter->drawText(cells[c], Qt::TextSingleLine | Qt::AlignVCenter | a, texts.value(c));
    }
    if (!m_bFullHeightLines) {
        painter->setPen(QPen(kTableGridColour, 1));
        for (int x : separatorPositions(rowRect))
            painter->drawLine(x, rowRect.top(), x, rowRect.bottom());
    }
    painter->restore();
}

void CTableListBox::paintEvent(QPaintEvent* event) {
    // Rows first: a selected row fills its whole width and would cover lines drawn before it.
    QListWidget::paintEvent(event);
    if (!m_bFullHeightLines)
        return;
    // Over the whole client height, also below the last row.
    QPainter painter(viewport());
    painter.setPen(QPen(kTableGridColour, 1));
    const QRect area = viewport()->rect();
    for (int x : separatorPositions(area))
        painter.drawLine(x, area.top(), x, area.bottom());
}

void CTableListBox::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    // DrawItem shows the focus rectangle depending on hasFocus(), so the current row has to be
    // repainted on gaining the focus, and likewise on losing it below.
    if (QListWidgetItem* current = currentItem())
        viewport()->update(visualItemRect(current));
}

void CTableListBox::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    if (QListWidgetItem* current = currentItem())
        viewport()->update(visualItemRect(current));
}
