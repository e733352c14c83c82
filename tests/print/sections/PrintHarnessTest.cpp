#include "tests/support/PrintHarness.h"

#include "content/blocks/Blocks.h"
#include "content/pages/PageCursor.h"
#include "content/pages/ReportPageList.h"
#include "data/CheckState.h"
#include "data/ProjectDocument.h"
#include "print/render/PrintPage.h"
#include "print/sections/PrintItemTable.h"
#include "tests/support/ScopedContentBuilder.h"

#include <gtest/gtest.h>

#include "tests/support/RecordingDevice.h"

#include <memory>

namespace {

using content::ContentFigure;
using content::ItemContent;

// Two items; a test puts stand-in content in their place.
void twoItems(ReportPageList& report, const int*, int* entry, int* page, int check) {
    // place counts the lines an item needs, with true adding one blank after them, and append then
    // enters the item there. The two entries are counted as 3 + 1 and 2 + 1 lines.
    PageCursor cursor(report, entry, page, check);
    cursor.place(3, true);
    cursor.append(107, ReportItem::FreeLoadTable, 7);
    cursor.place(2, true);
    cursor.append(90, ReportItem::FloorFreeLoadMomentShear);
}

// Three lines and the blank, as counted.
void threeLinesAndBlank(ItemContent& out, const ItemContext&) {
    out.text(8, "a");
    out.text(8, "b");
    out.text(8, "c");
    // takeLines sets the height of the block just added: "a" and "b" take one line each and "c"
    // two, which makes the 3 + 1 counted.
    out.takeLines(2);
}
// One line more than its counter says.
void oneLineTooTall(ItemContent& out, const ItemContext&) {
    out.text(8, "a");
    out.takeLines(2);
    out.text(8, "b");
    out.takeLines(2);
}
// Advances as counted, but gives its figure fewer lines than the figure
// draws: the chart reaches far below them.
void drawsBelowItself(ItemContent& out, const ItemContext&) {
    // The 4 lines given equal the 3 + 1 counted for the first item, so the advance alone raises no
    // fault.
    out.figure(ContentFigure::BearingCapacityChart, 0, {}, 4);
}

class PrintHarnessTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        doc->m_viewerOutput = 1;
        doc->m_outputInputData = 0;
        doc->m_outputSummary = 0;
        doc->m_outputInclude[0] = 1;
        g_CheckState[0] = 2;
        report.SetPageBuilder(0, twoItems);
        report.BuildPageList();
    }
    void TearDown() override { ProjectDocument::ResetDesignData(); }

    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
    // Constructed from *doc, so doc must stay declared above it: members are initialised in
    // declaration order.
    ReportPageList report{*doc};
    PrintItemTable table;
};

TEST_F(PrintHarnessTest, PageListKeepsEachEntrysCountedHeight) {
    ASSERT_EQ(report.reportItemCount(), 2);
    EXPECT_EQ(report.itemHeight(0).lines, 3);
    EXPECT_EQ(report.itemHeight(0).blank, 1);
    EXPECT_EQ(report.itemHeight(1).lines, 2);
    // Index 2 is one past the last entry and -1 is before the first; both read as a height of
    // zero.
    EXPECT_EQ(report.itemHeight(2).lines, 0);
    EXPECT_EQ(report.itemHeight(-1).lines, 0);
}

TEST_F(PrintHarnessTest, CatchesAnItemOneLineTallerThanCounted) {
    const ScopedContentBuilder first(ReportItem::FreeLoadTable, threeLinesAndBlank);
    const ScopedContentBuilder second(ReportItem::FloorFreeLoadMomentShear, oneLineTooTall);
    const auto findings = CheckPrintedHeights(report, table);
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_FALSE(findings[0].fault());
    EXPECT_TRUE(findings[1].fault());
    // Both texts were given two lines, so 2 + 2 are advanced against the 2 + 1 counted.
    EXPECT_EQ(findings[1].advancedLines, 4);
    EXPECT_EQ(findings[1].countedLines + findings[1].countedBlank, 3);
}

TEST_F(PrintHarnessTest, CatchesDrawingBelowTheItem) {
    const ScopedContentBuilder below(ReportItem::FreeLoadTable, drawsBelowItself);
    const auto findings = CheckPrintedHeights(report, table);
    // The second item keeps its regular builder here, so its finding is counted but not judged.
    ASSERT_EQ(findings.size(), 2u);
    // Its height is right: the drawing alone is the fault.
    EXPECT_EQ(findings[0].advancedLines - findings[0].countedBlank, findings[0].countedLines);
    EXPECT_TRUE(findings[0].drawsBelow);
    EXPECT_TRUE(findings[0].fault());
}

TEST(PrintItemTable, PassesTheWordsEachItemReadsAndSkipsTheRest) {
    // Words past the code's count reach the builder as 0.
    static ItemWords seen;
    // The lambda captures nothing and reaches seen because that is static, so it can convert to a
    // plain function pointer like the builders above.
    const ScopedContentBuilder record(ReportItem::MainGirderFreeMomentShear,
                                      [](ItemContent&, const ItemContext& item) { seen = item.words; });
    const int words[5] = {1, 2, 3, 4, 5};
    const auto doc = std::make_unique<ProjectDocument>();
    halvane::draw::RecordingDevice dc;
    CPrintPage page(nullptr);
    int y = 0;
    PrintItemContext context{dc, page, 0, 0, 0, &y, *doc};
    const PrintItemTable table;
    EXPECT_TRUE(table.Dispatch(context, ListedEntry(92, words, g_CurrentCheck)));
    // Item 92 reads three words, so the 4 and 5 of the listed entry are dropped.
    EXPECT_EQ(seen, (ItemWords{1, 2, 3, 0, 0}));
    // The summary is the viewer's alone.
    EXPECT_FALSE(table.Dispatch(context, ListedEntry(1100, words, g_CurrentCheck)));
    EXPECT_FALSE(table.Dispatch(context, ListedEntry(6, words, g_CurrentCheck)));      // no item
    // Takes the place of the recording builder for the rest of the test; Dispatch answers a null
    // builder with false.
    const ScopedContentBuilder none(ReportItem::MainGirderFreeMomentShear, nullptr);
    EXPECT_FALSE(table.Dispatch(context, ListedEntry(92, words, g_CurrentCheck)));     // an item without a builder
}

} // namespace
