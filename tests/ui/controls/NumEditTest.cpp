#include "ui/controls/NumEdit.h"

#include "platform/Messages.h"
#include "tests/ui/controls/RecordingDlg.h"

#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {
struct MessagesScope {
    halvane::RecordingMessages recorded;
    MessagesScope() { halvane::SetMessageSink(&recorded); }
    ~MessagesScope() { halvane::SetMessageSink(nullptr); }
};
}  // namespace

// Typing into a field that starts with its whole text selected, as after
// tabbing into it.
TEST(NumEdit, FiltersKeysByFormatAndShowsRangeInRed) {
    struct Case {
        const char* name;
        const char* format;
        bool real;
        double min, max, value;
        bool selectAll;  // else the caret is at the end
        const char* keys;
        const char* want;
        bool red;
    };
    const Case cases[] = {
        {"no minus when the range has no negatives", "%3d", false, 1, 100, 0, true, "-12", "12", false},
        {"at most three digits", "%3d", false, 1, 999, 0, true, "1234", "123", false},
        {"0 out of range is red", "%3d", false, 1, 100, 0, true, "0", "0", true},
        {"minus, point and decimals key by key", "%7.2lf", true, -10, 10, 0, true, "-9.99", "-9.99", false},
        {"third decimal refused", "%7.2lf", true, -10, 10, 1.23, false, "4", "1.23", false},
        {"second point refused", "%7.2lf", true, -10, 10, 1.2, false, ".", "1.20", false},
        {"integer part full", "%7.2lf", true, -10000, 10000, 1234.5, true, "12345", "1234", false},
        {"letters dropped", "%7.2lf", true, -10, 10, 0, true, "a1b", "1", false},
        {"out of range real is red", "%7.2lf", true, -10, 10, 0, true, "11", "11", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDlg dlg;
        auto* field = new CNumEdit(&dlg);
        if (c.real)
            field->SetRealFormat(c.value, c.format, c.min, c.max);
        else
            field->SetIntFormat(int(c.value), c.format, int(c.min), int(c.max));
        if (c.selectAll)
            field->selectAll();
        else
            field->setCursorPosition(int(field->text().size()));
        QTest::keyClicks(field, QString::fromLatin1(c.keys));
        EXPECT_EQ(field->text(), QString::fromLatin1(c.want));
        EXPECT_EQ(field->m_strText, field->text());
        EXPECT_EQ(field->palette().color(QPalette::Text) == QColor(255, 0, 0), c.red);
    }
}

// A refused keystroke is answered: the beep (which the offscreen platform
// cannot show) and, for a decimal point where only whole numbers go, a tip at
// the field. "285.52" in a whole-number field must not read 28552 unannounced.
TEST(NumEdit, ARefusedDecimalPointInAWholeNumberFieldShowsATip) {
    struct Case {
        const char* name;
        const char* format;
        bool real;
        const char* keys;
        const char* want;
        bool tip;
    };
    const Case cases[] = {
        {"point in an integer field", "%5d", false, "285.52", "28552", true},
        {"point in a real field without decimals", "%5.0lf", true, "12.", "12", true},
        {"point in a real field", "%7.2lf", true, "285.52", "285.52", false},
        {"a letter is refused without the tip", "%5d", false, "12a", "12", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QToolTip::hideText();
        RecordingDlg dlg;
        auto* field = new CNumEdit(&dlg);
        if (c.real)
            field->SetRealFormat(0, c.format, 0, 90000);
        else
            field->SetIntFormat(0, c.format, 0, 90000);
        dlg.show();
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(c.keys));
        EXPECT_EQ(field->text(), QString::fromLatin1(c.want));
        EXPECT_EQ(QToolTip::isVisible(), c.tip);
        if (c.tip) {
            EXPECT_EQ(QToolTip::text(), QStringLiteral("整数のみ入力できます。"));
        }
    }
    QToolTip::hideText();
}

TEST(NumEdit, WidthAndDecimalsFromTheFormat) {
    CNumEdit field;
    field.SetRealFormat(1.5, "%7.2lf", 0, 10);
    EXPECT_EQ(field.m_nWidth, 7);
    EXPECT_EQ(field.m_nDecimals, 2);
    EXPECT_EQ(field.text(), QStringLiteral("1.50"));  // leading blanks removed
    field.SetRealFormat(1.5, "%lf", 0, 10);
    EXPECT_EQ(field.m_nWidth, 99);
    EXPECT_EQ(field.m_nDecimals, 10);
    field.SetIntFormat(5, "%d", 0, 10);
    EXPECT_EQ(field.m_nWidth, 99);
    MessagesScope messages;
    field.SetIntFormat(5, "%3f", 0, 10);
    ASSERT_EQ(messages.recorded.shown().size(), 1u);
    EXPECT_EQ(messages.recorded.shown()[0].text, "format error (int)");
}

TEST(NumEdit, ValidateWithToleranceAndTheExactMessage) {
    MessagesScope messages;
    CNumEdit field;
    field.SetRealFormat(2.500000005, "%.9lf", 0.5, 2.5);
    EXPECT_TRUE(field.Validate("幅"));
    field.SetRealFormat(2.5001, "%7.2lf", 0.5, 2.5);  // the text keeps the value to two decimals
    field.SetDouble(2.5001, true);
    EXPECT_EQ(field.GetDouble(), 2.50);
    field.m_strText = QStringLiteral("2.5001");
    EXPECT_FALSE(field.Validate(nullptr));
    EXPECT_TRUE(messages.recorded.shown().empty());
    EXPECT_FALSE(field.Validate("幅"));
    ASSERT_EQ(messages.recorded.shown().size(), 1u);
    EXPECT_EQ(messages.recorded.shown()[0].text, "   0.50～   2.50の範囲で入力してください。");
    EXPECT_EQ(messages.recorded.shown()[0].caption, "幅");
    EXPECT_EQ(messages.recorded.shown()[0].icon, halvane::MessageIcon::Warning);

    field.EnableValidation(false);
    EXPECT_TRUE(field.Validate("幅"));
    EXPECT_EQ(messages.recorded.shown().size(), 1u);
    field.UpdateText();
    EXPECT_NE(field.palette().color(QPalette::Text), QColor(255, 0, 0));

    CNumEdit count;
    count.SetIntFormat(0, "%3d", 1, 100);
    EXPECT_FALSE(count.Validate("本数"));
    EXPECT_EQ(messages.recorded.shown().back().text, "  1～100の範囲で入力してください。");
}

TEST(NumEdit, LeavingReformatsAndPostsOneFieldLeft) {
    RecordingDlg dlg;
    auto* layout = new QVBoxLayout(&dlg);
    auto* first = new CNumEdit(&dlg);
    auto* second = new CNumEdit(&dlg);
    setControlId(first, 1010);
    setControlId(second, 1011);
    layout->addWidget(first);
    layout->addWidget(second);
    first->SetIntFormat(5, "%3d", 1, 100);
    second->SetRealFormat(1, "%7.2lf", 0, 10);
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    first->setFocus();
    deliverPosted();
    dlg.messages.clear();
    QTest::keyClicks(first, QStringLiteral("007"));
    EXPECT_EQ(first->text(), QStringLiteral("007"));
    second->setFocus();
    EXPECT_EQ(first->text(), QStringLiteral("7"));
    deliverPosted();
    const auto left = dlg.of(WM_APP_FIELD_LEFT);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], (RecordedMessage{WM_APP_FIELD_LEFT, 1010, 1011}));
    const auto focus = dlg.of(WM_APP_FIELD_FOCUS);
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus[0], (RecordedMessage{WM_APP_FIELD_FOCUS, 1011, 1010}));
    EXPECT_EQ(second->selectedText(), QStringLiteral("1.00"));

    // Enter: the default command OK, sent at once; Escape: Cancel.
    QTest::keyClick(second, Qt::Key_Return);
    EXPECT_EQ(dlg.okCount, 1);
    QTest::keyClick(second, Qt::Key_Escape);
    EXPECT_EQ(dlg.cancelCount, 1);
    dlg.SetDefID(1011);  // not OK or Cancel: the field leaves the key alone
    QTest::keyClick(second, Qt::Key_Return);
    EXPECT_EQ(dlg.okCount, 1);
}

