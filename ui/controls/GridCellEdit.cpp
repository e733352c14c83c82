#include "ui/controls/GridCellEdit.h"

#include "ui/controls/GridWnd.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/TextEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QValidator>

// ---------------------------------------------------------------------------
// In-place editor

namespace {

// Every change of a text cell passes here, typed keys and input-method
// commits alike: what its record cannot store whole is refused. A text that
// already passes the limit (put there by the program) may still shrink.
class CellTextValidator : public QValidator {
public:
    explicit CellTextValidator(CGridCellEdit* edit) : QValidator(edit), m_edit(edit) {}
    State validate(QString& input, int&) const override {
        if (m_edit->IsAcceptable(input))
            return Acceptable;
        const int now = cp932Length(m_edit->text());
        const int next = cp932Length(input);
        return next >= 0 && now >= 0 && next < now ? Acceptable : Invalid;
    }

private:
    CGridCellEdit* m_edit;
};

} // namespace

CGridCellEdit::CGridCellEdit(CGridWnd* grid, int align, QWidget* parent)
    : QLineEdit(parent), m_nAlign(align), m_pGrid(grid),
      m_guard(new RefusedKeyGuard(
          this, [this] { return m_pGrid->CellCaption(m_nCol, m_nRow); },
          [this] {
              // The cell's own colours are painted by the grid; the editor
              // over it turns pale yellow while marked.
              QPalette p = palette();
              p.setColor(QPalette::Base, m_guard->IsMarked() ? QColor(255, 244, 190)
                                                             : QApplication::palette(this).color(QPalette::Base));
              setPalette(p);
          })) {
    setFrame(false);
    // Reached by the grid only, never by Tab from the dialog.
    setFocusPolicy(Qt::ClickFocus);
    setAlignment(align == 1 ? Qt::AlignHCenter : align == 2 ? Qt::AlignRight : Qt::AlignLeft);
    setTextMargins(0, 0, 0, 0);
    setContextMenuPolicy(Qt::NoContextMenu); // its paste would pass the filter by
    setAcceptDrops(false);                    // so would a drop
    hide();
    connect(this, &QLineEdit::textChanged, this, [this] {
        // The grid put another cell's text here: nothing of it was refused.
        if (!m_bKeying)
            m_guard->Clear();
        m_pGrid->OnEditorChanged(this);
    });
}

void CGridCellEdit::refuse(QChar key, bool wholeNumbers) {
    AnswerRefusedKey(this, key, wholeNumbers, takesNegatives());
    m_guard->Mark(key, RefusalOfKey(key, wholeNumbers, takesNegatives()));
}

// The keys that end the edit of the cell and store its text.
bool CGridCellEdit::leavesCell(const QKeyEvent* e) const {
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right: return ctrl;
    default: return false;
    }
}

void CGridCellEdit::SetFormat(const QString& format) {
    m_filter.SetFormat(format.toStdString());
    // An input method would bypass the number filter; text cells take one.
    setAttribute(Qt::WA_InputMethodEnabled, m_filter.ValueType() == 's');
    setMaxLength(m_filter.MaxLength() > 0 ? m_filter.MaxLength() : 32767);
    // A text cell's width counts CP932 bytes, which the validator holds;
    // the editor's own limit counts characters and stays above it.
    if (m_filter.ValueType() == 's' && m_filter.MaxLength() > 0) {
        if (!validator())
            setValidator(new CellTextValidator(this));
    } else if (const QValidator* v = validator()) {
        setValidator(nullptr);
        delete v;
    }
}

bool CGridCellEdit::IsAcceptable(const QString& candidate) const {
    return m_filter.IsAcceptable(candidate.toStdString());
}

QString CGridCellEdit::ReplaceSelection(const QString& ch) const {
    QString t = text();
    if (hasSelectedText())
        return t.replace(selectionStart(), selectedText().size(), ch);
    return t.insert(cursorPosition(), ch);
}

// A "+" format takes no minus sign.
bool CGridCellEdit::takesNegatives() const {
    return m_filter.Format().empty() || m_filter.Format()[0] != '+';
}

bool CGridCellEdit::PasteText(const QString& pasted) {
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    if (!IsAcceptable(ReplaceSelection(pasted)))
        return false;
    const QString candidate = ReplaceSelection(pasted);
    setText(candidate);
    setSelection(start, int(pasted.size()));
    setModified(true);
    return true;
}

