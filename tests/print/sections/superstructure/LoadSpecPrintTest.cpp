/*
 * Prints the load-specification items one at a time and compares the lines each one advances with
 * the lines the page list counts for it, then looks for texts that prove the expected branch was
 * drawn. A test fills the global design records, draw dispatches one item through PrintItemTable
 * onto the bench's device, and has, shows and joined read that device back. The records are
 * process-wide, so the fixture resets them around each test. Both drawing and counting depend on
 * the current check, which therefore has to be set before either. The last test works on whole
 * example projects instead: it calculates them, builds the page list and compares the heights of
 * its entries.
 */
#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/UnitSystem.h"
#include "engine/superstructure/EngineFramework.h"
#include "print/render/PrintPage.h"
#include "tests/support/PrintHarness.h"
#include "print/sections/PrintItemTable.h"
#include "content/counts/LineCounters.h"
#include "report/document/ReportOutput.h"
#include "tools/support/ReportRoad.h"

#include "../../render/RenderTestSupport.h"
#include "tests/support/RecordedCalls.h"
#include "tests/support/LoadProject.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

class LoadSpecPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        // Cleared here besides the reset, so that a test starts from zero cases whatever ran
        // before it.
        std::memset(g_TLoadCases, 0, sizeof g_TLoadCases);
        g_UnitSystem = 0;
    }
    void TearDown() override {
        ProjectDocument::ResetDesignData();
        g_UnitSystem = 0;
    }
    // Draws one item from its content from y = 0 and returns the lines it
    // advanced.
    int draw(ReportItem item, int flags = 0, int word1 = 0) {
        // The device holds the texts of the latest draw only, so has, shows and joined answer for
        // that one item. Any check on a text must come before the next draw.
        bench.dc.Clear();
        y = 0;
        PrintItemContext c{bench.dc, bench.page, 100, 200, 300, &y, *doc};
        // Word 0 selects a variant of the item (the crawler tests pass their state there) and word
        // 1 holds the flags; the tests leave the other three at zero.
        const int words[5] = {word1, flags, 0, 0, 0};
        EXPECT_TRUE(PrintItemTable().Dispatch(c, ListedEntry(ReportItemCode(item), words, g_CurrentCheck)));
        return y / bench.page.LineHeight();
    }
    // Matches a whole drawn text, padding blanks included, which is why expectations such as "
    // 7.000 tf" carry their leading blanks.
    bool has(const std::string& t) const {
        const auto all = TextsOf(bench.dc);
        return std::find(all.begin(), all.end(), t) != all.end();
    }
    // A text drawn that holds t (formula lines keep their alignment blanks).
    bool shows(const std::string& t) const {
        const auto all = TextsOf(bench.dc);
        return std::any_of(all.begin(), all.end(), [&](const std::string& s) { return s.find(t) != std::string::npos; });
    }
    // The bar after each text keeps the borders between separately drawn runs visible, so a
    // superscript drawn by itself can be found as "|2|".
    std::string joined() const {
        std::string out;
        for (const auto& t : TextsOf(bench.dc))
            out += t + "|";
        return out;
    }

    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
    RenderBench bench;
    int y = 0;
};

TEST_F(LoadSpecPrintTest, OldTLoadRowsFollowTheVehiclesAndTheWeightPattern) {
    // Built once for the floor system; the lambda below asks for the counters of whichever check
    // is current, so changing g_CurrentCheck moves the drawing and the count together.
    const LineCounters all(kCheckFloorSystem, doc.get(), nullptr);
    // The counters for the check current when they count.
    const auto counters = [&all] { return all.ForCheck(g_CurrentCheck); };
    g_TLoads[0].loadData[0] = 20;
    g_TLoads[0].loadData[1] = 20;
    g_TLoads[0].loadData[2] = 7;   // W_1 = W_2 ≠ W_3
    g_CalcConditions.oldTLoadVehicles = 3;
    for (int check : {0, 1}) {
        g_CurrentCheck = check;
        EXPECT_EQ(draw(ReportItem::TLoadSpec), counters().CountTLoadSpecLines());
    }
    // Two rows numbered 1 and 2 with the weights of patterns 0 and 2.
    EXPECT_TRUE(has(" 20.000 tf")) << joined();
    EXPECT_TRUE(has("  7.000 tf"));
    EXPECT_TRUE(has("2"));
    // One vehicle: one unnumbered row.
    g_CalcConditions.oldTLoadVehicles = 1;
    EXPECT_EQ(draw(ReportItem::TLoadSpec), counters().CountTLoadSpecLines());
    EXPECT_TRUE(has("W"));
    // The weight 7 is still stored in the third pattern, so its absence shows that the row was
    // dropped and not that the data was missing.
    EXPECT_FALSE(has("  7.000 tf"));
}

