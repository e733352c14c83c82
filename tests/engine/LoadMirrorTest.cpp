// The same load entered two ways the screens accept gives the same results
// in checks 0 to 3: a truck crane turned round, a truck driven the other way,
// a crawler lifting over the other track, a floor free load entered from its
// other end. Run on the example jetty with one live-load kind at a time, and
// a few governing values held to hand statics.

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "engine/CalcPrechecks.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/FloorSystem.h"
#include "engine/superstructure/LoadTrain.h"
#include "engine/superstructure/MainGirder.h"
#include "tests/support/LiveLoadCases.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace LiveLoadKind;

constexpr int kChecks = 4;

// What the result screens and the summary show of one kind in checks 0 to 3:
// every case maximum of both directions, and the check states.
struct Governing {
    std::vector<double> values;
    std::array<int, kChecks> states{};
};

class LoadMirrorTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_document = std::make_unique<ProjectDocument>();
        ASSERT_EQ(testsupport::LoadProjectFile(*m_document, std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs"),
                  LoadStatus::Ok);
        g_CalcConditions.computeGirderReactions = 1;
        for (SFreeLoads& f : g_FreeLoads)
            f.count = 0;
        testsupport::setGridCranes();
    }

    // Only kind in both directions of checks 0 to 3.
    static void enableOnly(int kind) {
        for (int calc = 0; calc < kChecks; ++calc) {
            for (int d = 0; d < kLoadingDirectionCount; ++d) {
                for (int k = 0; k < kLiveLoadKindCount; ++k)
                    g_LiveLoadSettings[calc].enabled[d][k] = k == kind && (d == 0 || k < kLLoadOld) ? 1 : 0;
            }
        }
    }

    static Governing calculate(int kind) {
        Governing out;
        for (int check = 0; check < kChecks; ++check) {
            const CalcRefusal refusal = calculateCheck(check);
            EXPECT_FALSE(refusal.refused()) << check << ": " << refusal.message;
            out.states[check] = g_CheckState[check];
        }
        const int floorMembers = std::clamp(g_CheckMemberCount[0], 0, kMaxCheckMembers);
        const int girderMembers = std::clamp(g_CheckMemberCount[1], 0, kMaxCheckMembers);
        for (int d = 0; d < kLoadingDirectionCount; ++d) {
            for (int e = 0; e < 2; ++e) {
                for (int m = 0; m < floorMembers; ++m)
                    out.values.push_back(g_FloorResults[e].caseMaxima[d][kind][m].live);
                for (int m = 0; m < girderMembers; ++m)
                    out.values.push_back(g_GirderResults.effect[e].caseMax[d][kind][m].effect);
                out.values.push_back(g_GirderSupportResults.effect[e].cases[d][kind].caseMax);
            }
            out.values.push_back(g_PileReactionResults.cases[d][kind].liveReaction);
        }
        return out;
    }

    static void expectSame(const Governing& a, const Governing& b) {
        EXPECT_EQ(a.states, b.states);
        ASSERT_EQ(a.values.size(), b.values.size());
        for (std::size_t i = 0; i < a.values.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(std::isfinite(a.values[i]));
            EXPECT_NEAR(a.values[i], b.values[i], 1e-9 * (1.0 + std::fabs(b.values[i])));
        }
    }

    // The load of the kind must really reach every check it is enabled in.
    static void expectLoaded(const Governing& g) {
        double largest = 0.0;
        for (double v : g.values)
            largest = std::max(largest, std::fabs(v));
        EXPECT_GT(largest, 1e-3);
    }

    std::unique_ptr<ProjectDocument> m_document;
};

TEST_F(LoadMirrorTest, WorkingTruckCraneTurnedRound) {
    enableOnly(kTruckWork);
    // Shares of floats 1 to 4; the mirrors are the crane turned round and
    // reflected about either of its axes. Zero shares included, and splits
    // with a1 a4 != a2 a3, where no float can stand for another.
    const std::array<double, 4> splits[] = {
        {0.25, 0.25, 0.25, 0.25}, {0.1, 0.2, 0.2, 0.5}, {0.0, 0.5, 0.5, 0.0},
        {0.0, 0.0, 0.3, 0.7},     {0.6, 0.1, 0.05, 0.25},
    };
    for (const auto& a : splits) {
        SCOPED_TRACE(testing::Message() << a[0] << "/" << a[1] << "/" << a[2] << "/" << a[3]);
        const auto with = [&](std::array<int, 4> order) {
            for (int i = 0; i < 4; ++i)
                g_TruckCrane.floatLoadRatio[i] = a[order[i]];
            return calculate(kTruckWork);
        };
        const Governing base = with({0, 1, 2, 3});
        expectLoaded(base);
        expectSame(with({3, 2, 1, 0}), base);   // turned round
        expectSame(with({1, 0, 3, 2}), base);   // reflected
        expectSame(with({2, 3, 0, 1}), base);   // reflected about the other axis
    }
}