bool CGridCellEdit::event(QEvent* e) {
    // Tab and Shift+Tab belong to the grid, not to the dialog's focus chain.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    return QLineEdit::event(e);
}

void CGridCellEdit::keyPressEvent(QKeyEvent* e) {
    if (leavesCell(e) && !m_guard->Confirm())
        return;
    m_bKeying = true;
    keyPress(e);
    m_bKeying = false;
    if (m_guard->IsMarked() && text().isEmpty())
        m_guard->Clear();
}

void CGridCellEdit::pasteFiltered(const QString& raw) {
    // Blanks around a copied number are no part of it.
    const QString pasted = m_filter.ValueType() == 's' ? raw : raw.trimmed();
    if (pasted.isEmpty() || PasteText(pasted))
        return;
    if (m_filter.ValueType() != 's')
        AnswerRefusedInput(this, RefusalOfText(pasted, m_filter.ValueType() == 'd', takesNegatives()));
    else if (cp932Length(ReplaceSelection(pasted)) > m_filter.MaxLength())
        SayTextTooLong(m_filter.MaxLength());  // refused whole, never stored cut
    else
        QApplication::beep();  // a character CP932 cannot hold
}

void CGridCellEdit::inputMethodEvent(QInputMethodEvent* e) {
    // The validator refuses a commit that does not fit; one too long is said.
    const QString before = text();
    const QString commit = e->commitString();
    const QString candidate = ReplaceSelection(commit);
    QLineEdit::inputMethodEvent(e);
    if (m_filter.ValueType() == 's' && !commit.isEmpty() && text() == before &&
        cp932Length(candidate) > m_filter.MaxLength())
        SayTextTooLong(m_filter.MaxLength());
}

void CGridCellEdit::keyPress(QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = e->modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool shift = mods & Qt::ShiftModifier;
    const bool alt = mods & Qt::AltModifier;
    const int key = e->key();
    if (!e->text().isEmpty())
        m_bTyped = true;
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (ctrl)
            return; // the grid does nothing with Ctrl+Tab either
        m_pGrid->PostGridChar(CGridWnd::kCharTab, key == Qt::Key_Backtab ? (mods | Qt::ShiftModifier) : mods);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: m_pGrid->PostGridChar(CGridWnd::kCharEnter, mods); return;
    case Qt::Key_Escape: m_pGrid->PostGridChar(CGridWnd::kCharEscape, mods); return;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (ctrl) {
            m_pGrid->OnKeyDown(key, mods);
            return;
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        if (ctrl) {
            m_pGrid->OnKeyDown(key, mods);
            return;
        }
        if (shift)
            break;
        const int pos = cursorPosition(), selStart = selectionStart(), selLen = int(selectedText().size());
        QLineEdit::keyPressEvent(e);
        // At the end of the text in that direction the key moves the cell.
        const bool still =
            pos == cursorPosition() && selStart == selectionStart() && selLen == int(selectedText().size());
        if (still && m_guard->Confirm())
            m_pGrid->PostGridKey(key, mods);
        return;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (alt) {
            m_pGrid->PostGridSysKey(key);
            return;
        }
        m_pGrid->PostGridKey(key, mods);
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: m_pGrid->PostGridKey(key, mods); return;
    case Qt::Key_Delete:
        // The grid looks at the key first: a selection of several cells is
        // emptied before the editor deletes its own selected text.
        m_pGrid->OnDeleteKey();
        break;
    default: break;
    }
    if (e->matches(QKeySequence::Paste)) {
        pasteFiltered(QApplication::clipboard()->text());
        return;
    }
    if ((ctrl || alt) && !FieldTakesModifiedKey(e)) {
        e->ignore();
        return;
    }
    if (ctrl || alt || e->text().isEmpty() || key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const bool afresh = m_guard->StartsAfresh();
    const QString before = text();
    if (m_filter.ValueType() != 's' && e->text().size() == 1 && NumberFieldKey(e->text()[0]) != e->text()[0]) {
        QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, e->modifiers(), QString(NumberFieldKey(e->text()[0])));
        TypeChar(&point);
    } else {
        TypeChar(e);
    }
    if (afresh && text() != before)
        m_guard->Clear();
}

