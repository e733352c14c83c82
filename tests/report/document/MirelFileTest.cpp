#include "report/document/MirelFile.h"

#include "platform/Files.h"
#include "platform/Process.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

namespace {

// Writes through a fresh document and returns the file's bytes.
class MirelFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(halvane::process::MakeTempFolder("mirel-test-", m_folder)); }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string render(const std::function<void(CMirelFile&)>& write, const CReportFont& font = {}) {
        CMirelFile file;
        file.SetOutputFolder(m_folder);
        file.SetReportFonts(font, font, font, font);
        const std::string path = file.OpenReportFile("doc.out");
        EXPECT_EQ(path, m_folder + "/doc.out");
        write(file);
        file.CloseReportFile();
        std::string bytes;
        EXPECT_TRUE(halvane::files::ReadWholeFile(path, bytes));
        return bytes;
    }

    // The expected document: UTF-8 lines in, CP932 with CR LF out.
    static std::string lines(std::initializer_list<std::string_view> utf8Lines) {
        std::string out;
        for (std::string_view l : utf8Lines) {
            std::string cp932;
            EXPECT_TRUE(halvane::text::utf8ToCp932(l, cp932));
            out += cp932 + "\r\n";
        }
        return out;
    }

    static CReportFont viewerFont() {
        CReportFont f;
        f.faceName = "ＭＳ 明朝";
        f.size = 10.0;
        f.externalLeading = 5;
        return f;
    }

    std::string m_folder;
};

TEST_F(MirelFileTest, TextHeadingBlankAndPageBreakLines) {
    const std::string got = render(
        [](CMirelFile& f) {
            f.WriteReportText(6, "σ@_{ca}＝ 1.0; ok");
            f.WriteReportTitle(2, "１．床組");
            f.WriteBlankLines(2);
            f.WriteBlankLines(0);
            f.WriteReportLine("@Font;FontSize=1.5;Text=");
            f.WritePageBreaks(1);
            f.WritePageBreaks(-1);
            f.WriteReportLine("@Font;FontSize=1.5;Text=");
        },
        viewerFont());
    EXPECT_EQ(got, lines({
                       "@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=6;UnderLine=0;"
                       "Text=σ@_{ca}＝ 1.0; ok",
                       "@Title;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=0;UnderLine=0;"
                       "Section=2;Text=１．床組;",
                       "@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=0;UnderLine=0;Text=",
                       "@Font;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=5;LeftMargin=0;UnderLine=0;Text=",
                       "@Font;FontSize=1.5;Text=",
                       "@f;",
                       "@Font;FontSize=1.5;Text=",
                   }));
}

