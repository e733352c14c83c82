// The pile-head, supporting-pile, embedment, bracing, tie and bolt screens
// driven offscreen through their commands: confirmed without edits they change
// nothing; single-axis and tie layouts; a label click focuses its field; the
// bolt screen's focus on a failed test, its data link and defaults button,
// and its result rows following the member count.

#include "data/CheckState.h"
#include "data/DesignCodes.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ScreenFields.h"
#include "data/UnitSystem.h"
#include "input/BoltDesign.h"
#include "input/CommandRules.h"
#include "input/PileDesignRules.h"
#include "input/SubstructureMemberPages.h"
#include "input/SubstructurePresets.h"
#include "engine/CalcPrechecks.h"
#include "engine/substructure/Bolt.h"
#include "platform/Messages.h"
#include "tests/support/DialogItems.h"
#include "tests/support/FakeCommandHost.h"
#include "tests/support/TestFiles.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/GridCellEdit.h"
#include "ui/controls/GridCtrl.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/TabControls.h"
#include "ui/dialogs/design/BoltDesignDlg.h"
#include "ui/dialogs/design/BoltMemberGridDlg.h"
#include "ui/dialogs/design/BoltStressGridDlg.h"
#include "ui/dialogs/design/BracingDesignDlg.h"
#include "ui/dialogs/design/PileAllowableStressGridDlg.h"
#include "ui/dialogs/design/PileHeadConditionDlg.h"
#include "ui/dialogs/design/SubstructureDialogRunners.h"
#include "ui/dialogs/design/SubstructureMemberDialogRunner.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/LoadProject.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Host = testsupport::FakeCommandHost;
using testsupport::bytesOf;

// Two passes, because handling one event can queue further work, such as a focus change or an
// editor being opened. The second pass runs what the first one left behind.
void settle() {
    QApplication::processEvents();
    QApplication::processEvents();
}

// Replaces the text of a field by real key events, so the widget's own key handling and change
// signals run as they do for a user. The field must be a QLineEdit, since the cast is not checked;
// a null one is recorded as a failure and ends this function only, not the calling test.
void typeInto(QWidget* field, const QString& text) {
    ASSERT_NE(field, nullptr);
    field->setFocus();
    // Select all and Delete empty the field first; without them the keys would be added to the
    // value already shown.
    static_cast<QLineEdit*>(field)->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// Stands in for the modal loop of a dialog: shows it, opens its tabs, lets the test edit it,
// presses one button and reports how it ended. A default Driver presses OK without an edit.
struct Driver {
    std::function<void(QDialog&)> edit;
    // The command sent after the edit. IDCANCEL rejects the dialog; other values, such as IDOK or
    // the 4 of the Next button, go through OnCommand, which needs a dialog derived from
    // CResizableDlg.
    int button = IDOK;
    bool openTabs = true;
    // Returns the dialog's own result once the button has closed it, or -1 when it is still open
    // because the button was refused. The tests see that -1 as a false return of the On...
    // command.
    int operator()(QDialog& dialog) {
        dialog.show();
        settle();
        if (openTabs) {
            // Going from the last tab down to the first opens each page once, so that its controls
            // exist for the edit, and leaves page 0 active. With three tabs the order is 2, 1, 0.
            for (CPageTabCtrl* tabs : dialog.findChildren<CPageTabCtrl*>())
                for (int i = tabs->tabCount() - 1; i >= 0; --i)
                    tabs->SetActivePage(i);
        }
        // The pages just opened have to finish their queued work before the edit looks for their
        // controls.
        settle();
        if (edit)
            edit(dialog);
        auto* d = dynamic_cast<CResizableDlg*>(&dialog);
        if (button == IDCANCEL)
            dialog.reject();
        else
            d->OnCommand(button, 0);
        settle();
        // Visibility is read before the dialog is closed below: a refused button leaves it on the
        // screen, and its result() would then say nothing about this run.
        const int result = dialog.isVisible() ? -1 : dialog.result();
        if (result == -1)
            dialog.reject();
        // The caller may read the dialog after this returns, so it is hidden here and not
        // destroyed.
        dialog.hide();
        return result;
    }
};

// Shared ground for the screen tests. The design records are globals, so each test starts from a
// reset, loads an example, changes the globals, sets m_driver and then calls the On... command
// with a runner made from run(). What the command did is read back from the globals, m_host,
// m_messages and m_posted.
class SubstructureScreensTest : public ::testing::Test {
protected:
    // Also called by hand at the top of the loops in some tests, to start each round afresh; it
    // must therefore stay repeatable without a TearDown in between.
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        m_messages.clear();
        halvane::SetMessageSink(&m_messages);
        m_posted.clear();
        m_driver = Driver{};
    }
    // The sink points at a member of this fixture, so it is taken away before the fixture is
    // destroyed; a later message would otherwise go to a dead object.
    void TearDown() override {
        halvane::SetMessageSink(nullptr);
        ProjectDocument::ResetDesignData();
    }
    // Loads an example from the source tree, then sets up a known start: each check state is 2, so
    // a state that a screen clears shows up as 0, and the host is new, so its modified flag tells
    // only of what follows.
    void load(const char* name) {
        ASSERT_EQ(testsupport::LoadProjectFile(m_document, std::string(HALVANE_SOURCE_DIR) + "/examples/" + name), LoadStatus::Ok);
        for (int k = 0; k < kDesignCheckCount; ++k)
            g_CheckState[k] = 2;
        m_host = Host{};
    }
    // The lambda holds the fixture and not a copy of the driver, so m_driver is read when a dialog
    // runs. A test can make a runner first, or use one twice, and change m_driver in between.
    common_dlg::DialogRunner run() {
        return [this](QDialog& d) { return m_driver(d); };
    }
    // Only records the command ids, so a test sees what a screen would start next without starting
    // it.
    common_dlg::CommandPoster poster() {
        return [this](int id) { m_posted.push_back(id); };
    }
    // Applies the presets the commands would put on the copies, so that an
    // unedited OK must give back exactly the stored records.
    static void applyPresets() {
        // Needs the project loaded and pileCalcType already set: the pile preset is told whether
        // that type is 0, and the effective k_H mode is worked out from the calculation
        // conditions.
        PresetEmbedmentConditions(g_EmbedmentConditions);
        PresetPileConditions(g_PileConditions, g_CalcConditions.pileCalcType == 0);
        PresetBracingData(g_BracingData);
        PresetTieData(g_TieData);
        g_CalcConditions.kHMode = EffectiveKHMode(g_CalcConditions);
    }

    ProjectDocument m_document;
    halvane::RecordingMessages m_messages;
    Host m_host;
    Driver m_driver;
    // In the order of posting, which NextPostsTheMembersCommand compares as a whole.
    std::vector<int> m_posted;
};

