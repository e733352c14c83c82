/*
 * Fills the global result records by hand and checks what the result pages make of them: which
 * pages a check offers, the text, units and colour of their cells, and the commands behind
 * Previous and Next. No calculation runs, so each test must set the member counts, conditions and
 * allowable values its page reads before it builds the grid. A grid is a snapshot, which is why
 * tests build it again after changing a record. Columns and rows are addressed from zero, with
 * heading rows kept apart from the data rows.
 */
#include "input/ResultPages.h"

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace {

// Starts each test from reset data in unit system 1, outside guided mode and with every check
// state at 0. Guided mode is cleared again afterwards because it is a global that other tests
// would see.
class ResultPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        setUnits(1);
        g_GuidedDesignMode = 0;
        for (int& state : g_CheckState)
            state = 0;
    }
    void TearDown() override {
        g_GuidedDesignMode = 0;
        ProjectDocument::ResetDesignData();
    }
    // Moves both unit globals together, so the records and the pages agree on the system and
    // stored numbers appear without conversion.
    static void setUnits(int system) {
        g_UnitSystem = system;
        g_DataUnitSystem = system;
    }
    // Keeps the page order, so comparing the list tests the sequence as well as the set.
    static std::vector<std::string> captions(int check) {
        std::vector<std::string> out;
        for (const ResultPageEntry& page : ResultPagesOf(check))
            out.push_back(page.caption);
        return out;
    }
    // The mark of a data cell, read as the page fills its grid: row is the
    // member (or case) index.
    static ResultMark markAt(const ResultGrid& g, int col, int row) {
        // The position is tested before indexing because EXPECT_TRUE does not stop the test. A
        // cell outside the grid returns None, yet the test still fails, even where None was the
        // expected mark.
        const bool inside = row >= 0 && row < int(g.rows.size()) && col >= 0 && col < int(g.rows[size_t(row)].size());
        EXPECT_TRUE(inside) << col << "," << row;
        return inside ? g.rows[size_t(row)][size_t(col)].mark : ResultMark::None;
    }
};

using Captions = std::vector<std::string>;

TEST_F(ResultPagesTest, PageSetsFollowTheCheckAndItsConditions) {
    // Three members give three member pages between the stress page and the dead load page,
    // provided some load is present.
    g_CheckMemberCount[0] = 3;
    g_LiveLoadSettings[0].enabled[0][0] = 1;
    EXPECT_EQ(captions(0), (Captions{"応力度照査", "検討部材１", "検討部材２", "検討部材３", "死荷重"}));
    EXPECT_EQ(ResultDialogTitle(0), "計算結果（床組の設計）");

    // Arbitrary loads alone still bring the member pages.
    g_LiveLoadSettings[0].enabled[0][0] = 0;
    // A single arbitrary load is enough: three member pages plus the two fixed ones make five.
    g_FreeLoads[0].count = 1;
    EXPECT_EQ(captions(0).size(), 5u);
    g_FreeLoads[0].count = 0;
    EXPECT_EQ(captions(0), (Captions{"応力度照査", "死荷重"}));

    // Entered girder reactions: the reaction page even without loads.
    g_CalcConditions.computeGirderReactions = 0;
    // For check 2 the reaction page depends on the reactions being entered rather than computed,
    // not on any load being enabled.
    EXPECT_EQ(captions(2), (Captions{"応力度照査", "主桁反力", "死荷重"}));
    g_CalcConditions.computeGirderReactions = 1;
    EXPECT_EQ(captions(2), (Captions{"応力度照査", "死荷重"}));

    EXPECT_EQ(captions(3), (Captions{"死荷重"}));
    EXPECT_EQ(ResultPagesOf(3)[0].kind, ResultPageKind::DeadLoadTotal);

    // Type 1 replaces the whole pile set with the tip force page, whatever the stress mode is.
    g_CalcConditions.pileCalcType = 1;
    EXPECT_EQ(captions(5), (Captions{"支持杭先端の作用力"}));
    g_CalcConditions.pileCalcType = 0;
    // Mode 2 splits the displacement page in two, one for each axis; the weak-axis page at index 2
    // carries axis 1.
    g_CalcConditions.pileStressCheck = 2;
    EXPECT_EQ(captions(5), (Captions{"必要根入れ長", "杭の変位(強軸)", "杭の変位(弱軸)", "応力度照査"}));
    EXPECT_EQ(ResultPagesOf(5)[2].axis, 1);
    g_CalcConditions.pileStressCheck = 0;
    EXPECT_EQ(captions(5), (Captions{"必要根入れ長", "杭の変位", "応力度照査"}));
    for (int check : {6, 7, 8})
        EXPECT_EQ(captions(check), (Captions{"応力度照査"}));
    // Checks run from 0 to 8, so 9 must yield an empty list and not read past the tables.
    EXPECT_TRUE(ResultPagesOf(9).empty());
}

