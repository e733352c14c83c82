/*
 * Connects a GridModel to Qt: scroll bars, in-place editors, drop lists, keys and the drawing of
 * cell text. The model works out targets, ranges and texts; the window applies them, repaints, and
 * lays one of three editors, chosen by alignment, over the current cell. Typed text lives in that
 * editor until it is stored, so a change of cell has to commit before PlaceEditor loads the next
 * text. m_bSyncingBars and m_bInternalFocus mark scroll bar and focus changes the grid makes
 * itself, so that they are not handled as the user's. m_nDropState tells the key and focus
 * handlers what a drop list is doing.
 */
#include "ui/controls/GridWnd.h"

#include "ui/controls/ControlIds.h"
#include "ui/controls/GridCellEdit.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QScrollBar>
#include <QPointer>
#include <QStyle>

#include <algorithm>

// Actions without a counterpart become EndScroll, which OnScrollAction ignores.
static ScrollCode ScrollCodeOf(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: return ScrollCode::LineDown;
    case QAbstractSlider::SliderSingleStepSub: return ScrollCode::LineUp;
    case QAbstractSlider::SliderPageStepAdd: return ScrollCode::PageDown;
    case QAbstractSlider::SliderPageStepSub: return ScrollCode::PageUp;
    case QAbstractSlider::SliderToMinimum: return ScrollCode::Top;
    case QAbstractSlider::SliderToMaximum: return ScrollCode::Bottom;
    case QAbstractSlider::SliderMove: return ScrollCode::ThumbTrack;
    default: return ScrollCode::EndScroll;
    }
}

CGridWnd::CGridWnd(QWidget* parent) : QAbstractScrollArea(parent) {
    m_nButtonWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Tab reaches the grid; a click gives it the focus only through its own
    // press handling, so that a click beside the editor leaves the editor
    // with the focus and its selection.
    setFocusPolicy(Qt::TabFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Qt does not clear the background before painting with this set, so the painting has to cover
    // the whole viewport.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    // One editor for each alignment: left, centre, right. m_pEdit points at the one in use, and
    // code that compares it must expect it to change in PlaceEditor.
    m_editLeft = new CGridCellEdit(this, 0, viewport());
    m_editCenter = new CGridCellEdit(this, 1, viewport());
    m_editRight = new CGridCellEdit(this, 2, viewport());
    m_pEdit = m_editLeft;
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this](int action) { OnScrollAction(Qt::Vertical, action); });
    connect(horizontalScrollBar(), &QAbstractSlider::actionTriggered, this,
            [this](int action) { OnScrollAction(Qt::Horizontal, action); });
    // A position set from outside (not through an action) scrolls as a thumb.
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, this, [this](int v) {
        // Both tests are needed: the flag skips changes made by the grid, and the comparison skips
        // a bar that merely caught up with the model.
        if (!m_bSyncingBars && v != m_model.FirstVisibleRow())
            OnVScroll(ScrollCode::ThumbPosition, v);
    });
    connect(horizontalScrollBar(), &QAbstractSlider::valueChanged, this, [this](int v) {
        if (!m_bSyncingBars && v != m_model.FirstVisibleCol())
            OnHScroll(ScrollCode::ThumbPosition, v);
    });
}

CGridWnd::~CGridWnd() {
    delete m_pDropList;
}

int CGridWnd::ScrollBarExtent() const {
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

// Red is in bits 16 to 23, green in 8 to 15, blue in 0 to 7: 0xFF8000 gives 255, 128, 0.
QColor CGridWnd::Color(GridColor c) const {
    return QColor(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF));
}

GridColor CGridWnd::ToGridColor(const QColor& c) {
    return GridRgb(c.red(), c.green(), c.blue());
}

int CGridWnd::ClientWidth() const {
    return viewport()->width();
}

int CGridWnd::ClientHeight() const {
    return viewport()->height();
}

QPoint CGridWnd::ToGlobal(const QPoint& p) const {
    return viewport()->mapToGlobal(p);
}

// The last visible row and column depend on the viewport's size, which the model is told only
// here. Code that asks the model what is in view calls this first.
void CGridWnd::UpdateLastVisible() {
    m_model.UpdateLastVisible(ClientWidth(), ClientHeight());
}

// ---------------------------------------------------------------------------
// Creation

bool CGridWnd::Create(const QRect& rect, QWidget* parent, int id, int cols, int rows, int fixedCols, int fixedRows) {
    if (parent && parentWidget() != parent)
        setParent(parent);
    m_font = parent ? parent->font() : font();
    m_smallFont = m_font;
    // A font set in points reports -1 as its pixel size, hence the two branches. The small font is
    // nine tenths of the grid's: 20 pixels give 18, and the max keeps a tiny font from reaching 0.
    if (m_font.pixelSize() > 0)
        m_smallFont.setPixelSize(std::max(1, m_font.pixelSize() * 9 / 10));
    else
        m_smallFont.setPointSizeF(m_font.pointSizeF() * 9 / 10);
    setFont(m_font);
    const QPalette pal = palette();
    m_model.SetDefaultColors(ToGridColor(pal.color(QPalette::Text)), ToGridColor(pal.color(QPalette::Base)),
                             ToGridColor(pal.color(QPalette::Button)));
    // Id and geometry are set only after the model accepts the counts; on failure the new parent
    // and the font remain.
    if (!m_model.Create(cols, rows, fixedCols, fixedRows, QFontMetrics(m_font).height()))
        return false;
    m_nId = id;
    setControlId(this, id);
    setGeometry(rect);
    for (CGridCellEdit* e : {m_editLeft, m_editCenter, m_editRight})
        e->setFont(m_font);
    m_pEdit = m_editLeft;
    // -1 marks the editor as not placed yet. showEvent looks for it to place the editor on the
    // first showing.
    m_pEdit->m_nCol = m_pEdit->m_nRow = -1;
    RecalcScrollBars();
    return true;
}

