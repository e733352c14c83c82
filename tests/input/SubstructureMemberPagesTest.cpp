/*
 * Tests the member and pile pages of the substructure screen, from unit conversion to the command
 * that writes the result back. Records hold mm-based values, and the pages show them in cm-based
 * units when the conventional system is chosen. Pile tip values are derived from the section, and
 * column layouts change with the kind and the stress check. The command hands a copy of the global
 * records to a dialog and writes back only on OK. An edit then also clears the check's state and
 * its calculated embedment.
 */
#include "input/SubstructureMemberPages.h"

#include "data/CheckState.h"
#include "data/ProjectDocument.h"
#include "data/UnitSystem.h"
#include "tests/support/TestFiles.h"
#include "tests/support/FakeCommandHost.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

using PagesHost = testsupport::FakeCommandHost;

// Plays the user's part: edit changes the data as typing would, and ok decides which button closes
// the dialog. Without an edit the data goes back untouched.
struct PagesDialog : RecordDialog<SubstructureMemberData> {
    bool ok = true;
    std::function<void(SubstructureMemberData&)> edit;
    bool DoModal(SubstructureMemberData& data) override {
        if (edit)
            edit(data);
        return ok;
    }
};

using testsupport::bytesOf;

// Only H and B matter to the tip tests. The other fields are nonzero and mostly uneven, so a field
// that is scaled wrongly or not restored shows up in a byte comparison.
SMemberSection hSection(double H, double B) {
    SMemberSection m{};
    m.H = H;
    m.B = B;
    m.t1 = 10.0;
    m.t2 = 15.0;
    m.area = 1000.0;
    m.unitWeight = 100.0;
    m.secondMoment = 123456789.0;
    m.radiusOfGyration = 123.4;
    m.sectionModulus = 987654.3;
    m.radiusOfGyrationOther = 45.6;
    m.sectionModulusOther = 33333.3;
    m.secondMomentOther = 2222222.2;
    m.webArea = 2700.0;
    m.shareOrCount = 7.0;
    return m;
}

class SubstructureMemberPagesTest : public ::testing::Test {
protected:
    // The tests write to global records, so these are reset before and after each one.
    void SetUp() override { ProjectDocument::ResetDesignData(); }
    void TearDown() override { ProjectDocument::ResetDesignData(); }
};

TEST_F(SubstructureMemberPagesTest, UnitsConvertAndComeBackExactly) {
    SMemberSection m[kMaxCheckMembers] = {hSection(400, 400)};
    SPileMember p[kMaxCheckMembers] = {};
    p[0].pileWidthOther = 400.0;
    p[0].tipArea = 160000.0;
    p[0].requiredEmbedment = 3.25;
    SubstructureToDisplayUnits(m, p, 1, 1);
    EXPECT_DOUBLE_EQ(m[0].area, 10.0);             // 1000 mm2 -> 10.000 cm2
    // Lengths are divided by 10 and areas by 100, so 45.6 mm becomes 4.56 cm.
    EXPECT_DOUBLE_EQ(m[0].radiusOfGyrationOther, 4.56);
    EXPECT_DOUBLE_EQ(p[0].pileWidthOther, 40.0);   // weak width as the strong one
    EXPECT_DOUBLE_EQ(p[0].tipArea, 1600.0);
    EXPECT_EQ(p[0].requiredEmbedment, 3.25);        // m on both sides
    EXPECT_EQ(p[0].pileWidth, 0.0);                 // zeros are not scaled

    // Typed 40.0 cm is stored as 400 mm.
    SPileMember typed[kMaxCheckMembers] = {};
    typed[0].pileWidthOther = 40.0;
    // The member array may be null when only pile values are to be converted.
    SubstructureToRecordUnits(nullptr, typed, 1, 1);
    EXPECT_EQ(typed[0].pileWidthOther, 400.0);

    // An unedited value comes back bit for bit in both unit systems.
    for (int conventional : {0, 1}) {
        SCOPED_TRACE(conventional);
        const SMemberSection storedM[kMaxCheckMembers] = {hSection(350, 350)};
        SPileMember storedP[kMaxCheckMembers] = {};
        storedP[0] = {333.3, 111111.1, 1333.3, 2.5, 7.5, 0.0, 333.3};
        SMemberSection shownM[kMaxCheckMembers];
        SPileMember shownP[kMaxCheckMembers];
        // Copying the bytes keeps the whole arrays identical, padding included, which the byte
        // comparison below relies on.
        std::memcpy(shownM, storedM, sizeof shownM);
        std::memcpy(shownP, storedP, sizeof shownP);
        SubstructureToDisplayUnits(shownM, shownP, 1, conventional);
        // The stored records go in beside the shown ones, because scaling a value such as 333.3
        // down and up again need not give the same bits.
        SubstructureBackToRecordUnits(storedM, storedP, shownM, shownP, 1, conventional);
        EXPECT_EQ(bytesOf(shownM), bytesOf(storedM));
        EXPECT_EQ(bytesOf(shownP), bytesOf(storedP));
    }
}

