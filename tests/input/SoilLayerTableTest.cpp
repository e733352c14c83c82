/*
 * Tests the soil layer grid, whose columns, limits and checks depend on a kind from 0 to 10, and
 * the construction constant tables. A layer is turned into a row of cells, edited, and stored back
 * into the record. Fields without a column in the current kind must survive that trip, so that
 * switching kinds loses nothing. Formats, limits and default values follow g_UnitSystem at the
 * time of the call. The validators then report the first fault by column, layer or tip field.
 */
#include "input/SoilLayerTable.h"

#include "data/Defaults.h"
#include "data/DesignRecords.h"
#include "data/UnitSystem.h"
#include "input/ConstructionConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

class SoilLayerTableTest : public ::testing::Test {
protected:
    // The unit system is set first, so the record is initialised and each test begins in system 0
    // whatever ran before.
    void SetUp() override {
        g_UnitSystem = 0;
        InitSoilLayers(&d);
    }
    void TearDown() override { g_UnitSystem = 0; }

    // A valid layer for every kind: sandy, N 10, modest values.
    void fillLayer(int i, double depth) {
        // Unit weight and friction method are not set here and keep what InitSoilLayers gave them.
        // The modulus starts at 280, which is 28 times the N value of 10, and grows by one per
        // layer so that a test can tell which layer's data has moved.
        d.depth[i] = depth;
        d.soilType[i] = 0;
        d.nValue[i] = 10;
        d.cohesion[i] = 1.0;
        d.skinFriction[i] = 1.0;
        d.bearing[i] = 10.0;
        d.unconfinedStrength[i] = 1.0;
        d.deformationModulus[i] = 280.0 + i;
    }
    // The rows the grid gives back for the record's counted layers.
    void roundTrip(int kind, int count) {
        SoilRow rows[kMaxSoilLayers];
        for (int i = 0; i < count; ++i)
            rows[i] = SoilLayerRow(d, kind, i);
        // The store takes the shown count by reference and may change it, so it needs a variable
        // of its own.
        int shown = count;
        StoreSoilGrid(d, kind, rows, count, shown);
    }

    SSoilLayers d{};
};