TEST_F(LoadMirrorTest, WorkingTruckCraneOwnLoadsMatchTheScaledPatternInProportion) {
    // Loads in proportion (a1 a4 = a2 a3) are calculated by scaling one line
    // of floats, which is exact then; a share off by 1e-12 places every float
    // with its own load. Both ways must agree in every check and direction.
    enableOnly(kTruckWork);
    // Powers of two keep the products of the pressures exact.
    const std::array<double, 4> splits[] = {{0.125, 0.125, 0.375, 0.375}, {0.5625, 0.1875, 0.1875, 0.0625}};
    const auto proportional = [] {
        PrepareTruckLoadCase(&g_TruckLoadCases[kCheckMainGirder]);
        return TruckCraneWorkIsProportional(kCheckMainGirder);
    };
    for (const auto& a : splits) {
        SCOPED_TRACE(testing::Message() << a[0] << "/" << a[1] << "/" << a[2] << "/" << a[3]);
        for (int i = 0; i < 4; ++i)
            g_TruckCrane.floatLoadRatio[i] = a[i];
        ASSERT_TRUE(proportional());
        const Governing scaled = calculate(kTruckWork);
        expectLoaded(scaled);
        g_TruckCrane.floatLoadRatio[3] += 1e-12;
        ASSERT_FALSE(proportional());
        const Governing own = calculate(kTruckWork);
        EXPECT_EQ(own.states, scaled.states);
        ASSERT_EQ(own.values.size(), scaled.values.size());
        for (std::size_t i = 0; i < own.values.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(own.values[i], scaled.values[i], 1e-8 * (1.0 + std::fabs(scaled.values[i])));
        }
    }
}

TEST_F(LoadMirrorTest, TravellingTruckDrivenTheOtherWay) {
    enableOnly(kTruckTravel);
    STruckCrane& t = g_TruckCrane;
    const std::array<double, 2> splits[] = {{0.0, 1.0}, {0.3, 0.7}, {0.001, 0.999}, {0.5, 0.5}};
    for (const auto& a : splits) {
        SCOPED_TRACE(testing::Message() << a[0] << "/" << a[1]);
        t.axleLoadRatio[0] = a[0];
        t.axleLoadRatio[1] = a[1];
        const Governing forwards = calculate(kTruckTravel);
        expectLoaded(forwards);
        t.axleLoadRatio[0] = a[1];
        t.axleLoadRatio[1] = a[0];
        expectSame(calculate(kTruckTravel), forwards);
    }
}

// Axles whose wheels differ in contact width: across the girders the floor
// takes the axle that governs by its loads, not the first of equal shares
// nor the one with the largest share.
TEST_F(LoadMirrorTest, TravellingTruckWithUnequalWheelsDrivenTheOtherWay) {
    enableOnly(kTruckTravel);
    STruckCrane& t = g_TruckCrane;
    struct Axles {
        int count;
        double share[3];
        double width[3];
    };
    const Axles cases[] = {
        {2, {0.5, 0.5}, {0.3, 0.8}},
        {2, {0.45, 0.55}, {0.2, 1.2}},
        {2, {0.0, 1.0}, {0.4, 0.6}},
        {3, {0.2, 0.3, 0.5}, {0.1, 0.6, 1.5}},
    };
    for (const Axles& c : cases) {
        SCOPED_TRACE(testing::Message() << c.share[0] << "/" << c.share[1] << "/" << c.share[2] << " over "
                                        << c.width[0] << "/" << c.width[1] << "/" << c.width[2]);
        // A vehicle the deck carries both ways: one longer than the deck is
        // wide fits nowhere in orthogonal loading and is refused.
        t.axleCount = c.count;
        t.axleSpacing[0] = 2.5;
        t.axleSpacing[1] = 1.5;
        const auto drive = [&](bool reversed) {
            for (int i = 0; i < c.count; ++i) {
                const int from = reversed ? c.count - 1 - i : i;
                t.axleLoadRatio[i] = c.share[from];
                t.contactWidth[i] = c.width[from];
            }
            if (reversed && c.count == 3)
                std::swap(t.axleSpacing[0], t.axleSpacing[1]);
            const Governing g = calculate(kTruckTravel);
            if (reversed && c.count == 3)
                std::swap(t.axleSpacing[0], t.axleSpacing[1]);
            return g;
        };
        const Governing forwards = drive(false);
        expectLoaded(forwards);
        expectSame(drive(true), forwards);
    }
}

