#pragma once
// Typing into a screen as a user does: a click on a grid cell and the keys,
// a number field focused, its text selected and typed over; the events that
// follow are run before the next step.

#include "ui/controls/ControlIds.h"
#include "ui/controls/GridCellEdit.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/NumEdit.h"
#include "tests/support/DialogItems.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace testsupport {

inline void settleAll() {
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
}

// A click on the cell, the first key at the grid brings up the cell's
// editor, Down stores the text and moves on.
inline void typeCell(CGridCtrl* grid, int col, int row, const QString& text) {
    QRect cell;
    ASSERT_TRUE(grid->GetCellRect(col, row, cell, false));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    settleAll();
    QTest::keyClick(grid, text[0].toLatin1());
    settleAll();
    CGridCellEdit* edit = shown<CGridCellEdit>(*grid);
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, text.mid(1));
    QTest::keyClick(edit, Qt::Key_Down);
    settleAll();
}

inline void typeField(CNumEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    settleAll();
}

// A control of the screen by its control id.
template <class Control>
Control* controlOf(QWidget& screen, int id) {
    for (Control* c : screen.findChildren<Control*>())
        if (controlId(c) == id)
            return c;
    return nullptr;
}

} // namespace testsupport
