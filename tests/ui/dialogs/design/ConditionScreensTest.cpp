// The live-load, dead-load, arbitrary-load and main-girder reaction screens
// driven offscreen through their commands: confirmed without edits they change
// nothing; an edit marks the project, clears the check and asks the link;
// Next, Previous and the guided "計算" post the next screen's command.

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/DesignQueries.h"
#include "data/ScreenFieldRules.h"
#include "data/UnitSystem.h"
#include "input/ConditionCommands.h"
#include "input/LoadScreenRules.h"
#include "platform/Messages.h"
#include "tests/support/FakeCommandHost.h"
#include "tests/support/TestFiles.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/TextEdit.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/TabControls.h"
#include "ui/dialogs/design/ConditionDialogRunners.h"
#include "ui/dialogs/design/DeadLoadSettingDlg.h"
#include "ui/dialogs/design/FreeLoadDlg.h"
#include "ui/dialogs/design/GirderReactionDlg.h"
#include "ui/dialogs/design/LiveLoadSettingDlg.h"
#include "ui/dialogs/design/MiscLoadListDlg.h"
#include "tests/support/DialogItems.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/LoadProject.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using ScreenHost = testsupport::FakeCommandHost;
using testsupport::bytesOf;

// Runs the event loop twice, so that events queued by handlers in the first pass are delivered
// before a test looks at a widget.
void settleScreens() {
    QApplication::processEvents();
    QApplication::processEvents();
}

// Shows the dialog, opens every tab, lets the test edit, then presses the
// button; the answer is the dialog's result.
struct Driver {
    // Called after the first show and before the tab loop, which would move the current page and
    // perhaps the focus.
    std::function<void(QDialog&)> beforeTabs;   // the screen as it opened
    std::function<void(QDialog&)> edit;
    // IDCANCEL rejects the dialog; other values go to its OnCommand. The chain test uses 3 for
    // Previous and 4 for Next.
    int button = IDOK;
    int runs = 0;
    // Takes the place of a modal run: the dialog is shown without its own event loop, driven in a
    // fixed order and hidden again. The return value reaches the command through the runner, so it
    // decides whether the command counts the screen as confirmed.
    int operator()(QDialog& dialog) {
        ++runs;
        dialog.show();
        settleScreens();
        if (beforeTabs)
            beforeTabs(dialog);
        for (CPageTabCtrl* tabs : dialog.findChildren<CPageTabCtrl*>()) {
            // Counts down so that the first page is the active one when edit runs: with three tabs
            // the order is 2, 1, 0.
            for (int i = tabs->tabCount() - 1; i >= 0; --i)
                tabs->SetActivePage(i);
        }
        settleScreens();
        if (edit)
            edit(dialog);
        // The OnCommand path needs a dialog derived from CResizableDlg; cancelling goes through
        // QDialog and does not.
        auto* d = dynamic_cast<CResizableDlg*>(&dialog);
        if (button == IDCANCEL)
            dialog.reject();
        else
            d->OnCommand(button, 0);
        settleScreens();
        // A dialog still visible after its button has refused to close, which -1 reports. This has
        // to be read before hide(), after which an open screen and a closed one look the same.
        const int result = dialog.isVisible() ? -1 : dialog.result();
        dialog.hide();
        return result;
    }
};