TEST_F(ResultPagesTest, EnteredReactionsListEveryGirderUnmarked) {
    g_CalcConditions.computeGirderReactions = 0;
    g_ShapeData.girderCount = 3;
    for (int i = 0; i < 3; ++i) {
        g_GirderReactions.reactionForMoment[i] = 10.0 * (i + 1);
        g_GirderReactions.reactionForShear[i] = 5.0;
    }
    const ResultGrid g = LoadCaseGrid(2, 0);
    ASSERT_EQ(g.rows.size(), 3u);
    EXPECT_EQ(g.columnCount(), 3);
    // The third girder holds 10 x 3 = 30 for moment, in column 1, and the text is padded on the
    // left to a fixed width.
    EXPECT_EQ(g.rows[2][1].text, "  30.00");
    for (const auto& row : g.rows)
        for (const ResultCell& cell : row)
            EXPECT_EQ(cell.mark, ResultMark::None);
    EXPECT_EQ(g.label, " ");

    // A damaged girder count reads no further than the ten girders.
    g_ShapeData.girderCount = 500;
    EXPECT_EQ(LoadCaseGrid(2, 0).rows.size(), size_t(kMaxGirders));
}

TEST_F(ResultPagesTest, StressMarksFollowTheOutcomeRounding) {
    g_CheckMemberCount[0] = 1;
    // Index 0 is the bending limit and index 1 the shear limit of the first member.
    g_CheckAllowables[0].allowable[0][0] = 140.0;
    g_CheckAllowables[0].allowable[0][1] = 80.0;
    g_CalcConditions.deflectionDivisor[0] = 100.0;
    g_CalcConditions.deflectionLimitMm[0] = 1000.0;
    struct Case {
        double stress;
        ResultMark want;
    };
    // SI stresses are judged to one decimal, as the check's state is.
    const Case cases[] = {
        {140.0, ResultMark::Within},
        {140.04, ResultMark::Within},
        {140.06, ResultMark::Over},
        {-5.0, ResultMark::Within},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stress);
        g_FloorResults[0].memberEnvelope[0].bendingStress = c.stress;
        // The limits 140 and 80 lie 60 apart, so shifting the stress by 60 puts shear at the same
        // distance from its own limit, and one expected mark serves both columns. For 140.06,
        // bending rounds to 140.1 against 140 and shear, 80.06, to 80.1 against 80: both are over.
        g_FloorResults[1].memberEnvelope[0].shearStress = c.stress - 60.0;
        const ResultGrid g = StressCheckGrid(0);
        EXPECT_EQ(markAt(g, 6, 0), c.want);
        EXPECT_EQ(markAt(g, 8, 0), c.want);
        EXPECT_EQ(markAt(g, 7, 0), ResultMark::None);  // limits are never coloured
        EXPECT_EQ(markAt(g, 9, 0), ResultMark::None);
    }
}