// Puts the grid in the place of an existing widget, taking over its geometry, name, size rules,
// layout slot, stacking and Tab place. The placeholder is deleted at the end, so pointers to it
// are invalid after success; when creation fails it is left standing.
bool CGridWnd::CreateFromControl(QWidget* parent, int placeholderId, int cols, int rows, int fixedCols,
                                 int fixedRows) {
    if (!parent)
        return false;
    QWidget* placeholder = nullptr;
    // The search covers nested children and takes the first match, so the placeholder's own
    // parent, which becomes the grid's, need not be the parent passed in.
    for (QWidget* w : parent->findChildren<QWidget*>())
        if (controlId(w) == placeholderId) {
            placeholder = w;
            break;
        }
    if (!placeholder)
        return false;
    QWidget* holder = placeholder->parentWidget();
    // A sunken frame on the placeholder is the static edge the grid keeps.
    const auto* frame = qobject_cast<const QFrame*>(placeholder);
    const bool staticEdge = frame && frame->frameShadow() == QFrame::Sunken && frame->frameShape() != QFrame::NoFrame;
    if (!Create(placeholder->geometry(), holder, placeholderId, cols, rows, fixedCols, fixedRows))
        return false;
    setObjectName(placeholder->objectName());
    setFrameShape(QFrame::Box);
    setFrameShadow(staticEdge ? QFrame::Sunken : QFrame::Plain);
    setLineWidth(1);
    setWindowTitle(staticEdge ? QStringLiteral("Grid") : QString());
    setProperty("staticEdge", staticEdge);
    setSizePolicy(placeholder->sizePolicy());
    setMinimumSize(placeholder->minimumSize());
    if (holder && holder->layout())
        delete holder->layout()->replaceWidget(placeholder, this); // the layout hands back the old item
    // Stacking and Tab place are read from the placeholder, so both steps must come before its
    // deletion.
    stackUnder(placeholder);
    TakeTabPlace(placeholder);
    delete placeholder;
    return true;
}

// The placeholder's place in the dialog's Tab order becomes the grid's: after
// the nearest control before it that Tab reaches.
void CGridWnd::TakeTabPlace(QWidget* placeholder) {
    QWidget* prev = placeholder->previousInFocusChain();
    // The chain is a ring through the window; the walk ends there.
    for (int i = 0; prev && prev != placeholder && !prev->isWindow() && i < 10000; ++i) {
        // The grid's own children, such as the editors, are skipped, or the grid would be ordered
        // after a part of itself.
        if ((prev->focusPolicy() & Qt::TabFocus) && prev != this && !isAncestorOf(prev)) {
            QWidget::setTabOrder(prev, this);
            return;
        }
        prev = prev->previousInFocusChain();
    }
    // With no Tab stop before the placeholder the grid is put ahead of the first one after it.
    QWidget* next = placeholder->nextInFocusChain();
    for (int i = 0; next && next != placeholder && !next->isWindow() && i < 10000; ++i) {
        if ((next->focusPolicy() & Qt::TabFocus) && next != this && !isAncestorOf(next)) {
            QWidget::setTabOrder(this, next);
            return;
        }
        next = next->nextInFocusChain();
    }
}

void CGridWnd::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    if (m_model.IsCreated())
        RecalcScrollBars();
}

void CGridWnd::showEvent(QShowEvent* e) {
    QAbstractScrollArea::showEvent(e);
    // The first showing places the editor on the current cell.
    if (m_model.IsCreated() && m_pEdit->m_nCol < 0)
        OnCurrentCellChanged();
}

// Settles which bars are shown, then their ranges and positions, then the editor's place. Changing
// a bar can resize the viewport and call this again through resizeEvent; m_bSyncingBars stops
// that, and also keeps the valueChanged handlers from scrolling.
void CGridWnd::RecalcScrollBars() {
    if (!m_model.IsCreated() || m_bSyncingBars)
        return;
    m_bSyncingBars = true;
    const int bars = m_model.DecideScrollBars(width(), height());
    // 0 asks for the horizontal bar alone, 1 for the vertical alone, 3 for both; other results
    // show none.
    const bool h = bars == 0 || bars == 3, v = bars == 1 || bars == 3;
    setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int frame = 2 * frameWidth();
    // Worked out from the outer size rather than read from the viewport, so it holds whether or
    // not the new bars are laid out yet. A width of 300 with a frame of 1 and a bar of 16 leaves
    // 282.
    const int clientW = width() - frame - (v ? ScrollBarExtent() : 0);
    const int clientH = height() - frame - (h ? ScrollBarExtent() : 0);
    m_model.SetScrollRanges(clientW, clientH);
    horizontalScrollBar()->setRange(m_model.HScrollMin(), m_model.HScrollMax());
    horizontalScrollBar()->setValue(m_model.FirstVisibleCol());
    verticalScrollBar()->setRange(m_model.VScrollMin(), m_model.VScrollMax());
    verticalScrollBar()->setValue(m_model.FirstVisibleRow());
    m_model.UpdateLastVisible(clientW, clientH);
    m_bSyncingBars = false;
    if (m_pEdit->m_nCol >= 0)
        PlaceEditor();
    viewport()->update();
}

bool CGridWnd::SetRowCount(int rows) {
    if (!m_model.SetRowCount(rows))
        return false;
    RecalcScrollBars();
    viewport()->update();
    return true;
}

// ---------------------------------------------------------------------------
// Cells

void CGridWnd::GetCurrentCell(int& col, int& row) const {
    col = m_model.CurCol();
    row = m_model.CurRow();
}

bool CGridWnd::MoveCurrentCell(int col, int row) {
    if (!m_model.MoveCurrentCell(col, row))
        return false;
    OnCurrentCellChanged();
    return true;
}

