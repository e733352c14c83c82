// The grid control driven with QTest on the offscreen platform: what the
// dialog receives, in which order, and what the cells hold afterwards.

#include "ui/controls/GridCtrl.h"

#include "tests/support/DialogItems.h"
#include "tests/ui/controls/RecordingDlg.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/GridCellEdit.h"
#include "platform/Messages.h"
#include "tests/support/RecordingMessages.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

constexpr int kGridId = 1100;

// A dialog with a field, the grid (made over a placeholder) and a field.
struct GridDialog {
    RecordingDlg dlg;
    QLineEdit* before;
    QLineEdit* after;
    CGridCtrl* grid;

    GridDialog(int cols, int rows, int height = 220) {
        auto* layout = new QVBoxLayout(&dlg);
        before = new QLineEdit(&dlg);
        layout->addWidget(before);
        auto* placeholder = new QFrame(&dlg);
        placeholder->setObjectName(QStringLiteral("control%1").arg(kGridId));
        placeholder->setFixedSize(420, height);
        layout->addWidget(placeholder);
        after = new QLineEdit(&dlg);
        layout->addWidget(after);
        grid = new CGridCtrl(&dlg);
        EXPECT_TRUE(grid->CreateFromControl(&dlg, kGridId, cols, rows, 1, 1));
        dlg.watch(grid);
        for (int c = 1; c < cols; ++c)
            grid->SetColumnWidth(c, 90);
        dlg.show();
        dlg.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dlg));
        grid->RecalcScrollBars();
    }

    QPoint CellCentre(int col, int row) {
        QRect rc;
        EXPECT_TRUE(grid->GetCellRect(col, row, rc, false));
        return rc.center();
    }
    void Click(int col, int row, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, mods, CellCentre(col, row));
    }
    void FocusGrid() {
        grid->setFocus(Qt::OtherFocusReason);
        deliverPosted();
        dlg.events.clear();
    }
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        QTest::keyClick(f, Qt::Key(key), mods);
    }
    std::vector<RecordedEvent> Cells() const {
        std::vector<RecordedEvent> out;
        for (const RecordedEvent& m : dlg.events)
            if (m.signal == "cellEntered" || m.signal == "cellLeft")
                out.push_back(m);
        return out;
    }
};

RecordedEvent Enter(int col, int row) {
    return {"cellEntered", kGridId, col, row};
}
RecordedEvent Leave(int col, int row) {
    return {"cellLeft", kGridId, col, row};
}

void SendMove(QWidget* w, const QPoint& p, Qt::MouseButtons buttons) {
    QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// The grid's in-place editor while it shows, null otherwise.
CGridCellEdit* shownEdit(const CGridCtrl& grid) {
    return testsupport::shown<CGridCellEdit>(grid);
}

// A cell as drawn inside its outline: a button cell's face tells pressed
// from raised (the outline also shows the focus and the pointer).
QImage drawnCell(CGridCtrl& grid, int col, int row) {
    QRect rc;
    EXPECT_TRUE(grid.GetCellRect(col, row, rc, false));
    return grid.viewport()->grab(rc.adjusted(2, 2, -2, -2)).toImage();
}

// The grid's drop list while it shows, null otherwise; it belongs to the
// grid's window.
CGridDropList* shownDropList(const CGridCtrl& grid) {
    for (CGridDropList* list : grid.window()->findChildren<CGridDropList*>())
        if (list->isVisible())
            return list;
    return nullptr;
}

} // namespace

TEST(GridCtrl, ReplacesItsPlaceholder) {
    GridDialog d(4, 6);
    EXPECT_EQ(d.dlg.findChildren<QFrame*>(QStringLiteral("control1100")).size(), 1);
    EXPECT_EQ(d.dlg.findChild<QWidget*>(QStringLiteral("control1100")), d.grid);
    EXPECT_EQ(controlId(d.grid), kGridId);
    EXPECT_FALSE(d.grid->CreateFromControl(&d.dlg, 4242, 3, 3, 1, 1));
    EXPECT_FALSE(d.grid->CreateFromControl(nullptr, kGridId, 3, 3, 1, 1));
}

