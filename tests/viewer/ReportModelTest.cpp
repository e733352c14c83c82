#include "viewer/model/ReportModel.h"

#include "ViewerTestDocuments.h"

#include "platform/Files.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

// A namespace, not a using-directive, which would reach the next files of a unity batch.
namespace viewer {

namespace {

// Every page of a document given in UTF-8, parsed.
std::vector<ReportPage> parseUtf8(const std::string& text) {
    return viewertest::pagesOf(PagedDocument(halvane::text::toCp932(text)));
}

std::string kinds(const ReportPage& page) {
    std::string s;
    for (const ReportLine& line : page.lines)
        s += "tTEFG"[static_cast<int>(line.kind)];
    return s;
}

// Reads the sample report as the document writer wrote it: every line kind
// with its font, the table's spans, rules and figure cells.
TEST(ReportModel, ReadsWhatTheDocumentWriterWrites) {
    viewertest::Scratch scratch;
    PagedDocument paged;
    ASSERT_EQ(LoadReportDocument(viewertest::writeSampleReport(scratch.folder()), paged), DocumentStatus::Ok);
    const std::vector<ReportPage> pages = viewertest::pagesOf(paged);
    ASSERT_EQ(pages.size(), 3u);
    // Headings, text, two tabbed lines, blank, table, blank, three formulas,
    // heading, figure.
    EXPECT_EQ(kinds(pages[0]), "TTttttGtEEETF");
    EXPECT_EQ(kinds(pages[1]), "FtG");
    EXPECT_EQ(kinds(pages[2]), "t");

    const ReportLine& title = pages[0].lines[0];
    EXPECT_EQ(title.text, "１．床組の設計");   // the closing ';' is no part of it
    EXPECT_EQ(title.level, 1);
    EXPECT_EQ(title.font.face, "ＭＳ ゴシック");
    EXPECT_EQ(pages[0].lines[1].level, 2);

    const ReportLine& tabbed = pages[0].lines[3];
    EXPECT_EQ(tabbed.font.face, "ＭＳ 明朝");
    EXPECT_DOUBLE_EQ(tabbed.font.size, 10.0);
    EXPECT_EQ(tabbed.font.externalLeading, 5);
    EXPECT_EQ(tabbed.font.leftMargin, 8);
    EXPECT_EQ(tabbed.text.substr(0, 13), "σ@_{ca}     ");   // padded to column 16

    EXPECT_EQ(pages[0].lines[5].text, "");   // blank line
    EXPECT_EQ(pages[0].lines[8].text, "σ = @frac{M}{Z} = @frac{12.5×10^{6}}{1.36×10^{5}} = 92.4 N/mm^{2}");
    EXPECT_EQ(pages[0].lines[8].font.leftMargin, 8);

    const Table& t = pages[0].lines[6].table;
    EXPECT_EQ(t.form, 1);
    ASSERT_EQ(t.widths, (std::vector<int>{16, 12, 12, 10}));
    ASSERT_EQ(t.rows, 4);
    EXPECT_EQ(t.font.leftMargin, 6);
    EXPECT_EQ(t.cell(0, 0).text, "部材");
    EXPECT_EQ(t.cell(0, 0).rowSpan, 2);
    EXPECT_EQ(t.cell(1, 0).columnSpan, 2);
    EXPECT_EQ(t.cell(1, 0).text, "応力度（N/mm@^{2}）");
    EXPECT_EQ(t.cell(2, 1).text, "σ@_{a}");
    EXPECT_EQ(t.cell(1, 2).align, CellAlign::Right);
    EXPECT_EQ(t.cell(0, 3).align, CellAlign::Left);
    EXPECT_EQ(t.owner(0, 1), t.owner(0, 0));   // covered by the row span
    EXPECT_EQ(t.owner(2, 0), t.owner(1, 0));   // covered by the column span
    EXPECT_TRUE(t.isAnchor(1, 1));
    // A row line lists the rules left out; the ones the writer "hides" show.
    EXPECT_TRUE(t.cell(1, 0).bottomRule);    // under the spanned heading
    EXPECT_FALSE(t.cell(3, 0).bottomRule);   // inside the row span of "判定"
    EXPECT_TRUE(t.cell(0, 1).bottomRule);    // under the heading rows
    EXPECT_FALSE(t.cell(0, 2).bottomRule);   // between the value rows
    EXPECT_TRUE(t.cell(0, 2).leftRule);      // the frame
    EXPECT_TRUE(t.cell(1, 2).leftRule);
    EXPECT_TRUE(t.cell(1, 3).bottomRule);    // the frame
    EXPECT_TRUE(t.topRule(2));
    EXPECT_EQ(t.rightRules, std::vector<char>(4, 1));

    const ReportLine& figure = pages[0].lines[12];
    EXPECT_EQ(figure.figure, "beam.dxf");
    EXPECT_EQ(figure.figureWidth, 9);
    EXPECT_EQ(figure.font.leftMargin, 8);
    EXPECT_EQ(figure.font.externalLeading, 6);
    EXPECT_EQ(figure.figureFont, "ＭＳ 明朝");

    EXPECT_DOUBLE_EQ(pages[1].lines[1].font.size, 1.5);   // the tiny raw line before a figure table
    const Table& figures = pages[1].lines[2].table;
    EXPECT_EQ(figures.form, 0);
    EXPECT_EQ(figures.cell(0, 0).figure(), "beam.dxf");
    EXPECT_EQ(figures.cell(1, 0).figure(), "notdxf.dxf");
    // "last row 8" of an 8-row table: the span stops at the table's edge.
    EXPECT_EQ(figures.cell(0, 0).rowSpan, 8);
    EXPECT_EQ(figures.owner(1, 7), 1);
    // A figure table lists every rule: no frame, no rules.
    EXPECT_FALSE(figures.cell(0, 3).leftRule);
    EXPECT_FALSE(figures.cell(1, 7).bottomRule);
    EXPECT_FALSE(figures.topRule(0));
    EXPECT_EQ(figures.rightRules, std::vector<char>(8, 0));
}

// A table beginning at or right of the table before it stands beside it,
// measured in each one's own type.
TEST(ReportModel, ATableRightOfTheOneBeforeStandsBesideIt) {
    const auto chart = [](int margin, double size, std::vector<int> widths) {
        Table t;
        t.font.leftMargin = margin;
        t.font.size = size;
        t.widths = std::move(widths);
        return t;
    };
    const Table left = chart(8, 10.0, {3, 10, 10, 10, 10});   // ends at 51 cells
    EXPECT_TRUE(StandsBeside(left, chart(55, 10.0, {3, 10})));
    EXPECT_TRUE(StandsBeside(left, chart(51, 10.0, {3})));
    EXPECT_FALSE(StandsBeside(left, chart(50, 10.0, {3})));
    EXPECT_FALSE(StandsBeside(left, chart(8, 10.0, {3})));
    // 60 cells of 4-point type stand at 24 cells of 10-point type.
    EXPECT_FALSE(StandsBeside(left, chart(60, 4.0, {3})));
}

TEST(ReportModel, PagesSplitAtEveryPageBreak) {
    struct Case {
        const char* text;
        std::size_t pages;
    };
    const Case cases[] = {
        {"", 1},
        {"@f;\r\n", 2},
        {"a\r\n@f;\r\n@f;\r\nb", 3},   // a jump of pages is several breaks
        {"a\n@f;\nb\n", 2},           // LF line ends read as well
        {"@f;x\r\n", 1},              // not a break: a raw line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseUtf8(c.text).size(), c.pages);
    }
}

TEST(ReportModel, FontItemsAndTexts) {
    std::string text;
    FontSpec f = ParseFontItems("Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=6;UnderLine=1;"
                                "Text=a;b=c;Text=d",
                                &text);
    EXPECT_EQ(f.face, "ＭＳ 明朝");
    EXPECT_DOUBLE_EQ(f.size, 10.0);
    EXPECT_EQ(f.externalLeading, 5);
    EXPECT_EQ(f.leftMargin, 6);
    EXPECT_EQ(f.underline, 1);
    EXPECT_EQ(text, "a;b=c;Text=d");   // a text keeps its ';' and '='

    // Out-of-range and unreadable values keep the layout bounded.
    f = ParseFontItems("FontSize=1e300;Scale=0;LeftMargin=-4;ExternalLeading=x;", &text);
    EXPECT_LE(f.size, 200.0);
    EXPECT_GT(f.scale, 0.0);
    EXPECT_EQ(f.leftMargin, 0);
    EXPECT_EQ(f.externalLeading, 0);
}

TEST(ReportModel, DamagedTablesKeepTheirBounds) {
    struct Case {
        const char* name;
        const char* text;
        int columns;
        int rows;
        const char* cell00;
    };
    const Case cases[] = {
        {"fewer cells than declared", "@Chart_Begin;\nColumn=3;5;5;5;Switch=4;\n4,1;x@l;\n@Chart_End;\n", 3, 1, "x"},
        {"more cells than declared", "@Chart_Begin;\nColumn=1;5;Switch=4;\n4;x@l;y@l;z@l;\n@Chart_End;\n", 1, 1, "x"},
        {"no column line", "@Chart_Begin;\n4;a@l;b@l;\n4;c@l;\n@Chart_End;\n", 2, 2, "a"},
        {"huge column count", "@Chart_Begin;\nColumn=2000000000;5;\n4;a@l;\n", kMaxTableColumns, 1, "a"},
        {"negative column count", "@Chart_Begin;\nColumn=-3;\n4;a@l;\n", 0, 0, ""},
        {"text holding ';'", "@Chart_Begin;\nColumn=2;5;5;\n4;a;b@c;d@l;\n", 2, 1, "a;b"},
        {"no alignment code at all", "@Chart_Begin;\nColumn=2;5;5;\n4;plain\n", 2, 1, "plain"},
        {"unterminated figure cell", "@Chart_Begin;\nColumn=2;5;5;\n4;{@Grap=f.dxf;@c;\n", 2, 1,
         "{@Grap=f.dxf;@c;"},
        {"no end line, next command follows", "@Chart_Begin;\nColumn=1;5;\n4;a@l;\n@Font;Text=x\n", 1, 1, "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ReportPage> pages = parseUtf8(c.text);
        ASSERT_FALSE(pages[0].lines.empty());
        const Table& t = pages[0].lines[0].table;
        EXPECT_EQ(t.columns(), c.columns);
        EXPECT_EQ(t.rows, c.rows);
        EXPECT_EQ(t.cells.size(), static_cast<std::size_t>(t.columns() * t.rows));
        EXPECT_EQ(t.owners.size(), t.cells.size());
        if (t.rows > 0) {
            EXPECT_EQ(t.cell(0, 0).text, c.cell00);
        }
    }
    // The command after an unterminated table is read as such.
    const std::vector<ReportPage> pages = parseUtf8(cases[8].text);
    ASSERT_EQ(pages[0].lines.size(), 2u);
    EXPECT_EQ(pages[0].lines[1].text, "x");
}

// Spans are cut at the table's edge and where an earlier span covers a
// place, so every place has exactly one owner inside the table.
TEST(ReportModel, OverlappingSpansAreCut) {
    const std::vector<ReportPage> pages = parseUtf8("@Chart_Begin;\nColumn=3;5;5;5;\n"
                                         "4;a@l/3;b@9l;;\n"
                                         "4;;c@3l/2;;\n"
                                         "4;;;d@l;\n");
    const Table& t = pages[0].lines[0].table;
    ASSERT_EQ(t.rows, 3);
    EXPECT_EQ(t.cell(0, 0).rowSpan, 3);
    EXPECT_EQ(t.cell(1, 0).columnSpan, 2);   // 9 columns asked, 2 left
    // "c" asks for three columns from column 1 and gets the two there are.
    EXPECT_TRUE(t.isAnchor(1, 1));
    EXPECT_EQ(t.cell(1, 1).columnSpan, 2);
    EXPECT_EQ(t.cell(1, 1).rowSpan, 2);
    EXPECT_EQ(t.owner(2, 2), t.owner(1, 1));   // "d" lies inside c's span
    for (int r = 0; r < t.rows; ++r)
        for (int c = 0; c < t.columns(); ++c)
            EXPECT_GE(t.owner(c, r), 0);
}

TEST(ReportModel, UnterminatedFormulaBlockEndsAtTheNextCommand) {
    const std::vector<ReportPage> pages = parseUtf8("@equation_Begin;LeftMargin=8;\n"
                                         "a = @frac{b}{c}\n"
                                         "d = e\n"
                                         "@Title;Section=2;Text=next;\n"
                                         "@equation_End\n"   // a stray end is dropped
                                         "@f;\n");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(kinds(pages[0]), "EET");
    EXPECT_EQ(pages[0].lines[1].text, "d = e");
    EXPECT_EQ(pages[0].lines[1].font.leftMargin, 8);
    EXPECT_EQ(pages[0].lines[2].text, "next");
}

// A page is shrunk as a whole to fit the sheet: one of more lines or bytes
// than it may hold cannot be shown and the document is refused. The same
// lines on pages of their own load, and a page is read only when it is asked
// for.
TEST(ReportModel, APageBeyondWhatCanBeShownIsRefused) {
    viewertest::Scratch scratch;
    std::string tall;
    std::string paged;
    for (std::size_t i = 0; i <= kMaxPageLines; ++i) {
        tall += "\r\n";
        paged += i % 64 == 63 ? "\r\n@f;\r\n" : "\r\n";
    }
    const std::string half(kMaxPageBytes / 2, '@');
    struct Case {
        const char* name;
        std::string bytes;
        DocumentStatus status;
        int pages;
        std::size_t firstPageLines;
    };
    const Case cases[] = {
        {"one page too many lines", tall, DocumentStatus::TooLarge, 0, 0},
        {"as many as a page may hold", tall.substr(2), DocumentStatus::Ok, 1, kMaxPageLines},
        {"the same lines on pages", paged, DocumentStatus::Ok, static_cast<int>(kMaxPageLines / 64) + 1, 64},
        {"one line of too many bytes", half + half + "\r\n", DocumentStatus::TooLarge, 0, 0},
        {"its halves on pages", half + "\r\n@f;\r\n" + half + "\r\n", DocumentStatus::Ok, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = scratch.path("doc.out");
        ASSERT_TRUE(halvane::files::WriteFileAtomically(path, c.bytes));
        PagedDocument doc;
        ASSERT_EQ(LoadReportDocument(path, doc), c.status);
        if (c.status != DocumentStatus::Ok)
            continue;
        EXPECT_EQ(doc.pageCount(), c.pages);
        EXPECT_LE(doc.largestPage(), kMaxPageLines);
        EXPECT_EQ(doc.page(0).lines.size(), c.firstPageLines);
        EXPECT_TRUE(doc.page(c.pages).lines.empty());   // outside: an empty page
    }
}

// Each refusal keeps its cause, which the viewer names: a pipe is not "not
// found".
TEST(ReportModel, LoadRefusesWhatIsNoDocumentWithItsCause) {
    using halvane::files::FileError;
    viewertest::Scratch scratch;
    const std::string fifo = scratch.path("fifo.out");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string loop = scratch.path("loop.out");
    ASSERT_EQ(symlink("loop.out", loop.c_str()), 0);
    const std::string locked = viewertest::writeSampleReport(scratch.folder());
    ASSERT_EQ(chmod(locked.c_str(), 0), 0);
    struct Case {
        std::string path;
        FileError cause;
    };
    std::vector<Case> cases = {
        {scratch.path("none.out"), FileError::Missing},
        {scratch.folder(), FileError::Folder},
        {fifo, FileError::NotRegular},
        {loop, FileError::LinkLoop},
    };
    if (geteuid() != 0)   // the superuser reads it all the same
        cases.push_back({locked, FileError::NoPermission});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        PagedDocument doc;
        FileError cause = FileError::None;
        EXPECT_EQ(LoadReportDocument(c.path, doc, &cause), DocumentStatus::Unreadable);
        EXPECT_EQ(cause, c.cause);
    }
}

} // namespace

} // namespace viewer
