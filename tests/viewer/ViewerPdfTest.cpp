// The built viewer, run as the report launcher runs it, with "--pdf FILE":
// every page of the document becomes one PDF page, the texts are in it, and
// damaged documents and figures still render.

#include "ViewerTestDocuments.h"

#include "platform/Files.h"
#include "platform/Messages.h"
#include "report/document/ViewerLauncher.h"
#include "viewer/model/InlineMarkup.h"
#include "viewer/model/ReportModel.h"
#include "tests/support/RecordingMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using viewertest::Scratch;

// Runs the viewer as a separate process and reads its PDF back through pdftotext, so the tests
// judge the exit code and the extracted text, not the drawing itself.
class ViewerPdfTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef HALVANE_VIEWER_BUILT
        // A skip in SetUp also keeps the test body from running, so no test starts a viewer that
        // was not built.
        GTEST_SKIP() << "the viewer is built with the Qt window layer only";
#endif
        ASSERT_TRUE(std::filesystem::exists(viewertest::viewerPath())) << viewertest::viewerPath();
    }

    // Renders the document and returns the PDF's text ("" on failure).
    std::string render(const std::string& document, std::vector<std::string> before = {}) {
        // The PDF's name is the document's with ".pdf" added, so the document must lie in a folder
        // that can be written. The arguments in before go ahead of the document, as the launcher
        // puts the settings folder.
        const std::string pdf = document + ".pdf";
        std::vector<std::string> argv{viewertest::viewerPath()};
        argv.insert(argv.end(), before.begin(), before.end());
        argv.insert(argv.end(), {document, "--pdf", pdf});
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. After a failed run the text is still asked for.
        EXPECT_EQ(viewertest::runProgram(argv), 0) << document;
        std::string text;
        EXPECT_TRUE(viewertest::pdfText(pdf, text)) << "pdftotext (Debian poppler-utils) could not read " << pdf;
        return text;
    }

    static int pageBreaks(const std::string& document) {
        std::string bytes;
        EXPECT_TRUE(halvane::files::ReadWholeFile(document, bytes));
        int n = 0;
        // Counts a break only at the start of a line. In "a\r\n@f;\r\n@f;\r\nb" the matches at 3
        // and 8 both follow a line feed, which makes 2 breaks and so 3 pages. An "@f;" inside a
        // text line doesn't count.
        for (std::size_t at = bytes.find("@f;\r\n"); at != std::string::npos; at = bytes.find("@f;\r\n", at + 1))
            n += at == 0 || bytes[at - 1] == '\n';
        return n;
    }

    // pdftotext ends each page with a form feed, so their number is the number of pages, blank
    // ones included.
    static int pages(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\f')); }

    // GoogleTest builds a new fixture for each test, so each one has its own Scratch object.
    Scratch m_scratch;
};

TEST_F(ViewerPdfTest, SampleReportGivesOnePdfPagePerDocumentPageWithItsTexts) {
    const std::string document = viewertest::writeSampleReport(m_scratch.folder());
    const std::string text = render(document);
    EXPECT_EQ(pages(text), pageBreaks(document) + 1);
    // The fixed number guards the comparison above, which would also hold if the sample lost a
    // page break.
    EXPECT_EQ(pages(text), 3);
    for (const std::string& known : viewertest::sampleReportTexts())
        EXPECT_NE(text.find(known), std::string::npos) << known << "\n" << text;
}

// The launcher's own command line (the settings folder first) is understood.
TEST_F(ViewerPdfTest, ReadsTheLaunchersCommandLine) {
    halvane::RecordingMessages messages;
    halvane::SetMessageSink(&messages);
    const std::string document = viewertest::writeSampleReport(m_scratch.folder());
    const std::string settings = m_scratch.folder();
    std::vector<std::string> argv =
        CViewerLauncher(HALVANE_RUNTIME_DIR).BuildViewerCommandLine(&document, &settings);
    // Reset before the first assertion: a failed ASSERT leaves the test at once, and the recorder
    // is a local that must not stay installed after it.
    halvane::SetMessageSink(nullptr);
    ASSERT_EQ(argv.size(), 3u) << "the launcher refused: the viewer is not where it looks";
    EXPECT_EQ(argv[0], viewertest::viewerPath());
    // render() puts the viewer's path in front by itself, so only the settings argument and the
    // document are handed on, in the launcher's order.
    const std::string text = render(argv[2], {argv[1]});
    EXPECT_EQ(pages(text), 3);
}

