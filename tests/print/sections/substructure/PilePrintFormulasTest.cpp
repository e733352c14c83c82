/*
 * Checks the printed formulas of the pile items 608 and 611 against the lines counted for them and
 * against expected pieces of text. Each test starts from a calculated project with only the pile
 * check selected for output, then changes settings in the global records. expectHeightsAsCounted()
 * builds the page list from those settings and measures its entries, and textsOf() draws one entry
 * of that same list, so it has to be called second.
 */
#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "engine/CalcPrechecks.h"
#include "tests/support/RecordingDevice.h"
#include "print/render/PrintFontSet.h"
#include "print/render/PrintPage.h"
#include "tests/support/PrintHarness.h"
#include "print/sections/PrintItemTable.h"
#include "report/document/ReportOutput.h"
#include "tests/support/RecordedCalls.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The jetty example's pile check, calculated with k_H from the soil, both
// axes designed and two members: the tallest headings item 608 can have.
class PilePrintFormulasTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        const std::string project = std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs";
        ASSERT_EQ(testsupport::LoadProjectFile(*doc, project), LoadStatus::Ok);
        // Has to be set before the calculation below, because the derived k_H values are results
        // of that run.
        g_CalcConditions.kHMode = 1;
        // Runs the checks in ascending order up to the pile check and ignores what each one
        // returns; the assertion on the pile check's state decides whether the setup holds.
        for (int check = 0; check <= kCheckPile; ++check)
            (void)calculateCheck(check);
        ASSERT_NE(g_CheckState[kCheckPile], 0);
        doc->m_viewerOutput = 1;
        // With input data and summary off and one check included, the page list is limited to the
        // results of the pile check.
        doc->m_outputInputData = 0;
        doc->m_outputSummary = 0;
        for (int check = 0; check < kDesignCheckCount; ++check)
            doc->m_outputInclude[check] = check == kCheckPile ? 1 : 0;
    }
    void TearDown() override { ProjectDocument::ResetDesignData(); }

    // Every finding of the code in the list built now; none may be a fault.
    int expectHeightsAsCounted(int code) {
        // Rebuilt on every call, so settings changed since the last one take effect. The returned
        // number of entries lets a test tell entries that all fit from a list that has none of the
        // code.
        report.BuildPageList();
        int seen = 0;
        for (const PrintHeightFinding& f : CheckPrintedHeights(report, table)) {
            if (f.code != code)
                continue;
            ++seen;
            EXPECT_FALSE(f.fault()) << "entry " << f.entry << ": counted " << f.countedLines << " + "
                                    << f.countedBlank << ", printed " << f.advancedLines
                                    << (f.drawsBelow ? ", draws below" : "");
        }
        return seen;
    }
    // The texts of the first entry of the code, drawn alone.
    std::vector<std::string> textsOf(int code) {
        halvane::draw::RecordingDevice dc(halvane::draw::PageMetrics{600, 600});
        CPrintFontSet fonts;
        EXPECT_EQ(fonts.SetupFonts(dc, 96, kMinchoFace, 72, 120, 1.4), 1);
        CPrintPage page(&fonts);
        // Drawing here goes around the report's own page loop, so the base font has to be selected
        // by hand before the item is dispatched.
        dc.SelectFont(fonts.GetBaseFont());
        int y = 1000;
        PrintItemContext context{dc, page, page.GetColumnX(8), page.GetColumnX(12), page.GetColumnX(16), &y, *doc};
        for (int i = 0; i < report.reportItemCount(); ++i) {
            const SReportItem& item = doc->m_reportItems[i];
            if (item.itemCode == code) {
                // Printing code reads the current check from this global, so it has to match the
                // entry being drawn.
                g_CurrentCheck = item.check;
                table.Dispatch(context, item);
                break;
            }
        }
        return TextsOf(dc);
    }
    // Looks for the part inside each single text call; a phrase that was drawn in two calls is not
    // found.
    static bool contains(const std::vector<std::string>& texts, const std::string& part) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }

    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
    // Refers to *doc, so it has to stay declared after doc: members are built in this order and
    // destroyed in reverse.
    ReportOutput report{*doc};
    PrintItemTable table;
};

TEST_F(PilePrintFormulasTest, SubgradeReactionFillsItsCountedLinesOnBothAxes) {
    g_CalcConditions.pileStressCheck = 2;
    g_CheckMemberCount[kCheckPile] = 2;
    // The second member is a copy of the first, and stress option 2 brings in both axes, so the
    // list holds 2 × 2 = 4 entries of the code.
    g_CheckMembers[kCheckPile][1] = g_CheckMembers[kCheckPile][0];
    EXPECT_EQ(expectHeightsAsCounted(608), 4);   // two members on each axis
    const std::vector<std::string> texts = textsOf(608);
    EXPECT_TRUE(contains(texts, "ここに、"));
    EXPECT_TRUE(contains(texts, "水平方向地盤反力係数の計算"));
    EXPECT_TRUE(contains(texts, "強軸周り"));
    EXPECT_TRUE(contains(texts, "と仮定する"));
    EXPECT_TRUE(contains(texts, "以上により、換算載荷幅BHは、"));
    // The index-4 radical carries its index.
    EXPECT_TRUE(contains(texts, "4"));
}

// With k_H entered nothing was derived from the soil: the page list has no
// entry for the section, and the item, printed all the same, shows nothing
// (no page of zeros).
TEST_F(PilePrintFormulasTest, EnteredKHHasNoSubgradeReactionSection) {
    g_CalcConditions.kHMode = 0;
    EXPECT_EQ(expectHeightsAsCounted(608), 0);
    // Entries of item 609 in the same list show that it was built and that only 608 is left out.
    EXPECT_GT(expectHeightsAsCounted(609), 0);
    halvane::draw::RecordingDevice dc(halvane::draw::PageMetrics{600, 600});
    CPrintFontSet fonts;
    ASSERT_EQ(fonts.SetupFonts(dc, 96, kMinchoFace, 72, 120, 1.4), 1);
    CPrintPage page(&fonts);
    int y = 1000;
    PrintItemContext context{dc, page, page.GetColumnX(8), page.GetColumnX(12), page.GetColumnX(16), &y, *doc};
    g_CurrentCheck = kCheckPile;
    const int words[5] = {5, 1, 0, 0, 0};
    // Dispatch returning true means the item was recognised; the unchanged y and the empty
    // recording then show that it chose to print nothing.
    EXPECT_TRUE(table.Dispatch(context, ListedEntry(608, words, g_CurrentCheck)));
    EXPECT_EQ(y, 1000);
    EXPECT_TRUE(dc.Calls().empty());
}

TEST_F(PilePrintFormulasTest, TipForcesFillTheirFourteenLines) {
    // This setting brings item 611 into the list, with one entry, and it must be made before the
    // list is built.
    g_CalcConditions.pileCalcType = 1;
    EXPECT_EQ(expectHeightsAsCounted(611), 1);
    const std::vector<std::string> texts = textsOf(611);
    EXPECT_TRUE(contains(texts, "支持杭先端の作用力"));
    EXPECT_TRUE(contains(texts, "＝  H×h ＋ M"));
    EXPECT_TRUE(contains(texts, "kN･m"));
}

} // namespace
