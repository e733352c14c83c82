#include "print/sections/ContentPainter.h"

#include "content/blocks/Blocks.h"
#include "content/sections/SharedContent.h"
#include "content/sections/ValueTableContent.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "platform/Text.h"
#include "tests/support/RecordingDevice.h"
#include "print/sections/PrintItemTable.h"

#include "../render/RenderTestSupport.h"
#include "tests/support/PrintHarness.h"
#include "tests/support/RecordedCalls.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using halvane::draw::CallKind;

namespace {

class ContentPainterTest : public ::testing::Test {
protected:
    void SetUp() override { ProjectDocument::ResetDesignData(); }
    void TearDown() override { ProjectDocument::ResetDesignData(); }

    // Paints from y = 1000 as an item of check and returns the lines advanced.
    int paint(const content::ItemContent& c, int check = 0) {
        y = kTop;
        PrintItemContext context{bench.dc, bench.page, bench.page.GetColumnX(8), bench.page.GetColumnX(12),
                                 bench.page.GetColumnX(16), &y, *doc};
        PaintItemContent(context, c, check);
        return (y - kTop) / bench.page.LineHeight();
    }
    std::vector<std::string> texts() const { return TextsOf(bench.dc); }
    bool has(const std::string& t) const {
        const auto all = texts();
        return std::find(all.begin(), all.end(), t) != all.end();
    }

