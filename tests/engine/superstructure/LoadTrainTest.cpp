#include "engine/superstructure/LoadTrain.h"

#include "tests/engine/superstructure/FrameworkFixture.h"

#include <vector>

namespace {

struct TrainEntry {
    int type;
    double position, length, q1, q2, otherDim;
};

void expectVariant(const SLoadTrainVariant& v, double totalLength, const std::vector<TrainEntry>& want) {
    ASSERT_EQ(v.count, static_cast<int>(want.size()));
    EXPECT_NEAR(v.totalLength, totalLength, 1e-12);
    for (int i = 0; i < v.count; ++i) {
        SCOPED_TRACE(testing::Message() << "entry " << i);
        const TrainEntry& e = want[i];
        EXPECT_EQ(v.type[i], e.type);
        EXPECT_NEAR(v.position[i], e.position, 1e-12);
        EXPECT_NEAR(v.length[i], e.length, 1e-12);
        EXPECT_NEAR(v.q1[i], e.q1, 1e-12);
        EXPECT_NEAR(v.q2[i], e.q2, 1e-12);
        EXPECT_NEAR(v.otherDim[i], e.otherDim, 1e-12);
    }
}

class LoadTrainTest : public FrameworkTest {
protected:
    // Builds into a train cleared by the caller, as the case drivers do.
    int build(int calc, int pattern, int kind) {
        m_train = {};
        return BuildLoadTrain(calc, pattern, kind, &m_train);
    }
    const SLoadTrainVariant& variant(int i) const { return m_train.variant[i]; }

