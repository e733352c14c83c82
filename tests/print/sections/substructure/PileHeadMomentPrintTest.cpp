#include "tests/print/sections/substructure/PileResultPrintFixture.h"

#include "tests/support/FakeCommandHost.h"

#include "data/ResultRecords.h"
#include "data/UnitSystem.h"
#include "content/ReportFormats.h"

#include <cstdlib>

namespace {

using PileHeadMomentPrintTest = PileResultPrintFixture;

struct PileVariant {
    int model;        // 0 semi-infinite, 1 finite
    int boundary;     // head or tip condition
    double projection;
};

// Every head and tip condition, with and without a projection, on every
// stress option and both examples: each entry fills the lines counted for it
// but for the two listed exceptions.
TEST_F(PileHeadMomentPrintTest, FillsItsCountedLinesForEveryPileModel) {
    const PileVariant variants[] = {{0, 0, 0.0}, {0, 1, 0.0}, {0, 2, 0.0}, {0, 0, 1.5},
                                    {0, 1, 1.5}, {0, 2, 1.5}, {1, 0, 1.5}, {1, 1, 0.0}, {1, 2, 1.5}};
    for (const char* file : {"jetty-si.pzs", "deck-conventional.pzm"}) {
        for (int option = 0; option <= 2; ++option) {
            for (const PileVariant& v : variants) {
                SCOPED_TRACE(std::string(file) + " option " + std::to_string(option) + " model " +
                             std::to_string(v.model) + " boundary " + std::to_string(v.boundary) + " h " +
                             std::to_string(v.projection));
                load(file);
                g_CalcConditions.pileCalcType = 0;
                testsupport::SwitchPileStressCheck(*doc, option);
                g_CalcConditions.pileModel = v.model;
                g_CalcConditions.pileBoundary = v.boundary;
                g_PileConditions.projection = v.projection;
                calculatePile();
                const std::vector<PrintHeightFinding> found = heightsOf(609);
                ASSERT_EQ(found.size(), option == 2 ? 2u : 1u);
                for (const PrintHeightFinding& f : found) {
                    const int axis = HighHalf(doc->m_reportItems[f.entry].words[1]);
                    // The weak axis prints a blank line the page list does
                    // not count: it starts a page of its own.
                    const int expected = f.countedLines + (axis == 1 ? 1 : 0);
                    EXPECT_EQ(f.advancedLines - f.countedBlank, expected) << "axis " << axis;
                    EXPECT_FALSE(f.drawsBelow);
                }
            }
        }
    }
}

TEST_F(PileHeadMomentPrintTest, InputLinesAndColumnsFollowTheProjection) {
    load("deck-conventional.pzm");
    g_CalcConditions.pileCalcType = 0;
    g_CalcConditions.pileModel = 0;
    g_CalcConditions.pileBoundary = 0;
    g_CalcConditions.pileStressCheck = 0;
    g_PileConditions.projection = 0.0;
    calculatePile();
    auto without = draw(609, 1, 0);
    EXPECT_TRUE(without->has("：杭頭水平力"));
    EXPECT_TRUE(without->has("：水平方向地盤反力係数"));
    EXPECT_FALSE(without->has("：杭突出長"));
    EXPECT_EQ(without->text("地表面変位"), nullptr);   // the table's column; the legend keeps f
    EXPECT_TRUE(without->has("＝ δ"));

    g_PileConditions.projection = 2.0;
    calculatePile();
    auto with = draw(609, 1, 0);
    EXPECT_TRUE(with->has("：杭突出長"));
    EXPECT_NE(with->text("地表面変位"), nullptr);
    EXPECT_FALSE(with->has("＝ δ"));
    // f as a fraction and the h line, where without a projection δ takes a
    // second line and f one.
    EXPECT_EQ(with->lines(), without->lines());
}

// The characteristic value's fourth root: the small 4 sits at the upper left
// of the radical sign, left of and above the numerator k_H.
TEST_F(PileHeadMomentPrintTest, FourthRootCarriesItsIndexAtTheUpperLeft) {
    load("jetty-si.pzs");
    g_CalcConditions.pileModel = 1;
    calculatePile();
    auto d = draw(609, 1, 0);
    // The numerator's first run, and the last "4" drawn before it.
    const auto& calls = d->dc.Calls();
    const halvane::draw::DrawCall* k = nullptr;
    const halvane::draw::DrawCall* index = nullptr;
    for (const auto& call : calls) {
        if (call.kind != halvane::draw::CallKind::Text)
            continue;
        if (call.text == "k") {
            k = &call;
            break;
        }
        if (call.text == "4")
            index = &call;
    }
    ASSERT_NE(index, nullptr);
    ASSERT_NE(k, nullptr);
    EXPECT_LT(std::abs(index->font.height), std::abs(d->fonts.GetBaseFont().height));
    EXPECT_LT(index->points[0].x, k->points[0].x);
    EXPECT_LE(index->points[0].y, k->points[0].y);
    EXPECT_GE(index->points[0].x, d->page->GetColumnX(14));
}

// Results written straight into the records: a free head whose larger moment
// is the second one, and a member whose analysis found no answer.
TEST_F(PileHeadMomentPrintTest, TablesShowTheGoverningMomentAndNothingForAMemberWithoutAnswer) {
    load("deck-conventional.pzm");
    g_CalcConditions.pileModel = 0;
    g_CalcConditions.pileBoundary = 1;
    g_CalcConditions.pileStressCheck = 0;
    g_PileConditions.projection = 0.0;
    g_UnitSystem = 0;
    g_CheckMemberCount[kCheckPile] = 2;
    SPileAxisResult& first = g_PileDesignResults[0].axis[0];
    first.beta = 0.5;
    first.moment1 = 1.25;
    first.moment2 = -3.5;
    g_PileDesignResults[1].status = kPileResultNoSolution;
    g_PileDesignResults[1].axis[0].beta = 0.0;
    auto d = draw(609, 1, 0);
    EXPECT_TRUE(d->has("-3.500"));
    EXPECT_FALSE(d->has("1.250"));
    EXPECT_TRUE(d->has("----"));
}

TEST_F(PileHeadMomentPrintTest, CircularTipOfTheFirstFormulaNamesTheDiameter) {
    load("jetty-si.pzs");
    g_CalcConditions.pileModel = 0;
    g_CalcConditions.bearingFormulaKind = 0;
    g_BearingFormula.tipShape = 1;
    EXPECT_TRUE(draw(609, 1, 0)->has("：杭の直径"));
    g_BearingFormula.tipShape = 0;
    EXPECT_TRUE(draw(609, 1, 0)->has("：杭幅"));
}

} // namespace
