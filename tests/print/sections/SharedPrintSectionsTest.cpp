/*
 * Checks the titles, tables and captions shared by the printed sections, and the font and pen set
 * up for figures. A test sets the global check records and the document's options, calls one of
 * the print methods, then reads the recorded texts and how far y has moved. The current check, the
 * records and the unit system are globals that outlive a test, so the fixture resets the design
 * data both before and after each one. Options must be set before the print call that reads them.
 */
#include "print/sections/SharedPrintSections.h"

#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/UnitSystem.h"
#include "print/figures/FigureSetup.h"

#include "../render/RenderTestSupport.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using halvane::draw::CallKind;

namespace {

class SharedPrintSectionsTest : public ::testing::Test {
protected:
    void SetUp() override { ProjectDocument::ResetDesignData(); }
    void TearDown() override { ProjectDocument::ResetDesignData(); }

    std::vector<std::string> texts() const { return bench.dc.Texts(); }
    bool hasText(const std::string& t) const {
        const auto all = texts();
        return std::find(all.begin(), all.end(), t) != all.end();
    }
    // Texts of the first table column, top to bottom.
    std::vector<std::string> columnZero(int x) const {
        std::vector<std::string> out;
        // Keeps texts starting less than three half-width characters right of x. They come out in
        // the order they were drawn, not sorted by y, so the labels rely on the table being drawn
        // downwards.
        for (const auto& c : bench.dc.Calls())
            if (c.kind == CallKind::Text && c.points[0].x < x + 3 * bench.fonts.halfCharWidth)
                out.push_back(c.text);
        return out;
    }

    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
    // Takes *doc in its constructor, so doc has to be declared before it.
    SharedPrintSections shared{*doc};
    RenderBench bench;
    int y = 1000;
};

SMemberSection member(int shapeType) {
    // Everything not set below stays zero; the sizes read 300×300×10×15 in the captions.
    SMemberSection m{};
    m.shapeType = shapeType;
    m.H = 300;
    m.B = 300;
    m.t1 = 10;
    m.t2 = 15;
    return m;
}

TEST_F(SharedPrintSectionsTest, TitlesFollowTheNumberingOptions) {
    g_CurrentCheck = 2;
    doc->m_itemSelection[2].sectionNumbers = 0;
    doc->m_itemSelection[2].subsectionNumbers = 1;
    // With section numbers off, a full-width space stands in the number's place. Once they are on,
    // index 2 prints as ３, since indices count from 0.
    shared.PrintSectionTitle(bench.dc, bench.page, &y, "荷重", 2);
    doc->m_itemSelection[2].sectionNumbers = 1;
    shared.PrintSectionTitle(bench.dc, bench.page, &y, "荷重", 2);
    shared.PrintSubsectionTitle(bench.dc, bench.page, &y, "死荷重", 0, 2);
    EXPECT_EQ(texts(), (std::vector<std::string>{"　．荷重", "３．荷重", "（１）死荷重"}));
    EXPECT_EQ(y, 1000 + 4 * bench.page.LineHeight());
}

TEST_F(SharedPrintSectionsTest, CheckTitleCarriesThePrefixAndOrdinalOnlyForTheViewerOutput) {
    g_CurrentCheck = 2;
    doc->m_viewerOutput = 0;
    shared.PrintCheckTitle(bench.dc, bench.page, &y);
    doc->m_viewerOutput = 1;
    // The ordinal counts the checks included in the output, not the check's index: with 0 and 2
    // included, check 2 is the second and prints ２.
    doc->m_outputInclude[0] = 1;
    doc->m_outputInclude[2] = 1;
    shared.PrintCheckTitle(bench.dc, bench.page, &y);
    g_CurrentCheck = 8;
    doc->m_viewerOutput = 0;
    shared.PrintCheckTitle(bench.dc, bench.page, &y);
    EXPECT_EQ(texts(), (std::vector<std::string>{"桁受けの設計", doc->m_headingPrefix + "２．桁受けの設計",
                                                 "ボルトの設計"}));
    EXPECT_EQ(y, 1000 + 6 * bench.page.LineHeight());
}

TEST_F(SharedPrintSectionsTest, ValueTableRowLabelsBySumRowAndContinuation) {
    struct Case {
        int layout;
        std::vector<std::string> labels;
    };
    // Layouts 30, 0 and 37 number the rows from 1 and turn the last into the sum row Σ. Layout 20
    // has no sum row, so its third row is 3, and layout 44 continues the numbering at 27.
    const Case cases[] = {
        {30, {"No", " 1", " 2", "Σ"}},
        {20, {"No", " 1", " 2", " 3"}},
        {44, {"No", "27", "28", "Σ"}},
        {0, {"No", " 1", " 2", "Σ"}},
        {37, {"No", " 1", " 2", "Σ"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        bench.dc.Clear();
        const std::vector<std::string> cells(3 * 2, "1.0");
        int ty = 1000;
        shared.PrintValueTable(bench.dc, bench.page, 500, &ty, 3, {}, cells, 2, c.layout, 1);
        EXPECT_EQ(columnZero(500), c.labels);
        // One header line and three rows.
        EXPECT_EQ(ty, 1000 + 4 * bench.page.LineHeight());
    }
}

TEST_F(SharedPrintSectionsTest, MemberOfShape55ShowsItsSizeButNoName) {
    const SMemberSection members[] = {member(0), member(55)};
    const std::vector<std::string> cells = {"a", "b"};
    shared.PrintMemberTable(bench.dc, bench.page, 500, &y, 2, {}, members, cells, 1, 3);
    int named = 0;
    int sized = 0;
    for (const auto& t : texts()) {
        // Adds one for each text that contains the name, however often it occurs there, so a size
        // with 300 in it twice still counts once.
        named += t.find("Ｈ形鋼") != std::string::npos;
        sized += t.find("300") != std::string::npos;
    }
    EXPECT_EQ(named, 1);
    EXPECT_EQ(sized, 2);
}

TEST_F(SharedPrintSectionsTest, BucklingLengthsOfThePileInCentimetres) {
    g_UnitSystem = 0;
    g_CurrentCheck = kCheckPile;
    // Lengths are stored in millimetres and printed in centimetres with one decimal: 2500 becomes
    // 250.0 cm.
    g_CheckAllowables[kCheckPile].flangeFixingDistance = 2500;
    g_CheckAllowables[kCheckPile].bucklingLength = 3000;
    g_CheckAllowables[kCheckPile].increaseFactor = 1.5;
    shared.PrintBucklingLengths(bench.dc, bench.page, 500, &y);
    EXPECT_TRUE(hasText(" 250.0 cm"));
    EXPECT_TRUE(hasText(" 300.0 cm"));
    EXPECT_TRUE(hasText("  1.50"));
    EXPECT_EQ(y, 1000 + 4 * bench.page.LineHeight());
}

TEST_F(SharedPrintSectionsTest, TensionBracingIsHeadedSigmaTa) {
    g_CurrentCheck = kCheckBracing;
    g_CheckMemberCount[kCheckBracing] = 1;
    g_CheckMembers[kCheckBracing][0] = member(0);
    g_BracingData.memberForceKind = 0;
    shared.PrintAllowableStressTable(bench.dc, bench.page, 500, &y);
    const auto all = texts();
    const auto sigma = std::find(all.begin(), all.end(), "σ");
    ASSERT_NE(sigma, all.end());
    // A symbol and its subscript are recorded as two texts in a row, so the subscript is the entry
    // after σ.
    EXPECT_EQ(*(sigma + 1), "ta");
    // member row and three header rows, then one line
    const int lh = bench.page.LineHeight();
    EXPECT_EQ(y, 1000 + 4 * lh + 1 * lh);
}

TEST_F(SharedPrintSectionsTest, UnknownLayoutDrawsNoTable) {
    const SMemberSection members[] = {member(0)};
    // In a debug build the block runs in a child process that must die with a message matching
    // "layout", so nothing it does reaches this process. With NDEBUG it runs here, and only then
    // can the device and y be checked below.
    EXPECT_DEBUG_DEATH(
        {
            shared.PrintMemberTable(bench.dc, bench.page, 500, &y, 1, {}, members, {}, 1, 99);
            shared.PrintValueTable(bench.dc, bench.page, 500, &y, 1, {}, {}, 1, 36, 1);
        },
        "layout");
#ifdef NDEBUG
    EXPECT_TRUE(bench.dc.Calls().empty());
    EXPECT_EQ(y, 1000);
#endif
}

TEST_F(SharedPrintSectionsTest, CheckedMemberCaptionStyles) {
    g_CurrentCheck = 0;
    g_CheckMemberCount[0] = 2;
    g_CheckMembers[0][1] = member(55);
    std::string out;
    // Member index 1 is captioned ２, and shape 55 gets blanks instead of a name before its size.
    EXPECT_EQ(shared.FormatCheckedMemberCaption(out, 1, 1), "　２）" + std::string(8, ' ') + "  300× 300×10.0×15.0");
    EXPECT_EQ(shared.FormatCheckedMemberCaption(out, 1, 2), "");
}

TEST(FigureSetup, SetsUpTheFigureFontsAndPenAndRestoresThem) {
    halvane::draw::RecordingDevice dc(halvane::draw::PageMetrics{600, 600});
    const halvane::draw::FontDesc before = dc.CurrentFont();
    {
        FigureSetup setup(dc);
        EXPECT_EQ(setup.fonts().faceName, kGothicFace);
        EXPECT_EQ(dc.CurrentFont(), setup.fonts().GetBaseFont());
        // SelectPen returns the pen it replaces, so selecting a default one is how the current pen
        // is read. It is put back below, so that setup ends with its own pen selected.
        const halvane::draw::Pen pen = dc.SelectPen({});
        // Whole-number division: 1200 / 254 gives 4 units.
        EXPECT_EQ(pen.width, 600 * 2 / 254);   // 0.2 mm at 600 dpi
        dc.SelectPen(pen);
    }
    // The inner scope has ended, so setup's destructor has already put back the font and pen.
    EXPECT_EQ(dc.CurrentFont(), before);
    EXPECT_EQ(dc.SelectPen({}).width, 0);
    halvane::draw::RecordingDevice coarse(halvane::draw::PageMetrics{96, 96});
    FigureSetup setup(coarse);
    // At 96 dpi the same sum, 192 / 254, gives 0, so the width is raised to 1.
    EXPECT_EQ(coarse.SelectPen({}).width, 1);   // never thinner than one unit
}

} // namespace