TEST_F(SubstructureScreensTest, ConfirmedWithoutEditsChangesNothing) {
    for (const char* project : {"jetty-si.pzs", "deck-conventional.pzm"}) {
        for (int pileCalcType : {0, 1}) {
            SCOPED_TRACE(std::string(project) + " " + std::to_string(pileCalcType));
            // The round before left its records, messages and driver behind; each of the four
            // rounds, two projects by two pile types, has to start clean.
            SetUp();
            load(project);
            g_CalcConditions.pileCalcType = pileCalcType;
            applyPresets();
            // The stored counts and stresses belong to the stored inputs once the
            // screen has been confirmed; the examples were saved without them.
            CalcBoltCheck(&g_BoltData);
            // The records are compared as bytes, so even a change in the last digit of a number,
            // as from a value read back out of a rounded text, fails the test. The snapshots must
            // come after the presets and the bolt calculation, which both write to these records.
            const auto embedment = bytesOf(g_EmbedmentConditions);
            const auto pile = bytesOf(g_PileConditions);
            const auto conditions = bytesOf(g_CalcConditions);
            const auto bracing = bytesOf(g_BracingData);
            const auto ties = bytesOf(g_TieData);
            const auto bolts = bytesOf(g_BoltData);
            const auto boltMembers = bytesOf(g_CheckMembers[kCheckBolt]);
            const int boltCount = g_CheckMemberCount[kCheckBolt];
            const auto states = bytesOf(g_CheckState);

            EmbedmentDialogRunner e(run(), poster());
            EXPECT_TRUE(OnEmbedmentConditions(m_host, e));
            PileConditionsDialogRunner p(run(), poster());
            EXPECT_TRUE(OnPileConditions(m_host, p));
            BracingDialogRunner b(run(), poster());
            EXPECT_TRUE(OnBracingConditions(m_host, b));
            EXPECT_TRUE(OnTieConditions(m_host, b));
            BoltDialogRunner bolt(m_document, run());
            EXPECT_TRUE(OnBoltDesign(m_host, bolt));

            EXPECT_EQ(bytesOf(g_EmbedmentConditions), embedment);
            EXPECT_EQ(bytesOf(g_PileConditions), pile);
            EXPECT_EQ(bytesOf(g_CalcConditions), conditions);
            EXPECT_EQ(bytesOf(g_BracingData), bracing);
            EXPECT_EQ(bytesOf(g_TieData), ties);
            EXPECT_EQ(bytesOf(g_BoltData), bolts);
            EXPECT_EQ(bytesOf(g_CheckMembers[kCheckBolt]), boltMembers);
            EXPECT_EQ(g_CheckMemberCount[kCheckBolt], boltCount);
            EXPECT_EQ(bytesOf(g_CheckState), states);
            // Equal bytes alone would not show a document marked as changed for nothing, so the
            // flag is tested by itself.
            EXPECT_FALSE(m_host.modified);
            // A plain confirmation should raise no message at all; each one that came is reported
            // with its text, which a bare count would not give.
            for (const auto& shown : m_messages.shown())
                ADD_FAILURE() << shown.text;
            EXPECT_TRUE(m_posted.empty());
        }
    }
}

TEST_F(SubstructureScreensTest, SingleAxisDisablesTheWeakFieldsAndKeepsThem) {
    load("jetty-si.pzs");
    g_CalcConditions.pileCalcType = 0;
    g_CalcConditions.pileStressCheck = 1;
    // Six decimals on purpose: the values are compared exactly below, so storing them again from a
    // shortened text of the disabled fields would be noticed.
    g_PileConditions.horizontalLoadOther = 12.345678;
    g_PileConditions.momentOther = 7.654321;
    m_driver.edit = [](QDialog& d) {
        auto& dialog = dynamic_cast<CPileHeadConditionDlg&>(d);
        EXPECT_FALSE(dialog.BothAxes());
        for (int id : {1282, 1283})
            EXPECT_FALSE(dialog.GetDlgItem(id)->isEnabled()) << id;
        for (int id : {1345, 1346, 1357, 1358, 1389})
            EXPECT_FALSE(dialog.GetDlgItem(id)->isVisible()) << id;
        EXPECT_EQ(static_cast<QLabel*>(dialog.GetDlgItem(1388))->text(), QStringLiteral("Mt"));
        // One real edit, so that OK has something to store. Without it the weak-axis values would
        // be kept simply because nothing was written.
        typeInto(dialog.GetDlgItem(1263), QStringLiteral("123.45"));
    };
    PileConditionsDialogRunner p(run(), poster());
    ASSERT_TRUE(OnPileConditions(m_host, p));
    EXPECT_EQ(g_PileConditions.verticalLoad, 123.45);
    EXPECT_EQ(g_PileConditions.horizontalLoadOther, 12.345678);
    EXPECT_EQ(g_PileConditions.momentOther, 7.654321);
    // The edit clears the state of check 5, which load() had set to 2, and marks the document as
    // modified.
    EXPECT_EQ(g_CheckState[5], 0);
    EXPECT_TRUE(m_host.modified);
}

