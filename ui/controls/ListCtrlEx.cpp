/*
 * Draws the rows of a flat tree widget in place of the default item painting, and turns a press, a
 * move and a release into dragging a row out of the list. drawRow takes each text from cellText,
 * which uses ShortenText to cut it to the current header section width, so resizing a column
 * changes what is shown at the next paint. The three mouse handlers share m_pressRow, m_pressPos
 * and m_bDragging: the press notes a candidate row, a long enough move starts the drag, and the
 * release ends it and may emit itemDropped. Painting also records the last selected row.
 */
#include "ui/controls/ListCtrlEx.h"

#include "ui/controls/ControlIds.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

const QColor kGridColour(192, 192, 192);
// Each margin is twice its inset. ShortenText measures against the margin while drawRow insets the
// text on both sides, so change the two together or a text judged to fit could be cut off.
constexpr int kFirstColumnMargin = 4;      // the first column's text keeps 2 pixels each side
constexpr int kFirstColumnInset = 2;
constexpr int kCellMargin = 12;            // further columns keep 6 pixels each side
constexpr int kCellInset = 6;
constexpr int kImageSize = 16;
const QString kEllipsis = QStringLiteral("...");

// Removes the last character, a surrogate pair as one.
void dropLastCharacter(QString& text) {
    // A lone surrogate is taken off as one character, and chop leaves an empty text empty.
    int n = 1;
    if (text.size() >= 2 && text.at(text.size() - 1).isLowSurrogate() && text.at(text.size() - 2).isHighSurrogate())
        n = 2;
    text.chop(n);
}

int characterCount(const QString& text) {
    // Steps over a surrogate pair at once, so the count agrees with what dropLastCharacter
    // removes: two letters and one pair are four QChars but three characters.
    int count = 0;
    for (int i = 0; i < text.size(); ++i, ++count)
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    return count;
}

} // namespace

// Rows have to stay top-level items: drawRow and cellText use the row number as a top-level index,
// so a child item would be drawn with another row's text.
CListCtrlEx::CListCtrlEx(QWidget* parent, int id) : QTreeWidget(parent) {
    setControlId(this, id);
    // Report view, single selection, selection shown also without focus, no
    // sorting by the header, rows as a flat list.
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSortingEnabled(false);
    header()->setSectionsClickable(false);
    header()->setStretchLastSection(false);
    setDragEnabled(false);
    setIconSize(QSize(kImageSize, kImageSize));
    // m_clrTextBk fills unselected rows and m_clrBkgnd lies behind the icon. Both start as the
    // active Base colour, so a row looks the same whether or not the window is active.
    m_clrTextBk = palette().color(QPalette::Active, QPalette::Base);
    m_clrBkgnd = m_clrTextBk;
}

CListCtrlEx::~CListCtrlEx() = default;

// updateGeometry makes the layout ask sizeHint again; without it the new size would not take
// effect by itself.
void CListCtrlEx::SetFittedSize(const QSize& size) {
    m_fitted = size;
    updateGeometry();
}

QSize CListCtrlEx::sizeHint() const {
    return m_fitted.isValid() ? m_fitted : QTreeWidget::sizeHint();
}

QString CListCtrlEx::ShortenText(const QString& text, int width, int margin, const QFontMetrics& metrics,
                                 bool* shortened) {
    if (shortened)
        *shortened = false;
    // An empty text is returned as it is, however narrow the width.
    if (text.isEmpty() || metrics.horizontalAdvance(text) + margin <= width)
        return text;
    QString cut = text;
    const int ellipsis = metrics.horizontalAdvance(kEllipsis);
    // With width 50, margin 12 and an ellipsis 9 pixels wide, characters go until the rest
    // measures 29 or less. The count check stops at one character, so a very narrow column still
    // yields that character and "...", which may be wider than the column.
    while (characterCount(cut) > 1 && metrics.horizontalAdvance(cut) + ellipsis + margin > width)
        dropLastCharacter(cut);
    if (shortened)
        *shortened = true;
    return cut + kEllipsis;
}

// Takes the horizontal extent from the header, so the cell follows column resizing and horizontal
// scrolling; only top and height come from the row.
QRect CListCtrlEx::cellRect(const QRect& rowRect, int column) const {
    return QRect(header()->sectionViewportPosition(column), rowRect.top(), header()->sectionSize(column),
                 rowRect.height());
}