TEST_F(SubstructureMemberPagesTest, TipsFromTheSection) {
    struct Case {
        int unitSystem, stressCheck;
        double H, B, width, weak, tip, perimeter;
    };
    // In the second row the strong width is B, 400, and the weak one H, 300. The tip area is 400 *
    // 300 = 120000 and the perimeter 2 * (400 + 300) = 1400. The first row gives the same kind of
    // result in cm, with the weak width left at zero.
    const Case cases[] = {
        {0, 0, 400, 400, 40.0, 0.0, 1600.0, 160.0},         // conventional: cm and cm2
        {1, 2, 300, 400, 400.0, 300.0, 120000.0, 1400.0},    // both axes: strong B, weak H
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stressCheck);
        g_UnitSystem = c.unitSystem;
        g_CalcConditions.pileStressCheck = c.stressCheck;
        SMemberSection m[kMaxCheckMembers] = {hSection(c.H, c.B)};
        SPileMember p[kMaxCheckMembers] = {};
        // With -1 no row is forced, and the tips are filled because they are still empty.
        FillPileTips(m, p, 1, -1);
        EXPECT_DOUBLE_EQ(p[0].pileWidth, c.width);
        EXPECT_DOUBLE_EQ(p[0].pileWidthOther, c.weak);   // one axis: the hidden weak width stays
        EXPECT_DOUBLE_EQ(p[0].tipArea, c.tip);
        EXPECT_DOUBLE_EQ(p[0].perimeter, c.perimeter);
    }
}

TEST_F(SubstructureMemberPagesTest, TypedTipsStayUnlessTheRowIsReDerived) {
    g_UnitSystem = 1;
    SMemberSection m[kMaxCheckMembers] = {hSection(300, 300), hSection(400, 400)};
    SPileMember p[kMaxCheckMembers] = {};
    p[0] = {555.0, 9.0, 8.0, 0, 0, 0, 0};
    p[1] = {666.0, 7.0, 6.0, 0, 0, 0, 0};
    FillPileTips(m, p, 2, -1);
    EXPECT_EQ(p[0].pileWidth, 555.0);
    // Index 1 forces the second row only: its typed 666 gives way to the section's 400, while the
    // typed 555 above it stays.
    FillPileTips(m, p, 2, 1);
    EXPECT_EQ(p[0].pileWidth, 555.0);
    EXPECT_EQ(p[1].pileWidth, 400.0);

    // One row derived on its own, as a member taken before the pile page
    // exists: what is not a tip (L') stays.
    p[1].pileWidth = 1.0;
    p[1].requiredEmbedment = 2.5;
    // The row index counts from the pointers passed in, so the second row is index 0 here.
    FillPileTips(&m[1], &p[1], 1, 0);
    EXPECT_EQ(p[1].pileWidth, 400.0);
    EXPECT_EQ(p[1].requiredEmbedment, 2.5);
    EXPECT_EQ(p[0].pileWidth, 555.0);
}