// Writes the model and, for the current cell, the editor, so the two agree. QLineEdit's setText
// also clears the modified flag, so a later CommitEditor does not store the text again.
bool CGridWnd::SetCellText(int col, int row, const QString& text) {
    if (!m_model.SetCellText(col, row, text.toStdString()))
        return false;
    if (col == m_model.CurCol() && row == m_model.CurRow() && m_pEdit) {
        m_pEdit->setText(text);
        m_pEdit->selectAll();
    }
    InvalidateCell(col, row);
    return true;
}

// For a current cell that the editor stands on, the editor's text is returned, including typing
// not committed yet. Other cells come from the model.
bool CGridWnd::GetCellText(int col, int row, QString& text) const {
    if (!m_model.IsValidCell(col, row))
        return false;
    if (col == m_model.CurCol() && row == m_model.CurRow() && m_model.IsEditableInPlace(col, row) &&
        m_pEdit->m_nCol == col && m_pEdit->m_nRow == row)
        text = m_pEdit->text();
    else
        text = QString::fromStdString(m_model.CellText(col, row));
    return true;
}

QString CGridWnd::GetCellText(int col, int row) const {
    QString t;
    GetCellText(col, row, t);
    return t;
}

// The editor holds its own copy of the format for filtering input and has to be told of a change.
bool CGridWnd::SetCellFormat(int col, int row, const QString& format) {
    if (!m_model.SetCellFormat(col, row, format.toStdString()))
        return false;
    if (col == m_model.CurCol() && row == m_model.CurRow())
        m_pEdit->SetFormat(format);
    return true;
}

bool CGridWnd::SetCellValue(int col, int row, double value) {
    if (!m_model.SetCellValue(col, row, value))
        return false;
    // The model has formatted the value by now; sending its text through SetCellText brings the
    // editor and the picture up to date.
    return SetCellText(col, row, QString::fromStdString(m_model.CellText(col, row)));
}

bool CGridWnd::SetCellTextParsed(int col, int row, const QString& text) {
    if (!m_model.SetCellTextParsed(col, row, text.toStdString()))
        return false;
    return SetCellText(col, row, QString::fromStdString(m_model.CellText(col, row)));
}

bool CGridWnd::SetCellAlignment(int col, int row, int align) {
    if (!m_model.SetCellAlignment(col, row, align))
        return false;
    if (col == m_model.CurCol() && row == m_model.CurRow()) {
        // Another alignment means another editor. Clearing the editor's cell makes PlaceEditor
        // choose and load afresh rather than only move it.
        m_pEdit->m_nCol = m_pEdit->m_nRow = -1;
        PlaceEditor();
    }
    return true;
}

bool CGridWnd::SetCellType(int col, int row, int type, int list) {
    if (!m_model.SetCellType(col, row, type, list))
        return false;
    InvalidateCell(col, row);
    return true;
}

int CGridWnd::AddChoiceList(const QString& choices, int dropHeight) {
    return m_model.AddChoiceList(choices.toStdString(), dropHeight);
}

// While the grid has the focus the index follows the text in the editor, so a choice not yet
// stored is counted.
int CGridWnd::GetChoiceIndex(int col, int row) const {
    QString text = QString::fromStdString(m_model.CellText(col, row));
    if (col == m_model.CurCol() && row == m_model.CurRow() && m_model.IsEditableInPlace(col, row) && HasFocus())
        text = m_pEdit->text();
    return m_model.GetChoiceIndex(col, row, text.toStdString());
}

// Returns the colour replaced, or an invalid QColor when there is no such cell.
QColor CGridWnd::SetCellTextColor(int col, int row, const QColor& color) {
    if (!m_model.IsValidCell(col, row))
        return QColor();
    const QColor old = Color(m_model.SetCellTextColor(col, row, ToGridColor(color)));
    InvalidateCell(col, row);
    return old;
}

QColor CGridWnd::SetCellBkColor(int col, int row, const QColor& color) {
    if (!m_model.IsValidCell(col, row))
        return QColor();
    const QColor old = Color(m_model.SetCellBkColor(col, row, ToGridColor(color)));
    InvalidateCell(col, row);
    return old;
}

bool CGridWnd::SetAllReadOnly() {
    m_model.SetAllReadOnly();
    setFocusPolicy(Qt::NoFocus); // out of the dialog's Tab order
    viewport()->update();
    return true;
}

// ---------------------------------------------------------------------------
// Geometry

bool CGridWnd::IsCellInView(int col, int row) {
    UpdateLastVisible();
    return m_model.IsCellInView(col, row);
}

bool CGridWnd::GetCellRect(int col, int row, QRect& rect, bool withLines) {
    UpdateLastVisible();
    GridPixelRect rc;
    if (!m_model.GetCellRect(col, row, rc, withLines))
        return false;
    // The model's right and bottom lie one past the cell, while QRect's corner points are
    // inclusive. Left 10 and right 30 give 10 to 29, a width of 20.
    rect = QRect(QPoint(rc.left, rc.top), QPoint(rc.right - 1, rc.bottom - 1));
    return true;
}

bool CGridWnd::CellFromPoint(const QPoint& point, int& col, int& row) const {
    return m_model.CellFromPoint(point.x(), point.y(), col, row);
}

bool CGridWnd::InvalidateCell(int col, int row) {
    if (!m_model.IsValidCell(col, row) || m_model.IsCovered(col, row))
        return false;
    // The whole picture is cheap to repaint; one cell would need the same
    // sums the painting does.
    viewport()->update();
    return true;
}

void CGridWnd::scrollContentsBy(int, int) {
    // Scrolling is by whole rows and columns, done in OnVScroll/OnHScroll.
}

