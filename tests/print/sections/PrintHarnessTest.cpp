#include "tests/support/PrintHarness.h"

#include "content/pages/PageCursor.h"
#include "content/pages/ReportPageList.h"
#include "data/CheckState.h"
#include "data/ProjectDocument.h"
#include "print/render/PrintPage.h"
#include "print/sections/PrintItemTable.h"
#include "print/sections/SharedPrintSections.h"

#include <gtest/gtest.h>

#include "platform/draw/RecordingDevice.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Two items; a test binds its stand-in print functions to them, which print
// in place of their content.
void twoItems(ReportPageList& report, const int*, int* entry, int* page, int check) {
    PageCursor cursor(report, entry, page, check);
    cursor.place(3, true);
    cursor.append(107, 107, 7);
    cursor.place(2, true);
    cursor.append(90, 90);
}

// Three lines and the blank, as counted.
void threeLinesAndBlank(PrintItemContext& c, const int*) {
    c.page.PrintText(c.dc, c.x8, c.y, "a", 1);
    c.page.PrintText(c.dc, c.x8, c.y, "b", 1);
    c.page.PrintText(c.dc, c.x8, c.y, "c", 2);
}
// One line more than its counter says.
void oneLineTooTall(PrintItemContext& c, const int*) {
    c.page.PrintText(c.dc, c.x8, c.y, "a", 2);
    c.page.PrintText(c.dc, c.x8, c.y, "b", 2);
}
// Advances as counted but draws on the line after.
void drawsBelowItself(PrintItemContext& c, const int*) {
    int below = *c.y + 3 * c.page.LineHeight();
    c.page.PrintText(c.dc, c.x8, &below, "x", 0);
    c.page.AdvanceLines(c.y, 3);
}

class PrintHarnessTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        doc->m_viewerOutput = 1;
        doc->m_outputInputData = 0;
        doc->m_outputSummary = 0;
        doc->m_outputInclude[0] = 1;
        report.SetPageBuilder(0, twoItems);
        report.BuildPageList();
    }
    void TearDown() override { ProjectDocument::ResetDesignData(); }

    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
    ReportPageList report{*doc};
    SharedPrintSections shared{*doc};
    PrintItemTable table;
};

TEST_F(PrintHarnessTest, PageListKeepsEachEntrysCountedHeight) {
    ASSERT_EQ(report.reportItemCount(), 2);
    EXPECT_EQ(report.itemHeight(0).lines, 3);
    EXPECT_EQ(report.itemHeight(0).blank, 1);
    EXPECT_EQ(report.itemHeight(1).lines, 2);
    EXPECT_EQ(report.itemHeight(2).lines, 0);
    EXPECT_EQ(report.itemHeight(-1).lines, 0);
}

TEST_F(PrintHarnessTest, CatchesAnItemOneLineTallerThanCounted) {
    ASSERT_TRUE(table.SetPrintFunction(ReportItem::FreeLoadTable, threeLinesAndBlank));
    ASSERT_TRUE(table.SetPrintFunction(ReportItem::FloorFreeLoadMomentShear, oneLineTooTall));
    const auto findings = CheckPrintedHeights(report, table, shared);
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_FALSE(findings[0].fault());
    EXPECT_TRUE(findings[1].fault());
    EXPECT_EQ(findings[1].advancedLines, 4);
    EXPECT_EQ(findings[1].countedLines + findings[1].countedBlank, 3);
}

TEST_F(PrintHarnessTest, CatchesDrawingBelowTheItem) {
    ASSERT_TRUE(table.SetPrintFunction(ReportItem::FreeLoadTable, drawsBelowItself));
    const auto findings = CheckPrintedHeights(report, table, shared);
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_TRUE(findings[0].drawsBelow);
    EXPECT_TRUE(findings[0].fault());
}

TEST(PrintItemTable, PassesTheWordsEachItemReadsAndSkipsTheRest) {
    // Words past the code's count reach the function as 0.
    static int seen[5];
    PrintItemTable table;
    ASSERT_TRUE(table.SetPrintFunction(ReportItem::MainGirderFreeMomentShear,
                                       [](PrintItemContext&, const int* w) { std::copy(w, w + 5, seen); }));
    EXPECT_FALSE(table.SetPrintFunction(6, nullptr)); // no item has code 6
    const int words[5] = {1, 2, 3, 4, 5};
    const auto doc = std::make_unique<ProjectDocument>();
    SharedPrintSections shared(*doc);
    halvane::draw::RecordingDevice dc;
    CPrintPage page(nullptr);
    int y = 0;
    PrintItemContext context{dc, page, 0, 0, 0, &y, *doc, shared};
    EXPECT_TRUE(table.Dispatch(context, 92, words));
    EXPECT_EQ(std::vector<int>(seen, seen + 5), (std::vector<int>{1, 2, 3, 0, 0}));
    EXPECT_FALSE(table.Dispatch(context, 1100, words));   // an item, no function
    EXPECT_FALSE(table.Dispatch(context, 6, words));    // no item
}

} // namespace
