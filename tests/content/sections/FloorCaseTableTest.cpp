#include "content/sections/FloorCaseTable.h"

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Both documents take one table of a case: the same cells, the symbols in
// their own mark-up. A deck plate's Σ is the case value, the products
// summed as the summary takes them.
TEST(FloorCaseTable, BothDocumentsTakeOneTable) {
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
    const auto range = [](double a, double b) {
        char text[32];
        std::snprintf(text, sizeof text, "%g～%g", a, b);
        return std::string(text);
    };
    floor_case::Table viewer;
    floor_case::Table print;
    ASSERT_TRUE(floor_case::BuildTable(0, 1, 0, 0, floor_case::Markup::Viewer, range, viewer));
    ASSERT_TRUE(floor_case::BuildTable(0, 1, 0, 0, floor_case::Markup::Print, range, print));
    EXPECT_EQ(viewer.cells, print.cells);
    EXPECT_EQ(viewer.columns, 8);
    EXPECT_EQ(viewer.headers[5], "M@_{l1}");
    EXPECT_EQ(print.headers[5], "M_l1`");
    EXPECT_EQ(viewer.headers[6], "a");
    EXPECT_DOUBLE_EQ(viewer.sigma, 1.0);
    EXPECT_NE(viewer.cells[6].find("0.400"), std::string::npos);
    EXPECT_NE(viewer.cells[7].find("1.000"), std::string::npos);   // 2.5 × 0.4
    // Outside the records: nothing.
    EXPECT_FALSE(floor_case::BuildTable(5, 1, 0, 0, floor_case::Markup::Viewer, range, viewer));
    EXPECT_FALSE(floor_case::BuildTable(0, 14, 0, 0, floor_case::Markup::Viewer, range, viewer));
    g_UnitSystem = units;
    ProjectDocument::ResetDesignData();
}

} // namespace