// When Qt emits actionTriggered the slider position has moved but the value has not. The position
// serves as the request, and overwriting it afterwards decides the value the bar takes.
void CGridWnd::OnScrollAction(Qt::Orientation orientation, int action) {
    const ScrollCode code = ScrollCodeOf(action);
    if (code == ScrollCode::EndScroll)
        return;
    QScrollBar* bar = orientation == Qt::Vertical ? verticalScrollBar() : horizontalScrollBar();
    if (orientation == Qt::Vertical)
        OnVScroll(code, bar->sliderPosition());
    else
        OnHScroll(code, bar->sliderPosition());
    // The grid decides where the scroll ends; the bar follows it.
    m_bSyncingBars = true;
    bar->setSliderPosition(orientation == Qt::Vertical ? m_model.FirstVisibleRow() : m_model.FirstVisibleCol());
    m_bSyncingBars = false;
}

// The model turns the code and position into the first row to show; nothing happens if it is
// already first. The editor is hidden before the move and placed again after it, unless fromKey
// says that the caller will do so.
void CGridWnd::OnVScroll(ScrollCode code, int pos, bool fromKey) {
    if (!m_model.IsCreated())
        return;
    UpdateLastVisible();
    const int target = m_model.VScrollTarget(code, pos, ClientHeight());
    if (target == m_model.FirstVisibleRow())
        return;
    if (m_pEdit->isVisible())
        HideEditor();
    m_model.SetFirstVisible(m_model.FirstVisibleCol(), target);
    // setValue emits valueChanged; the flag keeps that from starting another scroll.
    m_bSyncingBars = true;
    verticalScrollBar()->setValue(target);
    m_bSyncingBars = false;
    UpdateLastVisible();
    viewport()->update();
    if (!fromKey)
        PlaceEditor();
}

// The same steps as OnVScroll with columns and the client width; a change to one usually belongs
// in the other.
void CGridWnd::OnHScroll(ScrollCode code, int pos, bool fromKey) {
    if (!m_model.IsCreated())
        return;
    UpdateLastVisible();
    const int target = m_model.HScrollTarget(code, pos, ClientWidth());
    if (target == m_model.FirstVisibleCol())
        return;
    if (m_pEdit->isVisible())
        HideEditor();
    m_model.SetFirstVisible(target, m_model.FirstVisibleRow());
    m_bSyncingBars = true;
    horizontalScrollBar()->setValue(target);
    m_bSyncingBars = false;
    UpdateLastVisible();
    viewport()->update();
    if (!fromKey)
        PlaceEditor();
}

// ---------------------------------------------------------------------------
// Editor and drop lists

bool CGridWnd::HasFocus() const {
    // The focus counts as the grid's when the grid or a child such as an editor holds it. A grid
    // that is not selectable reports none.
    if (!m_model.IsSelectable())
        return false;
    const QWidget* f = QApplication::focusWidget();
    return f && (f == this || isAncestorOf(f));
}

void CGridWnd::HideEditor() {
    if (m_pEdit->hasFocus()) {
        // Hiding a focused child would hand the focus to the next control.
        m_bInternalFocus = true;
        setFocus(Qt::OtherFocusReason);
        m_bInternalFocus = false;
    }
    m_pEdit->hide();
}

// Brings the editor into line with the current cell: hidden if the cell cannot be edited or is out
// of view, otherwise loaded, positioned and, if the grid has the focus, shown and focused.
void CGridWnd::PlaceEditor() {
    if (!m_model.IsCreated())
        return;
    const bool focused = HasFocus();
    const int col = m_model.CurCol(), row = m_model.CurRow();
    if (!m_model.IsEditableInPlace(col, row)) {
        HideEditor();
        // The cell is recorded even though nothing is shown, so showEvent does not take the editor
        // for unplaced.
        m_pEdit->m_nCol = col;
        m_pEdit->m_nRow = row;
        return;
    }
    // Scrolled out of view the editor keeps its text and cell, so typing survives until the cell
    // returns. An editor not placed yet goes on, to be loaded for the first time.
    if (!IsCellInView(col, row) && m_pEdit->m_nCol >= 0) {
        HideEditor();
        return;
    }
    const int align = m_model.CellAlignment(col, row);
    const GridPixelRect rc = m_model.EditorRect(align, m_model.GetCellType(col, row), m_nButtonWidth);
    CGridCellEdit* chosen = align == 1 ? m_editCenter : align == 2 ? m_editRight : m_editLeft;
    // The text is loaded only when the editor or the cell changes. A plain move, as after a
    // resize, must not overwrite what the user has typed.
    if (chosen != m_pEdit || m_pEdit->m_nCol != col || m_pEdit->m_nRow != row) {
        const bool hadFocus = m_pEdit->hasFocus();
        if (chosen != m_pEdit) {
            m_pEdit->clear();
            if (hadFocus) {
                m_bInternalFocus = true;
                setFocus(Qt::OtherFocusReason);
                m_bInternalFocus = false;
            }
            m_pEdit->hide();
            // Stops the editor being left from passing for one that still stands on a cell.
            m_pEdit->m_nCol = m_pEdit->m_nRow = -1;
        }
        m_pEdit = chosen;
        m_pEdit->SetFormat(QString::fromStdString(m_model.CellFormat(col, row)));
        m_pEdit->setText(QString::fromStdString(m_model.CellText(col, row)));
        m_pEdit->selectAll();
    }
    m_pEdit->setGeometry(QRect(QPoint(rc.left, rc.top), QPoint(rc.right - 1, rc.bottom - 1)));
    m_pEdit->m_nCol = col;
    m_pEdit->m_nRow = row;
    if (focused) {
        m_pEdit->show();
        if (!m_pEdit->hasFocus()) {
            m_bInternalFocus = true;
            m_pEdit->setFocus(Qt::OtherFocusReason);
            m_bInternalFocus = false;
        }
    }
}