TEST_F(LoadSpecPrintTest, AbSheetsShowThePlanOnlyForDistributedWheelsOnTheFloorSystem) {
    const LineCounters all(kCheckFloorSystem, doc.get(), nullptr);
    // The counters for the check current when they count.
    const auto counters = [&all] { return all.ForCheck(g_CurrentCheck); };
    for (int vehicles : {1, 2, 3}) {
        for (int wheels : {0, 1}) {
            for (int check : {0, 2}) {
                SCOPED_TRACE(testing::Message() << vehicles << " " << wheels << " " << check);
                g_CalcConditions.tLoadVehicles = vehicles;
                g_CalcConditions.tLoadWheelMode = wheels;
                g_CurrentCheck = check;
                // The flag word has 1 in its high half, and the counter is given the same 1 as its
                // argument.
                EXPECT_EQ(draw(ReportItem::TLoadSpecAB, 1 << 16), counters().CountTLoadSpecABLines(1));
                // Of the twelve combinations three show the plan: check 0 with wheel mode 1, for
                // one, two and three vehicles alike.
                EXPECT_EQ(has("平面図"), check == 0 && wheels == 1);
            }
        }
    }
}

TEST_F(LoadSpecPrintTest, LLoadValuesPrintAsStored) {
    const LineCounters all(kCheckFloorSystem, doc.get(), nullptr);
    // The counters for the check current when they count.
    const auto counters = [&all] { return all.ForCheck(g_CurrentCheck); };
    g_LLoads[0].p1Bending = 5000;
    g_LLoads[0].p1Shear = 350;
    // Flag 1 brings one line that the counter leaves out, hence the + 1; the same holds for the
    // truck crane and crawler items below.
    EXPECT_EQ(draw(ReportItem::LLoadSpec, 1), counters().CountLLoadSpecLines() + 1);
    EXPECT_TRUE(has("5000.00 kgf/m")) << joined();
    // Changing the unit system must not rescale what is stored: 10 goes in and 10.00 comes out.
    g_UnitSystem = 1;
    g_LLoads[2].p1Bending = 10;
    EXPECT_EQ(draw(ReportItem::LLoadSpecAB, 1 << 16), counters().CountLLoadSpecABLines());
    EXPECT_TRUE(has("10.00"));
    EXPECT_TRUE(has("Ｌ荷重（Ｂ活荷重）諸元"));
}

TEST_F(LoadSpecPrintTest, TruckCraneSheetsFitTheirCountsForOneToSixAxles) {
    const LineCounters all(kCheckFloorSystem, doc.get(), nullptr);
    // The counters for the check current when they count.
    const auto counters = [&all] { return all.ForCheck(g_CurrentCheck); };
    g_CurrentCheck = 0;
    for (int axles : {1, 6, 9, -2}) {   // stored counts beyond 1-6 are bounded
        SCOPED_TRACE(axles);
        // The drawing and the counter both read this stored count and must bound it alike. A bound
        // on one side only would show up as a height difference for 9 or -2.
        g_TruckCrane.axleCount = axles;
        EXPECT_EQ(draw(ReportItem::TruckCraneRunSpec), counters().CountTruckCraneRunSpecLines());
        EXPECT_EQ(draw(ReportItem::TruckCraneWheelSpec, 1), counters().CountTruckCraneWheelSpecLines() + 1);
        EXPECT_FALSE(has("トラッククレーン走行時諸元"));   // item 10 follows item 9 untitled
    }
    // Drawn while the axle count is still -2 from the last pass of the loop.
    EXPECT_EQ(draw(ReportItem::TruckCraneWorkSpec), counters().CountTruckCraneWorkSpecLines());
    EXPECT_TRUE(has("トラッククレーン作業時諸元"));
}

