/*
 * Draws the report items for the bracing, horizontal tie and bolt checks and compares the recorded
 * texts and line advances with expected verdicts and with the line counters. The tests write
 * results straight into global records, the fixture's drawing helper dispatches one item through
 * the print table, and the recorded texts are then read back from the bench. Because the records
 * and the unit system are globals, they are reset around each test and have to be filled before an
 * item is drawn. The last test takes the long road instead: it loads example projects, calculates
 * them, builds the page list and compares the heights found there.
 */
#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/UnitSystem.h"
#include "print/render/PrintPage.h"
#include "tests/support/PrintHarness.h"
#include "print/sections/PrintItemTable.h"
#include "content/counts/LineCounters.h"
#include "content/sections/BoltContent.h"
#include "content/sections/BracingContent.h"
#include "report/document/ReportOutput.h"
#include "tools/support/ReportRoad.h"

#include "../../render/RenderTestSupport.h"
#include "tests/support/RecordedCalls.h"
#include "tests/support/LoadProject.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

class BracingBoltPrintTest : public ::testing::Test {
protected:
    void SetUp() override { ProjectDocument::ResetDesignData(); }
    void TearDown() override {
        ProjectDocument::ResetDesignData();
        // Some tests finish in unit system 1, so 0 is put back for whichever test runs next.
        units(0);
    }
    // The printed values and the verdicts follow the project's unit system.
    static void units(int system) {
        // The two globals move together, so a test cannot leave them in different systems.
        g_UnitSystem = system;
        g_DataUnitSystem = system;
    }

    // Draws one item from its content from y = 0 and returns the lines it
    // advanced.
    int draw(ReportItem item, int flags = 0) {
        y = 0;
        // The context holds a pointer to the fixture's y, which is how the item's advance gets
        // back here.
        PrintItemContext c{bench.dc, bench.page, 100, 200, 300, &y, *doc};
        // The flags travel in the second word. For the stress items, flag 1 makes the drawing one
        // line taller than its counter says.
        const int words[5] = {0, flags, 0, 0, 0};
        // The entry is drawn for g_CurrentCheck, so members() or the test itself must set that
        // first. An item the table does not dispatch fails the test here.
        EXPECT_TRUE(PrintItemTable().Dispatch(c, ListedEntry(ReportItemCode(item), words, g_CurrentCheck)));
        // Integer division drops a started line: an advance of two and a half line heights reads
        // as 2.
        return y / bench.page.LineHeight();
    }
    // Puts a bar after each recorded text, so a symbol and its subscript drawn as two neighbouring
    // texts can be searched for as "σ|ta".
    std::string joined() const {
        std::string all;
        for (const auto& t : TextsOf(bench.dc))
            all += t + "|";
        return all;
    }
    // Compares whole texts, so leading blanks count: " 420.0" does not match "420.0".
    bool has(const std::string& t) const {
        const auto all = TextsOf(bench.dc);
        return std::find(all.begin(), all.end(), t) != all.end();
    }
    // Makes the check current as well as filling its members, so a draw() that follows uses it.
    // Allowable stresses set by a test must come after this call, which writes 140.
    void members(int check, int count) {
        g_CurrentCheck = check;
        g_CheckMemberCount[check] = count;
        for (int i = 0; i < count; ++i) {
            SMemberSection& m = g_CheckMembers[check][i];
            m.H = m.B = 200;
            m.t1 = 8;
            m.t2 = 12;
            // Agrees with the plates above for an H section without fillets: 2 x 200 x 12 + (200 -
            // 24) x 8 = 6208.
            m.area = 6208;
            m.radiusOfGyration = 86.2;
            g_CheckAllowables[check].allowable[i][0] = 140;
        }
    }

    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
    RenderBench bench;
    int y = 0;
};