// Builds a name for a cell from its headings: the distinct texts of its column's fixed rows, then
// the first non-empty text of its row's fixed columns in brackets. Headings "Load", "Load" and "X"
// with row heading "3" give "Load X（3）".
QString CGridWnd::CellCaption(int col, int row) const {
    if (col < 0 || row < 0 || col >= m_model.GetColumnCount() || row >= m_model.GetRowCount())
        return {};
    QStringList column;
    for (int r = 0; r < m_model.GetFixedRowCount(); ++r) {
        const QString heading = QString::fromStdString(m_model.CellText(col, r)).simplified();
        if (!heading.isEmpty() && !column.contains(heading))
            column << heading;
    }
    QString rowHeading;
    for (int c = 0; c < m_model.GetFixedColumnCount() && rowHeading.isEmpty(); ++c)
        rowHeading = QString::fromStdString(m_model.CellText(c, row)).simplified();
    QString caption = column.join(QLatin1Char(' '));
    if (!rowHeading.isEmpty())
        caption += QStringLiteral("（%1）").arg(rowHeading);
    return caption;
}

// Does nothing unless the user changed the text. Storing goes through the parser, so "7" in a
// "5.2f" cell is stored as "7.00".
void CGridWnd::CommitEditor(int col, int row) {
    if (!m_model.IsEditableInPlace(col, row) || !m_pEdit->isModified())
        return;
    const QString text = m_pEdit->text();
    m_pEdit->setModified(false);
    if (m_model.SetCellTextParsed(col, row, text.toStdString()))
        InvalidateCell(col, row);
}

bool CGridWnd::IsOnDropButton(int col, int row, const QPoint& p) const {
    return m_model.IsOnDropButton(col, row, p.x(), p.y(), m_nButtonWidth);
}

// Opens nothing when the cell has no choices or no rectangle, so callers check m_pDropList
// afterwards. Setting m_nDropState is also theirs, as CloseDropList resets it in here.
void CGridWnd::OpenDropList(int col, int row) {
    const int list = m_model.CellList(col, row);
    const std::string* choices = m_model.CellChoices(col, row);
    if (!choices)
        return;
    QRect rc;
    if (!GetCellRect(col, row, rc, false))
        return;
    CloseDropList();
    const QRect global(ToGlobal(rc.topLeft()), rc.size());
    m_pDropList = new CGridDropList(m_font, QString::fromStdString(*choices), this, m_model.CellAlignment(col, row),
                                    m_model.GetCellType(col, row), m_model.ListDropHeight(list), global);
    const bool editable = m_model.IsEditableInPlace(col, row);
    QString text = editable ? m_pEdit->text() : QString::fromStdString(m_model.CellText(col, row));
    // Highlights the first entry that begins with the cell's text. In an edit-drop cell the full
    // entry also goes into the editor, so "ab" becomes "Abc" if that entry comes first.
    if (m_pDropList->FindPrefix(text, true) && m_model.GetCellType(col, row) == CellType::kEditDrop) {
        m_pEdit->setText(text);
        m_pEdit->selectAll();
    }
}

void CGridWnd::CloseDropList() {
    if (!m_pDropList)
        return;
    CGridDropList* list = m_pDropList;
    // The member is cleared before the list is hidden, so code that runs because of the hiding
    // finds no list. deleteLater keeps the object alive if the call comes from one of its own
    // handlers.
    m_pDropList = nullptr;
    list->hide();
    list->deleteLater();
    m_nDropState = DropState::kNone;
}

// In an edit-drop cell the entry goes only into the editor and is stored later. setText clears the
// modified flag, so it is set again, or CommitEditor would pass the entry over. Other cells store
// it at once.
void CGridWnd::ShowListEntry(const QString& text) {
    const int col = m_model.CurCol(), row = m_model.CurRow();
    if (m_model.GetCellType(col, row) == CellType::kEditDrop) {
        m_pEdit->setText(text);
        m_pEdit->selectAll();
        m_pEdit->setModified(true);
        return;
    }
    SetCellText(col, row, text);
}

void CGridWnd::SetSelection(const GridRange& block) {
    m_model.SetSelection(block);
    viewport()->update();
}

void CGridWnd::SelectCurrentOnly() {
    const int c = m_model.CurCol(), r = m_model.CurRow();
    m_model.SetSelectionMode(SelectionMode::kBlock);
    // The order is first and last column, then first and last row.
    m_model.SetSelection({c, c, r, r});
}

void CGridWnd::StepChoice(int col, int row) {
    const auto next = m_model.StepChoiceText(col, row, GetCellText(col, row).toStdString());
    if (!next)
        return;
    SetCellText(col, row, QString::fromStdString(*next));
    OnCellChanged();
}

void CGridWnd::OnCurrentCellChanged() {
    PlaceEditor();
}

void CGridWnd::OnEditorChanged(CGridCellEdit* edit) {
    // The editors not in use also change, for instance when PlaceEditor clears one; only the
    // active one matters.
    if (edit != m_pEdit)
        return;
    // Only typing moves the open list. Texts set by the grid, such as an entry just picked, must
    // not, or picking would clear its own highlight. m_bTyped is reset each time so that it covers
    // one change.
    if (m_nDropState == DropState::kListOpen && m_pDropList && m_pEdit->m_bTyped) {
        QString text = m_pEdit->text();
        m_pDropList->FindPrefix(text, false);
        m_pDropList->SetHighlight(-1);
    }
    m_pEdit->m_bTyped = false;
}

void CGridWnd::OnEditorFocusIn(CGridCellEdit*) {
    InvalidateCell(m_model.CurCol(), m_model.CurRow());
}

