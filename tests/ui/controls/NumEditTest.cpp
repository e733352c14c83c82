#include "ui/controls/NumEdit.h"

#include "platform/Messages.h"
#include "tests/ui/controls/RecordingDlg.h"
#include "tests/support/RecordingMessages.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
struct MessagesScope {
    halvane::RecordingMessages recorded;
    MessagesScope() { halvane::SetMessageSink(&recorded); }
    ~MessagesScope() { halvane::SetMessageSink(nullptr); }
};

// A refused key that left the shown text unconfirmed shows as a pale yellow
// ground.
bool showsRefusedMark(const CNumEdit* field) {
    return field->palette().color(QPalette::Active, QPalette::Base) == QColor(255, 244, 190);
}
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
// cannot show) and a tip at the field naming what it accepts. "285.52" in a
// whole-number field must not read 28552 unannounced, nor "-15" read 15.
TEST(NumEdit, ARefusedKeyShowsATipNamingWhatTheFieldAccepts) {
    struct Case {
        const char* name;
        const char* format;
        bool real;
        double min;
        const char* keys;
        const char* want;
        const char* tip;  // nullptr: none
    };
    const Case cases[] = {
        {"point in an integer field", "%5d", false, 0, "285.52", "28552", "整数のみ入力できます。"},
        {"point in a real field without decimals", "%5.0lf", true, 0, "12.", "12", "整数のみ入力できます。"},
        {"point in a real field", "%7.2lf", true, 0, "285.52", "285.52", nullptr},
        {"a letter", "%5d", false, 0, "12a", "12", "数字のみ入力できます。"},
        {"a minus where no negative goes", "%5.2lf", true, 0, "-15", "15", "負の値は入力できません。"},
        {"a minus after the first digit", "%5d", false, -100, "1-", "1", "この位置には入力できません。"},
        {"a digit beyond the width", "%2d", false, 0, "123", "12", "これ以上の桁は入力できません。"},
        {"a minus where negatives go", "%5d", false, -100, "-15", "-15", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QToolTip::hideText();
        RecordingDlg dlg;
        auto* field = new CNumEdit(&dlg);
        if (c.real)
            field->SetRealFormat(0, c.format, c.min, 90000);
        else
            field->SetIntFormat(0, c.format, int(c.min), 90000);
        dlg.show();
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(c.keys));
        EXPECT_EQ(field->text(), QString::fromLatin1(c.want));
        EXPECT_EQ(QToolTip::isVisible(), c.tip != nullptr);
        if (c.tip) {
            EXPECT_EQ(QToolTip::text(), QString::fromUtf8(c.tip));
        }
    }
    QToolTip::hideText();
}

// A paste goes in whole or not at all: never cut to the width ("123456789"
// read as 1) nor merged with what the field holds, and a refusal names why.
TEST(NumEdit, APasteTheFieldCannotHoldWholeIsRefusedWithATip) {
    struct Case {
        const char* name;
        const char* format;
        bool real;
        double min;
        const char* pasted;
        const char* want;  // the text after the paste of "7" selected whole
        const char* tip;
    };
    const Case cases[] = {
        {"letters after digits", "%5d", false, 0, "12abc", "7", "数字のみ入力できます。"},
        {"more digits than the width", "%3d", false, 0, "123456789", "7", "これ以上の桁は入力できません。"},
        {"a decimal into whole numbers", "%5d", false, 0, "1.5", "7", "整数のみ入力できます。"},
        {"a negative where none goes", "%7.2lf", true, 0, "-15", "7.00", "負の値は入力できません。"},
        {"a number that fits", "%7.2lf", true, -100, " -6.5 ", "-6.5", nullptr},
    };
    // Ctrl+V and Shift+Insert go through the same filter (the selection paste
    // inserts at the pointer instead: AMiddleClickNeverInsertsLetters).
    struct Way {
        const char* name;
        std::function<void(CNumEdit*, const QString&)> paste;
    };
    QClipboard* clipboard = QApplication::clipboard();
    std::vector<Way> ways = {
        {"Ctrl+V",
         [clipboard](CNumEdit* f, const QString& text) {
             clipboard->setText(text);
             QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
         }},
        {"Shift+Insert",
         [clipboard](CNumEdit* f, const QString& text) {
             clipboard->setText(text);
             QTest::keyClick(f, Qt::Key_Insert, Qt::ShiftModifier);
         }},
    };
    for (const Way& way : ways) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(way.name) + ": " + c.name);
            QToolTip::hideText();
            RecordingDlg dlg;
            auto* field = new CNumEdit(&dlg);
            if (c.real)
                field->SetRealFormat(7, c.format, c.min, 900);
            else
                field->SetIntFormat(7, c.format, int(c.min), 900);
            dlg.show();
            field->setFocus();
            field->selectAll();
            way.paste(field, QString::fromLatin1(c.pasted));
            EXPECT_EQ(field->text(), QString::fromLatin1(c.want));
            EXPECT_EQ(field->m_strText, field->text());
            EXPECT_EQ(QToolTip::isVisible(), c.tip != nullptr);
            if (c.tip) {
                EXPECT_EQ(QToolTip::text(), QString::fromUtf8(c.tip));
            }
        }
    }
    QToolTip::hideText();
}

