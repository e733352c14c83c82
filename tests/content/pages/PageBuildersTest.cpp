// The page builders of the nine checks: which items, in which order, with
// which words and on which page. Each case sets only the input the rule needs.

#include "content/pages/PageBuilders.h"

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "report/document/MirelFile.h"
#include "content/pages/PageCursor.h"
#include "content/ReportFormats.h"
#include "report/document/ReportOutput.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// A flat copy of one listed report item. w1 to w5 count from one where the item's words count from
// zero, so w1 is words[0] and w5 is words[4]. build() fills this by position, so the member order
// must match its push_back.
struct Entry {
    int item;
    int page;
    int w1, w2, w3, w4, w5;
};

// The results of a check that has arbitrary loads of type 0 on girders 1
// and 2 (girder support case 1 and intermediate piles), as the calculation
// leaves them in the records the page list reads.
void recordFreeLoadsOnGirders1And2() {
    SGirderSupportFreeLoadResult& support = g_GirderSupportResults.effect[1].freeLoads;
    // The first index is the load type, the second the girder. Girder 0 gets no share here, which
    // is why the arbitrary-load case expects two entries of item 39, for girders 1 and 2, and none
    // for girder 0.
    support.acrossShares[0][1] = support.acrossShares[0][2] = 5.0;
    support.pointLoadPositions[0] = 1.0;
    support.pointLoadValues[0] = 5.0;
    SPileFreeLoadResult& piles = g_PileReactionResults.freeLoads;
    piles.pileRowCounts[0] = 2;
    piles.acrossSums[0][1] = piles.acrossSums[0][2] = 5.0;
}

// The builders read their input from global design records and write into the document's item
// list. The fixture therefore gives every case a fresh document and known globals, and a case
// changes a setting before it calls applicable() and build().
class PageBuildersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        m_doc = std::make_unique<ProjectDocument>();
        m_report = std::make_unique<ReportOutput>(*m_doc);
        // No live load and no arbitrary load is on at the start, so the load items a case finds
        // come from what it enabled itself.
        std::memset(g_LiveLoadSettings, 0, sizeof g_LiveLoadSettings);
        for (SFreeLoads& f : g_FreeLoads)
            f.count = 0;
        // One member per check. Cases about repeated entries or page lengths raise the count of
        // their own check.
        for (int& n : g_CheckMemberCount)
            n = 1;
        // Three girders at 0, 1 and 2 on two piles at 0 and 2, so the middle girder stands between
        // the piles. The case with girders on piles moves the piles under all three.
        g_ShapeData.girderCount = 3;
        g_ShapeData.pileCount = 2;
        g_ShapeData.girderPos[0] = 0.0;
        g_ShapeData.girderPos[1] = 1.0;
        g_ShapeData.girderPos[2] = 2.0;
        g_ShapeData.pilePos[0] = 0.0;
        g_ShapeData.pilePos[1] = 2.0;
    }
    // The records are global and outlive the fixture, so they are reset again for whichever test
    // runs next in the same process.
    void TearDown() override { ProjectDocument::ResetDesignData(); }

    // The applicable items of a check, as the page list takes them.
    std::vector<int> applicable(int check) {
        // The fit takes no check argument, so the current check is set before the call. The flags
        // are then read from that check's own selection.
        g_CurrentCheck = check;
        m_doc->FitOutputSelectionToCheck();
        // Sized for every group pair, not just this check's count. Flags past the check's own
        // groups stay 0, and a case may set any pair by index.
        std::vector<int> flags(kOutputGroupPairs, 0);
        for (int j = 0; j < kOutputGroupCount[check]; ++j)
            flags[static_cast<size_t>(j)] = m_doc->m_itemSelection[check].listA[j];
        return flags;
    }

    // Runs one builder from an empty list on page 1. The builder advances entry and page through
    // the pointers, so entry ends as the number of items listed. The items are copied out because
    // the next build starts again at entry 0 of the same document; a case can thus hold the
    // results of two builds at once.
    std::vector<Entry> build(int check, const std::vector<int>& flags, PageBuilder builder) {
        g_CurrentCheck = check;
        int entry = 0;
        int page = 1;
        builder(*m_report, flags.data(), &entry, &page, check);
        std::vector<Entry> out;
        for (int i = 0; i < entry; ++i) {
            const SReportItem& e = m_doc->m_reportItems[i];
            out.push_back({e.itemCode, e.page, e.words[0], e.words[1], e.words[2], e.words[3], e.words[4]});
        }
        return out;
    }

    static std::vector<int> items(const std::vector<Entry>& entries) {
        std::vector<int> out;
        for (const Entry& e : entries)
            out.push_back(e.item);
        return out;
    }
    // nth counts from zero and goes down only on a matching code, because && skips the decrement
    // otherwise: find(e, 21, 1) is the second 21. Returns null when there are too few. The pointer
    // leads into the vector passed in, so that vector must outlive it.
    static const Entry* find(const std::vector<Entry>& entries, int item, int nth = 0) {
        for (const Entry& e : entries) {
            if (e.item == item && nth-- == 0)
                return &e;
        }
        return nullptr;
    }
    // Counts like find(), but gives a position so that a case can look at the neighbours. A
    // missing entry gives entries.size(), which must be ruled out before it is used as an index.
    static size_t indexOf(const std::vector<Entry>& entries, int item, int nth = 0) {
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].item == item && nth-- == 0)
                return i;
        }
        return entries.size();
    }

    // The report is made on a reference to the document. Members are destroyed in reverse order,
    // so declaring the document first keeps it alive until the report is gone.
    std::unique_ptr<ProjectDocument> m_doc;
    std::unique_ptr<ReportOutput> m_report;
};

