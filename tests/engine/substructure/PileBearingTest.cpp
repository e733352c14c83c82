// Bearing capacity of a pile: every formula kind on one two-layer profile,
// the embedment search, the design N value at the tip and the failure states.

#include "data/DesignCodes.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "engine/CheckOutcome.h"
#include "engine/substructure/PileBearing.h"
#include "tests/support/LoadProject.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace codes = halvane::codes;

class PileBearingTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_DataUnitSystem = 0;   // t = 1: the formulas read as written
        ProjectDocument::ResetDesignData();
        g_DataUnitSystem = 0;
        g_BearingFormula = SBearingFormula{};
        g_SoilLayers = SSoilLayers{};
        g_EmbedmentConditions.safetyFactor = 2.0;
        g_PileConditions.safetyFactor = 2.0;
        pile = SPileMember{};
        result = SPileBearingResult{};
    }
    void TearDown() override { g_DataUnitSystem = 1; }

    static void addLayer(int type, int n, double gamma, double bottom, double c, double f, double qd, double qu,
                         int fromN) {
        SSoilLayers& s = g_SoilLayers;
        const int i = s.layerCount++;
        s.soilType[i] = type;
        s.nValue[i] = n;
        s.unitWeight[i] = gamma;
        s.depth[i] = bottom;
        s.cohesion[i] = c;
        s.skinFriction[i] = f;
        s.bearing[i] = qd;
        s.unconfinedStrength[i] = qu;
        s.frictionFromN[i] = fromN;
    }

    // Sand (N 10) to 5 m over clay (N 4, c 3, qu 6) to 12 m; a 0.5 m pile of
    // tip area 0.2 m2 and perimeter 2 m.
    void twoLayerProfile() {
        addLayer(0, 10, 1.8, 5.0, 0.0, 2.0, 50.0, 0.0, 1);
        addLayer(1, 4, 1.6, 12.0, 3.0, 1.0, 30.0, 6.0, 0);
        const double coefficients[4] = {0.8, 1.2, 2.0, 0.0};
        std::copy(coefficients, coefficients + 4, g_BearingFormula.coefficient);
        pile.pileWidth = 500.0;
        pile.tipArea = 200000.0;
        pile.perimeter = 2000.0;
        pile.directAllowableBearing = 60.0;
    }

    SPileMember pile{};
    SPileBearingResult result{};
};

