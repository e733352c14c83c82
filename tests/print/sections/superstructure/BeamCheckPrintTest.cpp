
/*
 * Draws single report items onto a recording device context and compares their texts, places and
 * line advance with expected ones, then prints whole reports of two example projects and holds
 * each item to its counted height. A fixture test fills the global records, chooses the check in
 * g_CurrentCheck and calls draw; the text queries then read the calls of that latest draw.
 * Records, units and the current check are global state, so they are reset around each test. The
 * parameterized suite instead loads, calculates, alters the records, builds the page list and
 * compares every finding.
 */
#include "content/blocks/Blocks.h"
#include "content/items/ContentBuilders.h"
#include "content/sections/LiveLoadContent.h"
#include "print/sections/ContentPainter.h"

#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "tests/support/PrintHarness.h"
#include "print/sections/PrintItemTable.h"
#include "content/ReportFormats.h"
#include "report/document/ReportOutput.h"

#include "../../render/RenderTestSupport.h"
#include "tests/input/KeptCalculations.h"
#include "tests/input/KeptProjectLoad.h"
#include "tests/support/RecordedCalls.h"
#include "tests/support/LoadProject.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using halvane::draw::CallKind;

namespace {

// Drawing starts away from 0, so heights are always differences from this value and something
// drawn above the item would still have a valid coordinate.
constexpr int kTop = 1000;

// An item as the printed report draws it.
void item(PrintItemContext& c, ReportItem code, int numbering, int flags) {
    // Only the first two words are given; the rest of the array is zero by initialization. Items
    // that need further words have to be built by hand, as the live list heading test does.
    const int words[kItemWordCount] = {numbering, flags};
    // The current check is read here, once for building and once for painting, so a test must set
    // it before it calls draw.
    PaintItemContent(c, BuildItemContent(g_CurrentCheck, ReportItemCode(code), &c.document, words, UnitNotation::Screen), g_CurrentCheck);
}

// Keeps one document, one recording bench and one running y for a test, which may draw several
// items in turn with changed records.
class BeamCheckPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        g_UnitSystem = 0;
        g_DataUnitSystem = 0;
        // One member and numbering switched on in each check give the tests a common start; those
        // that need more members raise the count themselves.
        for (int c = 0; c < kDesignCheckCount; ++c) {
            g_CheckMemberCount[c] = 1;
            doc->m_itemSelection[c].sectionNumbers = 1;
            doc->m_itemSelection[c].subsectionNumbers = 1;
        }
        // H-steel floor beams; a test of deck plates says so.
        g_CalcConditions.floorDeckSteel = 1;
        g_CurrentCheck = 0;
    }
    // Globals outlive the fixture, so the units and the check are put back for whichever test runs
    // next in the process.
    void TearDown() override {
        g_UnitSystem = 0;
        g_DataUnitSystem = 0;
        g_CurrentCheck = 0;
        ProjectDocument::ResetDesignData();
    }

    // The address of y goes into the context, so an item moves the fixture's own y, and draw and
    // lowestDrawn can compare with where it ended.
    PrintItemContext context() {
        return {bench.dc, bench.page, bench.page.GetColumnX(8), bench.page.GetColumnX(12),
                bench.page.GetColumnX(16), &y, *doc};
    }
    // Draws one item from the top and gives the lines it advanced.
    int draw(const std::function<void(PrintItemContext&)>& item) {
        // Dropping the calls of the previous item lets a test draw twice and still ask only about
        // the second result.
        bench.dc.Clear();
        y = kTop;
        PrintItemContext c = context();
        item(c);
        // The division is whole-numbered: an advance of two and a half lines would count as 2.
        return (y - kTop) / bench.page.LineHeight();
    }
    // The whole run must match, padding included, so a number printed as "   4.00 m" is not found
    // as "4.00 m".
    bool hasText(const std::string& t) const {
        const auto all = TextsOf(bench.dc);
        return std::find(all.begin(), all.end(), t) != all.end();
    }
    int countText(const std::string& t) const {
        const auto all = TextsOf(bench.dc);
        return static_cast<int>(std::count(all.begin(), all.end(), t));
    }
    // The texts drawn on one line, joined left to right (mark-up runs too).
    std::string lineText(int line) const {
        const int lh = bench.page.LineHeight();
        std::vector<std::pair<int, std::string>> runs;
        for (const auto& call : bench.dc.Calls()) {
            if (call.kind != CallKind::Text)
                continue;
            const int top = kTop + line * lh;
            if (call.points[0].y >= top - lh / 3 && call.points[0].y < top + lh * 2 / 3)
                runs.emplace_back(call.points[0].x, call.text);
        }
        // Calls come in drawing order, which need not run from left to right. Pairs sort by x
        // first, and by text where two runs share an x.
        std::sort(runs.begin(), runs.end());
        std::string out;
        for (const auto& r : runs)
            out += r.second;
        return out;
    }
    // A text reaches down by its font height, taken as an absolute value because a font height may
    // be negative; other calls count by their points. With nothing drawn the result is kTop.
    int lowestDrawn() const {
        int lowest = kTop;
        for (const auto& call : bench.dc.Calls())
            for (const auto& p : call.points)
                lowest = std::max(lowest, call.kind == CallKind::Text ? p.y + std::abs(call.font.height) : p.y);
        return lowest;
    }

    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
    RenderBench bench;
    int y = kTop;
};