    SLoadTrain m_train{};
};

constexpr int P = kTrainPointWheel;
constexpr int S = kTrainSpreadWheel;
constexpr int C = kTrainCraneTrack;
constexpr int L = kTrainLLoadStrip;

TEST_F(LoadTrainTest, OldTLoadFullLoadingAcross) {
    double* d = g_TLoads[0].loadData;
    d[0] = 20.0; d[1] = 10.0; d[2] = 5.0;  // W1, W2, W3
    d[3] = 1.75; d[4] = 1.0;               // a, b
    ASSERT_EQ(build(1, 0, 0), 1);
    const SLoadTrainVariant& v = variant(0);
    ASSERT_EQ(v.count, kLoadTrainCapacity);
    // The middle vehicle carries W1, its neighbours W2, the rest W3.
    struct Wheel { int i; double position, q; };
    const Wheel wheels[] = {{30, 15 * 1.0 + 15 * 1.75, 1.0}, {31, 15 * 1.0 + 16 * 1.75, 1.0},
                            {29, 14 * 1.0 + 15 * 1.75, 0.5}, {33, 16 * 1.0 + 17 * 1.75, 0.5},
                            {0, 0.0, 0.25},                  {34, 17 * 1.0 + 17 * 1.75, 0.25}};
    for (const Wheel& w : wheels) {
        SCOPED_TRACE(w.i);
        EXPECT_EQ(v.type[w.i], P);
        EXPECT_DOUBLE_EQ(v.position[w.i], w.position);
        EXPECT_DOUBLE_EQ(v.q1[w.i], w.q);
        EXPECT_DOUBLE_EQ(v.q2[w.i], w.q);  // also for points in this pattern
        EXPECT_DOUBLE_EQ(v.otherDim[w.i], 0.2);
        EXPECT_EQ(v.length[w.i], 0.0);
    }
    EXPECT_DOUBLE_EQ(v.totalLength, 30 * 1.0 + 31 * 1.75);
    EXPECT_EQ(variant(1).count, 0);
}

TEST_F(LoadTrainTest, OldTLoadSmallCounts) {
    double* d = g_TLoads[0].loadData;
    d[0] = 20.0; d[3] = 1.75; d[4] = 1.0; d[5] = 4.0; d[6] = 6.0;  // W1, a, b, c, d
    g_CalcConditions.oldTLoadVehicles = 1;
    ASSERT_EQ(build(0, 0, 0), 1);
    expectVariant(variant(0), 2.25, {{S, 0, 0.5, 1, 1, 0.2}, {S, 1.75, 0.5, 1, 1, 0.2}});
    g_CalcConditions.oldTLoadVehicles = 2;
    ASSERT_EQ(build(2, 0, 0), 1);
    expectVariant(variant(0), 4.5, {{P, 0, 0, 1, 1, 0.2}, {P, 1.75, 0, 1, 1, 0.2}, {P, 2.75, 0, 1, 1, 0.2},
                                    {P, 4.5, 0, 1, 1, 0.2}});

    // Along the vehicle: front and rear axle, heavy axle leading in variant 0.
    g_CalcConditions.oldTLoadVehicles = 1;
    ASSERT_EQ(build(0, 1, 0), 2);
    expectVariant(variant(0), 4.2, {{S, 0, 0.2, 1.0, 1.0, 0.5}, {S, 4, 0.2, 0.25, 0.25, 0.125}});
    expectVariant(variant(1), 4.2, {{S, 0, 0.2, 0.25, 0.25, 0.125}, {S, 4, 0.2, 1.0, 1.0, 0.5}});
    ASSERT_EQ(build(3, 1, 0), 2);
    expectVariant(variant(0), 4.0, {{P, 0, 0, 1.0, 0, 0}, {P, 4, 0, 0.25, 0, 0}});
}

TEST_F(LoadTrainTest, OldTLoadFullLoadingAlongFillsTheGirderLine) {
    double* d = g_TLoads[0].loadData;
    d[0] = 20.0; d[5] = 4.0; d[6] = 6.0;  // c + d = 10 m per vehicle
    g_CalcConditions.oldTLoadVehicles = 3;
    setSpans(0, 20, 0, 0);
    // Vehicles start at 0, 10, 20 (within 20 m); the fourth at 30 does not.
    ASSERT_EQ(build(1, 1, 0), 2);
    EXPECT_EQ(variant(0).count, 6);
    EXPECT_DOUBLE_EQ(variant(0).position[5], 24.0);
    EXPECT_DOUBLE_EQ(variant(1).totalLength, 24.0);
    // The floor system's contact length counts: 20 + 0.2 > 20.
    ASSERT_EQ(build(0, 1, 0), 2);
    EXPECT_EQ(variant(0).count, 4);
}

TEST_F(LoadTrainTest, OldTLoadAlongStopsAtTheCapacity) {
    double* d = g_TLoads[0].loadData;
    d[0] = 20.0; d[5] = 0.2; d[6] = 0.3;
    setSpans(0, 30, 0, 0);  // even the 31st vehicle starts within 30 m
    ASSERT_EQ(build(1, 1, 0), 2);
    for (int v = 0; v < 2; ++v) {
        EXPECT_EQ(variant(v).count, kLoadTrainCapacity);
        EXPECT_DOUBLE_EQ(variant(v).position[61], 30 * 0.3 + 31 * 0.2);
    }
}

TEST_F(LoadTrainTest, TLoadAandB) {
    double* d = g_TLoads[2].loadData;
    d[0] = 10.0; d[1] = 5.0; d[3] = 1.75; d[4] = 1.0;  // P1, P2, a, b
    // Concentrated wheels: points, no contact length. The full row of 31
    // vehicles has 14 before the two of P1 and 15 after them, so it also
    // runs the other way round: the second variant is the row reversed.
    ASSERT_EQ(build(0, 0, 2), 2);
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(r == 0 ? "as built" : "reversed");
        const SLoadTrainVariant& v = variant(r);
        ASSERT_EQ(v.count, kLoadTrainCapacity);
        for (int i : {0, 27, 32, 61}) {
            EXPECT_EQ(v.type[i], P);
            EXPECT_DOUBLE_EQ(v.q1[r == 0 ? i : 61 - i], 0.5) << i;
            EXPECT_EQ(v.q2[i], 0.0) << i;
        }
        for (int i : {28, 31})
            EXPECT_DOUBLE_EQ(v.q1[r == 0 ? i : 61 - i], 1.0) << i;
        EXPECT_DOUBLE_EQ(v.totalLength, 30 * 1.0 + 31 * 1.75);
        // Wheel i at (i div 2) b + (i div 2 + i mod 2) a either way.
        for (int i : {1, 30, 45})
            EXPECT_NEAR(v.position[i], (i / 2) * 1.0 + (i / 2 + i % 2) * 1.75, 1e-12) << i;
    }
    // P1 = P2: the row is its own reverse.
    d[1] = 10.0;
    ASSERT_EQ(build(0, 0, 2), 1);
    d[1] = 5.0;