TEST(GridCtrl, ClickOnAnotherRowSendsLeaveEnterThenThePostedCopy) {
    GridDialog d(4, 6);
    d.FocusGrid();
    d.Click(2, 3);
    EXPECT_EQ(d.dlg.events, (std::vector<RecordedEvent>{Leave(1, 1), Enter(2, 3)}));
    deliverPosted();
    const auto copies = d.dlg.eventsOf("leftButtonPressed");
    ASSERT_EQ(copies.size(), 1u);
    const QPoint inDialog = d.grid->viewport()->mapTo(&d.dlg, d.CellCentre(2, 3));
    EXPECT_EQ(QPoint(copies[0].a, copies[0].b), inDialog);
    EXPECT_EQ(d.Cells(), (std::vector<RecordedEvent>{Leave(1, 1), Enter(2, 3)}));
    int col = 0, row = 0;
    d.grid->GetCurrentCell(col, row);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 3);
}

TEST(GridCtrl, TabbingInSkipsReadOnlyCellsBothWays) {
    GridDialog d(4, 5);
    for (int c = 1; c < 4; ++c)
        d.grid->SetCellReadOnly(c, 1);
    d.grid->SetCellReadOnly(1, 2);
    d.grid->SetCellReadOnly(3, 4);
    d.before->setFocus();
    deliverPosted();
    d.dlg.events.clear();
    QTest::keyClick(d.before, Qt::Key_Tab);
    deliverPosted();
    EXPECT_EQ(d.Cells(), (std::vector<RecordedEvent>{Enter(1, 1), Leave(1, 1), Enter(2, 2)}));
    ASSERT_NE(shownEdit(*d.grid), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), shownEdit(*d.grid));

    // Out at the far end and back in from behind: the last editable cell.
    d.after->setFocus();
    deliverPosted();
    EXPECT_EQ(d.dlg.eventsOf("cellLeft").back(), Leave(2, 2)); // focus loss
    d.dlg.events.clear();
    QTest::keyClick(d.after, Qt::Key_Backtab, Qt::ShiftModifier);
    deliverPosted();
    int col = 0, row = 0;
    d.grid->GetCurrentCell(col, row);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 4);
}

TEST(GridCtrl, TabMovesThroughTheGridAndLeavesAtTheEnds) {
    GridDialog d(3, 3);
    d.grid->SetCurrentCell(1, 1);
    d.FocusGrid();
    struct Step {
        Qt::KeyboardModifiers mods;
        int col, row;
    };
    for (const Step s : {Step{Qt::NoModifier, 2, 1}, Step{Qt::NoModifier, 1, 2}, Step{Qt::ShiftModifier, 2, 1}}) {
        d.Key(Qt::Key_Tab, s.mods);
        deliverPosted();
        int col = 0, row = 0;
        d.grid->GetCurrentCell(col, row);
        EXPECT_EQ(col, s.col);
        EXPECT_EQ(row, s.row);
    }
    d.grid->SetCurrentCell(2, 2);
    d.grid->setFocus();
    deliverPosted();
    d.Key(Qt::Key_Tab);
    deliverPosted();
    EXPECT_EQ(QApplication::focusWidget(), d.after);
    d.grid->SetCurrentCell(1, 1);
    d.grid->setFocus();
    deliverPosted();
    d.Key(Qt::Key_Tab, Qt::ShiftModifier);
    deliverPosted();
    EXPECT_EQ(QApplication::focusWidget(), d.before);
}

TEST(GridCtrl, ScrollSendsTheOldRangeFirst) {
    GridDialog d(3, 40);
    ASSERT_TRUE(d.grid->verticalScrollBar()->isVisible());
    const GridRange before = d.grid->GetVisibleRange();
    d.dlg.events.clear();
    d.grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    const auto scrolls = d.dlg.eventsOf("rowsScrolling");
    ASSERT_EQ(scrolls.size(), 1u);
    EXPECT_EQ(scrolls[0].a, before.top);
    EXPECT_EQ(scrolls[0].b, before.bottom);
    EXPECT_EQ(d.grid->GetVisibleRange().top, before.top + 1);
    EXPECT_EQ(d.grid->verticalScrollBar()->value(), before.top + 1);
}