// The selection paste of the line edit underneath would insert letters into
// a number unfiltered ("abc" into 土層数 showed "abc4"): a middle click goes
// through the field's filter, whole or refused. (Only a platform with an X
// selection pastes at all; offscreen the click must merely change nothing.)
TEST(NumEdit, AMiddleClickNeverInsertsLetters) {
    QClipboard* clipboard = QApplication::clipboard();
    const bool selection = clipboard->supportsSelection();
    struct Case {
        const char* pasted;
        const char* start;
        const char* want;
    };
    const Case cases[] = {
        {"abc", "4", "4"},
        {"1.5", "", ""},        // no decimals in a whole-number field
        {"12", "", "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        clipboard->setText(QString::fromLatin1(c.pasted));
        clipboard->setText(QString::fromLatin1(c.pasted), QClipboard::Selection);
        RecordingDlg dlg;
        auto* field = new CNumEdit(&dlg);
        field->SetIntFormat(4, "%2d", 0, 30);
        field->setText(QString::fromLatin1(c.start));
        field->m_strText = field->text();
        dlg.show();
        field->setFocus();
        field->deselect();
        QTest::mouseClick(field, Qt::MiddleButton, Qt::NoModifier, QPoint(2, field->height() / 2));
        EXPECT_EQ(field->text(), QString::fromLatin1(selection ? c.want : c.start));
    }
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
    dlg.watch(first);
    dlg.watch(second);
    layout->addWidget(first);
    layout->addWidget(second);
    first->SetIntFormat(5, "%3d", 1, 100);
    second->SetRealFormat(1, "%7.2lf", 0, 10);
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    first->setFocus();
    deliverPosted();
    dlg.notices.clear();
    dlg.events.clear();
    QTest::keyClicks(first, QStringLiteral("007"));
    EXPECT_EQ(first->text(), QStringLiteral("007"));
    second->setFocus();
    EXPECT_EQ(first->text(), QStringLiteral("7"));
    deliverPosted();
    const auto left = dlg.eventsOf("fieldLeft");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], (RecordedEvent{"fieldLeft", 1010, 1011}));
    const auto focus = dlg.noticesOf("fieldFocus");
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus[0], (RecordedEvent{"fieldFocus", 1011, 1010}));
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

// A dialog whose OK and Next log when they run, after the field's leave.
class CommandOrderDlg : public RecordingDlg {
public:
    std::vector<std::string> log;
    void OnOK() override { log.push_back("OK"); }
    bool OnCommand(int id, int code) override {
        if (id == 1068 && code == 0) {
            log.push_back("Next");
            return true;
        }
        return RecordingDlg::OnCommand(id, code);
    }
};