// Across the girders on the floor every axle that may govern is tried: the
// largest floor effect of the truck is that of its worst single axle.
TEST_F(LoadMirrorTest, FloorTruckAcrossTakesTheAxleThatGoverns) {
    enableOnly(kTruckTravel);
    for (int calc = 1; calc < kChecks; ++calc)
        for (int d = 0; d < kLoadingDirectionCount; ++d)
            g_LiveLoadSettings[calc].enabled[d][kTruckTravel] = 0;
    g_LiveLoadSettings[0].enabled[1][kTruckTravel] = 0;
    STruckCrane& t = g_TruckCrane;
    // A heavy axle spread wide against a lighter one on narrow wheels.
    const double share[2] = {0.55, 0.45};
    const double width[2] = {1.2, 0.2};
    // The single axles' shares do not sum to 1, which the pre-check refuses:
    // they run the engine alone, on the allowables of the whole truck.
    const auto floorMaxima = [&](bool whole) {
        std::vector<double> v;
        if (whole)
            EXPECT_FALSE(calculateCheck(0).refused());
        else
            runCheckEngine(0);
        for (int e = 0; e < 2; ++e)
            for (int m = 0; m < std::clamp(g_CheckMemberCount[0], 0, kMaxCheckMembers); ++m)
                v.push_back(std::fabs(g_FloorResults[e].caseMaxima[0][kTruckTravel][m].live));
        return v;
    };
    for (int a = 0; a < 2; ++a) {
        t.axleLoadRatio[a] = share[a];
        t.contactWidth[a] = width[a];
    }
    ASSERT_FALSE(prepareCheckCalculation(0).refused());
    std::vector<double> single[2];
    for (int a = 0; a < 2; ++a) {
        // The truck with only this axle's wheels (the other one's share
        // left on a contact so narrow and light that it governs nothing).
        t.axleLoadRatio[a] = share[a];
        t.contactWidth[a] = width[a];
        t.axleLoadRatio[1 - a] = 1e-6;
        t.contactWidth[1 - a] = 0.01;
        single[a] = floorMaxima(false);
    }
    for (int a = 0; a < 2; ++a) {
        t.axleLoadRatio[a] = share[a];
        t.contactWidth[a] = width[a];
    }
    const std::vector<double> both = floorMaxima(true);
    ASSERT_EQ(both.size(), single[0].size());
    bool narrowGoverns = false;
    for (std::size_t i = 0; i < both.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(both[i], std::max(single[0][i], single[1][i]), 1e-9 * (1.0 + both[i]));
        narrowGoverns = narrowGoverns || single[1][i] > single[0][i];
    }
    EXPECT_TRUE(narrowGoverns);   // the lighter axle governs somewhere
}

TEST_F(LoadMirrorTest, CrawlerLiftingOverEitherTrack) {
    for (const int kind : {kCrawlerSide, kCrawlerOblique}) {
        enableOnly(kind);
        double& share = kind == kCrawlerSide ? g_CrawlerCrane.sideShare : g_CrawlerCrane.obliqueShare;
        for (const int mode : {0, 1}) {
            g_CalcConditions.crawlerLoadMode = mode;
            for (const double s : {70.0, 90.0, 60.0, 50.0}) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << " mode " << mode << " share " << s);
                share = s;
                const Governing over = calculate(kind);
                expectLoaded(over);
                share = 100.0 - s;
                expectSame(calculate(kind), over);
            }
        }
    }
}

TEST_F(LoadMirrorTest, FloorFreeLoadEnteredFromEitherEnd) {
    enableOnly(-1);
    SFreeLoads& f = g_FreeLoads[0];
    const double span = g_ShapeData.girderPos[1] - g_ShapeData.girderPos[0];
    f = {};
    f.count = 1;
    f.type[0] = 3;
    f.startAcross[0] = g_ShapeData.girderPos[0];
    f.endAcross[0] = g_ShapeData.girderPos[0] + 0.5 * span;
    f.startAlong[0] = 1.0;
    f.endAlong[0] = 3.0;
    f.value5[0] = 2.0;   // deeper than a member is wide
    f.loadShare = 1.0;
    const std::array<double, 2> ends[] = {{0.0, 20.0}, {5.0, 12.0}, {-4.0, 10.0}};
    for (const auto& q : ends) {
        SCOPED_TRACE(testing::Message() << q[0] << " -> " << q[1]);
        const auto governing = [&](double first, double second) {
            f.value3[0] = first;
            f.value4[0] = second;
            CalcFloorSystem();
            std::vector<double> v;
            for (int e = 0; e < 2; ++e)
                for (int m = 0; m < std::clamp(g_CheckMemberCount[0], 0, kMaxCheckMembers); ++m)
                    v.push_back(g_FloorResults[e].freeLoadBlocks[m].governingEffect);
            return v;
        };
        const std::vector<double> forwards = governing(q[0], q[1]);
        const std::vector<double> backwards = governing(q[1], q[0]);
        ASSERT_EQ(forwards.size(), backwards.size());
        for (std::size_t i = 0; i < forwards.size(); ++i) {
            EXPECT_GT(forwards[i], 0.0);
            EXPECT_DOUBLE_EQ(forwards[i], backwards[i]);
        }
    }
}


