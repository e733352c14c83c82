#include "print/ReportPrinting.h"

#include "content/blocks/Blocks.h"
#include "data/CheckState.h"
#include "data/ProjectDocument.h"
#include "platform/Messages.h"
#include "tests/support/RecordingDevice.h"
#include "print/render/PrintFontSet.h"
#include "print/render/PrintPage.h"
#include "print/sections/PrintItemTable.h"
#include "tests/support/ScopedContentBuilder.h"
#include "tests/support/RecordingMessages.h"
#include "tests/support/RecordedCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using halvane::draw::CallKind;
using halvane::draw::PageMetrics;
using halvane::draw::RecordingDevice;

// A4 at 600 dpi, printable to the edge.
constexpr int kPrintDpi = 600;
constexpr int kPrintWidth = 4961;
constexpr int kPrintHeight = 7016;
constexpr PageMetrics kPrintA4{kPrintDpi, kPrintDpi, kPrintWidth, kPrintHeight, 0, 0, kPrintWidth, kPrintHeight};

TEST(FormatPageNumber, SevenStylesFilledAndBlank) {
    struct Case {
        int style;
        int filled;
        const char* want;
    };
    const Case cases[] = {
        {0, 1, "5"},         {0, 0, "   "},      {1, 1, "- 5 -"},     {1, 0, "-   -"},
        {2, 1, " 5 / 12"},   {2, 0, "/"},        {3, 1, "-  5 / 12 -"}, {3, 0, "-  /  -"},
        {4, 1, "P. 5"},      {4, 0, "P.  "},     {5, 1, "Page. 5"},   {5, 0, "Page.  "},
        {6, 1, "PAGE. 5"},   {6, 0, "PAGE.  "},
        {7, 1, ""},          {-1, 1, ""},   // no style: no number, not the previous page's text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style * 10 + c.filled);
        EXPECT_EQ(FormatPageNumber(5, 12, c.style, c.filled), c.want);
    }
}

TEST(ResolvePrintRange, ClampsToTheJobAndLeavesTheViewerOutputsRange) {
    SOutputItemSelection o{};
    const PrintPageRange job{2, 4};
    o.fromPage = 3;
    o.toPage = 0;
    EXPECT_EQ(ResolvePrintRange(o, 10, false, job), (PrintPageRange{3, 10}));
    o.fromPage = 12;
    EXPECT_EQ(ResolvePrintRange(o, 10, false, job), (PrintPageRange{10, 10}));
    o.fromPage = 0;
    o.toPage = 4;
    EXPECT_EQ(ResolvePrintRange(o, 10, false, job), (PrintPageRange{1, 4}));
    o.fromPage = 3;
    o.toPage = 0;
    EXPECT_EQ(ResolvePrintRange(o, 10, true, job), job);
}

using content::ItemContent;

// Stand-in content: entries count their walks; each shows its code's lines.
int g_walked = 0;
int g_linesOfTall = 130;
int g_drawnOfTall = 0;

void oneLine(ItemContent& out, const ItemContext&) {
    ++g_walked;
    out.text(8, "entry");
}
// An over-tall item: many numbered lines, each its own text.
void manyLines(ItemContent& out, const ItemContext&) {
    ++g_drawnOfTall;
    for (int i = 0; i < g_linesOfTall; ++i)
        out.text(8, "L" + std::to_string(i));
}
// Forty layers of two lines and a rule between them.
void fortyLayers(ItemContent& out, const ItemContext&) {
    constexpr int kLayers = 40;
    content::Table t;
    t.layout = {content::TableFamily::Value, 50};   // two columns
    t.columns = 2;
    t.rows = 2 * kLayers;
    t.cells.resize(static_cast<size_t>(t.columns * t.rows));
    for (int i = 0; i < kLayers; ++i) {
        t.at(0, 2 * i).text = "layer" + std::to_string(i);
        t.at(1, 2 * i + 1).text = "value" + std::to_string(i);
        t.rules.push_back({false, 2 * i + 1, -1, -1});
    }
    out.table(8, std::move(t));
}

// Stand-ins in place of the items' content; the tall item is code 121.
constexpr int kTallItem = ReportItemCode(ReportItem::StressCheck);

class ReportPrintingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        g_walked = 0;
        g_linesOfTall = 130;
        g_drawnOfTall = 0;
        halvane::SetMessageSink(&messages);
    }
    void TearDown() override {
        halvane::SetMessageSink(nullptr);
        ProjectDocument::ResetDesignData();
    }
    void list(std::initializer_list<std::pair<int, int>> pageAndCode) {
        count = 0;
        for (const auto& [page, code] : pageAndCode) {
            SReportItem& item = doc->m_reportItems[count++];
            item = {};
            item.kind = code;
            item.page = page;
            item.itemCode = code;
            item.check = 0;
        }
    }
    // Prints every sheet on its own recording device.
    std::vector<std::unique_ptr<RecordingDevice>> printAll(int pages) {
        std::vector<std::unique_ptr<RecordingDevice>> sheets;
        const int n = printing.MeasureSheets(kPrintA4, count, pages);
        auto first = std::make_unique<RecordingDevice>(kPrintA4);
        EXPECT_TRUE(printing.BeginPrinting(*first));
        for (int s = 1; s <= n; ++s) {
            auto dc = s == 1 ? std::move(first) : std::make_unique<RecordingDevice>(kPrintA4);
            printing.PrintSheetAt(*dc, {0, 0, kPrintWidth, kPrintHeight}, s, n);
            sheets.push_back(std::move(dc));
        }
        printing.EndPrinting();
        return sheets;
    }

    const ScopedContentBuilder m_oneLine{ReportItem::FreeLoadTable, oneLine};
    const ScopedContentBuilder m_manyLines{ReportItem::StressCheck, manyLines};
    const ScopedContentBuilder m_fortyLayers{ReportItem::MainGirderFreeReaction, fortyLayers};
    std::unique_ptr<ProjectDocument> doc = std::make_unique<ProjectDocument>();
    const PrintItemTable table{};
    ReportPrinting printing{*doc, table};
    halvane::RecordingMessages messages;
    int count = 0;
};

int polylines(const RecordingDevice& dc) {
    return static_cast<int>(std::count_if(dc.Calls().begin(), dc.Calls().end(),
                                          [](const auto& c) { return c.kind == CallKind::Polyline; }));
}

