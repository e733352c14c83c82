/*
 * Reads and stores a widget's numeric id, with a dynamic property taking precedence over the
 * object name.
 */
#include "ui/controls/ControlIds.h"

#include <QString>
#include <QVariant>
#include <QWidget>

static const char kControlIdProperty[] = "controlId";
static const char kControlNamePrefix[] = "control";

int controlId(const QWidget* widget) {
    if (!widget)
        return 0;
    const QVariant id = widget->property(kControlIdProperty);
    if (id.isValid())
        return id.toInt();
    const QString name = widget->objectName();
    if (!name.startsWith(QLatin1String(kControlNamePrefix)))
        return 0;
    bool ok = false;
    // sizeof counts the terminating NUL, so 8 - 1 skips the prefix: "control12" gives 12,
    // "controlX" fails and yields 0.
    const int parsed = name.mid(int(sizeof(kControlNamePrefix)) - 1).toInt(&ok);
    return ok ? parsed : 0;
}

void setControlId(QWidget* widget, int id) {
    if (widget)
        widget->setProperty(kControlIdProperty, id);
}