void CGridCellEdit::TypeChar(QKeyEvent* e) {
    const QString typed = e->text();
    const char ch = typed.size() == 1 && typed[0].unicode() < 0x80 ? char(typed[0].unicode()) : '\0';
    if (m_filter.ValueType() == 's') {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const bool wholeNumbers = m_filter.ValueType() == 'd';
    const QChar key = typed.isEmpty() ? QChar() : typed[0];
    if (ch == '\0') {
        refuse(key, wholeNumbers); // no such character belongs in a number
        return;
    }
    if (ch == '-') {
        const int start = hasSelectedText() ? selectionStart() : cursorPosition();
        const int end = start + int(selectedText().size());
        const auto r = m_filter.TypeMinus(text().toStdString(), start, end);
        if (!r) {
            refuse(key, wholeNumbers);
            return;
        }
        if (r->insertAsTyped) {
            QLineEdit::keyPressEvent(e);
            return;
        }
        setText(QString::fromStdString(r->text));
        setModified(true);
        setCursorPosition(r->caret);
        return;
    }
    // The editor's length limit is the format's width.
    const bool full = !hasSelectedText() && text().size() >= maxLength();
    if (full || !m_filter.AcceptsChar(ch, ReplaceSelection(typed).toStdString())) {
        refuse(key, wholeNumbers);
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void CGridCellEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    raise();
    show();
    m_pGrid->OnEditorFocusIn(this);
}

// A click into the cell enters it as the keys do: the whole text selected,
// so that "99" typed over 7.00 reads 99. Once the text has been edited, a
// click places the caret as usual.
void CGridCellEdit::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || isModified()) {
        QLineEdit::mousePressEvent(e);
        return;
    }
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    selectAll();
    m_bClickSelected = true;
    e->accept();
}

void CGridCellEdit::mouseMoveEvent(QMouseEvent* e) {
    if (m_bClickSelected)
        return;
    QLineEdit::mouseMoveEvent(e);
}