// However the edit ends, the field's leave is told before the command that
// ended it reads anything, and once: a focus move the command makes after it
// tells nothing more.
TEST(NumEdit, EveryWayOfEndingAnEditTellsTheLeaveOnceBeforeTheCommand) {
    enum class End { TabThenOk, Enter, ClickOk, ClickNext };
    const struct {
        const char* name;
        End end;
        std::vector<std::string> log;
    } ways[] = {{"Tab, then OK", End::TabThenOk, {"leave 1011", "OK"}},
                {"Enter", End::Enter, {"leave 1", "OK"}},
                {"instant click on OK", End::ClickOk, {"leave 1", "OK"}},
                {"instant click on Next", End::ClickNext, {"leave 1068", "Next"}}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        CommandOrderDlg dlg;
        auto* layout = new QVBoxLayout(&dlg);
        auto* field = new CNumEdit(&dlg);
        auto* other = new CNumEdit(&dlg);
        setControlId(field, 1010);
        setControlId(other, 1011);
        field->SetIntFormat(5, "%3d", 1, 100);
        other->SetIntFormat(1, "%3d", 1, 100);
        QObject::connect(field, &CNumEdit::fieldLeft, &dlg, [&dlg](int, int next) {
            dlg.log.push_back("leave " + std::to_string(next));
        });
        QPushButton* buttons[2] = {new QPushButton(QStringLiteral("OK"), &dlg), new QPushButton(QStringLiteral("次"), &dlg)};
        for (int i = 0; i < 2; ++i) {
            const int id = i == 0 ? IDOK : 1068;
            setControlId(buttons[i], id);
            QObject::connect(buttons[i], &QPushButton::clicked, &dlg, [&dlg, id] { dlg.OnCommand(id, 0); });
        }
        for (QWidget* w : {static_cast<QWidget*>(field), static_cast<QWidget*>(other), static_cast<QWidget*>(buttons[0]),
                           static_cast<QWidget*>(buttons[1])})
            layout->addWidget(w);
        dlg.show();
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        field->setFocus();
        deliverPosted();
        QTest::keyClicks(field, QStringLiteral("7"));
        switch (way.end) {
        case End::TabThenOk:
            QTest::keyClick(field, Qt::Key_Tab);
            deliverPosted();
            dlg.OnCommand(IDOK, 0);
            break;
        case End::Enter: QTest::keyClick(field, Qt::Key_Return); break;
        case End::ClickOk: QTest::mouseClick(buttons[0], Qt::LeftButton); break;
        case End::ClickNext: QTest::mouseClick(buttons[1], Qt::LeftButton); break;
        }
        // What a command does next: the focus to its button, then the screen
        // closing.
        buttons[0]->setFocus();
        dlg.hide();
        deliverPosted();
        EXPECT_EQ(dlg.log, way.log);
        EXPECT_EQ(field->GetInt(), 7);
    }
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
    // The arrows as the user finds them.
    const auto arrow = [&](Qt::ArrowType type) -> QToolButton* {
        for (QToolButton* b : spin->findChildren<QToolButton*>())
            if (b->arrowType() == type)
                return b;
        return nullptr;
    };
    ASSERT_NE(arrow(Qt::UpArrow), nullptr);
    ASSERT_NE(arrow(Qt::DownArrow), nullptr);
    QTest::mouseClick(arrow(Qt::UpArrow), Qt::LeftButton);
    EXPECT_EQ(field->text(), QStringLiteral("20"));
    // The position stayed at the top: one step down is 19.
    QTest::mouseClick(arrow(Qt::DownArrow), Qt::LeftButton);
    EXPECT_EQ(field->GetInt(), 19);
    spin->SetPos(1);
    QTest::mouseClick(arrow(Qt::DownArrow), Qt::LeftButton);
    EXPECT_EQ(field->GetInt(), 1);
}

// A dialog torn down while one of its fields has the focus: the field must not
// hear the focus change its own destruction causes (the sanitizers watch).
TEST(NumEdit, DeletedWhileFocusedStaysQuiet) {
    RecordingDlg dlg;
    auto* layout = new QVBoxLayout(&dlg);
    auto* number = new CNumEdit(&dlg);
    dlg.watch(number);
    layout->addWidget(number);
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    number->setFocus();
    ASSERT_TRUE(number->hasFocus());
    delete number;
    deliverPosted();
    EXPECT_TRUE(dlg.eventsOf("fieldLeft").empty());
}

