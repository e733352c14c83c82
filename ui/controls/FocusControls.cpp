/*
 * Passes the focus and clicks of dialog controls on as signals carrying the control's id, and
 * paints a label made of a main text and a subscript. The focus handlers let the Qt base class
 * finish before they emit. The label's size hint and its painting both use LayoutSelectLabel, so
 * measured and drawn positions agree.
 */
#include "ui/controls/FocusControls.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>

#include <cstdlib>

void CFocusButton::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    emit focusEntered(controlId(this), 0);
}

void CFocusCheck::focusInEvent(QFocusEvent* event) {
    QCheckBox::focusInEvent(event);
    emit focusEntered(controlId(this), 0);
}

void CFocusRadio::focusInEvent(QFocusEvent* event) {
    QRadioButton::focusInEvent(event);
    emit focusEntered(controlId(this), 0);
}

CFocusComboBox::CFocusComboBox(QWidget* parent) : QComboBox(parent) {
    setFocusPolicy(Qt::StrongFocus);  // the wheel gives no focus
}

void CFocusComboBox::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    emit focusEntered(controlId(this), 0);
}

void CFocusComboBox::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();  // the parent may scroll
        return;
    }
    QComboBox::wheelEvent(event);
}

int fontPixelHeight(const QFont& font) {
    // A font set in points reports a pixel size of -1; QFontInfo then gives the size of the font
    // in use.
    if (font.pixelSize() > 0)
        return font.pixelSize();
    return QFontInfo(font).pixelSize();
}

SelectLabelLayout LayoutSelectLabel(const QString& text, const QFont& font) {
    SelectLabelLayout layout;
    // Only the first underscore splits: "a_b_c" gives main "a" and sub "b_c". Without one the
    // subscript fields keep their defaults.
    const qsizetype underscore = text.indexOf(u'_');
    layout.main = underscore < 0 ? text : text.left(underscore);
    if (underscore < 0)
        return layout;
    layout.sub = text.mid(underscore + 1);
    const int height = fontPixelHeight(font);
    // Integer division: a 12 pixel font gives 108 / 10 = 10, and the subscript starts 12 - 10 = 2
    // pixels lower.
    const int subHeight = height * 9 / 10;
    layout.subFont = font;
    // Qt needs a pixel size above 0, which 1 * 9 / 10 would miss.
    layout.subFont.setPixelSize(std::max(1, subHeight));
    layout.subX = layout.mainX + QFontMetrics(font).horizontalAdvance(layout.main);
    layout.subY = layout.mainY + std::abs(height) - std::abs(subHeight);
    return layout;
}

bool CSelectLabel::SetSelected(bool selected) {
    const bool previous = m_bSelected;
    m_bSelected = selected;
    return previous;
}

QSize CSelectLabel::sizeHint() const {
    const SelectLabelLayout l = LayoutSelectLabel(text(), font());
    const QFontMetrics fm(font());
    int w = l.mainX + fm.horizontalAdvance(l.main);
    if (!l.sub.isEmpty())
        w = l.subX + QFontMetrics(l.subFont).horizontalAdvance(l.sub);
    return QSize(w + 2, fm.height());
}

// Takes y as the top of the text and adds the ascent, since drawText expects the baseline. The
// subscript is drawn with its own smaller ascent.
void CSelectLabel::DrawLabelText(QPainter& painter, int x, int y, const QString& text) {
    const int ascent = painter.fontMetrics().ascent();
    if (isEnabled()) {
        painter.drawText(x, y + ascent, text);
        return;
    }
    const QPen pen = painter.pen();
    // The white copy goes first, one pixel right and down, so the dark text lies over it and
    // leaves only a light edge.
    painter.setPen(QColor(255, 255, 255));
    painter.drawText(x + 1, y + 1 + ascent, text);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawText(x, y + ascent, text);
    painter.setPen(pen);
}

void CSelectLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& p = palette();
    if (!isEnabled()) {
        painter.fillRect(rect(), p.color(QPalette::Button));
    } else if (m_bSelected) {
        painter.fillRect(rect(), p.color(QPalette::Highlight));
        painter.setPen(p.color(QPalette::HighlightedText));
    } else {
        painter.fillRect(rect(), p.color(QPalette::Base));
        painter.setPen(p.color(QPalette::Text));
    }
    const SelectLabelLayout l = LayoutSelectLabel(text(), font());
    painter.setFont(font());
    DrawLabelText(painter, l.mainX, l.mainY, l.main);
    if (l.sub.isEmpty())
        return;
    painter.setFont(l.subFont);
    DrawLabelText(painter, l.subX, l.subY, l.sub);
}

void CSelectLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !m_bSelected)
        emit labelClicked(controlId(this));
    // Accepted for every button, so the press does not travel on to the parent widget.
    event->accept();
}

void CSelectLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        repaint();
}