TEST_F(SubstructureScreensTest, BothAxesOnTheSiJettyShowTheWeakFields) {
    load("jetty-si.pzs");
    g_CalcConditions.pileCalcType = 0;
    g_CalcConditions.pileStressCheck = 2;
    g_CalcConditions.bearingFormulaKind = halvane::codes::kBearingExpressway2003;
    // Starts at 1 so that the 0 expected after OK must have been written by the command.
    g_CalcConditions.kHMode = 1;
    g_PileConditions.kH = 0.5;  // tested again, as entered
    m_driver.edit = [](QDialog& d) {
        auto& dialog = dynamic_cast<CPileHeadConditionDlg&>(d);
        EXPECT_TRUE(dialog.GetDlgItem(1282)->isEnabled());
        // The 2003 expressway formula takes k_H as entered: the mode combo is hidden.
        EXPECT_FALSE(dialog.GetDlgItem(CPileHeadConditionDlg::kKHModeId)->isVisible());
        EXPECT_TRUE(dialog.GetDlgItem(1267)->isEnabled());
    };
    PileConditionsDialogRunner p(run(), poster());
    ASSERT_TRUE(OnPileConditions(m_host, p));
    EXPECT_EQ(g_CalcConditions.kHMode, 0);
}

TEST_F(SubstructureScreensTest, LabelClickFocusesItsField) {
    load("jetty-si.pzs");
    g_CalcConditions.pileCalcType = 0;
    // Cancel is enough here, as only the focus is tested; the command then returns false.
    m_driver.button = IDCANCEL;
    m_driver.edit = [](QDialog& d) {
        auto& dialog = dynamic_cast<CPileHeadConditionDlg&>(d);
        auto* label = dialog.findChild<CSelectLabel*>();
        ASSERT_NE(label, nullptr);
        CSelectLabel* h = nullptr;
        // The dialog has several of these labels and findChild gives just one, so the wanted one
        // is picked by its control id.
        for (CSelectLabel* l : dialog.findChildren<CSelectLabel*>())
            if (controlId(l) == 1274)
                h = l;
        ASSERT_NE(h, nullptr);
        QTest::mouseClick(h, Qt::LeftButton);
        settle();
        EXPECT_EQ(QApplication::focusWidget(), dialog.GetDlgItem(1266));
        EXPECT_TRUE(h->IsSelected());
    };
    PileConditionsDialogRunner p(run(), poster());
    EXPECT_FALSE(OnPileConditions(m_host, p));

    // The second runner uses the same fixture driver, so replacing the edit is enough; the button
    // is still Cancel.
    m_driver.edit = [](QDialog& d) {
        auto& dialog = dynamic_cast<CBracingDesignDlg&>(d);
        for (CSelectLabel* l : dialog.findChildren<CSelectLabel*>())
            if (controlId(l) == 1282) {
                QTest::mouseClick(l, Qt::LeftButton);
                settle();
                EXPECT_EQ(QApplication::focusWidget(), dialog.GetDlgItem(1278));
            }
    };
    BracingDialogRunner b(run(), poster());
    EXPECT_FALSE(OnTieConditions(m_host, b));
}

TEST_F(SubstructureScreensTest, TieModeHidesHeightAndMethodAndRefusesThreeTies) {
    load("deck-conventional.pzm");
    g_CheckState[7] = 2;
    m_driver.edit = [](QDialog& d) {
        auto& dialog = dynamic_cast<CBracingDesignDlg&>(d);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("水平つなぎ材の設計"));
        // These ids may be missing from the tie layout or be there but hidden; both count as not
        // shown.
        for (int id : {1277, 1360, 1361, 1362, 1281}) {
            QWidget* w = dialog.GetDlgItem(id);
            EXPECT_TRUE(w == nullptr || !w->isVisible()) << id;
        }
        // A count the tie screen does not take. The driver then presses OK, the dialog stays open
        // and the driver returns -1, which makes the command below false.
        typeInto(dialog.GetDlgItem(1420), QStringLiteral("3"));
    };
    BracingDialogRunner b(run(), poster());
    EXPECT_FALSE(OnTieConditions(m_host, b));  // refused: the dialog stayed open
    ASSERT_EQ(m_messages.shown().size(), 1u);
    EXPECT_EQ(m_messages.shown()[0].caption, "水平つなぎ材の本数");
    // A refused OK must leave the check as calculated, so the state keeps the 2 it had.
    EXPECT_EQ(g_CheckState[7], 2);
}

TEST_F(SubstructureScreensTest, NextPostsTheMembersCommand) {
    load("jetty-si.pzs");
    g_CalcConditions.pileCalcType = 0;
    applyPresets();
    // Next confirms the screen like OK, so the commands return true, and it also posts the command
    // that follows.
    m_driver.button = 4;  // 次(&>)
    EmbedmentDialogRunner e(run(), poster());
    EXPECT_TRUE(OnEmbedmentConditions(m_host, e));
    PileConditionsDialogRunner p(run(), poster());
    EXPECT_TRUE(OnPileConditions(m_host, p));
    BracingDialogRunner b(run(), poster());
    EXPECT_TRUE(OnBracingConditions(m_host, b));
    EXPECT_TRUE(OnTieConditions(m_host, b));
    // One id for each screen in the order they were run: embedment, pile, bracing, ties. A
    // missing, doubled or misplaced post fails this single comparison.
    EXPECT_EQ(m_posted, (std::vector<int>{32873, 32875, 32877, 32878}));
}