TEST_F(PageBuildersTest, FloorSystemWithTheTLoadOnly) {
    // The first index is the direction and the second the load kind, within the settings of one
    // check. [0][0] is the T-load in the first direction.
    g_LiveLoadSettings[0].enabled[0][0] = 1;
    g_CalcConditions.floorDeckSteel = 1;   // H-steel beams: their deflection is checked
    const auto e = build(0, applicable(0), BuildFloorGirderPages);
    // The pair 21, 99 comes twice: after 110 for the moment variant and after 116 for the shear
    // variant.
    EXPECT_EQ(items(e), (std::vector<int>{100, 101, 102, 103, 104, 105, 106, 1, 108, 109, 110, 21, 99, 114, 115,
                                          116, 21, 99, 120, 121, 122}));
    const Entry* moment = find(e, 21, 0);
    const Entry* shear = find(e, 21, 1);
    ASSERT_TRUE(moment && shear);
    // n 0 and the variant; k 1, direction 0; member 0; block counter 0.
    EXPECT_EQ(moment->w1, PackHalves(0, 0));
    EXPECT_EQ(shear->w1, PackHalves(0, 1));
    for (const Entry* x : {moment, shear}) {
        EXPECT_EQ(x->w3, PackHalves(0, 0));
        EXPECT_EQ(LowHalf(x->w4), 1);
        EXPECT_EQ(x->w5, 0);
    }
    // 110 is subsection 0 of section 4; the cases subsection 1, the list 2.
    EXPECT_EQ(find(e, 110)->w1, PackHalves(4, 0));
    EXPECT_EQ(HighHalf(moment->w4), 1);
    EXPECT_EQ(find(e, 99)->w1, PackHalves(2, 0));
    EXPECT_EQ(find(e, 114)->w1, PackHalves(4, 3));
    // Stresses and deflection open sections but keep the subsection index.
    EXPECT_EQ(find(e, 121)->w1, PackHalves(6, 3));
    EXPECT_EQ(find(e, 122)->w1, PackHalves(7, 3));
    // Chapter headings start a page; the title does not number itself.
    EXPECT_EQ(find(e, 100)->w1, PackHalves(-1, -1));
    EXPECT_GT(find(e, 109)->page, find(e, 108)->page);
    EXPECT_GT(find(e, 115)->page, find(e, 114)->page);
    EXPECT_EQ(HighHalf(find(e, 116)->w2), 1);
}

// Deck plates have no deflection check: item 122 writes nothing, so it is
// not listed, and the chapter ends with the stresses.
TEST_F(PageBuildersTest, DeckPlateFloorListsNoDeflection) {
    g_LiveLoadSettings[0].enabled[0][0] = 1;
    g_CalcConditions.floorDeckSteel = 0;
    const auto e = build(0, applicable(0), BuildFloorGirderPages);
    // Stops here on an empty list, since back() needs at least one entry.
    ASSERT_FALSE(e.empty());
    EXPECT_EQ(e.back().item, 121);
    EXPECT_EQ(find(e, 122), nullptr);
}