// Sorts out why the editor lost the focus. Changes made by the grid are ignored, a move to the
// grid itself is only noted, and otherwise the drop state decides between closing the list,
// resetting the state and committing the text.
void CGridWnd::OnEditorFocusOut(CGridCellEdit* edit, QWidget* newFocus) {
    if (m_bInternalFocus)
        return;
    edit->hide();
    InvalidateCell(m_model.CurCol(), m_model.CurRow());
    if (newFocus == this) {
        m_bFocusFromEditor = true;
        return;
    }
    // These comparisons rely on the order of the DropState values; a new state has to be put in
    // with care.
    if (m_nDropState >= DropState::kButtonDown && m_nDropState <= DropState::kButtonLeft) {
        CloseDropList();
        OnCellChanged();
    } else if (m_nDropState >= DropState::kCellPressed) {
        m_nDropState = DropState::kNone;
    } else {
        CommitEditor(m_model.CurCol(), m_model.CurRow());
    }
    // Leaving for another control of the window (a button pressed, however
    // briefly): its command may read the cells at once, so the cell-left
    // rules run now, not after the event.
    if (newFocus && newFocus->window() == window() && !isAncestorOf(newFocus))
        OnEditEnded();
    // The target may be destroyed before the queued call runs. QPointer turns null in that case,
    // where a plain pointer would dangle.
    QPointer<QWidget> target(newFocus);
    QMetaObject::invokeMethod(this, [this, target] { OnKillFocus(target); }, Qt::QueuedConnection);
}

void CGridWnd::OnKillFocus(QWidget*) {}

void CGridWnd::EndEdit() {
    if (!m_model.IsCreated())
        return;
    const int col = m_model.CurCol(), row = m_model.CurRow();
    // Commits only if the editor stands on the current cell, since its text would otherwise land
    // in the wrong one.
    if (m_pEdit && m_pEdit->m_nCol == col && m_pEdit->m_nRow == row)
        CommitEditor(col, row);
    OnEditEnded();
}

// ---------------------------------------------------------------------------
// Keyboard

bool CGridWnd::event(QEvent* e) {
    // QWidget uses Tab to change the focus before keyPressEvent sees it, so both Tab keys are
    // taken out here.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    return QAbstractScrollArea::event(e);
}

void CGridWnd::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    const Qt::KeyboardModifiers mods = e->modifiers();
    switch (key) {
    case Qt::Key_Tab: OnChar(kCharTab, mods); return;
    // Qt reports Shift+Tab as a key of its own. Adding the modifier lets OnChar tell the direction
    // from Shift alone.
    case Qt::Key_Backtab: OnChar(kCharTab, mods | Qt::ShiftModifier); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: OnChar(kCharEnter, mods); return;
    case Qt::Key_Escape: OnChar(kCharEscape, mods); return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (mods & Qt::AltModifier) {
            OnSysKeyDown(key);
            return;
        }
        OnKeyDown(key, mods);
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: OnKeyDown(key, mods); return;
    default: break;
    }
    // Printable text goes to OnChar; combinations with Ctrl or Alt are left to the base class, so
    // shortcuts are not typed into a cell.
    if (!e->text().isEmpty() && !(mods & (Qt::ControlModifier | Qt::AltModifier)) && e->text()[0].isPrint()) {
        OnChar(e->text()[0].unicode(), mods, e->text());
        return;
    }
    QAbstractScrollArea::keyPressEvent(e);
}

// Runs OnChar from the event loop, after the handler that posted it has finished. With the grid as
// context object, Qt drops the call if the grid is destroyed first.
void CGridWnd::PostGridChar(int ch, Qt::KeyboardModifiers mods) {
    QMetaObject::invokeMethod(this, [this, ch, mods] { OnChar(ch, mods); }, Qt::QueuedConnection);
}

void CGridWnd::PostGridKey(int key, Qt::KeyboardModifiers mods) {
    QMetaObject::invokeMethod(this, [this, key, mods] { OnKeyDown(key, mods); }, Qt::QueuedConnection);
}

void CGridWnd::PostGridSysKey(int key) {
    QMetaObject::invokeMethod(this, [this, key] { OnSysKeyDown(key); }, Qt::QueuedConnection);
}

void CGridWnd::MoveFocusOut(bool back) {
    // From the grid itself, so that the editor (a child) is not the start.
    m_bInternalFocus = true;
    setFocus(Qt::OtherFocusReason);
    m_bInternalFocus = false;
    focusNextPrevChild(!back);
}

// Tab closes an open list, commits and leaves the grid. Enter and Escape close an open list, or
// else go out as commandKey. Any other character scrolls the current cell into view and is passed
// on to its editor.
void CGridWnd::OnChar(int ch, Qt::KeyboardModifiers mods, const QString& text) {
    const int col = m_model.CurCol(), row = m_model.CurRow();
    if (ch == kCharTab) {
        if (m_nDropState == DropState::kListOpen) {
            CloseDropList();
            OnCellChanged();
        } else if (m_nDropState == DropState::kCellPressedOff) {
            m_nDropState = DropState::kNone;
        }
        if (m_pEdit->isModified() && m_model.IsEditableInPlace(col, row)) {
            CommitEditor(col, row);
            m_pEdit->selectAll();
        }
        MoveFocusOut(mods & Qt::ShiftModifier);
        return;
    }
    if (ch == kCharEnter || ch == kCharEscape) {
        if (m_nDropState == DropState::kListOpen) {
            CloseDropList();
            // In an edit-drop cell the chosen text is so far only in the editor and is stored now,
            // for Enter and Escape alike. Other types stored it when the entry was shown.
            if (m_model.GetCellType(col, row) == CellType::kEditDrop)
                SetCellText(col, row, m_pEdit->text());
            else
                InvalidateCell(col, row);
            OnCellChanged();
            return;
        }
        if (m_nDropState == DropState::kCellPressedOff) {
            m_nDropState = DropState::kNone;
            return;
        }
        // The argument is true for Escape and false for Enter.
        emit commandKey(ch != kCharEnter);
        return;
    }
    // Any other character: the current cell comes into view and its editor
    // takes the character.
    m_bPaintEnabled = false;
    UpdateLastVisible();
    // Scrolling with fromKey set leaves the editor alone, so it is placed once, below, after both
    // directions are settled.
    if (col < m_model.FirstVisibleCol() || col > m_model.LastVisibleCol())
        OnHScroll(ScrollCode::ThumbPosition, std::min(col, m_model.HScrollMax()), true);
    if (row < m_model.FirstVisibleRow() || row > m_model.LastVisibleRow())
        OnVScroll(ScrollCode::ThumbPosition, std::min(row, m_model.VScrollMax()), true);
    m_bPaintEnabled = true;
    viewport()->update();
    if (!m_model.IsEditableInPlace(col, row))
        return;
    PlaceEditor();
    const QString typed = text.isEmpty() ? QString(QChar(ch)) : text;
    // Qt's key codes for letters are the capitals, so "a" (0x61) is sent as 0x41. Characters
    // beyond ASCII go with key 0 and are carried by their text.
    const int key = ch < 0x80 ? QChar(ch).toUpper().unicode() : 0;
    QKeyEvent* ev = new QKeyEvent(QEvent::KeyPress, key, mods & Qt::ShiftModifier, typed);
    // The event queue takes ownership of the event and deletes it after delivery.
    QCoreApplication::postEvent(m_pEdit, ev);
}

