#include "content/sections/SharedContent.h"

#include "data/CheckRecords.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/UnitFormat.h"
#include "data/UnitSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class SharedContentTest : public ::testing::Test {
protected:
    void SetUp() override { ProjectDocument::ResetDesignData(); }
    void TearDown() override {
        g_CurrentCheck = 0;
        g_UnitSystem = 0;
        ProjectDocument::ResetDesignData();
    }

    // The fields of the legend blocks, one line each.
    static std::vector<std::vector<content::Field>> legends(const content::ItemContent& c) {
        std::vector<std::vector<content::Field>> out;
        for (const content::Block& b : c.blocks()) {
            if (b.kind == content::BlockKind::Legend)
                out.push_back(b.fields);
        }
        return out;
    }
    static const content::Table* firstTable(const content::ItemContent& c) {
        for (const content::Block& b : c.blocks()) {
            if (b.kind == content::BlockKind::Table)
                return &b.table;
        }
        return nullptr;
    }

    std::unique_ptr<ProjectDocument> m_doc = std::make_unique<ProjectDocument>();
};

SMemberSection sharedMember(int shapeType) {
    SMemberSection m{};
    m.shapeType = shapeType;
    m.H = 300;
    m.B = 300;
    m.t1 = 10;
    m.t2 = 15;
    return m;
}

// The bolt chapter is headed in full-width katakana, unlike the string
// table's title; subsections are numbered as the check's option says, and
// numbered when only a height is asked.
TEST_F(SharedContentTest, ChapterAndSubsectionTitles) {
    EXPECT_EQ(content::ChapterTitleText(kCheckBolt), "ボルトの設計");
    EXPECT_EQ(CheckTitleText(kCheckBolt), "ﾎﾞﾙﾄの設計");
    EXPECT_EQ(content::ChapterTitleText(kCheckGirderSupport), "桁受けの設計");
    EXPECT_EQ(content::ChapterTitleText(kDesignCheckCount), "");

    // The item's check decides, whatever check is current.
    g_CurrentCheck = kCheckFloorSystem;
    m_doc->m_itemSelection[kCheckFloorSystem].subsectionNumbers = 0;
    const ItemContext bolt{.check = kCheckBolt, .document = m_doc.get()};
    m_doc->m_itemSelection[kCheckBolt].subsectionNumbers = 1;
    EXPECT_EQ(content::SubtitleText(bolt, "荷重", 0), "（１）荷重");
    m_doc->m_itemSelection[kCheckBolt].subsectionNumbers = 0;
    g_CurrentCheck = kCheckBolt;
    m_doc->m_itemSelection[kCheckFloorSystem].subsectionNumbers = 1;
    EXPECT_EQ(content::SubtitleText(bolt, "荷重", 0), "（　）荷重");
    EXPECT_EQ(content::SubtitleText(ItemContext{.check = kCheckBolt}, "荷重", 1), "（２）荷重");
}

// The fixed columns over every member row: a section entered by its
// dimensions has a size but no name, and header or value texts past the
// end of a short array are empty.
TEST_F(SharedContentTest, MemberTableRowsAndShortArrays) {
    const SMemberSection members[] = {sharedMember(0), sharedMember(1), sharedMember(55)};
    const std::vector<std::string> headers = {"A", "B", "C"};
    const std::vector<std::string> values = {"1.0", "2.0"};
    const content::Table t =
        content::MemberTable(content::kMemberOneStress, headers, members, 3, content::Cells(values), 1);
    ASSERT_EQ(t.columns, 4);
    ASSERT_EQ(t.rows, 6);
    EXPECT_EQ(t.at(0, 0).text, "No");
    EXPECT_EQ(t.at(1, 0).text, "形鋼名");
    EXPECT_EQ(t.at(2, 0).text, "断面寸法");
    EXPECT_EQ(t.at(2, 1).text, "H×B×t@_{1}×t@_{2}");
    EXPECT_EQ(t.at(2, 2).text, "mm");
    EXPECT_EQ(t.at(3, 1).text, "B");
    EXPECT_EQ(t.at(0, 4).text, " 2");
    EXPECT_EQ(t.at(1, 4).text, "Ｈ形鋼 Y");
    for (int row = 3; row < 6; ++row)
        EXPECT_EQ(t.at(2, row).text, " 300× 300×10.0×15.0") << row;
    EXPECT_EQ(t.at(0, 5).text, " 3");
    EXPECT_EQ(t.at(1, 5).text, "");
    EXPECT_EQ(t.at(3, 4).text, "2.0");
    EXPECT_EQ(t.at(3, 5).text, "");

    const content::Table bare = content::MemberTable(content::kMemberOneStress, {}, members, 1, {}, 2);
    ASSERT_EQ(bare.columns, 5);
    EXPECT_EQ(bare.at(3, 1).text, "");
    EXPECT_EQ(bare.at(4, 3).text, "");
}