TEST_F(PageBuildersTest, EveryMainGirderCaseFillsItsPages) {
    g_LiveLoadSettings[1].enabled[0][0] = 1;
    g_LiveLoadSettings[1].enabled[1][3] = 1;
    const auto e = build(1, applicable(1), BuildFloorGirderPages);
    // Two enabled loads, one in each direction, in two variants make four cases, numbered 0 to 3.
    for (int nth = 0; nth < 4; ++nth) {
        const size_t i = indexOf(e, 23, nth);
        // Covers both a missing 23 and a 23 with nothing after it, before the neighbours are read.
        ASSERT_LT(i + 1, e.size());
        EXPECT_EQ(e[i - 1].item, 22);
        EXPECT_EQ(e[i + 1].page, e[i].page + 1) << "after 23 number " << nth;
    }
    // The second case of a variant counts n on.
    EXPECT_EQ(e[indexOf(e, 22, 1)].w1, PackHalves(1, 0));
}

TEST_F(PageBuildersTest, AnEmptyPlaceholderIsStillNumbered) {
    // An index here is a group pair, not an item code, and one flag can bring in two items. The
    // title 100 is listed although no flag is set for it.
    std::vector<int> flags(kOutputGroupPairs, 0);
    flags[6] = 1;  // 109, 110
    flags[7] = 1;  // 111: live-load cases, none enabled
    flags[10] = 1; // 114
    const auto e = build(0, flags, BuildFloorGirderPages);
    EXPECT_EQ(items(e), (std::vector<int>{100, 109, 110, 114}));
    // 110 takes subsection 0 and the unlisted 111 uses up 1, so 114 gets 2. The section is 0
    // because no earlier chapter is selected; in the full list the same item is in section 4.
    EXPECT_EQ(e[3].w1, PackHalves(0, 2));
}

TEST_F(PageBuildersTest, ALoadChapterAfterOnlyTheTitleStaysOnItsPage) {
    std::vector<int> flags(kOutputGroupPairs, 0);
    flags[2] = 1; // 104, 105
    const auto e = build(0, flags, BuildFloorGirderPages);
    ASSERT_EQ(items(e), (std::vector<int>{100, 104, 105}));
    EXPECT_EQ(e[1].page, 1);
    EXPECT_EQ(e[2].page, 1);
    // The first section, with -1 for no subsection. The title carries -1 in both places.
    EXPECT_EQ(e[1].w1, PackHalves(0, -1));
}

TEST_F(PageBuildersTest, TruckCraneWheelLoadsOnlyForTheFloorSystem) {
    // The same two load kinds are enabled for all three checks, so a difference between the lists
    // comes from the check and not from the input.
    for (int check : {0, 1, 2}) {
        g_LiveLoadSettings[check].enabled[0][7] = 1;
        g_LiveLoadSettings[check].enabled[0][4] = 1;
    }
    const auto specs = [](const std::vector<Entry>& e) {
        std::vector<int> out;
        for (const Entry& x : e) {
            if (x.item < 20)
                out.push_back(x.item);
        }
        return out;
    };
    EXPECT_EQ(specs(build(0, applicable(0), BuildFloorGirderPages)), (std::vector<int>{5, 9, 10}));
    EXPECT_EQ(specs(build(1, applicable(1), BuildFloorGirderPages)), (std::vector<int>{5, 9}));
    const auto support = build(2, applicable(2), BuildGirderSupportPages);
    EXPECT_EQ(specs(support), (std::vector<int>{5, 9}));
    // The crane case rides in word 1 of the crane entry and after it.
    EXPECT_EQ(find(support, 5)->w1, 1);
    EXPECT_EQ(find(support, 9)->w1, 1);
}