// Tip at 8 m in the clay; hand sums per kind (gamma-bar = 13.8 / 8 = 1.725,
// design N at the tip 4).
TEST_F(PileBearingTest, EveryFormulaKindAtAGivenTip) {
    twoLayerProfile();
    struct Case {
        int kind;
        double tip;
        double friction;
    };
    const Case cases[] = {
        {codes::kBearingTerzaghi, (1.3 * 3 * 0.8 + 0.4 * 1.6 * 0.5 * 1.2 + 1.725 * 8 * 2.0) * 0.2,
         2 * 5 * 2.0 + 2 * 3 * 1.0},
        {codes::kBearingMeyerhof, 40 * 4 * 0.2, 0.2 * 10 * 2 * 5 + 0.5 * 4 * 2 * 3},
        {codes::kBearingOldRoadEarthwork, 20 * 4 * 0.2 * 2.0, (0.2 * 10 * 2 * 5 + 4 * 2 * 3) * 0.8 * 1.2},
        {codes::kBearingExpressway, 0.2 * 30, 0.8 * 3 * 2 * 3},
        {codes::kBearingSewerage, 0.8 * 4 * 0.2, 2 * (0.2 * 5 * 10) + 2 * (0.5 * 3 * 6)},
        {codes::kBearingHighwayEndBearing, 0.8 * 4 * 0.2, 3 * 2 * 3},
        {codes::kBearingHighwayFriction, 0.0, 3 * 2 * 3},
        {codes::kBearingRoadEarthwork, 20 * 0.8 * 4 * 0.2, 2 * (1.2 * 5 * 2.0) + 2 * (1.2 * 3 * 3.0)},
        {codes::kBearingHighway1998, 20 * 4 * 0.2, (0.2 * 2 * 5 * 10 + 1.0 * 2 * 3 * 4) * 0.8 * 1.2},
        {codes::kBearingColumnWall, 3 * 6 * 0.2, 5.0 * 2 * 5 + 3.0 * 2 * 3},
        {codes::kBearingExpressway2003, 20 * 0.8 * 4 * 0.2, 2 * (1.2 * 5 * 2.0) + 2 * (1.2 * 3 * 3.0)},
        {codes::kBearingDirectInput, 99999.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        g_CalcConditions.bearingFormulaKind = c.kind;
        CalcPileBearing(&pile, &result, 0.0, 8.0, 5);
        EXPECT_EQ(result.status, kPileResultOk);
        EXPECT_EQ(result.layerCount, 2);
        EXPECT_NEAR(result.ultimateCapacity, c.tip + c.friction, 1e-9);
        const double allowable = c.kind == codes::kBearingDirectInput ? 60.0 : (c.tip + c.friction) / 2.0;
        EXPECT_NEAR(result.allowableCapacity, allowable, 1e-9);
        EXPECT_DOUBLE_EQ(result.layers[1].top, 5.0);
        EXPECT_DOUBLE_EQ(result.layers[1].bottom, 8.0);
        EXPECT_DOUBLE_EQ(result.layers[1].thickness, 3.0);
    }
}

TEST_F(PileBearingTest, LayerRowsFollowTheKind) {
    twoLayerProfile();
    g_CalcConditions.bearingFormulaKind = codes::kBearingRoadEarthwork;
    CalcPileBearing(&pile, &result, 0.0, 8.0, 5);
    // Sand row: type, N, c, friction value, design N; clay tip row: the
    // design N and the friction value trade places.
    const double sand[5] = {0.0, 10.0, 0.0, 1.2 * 5 * 2.0, 10.0};
    const double clay[5] = {1.0, 4.0, 3.0, 4.0, 1.2 * 3 * 3.0};
    for (int v = 0; v < 5; ++v) {
        EXPECT_NEAR(result.layers[0].value[v], sand[v], 1e-12) << v;
        EXPECT_NEAR(result.layers[1].value[v], clay[v], 1e-12) << v;
    }
    g_CalcConditions.bearingFormulaKind = codes::kBearingColumnWall;
    CalcPileBearing(&pile, &result, 0.0, 8.0, 5);
    EXPECT_NEAR(result.layers[1].value[3], 3 * 6.0, 1e-12);   // Qp / Ap on the tip row
    EXPECT_NEAR(result.layers[0].value[3], 50.0, 1e-12);      // q_d above
}

TEST_F(PileBearingTest, SiUnitsScaleTheNValueTerms) {
    twoLayerProfile();
    g_DataUnitSystem = 1;
    g_CalcConditions.bearingFormulaKind = codes::kBearingMeyerhof;
    CalcPileBearing(&pile, &result, 0.0, 8.0, 5);
    EXPECT_NEAR(result.ultimateCapacity, 10.0 * (32.0 + 32.0), 1e-9);
}

TEST_F(PileBearingTest, ColumnWallCapsNAndDepthRatio) {
    addLayer(0, 45, 1.8, 20.0, 0.0, 0.0, 0.0, 0.0, 1);
    pile.pileWidth = 400.0;
    pile.tipArea = 100000.0;
    g_CalcConditions.bearingFormulaKind = codes::kBearingColumnWall;
    CalcPileBearing(&pile, &result, 0.0, 10.0, 5);   // z / D = 25
    EXPECT_NEAR(result.ultimateCapacity, 30 * 10 * 0.1, 1e-9);
    EXPECT_DOUBLE_EQ(CalcTipResistance(0, 0, 0, 0.4, 2.0, 0.1, 20, 0, 0, 0, 0), 20 * 5 * 0.1);
}

TEST_F(PileBearingTest, RoadEarthworkSoftLayersCarryFrictionOnlyWhenAsked) {
    g_CalcConditions.bearingFormulaKind = codes::kBearingRoadEarthwork;
    g_BearingFormula.coefficient[1] = 1.0;
    double value = 0.0;
    EXPECT_EQ(CalcLayerSkinFriction(0, 1.0, 1.0, 0, 2, 0, 0, 1.0, 0, &value, 1), 0.0);
    EXPECT_NEAR(CalcLayerSkinFriction(0, 1.0, 1.0, 0, 3, 0, 0, 1.0, 0, &value, 1), 0.6, 1e-12);
    g_SoilLayers.smallNFriction = 1;
    EXPECT_NEAR(CalcLayerSkinFriction(0, 1.0, 1.0, 0, 2, 0, 0, 1.0, 0, &value, 1), 0.4, 1e-12);
    // Clay from cohesion is never cut off, and is capped at 15 t.
    g_SoilLayers.smallNFriction = 0;
    EXPECT_NEAR(CalcLayerSkinFriction(20.0, 1.0, 1.0, 0, 1, 0, 1.0, 0, 1, &value, 0), 15.0, 1e-12);
}

// Layers N 10 to 3 m, N 20 to 4 m, N 30 to 10 m; the tip at 5 m puts the
// upper end of the 2 m window on a boundary.
TEST_F(PileBearingTest, DesignNByEachMethod) {
    addLayer(0, 10, 1.8, 3.0, 0, 0, 0, 0, 1);
    addLayer(0, 20, 1.8, 4.0, 0, 0, 0, 0, 1);
    addLayer(0, 30, 1.8, 10.0, 0, 0, 0, 0, 1);
    g_CalcConditions.bearingFormulaKind = codes::kBearingRoadEarthwork;
    struct Case {
        int method;
        double z;
        double want;
    };
    const Case cases[] = {
        {0, 5.0, 27.0},   // N2 = (20 * 1 + 30 * 1) / 2 = 25, (30 + 25) / 2 = 27.5 -> 27
        {1, 5.0, 27.0},   // (20 + 30) / 2 = 25
        {2, 5.0, 25.0},   // N2 of the deeper layer at 3 m: 20
        {0, 1.0, 10.0},   // the window starts at the surface
        {1, 2.0, 10.0},   // tip in layer 0
        {0, 3.5, 16.0},   // (10 * 1.5 + 20 * 0.5) / 2 = 12.5 -> 12; (20 + 12) / 2 = 16
        // A tip the added steps leave a hair short of 5 m puts the window's
        // top a hair short of 3 m: it stands on the boundary, so the deeper
        // layer's N (method 2) and no count of the layer above (method 1).
        {2, std::nextafter(5.0, 0.0), 25.0},
        {1, std::nextafter(5.0, 0.0), 27.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method * 100 + c.z);
        g_CalcConditions.n2Method = c.method;
        EXPECT_EQ(CalcTipDesignN(c.z, 4), c.want);
    }
    // Entered N1, N2 count in check 5 only; the result is capped at 40.
    g_SoilLayers.n1n2Entered = 1;
    g_SoilLayers.tipN1 = 30.0;
    g_SoilLayers.tipN2 = 18.0;
    EXPECT_EQ(CalcTipDesignN(5.0, 5), 24.0);
    g_SoilLayers.tipN1 = 60.0;
    g_SoilLayers.tipN2 = 50.0;
    EXPECT_EQ(CalcTipDesignN(5.0, 5), 40.0);
    g_CalcConditions.bearingFormulaKind = codes::kBearingExpressway;
    EXPECT_EQ(CalcTipDesignN(5.0, 5), 0.0);
}

TEST_F(PileBearingTest, EmbedmentSearchFindsTheFirstStepAboveTheRequirement) {
    // One clay layer 10 m deep, c 5, perimeter 1 m, V 10.01 tf, Fs 2: the
    // friction 5 z first exceeds 20.02 at 4.01 m.
    addLayer(1, 5, 1.8, 10.0, 5.0, 0.0, 0.0, 0.0, 0);
    g_CalcConditions.bearingFormulaKind = codes::kBearingHighwayFriction;
    g_CheckMemberCount[kCheckEmbedment] = 1;
    g_PileMembers[0][0] = SPileMember{};
    g_PileMembers[0][0].perimeter = 1000.0;
    g_EmbedmentConditions.verticalLoad = 10.01;
    CalcEmbedmentLength();
    const SPileBearingResult& r = g_PileBearingResults[0][0];
    EXPECT_NEAR(g_PileMembers[0][0].requiredEmbedment, 4.01, 1e-9);
    EXPECT_EQ(r.status, kPileResultOk);
    EXPECT_EQ(r.layerCount, 1);
    EXPECT_NEAR(r.ultimateCapacity, 20.05, 1e-9);
    EXPECT_NEAR(r.allowableCapacity, 10.025, 1e-9);
    EXPECT_NEAR(r.layers[0].thickness, 4.01, 1e-9);
}

TEST_F(PileBearingTest, ACapacityEqualToTheRequirementDoesNotStartTheSearch) {
    addLayer(1, 5, 1.8, 4.0, 5.0, 0.0, 0.0, 0.0, 0);
    addLayer(1, 5, 1.8, 10.0, 5.0, 0.0, 0.0, 0.0, 0);
    g_CalcConditions.bearingFormulaKind = codes::kBearingHighwayFriction;
    pile.perimeter = 1000.0;
    CalcPileBearing(&pile, &result, 20.0, 0.0, 4);   // exactly 20 at 4 m
    EXPECT_NEAR(pile.requiredEmbedment, 4.01, 1e-9);
    EXPECT_EQ(result.layerCount, 2);
}

// Exact ties R_u = V F_s: the answer is the first 0.01 m step past the tie,
// and the same ground entered as one layer or cut in two gives the same
// length and state. Clay c 5 tf/m2 (50 kN/m2) under kind 6 with a 1 m
// perimeter: R_u = 5 z. Sand N 1 to 3 m under kind 1 with a tip of 1 m2 and a
// perimeter of 2 m: R_u(3) = 40 + 0.2 * 2 * 3 = 41.2 = 16.48 * 2.5, met at the
// soil's bottom, which is then the answer.
TEST_F(PileBearingTest, TiesAreDecidedByDepthNotByTheRoundingOfTheSteps) {
    struct Case {
        const char* name;
        int units;
        int kind;
        std::vector<double> bottoms;
        double V;
        double Fs;
        double want;
        int status;
    };
    const Case cases[] = {
        {"clay, one layer, V 10", 0, codes::kBearingHighwayFriction, {10.0}, 10.0, 2.0, 4.01, kPileResultOk},
        {"clay cut at 3 m, V 10", 0, codes::kBearingHighwayFriction, {3.0, 10.0}, 10.0, 2.0, 4.01, kPileResultOk},
        {"clay, one layer, V 5", 0, codes::kBearingHighwayFriction, {10.0}, 5.0, 2.0, 2.01, kPileResultOk},
        {"clay cut at 3 m, V 5", 0, codes::kBearingHighwayFriction, {3.0, 10.0}, 5.0, 2.0, 2.01, kPileResultOk},
        {"SI clay, one layer, V 100", 1, codes::kBearingHighwayFriction, {10.0}, 100.0, 2.0, 4.01, kPileResultOk},
        {"SI clay cut at 3 m, V 100", 1, codes::kBearingHighwayFriction, {3.0, 10.0}, 100.0, 2.0, 4.01,
         kPileResultOk},
        {"SI clay, one layer, V 50", 1, codes::kBearingHighwayFriction, {10.0}, 50.0, 2.0, 2.01, kPileResultOk},
        {"SI clay cut at 3 m, V 50", 1, codes::kBearingHighwayFriction, {3.0, 10.0}, 50.0, 2.0, 2.01,
         kPileResultOk},
        {"sand, one layer, tie at the bottom", 0, codes::kBearingMeyerhof, {3.0}, 16.48, 2.5, 3.0, kPileResultOk},
        {"sand under a 0.01 m layer, tie at the bottom", 0, codes::kBearingMeyerhof, {0.01, 3.0}, 16.48, 2.5, 3.0,
         kPileResultOk},
        {"sand, one layer, short by 0.01 tf", 0, codes::kBearingMeyerhof, {3.0}, 16.49, 2.5, 3.0,
         kPileResultNoSolution},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_DataUnitSystem = c.units;
        g_SoilLayers = SSoilLayers{};
        const bool clay = c.kind == codes::kBearingHighwayFriction;
        for (double bottom : c.bottoms)
            addLayer(clay ? 1 : 0, 1, 1.8, bottom, clay ? (c.units == 1 ? 50.0 : 5.0) : 0.0, 0.0, 0.0, 0.0, 0);
        g_CalcConditions.bearingFormulaKind = c.kind;
        g_CheckMemberCount[kCheckEmbedment] = 1;
        SPileMember& p = g_PileMembers[0][0];
        p = SPileMember{};
        p.pileWidth = 1000.0;
        p.tipArea = clay ? 0.0 : 1.0e6;
        p.perimeter = clay ? 1000.0 : 2000.0;
        g_EmbedmentConditions.verticalLoad = c.V;
        g_EmbedmentConditions.safetyFactor = c.Fs;
        CalcEmbedmentLength();
        EXPECT_NEAR(p.requiredEmbedment, c.want, 1e-9);
        EXPECT_EQ(g_PileBearingResults[0][0].status, c.status);
    }
}

TEST_F(PileBearingTest, NoSolutionStates) {
    g_CalcConditions.bearingFormulaKind = codes::kBearingHighwayFriction;
    pile.perimeter = 1000.0;
    pile.requiredEmbedment = 7.0;

    // No soil at all: nothing found, and no stale length left behind.
    CalcPileBearing(&pile, &result, 20.0, 0.0, 4);
    EXPECT_EQ(result.status, kPileResultNoSolution);
    EXPECT_EQ(pile.requiredEmbedment, 0.0);

    // The soil never carries the requirement: the deepest bottom is shown, flagged.
    addLayer(1, 5, 1.8, 3.0, 5.0, 0.0, 0.0, 0.0, 0);
    CalcPileBearing(&pile, &result, 20.0, 0.0, 4);
    EXPECT_EQ(result.status, kPileResultNoSolution);
    EXPECT_DOUBLE_EQ(pile.requiredEmbedment, 3.0);
    EXPECT_DOUBLE_EQ(result.ultimateCapacity, 15.0);

    // Check 5 with the tip below the soil data: rows, but no capacity.
    CalcPileBearing(&pile, &result, 0.0, 5.0, 5);
    EXPECT_EQ(result.status, kPileResultNoSolution);
    EXPECT_EQ(result.layerCount, 0);
    EXPECT_EQ(result.allowableCapacity, 0.0);
    EXPECT_DOUBLE_EQ(result.layers[0].bottom, 3.0);

    // The direct input takes the entered capacity wherever the tip is.
    g_CalcConditions.bearingFormulaKind = codes::kBearingDirectInput;
    pile.directAllowableBearing = 60.0;
    CalcPileBearing(&pile, &result, 0.0, 5.0, 5);
    EXPECT_EQ(result.status, kPileResultOk);
    EXPECT_EQ(result.allowableCapacity, 60.0);
}

TEST_F(PileBearingTest, TipOnALayerBottomEndsInThatLayerWithThePileSafetyFactor) {
    addLayer(1, 5, 1.8, 4.0, 5.0, 0.0, 0.0, 0.0, 0);
    addLayer(1, 5, 1.8, 10.0, 5.0, 0.0, 0.0, 0.0, 0);
    g_CalcConditions.bearingFormulaKind = codes::kBearingHighwayFriction;
    g_PileConditions.safetyFactor = 4.0;
    pile.perimeter = 1000.0;
    CalcPileBearing(&pile, &result, 0.0, 4.0, 5);
    EXPECT_EQ(result.layerCount, 1);
    EXPECT_DOUBLE_EQ(result.ultimateCapacity, 20.0);
    EXPECT_DOUBLE_EQ(result.allowableCapacity, 5.0);
}

TEST_F(PileBearingTest, LayerLookupAtBoundaries) {
    addLayer(0, 10, 1.8, 3.0, 0, 0, 0, 0, 1);
    addLayer(0, 20, 1.8, 4.0, 0, 0, 0, 0, 1);
    EXPECT_EQ(FindLayerAtDepth(0.0), 0);
    EXPECT_EQ(FindLayerAtDepth(3.0), 0);
    EXPECT_EQ(FindLayerBelowDepth(3.0), 1);
    EXPECT_EQ(FindLayerAtDepth(3.5), 1);
    EXPECT_EQ(FindLayerAtDepth(4.5), -1);
    EXPECT_EQ(FindLayerBelowDepth(4.5), -1);
    // Past the deepest bottom the tip still counts in the deepest layer:
    // N1 20, N2 = (10 * 0.995 + 20 * 1) / 2 -> 14.
    g_CalcConditions.bearingFormulaKind = codes::kBearingRoadEarthwork;
    EXPECT_EQ(CalcTipDesignN(4.005, 4), 17.0);
    g_SoilLayers.layerCount = 0;
    EXPECT_EQ(CalcTipDesignN(4.0, 4), 0.0);
}

// The jetty's statics by hand (SI, kind 7, alpha = beta = 1; a 500 mm pile of
// tip area 0.25 m2 and perimeter 2 m; V 850 kN, Fs 2, so Ru must pass 1700).
// In sand N 30 the tip gives 10 * 20 * 30 * 0.25 = 1500 and the friction
// 2 * 10 * 0.2 * 30 = 120 per metre: 1500 + 120 z passes 1700 first at
// 1.67 m (1700.4, Ra 850.2). Clay N 4 below takes its friction from N.
TEST_F(PileBearingTest, HandValuesOfTheJettyPile) {
    struct Layer {
        int type;
        int n;
        double bottom;
    };
    const Layer sand6[] = {{0, 30, 6.0}, {1, 4, 20.0}};
    const Layer sand5And1[] = {{0, 30, 5.0}, {0, 30, 6.0}, {1, 4, 20.0}};
    const Layer sand12[] = {{0, 30, 12.0}};
    struct Case {
        const char* what;
        const Layer* layers;
        int layerCount;
        int n2Method;
        int check;         // 4: search for V * Fs; 5: the tip at `depth`
        double depth;      // L' found (check 4) or the tip (check 5)
        double allowable;  // Ra
    };
    const Case cases[] = {
        // The sand carries the load from 1.67 m, though at its bottom the tip
        // N comes from the clay (N2 method 2: (4 + 30) / 2 -> 17, Ru 1570):
        // the search must not pass on to 7.63 m in the clay.
        {"sand as one layer, N of the 2 m layer", sand6, 2, 2, 4, 1.67, 850.2},
        {"sand as two layers, N of the 2 m layer", sand5And1, 3, 2, 4, 1.67, 850.2},
        // The thickness-weighted N2 of uniform N 30 sums to 29.999... at
        // 1.67 m; cut to 29 it gave Ra 825.2, under V.
        {"uniform sand at 1.67 m, weighted N2", sand12, 1, 0, 5, 1.67, 850.2},
        {"uniform sand searched, weighted N2", sand12, 1, 0, 4, 1.67, 850.2},
    };
    g_DataUnitSystem = 1;
    g_CalcConditions.bearingFormulaKind = codes::kBearingRoadEarthwork;
    g_BearingFormula.coefficient[0] = 1.0;
    g_BearingFormula.coefficient[1] = 1.0;
    pile.pileWidth = 500.0;
    pile.tipArea = 250000.0;
    pile.perimeter = 2000.0;
    const double V = 850.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_SoilLayers = SSoilLayers{};
        for (int i = 0; i < c.layerCount; ++i)
            addLayer(c.layers[i].type, c.layers[i].n, 18.0, c.layers[i].bottom, 0.0, 0.0, 0.0, 0.0, 1);
        g_CalcConditions.n2Method = c.n2Method;
        SPileMember member = pile;
        if (c.check == 4) {
            CalcPileBearing(&member, &result, V * 2.0, 0.0, 4);
            EXPECT_NEAR(member.requiredEmbedment, c.depth, 1e-9);
        } else {
            CalcPileBearing(&member, &result, 0.0, c.depth, 5);
        }
        EXPECT_EQ(result.status, kPileResultOk);
        EXPECT_NEAR(result.allowableCapacity, c.allowable, 1e-9);
        EXPECT_TRUE(IsBearingWithinLimit(result.allowableCapacity, V));
    }
}

