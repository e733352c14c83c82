/*
 * Checks the printed free-load items of the floor and the main girder, numbered 90 to 92, for
 * their texts and for heights equal to their line counters. The first tests fill the global result
 * records by hand, pack an entry's address into words and draw that single entry by building its
 * content and painting it. The parameterised tests at the end run whole example projects with
 * several sets of loads. Both kinds depend on global records, so the current check, the member
 * counts and the loads must be in place before anything is drawn or counted.
 */
#include "content/sections/FreeLoadContent.h"

#include "content/blocks/Blocks.h"
#include "content/items/ContentBuilders.h"
#include "print/sections/ContentPainter.h"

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

// An item as the printed report draws it.
template <ReportItem Item>
void printed(PrintItemContext& c, const int* words) {
    // The current check is read when the item is drawn and goes to both the building and the
    // painting, so a test switches from floor to girder by changing g_CurrentCheck before the
    // call.
    PaintItemContent(c, BuildItemContent(g_CurrentCheck, ReportItemCode(Item), &c.document, words, UnitNotation::Screen), g_CurrentCheck);
}
// Fixing the item as a template argument gives three plain functions of one signature, which
// draw() can take in turn.
constexpr auto kFloor = printed<ReportItem::FloorFreeLoadMomentShear>;
constexpr auto kReaction = printed<ReportItem::MainGirderFreeReaction>;
constexpr auto kAlong = printed<ReportItem::MainGirderFreeMomentShear>;

class FreeLoadPrintTest : public ItemPrintBench {
protected:
    void SetUp() override {
        ItemPrintBench::SetUp();
        // With 1 the floor's total is the plain sum of its parts; with 0 the load share enters the
        // formula. It is set after the base's SetUp so that nothing done there can override it.
        g_CalcConditions.floorDeckSteel = 1;
    }
};

// Words: subsection / effect, blank / member, part / running counter, the
// entry's number within its member.
std::vector<int> freeWords(int part, int effect, int member, int counter, int partCounter) {
    // The part comes first in the arguments but third in the words: freeWords(4, 0, 0, 1, 2) packs
    // effect 0, member 0, part 4 with counter 1, and then 2. Parts 0 to 3 are the kinds of load
    // and 4 is their total.
    return {PackHalves(0, effect), PackHalves(0, member), PackHalves(part, counter), partCounter};
}

// With a single part, the sum and the total would be the same number, so one line shows it. From
// two parts on, the added values and their total get a line each.
TEST_F(FreeLoadPrintTest, TotalOfOnePartHasNoValueLineAndOfTwoPartsHasOne) {
    const RecordResultCounts results;
    const LineCounters counters(g_CurrentCheck, doc.get(), &results);
    // A reference into the global record, so the changes made to it further down are seen by the
    // later draws.
    SFloorFreeLoadBlock& floor = g_FloorResults[0].freeLoadBlocks[0];
    // Index 1 is the part printed as Mw and index 3 the one printed as My; parts left at zero do
    // not appear in the formula.
    floor.partSum[1] = 2.0;
    floor.governingEffect = 2.0;
    EXPECT_EQ(draw(kFloor, freeWords(4, 0, 0, 1, 1)),
              counters.CountFloorFreeLoadMomentShearLines(0, 0, 4, 1, 1));
    auto text = lines();
    EXPECT_EQ(text[0], "２）任意荷重による曲げモーメントの合計");
    EXPECT_EQ(text[2], "M＝ Mw");
    EXPECT_EQ(text[3], "＝ 2.000 tf･m");

    floor.partSum[3] = 1.5;
    // The stored total is kept in step by hand: 2.0 + 1.5 = 3.5.
    floor.governingEffect = 3.5;
    EXPECT_EQ(draw(kFloor, freeWords(4, 0, 0, 1, 2)),
              counters.CountFloorFreeLoadMomentShearLines(0, 0, 4, 1, 2));
    text = lines();
    EXPECT_EQ(text[2], "M＝ Mw＋My");
    EXPECT_EQ(text[3], "＝ 2.000＋1.500 tf･m");
    EXPECT_EQ(text[4], "＝ 3.500 tf･m");

    // A deck-plate floor stores its total after the load share.
    g_CalcConditions.floorDeckSteel = 0;
    g_FreeLoads[0].loadShare = 0.4;
    // (2.0 + 1.5) x 0.4 = 1.4, the total after the share.
    floor.governingEffect = 1.4;
    draw(kFloor, freeWords(4, 0, 0, 1, 2));
    text = lines();
    EXPECT_EQ(text[2], "M＝ (Mw＋My)･a");
    EXPECT_EQ(text[3], "＝ (2.000＋1.500)･0.400 tf･m");
    EXPECT_EQ(text[4], "＝ 1.400 tf･m");

    // The main girder's total is item 91's; item 92 prints nothing for it.
    g_CurrentCheck = 1;
    // Effect 1 is the shear, so the formula starts with S in place of M, and the words below carry
    // effect 1 to reach this record.
    g_GirderResults.effect[1].freeLoads[0].effectSum[0] = 4.0;
    g_GirderResults.effect[1].freeLoads[0].effectTotal = 4.0;
    EXPECT_EQ(draw(kReaction, freeWords(4, 1, 0, 1, 1)), 4);
    text = lines();
    EXPECT_EQ(text[2], "S＝ Sp");
    EXPECT_EQ(text[3], "＝ 4.000 tf");
    EXPECT_EQ(draw(kAlong, freeWords(4, 1, 0, 1, 1)), 0);
}

