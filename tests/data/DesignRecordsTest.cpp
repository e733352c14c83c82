/*
 * Checks the plain records that hold a project's input: where their members lie in memory, when
 * two load records count as different, how a section name fits its fixed field, and which rows are
 * zeroed when a count goes down. The comparison, name and first row tests work on local records.
 * The member-row test has to work on the global records, because ClearMemberRowsDropped takes only
 * a check number and the old count, so it copies them first and restores them at the end.
 */
#include "data/DesignRecords.h"

#include "platform/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>

// The padding members sit where the compiler would otherwise leave holes;
// these offsets are the ones the project file and byte comparisons rely on.
TEST(DesignRecords, PaddingMembersHoldTheAlignmentGaps) {
    // memberForceKind is a four-byte int at 128, while the double after it needs eight-byte
    // alignment and starts at 136, which leaves bytes 132 to 135 as a gap. A member added, removed
    // or resized ahead of a listed one moves its offset.
    EXPECT_EQ(offsetof(SBracingData, memberForceKind), 128u);
    EXPECT_EQ(offsetof(SBracingData, limitIncreaseFactor), 136u);
    EXPECT_EQ(offsetof(SBracingData, setCount), 148u);
    EXPECT_EQ(offsetof(STieData, tierCount), 112u);
    EXPECT_EQ(offsetof(SBoltData, boltCount), 136u);
    EXPECT_EQ(offsetof(SBoltData, bearingStress), 160u);
    EXPECT_EQ(offsetof(SSelfWeightEntry, H), 8u);
    EXPECT_EQ(offsetof(SSelfWeightEntry, intensity), 40u);
    EXPECT_EQ(offsetof(SCheckDeadLoad, girderSelfWeight), 208u);
    EXPECT_EQ(offsetof(SCrawlerCrane, tumblerDistance), 24u);
    EXPECT_EQ(offsetof(STruckCrane, vehicleWeight), 24u);
    EXPECT_EQ(offsetof(SCalcConditions, reservedValue), 48u);
    EXPECT_EQ(offsetof(SSoilLayers, unitWeight), 328u);
}

TEST(DesignRecords, CompareTLoadUsesTheAbsoluteTolerance) {
    STLoad base{};
    for (int i = 0; i < 7; ++i)
        base.loadData[i] = 20.0 - i;
    for (auto& check : base.increaseFactor)
        for (double& f : check)
            f = 1.0;
    struct Case {
        double delta;
        int want;
    };
    // The deltas lie on both sides of 1e-10 and have both signs. Near 20.0 a double resolves far
    // smaller steps than 5e-11, so the shift is not lost when it is added.
    const Case cases[] = {{0.0, 0}, {5e-11, 0}, {-5e-11, 0}, {2e-10, 1}, {-2e-10, 1}};
    // Every one of the fifteen values takes part.
    for (int field = 0; field < 15; ++field) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "field " << field << " delta " << c.delta);
            STLoad other = base;
            // Fields 0 to 6 are the loading values and 7 to 14 the eight factors taken row by row,
            // so field 8 is increaseFactor[0][1].
            double* value = field < 7 ? &other.loadData[field] : &other.increaseFactor[0][0] + (field - 7);
            *value += c.delta;
            EXPECT_EQ(CompareTLoad(&base, &other), c.want);
            // Swapping the arguments gives the same answer: the result is a flag for "differs",
            // not an ordering.
            EXPECT_EQ(CompareTLoad(&other, &base), c.want);
        }
    }
}

TEST(DesignRecords, CompareLLoadSeesKindAndTolerance) {
    const SLLoad base{1, 0, 1000.0, 1200.0, 350.0, 6.0};
    SLLoad kind = base;
    // The kind is an integer choice, so going from 1 to 2 is a difference whatever the loads are.
    kind.kind = 2;
    EXPECT_EQ(CompareLLoad(&base, &kind), 1);
    EXPECT_EQ(CompareLLoad(&base, &base), 0);
    // Pointers to members let one loop body shift each of the four doubles in turn, with the other
    // values left equal.
    double SLLoad::*const fields[] = {&SLLoad::p1Bending, &SLLoad::p1Shear, &SLLoad::p2, &SLLoad::loadingLength};
    for (double SLLoad::*field : fields) {
        SLLoad near = base;
        near.*field += 5e-11;
        EXPECT_EQ(CompareLLoad(&base, &near), 0);
        SLLoad far = base;
        far.*field -= 2e-10;
        EXPECT_EQ(CompareLLoad(&base, &far), 1);
    }
}

