/*
 * Checks how the arbitrary loads are scaled by their impact factor, put back after a calculation,
 * placed across and along the bridge, turned into point lists and sorted. The functions under test
 * work on global records, so the fixture saves these before each test and restores them
 * afterwards. Expected values are small enough to work out by hand. Where a record must stay as it
 * was, its bytes are compared, so that a change in the last bit also fails.
 */
#include "engine/superstructure/FreeLoads.h"

#include "data/DesignRecords.h"
#include "engine/superstructure/EngineFramework.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

using testsupport::bytesOf;

class FreeLoadsTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::memcpy(m_freeLoads, g_FreeLoads, sizeof m_freeLoads);
        std::memcpy(m_lLoads, g_LLoads, sizeof m_lLoads);
        m_unitSystem = g_DataUnitSystem;
        // Only the arbitrary loads start from zero. The L-loads and the unit system keep the
        // values they had, so a test that depends on them sets them itself.
        std::memset(g_FreeLoads, 0, sizeof g_FreeLoads);
    }
    void TearDown() override
    {
        std::memcpy(g_FreeLoads, m_freeLoads, sizeof m_freeLoads);
        std::memcpy(g_LLoads, m_lLoads, sizeof m_lLoads);
        g_DataUnitSystem = m_unitSystem;
    }

    // Which values count depends on the type, as the placement test shows: type 0 is a point load
    // of v1, type 1 is v1 over its whole length, type 2 runs from v1 to v2, and type 3 counts as 1
    // across and runs from v3 to v4 along. The start and end positions are left as they are.
    static void setLoad(SFreeLoads& r, int i, int type, double v1, double v2, double v3, double v4)
    {
        r.type[i] = type;
        r.value1[i] = v1;
        r.value2[i] = v2;
        r.value3[i] = v3;
        r.value4[i] = v4;
    }

private:
    SFreeLoads m_freeLoads[kLiveLoadCheckCount]{};
    SLLoad m_lLoads[kLLoadRecordCount]{};
    int m_unitSystem = 0;
};

} // namespace

TEST_F(FreeLoadsTest, ImpactFactorScalesTheUsedLoadsOnly)
{
    g_FreeLoads[1].count = 2;
    g_FreeLoads[1].impact = 0.3;
    setLoad(g_FreeLoads[1], 0, 0, 10.0, 0.0, 0.0, 0.0);
    setLoad(g_FreeLoads[1], 1, 3, 1.0, 2.0, 3.0, 4.0);
    setLoad(g_FreeLoads[1], 2, 0, 5.0, 0.0, 0.0, 0.0);  // beyond the count
    g_FreeLoads[2].impact = 0.5;                         // count 0
    setLoad(g_FreeLoads[2], 0, 0, 7.0, 0.0, 0.0, 0.0);
    // With a count of 0 the factor 1.5 must not reach the 7.0, which would become 10.5.
    const auto untouched = bytesOf(g_FreeLoads[2]);

    // 1 multiplies by 1 + impact, here 1.3: 10 becomes 13 and the fourth value of the type 3 load
    // goes from 4 to 5.2. 0 divides by the same factor, which may miss the old value by a rounding
    // error, hence the tolerance below.
    ApplyImpactFactor(1);
    EXPECT_DOUBLE_EQ(g_FreeLoads[1].value1[0], 13.0);
    EXPECT_DOUBLE_EQ(g_FreeLoads[1].value4[1], 5.2);
    EXPECT_EQ(g_FreeLoads[1].value1[2], 5.0);
    EXPECT_EQ(bytesOf(g_FreeLoads[2]), untouched);

    ApplyImpactFactor(0);
    EXPECT_NEAR(g_FreeLoads[1].value1[0], 10.0, 1e-12);
    EXPECT_NEAR(g_FreeLoads[1].value3[1], 3.0, 1e-12);
}

