/*
 * Opens the version, unit-system and design-assistant dialogs without an event loop of their own
 * and checks what they show and what a click leaves behind. Widgets are looked up by object name,
 * mostly "control" plus a number, so those names are part of what is tested. The design assistant
 * reports through two callbacks, which the tests replace with lambdas that record into local
 * variables.
 */
#include "ui/controls/VersionDlg.h"
#include "ui/dialogs/AboutDlg.h"
#include "ui/dialogs/DesignAssistantDlg.h"
#include "ui/dialogs/UnitSystemDlg.h"

#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

TEST(VersionDlg, FormatsTheLowWordWithTwoDigits) {
    struct Case {
        const char* format;
        int high, low;
        const char* want;
    };
    // The first number fills the first %d and the second the %02d, so 2 and 5 give "2.05". In the
    // last row %% becomes one percent sign and %s stays as text without using up a number, so %d
    // still gets the 1.
    const Case cases[] = {
        {"Version %d.%02d", 2, 65, "Version 2.65"},
        {"Version %d.%02d", 2, 5, "Version 2.05"},
        {"Version %d.%02d", 3, 5, "Version 3.05"},
        {"100%% %s %d", 1, 0, "100% %s 1"}, // only %d is ever filled in
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(FormatVersionText(QString::fromLatin1(c.format), c.high, c.low), QString::fromLatin1(c.want));
    }
}

TEST(AboutDlg, ShowsNameAndVersionOnOpening) {
    CAboutDlg dialog(QStringLiteral("Halvane"));
    // Must be the number of the label looked up below as control1200, and is set before show()
    // because the texts are checked as soon as the dialog is open.
    dialog.m_nVersionCtrlId = 1200;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("control1470"))->text(), QStringLiteral("Halvane"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("control1200"))->text(),
              FormatVersionText(QStringLiteral("Version %d.%02d"), ProgramVersionHigh(), ProgramVersionLow()));
}

TEST(UnitSystemDlg, OkTakesTheChoiceCancelLeavesTheUnitSystem) {
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        CUnitSystemDlg dialog;
        // Both rounds start from 1 and pick the other button, so OK (0) and Cancel (1) end in
        // different values.
        dialog.SetUnitSystem(1);
        dialog.show();
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("control1344"))->isChecked());
        dialog.findChild<QRadioButton*>(QStringLiteral("control1343"))->click();
        dialog.findChild<QPushButton*>(ok ? QStringLiteral("okButton") : QStringLiteral("cancelButton"))->click();
        EXPECT_EQ(dialog.result(), ok ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(dialog.UnitSystem(), ok ? 0 : 1);
    }
}

TEST(DesignAssistantDlg, StartButtonsSetTheModeAndPostTheShapeScreenWithoutClosing) {
    struct Case {
        const char* button;
        int mode;
    };
    for (const Case c : {Case{"control1467", 1}, Case{"control1416", 2}, Case{"control1417", 3}}) {
        SCOPED_TRACE(c.button);
        // Declared before the dialog, whose callbacks hold references to them, so that they
        // outlive it.
        int mode = 0;
        std::vector<int> posted;
        CDesignAssistantDlg dialog([&mode](int m) { mode = m; }, [&posted](int id) { posted.push_back(id); },
                                   nullptr);
        dialog.show();
        dialog.findChild<QPushButton*>(QString::fromLatin1(c.button))->click();
        EXPECT_EQ(mode, c.mode);
        // Comparing the whole vector also fails on a second post.
        EXPECT_EQ(posted, std::vector<int>{32771});
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("設計補助"));
    }
}

// The jetty's start names the checks it leads through by their titles, as
// the tree and the report give them.
TEST(DesignAssistantDlg, TheJettyStartNamesItsChecksByTheirTitles) {
    CDesignAssistantDlg dialog([](int) {}, [](int) {}, nullptr);
    const auto* text = dialog.findChild<QLabel*>(QStringLiteral("jettyGroupText"));
    ASSERT_NE(text, nullptr);
    for (unsigned check = 1; check <= 5; ++check) {
        // Offsets 1 to 5 are the titles; offset 0 is not looked up.
        const std::string_view utf8 = halvane::LoadResourceString(halvane::str::kCheckTitleFirst + check);
        const QString title = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        EXPECT_TRUE(text->text().contains(title)) << title.toStdString();
    }
}
