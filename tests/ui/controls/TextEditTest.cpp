/*
 * Drives CTextEdit with key, clipboard and drop events and checks what it keeps against a limit
 * counted in CP932 bytes, where a full-width character takes two. The limit comes from the format
 * given to SetText, so "%20s" allows 20 bytes. Typed characters are judged one at a time, while a
 * paste or drop is taken or refused as a whole, and a recording message sink catches what the user
 * would be told. The last test needs an active dialog and delivered posts, because focus notices
 * and the Enter and Escape commands arrive through the event queue.
 */
#include "ui/controls/TextEdit.h"

#include "platform/Messages.h"
#include "tests/ui/controls/RecordingDlg.h"
#include "tests/support/RecordingMessages.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {
// The dialog is declared before the field because the field's initialiser takes its address.
struct TextField {
    RecordingDlg dlg;
    CTextEdit* field = new CTextEdit(&dlg);
    explicit TextField(const QString& text) {
        field->SetText(text, "%20s");
        // Puts the cursor at the end, since every expected text is the start text with something
        // appended.
        field->setCursorPosition(int(field->text().size()));
    }
};
}  // namespace

TEST(TextEdit, LimitHoldsOnTheCp932FormForEveryKey) {
    // The cases count on 19 digits being 19 bytes, which leaves room for exactly one more byte.
    ASSERT_EQ(cp932Length(QStringLiteral("1234567890123456789")), 19);
    struct Case {
        const char* name;
        QString start;
        QString keys;
        Qt::KeyboardModifiers modifiers;
        QString want;
    };
    // Two full-width characters typed at 18 bytes show the per-character rule: 日 brings the text
    // to 20 and stays, 本 would make 22 and is refused. Half-width ｱ is one byte, so 19 + 1 fits
    // where あ does not.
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
            // The key code is 0, so the field can go only by the event's text. The emoji lies
            // outside the 16-bit range and arrives as two events, one per surrogate, and neither
            // may be kept.
            QKeyEvent press(QEvent::KeyPress, 0, c.modifiers, QString(ch));
            QApplication::sendEvent(t.field, &press);
        }
        EXPECT_EQ(t.field->text(), c.want);
        // The stored text has to follow each key at once; nothing here moves the focus or asks for
        // an update.
        EXPECT_EQ(t.field->m_strText, c.want);
    }
}

// A paste is kept whole or refused whole: a crane's name of 33 characters
// pasted into 20 bytes is refused with the limit said, never stored cut.
TEST(TextEdit, PasteIsKeptWholeOrRefusedWithTheLimitSaid) {
    halvane::RecordingMessages messages;
    halvane::SetMessageSink(&messages);
    // Takes the sink away on every way out, including the early return of a failed ASSERT. It is
    // declared after the recorder and so destroyed before it, which keeps the sink from pointing
    // at a dead object.
    struct Restore {
        ~Restore() { halvane::SetMessageSink(nullptr); }
    } restore;
    const QString name33 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefg");
    ASSERT_EQ(name33.size(), 33);
    struct Way {
        const char* name;
        std::function<void(CTextEdit*, const QString&)> paste;
    };
    // Each route runs the same cases, so the three cannot drift apart in what they accept.
    const Way ways[] = {
        {"Ctrl+V",
         [](CTextEdit* f, const QString& text) {
             QApplication::clipboard()->setText(text);
             QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
         }},
        {"Shift+Insert",
         [](CTextEdit* f, const QString& text) {
             QApplication::clipboard()->setText(text);
             QTest::keyClick(f, Qt::Key_Insert, Qt::ShiftModifier);
         }},
        {"drop",
         [](CTextEdit* f, const QString& text) {
             QMimeData data;
             data.setText(text);
             // A point near the right edge lies beyond the short start text, so the drop lands at
             // its end as the expected texts need.
             const QPoint at(f->rect().right() - 2, f->rect().center().y());
             // A drop is preceded by a drag enter, as in a real drag. The data may live on the
             // stack because sendEvent returns only after the event is handled.
             QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(f, &enter);
             QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(f, &drop);
         }},
    };
    struct Case {
        const char* name;
        QString start;
        QString pasted;
        QString want;
        bool said;
    };
    // With 18 bytes in the field, X alone would still fit, but the paste is refused as a whole and
    // not even X is kept. The pair 日本 after 8 digits gives 12 bytes and goes in. Refusing a blank
    // is silent; only the limit brings a message.
    const Case cases[] = {
        {"33 characters refused", QString(), name33, QString(), true},
        {"2 bytes left, 4 pasted", QStringLiteral("123456789012345678"), QStringLiteral("X日本"),
         QStringLiteral("123456789012345678"), true},
        {"fits whole", QStringLiteral("12345678"), QStringLiteral("日本"), QStringLiteral("12345678日本"), false},
        {"the first line only", QStringLiteral("ab"), QStringLiteral("cd\nefgh"), QStringLiteral("abcd"), false},
        {"a blank refused", QStringLiteral("ab"), QStringLiteral("c d"), QStringLiteral("ab"), false},
    };
    for (const Way& way : ways) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(way.name) + ": " + c.name);
            messages.clear();
            TextField t(c.start);
            // Turned on for every case, but only the last one pastes a blank.
            t.field->RefuseBlanks();
            way.paste(t.field, c.pasted);
            EXPECT_EQ(t.field->text(), c.want);
            EXPECT_EQ(t.field->GetText(), c.want);
            ASSERT_EQ(messages.shown().size(), c.said ? 1U : 0U);
            if (c.said) {
                // Checks only that the limit's number is named, so the wording may change freely.
                EXPECT_NE(messages.shown()[0].text.find("20"), std::string::npos);
            }
        }
    }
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
    // Focus moves between the fields only take effect in the active window, so the test stops here
    // if activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("  ABC"));
    // Leaving the field is what strips the blanks: "  ABC" turns into "ABC" both on screen and in
    // the stored text.
    other->setFocus();
    EXPECT_EQ(name->text(), QStringLiteral("ABC"));
    EXPECT_EQ(name->GetText(), QStringLiteral("ABC"));
    // The focus notices are posted, so they reach the dialog only once the queue is emptied.
    deliverPosted();
    const auto focus = dlg.noticesOf("fieldFocus");
    ASSERT_FALSE(focus.empty());
    // The notice carries the field gaining focus first, then the one losing it.
    EXPECT_EQ(focus.back(), (RecordedEvent{"fieldFocus", 1021, 1020}));
    EXPECT_TRUE(dlg.eventsOf("fieldLeft").empty());  // the text field tells none

    // A text set longer by the screen is cut on a character boundary.
    name->SetTextRedraw(QStringLiteral("1234567890123456789日"), true);
    // 19 digits and 日 make 21 bytes. A cut at byte 20 would split 日, so the whole character goes
    // and 19 bytes remain.
    EXPECT_EQ(name->GetText(), QStringLiteral("1234567890123456789"));

    // Enter must not run OK from inside the key handler: the count is still 0 right after the key
    // and becomes 1 only when the queue is delivered.
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_EQ(dlg.okCount, 0);  // posted
    deliverPosted();
    EXPECT_EQ(dlg.okCount, 1);
    QTest::keyClick(other, Qt::Key_Escape);
    deliverPosted();
    EXPECT_EQ(dlg.cancelCount, 1);
}
