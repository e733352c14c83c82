/*
 * Tests the bolt design from the bare formula up to the command that opens its screen.
 * RunBoltCalculation works on a BoltDesignData while the check-member globals come back unchanged,
 * LinkBoltsToGirderSupport fills such a record from the girder support results, and OnBoltDesign
 * carries an accepted edit into the project state. All of this shares global tables, so the
 * fixture resets the design data around each test.
 */
#include "input/BoltDesign.h"
#include "input/ScopedCheckMembers.h"

#include "data/CheckState.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"
#include "engine/substructure/Bolt.h"
#include "tests/support/FakeCommandHost.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

using BoltHost = testsupport::FakeCommandHost;

// Stands in for the screen: it applies the edit to the data in place and reports acceptance.
struct BoltDialog : RecordDialog<BoltDesignData> {
    std::function<void(BoltDesignData&)> edit;
    bool DoModal(BoltDesignData& data) override {
        // Calling an empty std::function would throw, so a dialog without an edit simply accepts
        // the data unchanged.
        if (edit)
            edit(data);
        return true;
    }
};

class BoltDesignTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        g_UnitSystem = 1;
        g_DataUnitSystem = 1;
    }
    void TearDown() override { ProjectDocument::ResetDesignData(); }

    // Fills row 0 only; the value-initialised remainder is zero, so a test that uses another row
    // must supply its bolt values itself.
    static BoltDesignData oneMember(int shapeType) {
        BoltDesignData d{};
        d.memberCount = 1;
        d.members[0].shapeType = shapeType;
        d.members[0].H = 200;
        d.members[0].B = 100;
        d.members[0].t1 = 10;
        d.members[0].t2 = 20;
        d.bolt.allowableBearingStress = 200;
        d.bolt.allowableShearStress = 100;
        d.bolt.shearForce[0] = 100;
        d.bolt.boltDiameter[0] = 20;
        d.bolt.boltCount[0] = 4;
        return d;
    }
};

// The required count is the larger of the bearing and shear demands, shown to one decimal. The
// choice decides which thickness enters the bearing term.
TEST_F(BoltDesignTest, RequiredCountTakesThePlateOfTheAxis) {
    // S = 100 kN, D = 20 mm, sigma_ba 200, tau_a 100: bearing on t = 10 gives
    // 2.5, shear 100000 / (314.159 x 100) = 3.18, shown 3.2. With t2 = 20 the
    // bearing gives 1.25 and shear still governs; with t2 = 4 bearing gives 6.25.
    struct Case {
        int choice;
        double t1, t2, want;
    };
    const Case cases[] = {
        {0, 10, 20, 3.2},   // H-section: t1
        {1, 4, 10, 3.2},    // weak axis: t2 = 10, shear governs
        {1, 10, 4, 6.3},    // weak axis: t2 = 4, 100000 / 16000 = 6.25 -> 6.3
        {0, 4, 10, 6.3},    // strong axis: t1 = 4
        {8, 10, 4, 6.3},    // "空白" counts as weak: t2
    };
    for (const Case& c : cases) {
        // Joins choice and thickness in one number: choice 1 with t1 = 4 shows as 104.
        SCOPED_TRACE(c.choice * 100 + c.t1);
        EXPECT_DOUBLE_EQ(BoltRequiredCount(c.choice, c.t1, c.t2, 100, 20, 200, 100), c.want);
    }
}

// The count of 3 and the height of 999 are markers: the calculation is given one member of height
// 200, and neither value may remain in the global table.
TEST_F(BoltDesignTest, CalculationRestoresCheckEightMembers) {
    g_CheckMemberCount[kCheckBolt] = 3;
    g_CheckMembers[kCheckBolt][0].H = 999;
    const auto members = g_CheckMembers[kCheckBolt][0];
    BoltDesignData d = oneMember(0);
    RunBoltCalculation(d, 1);
    EXPECT_EQ(g_CheckMemberCount[kCheckBolt], 3);
    EXPECT_EQ(std::memcmp(&members, &g_CheckMembers[kCheckBolt][0], sizeof members), 0);
    // 100000 / (4 x 10 x 20) = 125; 100000 / (314.159 x 4) = 79.58
    EXPECT_NEAR(d.bolt.bearingStress[0], 125.0, 1e-9);
    EXPECT_NEAR(d.bolt.shearStress[0], 79.577, 1e-3);

    // Mode 0 gives the required count, where mode 1 above gave the stresses. The stored count is
    // not rounded: 3.183, not the displayed 3.2.
    RunBoltCalculation(d, 0);
    EXPECT_NEAR(d.bolt.requiredCount[0], 3.183, 1e-3);
    EXPECT_EQ(g_CheckMemberCount[kCheckBolt], 3);

    {
        // The inner block matters: the replacement lasts only as long as the scope object, and its
        // destructor puts back the count and members checked below.
        const ScopedCheckMembers scope(kCheckBolt, d.members, 5);
        EXPECT_EQ(g_CheckMemberCount[kCheckBolt], 5);
    }
    EXPECT_EQ(g_CheckMemberCount[kCheckBolt], 3);
    EXPECT_EQ(g_CheckMembers[kCheckBolt][0].H, 999.0);
}

