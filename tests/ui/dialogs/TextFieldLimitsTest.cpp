// Every text cell and text field of the screens holds what its record can
// store: its limit counts the bytes of the CP932 form (a full-width
// character two), a keystroke that would pass it is refused, a paste is
// taken whole or refused whole with the limit said, and what the record
// receives is never cut.

#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "input/ConditionCommands.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "tests/support/DialogItems.h"
#include "tests/support/FakeCommandHost.h"
#include "tests/support/RecordingMessages.h"
#include "ui/controls/GridCellEdit.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/TabControls.h"
#include "ui/controls/TextEdit.h"
#include "ui/dialogs/common/CrawlerCraneDlg.h"
#include "ui/dialogs/common/TruckCraneDlg.h"
#include "ui/dialogs/design/ConditionDialogRunners.h"
#include "ui/dialogs/design/DeadLoadSettingDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

void settleTyping() {
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Key events carrying each character, as a keyboard or an input method
// delivers them (QTest types Latin-1 only).
void typeText(QWidget* target, const QString& text) {
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(target, &press);
    }
}

void pasteText(QWidget* target, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
}

// Opens the cell's editor as a user does (a click, a first key) with its
// text selected, so that what follows replaces it.
QLineEdit* openCell(CGridCtrl* grid, int col, int row) {
    QRect cell;
    if (grid == nullptr || !grid->GetCellRect(col, row, cell, false))
        return nullptr;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    settleTyping();
    QTest::keyClick(grid, Qt::Key_X);
    settleTyping();
    CGridCellEdit* edit = testsupport::shown<CGridCellEdit>(*grid);
    if (edit)
        edit->selectAll();
    return edit;
}

// One text cell or field: opens its screen, lets `enter` type into it,
// confirms and answers the text its record holds (UTF-8).
struct TextControl {
    const char* name;
    int limit;  // bytes the record stores
    std::function<std::string(const std::function<void(QLineEdit*)>& enter)> run;
};

// A dead-load screen through its command, the cell found by its page.
template <class Page>
std::string throughDeadLoads(int design, int tab, int col, int row, const std::function<void(QLineEdit*)>& enter,
                             std::function<std::string()> stored) {
    testsupport::FakeCommandHost host;
    DeadLoadDialogRunner runner(
        [&](QDialog& dialog) {
            dialog.show();
            settleTyping();
            auto* d = static_cast<CDeadLoadSettingDlg*>(&dialog);
            for (int tab = 2; tab >= 0; --tab)
                d->ShowPage(tab);
            d->ShowPage(tab);
            settleTyping();
            auto* page = dynamic_cast<Page*>(testsupport::tabs(dialog)->GetPage(tab));
            EXPECT_NE(page, nullptr);
            if (page == nullptr)
                return int(QDialog::Rejected);
            QLineEdit* edit = openCell(page->template findChild<CGridCtrl*>(), col, row);
            EXPECT_NE(edit, nullptr);
            if (edit) {
                enter(edit);
                QTest::keyClick(edit, Qt::Key_Down);  // stores the cell
                settleTyping();
            }
            d->OnCommand(IDOK, 0);
            settleTyping();
            const int result = dialog.result();
            dialog.hide();
            return result;
        },
        [](int) {});
    EXPECT_TRUE(OnDeadLoadSetting(host, design, runner));
    return stored();
}

// A crane's name field: what OK takes from it, put into the record.
template <class Dialog>
std::string craneName(Dialog& dialog, int id, const std::function<void(QLineEdit*)>& enter) {
    dialog.show();
    settleTyping();
    auto* name = testsupport::item<CTextEdit>(dialog, id);
    EXPECT_NE(name, nullptr);
    if (name == nullptr)
        return {};
    name->setFocus();
    name->selectAll();
    enter(name);
    char record[kCraneNameSize] = {};
    halvane::text::setFieldUtf8(record, sizeof record, name->GetText().toStdString());
    dialog.hide();
    return halvane::text::toUtf8(halvane::text::fieldText(record, sizeof record));
}