// What the window changes under the current cell reaches its in-place edit,
// which shows the cell's text as stored.
TEST(GridCtrl, RowOperationsAndParsedTextReachTheCurrentCellsEdit) {
    GridDialog d(3, 6);
    for (int r = 1; r < 6; ++r)
        ASSERT_TRUE(d.grid->SetCellText(1, r, QString::number(r)));
    d.grid->SetCurrentCell(1, 2);
    d.FocusGrid();
    CGridCellEdit* edit = shownEdit(*d.grid);
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(edit->text(), QStringLiteral("2"));

    EXPECT_FALSE(d.grid->DeleteRows(1, 5)); // no data row left
    EXPECT_EQ(d.grid->GetCellText(1, 2), QStringLiteral("2"));
    ASSERT_TRUE(d.grid->DeleteRows(1, 2));
    EXPECT_EQ(d.grid->GetCellText(1, 2), QStringLiteral("4"));
    EXPECT_EQ(edit->text(), QStringLiteral("4"));
    EXPECT_EQ(d.grid->GetRowCount(), 6);

    // Inserting leaves the opened rows for the caller to fill: the edit is
    // refilled by the caller's SetCellText, not by the insert.
    ASSERT_TRUE(d.grid->InsertRows(1, 1));
    EXPECT_EQ(d.grid->Model().CellText(1, 2), "3");
    ASSERT_TRUE(d.grid->SetCellText(1, 2, QStringLiteral("7")));
    EXPECT_EQ(edit->text(), QStringLiteral("7"));
    EXPECT_FALSE(d.grid->MoveRows(2, 2, 1));
    EXPECT_FALSE(d.grid->CopyRowFormat(5, 1)); // would copy past the last row

    ASSERT_TRUE(d.grid->SetCellFormat(1, 2, QStringLiteral("+5.2f")));
    ASSERT_TRUE(d.grid->SetCellTextParsed(1, 2, QStringLiteral("2.5kN")));
    EXPECT_EQ(d.grid->GetCellText(1, 2), QStringLiteral("2.50"));
    EXPECT_EQ(edit->text(), QStringLiteral("2.50"));
    EXPECT_FALSE(d.grid->SetCellTextParsed(9, 9, QStringLiteral("1")));
}

TEST(GridCtrl, VisibilityFollowsTheScroll) {
    GridDialog d(3, 40);
    ASSERT_TRUE(d.grid->verticalScrollBar()->isVisible());
    const GridRange view = d.grid->GetVisibleRange();
    EXPECT_EQ(view.top, 1);
    EXPECT_TRUE(d.grid->IsRowVisible(1));
    EXPECT_FALSE(d.grid->IsRowVisible(39));
    EXPECT_TRUE(d.grid->IsCellVisible(2, view.bottom));
    EXPECT_FALSE(d.grid->IsCellVisible(2, view.bottom + 1));
    EXPECT_TRUE(d.grid->IsColumnVisible(2));
    d.grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_FALSE(d.grid->IsRowVisible(1));
    EXPECT_TRUE(d.grid->IsRowVisible(view.bottom + 1));
}

