#include "content/sections/FloorCaseTable.h"

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A deck plate's table shows the force per plate, the share a and their
// product; its Σ is the case value, the products summed as the summary
// takes them.
TEST(FloorCaseTable, DeckPlateTableSharesTheLoad) {
    ProjectDocument::ResetDesignData();
    const int units = g_UnitSystem;
    g_UnitSystem = 0;
    g_CurrentCheck = 0;
    g_CalcConditions.floorDeckSteel = 0;
    g_CalcConditions.tLoadWheelMode = 1;
    g_LiveLoadSettings[0].loadShare[0][0] = 0.4;
    SFloorCaseRecord& r = g_FloorResults[0].caseRecords[0][0][0];
    r.loadCount[0] = 1;
    r.rows[0][7] = 2.5;
    g_FloorResults[0].caseMaxima[0][0][0].live = 1.0;
    floor_case::Table table;
    ASSERT_TRUE(floor_case::BuildTable(0, 1, 0, 0, table));
    EXPECT_EQ(table.columns, 8);
    EXPECT_EQ(table.headers[5], "M@_{l1}");
    EXPECT_EQ(table.headers[6], "a");
    EXPECT_DOUBLE_EQ(table.sigma, 1.0);
    EXPECT_NE(table.cells[6].find("0.400"), std::string::npos);
    EXPECT_NE(table.cells[7].find("1.000"), std::string::npos);   // 2.5 × 0.4
    // Outside the records: nothing.
    EXPECT_FALSE(floor_case::BuildTable(5, 1, 0, 0, table));
    EXPECT_FALSE(floor_case::BuildTable(0, 14, 0, 0, table));
    g_UnitSystem = units;
    ProjectDocument::ResetDesignData();
}

} // namespace