// The outermost girders and piles both stand at 0 and 4 m, which gives the width of 4.00 m the
// shape test looks for. The fourth bracing height is set and the third is left as the reset made
// it.
void setShapeWithPiles() {
    g_ShapeData.girderCount = 3;
    g_ShapeData.girderPos[0] = 0.0;
    g_ShapeData.girderPos[1] = 2.0;
    g_ShapeData.girderPos[2] = 4.0;
    g_ShapeData.pileCount = 2;
    g_ShapeData.pilePos[0] = 0.0;
    g_ShapeData.pilePos[1] = 4.0;
    g_ShapeData.bracingHeight[0] = 2.0;
    g_ShapeData.bracingHeight[1] = 6.0;
    g_ShapeData.bracingHeight[3] = 1.0;
    g_ShapeData.span = 8.0;
}

// ---------------------------------------------------------------------------
// Shape

TEST_F(BeamCheckPrintTest, FloorSystemShapeHasOneCaptionedFrameWithItsOutlineInside) {
    setShapeWithPiles();
    const int lines = draw([](PrintItemContext& c) { item(c, ReportItem::StructureShape, 0, 0); });
    EXPECT_EQ(lines, 16);
    EXPECT_EQ(countText("主桁直角方向"), 1);
    EXPECT_FALSE(hasText("主桁方向"));
    // The span is set to 8 m above, so its absence comes from the check drawn and not from an
    // empty record.
    EXPECT_FALSE(hasText("支間長"));   // the floor system prints the width line only
    EXPECT_TRUE(hasText("幅員"));
    EXPECT_TRUE(hasText("   4.00 m"));

    // The outline's lines stand inside frame 1: column 12, 35 wide, the 12
    // lines under the title; nothing is drawn below the item.
    const int lh = bench.page.LineHeight();
    // The frame starts one line below the top, under the title, and 12 lines later ends at kTop +
    // 13 line heights.
    const halvane::draw::Rect frame{bench.page.GetColumnX(12), kTop + lh,
                                    bench.page.GetColumnX(12) + 35 * bench.fonts.GetHalfCharWidth(0), kTop + 13 * lh};
    int inside = 0;
    for (const auto& call : bench.dc.Calls()) {
        if (call.kind != CallKind::Line && call.kind != CallKind::Polygon)
            continue;
        // A line or polygon counts only if each of its points lies in the frame, edges included,
        // so one that crosses the border is left out.
        const bool in = std::all_of(call.points.begin(), call.points.end(), [&](const auto& p) {
            return p.x >= frame.left && p.x <= frame.right && p.y >= frame.top && p.y <= frame.bottom;
        });
        inside += in ? 1 : 0;
    }
    EXPECT_GT(inside, 10);
    // After draw, y is the end of the item, so this holds everything drawn to the height that was
    // advanced.
    EXPECT_LE(lowestDrawn(), y);
}

TEST_F(BeamCheckPrintTest, MainGirderShapeListsEnteredLengths) {
    setShapeWithPiles();
    g_CurrentCheck = 1;
    g_ShapeData.overhangLeft = 0.5;
    int lines = draw([](PrintItemContext& c) { item(c, ReportItem::StructureShape, 0, 1); });
    // The flags word of 1 adds the closing blank line. The second draw passes 0 and has no span,
    // which leaves 16 + 1 = 17 lines, the one extra being the left overhang.
    EXPECT_EQ(lines, 16 + 2 + 1);   // span and left overhang, then the blank line
    EXPECT_TRUE(hasText("主桁方向"));
    EXPECT_TRUE(hasText("左側張り出し長"));
    EXPECT_FALSE(hasText("隣接支間長"));
    EXPECT_EQ(KeptPrintHeightException(101), nullptr);

    g_ShapeData.span = 0.0;
    lines = draw([](PrintItemContext& c) { item(c, ReportItem::StructureShape, 0, 0); });
    EXPECT_EQ(lines, 17);   // no span line for a span not entered, nor counted
    // The counter is asked under the same records and the same check as the draw, so print and
    // count must drop the span line together.
    EXPECT_EQ(lines, LineCounters(g_CurrentCheck, doc.get(), nullptr).CountStructureShapeLines());
    EXPECT_EQ(KeptPrintHeightException(101), nullptr);
}