// A row or column out of range gives an empty text, not shortened. Works from the widget's own
// font, the one drawRow sets on the painter, so measuring and drawing agree.
CListCtrlEx::CellText CListCtrlEx::cellText(int row, int column) const {
    CellText cell;
    const QTreeWidgetItem* item = topLevelItem(row);
    if (!item || column < 0 || column >= columnCount())
        return cell;
    const QFontMetrics metrics(font());
    if (column == 0) {
        // The icon takes its 16 pixels from the text: a section of 100 leaves 84 for the label,
        // margin included.
        const int iconWidth = item->icon(0).isNull() ? 0 : kImageSize;
        cell.text = ShortenText(item->text(0), header()->sectionSize(0) - iconWidth, kFirstColumnMargin, metrics,
                                &cell.shortened);
        cell.alignment = Qt::AlignLeft;
        return cell;
    }
    cell.text = ShortenText(item->text(column), header()->sectionSize(column), kCellMargin, metrics, &cell.shortened);
    // The alignment is read from the header item, not from the row's item. With no horizontal flag
    // set there, the text goes left.
    const Qt::Alignment own = Qt::Alignment(headerItem()->textAlignment(column)) & Qt::AlignHorizontal_Mask;
    cell.alignment = cell.shortened || own == 0 ? Qt::AlignLeft : own;
    return cell;
}

void CListCtrlEx::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int row = index.row();
    const QTreeWidgetItem* item = topLevelItem(row);
    if (!item)
        return;
    painter->save();
    // Always-show-selection: the selected row keeps the active highlight
    // while the focus is elsewhere.
    const bool selected = selectionModel() && selectionModel()->isSelected(index);
    const QPalette& pal = palette();
    const QColor highlight = pal.color(QPalette::Active, QPalette::Highlight);
    const QColor textColour =
        selected ? pal.color(QPalette::Active, QPalette::HighlightedText) : pal.color(QPalette::Active, QPalette::Text);

    const QRect first = cellRect(option.rect, 0);
    const QIcon icon = item->icon(0);
    const int iconWidth = icon.isNull() ? 0 : kImageSize;
    // The highlight, the horizontal lines and the focus frame start right of the icon, so the icon
    // keeps its own background even in a selected row.
    QRect rowRect = option.rect;
    rowRect.setLeft(first.left() + iconWidth);
    painter->fillRect(rowRect, selected ? highlight : m_clrTextBk);

    if (!icon.isNull()) {
        const QRect iconRect(first.left(), first.top() + (first.height() - kImageSize) / 2, kImageSize, kImageSize);
        painter->fillRect(iconRect, m_clrBkgnd);
        icon.paint(painter, iconRect, Qt::AlignCenter, selected ? QIcon::Selected : QIcon::Normal);
    }

    painter->setFont(font());
    painter->setPen(textColour);
    const int textFlags = Qt::TextSingleLine | Qt::AlignVCenter;
    QRect label = first.adjusted(iconWidth + kFirstColumnInset, 0, -kFirstColumnInset, 0);
    painter->drawText(label, textFlags | Qt::AlignLeft, cellText(row, 0).text);

    const QPen gridPen(kGridColour, 1);
    // Column 0 was drawn above. An empty cell gets neither text nor vertical lines, so the row's
    // background runs through it unbroken.
    for (int c = 1; c < columnCount(); ++c) {
        if (header()->isSectionHidden(c) || item->text(c).isEmpty())
            continue;
        const QRect cell = cellRect(option.rect, c);
        const CellText shown = cellText(row, c);
        painter->setPen(textColour);
        painter->drawText(cell.adjusted(kCellInset, 0, -kCellInset, 0), textFlags | shown.alignment, shown.text);
        // The pen switches between text and grid colour within each cell, which is why the loop
        // sets the text colour again for the next one.
        painter->setPen(gridPen);
        painter->drawLine(cell.left(), cell.top(), cell.left(), cell.bottom());
        painter->drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
    }
    painter->setPen(gridPen);
    painter->drawLine(rowRect.left(), rowRect.top(), rowRect.right(), rowRect.top());
    painter->drawLine(rowRect.left(), rowRect.bottom(), rowRect.right(), rowRect.bottom());

    // Drawn after the grid lines so that they don't cover the focus frame.
    if (index == currentIndex() && hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rowRect;
        focus.backgroundColor = selected ? highlight : m_clrTextBk;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, this);
    }
    painter->restore();
    // This is why m_nLastSelected is mutable: drawRow is const. A row selected while out of view
    // is not recorded until it is painted.
    if (selected)
        m_nLastSelected = row;
}