TEST_F(ResultPagesTest, DeflectionIsJudgedInMillimetres) {
    setUnits(0);
    g_CheckMemberCount[0] = 1;
    g_CalcConditions.floorDeckSteel = 1;   // H-steel floor beams: deck plates have no deflection
    // The governing case sits on a 2.4 m spacing: with L/100 the limit is
    // 2.4 cm, judged as 24 mm.
    g_ShapeData.girderPos[1] = 2.4;
    // A nonzero value makes this case the governing one, so its 2.4 m spacing sets the deflection
    // limit.
    g_FloorResults[0].caseMaxima[0][0][0].design = 1.0;
    g_CalcConditions.deflectionDivisor[0] = 100.0;
    // Far above 24 mm, so the span-based limit is the one that decides.
    g_CalcConditions.deflectionLimitMm[0] = 1000.0;
    g_CheckAllowables[0].allowable[0][0] = 1400.0;
    g_CheckAllowables[0].allowable[0][1] = 800.0;
    // 2.5 cm is 25 mm against a limit of 24 mm, so over. The cell still prints centimetres, and
    // only the comparison uses millimetres.
    g_FloorResults[0].memberEnvelope[0].deflection = 2.5;
    ResultGrid g = StressCheckGrid(0);
    EXPECT_EQ(markAt(g, 10, 0), ResultMark::Over);
    EXPECT_EQ(g.rows[0][10].text, " 2.500");
    EXPECT_EQ(g.headings[0][10], "たわみ量\n(cm)");
    // Exactly 24 mm: a value equal to its limit passes.
    g_FloorResults[0].memberEnvelope[0].deflection = 2.4;
    EXPECT_EQ(markAt(StressCheckGrid(0), 10, 0), ResultMark::Within);
}

TEST_F(ResultPagesTest, BracingInTensionShowsTensionHeadings) {
    g_CheckMemberCount[6] = 1;
    // Kind 0 is tension and kind 1 compression; the column positions stay the same and only the
    // heading texts change.
    g_BracingData.memberForceKind = 0;
    EXPECT_EQ(StressCheckGrid(6).headings[0][8], "軸方向引張応力度\n(N/mm^2)");
    EXPECT_EQ(StressCheckGrid(6).headings[1][9], "許容値\nσ_ta");
    g_BracingData.memberForceKind = 1;
    EXPECT_EQ(StressCheckGrid(6).headings[1][8], "計算値\nσ_c");
    EXPECT_EQ(StressCheckGrid(6).columnCount(), 10);
    // Check 0 has one column more than bracing, its last being the deflection at index 10.
    EXPECT_EQ(StressCheckGrid(0).columnCount(), 11);
}

TEST_F(ResultPagesTest, PileMarksAtTheirEdges) {
    g_CheckMemberCount[5] = 2;
    g_CalcConditions.pileStressCheck = 0;
    g_PileDesignResults[0].axis[1].stressRatio = 1.0004;  // prints 1.000 and passes the check
    // Rounds to 1.001, just over the limit of 1.0, while the first pile's 1.0004 rounds down to
    // it. The marks therefore agree with the printed digits.
    g_PileDesignResults[1].axis[1].stressRatio = 1.0006;
    ResultGrid g = PileStressGrid();
    EXPECT_EQ(g.columnCount(), 12);
    EXPECT_EQ(markAt(g, 10, 0), ResultMark::Within);
    EXPECT_EQ(markAt(g, 10, 1), ResultMark::Over);
    EXPECT_EQ(g.rows[0][11].text, "1.0");

    // Mode 1: formula 2 against the fourth allowable value, the axial
    // stress far below the Euler strength.
    g_CalcConditions.pileStressCheck = 1;
    // Large values here keep the Euler strength out of play, so the combined stress alone decides
    // the mark.
    g_CheckAllowables[5].allowable[0][2] = g_CheckAllowables[5].allowable[1][2] = 1e4;
    g_CheckAllowables[5].allowable[0][3] = 100.0;
    g_PileDesignResults[0].axis[1].combinedStress = 100.04;
    g_CheckAllowables[5].allowable[1][3] = 100.0;
    // 100.2 stays above 100.0 after rounding to one decimal, whereas the first pile's 100.04
    // becomes 100.0 and passes.
    g_PileDesignResults[1].axis[1].combinedStress = 100.2;
    g = PileStressGrid();
    EXPECT_EQ(g.columnCount(), 10);
    EXPECT_EQ(markAt(g, 8, 0), ResultMark::Within);
    EXPECT_EQ(markAt(g, 8, 1), ResultMark::Over);

    // V equal to Q_a is within.
    g_CalcConditions.bearingFormulaKind = 3;
    g_CheckMemberCount[4] = 1;
    g_EmbedmentConditions.verticalLoad = 250.0;
    g_PileBearingResults[0][0].allowableCapacity = 250.0;
    g = EmbedmentGrid(4);
    EXPECT_EQ(g.columnCount(), 11);
    EXPECT_EQ(markAt(g, 9, 0), ResultMark::Within);
    // Only a little below the load of 250, enough to turn the mark.
    g_PileBearingResults[0][0].allowableCapacity = 249.9;
    EXPECT_EQ(markAt(EmbedmentGrid(4), 9, 0), ResultMark::Over);
    // Without soil data Q_a is column 7 of nine.
    g_CalcConditions.bearingFormulaKind = 11;
    // Two columns drop out, so the same capacity moves from column 9 to column 7. It is still
    // 249.9 from the step above, hence still over.
    g = EmbedmentGrid(4);
    EXPECT_EQ(g.columnCount(), 9);
    EXPECT_EQ(markAt(g, 7, 0), ResultMark::Over);
}

