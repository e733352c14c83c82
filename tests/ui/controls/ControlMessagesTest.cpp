/*
 * Checks how controls talk to their dialog through numbered messages with two packed 16-bit
 * halves. A message goes to the dialog the control sits in: Send runs the handler before it
 * returns, while Post queues until deliverPosted(). RecordingDlg keeps what arrives, so the tests
 * compare its state before and after that call.
 */
#include "ui/controls/ControlMessages.h"

#include "tests/ui/controls/RecordingDlg.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

TEST(ControlMessages, NumbersAndPacking) {
    EXPECT_EQ(WM_APP_FIELD_FOCUS, 0x8191u);
    EXPECT_EQ(WM_APP_TAB_CHANGED, 0x819Au);
    EXPECT_EQ(WM_APP_ITEM_DROPPED, 0x81BDu);
    // The first value takes the low 16 bits, the second the high ones: 7 * 65536 + 3 = 0x00070003.
    EXPECT_EQ(packLowHigh(3, 7), 0x00070003);
    EXPECT_EQ(lowWord(packLowHigh(65535, 2)), 65535);
    EXPECT_EQ(highWord(packLowHigh(1, 65535)), 65535);
    // -5 is kept as 0xFFFB, and only the signed reader turns that back into -5.
    EXPECT_EQ(lowWordSigned(packLowHigh(-5, 9)), -5);
    EXPECT_EQ(highWordSigned(packLowHigh(9, -5)), -5);
}

TEST(ControlMessages, ControlIdFromPropertyOrName) {
    QWidget a, b, c;
    b.setObjectName(QStringLiteral("control1417"));
    c.setObjectName(QStringLiteral("controlX"));
    setControlId(&a, 42);
    EXPECT_EQ(controlId(&a), 42);
    EXPECT_EQ(controlId(&b), 1417);
    EXPECT_EQ(controlId(&c), 0);
}

// A field inside a group box reaches the dialog; sent answers at once, posted
// arrives later, in order.
TEST(ControlMessages, SendIsDirectPostIsQueued) {
    RecordingDlg dlg;
    auto* box = new QGroupBox(&dlg);
    auto* field = new QLineEdit(box);
    EXPECT_EQ(messageTargetOf(field), &dlg);
    SendAppMessage(field, WM_APP_FIELD_FOCUS, 5, 0);
    EXPECT_TRUE(PostAppMessage(field, WM_APP_FIELD_LEFT, 5, 6));
    ASSERT_EQ(dlg.messages.size(), 1u);
    deliverPosted();
    ASSERT_EQ(dlg.messages.size(), 2u);
    EXPECT_EQ(dlg.messages[1], (RecordedMessage{WM_APP_FIELD_LEFT, 5, 6}));
}

TEST(ControlMessages, NoTargetBeyondTheWindowAndNoDeliveryToTheDestroyed) {
    // A plain QWidget is no dialog, so the field has no target and a send answers 0.
    QWidget plain;
    auto* field = new QLineEdit(&plain);
    EXPECT_EQ(messageTargetOf(field), nullptr);
    EXPECT_EQ(SendAppMessage(field, WM_APP_FIELD_FOCUS, 1, 0), 0);
    EXPECT_FALSE(PressDefaultCommand(field));  // nobody answers: the key is dropped

    auto* dlg = new RecordingDlg;
    auto* inner = new QLineEdit(dlg);
    // Queued while the dialog still lives, so the delete below leaves a message waiting for a
    // receiver that is gone.
    EXPECT_TRUE(PostAppMessage(inner, WM_APP_LABEL_CLICK, 1, 0));
    QPointer<RecordingDlg> guard(dlg);
    delete dlg;
    deliverPosted();  // must not touch the destroyed dialog
    EXPECT_TRUE(guard.isNull());
}

TEST(ControlMessages, DefaultCommandAndCancelThroughTheDialog) {
    RecordingDlg dlg;
    auto* field = new QLineEdit(&dlg);
    EXPECT_EQ(SendAppMessage(field, DM_GETDEFID, 0, 0), packLowHigh(IDOK, DC_HASDEFID));
    EXPECT_TRUE(PressDefaultCommand(field));
    EXPECT_TRUE(PressCancelCommand(field));
    EXPECT_EQ(dlg.okCount, 0);  // posted
    deliverPosted();
    EXPECT_EQ(dlg.okCount, 1);
    EXPECT_EQ(dlg.cancelCount, 1);

    // Id 0 means no default command, so there is nothing to press.
    dlg.SetDefID(0);
    EXPECT_FALSE(PressDefaultCommand(field));
}
