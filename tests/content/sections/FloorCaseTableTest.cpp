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
    ASSERT_TRUE(floor_case::BuildTable(kCheckFloorSystem, 0, 1, 0, 0, UnitNotation::Screen, table));
    // "No", then eight columns over two header rows; the one entry, then Σ.
    const content::Table& t = table.table;
    ASSERT_EQ(t.columns, 9);
    ASSERT_EQ(t.rows, 4);
    EXPECT_EQ(t.at(6, 0).text, "M@_{l1}");
    EXPECT_EQ(t.at(7, 0).text, "a");
    EXPECT_DOUBLE_EQ(table.sigma, 1.0);
    EXPECT_NE(t.at(7, 2).text.find("0.400"), std::string::npos);
    EXPECT_NE(t.at(8, 2).text.find("1.000"), std::string::npos);   // 2.5 × 0.4
    EXPECT_EQ(t.at(0, 3).text, "Σ");
    EXPECT_NE(t.at(8, 3).text.find("1.000"), std::string::npos);
    // Outside the records: nothing.
    EXPECT_FALSE(floor_case::BuildTable(kCheckFloorSystem, 5, 1, 0, 0, UnitNotation::Screen, table));
    EXPECT_FALSE(floor_case::BuildTable(kCheckFloorSystem, 0, 14, 0, 0, UnitNotation::Screen, table));
    g_UnitSystem = units;
    ProjectDocument::ResetDesignData();
}

} // namespace