// The selection has not changed yet when this returns: the two events wait in the queue until the
// event loop delivers them. A row that doesn't exist is ignored.
void CListCtrlEx::ClickItem(int row) {
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item)
        return;
    scrollToItem(item, QAbstractItemView::EnsureVisible);
    // Read after the scrolling, since the row's place in the viewport may have just changed. The
    // click lands on the row's left edge, one pixel below its top.
    const QRect rect = visualItemRect(item);
    const QPointF local(rect.left(), rect.top() + 1);
    const QPointF global = viewport()->mapToGlobal(local);
    // The event queue owns posted events and deletes them, so they must be created with new.
    QCoreApplication::postEvent(viewport(), new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                                                            Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(viewport(), new QMouseEvent(QEvent::MouseButtonRelease, local, global,
                                                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

void CListCtrlEx::focusInEvent(QFocusEvent* event) {
    QTreeWidget::focusInEvent(event);
    emit focusEntered(controlId(this), 0);
}

void CListCtrlEx::mousePressEvent(QMouseEvent* event) {
    // Cleared first, so that a press with another button or on empty space leaves no row for a
    // later move to drag.
    m_pressRow = -1;
    if (event->button() == Qt::LeftButton) {
        if (QTreeWidgetItem* item = itemAt(event->position().toPoint())) {
            m_pressRow = indexOfTopLevelItem(item);
            m_pressPos = event->position().toPoint();
        }
    }
    QTreeWidget::mousePressEvent(event);
}

void CListCtrlEx::mouseMoveEvent(QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    // The distance is horizontal plus vertical: with a start distance of 10, a move of 6 right and
    // 4 down begins the drag. The move that begins it also goes on to the block below.
    if (!m_bDragging && m_pressRow >= 0 && (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - m_pressPos).manhattanLength() >= QApplication::startDragDistance())
        beginDrag(m_pressRow, global);
    if (m_bDragging) {
        // The list's own handling would move the selection along with the
        // pointer; while a row is dragged only its image moves.
        m_pDragImage->move(global + m_ptDragOffset - m_ptDragHotSpot);
        return;
    }
    QTreeWidget::mouseMoveEvent(event);
}

void CListCtrlEx::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing another button during a drag doesn't end it. The base class gets the release in
    // either case, so that it can finish the press it was given.
    if (m_bDragging && event->button() == Qt::LeftButton)
        endDrag(event->globalPosition().toPoint());
    m_pressRow = -1;
    QTreeWidget::mouseReleaseEvent(event);
}

void CListCtrlEx::beginDrag(int row, const QPoint& globalPos) {
    m_bDragging = true;
    m_nDragItem = row;
    m_ptDragOffset = QPoint(16, 8);
    m_ptDragHotSpot = QPoint(0, 0);
    const QRect rect = visualItemRect(topLevelItem(row));
    // Has no parent, so it can leave the list's window; m_pDragImage owns it. With the offset of
    // (16, 8) and a zero hot spot, a pointer at (300, 200) puts its corner at (316, 208).
    m_pDragImage = std::make_unique<QLabel>(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    m_pDragImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pDragImage->setPixmap(viewport()->grab(rect));
    m_pDragImage->resize(rect.size());
    m_pDragImage->move(globalPos + m_ptDragOffset - m_ptDragHotSpot);
    m_pDragImage->show();
    // The button is held since the press inside the list, so every move and
    // the release come here until it is let go, wherever the pointer is.
}

void CListCtrlEx::endDrag(const QPoint& globalPos) {
    // The drag state and image are cleared before the signal, so a slot that opens a dialog or
    // changes the list doesn't find a drag still running.
    m_bDragging = false;
    m_pDragImage.reset();
    // Tests the whole widget, header and scroll bars included, not just the viewport.
    if (rect().contains(mapFromGlobal(globalPos)))
        return;   // dropped back onto the list: nothing happens
    emit itemDropped(controlId(this), m_nDragItem, globalPos);
}