TEST_F(ResultPagesTest, UnsolvedPileShowsNoSolutionInRed) {
    g_CheckMemberCount[4] = 1;
    g_CheckMemberCount[5] = 1;
    // The status alone triggers the text. The numeric fields stay at their reset values and must
    // not be printed as if they were results.
    g_PileBearingResults[0][0].status = kPileResultNoSolution;
    g_PileDesignResults[0].status = kPileResultNoSolution;
    const ResultGrid embedment = EmbedmentGrid(4);
    // The columns that depend on the solution; the others still show input and are not tested
    // here.
    for (int col : {6, 7, 9}) {
        EXPECT_EQ(embedment.rows[0][size_t(col)].text, "解なし") << col;
        EXPECT_EQ(embedment.rows[0][size_t(col)].mark, ResultMark::Over) << col;
    }
    const ResultGrid displacement = DisplacementGrid(0);
    for (int col = 6; col < displacement.columnCount(); ++col)
        EXPECT_EQ(displacement.rows[0][size_t(col)].text, "解なし") << col;
    // The stress page keeps the limits beside the values it cannot give.
    const ResultGrid stress = PileStressGrid();
    // Values and limits alternate from column 6 on, so the step of 2 visits the values and col + 1
    // is the limit beside each.
    for (int col = 6; col < stress.columnCount(); col += 2) {
        EXPECT_EQ(stress.rows[0][size_t(col)].text, "解なし") << col;
        EXPECT_NE(stress.rows[0][size_t(col + 1)].text, "解なし") << col;
    }
}

// At an Euler strength the ratio and the amplified stress have no bound:
// the page says the pile buckles, in red, and keeps the limits.
TEST_F(ResultPagesTest, PileAtItsEulerStrengthShowsBucklingInRed) {
    g_CheckMemberCount[5] = 1;
    // Modes 1 and 2 both have to show the buckling text.
    for (const int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        g_CalcConditions.pileStressCheck = mode;
        double* allowable = g_CheckAllowables[5].allowable[0];
        // Entries 2 and 4 act as the Euler strengths, so the axial stress of 100 set below sits
        // exactly on them.
        allowable[2] = allowable[4] = 100.0;
        g_PileDesignResults[0].axis[1].axialStress = 100.0;
        // The infinite ratio and stress stand for a division by zero reserve; printed as numbers
        // they would be meaningless.
        g_PileDesignResults[0].axis[1].stressRatio = HUGE_VAL;
        g_PileDesignResults[0].axis[1].combinedStress = HUGE_VAL;
        const ResultGrid g = PileStressGrid();
        for (int col : {6, 8}) {
            EXPECT_EQ(g.rows[0][size_t(col)].text, "座屈") << col;
            EXPECT_EQ(g.rows[0][size_t(col)].mark, ResultMark::Over) << col;
        }
        EXPECT_EQ(g.rows[0][7].text, "1.0");
        // Below it the numbers stand.
        g_PileDesignResults[0].axis[1].axialStress = 99.0;
        // Just the ratio is made finite again, so only column 6 is tested for a number.
        g_PileDesignResults[0].axis[1].stressRatio = 0.5;
        EXPECT_NE(PileStressGrid().rows[0][6].text, "座屈");
    }
}