TEST(GridCtrl, ButtonCellClickAndSpacePostOneClickPressAndMoveOffNone) {
    GridDialog d(4, 4);
    d.grid->SetCellType(2, 2, CellType::kButton, 0);
    d.grid->SetCellText(2, 2, QStringLiteral("参照"));
    d.grid->SetCurrentCell(2, 2);
    d.FocusGrid();

    d.Key(Qt::Key_Space);
    EXPECT_TRUE(d.dlg.eventsOf("buttonClicked").empty()); // posted, after the handler
    deliverPosted();
    EXPECT_EQ(d.dlg.eventsOf("buttonClicked"), (std::vector<RecordedEvent>{{"buttonClicked", kGridId, 2, 2}}));

    d.dlg.events.clear();
    d.Click(2, 2);
    deliverPosted();
    EXPECT_EQ(d.dlg.eventsOf("buttonClicked").size(), 1u);

    // Pressed, the cell is drawn sunk while the pointer is on it and raised
    // while it is off; released off it, nothing is clicked.
    d.dlg.events.clear();
    const QImage raised = drawnCell(*d.grid, 2, 2);
    const QPoint centre = d.CellCentre(2, 2);
    QTest::mousePress(d.grid->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    const QImage sunk = drawnCell(*d.grid, 2, 2);
    EXPECT_NE(sunk, raised);
    const QPoint off = d.CellCentre(1, 1);
    SendMove(d.grid->viewport(), off, Qt::LeftButton);
    EXPECT_EQ(drawnCell(*d.grid, 2, 2), raised);
    const QPoint back = centre + QPoint(1, 1);   // a move to the press point itself is not a move
    SendMove(d.grid->viewport(), back, Qt::LeftButton);
    EXPECT_EQ(drawnCell(*d.grid, 2, 2), sunk);
    SendMove(d.grid->viewport(), off, Qt::LeftButton);
    QTest::mouseRelease(d.grid->viewport(), Qt::LeftButton, Qt::NoModifier, off);
    deliverPosted();
    EXPECT_TRUE(d.dlg.eventsOf("buttonClicked").empty());
    // The press ended: the pointer back on the cell presses nothing.
    SendMove(d.grid->viewport(), back, Qt::NoButton);
    EXPECT_EQ(drawnCell(*d.grid, 2, 2), raised);

    // A click on a button cell that is not current makes it current and presses it.
    d.grid->SetCurrentCell(1, 1);
    d.dlg.events.clear();
    d.Click(2, 2);
    deliverPosted();
    EXPECT_EQ(d.dlg.eventsOf("buttonClicked").size(), 1u);
}

TEST(GridCtrl, AltDownDownEscapeKeepsTheNextEntryAndPostsChoice) {
    GridDialog d(3, 3);
    const int list = d.grid->AddChoiceList(QStringLiteral("A\nB\nC"), 100);
    d.grid->SetCellType(1, 1, CellType::kDropList, list);
    d.grid->SetCellText(1, 1, QStringLiteral("A"));
    d.grid->SetCurrentCell(1, 1);
    d.FocusGrid();
    d.Key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_NE(shownDropList(*d.grid), nullptr);
    EXPECT_FALSE(shownDropList(*d.grid)->Model().HasScrollBar());
    d.Key(Qt::Key_Down);
    EXPECT_EQ(d.grid->GetCellText(1, 1), QStringLiteral("B")); // written at once
    EXPECT_NE(QApplication::focusWidget(), shownDropList(*d.grid));
    d.Key(Qt::Key_Escape);
    EXPECT_EQ(shownDropList(*d.grid), nullptr);
    EXPECT_EQ(d.grid->GetCellText(1, 1), QStringLiteral("B"));
    deliverPosted();
    EXPECT_EQ(d.dlg.eventsOf("choiceMade"), (std::vector<RecordedEvent>{{"choiceMade", kGridId, 1, 1, 1}}));
    EXPECT_EQ(d.dlg.cancelCount, 0); // Escape only closed the list
}

TEST(GridCtrl, StepChoiceIsNotifiedAroundTheStep) {
    GridDialog d(3, 3);
    const int list = d.grid->AddChoiceList(QStringLiteral("A\nB\nC"), 100);
    d.grid->SetCellType(1, 1, CellType::kStepChoice, list);
    d.grid->SetCellText(1, 1, QStringLiteral("C"));
    d.grid->EnableChoiceNotify(true);
    d.grid->SetCurrentCell(1, 1);
    d.FocusGrid();
    d.Key(Qt::Key_Space);
    EXPECT_EQ(d.grid->GetCellText(1, 1), QStringLiteral("A"));
    deliverPosted();
    std::vector<std::string> kinds;
    for (const RecordedEvent& m : d.dlg.events)
        kinds.push_back(m.signal);
    EXPECT_EQ(kinds, (std::vector<std::string>{"choiceStepping", "choiceStepped", "choiceMade"}));
    d.dlg.events.clear();
    d.grid->SelectChoice(1, 1, 5, true);
    EXPECT_EQ(d.grid->GetCellText(1, 1), QStringLiteral("C"));
    deliverPosted();
    EXPECT_EQ(d.dlg.eventsOf("choiceMade").at(0).a, 5);
}

TEST(GridCtrl, TypedNumberIsStoredByTheCellFormatWhenLeft) {
    GridDialog d(3, 4);
    d.grid->SetCellFormat(1, 1, QStringLiteral("+5.2f"));
    d.grid->SetCurrentCell(1, 1);
    d.FocusGrid();
    // Typed at the grid window itself: the editor comes up and takes it.
    QTest::keyClick(d.grid, Qt::Key_1);
    deliverPosted();
    ASSERT_NE(shownEdit(*d.grid), nullptr);
    EXPECT_EQ(shownEdit(*d.grid)->text(), QStringLiteral("1"));
    d.Key(Qt::Key_Minus); // refused by the "+" format
    // Leaving asks whether to take the number shown; Yes takes it.
    halvane::RecordingMessages recorded;
    halvane::SetMessageSink(&recorded);
    struct SinkReset {
        ~SinkReset() { halvane::SetMessageSink(nullptr); }
    } reset;
    recorded.queueAnswer(halvane::MessageAnswer::Yes);
    d.Key(Qt::Key_Down);
    deliverPosted();
    EXPECT_EQ(recorded.shown().size(), 1u);
    EXPECT_EQ(d.grid->GetCellText(1, 1), QStringLiteral("1.00"));
    int col = 0, row = 0;
    d.grid->GetCurrentCell(col, row);
    EXPECT_EQ(row, 2);
}

// A key with Alt or Ctrl never types into a cell's editor: in the soil grid
// Alt+Z Alt+Q turned N値 into 0.
TEST(GridCtrl, AltAndCtrlKeysNeverTypeIntoACell) {
    struct Case {
        const char* format;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {"+2d", Qt::Key_Z, Qt::AltModifier},
        {"+2d", Qt::Key_Q, Qt::AltModifier},
        {"+2d", Qt::Key_3, Qt::AltModifier},
        {"+7.2f", Qt::Key_Period, Qt::ControlModifier},
        {"+7.2f", Qt::Key_Greater, Qt::AltModifier | Qt::ShiftModifier},
        {"s", Qt::Key_B, Qt::ControlModifier},
        {"s", Qt::Key_X, Qt::AltModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + QKeySequence(c.key | c.modifiers).toString().toStdString());
        GridDialog d(3, 4);
        d.grid->SetCellFormat(1, 1, QString::fromLatin1(c.format));
        d.grid->SetCurrentCell(1, 1);
        d.FocusGrid();
        QTest::keyClick(d.grid, Qt::Key_7);
        deliverPosted();
        CGridCellEdit* edit = shownEdit(*d.grid);
        ASSERT_NE(edit, nullptr);
        ASSERT_EQ(edit->text(), QStringLiteral("7"));
        QTest::keyClick(edit, c.key, c.modifiers);
        deliverPosted();
        EXPECT_EQ(edit->text(), QStringLiteral("7"));
        d.Key(Qt::Key_Down);
        deliverPosted();
        EXPECT_TRUE(d.grid->GetCellText(1, 1).startsWith(QLatin1Char('7'))) << d.grid->GetCellText(1, 1).toStdString();
    }
}

// A refused key leaves the editor marked: "1.5" typed into the whole-number
// N value shows 15, and the cell takes it only once the engineer says so.
// No keeps the cell as it was and the editor where it is.
TEST(GridCtrl, ARefusedKeyInACellAsksBeforeTheCellTakesTheText) {
    halvane::RecordingMessages recorded;
    halvane::SetMessageSink(&recorded);
    struct SinkReset {
        ~SinkReset() { halvane::SetMessageSink(nullptr); }
    } reset;
    GridDialog d(3, 4);
    d.grid->SetCellText(1, 0, QStringLiteral("N値"));
    d.grid->SetCellText(0, 1, QStringLiteral("1"));
    d.grid->SetCellFormat(1, 1, QStringLiteral("+2d"));
    d.grid->SetCellText(1, 1, QStringLiteral("7"));
    d.grid->SetCurrentCell(1, 1);
    d.FocusGrid();
    QTest::keyClick(d.grid, Qt::Key_1);
    deliverPosted();
    CGridCellEdit* edit = shownEdit(*d.grid);
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, QStringLiteral(".5"));
    ASSERT_EQ(edit->text(), QStringLiteral("15"));

    for (const Qt::Key leave : {Qt::Key_Down, Qt::Key_Tab, Qt::Key_Return}) {
        SCOPED_TRACE(int(leave));
        recorded.clear();
        recorded.queueAnswer(halvane::MessageAnswer::No);
        d.Key(leave);
        deliverPosted();
        ASSERT_EQ(recorded.shown().size(), 1u);
        EXPECT_EQ(recorded.shown()[0].caption, "N値（1）");
        EXPECT_NE(recorded.shown()[0].text.find("「15」"), std::string::npos) << recorded.shown()[0].text;
        EXPECT_EQ(d.grid->Model().CellText(1, 1), "7");   // the editor's text is not the cell's
        EXPECT_EQ(edit->text(), QStringLiteral("15"));
        EXPECT_TRUE(edit->hasFocus());
        EXPECT_EQ(d.dlg.okCount, 0);
    }
    recorded.clear();
    recorded.queueAnswer(halvane::MessageAnswer::Yes);
    d.Key(Qt::Key_Down);
    deliverPosted();
    EXPECT_EQ(recorded.shown().size(), 1u);
    EXPECT_EQ(d.grid->Model().CellText(1, 1), "15");
}