// Fixture for the command tests. The records, check states and guided mode are globals, so they
// are reset on both sides of each test, while the messages, posted commands and driver belong to
// the fixture.
class ConditionScreensTest : public ::testing::Test {
protected:
    // Also called by hand when one test goes through several projects. It leaves m_host and
    // m_driver alone: load() renews the host, and driver settings last until the test changes
    // them.
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        m_messages.clear();
        halvane::SetMessageSink(&m_messages);
        g_GuidedDesignMode = 0;
        m_posted.clear();
    }
    void TearDown() override {
        // The sink points at a member of this fixture, so it must be detached before the fixture
        // is destroyed.
        halvane::SetMessageSink(nullptr);
        g_GuidedDesignMode = 0;
        ProjectDocument::ResetDesignData();
    }
    // The ASSERT here returns from load() alone; a test whose project failed to load records the
    // failure and runs on.
    void load(const char* name) {
        ASSERT_EQ(testsupport::LoadProjectFile(m_document, std::string(HALVANE_SOURCE_DIR) + "/examples/" + name), LoadStatus::Ok);
        // Puts each check at 2, so a check cleared to 0 by an edit stands out from one left
        // untouched.
        for (int k = 0; k < kDesignCheckCount; ++k)
            g_CheckState[k] = 2;
        m_host = ScreenHost{};
    }
    // The lambda reaches m_driver through this, so driver settings changed after the runner was
    // built still apply when the command runs.
    common_dlg::DialogRunner run() {
        return [this](QDialog& d) { return m_driver(d); };
    }
    // Records the id instead of sending it, so the next screen of a chain does not open during the
    // test.
    common_dlg::CommandPoster poster() {
        return [this](int id) { m_posted.push_back(id); };
    }

    ProjectDocument m_document;
    halvane::RecordingMessages m_messages;
    ScreenHost m_host;
    Driver m_driver;
    std::vector<int> m_posted;
};

TEST_F(ConditionScreensTest, ConfirmedWithoutEditsChangesNothing) {
    for (const char* project : {"jetty-si.pzs", "deck-conventional.pzm"}) {
        SCOPED_TRACE(project);
        // The second project must not start from the globals, messages or posts the first one
        // left.
        SetUp();
        load(project);
        // The dead-load presets act before the screen: take the block after them.
        for (int k = 1; k <= 3; ++k)
            ApplyDeadLoadPresets(k);
        // Compared as raw bytes, so a change in a field the test does not name is caught too.
        const auto live = bytesOf(g_LiveLoadSettings);
        const auto dead = bytesOf(g_CheckDeadLoads);
        const auto free = bytesOf(g_FreeLoads);
        const auto reactions = bytesOf(g_GirderReactions);
        const auto states = bytesOf(g_CheckState);
        // The host is shared by the whole loop, so the modified flag checked at the end covers
        // each of these screens.
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            LiveLoadDialogRunner liveRun(k, run(), poster());
            EXPECT_TRUE(OnLiveLoadSetting(m_host, k, liveRun));
            DeadLoadDialogRunner deadRun(run(), poster());
            EXPECT_TRUE(OnDeadLoadSetting(m_host, k, deadRun));
            FreeLoadDialogRunner freeRun(k, run(), poster());
            EXPECT_TRUE(OnFreeLoads(m_host, k, freeRun));
        }
        GirderReactionDialogRunner reactionRun(run(), poster());
        EXPECT_TRUE(OnGirderReactions(m_host, reactionRun));
        EXPECT_EQ(bytesOf(g_LiveLoadSettings), live);
        EXPECT_EQ(bytesOf(g_CheckDeadLoads), dead);
        EXPECT_EQ(bytesOf(g_FreeLoads), free);
        EXPECT_EQ(bytesOf(g_GirderReactions), reactions);
        EXPECT_EQ(bytesOf(g_CheckState), states);
        EXPECT_FALSE(m_host.modified);
        // A confirmed screen without edits should ask and warn about nothing; the text of an
        // unexpected message goes into the failure.
        for (const auto& shown : m_messages.shown())
            ADD_FAILURE() << shown.text;
        EXPECT_TRUE(m_posted.empty());
    }
}

