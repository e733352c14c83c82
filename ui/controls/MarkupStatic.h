#pragma once
// Labels drawn in the screen mark-up: '^' superscript, '_' subscript, '&'
// underline of the first character, '~' fraction "num/den", the back quote
// back to normal. A mark sets the state of the run that follows it. Marks are
// never drawn. CFormulaStatic is in FormulaStatic.h.

#include <QFont>
#include <QLabel>
#include <QString>

#include <vector>

// What painting a mark-up text draws: texts at their top-left corners and
// fraction bars, in the label's pixels.
struct MarkupItem {
    enum class Kind { Text, Line };
    Kind kind = Kind::Text;
    QString text;
    bool script = false;  // drawn in the script font
    int x = 0;
    int y = 0;
    int x2 = 0;  // end of a line
    int y2 = 0;
};
struct MarkupLayout {
    std::vector<MarkupItem> items;
    int width = 0;   // right edge of what is drawn
    int height = 0;  // bottom edge of what is drawn
};
MarkupLayout LayoutMarkup(const QString& text, const QFont& normal, const QFont& script);
// The script font: the normal font's height times the scale, truncated.
QFont ScriptFont(const QFont& normal, double scale);

class CMarkupStatic : public QLabel {
    Q_OBJECT
public:
    explicit CMarkupStatic(QWidget* parent = nullptr);
    explicit CMarkupStatic(const QString& text, QWidget* parent = nullptr);

    // Fills the background with the button face before drawing.
    CMarkupStatic* SetOpaque();
    // A new text over a transparent label: hidden and shown again, so the
    // parent repaints what the old text covered.
    void SetTextRedraw(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    double m_dScriptScale = 0.9;
    bool m_bTransparent = true;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void makeFonts() const;
    // Taken from the control's font once, at the first paint (or size
    // question); a font given later is not followed.
    mutable bool m_fontsMade = false;
    mutable QFont m_fontNormal;
    mutable QFont m_fontScript;
};