// A cell refuses what its format cannot hold with a tip at its editor naming
// what it accepts: "285.52" in a whole-number cell (the soil grid's E0
// column, "+5d") must not become 28552 unseen, nor "-15" 15 in a "+" cell.
TEST(GridCtrl, ARefusedKeyOrPasteInACellShowsATip) {
    struct Case {
        const char* format;
        const char* keys;     // after a first "2"
        const char* pasted;   // then pasted over the whole text; nullptr: none
        const char* want;
        const char* tip;
    };
    const Case cases[] = {
        {"+5d", "85.52", nullptr, "28552", "整数のみ入力できます。"},
        {"+7.2f", "85.52", nullptr, "285.52", nullptr},
        {"+7.2f", "1-", nullptr, "21", "負の値は入力できません。"},
        {"+5d", "1a", nullptr, "21", "数字のみ入力できます。"},
        {"+5d", "", "12abc", "2", "数字のみ入力できます。"},
        {"+7.2f", "", "-15", "2", "負の値は入力できません。"},
        {"7.2f", "", "-15", "-15", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.keys + " " + (c.pasted ? c.pasted : ""));
        QToolTip::hideText();
        GridDialog d(3, 4);
        d.grid->SetCellFormat(1, 1, QString::fromLatin1(c.format));
        d.grid->SetCurrentCell(1, 1);
        d.FocusGrid();
        // The first key reaches the grid, which hands it to the editor.
        QTest::keyClick(d.grid, Qt::Key_2);
        deliverPosted();
        CGridCellEdit* edit = shownEdit(*d.grid);
        ASSERT_NE(edit, nullptr);
        QTest::keyClicks(edit, QString::fromLatin1(c.keys));
        if (c.pasted) {
            QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.want));
        EXPECT_EQ(QToolTip::isVisible(), c.tip != nullptr);
        if (c.tip) {
            EXPECT_EQ(QToolTip::text(), QString::fromUtf8(c.tip));
        }
    }
    QToolTip::hideText();
}