TEST_F(BeamCheckPrintTest, ShapeLabelsOfADeepNarrowStructureKeepApart) {
    // Deeper than wide, girders closer than the piles: a scale shared with
    // the depth would squeeze the spacing labels into one another.
    g_ShapeData.girderCount = 5;
    // The girders stand at 0, 1.75, 3.5, 5.25 and 7 m, and the outer piles half a metre inside
    // them.
    for (int i = 0; i < 5; ++i)
        g_ShapeData.girderPos[i] = 1.75 * i;
    g_ShapeData.pileCount = 3;
    g_ShapeData.pilePos[0] = 0.5;
    g_ShapeData.pilePos[1] = 3.5;
    g_ShapeData.pilePos[2] = 6.5;
    g_ShapeData.bracingHeight[0] = 2.5;
    g_ShapeData.bracingHeight[1] = 5.0;
    g_ShapeData.bracingHeight[3] = 6.0;
    // The piles stand in the outline of the substructure checks.
    g_CurrentCheck = kCheckGirderSupport;
    draw([](PrintItemContext& c) { item(c, ReportItem::StructureShape, 0, 0); });
    g_CurrentCheck = kCheckFloorSystem;

    // The box of a label in device units, kept with its text so that a failure can name the two
    // that meet.
    struct Box {
        std::string text;
        int left, top, right, bottom;
    };
    std::vector<Box> labels;
    for (const auto& call : bench.dc.Calls()) {
        // Only unrotated texts that begin with a digit are taken as labels. The cast is needed
        // because isdigit is undefined for negative values, which the bytes of Japanese text can
        // be where char is signed.
        if (call.kind != CallKind::Text || call.font.escapement != 0 || call.text.empty() ||
            !std::isdigit(static_cast<unsigned char>(call.text[0])))
            continue;
        // An extent is measured in the selected font, so the label's own font is selected first
        // and the former one put back afterwards.
        const auto previous = bench.dc.SelectFont(call.font);
        const auto size = bench.dc.GetTextExtent(call.text);
        bench.dc.SelectFont(previous);
        const auto at = call.points[0];
        labels.push_back({call.text, at.x, at.y, at.x + size.cx, at.y + size.cy});
    }
    // The count is asserted before the pairs are compared; with too few labels found, the loop
    // below could pass without comparing anything.
    ASSERT_EQ(labels.size(), 1u + 4u + 4u);   // overall, spacings, girders and piles merged
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            const Box& a = labels[i];
            const Box& b = labels[j];
            // Two boxes are apart if they are separated in either direction. Touching edges are
            // allowed: a right edge at 120 beside a left edge at 120 passes.
            const bool apart = a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
            EXPECT_TRUE(apart) << a.text << " at " << a.left << "," << a.top << " meets " << b.text << " at "
                               << b.left << "," << b.top;
        }
}

// ---------------------------------------------------------------------------
// Loads

// The printed dead load shows the main girder's handrail part and column as
// the viewer document does, and its formula adds them.
TEST_F(BeamCheckPrintTest, DeadLoadNumbersItsPartsAndEndsInItsFormula) {
    // The expected lines are written as sums of the item's parts, with two lines for each of the
    // two members. The main girder with one handrail gives 4 + 16 + 9 = 29; with miscellaneous
    // loads and both handrails it gives 1 + 4 + 25 + 10 = 40, the second handrail adding one row.
    struct Case {
        int check;
        double misc;
        int handrails;   // the main girder's, left then right
        const char* firstPart;
        const char* lastPart;
        const char* formula;
        int lines;
    };
    // The handrail part: heading and blank, three header rows, a row per
    // handrail and the sum, a blank; its legend line.
    const Case cases[] = {
        {0, 0.0, 0, "　１）床組自重", "　２）死荷重", "Wd ＝ Wd2", 2 * 2 + 16},
        {1, 0.0, 0, "　１）主桁自重", "　２）死荷重", "Wd ＝ Wd2", 2 * 2 + 16},
        {0, 0.2, 0, "　１）雑荷重", "　３）死荷重", "Wd ＝ Wd1･B＋Wd2", 1 + 2 * 2 + 25},
        {1, 0.2, 0, "　１）雑荷重", "　３）死荷重", "Wd ＝ Wd1･a＋Wd2", 1 + 2 * 2 + 25},
        {1, 0.0, 1, "　１）主桁自重", "　３）死荷重", "Wd ＝ Wd2＋Wd3", 2 * 2 + 16 + 2 + 3 + 2 + 1 + 1},
        {1, 0.2, 2, "　１）雑荷重", "　４）死荷重", "Wd ＝ Wd1･a＋Wd2＋Wd3", 1 + 2 * 2 + 25 + 2 + 3 + 3 + 1 + 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.formula);
        g_CurrentCheck = k.check;
        g_CheckMemberCount[k.check] = 2;
        // Count and intensity are set together in each round, because the records are not reset
        // between cases and the previous ones would remain.
        g_CheckDeadLoads[k.check].miscCount = k.misc > 0 ? 1 : 0;
        g_CheckDeadLoads[k.check].misc[0].intensity = k.misc;
        // One handrail means the left side only; two mean both sides.
        g_HandrailLoad.leftApplied = k.handrails >= 1 ? 1 : 0;
        g_HandrailLoad.rightApplied = k.handrails >= 2 ? 1 : 0;
        const int lines = draw([](PrintItemContext& c) { item(c, ReportItem::DeadLoad, 0, 0); });
        EXPECT_EQ(lines, k.lines);
        // The handrail part comes after the self weight, and also after the miscellaneous loads if
        // there are any, so its number is 2 or 3.
        EXPECT_EQ(hasText("　" + std::string(k.handrails > 0 ? (k.misc > 0 ? "３" : "２") : "") + "）手摺荷重"),
                  k.handrails > 0);
        EXPECT_TRUE(hasText(k.firstPart));
        EXPECT_TRUE(hasText(k.lastPart));
        // The formula line's symbol column is blank.
        std::string formula = lineText(lines - 1);
        // The formula is the item's last line, and lineText has joined its subscript runs into
        // plain text. Cutting the leading spaces removes the blank symbol column; a line of spaces
        // alone would become empty and fail the comparison.
        formula.erase(0, formula.find_first_not_of(' '));
        EXPECT_EQ(formula, k.formula);
    }
}

