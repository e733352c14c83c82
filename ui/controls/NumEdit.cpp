#include "ui/controls/NumEdit.h"

#include "platform/Messages.h"
#include "ui/controls/ControlIds.h"

#include <QAbstractButton>
#include <QAction>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <QRegularExpression>

#include <algorithm>
#include <utility>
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

static QString refusalText(RefusedInput why) {
    const char* text = kNotHere;
    switch (why) {
    case RefusedInput::WholeNumbersOnly: text = kWholeNumbersOnly; break;
    case RefusedInput::NoNegative: text = kNoNegative; break;
    case RefusedInput::DigitsOnly: text = kDigitsOnly; break;
    case RefusedInput::TooManyDigits: text = kTooManyDigits; break;
    case RefusedInput::NotHere: break;
    }
    return QString::fromUtf8(text);
}

void AnswerRefusedInput(QWidget* field, RefusedInput why) {
    QApplication::beep();
    if (!field)
        return;
    QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), refusalText(why), field);
}

// ---- the mark a refused key leaves ----

static QString plainCaption(QString text) {
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    text.remove(u'&');
    text = text.trimmed();
    while (text.endsWith(u'：') || text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

// Another control a caption cannot belong across.
static bool isInputControl(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w);
}

QString FieldCaption(const QWidget* field) {
    const QWidget* page = field ? field->parentWidget() : nullptr;
    if (!page)
        return {};
    const QRect f(field->mapTo(page, QPoint(0, 0)), field->size());
    const auto rectOf = [page](const QWidget* w) { return QRect(w->mapTo(page, QPoint(0, 0)), w->size()); };
    const auto sameRow = [&f](const QRect& r) { return r.center().y() >= f.top() && r.center().y() <= f.bottom(); };
    // The labels before the field on its row, after the control before it:
    // a symbol beside the field ("L") is named with the caption before it
    // ("支間長："), which ends in a colon; a unit of the control before is not.
    int fence = INT32_MIN;
    for (const QWidget* w : page->findChildren<const QWidget*>()) {
        if (w == field || !isInputControl(w) || !w->isVisibleTo(page))
            continue;
        const QRect r = rectOf(w);
        if (sameRow(r) && r.right() <= f.left())
            fence = std::max(fence, r.right());
    }
    struct Before {
        int left;
        QString caption;
        bool colon;
        bool operator<(const Before& o) const { return left < o.left; }
    };
    QList<Before> before;
    const QLabel* above = nullptr;
    int aboveBottom = INT32_MIN;
    for (const QLabel* label : page->findChildren<const QLabel*>()) {
        const QString caption = plainCaption(label->text());
        if (!label->isVisibleTo(page) || caption.isEmpty())
            continue;
        const QRect l = rectOf(label);
        if (sameRow(l) && l.right() <= f.left() && l.left() >= fence)
            before.append({l.left(), caption, label->text().trimmed().endsWith(u'：') ||
                                                   label->text().trimmed().endsWith(u':')});
        const bool overColumn = l.left() <= f.right() && l.right() >= f.left();
        if (overColumn && l.bottom() <= f.top() && l.bottom() > aboveBottom) {
            above = label;
            aboveBottom = l.bottom();
        }
    }
    if (!before.isEmpty()) {
        std::sort(before.begin(), before.end());
        QStringList words{before.back().caption};
        for (qsizetype i = before.size() - 2; i >= 0 && !before[i + 1].colon; --i) {
            words.prepend(before[i].caption);
            if (before[i].colon)
                break;
        }
        // Without a caption in a colon the labels of the row name it whole:
        // "鉛直力 Ｖ", never the symbol "Ｖ" alone.
        return words.join(u' ');
    }
    return above ? plainCaption(above->text()) : QString();
}

RefusedKeyGuard::RefusedKeyGuard(QLineEdit* field, std::function<QString()> caption, std::function<void()> changed)
    : QObject(field), m_field(field), m_caption(std::move(caption)), m_changed(std::move(changed)) {
    connect(field, &QLineEdit::selectionChanged, this, [this] {
        if (m_marked && !m_field->text().isEmpty() && m_field->selectedText().size() == m_field->text().size())
            m_reselected = true;
    });
}

void RefusedKeyGuard::Mark(QChar key, RefusedInput why) {
    // Every key refused since the text was last typed afresh is named, those
    // refused for one reason together, in the order they came.
    const auto known = [&](const Refused& r) { return r.key == key && r.why == why; };
    if (std::none_of(m_refused.begin(), m_refused.end(), known))
        m_refused.push_back({key, why});
    QStringList parts;
    std::vector<RefusedInput> said;
    for (const Refused& r : m_refused) {
        if (std::find(said.begin(), said.end(), r.why) != said.end())
            continue;
        said.push_back(r.why);
        QString keys;
        for (const Refused& k : m_refused)
            if (k.why == r.why)
                keys += QStringLiteral("「%1」").arg(k.key);
        parts << QStringLiteral("%1は受け付けませんでした（%2）").arg(keys, refusalText(r.why));
    }
    m_reason = parts.join(QStringLiteral("、"));
    m_reselected = false;
    m_field->setToolTip(m_reason + QStringLiteral("。表示の値は入力したとおりではありません。"));
    if (!m_marked) {
        m_marked = true;
        qApp->installEventFilter(this);
    }
    if (m_changed)
        m_changed();
}

void RefusedKeyGuard::Clear() {
    if (!m_marked)
        return;
    m_marked = false;
    m_reselected = false;
    m_reason.clear();
    m_refused.clear();
    m_field->setToolTip({});
    qApp->removeEventFilter(this);
    if (m_changed)
        m_changed();
}

bool RefusedKeyGuard::StartsAfresh() const {
    if (m_field->text().isEmpty())
        return true;
    return m_reselected && m_field->selectedText().size() == m_field->text().size();
}

void RefusedKeyGuard::AfterEdit() {
    if (m_marked && m_field->text().isEmpty())
        Clear();
}

bool RefusedKeyGuard::Confirm() {
    if (!m_marked)
        return true;
    QString caption = m_caption ? m_caption() : QString();
    if (caption.isEmpty())
        caption = QStringLiteral("入力欄");
    const QString question = QStringLiteral("「%1」で%2。\n\n表示されている「%3」を入力値とします。よろしいですか？")
                                 .arg(caption, m_reason, m_field->text().trimmed());
    m_asking = true;
    // Yes takes a number other than the one typed: never the default.
    const bool take = halvane::ShowMessage(question.toStdString(), caption.toStdString(),
                                           halvane::MessageButtons::YesNoDefaultNo,
                                           halvane::MessageIcon::Warning) == halvane::MessageAnswer::Yes;
    m_asking = false;
    if (take) {
        Clear();
        return true;
    }
    if (!m_field->hasFocus())
        m_field->setFocus(Qt::OtherFocusReason);
    m_field->selectAll();
    m_reselected = true;
    return false;
}

// A press on another control of the field's window leaves the field; one on
// Cancel, or on the field's own spin arrows, does not need the question.
bool RefusedKeyGuard::leavesField(const QWidget* target) const {
    if (!target || target == m_field || m_field->isAncestorOf(target) || target->window() != m_field->window())
        return false;
    for (const QWidget* w = target; w; w = w->parentWidget()) {
        if (controlId(w) == IDCANCEL)
            return false;
        if (const auto* spin = qobject_cast<const CNumSpinButton*>(w); spin && spin->GetBuddy() == m_field)
            return false;
    }
    return true;
}

bool RefusedKeyGuard::windowHasShortcut(const QKeySequence& keys) const {
    const QWidget* window = m_field->window();
    for (const QAbstractButton* b : window->findChildren<const QAbstractButton*>())
        if (b->isEnabled() && b->isVisibleTo(window) && b->shortcut() == keys)
            return true;
    for (const QAction* a : window->findChildren<const QAction*>())
        if (a->isEnabled() && a->shortcuts().contains(keys))
            return true;
    return false;
}

bool RefusedKeyGuard::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* target = qobject_cast<QWidget*>(watched);
        if (!target)
            return false;  // the window's share of the press; its widget's comes next
        const std::function<void()> resume = std::exchange(m_resumeLeave, {});
        const bool inField = m_field->hasFocus() || resume;
        if (!m_marked || !m_field->isVisible() || !inField || !leavesField(target)) {
            if (resume)
                resume();
            return false;
        }
        // The press is used up by the question either way: after a modal
        // box its release is gone, and a button pressed now would stay down.
        if (Confirm() && resume)
            resume();
        return true;
    }
    case QEvent::ShortcutOverride: {
        if (watched != m_field || !m_marked || !m_field->hasFocus())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!(key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)))
            return false;
        // Alt+> arrives as Alt+Shift+> on most layouts; the mnemonic has no Shift.
        const QKeyCombination typed = key->keyCombination();
        const QKeyCombination unshifted(typed.keyboardModifiers() & ~Qt::ShiftModifier, typed.key());
        if (!windowHasShortcut(QKeySequence(typed)) && !windowHasShortcut(QKeySequence(unshifted)))
            return false;
        if (Confirm())
            return false;
        event->accept();  // the field keeps the key, and drops it
        return true;
    }
    default:
        return false;
    }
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