// A click into the current cell selects its text as entering the cell does:
// "99" typed over 7.00 must read 99, not 997.00 from a caret at the start.
// Once edited, a click places the caret.
TEST(GridCtrl, AClickIntoTheCurrentCellSelectsItsText) {
    GridDialog d(3, 4);
    d.grid->SetCellFormat(1, 1, QStringLiteral("+7.2f"));
    d.grid->SetCellText(1, 1, QStringLiteral("7.00"));
    d.grid->SetCurrentCell(1, 1);
    d.FocusGrid();
    deliverPosted();
    CGridCellEdit* edit = shownEdit(*d.grid);
    ASSERT_NE(edit, nullptr);
    edit->setCursorPosition(int(edit->text().size()));  // as after a Home/End
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("7.00"));
    QTest::keyClicks(edit, QStringLiteral("99"));
    EXPECT_EQ(edit->text(), QStringLiteral("99"));
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 1, edit->height() / 2));
    EXPECT_TRUE(edit->selectedText().isEmpty());
}

TEST(GridCtrl, EnterPostsOkButOnlyClosesAnOpenList) {
    GridDialog d(3, 3);
    const int list = d.grid->AddChoiceList(QStringLiteral("A\nB"), 100);
    d.grid->SetCellType(2, 1, CellType::kEditDrop, list);
    d.grid->SetCurrentCell(1, 1);
    d.FocusGrid();
    d.Key(Qt::Key_Return);
    deliverPosted();
    EXPECT_EQ(d.dlg.okCount, 1);

    d.grid->SetCurrentCell(2, 1);
    d.grid->setFocus();
    deliverPosted();
    d.Key(Qt::Key_Down, Qt::AltModifier);
    deliverPosted();
    ASSERT_NE(shownDropList(*d.grid), nullptr);
    d.Key(Qt::Key_Down);
    deliverPosted();
    d.Key(Qt::Key_Return);
    deliverPosted();
    EXPECT_EQ(shownDropList(*d.grid), nullptr);
    EXPECT_EQ(d.dlg.okCount, 1);
    EXPECT_EQ(d.grid->GetCellText(2, 1), QStringLiteral("A"));
}

TEST(GridCtrl, DeleteClearsTheEditableCellsOfASelectionShownSelected) {
    GridDialog d(4, 3);
    for (int c = 1; c < 4; ++c)
        d.grid->SetCellText(c, 1, QStringLiteral("7"));
    d.grid->SetCellReadOnly(2, 1);
    d.grid->SetCurrentCell(1, 1);
    d.FocusGrid();
    d.Click(3, 1, Qt::ShiftModifier);
    EXPECT_EQ(d.grid->GetSelection(), (GridRange{1, 3, 1, 1}));
    // The selected cell other than the current one is painted in the highlight.
    QRect rc;
    ASSERT_TRUE(d.grid->GetCellRect(3, 1, rc, false));
    const QImage shot = d.grid->viewport()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(rc.left() + 1, rc.top() + 1), d.grid->palette().color(QPalette::Highlight));

    ASSERT_NE(shownEdit(*d.grid), nullptr);
    ASSERT_EQ(QApplication::focusWidget(), shownEdit(*d.grid));
    shownEdit(*d.grid)->selectAll();
    d.Key(Qt::Key_Delete);
    deliverPosted();
    EXPECT_EQ(d.grid->GetCellText(1, 1), QString());
    EXPECT_EQ(d.grid->GetCellText(2, 1), QStringLiteral("7"));
    EXPECT_EQ(d.grid->GetCellText(3, 1), QString());
}

