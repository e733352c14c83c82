#include "ui/controls/NumEdit.h"

#include "platform/Messages.h"
#include "ui/controls/ControlIds.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstdlib>

static constexpr double kRangeTolerance = 1e-8;
static constexpr char kWholeNumbersOnly[] = "整数のみ入力できます。";
static constexpr char kNoNegative[] = "負の値は入力できません。";
static constexpr char kDigitsOnly[] = "数字のみ入力できます。";
static constexpr char kTooManyDigits[] = "これ以上の桁は入力できません。";
static constexpr char kNotHere[] = "この位置には入力できません。";
static constexpr int kUnlimitedWidth = 99;
static constexpr int kUnlimitedDecimals = 10;

// ---- numbers ----

static std::string startOfNumber(const QString& text) {
    std::string s = text.toStdString();
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    if (i < s.size() && s[i] == '+')
        ++i;  // from_chars takes no plus sign
    return s.substr(i);
}

int TextToInt(const QString& text) {
    const std::string s = startOfNumber(text);
    long long value = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
    if (r.ec == std::errc::result_out_of_range)
        return s.starts_with('-') ? INT32_MIN : INT32_MAX;
    if (r.ec != std::errc())
        return 0;
    return int(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

double TextToDouble(const QString& text) {
    const std::string s = startOfNumber(text);
    double value = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    return r.ec == std::errc() ? value : 0.0;
}

// The formats are the screens' own literals, checked for their conversion by
// the Set*Format functions before a value is ever formatted.
template <typename T>
static QString printNumber(const std::string& format, T value) {
    char buffer[128];
    const int n = std::snprintf(buffer, sizeof buffer, format.c_str(), value);
    if (n < 0)
        return {};
    return QString::fromUtf8(buffer, std::min<int>(n, int(sizeof buffer) - 1));
}

QString FormatNumber(const std::string& format, int value) {
    return printNumber(format, value);
}

QString FormatNumber(const std::string& format, double value) {
    return printNumber(format, value);
}

static QString trimLeft(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    return text.mid(i);
}

void AnswerRefusedInput(QWidget* field, RefusedInput why) {
    QApplication::beep();
    if (!field)
        return;
    const char* text = kNotHere;
    switch (why) {
    case RefusedInput::WholeNumbersOnly: text = kWholeNumbersOnly; break;
    case RefusedInput::NoNegative: text = kNoNegative; break;
    case RefusedInput::DigitsOnly: text = kDigitsOnly; break;
    case RefusedInput::TooManyDigits: text = kTooManyDigits; break;
    case RefusedInput::NotHere: break;
    }
    QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), QString::fromUtf8(text), field);
}

static bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

RefusedInput RefusalOfKey(QChar key, bool wholeNumbers, bool negatives) {
    if (key == u'.')
        return wholeNumbers ? RefusedInput::WholeNumbersOnly : RefusedInput::NotHere;
    if (key == u'-')
        return negatives ? RefusedInput::NotHere : RefusedInput::NoNegative;
    return isAsciiDigit(key) ? RefusedInput::TooManyDigits : RefusedInput::DigitsOnly;
}

// The first character that names the fault: a letter before a sign, a sign
// before a point; a text of acceptable characters is too long or misplaced.
RefusedInput RefusalOfText(const QString& text, bool wholeNumbers, bool negatives) {
    for (QChar c : text)
        if (!isAsciiDigit(c) && c != u'.' && c != u'-')
            return RefusedInput::DigitsOnly;
    if (!negatives && text.contains(u'-'))
        return RefusedInput::NoNegative;
    if (wholeNumbers && text.contains(u'.'))
        return RefusedInput::WholeNumbersOnly;
    if (text.count(u'-') > 1 || text.count(u'.') > 1 || text.indexOf(u'-') > 0)
        return RefusedInput::NotHere;
    return RefusedInput::TooManyDigits;
}

void AnswerRefusedKey(QWidget* field, QChar key, bool wholeNumbers, bool negatives) {
    AnswerRefusedInput(field, RefusalOfKey(key, wholeNumbers, negatives));
}

// ---- CNumEdit ----

CNumEdit::CNumEdit(QWidget* parent) : QLineEdit(parent) {
    // Numbers only: an input method would bypass the key filter.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // Their paste and drop would pass the key filter by.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_strText = text;
        followValue();
    });
    connect(qApp, &QApplication::focusChanged, this, &CNumEdit::onFocusChanged);
}