// Next walks on to the pile's calculation: with k_H entered by hand and left
// at 0 it stays and says what is missing, in the calculate command's words.
TEST_F(SubstructureScreensTest, PileNextWithoutKHSaysWhatIsMissing) {
    load("jetty-si.pzs");
    g_CalcConditions.pileCalcType = 0;
    // The presets write kHMode, so the mode and the empty k_H can only be set after them.
    applyPresets();
    g_CalcConditions.kHMode = 0;
    g_PileConditions.kH = 0.0;
    const auto before = bytesOf(g_PileConditions);
    m_driver.button = 4;  // 次(&>)
    PileConditionsDialogRunner p(run(), poster());
    EXPECT_FALSE(OnPileConditions(m_host, p));
    EXPECT_TRUE(m_posted.empty());
    EXPECT_EQ(bytesOf(g_PileConditions), before);
    ASSERT_EQ(m_messages.shown().size(), 1U);
    // The expected text comes from the function with the same inputs, mode 0 and k_H 0.0, so the
    // screen's wording cannot drift from it. The next check pins how that text begins: rfind with
    // position 0 matches only at the very start.
    EXPECT_EQ(m_messages.shown()[0].text, MissingKH(0, 0.0).message);
    EXPECT_EQ(m_messages.shown()[0].text.rfind("横方向地盤反力係数が入力されていません。", 0), 0U);
}

TEST_F(SubstructureScreensTest, BoltCountZeroFocusesItsCell) {
    load("jetty-si.pzs");
    // Member 0 must exist, or the zero count set next would belong to no row and nothing would be
    // refused.
    ASSERT_GE(g_CheckMemberCount[kCheckBolt], 1);
    g_BoltData.boltCount[0] = 0;
    m_driver.edit = [](QDialog& d) {
        auto& dialog = dynamic_cast<CBoltDesignDlg&>(d);
        // OK is pressed from the second tab, so the zero has to be found although its page is not
        // the one in front.
        dialog.SetActiveTab(1);
        settle();
    };
    BoltDialogRunner bolt(m_document, run());
    EXPECT_FALSE(OnBoltDesign(m_host, bolt));
    ASSERT_FALSE(m_messages.shown().empty());
    EXPECT_EQ(m_messages.shown().back().text, "ゼロ以外の数値を入力してください。");
    EXPECT_EQ(m_messages.shown().back().caption, "ﾎﾞﾙﾄ本数（n）");
}

TEST_F(SubstructureScreensTest, BoltFocusAndLinkAndDefaults) {
    load("jetty-si.pzs");
    g_BoltData.boltCount[0] = 0;
    // The girder support counts as not calculated, so there is no shear to link to and the link
    // button has to be disabled.
    g_CheckState[2] = 0;
    m_driver.edit = [this](QDialog& d) {
        auto& dialog = dynamic_cast<CBoltDesignDlg&>(d);
        dialog.SetActiveTab(0);
        settle();
        EXPECT_FALSE(dialog.GetDlgItem(CBoltDesignDlg::kLinkId)->isEnabled());
        // Called from inside the edit, so that the dialog can be examined while it is still open
        // after the refusal. The driver's own button comes later and cancels.
        dialog.OnOK();
        settle();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(testsupport::tabs(dialog)->GetActiveIndex(), 0);
        auto* grid = testsupport::page<CBoltMemberGridDlg>(dialog)->findChild<CGridCtrl*>();
        ASSERT_NE(grid, nullptr);
        int col = 0, row = 0;
        grid->GetCurrentCell(col, row);
        // Column 9 holds the bolt count. The members start at grid row 2, so member i stands on
        // row i + 2 and the zero of member 0 is at row 2.
        EXPECT_EQ(col, 9);
        EXPECT_EQ(row, 2);

        // Defaults out of range are refused before anything is written.
        m_messages.clear();
        typeInto(testsupport::page<CBoltMemberGridDlg>(dialog)->GetDlgItem(CBoltMemberGridDlg::kBearingId), QStringLiteral("9500"));
        // Sent straight to the page as its defaults button would send it. The messages were
        // cleared above, so the single one counted next comes from this command.
        testsupport::page<CBoltMemberGridDlg>(dialog)->OnCommand(CBoltMemberGridDlg::kDefaultsId, 0);
        ASSERT_EQ(m_messages.shown().size(), 1u);
        EXPECT_EQ(m_messages.shown()[0].caption, "許容支圧応力度");

        // A link with no girder-support members is refused and changes nothing.
        m_messages.clear();
        g_CheckMemberCount[kCheckGirderSupport] = 0;
        const int rows = dialog.Data().memberCount;
        // Called directly because the button is disabled here and a click on it would do nothing;
        // the refusal inside the function is what is tested.
        dialog.OnDataLink();
        ASSERT_EQ(m_messages.shown().size(), 1u);
        EXPECT_EQ(m_messages.shown()[0].text, kBoltLinkRefused);
        EXPECT_EQ(dialog.Data().memberCount, rows);
    };
    m_driver.button = IDCANCEL;
    BoltDialogRunner bolt(m_document, run());
    EXPECT_FALSE(OnBoltDesign(m_host, bolt));
}