TEST_F(FreeLoadsTest, ImpactFactorSurvivesDamagedRecords)
{
    // 1 + impact = 0: dividing back would be a division by zero.
    g_FreeLoads[0].count = 1;
    g_FreeLoads[0].impact = -1.0;
    setLoad(g_FreeLoads[0], 0, 1, 4.0, 4.0, 0.0, 0.0);
    // A count no screen allows: only the ten loads the record holds.
    g_FreeLoads[3].count = 500;
    g_FreeLoads[3].impact = 1.0;
    g_FreeLoads[3].value1[9] = 1.0;
    // The factor 0 turns 4.0 into 0.0, and no division can bring the 4.0 back, so after the second
    // call only a finite value is asked for. The other record doubles its tenth load from 1.0 to
    // 2.0.
    ApplyImpactFactor(1);
    EXPECT_EQ(g_FreeLoads[0].value1[0], 0.0);
    EXPECT_EQ(g_FreeLoads[3].value1[9], 2.0);
    EXPECT_DOUBLE_EQ(g_FreeLoads[3].impact, 1.0);  // the field after the arrays is not a load
    ApplyImpactFactor(0);
    EXPECT_TRUE(std::isfinite(g_FreeLoads[0].value1[0]));
}

// A calculation, also one that stops early, leaves the arbitrary loads and the
// L-loads bit for bit as they were, even where scaling back could not.
TEST_F(FreeLoadsTest, CalculationBracketLeavesInputsUnchanged)
{
    g_DataUnitSystem = 0;
    // Values such as 1/3, 0.7 and 0.1 have no exact binary form, so converting them there and back
    // could change the last bit, which the byte comparison would show.
    for (SLLoad& l : g_LLoads) {
        l.p1Bending = 1.0 / 3.0;
        l.p1Shear = 0.7;
        l.p2 = 0.1;
    }
    // One factor for each check. The -1.0 wipes out the loads of check 2, so only a saved copy can
    // restore them.
    const double impacts[] = {0.1, 0.37, -1.0, 1.0 / 7.0};
    for (int k = 0; k < kLiveLoadCheckCount; ++k) {
        g_FreeLoads[k].count = 3;
        g_FreeLoads[k].impact = impacts[k];
        for (int i = 0; i < 3; ++i)
            setLoad(g_FreeLoads[k], i, i, 0.1 * (i + 1), 0.3, 1.0 / 3.0, 2.0 / 7.0);
    }
    const auto freeBefore = bytesOf(g_FreeLoads);
    const auto lBefore = bytesOf(g_LLoads);

    auto calculation = [](bool stopEarly) {
        // The bracket lasts as long as this call: its constructor applies the impact, and its
        // destructor runs on the early return as well as at the end. The inputs must therefore be
        // back as soon as the lambda returns.
        CalculationBracket bracket;
        // Inside, the loads carry their impact.
        EXPECT_NEAR(g_FreeLoads[1].value1[0], 0.1 * 1.37, 1e-15);
        EXPECT_EQ(g_FreeLoads[2].value1[0], 0.0);
        if (stopEarly)
            return;
        // Dividing 99.0 by the factor 1.1 would leave 90, not the 0.1 entered, so this too comes
        // back only from a copy.
        g_FreeLoads[0].value1[0] = 99.0;  // whatever the engine does with them
    };
    calculation(true);
    EXPECT_EQ(bytesOf(g_FreeLoads), freeBefore);
    EXPECT_EQ(bytesOf(g_LLoads), lBefore);
    calculation(false);
    EXPECT_EQ(bytesOf(g_FreeLoads), freeBefore);
    EXPECT_EQ(bytesOf(g_LLoads), lBefore);
}