TEST_F(ConditionScreensTest, AAndBStandardsExcludeEachOtherBySpace) {
    load("jetty-si.pzs");
    // Starts with B on and A off, so the key press has to change both flags.
    g_LiveLoadSettings[1].enabled[0][1] = 0;
    g_LiveLoadSettings[1].enabled[0][2] = 1;
    m_driver.edit = [](QDialog& d) {
        auto& dialog = dynamic_cast<CLiveLoadSettingDlg&>(d);
        testsupport::tabs(dialog)->SetActivePage(0);
        settleScreens();
        ASSERT_NE(testsupport::tabs(dialog)->GetPage(0), nullptr);
        CGridCtrl* grid = testsupport::item<CGridCtrl>(*testsupport::tabs(dialog)->GetPage(0), design_dlg::kPlaceholder);
        ASSERT_NE(grid, nullptr);
        grid->setFocus();
        // Cells (0, 3) and (0, 4) show enabled[0][1] and enabled[0][2]: the flag's second index is
        // the cell's second number less 2.
        grid->SetCurrentCell(0, 3);
        QTest::keyClick(grid, Qt::Key_Space);  // A on: B goes off
        EXPECT_EQ(grid->GetChoiceIndex(0, 3), 1);
        EXPECT_EQ(grid->GetChoiceIndex(0, 4), 0);
    };
    // Queued before the command runs, because the link question is asked while the command is
    // still working.
    m_messages.queueAnswer(halvane::MessageAnswer::No);
    LiveLoadDialogRunner liveRun(1, run(), poster());
    ASSERT_TRUE(OnLiveLoadSetting(m_host, 1, liveRun));
    EXPECT_EQ(g_LiveLoadSettings[1].enabled[0][1], 1);
    EXPECT_EQ(g_LiveLoadSettings[1].enabled[0][2], 0);
    // The edit cleared check 1 and asked the link, answered No.
    EXPECT_TRUE(m_host.modified);
    EXPECT_EQ(g_CheckState[1], 0);
    // Answering No keeps the edit to check 1, so its neighbour stays at 2.
    EXPECT_EQ(g_CheckState[0], 2);
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_EQ(m_messages.shown()[0].text, BuildLinkQuestion(1));
}

// The link carries the impact to every check with arbitrary loads, which
// reads it: checks 0 to 3; the substructure checks read none.
TEST_F(ConditionScreensTest, EditedFreeLoadAnsweredYesLinksAndClearsTheChecksThatReadIt) {
    load("deck-conventional.pzm");
    m_driver.edit = [](QDialog& d) {
        ASSERT_NE(dynamic_cast<CFreeLoadDlg*>(&d), nullptr);
        auto* impact = testsupport::item<CNumEdit>(d, 1379);
        ASSERT_NE(impact, nullptr);
        impact->setFocus();
        // The old value is removed first; otherwise the typed digits would be added to it.
        impact->selectAll();
        QTest::keyClick(impact, Qt::Key_Delete);
        QTest::keyClicks(impact, QStringLiteral("0.25"));
    };
    m_messages.queueAnswer(halvane::MessageAnswer::Yes);
    FreeLoadDialogRunner freeRun(1, run(), poster());
    ASSERT_TRUE(OnFreeLoads(m_host, 1, freeRun));
    EXPECT_EQ(g_FreeLoads[1].impact, 0.25);
    // Only check 1 was edited on the screen; the values in 0 and 3 got there through the link.
    EXPECT_EQ(g_FreeLoads[0].impact, 0.25);
    EXPECT_EQ(g_FreeLoads[3].impact, 0.25);
    // The condition groups as (k <= 3 && count > 0) ? 0 : 2. A check 2 without loads stays at 2
    // although the impact was linked, and the k <= 3 test comes first so that g_FreeLoads is not
    // read beyond index 3.
    for (int k = 0; k < kDesignCheckCount; ++k)
        EXPECT_EQ(g_CheckState[k], k <= 3 && g_FreeLoads[k].count > 0 ? 0 : 2) << k;
}

TEST_F(ConditionScreensTest, CancelKeepsEverything) {
    load("jetty-si.pzs");
    const auto live = bytesOf(g_LiveLoadSettings);
    m_driver.button = IDCANCEL;
    m_driver.edit = [](QDialog& d) {
        auto& dialog = dynamic_cast<CLiveLoadSettingDlg&>(d);
        // Changes the screen's own copy before the cancel, so the test would notice a reset that
        // wrote straight to the global record.
        dialog.OnReset();
    };
    LiveLoadDialogRunner liveRun(2, run(), poster());
    EXPECT_FALSE(OnLiveLoadSetting(m_host, 2, liveRun));
    EXPECT_EQ(bytesOf(g_LiveLoadSettings), live);
    EXPECT_FALSE(m_host.modified);
    EXPECT_EQ(g_CheckState[2], 2);
}