// The jetty's bolts linked to the girder support's shear, one row typed over,
// then a heavier girder support calculated again: the linked row takes the
// new S_max and the bolt check is no longer calculated, the typed row keeps
// its value; the screen opened again shows the new shear, and its OK
// calculates the bolts on it.
TEST_F(SubstructureScreensTest, LinkedBoltsFollowTheGirderSupportCalculatedAgain) {
    load("jetty-si.pzs");
    // Calculated first, because the link copies the shear of this calculation, and it is read here
    // as the value to compare with later.
    ASSERT_FALSE(calculateCheck(kCheckGirderSupport).refused());
    ASSERT_EQ(g_CheckMemberCount[kCheckGirderSupport], 2);
    const double oldShear[2] = {GirderSupportShearForBolts(0), GirderSupportShearForBolts(1)};
    // The link brings the girder support's two members; their bolts.
    for (int i = 0; i < 2; ++i) {
        // Both rows get a diameter and a count other than zero, as the screen refuses OK on a zero
        // count.
        g_BoltData.boltDiameter[i] = 22.0;
        g_BoltData.boltCount[i] = 6;
    }
    m_driver.edit = [](QDialog& d) {
        auto& dialog = dynamic_cast<CBoltDesignDlg&>(d);
        dialog.SetActiveTab(0);
        settle();
        QWidget* link = dialog.GetDlgItem(CBoltDesignDlg::kLinkId);
        ASSERT_TRUE(link->isEnabled());
        QTest::mouseClick(link, Qt::LeftButton);
        settle();
        auto* grid = testsupport::page<CBoltMemberGridDlg>(dialog)->findChild<CGridCtrl*>();
        grid->setFocus();
        // The second member is on row 3, as rows start at 2; column 7 is the shear. Typing over it
        // breaks the link for this row only, the first row stays linked.
        grid->SetCurrentCell(7, 3);   // S of the second row
        QTest::keyClicks(grid, QStringLiteral("300"));
        QTest::keyClick(grid, Qt::Key_Return);
        settle();
    };
    BoltDialogRunner bolt(m_document, run());
    ASSERT_TRUE(OnBoltDesign(m_host, bolt)) << (m_messages.shown().empty() ? "" : m_messages.shown().back().text);
    ASSERT_EQ(g_CheckMemberCount[kCheckBolt], 2);
    EXPECT_EQ(g_BoltData.shearForce[0], oldShear[0]);
    EXPECT_EQ(g_BoltData.shearForce[1], 300.0);
    ASSERT_NE(g_CheckState[kCheckBolt], 0);

    // The girder support's self weight raised, as its dead-load screen
    // stores it; that change clears check 2 only.
    g_CheckDeadLoads[kCheckGirderSupport].girderSelfWeight.intensity = 9.65;
    // Cleared by hand, since the weight was written straight into the record and no screen ran
    // that would have done it.
    g_CheckState[kCheckGirderSupport] = 0;
    ASSERT_FALSE(calculateCheck(kCheckGirderSupport).refused());
    const double newShear = GirderSupportShearForBolts(0);
    // Shows that the heavier girder really changed the shear; with equal values the checks below
    // would pass even if nothing had followed.
    ASSERT_GT(newShear, oldShear[0]);
    // No bolt screen has run since the change: the calculation of the girder support itself
    // carried the new shear into the linked row and cleared the bolt check.
    EXPECT_EQ(g_BoltData.shearForce[0], newShear);
    EXPECT_EQ(g_BoltData.shearForce[1], 300.0);
    EXPECT_EQ(g_CheckState[kCheckBolt], 0);

    QString shown;
    // Drops the edit that clicked the link and typed 300; run again, it would link both rows anew.
    // The runner from above is used once more and picks up this driver.
    m_driver = Driver{};
    m_driver.edit = [&shown](QDialog& d) {
        auto& dialog = dynamic_cast<CBoltDesignDlg&>(d);
        dialog.SetActiveTab(0);
        settle();
        shown = testsupport::page<CBoltMemberGridDlg>(dialog)->findChild<CGridCtrl*>()->GetCellText(7, 2).trimmed();
    };
    ASSERT_TRUE(OnBoltDesign(m_host, bolt));
    // Compared as text with two decimals, since it is the cell's display that is tested and not
    // the stored number.
    EXPECT_EQ(shown, QString::number(newShear, 'f', 2));
    EXPECT_NE(g_CheckState[kCheckBolt], 0);
    // The stress belongs to the new shear only if OK calculated the bolts again; the one stored by
    // the first OK was for the old shear.
    EXPECT_DOUBLE_EQ(g_BoltData.shearStress[0],
                     CalcBoltShearStress(newShear * 1000.0, g_BoltData.boltDiameter[0], g_BoltData.boltCount[0]));

    // Calculated once more without a change, nothing follows and check 8
    // stays calculated.
    const int state = g_CheckState[kCheckBolt];
    // The link is still there, but the shear comes out the same, so the bolt check must not be
    // cleared for it.
    ASSERT_FALSE(calculateCheck(kCheckGirderSupport).refused());
    EXPECT_EQ(g_CheckState[kCheckBolt], state);
}

TEST_F(SubstructureScreensTest, ChangedBoltsLeaveCheckEightCalculated) {
    load("deck-conventional.pzm");
    ASSERT_GE(g_CheckMemberCount[kCheckBolt], 1);
    // Starts as not calculated, so a state other than 0 at the end can only come from this OK.
    g_CheckState[kCheckBolt] = 0;
    m_driver.edit = [](QDialog& d) {
        auto& dialog = dynamic_cast<CBoltDesignDlg&>(d);
        dialog.SetActiveTab(0);
        settle();
        auto* grid = testsupport::page<CBoltMemberGridDlg>(dialog)->findChild<CGridCtrl*>();
        grid->setFocus();
        grid->SetCurrentCell(9, 2);
        QTest::keyClicks(grid, QStringLiteral("1"));
        QTest::keyClick(grid, Qt::Key_Return);
        settle();
    };
    BoltDialogRunner bolt(m_document, run());
    ASSERT_TRUE(OnBoltDesign(m_host, bolt));
    EXPECT_TRUE(m_host.modified);
    EXPECT_EQ(g_BoltData.boltCount[0], 1);
    const int state = g_CheckState[kCheckBolt];
    // The test asks only that the check has been calculated. Which of the two results a single
    // bolt gives depends on the example and is left open.
    EXPECT_TRUE(state == 1 || state == 2) << state;
}

