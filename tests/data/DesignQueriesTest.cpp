/*
 * Exercises the queries that derive answers from the global input records: whether a check has its
 * input, how loads and geometry classify, and which values pass from one record to another. The
 * fixture zero-fills the records and selects unit system 0; each test then sets fields, calls its
 * query and compares the result. Several tests walk a table of cases over the same globals, so
 * what one case sets can still be there for the next.
 */
#include "data/DesignQueries.h"

#include "data/UnitSystem.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>

namespace {

// Starts from zero-filled records; each test sets what its query reads.
class DesignQueriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedUnitSystem = g_UnitSystem;
        g_UnitSystem = 0;
        zero(g_ShapeData);
        zero(g_CalcConditions);
        zero(g_LiveLoadSettings);
        zero(g_TLoads);
        zero(g_CheckMemberCount);
        zero(g_CheckMembers);
        zero(g_CheckAllowables);
        zero(g_CheckDeadLoads);
        zero(g_PileMembers);
        zero(g_PileConditions);
        zero(g_BearingFormula);
        zero(g_SoilLayers);
        zero(g_BracingData);
        zero(g_TieData);
    }
    // Only the unit system is put back; the records keep what the test left in them.
    void TearDown() override { g_UnitSystem = m_savedUnitSystem; }

    template <typename T>
    static void zero(T& record) {
        // Because the record is taken by reference, T can be an array type, and sizeof then covers
        // the whole of g_CheckMembers, not a pointer.
        std::memset(&record, 0, sizeof record);
    }

    // Every check's input complete.
    static void placePiles(std::initializer_list<double> positions) {
        // Count and positions change together. Slots beyond the list keep their old values, and
        // the list must fit into pilePos.
        g_ShapeData.pileCount = static_cast<int>(positions.size());
        std::copy(positions.begin(), positions.end(), g_ShapeData.pilePos);
    }

    // Sets the fields that the completeness checks need but clears nothing: the first girder's
    // position 0 comes from SetUp, and a mode such as kHMode that an earlier case switched on
    // stays on.
    static void completeInput() {
        g_ShapeData.girderCount = 2;
        g_ShapeData.girderPos[1] = 6.0;
        g_ShapeData.span = 10.0;
        g_ShapeData.pileCount = 2;
        g_ShapeData.pilePos[1] = 6.0;
        for (auto& members : g_CheckMembers)
            members[0].H = 300;
        for (auto& dead : g_CheckDeadLoads) {
            dead.girderSelfWeight.H = 300;
            dead.supportSelfWeight.H = 400;
        }
        g_CalcConditions.bearingFormulaKind = 7;
        g_PileMembers[0][0].pileWidth = 30;
        g_PileMembers[1][0].pileWidth = 30;
        g_SoilLayers.layerCount = 1;
        g_PileConditions.kH = 1.5;
        g_BracingData.horizontalDimension = 3.0;
        g_TieData.horizontalDimension = 3.0;
    }

    int m_savedUnitSystem = 0;
};

// Names in the records are in code page 932 while the literals here are UTF-8, so expected text is
// converted before it is compared.
std::string cp932(const char* utf8) { return halvane::text::toCp932(utf8); }

} // namespace

