/*
 * Writes the report's summary table into an unopened file object and checks single cells of it by
 * column and row. The fixture resets the design data and marks the floor-system check as
 * calculated and included, both through globals the table reads. Each test adds its own geometry
 * or results before calling write(), then reads back through text().
 */
#include "report/sections/SummaryTable.h"

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/UnitSystem.h"
#include "engine/superstructure/FloorSystem.h"
#include "report/document/MirelFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The pending table of a document that is never opened stays readable.
class SummaryTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectDocument::ResetDesignData();
        g_UnitSystem = 1;
        g_ReportMarkupMode = 1;
        g_CheckState[kCheckFloorSystem] = 2;
        m_doc->m_outputInclude[kCheckFloorSystem] = 1;
        g_CheckMemberCount[kCheckFloorSystem] = 1;
        g_CalcConditions.floorDeckSteel = 0;
    }
    void TearDown() override {
        for (int& state : g_CheckState)
            state = 0;
        g_ReportMarkupMode = 0;
        ProjectDocument::ResetDesignData();
    }
    // A missing cell gives "?", so a test that expects an empty cell fails if the cell was never
    // laid out.
    std::string text(int column, int row) {
        const CReportTableCell* cell = m_file.TableCell(column, row);
        return cell ? cell->text : "?";
    }
    // Runs again on the same m_file within one test, so a later pass has to replace the text of
    // the one before.
    void write() {
        SummaryTable summary(*m_doc);
        summary.SetSummaryLayout(m_file);
        summary.WriteSummaryLabels(m_file);
        summary.WriteSummaryValues(m_file);
    }

    std::unique_ptr<ProjectDocument> m_doc = std::make_unique<ProjectDocument>();
    CMirelFile m_file;
};

// The widest spacing is a difference of stored decimals: 2.3 - 2.0 lies just
// below 0.3, and 1000 times it must still print 300.
TEST_F(SummaryTableTest, DeckPlateNameRoundsTheWidestGirderSpacing) {
    struct Case {
        std::vector<double> girders;
        const char* name;
    };
    // The gaps of the second case are 0.3, 1.7 and 0.3, so 1700 wins; a single girder has no gap
    // and gives 0.
    const Case cases[] = {
        {{0.0, 2.0, 2.3}, "覆工板(1000×2000)"},
        {{0.0, 0.3, 2.0, 2.3}, "覆工板(1000×1700)"},
        {{2.0, 2.3}, "覆工板(1000×300)"},
        {{0.0, 0.6, 1.5}, "覆工板(1000×900)"},
        {{1.5}, "覆工板(1000×0)"},
    };
    for (const Case& c : cases) {
        // Shorter cases leave old positions behind the new ones, so the count alone must bound
        // what is read.
        g_ShapeData.girderCount = static_cast<int>(c.girders.size());
        for (size_t i = 0; i < c.girders.size(); ++i)
            g_ShapeData.girderPos[i] = c.girders[i];
        write();
        EXPECT_EQ(text(4, 1), c.name);
    }
}

TEST_F(SummaryTableTest, OnlyCalculatedAndIncludedChecksShowResults) {
    g_FloorResults[0].memberEnvelope[0].bendingStress = 140.04;  // rounds to the limit: within
    // The shear peak sits in the second record, so reading only the first would miss it.
    g_FloorResults[1].memberEnvelope[0].shearStress = 80.06;     // 80.1 over 80.0: OUT
    g_CheckAllowables[kCheckFloorSystem].allowable[0][0] = 140.0;
    g_CheckAllowables[kCheckFloorSystem].allowable[0][1] = 80.0;
    g_CheckState[kCheckMainGirder] = 2;   // calculated but not included
    write();
    EXPECT_EQ(text(4, 4), "140.0 ≦ 140.0");
    EXPECT_EQ(text(5, 4), "");
    EXPECT_EQ(text(4, 5), "80.1 ＞ 80.0");
    EXPECT_EQ(text(5, 5), "OUT");
    for (int row = 6; row < 38; ++row)
        EXPECT_EQ(text(4, row), "") << row;
    // Labels and units stay for every block.
    EXPECT_EQ(text(0, 6), "主桁");
    EXPECT_EQ(text(3, 11), "mm");
    EXPECT_EQ(text(1, 29), "圧縮力");
    EXPECT_EQ(text(3, 26), "N/mm@^{2}");
}

} // namespace