TEST_F(PageBuildersTest, GirdersOnPilesListNoMomentCase) {
    // With pile 0 already at 0, the piles now stand at 0, 1 and 2, exactly under the girders.
    g_ShapeData.pileCount = 3;
    g_ShapeData.pilePos[1] = 1.0;
    g_ShapeData.pilePos[2] = 2.0;
    g_CalcConditions.computeGirderReactions = 1;
    g_LiveLoadSettings[2].enabled[0][0] = 1;
    const auto e = build(2, applicable(2), BuildGirderSupportPages);
    // Moment variant: 28 only; shear variant: the T-load case and the list.
    const size_t first28 = indexOf(e, 28);
    ASSERT_LT(first28, e.size());
    EXPECT_EQ(e[first28 - 1].item, 215);
    EXPECT_EQ(e[first28 + 1].item, 217);
    // The index of a second 28 equals the size when there is none, so 28 is listed once.
    EXPECT_EQ(indexOf(e, 28, 1), e.size());
    const size_t shear = indexOf(e, 219);
    EXPECT_EQ(e[shear + 1].item, 24);
    EXPECT_EQ(e[shear + 2].item, 98);
    // Reaction lists: item 25 without the moment flag; 26 and 27 for e 1 only.
    const Entry* summary = find(e, 25);
    ASSERT_NE(summary, nullptr);
    // With the girders between piles both flags are set, as the case with the T-load in both
    // directions shows. Here the first one, for moments, is 0.
    EXPECT_EQ(summary->w4, PackHalves(0, 1));
    EXPECT_EQ(HighHalf(find(e, 26)->w2), 1);
    EXPECT_EQ(find(e, 26, 1), nullptr);
}

TEST_F(PageBuildersTest, GirderSupportReactionsOfTheTLoadInBothDirections) {
    g_CalcConditions.computeGirderReactions = 1;
    g_LiveLoadSettings[2].enabled[0][0] = 1;
    g_LiveLoadSettings[2].enabled[1][0] = 1;
    const auto e = build(2, applicable(2), BuildGirderSupportPages);
    std::vector<std::vector<int>> cases; // (direction, e, n) of 26 and 27
    size_t last = 0;
    for (size_t i = 0; i < e.size(); ++i) {
        if (e[i].item != 26 && e[i].item != 27)
            continue;
        // The columns are the item, direction, e, n and the part of the load. Two directions, two
        // values of e and two items give eight rows. n is 1 throughout the second direction, whose
        // T-load is the second case.
        cases.push_back({e[i].item, HighHalf(e[i].w3), HighHalf(e[i].w2), HighHalf(e[i].w1), e[i].w4});
        last = i;
    }
    EXPECT_EQ(cases, (std::vector<std::vector<int>>{{26, 0, 0, 0, 0},
                                                    {27, 0, 0, 0, 0},
                                                    {26, 0, 1, 0, 0},
                                                    {27, 0, 1, 0, 0},
                                                    {26, 1, 0, 1, 0},
                                                    {27, 1, 0, 1, 0},
                                                    {26, 1, 1, 1, 0},
                                                    {27, 1, 1, 1, 0}}));
    // last is the final 26 or 27, so this checks that whatever follows the reaction details starts
    // a new page.
    EXPECT_EQ(e[last + 1].page, e[last].page + 1);
    const Entry* a = find(e, 25, 0);
    const Entry* b = find(e, 25, 1);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(find(e, 25, 2), nullptr);
    EXPECT_EQ(a->w3, PackHalves(0, 0));
    EXPECT_EQ(b->w3, PackHalves(0, 1));
    EXPECT_EQ(HighHalf(a->w1), 0);
    EXPECT_EQ(HighHalf(b->w1), 1);
    EXPECT_EQ(a->w4, PackHalves(1, 1));
}

TEST_F(PageBuildersTest, AnLLoadPairListsBothParts) {
    g_CalcConditions.computeGirderReactions = 1;
    g_LiveLoadSettings[2].enabled[0][9] = 1;
    // Settings are kept per check, so the pair is enabled separately for the girder support (2)
    // and the intermediate piles (3).
    g_LiveLoadSettings[3].enabled[0][9] = 1;
    const auto support = build(2, applicable(2), BuildGirderSupportPages);
    std::vector<int> parts;
    for (const Entry& x : support) {
        if (x.item == 26)
            parts.push_back(x.w4);
    }
    EXPECT_EQ(parts, (std::vector<int>{0, 1, 0, 1})); // e 0 and e 1, parts 0 and 1

    const auto piles = build(3, applicable(3), BuildPileReactionPages);
    const size_t first = indexOf(piles, 34, 0);
    const size_t second = indexOf(piles, 34, 1);
    // The second 34 comes after the first, so this one check covers both indexes.
    ASSERT_LT(second, piles.size());
    EXPECT_EQ(piles[first + 1].item, 31);
    EXPECT_EQ(piles[first + 1].page, piles[first].page + 1);
    EXPECT_EQ(piles[first + 1].w4, 1);
    EXPECT_EQ(piles[second + 1].page, piles[second].page + 1);
}

