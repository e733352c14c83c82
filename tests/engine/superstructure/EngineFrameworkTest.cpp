#include "engine/superstructure/EngineFramework.h"

#include "tests/engine/superstructure/FrameworkFixture.h"

#include <cmath>
#include <vector>

namespace {

using LiveLoadCases = FrameworkTest;
using BeamModels = FrameworkTest;
using CalculationBracketTest = FrameworkTest;

TEST_F(LiveLoadCases, TLoadGroupsSharesAndPressures) {
    g_TLoads[0].loadData[0] = 20.0;  // W1
    g_TLoads[0].loadData[1] = 10.0;  // W2
    g_TLoads[0].loadData[2] = 5.0;   // W3
    g_TLoads[1].loadData[0] = 10.0;  // P1
    g_TLoads[1].loadData[1] = 4.0;   // P2
    struct Case {
        int calc, kind, vehicles, wheelMode;
        std::vector<double> want;  // the twelve elements
    };
    const Case cases[] = {
        // Old T-load, one vehicle: group 0 only, 0.1 W front and 0.4 W rear,
        // pressures over 0.2 x 0.125 m and 0.2 x 0.5 m for the floor system.
        {0, 0, 1, 0, {2, 0, 0, 8, 0, 0, 80, 0, 0, 80, 0, 0}},
        {0, 0, 2, 0, {2, 0, 0, 8, 0, 0, 80, 0, 0, 80, 0, 0}},
        {0, 0, 3, 0, {2, 1, 0.5, 8, 4, 2, 80, 40, 20, 80, 40, 20}},
        {1, 0, 3, 1, {2, 1, 0.5, 8, 4, 2, 0, 0, 0, 0, 0, 0}},  // no pressures outside check 0
        // T-load A: nothing in front, half the wheel-set load behind.
        {0, 1, 1, 0, {0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0}},  // concentrated wheels: no pressures
        {0, 1, 1, 1, {0, 0, 0, 5, 0, 0, 0, 0, 0, 50, 0, 0}},
        {0, 1, 3, 1, {0, 0, 0, 5, 2, 0, 0, 0, 0, 50, 20, 0}},  // element 2 of the record is unused
        {3, 1, 3, 1, {0, 0, 0, 5, 2, 0, 0, 0, 0, 0, 0, 0}},
        // A vehicle setting outside 1..3 read from a file: at most three groups.
        {1, 0, 9, 0, {2, 1, 0.5, 8, 4, 2, 0, 0, 0, 0, 0, 0}},
        {1, 0, -1, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "calc " << c.calc << " kind " << c.kind << " vehicles " << c.vehicles
                                        << " mode " << c.wheelMode);
        g_CalcConditions.oldTLoadVehicles = c.vehicles;
        g_CalcConditions.tLoadVehicles = c.vehicles;
        g_CalcConditions.tLoadWheelMode = c.wheelMode;
        STLoadCase result;
        result.value[5] = 99.0;  // stale values are cleared
        PrepareTLoadCase(c.calc, c.kind, &result);
        for (int i = 0; i < 12; ++i)
            EXPECT_DOUBLE_EQ(result[i], c.want[i]) << "element " << i;
    }
}

TEST_F(LiveLoadCases, CrawlerCase) {
    SCrawlerCrane& crane = g_CrawlerCrane;
    crane.tumblerDistance = 5.0;
    crane.shoeWidth = 0.8;
    crane.shoeSpacing = 3.5;
    crane.selfWeight = 40.0;
    crane.liftedLoad = 10.0;
    crane.frontCentreRatio = 0.3;
    crane.sideShare = 70.0;
    crane.obliqueShare = 60.0;
    crane.obliqueCentreRatio = 0.2;
    SCrawlerLoadCase c;
    PrepareCrawlerLoadCase(&c);
    const double la = 4.5, lo = 3.0;  // contact lengths 3 l'
    const double want[14] = {40.0 / 8.0, 1.5, la, 50.0 / (0.8 * la * la), 35, 15, 35 / 4.0, 15 / 4.0,
                             1.0,        lo,  30,  20, 60.0 / (0.8 * lo * lo), 40.0 / (0.8 * lo * lo)};
    for (int i = 0; i < 14; ++i)
        EXPECT_NEAR(c[i], want[i], 1e-12) << "element " << i;

    // Line mode: B' is 1.0, the pressures become line loads per metre.
    g_CalcConditions.crawlerLoadMode = 1;
    PrepareCrawlerLoadCase(&c);
    EXPECT_DOUBLE_EQ(c[0], 40.0 / 10.0);
    EXPECT_DOUBLE_EQ(c[6], 35.0 / 5.0);
    EXPECT_DOUBLE_EQ(c[3], 50.0 / (la * la));
}

TEST_F(LiveLoadCases, CrawlerWithoutContactStaysFinite) {
    g_CrawlerCrane.selfWeight = 40.0;
    g_CrawlerCrane.shoeWidth = 0.8;
    SCrawlerLoadCase c;
    PrepareCrawlerLoadCase(&c);  // no tumbler distance: B' l = 0
    for (double v : c.value)
        EXPECT_EQ(v, 0.0);

    // A centre ratio of 0 gives a contact length of 0: the pressure
    // coefficients are 0, not infinite.
    g_CrawlerCrane.tumblerDistance = 5.0;
    PrepareCrawlerLoadCase(&c);
    EXPECT_DOUBLE_EQ(c[0], 5.0);
    EXPECT_EQ(c[3], 0.0);
    EXPECT_EQ(c[12], 0.0);
    EXPECT_EQ(c[13], 0.0);
    for (double v : c.value)
        EXPECT_TRUE(std::isfinite(v));
}

TEST_F(LiveLoadCases, TruckCase) {
    STruckCrane& t = g_TruckCrane;
    t.axleCount = 4;
    t.vehicleWeight = 20.0;
    t.contactLength = 0.2;
    const double a[4] = {0.3, 0.3, 0.5, 0.5};
    const double alpha[4] = {0.1, 0.1, 0.4, 0.4};
    for (int i = 0; i < 4; ++i) {
        t.contactWidth[i] = a[i];
        t.axleLoadRatio[i] = alpha[i];
    }
    t.axleLoadRatio[5] = 0.9;  // beyond the axle count: ignored
    t.workingWeight = 30.0;
    t.workingLiftedLoad = 10.0;
    t.floatContactWidth = 0.5;
    t.floatContactLength = 0.5;
    const double floatRatio[4] = {0.4, 0.1, 0.4, 0.1};
    for (int i = 0; i < 4; ++i)
        t.floatLoadRatio[i] = floatRatio[i];
    STruckLoadCase c;
    PrepareTruckLoadCase(&c);
    const double p[4] = {1, 1, 4, 4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(c[i], p[i]);
        EXPECT_DOUBLE_EQ(c[6 + i], p[i] / (0.2 * a[i]));
    }
    for (int i : {4, 5, 10, 11})
        EXPECT_EQ(c[i], 0.0) << "element " << i;
    const double floatLoad[4] = {16, 4, 16, 4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(c[12 + i], floatLoad[i]);
        EXPECT_DOUBLE_EQ(c[16 + i], floatLoad[i] / 0.25);
    }

    // An axle count from a file beyond the six axles the record has, and no
    // contact area: bounded, and pressures 0 rather than infinite.
    t.axleCount = 40;
    t.contactLength = 0.0;
    t.floatContactWidth = 0.0;
    PrepareTruckLoadCase(&c);
    EXPECT_DOUBLE_EQ(c[5], 0.5 * 0.9 * 20.0);
    for (double v : c.value)
        EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(c[6], 0.0);
    EXPECT_EQ(c[16], 0.0);
}

TEST_F(LiveLoadCases, PrepareTouchesEnabledKindsOnly) {
    g_TLoads[0].loadData[0] = 20.0;
    g_TLoads[2].loadData[0] = 10.0;
    g_CrawlerCrane.tumblerDistance = 5.0;
    g_CrawlerCrane.shoeWidth = 1.0;
    g_CrawlerCrane.selfWeight = 10.0;
    g_TruckCrane.axleCount = 2;
    g_TruckCrane.vehicleWeight = 10.0;
    g_TruckCrane.axleLoadRatio[0] = 1.0;
    g_LiveLoadSettings[1].enabled[1][2] = 1;  // T-load B, orthogonal only
    g_LiveLoadSettings[1].enabled[0][5] = 1;  // crawler side lifting
    g_LiveLoadSettings[1].enabled[0][0] = 2;  // only exactly 1 enables
    g_TLoadCases[1][0][3] = 7.0;
    g_TruckLoadCases[1][0] = 7.0;
    PrepareLoadCases(1);
    EXPECT_EQ(g_TLoadCases[1][0][3], 7.0);
    EXPECT_EQ(g_TLoadCases[1][2][3], 5.0);
    EXPECT_EQ(g_CrawlerLoadCases[1][0], 1.0);
    EXPECT_EQ(g_TruckLoadCases[1][0], 7.0);
    EXPECT_EQ(g_TLoadCases[0][2][3], 0.0);  // other checks untouched

    EXPECT_EQ(IsKindEnabled(1, 2), 1);
    EXPECT_EQ(IsKindEnabled(1, 0), 0);
    EXPECT_EQ(IsKindEnabled(1, 12), 0);
    EXPECT_EQ(IsKindEnabled(4, 2), 0);
    PrepareLoadCases(7);  // out of range: nothing, no fault
}

TEST_F(BeamModels, SegmentLists) {
    setGirders({0.0, 2.5, 5.0, 8.0});
    setPiles({-0.5, 3.0, 7.0});
    setSpans(1.0, 10.0, 8.0, 1.5);

    double across[kSegmentListCapacity];
    GetGirderSpacings(across);
    EXPECT_EQ(ShapeGirderCount(), 4);
    const double wantAcross[] = {0, 2.5, 2.5, 3.0, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(across[i], wantAcross[i]) << i;

    // A pile left of the origin gives no overhang before it; the overhang
    // after the last pile reaches the last girder.
    double support[kSegmentListCapacity];
    GetGirderSupportSpans(support);
    EXPECT_EQ(ShapePileCount(), 3);
    const double wantSupport[] = {0, 3.5, 4.0, 1.0};
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(support[i], wantSupport[i]) << i;
    g_ShapeData.pilePos[0] = 0.5;
    g_ShapeData.pilePos[2] = 9.0;
    GetGirderSupportSpans(support);
    EXPECT_DOUBLE_EQ(support[0], 0.5);
    EXPECT_DOUBLE_EQ(support[3], 0.0);

    SegmentList along = AlongGirdersModel(1);
    EXPECT_EQ(along.supportCount, 3);
    EXPECT_DOUBLE_EQ(along.element[2], 8.0);
    EXPECT_DOUBLE_EQ(along.element[3], 1.5);
    // The girder support ignores the adjacent span and the right overhang
    // unless told to take them into account.
    along = AlongGirdersModel(2);
    EXPECT_EQ(along.supportCount, 2);
    EXPECT_DOUBLE_EQ(along.element[2], 0.0);
    g_CalcConditions.considerAdjacentSpan = 1;
    EXPECT_EQ(AlongGirdersModel(2).supportCount, 3);
    g_ShapeData.adjacentSpan = 0.0;
    along = AlongGirdersModel(1);
    EXPECT_EQ(along.supportCount, 2);
    EXPECT_DOUBLE_EQ(along.element[2], 1.5);  // Ll, L, Lr, 0
    EXPECT_DOUBLE_EQ(along.element[3], 0.0);
}

TEST_F(BeamModels, CountsFromAFileAreBounded) {
    g_ShapeData.girderCount = 500;
    g_ShapeData.pileCount = -3;
    g_ShapeData.girderPos[9] = 9.0;
    EXPECT_EQ(ShapeGirderCount(), kMaxGirders);
    EXPECT_EQ(ShapePileCount(), 0);
    EXPECT_DOUBLE_EQ(GetMaxGirderSpacing(), 9.0);
    EXPECT_EQ(GetMaxPileSpacing(), 0.0);
    EXPECT_EQ(GetGirderSpacing(9), 0.0);
    EXPECT_EQ(GetGirderSpacing(-1), 0.0);
}

TEST_F(BeamModels, LargestSpacing) {
    setGirders({0.0, 3.0 - 2e-11, 6.0, 7.0});
    EXPECT_EQ(GetMaxGirderSpacing(), 3.0 - 2e-11);  // the first of near-equal spacings wins
    EXPECT_EQ(GetGirderSpacing(2), 1.0);
    setGirders({4.0});
    EXPECT_EQ(GetMaxGirderSpacing(), 0.0);
    setPiles({1.0, 2.0, 6.0});
    EXPECT_DOUBLE_EQ(GetMaxPileSpacing(), 4.0);
}

TEST_F(BeamModels, OverhangMethod) {
    g_CalcConditions.overhangMethodAlong = 0;
    g_CalcConditions.overhangMethodAcross = 1;
    EXPECT_EQ(IsCantileverPlusSimpleBeam(0), 1);
    EXPECT_EQ(IsCantileverPlusSimpleBeam(1), 0);
}

TEST(SpanArrangement, Classification) {
    struct Case { double ll, l, ln, lr; int want; };
    const Case cases[] = {
        {0, 10, 0, 0, 1},     {0, 10, 8, 0, 2},  {1, 0, 8, 0, 3}, {0, 0, 8, 1, 4}, {1, 10, 0, 1, 5},
        {1, 10, 8, 0, 7},     {0, 10, 8, 1, 8},  {1, 10, 8, 1, 6},
        {5e-11, 10, 0, 0, 1},  // below the tolerance a length is zero
        {-2e-10, 10, 0, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ll << " " << c.l << " " << c.ln << " " << c.lr);
        EXPECT_EQ(ClassifySpanArrangement(c.ll, c.l, c.ln, c.lr), c.want);
    }
}

TEST_F(BeamModels, SpanPairs) {
    setSpans(1.0, 10.0, 12.0, 2.0);
    struct Case { int model; double first, second; };
    const Case cases[] = {{0, 0, 1}, {1, 0, 10}, {2, 0, 12}, {3, 0, 2}, {4, 1, 10}, {5, 2, 12}, {6, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        double first = -1, second = -1;
        GetSpanPairForModel(c.model, &first, &second);
        EXPECT_EQ(first, c.first) << c.model;
        EXPECT_EQ(second, c.second) << c.model;
    }
    g_ShapeData.adjacentSpan = 10.0;  // equal spans: L
    double first, second;
    GetSpanPairForModel(5, &first, &second);
    EXPECT_EQ(second, 10.0);
}

TEST_F(CalculationBracketTest, ScalesDuringAndRestoresBitForBit) {
    g_DataUnitSystem = 0;
    for (SLLoad& l : g_LLoads) {
        l.p1Bending = 350.0;
        l.p1Shear = 0.1;
        l.p2 = 1.0 / 3.0;
        l.loadingLength = 10.0;
    }
    g_FreeLoads[1].count = 2;
    g_FreeLoads[1].impact = 0.3;
    g_FreeLoads[1].value1[0] = 10.0;
    g_FreeLoads[1].value1[1] = 0.1;
    g_FreeLoads[1].value4[1] = 0.7;
    g_FreeLoads[2].count = 1;
    g_FreeLoads[2].impact = -1.0;  // 1 + impact = 0: undoing it would divide by zero
    g_FreeLoads[2].value1[0] = 5.0;
    const auto lBefore = bytesOf(g_LLoads);
    const auto freeBefore = bytesOf(g_FreeLoads);
    {
        CalculationBracket bracket;
        EXPECT_DOUBLE_EQ(g_LLoads[1].p1Bending, 0.35);
        EXPECT_DOUBLE_EQ(g_LLoads[2].p2, 1.0 / 3000.0);
        EXPECT_DOUBLE_EQ(g_LLoads[0].loadingLength, 10.0);
        EXPECT_DOUBLE_EQ(g_FreeLoads[1].value1[0], 13.0);
        EXPECT_EQ(g_FreeLoads[2].value1[0], 0.0);
    }
    EXPECT_EQ(bytesOf(g_LLoads), lBefore);
    EXPECT_EQ(bytesOf(g_FreeLoads), freeBefore);
}

// A calculation that stops early leaves the inputs as they were too.
static int stoppedCalculation() {
    CalculationBracket bracket;
    if (g_FreeLoads[0].count > 0)
        return 1;
    return 0;
}

TEST_F(CalculationBracketTest, EarlyStopRestores) {
    g_DataUnitSystem = 0;
    g_LLoads[0].p1Bending = 0.1;
    g_FreeLoads[0].count = 1;
    g_FreeLoads[0].impact = 0.1;
    g_FreeLoads[0].value2[0] = 0.3;
    const auto lBefore = bytesOf(g_LLoads);
    const auto freeBefore = bytesOf(g_FreeLoads);
    EXPECT_EQ(stoppedCalculation(), 1);
    EXPECT_EQ(bytesOf(g_LLoads), lBefore);
    EXPECT_EQ(bytesOf(g_FreeLoads), freeBefore);
}

TEST_F(CalculationBracketTest, SiLLoadsAreNotScaled) {
    g_DataUnitSystem = 1;
    g_LLoads[1].p1Bending = 3.5;
    ScaleLLoadIntensities(0.001);
    EXPECT_EQ(g_LLoads[1].p1Bending, 3.5);
    CalculationBracket bracket;
    EXPECT_EQ(g_LLoads[1].p1Bending, 3.5);
}

TEST(CalcProgress, ReportsSynchronouslyToTheConnectedHandler) {
    ReportCalcProgress(0, 3);  // nothing connected: nothing happens
    std::vector<std::pair<int, int>> seen;
    SetCalcProgressHandler([&seen](int direction, int kind) { seen.emplace_back(direction, kind); });
    ReportCalcProgress(0, 3);
    ReportCalcProgress(1, 11);
    SetCalcProgressHandler({});
    ReportCalcProgress(1, 0);
    const std::vector<std::pair<int, int>> want = {{0, 3}, {1, 11}};
    EXPECT_EQ(seen, want);
}

}  // namespace

// A walk stands the train at both ends of its range: every whole step from
// the start, and the end itself where no whole step reaches it (a crane
// pressed against the deck's edge, 0.4 mm past the last step at 1 mm).
// An end a whole number of steps away counts once, whatever the quotient
// rounds to.
TEST(TrainWalk, StandsAtBothEndsOfItsRange) {
    struct Case {
        double start, end, step;
        int positions;
        double last, beforeLast;
    };
    const Case cases[] = {
        {0.0, 1.0004, 0.001, 1002, 1.0004, 1.0},
        {0.25, 1.0, 0.001, 751, 1.0, 0.999},
        {0.1 + 0.2, 0.7, 0.1, 5, 0.7, 0.6},   // 0.30000000000000004 to 0.7: four whole steps to rounding
        {0.0, 0.35, 0.1, 5, 0.35, 0.3},
        {2.0, 2.0, 0.01, 1, 2.0, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        const int n = TrainWalkPositions(c.start, c.end, c.step);
        ASSERT_EQ(n, c.positions);
        EXPECT_EQ(TrainWalkPosition(c.start, c.end, 0, c.step), c.start);
        EXPECT_NEAR(TrainWalkPosition(c.start, c.end, n - 1, c.step), c.last, 1e-12);
        if (n > 1) {
            EXPECT_NEAR(TrainWalkPosition(c.start, c.end, n - 2, c.step), c.beforeLast, 1e-12);
        }
        // The positions climb.
        for (int i = 1; i < n; ++i)
            ASSERT_GT(TrainWalkPosition(c.start, c.end, i, c.step), TrainWalkPosition(c.start, c.end, i - 1, c.step));
    }
    EXPECT_EQ(TrainWalkPositions(1.0, 0.5, 0.1), 0);
    EXPECT_EQ(TrainWalkPositions(0.0, std::nan(""), 0.1), 0);
}
