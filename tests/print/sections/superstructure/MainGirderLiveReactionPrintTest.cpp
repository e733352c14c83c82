// Item 22 on the printed page, through its content builder.

#include "data/CheckState.h"
#include "content/ReportFormats.h"
#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "engine/superstructure/EngineFramework.h"
#include "print/render/PrintPage.h"
#include "print/sections/PrintItemTable.h"
#include "content/counts/LineCounters.h"
#include "content/counts/RecordResultCounts.h"

#include "../../render/RenderTestSupport.h"
#include "tests/support/PrintHarness.h"
#include "tests/support/RecordedCalls.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kTop = 1000;
constexpr int kMainGirder = 1;

class MainGirderLiveReactionPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        g_UnitSystem = 0;
        g_CurrentCheck = kMainGirder;
        g_CheckMemberCount[kMainGirder] = 1;
        g_TruckCrane.axleCount = 1;
    }
    void TearDown() override { ProjectDocument::ResetDesignData(); }

    static SGirderCaseRecord& record(int direction, int kindIndex) {
        return g_GirderResults.effect[0].caseRecords[direction][kindIndex][0];
    }

    // Item 22 of a later load case (no section heading) of member 0, effect
    // 0; returns the lines drawn and checks them against the line counter.
    int item(int kind, int direction) {
        bench.dc.Clear();
        y = kTop;
        PrintItemContext c{bench.dc, bench.page, bench.page.GetColumnX(8), bench.page.GetColumnX(12),
                           bench.page.GetColumnX(16), &y, *doc};
        const int words[5] = {1, 0, direction << 16, kind, 0};
        EXPECT_TRUE(
            PrintItemTable().Dispatch(c, ListedEntry(ReportItemCode(ReportItem::MainGirderLiveReaction), words,
                                                     g_CurrentCheck)));
        const int lines = (y - kTop) / bench.page.LineHeight();
        const RecordResultCounts results;
        const LineCounters counters(g_CurrentCheck, doc.get(), &results);
        EXPECT_EQ(lines, counters.CountMainGirderLiveReactionLines(0, kind, direction, 0, 1, 1))
            << "kind " << kind << " direction " << direction;
        return lines;
    }
    bool hasText(const std::string& t) const {
        const auto all = TextsOf(bench.dc);
        return std::find(all.begin(), all.end(), t) != all.end();
    }
    bool hasTextContaining(const std::string& t) const {
        for (const auto& s : TextsOf(bench.dc))
            if (s.find(t) != std::string::npos)
                return true;
        return false;
    }
    int textsContaining(const std::string& t) const {
        const auto all = TextsOf(bench.dc);
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [&](const std::string& s) { return s.find(t) != std::string::npos; }));
    }
    // Every text in drawing order, for mark-up split into runs.
    std::string joined() const {
        std::string all;
        for (const auto& s : TextsOf(bench.dc))
            all += s;
        return all;
    }

    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
    RenderBench bench;
    int y = kTop;
};

TEST_F(MainGirderLiveReactionPrintTest, UniformPartOfAnLLoadHasNoCaptionAndReadsTheSecondComponent) {
    SGirderCaseRecord& r = record(0, 10);   // A L load
    r.girder[0] = 4;
    r.acrossCount[0] = 1;
    r.acrossCount[1] = 2;
    for (int row = 0; row < 2; ++row) {
        r.across[row][2] = 0.99;               // first component: not shown for p_2
        r.across[row][5] = -0.5 - row;         // range start, printed without sign
        r.across[row][6] = 1.5 + row;
        r.across[row][7] = 0.35;               // intensity
        r.across[row][8] = 1.25;
        r.across[row][9] = 0.75 + row;
    }
    r.girderLoad = 7.0;
    r.girderLoad2 = 3.5;

    item(13, 0);
    EXPECT_TRUE(hasText("ａ）最大主桁反力"));
    EXPECT_FALSE(hasTextContaining("本目の主桁"));
    EXPECT_FALSE(hasTextContaining("載荷する場合"));
    EXPECT_TRUE(hasText(FormatAbsRange(-0.5, 1.5)));
    EXPECT_TRUE(hasText(FormatAbsRange(-1.5, 2.5)));
    EXPECT_TRUE(hasText(FormatAreaLoadValue(0.35, 0)));
    EXPECT_TRUE(hasText(FormatLineLoadValue(3.5, 0)));    // Σ of the second component
    EXPECT_FALSE(hasText(FormatLineLoadValue(7.0, 0)));
    EXPECT_FALSE(hasText(FormatAreaLoadValue(0.99, 0)));

    // The line-load part of the same case names the girder: index 4 is the
    // fifth.
    item(12, 0);
    EXPECT_TRUE(hasText("　　５本目の主桁に対して下図のように載荷したとき最大主桁反力が生じる"));
    EXPECT_TRUE(hasTextContaining("載荷する場合"));
}