std::vector<TextControl> controls() {
    return {
        {"miscellaneous load name cell", kMiscNameSize - 1,
         [](const auto& enter) {
             return throughDeadLoads<CMiscLoadGridDlg>(1, 0, 1, 1, enter, [] {
                 const SMiscDeadLoad& m = g_CheckDeadLoads[1].misc[0];
                 return halvane::text::toUtf8(halvane::text::fieldText(m.name, sizeof m.name));
             });
         }},
        {"self-weight section name cell", kSectionNameSize,
         [](const auto& enter) {
             // A whole section, which the screen's OK asks for beside a name.
             SSelfWeightEntry& girder = g_CheckDeadLoads[2].girderSelfWeight;
             girder.H = 400, girder.B = 200, girder.t1 = 8, girder.t2 = 13, girder.intensity = 0.66;
             return throughDeadLoads<CGirderDeadLoadGridDlg>(2, 0, 2, 2, enter, [] {
                 return halvane::text::toUtf8(sectionNameText(g_CheckDeadLoads[2].girderSelfWeight));
             });
         }},
        {"crawler crane name", kCraneNameSize - 1,
         [](const auto& enter) {
             CCrawlerCraneDlg dialog;
             return craneName(dialog, 1187, enter);
         }},
        {"truck crane name", kCraneNameSize - 1,
         [](const auto& enter) {
             CTruckCraneDlg dialog(0);
             return craneName(dialog, 1227, enter);
         }},
    };
}

// The longest start of `text` whose CP932 form fits `limit` bytes.
QString fitting(const QString& text, int limit) {
    QString kept;
    for (const QChar c : text) {
        if (cp932Length(kept + c) > limit)
            break;
        kept += c;
    }
    return kept;
}

class TextFieldLimitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        m_messages.clear();
        halvane::SetMessageSink(&m_messages);
        for (int& state : g_CheckState)
            state = 2;
    }
    void TearDown() override {
        halvane::SetMessageSink(nullptr);
        ProjectDocument::ResetDesignData();
    }
    halvane::RecordingMessages m_messages;
};

TEST_F(TextFieldLimitsTest, TextAtTheByteLimitIsStoredWholeAndOnePastIsRefused) {
    for (const TextControl& control : controls()) {
        const int n = control.limit;
        // Double-byte text at the limit ends on a half-width character when
        // the limit is odd; one past it is one character more.
        const QString doubleAtLimit = QString(n / 2, QChar(u'溝')) + (n % 2 ? QStringLiteral("a") : QString());
        const QString doublePast = n % 2 ? QString(n / 2 + 1, QChar(u'溝')) : doubleAtLimit + QStringLiteral("a");
        struct Text {
            const char* what;
            QString text;
        };
        const Text texts[] = {{"ASCII at the limit", QString(n, QChar(u'A'))},
                              {"ASCII one past", QString(n + 1, QChar(u'A'))},
                              {"double-byte at the limit", doubleAtLimit},
                              {"double-byte one past", doublePast}};
        for (const Text& t : texts) {
            const bool fits = cp932Length(t.text) <= n;
            ASSERT_EQ(cp932Length(t.text), fits ? n : n + 1) << t.what;
            {
                SCOPED_TRACE(std::string(control.name) + ", typed: " + t.what);
                SetUp();
                const std::string stored = control.run([&](QLineEdit* edit) { typeText(edit, t.text); });
                // Typed, the key that would pass the limit is refused: the
                // rest is stored whole.
                EXPECT_EQ(QString::fromStdString(stored), fitting(t.text, n));
            }
            {
                SCOPED_TRACE(std::string(control.name) + ", pasted: " + t.what);
                SetUp();
                QString before;
                const std::string stored = control.run([&](QLineEdit* edit) {
                    before = edit->text();
                    edit->selectAll();
                    pasteText(edit, t.text);
                });
                EXPECT_EQ(QString::fromStdString(stored), fits ? t.text : before);
                ASSERT_EQ(m_messages.shown().size(), fits ? 0u : 1u)
                    << (m_messages.shown().empty() ? std::string() : m_messages.shown().back().text);
                if (!fits) {
                    EXPECT_NE(m_messages.shown()[0].text.find(std::to_string(n)), std::string::npos)
                        << m_messages.shown()[0].text;
                }
            }
        }
    }
}

} // namespace