// A field deleted while it has the focus would otherwise hear the application's
// focus change from the widget destructor, after its own members are gone.
CNumEdit::~CNumEdit() {
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void CNumEdit::storeFormatted(const QString& text, bool redraw) {
    m_strText = trimLeft(text);
    if (redraw)
        UpdateText();
    followValue();
}

void CNumEdit::SetIntFormat(int value, const char* format, int min, int max) {
    m_nMode = 1;
    m_strFormat = format ? format : "";
    if (m_strFormat.find('d') == std::string::npos || m_strFormat.find('%') == std::string::npos) {
        halvane::ShowMessage("format error (int)");
        return;
    }
    m_nWidth = m_strFormat.size() == 2 ? kUnlimitedWidth : std::atoi(m_strFormat.c_str() + 1);
    m_nDecimals = 0;
    m_nMin = min;
    m_nMax = max;
    storeFormatted(FormatNumber(m_strFormat, value), true);
}

void CNumEdit::SetRealFormat(double value, const char* format, double min, double max) {
    m_nMode = 2;
    m_strFormat = format ? format : "";
    if (m_strFormat.find('f') == std::string::npos || m_strFormat.find('%') == std::string::npos) {
        halvane::ShowMessage("format error (double)");
        return;
    }
    if (m_strFormat.size() > 4) {
        m_nWidth = int(std::strtod(m_strFormat.c_str() + 1, nullptr));
        const std::size_t dot = m_strFormat.find('.');
        m_nDecimals = dot == std::string::npos ? 0 : std::atoi(m_strFormat.c_str() + dot + 1);
    } else {
        m_nWidth = kUnlimitedWidth;
        m_nDecimals = kUnlimitedDecimals;
    }
    m_dMin = min;
    m_dMax = max;
    storeFormatted(FormatNumber(m_strFormat, value), true);
}

void CNumEdit::SetInt(int value, bool redraw) {
    const QString text = trimLeft(FormatNumber(m_strFormat, value));
    if (text == m_strText)
        return;
    storeFormatted(text, redraw);
}

void CNumEdit::SetDouble(double value, bool redraw) {
    const QString text = trimLeft(FormatNumber(m_strFormat, value));
    if (text == m_strText)
        return;
    storeFormatted(text, redraw);
}

void CNumEdit::UpdateText() {
    setText(m_strText);
    followValue();
}

int CNumEdit::GetInt() const {
    return TextToInt(m_strText);
}

double CNumEdit::GetDouble() const {
    return TextToDouble(m_strText);
}

void CNumEdit::EnableValidation(bool on) {
    m_bValidate = on;
    followValue();
}

bool CNumEdit::Validate(const char* caption) {
    if (!m_bValidate)
        return true;
    bool valid = true;
    if (m_nMode == 1) {
        const int v = GetInt();
        valid = m_nMin <= v && v <= m_nMax;
    } else if (m_nMode == 2) {
        const double v = GetDouble();
        valid = m_dMin - kRangeTolerance <= v && v <= m_dMax + kRangeTolerance;
    }
    if (valid)
        return true;
    if (caption) {
        const std::string format = m_strFormat + "～" + m_strFormat + "の範囲で入力してください。";
        char buffer[256];
        if (m_nMode == 1)
            std::snprintf(buffer, sizeof buffer, format.c_str(), m_nMin, m_nMax);
        else
            std::snprintf(buffer, sizeof buffer, format.c_str(), m_dMin, m_dMax);
        halvane::ShowMessage(buffer, caption, halvane::MessageButtons::Ok, halvane::MessageIcon::Warning);
    }
    return false;
}

// Red while out of range, on a white ground; the usual colours otherwise.
// Only the enabled look turns red: a disabled field keeps the disabled
// colours whatever its value, or it would look as if it took input.
void CNumEdit::followValue() {
    const bool red = !Validate(nullptr);
    if (red == m_red)
        return;
    m_red = red;
    QPalette p = palette();
    const QPalette usual = parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Text, red ? QColor(255, 0, 0) : usual.color(group, QPalette::Text));
        p.setColor(group, QPalette::Base, red ? QColor(255, 255, 255) : usual.color(group, QPalette::Base));
    }
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::Base})
        p.setColor(QPalette::Disabled, role, usual.color(QPalette::Disabled, role));
    setPalette(p);
}

int CNumEdit::ComputeLengthLimit(QChar key, int minusPosition, bool* fromText) const {
    *fromText = false;
    if (m_nDecimals == 0)
        return m_nWidth;
    int dot = int(m_strText.indexOf(u'.'));
    const int s = hasSelectedText() ? int(selectionStart()) : cursorPosition();
    const int e = hasSelectedText() ? s + int(selectedText().size()) : s;
    if (dot < 0)
        return key == u'.' ? m_nWidth : m_nWidth - m_nDecimals - 1;
    if (key == u'.')
        return (s <= dot && dot < e) ? m_nWidth - 1 : -1;
    if (s > dot) {
        if (m_nDecimals < m_nWidth - dot) {
            *fromText = true;
            return dot + 1 + m_nDecimals;
        }
        return m_nWidth;
    }
    int length = int(m_strText.size());
    if (minusPosition >= 0) {
        --dot;
        --length;
    }
    if (dot >= m_nWidth - m_nDecimals - 1) {
        *fromText = true;
        return length;
    }
    return m_nWidth;
}

