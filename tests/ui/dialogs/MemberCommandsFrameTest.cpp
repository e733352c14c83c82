// The members-to-check commands from the frame: the floor system's flange
// distance preset shown and adopted by OK, and the deck reinforcement flag
// written into the conditions on OK only.

#include "../../app/ShellFixture.h"

#include "app/MainFrame.h"
#include "app/Qm7Doc.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "ui/controls/FocusControls.h"
#include "ui/controls/NumEdit.h"
#include "ui/controls/TabControls.h"
#include "ui/dialogs/design/ReinforcedMemberGridDlg.h"
#include "ui/dialogs/design/SteelAllowableStressGridDlg.h"
#include "ui/dialogs/design/SuperstructureMemberSettingDlg.h"
#include "tests/support/DialogItems.h"

#include <QApplication>
#include <QTest>

namespace {

// Answers the members dialog: reads the flange field, may click the
// reinforcement box, then OK or Cancel.
struct MemberPrompts : ScriptedPrompts {
    // Chooses the button that ends the dialog. It is read on each run, so one object can serve a
    // cancelled run and then a confirmed one.
    bool ok = true;
    bool clickReinforcement = false;
    QString flangeShown;
    int runDialog(QDialog& dialog) override {
        auto* members = qobject_cast<CSuperstructureMemberSettingDlg*>(&dialog);
        // Any other dialog a command raises falls back to the scripted answer, so only the members
        // dialog is driven here.
        if (!members)
            return ScriptedPrompts::runDialog(dialog);
        members->show();
        QApplication::processEvents();
        if (clickReinforcement) {
            // The click lands 8 pixels from the left edge at mid height, because the centre of a
            // wide check box can lie outside the area that reacts to the mouse.
            QWidget* box = testsupport::page<CReinforcedMemberGridDlg>(*members)->GetDlgItem(CReinforcedMemberGridDlg::kCheckId);
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        }
        // The flange field is looked up only after its tab is opened and pending events have run,
        // so the text read is what a user would see there.
        members->SetActiveTab(1);
        QApplication::processEvents();
        auto* flange = qobject_cast<CNumEdit*>(
            testsupport::page<CSteelAllowableStressGridDlg>(*members)->GetDlgItem(CSteelAllowableStressGridDlg::kFlangeId));
        // Taken before the closing command, so it holds what the dialog offered and not what OK
        // stored.
        flangeShown = flange->text().trimmed();
        members->OnCommand(ok ? IDOK : IDCANCEL, 0);
        QApplication::processEvents();
        return members->result();
    }
};

} // namespace

TEST_F(ShellTest, FloorMembersShowTheGirderSpacingAndOkClearsTheFloorCheck) {
    ASSERT_TRUE(start());
    processEvents();
    MemberPrompts answers;
    app->setPrompts(&answers);
    // Girders at 0, 2.5 and 6.0 leave gaps of 2.5 and 3.5; the wider one, times 1000, is the 3500
    // expected below.
    g_ShapeData.girderCount = 3;
    g_ShapeData.girderPos[0] = 0.0;
    g_ShapeData.girderPos[1] = 2.5;
    g_ShapeData.girderPos[2] = 6.0;
    g_CalcConditions.floorDeckSteel = 1;
    g_CalcConditions.autoAllowableStress = 1;
    g_CheckMemberCount[0] = 1;
    SMemberSection& m = g_CheckMembers[0][0];
    m.H = 300;
    m.B = 300;
    m.t1 = 10;
    m.t2 = 15;
    m.area = 11980;
    m.unitWeight = 940;
    m.secondMoment = 2.04e8;
    m.radiusOfGyration = 131;
    m.sectionModulus = 1.36e6;
    m.webArea = 2700;
    // Starting from zero means a stored 3500 can only have come through the dialog.
    g_CheckAllowables[0].flangeFixingDistance = 0.0;
    g_CheckAllowables[0].increaseFactor = 1.0;
    // A nonzero state everywhere lets a cleared check, 0, be told from an untouched one, still 2.
    for (int& state : g_CheckState)
        state = 2;

    EXPECT_TRUE(app->mainFrame()->commands().send(32784));
    processEvents();
    EXPECT_EQ(answers.flangeShown, QStringLiteral("3500"));
    // Nothing was typed into the field: OK alone stores the preset.
    EXPECT_EQ(g_CheckAllowables[0].flangeFixingDistance, 3500.0);
    EXPECT_EQ(g_CheckState[0], 0);
    EXPECT_EQ(g_CheckState[1], 2);
    // The application holds a pointer to the local answers object, so the fixture's prompts go
    // back before it is destroyed.
    app->setPrompts(&prompts);
}

TEST_F(ShellTest, DeckReinforcementFlagChangesOnOkOnly) {
    ASSERT_TRUE(start());
    processEvents();
    MemberPrompts answers;
    answers.clickReinforcement = true;
    app->setPrompts(&answers);
    g_CalcConditions.floorDeckSteel = 0;   // deck plates
    g_CalcConditions.reinforceWithHSection = 0;
    g_CheckMemberCount[0] = 1;
    g_CheckAllowables[0].flangeFixingDistance = 2000.0;
    g_DeckReinforcement.H = 200;
    g_DeckReinforcement.B = 200;
    g_DeckReinforcement.t1 = 8;
    g_DeckReinforcement.t2 = 12;
    g_DeckReinforcement.area = 6353;
    g_DeckReinforcement.unitWeight = 499;
    g_DeckReinforcement.secondMoment = 4720;
    g_DeckReinforcement.radiusOfGyration = 86.2;
    g_DeckReinforcement.sectionModulus = 472;
    g_DeckReinforcement.webArea = 1408;
    for (int& state : g_CheckState)
        state = 2;

    // The cancelled run comes first: the box is clicked, yet both flags stay 0 and the check keeps
    // its 2. The confirmed run therefore starts from an unticked box, and its single click gives
    // 1.
    answers.ok = false;
    EXPECT_TRUE(app->mainFrame()->commands().send(32784));
    processEvents();
    EXPECT_EQ(g_CalcConditions.reinforceWithHSection, 0);
    EXPECT_EQ(g_DeckReinforcement.reinforce, 0);
    EXPECT_EQ(g_CheckState[0], 2);

    answers.ok = true;
    EXPECT_TRUE(app->mainFrame()->commands().send(32784));
    processEvents();
    // The flag is kept in two records, the conditions and the reinforcement member, and OK has to
    // set both.
    EXPECT_EQ(g_CalcConditions.reinforceWithHSection, 1);
    EXPECT_EQ(g_DeckReinforcement.reinforce, 1);
    EXPECT_EQ(g_CheckState[0], 0);
    app->setPrompts(&prompts);
}