TEST_F(DesignQueriesTest, CheckInputCompleteness) {
    struct Case {
        const char* what;
        int check;
        std::function<void()> change;
        int want;
    };
    // Row order matters for check 5: kHMode and pileCalcType are not reset between cases, so "no
    // kH" has to come before "kH computed", and both before the supporting-pile row. The pile rows
    // show that a 0 in pilePos[1] is not by itself a missing position: two piles both at 0 are
    // incomplete, whereas -0.5, 0 and 4 are complete.
    const Case cases[] = {
        {"all set", 0, [] {}, 1},
        {"no second girder", 0, [] { g_ShapeData.girderPos[1] = 0; }, 0},
        {"no floor member", 0, [] { g_CheckMembers[0][0].H = 0; }, 0},
        {"no span", 1, [] { g_ShapeData.span = 0; }, 0},
        {"one pile", 2, [] { g_ShapeData.pileCount = 1; }, 0},
        {"piles not placed", 2, [] { g_ShapeData.pilePos[1] = 0.0; }, 0},
        // A pile at 0 is a position like any other (the mirror 0 / 4 / 4.5 is entered).
        {"second pile at the first girder, check 2", 2, [] { placePiles({-0.5, 0.0, 4.0}); }, 1},
        {"second pile at the first girder, check 3", 3, [] { placePiles({-0.5, 0.0, 4.0}); }, 1},
        {"the mirror image", 2, [] { placePiles({0.0, 4.0, 4.5}); }, 1},
        {"no girder self-weight", 2, [] { g_CheckDeadLoads[2].girderSelfWeight.H = 0; }, 0},
        {"no support self-weight", 3, [] { g_CheckDeadLoads[3].supportSelfWeight.H = 0; }, 0},
        {"support self-weight not needed for check 2", 2, [] { g_CheckDeadLoads[2].supportSelfWeight.H = 0; }, 1},
        {"check 3 needs no member", 3, [] { g_CheckMembers[3][0].H = 0; }, 1},
        {"direct bearing input", 4, [] { g_CalcConditions.bearingFormulaKind = 11; }, 0},
        {"no soil layers", 4, [] { g_SoilLayers.layerCount = 0; }, 0},
        {"no pile width", 4, [] { g_PileMembers[0][0].pileWidth = 0; }, 0},
        {"direct input needs no layers", 5,
         [] {
             g_CalcConditions.bearingFormulaKind = 11;
             g_SoilLayers.layerCount = 0;
         },
         1},
        {"no layers", 5, [] { g_SoilLayers.layerCount = 0; }, 0},
        {"no kH", 5, [] { g_PileConditions.kH = 0; }, 0},
        {"kH computed", 5,
         [] {
             g_PileConditions.kH = 0;
             g_CalcConditions.kHMode = 1;
         },
         1},
        {"supporting-pile forces need nothing", 5,
         [] {
             std::memset(g_CheckMembers, 0, sizeof g_CheckMembers);
             g_CalcConditions.pileCalcType = 1;
         },
         1},
        {"no bracing width", 6, [] { g_BracingData.horizontalDimension = 0; }, 0},
        {"no tie width", 7, [] { g_TieData.horizontalDimension = 0; }, 0},
        {"no bolt member", 8, [] { g_CheckMembers[8][0].H = 0; }, 0},
        {"tiny value counts as zero", 8, [] { g_CheckMembers[8][0].H = 5e-11; }, 0},
        {"unknown check", 9, [] {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        completeInput();
        c.change();
        EXPECT_EQ(IsCheckInputComplete(c.check) != 0, c.want != 0);
    }
}

TEST_F(DesignQueriesTest, TLoadPatterns) {
    struct Case {
        int kind;
        double w1, w2, w3;
        int want;
    };
    // Kind 0 compares three loads: 0 when all are equal, 1 when only the third differs, 2 when the
    // second and third agree but differ from the first, 3 when only the second differs. Kinds 1
    // and 2 look at the first two loads, so the 99 is ignored.
    const Case cases[] = {
        {0, 20, 20, 20, 0}, {0, 20, 20, 14, 1}, {0, 20, 14, 14, 2}, {0, 20, 14, 20, 3},
        {0, 20, 20 + 5e-11, 20, 0},   // within the tolerance
        {1, 10, 10, 99, 0},           {1, 10, 12, 12, 1}, {2, 10, 12, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << ": " << c.w1 << " " << c.w2 << " " << c.w3);
        g_TLoads[c.kind].loadData[0] = c.w1;
        g_TLoads[c.kind].loadData[1] = c.w2;
        g_TLoads[c.kind].loadData[2] = c.w3;
        EXPECT_EQ(ClassifyTLoadPattern(c.kind), c.want);
    }
}

TEST_F(DesignQueriesTest, StructureExtentAndPiles) {
    SShapeData& s = g_ShapeData;
    s.pileCount = 4;
    // The gaps between these piles are 3, 2 and 4. Argument 6 yields 2.0, the smallest, and 7
    // yields 4.0, the largest; 5 yields 0.
    const double piles[] = {0, 3, 5, 9};
    std::memcpy(s.pilePos, piles, sizeof piles);
    EXPECT_EQ(GetPileSpacing(6), 2.0);
    EXPECT_EQ(GetPileSpacing(7), 4.0);
    EXPECT_EQ(GetPileSpacing(5), 0.0);

    s.girderCount = 3;
    const double girders[] = {0, 4.5, 9};
    std::memcpy(s.girderPos, girders, sizeof girders);
    s.overhangLeft = 1.0;
    s.span = 10.0;
    s.adjacentSpan = 8.0;
    // Extent 0 runs across the girders, from 0 to 9. Extent 1 adds the lengths along the span: 1 +
    // 10 + 8 = 19.
    EXPECT_EQ(GetShapeExtent(0), 9.0);
    EXPECT_EQ(GetShapeExtent(1), 19.0);
    EXPECT_EQ(HasOverhang(), 1);
    // The last girder and the last pile are both at 9, and a girder level with the end pile is not
    // outside.
    EXPECT_EQ(GirdersOutsidePiles(4), 0);
    s.girderPos[2] = 9.5;   // beyond the last pile
    EXPECT_EQ(GirdersOutsidePiles(4), 1);
    EXPECT_EQ(GirdersOutsidePiles(1), 0);

    s.girderPos[1] = 3.0;
    s.girderPos[2] = 5.0;
    EXPECT_EQ(GirdersAbovePiles(), 1);
    s.pileCount = 2;
    EXPECT_EQ(GirdersAbovePiles(), 0);   // fewer piles than girders
    s.pileCount = 1;
    EXPECT_EQ(GetPileSpacing(6), 0.0);

    // Counts from a damaged project never index past the arrays.
    s.girderCount = 0;
    EXPECT_EQ(GetShapeExtent(0), 0.0);
    s.girderCount = 40;
    s.pileCount = -3;
    EXPECT_EQ(GetShapeExtent(0), s.girderPos[kMaxGirders - 1]);
    EXPECT_EQ(GirdersOutsidePiles(2), 0);
    EXPECT_EQ(GetPileSpacing(7), 0.0);

    // The 0 in the second slot is skipped, not taken as the end of the list, so 3.5 still counts
    // and there are 2 levels.
    const double heights[] = {2.0, 0.0, 3.5, 9.0};   // the fourth is the projection
    std::memcpy(s.bracingHeight, heights, sizeof heights);
    EXPECT_EQ(GetMaxBracingHeight(), 3.5);
    EXPECT_EQ(CountBracingLevels(), 2);
}

TEST_F(DesignQueriesTest, SoilKindMask) {
    struct Case {
        int layers;
        int types[3];
        int want;
    };
    // Type 0 sets bit 0x01 and type 1 sets 0x10, so a mixture gives 0x11. With no layers the
    // answer is 0x01, not 0, whatever the types say.
    const Case cases[] = {
        {0, {1, 1, 1}, 0x01}, {2, {0, 0, 1}, 0x01},   // the clay below the layers is not counted
        {3, {0, 0, 1}, 0x11}, {2, {1, 1, 0}, 0x10},
        {99, {1, 1, 1}, 0x10},                        // a damaged count stops at 40 layers
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layers);
        g_SoilLayers.layerCount = c.layers;
        // Slots beyond the three given ones get type 1, so reading past the layer count would add
        // 0x10 to a result such as 0x01.
        for (int i = 0; i < kMaxSoilLayers; ++i)
            g_SoilLayers.soilType[i] = 1;
        std::memcpy(g_SoilLayers.soilType, c.types, sizeof c.types);
        EXPECT_EQ(GetSoilKindMask(), c.want);
    }
}

TEST_F(DesignQueriesTest, PileTipFromSection) {
    SMemberSection section{};
    section.H = 300;
    section.B = 200;
    struct Case {
        const char* what;
        int unitSystem, stressCheck, tipShape, formula, force;
        SPileMember before;
        double width, other, area, perimeter;
    };
    const SPileMember empty{};
    SPileMember entered{};
    entered.pileWidth = 25;
    // The section is in mm. System 0 turns it into cm: 30 by 20 gives an area of 600 and a
    // perimeter of 2 x (30 + 20) = 100. With stress check 1 both widths come from H; with 2 the
    // first comes from B. An entered width survives unless forced, though the other values are
    // still filled in. Under formula 9 a forced call clears the entered 25.
    const Case cases[] = {
        {"conventional: cm and cm2", 0, 1, 0, 7, 0, empty, 30, 30, 600, 100},
        {"SI: mm and mm2", 1, 1, 0, 7, 0, empty, 300, 300, 60000, 1000},
        {"both axes take the width", 1, 2, 0, 7, 0, empty, 200, 300, 60000, 1000},
        {"an entered width stays", 0, 1, 0, 7, 0, entered, 25, 30, 600, 100},
        {"unless forced", 0, 1, 0, 7, 1, entered, 30, 30, 600, 100},
        {"circular tip", 0, 1, 1, 7, 0, empty, 0, 0, 0, 0},
        {"formula 9", 0, 1, 0, 9, 1, entered, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_UnitSystem = c.unitSystem;
        g_CalcConditions.pileStressCheck = c.stressCheck;
        g_CalcConditions.bearingFormulaKind = c.formula;
        g_BearingFormula.tipShape = c.tipShape;
        SPileMember pile = c.before;
        FillPileTipFromSection(&section, &pile, c.force);
        EXPECT_NEAR(pile.pileWidth, c.width, 1e-9);
        EXPECT_NEAR(pile.pileWidthOther, c.other, 1e-9);
        EXPECT_NEAR(pile.tipArea, c.area, 1e-9);
        EXPECT_NEAR(pile.perimeter, c.perimeter, 1e-9);
    }
    // The square section of the usual example.
    g_UnitSystem = 0;
    g_CalcConditions.pileStressCheck = 1;
    // The last table row left formula 9 selected, which would give zeros here.
    g_CalcConditions.bearingFormulaKind = 7;
    g_BearingFormula.tipShape = 0;
    section.B = 300;
    SPileMember pile{};
    FillPileTipFromSection(&section, &pile, 0);
    EXPECT_NEAR(pile.pileWidth, 30, 1e-9);
    EXPECT_NEAR(pile.tipArea, 900, 1e-9);
    EXPECT_NEAR(pile.perimeter, 120, 1e-9);
    // A section without height changes nothing.
    section.H = 0;
    SPileMember untouched = entered;
    FillPileTipFromSection(&section, &untouched, 1);
    EXPECT_EQ(std::memcmp(&untouched, &entered, sizeof entered), 0);
}

TEST_F(DesignQueriesTest, AllowableSettingsCompareByMode) {
    SCheckAllowables a{};
    a.increaseFactor = 1.5;
    struct Case {
        const char* what;
        int automatic;
        std::function<void(SCheckAllowables&)> change;
        int want;
    };
    // The mode decides what counts: grades matter when allowables are automatic, the allowables
    // themselves when they are entered. The same change under the other mode expects 0.
    const Case cases[] = {
        {"same", 1, [](SCheckAllowables&) {}, 0},
        {"increase factor", 0, [](SCheckAllowables& b) { b.increaseFactor = 1.25; }, 1},
        {"below the tolerance", 0, [](SCheckAllowables& b) { b.bucklingLength = 5e-11; }, 0},
        {"grade, automatic", 1, [](SCheckAllowables& b) { b.steelGrade[4] = 2; }, 1},
        {"grade, entered", 0, [](SCheckAllowables& b) { b.steelGrade[4] = 2; }, 0},
        {"allowable, entered", 0, [](SCheckAllowables& b) { b.allowable[3][3] = 1400; }, 1},
        {"allowable, automatic", 1, [](SCheckAllowables& b) { b.allowable[3][3] = 1400; }, 0},
        {"fifth allowable not compared", 0, [](SCheckAllowables& b) { b.allowable[0][4] = 1400; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_CalcConditions.autoAllowableStress = c.automatic;
        SCheckAllowables b = a;
        c.change(b);
        EXPECT_EQ(MemberSettingsDiffer(&a, &b), c.want);
    }
}

TEST_F(DesignQueriesTest, DeadLoadEntriesFromMembers) {
    SMemberSection m{};
    m.shapeType = 1;
    m.H = 100;
    m.B = 100;
    m.t1 = 6;
    m.t2 = 8;
    // The weight is divided by 1000 and rounded: 16.52 becomes 0.01652 and then 0.017; later 161.9
    // becomes 0.1619 and then 0.16.
    m.unitWeight = 16.52;

    SSelfWeightEntry e{};
    MakeMemberDeadLoad(&m, &e);
    EXPECT_EQ(std::string(sectionNameText(e)), cp932("Ｈ形鋼 Y"));
    EXPECT_EQ(e.t2, 8.0);
    EXPECT_NEAR(e.intensity, 0.017, 1e-12);   // tf/m, three decimals
    g_UnitSystem = 1;
    m.unitWeight = 161.9;
    MakeMemberDeadLoad(&m, &e);
    EXPECT_NEAR(e.intensity, 0.16, 1e-12);    // kN/m, two decimals

    SMiscDeadLoad misc{};
    // The floor load is spread over the member width: 0.1619 / 0.1 m = 1.619, rounded to 1.62.
    // Rounding comes last; starting from the already rounded 0.16 would give 1.6.
    MakeFloorMemberDeadLoad(&m, &misc);
    EXPECT_EQ(std::string(misc.name), cp932("Ｈ形鋼 Y (床組)"));
    EXPECT_NEAR(misc.intensity, 1.62, 1e-12);

    m.B = 0;
    MakeMemberDeadLoad(&m, &e);
    MakeFloorMemberDeadLoad(&m, &misc);
    EXPECT_EQ(e.intensity, 0.0);
    EXPECT_EQ(misc.intensity, 0.0);
    // Height less two flanges, times web thickness: (100 - 2 x 8) x 6 = 504.
    EXPECT_EQ(ComputeWebArea(100, 6, 8), 504.0);
}

TEST_F(DesignQueriesTest, MiscLoadsSummedAndCopied) {
    SCheckDeadLoad& floor = g_CheckDeadLoads[0];
    floor.miscCount = 3;
    floor.misc[0].intensity = 0.5;
    floor.misc[1].intensity = 0.25;
    floor.misc[2].intensity = 1.0;
    EXPECT_EQ(CountMiscDeadLoads(0), 3);
    EXPECT_EQ(CountMiscDeadLoads(1), 0);

    // The argument is the number of floor loads to add up: 0.5 + 0.25 = 0.75, without the third.
    // The sum goes into slot 1 of check 1, whose count becomes 2.
    SumFloorMiscLoads(2);
    const SCheckDeadLoad& girder = g_CheckDeadLoads[1];
    EXPECT_EQ(girder.miscCount, 2);
    EXPECT_EQ(std::string(girder.misc[1].name), cp932("雑荷重"));
    EXPECT_EQ(girder.misc[1].intensity, 0.75);

    SCheckDeadLoad copy{};
    // In this mode loads 1 and 2 are merged into slot 1: 0.25 + 1.0 = 1.25. Mode 0 copies the
    // loads one by one.
    CopyMiscLoads(&floor, &copy, 1);   // the sum leaves out load 0
    EXPECT_EQ(copy.miscCount, 2);
    EXPECT_EQ(copy.misc[1].intensity, 1.25);
    CopyMiscLoads(&floor, &copy, 0);
    EXPECT_EQ(copy.miscCount, 3);
    EXPECT_EQ(copy.misc[0].intensity, 0.5);
    EXPECT_EQ(copy.misc[2].intensity, 1.0);

    floor.miscCount = 9;   // damaged: bounded by the five slots
    EXPECT_EQ(CountMiscDeadLoads(0), kMaxMiscDeadLoads);
    CopyMiscLoads(&floor, &copy, 0);
    EXPECT_EQ(copy.miscCount, kMaxMiscDeadLoads);
}

TEST_F(DesignQueriesTest, SelectorsCountsAndCopies) {
    // Selectors 10 and 12 return the stored numbers, but 13 reports a yes or no, so the 5 set
    // below comes back as 1.
    g_CalcConditions.bearingFormulaKind = 10;
    g_CalcConditions.tLoadVehicles = 2;
    g_CalcConditions.computeGirderReactions = 5;
    EXPECT_EQ(GetDesignSelector(10), 10);
    EXPECT_EQ(GetDesignSelector(12), 2);
    EXPECT_EQ(GetDesignSelector(13), 1);
    EXPECT_EQ(GetDesignSelector(14), 0);
    EXPECT_EQ(GetDesignSelector(-1), 0);

    g_LiveLoadSettings[2].enabled[0][0] = 1;
    g_LiveLoadSettings[2].enabled[1][8] = 1;
    EXPECT_EQ(CountEnabledLoadCases(2), 2);
    EXPECT_EQ(CountEnabledLoadCases(4), 0);
    // The L-loads load in parallel only: a perpendicular flag is no case.
    g_LiveLoadSettings[2].enabled[1][11] = 1;
    EXPECT_EQ(CountEnabledLoadCases(2), 2);
    g_LiveLoadSettings[2].enabled[0][11] = 1;
    EXPECT_EQ(CountEnabledLoadCases(2), 3);

    // A value of 1e-12 would pass for zero under the tolerance used for check input, so this query
    // compares with 0 directly.
    g_PileConditions.projection = 1e-12;   // strictly positive counts
    EXPECT_EQ(HasPileProjection(), 1);

    g_CheckMemberCount[4] = 2;
    g_CheckMembers[4][1].H = 350;
    // The count and sections come from check 4, the piles from g_PileMembers[0]. In the copy, the
    // required embedment of 7.5 replaces the length of 3.0.
    g_PileMembers[0][1].requiredEmbedment = 7.5;
    g_PileMembers[0][1].embedmentLength = 3.0;
    int count = 0;
    SMemberSection members[kMaxCheckMembers] = {};
    SPileMember piles[kMaxCheckMembers] = {};
    CopyEmbedmentMembers(&count, members, piles);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(members[1].H, 350.0);
    EXPECT_EQ(piles[1].embedmentLength, 7.5);
    // The count is capped at kMaxCheckMembers, which is why the target arrays need that many
    // elements.
    g_CheckMemberCount[4] = 6;
    CopyEmbedmentMembers(&count, members, piles);
    EXPECT_EQ(count, kMaxCheckMembers);
}