TEST_F(FreeLoadsTest, PlacementAcrossAndAlong)
{
    SFreeLoads& r = g_FreeLoads[0];
    r.count = 4;
    setLoad(r, 0, 0, 5.0, 0.0, 0.0, 0.0);
    setLoad(r, 1, 1, 2.0, 0.0, 0.0, 0.0);
    setLoad(r, 2, 2, 1.0, 3.0, 0.0, 0.0);
    // The 9.0s must not show up in any result, since type 3 takes its intensity from the third and
    // fourth values.
    setLoad(r, 3, 3, 9.0, 9.0, 2.0, 4.0);
    for (int i = 0; i < 4; ++i) {
        r.startAcross[i] = 1.0;
        r.endAcross[i] = 3.5;
        r.startAlong[i] = 2.0;
        r.endAlong[i] = 6.0;
    }
    struct Case {
        int i;
        double q1, q2, start, length;
    };
    // Each row is load, q1, q2, start, length. The length is 3.5 - 1.0 = 2.5, but 0 for the point
    // load, whose end is ignored.
    const Case across[] = {{0, 5, 0, 1, 0}, {1, 2, 2, 1, 2.5}, {2, 1, 3, 1, 2.5}, {3, 1, 1, 1, 2.5}};
    for (const Case& c : across) {
        SCOPED_TRACE(c.i);
        double q1, q2, start, length;
        GetFreeLoadAcross(r.type[c.i], c.i, r, q1, q2, start, length);
        EXPECT_DOUBLE_EQ(q1, c.q1);
        EXPECT_DOUBLE_EQ(q2, c.q2);
        EXPECT_DOUBLE_EQ(start, c.start);
        EXPECT_DOUBLE_EQ(length, c.length);
    }

    // Only column 2 is filled, so a lookup for any other girder would give 0 instead of 0.8.
    FreeLoadShareTable shares{};
    for (int i = 0; i < 4; ++i)
        shares[i][2] = 0.8;
    double byLoad[kMaxFreeLoads] = {0.8, 0.8, 0.8, 0.8};
    // Along the bridge types 0 to 2 carry just the share 0.8, as their intensity is already in the
    // row across. Type 3 multiplies its own values by it: 2 x 0.8 = 1.6 and 4 x 0.8 = 3.2.
    const Case along[] = {{0, 0.8, 0, 2, 0}, {1, 0.8, 0.8, 2, 4}, {2, 0.8, 0.8, 2, 4}, {3, 1.6, 3.2, 2, 4}};
    for (const Case& c : along) {
        SCOPED_TRACE(c.i);
        double q1, q2, start, length;
        GetFreeLoadAlong(r.type[c.i], c.i, r, q1, q2, start, length, 2, shares);
        EXPECT_DOUBLE_EQ(q1, c.q1);
        EXPECT_DOUBLE_EQ(q2, c.q2);
        EXPECT_DOUBLE_EQ(start, c.start);
        EXPECT_DOUBLE_EQ(length, c.length);
        double b1, b2, bs, bl;
        // Taking the shares from a list by load must give exactly the same intensities as the
        // table.
        GetFreeLoadAlongByLoad(r.type[c.i], c.i, r, b1, b2, bs, bl, byLoad);
        EXPECT_EQ(b1, q1);
        EXPECT_EQ(b2, q2);
    }

    // Indices outside the record or the share table: nothing, not a stray read.
    double q1 = 1, q2 = 1, start = 1, length = 1;
    // The outputs start at 1, so a call that returned without writing them would fail. Row 4 is
    // the first past the count of 4.
    GetFreeLoadAcross(0, 4, r, q1, q2, start, length);
    EXPECT_EQ(q1 + q2 + start + length, 0.0);
    GetFreeLoadAlong(1, 1, r, q1, q2, start, length, kMaxGirders, shares);
    EXPECT_EQ(q1 + q2 + start + length, 0.0);
    GetFreeLoadAlong(7, 1, r, q1, q2, start, length, 2, shares);
    EXPECT_EQ(q1 + q2 + start + length, 0.0);
}

