/*
 * Calls the table and heading writers of SharedSections and compares what they produce with
 * expected cells or text. The table tests write into a CMirelFile and read its cells back, each
 * write replacing the table before it; the document tests open a file, write, close it and search
 * its text. Much of the input travels through globals such as the current check, the unit system
 * and the calculation conditions, so a test sets these before the call that reads them. The
 * fixtures reset the design data before and after each test to keep one test's settings out of the
 * next.
 */
#include "report/sections/SharedSections.h"

#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/UnitSystem.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "report/document/MirelFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// A document that is never opened: the pending table stays readable after
// WriteReportTable, which is all these tests look at.
class SharedSectionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        g_ReportMarkupMode = 1;
    }
    void TearDown() override {
        g_ReportMarkupMode = 0;
        ProjectDocument::ResetDesignData();
    }
    // A missing cell is reported as a failure and answered with an empty cell, so the remaining
    // comparisons still run instead of reading through a null pointer. That fallback is static
    // because the function returns a reference.
    const CReportTableCell& at(int column, int row) {
        const CReportTableCell* cell = m_file.TableCell(column, row);
        EXPECT_NE(cell, nullptr) << column << "," << row;
        static const CReportTableCell kNone;
        return cell ? *cell : kNone;
    }
    std::vector<int> widths() {
        std::vector<int> w;
        for (int c = 0; c < m_file.TableColumnCount(); ++c)
            w.push_back(at(c, 0).width);
        return w;
    }

    // Has to stay above m_shared: members are built in the order declared, and m_shared's
    // initializer dereferences this pointer. Both exist before SetUp resets the design data.
    std::unique_ptr<ProjectDocument> m_doc = std::make_unique<ProjectDocument>();
    SharedSections m_shared{*m_doc};
    CMirelFile m_file;
    int m_work = 0;
};

SMemberSection member(int shapeType) {
    // Value-initialised, so the fields not set here are zero and members differ in shape type
    // alone.
    SMemberSection m{};
    m.shapeType = shapeType;
    m.H = 300;
    m.B = 300;
    m.t1 = 10;
    m.t2 = 15;
    return m;
}

// Member-table layouts: which vertical rules stay in row 0, which row-0
// header spans, and where the rule under row 0 is hidden.
TEST_F(SharedSectionsTest, MemberTableLayoutsHideRulesAndSpanHeaders) {
    struct Case {
        int layout;
        int columns;                 // value columns
        std::vector<int> widths;
        std::vector<int> keptInRow0; // vertical rules hidden only from row 1
        int spanCell;                // row-0 cell that spans, -1 none
        int spanCount;
        std::vector<int> ruleHidden; // columns whose rule under row 0 is hidden
    };
    // Cells 0 to 2 hold number, shape name and dimensions, with widths 3, 11 and 24 in each
    // layout, so value columns begin at cell 3. The three lists agree with each other: a header at
    // cell s over n cells keeps the vertical rules of s+1 to s+n-1 and hides the rule under s to
    // s+n-1. Layout 13 has s = 4 and n = 4, hence {5, 6, 7} and {4, 5, 6, 7}.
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
    const SMemberSection members[2] = {member(0), member(1)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        // Three header rows and two member rows of c.columns texts each, which gives the five
        // table rows asserted below.
        std::vector<std::string> headers(static_cast<size_t>(3 * c.columns), "h");
        std::vector<std::string> values(static_cast<size_t>(2 * c.columns), "v");
        m_shared.WriteMemberTable(m_file, 8, &m_work, 2, headers, members, values, c.columns, c.layout);
        // The counts are asserted, not just expected, because the loops below address cells by
        // them; a wrong count ends the test with the layout number in the trace.
        ASSERT_EQ(m_file.TableColumnCount(), c.columns + 3);
        ASSERT_EQ(m_file.TableRowCount(), 5);
        EXPECT_EQ(widths(), c.widths);
        for (int col = 1; col < c.columns + 3; ++col) {
            const bool kept = std::find(c.keptInRow0.begin(), c.keptInRow0.end(), col) != c.keptInRow0.end();
            EXPECT_EQ(at(col, 0).verticalRuleHidden, kept ? 0 : 1) << "column " << col;
            for (int row = 1; row < 5; ++row)
                EXPECT_EQ(at(col, row).verticalRuleHidden, 1) << col << "," << row;
            const bool hidden = std::find(c.ruleHidden.begin(), c.ruleHidden.end(), col) != c.ruleHidden.end();
            EXPECT_EQ(at(col, 0).horizontalRuleHidden, hidden ? 1 : 0) << "column " << col;
            EXPECT_EQ(at(col, 2).horizontalRuleHidden, 1) << "header to members, column " << col;
            EXPECT_EQ(at(col, 0).columnSpan, col == c.spanCell ? c.spanCount : 0) << "column " << col;
        }
        EXPECT_EQ(at(0, 0).text, "No");
        EXPECT_EQ(at(2, 1).text, "H×B×t@_{1}×t@_{2}");
        EXPECT_EQ(at(2, 2).text, "mm");
        EXPECT_EQ(at(0, 4).text, " 2");
        EXPECT_EQ(at(1, 4).text, "Ｈ形鋼 Y");
        // Row 3 is the first member. H and B take four places without decimals and the thicknesses
        // one decimal, so 300, 300, 10 and 15 become this text.
        EXPECT_EQ(at(2, 3).text, " 300× 300×10.0×15.0");
    }
}