// The side view and the plan dimension every axle spacing, as the viewer's
// figures do.
TEST_F(LoadSpecPrintTest, TruckCraneFiguresDimensionEverySpacing) {
    g_CurrentCheck = 0;
    // Three axles have two spacings, so 3.6 and 1.35 must both appear, printed with three
    // decimals, in the side view and in the plan.
    g_TruckCrane.axleCount = 3;
    g_TruckCrane.axleSpacing[0] = 3.6;
    g_TruckCrane.axleSpacing[1] = 1.35;
    for (ReportItem item : {ReportItem::TruckCraneRunSpec, ReportItem::TruckCraneWheelSpec}) {
        SCOPED_TRACE(ReportItemCode(item));
        draw(item);
        EXPECT_TRUE(has("3.600")) << joined();
        EXPECT_TRUE(has("1.350"));
    }
}

TEST_F(LoadSpecPrintTest, CrawlerSheetsFitTheirCountsInEveryStateAndMode) {
    const LineCounters all(kCheckFloorSystem, doc.get(), nullptr);
    // The counters for the check current when they count.
    const auto counters = [&all] { return all.ForCheck(g_CurrentCheck); };
    g_CurrentCheck = 1;
    g_CrawlerCrane.sideShare = 70;
    g_CrawlerCrane.obliqueShare = 65;
    // Row 1 belongs to the check made current above. In state 1 entry 3 comes back as the factor
    // and entry 2 as the constant of 1.500×(4.200－z).
    g_CrawlerLoadCases[1][3] = 1.5;
    g_CrawlerLoadCases[1][2] = 4.2;
    for (int mode : {0, 1}) {
        for (int state = 0; state < 4; ++state) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " state " << state);
            g_CalcConditions.crawlerLoadMode = mode;
            EXPECT_EQ(draw(ReportItem::CrawlerCraneSpec, 1, state), counters().CountCrawlerCraneSpecLines(state) + 1);
            EXPECT_EQ(has("吊り荷重"), state != 0);
            EXPECT_EQ(has("クローラシュー幅"), mode == 0);
            // The contact length is stated as three times l' whatever the data.
            EXPECT_EQ(shows("＝ 3.00×l'"), state == 1 || state == 3) << joined();
            // The stored per cent prints as a share.
            if (state == 2) {
                EXPECT_TRUE(has("    0.70")) << joined();
            }
            if (state == 3) {
                EXPECT_TRUE(has("    0.65"));
            }
            if (state == 1) {
                EXPECT_TRUE(shows("＝ 1.500×(4.200－z) tf/m")) << joined();
                // Per area (the superscript 2 follows) or per length.
                EXPECT_EQ(joined().find("(4.200－z) tf/m|2|") != std::string::npos, mode == 0);
            }
        }
    }
}

TEST_F(LoadSpecPrintTest, ExampleSheetsKeepTheirCountedHeights) {
    const PrintItemTable table;
    for (const char* name : {"jetty-si.pzs", "deck-conventional.pzm"}) {
        SCOPED_TRACE(name);
        ProjectDocument::ResetDesignData();
        auto document = std::make_unique<ProjectDocument>();
        ASSERT_EQ(testsupport::LoadProjectFile(*document, std::string(HALVANE_SOURCE_DIR) + "/examples/" + name), LoadStatus::Ok);
        halvane::report_tool::calculateEveryCheck([](int check, const std::string&) { ADD_FAILURE() << check; });
        document->m_viewerOutput = 1;
        // Only checks with a nonzero state after the calculation are put in the output; the input
        // data and the summary are switched off below.
        for (int check = 0; check < kDesignCheckCount; ++check)
            document->m_outputInclude[check] = g_CheckState[check] != 0 ? 1 : 0;
        document->m_outputInputData = 0;
        document->m_outputSummary = 0;
        ReportOutput report(*document);
        report.BuildPageList();
        std::set<int> seen;
        for (const PrintHeightFinding& f : CheckPrintedHeights(report, table)) {
            if (f.code <= ReportItemCode(ReportItem::TruckCraneWorkSpec))   // items on builders print from any table
                seen.insert(f.code);
            // Each finding is tested for a fault, also those whose code is too high to be gathered
            // in seen.
            EXPECT_FALSE(f.fault()) << "item " << f.code << " counted " << f.countedLines << " advanced "
                                    << f.advancedLines << (f.drawsBelow ? " draws below" : "");
        }
        // The jetty lists the crawler crane, the deck the truck crane.
        const bool jetty = std::string(name) == "jetty-si.pzs";
        // Guards against passing on nothing: a list without these items would have no faulty
        // height to report.
        EXPECT_EQ(seen, (jetty ? std::set<int>{2, 4, 5, 11} : std::set<int>{1, 2, 4, 9, 10, 11}));
    }
}

} // namespace
