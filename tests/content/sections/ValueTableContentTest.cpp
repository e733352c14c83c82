#include "content/sections/ValueTableContent.h"

#include "data/ProjectDocument.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using content::EntryCell;
using content::EntryColumn;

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
    const content::Table t = content::EntryTable(43, columns, content::EntryRows{&rows[0][0], 4, 2}, 7.0, 0);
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
        const content::Table t = content::EntryTable(43, columns, std::vector<std::string>{}, 1.0, effect);
        EXPECT_EQ(t.at(1, 1).text, effect == 0 ? UnitLabelMoment(0) : UnitLabelForce(0));
        EXPECT_EQ(t.at(1, 2).text, content::EntryValueText(EntryCell::Section, 1.0, effect));
    }
}

} // namespace
