#include "report/document/ContentWriter.h"

#include "content/CheckedMemberCaption.h"
#include "content/blocks/Blocks.h"
#include "content/sections/SharedContent.h"
#include "content/sections/ValueTableContent.h"
#include "data/CheckRecords.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"
#include "data/ProjectDocument.h"
#include "platform/Files.h"
#include "platform/StringTable.h"
#include "platform/Text.h"
#include "report/document/MirelFile.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
        f.SetTableCell(1, 3, PaddedToEightCells(LoadStringRing(64300)), 1, -1, -1);
        f.SetTableCell(2, 3, FormatHSectionSize(300, 300, 10, 15, 0), 1, -1, -1);
        f.SetTableCell(3, 3, "1", 1, -1, -1);
        f.SetTableCell(4, 3, "2", 1, -1, -1);
        f.SetTableCell(0, 4, " 2", 1, -1, -1);
        f.SetTableCell(2, 4, FormatHSectionSize(300, 300, 10, 15, 0), 1, -1, -1);
        f.SetTableCell(3, 4, "3", 1, -1, -1);
        f.SetTableCell(4, 4, "4", 1, -1, -1);
        f.WriteReportTable(8, -1, -1, 1);
    });
    const size_t half = bytes.find("@Chart_End;") + std::string("@Chart_End;\r\n").size();
    EXPECT_EQ(bytes.substr(0, half), bytes.substr(half));
}

// A table cell as the written document holds it, read back from its chart
// lines: a rule is hidden when its number is missing from the row's list.
struct WrittenCell {
    std::string text;
    int horizontalRuleHidden = 0;
    int verticalRuleHidden = 0;
    int columnSpan = 0;         // 0: none written
    int rowSpan = 0;
    int width = 0;              // row 0 only
};

struct WrittenTable {
    int columns = 0;
    int rows = 0;
    std::vector<WrittenCell> cells;   // column + row * columns
};

std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = text.find(separator, start)) != std::string_view::npos; start = end + 1)
        parts.emplace_back(text.substr(start, end - start));
    parts.emplace_back(text.substr(start));
    return parts;
}

// The one value table of a written document: the "Column=" line's widths,
// then a line a row, "4" and the rules it draws, then each cell's text with
// its alignment code ("@c", "@2c", "@c/2", "@2c/3").
WrittenTable readChart(const std::string& document) {
    std::vector<std::string> lines = splitAt(halvane::text::toUtf8(document), '\n');
    for (std::string& line : lines) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
    }
    WrittenTable t;
    const auto begin = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& l) { return l.starts_with("@Chart_Begin;"); });
    if (begin == lines.end() || begin + 1 == lines.end() || !begin[1].starts_with("Column=")) {
        ADD_FAILURE() << "no table written";
        return t;
    }
    const std::vector<std::string> head = splitAt(begin[1].substr(7), ';');
    t.columns = std::stoi(head[0]);
    std::vector<std::string> rowLines;
    for (auto line = begin + 2; line != lines.end() && *line != "@Chart_End;"; ++line)
        rowLines.push_back(*line);
    t.rows = static_cast<int>(rowLines.size());
    t.cells.resize(static_cast<size_t>(t.columns * t.rows));
    for (int r = 0; r < t.rows; ++r) {
        const std::vector<std::string> fields = splitAt(rowLines[static_cast<size_t>(r)], ';');
        EXPECT_EQ(static_cast<int>(fields.size()), t.columns + 2) << rowLines[static_cast<size_t>(r)];
        std::vector<int> drawn;
        for (const std::string& rule : splitAt(fields[0], ',')) {
            drawn.push_back(std::stoi(rule));
        }
        for (int c = 0; c < t.columns && c + 1 < static_cast<int>(fields.size()); ++c) {
            WrittenCell& cell = t.cells[static_cast<size_t>(c + r * t.columns)];
            cell.verticalRuleHidden = std::count(drawn.begin() + 1, drawn.end(), 2 * c) == 0 ? 1 : 0;
            cell.horizontalRuleHidden = std::count(drawn.begin() + 1, drawn.end(), 2 * c + 1) == 0 ? 1 : 0;
            if (r == 0)
                cell.width = std::stoi(head[static_cast<size_t>(c + 1)]);
            const std::string& field = fields[static_cast<size_t>(c + 1)];
            const size_t at = field.rfind('@');
            if (at == std::string::npos)
                continue;
            cell.text = field.substr(0, at);
            const std::string code = field.substr(at + 1);
            const size_t letter = code.find_first_of("lcr");
            if (letter > 0)
                cell.columnSpan = std::stoi(code.substr(0, letter));
            if (const size_t slash = code.find('/'); slash != std::string::npos)
                cell.rowSpan = std::stoi(code.substr(slash + 1));
        }
    }
    return t;
}

