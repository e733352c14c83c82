#include "report/document/ContentWriter.h"

#include "content/blocks/Blocks.h"
#include "content/sections/SharedContent.h"
#include "data/CheckRecords.h"
#include "data/Numeric.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "platform/Files.h"
#include "report/document/MirelFile.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>

namespace {

// The bytes a document gets from write, in a scratch folder.
std::string documentOf(const std::function<void(CMirelFile&)>& write) {
    const std::string folder = testsupport::makeTempFolder();
    if (folder.empty())
        return {};
    CMirelFile file;
    file.SetOutputFolder(folder);
    const std::string path = file.OpenReportFile("content.out");
    write(file);
    file.CloseReportFile();
    std::string bytes;
    EXPECT_TRUE(halvane::files::ReadWholeFile(path, bytes));
    std::filesystem::remove_all(folder);
    return bytes;
}

// Every kind of block becomes the viewer's own lines: the same bytes the
// section writers wrote with the document's calls.
TEST(ContentWriter, BlocksBecomeTheViewersLines) {
    content::ItemContent c;
    c.chapterTitle("ボルトの設計");
    c.sectionTitle("部材", 0);
    c.subtitle("（ 1 ）支圧応力度");
    c.text(8, "斜材に作用する力");
    c.blank(2);
    c.legend(12, "σ@_{ }", 16, "：ボルトの支圧応力度（N/mm@^{2}）");
    c.legend({{12, "鋼種"}, {18, "1"}, {19, "：SS400 SM400 SMA400W"}});
    c.formula(16, "σ ＝ @frac{S@_{max}}{n･t･D}");
    c.formula(8, " @_{ } ＝ 12.50 kN");
    c.pageBreak();
    c.heading(1, "床組の設計の入力データ");
    c.heading(3, "主桁方向");
    const std::string written = documentOf([&](CMirelFile& f) { WriteItemContent(f, c); });

    const std::string expected = documentOf([](CMirelFile& f) {
        f.WriteReportTitle(1, "ボルトの設計");
        f.WriteBlankLines(1);
        f.WriteReportTitle(2, "部材");
        f.WriteReportText(6, "（ 1 ）支圧応力度");
        f.WriteReportText(8, "斜材に作用する力");
        f.WriteBlankLines(2);
        f.WriteTabbedText(12, "σ@_{ }", 16, "：ボルトの支圧応力度（N/mm@^{2}）");
        f.WriteTabbedText(12, "鋼種", 18, "1", 19, "：SS400 SM400 SMA400W");
        f.WriteEquation(16, "σ ＝ @frac{S_{max}}{n･t･D}");
        f.WriteEquation(8, " _{ } ＝ 12.50 kN");
        f.WritePageBreaks(1);
        f.WriteReportTitle(1, "床組の設計の入力データ");
        f.WriteReportTitle(3, "主桁方向");
    });
    EXPECT_EQ(written, expected);
}

// A member table: the fixed columns, the caller's headers and the member
// rows, under the layout's widths, kept rules and row-0 span.
TEST(ContentWriter, MemberTableTakesTheLayoutsWidthsRulesAndSpan) {
    g_ReportMarkupMode = 1;
    std::array<SMemberSection, 2> members{};
    members[0].shapeType = 0;
    members[1].shapeType = 55;   // entered by its dimensions: no name
    for (SMemberSection& m : members) {
        m.H = m.B = 300;
        m.t1 = 10;
        m.t2 = 15;
    }
    const std::string headers[] = {"曲げ", "", "σ", "τ", "", ""};
    const std::string values[] = {"1", "2", "3", "4"};
    const content::Table t = content::MemberTable({content::TableFamily::Member, 6}, headers, members, 2,
                                                  content::Cells(values), 2);
    const std::string bytes = documentOf([&](CMirelFile& f) {
        WriteContentTable(f, 8, t);
        // The same table as the writer builds it from its layout row.
        f.BeginReportTable(std::array<int, 8>{3, 11, 24, 12, 12, 12, 12, 6}, 5, 5);
        for (int c = 1; c <= 4; ++c)
            f.HideVerticalRule(c, c == 4 ? 1 : -1, -1);
        f.HideHorizontalRule(3, -1, -1);
        f.HideHorizontalRule(1, 3, 5);
        f.SetTableCell(0, 0, "No", 1, -1, -1);
        f.SetTableCell(1, 0, "形鋼名", 1, -1, -1);
        f.SetTableCell(2, 0, "断面寸法", 1, -1, -1);
        f.SetTableCell(3, 0, "曲げ", 1, 4, -1);
        f.SetTableCell(2, 1, "H×B×t@_{1}×t@_{2}", 1, -1, -1);
        f.SetTableCell(3, 1, "σ", 1, -1, -1);
        f.SetTableCell(4, 1, "τ", 1, -1, -1);
        f.SetTableCell(2, 2, "mm", 1, -1, -1);
        f.SetTableCell(0, 3, " 1", 1, -1, -1);
        f.SetTableCell(1, 3, CMirelFile::FormatReportText("%8s", LoadStringRing(64300)), 1, -1, -1);
        f.SetTableCell(2, 3, FormatHSectionSize(300, 300, 10, 15, 0), 1, -1, -1);
        f.SetTableCell(3, 3, "1", 1, -1, -1);
        f.SetTableCell(4, 3, "2", 1, -1, -1);
        f.SetTableCell(0, 4, " 2", 1, -1, -1);
        f.SetTableCell(2, 4, FormatHSectionSize(300, 300, 10, 15, 0), 1, -1, -1);
        f.SetTableCell(3, 4, "3", 1, -1, -1);
        f.SetTableCell(4, 4, "4", 1, -1, -1);
        f.WriteReportTable(8, -1, -1, 1);
    });
    g_ReportMarkupMode = 0;
    const size_t half = bytes.find("@Chart_End;") + std::string("@Chart_End;\r\n").size();
    EXPECT_EQ(bytes.substr(0, half), bytes.substr(half));
}

} // namespace