TEST_F(BeamCheckPrintTest, LiveLoadListRowsRangesAndDirections) {
    SLiveLoadSetting& s = g_LiveLoadSettings[1];
    s.enabled[0][0] = 1;   // T load, parallel, no range
    s.enabled[1][0] = 1;   // orthogonal, a range with a negative bound
    s.rangeStartAcross[1][0] = -1.5;
    s.rangeEndAcross[1][0] = 2.25;
    // The L load has no direction to print, which accounts for the "---" looked for below.
    s.enabled[0][9] = 1;   // L load
    g_CurrentCheck = 1;
    const int lines = draw([](PrintItemContext& c) { item(c, ReportItem::LiveLoadList, 0, 0); });
    EXPECT_EQ(lines, 3 + 8);
    EXPECT_TRUE(hasText("---"));
    EXPECT_TRUE(hasText("平行"));
    EXPECT_TRUE(hasText("直交"));
    EXPECT_TRUE(hasText(" 1.500～ 2.250"));
    EXPECT_EQ(countText("指定無し"), 5);   // across and along of two rows, along of the third
}

// A file may set all 24 flags; the L-loads' perpendicular ones are no case
// (the L-loads load in parallel only), so 21 cases are listed, each L-load once.
TEST_F(BeamCheckPrintTest, AFileEnablingEveryFlagListsTheTwentyOneCases) {
    // Two directions of twelve kinds make the 24 flags. Nine kinds count in both directions and
    // the three L-loads in one, so 9 * 2 + 3 = 21.
    for (int d = 0; d < kLoadingDirectionCount; ++d)
        for (int k = 0; k < kLiveLoadKindCount; ++k)
            g_LiveLoadSettings[0].enabled[d][k] = 1;
    ASSERT_EQ(CountEnabledLoadCases(0), 21);
    const int lines = draw([](PrintItemContext& c) { item(c, ReportItem::LiveLoadList, 0, 0); });
    EXPECT_EQ(lines, 21 + 7);
    EXPECT_EQ(countText("---"), 3);
    // An arbitrary load is added so that the summary's own row for it is in the height as well.
    // SummaryArbitraryRowSplitsTheTotal draws the same item with no live case and gets 9 lines, 21
    // fewer.
    g_FreeLoads[0].count = 1;
    const int summary = draw([](PrintItemContext& c) { item(c, ReportItem::LiveSummary, 0, 0); });
    EXPECT_EQ(summary, 21 + 7 + 2);
}

TEST_F(BeamCheckPrintTest, ArbitraryLoadGridCells) {
    SFreeLoads& f = g_FreeLoads[0];
    // Each of the four loads has a different type, so the sums of "←" and "----" below can be
    // split by row. The fourth type is outside the known ones and has to print without failing.
    f.count = 4;
    f.type[0] = 0;   // concentrated
    f.type[1] = 1;   // uniform
    f.type[2] = 3;   // varying in y
    f.type[3] = 7;   // no such type
    f.impact = 0.25;
    const int lines = draw([](PrintItemContext& c) { item(c, ReportItem::FreeLoadTable, 0, 1); });
    EXPECT_EQ(lines, 4 + 6 + 1);
    EXPECT_TRUE(hasText("衝撃係数 ｉ＝ 0.250"));
    EXPECT_TRUE(hasText("奥行き幅(Ｙ)"));
    EXPECT_FALSE(hasText("載荷位置(Ｙ)"));
    // Concentrated: x end and depth "----", three "←"; uniform: three "←";
    // varying in y: both x intensities "----"; the unknown type: "----" as
    // its kind, then as a uniform load.
    EXPECT_EQ(countText("←"), 3 + 3 + 3);
    EXPECT_EQ(countText("----"), 2 + 2 + 1);

    // A deck plate's arbitrary loads are shared as its live loads are: the
    // share a their sums are multiplied by stands beside the impact.
    g_CalcConditions.floorDeckSteel = 0;
    f.loadShare = 0.4;
    EXPECT_EQ(draw([](PrintItemContext& c) { item(c, ReportItem::FreeLoadTable, 0, 1); }), lines);
    EXPECT_TRUE(hasText("衝撃係数 ｉ＝ 0.250　荷重分担率 a＝ 0.400"));

    // With no loads even the closing blank line asked for by the flags word is left out, and no
    // call at all reaches the device.
    f.count = 0;
    EXPECT_EQ(draw([](PrintItemContext& c) { item(c, ReportItem::FreeLoadTable, 0, 1); }), 0);
    EXPECT_TRUE(bench.dc.Calls().empty());
}

TEST_F(BeamCheckPrintTest, CalcConditionsStateTheBeamModels) {
    EXPECT_EQ(draw([](PrintItemContext& c) { item(c, ReportItem::CalcConditions, 0, 0); }), 3);
    EXPECT_TRUE(hasText("主桁を支点とする単純梁で解く。"));
    // The deck plate adds its own sentence, which makes the item one line longer than for floor
    // beams.
    g_CalcConditions.floorDeckSteel = 0;
    EXPECT_EQ(draw([](PrintItemContext& c) { item(c, ReportItem::CalcConditions, 0, 0); }), 4);
    EXPECT_TRUE(hasText("覆工板はＨ鋼１本当たりの曲げ応力度、せん断応力度を照査する。"));
    g_CalcConditions.floorDeckSteel = 1;

    // The method matters only where there is an overhang: with 0.0 the plain simple-beam sentence
    // is expected although the method is 1. A right overhang alone is enough to bring in the other
    // two sentences.
    struct Case {
        double overhang;
        int method;
        const char* along;
    };
    const Case cases[] = {
        {0.0, 1, "杭を支点とする単純梁で解く。"},
        {0.5, 1, "杭を支点とする単純梁で、張り出し部は張り出し梁で解く。"},
        {0.5, 0, "杭を支点とする単純梁で、張り出し部は片持ち梁で解く。"},
    };
    g_CurrentCheck = 1;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.along);
        g_ShapeData.overhangRight = k.overhang;
        g_CalcConditions.overhangMethodAlong = k.method;
        EXPECT_EQ(draw([](PrintItemContext& c) { item(c, ReportItem::CalcConditions, 0, 1); }), 7 + 1);
        // Lines count from 0 at the top of the item, so the sentence across is on its fourth line
        // and the one along on its seventh.
        EXPECT_EQ(lineText(3), "杭を支点とする単純梁で解く。");   // across: always simple for the main girder
        EXPECT_EQ(lineText(6), k.along);
    }
}

