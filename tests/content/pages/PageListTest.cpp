#include "content/pages/PageCursor.h"

#include "content/ReportFormats.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "content/pages/ReportPageList.h"
#include "content/blocks/Blocks.h"
#include "content/items/ReportItems.h"
#include "content/sections/BeamEntryWords.h"
#include "tests/support/ScopedContentBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using CodePage = std::pair<int, int>;

class PageListTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_doc = std::make_unique<ProjectDocument>();
        m_report = std::make_unique<ReportPageList>(*m_doc);
        m_doc->m_viewerOutput = 1;
        // The list takes calculated checks only.
        for (int& state : g_CheckState)
            state = 2;
    }
    void TearDown() override {
        for (int& state : g_CheckState)
            state = 0;
        ProjectDocument::ResetDesignData();
    }

    // The list machinery alone, without the checks' own sections.
    void unplugSectionBuilders() {
        for (int check = 0; check < kDesignCheckCount; ++check)
            m_report->SetPageBuilder(check, nullptr);
    }

    // (item code, page) of the entries of one check.
    std::vector<CodePage> entriesOf(int check) const {
        std::vector<CodePage> out;
        for (int i = 0; i < m_report->reportItemCount(); ++i) {
            const SReportItem& e = m_doc->m_reportItems[i];
            if (e.check == check)
                out.emplace_back(e.itemCode, e.page);
        }
        return out;
    }

    std::unique_ptr<ProjectDocument> m_doc;
    std::unique_ptr<ReportPageList> m_report;
};

// One section item on the builder's first page.
void oneItemBuilder(ReportPageList& report, const int*, int* entry, int* page, int check) {
    PageCursor cursor(report, entry, page, check);
    cursor.place(report.lineCounters().CountBeamCheckTitleLines(), false);
    cursor.append(1, ReportItem::BeamCheckTitle);
}