    static constexpr int kTop = 1000;
    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
    RenderBench bench;
    int y = kTop;
};

// Every block advances y by the height the content counts for it, whatever
// the page painter draws of it; a table draws its row labels as the content
// numbers them.
TEST_F(ContentPainterTest, EachBlockAdvancesItsCountedLines) {
    const SMemberSection members[1] = {};
    const std::vector<std::string> cells(3 * 2, "1.0");
    content::ItemContent c;
    c.chapterTitle("ボルトの設計");
    c.sectionTitle("部材", 0);
    c.subtitle("（ 1 ）支圧応力度");
    c.text(8, "text");
    c.blank(2);
    c.legend(12, "σ@_{a}", 16, "：許容");
    c.formula(16, "σ ＝ @frac{S@_{max}}{n･t･D}");
    c.formula(16, "N@_{c} ＝ H");
    c.pageBreak();
    for (int level = 1; level <= 3; ++level)
        c.heading(level, "形状");
    c.table(8, content::MemberTable(content::kMemberOneStress, {}, members, 1, {}, 1));
    c.table(8, content::ValueTable(44, 3, {}, cells, 2, 1));
    EXPECT_EQ(paint(c), c.lines());
    EXPECT_TRUE(has("27"));
    EXPECT_TRUE(has("28"));
    EXPECT_TRUE(has("Σ"));
}

// A table set beside the one before it is drawn from that one's top at its
// own column; what follows goes on under the taller of the two.
TEST_F(ContentPainterTest, ATableBesideAnotherStartsAtItsTop) {
    const auto yOf = [&](const std::string& text) {
        for (const auto& call : bench.dc.Calls())
            if (call.kind == CallKind::Text && call.text == text)
                return call.points[0].y;
        return -1;
    };
    for (const int right : {2, 6}) {
        SCOPED_TRACE(right);
        bench.dc.Clear();
        const std::vector<std::string> heads = {"x", "y"};
        const std::vector<std::string> left(4 * 2, "L");
        const std::vector<std::string> tail(right * 2, "R");
        content::ItemContent c;
        c.table(8, content::ValueTable(10, 4, heads, left, 2, 1));
        c.tableBeside(55, content::ValueTable(44, right, heads, tail, 2, 1));
        c.text(8, "under");
        EXPECT_EQ(paint(c), c.lines());
        EXPECT_EQ(c.lines(), 1 + std::max(4, right) + 1);
        EXPECT_NE(yOf(" 1"), -1);
        EXPECT_EQ(yOf(" 1"), yOf("27"));
        EXPECT_GT(yOf("under"), yOf(right == 6 ? "32" : " 4"));
    }
}

// Scripts are drawn as the page writer's mark-up, the viewer's padding of a
// script is dropped, and a fraction is drawn with its bar.
TEST_F(ContentPainterTest, MarkupAndFractionsAreDrawnThePrintedWay) {
    content::ItemContent c;
    c.legend(12, "σ@_{ }", 16, "：ボルトの支圧応力度");
    c.formula(16, "σ ＝ @frac{S@_{max}}{n･t･D}");
    paint(c);
    EXPECT_TRUE(has("σ"));
    EXPECT_TRUE(has("S"));
    EXPECT_TRUE(has("max"));
    EXPECT_TRUE(has("n･t･D"));
    EXPECT_FALSE(has(" "));   // no script of blanks drawn
    EXPECT_EQ(bench.count(CallKind::Line), 1);   // the fraction bar
}

// A legend symbol whose subscript prints wider than the cells it was
// counted in pushes what follows it along rather than running into it.
TEST_F(ContentPainterTest, LegendFieldsNeverOverlap) {
    content::ItemContent c;
    c.legend(12, "σ@_{bagy}", 14, "：許容曲げ圧縮応力度");
    paint(c);
    int symbolEnd = 0;
    int colonX = 0;
    for (const auto& call : bench.dc.Calls()) {
        if (call.kind != CallKind::Text)
            continue;
        const int right = call.points[0].x + halvane::draw::RecordingDevice::HalfWidthOf(call.font) *
                                                 halvane::text::displayWidth(call.text);
        if (call.text == "：許容曲げ圧縮応力度")
            colonX = call.points[0].x;
        else
            symbolEnd = std::max(symbolEnd, right);
    }
    ASSERT_GT(colonX, 0);
    EXPECT_GT(symbolEnd, bench.page.GetColumnX(14));   // the case: the symbol is wider than its cells
    EXPECT_GE(colonX, symbolEnd);
}

// Headings take their numbers from the document's options of the item's
// check; the chapter its ordinal only in the viewer-output listing.
TEST_F(ContentPainterTest, HeadingsAreNumberedByTheDocumentsOptions) {
    doc->m_itemSelection[kCheckBolt].sectionNumbers = 1;
    doc->m_viewerOutput = 0;
    content::ItemContent c;
    c.chapterTitle("ボルトの設計");
    c.sectionTitle("部材", 1);
    paint(c, kCheckBolt);
    EXPECT_TRUE(has("ボルトの設計"));
    EXPECT_TRUE(has("２．部材"));
    bench.dc.Clear();
    doc->m_itemSelection[kCheckBolt].sectionNumbers = 0;
    paint(c, kCheckBolt);
    EXPECT_TRUE(has("　．部材"));
}

// The chapter carries the heading prefix and the check's ordinal among the
// checks output only in the viewer-output listing.
TEST_F(ContentPainterTest, ChapterOrdinalOnlyInTheViewerOutput) {
    doc->m_outputInclude[0] = 1;
    doc->m_outputInclude[kCheckGirderSupport] = 1;
    g_CheckState[0] = 2;
    g_CheckState[kCheckGirderSupport] = 1;
    content::ItemContent c;
    c.chapterTitle(content::ChapterTitleText(kCheckGirderSupport));
    doc->m_viewerOutput = 0;
    EXPECT_EQ(paint(c, kCheckGirderSupport), 2);
    doc->m_viewerOutput = 1;
    EXPECT_EQ(paint(c, kCheckGirderSupport), 2);
    EXPECT_EQ(texts(), (std::vector<std::string>{"桁受けの設計", doc->m_headingPrefix + "２．桁受けの設計"}));
}

// A layout without widths would put its rules on another grid: it draws
// nothing (and asserts in a debug build).
TEST_F(ContentPainterTest, ALayoutWithoutWidthsDrawsNoTable) {
    const SMemberSection members[1] = {};
    const content::Table member = content::MemberTable({content::TableFamily::Member, 99}, {}, members, 1, {}, 1);
    const content::Table value = content::ValueTable(36, 1, {}, {}, 1, 1);
    EXPECT_DEBUG_DEATH(
        {
            PaintContentTable(bench.dc, bench.page, 500, &y, member);
            PaintContentTable(bench.dc, bench.page, 500, &y, value);
        },
        "layout");
#ifdef NDEBUG
    EXPECT_TRUE(bench.dc.Calls().empty());
    EXPECT_EQ(y, kTop);
#endif
}

// A table wider than the text area right of its edge is set narrower, type
// and cells alike, never drawn past the area: every text and rule stays
// inside, the rows and texts are those of the table drawn in full, and the
// font is the page's again after it.
TEST_F(ContentPainterTest, ATableTooWideForTheAreaIsSetNarrower) {
    const SMemberSection members[2] = {};
    const content::Table table = content::MemberTable(content::kMemberFiveValues, {}, members, 2, {}, 1);
    const int x = bench.page.GetColumnX(8);
    const auto rightmost = [&] {
        int right = 0;
        for (const auto& call : bench.dc.Calls()) {
            for (const auto& p : call.points) {
                const int w = call.kind == CallKind::Text
                                  ? halvane::draw::RecordingDevice::HalfWidthOf(call.font) *
                                        halvane::text::displayWidth(call.text)
                                  : 0;
                right = std::max(right, p.x + w);
            }
        }
        return right;
    };
    PaintContentTable(bench.dc, bench.page, x, &y, table);
    const int full = rightmost();
    const std::vector<std::string> fullTexts = texts();
    const int advanced = y - kTop;
    for (const double part : {1.0, 0.8, 0.5}) {
        SCOPED_TRACE(part);
        bench.dc.Clear();
        y = kTop;
        const int right = x + static_cast<int>((full - x) * part);
        ASSERT_TRUE(PlaceTextArea(bench.page, {0, 0, right, 100000}));
        PaintContentTable(bench.dc, bench.page, x, &y, table);
        EXPECT_LE(rightmost(), right);
        EXPECT_GT(rightmost(), right - (full - x) / 10) << "narrowed no more than it needs";
        EXPECT_EQ(texts(), fullTexts);
        EXPECT_EQ(y - kTop, advanced);
        EXPECT_EQ(bench.dc.CurrentFont(), bench.fonts.GetBaseFont());
        EXPECT_EQ(bench.page.GetFontSet(), &bench.fonts);
    }
}

} // namespace