TEST_F(PageBuildersTest, AnArbitraryLoadTypeListsItsLoadedGirders) {
    recordFreeLoadsOnGirders1And2();
    g_CalcConditions.computeGirderReactions = 1;
    g_FreeLoads[2].count = 1;
    g_FreeLoads[3].count = 1;
    const auto support = build(2, applicable(2), BuildGirderSupportPages);
    std::vector<int> list;
    for (const Entry& x : support) {
        if (x.item >= 35 && x.item <= 39)
            list.push_back(x.item);
    }
    EXPECT_EQ(list, (std::vector<int>{35, 36, 39, 39}));
    const Entry* girder = find(support, 39, 1);
    EXPECT_EQ(girder->w1, PackHalves(0, 1));
    EXPECT_EQ(HighHalf(girder->w2), 2);
    EXPECT_EQ(girder->w3, PackHalves(0, 1));

    // Intermediate piles with arbitrary loads but no live load: no 304, no
    // live reaction list; 302 with 303 and 305; the dead and arbitrary lists.
    const auto piles = build(3, applicable(3), BuildPileReactionPages);
    EXPECT_EQ(items(piles), (std::vector<int>{300, 301, 302, 303, 305, 306, 307, 350, 351, 352, 353, 35, 36, 39,
                                              39, 37, 38, 35, 311, 312}));
    // One load type takes counter 0, so the total that follows it gets 1.
    EXPECT_EQ(HighHalf(find(piles, 35, 1)->w1), 1); // the total is type counter 1
    EXPECT_EQ(HighHalf(find(piles, 35, 1)->w2), 4);
    EXPECT_EQ(find(piles, 350)->w1, 0);
    EXPECT_EQ(find(piles, 353)->w1, 2);
}

TEST_F(PageBuildersTest, PileWithTwoMembersAboutBothAxes) {
    g_CheckMemberCount[5] = 2;
    g_CalcConditions.pileStressCheck = 2;
    g_CalcConditions.kHMode = 1;
    const auto e = build(5, applicable(5), BuildPileDesignPages);
    EXPECT_EQ(items(e), (std::vector<int>{600, 601, 602, 603, 604, 605, 555, 555, 607, 608, 608, 608, 608, 609,
                                          609, 610, 610}));
    const size_t at607 = indexOf(e, 607);
    EXPECT_EQ(e[at607 + 1].page, e[at607].page + 1);
    std::vector<int> order;
    for (const Entry& x : e) {
        // Word 2 gives the tens and word 1 the units, so 0, 1, 10, 11 means that the count in word
        // 1 runs through before the one in word 2 moves on.
        if (x.item == 608)
            order.push_back(HighHalf(x.w2) * 10 + HighHalf(x.w1));
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 10, 11}));
    const Entry* strong = find(e, 609, 0);
    const Entry* weak = find(e, 609, 1);
    EXPECT_EQ(weak->page, strong->page + 1);
    // The second axis starts a new page but keeps the section number. Repeated entries do not
    // count on: 607 to 610 are numbered 4, 5, 6 and 7 although 608 is listed four times.
    EXPECT_EQ(weak->w1, strong->w1);
    EXPECT_EQ(weak->w2, 0x10001);
    EXPECT_EQ(LowHalf(find(e, 555)->w1), 1);
    EXPECT_EQ(HighHalf(find(e, 555)->w2), 4);
    EXPECT_EQ(find(e, 607)->w1, 4);
    EXPECT_EQ(LowHalf(find(e, 608)->w1), 5);
    EXPECT_EQ(strong->w1, 6);
    EXPECT_EQ(LowHalf(find(e, 610)->w1), 7);
    EXPECT_EQ(find(e, 604)->w1, 2);
}

TEST_F(PageBuildersTest, SupportingPilesListTheTipForcesOnly) {
    g_CalcConditions.pileCalcType = 1;
    const auto e = build(5, applicable(5), BuildPileDesignPages);
    ASSERT_EQ(items(e), (std::vector<int>{600, 611}));
    EXPECT_EQ(e[1].w1, 1);
}