// Every check takes a load's row across from one predicate: a type a file
// brought in outside 0 .. 3, or a row past the count, is no load anywhere,
// and the list across holds a point load's one point and the others' two
// ends, entered from either end.
TEST_F(FreeLoadsTest, RowAcrossAndItsPoints)
{
    SFreeLoads& r = g_FreeLoads[1];
    r.count = 5;
    setLoad(r, 0, 0, 4.0, 0.0, 0.0, 0.0);
    setLoad(r, 1, 2, 1.0, 3.0, 0.0, 0.0);
    setLoad(r, 2, 4, 1.0, 1.0, 0.0, 0.0);
    setLoad(r, 3, -1, 1.0, 1.0, 0.0, 0.0);
    setLoad(r, 4, 3, 7.0, 7.0, 1.0, 2.0);
    setLoad(r, 5, 1, 9.0, 9.0, 0.0, 0.0);   // past the count
    const double starts[] = {1.5, 4.0, 1.0, 1.0, 0.5, 1.0};
    const double ends[] = {0.0, 2.0, 2.0, 2.0, 3.0, 2.0};
    for (int i = 0; i < 6; ++i) {
        r.startAcross[i] = starts[i];
        r.endAcross[i] = ends[i];
    }
    struct Case {
        int i;
        bool valid;
        int type;
        std::vector<double> positions, values;
    };
    const Case cases[] = {
        {0, true, 0, {1.5}, {4.0}},
        {1, true, 2, {2.0, 4.0}, {3.0, 1.0}},   // entered from its upper end
        {2, false, -1, {}, {}},
        {3, false, -1, {}, {}},
        {4, true, 3, {0.5, 3.0}, {1.0, 1.0}},
        {5, false, -1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.i);
        EXPECT_EQ(FreeLoadTypeOf(r, c.i), c.type);
        // A refused row must come back with type -1 and all four numbers zero, so that a caller
        // who reads it anyway finds no load.
        FreeLoadAcross row;
        EXPECT_EQ(FreeLoadRowAcross(r, c.i, row), c.valid);
        EXPECT_EQ(row.type, c.type);
        double positions[2] = {}, values[2] = {};
        int count = 0;
        if (c.valid) {
            AppendFreeLoadPointsAcross(row, positions, values, count, 2);
        } else {
            EXPECT_EQ(row.q1 + row.q2 + row.start + row.length, 0.0);
        }
        EXPECT_EQ(std::vector<double>(positions, positions + count), c.positions);
        EXPECT_EQ(std::vector<double>(values, values + count), c.values);
    }

    // A full list takes no more points.
    FreeLoadAcross row;
    // Row 1 has two points and the list room for three. The second append adds only its first
    // point, at 2.0, and drops the one at 4.0.
    ASSERT_TRUE(FreeLoadRowAcross(r, 1, row));
    double positions[3] = {}, values[3] = {};
    int count = 0;
    AppendFreeLoadPointsAcross(row, positions, values, count, 3);
    AppendFreeLoadPointsAcross(row, positions, values, count, 3);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(positions[2], 2.0);
}

TEST(FreeLoadSorts, StableAscending)
{
    double rows[4][3] = {{3, 30, 300}, {1, 10, 100}, {1, 11, 110}, {0, 0, 0}};
    // Three of the four rows are in use, so the last stays at the end although its key 0 is the
    // smallest. The two rows with key 1 keep their order, 10 before 11.
    SortRowsByFirst(&rows[0][0], 3, 4, 3);
    const double want[4][3] = {{1, 10, 100}, {1, 11, 110}, {3, 30, 300}, {0, 0, 0}};
    EXPECT_EQ(std::memcmp(rows, want, sizeof rows), 0);

    // A count beyond the table's rows sorts only the rows it has.
    double two[2][2] = {{5, 1}, {4, 2}};
    SortRowsByFirst(&two[0][0], 40, 2, 2);
    EXPECT_EQ(two[0][0], 4);
    EXPECT_EQ(two[1][1], 1);

    // The values travel with their keys, and the equal keys 2 keep 20 before 21.
    double keys[] = {2, 0.5, 2, 1};
    double values[] = {20, 5, 21, 10};
    SortPairedDoubles(keys, values, 4);
    const double wantKeys[] = {0.5, 1, 2, 2};
    const double wantValues[] = {5, 10, 20, 21};
    EXPECT_EQ(std::memcmp(keys, wantKeys, sizeof keys), 0);
    EXPECT_EQ(std::memcmp(values, wantValues, sizeof values), 0);
}