// ---------------------------------------------------------------------------
// Verdicts

TEST_F(BeamCheckPrintTest, StressVerdictRoundsAsTheCheckState) {
    // The stress is rounded to its printed decimals before it is compared. In conventional units
    // 1400.006 becomes 1400.01 and fails, while 1400.004 becomes 1400.00 and passes; in SI units
    // 140.06 becomes 140.1 against 140.0 and fails.
    struct Case {
        int units;
        double stress;
        double allowable;
        const char* verdict;
    };
    const Case cases[] = {
        {0, 1400.004, 1400.0, "OK"},  // both print 1400.00 kgf/cm2
        {0, 1400.006, 1400.0, "OUT"},
        {0, 1400.4, 1400.0, "OUT"},   // 1400.40 printed beside 1400.00
        {0, 1400.0, 1400.0, "OK"},
        {1, 140.04, 140.0, "OK"},     // SI to 0.1 N/mm2
        {1, 140.06, 140.0, "OUT"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stress);
        // Both unit settings change together, so a case's figures are held and printed in the same
        // system.
        g_UnitSystem = k.units;
        g_DataUnitSystem = k.units;
        g_FloorResults[0].memberEnvelope[0].bendingStress = k.stress;
        g_CheckAllowables[0].allowable[0][0] = k.allowable;
        // The shear table below passes: no shear against a finite allowable.
        g_CheckAllowables[0].allowable[0][1] = 100.0;
        draw([](PrintItemContext& c) { item(c, ReportItem::StressCheck, 0, 0); });
        const bool ok = std::string(k.verdict) == "OK";
        // The item has a bending and a shear table with one verdict each. The shear one passes
        // throughout, so a failing bending stress leaves one OK beside one OUT.
        EXPECT_EQ(countText("OK"), ok ? 2 : 1);
        EXPECT_EQ(countText("OUT"), ok ? 0 : 1);
    }
}

TEST_F(BeamCheckPrintTest, StressCheckHasItsCountedHeight) {
    // Three members give 2 * 3 + 28 + 1 = 35 lines, where the last 1 is the closing blank asked
    // for by the flags word.
    g_CheckMemberCount[0] = 3;
    // Two lines a member plus 27, the legend line of Z and the blank.
    EXPECT_EQ(draw([](PrintItemContext& c) { item(c, ReportItem::StressCheck, 0, 1); }), 2 * 3 + 28 + 1);
    EXPECT_LE(lowestDrawn(), y);
}

// Deck plates are not checked for deflection: that section prints nothing.
// A reinforced plate shows its reinforcing girder in the members and in
// the stress tables; every item as tall as its count.
TEST_F(BeamCheckPrintTest, DeckPlateSections) {
    // The counter is made before the records are changed, so its counts can agree with the drawn
    // items only by reading the records at each call.
    const LineCounters counts(g_CurrentCheck, doc.get(), nullptr);
    g_CalcConditions.floorDeckSteel = 0;
    // The flags word asks for a closing blank line, yet a section that does not apply must advance
    // by nothing at all.
    EXPECT_EQ(draw([](PrintItemContext& c) { item(c, ReportItem::Deflection, 0, 1); }), 0);
    EXPECT_TRUE(bench.dc.Calls().empty());

    g_CalcConditions.reinforceWithHSection = 1;
    g_DeckReinforcement.H = 200.0;
    g_DeckReinforcement.sectionModulus = 123.0;
    g_DeckReinforcement.webArea = 1456.0;
    EXPECT_EQ(draw([](PrintItemContext& c) { item(c, ReportItem::MemberProperties, 0, 0); }),
              counts.CountMemberPropertiesLines());
    EXPECT_TRUE(hasText("１）覆工板　Ｈ鋼１本当たり"));
    EXPECT_TRUE(hasText("２）補強桁"));
    EXPECT_EQ(draw([](PrintItemContext& c) { item(c, ReportItem::StressCheck, 0, 0); }),
              counts.CountStressCheckLines());
    // The expected cells are produced by the report's own formatting functions, so this test
    // follows a change of decimals or padding; it checks that the value appears, not how it is
    // formatted.
    EXPECT_TRUE(hasText(FormatSectionModulusValue(123.0, 0)));
    EXPECT_TRUE(hasText(FormatSectionAreaValue(1456.0, 0)));
    // Compares the beginning of a run only, since the legend texts looked for may go on after
    // these words.
    const auto starts = [this](const std::string& t) {
        const auto all = TextsOf(bench.dc);
        return std::any_of(all.begin(), all.end(), [&t](const std::string& s) { return s.rfind(t, 0) == 0; });
    };
    EXPECT_TRUE(starts("：補強桁断面係数"));
    EXPECT_TRUE(starts("：補強桁ウェブの有効断面積"));
}

