#pragma once
// The single-line field for a short text limited in bytes of its CP932 form
// (a crane's name: "%20s", at most 20 bytes, a full-width character counting
// two). The limit holds for every change, whatever the modifiers, a paste (keys
// or the selection paste), a drop or an input method; a character CP932
// cannot hold is refused, and a paste too long is refused whole with a message. Leaving the field
// cuts it to the limit on a character boundary and removes leading blanks.
// Enter and Escape are told by commandKey; the dialog holding the field runs
// its default command or Cancel after the key.

#include <QLineEdit>

class CTextEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CTextEdit(QWidget* parent = nullptr);
    ~CTextEdit() override;

    // The limit is the number between the first "%" of the format and the
    // first "s" after it (0 when there is none).
    void SetText(const QString& text, const char* format);
    void SetTextRedraw(const QString& text, bool redraw);
    void UpdateText();
    // The text cut to the limit (the cut text is kept).
    QString GetText();

    // Blanks are refused as any character CP932 cannot hold (names that the
    // catalogue file separates by blanks).
    void RefuseBlanks() { m_refuseBlanks = true; }
    // Whether the field would take this text whole.
    bool Takes(const QString& text) const;

    int m_nMaxLength = 0;
    QString m_strText;

signals:
    // Sent: the field got the focus from the control `previous` (its id).
    void focusEntered(int control, int previous);
    // Posted: Enter (cancel false) or Escape (cancel true) pressed in the field.
    void commandKey(bool cancel);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void onFocusChanged(QWidget* old, QWidget* now);
    // A paste or a drop goes in whole at the caret, or not at all; one too
    // long for the limit is refused with a message saying the limit, so that
    // nothing is cut unseen.
    void pasteWhole(const QString& pasted);
    void sayTooLong();
    bool m_refuseBlanks = false;
};

// Bytes of the CP932 form of a text, -1 when CP932 cannot hold it.
int cp932Length(const QString& text);
// Says that a name takes at most `bytes` half-width characters (a refused
// paste or input-method commit).
void SayTextTooLong(int bytes);