TEST_F(SharedSectionsTest, AMemberEnteredByItsDimensionsHasNoSectionName) {
    // Shape type 55 leaves the name cell empty, while number, dimensions and value are still
    // written.
    const SMemberSection members[1] = {member(55)};
    const std::vector<std::string> headers = {"A", "B", "C"};
    const std::vector<std::string> values = {"1.0"};
    m_shared.WriteMemberTable(m_file, 8, &m_work, 1, headers, members, values, 1, 3);
    EXPECT_EQ(at(0, 3).text, " 1");
    EXPECT_EQ(at(1, 3).text, "");
    EXPECT_EQ(at(2, 3).text, " 300× 300×10.0×15.0");
    EXPECT_EQ(at(3, 3).text, "1.0");
    // Short arrays never read past their ends: missing texts are empty.
    EXPECT_EQ(at(3, 1).text, "B");
    // Two value columns with neither headers nor values: cell 4 is the second of them and must
    // exist, but be empty.
    m_shared.WriteMemberTable(m_file, 8, &m_work, 1, {}, members, {}, 2, 3);
    EXPECT_EQ(at(4, 3).text, "");
}

// Value tables: row labels, the rule above a sum row, the k_H-dependent widths
// and the extra rules of layout 2.
TEST_F(SharedSectionsTest, ValueTableLayoutsLabelRowsAndHideTheSumRule) {
    struct Case {
        int layout;
        int kHMode;
        int columns;
        int headerRows;
        std::vector<std::string> labels;
        bool sumRuleHidden;   // the rule between the last two rows
        std::vector<int> widths;
    };
    // The rows are numbered from 1, except in layout 44, which starts at 27. Where the last label
    // is Σ the rule above it is hidden; where all three rows are numbered it stays. kHMode 1
    // widens the last column of layout 25 from 12 to 14 and leaves layout 20 as it is.
    const Case cases[] = {
        {0, 0, 2, 1, {" 1", " 2", "Σ"}, true, {3, 24, 12}},
        {3, 0, 2, 3, {" 1", " 2", " 3"}, false, {3, 24, 12}},
        {30, 0, 5, 2, {" 1", " 2", "Σ"}, true, {3, 16, 12, 10, 12, 12}},
        {43, 0, 3, 1, {" 1", " 2", "Σ"}, true, {3, 10, 10, 10}},
        {44, 0, 3, 1, {"27", "28", "Σ"}, true, {3, 10, 10, 10}},
        {20, 0, 5, 3, {" 1", " 2", " 3"}, false, {3, 16, 10, 12, 12, 12}},
        {20, 1, 5, 3, {" 1", " 2", " 3"}, false, {3, 16, 10, 12, 12, 12}},
        {25, 0, 3, 3, {" 1", " 2", " 3"}, false, {3, 16, 12, 12}},
        {25, 1, 3, 3, {" 1", " 2", " 3"}, false, {3, 16, 12, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << c.layout << " kH " << c.kHMode);
        // Read from the global during the write, so it has to be set before the call.
        g_CalcConditions.kHMode = c.kHMode;
        std::vector<std::string> values(static_cast<size_t>(3 * c.columns));
        // The first value belongs in column 1 of the first row under the headers, since column 0
        // holds the row label.
        values[0] = "x";
        m_shared.WriteValueTable(m_file, 8, &m_work, 3, {}, values, c.columns, c.layout, c.headerRows);
        ASSERT_EQ(m_file.TableRowCount(), c.headerRows + 3);
        EXPECT_EQ(widths(), c.widths);
        // Index of the last row: with one header row the table has rows 0 to 3, so last is 3 and
        // the rule above the sum row belongs to row 2.
        const int last = c.headerRows + 2;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(at(0, c.headerRows + i).text, c.labels[static_cast<size_t>(i)]);
        EXPECT_EQ(at(1, c.headerRows).text, "x");
        EXPECT_EQ(at(0, c.headerRows - 1).horizontalRuleHidden, 1);
        EXPECT_EQ(at(0, c.headerRows).horizontalRuleHidden, 0);
        EXPECT_EQ(at(1, last - 1).horizontalRuleHidden, c.sumRuleHidden ? 1 : 0);
        for (int col = 1; col <= c.columns; ++col)
            EXPECT_EQ(at(col, 0).verticalRuleHidden, 1);
    }
}

TEST_F(SharedSectionsTest, ValueTableLayout2SpansTheRangeHeader) {
    // Two header rows of six texts. Text 3 lands in cell 4 because cell 0 is the row label, and
    // "x" and "y" in the second row fall under the spanned cells 4 and 5.
    const std::vector<std::string> headers = {"a", "b", "c", "載荷範囲", "", "d", "", "", "", "x", "y", ""};
    m_shared.WriteValueTable(m_file, 8, &m_work, 1, headers, {}, 6, 2, 2);
    EXPECT_EQ(at(4, 0).text, "載荷範囲");
    EXPECT_EQ(at(4, 0).columnSpan, 2);
    // Inside the span the vertical rule flag stays 0 in row 0 and is set in row 1. The rule below
    // row 0 is hidden under cells 4 and 5 only, not under their neighbours 3 and 6.
    EXPECT_EQ(at(5, 0).verticalRuleHidden, 0);
    EXPECT_EQ(at(5, 1).verticalRuleHidden, 1);
    EXPECT_EQ(at(3, 0).horizontalRuleHidden, 0);
    EXPECT_EQ(at(4, 0).horizontalRuleHidden, 1);
    EXPECT_EQ(at(5, 0).horizontalRuleHidden, 1);
    EXPECT_EQ(at(6, 0).horizontalRuleHidden, 0);
}

// The headings and the allowable-stress blocks written into a real document.
class SharedSectionsDocumentTest : public SharedSectionsTest {
protected:
    void SetUp() override {
        SharedSectionsTest::SetUp();
        ASSERT_TRUE(halvane::process::MakeTempFolder("shared-", m_folder));
        // The folder has to be known before the file is opened, since written() looks for it
        // there.
        m_file.SetOutputFolder(m_folder);
        ASSERT_FALSE(m_file.OpenReportFile("t.out").empty());
    }
    void TearDown() override {
        std::filesystem::remove_all(m_folder);
        g_CurrentCheck = 0;
        g_UnitSystem = 0;
        SharedSectionsTest::TearDown();
    }
    // Closes the file before reading it, so a test calls this once, after its last write. The
    // conversion to UTF-8 lets the Japanese literals of the tests be searched for directly.
    std::string written() {
        m_file.CloseReportFile();
        std::string bytes;
        EXPECT_TRUE(halvane::files::ReadWholeFile(m_folder + "/t.out", bytes));
        return halvane::text::toUtf8(bytes);
    }
    std::string m_folder;
};

TEST_F(SharedSectionsDocumentTest, HeadingsOfTheBoltCheckAndNumberedSubsections) {
    g_CurrentCheck = kCheckBolt;
    m_doc->m_itemSelection[kCheckBolt].subsectionNumbers = 1;
    m_shared.WriteCheckTitle(m_file, &m_work);
    m_shared.WriteSubsectionTitle(m_file, &m_work, "荷重", 0);
    // The same heading again with numbering off: the digit gives way to a full-width space, so the
    // brackets keep their width.
    m_doc->m_itemSelection[kCheckBolt].subsectionNumbers = 0;
    m_shared.WriteSubsectionTitle(m_file, &m_work, "荷重", 0);
    const std::string text = written();
    EXPECT_NE(text.find("Section=1;Text=ボルトの設計;"), std::string::npos);
    EXPECT_NE(text.find("LeftMargin=6;UnderLine=0;Text=（１）荷重\r\n"), std::string::npos);
    EXPECT_NE(text.find("Text=（　）荷重\r\n"), std::string::npos);
}

TEST_F(SharedSectionsDocumentTest, BucklingLengthsByCheckAndUnitSystem) {
    g_CheckAllowables[kCheckPile].flangeFixingDistance = 2500;
    g_CheckAllowables[kCheckPile].bucklingLength = 4000;
    g_CheckAllowables[kCheckPile].increaseFactor = 1.5;
    g_CurrentCheck = kCheckPile;
    // Both unit systems go into one file. The lengths are stored in mm: system 1 prints 2500 as it
    // is, system 0 divides by ten and prints 250.0 cm.
    g_UnitSystem = 1;
    m_shared.WriteBucklingLengths(m_file, 8, &m_work);
    g_UnitSystem = 0;
    m_shared.WriteBucklingLengths(m_file, 8, &m_work);
    const std::string text = written();
    // Value at column 32: the label's cells plus the padding make 24 from the margin.
    const std::string pad4(4, ' '), pad14(14, ' ');
    // Full-width characters take two cells: ten of them and 4 blanks make 24, as do five and 14
    // blanks. With the margin of 8 the value starts at column 32.
    EXPECT_NE(text.find("Text=フランジ固定点間距離" + pad4 + " 2500 mm\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Text=有効座屈長" + pad14 + " 4000 mm\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Text=割増し係数" + pad14 + " 1.50\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Text=フランジ固定点間距離" + pad4 + " 250.0 cm\r\n"), std::string::npos) << text;
    // The factor has no unit, so only the blanks tell the two systems apart: one before 1.50
    // above, two here. Starting the search at the label keeps one line from matching the other.
    EXPECT_NE(text.find("Text=割増し係数" + pad14 + "  1.50\r\n"), std::string::npos) << text;
}

TEST_F(SharedSectionsTest, StressTablesTakeTheirSymbolsFromCheckAndMode) {
    g_CheckMemberCount[kCheckBracing] = 1;
    g_CheckMembers[kCheckBracing][0] = member(0);
    g_CheckAllowables[kCheckBracing].steelGrade[0] = 0;
    g_CurrentCheck = kCheckBracing;
    // The force kind picks the subscript: 0 gives "ta" here, 1 gives "ca" in the next table.
    g_BracingData.memberForceKind = 0;
    m_shared.WriteAllowableStressTable(m_file, 8, &m_work);
    EXPECT_EQ(at(3, 0).text, "鋼種");
    EXPECT_EQ(at(4, 0).text, "許容応力度");
    EXPECT_EQ(at(4, 1).text, "σ@_{ta}");
    EXPECT_EQ(at(3, 3).text, " 1");
    g_BracingData.memberForceKind = 1;
    // This table has no steel grade column, so the symbol moves from cell 4 to cell 3.
    m_shared.WriteInputAllowableStressTable(m_file, 8, &m_work);
    EXPECT_EQ(at(3, 1).text, "σ@_{ca}");
    m_shared.WriteInputAllowableStressPairTable(m_file, 8, &m_work, 0);
    EXPECT_EQ(at(3, 1).text, "σ@_{a}");
    EXPECT_EQ(at(4, 1).text, "τ@_{a}");
    EXPECT_EQ(at(3, 0).columnSpan, 2);
    // With the steel grade back in cell 3, the pair and the header spanning it start at cell 4.
    m_shared.WriteAllowableStressPairTable(m_file, 8, &m_work, 1);
    EXPECT_EQ(at(4, 1).text, "σ@_{ca}");
    EXPECT_EQ(at(5, 1).text, "σ@_{ba}");
    EXPECT_EQ(at(4, 0).columnSpan, 2);
    // This fixture's TearDown does not clear the current check, so the test does it itself.
    g_CurrentCheck = 0;
}

} // namespace