// Feeds one value and one limit to both verdicts, so a row shows where their rounding parts. In
// conventional units 150.04 against 150 is 150.0 as a slenderness, which passes, but 150.04 as a
// stress, which does not; in SI both round to 150.0 and pass. A value equal to its limit after
// rounding is OK.
TEST_F(BracingBoltPrintTest, VerdictsRoundByUnitSystemAsTheCheckStateDoes) {
    struct Case {
        int unit;
        double value;
        double limit;
        const char* slender;
        const char* stress;
    };
    const Case cases[] = {
        // A slenderness prints one decimal in both systems, a stress two in
        // conventional units and one in SI: each is judged as printed.
        {0, 150.4, 150, "OUT", "OUT"},   {1, 150.4, 150, "OUT", "OUT"}, {0, 150.04, 150, "OK", "OUT"},
        {1, 150.04, 150, "OK", "OK"},    {0, 140.006, 140, "OK", "OUT"}, {0, 140.004, 140, "OK", "OK"},
        {0, 140.06, 140, "OUT", "OUT"},
        {1, 117.74, 117.7, "OK", "OK"},  {1, 117.76, 117.7, "OUT", "OUT"}, {1, 117.7, 117.7, "OK", "OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        units(c.unit);
        members(kCheckBracing, 1);
        g_BracingData.slenderness[0] = c.value;
        g_BracingData.slendernessLimit = c.limit;
        g_BracingData.memberStress[0] = c.value;
        // Has to follow members(), which would otherwise put 140 back over the limit of the case.
        g_CheckAllowables[kCheckBracing].allowable[0][0] = c.limit;
        EXPECT_STREQ(BraceSlendernessVerdictText(kCheckBracing, 0), c.slender);
        EXPECT_STREQ(BraceStressVerdictText(kCheckBracing, 0), c.stress);
    }
}

// A stress of 0.0 lies below the allowable 140, so a plain comparison would pass the member. The
// OUT must come from the shear force of 5 that has no bolts to carry it; with four bolts and a
// stress of 100 the same member is OK.
TEST_F(BracingBoltPrintTest, LoadedMemberWithoutBoltsReadsOut) {
    g_BoltData.allowableBearingStress = 140;
    g_BoltData.shearForce[0] = 5;
    g_BoltData.boltDiameter[0] = 22;
    g_BoltData.boltCount[0] = 0;
    g_BoltData.bearingStress[0] = 0.0;
    EXPECT_STREQ(BoltBearingVerdictText(0), "OUT");
    g_BoltData.boltCount[0] = 4;
    g_BoltData.bearingStress[0] = 100.0;
    EXPECT_STREQ(BoltBearingVerdictText(0), "OK");
    g_BoltData.shearForce[1] = 0;   // unloaded: judged by its stresses
    g_BoltData.bearingStress[1] = 0.0;
    EXPECT_STREQ(BoltBearingVerdictText(1), "OK");
}

TEST_F(BracingBoltPrintTest, TensionBracingPrintsTensionTextsAndTiesAlwaysCompression) {
    members(kCheckBracing, 1);
    // Kind 0 selects the tension wording and the subscript ta for bracing.
    g_BracingData.memberForceKind = 0;
    draw(ReportItem::BraceForce);
    draw(ReportItem::BraceAxialStress);
    draw(ReportItem::BraceAllowableStress);
    std::string all = joined();
    EXPECT_NE(all.find("引張力とする。"), std::string::npos);
    EXPECT_NE(all.find("σ|ta"), std::string::npos) << all;
    EXPECT_NE(all.find("N|t"), std::string::npos);
    EXPECT_EQ(all.find("σ|ca"), std::string::npos);

    // Texts pile up from draw to draw. Without clearing, the bracing's "σ|ta" would still be found
    // and the tie's check for its absence would fail.
    bench.dc.Clear();
    // The force kind is still 0 from the bracing above, which is what shows that the tie's texts
    // do not follow it.
    members(kCheckHorizontalTie, 1);
    draw(ReportItem::BraceAxialStress);
    all = joined();
    EXPECT_NE(all.find("σ|ca"), std::string::npos) << all;
    EXPECT_EQ(all.find("σ|ta"), std::string::npos);
    // Finding the tie's phrase somewhere in the joined texts is enough; the legend need not be one
    // whole text.
    EXPECT_TRUE(has("：水平つなぎ材に働く軸方向圧縮力（tf）") || all.find("水平つなぎ材に働く") != std::string::npos);
}

TEST_F(BracingBoltPrintTest, EveryItemAdvancesItsCountedLinesForOneAndFiveMembers) {
    // Built before members() fills the records, so the counters have to see the member count as it
    // stands when they are called, first 1 and then 5.
    const LineCounters all(kCheckBracing, doc.get(), nullptr);
    for (int count : {1, 5}) {
        for (int check : {kCheckBracing, kCheckHorizontalTie, kCheckBolt}) {
            const LineCounters counters = all.ForCheck(check);
            for (int kind : {0, 1}) {
                for (int selector : {0, 1}) {
                    SCOPED_TRACE(testing::Message() << count << " members, check " << check << ", kind " << kind
                                                    << ", selector " << selector);
                    members(check, count);
                    g_BracingData.memberForceKind = kind;
                    g_CalcConditions.autoAllowableStress = selector;
                    if (check == kCheckBolt) {
                        EXPECT_EQ(draw(ReportItem::BoltTitle), counters.CountBoltTitleLines());
                        EXPECT_EQ(draw(ReportItem::BoltBearingStress), counters.CountBoltBearingStressLines());
                        // The flag adds one line that the counter leaves out, hence the + 1; the
                        // axial stress below works the same way.
                        EXPECT_EQ(draw(ReportItem::BoltShearStress, 1), counters.CountBoltShearStressLines() + 1);
                        // The bolt check has its own three items, so the brace items below are
                        // skipped for it.
                        continue;
                    }
                    EXPECT_EQ(draw(ReportItem::BraceTitle), counters.CountBraceTitleLines());
                    EXPECT_EQ(draw(ReportItem::BraceMemberSpecs), counters.CountBraceMemberSpecsLines());
                    EXPECT_EQ(draw(ReportItem::BraceAllowableStress), counters.CountBraceAllowableStressLines());
                    EXPECT_EQ(draw(ReportItem::BraceForce), counters.CountBraceForceLines());
                    EXPECT_EQ(draw(ReportItem::BraceAxialStress, 1), counters.CountBraceAxialStressLines() + 1);
                    EXPECT_EQ(draw(ReportItem::BraceSlenderness), counters.CountBraceSlendernessLines());
                }
            }
        }
    }
}

TEST_F(BracingBoltPrintTest, SlendernessTableCarriesTheCoarseLengthAndVerdictPerUnitSystem) {
    members(kCheckBracing, 1);
    // The record keeps 4200 throughout. System 0 prints a tenth of it with one decimal, 420.0, and
    // system 1 prints 4200.
    g_CheckAllowables[kCheckBracing].flangeFixingDistance = 4200;
    // Prints as 150.0 beside the limit 150.0, so the verdict is OK although the stored value is
    // larger.
    g_BracingData.slenderness[0] = 150.04;
    g_BracingData.slendernessLimit = 150;
    units(0);
    draw(ReportItem::BraceSlenderness);
    EXPECT_TRUE(has(" 420.0")) << joined();
    EXPECT_TRUE(has("OK"));
    // Makes sure the texts found below come from the second drawing.
    bench.dc.Clear();
    units(1);
    g_BracingData.slenderness[0] = 150.06;   // prints 150.1 beside 150.0
    draw(ReportItem::BraceSlenderness);
    EXPECT_TRUE(has(" 4200"));
    EXPECT_TRUE(has("OUT"));
}

TEST_F(BracingBoltPrintTest, BoltTitleIsFullWidth) {
    // This test does not call members(), so the check that draw() passes on is set by hand.
    g_CurrentCheck = kCheckBolt;
    doc->m_viewerOutput = 0;
    draw(ReportItem::BoltTitle);
    EXPECT_TRUE(has("ボルトの設計"));
}

// Both examples, calculated and paged as the printed report pages them: every
// entry built as content, the bracing, tie and bolt entries among them,
// draws within the height its counter gave it.
TEST_F(BracingBoltPrintTest, ExampleChaptersKeepTheirCountedHeights) {
    const PrintItemTable table;
    for (const char* name : {"jetty-si.pzs", "deck-conventional.pzm"}) {
        SCOPED_TRACE(name);
        // The second example must not start with records left by the first.
        ProjectDocument::ResetDesignData();
        auto document = std::make_unique<ProjectDocument>();
        ASSERT_EQ(testsupport::LoadProjectFile(*document, std::string(HALVANE_SOURCE_DIR) + "/examples/" + name), LoadStatus::Ok);
        // The callback turns each check reported to it into a test failure that shows the check's
        // number.
        halvane::report_tool::calculateEveryCheck([](int check, const std::string&) { ADD_FAILURE() << check; });
        document->m_viewerOutput = 1;
        // Reads the states left by the calculation, so it must come after it: a check with state 0
        // is left out of the report.
        for (int check = 0; check < kDesignCheckCount; ++check)
            document->m_outputInclude[check] = g_CheckState[check] != 0 ? 1 : 0;
        // Input data and summary are switched off. These choices are made before the report is
        // built from the document.
        document->m_outputInputData = 0;
        document->m_outputSummary = 0;
        ReportOutput report(*document);
        report.BuildPageList();
        // Made anew for each example, so both must bring up the whole list of chapters by
        // themselves.
        std::set<int> seen;
        // Every item built as content is drawn; the bracing, tie and bolt
        // items must be among them.
        for (const PrintHeightFinding& f : CheckPrintedHeights(report, table)) {
            // Codes below 703 are not collected, but their heights are still checked below.
            if (f.code >= 703)
                seen.insert(f.code);
            EXPECT_FALSE(f.fault()) << "item " << f.code << " counted " << f.countedLines << " advanced "
                                    << f.advancedLines;
        }
        // Other chapters built as content are held here too.
        const std::set<int> chapters{703, 800, 801, 802, 803, 804, 900, 901, 902};
        // std::includes needs sorted ranges, which std::set provides. Further codes in seen do no
        // harm; a missing chapter fails, since its heights would otherwise go unchecked unnoticed.
        EXPECT_TRUE(std::includes(seen.begin(), seen.end(), chapters.begin(), chapters.end()));
    }
}

} // namespace