// A disabled field looks disabled whatever its value: the red of an
// out-of-range value belongs to fields that take input.
TEST(NumEdit, DisabledLookWinsOverOutOfRange) {
    RecordingDlg dlg;
    auto* layout = new QVBoxLayout(&dlg);
    auto* field = new CNumEdit(&dlg);
    layout->addWidget(field);
    field->SetIntFormat(0, "%3d", 1, 100);  // out of range from the start
    dlg.show();
    const auto redPixels = [field] {
        const QImage image = field->grab().toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == QColor(255, 0, 0);
        return n;
    };
    EXPECT_GT(redPixels(), 0);
    for (const bool outOfRangeFirst : {true, false}) {
        SCOPED_TRACE(outOfRangeFirst);
        field->setEnabled(true);
        field->SetInt(outOfRangeFirst ? 0 : 5, true);
        field->setEnabled(false);
        field->SetInt(0, true);
        const QPalette usual = dlg.palette();
        EXPECT_EQ(field->palette().color(QPalette::Disabled, QPalette::Text), usual.color(QPalette::Disabled, QPalette::Text));
        EXPECT_EQ(field->palette().color(QPalette::Disabled, QPalette::Base), usual.color(QPalette::Disabled, QPalette::Base));
        EXPECT_EQ(redPixels(), 0);
    }
}

// A key with Alt or Ctrl is the dialog's (a mnemonic such as Alt+> of 次, a
// command) or nobody's: it never types into the field, whatever its letter,
// digit or symbol. Copying and selecting still act on the field.
TEST(NumEdit, AltAndCtrlKeysLeaveTheTextAsItWas) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {Qt::Key_A, Qt::AltModifier},
        {Qt::Key_Z, Qt::AltModifier},
        {Qt::Key_Q, Qt::AltModifier},
        {Qt::Key_1, Qt::AltModifier},
        {Qt::Key_Greater, Qt::AltModifier | Qt::ShiftModifier},
        {Qt::Key_Period, Qt::AltModifier},
        {Qt::Key_Minus, Qt::AltModifier},
        {Qt::Key_Q, Qt::ControlModifier},
        {Qt::Key_5, Qt::ControlModifier},
        {Qt::Key_Period, Qt::ControlModifier},
        {Qt::Key_A, Qt::ControlModifier | Qt::AltModifier},
    };
    MessagesScope scope;
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        RecordingDlg dlg;
        auto* field = new CNumEdit(&dlg);
        field->SetIntFormat(30, "%3d", 0, 100);
        dlg.show();
        field->setFocus();
        field->setCursorPosition(int(field->text().size()));
        QTest::keyClick(field, c.key, c.modifiers);
        EXPECT_EQ(field->text(), QStringLiteral("30"));
        EXPECT_EQ(field->GetInt(), 30);
        EXPECT_FALSE(showsRefusedMark(field));
    }
    EXPECT_TRUE(scope.recorded.shown().empty());
    // Select all and copy are the field's own.
    RecordingDlg dlg;
    auto* field = new CNumEdit(&dlg);
    field->SetIntFormat(30, "%3d", 0, 100);
    dlg.show();
    field->setFocus();
    field->deselect();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field->selectedText(), QStringLiteral("30"));
}