TEST_F(MainGirderLiveReactionPrintTest, CraneLiftingAcrossHasTheFlatFigure) {
    // Distributed crawler loads across the girders, no rows: the lifting
    // cases' trapezoid table is as tall as the travelling case's area table,
    // so the difference is the figure alone.
    const int travelling = item(4, 1);
    EXPECT_EQ(item(5, 1), travelling - 5);
    EXPECT_EQ(item(5, 0), travelling);
}

TEST_F(MainGirderLiveReactionPrintTest, OldTLoadAcrossTheGirders) {
    SGirderCaseRecord& r = record(1, 0);
    r.acrossCount[0] = 1;
    r.across[0][0] = 1.0;
    r.across[0][1] = 10.0;
    r.across[0][2] = 0.8;
    r.across[0][3] = 8.0;
    r.girderLoad = 8.0;

    // One or two vehicles: the table and its legend only.
    g_CalcConditions.oldTLoadVehicles = 2;
    const int legendOnly = item(1, 1);
    EXPECT_FALSE(hasTextContaining("P_2"));

    g_CalcConditions.oldTLoadVehicles = 3;
    const double equal[] = {20.0, 20.0, 20.0};
    std::copy(equal, equal + 3, g_TLoads[0].loadData);
    EXPECT_EQ(item(1, 1), legendOnly + 3);
    EXPECT_NE(joined().find("＝ P3 ＝ P1"), std::string::npos) << joined();

    // A zero first weight divides by nothing: the derived reactions are 0.
    const double unequal[] = {0.0, 14.0, 8.0};
    std::copy(unequal, unequal + 3, g_TLoads[0].loadData);
    EXPECT_EQ(item(1, 1), legendOnly + 12);
    EXPECT_TRUE(hasTextContaining(FormatRounded("＝ %7.3lf tf", 8.0)));
    EXPECT_EQ(textsContaining(FormatRounded("＝ %7.3lf tf", 0.0)), 2);
}

TEST_F(MainGirderLiveReactionPrintTest, TruckCraneAxlesFollowTheFirst) {
    SGirderCaseRecord& r = record(0, 7);
    r.girderLoad = 6.0;
    g_TruckCrane.axleCount = 1;
    const int oneAxle = item(8, 0);
    EXPECT_FALSE(hasTextContaining("ΣP"));
    // A crane record without axles prints what one axle prints.
    g_TruckCrane.axleCount = 0;
    EXPECT_EQ(item(8, 0), oneAxle);

    g_TruckCrane.axleCount = 3;
    g_TruckLoadCases[kMainGirder][0] = 4.0;
    g_TruckLoadCases[kMainGirder][1] = 2.0;
    g_TruckLoadCases[kMainGirder][2] = 6.0;
    EXPECT_EQ(item(8, 0), oneAxle + 6);
    EXPECT_TRUE(hasTextContaining(FormatRounded("＝ %7.3lf tf", 3.0)));
    EXPECT_TRUE(hasTextContaining(FormatRounded("＝ %7.3lf tf", 9.0)));

    g_TruckLoadCases[kMainGirder][0] = 0.0;
    item(8, 0);
    EXPECT_EQ(textsContaining(FormatRounded("＝ %7.3lf tf", 0.0)), 2);
}

TEST_F(MainGirderLiveReactionPrintTest, LoadCountsOutsideTheGridAreBounded) {
    SGirderCaseRecord& r = record(0, 8);   // truck crane working: area table
    for (int row = 0; row < kGirderPieceCapacity; ++row)
        r.across[row][3] = 0.5 + row;
    r.acrossCount[0] = -1;
    const int empty = item(9, 0);
    EXPECT_FALSE(hasText(FormatWideMetreValue(0.5, 0)));
    r.acrossCount[0] = 25;
    EXPECT_EQ(item(9, 0), empty + kGirderPieceCapacity);
    EXPECT_TRUE(hasText(FormatWideMetreValue(0.5 + kGirderPieceCapacity - 1, 0)));
}

} // namespace
