/*
 * Runs the member setting command for the three checks with a scripted dialog and a fake host. The
 * command hands a copy of the check's global records to the dialog. On OK, a changed copy is
 * stored, that check's state drops to 0 and the host is marked modified; Cancel or an unchanged OK
 * leaves all of these alone. The records are global, so the fixture resets them before and after
 * each test.
 */
#include "input/MemberCommands.h"

#include "data/CheckState.h"
#include "data/ProjectDocument.h"
#include "tests/support/FakeCommandHost.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using Host = testsupport::FakeCommandHost;

// Plays the user: edit makes the entries and ok is the button pressed. The data is kept in shown
// before edit runs, so a test can see what the command had filled in.
struct Dialog : RecordDialog<MemberSettingData> {
    bool ok = true;
    std::function<void(MemberSettingData&)> edit;
    MemberSettingData shown{};
    bool DoModal(MemberSettingData& data) override {
        shown = data;
        if (edit)
            edit(data);
        return ok;
    }
};

class MemberCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        g_ShapeData.girderCount = 3;
        g_ShapeData.girderPos[0] = 0.0;
        g_ShapeData.girderPos[1] = 2.5;
        g_ShapeData.girderPos[2] = 6.0;
        for (int check = 0; check < 3; ++check) {
            g_CheckMemberCount[check] = 1;
            g_CheckMembers[check][0].H = 300.0;
            // A distance that is not zero keeps the floor system's preset out of the tests that
            // don't ask for it.
            g_CheckAllowables[check].flangeFixingDistance = 2000.0;
            g_CheckState[check] = 2;
        }
    }
    void TearDown() override { ProjectDocument::ResetDesignData(); }

    Host m_host;
    Dialog m_dialog;
};

TEST_F(MemberCommandsTest, FloorSystemPresetsTheFlangeDistanceAndOkAdoptsIt) {
    g_CheckAllowables[0].flangeFixingDistance = 0.0;
    ASSERT_TRUE(OnMemberSetting(m_host, 0, m_dialog));
    // The preset is the largest girder spacing: 6.0 - 2.5 = 3.5 m, given as 3500 mm. Storing it
    // counts as a change even though the user typed nothing.
    EXPECT_EQ(m_dialog.shown.allowables.flangeFixingDistance, 3500.0);
    EXPECT_EQ(g_CheckAllowables[0].flangeFixingDistance, 3500.0);
    EXPECT_EQ(g_CheckState[0], 0);
    EXPECT_EQ(m_host.modified, 1);
}

TEST_F(MemberCommandsTest, CancelLeavesRecordsAndFlags) {
    g_CheckAllowables[0].flangeFixingDistance = 0.0;
    g_CalcConditions.reinforceWithHSection = 0;
    m_dialog.ok = false;
    m_dialog.edit = [](MemberSettingData& d) {
        d.reinforceWithHSection = 1;
        d.members[0].H = 400.0;
    };
    EXPECT_FALSE(OnMemberSetting(m_host, 0, m_dialog));
    EXPECT_EQ(g_CalcConditions.reinforceWithHSection, 0);
    EXPECT_EQ(g_CheckMembers[0][0].H, 300.0);
    EXPECT_EQ(g_CheckAllowables[0].flangeFixingDistance, 0.0);
    EXPECT_EQ(g_CheckState[0], 2);
    EXPECT_EQ(m_host.modified, 0);
}

TEST_F(MemberCommandsTest, UnchangedOkKeepsTheCheck) {
    for (int check = 0; check < 3; ++check) {
        SCOPED_TRACE(check);
        ASSERT_TRUE(OnMemberSetting(m_host, check, m_dialog));
        EXPECT_EQ(g_CheckState[check], 2);
    }
    EXPECT_EQ(m_host.modified, 0);
    // Only the floor system gets the preset; the others keep a zero distance.
    g_CheckAllowables[1].flangeFixingDistance = 0.0;
    ASSERT_TRUE(OnMemberSetting(m_host, 1, m_dialog));
    EXPECT_EQ(m_dialog.shown.allowables.flangeFixingDistance, 0.0);
    EXPECT_EQ(g_CheckState[1], 2);
}

TEST_F(MemberCommandsTest, EachPartOfTheCopyIsAChangeOfItsCheckOnly) {
    using Edit = void (*)(MemberSettingData&);
    struct Case { const char* what; int check; Edit edit; };
    // members[3] lies beyond the one member in use and still counts as a change.
    const Case cases[] = {
        {"count", 1, [](MemberSettingData& d) { d.memberCount = 2; }},
        {"member bytes", 2, [](MemberSettingData& d) { d.members[3].shareOrCount = 50.0; }},
        {"adopted weight", 1, [](MemberSettingData& d) { d.memberValue[0] = 1.0; }},
        {"reinforcement", 0, [](MemberSettingData& d) { d.reinforcement.H = 150.0; }},
        {"H-section flag", 0, [](MemberSettingData& d) { d.reinforceWithHSection = 1; }},
        {"allowables", 2, [](MemberSettingData& d) { d.allowables.increaseFactor += 0.25; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Brings back the records and the states of 2 that the previous case altered. The host's
        // counter is not part of SetUp and is cleared separately.
        SetUp();
        m_host.modified = 0;
        m_dialog.edit = c.edit;
        ASSERT_TRUE(OnMemberSetting(m_host, c.check, m_dialog));
        EXPECT_EQ(m_host.modified, 1);
        for (int check = 0; check < 3; ++check)
            EXPECT_EQ(g_CheckState[check], check == c.check ? 0 : 2);
    }
}

TEST_F(MemberCommandsTest, GirderSpacing) {
    SShapeData shape{};
    EXPECT_EQ(LargestGirderSpacingMm(shape), 0.0);
    // One girder has no neighbour, so the spacing is 0, as it is for a count the record cannot
    // hold.
    shape.girderCount = 1;
    EXPECT_EQ(LargestGirderSpacingMm(shape), 0.0);
    shape.girderCount = 99;  // outside the record
    EXPECT_EQ(LargestGirderSpacingMm(shape), 0.0);
    EXPECT_EQ(LargestGirderSpacingMm(g_ShapeData), 3500.0);
}

}  // namespace
