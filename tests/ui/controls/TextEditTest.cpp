#include "ui/controls/TextEdit.h"

#include "tests/ui/controls/RecordingDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {
struct TextField {
    RecordingDlg dlg;
    CTextEdit* field = new CTextEdit(&dlg);
    explicit TextField(const QString& text) {
        field->SetText(text, "%20s");
        field->setCursorPosition(int(field->text().size()));
    }
};
}  // namespace

TEST(TextEdit, LimitHoldsOnTheCp932FormForEveryKey) {
    ASSERT_EQ(cp932Length(QStringLiteral("1234567890123456789")), 19);
    struct Case {
        const char* name;
        QString start;
        QString keys;
        Qt::KeyboardModifiers modifiers;
        QString want;
    };
    const Case cases[] = {
        {"19 bytes + digit", QStringLiteral("1234567890123456789"), QStringLiteral("5"), Qt::NoModifier,
         QStringLiteral("12345678901234567895")},
        {"19 bytes + あ refused", QStringLiteral("1234567890123456789"), QStringLiteral("あ"), Qt::NoModifier,
         QStringLiteral("1234567890123456789")},
        {"half-width kana fits the last byte", QStringLiteral("1234567890123456789"), QStringLiteral("ｱ"),
         Qt::NoModifier, QStringLiteral("1234567890123456789ｱ")},
        {"Shift-typed capital at the limit", QStringLiteral("12345678901234567890"), QStringLiteral("A"),
         Qt::ShiftModifier, QStringLiteral("12345678901234567890")},
        {"two full-width into 18 bytes", QStringLiteral("123456789012345678"), QStringLiteral("日本"),
         Qt::NoModifier, QStringLiteral("123456789012345678日")},
        {"character CP932 cannot hold", QStringLiteral("abc"), QStringLiteral("😀€"), Qt::NoModifier,
         QStringLiteral("abc")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextField t(c.start);
        // Key events carrying the character, as a keyboard or input method
        // delivers them (QTest only types Latin-1).
        for (const QChar ch : c.keys) {
            QKeyEvent press(QEvent::KeyPress, 0, c.modifiers, QString(ch));
            QApplication::sendEvent(t.field, &press);
        }
        EXPECT_EQ(t.field->text(), c.want);
        EXPECT_EQ(t.field->m_strText, c.want);
    }
}

TEST(TextEdit, LongPasteIsCutToTheRoomOnACharacterBoundary) {
    TextField t(QStringLiteral("123456789012345678"));  // 18 bytes, 2 left
    QApplication::clipboard()->setText(QStringLiteral("X日本"));
    QTest::keyClick(t.field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(t.field->text(), QStringLiteral("123456789012345678X"));  // 日 would need 2 more bytes
    TextField full(QStringLiteral("12345678901234567890"));
    QTest::keyClick(full.field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(full.field->text(), QStringLiteral("12345678901234567890"));
}

TEST(TextEdit, LeavingCutsAndDropsLeadingBlanksEnterPostsTheDefault) {
    RecordingDlg dlg;
    auto* layout = new QVBoxLayout(&dlg);
    auto* name = new CTextEdit(&dlg);
    auto* other = new CTextEdit(&dlg);
    setControlId(name, 1020);
    setControlId(other, 1021);
    layout->addWidget(name);
    layout->addWidget(other);
    name->SetText(QString(), "%20s");
    other->SetText(QString(), "%8s");
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("  ABC"));
    other->setFocus();
    EXPECT_EQ(name->text(), QStringLiteral("ABC"));
    EXPECT_EQ(name->GetText(), QStringLiteral("ABC"));
    deliverPosted();
    const auto focus = dlg.noticesOf("fieldFocus");
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(focus.back(), (RecordedEvent{"fieldFocus", 1021, 1020}));
    EXPECT_TRUE(dlg.eventsOf("fieldLeft").empty());  // the text field tells none

    // A text set longer by the screen is cut on a character boundary.
    name->SetTextRedraw(QStringLiteral("1234567890123456789日"), true);
    EXPECT_EQ(name->GetText(), QStringLiteral("1234567890123456789"));

    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_EQ(dlg.okCount, 0);  // posted
    deliverPosted();
    EXPECT_EQ(dlg.okCount, 1);
    QTest::keyClick(other, Qt::Key_Escape);
    deliverPosted();
    EXPECT_EQ(dlg.cancelCount, 1);
}