QChar NumberFieldKey(QChar typed) {
    // The keypad's decimal key types the comma there too.
    if (typed == u',' && QLocale().decimalPoint() == QStringLiteral(","))
        return u'.';
    return typed;
}

// ---- CNumEdit ----

CNumEdit::CNumEdit(QWidget* parent)
    : QLineEdit(parent),
      m_guard(new RefusedKeyGuard(this, [this] { return FieldCaption(this); }, [this] { followValue(); })) {
    // Numbers only: an input method would bypass the key filter.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // Their paste and drop would pass the key filter by.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_strText = text;
        m_leaveTold = false;
        m_guard->AfterEdit();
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
    m_guard->Clear();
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
    m_guard->Clear();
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
    m_guard->Clear();
    const QString text = trimLeft(FormatNumber(m_strFormat, value));
    if (text == m_strText)
        return;
    storeFormatted(text, redraw);
}

void CNumEdit::SetDouble(double value, bool redraw) {
    m_guard->Clear();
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

// Red while out of range, on a white ground; on a pale yellow ground while a
// refused key left the shown text unconfirmed; the usual colours otherwise.
// Only the enabled look changes: a disabled field keeps the disabled colours
// whatever its value, or it would look as if it took input.
void CNumEdit::followValue() {
    const bool red = !Validate(nullptr);
    const bool marked = m_guard->IsMarked();
    if (red == m_red && marked == m_marked)
        return;
    m_red = red;
    m_marked = marked;
    QPalette p = palette();
    const QPalette usual = parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
    const QColor markedBase(255, 244, 190);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Text, red ? QColor(255, 0, 0) : usual.color(group, QPalette::Text));
        p.setColor(group, QPalette::Base,
                   marked ? markedBase : red ? QColor(255, 255, 255) : usual.color(group, QPalette::Base));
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
    const bool afresh = m_guard->StartsAfresh();
    bool ok = true;
    for (qsizetype i = 0; ok && i < pasted.size(); ++i)
        ok = typeCharacter(pasted[i], false);
    if (ok) {
        if (afresh)
            m_guard->Clear();
        return true;
    }
    setText(before);
    m_strText = savedText;
    if (selStart >= 0)
        setSelection(selStart, selLength);
    else
        setCursorPosition(cursor);
    return false;
}