// However the edit of a cell ends (Tab then OK, Enter, or a click on OK
// with no pause after the typing), the screen stores the same record, and
// its n' is what the printout's calculation of that record gives.
TEST_F(SubstructureScreensTest, EveryWayOfEndingAnEditStoresTheSameBolts) {
    enum class End { TabThenOk, Enter, ClickOk };
    const struct {
        const char* name;
        End end;
    } ways[] = {{"Tab, then OK", End::TabThenOk}, {"Enter", End::Enter}, {"instant click on OK", End::ClickOk}};
    std::vector<std::vector<unsigned char>> stored;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        SetUp();
        load("deck-conventional.pzm");
        ASSERT_GE(g_CheckMemberCount[kCheckBolt], 1);
        // The count saved in the example; the stored one must differ after the edit, which proves
        // that OK calculated it again.
        const double before = g_BoltData.requiredCount[0];
        const End end = way.end;
        // Has its own runner and not m_driver, because the ways differ in how the dialog is
        // closed: the driver would always add a button press of its own after the edit.
        BoltDialogRunner bolt(m_document, [end](QDialog& d) {
            auto& dialog = dynamic_cast<CBoltDesignDlg&>(d);
            dialog.show();
            settle();
            dialog.SetActiveTab(0);
            settle();
            CGridCtrl* grid =
                testsupport::item<CGridCtrl>(*testsupport::page<CBoltMemberGridDlg>(dialog), CBoltMemberGridDlg::kGridId);
            // The lambda returns an int, and the ASSERT macros work only in functions returning
            // void; a missing control is therefore recorded with EXPECT and left by hand.
            EXPECT_NE(grid, nullptr);
            if (!grid) {
                dialog.reject();
                return -1;
            }
            grid->setFocus();
            grid->SetCurrentCell(7, 2);  // S_max of the first member
            QTest::keyClick(grid, Qt::Key_9);
            settle();  // the grid hands the key to its editor after the event
            CGridCellEdit* edit = testsupport::shown<CGridCellEdit>(*grid);
            EXPECT_NE(edit, nullptr);
            if (!edit) {
                dialog.reject();
                return -1;
            }
            auto* ok = qobject_cast<QPushButton*>(dialog.GetDlgItem(IDOK));
            switch (end) {
            case End::TabThenOk:
                // Tab ends the edit in the grid and is given time to finish before OK is clicked.
                QTest::keyClick(edit, Qt::Key_Tab);
                settle();
                QTest::mouseClick(ok, Qt::LeftButton);
                break;
            // Nothing else is pressed after Enter, so this one key has to store the value and
            // close the dialog; otherwise the result is -1 and the command fails.
            case End::Enter: QTest::keyClick(edit, Qt::Key_Return); break;
            // No settle() before this click: the cell editor is still open with the 9 in it, and
            // the value has to reach the record before OK stores it.
            case End::ClickOk: QTest::mouseClick(ok, Qt::LeftButton); break;
            }
            // Four times two passes, as ending the edit, confirming and closing may each queue the
            // next step.
            for (int i = 0; i < 4; ++i)
                settle();
            const int result = dialog.isVisible() ? -1 : dialog.result();
            if (result == -1)
                dialog.reject();
            dialog.hide();
            return result;
        });
        ASSERT_TRUE(OnBoltDesign(m_host, bolt));
        EXPECT_EQ(g_BoltData.shearForce[0], 9.0);
        EXPECT_NE(g_BoltData.requiredCount[0], before);
        stored.push_back(bytesOf(g_BoltData));
        // Copied before calculating, because the calculation writes its counts into the same
        // global record.
        const SBoltData kept = g_BoltData;
        ASSERT_FALSE(calculateCheck(kCheckBolt).refused());
        EXPECT_EQ(bytesOf(g_BoltData.requiredCount), bytesOf(kept.requiredCount));
    }
    // All three ways must have stored a record before they are compared with the first.
    ASSERT_EQ(stored.size(), 3U);
    EXPECT_EQ(stored[1], stored[0]);
    EXPECT_EQ(stored[2], stored[0]);
}

// The screen confirmed without an edit stores the n' the printout prints: the
// example was saved with counts that belong to no calculation.
TEST_F(SubstructureScreensTest, BoltOkWithoutAnEditLeavesThePrintoutsCounts) {
    for (const char* project : {"jetty-si.pzs", "deck-conventional.pzm"}) {
        SCOPED_TRACE(project);
        SetUp();
        load(project);
        BoltDialogRunner bolt(m_document, run());
        ASSERT_TRUE(OnBoltDesign(m_host, bolt));
        // The whole record is compared, not only the counts: the calculation must find nothing
        // left to change in what OK stored.
        const SBoltData kept = g_BoltData;
        ASSERT_FALSE(calculateCheck(kCheckBolt).refused());
        EXPECT_EQ(bytesOf(kept), bytesOf(g_BoltData));
    }
}

