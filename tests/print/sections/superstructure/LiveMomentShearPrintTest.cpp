// Items 21 and 23 on the printed page, drawn from their content: heights as
// counted, the load tables, legends and closing sums.

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"
#include "tests/support/PrintHarness.h"
#include "print/sections/PrintItemTable.h"
#include "content/counts/LineCounters.h"
#include "content/counts/RecordResultCounts.h"
#include "content/sections/ListingKinds.h"
#include "content/ReportFormats.h"
#include "report/document/ReportOutput.h"
#include "tools/support/ReportRoad.h"

#include "ItemPrintBench.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Item 21 as the printed report draws it: from its content.
void floorCaseItem(PrintItemContext& c, const int* words) {
    EXPECT_TRUE(
        PrintItemTable().Dispatch(c, ListedEntry(ReportItemCode(ReportItem::LiveMomentShear), words, g_CurrentCheck)));
}

// Item 23 through its content builder.
void girderMomentShear(PrintItemContext& c, const int* words) {
    const int code = ReportItemCode(ReportItem::MainGirderLiveMomentShear);
    PrintItemTable().Dispatch(c, ListedEntry(code, words, g_CurrentCheck));
}

class LiveMomentShearPrintTest : public ItemPrintBench {
protected:
    std::string lineText(int line) const { return lines()[line]; }
};

// Words of a live-load entry: counter / effect, blank / extra, member /
// direction, kind / subsection, member counter.
std::vector<int> liveWords(int kind, int direction, int effect, int counter = 1, int member = 0) {
    const int extra = kind == 3 || kind == 14 || kind == 15 ? 1 : 0;
    return {PackHalves(counter, effect), PackHalves(0, extra), PackHalves(member, direction), PackHalves(kind, 0), 1};
}

SFloorCaseRecord& floorCase(int effect, int direction, int kind, int member = 0) {
    return g_FloorResults[effect].caseRecords[direction][listing_kind::recordOf(kind)][member];
}

SGirderCaseRecord& girderCase(int effect, int direction, int kind, int member = 0) {
    return g_GirderResults.effect[effect].caseRecords[direction][listing_kind::recordOf(kind)][member];
}

// Every kind, direction and load model prints the height its counter gives,
// with one table and a result line; with row counts past the record or
// below zero, the table holds the rows the record can hold.
TEST_F(LiveMomentShearPrintTest, EveryKindDirectionAndModelPrintsItsCountedHeight) {
    const RecordResultCounts results;
    const LineCounters counters(g_CurrentCheck, doc.get(), &results);
    for (int rowCount : {2, 25, -1}) {
        for (int wheels = 0; wheels <= 1; ++wheels) {
            for (int tracks = 0; tracks <= 1; ++tracks) {
                g_CalcConditions.tLoadWheelMode = wheels;
                g_CalcConditions.crawlerLoadMode = tracks;
                for (int kind = 1; kind <= 15; ++kind) {
                    for (int d = 0; d <= (kind >= 10 ? 0 : 1); ++d) {
                        // The floor system folds each A and B L load into one entry.
                        const bool floorLists = kind != 13 && kind != 15;
                        for (int effect = 0; effect <= 1; ++effect) {
                            SCOPED_TRACE(testing::Message() << "kind " << kind << " direction " << d << " effect "
                                                            << effect << " wheels " << wheels << " tracks " << tracks
                                                            << " rows " << rowCount);
                            floorCase(effect, d, kind).loadCount[0] = rowCount;
                            floorCase(effect, d, kind).loadCount[1] = rowCount;
                            girderCase(effect, d, kind).alongCount[0] = rowCount;
                            girderCase(effect, d, kind).alongCount[1] = rowCount;
                            const int expectedRows = std::clamp(rowCount, 0, 20);

                            g_CurrentCheck = 0;
                            // H-steel floor beams and deck plates.
                            for (int steel : {1, 0}) {
                                if (!floorLists)
                                    break;
                                g_CalcConditions.floorDeckSteel = steel;
                                EXPECT_EQ(draw(floorCaseItem, liveWords(kind, d, effect)),
                                          counters.CountLiveMomentShearLines(0, kind, d, effect, 1, 1))
                                    << (steel == 0 ? "deck plates" : "H-steel");
                                EXPECT_EQ(countText("Σ"), 1);
                                EXPECT_EQ(countText(FormatPlain("%2d", expectedRows)),
                                          expectedRows > 0 ? 1 : 0);
                                EXPECT_EQ(countText("主桁直角方向"), 1);
                            }
                            g_CalcConditions.floorDeckSteel = 1;

                            g_CurrentCheck = 1;
                            EXPECT_EQ(draw(girderMomentShear, liveWords(kind, d, effect)),
                                      counters.CountMainGirderLiveMomentShearLines(0, kind, d, effect, 1));
                            EXPECT_EQ(countText("Σ"), 1);
                            EXPECT_EQ(countText(FormatPlain("%2d", expectedRows + 1)), 0);
                            EXPECT_EQ(countText("主桁方向"), 1);
                        }
                    }
                }
            }
        }
    }
}

