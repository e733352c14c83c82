#include "ui/controls/TextEdit.h"

#include "platform/Text.h"
#include "ui/controls/ControlIds.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>

#include <cstdlib>
#include <cstring>
#include <string>

int cp932Length(const QString& text) {
    std::string cp;
    if (!halvane::text::utf8ToCp932(text.toStdString(), cp))
        return -1;
    return int(cp.size());
}

namespace {
// Every change of the field's text passes here: typed keys with any modifier,
// pastes, drops and input-method commits alike.
class ByteLimitValidator : public QValidator {
public:
    ByteLimitValidator(const CTextEdit* field, QObject* parent) : QValidator(parent), m_field(field) {}
    State validate(QString& input, int&) const override {
        const int bytes = cp932Length(input);
        return bytes >= 0 && bytes <= m_field->m_nMaxLength ? Acceptable : Invalid;
    }

private:
    const CTextEdit* m_field;
};
}  // namespace

static QString trimLeft(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    return text.mid(i);
}

CTextEdit::CTextEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new ByteLimitValidator(this, this));
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { m_strText = text; });
    connect(qApp, &QApplication::focusChanged, this, &CTextEdit::onFocusChanged);
}

// A field deleted while it has the focus would otherwise hear the application's
// focus change from the widget destructor, after its own members are gone.
CTextEdit::~CTextEdit() {
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void CTextEdit::SetText(const QString& text, const char* format) {
    m_strText = text;
    m_nMaxLength = 0;
    if (const char* percent = format ? std::strchr(format, '%') : nullptr) {
        if (std::strchr(percent, 's'))
            m_nMaxLength = std::max(0, std::atoi(percent + 1));
    }
    UpdateText();
}

void CTextEdit::SetTextRedraw(const QString& text, bool redraw) {
    m_strText = text;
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
            if (cp932Length(kept + c) > m_nMaxLength)
                break;
            kept += c;
        }
        m_strText = kept;
    }
    return m_strText;
}

void CTextEdit::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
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
        // As much of the clipboard as the room left holds, whole characters only.
        const int room = m_nMaxLength - cp932Length(text()) + std::max(0, cp932Length(selectedText()));
        QString part;
        const QString pasted = QApplication::clipboard()->text();
        for (const QChar c : pasted) {
            if (c == u'\n' || c == u'\r')
                break;
            if (cp932Length(c) < 0)
                continue;
            if (cp932Length(part + c) > room)
                break;
            part += c;
        }
        if (!part.isEmpty())
            insert(part);
        m_strText = text();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
    m_strText = text();
}

void CTextEdit::onFocusChanged(QWidget* old, QWidget* now) {
    if (now == this && old && old != this) {
        selectAll();
        emit focusEntered(controlId(this), controlId(old));
    }
}

void CTextEdit::focusOutEvent(QFocusEvent* event) {
    if (text() != m_strText)
        m_strText = text();
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;
    GetText();
    m_strText = trimLeft(m_strText);
    UpdateText();
    QWidget* next = QApplication::focusWidget();
    if (!next || next == this)
        selectAll();
}