TEST(NumSpinButton, ClampsAndWritesItsField) {
    RecordingDlg dlg;
    auto* field = new CNumEdit(&dlg);
    field->SetIntFormat(20, "%2d", 1, 20);
    auto* spin = new CNumSpinButton(&dlg);
    spin->SetBuddy(field);
    spin->SetRange(1, 20);
    spin->SetPos(20);
    field->SetInt(3, true);
    QTest::mouseClick(spin->upButton(), Qt::LeftButton);
    EXPECT_EQ(spin->GetPos(), 20);
    EXPECT_EQ(field->text(), QStringLiteral("20"));
    spin->SetPos(1);
    QTest::mouseClick(spin->downButton(), Qt::LeftButton);
    EXPECT_EQ(field->GetInt(), 1);
}

// A dialog torn down while one of its fields has the focus: the field must not
// hear the focus change its own destruction causes (the sanitizers watch).
TEST(NumEdit, DeletedWhileFocusedStaysQuiet) {
    RecordingDlg dlg;
    auto* layout = new QVBoxLayout(&dlg);
    auto* number = new CNumEdit(&dlg);
    layout->addWidget(number);
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    number->setFocus();
    ASSERT_TRUE(number->hasFocus());
    delete number;
    deliverPosted();
    EXPECT_TRUE(dlg.of(WM_APP_FIELD_LEFT).empty());
}