TEST_F(BeamCheckPrintTest, DeflectionCellsAndModulusFactor) {
    struct Case {
        int units;
        const char* factor;
        const char* exponent;
    };
    // The modulus is printed as a factor and a power of ten: 2100000 needs the exponent 6, and
    // 200000 in SI units needs 5.
    for (const Case& k : {Case{0, "×10", "6"}, Case{1, "×10", "5"}}) {
        SCOPED_TRACE(k.exponent);
        g_UnitSystem = k.units;
        g_DataUnitSystem = k.units;
        g_CheckMemberCount[1] = 2;
        g_CalcConditions.youngModulus = k.units == 1 ? 200000.0 : 2100000.0;
        g_CalcConditions.deflectionDivisor[1] = 0.0;   // a damaged file: no ratio, no fault
        g_CalcConditions.deflectionLimitMm[1] = 25.0;
        // Index 0 is member 1, which is marked as governed by a point load. Member 2 keeps the
        // zero from the reset, so each of the two rows has one cell that does not apply.
        g_GirderResults.effect[0].deflectionByPointLoad[0] = 1;
        g_GirderResults.effect[0].deflectionPointLoad[0] = 2.5;
        g_CurrentCheck = 1;
        const int lines = draw([](PrintItemContext& c) { item(c, ReportItem::Deflection, 0, 0); });
        EXPECT_EQ(lines, 2 + 19);
        // Member 1 of a single load: "----" under M_l; member 2: "----" under P.
        EXPECT_EQ(countText("----"), 2);
        const auto texts = TextsOf(bench.dc);
        // The exponent is drawn as a run of its own right after the one ending in "×10", so the
        // two are looked for as neighbours. Writing the bound as i + 1 < size also holds for an
        // empty list, where size - 1 would wrap round.
        bool factor = false;
        for (size_t i = 0; i + 1 < texts.size(); ++i)
            factor = factor || (texts[i].starts_with("＝ ") && texts[i].ends_with(k.factor) && texts[i + 1] == k.exponent);
        EXPECT_TRUE(factor);
        // The divisor of 0 shows as a limit of zero instead of a division. The 25 mm limit is held
        // in millimetres, so the conventional text has it as 2.5 cm.
        EXPECT_TRUE(hasText(k.units == 1 ? "＝ 0.00（mm）以下で、かつ25（mm）以下とする。"
                                         : "＝ 0.000（cm）以下で、かつ2.5（cm）以下とする。"));
    }
}

// A deflection from the arbitrary loads prints its note, one line more than
// the count without it, as tall as the counter says.
TEST_F(BeamCheckPrintTest, DeflectionFromTheArbitraryLoads) {
    g_CurrentCheck = 1;
    g_CheckMemberCount[1] = 2;
    // The same counter serves before and after the flag is set, so it has to notice the note from
    // the record itself.
    const LineCounters counts(g_CurrentCheck, doc.get(), nullptr);
    const int without = draw([](PrintItemContext& c) { item(c, ReportItem::Deflection, 0, 0); });
    EXPECT_EQ(without, counts.CountDeflectionLines());
    // Member indexes start at 0 while the printed numbers start at 1, so index 1 gives "No.2" in
    // the note.
    g_GirderResults.effect[0].deflectionFromFreeLoads[1] = 1;
    const int with = draw([](PrintItemContext& c) { item(c, ReportItem::Deflection, 0, 0); });
    EXPECT_EQ(with, without + 1);
    EXPECT_EQ(with, counts.CountDeflectionLines());
    EXPECT_TRUE(hasText("※ No.2のたわみは任意荷重によるもの"));
}

// ---------------------------------------------------------------------------
// Captions, the list heading and the summary