TEST_F(ResultPagesTest, LargestCaseValuesAreMarked) {
    g_CheckMemberCount[0] = 1;
    SLiveLoadSetting& s = g_LiveLoadSettings[0];
    // The first index is the direction and the second the load kind: kind 0 in both directions and
    // kind 9 in one, which makes three rows.
    s.enabled[0][0] = s.enabled[1][0] = s.enabled[0][9] = 1;
    g_FloorResults[0].caseMaxima[0][0][0].design = 12.0;
    // A difference of 1e-11 counts as a tie, so rounding noise cannot move the mark to a later
    // row.
    g_FloorResults[0].caseMaxima[1][0][0].design = 12.0 + 1e-11;  // equal: the first listed keeps it
    g_FloorResults[0].caseMaxima[0][9][0].design = 3.0;
    g_FloorResults[1].caseMaxima[0][9][0].design = 7.0;
    ResultGrid g = LoadCaseGrid(0, 0);
    ASSERT_EQ(g.rows.size(), 3u);
    // T-load parallel, T-load orthogonal, then the L load without a direction.
    EXPECT_EQ(g.rows[0][3].text, "平 行");
    EXPECT_EQ(g.rows[1][3].text, "直 交");
    EXPECT_EQ(g.rows[2][1].text, "Ｌ荷重");
    EXPECT_EQ(g.rows[2][3].text, "");
    // On this page Within marks the largest value of a column and is no verdict against a limit.
    // Column 4 reads the first result set, where 12 leads, and column 5 the second, where the L
    // load's 7 leads.
    EXPECT_EQ(markAt(g, 4, 0), ResultMark::Within);
    EXPECT_EQ(markAt(g, 4, 1), ResultMark::None);
    EXPECT_EQ(markAt(g, 5, 2), ResultMark::Within);

    // The arbitrary-load row can carry the mark.
    g_FreeLoads[0].count = 1;
    // 9 exceeds the L load's 7, so the mark in column 5 moves to the new last row.
    g_FloorResults[1].freeLoadBlocks[0].governingEffect = 9.0;
    g = LoadCaseGrid(0, 0);
    ASSERT_EQ(g.rows.size(), 4u);
    EXPECT_EQ(g.rows[3][1].text, "任意荷重");
    EXPECT_EQ(markAt(g, 5, 3), ResultMark::Within);
    EXPECT_EQ(markAt(g, 5, 2), ResultMark::None);

    // Nothing above zero: no mark in that column.
    g_FloorResults[1].caseMaxima[0][9][0].design = 0.0;
    // With the other entries of the column at zero, the largest value is 0, and a mark needs a
    // value above zero.
    g_FloorResults[1].freeLoadBlocks[0].governingEffect = -1.0;
    g = LoadCaseGrid(0, 0);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(markAt(g, 5, r), ResultMark::None);

    // Check 3 lists R_max alone.
    g_LiveLoadSettings[3].enabled[0][0] = 1;
    // Pile reactions come from their own record, and the single value column takes the mark.
    g_PileReactionResults.caseTotal[0][0] = 40.0;
    g = LoadCaseGrid(3, 0);
    EXPECT_EQ(g.columnCount(), 5);
    EXPECT_EQ(markAt(g, 4, 0), ResultMark::Within);
}

TEST_F(ResultPagesTest, PreviousAndNextTargets) {
    // State 2 marks a check with results to show. From check 3, Previous passes over 2 and 1 to
    // reach 0, and Next passes over 4 and 5 to reach 6.
    for (int k : {0, 3, 6})
        g_CheckState[k] = 2;
    EXPECT_EQ(ResultPreviousCommand(3), 32816);
    EXPECT_EQ(ResultNextCommand(3), 32822);
    // Check 6 is the last one in state 2, so Next is off and its command is 0.
    EXPECT_FALSE(IsResultNextEnabled(6));
    EXPECT_EQ(ResultNextCommand(6), 0);
    EXPECT_FALSE(IsResultPreviousEnabled(0));
    EXPECT_TRUE(IsResultPreviousEnabled(6));
    EXPECT_EQ(ResultCloseCommand(), 0);

    // In guided mode the design sequence decides instead of the states. After check 3 the next
    // command depends on the bearing formula, so kinds 11 and 3 lead to different commands.
    g_GuidedDesignMode = 3;
    g_CalcConditions.bearingFormulaKind = 11;
    EXPECT_TRUE(IsResultNextEnabled(3));
    EXPECT_EQ(ResultNextCommand(3), 32874);
    g_CalcConditions.bearingFormulaKind = 3;
    EXPECT_EQ(ResultNextCommand(3), 32872);
    EXPECT_EQ(ResultPreviousCommand(3), 32797);
    EXPECT_TRUE(IsResultNextEnabled(0));
    EXPECT_EQ(ResultNextCommand(0), 0);  // enabled, but only closes
    // Off although check 6 is in state 2, because the guided sequence of mode 3 does not continue
    // from check 5.
    EXPECT_FALSE(IsResultNextEnabled(5));
    EXPECT_EQ(ResultCloseCommand(), 57604);

    g_GuidedDesignMode = 2;
    EXPECT_TRUE(IsResultNextEnabled(1));
    EXPECT_EQ(ResultNextCommand(1), 32791);
    // The sequence of mode 2 stops at check 2, even though check 3 has results.
    EXPECT_FALSE(IsResultNextEnabled(2));
    g_GuidedDesignMode = 1;
    EXPECT_FALSE(IsResultNextEnabled(0));
    // Unlike outside guided mode, Previous is available on check 0.
    EXPECT_TRUE(IsResultPreviousEnabled(0));
}