// Check 4's length is one at which check 5, with the same load and safety
// factor, meets the requirement by its own rule, and 0.01 m less is not (the
// first step that carries it). A strong layer under weak ground is the usual
// bearing pile: the search must not credit the strong layer's end bearing to
// a tip on its top, which check 5 places in the weak layer above.
class EmbedmentAgreesWithCheck5 : public PileBearingTest {
protected:
    // Runs check 4 for member 0 and check 5 at its answer.
    void expectAgreement(const SPileMember& member, double V, double Fs) {
        g_EmbedmentConditions.verticalLoad = V;
        g_EmbedmentConditions.safetyFactor = Fs;
        g_PileConditions.safetyFactor = Fs;
        SPileMember four = member;
        SPileBearingResult found{};
        CalcPileBearing(&four, &found, V * Fs, 0.0, 4);
        ASSERT_EQ(found.status, kPileResultOk);
        const double L = four.requiredEmbedment;
        SCOPED_TRACE(testing::Message() << "L' " << L);
        EXPECT_TRUE(IsBearingWithinLimit(found.allowableCapacity, V));

        SPileMember five = member;
        SPileBearingResult at{};
        CalcPileBearing(&five, &at, 0.0, L, 5);
        ASSERT_EQ(at.status, kPileResultOk);
        EXPECT_EQ(at.ultimateCapacity, found.ultimateCapacity);
        EXPECT_EQ(at.layerCount, found.layerCount);
        EXPECT_TRUE(IsBearingWithinLimit(at.allowableCapacity, V));
        if (L > kEmbedmentSearchStep) {
            CalcPileBearing(&five, &at, 0.0, L - kEmbedmentSearchStep, 5);
            // Equal within the tolerance does not carry it.
            EXPECT_LE(CompareTol(at.ultimateCapacity, V * Fs), 0) << at.ultimateCapacity;
        }
    }
};