// The caption goes with the number within the member, not with the kind of load. Here the uniform
// part comes first, with number 0, so it carries the caption and is headed １）; the next part has
// number 1, is headed ２） and has no caption.
TEST_F(FreeLoadPrintTest, MemberWithoutConcentratedLoadsIsCaptionedOnItsFirstPart) {
    g_CurrentCheck = 1;
    g_CheckMemberCount[1] = 2;
    const RecordResultCounts results;
    const LineCounters counters(g_CurrentCheck, doc.get(), &results);
    // Effect 0 and member 1, the same pair that the words below address.
    SGirderFreeLoadResult& block = g_GirderResults.effect[0].freeLoads[1];
    block.count[1] = 1;
    // Counted from zero, so 4 prints as the fifth girder.
    block.girder = 4;
    EXPECT_EQ(draw(kReaction, freeWords(1, 0, 1, 3, 0)),
              counters.CountMainGirderFreeReactionLines(0, 1, 1, 3, 0));
    const auto text = lines();
    // rfind with position 0 tests for a prefix; what follows the colon is left open.
    EXPECT_EQ(text[0].rfind("　検討部材：", 0), 0u) << text[0];
    EXPECT_EQ(text[2], "１）等分布荷重分");
    EXPECT_EQ(text[6], "　　５本目の主桁に対して下図のように載荷したとき最大主桁反力が生じる");
    // Q_w is a girder load per metre, in the table and in the legend.
    EXPECT_TRUE(hasText("：主桁反力（tf/m）"));
    EXPECT_FALSE(hasText("：主桁反力（tf）"));

    // The second part of the member has no caption.
    EXPECT_EQ(draw(kReaction, freeWords(3, 0, 1, 4, 1)),
              counters.CountMainGirderFreeReactionLines(0, 1, 3, 4, 1));
    // The heading is back at index 0 because lines() holds the latest drawing and this one has no
    // caption.
    EXPECT_EQ(lines()[0], "２）Ｙ方向に変化する分布荷重分");

    // A girder index past the girders a structure can have is bounded to
    // the last, as in the viewer document.
    block.girder = 40;
    draw(kReaction, freeWords(1, 0, 1, 3, 1));
    EXPECT_TRUE(hasText("　　１０本目の主桁に対して下図のように載荷したとき最大主桁反力が生じる"));
}

// Every part prints its counted height; load counts past the record or
// below zero print the rows the record holds.
TEST_F(FreeLoadPrintTest, EveryPartPrintsItsCountedHeightWithBoundedRows) {
    const RecordResultCounts results;
    const LineCounters counters(g_CurrentCheck, doc.get(), &results);
    // Two members in both checks, so that member index 1, used throughout the loops, exists.
    g_CheckMemberCount[0] = g_CheckMemberCount[1] = 2;
    for (int count : {3, 25, -1}) {
        for (int effect = 0; effect <= 1; ++effect) {
            SFloorFreeLoadBlock& floor = g_FloorResults[effect].freeLoadBlocks[1];
            floor.pointCount = floor.uniformCount = floor.varyingAcrossCount = floor.varyingAlongCount = count;
            SGirderFreeLoadResult& girder = g_GirderResults.effect[effect].freeLoads[1];
            // Both count arrays get the same value, so the two girder items meet the out-of-range
            // counts whichever array they read.
            for (int p = 0; p < 4; ++p)
                girder.count[p] = girder.count2[p] = count;
            // The record holds ten loads: 3 stays 3, 25 becomes 10 and -1 becomes 0.
            const int rows = std::clamp(count, 0, 10);
            for (int part = 0; part < 4; ++part) {
                for (int first = 0; first <= 1; ++first) {
                    SCOPED_TRACE(testing::Message() << "count " << count << " effect " << effect << " part " << part
                                                    << " first " << first);
                    // The first entry of a member has both counters at 0; 5 and 2 stand for one
                    // further down the list.
                    const auto w = freeWords(part, effect, 1, first ? 0 : 5, first ? 0 : 2);
                    g_CurrentCheck = 0;
                    EXPECT_EQ(draw(kFloor, w),
                              counters.CountFloorFreeLoadMomentShearLines(effect, 1, part, first ? 0 : 5,
                                                                          first ? 0 : 2));
                    // Looks for the number of the row after the last: " 4" for three loads, "11"
                    // for 25 and " 1" for -1, where no numbered row may appear. The sum row is
                    // still printed once.
                    EXPECT_EQ(countText(FormatPlain("%2d", rows + 1)), 0);
                    EXPECT_EQ(countText("Σ"), 1);
                    g_CurrentCheck = 1;
                    EXPECT_EQ(draw(kReaction, w),
                              counters.CountMainGirderFreeReactionLines(effect, 1, part, first ? 0 : 5, first ? 0 : 2));
                    EXPECT_EQ(countText(FormatPlain("%2d", rows + 1)), 0);
                    // The last argument is 0 for both values of first, so this item must come out
                    // equally high whether or not it opens the member.
                    EXPECT_EQ(draw(kAlong, w),
                              counters.CountMainGirderFreeMomentShearLines(effect, 1, part, 0));
                    EXPECT_EQ(countText("Σ"), 1);
                }
            }
        }
    }
    // Words outside the records print nothing.
    for (const auto& w : {freeWords(5, 0, 0, 0, 0), freeWords(0, 2, 0, 0, 0), freeWords(0, 0, 5, 0, 0)}) {
        // Each set of words is out of range in one place: part 5 lies past the total, effect 2
        // past the two effects, and member 5 past the two members.
        EXPECT_EQ(draw(kFloor, w), 0);
        EXPECT_EQ(draw(kReaction, w), 0);
        EXPECT_EQ(draw(kAlong, w), 0);
    }
}