TEST(GridCtrl, PasteIsFilteredByTheFormat) {
    GridDialog d(3, 3);
    d.grid->SetCellFormat(1, 1, QStringLiteral("d"));
    d.grid->SetCellFormat(2, 1, QStringLiteral("s"));
    d.grid->SetCurrentCell(1, 1);
    d.FocusGrid();
    CGridCellEdit* edit = shownEdit(*d.grid);
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    EXPECT_FALSE(edit->PasteText(QStringLiteral("1.5")));
    EXPECT_EQ(edit->text(), QString());
    d.grid->SetCurrentCell(2, 1);
    edit = shownEdit(*d.grid);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->PasteText(QStringLiteral("abc")));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("abc"));
}

TEST(GridCtrl, DropButtonOpensTheListAndAClickInItChooses) {
    GridDialog d(3, 3);
    const int list = d.grid->AddChoiceList(QStringLiteral("10\n20\n30\n40\n50\n60\n70\n80"), 60);
    d.grid->SetCellFormat(1, 1, QStringLiteral("+d"));
    d.grid->SetCellType(1, 1, CellType::kEditDrop, list);
    d.grid->SetCellText(1, 1, QStringLiteral("20"));
    d.grid->SetCurrentCell(1, 1);
    d.FocusGrid();
    QRect rc;
    ASSERT_TRUE(d.grid->GetCellRect(1, 1, rc, false));
    const QPoint button(rc.right() - 3, rc.center().y());
    QTest::mouseClick(d.grid->viewport(), Qt::LeftButton, Qt::NoModifier, button);
    CGridDropList* drop = shownDropList(*d.grid);
    ASSERT_NE(drop, nullptr);
    EXPECT_TRUE(drop->Model().HasScrollBar());
    EXPECT_EQ(drop->GetHighlight(), 1); // the cell's text found in the list
    // The list scrolled so that the found entry is on top; the third line.
    const QString third = QString::fromStdString(drop->Model().Item(drop->Model().ScrollPos() + 2));
    const int y = 1 + 2 * drop->Model().ItemHeight() + drop->Model().ItemHeight() / 2;
    QTest::mouseClick(drop, Qt::LeftButton, Qt::NoModifier, QPoint(5, y));
    deliverPosted();
    EXPECT_EQ(shownDropList(*d.grid), nullptr);
    ASSERT_NE(shownEdit(*d.grid), nullptr);
    EXPECT_EQ(shownEdit(*d.grid)->text(), third);
    EXPECT_EQ(d.dlg.eventsOf("choiceMade").size(), 1u);
    // Leaving the cell stores what the list put into the editor.
    d.Key(Qt::Key_Down);
    deliverPosted();
    EXPECT_EQ(d.grid->GetCellText(1, 1), third);
}

TEST(GridCtrl, MouseChoosesInTheListOfAModalDialog) {
    // As the screens run: the dialog modal, the list opened by a click on
    // the cell, the entry clicked through the window system as a user's
    // click arrives (not handed to the list widget directly).
    for (const int type : {CellType::kDropList, CellType::kEditDrop}) {
        SCOPED_TRACE(type);
        GridDialog d(3, 3);
        d.dlg.setWindowModality(Qt::ApplicationModal);
        d.dlg.hide();
        d.dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d.dlg));
        const int list = d.grid->AddChoiceList(QStringLiteral("盛土\n粘性土\n砂質土"), 100);
        d.grid->SetCellType(1, 1, type, list);
        d.grid->SetCellText(1, 1, QStringLiteral("盛土"));
        d.grid->SetCurrentCell(1, 1);
        d.FocusGrid();
        QRect rc;
        ASSERT_TRUE(d.grid->GetCellRect(1, 1, rc, false));
        QTest::mouseClick(d.grid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(rc.right() - 3, rc.center().y()));
        deliverPosted();
        CGridDropList* drop = shownDropList(*d.grid);
        ASSERT_NE(drop, nullptr);
        ASSERT_NE(drop->windowHandle(), nullptr);
        const int y = 1 + 2 * drop->Model().ItemHeight() + drop->Model().ItemHeight() / 2;
        QTest::mouseMove(drop->windowHandle(), QPoint(5, y));
        QTest::mouseClick(drop->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(5, y));
        deliverPosted();
        EXPECT_EQ(shownDropList(*d.grid), nullptr);
        if (type == CellType::kDropList) {
            EXPECT_EQ(d.grid->GetCellText(1, 1), QStringLiteral("砂質土"));
            EXPECT_EQ(d.grid->GetChoiceIndex(1, 1), 2);
        } else {
            EXPECT_EQ(d.grid->GetCellText(1, 1), QStringLiteral("砂質土"));   // the editor's text
        }
        EXPECT_EQ(d.dlg.eventsOf("choiceMade").size(), 1u);
        EXPECT_TRUE(d.dlg.isVisible());
    }
}

