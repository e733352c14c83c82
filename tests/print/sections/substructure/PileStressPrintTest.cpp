#include "tests/print/sections/substructure/PileResultPrintFixture.h"

#include "content/counts/LineCounters.h"
#include "content/sections/PileContent.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"
#include "tests/support/FakeCommandHost.h"

#include <cstdlib>

namespace {

using PileStressPrintTest = PileResultPrintFixture;

constexpr int memberWords(int m) { return 1 | (m << 16); }

// Every option with one and two members on both examples: each entry fills
// exactly the lines counted for it.
TEST_F(PileStressPrintTest, FillsItsCountedLinesForEveryOption) {
    for (const char* file : {"jetty-si.pzs", "deck-conventional.pzm"}) {
        for (int option = 0; option <= 2; ++option) {
            for (int members = 1; members <= 2; ++members) {
                SCOPED_TRACE(std::string(file) + " option " + std::to_string(option) + " members " +
                             std::to_string(members));
                load(file);
                g_CalcConditions.pileCalcType = 0;
                testsupport::SwitchPileStressCheck(*doc, option);
                g_CheckMemberCount[kCheckPile] = members;
                g_CheckMembers[kCheckPile][1] = g_CheckMembers[kCheckPile][0];
                g_PileMembers[1][1] = g_PileMembers[1][0];
                calculatePile();
                const std::vector<PrintHeightFinding> found = heightsOf(610);
                EXPECT_EQ(found.size(), static_cast<size_t>(members));
                for (const PrintHeightFinding& f : found)
                    EXPECT_FALSE(f.fault()) << "counted " << f.countedLines << ", printed "
                                            << f.advancedLines - f.countedBlank
                                            << (f.drawsBelow ? ", draws below" : "");
            }
        }
    }
}

// The ratio's verdict compares it rounded to the three printed decimals.
TEST_F(PileStressPrintTest, RatioVerdictAtThePrintedPrecision) {
    load("deck-conventional.pzm");
    g_CalcConditions.pileStressCheck = 0;
    g_CheckMemberCount[kCheckPile] = 1;
    struct Case {
        double ratio;
        const char* text;
    };
    const Case cases[] = {{1.0, " ＝ 1.000 ≦ 1.0　　OK"},
                          {1.0004, " ＝ 1.000 ≦ 1.0　　OK"},
                          {1.0006, " ＝ 1.001 ＞ 1.0　　OUT"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        g_PileDesignResults[0].axis[1].stressRatio = c.ratio;
        EXPECT_TRUE(draw(610, memberWords(0), 0)->has(c.text));
    }
}

// The combined stress against σ_cal judged as the check state judges it (a
// conventional project's stresses to the hundredths they print with), so the
// printed verdict is the viewer document's and the summary's.
TEST_F(PileStressPrintTest, LocalBucklingVerdictIsTheCheckStates) {
    load("deck-conventional.pzm");
    g_CalcConditions.pileStressCheck = 1;
    g_CheckMemberCount[kCheckPile] = 1;
    struct Case {
        int units;
        double stress;
        bool ok;
    };
    const Case cases[] = {{0, 140.004, true}, {0, 140.006, false}, {0, 140.4, false},
                          {1, 140.04, true},  {1, 140.06, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stress);
        g_UnitSystem = c.units;
        g_DataUnitSystem = c.units;
        g_CheckAllowables[kCheckPile].allowable[0][3] = 140.0;
        g_CheckAllowables[kCheckPile].allowable[0][2] = 1e4;   // the Euler strength far above σc
        g_PileDesignResults[0].axis[1].combinedStress = c.stress;
        EXPECT_EQ(std::string(PileLocalBucklingVerdictText(0)) == "OK", c.ok);
        auto d = draw(610, memberWords(0), 0);
        // The run after "σ_cal".
        EXPECT_EQ(d->text("　　OK") != nullptr, c.ok);
        EXPECT_EQ(d->text("  　OUT") != nullptr, !c.ok);
    }
}

TEST_F(PileStressPrintTest, ZeroVerticalForceAndMemberHeadings) {
    load("jetty-si.pzs");
    g_CalcConditions.pileStressCheck = 0;
    g_CheckMemberCount[kCheckPile] = 1;
    g_PileConditions.verticalLoad = 0.0;
    g_UnitSystem = 1;
    auto single = draw(610, memberWords(0), 0);
    EXPECT_TRUE(single->has("（＝     0.00 kN）"));
    EXPECT_TRUE(single->has("．応力度"));
    // Option 0 has no Euler lines, no σ_cal verdict and no L and r lines.
    EXPECT_FALSE(single->has("eaz"));
    EXPECT_FALSE(single->has("cal"));
    EXPECT_FALSE(single->has("：有効座屈長"));

    g_UnitSystem = 0;
    g_CheckMemberCount[kCheckPile] = 2;
    g_CheckMembers[kCheckPile][1] = g_CheckMembers[kCheckPile][0];
    auto second = draw(610, memberWords(1), 0);
    EXPECT_TRUE(second->has("（＝    0.000 tf）"));
    EXPECT_FALSE(second->has("．応力度"));
    EXPECT_EQ(second->lines(), single->lines());   // the caption in place of the title

    // An index past the checked members draws nothing.
    EXPECT_EQ(draw(610, memberWords(2), 0)->lines(), 0);
}

// The Euler stresses and the reductions stand in parentheses two lines tall.
TEST_F(PileStressPrintTest, BothAxesDrawTallParentheses) {
    load("jetty-si.pzs");
    g_CalcConditions.pileStressCheck = 2;
    calculatePile();
    auto d = draw(610, memberWords(0), 0);
    const int lineHeight = d->page->LineHeight();
    int tall = 0;
    for (const auto& call : d->dc.Calls()) {
        if (call.kind == halvane::draw::CallKind::Text && (call.text == "(" || call.text == ")") &&
            std::abs(call.font.height) > lineHeight)
            ++tall;
    }
    // A pair for each Euler line, and for each reduction of the ratio and of
    // the combined stress.
    EXPECT_EQ(tall, 2 * (2 + 2 + 2));
    EXPECT_TRUE(d->has("1200000"));
    EXPECT_TRUE(d->has("bagy"));
}

// A member without a lateral answer shows no stresses built on it and fails.
TEST_F(PileStressPrintTest, MemberWithoutAnswerPrintsDashesAndOut) {
    load("jetty-si.pzs");
    g_CalcConditions.pileStressCheck = 1;
    g_CheckMemberCount[kCheckPile] = 1;
    g_PileDesignResults[0].status = kPileResultNoSolution;
    g_PileDesignResults[0].axis[0].beta = 0.0;
    g_PileDesignResults[0].axis[1].stressRatio = 0.5;
    g_PileDesignResults[0].axis[1].combinedStress = 1.0;
    g_CheckAllowables[kCheckPile].allowable[0][3] = 100.0;
    auto d = draw(610, memberWords(0), 0);
    EXPECT_TRUE(d->has("＝ ----"));
    EXPECT_TRUE(d->has("＞ 1.0　　OUT"));
    EXPECT_TRUE(d->has("  　OUT"));
    EXPECT_FALSE(d->has("OK"));
}

// Options a damaged record could hold print as the line counters count
// them: an unknown stress option checks both axes, an unknown head condition
// is the M_t = 0 head, any model but 0 the finite pile.
TEST_F(PileStressPrintTest, UnknownOptionsPrintAsTheyAreCounted) {
    load("jetty-si.pzs");
    calculatePile();
    g_CheckMemberCount[kCheckPile] = 1;
    g_CurrentCheck = kCheckPile;
    const LineCounters counters(g_CurrentCheck);
    struct Case {
        int option, model, boundary;
    };
    const Case cases[] = {{7, 0, 9}, {-1, 0, -3}, {3, 5, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option * 100 + c.model * 10 + c.boundary);
        g_CalcConditions.pileStressCheck = c.option;
        g_CalcConditions.pileModel = c.model;
        g_CalcConditions.pileBoundary = c.boundary;
        EXPECT_EQ(draw(610, memberWords(0), 0)->lines(), counters.CountPileStressCheckLines(0));
        EXPECT_EQ(draw(609, 1, 0)->lines(), counters.CountPileHeadMomentLines(0));
    }
}

} // namespace
