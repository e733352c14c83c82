/*
 * Checks the buttons, drop lists and labels that tell their dialog about focus and clicks, and how
 * drop lists treat the mouse wheel. Notices end up in RecordingDlg: focus is heard during the key
 * press, a label click only after deliverPosted(). The wheel test covers drop lists in real
 * screens without focus, then a single list with it. Tests that depend on focus first wait until
 * the window is active.
 */
#include "ui/controls/FocusControls.h"

#include "tests/ui/controls/RecordingDlg.h"
#include "ui/controls/TabControls.h"
#include "ui/dialogs/common/BearingFormulaDlg.h"
#include "ui/dialogs/common/CalcConditionDlg.h"
#include "ui/dialogs/design/PileHeadConditionDlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QWheelEvent>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(FocusControls, TabbingOntoButtonOrComboSendsFieldFocusWithZero) {
    RecordingDlg dlg;
    auto* layout = new QVBoxLayout(&dlg);
    auto* field = new QLineEdit(&dlg);
    auto* button = new CFocusButton(QStringLiteral("OK"), &dlg);
    auto* combo = new CFocusComboBox(&dlg);
    setControlId(button, IDOK);
    setControlId(combo, 1030);
    // The layout only places the widgets; Tab follows the order in which they were created: field,
    // button, combo.
    for (QWidget* w : {static_cast<QWidget*>(field), static_cast<QWidget*>(button), static_cast<QWidget*>(combo)})
        layout->addWidget(w);
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    field->setFocus();
    // Drops what opening the dialog recorded, so that exactly the two Tab presses below are
    // counted.
    dlg.notices.clear();
    QTest::keyClick(field, Qt::Key_Tab);
    QTest::keyClick(button, Qt::Key_Tab);
    const auto focus = dlg.noticesOf("fieldFocus");
    ASSERT_EQ(focus.size(), 2u);
    EXPECT_EQ(focus[0], (RecordedEvent{"fieldFocus", IDOK, 0}));
    EXPECT_EQ(focus[1], (RecordedEvent{"fieldFocus", 1030, 0}));
}

TEST(SelectLabel, SubscriptIsNineTenthsHighOnTheSameBottomLine) {
    QFont font(QStringLiteral("IPAGothic"));
    // With 20 pixels nine tenths is exactly 18, so no rounding enters the expected sizes.
    font.setPixelSize(20);
    const SelectLabelLayout w1 = LayoutSelectLabel(QStringLiteral("Ｗ_1"), font);
    EXPECT_EQ(w1.main, QStringLiteral("Ｗ"));
    EXPECT_EQ(w1.sub, QStringLiteral("1"));
    EXPECT_EQ(w1.subFont.pixelSize(), 18);
    EXPECT_EQ(w1.mainX, 1);
    EXPECT_EQ(w1.subX, 1 + QFontMetrics(font).horizontalAdvance(QStringLiteral("Ｗ")));
    EXPECT_EQ(w1.subY, 2);  // 20 - 18: both parts end on one line

    // Only the first underscore splits the text; later ones stay in the subscript.
    const SelectLabelLayout two = LayoutSelectLabel(QStringLiteral("L_a_b"), font);
    EXPECT_EQ(two.main, QStringLiteral("L"));
    EXPECT_EQ(two.sub, QStringLiteral("a_b"));
    EXPECT_TRUE(LayoutSelectLabel(QStringLiteral("H"), font).sub.isEmpty());
}

TEST(SelectLabel, OnlyAnUnselectedLabelPostsOneClick) {
    RecordingDlg dlg;
    auto* label = new CSelectLabel(QStringLiteral("Ｗ_1"), &dlg);
    setControlId(label, 1040);
    label->resize(label->sizeHint());
    dlg.show();
    // The return value is the state before the call: false here for a new label, true at the next
    // call.
    EXPECT_FALSE(label->SetSelected(true));
    QTest::mouseClick(label, Qt::LeftButton);
    deliverPosted();
    EXPECT_TRUE(dlg.noticesOf("labelClick").empty());
    EXPECT_TRUE(label->SetSelected(false));
    QTest::mouseClick(label, Qt::LeftButton);
    deliverPosted();
    ASSERT_EQ(dlg.noticesOf("labelClick").size(), 1u);
    EXPECT_EQ(dlg.noticesOf("labelClick")[0], (RecordedEvent{"labelClick", 1040}));
}

namespace {

void turnWheel(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    // One notch (-120) towards the user, which moves a list that accepts it to the next entry. The
    // event is sent straight to the widget, so neither the pointer's place nor the focus decides
    // who gets it.
    QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
}

// Every drop list of the screens, each page of a paged screen opened.
std::vector<std::unique_ptr<QDialog>> screensWithDropLists() {
    std::vector<std::unique_ptr<QDialog>> screens;
    screens.push_back(std::make_unique<CCalcConditionDlg>());
    screens.push_back(std::make_unique<CTerzaghiBearingDlg>());
    screens.push_back(std::make_unique<CPileHeadConditionDlg>(CPileHeadConditionDlg::Kind::Pile, nullptr));
    return screens;
}

} // namespace

// A wheel turned over a closed drop list that does not have the focus (the
// engineer scrolling past it) changes nothing and takes no focus; with the
// focus it steps the choice.
TEST(FocusControls, DropListsTakeTheWheelOnlyWithTheFocus) {
    int lists = 0;
    for (const auto& screen : screensWithDropLists()) {
        SCOPED_TRACE(screen->metaObject()->className());
        screen->show();
        QApplication::processEvents();
        // Pages are opened from last to first, which leaves page 0 active, before the screen is
        // searched for its lists.
        for (CPageTabCtrl* tabs : screen->findChildren<CPageTabCtrl*>())
            for (int page = tabs->tabCount() - 1; page >= 0; --page)
                tabs->SetActivePage(page);
        QApplication::processEvents();
        for (QComboBox* combo : screen->findChildren<QComboBox*>()) {
            // With fewer than two entries the wheel could not change the choice, and the check
            // would prove nothing.
            if (combo->count() < 2)
                continue;
            SCOPED_TRACE(controlId(combo));
            ++lists;
            EXPECT_NE(qobject_cast<CFocusComboBox*>(combo), nullptr);
            // A disabled list would ignore the wheel whatever its focus, so it is enabled first.
            // Index 0 leaves an entry below for the notch to reach.
            combo->setEnabled(true);
            combo->setCurrentIndex(0);
            combo->clearFocus();
            turnWheel(combo);
            EXPECT_EQ(combo->currentIndex(), 0);
            EXPECT_FALSE(combo->hasFocus());
        }
        screen->hide();
    }
    // Without this the loop would also pass if the screens held no list to try.
    EXPECT_GE(lists, 3);

    RecordingDlg dlg;
    auto* combo = new CFocusComboBox(&dlg);
    combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    combo->setFocus();
    ASSERT_TRUE(combo->hasFocus());
    // The same notch as above, now with the focus, goes from entry 0 to entry 1.
    turnWheel(combo);
    EXPECT_EQ(combo->currentIndex(), 1);
}