TEST_F(PageListTest, InputDataOfTwoChecksSharesTheCommonItems) {
    unplugSectionBuilders();
    m_doc->m_outputInclude[0] = 1;
    m_doc->m_outputInclude[2] = 1;
    m_doc->m_outputInputData = 1;
    g_FreeLoads[0].count = 1;
    g_FreeLoads[2].count = 1;
    EXPECT_EQ(m_report->BuildPageList(), 11); // input pages 1 to 9, checks 0 and 2 on 10 and 11
    EXPECT_EQ(entriesOf(0), (std::vector<CodePage>{{1000, 1}, {1001, 1}, {1002, 2}, {1003, 3}, {1005, 4},
                                                    {1006, 5}, {1010, 6}}));
    EXPECT_EQ(entriesOf(2), (std::vector<CodePage>{{1000, 7}, {1005, 7}, {1006, 8}, {1010, 9}}));
    EXPECT_EQ(g_CommonInputListed, 1);
    EXPECT_EQ(m_doc->m_pageRange[kPageRangeInputData][0], 1);
    EXPECT_EQ(m_doc->m_pageRange[0][0], 10);
    EXPECT_EQ(m_doc->m_pageRange[2][0], 11);
    EXPECT_EQ(m_doc->m_reportItemCount, 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(m_doc->m_reportItems[i].words[0], 0);
}

TEST_F(PageListTest, SoilLayersAreListedOnceForEmbedmentAndPile) {
    unplugSectionBuilders();
    m_doc->m_outputInclude[4] = 1;
    m_doc->m_outputInclude[5] = 1;
    m_doc->m_outputInputData = 1;
    m_report->BuildPageList();
    EXPECT_EQ(entriesOf(4), (std::vector<CodePage>{{1000, 1}, {1001, 1}, {1004, 2}, {1007, 3}, {1011, 4}}));
    EXPECT_EQ(entriesOf(5), (std::vector<CodePage>{{1000, 5}, {1007, 5}, {1011, 6}}));
}

// With pile calculation type 1 the pile member listing writes nothing: it
// takes no page, and what follows it starts on the page it would have had.
TEST_F(PageListTest, AnEmptyPileMemberListingTakesNoPage) {
    unplugSectionBuilders();
    g_CalcConditions.pileCalcType = 1;
    m_doc->m_outputInclude[4] = 1;
    m_doc->m_outputInclude[5] = 1;
    m_doc->m_outputInputData = 1;
    EXPECT_EQ(m_report->BuildPageList(), 6); // input pages 1 to 4, checks 4 and 5 on 5 and 6
    EXPECT_EQ(entriesOf(4), (std::vector<CodePage>{{1000, 1}, {1001, 1}, {1004, 2}, {1007, 3}, {1011, 4}}));
    EXPECT_EQ(entriesOf(5), (std::vector<CodePage>{{1000, 4}, {1007, 4}, {1011, 5}}));
    EXPECT_EQ(m_doc->m_pageRange[kPageRangeInputData][1], 5);
    EXPECT_EQ(m_doc->m_pageRange[4][0], 5);
}

// Without arbitrary loads their listing is its heading alone: it closes the
// page of the item before it instead of taking a page of its own.
TEST_F(PageListTest, AnEmptyFreeLoadListingClosesThePageBefore) {
    unplugSectionBuilders();
    m_doc->m_outputInclude[0] = 1;
    m_doc->m_outputInclude[2] = 1;
    m_doc->m_outputInputData = 1;
    g_FreeLoads[2].count = 1;
    EXPECT_EQ(m_report->BuildPageList(), 10); // input pages 1 to 8, checks 0 and 2 on 9 and 10
    EXPECT_EQ(entriesOf(0), (std::vector<CodePage>{{1000, 1}, {1001, 1}, {1002, 2}, {1003, 3}, {1005, 4},
                                                    {1006, 5}, {1010, 5}}));
    EXPECT_EQ(entriesOf(2), (std::vector<CodePage>{{1000, 6}, {1005, 6}, {1006, 7}, {1010, 8}}));
}

TEST_F(PageListTest, SummaryAndTheFirstCheckShareAPageNumber) {
    m_report->SetPageBuilder(3, oneItemBuilder);
    m_doc->m_outputInclude[3] = 1;
    m_doc->m_outputSummary = 1;
    EXPECT_EQ(m_report->BuildPageList(), 1);
    EXPECT_EQ(entriesOf(3), (std::vector<CodePage>{{1100, 1}, {100, 1}}));
    EXPECT_EQ(m_doc->m_pageRange[kPageRangeSummary][0], 1);
    EXPECT_EQ(m_doc->m_pageRange[kPageRangeSummary][1], 1);
    EXPECT_EQ(g_CommonInputListed, 0);
}

TEST_F(PageListTest, ASingleCheckStartsOnPageOneAndNothingListsNothing) {
    EXPECT_EQ(m_report->BuildPageList(), 0);
    EXPECT_EQ(m_report->reportItemCount(), 0);

    m_report->SetPageBuilder(7, oneItemBuilder);
    m_doc->m_outputInclude[7] = 1;
    g_CurrentCheck = 0;
    EXPECT_EQ(m_report->BuildPageList(), 1);
    EXPECT_EQ(entriesOf(7), (std::vector<CodePage>{{100, 1}}));
    EXPECT_EQ(g_CurrentCheck, 7);
    // The applicable items were fitted for the check: the first four of five.
    EXPECT_EQ(m_doc->m_itemSelection[7].listA[3], 1);
}

// The frame stores a calculated check's state (1 over a limit, 2 within) as
// its output flag; the batch output stores 1. Whatever the stored value, a
// calculated check is listed, carries the summary when it is the last, and
// is numbered among the included checks; one not calculated is none of these.
TEST_F(PageListTest, ACalculatedCheckIsListedAndNumberedWhateverItsState) {
    struct Case {
        int state, flag;
        bool listed;
    };
    const Case cases[] = {{1, 1, true}, {2, 1, true}, {1, 2, true}, {2, 2, true}, {0, 1, false}, {2, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << ", flag " << c.flag);
        for (int check = 0; check < kDesignCheckCount; ++check) {
            m_report->SetPageBuilder(check, oneItemBuilder);
            m_doc->m_outputInclude[check] = 0;
        }
        m_doc->m_outputSummary = 1;
        g_CheckState[2] = c.state;
        m_doc->m_outputInclude[2] = c.flag;
        g_CheckState[5] = 1;
        m_doc->m_outputInclude[5] = 1;
        m_report->BuildPageList();
        EXPECT_EQ(entriesOf(2).empty(), !c.listed);
        EXPECT_EQ(m_doc->IsCheckIncluded(2), c.listed);
        EXPECT_EQ(m_doc->GetCheckOrdinal(5), c.listed ? 1 : 0);
        if (c.listed) {
            EXPECT_EQ(m_doc->GetCheckOrdinal(2), 0);
        }
        // The summary rides on the last included check.
        ASSERT_GT(m_report->reportItemCount(), 0);
        EXPECT_EQ(m_doc->m_reportItems[0].itemCode, ReportItemCode(ReportItem::ResultSummary));
        EXPECT_EQ(m_doc->m_reportItems[0].check, 5);
    }
}

TEST_F(PageListTest, ALongListIsCutAtTheListSize) {
    m_report->SetPageBuilder(0, [](ReportPageList& report, const int*, int* entry, int* page, int check) {
        PageCursor cursor(report, entry, page, check);
        for (int i = 0; i < kMaxReportItems + 5; ++i) {
            cursor.place(1, true);
            cursor.append(21, ReportItem::LiveMomentShear, i);
        }
    });
    m_doc->m_outputInclude[0] = 1;
    m_report->BuildPageList();
    EXPECT_EQ(m_report->reportItemCount(), kMaxReportItems);
    EXPECT_EQ(m_doc->m_reportItems[kMaxReportItems - 1].words[0], kMaxReportItems - 1);
}

TEST(PageCursor, FiftySixLinesAPageWithATrailingBlankWhileThereIsRoom) {
    auto doc = std::make_unique<ProjectDocument>();
    struct Case {
        const char* name;
        int before;     // lines already on the page
        int height;
        bool takesBlank;
        int flag;       // blank-line flag
        int running;    // lines on the page after the item
        int page;
    };
    const Case cases[] = {
        {"55 after 1: exactly full, no blank", 1, 55, true, 0, 56, 1},
        {"56 on an empty page", 0, 56, true, 0, 56, 1},
        {"1 after 56: a new page", 56, 1, true, 1, 2, 2},
        {"54 lines: room for the blank", 0, 54, true, 1, 55, 1},
        {"55 lines: no room for the blank", 0, 55, true, 0, 55, 1},
        {"57 on an empty page still starts a new page", 0, 57, true, 0, 57, 2},
        {"title takes no blank", 0, 2, false, 0, 2, 1},
        {"chapter heading starts a page", 10, 2, false, 0, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int entry = 0;
        int page = 1;
        ReportPageList report(*doc);
        PageCursor cursor(report, &entry, &page, 0);
        // The lines already on the page: an item placed before it, with no blank.
        if (c.before > 0)
            cursor.place(c.before, false, false);
        const bool newPage = std::string_view(c.name).starts_with("chapter");
        EXPECT_EQ(cursor.place(c.height, c.takesBlank, newPage), c.flag);
        EXPECT_EQ(cursor.running(), c.running);
        EXPECT_EQ(page, c.page);
    }
}

void headingOnly(content::ItemContent& out, const ItemContext&) { out.sectionTitle("荷重", 0); }
void textOnly(content::ItemContent& out, const ItemContext&) { out.text(8, "text"); }

// An entry showing headings alone goes to the next page with the item that
// starts it, unless it opens its own page (moving it would leave that page
// empty); an item that is more than headings stays where it is.
TEST(PageCursor, AHeadingOnlyEntryKeepsWithTheItemAfterIt) {
    const ScopedContentBuilder heading(ReportItem::LoadHeading, headingOnly);
    const ScopedContentBuilder text(ReportItem::FreeLoadTable, textOnly);
    constexpr int kHeading = ReportItemCode(ReportItem::LoadHeading);
    constexpr int kText = ReportItemCode(ReportItem::FreeLoadTable);
    struct Case {
        const char* name;
        int before;          // lines of an item already on the page (0: none)
        int secondCode;      // the entry placed before the long item
        int next;            // lines of the item after it
        int secondPage;
        int thirdPage;
        int running;         // after the long item
    };
    const Case cases[] = {
        {"a heading at the foot goes along", 50, kHeading, 20, 2, 2, 22},
        {"the item fits: the heading stays", 40, kHeading, 10, 1, 1, 52},
        {"a text line at the foot stays", 50, kText, 20, 1, 2, 20},
        {"heading plus item over a page: stays", 50, kHeading, 55, 1, 2, 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = std::make_unique<ProjectDocument>();
        int entry = 0;
        int page = 1;
        ReportPageList report(*doc);
        PageCursor cursor(report, &entry, &page, 0);
        cursor.place(c.before, false);
        cursor.append(kText, ReportItem::FreeLoadTable);
        cursor.place(1, true);
        cursor.append(c.secondCode, static_cast<ReportItem>(c.secondCode));
        cursor.place(c.next, false);
        cursor.append(kText, ReportItem::FreeLoadTable);
        EXPECT_EQ(doc->m_reportItems[0].page, 1);
        EXPECT_EQ(doc->m_reportItems[1].page, c.secondPage);
        EXPECT_EQ(doc->m_reportItems[2].page, c.thirdPage);
        EXPECT_EQ(cursor.running(), c.running);
    }
    // A heading that opens its page stays on it, and what it heads starts
    // under it though it runs on overleaf, whether the heading opened the
    // list, came to its page by overrunning the last or by a chapter break.
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        auto doc = std::make_unique<ProjectDocument>();
        int entry = 0;
        int page = 1;
        ReportPageList report(*doc);
        PageCursor cursor(report, &entry, &page, 0);
        if (opening > 0) {
            cursor.place(opening == 1 ? 56 : 10, false);
            cursor.append(kText, ReportItem::FreeLoadTable);
        }
        cursor.place(1, true, opening == 2);
        cursor.append(kHeading, ReportItem::LoadHeading);
        cursor.place(55, false);
        cursor.append(kText, ReportItem::FreeLoadTable);
        const int first = opening > 0 ? 1 : 0;
        const int headingPage = opening > 0 ? 2 : 1;
        EXPECT_EQ(doc->m_reportItems[first].page, headingPage);
        EXPECT_EQ(doc->m_reportItems[first + 1].page, headingPage);
        // The next item that overruns starts the next page.
        cursor.place(1, false);
        cursor.append(kText, ReportItem::FreeLoadTable);
        EXPECT_EQ(doc->m_reportItems[first + 2].page, headingPage + 1);
    }
}

// Word 1 of a top-level entry, as the page builders pack it: section index
// low, subsection index high, -1 stored as 0xFFFF.
TEST(PageCursor, SectionWordsStartUnopened) {
    auto doc = std::make_unique<ProjectDocument>();
    ReportPageList report(*doc);
    int entry = 0;
    int page = 1;
    PageCursor cursor(report, &entry, &page, 0);
    const auto numberWord = [&cursor] {
        return PackBeamEntry({.section = cursor.section(), .subsection = cursor.subsection()})[0];
    };
    EXPECT_EQ(LowHalf(numberWord()), -1);
    EXPECT_EQ(HighHalf(numberWord()), -1);
    EXPECT_EQ(static_cast<unsigned>(numberWord()), 0xFFFFFFFFu);
    cursor.openSection();
    cursor.openSubsection();
    cursor.openSubsection();
    EXPECT_EQ(numberWord(), 0x10000);
    cursor.openSection();
    EXPECT_EQ(numberWord(), 0xFFFF0001);
}

} // namespace