void CGridCellEdit::mouseReleaseEvent(QMouseEvent* e) {
    if (QString pasted; IsSelectionPaste(e, pasted)) {
        pasteFiltered(pasted);
        e->accept();
        return;
    }
    if (m_bClickSelected) {
        m_bClickSelected = false;
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void CGridCellEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (m_guard->Asking())
        return;  // the question's box has the focus; the edit goes on after it
    // A press elsewhere asks first when a key was refused; the cell takes
    // the text only once the engineer says so.
    if (e->reason() == Qt::MouseFocusReason && m_guard->IsMarked()) {
        m_guard->HoldLeave([this] { m_pGrid->OnEditorFocusOut(this, QApplication::focusWidget()); });
        return;
    }
    m_pGrid->OnEditorFocusOut(this, QApplication::focusWidget());
}

// ---------------------------------------------------------------------------
// Drop list

CGridDropScrollBar::CGridDropScrollBar(CGridDropList* list, CGridWnd* grid)
    : QScrollBar(Qt::Vertical, list), m_pGrid(grid) {
    setFocusPolicy(Qt::NoFocus);
}

CGridDropList::CGridDropList(const QFont& font, const QString& choices, CGridWnd* grid, int align, int cellType,
                             int dropHeight, const QRect& cellGlobal)
    // A tool-tip kind of window: on top, and never activated, so the
    // dialog keeps the focus and the keys stay with the grid. It belongs to
    // the grid's dialog: a window of no parent counts as outside a modal
    // dialog, which then takes the list's clicks away and covers it.
    : QWidget(grid->window(), Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      m_model(choices.toStdString(), QFontMetrics(font).height(), dropHeight), m_pGrid(grid), m_nAlign(align),
      m_nCellType(cellType), m_font(font) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setGeometry(cellGlobal.left(), cellGlobal.bottom() + 1 + 3, cellGlobal.width(), m_model.WindowHeight());
    const int barWidth = m_pGrid->ScrollBarExtent();
    m_nBarLeft = width() - 1 + 1;
    if (m_model.HasScrollBar()) {
        m_pScrollBar = new CGridDropScrollBar(this, grid);
        m_nBarLeft = width() - 1 - barWidth;
        m_pScrollBar->setGeometry(m_nBarLeft, 1, barWidth, height() - 2);
        m_pScrollBar->setRange(0, m_model.ItemCount() - m_model.VisibleItems());
        m_pScrollBar->setPageStep(m_model.VisibleItems());
        m_pScrollBar->setValue(0);
        connect(m_pScrollBar, &QScrollBar::valueChanged, this, [this](int v) {
            if (v == m_model.ScrollPos())
                return;
            m_model.Scroll(ScrollCode::ThumbPosition, v);
            update();
        });
    }
    show();
}

void CGridDropList::SyncBar() {
    if (m_pScrollBar && m_pScrollBar->value() != m_model.ScrollPos())
        m_pScrollBar->setValue(m_model.ScrollPos());
    update();
}

bool CGridDropList::SetHighlight(int index) {
    if (!m_model.SetHighlight(index))
        return false;
    update();
    return true;
}

bool CGridDropList::GetSelectedText(QString& text) const {
    std::string t;
    if (!m_model.GetSelectedText(t))
        return false;
    text = QString::fromStdString(t);
    return true;
}

bool CGridDropList::FindPrefix(QString& text, bool select) {
    std::string t = text.toStdString();
    const bool found = m_model.FindPrefix(t, select);
    text = QString::fromStdString(t);
    SyncBar();
    return found;
}

void CGridDropList::EnsureHighlightVisible() {
    m_model.EnsureHighlightVisible();
    SyncBar();
}

void CGridDropList::PageHighlight(bool down) {
    m_model.Scroll(down ? ScrollCode::PageDown : ScrollCode::PageUp, 0x7FFF);
    SyncBar();
}

QRect CGridDropList::GetListRect() const {
    return QRect(QPoint(1, 1), QPoint(std::min(m_nBarLeft, width() - 1) - 1, height() - 2));
}

void CGridDropList::PressAt(const QPoint& pos) {
    if (pos.x() >= m_nBarLeft)
        return;
    if (pos.x() != -1)
        m_model.SetPressed(m_model.ItemAt(pos.y() - 1));
    MoveAt(pos, true);
}

void CGridDropList::MoveAt(const QPoint& pos, bool buttonDown) {
    if (pos.x() >= m_nBarLeft)
        return;
    const QRect list = GetListRect();
    if (m_pScrollBar && buttonDown) {
        if (pos.y() < list.top())
            m_model.Scroll(ScrollCode::LineUp, 0);
        else if (pos.y() > list.bottom())
            m_model.Scroll(ScrollCode::LineDown, 0);
    }
    if (buttonDown && !list.contains(QPoint(std::max(pos.x(), list.left()), pos.y()))) {
        m_model.SetHighlight(-1);
    } else {
        const int i = m_model.ItemAt(pos.y() - 1);
        if (i >= 0 && i != m_model.Highlight())
            m_model.SetHighlight(i);
    }
    SyncBar();
}

void CGridDropList::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette pal = m_pGrid->palette();
    p.fillRect(rect(), pal.color(QPalette::Base));
    p.setPen(pal.color(QPalette::WindowText));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setFont(m_font);
    const QFontMetrics fm(m_font);
    const QRect list = GetListRect();
    const int bar = m_pGrid->ScrollBarExtent();
    for (int i = m_model.ScrollPos(), k = 0; i < m_model.ItemCount() && k < m_model.VisibleItems(); ++i, ++k) {
        const QString text = QString::fromStdString(m_model.Item(i));
        const int y = 1 + k * m_model.ItemHeight();
        const int w = fm.horizontalAdvance(text);
        int x = 3;
        if (m_nAlign == 1)
            x = (list.left() + list.right() - w - bar) / 2;
        else if (m_nAlign == 2)
            x = list.right() - w - bar - 2;
        const QRect row(list.left(), y, list.width(), m_model.ItemHeight());
        if (i == m_model.Highlight()) {
            p.fillRect(row, pal.color(QPalette::Highlight));
            p.setPen(pal.color(QPalette::HighlightedText));
        } else {
            p.setPen(pal.color(QPalette::Text));
        }
        p.drawText(x, y + fm.ascent(), text);
        if (i == m_model.Highlight() && m_nCellType == CellType::kDropList) {
            QPen dotted(pal.color(QPalette::HighlightedText), 1, Qt::DotLine);
            p.setPen(dotted);
            p.drawRect(row.adjusted(0, 0, -1, -1));
        }
    }
}

void CGridDropList::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        PressAt(e->position().toPoint());
}

void CGridDropList::mouseMoveEvent(QMouseEvent* e) {
    MoveAt(e->position().toPoint(), e->buttons() & Qt::LeftButton);
}

void CGridDropList::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    // The grid takes the choice and closes the list after this handler.
    CGridWnd* grid = m_pGrid;
    QMetaObject::invokeMethod(grid, [grid] { grid->OnListButtonUp(); }, Qt::QueuedConnection);
}