// A deck-plate floor's share of a load of 0 (what the reset gives): it would
// drop the load. The screen opens on the share it refuses (a calculation's
// refusal opens it), whose hint is the refusal's own text from the field
// table, naming the share; OK refuses it in those words and the record
// stays as it was. On the live-load screen and on the arbitrary loads' one.
TEST_F(ConditionScreensTest, DeckFloorShareOfZeroIsRefusedInTheWordsOfItsHint) {
    load("deck-conventional.pzm");
    ASSERT_TRUE(DeckPlateFloor());
    SLiveLoadSetting& floor = g_LiveLoadSettings[kCheckFloorSystem];
    int kind = 0;
    // Finds the first load kind switched on for this direction. If none is, kind ends at
    // kLiveLoadKindCount and the assertion below stops the test before it is used as an index.
    while (kind < kLiveLoadKindCount && !LiveLoadCaseFlag(floor, kLoadingParallel, kind))
        ++kind;
    ASSERT_LT(kind, kLiveLoadKindCount);
    floor.loadShare[kLoadingParallel][kind] = 0.0;
    const std::string liveWords = CheckFieldRangeMessage(LiveLoadShareField(kLoadingParallel));
    // Taken after the share was set to 0, so the later comparison proves that the refused value is
    // still there and was not corrected.
    const auto live = bytesOf(g_LiveLoadSettings);
    // The driver opens every tab after the screen shows: the screen is
    // looked at as it opened.
    std::string hint;
    m_driver.beforeTabs = [&](QDialog& d) {
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        // The -1 values remain if no visible grid holds the focus, and the column and row checks
        // then fail.
        int col = -1, row = -1;
        for (const CGridCtrl* grid : d.findChildren<CGridCtrl*>())
            if (grid->isVisible() && (grid == d.focusWidget() || grid->isAncestorOf(d.focusWidget())))
                grid->GetCurrentCell(col, row);
        const LiveLoadPageLayout layout = GetLiveLoadPageLayout(kCheckFloorSystem, 0, g_CalcConditions.floorDeckSteel);
        EXPECT_EQ(col, layout.loadShareColumn);
        // Grid rows include the header, so kind 0 sits in row kLiveLoadHeaderRows.
        EXPECT_EQ(row, kind + kLiveLoadHeaderRows);
        hint = dynamic_cast<CStatusBarDlg&>(d).statusText().toStdString();
    };
    LiveLoadDialogRunner liveRun(kCheckFloorSystem, run(), poster());
    // OK leaves the screen open, the driver answers -1, and the command reports that nothing was
    // confirmed.
    EXPECT_FALSE(OnLiveLoadSetting(m_host, kCheckFloorSystem, liveRun));
    EXPECT_EQ(bytesOf(g_LiveLoadSettings), live);
    EXPECT_EQ(hint, liveWords);
    ASSERT_FALSE(m_messages.shown().empty());
    EXPECT_EQ(m_messages.shown()[0].text, liveWords);
    // The hint and the message could match and still be vague; this makes sure the text names the
    // share.
    EXPECT_NE(liveWords.find("活荷重の荷重分担率"), std::string::npos);

    // Without this, shown()[0] below would still be the live-load refusal.
    m_messages.clear();
    SFreeLoads& loads = g_FreeLoads[kCheckFloorSystem];
    // One load is entered, so the zero share has a load to act on.
    loads.count = 1;
    loads.type[0] = 0;
    loads.startAcross[0] = 0.5;
    loads.value1[0] = 1.0;
    loads.loadShare = 0.0;
    const auto free = bytesOf(g_FreeLoads);
    const std::string freeWords = CheckFieldRangeMessage(CheckFieldOf(CheckFieldKey::FreeLoadShare));
    m_driver.beforeTabs = [&](QDialog& d) {
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QWidget* share = d.focusWidget();
        ASSERT_NE(share, nullptr);
        EXPECT_EQ(controlId(share), 1380);
        // Its hint, as entering it from another field shows it.
        testsupport::item<QWidget>(d, 1379)->setFocus(Qt::TabFocusReason);
        // Setting the focus on a widget that already has it raises no focus event, so the step
        // through 1379 is what makes this call an entry into the field.
        share->setFocus(Qt::TabFocusReason);
        settleScreens();
        hint = dynamic_cast<CStatusBarDlg&>(d).statusText().toStdString();
    };
    FreeLoadDialogRunner freeRun(kCheckFloorSystem, run(), poster());
    EXPECT_FALSE(OnFreeLoads(m_host, kCheckFloorSystem, freeRun));
    EXPECT_EQ(bytesOf(g_FreeLoads), free);
    EXPECT_EQ(hint, freeWords);
    ASSERT_FALSE(m_messages.shown().empty());
    EXPECT_EQ(m_messages.shown()[0].text, freeWords);
    EXPECT_NE(freeWords.find("任意荷重の荷重分担率"), std::string::npos);
}