bool hasText(const RecordingDevice& dc, const std::string& text) {
    const std::vector<std::string> texts = TextsOf(dc);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(ReportPrintingTest, PageTwoWalkStopsAtPageThreesFirstEntry) {
    list({{1, 107}, {2, 107}, {2, 107}, {3, 107}, {2, 107}});
    RecordingDevice dc(kPrintA4);
    CPrintFontSet fonts;
    ASSERT_EQ(fonts.SetupFonts(dc, kReportFontSize, kMinchoFace, kReportScriptSize, kReportLargeSize,
                               kReportLineFactor),
              1);
    CPrintPage page(&fonts);
    int y = 0;
    PrintItemContext context{dc, page, 0, 0, 0, &y, *doc};
    EXPECT_EQ(WalkPrintPage(context, table, doc->m_reportItems, count, 2), 2);
    EXPECT_EQ(g_walked, 2);
    EXPECT_EQ(WalkPrintPage(context, table, doc->m_reportItems, count, 9), 0);   // a page no entry carries
}

TEST_F(ReportPrintingTest, FirstPageNumberLabelsPageOneAndFillsTheTotal) {
    list({{1, 107}, {2, 107}});
    doc->m_viewerOutput = 0;
    SOutputItemSelection& o = doc->m_itemSelection[0];
    o.firstPageNumber = 5;
    o.totalPages = 12;
    o.pageNumberStyle = 2;
    auto sheets = printAll(2);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_TRUE(hasText(*sheets[0], " 5 / 12"));
    EXPECT_TRUE(hasText(*sheets[1], " 6 / 12"));
    EXPECT_EQ(polylines(*sheets[0]), 1);   // the frame

    // With the viewer output's list the sheets count from 1 of their own total.
    doc->m_viewerOutput = 1;
    sheets = printAll(2);
    EXPECT_TRUE(hasText(*sheets[0], " 1 /  2"));
}

TEST_F(ReportPrintingTest, ASheetIsFramedAndNumberedByTheCheckItShows) {
    // Check 1 prints no frame and check 2 no number: from the first page of
    // each on, whichever check the sheet before left current.
    list({{1, 107}, {2, 107}, {3, 107}, {4, 107}, {5, 107}});
    doc->m_reportItems[1].check = 1;
    doc->m_reportItems[2].check = 1;
    doc->m_reportItems[3].check = 2;
    doc->m_reportItems[4].check = 0;
    doc->m_itemSelection[1].drawFrame = 0;
    doc->m_itemSelection[2].pageNumbers = 0;
    g_CurrentCheck = 0;
    const auto sheets = printAll(5);
    ASSERT_EQ(sheets.size(), 5u);
    const int frames[] = {1, 0, 0, 1, 1};
    const bool numbered[] = {true, true, true, false, true};
    for (size_t s = 0; s < sheets.size(); ++s) {
        SCOPED_TRACE(s + 1);
        EXPECT_EQ(polylines(*sheets[s]), frames[s]);
        EXPECT_EQ(hasText(*sheets[s], std::to_string(s + 1)), numbered[s]);
    }
}

TEST_F(ReportPrintingTest, InputDataOnlyDrawsNeitherFrameNorNumber) {
    list({{1, 107}});
    doc->m_itemSelection[0].mode = 2;
    auto sheets = printAll(1);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(polylines(*sheets[0]), 0);
    EXPECT_EQ(TextsOf(*sheets[0]), std::vector<std::string>{"entry"});
}

TEST_F(ReportPrintingTest, BadPositionOrStyleDrawsNoNumber) {
    list({{1, 107}});
    doc->m_itemSelection[0].pageNumberPosition = 4;
    EXPECT_EQ(TextsOf(*printAll(1)[0]), std::vector<std::string>{"entry"});
    doc->m_itemSelection[0].pageNumberPosition = 0;
    doc->m_itemSelection[0].pageNumberStyle = 9;
    EXPECT_EQ(TextsOf(*printAll(1)[0]), std::vector<std::string>{"entry"});
}

// The page drawn once without sheets, and the sheets it was printed on:
// every text of the one on exactly one of the others, none below the text
// area, and the extra sheets counted and numbered.
void expectContinued(const std::vector<std::unique_ptr<RecordingDevice>>& sheets, const RecordingDevice& whole,
                     int wantSheets) {
    ASSERT_EQ(static_cast<int>(sheets.size()), wantSheets);
    std::map<std::string, int> seen;
    const int bottom = kPrintHeight - 10 * kPrintDpi * 10 / 254;
    for (const auto& dc : sheets) {
        for (const auto& call : dc->Calls()) {
            if (call.kind != CallKind::Text)
                continue;
            ++seen[call.text];
            // The page number stands in the foot, below the text area.
            if (call.text.find_first_not_of("0123456789") != std::string::npos) {
                EXPECT_LE(call.points[0].y + std::abs(call.font.height), bottom) << call.text;
            }
        }
    }
    for (const std::string& text : TextsOf(whole))
        EXPECT_EQ(seen[text], 1) << text;
    for (int s = 1; s <= wantSheets; ++s)
        EXPECT_EQ(seen[std::to_string(s)], 1) << "page number " << s;
}

// Every page of the list on one unbounded device.
RecordingDevice drawWhole(const PrintItemTable& table, ProjectDocument& doc, int count, int pages) {
    RecordingDevice dc(kPrintA4);
    CPrintFontSet fonts;
    EXPECT_EQ(fonts.SetupFonts(dc, kReportFontSize, kMinchoFace, kReportScriptSize, kReportLargeSize,
                               kReportLineFactor),
              1);
    CPrintPage page(&fonts);
    dc.SelectFont(fonts.GetBaseFont());
    for (int p = 1; p <= pages; ++p) {
        int y = 1000;
        PrintItemContext context{dc, page, page.GetColumnX(8), page.GetColumnX(12), page.GetColumnX(16), &y, doc};
        WalkPrintPage(context, table, doc.m_reportItems, count, p);
    }
    return dc;
}

TEST_F(ReportPrintingTest, AnOverTallPageContinuesOnCountedSheets) {
    // Page 1 short; page 2 an item of 130 lines: 3 sheets; page 3 the
    // forty layers (80 lines): 2 sheets.
    list({{1, 107}, {2, kTallItem}, {3, 91}});
    auto sheets = printAll(3);
    ASSERT_EQ(printing.sheetCount(), 6);
    std::vector<int> sheetPages;
    for (int n = 1; n <= printing.sheetCount(); ++n)
        sheetPages.push_back(printing.sheet(n).page);
    EXPECT_EQ(sheetPages, (std::vector<int>{1, 2, 2, 2, 3, 3}));
    // Drawn once, to be measured; its three sheets replay that drawing.
    EXPECT_EQ(g_drawnOfTall, 1);
    const RecordingDevice whole = drawWhole(table, *doc, count, 3);
    expectContinued(sheets, whole, 6);
    // The continuation of page 2 starts with the line after the first sheet's last.
    EXPECT_TRUE(hasText(*sheets[3], "L112"));
    EXPECT_FALSE(hasText(*sheets[2], "L112"));
    EXPECT_TRUE(hasText(*sheets[1], "L55"));
    EXPECT_FALSE(hasText(*sheets[1], "L56"));
    EXPECT_TRUE(hasText(*sheets[2], "L56"));
    EXPECT_TRUE(hasText(*sheets[5], "value39"));
    // A page is measured to its last drawn line: exactly 56 lines stay on
    // one sheet, one more takes the next.
    struct Case {
        int lines;
        int sheets;
    };
    for (const Case c : {Case{kLinesPerSheet, 1}, Case{kLinesPerSheet + 1, 2}, Case{2 * kLinesPerSheet, 2},
                         Case{2 * kLinesPerSheet + 1, 3}}) {
        SCOPED_TRACE(c.lines);
        g_linesOfTall = c.lines;
        list({{1, kTallItem}});
        EXPECT_EQ(printing.MeasureSheets(kPrintA4, count, 1), c.sheets);
    }
}

// 55 numbered lines, then a heading over a line or a formula of two lines,
// then ten lines more: what is kept starts on the line a sheet ends with (the
// formula with the text line that heads it).
bool g_keptFormula = false;
void keptAtTheFoot(ItemContent& out, const ItemContext&) {
    for (int i = 0; i < 55; ++i)
        out.text(8, "L" + std::to_string(i));
    if (g_keptFormula) {
        out.formula(16, "q ＝ 1");
        out.formula(16, "＝ 2");
    } else {
        out.subtitle("見出し");
        out.text(8, "after");
    }
    for (int i = 0; i < 10; ++i)
        out.text(8, "T" + std::to_string(i));
}

TEST_F(ReportPrintingTest, ASheetIsCutBeforeAHeadingOrAFormulaItWouldSplit) {
    const ScopedContentBuilder kept{ReportItem::LoadHeading, keptAtTheFoot};
    constexpr int kKept = ReportItemCode(ReportItem::LoadHeading);
    const auto anyText = [](const RecordingDevice& dc, std::string_view part) {
        const std::vector<std::string> texts = TextsOf(dc);
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return t.find(part) != std::string::npos; });
    };
    for (const bool formula : {false, true}) {
        SCOPED_TRACE(formula ? "formula" : "heading");
        g_keptFormula = formula;
        list({{1, kKept}});
        const auto sheets = printAll(1);
        ASSERT_EQ(sheets.size(), 2u);
        // The text line right above the formula heads it and goes along.
        EXPECT_TRUE(hasText(*sheets[0], formula ? "L53" : "L54"));
        EXPECT_EQ(hasText(*sheets[1], "L54"), formula);
        EXPECT_TRUE(hasText(*sheets[1], "T0"));
        const char* kept = formula ? "＝" : "見出し";
        EXPECT_FALSE(anyText(*sheets[0], kept));
        EXPECT_TRUE(anyText(*sheets[1], kept));
        EXPECT_FALSE(hasText(*sheets[0], "after"));
        // The second sheet starts where the first ends, a line short.
        const PrintSheet first = printing.sheet(1);
        const PrintSheet second = printing.sheet(2);
        EXPECT_EQ(second.offset, first.height);
        EXPECT_EQ(first.height % (formula ? 54 : 55), 0);
    }
}

