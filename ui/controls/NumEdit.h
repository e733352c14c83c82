#pragma once
// The numeric field of the input screens and its spin button.
//
// CNumEdit filters keystrokes by its printf format (digits, one leading minus
// when the range admits negatives, one point when the format has decimals,
// digits before and after the point limited to the format's width and
// decimals), shows its text red while the value is out of range, reformats on
// leaving and tells fieldLeft, and tells focusEntered when it gets the focus
// from another control. A dialog command ends the edit by EndEdit (or takes a
// leave still on its way by DeliverLeave), so the leave rules run before the
// command reads the field, once for that leave. Enter and Escape are told by commandKey; the
// dialog holding the field runs its default command (OK or Cancel only) or
// Cancel at once.

#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QKeyEvent;
class QMouseEvent;
class QToolButton;

// Input a numeric field refuses is answered, never swallowed: the platform's
// beep and a tip at the field naming what it accepts, so that "1.5", "-15" or
// "12abc" never turn into another number unannounced.
enum class RefusedInput { WholeNumbersOnly, NoNegative, DigitsOnly, TooManyDigits, NotHere };

// What a field shows after it refused a key is not what was typed: "1.5" in a
// whole-number field shows 15. The guard keeps the field marked (its tip says
// why) until its text is typed afresh: emptied, or typed over after being
// selected again. While marked, leaving the field (a click elsewhere in its
// window, Tab, Enter, a shortcut of the dialog) asks first whether the shown
// text is to be taken; Cancel and Escape discard the screen and do not ask.
class RefusedKeyGuard : public QObject {
    Q_OBJECT
public:
    // caption names the field in the question; changed is told when the
    // mark comes or goes, so that the field can recolour itself.
    RefusedKeyGuard(QLineEdit* field, std::function<QString()> caption, std::function<void()> changed);

    bool IsMarked() const { return m_marked; }
    // While the question is open its box has the focus: the field has not
    // been left, and must neither store nor tell anything.
    bool Asking() const { return m_asking; }
    void Mark(QChar key, RefusedInput why);
    void Clear();
    // Before a typed key is inserted: whether it starts the text afresh.
    bool StartsAfresh() const;
    // After any edit of the text: an emptied field is typed afresh.
    void AfterEdit();
    // A press on another control takes the focus before the press itself
    // arrives: a marked field holds back what leaving does (storing, telling
    // the dialog) until the press has asked, and resumes it once the text is
    // taken (or the press needs no question).
    void HoldLeave(std::function<void()> resume) { m_resumeLeave = std::move(resume); }
    // Asks whether the shown text is to be taken (true: the mark goes); true
    // at once when nothing is marked. No keeps the focus in the field with
    // its text selected, so that typing replaces it.
    bool Confirm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool leavesField(const QWidget* target) const;
    bool windowHasShortcut(const QKeySequence& keys) const;

    QLineEdit* m_field;
    std::function<QString()> m_caption;
    std::function<void()> m_changed;
    std::function<void()> m_resumeLeave;
    struct Refused {
        QChar key;
        RefusedInput why;
    };
    std::vector<Refused> m_refused;
    QString m_reason;
    bool m_marked = false;
    bool m_asking = false;
    bool m_reselected = false;  // the whole text was selected again after the refusal
};

// Whether a key with Ctrl or Alt may act on a text field: copying, selecting,
// moving and deleting do; any other (Alt+A, Ctrl+Q, Alt+>) belongs to the
// dialog (its mnemonic or command) or to nobody, never to the text.
bool FieldTakesModifiedKey(QKeyEvent* event);

// Whether a mouse event is the X selection paste (a middle-button release);
// `text` is then what it pastes. A field filters it as it filters Ctrl+V, and
// never lets the line edit insert it unfiltered.
bool IsSelectionPaste(const QMouseEvent* event, QString& text);

// The caption of a field as the screen shows it: the labels before it on its
// row after any other control there, in their order, else the label above
// it; without the colon and mnemonic.
QString FieldCaption(const QWidget* field);

class CNumEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CNumEdit(QWidget* parent = nullptr);
    ~CNumEdit() override;

    void SetIntFormat(int value, const char* format, int min, int max);
    void SetRealFormat(double value, const char* format, double min, double max);
    void SetInt(int value, bool redraw);
    void SetDouble(double value, bool redraw);
    void UpdateText();
    int GetInt() const;
    double GetDouble() const;
    // True when the value is in range (or validation is off); with a caption,
    // a failure is reported in a warning box titled with it.
    bool Validate(const char* caption);
    void EnableValidation(bool on);

    // The most characters the field may hold after typing `key` (-1: refuse
    // the key); fromText says the limit is the present text's own length.
    int ComputeLengthLimit(QChar key, int minusPosition, bool* fromText) const;

    int m_nDecimals = 0;
    int m_nWidth = 0;
    int m_nMin = 0;
    int m_nMax = 0;
    double m_dMin = 0;
    double m_dMax = 0;
    QString m_strText;
    std::string m_strFormat;
    int m_nMode = 0;  // 0 none, 1 integer, 2 real
    bool m_bNotifyLeave = true;
    bool m_bValidate = true;

    // Ends the edit as leaving the field for the control `next` does, now:
    // reformats and tells fieldLeft at once, unless the field does not have
    // the focus or its leave was told already since it was last edited or
    // entered; a leave still on its way is told now instead.
    void EndEdit(int next);
    // Tells now a leave that is still on its way; false when none is.
    bool DeliverLeave();

signals:
    // Posted by the field itself: the field was left for the control `next`
    // (its control id, 0 for one without); told after the focus has settled,
    // so the handler may move it back. Connect directly: EndEdit and
    // DeliverLeave tell it at once, so a command reads what the handler made
    // of the field. Not told when m_bNotifyLeave is off.
    void fieldLeft(int field, int next);
    // Sent: Enter (cancel false) or Escape (cancel true) pressed in the field.
    void commandKey(bool cancel);
    // Sent: the field got the focus from the control `previous` (its id).
    void focusEntered(int control, int previous);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Ctrl+V, Shift+Insert and the selection paste: whole or refused.
    void pasteFiltered(const QString& clipboardText);
    bool typeCharacter(QChar c, bool clearsMark = true);
    bool insertLimited(const QString& text, int limit);
    bool pasteWhole(const QString& pasted);
    bool takesNegatives() const;
    void storeFormatted(const QString& text, bool redraw);
    void followValue();
    void onFocusChanged(QWidget* old, QWidget* now);
    // The value in the field's format, as leaving shows it.
    void reformat();
    void finishLeave();
    void tellLeave(int next);
    bool m_red = false;
    // A leave told, and not to be told again by the focus moves that follow
    // (the dialog closing, a command moving the focus to its button), until
    // the field is edited, entered by the user, or left by Tab or a click.
    bool m_leaveTold = false;
    bool m_leavePending = false;  // posted, not yet told
    int m_pendingNext = 0;
    bool m_marked = false;
    RefusedKeyGuard* m_guard;

protected:
    bool event(QEvent* event) override;
};

void AnswerRefusedInput(QWidget* field, RefusedInput why);
// The reason for a refused key (or a pasted text) in a field of whole numbers
// or not, taking negative values or not.
RefusedInput RefusalOfKey(QChar key, bool wholeNumbers, bool negatives);
RefusedInput RefusalOfText(const QString& text, bool wholeNumbers, bool negatives);
void AnswerRefusedKey(QWidget* field, QChar key, bool wholeNumbers, bool negatives);
// The character a number field takes for a typed one: where the user's
// locale (QLocale()) writes its decimal separator as a comma, a typed comma is
// the decimal point, as every number here is written; any other as typed.
QChar NumberFieldKey(QChar typed);

// Integer and real value at the start of a text, 0 when it does not start
// with one (leading blanks and a sign allowed); never depends on the locale.
int TextToInt(const QString& text);
double TextToDouble(const QString& text);
// printf of one value with a format given by a screen; C locale.
QString FormatNumber(const std::string& format, int value);
QString FormatNumber(const std::string& format, double value);

// The up-down arrows placed after a numeric field; writes its clamped
// position into the field it is given.
class CNumSpinButton : public QWidget {
    Q_OBJECT
public:
    explicit CNumSpinButton(QWidget* parent = nullptr);

    void SetBuddy(CNumEdit* field) { m_buddy = field; }
    CNumEdit* GetBuddy() const { return m_buddy; }
    void SetRange(int lower, int upper);
    void SetPos(int pos) { m_pos = pos; }
    // An arrow press: +1 up, -1 down.
    void OnDeltaPos(int delta);

private:
    CNumEdit* m_buddy = nullptr;
    QToolButton* m_up;
    QToolButton* m_down;
    int m_lower = 0;
    int m_upper = 100;
    int m_pos = 0;
};