TEST_F(ViewerPdfTest, DamagedDocumentsRenderWithoutCrashing) {
    struct Case {
        const char* name;
        std::string bytes;
        int pages;
        const char* known;   // a text that must still show
    };
    // The page count is the number of breaks plus one: the figure case has two "@f;" lines and
    // gives 3 pages. The case of bytes that are no text needs its explicit length because of the
    // zero byte in it; its nine bytes end in "@f;", and the added line feed completes the break,
    // giving 2 pages.
    const Case cases[] = {
        {"fewer cells than declared",
         "@Chart_Begin;Scale=1.0;LeftMargin=6;VAlign=center;TableBorder=0.4;CellBorder=0.4;\r\n"
         "Column=3;10;10;10;Switch=4;\r\n4,1,2,3,4,5;only@l;\r\n4,2,4;\r\n@Chart_End;\r\n@f;\r\n"
         "@Font;Scale=1.0;LeftMargin=0;UnderLine=0;Text=after\r\n",
         2, "after"},
        {"more columns declared than the table can hold",
         "@Chart_Begin;Scale=1.0;LeftMargin=6;\r\nColumn=100000;5;Switch=4;\r\n4,1;a@99c/99;b@l;\r\n"
         "@Font;Scale=1.0;LeftMargin=0;UnderLine=0;Text=next\r\n",
         1, "next"},
        {"unterminated brace",
         "@Font;Scale=1.0;LeftMargin=4;UnderLine=0;Text=σ@_{ca open\r\n"
         "@equation_Begin;Scale=1.0;LeftMargin=8;\r\nβ = @sqrt{@frac{D}{β\r\n@equation_End\r\n"
         "@Font;Scale=1.0;LeftMargin=0;UnderLine=0;Text=tail\r\n",
         1, "tail"},
        {"figure that is not DXF and one that is missing",
         "@Grap=notdxf.dxf;Width=9;LeftMargin=8;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center\r\n"
         "@Grap=../../etc/passwd;Width=9;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center\r\n"
         "@f;\r\n@f;\r\n",
         3, "notdxf.dxf"},
        {"blocks without their ends, deep nesting",
         "@equation_Begin;Scale=1.0;LeftMargin=8;\r\n" + std::string(2000, '{') + "@sqrt{x\r\n"
         "@Chart_Begin;Scale=1.0;\r\nColumn=2;-5;99999;\r\n4,0,1,2,3,4;@;{;\r\n"
         "@Title;Scale=1.0;LeftMargin=0;UnderLine=0;Section=1;Text=heading\r\n",
         1, "heading"},
        {"bytes that are no text", std::string("\x81\xff\x00\x82\r\n@f;\x9f", 9) + "\n", 2, nullptr},
        {"empty document", "", 1, nullptr},
    };
    // Written beside the documents, where the figure case refers to it by its bare name. That name
    // is also the text the case expects to find in the PDF.
    ASSERT_TRUE(halvane::files::WriteFileAtomically(m_scratch.path("notdxf.dxf"), "GIF89a not a drawing"));
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new name for each case gives a new PDF name too, so a failed run can't pass by reading
        // the PDF of the case before.
        const std::string document = m_scratch.path("damaged" + std::to_string(i++) + ".out");
        ASSERT_TRUE(halvane::files::WriteFileAtomically(document, c.bytes));
        const std::string text = render(document);
        EXPECT_EQ(pages(text), c.pages);
        if (c.known != nullptr) {
            EXPECT_NE(text.find(c.known), std::string::npos) << text;
        }
    }
}

