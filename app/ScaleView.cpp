/*
 * Keeps no drawing of its own: an update only schedules a paint, which reads the global shape data
 * afresh.
 */
#include "app/ScaleView.h"

#include "data/DesignRecords.h"
#include "platform/qt/QtDevice.h"
#include "print/figures/ShapeOutline.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QPalette>

CScaleView::CScaleView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("scaleView"));
    // Qt fills the pane with the palette's Window colour before paintEvent, which itself clears
    // nothing.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void CScaleView::OnUpdate() {
    update();
}

void CScaleView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    halvane::QtDevice device(painter);
    PaintShapeOutline(device, {0, 0, width(), height()}, g_ShapeData);
}

void CScaleView::contextMenuEvent(QContextMenuEvent* event) {
    // Left unaccepted, the event would pass on to the parent widget.
    event->accept();
}