// The lengths by check and unit system at column 32: millimetres in SI,
// centimetres otherwise; the pile adds its buckling length. Three lines and
// a blank one.
TEST_F(SharedContentTest, BucklingLengthsByCheckAndUnitSystem) {
    struct Case {
        int check;
        int units;
        std::vector<std::string> labels;
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {kCheckPile, 1, {"フランジ固定点間距離", "有効座屈長", "割増し係数"}, {" 2500 mm", " 4000 mm", " 1.50"}},
        {kCheckPile, 0, {"フランジ固定点間距離", "有効座屈長", "割増し係数"}, {" 250.0 cm", " 400.0 cm", "  1.50"}},
        {kCheckBracing, 0, {"骨組み長", "割増し係数"}, {" 250.0 cm", "  1.50"}},
        {kCheckHorizontalTie, 1, {"有効座屈長", "割増し係数"}, {" 2500 mm", " 1.50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "check " << c.check << " units " << c.units);
        g_CheckAllowables[c.check].flangeFixingDistance = 2500;
        g_CheckAllowables[c.check].bucklingLength = 4000;
        g_CheckAllowables[c.check].increaseFactor = 1.5;
        g_UnitSystem = c.units;
        content::ItemContent lengths;
        content::AddBucklingLengths(lengths, c.check, 8);
        const auto lines = legends(lengths);
        ASSERT_EQ(lines.size(), c.labels.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            ASSERT_EQ(lines[i].size(), 2u);
            EXPECT_EQ(lines[i][0].column, 8);
            EXPECT_EQ(lines[i][0].text, c.labels[i]);
            EXPECT_EQ(lines[i][1].column, 32);
            EXPECT_EQ(lines[i][1].text, c.values[i]);
        }
        EXPECT_EQ(lengths.lines(), static_cast<int>(c.labels.size()) + 1);
    }
}

// The stress symbols follow the check (a bracing in tension is checked in
// tension) and the pair mode; the layout follows the grade column. Three
// header rows and a row per member, then a blank line.
TEST_F(SharedContentTest, AllowableStressTablesBySymbolAndGradeColumn) {
    using content::StressTable;
    struct Case {
        StressTable table;
        bool withGrade;
        int pairMode;
        int forceKind;   // the bracing's member force: 0 tension
        int layout;
        std::vector<std::string> symbols;
    };
    const Case cases[] = {
        {StressTable::Single, true, 0, 0, 2, {"σ@_{ta}"}},
        {StressTable::Single, false, 0, 1, 3, {"σ@_{ca}"}},
        {StressTable::Pair, false, 0, 0, 6, {"σ@_{a}", "τ@_{a}"}},
        {StressTable::Pair, true, 1, 0, 7, {"σ@_{ca}", "σ@_{ba}"}},
        {StressTable::PileBending, true, 0, 0, 13, {"σ@_{caz}", "σ@_{bao}", "σ@_{bagy}"}},
    };
    g_CurrentCheck = kCheckFloorSystem; // the check passed governs, not the current one
    g_CheckMemberCount[kCheckBracing] = 1;
    g_CheckMembers[kCheckBracing][0] = sharedMember(0);
    g_CheckAllowables[kCheckBracing].steelGrade[0] = 2;
    g_CheckAllowables[kCheckBracing].allowable[0][0] = 140;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << c.layout);
        g_BracingData.memberForceKind = c.forceKind;
        content::ItemContent blocks;
        content::AddAllowableStressTable(blocks, kCheckBracing, 8, c.table, c.withGrade, UnitNotation::Screen,
                                         c.pairMode);
        const content::Table* t = firstTable(blocks);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->layout, (content::TableLayout{content::TableFamily::Member, c.layout}));
        const int first = c.withGrade ? 4 : 3;
        ASSERT_EQ(t->columns, first + static_cast<int>(c.symbols.size()));
        ASSERT_EQ(t->rows, 4);
        if (c.withGrade) {
            EXPECT_EQ(t->at(3, 0).text, "鋼種");
            EXPECT_EQ(t->at(3, 3).text, " 3");
        }
        EXPECT_EQ(t->at(first, 0).text, "許容応力度");
        for (size_t i = 0; i < c.symbols.size(); ++i)
            EXPECT_EQ(t->at(first + static_cast<int>(i), 1).text, c.symbols[i]);
        EXPECT_EQ(t->at(first, 3).text, FormatStressValue(140, 0));
        EXPECT_EQ(blocks.lines(), 4 + 1);
    }
}

} // namespace