TEST_F(ResultPagesTest, CountsFromRecordsAreBounded) {
    // Too large a count is cut to the table size and a negative one gives no rows, so a bad record
    // cannot send a loop outside the arrays.
    g_CheckMemberCount[0] = 99;
    EXPECT_EQ(StressCheckGrid(0).rows.size(), size_t(kMaxCheckMembers));
    EXPECT_EQ(DeadLoadGrid(0).rows.size(), size_t(kMaxCheckMembers));
    g_CheckMemberCount[0] = -3;
    EXPECT_TRUE(StressCheckGrid(0).rows.empty());
    // The two rows left are the headings, which rowCount includes and rows does not.
    EXPECT_EQ(StressCheckGrid(0).rowCount(), 2);

    // Counts far beyond both tables. Each table is filled to its end, so the sums show how many
    // rows were read.
    g_PileDeadReaction.d1RowCount = 1 << 30;
    g_PileDeadReaction.d2RowCount = 1 << 30;
    for (SPileRow& row : g_PileDeadReaction.d1Rows)
        row.R = 1.0;
    for (auto& row : g_PileDeadReaction.d2Rows)
        row[4] = 2.0;
    // Every row adds 1, so the sum equals the row capacity. The second table adds 2 per row, and
    // its total of 20 means ten rows.
    EXPECT_DOUBLE_EQ(DeadReactionRd1(), double(kPileRowCapacity));
    EXPECT_DOUBLE_EQ(DeadReactionRd2(), 20.0);
    g_PileDeadReaction.d1RowCount = 2;
    g_PileDeadReaction.d2RowCount = 1;
    const std::vector<ResultField> fields = DeadLoadTotalFields();
    // Two rows of 1 and one row of 2 both give 2.00: rows past the count are left out although
    // they still hold values.
    EXPECT_EQ(fields[0].value, "2.00");
    EXPECT_EQ(fields[1].value, "2.00");
    EXPECT_EQ(fields[0].unit, "kN");
    setUnits(0);
    g_PileDeadReaction.d1RowCount = 0;
    // System 0 prints forces to three decimals, system 1 to two.
    EXPECT_EQ(DeadLoadTotalFields()[0].value, "0.000");
    EXPECT_EQ(DeadLoadTotalFields()[0].unit, "tf");
}

TEST_F(ResultPagesTest, TipForcesOfTheFirstPileInTheProjectsUnits) {
    // The tip forces are read from the first pile's axis 0, unlike the stress marks tested above,
    // which use axis 1.
    SPileAxisResult& tip = g_PileDesignResults[0].axis[0];
    tip.tipVerticalLoad = 120.456;
    tip.tipHorizontalLoad = 8.0;
    tip.tipMoment = -3.25;
    std::vector<ResultField> f = PileTipForceFields();
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0].value, "120.46");
    EXPECT_EQ(f[2].value, "-3.25");
    EXPECT_EQ(f[2].unit, "kN･m");
    setUnits(0);
    f = PileTipForceFields();
    // The stored number is unchanged and only its format and unit differ: 120.456 is rounded to
    // 120.46 in kN and shown in full in tf.
    EXPECT_EQ(f[0].value, "120.456");
    EXPECT_EQ(f[1].unit, "tf");
    EXPECT_EQ(f[2].unit, "tf･m");
}

} // namespace