TEST_F(SubstructureScreensTest, BoltResultRowsFollowTheMemberCount) {
    load("deck-conventional.pzm");
    ASSERT_EQ(g_CheckMemberCount[kCheckBolt], 2);
    m_driver.edit = [](QDialog& d) {
        auto& dialog = dynamic_cast<CBoltDesignDlg&>(d);
        auto* resultPage = testsupport::page<CBoltStressGridDlg>(dialog);
        ASSERT_NE(resultPage, nullptr);
        // The result page is looked up before the edit opens a tab itself; the driver has already
        // opened each page, so its grid exists.
        ASSERT_NE(testsupport::item<CGridCtrl>(*resultPage, CBoltStressGridDlg::kGridId), nullptr);
        CGridCtrl& results = *testsupport::item<CGridCtrl>(*resultPage, CBoltStressGridDlg::kGridId);
        // Row 3 is the second member, whose result is kept to be compared once the count has gone
        // down to 1 and back to 2.
        const QString second = results.GetCellText(1, 3);
        ASSERT_NE(second.trimmed(), QString());
        // Changes the member count on the first tab, then goes to the result tab, which has to
        // show the rows of the new count. The settle() calls between the steps let the pages
        // exchange their data.
        auto count = [&](const char* n) {
            dialog.SetActiveTab(0);
            settle();
            auto* members = testsupport::page<CBoltMemberGridDlg>(dialog);
            ASSERT_NE(members, nullptr);
            typeInto(testsupport::item<CNumEdit>(*members, CMemberRowsPage::kCountId), QString::fromLatin1(n));
            settle();
            dialog.SetActiveTab(1);
            settle();
        };
        count("1");
        // A row without a member holds a single space and not an empty text; that is why filled
        // cells are trimmed before they are compared with an empty string.
        EXPECT_EQ(results.GetCellText(1, 3), QStringLiteral(" "));
        EXPECT_EQ(results.GetCellText(9, 3), QStringLiteral(" "));
        EXPECT_NE(results.GetCellText(1, 2).trimmed(), QString());
        count("2");
        // The same text as at the start shows that the second member's input was kept while the
        // count was 1.
        EXPECT_EQ(results.GetCellText(1, 3), second);
        EXPECT_NE(results.GetCellText(6, 3).trimmed(), QString());
    };
    m_driver.button = IDCANCEL;
    BoltDialogRunner bolt(m_document, run());
    EXPECT_FALSE(OnBoltDesign(m_host, bolt));
}

} // namespace

namespace {

// The range an edit admits and its hint are the field's row of the table: the
// bounds exactly, and the hint printing them with the row's decimals.
void expectTableRange(const CNumEdit* edit, const QString& hint, CheckFieldKey key) {
    // Every caller passes the result of a lookup or a cast, so a null here means the field is
    // missing from its screen.
    ASSERT_NE(edit, nullptr);
    const CheckField& field = CheckFieldOf(key);
    SCOPED_TRACE(field.name);
    const FieldBounds b = BoundsOf(field);
    // Mode 1 edits keep their limits as whole numbers in their own pair of members, so the table's
    // bounds are cast for them; the others are compared as doubles without a tolerance.
    if (edit->m_nMode == 1) {
        EXPECT_EQ(edit->m_nMin, static_cast<int>(b.lower));
        EXPECT_EQ(edit->m_nMax, static_cast<int>(b.upper));
    } else {
        EXPECT_EQ(edit->m_dMin, b.lower);
        EXPECT_EQ(edit->m_dMax, b.upper);
    }
    // A null QString() means that the caller has no hint to test. An empty but non-null hint is
    // still compared and fails. With an empty name the message is just the range, so whatever
    // label stands before it does not matter.
    if (!hint.isNull()) {
        EXPECT_TRUE(hint.toStdString().ends_with(NamedRangeMessage("", b, DecimalsOf(field)))) << hint.toStdString();
    }
}

} // namespace