// A deck plate's case shows the force per plate, the share a one H-beam
// of the plate takes and their product, and sums to the case value the
// summary shows, not to the plate's force; the legend names the plate.
TEST_F(LiveMomentShearPrintTest, DeckPlateCaseSharesTheLoad) {
    g_CalcConditions.floorDeckSteel = 0;
    g_CalcConditions.tLoadWheelMode = 1;
    g_LiveLoadSettings[0].loadShare[0][0] = 0.4;
    SFloorCaseRecord& r = floorCase(0, 0, 1);
    r.loadCount[0] = 2;
    r.rows[0][7] = 0.599;
    r.rows[1][7] = 3.267;
    r.effect = 3.865;
    g_FloorResults[0].caseMaxima[0][0][0].live = 1.546;

    draw(floorCaseItem, liveWords(1, 0, 0));
    EXPECT_EQ(countText("  0.400"), 2) << "the share on each row";
    EXPECT_TRUE(hasText("  0.240"));   // 0.599 × 0.4
    EXPECT_TRUE(hasText("  1.307"));
    EXPECT_TRUE(hasText("  1.546"));   // Σ: the case value
    EXPECT_FALSE(hasText("  3.865"));
    EXPECT_NE(lineOf("：荷重分担率"), -1);
    EXPECT_NE(lineOf("覆工板１枚当たりの荷重強度"), -1);
    EXPECT_EQ(lineOf("材料１本当たり"), -1);
    EXPECT_NE(lineOf("･a"), -1);   // M_l ＝ M_l1･a
}

TEST_F(LiveMomentShearPrintTest, LLoadPrintsAsTwoEntriesAndSumsItsParts) {
    SFloorCaseRecord& r = floorCase(0, 0, 10);
    r.loadCount[0] = 1;
    r.loadCount[1] = 1;
    r.rows[0][4] = 1.25;    // line-load contribution
    r.rows[0][11] = 2.5;    // uniform-load contribution
    r.effect = 3.75;
    r.effectPart[0] = 1.25;
    r.effectPart[1] = 2.5;

    draw(floorCaseItem, liveWords(10, 0, 0, 0));
    EXPECT_NE(lineOf("Ｌ荷重が載荷する場合"), -1);
    EXPECT_TRUE(hasText("線荷重pによる曲げモーメント"));
    EXPECT_NE(lineOf("l1"), -1);
    EXPECT_EQ(countText("  1.250"), 2);   // the row and Σ = M_l1
    EXPECT_EQ(lineOf("M_l1"), -1);        // mark-up, never printed raw
    EXPECT_FALSE(hasText("最大曲げモーメント"));

    draw(floorCaseItem, liveWords(11, 0, 0, 1));
    EXPECT_EQ(lineOf("載荷する場合"), -1);   // the second part has no caption
    EXPECT_TRUE(hasText("等分布荷重qによる曲げモーメント"));
    EXPECT_EQ(countText("  2.500"), 2);   // the row and Σ = M_l2
    const int title = lineOf("最大曲げモーメント", true);
    ASSERT_NE(title, -1);
    EXPECT_EQ(lineText(title + 2), "Ml＝ Ml1＋Ml2");
    // The value lines keep the symbol column's blank.
    EXPECT_EQ(lineText(title + 3), " ＝ 1.250＋2.500");
    EXPECT_EQ(lineText(title + 4), " ＝   3.750 tf･m");
}

TEST_F(LiveMomentShearPrintTest, BTLoadShowsTheSumBeforeItsFactorThenTheProduct) {
    g_CalcConditions.tLoadWheelMode = 0;
    g_TLoads[2].increaseFactor[0][1] = 1.2;
    SFloorCaseRecord& r = floorCase(1, 1, 3);
    r.loadCount[0] = 1;
    r.rows[0][2] = 2.0;
    r.effect = 2.4;
    r.effectPart[0] = 2.0;

    draw(floorCaseItem, liveWords(3, 1, 1));
    EXPECT_EQ(countText("  2.000"), 2);   // the row and Σ before the factor
    const int symbol = lineOf("ΣS");
    ASSERT_NE(symbol, -1);
    EXPECT_EQ(lineText(symbol), "Sl＝ ΣSli･k");
    EXPECT_EQ(lineText(symbol + 1), " ＝ 2.000×1.200");
    EXPECT_EQ(lineText(symbol + 2), " ＝   2.400 tf");
    EXPECT_EQ(lineText(symbol + 4), "k：断面力に掛ける割増し係数");

    // Along the main girder the same block reads the check's own factor.
    g_CurrentCheck = 1;
    g_TLoads[2].increaseFactor[1][0] = 1.5;
    SGirderCaseRecord& g = girderCase(0, 0, 3);
    g.effect = 3.0;
    g.effectPart1 = 2.0;
    draw(girderMomentShear, liveWords(3, 0, 0));
    EXPECT_NE(lineOf("＝ 2.000×1.500"), -1);
    EXPECT_NE(lineOf("＝   3.000 tf･m"), -1);
}