// A table written into a document, as the viewer will read it: its
// widths, hidden rules and spans.
class ContentWriterTableTest : public ::testing::Test {
protected:
    void SetUp() override { ProjectDocument::ResetDesignData(); }
    void TearDown() override { ProjectDocument::ResetDesignData(); }

    void write(const content::Table& t) {
        m_table = readChart(documentOf([&t](CMirelFile& f) { WriteContentTable(f, 8, t); }));
    }
    const WrittenCell& at(int column, int row) {
        const bool inside = column >= 0 && column < m_table.columns && row >= 0 && row < m_table.rows;
        EXPECT_TRUE(inside) << column << "," << row;
        static const WrittenCell kNone;
        return inside ? m_table.cells[static_cast<size_t>(column + row * m_table.columns)] : kNone;
    }
    std::vector<int> widths() {
        std::vector<int> w;
        for (int c = 0; c < m_table.columns; ++c)
            w.push_back(at(c, 0).width);
        return w;
    }

    WrittenTable m_table;
};

SMemberSection writerMember(int shapeType) {
    SMemberSection m{};
    m.shapeType = shapeType;
    m.H = 300;
    m.B = 300;
    m.t1 = 10;
    m.t2 = 15;
    return m;
}

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Member layouts: which vertical rules stay in row 0, which row-0 header
// spans, and where the rule under row 0 is hidden.
TEST_F(ContentWriterTableTest, MemberLayoutsHideRulesAndSpanHeaders) {
    struct Case {
        int layout;
        int columns;                 // value columns
        std::vector<int> widths;
        std::vector<int> keptInRow0; // vertical rules hidden only from row 1
        int spanCell;                // row-0 cell that spans, -1 none
        int spanCount;
        std::vector<int> ruleHidden; // columns whose rule under row 0 is hidden
    };
    const Case cases[] = {
        {0, 5, {3, 11, 24, 12, 12, 12, 12, 6}, {}, -1, 0, {}},
        {2, 2, {3, 11, 24, 6, 12}, {}, -1, 0, {}},
        {6, 2, {3, 11, 24, 12, 12}, {4}, 3, 2, {3, 4}},
        {7, 3, {3, 11, 24, 6, 12, 12}, {5}, 4, 2, {4, 5}},
        {8, 5, {3, 11, 24, 12, 12, 12, 12, 6}, {4}, 3, 2, {3, 4}},
        {12, 4, {3, 11, 24, 12, 12, 12, 12}, {4, 5, 6}, 3, 4, {3, 4, 5, 6}},
        {13, 5, {3, 11, 24, 6, 12, 12, 12, 12}, {5, 6, 7}, 4, 4, {4, 5, 6, 7}},
        {20, 5, {3, 11, 24, 12, 12, 12, 12, 12}, {4}, 3, 2, {3, 4}},
        {22, 6, {3, 11, 24, 12, 15, 15, 12, 12, 6}, {}, -1, 0, {}},
    };
    const SMemberSection members[2] = {writerMember(0), writerMember(1)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        const std::vector<std::string> headers(static_cast<size_t>(3 * c.columns), "h");
        const std::vector<std::string> values(static_cast<size_t>(2 * c.columns), "v");
        write(content::MemberTable({content::TableFamily::Member, c.layout}, headers, members, 2,
                                   content::Cells(values), c.columns));
        ASSERT_EQ(m_table.columns, c.columns + 3);
        ASSERT_EQ(m_table.rows, 5);
        EXPECT_EQ(widths(), c.widths);
        for (int col = 1; col < c.columns + 3; ++col) {
            EXPECT_EQ(at(col, 0).verticalRuleHidden, contains(c.keptInRow0, col) ? 0 : 1) << "column " << col;
            for (int row = 1; row < 5; ++row)
                EXPECT_EQ(at(col, row).verticalRuleHidden, 1) << col << "," << row;
            EXPECT_EQ(at(col, 0).horizontalRuleHidden, contains(c.ruleHidden, col) ? 1 : 0) << "column " << col;
            EXPECT_EQ(at(col, 2).horizontalRuleHidden, 1) << "header to members, column " << col;
            EXPECT_EQ(at(col, 0).columnSpan, col == c.spanCell ? c.spanCount : 0) << "column " << col;
        }
    }
}