// Brings the window up to date after a key, given the cell that was current before it. If the cell
// did not change, an editor that should be showing is placed again.
void CGridWnd::AfterKey(int oldCol, int oldRow, int key) {
    const int col = m_model.CurCol(), row = m_model.CurRow();
    UpdateLastVisible();
    viewport()->update();
    if (col == oldCol && row == oldRow) {
        if (IsCellInView(col, row) && !m_pEdit->isVisible() && m_model.IsEditableInPlace(col, row))
            PlaceEditor();
        return;
    }
    // The model has moved on, but the editor still holds the old cell's text. It must be stored
    // before OnCurrentCellChanged loads the new one.
    if (m_model.IsEditableInPlace(oldCol, oldRow) && m_pEdit->m_nCol == oldCol && m_pEdit->m_nRow == oldRow)
        CommitEditor(oldCol, oldRow);
    InvalidateCell(oldCol, oldRow);
    OnCurrentCellChanged();
    if (key == Qt::Key_Right && m_model.IsEditableInPlace(col, row)) {
        // The whole text selected with the caret at its start, so a text
        // wider than the cell shows its beginning.
        const int len = int(m_pEdit->text().size());
        m_pEdit->setCursorPosition(len);
        m_pEdit->cursorBackward(true, len);
    }
}

void CGridWnd::OnKeyDown(int key, Qt::KeyboardModifiers mods) {
    if (m_bMouseSelecting || !m_model.IsCreated())
        return;
    // An open list takes the plain keys, so Ctrl or Shift must not turn them into grid movements.
    if (m_nDropState == DropState::kListOpen)
        mods = Qt::NoModifier;
    const int oldCol = m_model.CurCol(), oldRow = m_model.CurRow();
    const bool ctrl = mods & Qt::ControlModifier, shift = mods & Qt::ShiftModifier;
    if (ctrl && !shift) {
        OnCtrlKeyDown(key);
        AfterKey(oldCol, oldRow, key);
        return;
    }
    if (shift) {
        AfterKey(oldCol, oldRow, key);
        return;
    }
    const int type = m_model.GetCellType(oldCol, oldRow);
    if (m_nDropState == DropState::kListOpen && m_pDropList) {
        switch (key) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            m_pDropList->PageHighlight(key == Qt::Key_PageDown);
            QString text;
            if (m_pDropList->GetSelectedText(text))
                ShowListEntry(text);
            return;
        }
        case Qt::Key_End:
        case Qt::Key_Home:
            // An editable cell leaves the list handling here and goes on to the movement below.
            if (type == CellType::kEditDrop)
                break;
            if (m_pDropList->SetHighlight(key == Qt::Key_End ? m_pDropList->ItemCount() - 1 : 0)) {
                QString text;
                if (m_pDropList->GetSelectedText(text))
                    ShowListEntry(text);
            }
            m_pDropList->EnsureHighlightVisible();
            return;
        case Qt::Key_Up:
        case Qt::Key_Down: {
            // Without a highlight the arrows start from the entry matching the cell's text, or
            // from the first entry when none matches.
            if (m_pDropList->GetHighlight() < 0) {
                QString text = GetCellText(oldCol, oldRow);
                if (!m_pDropList->FindPrefix(text, true)) {
                    m_pDropList->SetHighlight(0);
                    m_pDropList->GetSelectedText(text);
                }
                ShowListEntry(text);
            } else {
                const int next = m_pDropList->GetHighlight() + (key == Qt::Key_Up ? -1 : 1);
                QString text;
                // The lower bound is tested here because SetHighlight takes -1 as a request to
                // clear. At the bottom end SetHighlight itself refuses, so the highlight stays.
                if (next >= 0 && m_pDropList->SetHighlight(next) && m_pDropList->GetSelectedText(text))
                    ShowListEntry(text);
            }
            m_pDropList->EnsureHighlightVisible();
            return;
        }
        default: break;
        }
    }
    int col = oldCol, row = oldRow;
    bool moved = false;
    switch (key) {
    case Qt::Key_PageUp: moved = m_model.PageUpTarget(ClientHeight(), row); break;
    case Qt::Key_PageDown: moved = m_model.PageDownTarget(ClientHeight(), row); break;
    case Qt::Key_End: moved = m_model.EndTarget(col); break;
    case Qt::Key_Home: moved = m_model.HomeTarget(col); break;
    case Qt::Key_Up: m_model.ArrowTarget(GridKey::Up, col, row); moved = true; break;
    case Qt::Key_Down: m_model.ArrowTarget(GridKey::Down, col, row); moved = true; break;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const QWidget* f = QApplication::focusWidget();
        // With the focus on the grid rather than the editor, the arrow belongs to the text and is
        // passed to the editor instead of changing the cell.
        if ((f == this || f == viewport()) && m_model.IsEditableInPlace(oldCol, oldRow)) {
            QCoreApplication::postEvent(m_pEdit, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
            break;
        }
        if (m_nDropState == DropState::kListOpen) {
            CloseDropList();
            OnCellChanged();
        } else if (m_nDropState == DropState::kCellPressedOff) {
            m_nDropState = DropState::kNone;
        }
        m_model.ArrowTarget(key == Qt::Key_Left ? GridKey::Left : GridKey::Right, col, row);
        moved = true;
        break;
    }
    default: return;
    }
    // Only a successful move reduces the selection to the new cell; AfterKey runs either way, as
    // it may have to show the editor again.
    if (moved && m_model.MoveCurrentCell(col, row))
        SelectCurrentOnly();
    AfterKey(oldCol, oldRow, key);
}