    g_CalcConditions.tLoadWheelMode = 1;
    g_CalcConditions.tLoadVehicles = 1;
    ASSERT_EQ(build(0, 0, 2), 1);
    expectVariant(variant(0), 2.25, {{S, 0, 0.5, 1, 1, 0.2}, {S, 1.75, 0.5, 1, 1, 0.2}});
    ASSERT_EQ(build(0, 1, 1), 1);
    expectVariant(variant(0), 0.2, {{S, 0, 0.2, 1, 1, 0.5}});
    ASSERT_EQ(build(0, 1, 2), 1);
    expectVariant(variant(0), 0.2, {{S, 0, 0.2, 1, 1, 0.5}});
    // Only the floor system spreads the wheels.
    ASSERT_EQ(build(1, 1, 1), 1);
    expectVariant(variant(0), 0.0, {{P, 0, 0, 1, 0, 0}});
    ASSERT_EQ(build(3, 1, 2), 1);
    expectVariant(variant(0), 0.0, {{P, 0, 0, 1, 0, 0}});
    g_CalcConditions.tLoadVehicles = 2;
    ASSERT_EQ(build(2, 0, 1), 1);
    EXPECT_EQ(variant(0).count, 4);
}

class CrawlerTrainTest : public LoadTrainTest {
protected:
    void SetUp() override {
        LoadTrainTest::SetUp();
        SCrawlerCrane& crane = g_CrawlerCrane;
        crane.tumblerDistance = 5.0;
        crane.shoeWidth = 0.8;
        crane.shoeSpacing = 3.5;
        crane.selfWeight = 40.0;
        crane.liftedLoad = 10.0;
        crane.frontCentreRatio = 0.3;
        crane.sideShare = 75.0;
        crane.obliqueShare = 80.0;
        crane.obliqueCentreRatio = 0.2;
    }
    void prepare(int calc) { PrepareCrawlerLoadCase(&g_CrawlerLoadCases[calc]); }
};

TEST_F(CrawlerTrainTest, TracksSideBySide) {
    prepare(1);
    ASSERT_EQ(build(1, 0, 3), 1);
    expectVariant(variant(0), 4.3, {{C, 0, 0.8, 1, 1, 0}, {C, 3.5, 0.8, 1, 1, 0}});
    ASSERT_EQ(build(1, 0, 4), 2);
    expectVariant(variant(1), 4.3, {{C, 0, 0.8, 0, 0, 0}, {C, 3.5, 0.8, 0, 0, 0}});
    // Side lifting: the lighter track carries W2 / W1 = 25 / 75 of the other.
    ASSERT_EQ(build(1, 0, 5), 2);
    expectVariant(variant(0), 4.3, {{C, 0, 0.8, 1, 1, 0}, {C, 3.5, 0.8, 1.0 / 3, 1.0 / 3, 0}});
    expectVariant(variant(1), 4.3, {{C, 0, 0.8, 1.0 / 3, 1.0 / 3, 0}, {C, 3.5, 0.8, 1, 1, 0}});
    ASSERT_EQ(build(1, 0, 6), 2);
    expectVariant(variant(0), 4.3, {{C, 0, 0.8, 1, 1, 0}, {C, 3.5, 0.8, 0.25, 0.25, 0}});
}

TEST_F(CrawlerTrainTest, OneTrackAlong) {
    prepare(2);
    ASSERT_EQ(build(2, 1, 3), 1);
    expectVariant(variant(0), 5.0, {{C, 0, 5.0, 1, 1, 0}});
    ASSERT_EQ(build(2, 1, 4), 2);  // triangle over l_a = 3 x 0.3 l
    expectVariant(variant(0), 4.5, {{C, 0, 4.5, 1, 0, 0}});
    expectVariant(variant(1), 4.5, {{C, 0, 4.5, 0, 1, 0}});
    ASSERT_EQ(build(2, 1, 5), 2);
    expectVariant(variant(1), 5.0, {{C, 0, 5.0, 1.0 / 3, 1.0 / 3, 0}});
    ASSERT_EQ(build(2, 1, 6), 2);
    expectVariant(variant(0), 3.0, {{C, 0, 3.0, 1, 0, 0}});
}

TEST_F(CrawlerTrainTest, LineModeAndEmptyCase) {
    g_CalcConditions.crawlerLoadMode = 1;
    prepare(0);
    ASSERT_EQ(build(0, 0, 5), 2);
    expectVariant(variant(0), 3.5, {{C, 0, 0, 1, 0, 0}, {C, 3.5, 0, 1.0 / 3, 0, 0}});
    // No tumbler distance: the case stays zero and the ratio 0 / 0 is 0.
    g_CrawlerCrane.tumblerDistance = 0.0;
    prepare(0);
    ASSERT_EQ(build(0, 1, 5), 2);
    EXPECT_EQ(variant(1).q1[0], 0.0);
}