int reportLineHeight() {
    RecordingDevice dc(kPrintA4);
    CPrintFontSet fonts;
    EXPECT_EQ(fonts.SetupFonts(dc, kReportFontSize, kMinchoFace, kReportScriptSize, kReportLargeSize,
                               kReportLineFactor),
              1);
    return fonts.GetLineHeight();
}

// Lines of text, then a text line heading a table of a header row and
// forty numbered rows.
int g_linesAboveTable = 30;
void headedTable(ItemContent& out, const ItemContext&) {
    for (int i = 0; i < g_linesAboveTable; ++i)
        out.text(8, "L" + std::to_string(i));
    out.text(8, "title");
    content::Table t;
    t.layout = {content::TableFamily::Value, 50};   // two columns
    t.columns = 2;
    t.headerRows = 1;
    t.rows = 41;
    t.cells.resize(static_cast<size_t>(t.columns * t.rows));
    t.at(0, 0).text = "No";
    t.at(1, 0).text = "head";
    for (int r = 1; r < t.rows; ++r)
        t.at(0, r).text = "r" + std::to_string(r);
    t.rules.push_back({false, 1, -1, -1});
    out.table(8, std::move(t));
}

// A table that runs over a sheet breaks between two body rows: the sheet
// closes it with a rule, the next repeats the header rows above the rows
// that go on. A header that would stand with no row under it at a sheet's
// foot goes over with the table and the line heading it; a last row never
// goes over alone.
TEST_F(ReportPrintingTest, ATableBrokenOverSheetsRepeatsItsHeader) {
    const ScopedContentBuilder headed{ReportItem::LoadHeading, headedTable};
    constexpr int kHeaded = ReportItemCode(ReportItem::LoadHeading);
    const auto yOf = [](const RecordingDevice& dc, const std::string& text) {
        for (const auto& call : dc.Calls())
            if (call.kind == CallKind::Text && call.text == text)
                return call.points[0].y;
        return -1;
    };
    struct Case {
        int above;
        const char* lastOnFirst;    // the last text of sheet 1
        const char* firstRowOnNext; // the first body row of sheet 2
    };
    const Case cases[] = {
        {30, "r24", "r25"},   // 30 lines, title, header, 24 rows fill the 56
        {54, "L53", "r1"},    // title at line 54, header at 55: all go over
        {15, "r38", "r39"},   // r40 would stand alone: r39 goes over with it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.above);
        g_linesAboveTable = c.above;
        list({{1, kHeaded}});
        const auto sheets = printAll(1);
        ASSERT_EQ(sheets.size(), 2u);
        const RecordingDevice& first = *sheets[0];
        const RecordingDevice& next = *sheets[1];
        EXPECT_TRUE(hasText(first, c.lastOnFirst));
        EXPECT_FALSE(hasText(next, c.lastOnFirst));
        EXPECT_TRUE(hasText(next, c.firstRowOnNext));
        EXPECT_TRUE(hasText(next, "No"));
        EXPECT_TRUE(hasText(next, "head"));
        EXPECT_EQ(hasText(first, "title"), c.above != 54);
        EXPECT_EQ(hasText(first, "No"), c.above != 54);
        // The first row that goes on stands right under the header.
        EXPECT_EQ(yOf(next, c.firstRowOnNext) - yOf(next, "No"), reportLineHeight()) << "header then rows";
        EXPECT_TRUE(hasText(next, "r40"));
        // Nothing below the text area but the page number: the table's
        // frame ends at the sheet's foot.
        const int bottom = kPrintHeight - 10 * kPrintDpi * 10 / 254;
        for (const auto* dc : {&first, &next}) {
            for (const auto& call : dc->Calls()) {
                if (call.kind == CallKind::Text && call.text.find_first_not_of("0123456789") == std::string::npos)
                    continue;
                for (const auto& p : call.points)
                    EXPECT_LE(p.y, bottom) << static_cast<int>(call.kind) << " " << call.text;
            }
        }
    }
    // The sheet that breaks the table closes it: a rule across the table at
    // the foot of its last row.
    g_linesAboveTable = 30;
    list({{1, kHeaded}});
    const auto sheets = printAll(1);
    ASSERT_EQ(sheets.size(), 2u);
    const int r24 = yOf(*sheets[0], "r24");
    const bool closed = std::any_of(sheets[0]->Calls().begin(), sheets[0]->Calls().end(), [&](const auto& call) {
        return call.kind == CallKind::Line && call.points[0].y == call.points[1].y && call.points[0].y > r24 &&
               call.points[0].y < r24 + reportLineHeight();
    });
    EXPECT_TRUE(closed);
}

TEST_F(ReportPrintingTest, AResolutionTheFontSetRefusesCancelsTheJob) {
    list({{1, 107}});
    const PageMetrics coarse{10, 10, 83, 117, 0, 0, 83, 117};
    printing.MeasureSheets(coarse, count, 1);
    RecordingDevice dc(coarse);
    EXPECT_FALSE(printing.BeginPrinting(dc));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_FALSE(printing.printing());
    printing.PrintSheetAt(dc, {0, 0, 83, 117}, 1, 1);
    EXPECT_TRUE(dc.Calls().empty());
}

} // namespace