TEST_F(SubstructureMemberPagesTest, ColumnLayouts) {
    EXPECT_EQ(SubstructureMemberLastColumn(0, 2), 11);
    EXPECT_EQ(SubstructureMemberLastColumn(1, 1), 12);
    EXPECT_EQ(SubstructureMemberLastColumn(2, 1), 11);
    EXPECT_EQ(SubstructureMemberLastColumn(1, 2), 14);
    // The first argument is the last column, which tells the layouts apart. The second picks the
    // value (0 for I, 1 for R, 2 for Z), and the third is 0 for the strong and 1 for the weak
    // axis. A value without a column gives -1, and in the 12-column layout only R has a second
    // one.
    EXPECT_EQ(SubstructureMemberValueColumn(14, 1, 0), 11);   // strong R
    EXPECT_EQ(SubstructureMemberValueColumn(14, 2, 1), 14);   // weak Z
    EXPECT_EQ(SubstructureMemberValueColumn(11, 1, 0), 10);
    EXPECT_EQ(SubstructureMemberValueColumn(11, 1, 1), -1);
    // One axis designed: I, R, R', Z.
    EXPECT_EQ(SubstructureMemberValueColumn(12, 0, 0), 9);
    EXPECT_EQ(SubstructureMemberValueColumn(12, 0, 1), -1);
    EXPECT_EQ(SubstructureMemberValueColumn(12, 1, 0), 10);
    EXPECT_EQ(SubstructureMemberValueColumn(12, 1, 1), 11);
    EXPECT_EQ(SubstructureMemberValueColumn(12, 2, 0), 12);
    EXPECT_EQ(SubstructureMemberValueColumn(12, 2, 1), -1);

    struct Case {
        int kind, formula, stressCheck, count, embedmentColumn, bearingColumn, weakColumn;
    };
    // The count starts at 3. Stress check 2 adds the weak width, kind 1 adds two columns, and
    // formula 11 adds the bearing column, but only in kind 1: 3 + 1 + 2 + 1 = 7. The weak width
    // sits at column 7 and pushes the later ones right, so bearing moves from 11 to 12.
    const Case cases[] = {
        {0, 11, 0, 3, -1, -1, -1}, {0, 0, 2, 4, -1, -1, 7}, {1, 0, 0, 5, 10, -1, -1},
        {1, 11, 0, 6, 10, 11, -1}, {1, 11, 2, 7, 11, 12, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const PileColumnLayout l = PileConditionColumns(c.kind, c.formula, c.stressCheck);
        EXPECT_EQ(l.count, c.count);
        EXPECT_EQ(PileFieldColumn(l, PileField::Embedment), c.embedmentColumn);
        EXPECT_EQ(PileFieldColumn(l, PileField::AllowableBearing), c.bearingColumn);
        EXPECT_EQ(PileFieldColumn(l, PileField::WeakWidth), c.weakColumn);
        EXPECT_EQ(PileCheckValueColumn(l, 1), c.weakColumn < 0 ? 7 : 8);   // tip area after the widths
    }

    // Mode 2 shows the columns in a different order, not just more of them. The shorter rows are
    // padded with zeros that the loop never reads, as it stops at the layout's own count.
    const int expected[3][6] = {{0, 1}, {0, 1, 2, 3}, {0, 1, 5, 2, 4, 3}};
    for (int mode = 0; mode < 3; ++mode) {
        const StressColumnLayout s = PileStressColumns(mode);
        EXPECT_EQ(s.count, 2 + 2 * mode);
        for (int i = 0; i < s.count; ++i)
            EXPECT_EQ(s.index[i], expected[mode][i]) << mode << ' ' << i;
    }
}

TEST_F(SubstructureMemberPagesTest, RecomputeLeavesTheGlobalsByteIdentical) {
    g_UnitSystem = 1;
    g_CalcConditions.autoAllowableStress = 1;
    g_CheckMemberCount[5] = 3;
    g_CheckMembers[5][0] = hSection(250, 250);
    g_CheckMembers[5][2] = hSection(350, 350);
    // The page has one member while the globals hold three, so any trace of the page left in the
    // globals would change these snapshots.
    const auto members = bytesOf(g_CheckMembers);
    const auto counts = bytesOf(g_CheckMemberCount);
    SMemberSection page[kMaxCheckMembers] = {hSection(400, 400)};
    SCheckAllowables a{};
    a.flangeFixingDistance = 3000.0;
    a.bucklingLength = 5000.0;
    a.increaseFactor = 1.5;
    RecomputeSubstructureAllowables(5, page, 1, a);
    // A positive result proves that the calculation really ran, so the unchanged globals mean
    // something.
    EXPECT_GT(a.allowable[0][0], 0.0);
    EXPECT_EQ(bytesOf(g_CheckMembers), members);
    EXPECT_EQ(bytesOf(g_CheckMemberCount), counts);
}

TEST_F(SubstructureMemberPagesTest, FrameCommand) {
    // Page 0 belongs to check 4 and page 2 to check 6, while the pile records are indexed by the
    // page itself.
    g_CheckMemberCount[4] = 1;
    g_CheckMembers[4][0] = hSection(300, 300);
    g_PileMembers[0][0] = {300, 90000, 1200, 6.5, 0, 0, 0};
    g_CheckState[4] = 2;
    PagesHost host;
    PagesDialog dialog;
    // OK without an edit: nothing changes, L' stays.
    ASSERT_TRUE(OnSubstructureMemberSetting(host, 0, dialog));
    EXPECT_EQ(host.modified, 0);
    EXPECT_EQ(g_CheckState[4], 2);
    EXPECT_EQ(g_PileMembers[0][0].requiredEmbedment, 6.5);

    // An edit clears check 4 and its stale L'.
    dialog.edit = [](SubstructureMemberData& d) { d.pileMembers[0].perimeter = 1000.0; };
    ASSERT_TRUE(OnSubstructureMemberSetting(host, 0, dialog));
    EXPECT_EQ(host.modified, 1);
    EXPECT_EQ(g_CheckState[4], 0);
    // The embedment is a result of the check, so it goes back to zero with the state once an input
    // has changed.
    EXPECT_EQ(g_PileMembers[0][0].requiredEmbedment, 0.0);

    // A count from the record outside 1..5 is bounded; Cancel writes nothing.
    g_CheckMemberCount[6] = 77;
    SubstructureMemberData d;
    // Preparing bounds only the copy: the dialog gets 5 members while the record keeps its 77,
    // even after Cancel.
    PrepareSubstructureMemberSetting(2, d);
    EXPECT_EQ(d.memberCount, 5);
    dialog.ok = false;
    EXPECT_FALSE(OnSubstructureMemberSetting(host, 2, dialog));
    EXPECT_EQ(g_CheckMemberCount[6], 77);
    EXPECT_FALSE(OnSubstructureMemberSetting(host, 4, dialog));
}

} // namespace