class TruckTrainTest : public LoadTrainTest {
protected:
    void SetUp() override {
        LoadTrainTest::SetUp();
        STruckCrane& t = g_TruckCrane;
        t.axleCount = 4;
        t.vehicleWeight = 20.0;
        t.contactLength = 0.2;
        t.treadWidth = 2.0;
        const double a[4] = {0.3, 0.3, 0.5, 0.5};
        const double alpha[4] = {0.1, 0.2, 0.35, 0.35};
        const double s[3] = {1.5, 3.0, 1.3};
        for (int i = 0; i < 4; ++i) {
            t.contactWidth[i] = a[i];
            t.axleLoadRatio[i] = alpha[i];
        }
        for (int i = 0; i < 3; ++i)
            t.axleSpacing[i] = s[i];
        t.workingWeight = 30.0;
        t.workingLiftedLoad = 10.0;
        t.floatSpacingAlong = 5.0;
        t.floatSpacingAcross = 4.0;
        t.floatContactWidth = 0.5;
        t.floatContactLength = 0.4;
        const double floatRatio[4] = {0.4, 0.3, 0.2, 0.1};
        for (int i = 0; i < 4; ++i)
            t.floatLoadRatio[i] = floatRatio[i];
        for (int calc = 0; calc < kLiveLoadCheckCount; ++calc)
            PrepareTruckLoadCase(&g_TruckLoadCases[calc]);
    }
};

TEST_F(TruckTrainTest, Travelling) {
    // Across: the wheels of the heaviest axle (the first of equal ratios, axle 2).
    ASSERT_EQ(build(0, 0, 7), 1);
    const double q2 = 3.5 / (0.2 * 0.5);
    expectVariant(variant(0), 2.5, {{S, 0, 0.5, q2, q2, 0.2}, {S, 2.0, 0.5, q2, q2, 0.2}});
    ASSERT_EQ(build(1, 0, 7), 1);
    expectVariant(variant(0), 2.0, {{P, 0, 0, 3.5, 3.5, 0}, {P, 2.0, 0, 3.5, 3.5, 0}});

    // Along: the axles, and the vehicle reversed with its last axle at 0.
    ASSERT_EQ(build(1, 1, 7), 2);
    expectVariant(variant(0), 5.8, {{P, 0, 0, 1, 1, 0}, {P, 1.5, 0, 2, 2, 0}, {P, 4.5, 0, 3.5, 3.5, 0},
                                    {P, 5.8, 0, 3.5, 3.5, 0}});
    expectVariant(variant(1), 5.8, {{P, 5.8, 0, 1, 1, 0}, {P, 4.3, 0, 2, 2, 0}, {P, 1.3, 0, 3.5, 3.5, 0},
                                    {P, 0, 0, 3.5, 3.5, 0}});
    ASSERT_EQ(build(0, 1, 7), 2);
    EXPECT_DOUBLE_EQ(variant(0).totalLength, 6.0);
    EXPECT_DOUBLE_EQ(variant(0).otherDim[3], 0.5);
    EXPECT_DOUBLE_EQ(variant(0).q1[0], 1.0 / (0.2 * 0.3));
}

TEST_F(TruckTrainTest, Working) {
    // Float pressures: ratio x 40 / (0.5 x 0.4).
    const double p1 = 80.0, p2 = 60.0, p3 = 40.0, p4 = 20.0;
    // The floor system: each line of floats with its own loads, either way
    // round; float 4 stands in the second line of both patterns.
    ASSERT_EQ(build(0, 0, 8), 4);
    expectVariant(variant(0), 5.5, {{S, 0, 0.5, p1, p1, 0.4}, {S, 5.0, 0.5, p3, p3, 0.4}});
    expectVariant(variant(1), 5.5, {{S, 0, 0.5, p3, p3, 0.4}, {S, 5.0, 0.5, p1, p1, 0.4}});
    expectVariant(variant(2), 5.5, {{S, 0, 0.5, p2, p2, 0.4}, {S, 5.0, 0.5, p4, p4, 0.4}});
    expectVariant(variant(3), 5.5, {{S, 0, 0.5, p4, p4, 0.4}, {S, 5.0, 0.5, p2, p2, 0.4}});
    ASSERT_EQ(build(0, 1, 8), 4);
    expectVariant(variant(0), 4.4, {{S, 0, 0.4, p1, p1, 0.5}, {S, 4.0, 0.4, p2, p2, 0.5}});
    expectVariant(variant(3), 4.4, {{S, 0, 0.4, p4, p4, 0.5}, {S, 4.0, 0.4, p3, p3, 0.5}});
    // The girders take the floats one behind the other together.
    ASSERT_EQ(build(2, 0, 8), 2);
    expectVariant(variant(0), 5.5, {{S, 0, 0.5, p1 + p2, p1 + p2, 0.4}, {S, 5.0, 0.5, p3 + p4, p3 + p4, 0.4}});
    expectVariant(variant(1), 5.5, {{S, 0, 0.5, p3 + p4, p3 + p4, 0.4}, {S, 5.0, 0.5, p1 + p2, p1 + p2, 0.4}});
    ASSERT_EQ(build(2, 1, 8), 2);
    expectVariant(variant(0), 4.4, {{S, 0, 0.4, p1 + p3, p1 + p3, 0.5}, {S, 4.0, 0.4, p2 + p4, p2 + p4, 0.5}});
}