// Value tables: the widths of the layout (its wider form while k_H is
// computed from the soil), the rule under the header rows kept, the rule
// above a sum row hidden.
TEST_F(ContentWriterTableTest, ValueLayoutsTakeTheirWidthsAndSumRule) {
    struct Case {
        int layout;
        int kHMode;
        int columns;
        int headerRows;
        bool sumRuleHidden;   // the rule between the last two rows
        std::vector<int> widths;
    };
    const Case cases[] = {
        {0, 0, 2, 1, true, {3, 24, 12}},
        {3, 0, 2, 3, false, {3, 24, 12}},
        {43, 0, 3, 1, true, {3, 10, 10, 10}},
        {44, 0, 3, 1, true, {3, 10, 10, 10}},
        {20, 0, 5, 3, false, {3, 16, 10, 12, 12, 12}},
        {20, 1, 5, 3, false, {3, 16, 10, 12, 12, 12}},
        {25, 0, 3, 3, false, {3, 16, 12, 12}},
        {25, 1, 3, 3, false, {3, 16, 12, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << c.layout << " kH " << c.kHMode);
        g_CalcConditions.kHMode = c.kHMode;
        const std::vector<std::string> cells(static_cast<size_t>(3 * c.columns), "x");
        write(content::ValueTable(c.layout, 3, {}, cells, c.columns, c.headerRows));
        ASSERT_EQ(m_table.rows, c.headerRows + 3);
        EXPECT_EQ(widths(), c.widths);
        const int last = c.headerRows + 2;
        EXPECT_EQ(at(0, c.headerRows - 1).horizontalRuleHidden, 1);
        EXPECT_EQ(at(0, c.headerRows).horizontalRuleHidden, 0);
        EXPECT_EQ(at(1, last - 1).horizontalRuleHidden, c.sumRuleHidden ? 1 : 0);
        for (int col = 1; col <= c.columns; ++col)
            EXPECT_EQ(at(col, 0).verticalRuleHidden, 1);
    }
}

// Layout 2: the range header spans its two columns, the rule between them
// runs from row 1, the rule under row 0 is hidden under the span alone.
TEST_F(ContentWriterTableTest, ValueLayout2SpansTheRangeHeader) {
    const std::vector<std::string> headers = {"a", "b", "c", "載荷範囲", "", "d", "", "", "", "x", "y", ""};
    write(content::ValueTable(2, 1, headers, {}, 6, 2));
    EXPECT_EQ(at(4, 0).text, "載荷範囲");
    EXPECT_EQ(at(4, 0).columnSpan, 2);
    EXPECT_EQ(at(5, 0).verticalRuleHidden, 0);
    EXPECT_EQ(at(5, 1).verticalRuleHidden, 1);
    EXPECT_EQ(at(3, 0).horizontalRuleHidden, 0);
    EXPECT_EQ(at(4, 0).horizontalRuleHidden, 1);
    EXPECT_EQ(at(5, 0).horizontalRuleHidden, 1);
    EXPECT_EQ(at(6, 0).horizontalRuleHidden, 0);
}

} // namespace
