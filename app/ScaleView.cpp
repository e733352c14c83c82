#include "app/ScaleView.h"

#include <QPalette>

CScaleView::CScaleView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("scaleView"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void CScaleView::OnUpdate() {
    update();
}
