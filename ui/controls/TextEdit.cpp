/*
 * Holds one line of text limited by its size in CP932 bytes rather than characters. User input
 * passes Takes through the validator; pastes and drops go through pasteWhole, which inserts
 * everything or nothing and tells the user why. m_strText is the stored value beside the text on
 * screen: input copies the screen into it, UpdateText copies it back. Text set by the program is
 * not checked on the way in, so GetText cuts it, and leaving the field cuts, trims and redisplays
 * it.
 */
#include "ui/controls/TextEdit.h"

#include "platform/Messages.h"
#include "platform/StringTable.h"
#include "platform/Text.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/ControlIds.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QValidator>

#include <cstdlib>
#include <cstring>
#include <string>

// Letters of ASCII count 1 and kanji 2, so "名称A" is 5. A failed conversion gives -1, which is
// below every limit, so callers must test for it separately.
int cp932Length(const QString& text) {
    std::string cp;
    if (!halvane::text::utf8ToCp932(text.toStdString(), cp))
        return -1;
    return int(cp.size());
}

namespace {
constexpr unsigned kTooLongText = 61567;

// Every change of the field's text passes here: typed keys with any modifier,
// pastes, drops and input-method commits alike.
class ByteLimitValidator : public QValidator {
public:
    ByteLimitValidator(const CTextEdit* field, QObject* parent) : QValidator(parent), m_field(field) {}
    // Invalid makes QLineEdit take the edit back. Intermediate is not used, since it would let a
    // text over the limit stand.
    State validate(QString& input, int&) const override { return m_field->Takes(input) ? Acceptable : Invalid; }

private:
    const CTextEdit* m_field;
};
}  // namespace

static QString textTrimLeft(const QString& text) {
    qsizetype i = 0;
    // Only the ASCII space and tab are removed; a full-width space stays.
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    return text.mid(i);
}

CTextEdit::CTextEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new ByteLimitValidator(this, this));
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { m_strText = text; });
    // Every field hears every focus change of the application and picks out its own in
    // onFocusChanged; a focus event alone would not name the widget that had the focus before.
    connect(qApp, &QApplication::focusChanged, this, &CTextEdit::onFocusChanged);
}