TEST_F(LoadTrainTest, OldLLoad) {
    setGirders({0.0, 2.0, 4.0});
    ASSERT_EQ(build(0, 0, 9), 1);
    expectVariant(variant(0), 4.0, {{L, 0, 4.0, 1, 1, 0}});
    setGirders({0.0, 3.5, 7.0});
    ASSERT_EQ(build(0, 0, 9), 1);
    expectVariant(variant(0), 12.5, {{L, 0, 3.5, 0.5, 0.5, 0}, {L, 3.5, 5.5, 1, 1, 0}, {L, 9.0, 3.5, 0.5, 0.5, 0}});
    setSpans(1.0, 10.0, 0.0, 1.0);
    ASSERT_EQ(build(3, 1, 9), 1);
    expectVariant(variant(0), 12.0, {{L, 0, 12.0, 1, 1, 0}});
}

TEST_F(LoadTrainTest, LLoadAandB) {
    SLLoad& a = g_LLoads[1];
    a.p1Bending = 10.0;
    a.p1Shear = 12.0;  // not used by the train
    a.p2 = 3.5;
    a.loadingLength = 10.0;
    setSpans(1.0, 10.0, 0.0, 1.0);
    ASSERT_EQ(build(1, 1, 10), 1);
    expectVariant(variant(0), 34.0, {{L, 0, 12, 3.5, 3.5, 5.5}, {L, 12, 10, 13.5, 13.5, 5.5},
                                     {L, 22, 12, 3.5, 3.5, 5.5}});
    g_LLoads[2] = a;
    g_LLoads[2].loadingLength = 12.0;  // the loading length covers the line
    ASSERT_EQ(build(1, 1, 11), 1);
    expectVariant(variant(0), 12.0, {{L, 0, 12, 13.5, 13.5, 5.5}});
    setGirders({0.0, 3.0, 6.0});
    ASSERT_EQ(build(1, 0, 10), 1);
    expectVariant(variant(0), 11.5, {{L, 0, 3, 6.75, 6.75, 10}, {L, 3, 5.5, 13.5, 13.5, 10},
                                     {L, 8.5, 3, 6.75, 6.75, 10}});
    setGirders({0.0, 5.5});
    ASSERT_EQ(build(1, 0, 10), 1);
    expectVariant(variant(0), 5.5, {{L, 0, 5.5, 13.5, 13.5, 10}});
    ASSERT_EQ(build(1, 0, 11), 1);
    expectVariant(variant(0), 5.5, {{L, 0, 5.5, 13.5, 13.5, 12}});
}

TEST_F(LoadTrainTest, OutOfRangeRequests) {
    EXPECT_EQ(build(0, 0, 12), 0);
    EXPECT_EQ(build(0, 0, -1), 0);
    EXPECT_EQ(build(4, 0, 3), 0);
    EXPECT_EQ(build(0, 2, 0), 0);
    EXPECT_EQ(variant(0).count, 0);
    // A vehicle setting outside 1..3 places no wheel.
    g_CalcConditions.tLoadVehicles = 0;
    EXPECT_EQ(build(0, 0, 1), 1);
    EXPECT_EQ(variant(0).count, 0);
    SLoadTrainVariant v{};
    SetLoadTrainEntry(&v, kLoadTrainCapacity, P, 1, 1, 1, 1, 1);  // ignored: beyond the 62 entries
    SetLoadTrainEntry(&v, -1, P, 1, 1, 1, 1, 1);
    EXPECT_EQ(bytesOf(v), bytesOf(SLoadTrainVariant{}));
}

}  // namespace