// Targets along one axis fill only col or row; the other keeps its current value. AfterKey is left
// to OnKeyDown.
void CGridWnd::OnCtrlKeyDown(int key) {
    int col = m_model.CurCol(), row = m_model.CurRow();
    bool moved = false;
    switch (key) {
    case Qt::Key_PageUp: moved = m_model.CtrlPageUpTarget(ClientWidth(), col); break;
    case Qt::Key_PageDown: moved = m_model.CtrlPageDownTarget(ClientWidth(), col); break;
    case Qt::Key_End: moved = m_model.CtrlEndTarget(col, row); break;
    case Qt::Key_Home: moved = m_model.CtrlHomeTarget(col, row); break;
    case Qt::Key_Left: moved = m_model.HomeTarget(col); break;
    case Qt::Key_Right: moved = m_model.EndTarget(col); break;
    case Qt::Key_Up: moved = m_model.CtrlUpTarget(row); break;
    case Qt::Key_Down: moved = m_model.CtrlDownTarget(row); break;
    default: return;
    }
    if (moved && m_model.MoveCurrentCell(col, row))
        SelectCurrentOnly();
}

void CGridWnd::OnSysKeyDown(int key) {
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return;
    const int col = m_model.CurCol(), row = m_model.CurRow();
    if (!IsCellInView(col, row))
        return;
    const int type = m_model.GetCellType(col, row);
    if (type != CellType::kEditDrop && type != CellType::kDropList)
        return;
    // The key toggles the list. OpenDropList may open nothing, so the state changes only when a
    // list exists. Other states are left alone.
    if (m_nDropState == DropState::kNone) {
        OpenDropList(col, row);
        if (m_pDropList)
            m_nDropState = DropState::kListOpen;
    } else if (m_nDropState == DropState::kListOpen) {
        CloseDropList();
        OnCellChanged();
    }
    if (type == CellType::kDropList)
        InvalidateCell(col, row);
}

// ---------------------------------------------------------------------------
// Painting helpers

void CGridWnd::DrawCell(QPainter&, const QRect&, int, int, int, int) {}

// Must follow the same marking rules as DrawCellText, which centres and right-aligns by this
// width. In "m^2" the m counts in the grid font, the 2 in the small one, and the mark takes no
// room.
int CGridWnd::TextLineWidth(const QString& text, int col, int row) const {
    const QFontMetrics fm(m_font), sm(m_smallFont);
    if ((m_model.CellFlags(col, row) & 2) != 0)
        return fm.horizontalAdvance(text);
    // Plain parts in the grid font, marked characters in the small one.
    int width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if ((c == u'_' || c == u'^') && i + 1 < text.size()) {
            width += sm.horizontalAdvance(text[i + 1]);
            ++i;
        } else if (c != u'_' && c != u'^') {
            width += fm.horizontalAdvance(c);
        }
    }
    return width;
}

void CGridWnd::DrawCellText(QPainter& p, int x, int y, const QRect& clip, const QString& text, int align, int col,
                            int row) {
    const QFontMetrics fm(m_font), sm(m_smallFont);
    const bool plain = (m_model.CellFlags(col, row) & 2) != 0;
    const int width = TextLineWidth(text, col, row);
    const int w = m_model.CellWidth(col, row);
    // Left and right alignment keep 3 pixels from the edge. With x 100, cell width 80 and text
    // width 20 the text starts at 103, centred at 130, right-aligned at 157.
    int cx = x + 3;
    if (align == 1)
        cx = x + (w - width) / 2;
    else if (align == 2)
        cx = x + w - width - 3;
    p.save();
    p.setClipRect(clip);
    p.setFont(m_font);
    const int baseline = y + fm.ascent();
    if (plain) {
        p.drawText(cx, baseline, text);
        p.restore();
        return;
    }
    QString run;
    // Draws the plain characters gathered so far and moves cx past them. It has to run before each
    // marked character and once after the loop, or text would be misplaced or lost.
    auto flush = [&] {
        if (run.isEmpty())
            return;
        p.setFont(m_font);
        p.drawText(cx, baseline, run);
        cx += fm.horizontalAdvance(run);
        run.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'_' && c != u'^') {
            run += c;
            continue;
        }
        flush();
        if (i + 1 >= text.size())
            break; // a mark at the end has no character to draw
        // Takes the character after the mark and steps over it, so that it is not drawn again as
        // plain text.
        const QChar marked = text[++i];
        p.setFont(m_smallFont);
        // A subscript drops below the line's base, a superscript rises to
        // the line's top.
        const int by = c == u'_' ? baseline + fm.descent() / 2 + 1 : baseline - fm.ascent() / 3;
        p.drawText(cx, by, QString(marked));
        cx += sm.horizontalAdvance(marked);
    }
    flush();
    p.restore();
}