// ---------------------------------------------------------------------------
// Items 90 to 92 at their counted heights on both examples

struct Variant {
    // Shown in the failure trace, to tell which change of the loads was in force.
    const char* name;
    std::function<void()> apply;
};

// The parameter is the file name of an example project. This fixture does not build on
// ItemPrintBench, so it clears the check states, the current check and the design data itself;
// they are globals and would otherwise reach the next test.
class FreeLoadPrintHeights : public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override {
        for (int& state : g_CheckState)
            state = 0;
        g_CurrentCheck = 0;
        ProjectDocument::ResetDesignData();
    }
};

// One load of each type given, at 0.2 to 1.0 m across and 0.5 to 2.0 m
// along.
void setFreeLoads(std::initializer_list<int> types) {
    // Gives records 0 and 1 the same loads and replaces whatever the example had saved. A type may
    // be repeated: {1, 1} makes two loads of type 1.
    for (int c = 0; c < 2; ++c) {
        SFreeLoads& f = g_FreeLoads[c];
        f.count = 0;
        for (int type : types) {
            // The old count is the index of the new load, so the count ends as the length of the
            // list, which must fit the record's arrays.
            const int i = f.count++;
            f.type[i] = type;
            f.startAcross[i] = 0.2;
            f.endAcross[i] = 1.0;
            f.startAlong[i] = 0.5;
            f.endAlong[i] = 2.0;
            // All five values are filled whatever the type, so no type is left with a zero or
            // stale value.
            f.value1[i] = 1.0;
            f.value2[i] = 2.0;
            f.value3[i] = 1.0;
            f.value4[i] = 2.0;
            f.value5[i] = 0.5;
        }
    }
}

void twoMembers() {
    for (int c = 0; c < 2; ++c) {
        g_CheckMemberCount[c] = 2;
        // The second member takes the first one's section, so it has usable data even when the
        // example was saved with one member.
        g_CheckMembers[c][1] = g_CheckMembers[c][0];
    }
}

// Hands each change of the loads to the shared height check, which gives back the codes of the
// items it met. The function for the print table is empty, so the table is used as it is.
TEST_P(FreeLoadPrintHeights, EveryEntryEqualsItsCounter) {
    const Variant variants[] = {
        {"as saved", [] {}},
        {"every type", [] { setFreeLoads({0, 1, 2, 3}); }},
        {"every type, two members",
         [] {
             setFreeLoads({0, 1, 2, 3});
             twoMembers();
         }},
        {"uniform loads only, two members",
         [] {
             setFreeLoads({1, 1});
             twoMembers();
         }},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        const std::vector<int> seen = CheckHeightsOnExample(GetParam(), v.apply, [](PrintItemTable&) {});
        // An item that never came up would have no height to fail on, so each of the three must
        // have been met at least once in each variant.
        for (int code : {90, 91, 92})
            EXPECT_NE(std::count(seen.begin(), seen.end(), code), 0) << "item " << code;
    }
}

// Runs the test once per file name, which GetParam() returns.
INSTANTIATE_TEST_SUITE_P(Examples, FreeLoadPrintHeights, ::testing::Values("deck-conventional.pzm", "jetty-si.pzs"));

} // namespace