// Text without blanks: pdftotext puts its own between cells and columns.
std::string squeezed(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ' ' || s[i] == '\n' || s[i] == '\f' || s[i] == '\r')
            continue;
        // U+3000 takes three bytes in UTF-8: two are skipped here and the third by the loop's own
        // step.
        if (s.compare(i, 3, "\u3000") == 0) {   // the full-width blank
            i += 2;
            continue;
        }
        out += s[i];
    }
    return out;
}

// The example projects' report documents (input-data listing and results
// summary), as the output driver writes them for the golden tests of the
// report sections: every page renders, and every heading shows.
TEST_F(ViewerPdfTest, ExampleProjectReportsRender) {
    const std::string folder = std::string(HALVANE_SOURCE_DIR) + "/tests/report/sections/golden/";
    if (!std::filesystem::exists(folder))
        GTEST_SKIP() << "the report sections of the input listing are not in this tree";
    int documents = 0;
    for (const char* name : {"input-jetty-si.pzs.out", "input-deck-conventional.pzm.out",
                             "summary-jetty-si.pzs.out", "summary-deck-conventional.pzm.out"}) {
        SCOPED_TRACE(name);
        std::string bytes;
        // A report that can't be read is passed over; the count after the loop fails the test if
        // that happens to all four.
        if (!halvane::files::ReadWholeFile(folder + name, bytes))
            continue;
        ++documents;
        // Rendered from a copy: the PDF goes beside the document.
        const std::string document = m_scratch.path(name);
        ASSERT_TRUE(halvane::files::WriteFileAtomically(document, bytes));
        const std::string raw = render(document);
        EXPECT_EQ(pages(raw), pageBreaks(document) + 1);
        const std::string text = squeezed(raw);
        // The same copy is loaded through the report model, which supplies the headings to look
        // for in the PDF's text.
        viewer::PagedDocument doc;
        ASSERT_EQ(viewer::LoadReportDocument(document, doc), viewer::DocumentStatus::Ok);
        int headings = 0;
        for (const viewer::ReportPage& page : viewertest::pagesOf(doc)) {
            for (const viewer::ReportLine& line : page.lines) {
                if (line.kind != viewer::LineKind::Title)
                    continue;
                ++headings;
                // The heading is parsed first, since the PDF shows its text without the mark-up
                // signs. Both sides are squeezed, so blanks that pdftotext adds or drops make no
                // difference.
                const std::string heading =
                    squeezed(viewertest::shownText(viewer::ParseMarkup(line.text, viewer::MarkupMode::Text)));
                EXPECT_NE(text.find(heading), std::string::npos) << heading;
            }
        }
        // Without this a document in which no title was recognised would pass with nothing
        // compared.
        EXPECT_GT(headings, 0);
    }
    EXPECT_GT(documents, 0);
}

TEST_F(ViewerPdfTest, RefusesAMissingDocumentAndAMissingPdfName) {
    const std::string pdf = m_scratch.path("none.pdf");
    // The exit code alone is not enough: a refusal must not leave a PDF behind either.
    EXPECT_NE(viewertest::runProgram({viewertest::viewerPath(), m_scratch.path("none.out"), "--pdf", pdf}), 0);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    const std::string document = viewertest::writeSampleReport(m_scratch.folder());
    EXPECT_NE(viewertest::runProgram({viewertest::viewerPath(), document, "--pdf"}), 0);
}

// A page the viewer cannot show is refused with its message, not drawn.
TEST_F(ViewerPdfTest, RefusesAPageBeyondWhatItCanShow) {
    const std::string document = m_scratch.path("tall.out");
    // Each line feed is one blank line, so this single page is exactly one line over the limit; a
    // page of kMaxPageLines lines still loads.
    ASSERT_TRUE(halvane::files::WriteFileAtomically(document, std::string(viewer::kMaxPageLines + 1, '\n')));
    const std::string pdf = m_scratch.path("tall.pdf");
    EXPECT_NE(viewertest::runProgram({viewertest::viewerPath(), document, "--pdf", pdf}), 0);
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

} // namespace
