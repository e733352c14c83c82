/*
 * Carries a control's message up the widget tree to the nearest receiver, either as a direct call
 * or through the event loop. SendAppMessage and PostAppMessage find the receiver with
 * messageTargetOf and hand over to their To variants, which check the interface themselves. The
 * key helpers build on both: the question is sent, the command posted.
 */
#include "ui/controls/ControlMessages.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

static const char kControlIdProperty[] = "controlId";
static const char kControlNamePrefix[] = "control";

int controlId(const QWidget* widget) {
    if (!widget)
        return 0;
    const QVariant id = widget->property(kControlIdProperty);
    // A property that is set wins even when it converts to 0; the name is then not tried.
    if (id.isValid())
        return id.toInt();
    const QString name = widget->objectName();
    if (!name.startsWith(QLatin1String(kControlNamePrefix)))
        return 0;
    bool ok = false;
    const int parsed = name.mid(int(sizeof(kControlNamePrefix)) - 1).toInt(&ok);
    return ok ? parsed : 0;
}

void setControlId(QWidget* widget, int id) {
    if (widget)
        widget->setProperty(kControlIdProperty, id);
}

static MessageTarget* targetInterface(QWidget* widget) {
    return widget ? dynamic_cast<MessageTarget*>(widget) : nullptr;
}

QWidget* messageTargetOf(const QWidget* from) {
    // A window has no target, even if it has a parent widget.
    if (!from || from->isWindow())
        return nullptr;
    // Bounded by the depth of the widget tree; stops at the control's window.
    for (QWidget* w = from->parentWidget(); w; w = w->parentWidget()) {
        // Tested before the window check below, so the window itself can be the target.
        if (targetInterface(w))
            return w;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

intptr_t SendAppMessageTo(QWidget* target, unsigned msg, uintptr_t wParam, intptr_t lParam) {
    MessageTarget* t = targetInterface(target);
    return t ? t->OnAppMessage(msg, wParam, lParam) : 0;
}

bool PostAppMessageTo(QWidget* target, unsigned msg, uintptr_t wParam, intptr_t lParam) {
    if (!targetInterface(target))
        return false;
    // The target is the context object: if it is destroyed before the event
    // loop comes round, the call is dropped with it.
    QMetaObject::invokeMethod(
        target, [target, msg, wParam, lParam] { SendAppMessageTo(target, msg, wParam, lParam); },
        Qt::QueuedConnection);
    // True means queued, not handled.
    return true;
}

intptr_t SendAppMessage(const QWidget* from, unsigned msg, uintptr_t wParam, intptr_t lParam) {
    return SendAppMessageTo(messageTargetOf(from), msg, wParam, lParam);
}

bool PostAppMessage(const QWidget* from, unsigned msg, uintptr_t wParam, intptr_t lParam) {
    return PostAppMessageTo(messageTargetOf(from), msg, wParam, lParam);
}

bool PressDefaultCommand(const QWidget* from) {
    const intptr_t answer = SendAppMessage(from, DM_GETDEFID, 0, 0);
    // An answer of 0x534B0001 passes and posts command 1; 0, from no target or no default, stops
    // here.
    if (highWord(answer) != DC_HASDEFID)
        return false;
    return PostAppMessage(from, WM_COMMAND, commandWParam(lowWord(answer)), 0);
}

bool PressCancelCommand(const QWidget* from) {
    return PostAppMessage(from, WM_COMMAND, commandWParam(IDCANCEL), 0);
}
