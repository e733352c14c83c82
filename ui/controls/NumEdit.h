#pragma once
// The numeric field of the input screens and its spin button.
//
// CNumEdit filters keystrokes by its printf format (digits, one leading minus
// when the range admits negatives, one point when the format has decimals,
// digits before and after the point limited to the format's width and
// decimals), shows its text red while the value is out of range, reformats on
// leaving and tells fieldLeft, and tells focusEntered when it gets the focus
// from another control. Enter and Escape are told by commandKey; the
// dialog holding the field runs its default command (OK or Cancel only) or
// Cancel at once.

#include <QLineEdit>
#include <QWidget>

#include <string>

class QToolButton;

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

signals:
    // Posted: the field was left for the control `next` (its control id, 0
    // for one without). Connect with Qt::QueuedConnection, so the handler runs
    // after the focus has settled and may move it back. Not told when
    // m_bNotifyLeave is off.
    void fieldLeft(int field, int next);
    // Sent: Enter (cancel false) or Escape (cancel true) pressed in the field.
    void commandKey(bool cancel);
    // Sent: the field got the focus from the control `previous` (its id).
    void focusEntered(int control, int previous);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool typeCharacter(QChar c);
    bool insertLimited(const QString& text, int limit);
    bool pasteWhole(const QString& pasted);
    bool takesNegatives() const;
    void storeFormatted(const QString& text, bool redraw);
    void followValue();
    void onFocusChanged(QWidget* old, QWidget* now);
    bool m_red = false;
};

// Input a numeric field refuses is answered, never swallowed: the platform's
// beep and a tip at the field naming what it accepts, so that "1.5", "-15" or
// "12abc" never turn into another number unannounced.
enum class RefusedInput { WholeNumbersOnly, NoNegative, DigitsOnly, TooManyDigits, NotHere };
void AnswerRefusedInput(QWidget* field, RefusedInput why);
// The reason for a refused key (or a pasted text) in a field of whole numbers
// or not, taking negative values or not.
RefusedInput RefusalOfKey(QChar key, bool wholeNumbers, bool negatives);
RefusedInput RefusalOfText(const QString& text, bool wholeNumbers, bool negatives);
void AnswerRefusedKey(QWidget* field, QChar key, bool wholeNumbers, bool negatives);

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
    int GetPos() const { return m_pos; }
    // An arrow press: +1 up, -1 down.
    void OnDeltaPos(int delta);

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

private:
    CNumEdit* m_buddy = nullptr;
    QToolButton* m_up;
    QToolButton* m_down;
    int m_lower = 0;
    int m_upper = 100;
    int m_pos = 0;
};