bool CNumEdit::typeCharacter(QChar c, bool clearsMark) {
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
    const bool afresh = clearsMark && m_guard->StartsAfresh();
    if (!insertLimited(QString(c), limit))
        return false;
    if (afresh)
        m_guard->Clear();
    return true;
}

bool IsSelectionPaste(const QMouseEvent* event, QString& text) {
    if (event->button() != Qt::MiddleButton)
        return false;
    const QClipboard* clipboard = QApplication::clipboard();
    text = clipboard->supportsSelection() ? clipboard->text(QClipboard::Selection) : QString();
    return true;
}

bool FieldTakesModifiedKey(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut) ||
        event->matches(QKeySequence::SelectAll) || event->matches(QKeySequence::Undo) ||
        event->matches(QKeySequence::Redo))
        return true;
    if (event->modifiers() & Qt::AltModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Insert:
        return true;
    default:
        return false;
    }
}

bool CNumEdit::event(QEvent* event) {
    // Tab leaves the field; with a refused key it asks first.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // Tab leaves the field anew, whatever ended an edit before.
            m_leaveTold = false;
            if (!m_guard->Confirm()) {
                event->accept();
                return true;
            }
        }
    }
    return QLineEdit::event(event);
}

void CNumEdit::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)) {
        // Enter runs the dialog's command with this text, ending the edit
        // anew; Escape discards it.
        if (key != Qt::Key_Escape)
            m_leaveTold = false;
        if (key == Qt::Key_Escape || m_guard->Confirm())
            emit commandKey(key == Qt::Key_Escape);
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteFiltered(QApplication::clipboard()->text());
        event->accept();
        return;
    }
    if ((event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !FieldTakesModifiedKey(event)) {
        event->ignore();
        return;
    }
    const QString text = event->text();
    if (text.size() == 1 && text[0].isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QChar key = NumberFieldKey(text[0]);
        if (!typeCharacter(key)) {
            AnswerRefusedKey(this, key, m_nDecimals == 0, takesNegatives());
            m_guard->Mark(key, RefusalOfKey(key, m_nDecimals == 0, takesNegatives()));
        }
        followValue();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
    m_strText = this->text();
    m_guard->AfterEdit();
    followValue();
}

void CNumEdit::pasteFiltered(const QString& clipboardText) {
    // Blanks around a copied number are no part of it; blanks inside are.
    const QString pasted = clipboardText.trimmed();
    if (!pasted.isEmpty() && !pasteWhole(pasted))
        AnswerRefusedInput(this, RefusalOfText(pasted, m_nDecimals == 0, takesNegatives()));
    followValue();
}

void CNumEdit::mouseReleaseEvent(QMouseEvent* event) {
    QString pasted;
    if (!IsSelectionPaste(event, pasted)) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    if (!isReadOnly())
        pasteFiltered(pasted);
    event->accept();
}

void CNumEdit::focusInEvent(QFocusEvent* event) {
    // Entered by the user: a new stay, whose leave is told again. The focus
    // given back by a question or a leave rule continues the old one.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::ShortcutFocusReason)
        m_leaveTold = false;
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
    if (event->reason() == Qt::PopupFocusReason || m_guard->Asking())
        return;  // a context menu or the question; the focus comes back
    // A click or a mnemonic elsewhere leaves the field anew.
    if (event->reason() == Qt::MouseFocusReason || event->reason() == Qt::ShortcutFocusReason)
        m_leaveTold = false;
    if (event->reason() == Qt::MouseFocusReason && m_guard->IsMarked()) {
        m_guard->HoldLeave([this] { finishLeave(); });
        return;
    }
    finishLeave();
}

void CNumEdit::reformat() {
    if (m_nMode == 1)
        storeFormatted(FormatNumber(m_strFormat, GetInt()), true);
    else if (m_nMode == 2)
        storeFormatted(FormatNumber(m_strFormat, GetDouble()), true);
}

void CNumEdit::finishLeave() {
    reformat();
    QWidget* next = QApplication::focusWidget();
    if (!next || next == this) {
        selectAll();
        return;
    }
    if (!m_bNotifyLeave || m_leaveTold)
        return;
    // Posted, so the handler runs after the focus has settled; a command
    // that comes first takes it by DeliverLeave.
    m_pendingNext = controlId(next);
    if (!m_leavePending) {
        m_leavePending = true;
        QMetaObject::invokeMethod(this, [this] { DeliverLeave(); }, Qt::QueuedConnection);
    }
}

void CNumEdit::tellLeave(int next) {
    m_leaveTold = true;
    emit fieldLeft(controlId(this), next);
}

bool CNumEdit::DeliverLeave() {
    if (!m_leavePending)
        return false;
    m_leavePending = false;
    tellLeave(m_pendingNext);
    return true;
}

void CNumEdit::EndEdit(int next) {
    if (DeliverLeave() || !hasFocus() || m_leaveTold || m_guard->Asking())
        return;
    reformat();
    if (m_bNotifyLeave)
        tellLeave(next);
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