TEST_F(BoltDesignTest, LinkRefusesWithoutGirderSupportMembers) {
    BoltDesignData d = oneMember(0);
    const BoltDesignData before = d;
    // A refused link must leave the record untouched to the last byte, whether the count is zero,
    // too large or negative.
    for (int count : {0, 6, -1}) {
        g_CheckMemberCount[kCheckGirderSupport] = count;
        EXPECT_FALSE(LinkBoltsToGirderSupport(d));
        EXPECT_EQ(std::memcmp(&d, &before, sizeof d), 0);
    }

    g_CheckMemberCount[kCheckGirderSupport] = 2;
    g_CheckMembers[kCheckGirderSupport][1].t1 = 12;
    g_GirderSupportResults.effect[1].members[1].totalForce = 55.5;
    // Row 1 has no diameter from oneMember, and the required count divides by it.
    d.bolt.boltDiameter[1] = 20;  // the bolts stay the screen's
    ASSERT_TRUE(LinkBoltsToGirderSupport(d));
    EXPECT_EQ(d.memberCount, 2);
    EXPECT_EQ(d.members[1].t1, 12.0);
    EXPECT_EQ(d.bolt.shearForce[1], 55.5);
    EXPECT_GT(d.bolt.requiredCount[1], 0.0);  // n' follows the link
}

// Rows the link filled follow the girder support's next result; a row typed
// over, a row beyond either count and a source of 0 stay as they are.
TEST_F(BoltDesignTest, LinkedShearFollowsTheGirderSupportsNextResult) {
    auto& shear = g_GirderSupportResults.effect[1].members;
    g_CheckMemberCount[kCheckGirderSupport] = 4;
    for (int i = 0; i < 4; ++i)
        shear[i].totalForce = 100.0 + i;
    // A zero source cannot serve as proof of a link, since a row that was never filled would match
    // it too.
    shear[2].totalForce = 0.0;
    BoltDesignData d = oneMember(0);
    ASSERT_TRUE(LinkBoltsToGirderSupport(d));
    d.memberCount = 3;              // the fourth row dropped on the screen
    d.bolt.shearForce[1] = 150.0;   // typed over
    // Puts the edited record into the globals, where the search for linked rows looks.
    g_CheckMemberCount[kCheckBolt] = d.memberCount;
    g_BoltData = d.bolt;

    // This has to run before the results change, because a row is recognised by its shear still
    // equalling the current source. Only row 0 qualifies: row 1 holds 150 against 101, row 2 has a
    // zero source and row 3 lies beyond the bolt count.
    const LinkedBoltShear rows = FindLinkedBoltShear();
    for (int i = 0; i < 4; ++i)
        shear[i].totalForce = 200.0 + i;
    ASSERT_TRUE(FollowLinkedBoltShear(rows));
    EXPECT_EQ(g_BoltData.shearForce[0], 200.0);
    EXPECT_EQ(g_BoltData.shearForce[1], 150.0);
    EXPECT_EQ(g_BoltData.shearForce[2], 0.0);
    // The source is now 203, but the dropped row keeps the 103 it received when it was linked.
    EXPECT_EQ(g_BoltData.shearForce[3], 103.0);
    // The same result again changes nothing.
    EXPECT_FALSE(FollowLinkedBoltShear(FindLinkedBoltShear()));
}

// The result is 0 when both stresses are accepted, otherwise a message number that differs between
// bearing and shear; the title names the rejected field.
TEST_F(BoltDesignTest, DefaultStressesAreRangeTested) {
    std::string message, title;
    EXPECT_EQ(CheckBoltDefaultStresses(200, 100, message, title), 0);
    EXPECT_EQ(CheckBoltDefaultStresses(9500, 100, message, title), 1334);
    EXPECT_EQ(title, "許容支圧応力度");
    EXPECT_EQ(CheckBoltDefaultStresses(200, -1, message, title), 1336);
    // The accepted range depends on the unit system: 9500 is refused under 1 but passes under 0,
    // where it takes 95000 to be refused.
    g_UnitSystem = 0;
    EXPECT_EQ(CheckBoltDefaultStresses(9500, 100, message, title), 0);
    EXPECT_EQ(CheckBoltDefaultStresses(95000, 100, message, title), 1334);
}

TEST_F(BoltDesignTest, MarksAgreeWithTheCheckOutcome) {
    // SI stresses show one decimal: 200.04 is 200.0 and within; 200.06 is not.
    EXPECT_TRUE(IsBoltStressWithin(200.0, 200.0));
    EXPECT_TRUE(IsBoltStressWithin(200.04, 200.0));
    EXPECT_FALSE(IsBoltStressWithin(200.06, 200.0));
}

TEST_F(BoltDesignTest, ChangedScreenLeavesCheckEightCalculated) {
    BoltHost host;
    // Starting from 0, a confirmed but unchanged screen must neither mark the document modified
    // nor set a state.
    g_CheckState[kCheckBolt] = 0;
    BoltDialog unchanged;
    EXPECT_TRUE(OnBoltDesign(host, unchanged));
    EXPECT_EQ(host.modified, 0);
    EXPECT_EQ(g_CheckState[kCheckBolt], 0);

    struct Case {
        int boltCount;
        int wantState;
    };
    // With four bolts the stresses are 125 and 79.6, within 200 and 100, which gives state 2. A
    // single bolt has a bearing stress of 100000 / (20 x 10) = 500, which gives state 1.
    for (const Case c : {Case{4, 2}, Case{1, 1}}) {
        BoltDialog changed;
        changed.edit = [&](BoltDesignData& d) {
            d = oneMember(0);
            d.bolt.boltCount[0] = c.boltCount;
            // The stresses are calculated inside the dialog, so the accepted record already holds
            // the results that decide the state.
            RunBoltCalculation(d, 1);
        };
        EXPECT_TRUE(OnBoltDesign(host, changed));
        EXPECT_EQ(host.modified, 1);
        EXPECT_EQ(g_CheckState[kCheckBolt], c.wantState);
        EXPECT_EQ(g_CheckMemberCount[kCheckBolt], 1);
    }
}

} // namespace