// What the field shows after a refused key is not what was typed: "1.5" in
// a whole-number N value shows 15. The field stays marked, and leaving it
// (Tab, Enter for OK) asks, naming the field and the text it would take; No
// keeps the engineer in the field, Yes takes the text. Typed afresh, the mark
// goes.
TEST(NumEdit, ARefusedKeyAsksBeforeTheShownTextIsTaken) {
    struct Case {
        const char* caption;
        const char* format;
        bool real;
        double min, max;
        const char* keys;
        const char* shown;
        const char* refused;  // how the question names every refused key
    };
    const Case cases[] = {
        {"N値", "%2d", false, 1, 50, "1.5", "15", "「.」は"},
        {"N値", "%2d", false, 1, 50, "-15", "15", "「-」は"},
        {"N値", "%2d", false, 1, 50, "12abc", "12", "「a」「b」「c」は"},
        {"トライアル間隔", "%5.3lf", true, 0.001, 1, "123456789", "1", "「2」「3」"},
        {"任意荷重数", "%2d", false, 0, 10, "1a", "1", "「a」は"},
        {"N値", "%2d", false, 1, 50, "1.a5", "15", "「.」は受け付けませんでした（整数のみ入力できます。）、「a」は"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        MessagesScope scope;
        RecordingDlg dlg;
        auto* layout = new QGridLayout(&dlg);
        auto* field = new CNumEdit(&dlg);
        auto* other = new CNumEdit(&dlg);
        layout->addWidget(new QLabel(QString::fromUtf8(c.caption) + QStringLiteral("："), &dlg), 0, 0);
        layout->addWidget(field, 0, 1);
        layout->addWidget(new QLabel(QStringLiteral("他："), &dlg), 1, 0);
        layout->addWidget(other, 1, 1);
        if (c.real)
            field->SetRealFormat(c.min, c.format, c.min, c.max);
        else
            field->SetIntFormat(int(c.min), c.format, int(c.min), int(c.max));
        other->SetIntFormat(0, "%3d", 0, 100);
        dlg.show();
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(c.keys));
        ASSERT_EQ(field->text(), QString::fromLatin1(c.shown));
        EXPECT_TRUE(showsRefusedMark(field));
        EXPECT_FALSE(field->toolTip().isEmpty());  // the mark says why, after the balloon is gone

        const std::string question = "「" + std::string(c.caption) + "」で";
        const std::string names = "表示されている「" + std::string(c.shown) + "」を入力値とします。";
        // No to Tab: still in the field, still marked.
        scope.recorded.queueAnswer(halvane::MessageAnswer::No);
        QTest::keyClick(field, Qt::Key_Tab);
        ASSERT_EQ(scope.recorded.shown().size(), 1u);
        EXPECT_EQ(scope.recorded.shown()[0].text.rfind(question, 0), 0u) << scope.recorded.shown()[0].text;
        EXPECT_NE(scope.recorded.shown()[0].text.find(names), std::string::npos);
        EXPECT_NE(scope.recorded.shown()[0].text.find(c.refused), std::string::npos) << scope.recorded.shown()[0].text;
        EXPECT_EQ(scope.recorded.shown()[0].caption, c.caption);
        EXPECT_TRUE(field->hasFocus());
        EXPECT_TRUE(showsRefusedMark(field));
        // No to Enter: the dialog's OK does not run.
        scope.recorded.queueAnswer(halvane::MessageAnswer::No);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(dlg.okCount, 0);
        EXPECT_EQ(scope.recorded.shown().size(), 2u);
        // No to a click on another control of the dialog: the focus stays.
        scope.recorded.queueAnswer(halvane::MessageAnswer::No);
        QTest::mouseClick(other, Qt::LeftButton);
        EXPECT_EQ(scope.recorded.shown().size(), 3u);
        EXPECT_TRUE(field->hasFocus());
        // Yes to Enter: the text is taken and OK runs.
        scope.recorded.queueAnswer(halvane::MessageAnswer::Yes);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(dlg.okCount, 1);
        EXPECT_FALSE(showsRefusedMark(field));
        EXPECT_EQ(field->toolTip(), QString());
        QTest::keyClick(field, Qt::Key_Tab);
        EXPECT_EQ(scope.recorded.shown().size(), 4u);
        EXPECT_TRUE(other->hasFocus());
    }
}