TEST_F(SoilLayerTableTest, ColumnsOfEveryKind) {
    struct Case {
        int kind;
        int columns;
        SoilField last;
        // 0 means that the kind has no N column, as in kinds 0, 3 and 6.
        int nColumn;
    };
    const Case cases[] = {
        {0, 8, SoilField::Modulus, 0}, {1, 6, SoilField::Modulus, 4}, {2, 6, SoilField::Modulus, 4},
        {3, 6, SoilField::Modulus, 0}, {4, 7, SoilField::Modulus, 4}, {5, 6, SoilField::Modulus, 3},
        {6, 5, SoilField::Modulus, 0}, {7, 8, SoilField::Modulus, 4}, {8, 6, SoilField::Modulus, 4},
        {9, 9, SoilField::Modulus, 4}, {10, 8, SoilField::Modulus, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // This must hold before going on, because the count minus one is used as a column index on
        // the next line.
        ASSERT_EQ(SoilColumnCount(c.kind), c.columns);
        EXPECT_EQ(SoilColumnOf(c.kind, c.columns - 1).field, c.last);
        EXPECT_EQ(SoilColumnOfField(c.kind, SoilField::NValue), c.nColumn);
        EXPECT_EQ(SoilColumnOf(c.kind, 2).field, SoilField::Depth);
        // Every column has a width: kind 9's ninth column included.
        for (int col = 0; col < c.columns; ++col)
            EXPECT_GT(SoilColumnOf(c.kind, col).width, 0) << col;
    }
    EXPECT_EQ(SoilColumnOf(6, 3).field, SoilField::Cohesion);
    EXPECT_EQ(SoilColumnOf(6, 4).field, SoilField::Modulus);
    EXPECT_EQ(SoilColumnOf(9, 8).width, 11);
    EXPECT_EQ(SoilColumnOf(9, 7).field, SoilField::FrictionMethod);
    // Kinds outside 0 to 10 have no columns, so a loop over the column count does nothing for
    // them.
    EXPECT_EQ(SoilColumnCount(11), 0);
    EXPECT_EQ(SoilColumnCount(-1), 0);
}

TEST_F(SoilLayerTableTest, FormatsLimitsAndHeadingsFollowTheUnits) {
    EXPECT_STREQ(SoilColumnOf(0, 4).format, "+5.2f");
    EXPECT_DOUBLE_EQ(SoilColumnOf(0, 4).max, 4.0);
    EXPECT_STREQ(SoilColumnOf(0, 7).format, "+5d");
    EXPECT_DOUBLE_EQ(SoilColumnOf(0, 7).max, 90000.0);
    EXPECT_STREQ(SoilColumnOf(0, 7).heading, "変形係数\nαE0\n(kgf/cm^2)");
    // Column 4 is the N value in both kinds. Kind 1 needs at least 1, while kind 7 also admits 0.
    EXPECT_DOUBLE_EQ(SoilColumnOf(1, 4).min, 1.0);
    EXPECT_DOUBLE_EQ(SoilColumnOf(7, 4).min, 0.0);
    // The same columns are asked for again after the switch. The unit weight limit grows tenfold
    // (4.0 to 40.0) and the modulus limit a hundredfold (90000 to 9000000).
    g_UnitSystem = 1;
    EXPECT_STREQ(SoilColumnOf(0, 4).format, "+5.1f");
    EXPECT_DOUBLE_EQ(SoilColumnOf(0, 4).max, 40.0);
    EXPECT_STREQ(SoilColumnOf(0, 7).format, "+7d");
    EXPECT_DOUBLE_EQ(SoilColumnOf(0, 7).max, 9000000.0);
    // kN, not KN, like every other SI heading.
    EXPECT_STREQ(SoilColumnOf(0, 7).heading, "変形係数\nαE0\n(kN/m^2)");
    EXPECT_DOUBLE_EQ(SoilColumnOf(3, 4).min, 0.01);
}

TEST_F(SoilLayerTableTest, RowsShowTheLayerAndTheDefaultUnitWeight) {
    fillLayer(0, 2.5);
    fillLayer(1, 5.0);
    // A zero unit weight counts as not entered, so the row shows the default: 1.8 here, and 18.0
    // once the unit system is 1.
    d.unitWeight[1] = 0.0;
    // The record flag and the list entry run opposite ways: frictionFromN 0 is shown as entry 1,
    // and the initial flag as entry 0.
    d.frictionFromN[1] = 0;
    const SoilRow r0 = SoilLayerRow(d, 0, 1);
    EXPECT_DOUBLE_EQ(r0.value[1], 2.5);  // upper depth: the layer above
    EXPECT_DOUBLE_EQ(r0.value[4], 1.8);
    EXPECT_DOUBLE_EQ(SoilLayerRow(d, 0, 0).value[1], 0.0);
    EXPECT_DOUBLE_EQ(SoilLayerRow(d, 7, 1).value[6], 1.0);  // "Cを使用"
    EXPECT_DOUBLE_EQ(SoilLayerRow(d, 7, 0).value[6], 0.0);
    g_UnitSystem = 1;
    EXPECT_DOUBLE_EQ(SoilLayerRow(d, 0, 1).value[4], 18.0);
    EXPECT_DOUBLE_EQ(SoilDefaultRow(0).value[4], 18.0);
}

// Values without a column in the kind stay; layers beyond the count reset.
TEST_F(SoilLayerTableTest, StoreKeepsHiddenFieldsAndResetsBeyondTheCount) {
    for (int kind = 0; kind <= 10; ++kind) {
        SCOPED_TRACE(kind);
        InitSoilLayers(&d);
        d.layerCount = 2;
        fillLayer(0, 2.0);
        fillLayer(1, 4.0);
        // Layer 2 lies beyond the count of 2 and holds leftover data that the store has to reset.
        fillLayer(2, 6.0);
        d.soilType[1] = 1;
        // This differs from the default of 1.8, so a kind that hides the unit weight cannot
        // overwrite it with the default unnoticed.
        d.unitWeight[1] = 2.1;
        d.frictionFromN[1] = 0;
        d.n1n2Entered = 1;
        d.tipN1 = 12;
        // The expected record differs from the input only in the reset third layer. Comparing all
        // bytes therefore catches a change to any hidden field, including the tip values.
        SSoilLayers expected = d;
        ResetSoilLayer(expected, 2);
        roundTrip(kind, 2);
        EXPECT_EQ(std::memcmp(&d, &expected, sizeof d), 0);
    }
}

TEST_F(SoilLayerTableTest, KindSevenToThreeAndBackKeepsSoilTypeAndN) {
    d.layerCount = 1;
    fillLayer(0, 3.0);
    d.soilType[0] = 1;
    d.nValue[0] = 7;
    // Kind 3 has neither a soil type nor an N column, so storing through it must leave both as
    // kind 7 wrote them.
    roundTrip(7, 1);
    roundTrip(3, 1);
    EXPECT_EQ(d.soilType[0], 1);
    EXPECT_EQ(d.nValue[0], 7);
    EXPECT_EQ(SoilLayerRow(d, 7, 0).value[4], 7.0);
}

TEST_F(SoilLayerTableTest, StoreTakesEditedCellsAndCountsAFirstDepth) {
    SoilRow row = SoilDefaultRow(9);
    row.value[2] = 1.5;
    // N is an integer in the record and the fraction is cut off: 12.9 becomes 12.
    row.value[4] = 12.9;  // N towards zero
    row.value[7] = 1;     // "Cを使用"
    // The -1 is stored as it is, which lets the layer validation refuse the soil type later.
    row.value[3] = -1;    // text outside the list
    int shown = 0;
    // Nothing is counted yet. The depth of 1.5 in the row is what raises both the record's count
    // and the shown count to 1.
    d.layerCount = 0;
    StoreSoilGrid(d, 9, &row, 1, shown);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(d.layerCount, 1);
    EXPECT_DOUBLE_EQ(d.depth[0], 1.5);
    EXPECT_EQ(d.nValue[0], 12);
    EXPECT_EQ(d.frictionFromN[0], 0);
    EXPECT_EQ(d.soilType[0], -1);
    // An untaken cell keeps the record's exact value, not the rounded text.
    d.depth[0] = 1.23456;
    row = SoilLayerRow(d, 9, 0);
    row.taken[2] = false;
    row.value[2] = 1.23;
    StoreSoilGrid(d, 9, &row, 1, shown);
    EXPECT_DOUBLE_EQ(d.depth[0], 1.23456);
}

TEST_F(SoilLayerTableTest, InsertAndDeleteMoveEveryLayerArray) {
    for (int i = 0; i < 4; ++i)
        fillLayer(i, 1.0 + i);
    d.soilType[2] = 1;
    d.frictionFromN[3] = 0;
    SSoilLayers before = d;
    // Depths 1, 2, 3, 4 become 1, 3, 4 and an empty last layer. The freed layer gets the defaults
    // back (friction flag 1, unit weight 1.8), not plain zeros.
    ASSERT_TRUE(DeleteSoilLayer(d, 1, 4));
    EXPECT_DOUBLE_EQ(d.depth[1], 3.0);
    EXPECT_DOUBLE_EQ(d.deformationModulus[1], before.deformationModulus[2]);
    EXPECT_DOUBLE_EQ(d.deformationModulus[2], before.deformationModulus[3]);
    EXPECT_EQ(d.soilType[1], 1);
    EXPECT_EQ(d.frictionFromN[2], 0);
    EXPECT_DOUBLE_EQ(d.depth[3], 0.0);
    EXPECT_EQ(d.frictionFromN[3], 1);
    EXPECT_DOUBLE_EQ(d.unitWeight[3], 1.8);

    d = before;
    // Depths 1, 2, 3, 4 become 1, 0, 2, 3: the count stays at four, so the last layer falls off
    // the end.
    ASSERT_TRUE(InsertSoilLayer(d, 1, 4));
    EXPECT_DOUBLE_EQ(d.depth[1], 0.0);
    EXPECT_DOUBLE_EQ(d.depth[2], 2.0);
    EXPECT_DOUBLE_EQ(d.depth[3], 3.0);  // layer 4 dropped
    EXPECT_DOUBLE_EQ(d.deformationModulus[3], before.deformationModulus[2]);
    EXPECT_FALSE(InsertSoilLayer(d, 3, 4));  // the last layer
    // Index 4 is past the end when the count is 4, since layers are counted from zero.
    EXPECT_FALSE(DeleteSoilLayer(d, 4, 4));
}

TEST_F(SoilLayerTableTest, ModulusFromN) {
    // The modulus is 28 times N, so 12 gives 336. Unit system 1 multiplies that by 100.
    EXPECT_DOUBLE_EQ(ComputeDeformationModulus(12), 336.0);
    g_UnitSystem = 1;
    EXPECT_DOUBLE_EQ(ComputeDeformationModulus(12), 33600.0);
    // These are the kinds without an N column, so no N edit can drive the modulus there.
    EXPECT_FALSE(SoilNSetsModulus(0));
    EXPECT_FALSE(SoilNSetsModulus(3));
    EXPECT_FALSE(SoilNSetsModulus(6));
    for (int kind : {1, 2, 4, 5, 7, 8, 9, 10})
        EXPECT_TRUE(SoilNSetsModulus(kind)) << kind;
}

TEST_F(SoilLayerTableTest, TipGroupKeptWhereHidden) {
    d.n1n2Entered = 1;
    d.tipN1 = 10;
    d.smallNFriction = 1;
    // Kind 3 does not show the tip group, so the arguments are ignored and the record keeps its
    // values.
    StoreSoilTipGroup(d, 3, false, 0, 0, false);
    EXPECT_EQ(d.n1n2Entered, 1);
    EXPECT_EQ(d.smallNFriction, 1);
    // Kind 7 does show the group. Switching the entry off clears the flag but leaves the N1 of 10
    // in place.
    StoreSoilTipGroup(d, 7, false, 0, 0, false);
    EXPECT_EQ(d.n1n2Entered, 0);
    EXPECT_DOUBLE_EQ(d.tipN1, 10.0);
    StoreSoilTipGroup(d, 10, true, 5, 6, true);
    EXPECT_DOUBLE_EQ(d.tipN2, 6.0);
}

// Each kind's first failing check, with the column it selects.
TEST_F(SoilLayerTableTest, LayerChecksInEachKindsOrder) {
    struct Case {
        const char* what;
        int kind;
        void (*spoil)(SSoilLayers&);
        int column;
        const char* title;
    };
    // With every other value wrong at once, the column returned shows which check the kind runs
    // first: soil type in kind 0, cohesion in kind 3, N in kind 5.
    const auto bad = [](SSoilLayers& s) {  // every value wrong but the depth
        s.soilType[0] = -1;
        s.nValue[0] = 51;
        s.unitWeight[0] = 0.0;
        s.cohesion[0] = -1;
        s.skinFriction[0] = -1;
        s.bearing[0] = 0;
        s.unconfinedStrength[0] = -1;
        s.deformationModulus[0] = -1;
    };
    // Kind 7 gets both a wrong friction method and N 51, and the method must be reported first.
    // Using C is a fault here because the layer is sandy. The upper limits are probed just above
    // their edge, such as 4.1 for the unit weight and 90001 for the modulus.
    const Case cases[] = {
        {"depth first", 6, [](SSoilLayers& s) { s.depth[0] = 0; s.cohesion[0] = -1; }, 2, "深度"},
        {"kind 0 soil type", 0, bad, 3, "土質名"},
        {"kind 0 unit weight", 0, [](SSoilLayers& s) { s.unitWeight[0] = 4.1; s.cohesion[0] = -1; }, 4,
         "土の単位重量"},
        {"kind 0 skin friction", 0, [](SSoilLayers& s) { s.skinFriction[0] = 9.1; }, 6, "周面摩擦力"},
        {"kind 3 cohesion", 3, bad, 3, "粘着力"},
        {"kind 3 bearing", 3, [](SSoilLayers& s) { s.bearing[0] = 0; }, 4, "地盤の支持力"},
        {"kind 4 q_u", 4, [](SSoilLayers& s) { s.unconfinedStrength[0] = -1; }, 5, "一軸圧縮強さ"},
        {"kind 5 N before cohesion", 5, bad, 3, "Ｎ値"},
        {"kind 1 N 0", 1, [](SSoilLayers& s) { s.nValue[0] = 0; }, 4, "Ｎ値"},
        {"kind 7 method before soil type", 7, [](SSoilLayers& s) { s.frictionFromN[0] = 0; s.nValue[0] = 51; }, 6,
         "周面摩擦力の算出方法"},
        {"kind 9 method", 9, [](SSoilLayers& s) { s.frictionFromN[0] = 0; }, 7, "周面摩擦力の算出方法"},
        {"kind 9 q_u", 9, [](SSoilLayers& s) { s.unconfinedStrength[0] = -1; }, 6, "一軸圧縮強さ"},
        {"modulus last", 8, [](SSoilLayers& s) { s.deformationModulus[0] = 90001; }, 5, "変形係数"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The record is made valid again for each case, so a fault from the row before cannot be
        // reported instead.
        InitSoilLayers(&d);
        fillLayer(0, 2.0);
        c.spoil(d);
        std::string message, title;
        EXPECT_EQ(ValidateSoilLayer(d, c.kind, 0, message, title), c.column);
        EXPECT_EQ(title, c.title);
        // The friction method message starts with the sandy soil wording, while the others start
        // with the layer number.
        EXPECT_EQ(message.rfind(std::string(c.title) == "周面摩擦力の算出方法" ? "砂質土" : "土層 No.1に不正な入力があります。", 0),
                  0u)
            << message;
    }
    // N 0 is admitted in kinds 7, 9 and 10.
    InitSoilLayers(&d);
    fillLayer(0, 2.0);
    d.nValue[0] = 0;
    std::string message, title;
    // A return of 0 means that no check failed.
    EXPECT_EQ(ValidateSoilLayer(d, 10, 0, message, title), 0);
}

TEST_F(SoilLayerTableTest, DepthOrderAndTipN) {
    d.layerCount = 2;
    fillLayer(0, 3.0);
    // Equal depths are refused, as each layer must end deeper than the one above. The failure
    // carries the upper layer of the pair, counted from zero, while the message counts from one.
    fillLayer(1, 3.0);
    SoilCheckFailure f;
    ASSERT_FALSE(ValidateSoilLayers(d, 1, f));
    EXPECT_EQ(f.column, 2);
    EXPECT_EQ(f.layer, 0);
    EXPECT_EQ(f.title, "深度");
    EXPECT_EQ(f.message, "No.1 ～ No.2 間に不正な入力があります。\n\nどちらか一方の深度を変更してください。");
    d.depth[1] = 4.0;
    EXPECT_TRUE(ValidateSoilLayers(d, 1, f));

    d.n1n2Entered = 1;
    d.tipN1 = 0;
    d.tipN2 = 10;
    SoilCheckFailure tip;
    ASSERT_FALSE(ValidateSoilLayers(d, 7, tip));
    EXPECT_EQ(tip.tipField, 1373);
    EXPECT_EQ(tip.message, "N1値が範囲外で入力されています。");
    EXPECT_TRUE(ValidateSoilLayers(d, 3, tip));  // no tip group
    // A count from a file beyond 40 is bounded.
    d.layerCount = 1000;
    SoilCheckFailure none;
    EXPECT_FALSE(ValidateSoilLayers(d, 3, none));
    // Only two layers are filled, so the third, index 2, still has depth 0 and is the first to
    // fail.
    EXPECT_EQ(none.layer, 2);
}

TEST(ConstructionConstants, TablesAgreeWithTheirTexts) {
    for (int mode = 1; mode <= kConstructionModeCount; ++mode) {
        const ConstructionConstantMode* m = ConstructionConstantModeOf(mode);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->columnCount, (mode == 1 || mode == 6) ? 3 : 2);
        for (int r = 0; r < m->rowCount; ++r) {
            const std::string text = m->rows[r].text;
            // The text holds a whole row with its cells parted by line breaks, so three columns
            // mean two breaks.
            EXPECT_EQ(int(std::count(text.begin(), text.end(), '\n')), m->columnCount - 1) << text;
        }
    }
    EXPECT_EQ(ConstructionConstantModeOf(0), nullptr);
    EXPECT_EQ(ConstructionConstantModeOf(9), nullptr);
    const ConstructionConstantMode* six = ConstructionConstantModeOf(6);
    EXPECT_STREQ(six->rows[1].text, "振動工法\n1.0\n0.9");
    // The numbers must repeat what the row's text shows, since text and values are kept side by
    // side: 1.0 and 0.9 in this row.
    EXPECT_DOUBLE_EQ(six->rows[1].alpha, 1.0);
    EXPECT_DOUBLE_EQ(six->rows[1].beta, 0.9);
    EXPECT_DOUBLE_EQ(six->rows[3].alpha, 0.0);
    EXPECT_DOUBLE_EQ(six->rows[3].beta, 0.5);
    EXPECT_DOUBLE_EQ(ConstructionConstantModeOf(4)->rows[2].alpha, 15.0);
    EXPECT_DOUBLE_EQ(ConstructionConstantModeOf(5)->rows[1].alpha, 24.0);
    EXPECT_DOUBLE_EQ(ConstructionConstantModeOf(1)->rows[0].gamma, 0.5);
}

} // namespace
