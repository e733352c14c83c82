#pragma once
// Controls that tell their dialog when they get the focus (for the hint
// line), and the selectable figure label of the input pictures.

#include "ui/controls/ControlIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

// Tells focusEntered(id, 0) on getting the focus.
class CFocusButton : public QPushButton {
    Q_OBJECT
public:
    explicit CFocusButton(QWidget* parent = nullptr) : QPushButton(parent) {}
    explicit CFocusButton(const QString& text, QWidget* parent = nullptr) : QPushButton(text, parent) {}

signals:
    void focusEntered(int control, int previous);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// A check box that tells focusEntered(id, 0) on getting the focus, so its
// dialog shows the box's hint.
class CFocusCheck : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

signals:
    void focusEntered(int control, int previous);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// A radio button that tells focusEntered(id, 0) on getting the focus.
class CFocusRadio : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

signals:
    void focusEntered(int control, int previous);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// Tells focusEntered(id, 0) on getting the focus. Takes the mouse wheel only
// while it has the focus: a wheel turned to scroll past a closed list must
// not change a calculation condition unseen, nor take the focus.
class CFocusComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CFocusComboBox(QWidget* parent = nullptr);

signals:
    void focusEntered(int control, int previous);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

// Where the parts of a label "main_sub" go: the subscript in a font nine
// tenths as high, right after the main text, both ending on one bottom line.
struct SelectLabelLayout {
    QString main;
    QString sub;  // empty without an underscore
    QFont subFont;
    int mainX = 1;
    int mainY = 0;
    int subX = 0;
    int subY = 0;
};
SelectLabelLayout LayoutSelectLabel(const QString& text, const QFont& font);
// Pixel height of a font's em, as the label's height rule counts it.
int fontPixelHeight(const QFont& font);

// A dimension label on an input picture: highlighted while its field has the
// focus, embossed when disabled; a click while not selected tells
// labelClicked (connected queued) so the dialog can move the focus to its
// field.
class CSelectLabel : public QLabel {
    Q_OBJECT
public:
    explicit CSelectLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    explicit CSelectLabel(const QString& text, QWidget* parent = nullptr) : QLabel(text, parent) {}

    // Stores the state without repainting; the previous state.
    bool SetSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void labelClicked(int label);

protected:
    virtual void DrawLabelText(QPainter& painter, int x, int y, const QString& text);
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool m_bSelected = false;
};
