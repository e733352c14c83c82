/*
 * Shows SVG drawings from the program's resources, as plain pictures or as picture buttons that
 * behave like radio buttons. Both classes load through readPicture and keep their old drawing when
 * it fails. On a button the mouse and the space key take the same path: the press sinks it, and
 * the release runs selectInGroup, which unchecks the neighbours before it checks the button and
 * emits its signal. No group is stored; it is read from the order of the parent's children each
 * time, so that order matters.
 */
#include "ui/controls/MetafilePicture.h"

#include "ui/controls/ControlIds.h"

#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QSvgRenderer>

// The pictures live in their own resource file of the window library, which
// a static link drops unless it is referenced.
static void initPictureResources() {
    Q_INIT_RESOURCE(pictures);
}

QString PicturePath(int resourceId) {
    // The initialiser registers the resources once, on the first call. readPicture gets its path
    // here, so registration comes before its file lookup.
    static const bool initialised = (initPictureResources(), true);
    (void)initialised;
    return QStringLiteral(":/pictures/%1.svg").arg(resourceId);
}

QRectF PictureArea(const QSize& control) {
    // A control of 101 by 81 gives 100 by 80; a zero-sized one gives an empty area, not a negative
    // one.
    return QRectF(0, 0, std::max(0, control.width() - 1), std::max(0, control.height() - 1));
}

// Reads a picture; nullptr when it is missing or not a drawing.
static std::unique_ptr<QSvgRenderer> readPicture(int resourceId) {
    const QString path = PicturePath(resourceId);
    if (!QFile::exists(path))
        return nullptr;
    auto renderer = std::make_unique<QSvgRenderer>(path);
    if (!renderer->isValid())
        return nullptr;
    return renderer;
}

// ---- CMetafilePicture ----

CMetafilePicture::CMetafilePicture(QWidget* parent) : QWidget(parent) {}

// Defined here, where QSvgRenderer is a complete type: unique_ptr cannot delete a class that is
// merely declared, as in the header.
CMetafilePicture::~CMetafilePicture() = default;

bool CMetafilePicture::LoadPicture(const char* type, int resourceId, const void* module) {
    (void)type;    // every picture is a drawing of ours
    (void)module;  // always the program's own
    std::unique_ptr<QSvgRenderer> picture = readPicture(resourceId);
    if (!picture)
        return false;
    // Nothing can fail from here on, so the picture and its id change together. The size hint
    // follows the picture, so the layout is told as well.
    m_picture = std::move(picture);
    m_pictureId = resourceId;
    updateGeometry();
    update();
    return true;
}

QRectF CMetafilePicture::viewBox() const {
    // Without a picture the box is empty, and MapFromPicture then returns its point unchanged
    // instead of dividing by zero.
    return m_picture ? m_picture->viewBoxF() : QRectF();
}

QPointF CMetafilePicture::MapFromPicture(const QPointF& point) const {
    const QRectF box = viewBox();
    const QRectF area = PictureArea(size());
    if (box.width() <= 0 || box.height() <= 0)
        return point;
    // Each axis has its own scale, as the drawing is stretched to the same area. A viewBox of 200
    // by 100 from the origin in a control of 101 by 51 maps (50, 20) to (25, 10).
    return QPointF(area.left() + (point.x() - box.left()) * area.width() / box.width(),
                   area.top() + (point.y() - box.top()) * area.height() / box.height());
}

QPoint CMetafilePicture::MapToParentFromPicture(const QPointF& point) const {
    // Rounds to whole pixels before the control's position is added: (25.6, 10.2) in a control at
    // (30, 40) gives (56, 50).
    return mapToParent(MapFromPicture(point).toPoint());
}

QSize CMetafilePicture::sizeHint() const {
    return m_picture ? m_picture->defaultSize() : QSize(100, 80);
}

void CMetafilePicture::paintEvent(QPaintEvent*) {
    if (!m_picture)
        return;
    QPainter painter(this);
    m_picture->render(&painter, PictureArea(size()));
}

// ---- CMetafileButton ----

CMetafileButton::CMetafileButton(QWidget* parent) : QAbstractButton(parent) {
    // A tab stop as the form makes it; checking moves the stop to the checked
    // button of the group.
    setFocusPolicy(Qt::StrongFocus);
}