TEST_F(BeamCheckPrintTest, LoadCaseCaptionTexts) {
    // The number starts at 0, so 2 prints as "３）", and -1 prints wide spaces in its place to keep
    // the texts aligned. In these cases the effect is added in parentheses where withEffect is 1
    // and detail is 0; with detail 1 it is left out. Its wording depends on the check: effect 0 is
    // the largest moment for the main girder and the largest reaction for check 3.
    struct Case {
        int check;
        int kind;
        int number;
        int direction;
        int effect;
        int withEffect;
        int detail;
        const char* text;
    };
    const Case cases[] = {
        {0, 1, 0, 0, 0, 0, 1, "　１）Ｔ荷重が主桁に対して平行に載荷する場合"},
        {0, 5, 2, 1, 0, 0, 1, "　３）クローラクレーンが作業時前方吊りにおいて主桁に対し直交に載荷する場合"},
        {0, 16, -1, 0, 0, 0, 1, "　　　任意荷重が載荷する場合"},
        {0, 12, 1, 0, 0, 0, 1, "　２）Ｌ荷重( Ａ活荷重 )が載荷する場合"},
        {0, 13, 1, 0, 0, 1, 1, "　２）"},
        {0, 1, 0, 0, 1, 1, 1, "　１）Ｔ荷重が主桁に対して平行に載荷する場合"},
        {1, 1, 0, 0, 1, 1, 0, "　１）Ｔ荷重が主桁に対して平行に載荷する場合(最大せん断力)"},
        {1, 1, 0, 0, 0, 1, 0, "　１）Ｔ荷重が主桁に対して平行に載荷する場合(最大曲げモーメント)"},
        {3, 16, -1, 0, 0, 1, 0, "　　　任意荷重が載荷する場合(中間杭の最大反力)"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        EXPECT_EQ(LoadCaseCaptionText(k.check, k.kind, k.number, k.direction, k.effect, k.withEffect != 0, k.detail), k.text);
    }
}

TEST_F(BeamCheckPrintTest, LiveListHeadingTakesOneTwoOrFourLines) {
    // The title and the member heading come and go separately. Two members at the start of the
    // list take 4 lines, a single member takes 2, and a later load case takes 1 whatever the
    // member block is.
    struct Case {
        int members;
        int loadCounter;
        int memberBlock;
        int lines;
    };
    const Case cases[] = {{1, 0, 0, 2}, {2, 0, 0, 4}, {2, 0, 1, 2}, {2, 1, 0, 1}, {1, 1, 1, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lines);
        g_CheckMemberCount[0] = k.members;
        // This item reads all five words, so it is built here instead of through item. PackHalves
        // puts its first argument in the low half; the 3 in the high half of the fourth word
        // becomes the "（４）" of the title, as numbers start at 0 in the words.
        const int words[5] = {PackHalves(k.loadCounter, 1), 0, 1, PackHalves(2, 3), k.memberBlock};
        EXPECT_EQ(draw([&](PrintItemContext& c) {
                      PaintItemContent(c,
                                       BuildItemContent(g_CurrentCheck,
                                                        ReportItemCode(ReportItem::LiveMomentShearHeading),
                                                        &c.document, words, UnitNotation::Screen),
                                       g_CurrentCheck);
                  }),
                  k.lines);
        // The title belongs to the first load case of the first member block only, so either
        // counter being nonzero suppresses it.
        EXPECT_EQ(hasText("（４）活荷重による最大せん断力"), k.loadCounter == 0 && k.memberBlock == 0);
    }
}

TEST_F(BeamCheckPrintTest, SummaryArbitraryRowSplitsTheTotal) {
    g_FreeLoads[0].count = 1;
    g_FreeLoads[0].impact = 0.3;
    // The total includes the impact, so the row divides it by 1 + i: 1.3 / 1.3 = 1.000 for the
    // load and 1.000 * 0.3 = 0.300 for the impact.
    g_FloorResults[0].freeLoadBlocks[0].governingEffect = 1.3;
    const int lines = draw([](PrintItemContext& c) { item(c, ReportItem::LiveSummary, 0, 0); });
    EXPECT_EQ(lines, 0 + 7 + 2);
    // Looks for the figure inside a run, because number cells may carry padding that an exact
    // comparison would have to repeat.
    const auto has = [this](const char* v) {
        const auto texts = TextsOf(bench.dc);
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(v) != std::string::npos; });
    };
    EXPECT_TRUE(hasText("任意荷重"));
    EXPECT_TRUE(has("1.000"));
    EXPECT_TRUE(has("0.300"));
    EXPECT_TRUE(hasText("0.30"));

    // An impact coefficient of -1 leaves nothing to divide by.
    g_FreeLoads[0].impact = -1.0;
    EXPECT_EQ(draw([](PrintItemContext& c) { item(c, ReportItem::LiveSummary, 0, 0); }), 9);
    // With 1 + i = 0 the load part is shown as 0.000 and the whole total of 1.300 goes to the
    // impact part, so the two still add up.
    EXPECT_TRUE(has("0.000"));
    EXPECT_TRUE(has("1.300"));
    EXPECT_TRUE(hasText("-1.00"));
}

TEST_F(BeamCheckPrintTest, PileSummaryIsTheEffectTwoForm) {
    g_CurrentCheck = 3;
    g_UnitSystem = 1;
    g_LiveLoadSettings[3].enabled[0][0] = 1;
    g_PileReactionResults.cases[0][0].liveReaction = 12.5;
    const int listed = PackHalves(6, 3);   // section 6, subsection 3, as the page list stores item 311
    // The subsection moves from the high half to the low half, where this item reads its number,
    // and 0x20000 puts effect 2 in the high half. Shifting as unsigned brings in zeros whatever
    // the sign of the packed word. The 3 then prints as "（４）".
    const int numbering = static_cast<int>((static_cast<unsigned>(listed) >> 16) | 0x20000u);
    const int lines = draw([&](PrintItemContext& c) { item(c, ReportItem::LiveSummary, numbering, 0); });
    EXPECT_EQ(lines, 1 + 6 + 2);
    EXPECT_TRUE(hasText("（４）計算結果一覧"));
    EXPECT_TRUE(hasText("：活荷重による中間杭の最大反力（kN）"));
    // The symbol and its subscript are drawn as separate runs, so each is looked for alone.
    EXPECT_TRUE(hasText("R"));
    EXPECT_TRUE(hasText("l"));
    const auto texts = TextsOf(bench.dc);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.find("12.50") != std::string::npos; }));

    // A member or effect word past its record reads the last one it has:
    // here the only member, with its heading.
    EXPECT_EQ(draw([](PrintItemContext& c) { item(c, ReportItem::LiveSummary, PackHalves(0, 9), PackHalves(0, 99)); }),
              2 + 6 + 1);
    EXPECT_TRUE(hasText("（１）計算結果一覧"));
}