TEST_F(ConditionScreensTest, ChainsPostTheNextScreen) {
    load("jetty-si.pzs");
    struct Case {
        const char* what;
        // Builds its runner inside the call, so each case gets a fresh one and runs with the
        // button set just before it.
        std::function<bool()> command;
        int button;
        int posted;
    };
    const Case cases[] = {
        {"live load next", [&] { LiveLoadDialogRunner r(1, run(), poster()); return OnLiveLoadSetting(m_host, 1, r); },
         4, 32788},
        {"dead load next", [&] { DeadLoadDialogRunner r(run(), poster()); return OnDeadLoadSetting(m_host, 1, r); },
         4, 32889},
        {"dead load previous",
         [&] { DeadLoadDialogRunner r(run(), poster()); return OnDeadLoadSetting(m_host, 3, r); }, 3, 32795},
        {"free load previous", [&] { FreeLoadDialogRunner r(2, run(), poster()); return OnFreeLoads(m_host, 2, r); },
         3, 32793},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_posted.clear();
        m_driver.button = c.button;
        // Next and Previous count as confirming the screen: the command returns true, as it does
        // for OK.
        EXPECT_TRUE(c.command());
        ASSERT_EQ(m_posted.size(), 1u);
        EXPECT_EQ(m_posted[0], c.posted);
    }
}

TEST_F(ConditionScreensTest, GuidedCalculationFromTheReactions) {
    load("deck-conventional.pzm");
    // Set after SetUp, which turns guided mode off. It changes both the caption of the OK button
    // and what OK posts.
    g_GuidedDesignMode = 2;
    m_driver.edit = [](QDialog& d) {
        auto& dialog = dynamic_cast<CGirderReactionDlg&>(d);
        auto* ok = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(IDOK));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), QStringLiteral("計算"));
    };
    GirderReactionDialogRunner r(run(), poster());
    EXPECT_TRUE(OnGirderReactions(m_host, r));
    // Comparing the whole vector also rules out a second post.
    EXPECT_EQ(m_posted, std::vector<int>{32809});
}

TEST_F(ConditionScreensTest, ReactionAboveTheLimitKeepsTheScreenOpen) {
    load("deck-conventional.pzm");  // conventional units: the limit is 999.9 tf
    // The limit tested below holds for this unit system, so a project in other units would make
    // the two values meaningless.
    ASSERT_EQ(g_UnitSystem, 0);
    int result = 0;
    // The pair brackets the limit: 999.91 is just above it and refused, while 999.9 is the limit
    // itself and accepted.
    for (const char* text : {"999.91", "999.9"}) {
        SCOPED_TRACE(text);
        m_messages.clear();
        // A new dialog for each value, so the accepted case does not inherit the refused cell.
        CGirderReactionDlg dialog;
        dialog.SetGirderCount(2);
        dialog.show();
        settleScreens();
        auto* reactions = testsupport::item<CGridCtrl>(dialog, design_dlg::kPlaceholder);
        ASSERT_NE(reactions, nullptr);
        reactions->SetCellText(1, 2, QString::fromLatin1(text));
        dialog.OnCommand(IDOK, 0);
        settleScreens();
        result = dialog.isVisible() ? -1 : dialog.result();
        if (std::string(text) == "999.91") {
            EXPECT_EQ(result, -1);
            ASSERT_EQ(m_messages.shown().size(), 1u);
            EXPECT_EQ(m_messages.shown()[0].caption, "主桁反力");
            // The refused number must not reach the record, which keeps its initial 0.
            EXPECT_EQ(dialog.Record().reactionForMoment[0], 0.0);
        } else {
            EXPECT_EQ(result, IDOK);
            EXPECT_DOUBLE_EQ(dialog.Record().reactionForMoment[0], 999.9);
        }
        dialog.hide();
    }
}