TEST(GridCtrl, DoubleClickStepsAChoiceCellOnce) {
    GridDialog d(3, 3);
    const int list = d.grid->AddChoiceList(QStringLiteral("A\nB\nC"), 100);
    d.grid->SetCellType(2, 2, CellType::kStepChoice, list);
    d.grid->SetCellText(2, 2, QStringLiteral("A"));
    d.FocusGrid();
    d.Click(2, 2); // the first click only makes it current
    deliverPosted();
    EXPECT_EQ(d.grid->GetCellText(2, 2), QStringLiteral("A"));
    QTest::mouseDClick(d.grid->viewport(), Qt::LeftButton, Qt::NoModifier, d.CellCentre(2, 2));
    deliverPosted();
    EXPECT_EQ(d.grid->GetCellText(2, 2), QStringLiteral("B"));
}

TEST(GridCtrl, DragPastTheRightEdgeExtendsAndScrollsRowHeadingsSelectRows) {
    GridDialog d(12, 4);
    ASSERT_TRUE(d.grid->horizontalScrollBar()->isVisible());
    d.FocusGrid();
    const GridRange view = d.grid->GetVisibleRange();
    const QPoint start = d.CellCentre(1, 2);
    QTest::mousePress(d.grid->viewport(), Qt::LeftButton, Qt::NoModifier, start);
    const QPoint beyond(d.grid->viewport()->width() - 1, start.y());
    SendMove(d.grid->viewport(), beyond, Qt::LeftButton);
    EXPECT_EQ(d.grid->GetSelection(), (GridRange{1, view.right + 1, 2, 2}));
    EXPECT_GT(d.grid->GetVisibleRange().left, view.left); // scrolled toward the new column
    QTest::mouseRelease(d.grid->viewport(), Qt::LeftButton, Qt::NoModifier, beyond);
    deliverPosted();
    EXPECT_FALSE(d.dlg.eventsOf("columnsScrolling").empty());

    // A row heading selects the whole row and makes its first cell current.
    d.grid->SetCurrentCell(3, 1);
    const int y = d.CellCentre(d.grid->GetVisibleRange().left, 3).y();
    QTest::mouseClick(d.grid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, y));
    const GridRange sel = d.grid->GetSelection();
    EXPECT_EQ(sel.top, 3);
    EXPECT_EQ(sel.bottom, 3);
    EXPECT_EQ(sel.left, 1);
    EXPECT_EQ(sel.right, 11);
    int col = 0, row = 0;
    d.grid->GetCurrentCell(col, row);
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 3);
}

// Sized to its content the grid shows every row and column whole, with no
// scroll bar and no empty band where the bars were, and no heading cut: a
// heading wider than its column widens it.
TEST(GridCtrl, FitToContentLeavesNoBandAndNoCutHeading) {
    GridDialog d(3, 8);
    const QString heading = QStringLiteral("一軸圧縮強さ");
    d.grid->SetCellText(2, 0, heading);
    d.grid->SetColumnWidth(2, 20);
    d.grid->setFixedSize(120, 60);  // too small: both bars shown
    QApplication::processEvents();
    d.grid->RecalcScrollBars();
    ASSERT_EQ(d.grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    const QSize withBars = d.grid->GetExtent(0, 0);

    const QSize full = d.grid->FitToContent();
    QApplication::processEvents();
    EXPECT_GE(d.grid->Model().GetColumnWidth(2), d.grid->TextLineWidth(heading, 2, 0) + 2 * CGridCtrl::kTextMargin);
    EXPECT_EQ(d.grid->size(), full);
    EXPECT_EQ(d.grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(d.grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    const int frame = 2 * d.grid->frameWidth();
    EXPECT_EQ(full, QSize(d.grid->Model().TotalWidth() + frame, d.grid->Model().TotalHeight() + frame));
    // What the extent asked with the bars up would have left as a band.
    EXPECT_LT(full.height(), withBars.height() + frame);
}