// ---------------------------------------------------------------------------
// Every item at its counted height, on both examples and variants of them

struct Variant {
    // The change is applied after the calculation, so the results stay those of the saved example
    // and only counting and printing see the new records. The function is called without a null
    // test.
    const char* name;
    std::function<void()> apply;
};

class BeamCheckPrintHeights : public ::testing::TestWithParam<const char*> {
protected:
    // This suite writes the check states itself, so they are cleared here beside the design
    // records. It also runs when an ASSERT has left the test early.
    void TearDown() override {
        for (int& state : g_CheckState)
            state = 0;
        g_CurrentCheck = 0;
        ProjectDocument::ResetDesignData();
    }
};

// Codes such as 107 or 113 are held to their height when they are printed, although the list at
// the end of the test does not require them.
bool ourCode(int code) { return code == 20 || code == 99 || (code >= 100 && code <= 122); }

TEST_P(BeamCheckPrintHeights, EveryItemEqualsItsCounter) {
    const Variant variants[] = {
        {"as saved", [] {}},
        {"no misc loads",
         [] {
             // Only the floor system and the main girder, checks 0 and 1, are printed here, so the
             // variants change just those two.
             for (int c = 0; c < 2; ++c)
                 for (auto& m : g_CheckDeadLoads[c].misc)
                     m.intensity = 0.0;
         }},
        {"misc loads",
         [] {
             for (int c = 0; c < 2; ++c) {
                 // The count is set with the intensities 0.1, 0.2 and 0.3, so all three rows are
                 // in use whatever number the example had saved.
                 g_CheckDeadLoads[c].miscCount = 3;
                 for (int i = 0; i < 3; ++i)
                     g_CheckDeadLoads[c].misc[i].intensity = 0.1 * (i + 1);
             }
         }},
        {"selector 5 off", [] { g_CalcConditions.autoAllowableStress = 0; }},
        {"selector 5 on", [] { g_CalcConditions.autoAllowableStress = 1; }},
        {"one member", [] { g_CheckMemberCount[0] = g_CheckMemberCount[1] = 1; }},
        {"five members", [] { g_CheckMemberCount[0] = g_CheckMemberCount[1] = 5; }},
        {"no arbitrary loads", [] { g_FreeLoads[0].count = g_FreeLoads[1].count = 0; }},
        {"three arbitrary loads",
         [] {
             for (int c = 0; c < 2; ++c) {
                 // The three loads take the types 0, 1 and 2, so each check lists several kinds of
                 // row.
                 g_FreeLoads[c].count = 3;
                 for (int i = 0; i < 3; ++i)
                     g_FreeLoads[c].type[i] = i;
             }
         }},
    };
    // Every variant changes the example after its calculation: the project
    // is read and calculated once.
    KeptProjectLoad example(std::string(HALVANE_SOURCE_DIR) + "/examples/" + GetParam());
    keptcalc::KeptCheckCalculations calculations;
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        auto doc = std::make_unique<ProjectDocument>();
        ASSERT_EQ(example.load(*doc), LoadStatus::Ok);
        // Messages of the calculation are dropped, as this test judges heights and not results.
        calculations.calculateEveryCheck([](int, const std::string&) {});
        v.apply();
        doc->m_viewerOutput = 1;
        for (int check = 0; check < kDesignCheckCount; ++check)
            doc->m_outputInclude[check] = check <= 1 ? 1 : 0;
        doc->m_outputInputData = 0;
        doc->m_outputSummary = 0;
        // Overwrites whatever states the calculation left, so both checks enter the page list in
        // the same state in each variant.
        g_CheckState[0] = g_CheckState[1] = 2;

        ReportOutput report(*doc);
        ASSERT_GT(report.BuildPageList(), 0);
        PrintItemTable table;
        int ours = 0;
        // The second dimension covers the codes 0 to 122, the highest that ourCode lets through;
        // the bounds are tested again before each write.
        bool listed[2][123] = {};
        for (const PrintHeightFinding& f : CheckPrintedHeights(report, table)) {
            if (!ourCode(f.code))
                continue;
            ++ours;
            const int check = doc->m_reportItems[f.entry].check;
            if (check >= 0 && check <= 1 && f.code <= 122)
                listed[check][f.code] = true;
            EXPECT_FALSE(f.fault()) << "item " << f.code << " of check " << check << ": counted " << f.countedLines
                                    << " + " << f.countedBlank << ", advanced " << f.advancedLines
                                    << (f.drawsBelow ? ", draws below" : "");
        }
        // A nearly empty page list would let the height loop pass with little to compare, so a
        // minimum number of entries is required.
        EXPECT_GT(ours, 20);
        // The comparison works both ways: the listed codes must be present for both checks, and
        // item 122 must be absent where the floor is a deck plate.
        for (int check = 0; check <= 1; ++check)
            for (int code : {99, 100, 101, 102, 103, 104, 105, 106, 108, 109, 110, 114, 115, 116, 120, 121, 122})
                // Deck plates are not checked for deflection: no item 122.
                EXPECT_EQ(listed[check][code], code != 122 || !DeckPlateFloor(check))
                    << "item " << code << " of check " << check;
    }
}

// Each project becomes a test of its own, so a fatal failure in one does not keep the other from
// running.
INSTANTIATE_TEST_SUITE_P(Examples, BeamCheckPrintHeights, ::testing::Values("deck-conventional.pzm", "jetty-si.pzs"));

} // namespace
