#pragma once
// A label that draws one of the fixed design formulas with the page writer
// of the printed report, so formulas on screen look like those on paper.
// Modes: 0 axial force and bending, 1 the same about the strong axis with
// its second formula, 2 about both axes with its second formula, 3 and 4 the
// average N value over the soil layers (weighted by thickness, plain) with
// their legends; any other mode draws nothing. The label never fills its
// background.

#include "platform/draw/Device.h"

#include <QWidget>

// Draws the formula of a mode from the device's current state (font set
// built here for the device); returns the extent drawn, (0, 0) for nothing.
halvane::draw::Size DrawFormula(halvane::draw::Device& dc, int mode);

class CFormulaStatic : public QWidget {
    Q_OBJECT
public:
    explicit CFormulaStatic(QWidget* parent = nullptr);

    QSize sizeHint() const override;

    int m_nFormula = 1;
    // Kept for the screens that set it; the drawing device draws text black.
    halvane::draw::Colour m_crText = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
};