TEST_F(EmbedmentAgreesWithCheck5, StrongLayerUnderWeakGround) {
    // Clay N 4 to 6 m, sand N 40 to 20 m; a pile of tip 0.09 m2 and
    // perimeter 1.2 m. Loads from one the clay carries to ones that need
    // the sand's end bearing just below its top and deeper in it.
    addLayer(1, 4, 1.6, 6.0, 3.0, 1.0, 20.0, 6.0, 0);
    addLayer(0, 40, 1.9, 20.0, 10.0, 4.0, 300.0, 0.0, 1);
    const double coefficients[4] = {0.8, 1.2, 2.0, 0.0};
    std::copy(coefficients, coefficients + 4, g_BearingFormula.coefficient);
    SPileMember member{};
    member.pileWidth = 300.0;
    member.tipArea = 90000.0;
    member.perimeter = 1200.0;
    for (int kind = codes::kBearingTerzaghi; kind < codes::kBearingDirectInput; ++kind) {
        g_CalcConditions.bearingFormulaKind = kind;
        SPileBearingResult top{};
        SPileMember probe = member;
        CalcPileBearing(&probe, &top, 0.0, 6.0, 5);
        for (const double share : {0.5, 1.0, 1.02, 1.5}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " load " << share << " x capacity at 6 m");
            const double V = share * top.allowableCapacity;
            if (V > 0.0)
                expectAgreement(member, V, 2.0);
        }
    }
}

TEST_F(EmbedmentAgreesWithCheck5, Examples) {
    for (const char* name : {"jetty-si.pzs", "deck-conventional.pzm"}) {
        SCOPED_TRACE(name);
        ProjectDocument document;
        ASSERT_EQ(testsupport::LoadProjectFile(document, std::string(HALVANE_SOURCE_DIR) + "/examples/" + name), LoadStatus::Ok);
        // Entered tip N values are check 5's own input: its rule from the
        // layers is the one check 4 searches by.
        g_SoilLayers.n1n2Entered = 0;
        const int count = std::clamp(g_CheckMemberCount[kCheckEmbedment], 0, kMaxCheckMembers);
        ASSERT_GT(count, 0);
        for (int i = 0; i < count; ++i)
            expectAgreement(g_PileMembers[0][i], g_EmbedmentConditions.verticalLoad,
                            g_EmbedmentConditions.safetyFactor);
    }
}

} // namespace