// A field deleted while it has the focus would otherwise hear the application's
// focus change from the widget destructor, after its own members are gone.
CTextEdit::~CTextEdit() {
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

bool CTextEdit::Takes(const QString& text) const {
    if (m_refuseBlanks && text.contains(u' '))
        return false;
    const int bytes = cp932Length(text);
    // The limit itself still fits: with 20, a text of 20 bytes is taken and one of 21 is not.
    return bytes >= 0 && bytes <= m_nMaxLength;
}

void CTextEdit::SetText(const QString& text, const char* format) {
    m_strText = text;
    // The limit is the number after the percent sign: "%20s" gives 20. No format, no 's' after the
    // percent sign, or a plain "%s" gives 0, and then only an empty text fits.
    m_nMaxLength = 0;
    if (const char* percent = format ? std::strchr(format, '%') : nullptr) {
        if (std::strchr(percent, 's'))
            m_nMaxLength = std::max(0, std::atoi(percent + 1));
    }
    UpdateText();
}

void CTextEdit::SetTextRedraw(const QString& text, bool redraw) {
    m_strText = text;
    // Without a redraw the stored text and the screen differ until UpdateText runs; a key handled
    // by the line edit or a loss of focus before that stores the screen's text instead.
    if (redraw)
        UpdateText();
}

void CTextEdit::UpdateText() {
    setText(m_strText);
}

QString CTextEdit::GetText() {
    const int bytes = cp932Length(m_strText);
    if (bytes < 0 || bytes > m_nMaxLength) {
        // On a character boundary; a character CP932 cannot hold is dropped.
        QString kept;
        for (const QChar c : m_strText) {
            if (cp932Length(kept + c) < 0)
                continue;
            // Stops at the first character that does not fit: with limit 5, "名称名" is 6 bytes and
            // becomes "名称", 4 bytes. Only the stored text changes here, the display does not.
            if (cp932Length(kept + c) > m_nMaxLength)
                break;
            kept += c;
        }
        m_strText = kept;
    }
    return m_strText;
}

void CTextEdit::keyPressEvent(QKeyEvent* event) {
    // The keypad flag is masked out so that Enter on the number pad counts as plain.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // False stands for Enter, true for Escape. Accepting the event keeps the key from also
        // reaching the parent.
        emit commandKey(false);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        emit commandKey(true);
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        // Taken from QLineEdit so that a paste that does not fit gets a message instead of
        // silently failing.
        pasteWhole(QApplication::clipboard()->text());
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
    m_strText = text();
}

void CTextEdit::pasteWhole(const QString& pasted) {
    // One line: a copied line brings its line end along.
    QString part = pasted;
    if (const qsizetype end = part.indexOf(QRegularExpression(QStringLiteral("[\r\n]"))); end >= 0)
        part.truncate(end);
    if (part.isEmpty())
        return;
    QString candidate = text();
    // The candidate is what insert would produce, with the selection replaced, so the check sees
    // the final text and not just the pasted part.
    const int at = hasSelectedText() ? int(selectionStart()) : cursorPosition();
    if (hasSelectedText())
        candidate.remove(at, selectedText().size());
    candidate.insert(at, part);
    if (!Takes(candidate)) {
        const int bytes = cp932Length(candidate);
        // A length of -1 or a refused blank is not "too long" and gets only the beep.
        if (bytes > m_nMaxLength)
            sayTooLong();
        else
            QApplication::beep();
        return;
    }
    insert(part);
    m_strText = text();
}

void SayTextTooLong(int bytes) {
    // "名称を半角 %2d 文字以内で入力してください。"
    const std::string_view format = halvane::LoadResourceString(kTooLongText);
    // Fills the number in at a width of two, as the placeholder asks: 8 becomes " 8", 20 stays
    // "20".
    const QString text = QString::fromUtf8(format.data(), qsizetype(format.size()))
                             .replace(QStringLiteral("%2d"), QStringLiteral("%1").arg(bytes, 2));
    halvane::ShowMessage(text.toStdString(), QApplication::applicationName().toStdString(),
                         halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
}

void CTextEdit::sayTooLong() {
    SayTextTooLong(m_nMaxLength);
}

void CTextEdit::mouseReleaseEvent(QMouseEvent* event) {
    QString pasted;
    if (!IsSelectionPaste(event, pasted)) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    // A read-only field swallows the release without inserting anything.
    if (!isReadOnly())
        pasteWhole(pasted);
    event->accept();
}

void CTextEdit::dropEvent(QDropEvent* event) {
    if (isReadOnly() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    // Without this, pasteWhole would replace the selection instead of inserting at the drop point.
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    pasteWhole(event->mimeData()->text());
    // Reported as a copy so that a source offering a move keeps its text, also when pasteWhole
    // refused it.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void CTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    // The validator refuses a commit that does not fit; one too long is said.
    const QString before = text();
    const QString commit = event->commitString();
    QLineEdit::inputMethodEvent(event);
    // An unchanged text after a commit is the sign that it was refused; the candidate is rebuilt
    // only to find out whether length was the reason.
    if (!commit.isEmpty() && text() == before) {
        QString candidate = before;
        candidate.insert(cursorPosition(), commit);
        if (cp932Length(candidate) > m_nMaxLength)
            sayTooLong();
    }
    m_strText = text();
}

void CTextEdit::onFocusChanged(QWidget* old, QWidget* now) {
    // `old` is null when the focus comes from outside the application; then nothing is selected or
    // announced.
    if (now == this && old && old != this) {
        selectAll();
        emit focusEntered(controlId(this), controlId(old));
    }
}

void CTextEdit::focusOutEvent(QFocusEvent* event) {
    if (text() != m_strText)
        m_strText = text();
    QLineEdit::focusOutEvent(event);
    // A popup such as the context menu takes the focus only briefly, so the text and selection
    // stay as they are.
    if (event->reason() == Qt::PopupFocusReason)
        return;
    // Cut first, trimmed second: with limit 5, "  abcd" becomes "  abc" and then "abc".
    GetText();
    m_strText = textTrimLeft(m_strText);
    UpdateText();
    QWidget* next = QApplication::focusWidget();
    // UpdateText dropped the selection. When the focus left the application, onFocusChanged will
    // not select on return because `old` is null then, so it is done here.
    if (!next || next == this)
        selectAll();
}