TEST(DesignRecords, SectionNameIsCopiedByLength) {
    // Three two-byte characters and two one-byte spaces make exactly eight bytes, so the name
    // fills its field and no room is left for a terminating NUL. A reader has to stop at the field
    // size.
    const std::string hSection = halvane::text::toCp932("Ｈ形鋼  ");
    ASSERT_EQ(hSection.size(), 8u);
    SSelfWeightEntry entry{};
    entry.H = 1.0;   // nonzero bytes right after the name must not leak into it
    std::memset(entry.sectionName, 'x', sizeof entry.sectionName);
    setSectionName(entry, hSection);
    EXPECT_EQ(std::memcmp(entry.sectionName, hSection.data(), 8), 0);
    EXPECT_EQ(sectionNameText(entry), hSection);
    EXPECT_EQ(entry.H, 1.0);

    // A longer text is cut on a character boundary and the rest zero-filled.
    const std::string nine = "a" + halvane::text::toCp932("ＨＨＨＨ");   // 9 bytes
    setSectionName(entry, nine);
    // The bytes are one for "a" and two for each wide character, so the eighth byte would be the
    // first half of the fourth one. The cut falls back to seven bytes.
    EXPECT_EQ(sectionNameText(entry), nine.substr(0, 7));
    EXPECT_EQ(entry.sectionName[7], '\0');

    // A short name after a long one: the seven bytes behind it must be zeroed, or parts of the
    // previous name would stay.
    setSectionName(entry, "I");
    EXPECT_EQ(sectionNameText(entry), "I");
    for (std::size_t i = 1; i < sizeof entry.sectionName; ++i)
        EXPECT_EQ(entry.sectionName[i], '\0');
}

// A page that lowers a count zeroes the rows it drops and keeps the counted
// ones and those past the old count; a count outside its screen's range, or
// one that rose, clears nothing.
TEST(DesignRecords, RowsAPageDropsAreCleared) {
    STruckCrane truck{};
    std::fill(std::begin(truck.contactWidth), std::end(truck.contactWidth), 0.5);
    std::fill(std::begin(truck.axleLoadRatio), std::end(truck.axleLoadRatio), 0.25);
    std::fill(std::begin(truck.axleSpacing), std::end(truck.axleSpacing), 3.0);
    // Seven axles are more than the screen allows, so going from 8 to 7 clears nothing; the rise
    // from 2 to 4 after it clears nothing either.
    truck.axleCount = 7;
    ClearTruckAxlesDropped(truck, 8);
    truck.axleCount = 4;
    ClearTruckAxlesDropped(truck, 2);
    EXPECT_EQ(truck.axleLoadRatio[5], 0.25);
    // Going from 5 to 3 drops the rows with index 3 and 4. Index 5 lies past the old count and
    // keeps its values.
    truck.axleCount = 3;
    ClearTruckAxlesDropped(truck, 5);
    for (int i = 0; i < kMaxTruckAxles; ++i) {
        const bool dropped = i == 3 || i == 4;
        EXPECT_EQ(truck.axleLoadRatio[i], dropped ? 0.0 : 0.25) << i;
        EXPECT_EQ(truck.contactWidth[i], dropped ? 0.0 : 0.5) << i;
        if (i + 1 < kMaxTruckAxles) {   // the spacings after axles 3 and 4
            EXPECT_EQ(truck.axleSpacing[i], i == 2 || i == 3 ? 0.0 : 3.0) << i;
        }
    }

    SShapeData shape{};
    std::fill(std::begin(shape.girderPos), std::end(shape.girderPos), 1.0);
    std::fill(std::begin(shape.pilePos), std::end(shape.pilePos), 2.0);
    shape.girderCount = 4;
    // Zero is a valid pile count, so all three old rows go, while the girders drop from 10 to 4
    // and lose rows 4 to 9.
    shape.pileCount = 0;
    ClearShapeRowsDropped(shape, 10, 3);
    for (int i = 0; i < kMaxGirders; ++i)
        EXPECT_EQ(shape.girderPos[i], i < 4 ? 1.0 : 0.0) << i;
    for (int i = 0; i < kMaxPiles; ++i)
        EXPECT_EQ(shape.pilePos[i], i < 3 ? 0.0 : 2.0) << i;

    SCheckDeadLoad dead{};
    for (SMiscDeadLoad& m : dead.misc)
        m.intensity = 1.5;
    dead.miscCount = 2;
    // With the old count at the maximum, every row from index 2 to the end is dropped.
    ClearMiscDeadLoadsDropped(dead, kMaxMiscDeadLoads);
    for (int i = 0; i < kMaxMiscDeadLoads; ++i)
        EXPECT_EQ(dead.misc[i].intensity, i < 2 ? 1.5 : 0.0) << i;

    SFreeLoads free{};
    std::fill(std::begin(free.type), std::end(free.type), 3);
    std::fill(std::begin(free.value4), std::end(free.value4), 9.0);
    // Going from 2 to 1 drops index 1 alone; rows from index 2 on were not counted before and
    // stay.
    free.count = 1;
    ClearFreeLoadsDropped(free, 2);
    for (int i = 0; i < kMaxFreeLoads; ++i) {
        EXPECT_EQ(free.type[i], i == 1 ? 0 : 3) << i;
        EXPECT_EQ(free.value4[i], i == 1 ? 0.0 : 9.0) << i;
    }
}

