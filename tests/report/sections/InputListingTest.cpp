// The viewer's input listing where it shares its texts with the printed
// input data: the entered allowable bearing capacity is a force, kind 10
// is named as its screen names it, a tension bracing reads as one.

#include "content/blocks/Blocks.h"
#include "content/items/ContentBuilders.h"
#include "content/pages/PageCursor.h"
#include "report/document/ContentWriter.h"

#include "SectionTestSupport.h"

namespace {

class InputListingTest : public ReportSectionTest {
protected:
    // The item as the viewer document writes it.
    void write(ReportItem item) {
        WriteItemContent(m_file, BuildItemContent(ReportItemCode(item), m_doc.get(), nullptr));
    }
    std::string written() {
        m_file.CloseReportFile();
        std::string bytes;
        EXPECT_TRUE(halvane::files::ReadWholeFile(m_folder + "fixture.out", bytes));
        return halvane::text::toUtf8(bytes);
    }
};

TEST_F(InputListingTest, EnteredBearingCapacityCarriesTheForceUnit) {
    g_CalcConditions.bearingFormulaKind = 11;
    g_CurrentCheck = kCheckPile;
    g_CommonInputListed = 0;
    write(ReportItem::InputSoilLayers);
    const std::string text = written();
    EXPECT_TRUE(contains(text, "杭の許容支持力（kN）")) << text;
    EXPECT_FALSE(contains(text, "kN/m"));
}

TEST_F(InputListingTest, ConditionsNameKindTenAndTheTensionBracing) {
    g_CalcConditions.bearingFormulaKind = 10;
    g_CurrentCheck = kCheckBracing;
    g_BracingData.memberForceKind = 0;
    write(ReportItem::InputShape);
    write(ReportItem::InputBraceConditions);
    const std::string text = written();
    EXPECT_TRUE(contains(text, "首都高速道路－仮設構造物設計基準(平成15年)"));
    EXPECT_TRUE(contains(text, "引張材で設計する"));
    EXPECT_FALSE(contains(text, "水平材で設計する"));
}

} // namespace