CMetafileButton::~CMetafileButton() = default;

bool CMetafileButton::LoadPicture(const char* type, int resourceId) {
    (void)type;
    std::unique_ptr<QSvgRenderer> picture = readPicture(resourceId);
    if (!picture)
        return false;
    m_picture = std::move(picture);
    update();
    return true;
}

QSize CMetafileButton::sizeHint() const {
    // The four extra pixels match the two that paintEvent leaves on each side, so at this size the
    // picture is drawn unscaled.
    return m_picture ? m_picture->defaultSize() + QSize(4, 4) : QSize(80, 60);
}

// The repaint depends on a change, the rest does not: a non-zero state emits checkedCommand even
// when the button was already checked. m_bChecked is set first, so a directly connected slot sees
// the new state.
void CMetafileButton::SetCheck(int state) {
    const bool checked = state != 0;
    if (checked != m_bChecked) {
        m_bChecked = checked;
        repaint();
    }
    if (checked) {
        setFocusPolicy(Qt::StrongFocus);
        emit checkedCommand(controlId(this));
    } else {
        setFocusPolicy(Qt::ClickFocus);
    }
}

void CMetafileButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& p = palette();
    const QRect client = rect();
    painter.fillRect(client, p.color(QPalette::Button));
    if (m_picture) {
        // Keeps the picture inside the edge: a button of 100 by 80 gives 96 by 76 at (2, 2).
        QRectF area = QRectF(client).adjusted(2, 2, -2, -2);
        if (m_bPressed)
            area.translate(1, 1);
        m_picture->render(&painter, area);
    }
    if (!text().isEmpty()) {
        painter.setFont(font());
        painter.setPen(isEnabled() ? p.color(QPalette::ButtonText) : p.color(QPalette::Disabled, QPalette::Text));
        const int x = m_bPressed ? 7 : 6;
        int y = m_bPressed ? 7 : 6;
        const QFontMetrics fm(font());
        for (const QString& line : text().split(u'\n')) {
            // y is the top of the line, and the ascent takes it to the baseline. Empty lines still
            // use up their height.
            painter.drawText(x, y + fm.ascent(), line);
            y += fm.height();
        }
    }
    // Sunken or raised edge, two pixels as the system draws it.
    const bool down = m_bChecked || m_bPressed;
    const QColor light = p.color(QPalette::Light);
    const QColor dark = p.color(QPalette::Dark);
    const QColor shadow = p.color(QPalette::Shadow);
    const QColor mid = p.color(QPalette::Midlight);
    const QColor outerTopLeft = down ? dark : mid;
    const QColor outerBottomRight = down ? light : shadow;
    const QColor innerTopLeft = down ? shadow : light;
    const QColor innerBottomRight = down ? mid : dark;
    // QRect::right() is left plus width minus one, so r and b are the last pixels inside the
    // button.
    const int r = client.right();
    const int b = client.bottom();
    auto edge = [&](int inset, const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(inset, inset, r - inset, inset);
        painter.drawLine(inset, inset, inset, b - inset);
        // Drawn second, this colour takes the top-right and bottom-left corner pixels, which both
        // pairs of lines touch.
        painter.setPen(bottomRight);
        painter.drawLine(inset, b - inset, r - inset, b - inset);
        painter.drawLine(r - inset, inset, r - inset, b - inset);
    };
    edge(0, outerTopLeft, outerBottomRight);
    edge(1, innerTopLeft, innerBottomRight);
    if (down) {
        QPen blue(QColor(0, 0, 255));
        blue.setWidth(3);
        painter.setPen(blue);
        painter.setBrush(Qt::NoBrush);
        // The pen is centred on the outline: on a button 100 pixels wide the frame covers columns
        // 4 to 6 and 93 to 95, leaving four free on each side.
        painter.drawRect(client.adjusted(5, 5, -6, -6));
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = client.adjusted(3, 3, -3, -3);
        focus.backgroundColor = p.color(QPalette::Button);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void CMetafileButton::press() {
    // Set before setFocus, because focusInEvent may hand the focus to a checked neighbour when the
    // button is neither pressed nor checked.
    m_bPressed = true;
    m_bTracking = true;
    setFocus(Qt::MouseFocusReason);
    repaint();
}

void CMetafileButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        press();
    event->accept();
}

