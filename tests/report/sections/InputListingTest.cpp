// The viewer's input listing where it shares its texts with the printed
// input data: the entered allowable bearing capacity is a force, kind 10
// is named as its screen names it, a tension bracing reads as one; the soil
// layers are listed in the columns their formula takes.

#include "content/blocks/Blocks.h"
#include "content/items/ContentBuilders.h"
#include "content/pages/PageCursor.h"
#include "data/DesignCodes.h"
#include "report/document/ContentWriter.h"

#include "SectionTestSupport.h"

namespace {

class InputListingTest : public ReportSectionTest {
protected:
    // The item as the viewer document writes it.
    void write(ReportItem item) {
        WriteItemContent(m_file, BuildItemContent(g_CurrentCheck, ReportItemCode(item), m_doc.get(), nullptr, UnitNotation::Report));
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

// The listing shares the bearing sections' soil table, but not the moduli of
// deformation those add for a computed k_H: the pile input lists them.
TEST_F(InputListingTest, SoilLayersListTheFormulasColumnsOnly) {
    g_CalcConditions.bearingFormulaKind = halvane::codes::kBearingColumnWall;
    g_CalcConditions.kHMode = 1;
    g_SoilLayers.layerCount = 1;
    g_SoilLayers.depth[0] = 4.5;
    g_SoilLayers.unconfinedStrength[0] = 120.0;
    g_SoilLayers.deformationModulus[0] = 2800.0;
    write(ReportItem::InputSoilLayers);
    const std::string text = written();
    for (const char* header : {"深さ", "土質名", "Ｎ値", "粘着力", "一軸圧縮強度", "q@_{u}"})
        EXPECT_TRUE(contains(text, header)) << header << "\n" << text;
    EXPECT_FALSE(contains(text, "変形係数")) << text;
    EXPECT_FALSE(contains(text, "2800")) << text;
}

// A check without arbitrary loads lists nothing for them: no heading with
// nothing under it, in either output; with a load the heading heads it.
TEST_F(InputListingTest, NoArbitraryLoadHeadingOverNothing) {
    g_CurrentCheck = kCheckIntermediatePile;
    const int code = ReportItemCode(ReportItem::InputFreeLoads);
    g_FreeLoads[kCheckIntermediatePile].count = 0;
    EXPECT_EQ(BuildItemContent(g_CurrentCheck, code, m_doc.get(), nullptr, UnitNotation::Report).lines(), 0);
    g_FreeLoads[kCheckIntermediatePile].count = 1;
    const content::ItemContent listed = BuildItemContent(g_CurrentCheck, code, m_doc.get(), nullptr, UnitNotation::Report);
    ASSERT_GE(listed.blocks().size(), 2u);
    EXPECT_EQ(listed.blocks()[0].text, "任意荷重の設定");
    EXPECT_TRUE(content::KeepsWithNext(listed.blocks(), 0));
}

} // namespace