TEST_F(PageBuildersTest, BracingWithoutAllowableStresses) {
    std::vector<int> flags = applicable(6);
    // Cleared after the selection was fitted. An item that is not selected leaves no gap, so the
    // four entries after the title count 0 to 3, unlike a selected placeholder that lists nothing.
    flags[1] = 0; // 802
    const auto e = build(6, flags, BuildBracingPages);
    ASSERT_EQ(items(e), (std::vector<int>{800, 801, 703, 803, 804}));
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(e[static_cast<size_t>(k + 1)].w1, PackHalves(0, k));
}

TEST_F(PageBuildersTest, EmbedmentNumbering) {
    g_CheckMemberCount[4] = 2;
    const auto e = build(4, applicable(4), BuildEmbedmentPages);
    ASSERT_EQ(items(e), (std::vector<int>{500, 501, 502, 503, 504, 555, 555, 506}));
    // One value for each entry of the list asserted above; -1 skips the two 555 entries, whose
    // first word is packed. They take no number of their own: 504 has 3 and 506 goes on with 4.
    const int want[] = {0, 0, 1, 2, 3, -1, -1, 4};
    for (size_t i = 0; i < e.size(); ++i) {
        if (want[i] >= 0) {
            EXPECT_EQ(e[i].w1, want[i]) << i;
        }
    }
    EXPECT_EQ(e[6].w1, PackHalves(1, 1));
    EXPECT_EQ(HighHalf(e[6].w2), 4);
}

// With k_H entered nothing is written for 608 and every skipped entry moves
// its page on: the document has one page break from 607 to 609.
TEST_F(PageBuildersTest, EnteredSubgradeReactionLeavesOneBreak) {
    for (int members : {1, 2}) {
        SCOPED_TRACE(members);
        g_CheckMemberCount[5] = members;
        g_CalcConditions.kHMode = 0;
        const auto flags = applicable(5);
        // Not done through build(), because the entries are written afterwards and must be read
        // from the document itself, not from a copy.
        int entry = 0;
        int page = 1;
        BuildPileDesignPages(*m_report, flags.data(), &entry, &page, 5);
        // The builder reports its count only through entry, so the document is told the count
        // before its items are written.
        m_report->document().m_reportItemCount = entry;
        CMirelFile file; // never opened: nothing is written
        int current = 1;
        int breaks = 0;
        bool counting = false;
        for (int i = 0; i < entry; ++i) {
            const SReportItem& item = m_doc->m_reportItems[i];
            if (item.itemCode == 609)
                break;
            if (item.page != current && counting)
                ++breaks;
            // Set after the comparison, so a break before the first 607 is not counted and one
            // after it is.
            counting = counting || item.itemCode == 607;
            m_report->WriteReportItem(file, i);
            // item refers to the document's own entry, so this reads the page as it stands after
            // the write, including any change the write made to it.
            current = item.page;
        }
        // The break before 609 itself.
        for (int i = 0; i < entry; ++i) {
            // Only the first 609 is compared with the page reached; with two members a later one
            // must not add a break.
            if (m_doc->m_reportItems[i].itemCode == 609) {
                breaks += m_doc->m_reportItems[i].page != current ? 1 : 0;
                break;
            }
        }
        EXPECT_EQ(breaks, 1);
    }
}

TEST_F(PageBuildersTest, FiftySixLinesStayFiftyNineBreak) {
    // Title 2, stresses 2m + 28 and a blank, deflection m + 19 (H-steel
    // floor beams: deck plates have no deflection section).
    g_CalcConditions.floorDeckSteel = 1;
    struct Case {
        int members;
        int page;  // of the deflection
        int blank; // its blank-line flag
    };
    // Two members: 2 + 32 + 1 + 21 = 56 lines, so the deflection stays on page 1 with flag 0.
    // Three members: 2 + 34 + 1 + 22 = 59 lines, so it moves to page 2 with flag 1.
    const Case cases[] = {{2, 1, 0}, {3, 2, 1}};
    std::vector<int> flags(kOutputGroupPairs, 0);
    flags[16] = 1; // 121
    flags[17] = 1; // 122
    g_CalcConditions.floorDeckSteel = 1;   // H-steel beams, whose deflection is checked
    for (const Case& c : cases) {
        SCOPED_TRACE(c.members);
        g_CheckMemberCount[0] = c.members;
        const auto e = build(0, flags, BuildFloorGirderPages);
        ASSERT_EQ(items(e), (std::vector<int>{100, 121, 122}));
        EXPECT_EQ(e[2].page, c.page);
        EXPECT_EQ(LowHalf(e[2].w2), c.blank);
    }
}

} // namespace