// Every keyed row of the table that the pile-head, embedment, bracing, tie and
// bolt screens and the allowable-stress pages show takes its limits and its hint from the table, in both unit
// systems; a row of those screens that no field shows, or a field that keeps
// its own range, fails.
TEST_F(SubstructureScreensTest, ConditionAndBoltScreensTakeTheirRangesFromTheFieldTable) {
    for (int unitSystem : {1, 0}) {
        SCOPED_TRACE(unitSystem == 1 ? "SI" : "conventional");
        load("jetty-si.pzs");
        // Set after the load, so that nothing the load stores can replace it; the bounds are then
        // looked up for this unit system.
        g_UnitSystem = unitSystem;
        g_CalcConditions.pileCalcType = 0;
        // Both axes, so that the weak-axis fields take part as well.
        g_CalcConditions.pileStressCheck = halvane::codes::kBothAxes;
        // Collects each key that a screen has shown and is new for each unit system, so both have
        // to cover the table by themselves. A key may come in several times; only its presence
        // counts.
        std::vector<CheckFieldKey> shown;
        // Goes through the number fields of a dialog, hidden ones included. keyOf turns a control
        // id into its table key and hintOf gives its hint; a field without a key is passed over.
        const auto checkEdits = [&](QDialog& d, auto keyOf, auto hintOf) {
            for (auto* e : d.findChildren<CNumEdit*>()) {
                const int id = controlId(e);
                const CheckFieldKey key = keyOf(id);
                if (key == CheckFieldKey::None)
                    continue;
                shown.push_back(key);
                expectTableRange(e, hintOf(id), key);
            }
        };
        // Nothing is to be stored, so each screen is cancelled and the return values of the
        // commands are not looked at.
        m_driver.button = IDCANCEL;
        // The pile's screen, then the embedment's: each keyed as the screen
        // the command was meant to open.
        for (const auto kind : {CPileHeadConditionDlg::Kind::Pile, CPileHeadConditionDlg::Kind::Embedment}) {
            m_driver.edit = [&, kind](QDialog& d) {
                auto& dialog = dynamic_cast<CPileHeadConditionDlg&>(d);
                checkEdits(d, [kind](int id) { return CPileHeadConditionDlg::FieldKeyOf(kind, id); },
                           [&](int id) { return dialog.HintOf(id); });
            };
            if (kind == CPileHeadConditionDlg::Kind::Pile) {
                PileConditionsDialogRunner pile(run(), poster());
                OnPileConditions(m_host, pile);
            } else {
                EmbedmentDialogRunner embedment(run(), poster());
                OnEmbedmentConditions(m_host, embedment);
            }
        }
        for (bool ties : {false, true}) {
            m_driver.edit = [&, ties](QDialog& d) {
                auto& dialog = dynamic_cast<CBracingDesignDlg&>(d);
                // The same dialog class serves bracing and ties, so the key of a control depends
                // on the mode as well as on its id.
                checkEdits(d, [ties](int id) { return CBracingDesignDlg::FieldKeyOf(ties, id); },
                           [&](int id) { return dialog.HintOf(id); });
            };
            BracingDialogRunner bracing(run(), poster());
            ties ? OnTieConditions(m_host, bracing) : OnBracingConditions(m_host, bracing);
        }
        m_driver.edit = [&](QDialog& d) {
            auto& dialog = dynamic_cast<CBoltDesignDlg&>(d);
            dialog.SetActiveTab(0);
            settle();
            CBoltMemberGridDlg* page = testsupport::page<CBoltMemberGridDlg>(dialog);
            ASSERT_NE(page, nullptr);
            const std::pair<int, CheckFieldKey> stresses[] = {{CBoltMemberGridDlg::kBearingId, CheckFieldKey::BoltBearingStress},
                                                              {CBoltMemberGridDlg::kShearId, CheckFieldKey::BoltShearStress}};
            for (const auto& [id, key] : stresses) {
                // These two stresses stand outside the grid and are tested for their limits only,
                // hence the null hint.
                shown.push_back(key);
                expectTableRange(qobject_cast<CNumEdit*>(page->GetDlgItem(id)), QString(), key);
            }
            auto* grid = page->findChild<CGridCtrl*>();
            ASSERT_NE(grid, nullptr);
            for (int col = 0; col < CBoltMemberGridDlg::kCols; ++col) {
                const CheckFieldKey key = CBoltMemberGridDlg::ColumnKey(col);
                if (key == CheckFieldKey::None)
                    continue;
                shown.push_back(key);
                const CheckField& field = CheckFieldOf(key);
                SCOPED_TRACE(field.name);
                const FieldBounds b = BoundsOf(field);
                EXPECT_EQ(grid->ColumnLimits(col), std::make_pair(b.lower, b.upper));
                // Sent by hand in place of a mouse over the cell; row 2 is the first member.
                emit grid->cellEntered(col, 2);   // the hint line tells the column's range
                const std::string hint = dialog.statusText().toStdString();
                EXPECT_TRUE(hint.ends_with(NamedRangeMessage("", b, DecimalsOf(field)))) << hint;
            }
        };
        BoltDialogRunner bolt(m_document, run());
        OnBoltDesign(m_host, bolt);
        // The allowable-stress pages of the pile, the bracing and the ties.
        for (int kind : {1, 2, 3}) {
            m_driver.edit = [&, kind](QDialog& d) {
                const auto pages = d.findChildren<CSubstructureAllowablePage*>();
                ASSERT_FALSE(pages.isEmpty()) << kind;
                using P = CSubstructureAllowablePage;
                for (const P* page : pages) {
                    if (page->GetDlgItem(P::kFlangeId) == nullptr)
                        continue;   // a page never opened has no controls yet
                    // The pile's page alone has a buckling length; the others' flange
                    // fixing distance is the frame length.
                    const bool pile = page->GetDlgItem(P::kBucklingId) != nullptr;
                    const std::pair<int, CheckFieldKey> fields[] = {
                        {P::kFlangeId, pile ? CheckFieldKey::FlangeFixingDistance : CheckFieldKey::FrameLength},
                        {P::kBucklingId, CheckFieldKey::BucklingLength},
                        {P::kFactorId, CheckFieldKey::AllowableIncrease}};
                    for (const auto& [id, key] : fields) {
                        // Only the pile's page has this control; on the others the lookup would
                        // give null and fail the range test.
                        if (!pile && id == P::kBucklingId)
                            continue;
                        shown.push_back(key);
                        expectTableRange(qobject_cast<CNumEdit*>(page->GetDlgItem(id)), QString(), key);
                    }
                }
            };
            // The command ids posted by this screen do not matter here, so they are dropped.
            SubstructureMemberDialogRunner members(m_document, run(), [](int) {});
            OnSubstructureMemberSetting(m_host, kind, members);
        }

        // The opposite direction: the loops above prove that shown fields follow the table, this
        // one that no row of the table for these screens was left out.
        for (const CheckField& field : CheckFields()) {
            // The checks of a row are a bit mask with one bit for each check index, so a row used
            // by several checks counts as a bolt row as soon as the bolt bit is set.
            const bool bolts = (field.checks & (1u << kCheckBolt)) != 0;
            // The rows of the allowable-stress pages are picked by key, whatever screen and checks
            // their row names.
            const bool allowables = field.key == CheckFieldKey::FlangeFixingDistance ||
                                    field.key == CheckFieldKey::BucklingLength ||
                                    field.key == CheckFieldKey::FrameLength ||
                                    field.key == CheckFieldKey::AllowableIncrease;
            if (field.key == CheckFieldKey::None || (field.screen != FieldScreen::Conditions && !bolts && !allowables))
                continue;
            EXPECT_NE(std::find(shown.begin(), shown.end(), field.key), shown.end()) << field.name << " shown nowhere";
        }
    }
}