TEST_F(ConditionScreensTest, InsertAtTenIsRefused) {
    load("jetty-si.pzs");
    CFreeLoadDlg dialog;
    dialog.SetDesign(1);
    // A copy, so filling it up leaves the global record as loaded.
    SFreeLoads full = g_FreeLoads[1];
    full.count = 10;
    for (int i = 0; i < 10; ++i) {
        // Gives positions 0.1 to 1.0; the last one, 1.0, is checked after the insert to show that
        // no load was shifted or pushed out.
        full.startAcross[i] = 0.1 * (i + 1);
        full.value1[i] = 1.0;
    }
    dialog.SetRecord(full);
    dialog.show();
    settleScreens();
    auto* grid = dialog.findChild<CGridCtrl*>();   // the screen's one grid
    ASSERT_NE(grid, nullptr);
    grid->SetCurrentCell(2, 5);
    // Answers the first message. The refusal comes second, after the Yes, which is why two
    // messages are expected and the text is looked up at index 1.
    m_messages.queueAnswer(halvane::MessageAnswer::Yes);
    dialog.OnInsert();
    ASSERT_EQ(m_messages.shown().size(), 2u);
    EXPECT_EQ(m_messages.shown()[1].text, kFreeLoadFullMessage);
    EXPECT_EQ(dialog.Record().count, 10);
    EXPECT_DOUBLE_EQ(dialog.Record().startAcross[9], 1.0);
    dialog.hide();
}

TEST_F(ConditionScreensTest, NameListNeverEmptyAndNewNamesFitTheRecord) {
    CMiscLoadListDlg dialog;
    // With a single name, deleting it would empty the list, which is the case being refused.
    dialog.SetNames({QStringLiteral("覆工板")});
    dialog.show();
    settleScreens();
    dialog.OnDelete();
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_EQ(m_messages.shown()[0].text, "ﾘｽﾄを全て削除することは出来ません。");
    // Stands in for the user at the name prompt: it fills in the dialog and returns whether a name
    // was given.
    dialog.SetNameAsker([](CNewNameDlg& d) {
        // 20 bytes typed: the record holds 19 and its NUL, so the tenth
        // double-byte character is refused.
        auto* name = testsupport::item<CTextEdit>(d, 1315);
        EXPECT_NE(name, nullptr);
        // The ASSERT macros need a function returning void, so this lambda leaves by hand after
        // the EXPECT.
        if (name == nullptr)
            return false;
        name->setFocus();
        for (QChar c : QStringLiteral("あいうえおかきくけこ")) {
            // The characters have no key code of their own, so the press carries code 0 and the
            // character as its text.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(name, &press);
        }
        d.accept();
        return true;
    });
    dialog.OnNew();
    // Moves the new name up by one, ahead of the existing entry.
    dialog.OnMove(-1);
    dialog.accept();
    ASSERT_EQ(dialog.Names().size(), 2);
    // Nine double-byte characters take 18 of the 19 bytes; a tenth would need 20.
    EXPECT_EQ(dialog.Names()[0], QStringLiteral("あいうえおかきくけ"));
    EXPECT_EQ(dialog.Names()[1], QStringLiteral("覆工板"));
}

} // namespace