TEST(DesignRecords, MemberRowsAPageDropsAreCleared) {
    // The records it writes, put back after.
    struct Saved {
        int counts[kDesignCheckCount];
        SMemberSection members[kDesignCheckCount][kMaxCheckMembers];
        SCheckAllowables allowables[kDesignCheckCount];
        SPileMember piles[kPileCheckCount][kMaxCheckMembers];
        SBoltData bolts;
    };
    auto saved = std::make_unique<Saved>();
    std::memcpy(saved->counts, g_CheckMemberCount, sizeof saved->counts);
    std::memcpy(saved->members, g_CheckMembers, sizeof saved->members);
    std::memcpy(saved->allowables, g_CheckAllowables, sizeof saved->allowables);
    std::memcpy(saved->piles, g_PileMembers, sizeof saved->piles);
    saved->bolts = g_BoltData;
    for (int m = 0; m < kMaxCheckMembers; ++m) {
        g_CheckMembers[kCheckBolt][m].H = g_CheckMembers[kCheckPile][m].H = 300.0;
        g_CheckAllowables[kCheckPile].steelGrade[m] = 2;
        // Index 1 of g_PileMembers is the row that goes with kCheckPile.
        g_PileMembers[1][m].pileWidth = 300.0;
        g_BoltData.boltCount[m] = 4;
    }
    g_CheckMemberCount[kCheckBolt] = 2;
    g_CheckMemberCount[kCheckPile] = 1;
    // From 5 to 2 drops members 2 to 4, and the bolt counts of the same members must go with them.
    // From 3 to 1 in the pile check drops members 1 and 2 together with their steel grades and
    // pile rows.
    ClearMemberRowsDropped(kCheckBolt, 5);
    ClearMemberRowsDropped(kCheckPile, 3);
    for (int m = 0; m < kMaxCheckMembers; ++m) {
        EXPECT_EQ(g_CheckMembers[kCheckBolt][m].H, m < 2 ? 300.0 : 0.0) << m;
        EXPECT_EQ(g_BoltData.boltCount[m], m < 2 ? 4 : 0) << m;
        const bool dropped = m == 1 || m == 2;
        EXPECT_EQ(g_CheckMembers[kCheckPile][m].H, dropped ? 0.0 : 300.0) << m;
        EXPECT_EQ(g_CheckAllowables[kCheckPile].steelGrade[m], dropped ? 0 : 2) << m;
        EXPECT_EQ(g_PileMembers[1][m].pileWidth, dropped ? 0.0 : 300.0) << m;
    }
    // The row checks use EXPECT, which does not leave the test on failure, so the global records
    // are restored even when a row is wrong.
    std::memcpy(g_CheckMemberCount, saved->counts, sizeof saved->counts);
    std::memcpy(g_CheckMembers, saved->members, sizeof saved->members);
    std::memcpy(g_CheckAllowables, saved->allowables, sizeof saved->allowables);
    std::memcpy(g_PileMembers, saved->piles, sizeof saved->piles);
    g_BoltData = saved->bolts;
}
