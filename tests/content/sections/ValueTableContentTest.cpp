#include "content/sections/ValueTableContent.h"

#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using content::EntryCell;
using content::EntryColumn;

bool hasRule(const content::Table& t, bool column, int index, int from, int to) {
    for (const content::TableRule& r : t.rules) {
        if (r.column == column && r.index == index && r.from == from && r.to == to)
            return true;
    }
    return false;
}

class ValueTableTest : public ::testing::Test {
protected:
    void SetUp() override { ProjectDocument::ResetDesignData(); }
    void TearDown() override { ProjectDocument::ResetDesignData(); }
};

// Row labels by layout: a sum row is "Σ" and ruled off, the second half of
// a long list is numbered on from 27; a layout with a wider form takes it
// while k_H is computed from the soil, one without keeps its own.
TEST_F(ValueTableTest, RowLabelsSumRuleAndTheKHForm) {
    struct Case {
        int layout;
        int kHMode;
        int headerRows;
        std::vector<std::string> labels;
        bool sumRow;
        int number;   // the layout the table is drawn in
    };
    const Case cases[] = {
        {0, 0, 1, {" 1", " 2", "Σ"}, true, 0},
        {3, 0, 3, {" 1", " 2", " 3"}, false, 3},
        {43, 0, 1, {" 1", " 2", "Σ"}, true, 43},
        {10, 0, 1, {" 1", " 2", " 3"}, false, 10},
        {44, 0, 1, {"27", "28", "Σ"}, true, 44},
        {20, 0, 3, {" 1", " 2", " 3"}, false, 20},
        {20, 1, 3, {" 1", " 2", " 3"}, false, 20 + content::kValueWithKH},
        {25, 1, 3, {" 1", " 2", " 3"}, false, 25 + content::kValueWithKH},
        {7, 1, 2, {" 1", " 2", " 3"}, false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << c.layout << " kH " << c.kHMode);
        g_CalcConditions.kHMode = c.kHMode;
        const int columns = 3;
        std::vector<std::string> cells(3 * columns);
        cells[0] = "x";
        const content::Table t = content::ValueTable(c.layout, 3, {}, cells, columns, c.headerRows);
        EXPECT_EQ(t.layout, (content::TableLayout{content::TableFamily::Value, c.number}));
        ASSERT_EQ(t.columns, columns + 1);
        ASSERT_EQ(t.rows, c.headerRows + 3);
        EXPECT_EQ(t.at(0, 0).text, "No");
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(t.at(0, c.headerRows + i).text, c.labels[static_cast<size_t>(i)]);
        EXPECT_EQ(t.at(1, c.headerRows).text, "x");
        EXPECT_TRUE(hasRule(t, false, c.headerRows, -1, -1));
        EXPECT_EQ(hasRule(t, false, t.rows - 1, -1, -1), c.sumRow);
        for (int col = 1; col <= columns; ++col)
            EXPECT_TRUE(hasRule(t, true, col, -1, -1)) << col;
    }
}

// Layout 2: the loading range heads both of its columns, so the rule
// between them starts below the first header row and the rule under that
// row leaves them out.
TEST_F(ValueTableTest, Layout2SpansTheRangeHeader) {
    const std::vector<std::string> headers = {"a", "b", "c", "載荷範囲", "", "d", "", "", "", "x", "y", ""};
    const content::Table t = content::ValueTable(2, 1, headers, {}, 6, 2);
    EXPECT_EQ(t.at(4, 0).text, "載荷範囲");
    EXPECT_EQ(t.at(4, 0).spanTo, 5);
    EXPECT_EQ(t.at(5, 0).text, "");
    EXPECT_EQ(t.at(6, 0).text, "d");
    EXPECT_EQ(t.at(4, 1).text, "x");
    EXPECT_TRUE(hasRule(t, true, 4, -1, -1));
    EXPECT_TRUE(hasRule(t, true, 5, 1, -1));
    EXPECT_FALSE(hasRule(t, true, 5, -1, -1));
    EXPECT_TRUE(hasRule(t, false, 1, 4, 6));
}

class EntryTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        m_units = g_UnitSystem;
        g_UnitSystem = 0;
    }
    void TearDown() override {
        g_UnitSystem = m_units;
        ProjectDocument::ResetDesignData();
    }

private:
    int m_units = 0;
};

// Two entries of four doubles: the position column shows the magnitude, the
// range reads its field and the next, and the Σ row carries sigma in the
// last column only, written as that column.
TEST_F(EntryTableTest, RowsThenSigmaInTheLastColumn) {
    const double rows[2][4] = {{-1.5, 2.0, 3.25, 0.5}, {2.0, -4.0, 1.0, 0.25}};
    const std::vector<EntryColumn> columns = {
        {"x", EntryCell::X, 0}, {"x@_{s}～x@_{e}", EntryCell::Range, 0}, {"y", EntryCell::Ratio, 3},
        {"M", EntryCell::Section, 2}};
    const content::Table t = content::EntryTable(43, columns, content::EntryRows{&rows[0][0], 4, 2}, 7.0, 0,
                                                 UnitNotation::Screen);
    ASSERT_EQ(t.columns, 5);
    ASSERT_EQ(t.rows, 5);   // two header rows, two entries, Σ
    EXPECT_EQ(t.at(1, 0).text, "x");
    EXPECT_EQ(t.at(1, 1).text, "m");
    EXPECT_EQ(t.at(3, 1).text, "");    // an ordinate has no unit
    EXPECT_EQ(t.at(0, 2).text, " 1");
    EXPECT_EQ(t.at(2, 2).text, " 1.500～ 2.000");
    EXPECT_EQ(t.at(0, 4).text, "Σ");
    for (int c = 1; c < 4; ++c)
        EXPECT_EQ(t.at(c, 4).text, "") << c;
    EXPECT_NE(t.at(4, 4).text.find("7.000"), std::string::npos);
    EXPECT_EQ(t.at(1, 2).text, content::EntryValueText(EntryCell::X, 1.5, 0));
}

// A field past the row is held inside it: a range at the last field reads
// the last two doubles, never the next row.
TEST_F(EntryTableTest, FieldsStayInsideTheRow) {
    const double row[3] = {1.0, 2.0, 3.0};
    EXPECT_EQ(content::EntryCellText(EntryCell::Range, row, 2, 0), " 2.000～ 3.000");
    EXPECT_EQ(content::EntryCellText(EntryCell::Metre, row, 9, 0), content::EntryValueText(EntryCell::Metre, 3.0, 0));
    EXPECT_EQ(content::EntryCellText(EntryCell::Range, std::span<const double>(row, 1), 0, 0), "");
}

// The section column follows the effect: moment, then shear force.
TEST_F(EntryTableTest, SectionColumnFollowsTheEffect) {
    const std::vector<EntryColumn> columns = {{"M", EntryCell::Section, 0}};
    for (int effect = 0; effect < 2; ++effect) {
        const content::Table t = content::EntryTable(43, columns, std::vector<std::string>{}, 1.0, effect,
                                                     UnitNotation::Screen);
        EXPECT_EQ(t.at(1, 1).text, effect == 0 ? UnitLabelMoment(0) : UnitLabelForce(0));
        EXPECT_EQ(t.at(1, 2).text, content::EntryValueText(EntryCell::Section, 1.0, effect));
    }
}

} // namespace