// The question names a field as its row reads: a caption and the symbol
// beside it together, never the unit or caption of the field before it.
TEST(NumEdit, TheCaptionIsTheRowsLabelsBeforeTheField) {
    QWidget page;
    auto* layout = new QGridLayout(&page);
    const auto label = [&](const char* text, int row, int column) {
        layout->addWidget(new QLabel(QString::fromUtf8(text), &page), row, column);
    };
    auto* girders = new CNumEdit(&page);
    auto* piles = new CNumEdit(&page);
    auto* span = new CNumEdit(&page);
    auto* below = new CNumEdit(&page);
    label("主桁本数(&G)：", 0, 0);
    layout->addWidget(girders, 0, 1);
    label("本", 0, 2);
    label("杭本数：", 0, 3);
    layout->addWidget(piles, 0, 4);
    label("支間長：", 1, 0);
    label("L", 1, 1);
    layout->addWidget(span, 1, 2);
    label("割増し係数", 2, 4);
    layout->addWidget(below, 3, 4);
    auto* moment = new CNumEdit(&page);
    label("モーメント", 4, 0);
    label("Mt", 4, 1);
    layout->addWidget(moment, 4, 2);
    page.show();
    QApplication::processEvents();
    EXPECT_EQ(FieldCaption(girders), QStringLiteral("主桁本数"));
    EXPECT_EQ(FieldCaption(piles), QStringLiteral("杭本数"));
    EXPECT_EQ(FieldCaption(span), QStringLiteral("支間長 L"));
    EXPECT_EQ(FieldCaption(below), QStringLiteral("割増し係数"));
    EXPECT_EQ(FieldCaption(moment), QStringLiteral("モーメント Mt"));  // never the symbol alone
}

// The mark goes only when the text is typed afresh: emptied, or typed over
// once selected again; a refused minus before the digits ("-15") does not
// count as a fresh start.
TEST(NumEdit, TheMarkGoesWhenTheTextIsTypedAfresh) {
    MessagesScope scope;
    RecordingDlg dlg;
    auto* field = new CNumEdit(&dlg);
    field->SetRealFormat(0.005, "%5.3lf", 0.001, 1);
    dlg.show();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("-15"));
    EXPECT_TRUE(showsRefusedMark(field));
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);   // selected again
    QTest::keyClicks(field, QStringLiteral("0.5"));
    EXPECT_FALSE(showsRefusedMark(field));
    EXPECT_EQ(field->text(), QStringLiteral("0.5"));

    QTest::keyClicks(field, QStringLiteral("x"));
    EXPECT_TRUE(showsRefusedMark(field));
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), QString());
    EXPECT_FALSE(showsRefusedMark(field));

    QTest::keyClicks(field, QStringLiteral("x"));
    field->SetDouble(0.25, true);   // a value the screen sets is no typing of the engineer
    EXPECT_FALSE(showsRefusedMark(field));
    EXPECT_TRUE(scope.recorded.shown().empty());
}

// Where the user's locale writes a decimal comma, a comma typed into a real
// field is its point ("0,08" is 0.08, not 8); elsewhere it is refused, and
// Enter alone on the question never takes the number shown without it.
TEST(NumEdit, ADecimalCommaIsThePointWhereTheLocaleWritesOne) {
    struct Case {
        QLocale locale;
        const char* shown;
        bool marked;
        int oks;   // after Enter, nothing answered
    };
    const Case cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "0.08", false, 1},
        {QLocale(QLocale::English, QLocale::UnitedStates), "0", true, 0},   // one digit before the point
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        struct DefaultLocale {
            explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
            ~DefaultLocale() { QLocale::setDefault(QLocale::system()); }
        } locale(c.locale);
        MessagesScope scope;
        RecordingDlg dlg;
        auto* layout = new QGridLayout(&dlg);
        auto* field = new CNumEdit(&dlg);
        layout->addWidget(new QLabel(QStringLiteral("トライアル間隔："), &dlg), 0, 0);
        layout->addWidget(field, 0, 1);
        field->SetRealFormat(0.01, "%5.3lf", 0.001, 1.0);
        dlg.show();
        dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("0,08"));
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(showsRefusedMark(field), c.marked);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(dlg.okCount, c.oks);
        ASSERT_EQ(scope.recorded.shown().size(), c.marked ? 1u : 0u);
        if (c.marked) {
            EXPECT_EQ(scope.recorded.shown()[0].buttons, halvane::MessageButtons::YesNoDefaultNo);
            EXPECT_TRUE(field->hasFocus());
        } else {
            EXPECT_DOUBLE_EQ(field->GetDouble(), 0.08);
        }
    }
}