// Qt sends the second press of a double click here, so it has to sink the button like the first.
void CMetafileButton::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        press();
    event->accept();
}

void CMetafileButton::mouseMoveEvent(QMouseEvent* event) {
    // m_bTracking lasts through the drag while m_bPressed follows the pointer: dragging out raises
    // the button and coming back sinks it again.
    if (m_bTracking && (event->buttons() & Qt::LeftButton)) {
        const bool inside = rect().contains(event->position().toPoint());
        if (inside != m_bPressed) {
            m_bPressed = inside;
            repaint();
        }
    }
    event->accept();
}

void CMetafileButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        release(rect().contains(event->position().toPoint()));
    event->accept();
}

void CMetafileButton::release(bool inside) {
    // Cleared before the selection, so that a repaint from SetCheck already shows the button as no
    // longer pressed.
    m_bPressed = false;
    m_bTracking = false;
    if (inside)
        selectInGroup();
    // Needed when SetCheck drew nothing, as after a release outside or on a button already
    // checked.
    repaint();
}

// The group: consecutive picture buttons among the siblings, from the one
// marked as group start up to the next group start.
void CMetafileButton::selectInGroup() {
    QWidget* parent = parentWidget();
    if (parent) {
        QList<CMetafileButton*> siblings;
        // Children that are not widgets are left out and do not break a group; other controls go
        // in as nullptr and end it.
        for (QObject* o : parent->children()) {
            if (auto* w = qobject_cast<QWidget*>(o))
                siblings.push_back(qobject_cast<CMetafileButton*>(w));  // nullptr for other controls
        }
        const qsizetype self = siblings.indexOf(this);
        // With children A (group start), B, C, a label and D, choosing B unchecks A and stops
        // there, then unchecks C and stops at the label. D is untouched.
        if (!m_groupStart) {
            for (qsizetype i = self - 1; i >= 0 && siblings[i]; --i) {
                siblings[i]->SetCheck(0);
                if (siblings[i]->IsGroupStart())
                    break;
            }
        }
        for (qsizetype i = self + 1; i < siblings.size() && siblings[i] && !siblings[i]->IsGroupStart(); ++i)
            siblings[i]->SetCheck(0);
    }
    // Comes last, so the others are already unchecked when checkedCommand goes out.
    SetCheck(1);
}

void CMetafileButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        m_bPressed = true;
        repaint();
        event->accept();
        return;
    }
    // Repeats of a held space end here, so neither the base class nor the parent handles them.
    if (event->key() == Qt::Key_Space)
        return;
    // Other keys (arrows, Tab) as any button: the dialog moves the focus.
    QWidget::keyPressEvent(event);
}

void CMetafileButton::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        // A key has no pointer position, so its release counts as inside.
        release(true);
        event->accept();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void CMetafileButton::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Emitted before the focus may be passed on, so a button that is merely passed through reports
    // itself too.
    emit focusEntered(controlId(this), 0);
    if (!m_bPressed && !m_bChecked && parentWidget()) {
        // Came by keyboard onto an unchecked button: the checked one of the
        // group takes the focus, as with radio buttons.
        bool after = false;
        for (QObject* o : parentWidget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w)
                continue;
            if (w == this) {
                after = true;
                continue;
            }
            if (!after)
                continue;
            auto* b = qobject_cast<CMetafileButton*>(w);
            // Another control or the next group start ends the group here, as in selectInGroup.
            if (!b || b->IsGroupStart())
                break;
            if (b->GetCheck()) {
                b->setFocus(Qt::TabFocusReason);
                return;
            }
        }
    }
    repaint();
}

void CMetafileButton::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    // A button left while space is held must not stay sunken, as the key's release goes to the new
    // focus widget.
    m_bPressed = false;
    repaint();
}

void CMetafileButton::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    // The text colour depends on the enabled state.
    if (event->type() == QEvent::EnabledChange)
        repaint();
}