// A page break turns the page only for a line that follows it: breaks in a
// row (an item that wrote nothing between them), a break before the first
// line and one after the last leave no empty page; blank lines at the foot of
// a page are left out, so none holds only them (the last page keeps them).
TEST_F(MirelFileTest, PageBreaksNeverLeaveAnEmptyPage) {
    const std::string blank = "@Font;Scale=1.0;LeftMargin=0;UnderLine=0;Text=\r\n";
    struct Case {
        const char* name;
        std::function<void(CMirelFile&)> write;
        std::string want;
    };
    const Case cases[] = {
        {"between two lines", [](CMirelFile& f) { f.WriteReportLine("a"), f.WritePageBreaks(1), f.WriteReportLine("b"); },
         "a\r\n@f;\r\nb\r\n"},
        {"several in a row",
         [](CMirelFile& f) {
             f.WriteReportLine("a");
             f.WritePageBreaks(1);
             f.WritePageBreaks(2);
             f.WritePageBreaks(1);
             f.WriteReportLine("b");
         },
         "a\r\n@f;\r\nb\r\n"},
        {"before the first line", [](CMirelFile& f) { f.WritePageBreaks(1), f.WriteReportLine("a"); }, "a\r\n"},
        {"after the last line", [](CMirelFile& f) { f.WriteReportLine("a"), f.WritePageBreaks(1); }, "a\r\n"},
        {"blank lines before a break go, after it they stay",
         [](CMirelFile& f) {
             f.WriteReportLine("a");
             f.WriteBlankLines(2);
             f.WritePageBreaks(1);
             f.WriteBlankLines(1);
             f.WriteReportLine("b");
             f.WriteBlankLines(1);
         },
         "a\r\n@f;\r\n" + blank + "b\r\n" + blank},
        {"a page of blank lines is no page",
         [](CMirelFile& f) {
             f.WriteReportLine("a");
             f.WritePageBreaks(1);
             f.WriteBlankLines(1);
             f.WritePageBreaks(1);
             f.WriteReportLine("b");
         },
         "a\r\n@f;\r\nb\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(render(c.write), c.want);
    }
}

// Held lines go on to the next page when they would carry the page past its
// lines as the viewer measures them; they stay when they fit and when they
// open a page of their own. Blank lines left over by what came before go
// with the break. Held lines taller than a page go on page after page,
// never breaking a table.
TEST_F(MirelFileTest, HeldLinesThatOverrunThePageStartTheNext) {
    const auto lines = [](CMirelFile& f, int n) {
        for (int i = 0; i < n; ++i)
            f.WriteReportText(0, "x");
    };
    struct Case {
        const char* name;
        int before;       // lines on the page
        bool breakFirst;  // the held lines open with a break
        int held;
        bool blankBetween;
        int tableRows;    // a table after the held lines
        int breaks;       // in the document
        int blanks;
        int last;         // lines on the last page
    };
    const Case cases[] = {
        {"fits", 40, false, 16, false, 0, 0, 0, 56},
        {"overruns", 41, false, 16, false, 0, 1, 0, 16},
        {"overruns, the blank line goes", 40, false, 16, true, 0, 1, 0, 16},
        {"fits with its blank line", 30, false, 16, true, 0, 0, 1, 47},
        {"opens its own page", 50, true, 16, false, 0, 1, 0, 16},
        {"taller than a page, on an empty one", 0, false, 70, false, 0, 1, 0, 14},
        {"taller than a page", 10, false, 60, false, 0, 2, 0, 4},
        {"a table goes whole", 0, false, 50, false, 10, 1, 0, 10},
    };
    const auto count = [](const std::string& text, std::string_view what) {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    };
    // The case, then probe more held lines: as many as the last page still
    // has room for keep to it, one more turns the page.
    const auto renderCase = [&](const Case& c, int probe) {
        return render(
            [&](CMirelFile& f) {
                lines(f, c.before);
                if (c.blankBetween)
                    f.WriteBlankLines(1);
                if (c.breakFirst)
                    f.WritePageBreaks(1);
                f.HoldLines();
                lines(f, c.held);
                if (c.tableRows > 0) {
                    const int widths[] = {4};
                    f.BeginReportTable(widths, 1, c.tableRows);
                    f.WriteReportTable(8, -1, -1, 1);
                }
                f.ReleaseLines(56);
                if (probe > 0) {
                    f.HoldLines();
                    lines(f, probe);
                    f.ReleaseLines(56);
                }
            },
            viewerFont());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string got = renderCase(c, 0);
        EXPECT_EQ(count(got, "@f;"), c.breaks);
        EXPECT_EQ(count(got, "Text=\r\n"), c.blanks);
        EXPECT_EQ(count(renderCase(c, 56 - c.last), "@f;"), c.breaks) << "the last page holds " << c.last;
        EXPECT_EQ(count(renderCase(c, 57 - c.last), "@f;"), c.breaks + 1) << "the last page holds " << c.last;
    }
}

// What keeps with the next line turns the page with it: a heading goes over
// with the table it heads, a formula's lines go over together, and an item
// under a heading that ended the item before starts on the heading's page.
TEST_F(MirelFileTest, KeptLinesTurnThePageTogether) {
    const auto lines = [](CMirelFile& f, int n) {
        for (int i = 0; i < n; ++i)
            f.WriteReportText(0, "x");
    };
    const auto table = [](CMirelFile& f, int rows) {
        const int widths[] = {4};
        f.BeginReportTable(widths, 1, rows);
        f.WriteReportTable(8, -1, -1, 1);
    };
    struct Case {
        const char* name;
        std::function<void(CMirelFile&)> write;
        const char* firstOverleaf;   // the first line after the break
    };
    const Case cases[] = {
        {"a heading and its table",
         [&](CMirelFile& f) {
             f.HoldLines();
             lines(f, 40);
             f.WriteReportTitle(2, "見出し");
             f.KeepWithNext();
             f.WriteBlankLines(1);
             table(f, 24);
             f.ReleaseLines(56);
         },
         "@Title;"},
        {"a formula's lines",
         [&](CMirelFile& f) {
             f.HoldLines();
             lines(f, 54);
             f.WriteEquation(0, "q = 1");
             f.KeepWithNext();
             f.WriteEquation(0, "= 2");
             f.KeepWithNext();
             f.WriteEquation(0, "= 3");
             f.ReleaseLines(56);
         },
         "@equation_Begin;"},
        {"an item under the heading ending the item before",
         [&](CMirelFile& f) {
             lines(f, 53);
             f.WriteReportTitle(2, "見出し");
             f.KeepWithNext();
             f.HoldLines();
             lines(f, 10);
             f.ReleaseLines(56);
         },
         "@Font;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string got = render(c.write, viewerFont());
        const size_t br = got.find("@f;");
        ASSERT_NE(br, std::string::npos);
        EXPECT_EQ(got.find("@f;", br + 1), std::string::npos);
        EXPECT_EQ(got.compare(br + 5, std::strlen(c.firstOverleaf), c.firstOverleaf), 0) << got.substr(br, 40);
        if (std::string_view(c.name).starts_with("an item")) {
            // The heading is not alone: lines of the item stand under it.
            EXPECT_LT(got.find("@Title;"), got.find("Text=x", got.find("@Title;")));
            EXPECT_LT(got.find("Text=x", got.find("@Title;")), br);
        } else {
            // Nothing of what is kept stays above the break.
            EXPECT_EQ(got.find(c.firstOverleaf), br + 5);
        }
    }
    // Without the keep the page turns under the heading.
    const std::string loose = render(
        [&](CMirelFile& f) {
            f.HoldLines();
            lines(f, 40);
            f.WriteReportTitle(2, "見出し");
            f.WriteBlankLines(1);
            table(f, 24);
            f.ReleaseLines(56);
        },
        viewerFont());
    ASSERT_NE(loose.find("@f;"), std::string::npos);
    EXPECT_LT(loose.find("@Title;"), loose.find("@f;"));
}

TEST_F(MirelFileTest, FontItemsAreLeftOutWhenUnset) {
    CReportFont bare; // empty face, size 0, leading 0
    CReportFont tiny;
    tiny.size = 0.05; // times ten truncates to 0
    tiny.scale = 0.8;
    tiny.underline = 1;
    EXPECT_EQ(render([](CMirelFile& f) { f.WriteReportText(0, "a"); }, bare),
              lines({"@Font;Scale=1.0;LeftMargin=0;UnderLine=0;Text=a"}));
    EXPECT_EQ(render([](CMirelFile& f) { f.WriteReportText(3, "a"); }, tiny),
              lines({"@Font;Scale=0.8;LeftMargin=3;UnderLine=1;Text=a"}));
}

TEST_F(MirelFileTest, EquationAndFigureLines) {
    const std::string got = render([](CMirelFile& f) {
        f.WriteEquation(12, "β＝^{4}@sqrt{@frac{k_{H}･D}{4EI}}");
        f.WriteFigureLine("tsidedisp1.dxf", 10, 8, 6);
        f.WriteFigureLine("noMargin.dxf", 13, 0, 0);
        f.WriteFigureLine("never.dxf", 0, 8, 6);
    });
    EXPECT_EQ(got, lines({
                       "@equation_Begin;Scale=1.0;LeftMargin=12;",
                       "β＝^{4}@sqrt{@frac{k_{H}･D}{4EI}}",
                       "@equation_End",
                       "@Grap=tsidedisp1.dxf;Width=10;LeftMargin=8;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center",
                       "@Grap=noMargin.dxf;Width=13;FontName=ＭＳ 明朝;ExternalLeading=0;Align=center",
                   }));
}

TEST_F(MirelFileTest, LineFeedsBecomeCrLfAndDoubleByteTextIsKept) {
    const std::string got = render([](CMirelFile& f) { f.WriteReportLine("一\n二"); });
    std::string expected;
    ASSERT_TRUE(halvane::text::utf8ToCp932("一\r\n二\r\n", expected));
    EXPECT_EQ(got, expected);
}

TEST_F(MirelFileTest, TabbedTextPadsToColumns) {
    struct Case {
        const char* name;
        std::function<void(CMirelFile&)> write;
        const char* text;
    };
    const Case cases[] = {
        {"symbol value text", [](CMirelFile& f) { f.WriteTabbedText(12, "σ@_{ca}", 16, "：許容応力度"); },
         "σ@_{ca} ：許容応力度"},
        {"three fields", [](CMirelFile& f) { f.WriteTabbedText(8, "M", 12, "＝ 1.000", 22, "tf･m"); },
         "M   ＝ 1.000  tf･m"},
        {"field wider than its room", [](CMirelFile& f) { f.WriteTabbedText(8, "ABCDEFGH", 12, "x"); },
         "ABCDEFGHx"},
        {"columns 2 and 3 zero", [](CMirelFile& f) { f.WriteTabbedText(8, "only", 0, "b", 0, "c", 30, "d"); },
         "only"},
        // Column 3 is 0: field 3 is left out, and field 4 counts its width
        // against column 0.
        {"field with column 0", [](CMirelFile& f) { f.WriteTabbedText(0, "a", 4, "b", 0, "cc", 6, "d"); },
         "a   b    d"},
        {"full-width blanks measure two cells",
         [](CMirelFile& f) { f.WriteTabbedText(0, "　＋", 6, "x"); }, "　＋  x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string got = render(c.write);
        std::string expectedText;
        ASSERT_TRUE(halvane::text::utf8ToCp932(c.text, expectedText));
        const size_t at = got.find("Text=");
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(got.substr(at + 5), expectedText + "\r\n");
    }
}

TEST(MeasureMarkupWidth, CountsCp932CellsLessMarkup) {
    struct Case {
        const char* text;
        int width;
    };
    const Case cases[] = {
        {"σ@_{ca}", 3},
        {"（kN/m@^{2}）@^{  }", 10},
        {"H×B×t@_{1}×t@_{2}", 12},
        {"M@_{l  }", 3},                // the group "l  " takes half of 3 bytes: 1
        {"10@^{5}@_{ab}", 4},           // two groups in a row: 0 and 1 taken off
        {"　", 2},                       // 0x81 0x40: trail byte '@' is no mark-up
        {"＋", 2},                       // 0x81 0x7B: trail byte '{' opens no group
        {"＋1}", 3},                    // ...so this '}' closes nothing; it still counts as mark-up
        {"a{bc", 3},                    // '{' without '}' takes no half
        {"　@_{　}", 3},                 // the group's full-width blank is 2 bytes, half is 1
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MeasureMarkupWidth(c.text), c.width);
    }
}

TEST_F(MirelFileTest, TableFormOneAndFormZeroRuleLists) {
    const int widths[] = {10, 20, 99}; // longer than the table: only the first two are read
    auto table = [&](int form) {
        return render([&](CMirelFile& f) {
            f.BeginReportTable(widths, 2, 3);
            f.SetTableCell(0, 0, "a", 1, -1, -1);
            f.SetTableCell(1, 2, "b", 2, -1, -1);
            f.WriteReportTable(8, -1, -1, form);
        });
    };
    EXPECT_EQ(table(1), lines({
                            "@Chart_Begin;Scale=1.0;LeftMargin=8;VAlign=center;TableBorder=0.4;CellBorder=0.4;",
                            "Column=2;10;20;Switch=4;",
                            "4,1,2,3;a@c;;",
                            "4,1,2,3;;;",
                            "4,2;;b@r;",
                            "@Chart_End;",
                        }));
    EXPECT_EQ(table(0), lines({
                            "@Chart_Begin;Scale=1.0;LeftMargin=8;VAlign=center;TableBorder=0.4;CellBorder=0.4;",
                            "Column=2;10;20;Switch=4;0;1;",
                            "4,0,1,2,3,4;a@c;;",
                            "4,0,1,2,3,4;;;",
                            "4,0,2,1,3,4;;b@r;",
                            "@Chart_End;",
                        }));
}

TEST_F(MirelFileTest, TableSpansHiddenRulesFiguresAndPosition) {
    const int widths[] = {6, 8, 8};
    const std::string got = render([&](CMirelFile& f) {
        f.BeginReportTable(widths, 3, 3);
        f.SetTableCell(0, 0, "記号", 1, -1, 1);     // row span 2 only
        f.SetTableCell(1, 0, "値", 1, 2, -1);       // column span 2 only
        f.SetTableCell(1, 1, "x", 0, 2, 2);         // both spans
        f.SetTableCell(1, 1, "y", 0, -1, -1);       // set again: the spans stay
        f.SetFigureCell(0, 2, "fig.dxf", 1, -1, -1);
        f.HideHorizontalRule(1, -1, -1);             // the rule under row 0
        f.HideVerticalRule(2, 1, -1);                // column 2, rows 1 and 2
        // Slips outside the table change nothing and write nowhere.
        f.SetTableCell(3, 0, "out", 0, -1, -1);
        f.SetTableCell(0, -1, "out", 0, -1, -1);
        f.HideHorizontalRule(0, -1, -1);
        f.HideVerticalRule(7, -1, -1);
        f.WriteReportTable(8, 2, 3, 1);
    });
    EXPECT_EQ(got, lines({
                       "@Chart_Begin;Left=2;Top=3;Scale=1.0;LeftMargin=8;VAlign=center;TableBorder=0.4;"
                       "CellBorder=0.4;",
                       "Column=3;6;8;8;Switch=4;",
                       "4,2,4;記号@c/2;値@2c;;",
                       "4,1,2,3,5;;y@2l/2;;",
                       "4,2;{@Grap=fig.dxf;}@c;;;",
                       "@Chart_End;",
                   }));
}

TEST_F(MirelFileTest, DegenerateTablesWriteWithinBounds) {
    const int widths[] = {5};
    const std::string got = render([&](CMirelFile& f) {
        f.BeginReportTable(widths, 2, 1); // fewer widths than columns: the rest are 0
        f.WriteReportTable(0, -1, 5, 1);  // one of left/top is -1: no position
        f.BeginReportTable(widths, -1, 4);
        f.SetTableCell(0, 0, "x", 0, -1, -1);
    });
    EXPECT_EQ(got, lines({
                       "@Chart_Begin;Scale=1.0;LeftMargin=0;VAlign=center;TableBorder=0.4;CellBorder=0.4;",
                       "Column=2;5;0;Switch=4;",
                       "4,2;;;",
                       "@Chart_End;",
                   }));
}

TEST_F(MirelFileTest, NothingIsWrittenBeforeOpenOrAfterClose) {
    CMirelFile file;
    file.SetOutputFolder(m_folder + "/missing");
    EXPECT_EQ(file.OpenReportFile("doc.out"), "");
    file.WriteReportText(0, "lost");
    file.WritePageBreaks(1);
    EXPECT_FALSE(file.CloseReportFile()) << "no document was open";

    file.SetOutputFolder(m_folder + "/"); // one separator, never two
    const std::string path = file.OpenReportFile("doc.out");
    EXPECT_EQ(path, m_folder + "/doc.out");
    file.WriteReportLine("first");
    file.CloseReportFile();
    file.WriteReportLine("after close");
    // Opening again over the file truncates it.
    EXPECT_EQ(file.OpenReportFile("doc.out"), path);
    file.WriteReportLine("second");
    file.CloseReportFile();
    std::string bytes;
    ASSERT_TRUE(halvane::files::ReadWholeFile(path, bytes));
    EXPECT_EQ(bytes, "second\r\n");
}

TEST(MirelFolders, OutputFolderGetsOneTrailingSeparator) {
    CMirelFile file;
    EXPECT_EQ(file.GetOutputFolder(), GetDefaultOutputFolder());
    EXPECT_EQ(GetDefaultOutputFolder().back(), '/');
    file.SetOutputFolder("/tmp/a");
    EXPECT_EQ(file.GetOutputFolder(), "/tmp/a/");
    file.SetOutputFolder("/tmp/a/");
    EXPECT_EQ(file.GetOutputFolder(), "/tmp/a/");
    EXPECT_EQ(EnsureTrailingBackslash(""), "/");
}

TEST(MirelFormatters, MakeSpacesNeverNegative) {
    EXPECT_EQ(MakeSpaces(3), "   ");
    EXPECT_EQ(MakeSpaces(-2), "");
}

} // namespace