// Inserts as a text limit of `limit` characters would let it (0: none).
bool CNumEdit::insertLimited(const QString& text, int limit) {
    const int kept = int(this->text().size()) - int(selectedText().size());
    QString part = text;
    if (limit > 0)
        part = text.left(std::max(0, limit - kept));
    if (part.isEmpty() && !text.isEmpty())
        return false;
    insert(part);
    m_strText = this->text();
    return true;
}

bool CNumEdit::takesNegatives() const {
    return m_nMode == 2 ? m_dMin < 0 : m_nMin < 0;
}

// A paste goes in whole or not at all: typing it key by key must accept every
// character, else a cut or merged text would read as another number.
bool CNumEdit::pasteWhole(const QString& pasted) {
    const QString before = text();
    const int cursor = cursorPosition();
    const int selStart = hasSelectedText() ? int(selectionStart()) : -1;
    const int selLength = int(selectedText().size());
    const QString savedText = m_strText;
    bool ok = true;
    for (qsizetype i = 0; ok && i < pasted.size(); ++i)
        ok = typeCharacter(pasted[i]);
    if (ok)
        return true;
    setText(before);
    m_strText = savedText;
    if (selStart >= 0)
        setSelection(selStart, selLength);
    else
        setCursorPosition(cursor);
    return false;
}

bool CNumEdit::typeCharacter(QChar c) {
    const int minus = int(m_strText.indexOf(u'-'));
    bool fromText = false;
    int limit = ComputeLengthLimit(c, minus, &fromText);
    if (limit < 0)
        return false;
    const int s = hasSelectedText() ? int(selectionStart()) : cursorPosition();
    if (minus >= 0) {
        if (s == 0 && !hasSelectedText())
            return false;
        if (c == u'-' && s != 0)
            return false;
        if (!fromText)
            ++limit;
    }
    if (c == u'-') {
        if (m_dMin >= 0 && m_nMin >= 0)
            return false;
        ++limit;
        if (s != 0)
            return false;
    } else if (c == u'.') {
        if (m_nDecimals == 0)
            return false;
    } else if (!c.isDigit() || c.unicode() > 127) {
        return false;
    }
    return insertLimited(QString(c), limit);
}

void CNumEdit::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)) {
        emit commandKey(key == Qt::Key_Escape);
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        // Blanks around a copied number are no part of it; blanks inside are.
        const QString pasted = QApplication::clipboard()->text().trimmed();
        if (!pasted.isEmpty() && !pasteWhole(pasted))
            AnswerRefusedInput(this, RefusalOfText(pasted, m_nDecimals == 0, takesNegatives()));
        followValue();
        event->accept();
        return;
    }
    const QString text = event->text();
    if (text.size() == 1 && text[0].isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (!typeCharacter(text[0]))
            AnswerRefusedKey(this, text[0], m_nDecimals == 0, takesNegatives());
        followValue();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
    m_strText = this->text();
    followValue();
}

void CNumEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    selectAll();
}

// The focus message needs the control that lost the focus, which only the
// application's focus change tells.
void CNumEdit::onFocusChanged(QWidget* old, QWidget* now) {
    if (now == this && old && old != this)
        emit focusEntered(controlId(this), controlId(old));
}

void CNumEdit::focusOutEvent(QFocusEvent* event) {
    if (text() != m_strText)
        m_strText = text();
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;  // a context menu; the focus comes back
    if (m_nMode == 1)
        storeFormatted(FormatNumber(m_strFormat, GetInt()), true);
    else if (m_nMode == 2)
        storeFormatted(FormatNumber(m_strFormat, GetDouble()), true);
    QWidget* next = QApplication::focusWidget();
    if (!next || next == this)
        selectAll();
    else if (m_bNotifyLeave)
        emit fieldLeft(controlId(this), controlId(next));
}

// ---- CNumSpinButton ----

CNumSpinButton::CNumSpinButton(QWidget* parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* b : {m_up, m_down}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        layout->addWidget(b);
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    connect(m_up, &QToolButton::clicked, this, [this] { OnDeltaPos(+1); });
    connect(m_down, &QToolButton::clicked, this, [this] { OnDeltaPos(-1); });
}

void CNumSpinButton::SetRange(int lower, int upper) {
    m_lower = lower;
    m_upper = upper;
}

void CNumSpinButton::OnDeltaPos(int delta) {
    // Lower bound first, then upper, so a reversed range ends at the upper.
    int pos = m_pos + delta;
    if (pos < m_lower)
        pos = m_lower;
    if (pos > m_upper)
        pos = m_upper;
    m_pos = pos;
    if (m_buddy)
        m_buddy->SetInt(pos, true);
}