// Free loads of every type on every check, each entered once and then from
// its other end (start and end swapped across and along, with their end
// intensities), and a pair of loads entered in the other order.
TEST_F(LoadMirrorTest, FreeLoadsEnteredFromEitherEndInEveryCheck) {
    enableOnly(-1);
    const double x0 = g_ShapeData.girderPos[0];
    const double spacing = g_ShapeData.girderPos[1] - x0;
    const double spanEnd = g_ShapeData.overhangLeft + g_ShapeData.span;
    struct Case {
        int type;
        double across[2];   // start and end, as a fraction of the first spacing
        double along[2];    // start and end, as a fraction of the span's end
        double values[4];   // value1 to value4
    };
    const Case cases[] = {
        {0, {0.3, 0.3}, {0.4, 0.4}, {30.0, 0.0, 0.0, 0.0}},
        {1, {0.2, 1.6}, {0.2, 0.7}, {8.0, 0.0, 0.0, 0.0}},
        {1, {0.05, 0.5}, {0.05, 0.3}, {12.0, 0.0, 0.0, 0.0}},
        {2, {0.2, 1.6}, {0.2, 0.7}, {0.0, 20.0, 0.0, 0.0}},
        {2, {0.1, 0.9}, {0.3, 0.9}, {5.0, 12.0, 0.0, 0.0}},
        {2, {0.4, 1.4}, {0.1, 0.6}, {3.0, 10.0, 0.0, 0.0}},
        {3, {0.2, 1.6}, {0.2, 0.7}, {0.0, 0.0, 0.0, 20.0}},
        {3, {0.1, 0.9}, {0.3, 0.9}, {0.0, 0.0, 5.0, 12.0}},
    };
    const auto place = [&](SFreeLoads& f, int i, const Case& c, bool reversed) {
        const int a = reversed ? 1 : 0;
        const int b = 1 - a;
        f.type[i] = c.type;
        f.startAcross[i] = x0 + c.across[a] * spacing;
        f.endAcross[i] = x0 + c.across[b] * spacing;
        f.startAlong[i] = c.along[a] * spanEnd;
        f.endAlong[i] = c.along[b] * spanEnd;
        f.value1[i] = c.values[a];
        f.value2[i] = c.values[b];
        f.value3[i] = c.values[2 + a];
        f.value4[i] = c.values[2 + b];
        f.value5[i] = 2.0;   // deeper than a floor member is wide
        if (c.type < 2) {    // uniform and point loads have one value
            f.value1[i] = c.values[0];
            f.value2[i] = c.values[1];
        }
    };
    const auto governing = [&](int check) {
        Governing g;
        const CalcRefusal refusal = calculateCheck(check);
        EXPECT_FALSE(refusal.refused()) << check << ": " << refusal.message;
        g.states[check] = g_CheckState[check];
        const int members = std::clamp(g_CheckMemberCount[check < 2 ? check : 0], 0, kMaxCheckMembers);
        for (int e = 0; e < 2; ++e) {
            if (check == kCheckFloorSystem)
                for (int m = 0; m < members; ++m)
                    g.values.push_back(g_FloorResults[e].freeLoadBlocks[m].governingEffect);
            if (check == kCheckMainGirder)
                for (int m = 0; m < members; ++m)
                    g.values.push_back(g_GirderResults.effect[e].freeLoads[m].effectTotal);
            if (check == kCheckGirderSupport)
                g.values.push_back(g_GirderSupportResults.effect[e].freeLoads.maximum);
        }
        if (check == kCheckIntermediatePile)
            g.values.push_back(g_PileReactionResults.freeLoads.total);
        return g;
    };
    for (int check = 0; check < kChecks; ++check) {
        SFreeLoads& f = g_FreeLoads[check];
        for (std::size_t k = 0; k < std::size(cases); ++k) {
            SCOPED_TRACE(testing::Message() << "check " << check << " case " << k);
            f = {};
            f.loadShare = 1.0;
            f.count = 1;
            place(f, 0, cases[k], false);
            const Governing forwards = governing(check);
            expectLoaded(forwards);
            place(f, 0, cases[k], true);
            expectSame(governing(check), forwards);
            // The same load with another one, entered before it or after it.
            const Case& other = cases[(k + 3) % std::size(cases)];
            f.count = 2;
            place(f, 0, cases[k], false);
            place(f, 1, other, true);
            const Governing pair = governing(check);
            place(f, 0, other, false);
            place(f, 1, cases[k], true);
            expectSame(governing(check), pair);
        }
        f.count = 0;
    }
}

}  // namespace