TEST_F(LiveMomentShearPrintTest, WidthBNamesTheOutriggerOnlyForTheWorkingTruckCrane) {
    draw(floorCaseItem, liveWords(9, 0, 0));
    EXPECT_TRUE(hasText("：アウトリガー接地幅（m）"));
    EXPECT_FALSE(hasText("：車輪接地幅（m）"));
    draw(floorCaseItem, liveWords(8, 0, 0));
    EXPECT_TRUE(hasText("：車輪接地幅（m）"));
    // Kind 1 takes the distributed-wheel table whatever the wheel mode.
    g_CalcConditions.tLoadWheelMode = 0;
    draw(floorCaseItem, liveWords(1, 0, 0));
    EXPECT_TRUE(hasText("荷重載荷区間"));
    draw(floorCaseItem, liveWords(2, 0, 0));
    EXPECT_FALSE(hasText("荷重載荷区間"));
}

TEST_F(LiveMomentShearPrintTest, LLoadsAlongTheGirderCloseWithTheSumExceptTheAStandard) {
    g_CurrentCheck = 1;
    for (int kind : {11, 13, 15}) {
        SCOPED_TRACE(kind);
        draw(girderMomentShear, liveWords(kind, 0, 0));
        EXPECT_EQ(hasText("最大曲げモーメント"), kind != 13);
    }
}

// A case record outside the arrays (a damaged page list) prints no table;
// along the main girder only the heading "ｂ）", as the viewer writes it.
TEST_F(LiveMomentShearPrintTest, WordsOutsideTheRecordsReadNothing) {
    for (const auto& w : {liveWords(0, 0, 0), liveWords(16, 0, 0), liveWords(1, 2, 0), liveWords(1, 0, 2),
                          liveWords(1, 0, 0, 1, 5)}) {
        draw(floorCaseItem, w);
        EXPECT_EQ(countText("Σ"), 0);
        g_CurrentCheck = 1;
        EXPECT_EQ(draw(girderMomentShear, w), 1);
        EXPECT_EQ(countText("Σ"), 0);
        g_CurrentCheck = 0;
    }
}

// ---------------------------------------------------------------------------
// Items 21 and 23 at their counted heights on both examples

struct Variant {
    const char* name;
    std::function<void()> apply;
};

class LiveMomentShearPrintHeights : public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override {
        for (int& state : g_CheckState)
            state = 0;
        g_CurrentCheck = 0;
        ProjectDocument::ResetDesignData();
    }
};

void enableEveryKind() {
    for (int c = 0; c < 2; ++c)
        for (int d = 0; d < kLoadingDirectionCount; ++d)
            for (int k = 0; k < kLiveLoadKindCount; ++k)
                g_LiveLoadSettings[c].enabled[d][k] = d == 0 || k < 9 ? 1 : 0;
}

TEST_P(LiveMomentShearPrintHeights, EveryEntryEqualsItsCounter) {
    std::vector<Variant> variants = {{"as saved", [] {}}};
    for (int wheels = 0; wheels <= 1; ++wheels)
        for (int tracks = 0; tracks <= 1; ++tracks)
            variants.push_back({"every kind", [wheels, tracks] {
                                    enableEveryKind();
                                    g_CalcConditions.tLoadWheelMode = wheels;
                                    g_CalcConditions.crawlerLoadMode = tracks;
                                }});
    variants.push_back({"two members", [] {
                            enableEveryKind();
                            for (int c = 0; c < 2; ++c) {
                                g_CheckMemberCount[c] = 2;
                                g_CheckMembers[c][1] = g_CheckMembers[c][0];
                            }
                        }});
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        const std::vector<int> seen = CheckHeightsOnExample(GetParam(), v.apply, [](PrintItemTable&) {});
        for (int code : {21, 23})
            EXPECT_NE(std::count(seen.begin(), seen.end(), code), 0) << "item " << code;
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, LiveMomentShearPrintHeights,
                         ::testing::Values("deck-conventional.pzm", "jetty-si.pzs"));

} // namespace
