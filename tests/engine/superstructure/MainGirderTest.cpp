#include "engine/superstructure/MainGirder.h"

#include "engine/substructure/GirderSupport.h"
#include "engine/substructure/PileReaction.h"
#include "engine/superstructure/FloorSystem.h"

#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "engine/superstructure/DeadLoads.h"
#include "tests/engine/superstructure/FrameworkFixture.h"
#include "engine/superstructure/LoadTrain.h"
#include "engine/superstructure/MainGirderStages.h"
#include "tools/support/MainGirderResultsJson.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

class MainGirderTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        std::memset(&g_GirderResults, 0, sizeof g_GirderResults);
        std::memset(&g_GirderDeadLoads, 0, sizeof g_GirderDeadLoads);
        std::memset(g_CheckMemberCount, 0, sizeof g_CheckMemberCount);
        std::memset(g_CheckMembers, 0, sizeof g_CheckMembers);
        std::memset(g_CheckDeadLoads, 0, sizeof g_CheckDeadLoads);
        g_HandrailLoad = {};
        g_CalcConditions.trialInterval = 0.1;
        g_CalcConditions.youngModulus = 2.0e5;
        setGirders({0.0, 1.5});
        setSpans(0.0, 10.0, 0.0, 0.0);
        g_CheckMemberCount[1] = 1;
        g_CheckMembers[1][0].sectionModulus = 1.0e6;
        g_CheckMembers[1][0].webArea = 5.0e3;
        g_CheckMembers[1][0].secondMoment = 2.0e8;
    }

    // One T-load (A) vehicle, P1 = 100, wheel spacing 1.75 m: wider than the
    // girder spacing, so a girder takes one rear wheel (0.5 P1) at most.
    static void oneTLoadVehicle(int direction) {
        g_TLoads[1].loadData[0] = 100.0;
        g_TLoads[1].loadData[3] = 1.75;
        g_TLoads[1].loadData[4] = 1.0;
        g_TLoads[1].increaseFactor[1][direction] = 1.0;
        g_CalcConditions.tLoadVehicles = 1;
        g_LiveLoadSettings[1].enabled[direction][1] = 1;
    }

    // A cantilever a at the line's start (its end, mirrored) beside a span
    // L, the deflection allowed L / 400 or limitMm; calculated.
    static void calcArmBesideSpan(double a, double L, double limitMm, bool mirrored) {
        g_CalcConditions.deflectionDivisor[1] = 400.0;
        g_CalcConditions.deflectionLimitMm[1] = limitMm;
        if (mirrored)
            setSpans(0.0, L, 0.0, a);
        else
            setSpans(a, L, 0.0, 0.0);
        CalcMainGirder();
    }

    static const SGirderCaseRecord& record(int effect, int direction, int kind, int member = 0) {
        return g_GirderResults.effect[effect].caseRecords[direction][kind][member];
    }
};

// A one-entry train: a single point load of 1.0 (relative intensity).
SLoadTrain singleWheelTrain() {
    SLoadTrain t;
    std::memset(&t, 0, sizeof t);
    SetLoadTrainEntry(&t.variant[0], 0, kTrainPointWheel, 0.0, 0.0, 1.0, 0.0, 0.0);
    t.variant[0].count = 1;
    return t;
}

TEST_F(MainGirderTest, SinglePointLoadOnSimpleSpanGivesQuarterPointMomentAndSupportShear) {
    const SLoadTrain train = singleWheelTrain();
    SGirderAlongResult along[2];
    std::memset(along, 0, sizeof along);
    FindMaxSectionForceAlong(train, along, 0.0, 10.0, 1, 1);

    // By hand: P = 1 at mid-span of L = 10 gives M = P L / 4 = 2.5 at L / 2;
    // the wheel on the support gives the shear P there.
    EXPECT_EQ(along[0].model, 1);
    EXPECT_NEAR(along[0].section, 5.0, 1e-12);
    ASSERT_EQ(along[0].count, 1);
    EXPECT_NEAR(along[0].start[0], 5.0, 1e-9);
    const double m = GirderSegmentMoment(1, along[0].start[0], 0.0, 1.0, 0.0, 10.0, 0.0, along[0].section);
    EXPECT_NEAR(m, 2.5, 1e-9);

    ASSERT_EQ(along[1].count, 1);
    const double v = GirderSegmentShear(1, along[1].start[0], 0.0, 1.0, 0.0, 10.0, 0.0, along[1].section);
    EXPECT_NEAR(std::fabs(v), 1.0, 1e-12);
}

TEST_F(MainGirderTest, SegmentModelsFollowTheSpanArrangementAndOverhangMethod) {
    struct Case {
        double ll, l, ln, lr;
        int arrangement;
        std::vector<int> cantilever;   // overhang method along 0: cantilever plus simple beam
        std::vector<int> overhanging;  // method 1: overhanging beam
    };
    // In walk order: the left end's beam, the right end's, then the spans.
    const Case cases[] = {
        {0, 10, 0, 0, 1, {1}, {1}},
        {0, 10, 8, 0, 2, {1, 2}, {1, 2}},
        {1, 0, 8, 0, 3, {0, 1}, {4}},
        {0, 0, 8, 1, 4, {3, 1}, {5, 1}},
        // The right overhang is loaded as the left one: as a cantilever
        // (model 3) or with the span next to it (model 5).
        {1, 10, 0, 1, 5, {0, 3, 1}, {4, 5}},
        {0, 10, 0, 1, 5, {3, 1}, {5}},
        {1, 10, 8, 1, 6, {0, 3, 1, 2}, {4, 5}},
        {1, 10, 8, 0, 7, {0, 1, 2}, {4, 2}},
        {0, 10, 8, 1, 8, {3, 1, 2}, {5, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrangement);
        setSpans(c.ll, c.l, c.ln, c.lr);
        EXPECT_EQ(ClassifySpanArrangement(c.ll, c.l, c.ln, c.lr), c.arrangement);
        for (int method = 0; method < 2; ++method) {
            g_CalcConditions.overhangMethodAlong = method;
            int models[4] = {};
            const int n = GirderAlongModels(models);
            EXPECT_EQ(std::vector<int>(models, models + n), method == 0 ? c.cantilever : c.overhanging);
        }
    }
}

// The beams are kept between asks: a change of any one length or of the
// method alone must still move them. Overhangs 1 and 2 m, spans 10 and 8 m
// (offset of the second span 11 m), then each input changed on its own.
TEST_F(MainGirderTest, BeamsFollowEachLengthAndTheMethod) {
    struct Case {
        double ll, l, ln, lr;
        int method;
        int model;          // the beam looked at
        double offset;
        double beamLength;
    };
    const Case cases[] = {
        {1, 10, 8, 2, 0, 2, 11, 8},   // the second span
        {1, 12, 8, 2, 0, 2, 13, 8},   // the first span alone longer
        {1, 12, 9, 2, 0, 2, 13, 9},   // the second span alone longer
        {3, 12, 9, 2, 0, 2, 15, 9},   // the left overhang alone longer
        {3, 12, 9, 2, 0, 3, 0, 2},    // the right overhang as a cantilever
        {3, 12, 9, 4, 0, 3, 0, 4},    // the right overhang alone longer
        {3, 12, 9, 4, 1, 5, 0, 13},   // the method alone: with the span next to it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ll << ' ' << c.l << ' ' << c.ln << ' ' << c.lr << " method "
                                        << c.method);
        setSpans(c.ll, c.l, c.ln, c.lr);
        g_CalcConditions.overhangMethodAlong = c.method;
        GirderAlongBeam beams[4] = {};
        const int n = GirderAlongBeams(beams);
        const GirderAlongBeam* b =
            std::find_if(beams, beams + n, [&c](const GirderAlongBeam& x) { return x.model == c.model; });
        ASSERT_NE(b, beams + n);
        EXPECT_DOUBLE_EQ(b->offset, c.offset);
        EXPECT_DOUBLE_EQ(b->beamLength, c.beamLength);
    }
}

TEST_F(MainGirderTest, CantileverCompetesWithTheSpan) {
    // A point load at the free end of a 3 m cantilever (-3) beats the largest
    // span moment of a 4 m span (+1).
    setSpans(3.0, 4.0, 0.0, 0.0);
    const SLoadTrain train = singleWheelTrain();
    SGirderAlongResult along[2];
    std::memset(along, 0, sizeof along);
    FindMaxSectionForceAlong(train, along, 0.0, 7.0, 1, 1);
    EXPECT_EQ(along[0].model, 0);
    const double m = GirderSegmentMoment(0, along[0].start[0], 0.0, 1.0, 0.0, 3.0, 3.0, along[0].section);
    EXPECT_NEAR(m, -3.0, 1e-9);
}

TEST_F(MainGirderTest, OneTLoadWheelOnASimpleSpan) {
    oneTLoadVehicle(kLoadingParallel);
    CalcMainGirder();

    // The girder carries one rear wheel, 0.5 P1 = 50; at mid-span of 10 m
    // that is M = 50 x 10 / 4 = 125, and 50 of shear at the support.
    const SGirderCaseRecord& m = record(0, 0, 1);
    EXPECT_NEAR(m.girderLoad, 50.0, 1e-9);
    EXPECT_NEAR(m.effect, 125.0, 1e-6);
    EXPECT_NEAR(std::fabs(record(1, 0, 1).effect), 50.0, 1e-9);
    EXPECT_EQ(m.alongCount[0], 1);

    // The governing case is a single wheel at mid-span: P L^3 / 48 E I.
    const SGirderEffectBlock& b = g_GirderResults.effect[0];
    EXPECT_EQ(b.deflectionByPointLoad[0], 1);
    EXPECT_NEAR(b.deflectionPointLoad[0], 50.0, 1e-9);
    const double byHand = 50.0 * 1000.0 * 1e12 / 48.0 / (2.0e5 * 2.0e8);
    EXPECT_NEAR(b.envelope[0].deflection, byHand, 1e-9 * byHand);
    EXPECT_NEAR(b.envelope[0].bendingStress, 125.0 * 1e6 / 1.0e6, 1e-6);
    EXPECT_EQ(g_GirderResults.effect[1].envelope[0].deflection, 0.0);
    EXPECT_NEAR(g_GirderResults.effect[1].envelope[0].shearStress, 50.0 * 1e3 / 5.0e3, 1e-9);
    // Nothing else was enabled.
    EXPECT_EQ(record(0, 1, 1).effect, 0.0);
}

TEST_F(MainGirderTest, MembersReceiveTheSameCaseRecords) {
    oneTLoadVehicle(kLoadingParallel);
    g_CheckMemberCount[1] = 2;
    g_CheckMembers[1][1] = g_CheckMembers[1][0];
    g_CheckMembers[1][1].sectionModulus = 2.0e6;
    CalcMainGirder();
    EXPECT_EQ(std::memcmp(&record(0, 0, 1, 0), &record(0, 0, 1, 1), sizeof(SGirderCaseRecord)), 0);
    const SGirderEnvelope* env = g_GirderResults.effect[0].envelope;
    EXPECT_NEAR(env[1].bendingStress * 2.0, env[0].bendingStress, 1e-9);
}

TEST_F(MainGirderTest, CalculationLeavesInputsUnchangedButTheHandrailFlags) {
    oneTLoadVehicle(kLoadingOrthogonal);
    setGirders({0.0, 1.5, 3.0});
    g_HandrailLoad.leftIntensity = 0.2;
    g_HandrailLoad.leftPosition = 1.5;   // on the governing middle girder's band
    g_FreeLoads[1].count = 1;
    g_FreeLoads[1].type[0] = 0;
    g_FreeLoads[1].startAcross[0] = 1.5;
    g_FreeLoads[1].startAlong[0] = 5.0;
    g_FreeLoads[1].value1[0] = 10.0;
    g_FreeLoads[1].impact = 0.3;
    g_DataUnitSystem = 0;
    g_LLoads[0].p1Bending = 5000.0;

    const auto lLoads = bytesOf(g_LLoads);
    const auto freeLoads = bytesOf(g_FreeLoads);
    const auto tLoads = bytesOf(g_TLoads);
    CalcMainGirder();
    EXPECT_EQ(bytesOf(g_LLoads), lLoads);
    EXPECT_EQ(bytesOf(g_FreeLoads), freeLoads);
    EXPECT_EQ(bytesOf(g_TLoads), tLoads);
    EXPECT_EQ(g_HandrailLoad.leftApplied, 1);
    EXPECT_EQ(g_HandrailLoad.rightApplied, 0);
}

TEST_F(MainGirderTest, ZeroLoadDivisorsGiveFiniteResults) {
    // A truck crane whose first float carries nothing: the share ratios that
    // divide by that float's pressure are 0, not infinite.
    g_TruckCrane.workingWeight = 100.0;
    g_TruckCrane.floatSpacingAlong = 4.0;
    g_TruckCrane.floatSpacingAcross = 3.0;
    g_TruckCrane.floatContactWidth = 0.5;
    g_TruckCrane.floatContactLength = 0.5;
    g_TruckCrane.floatLoadRatio[1] = 0.5;
    g_TruckCrane.floatLoadRatio[2] = 0.5;
    g_LiveLoadSettings[1].enabled[0][8] = 1;
    g_LiveLoadSettings[1].enabled[1][8] = 1;
    // L-loads with no intensities at all.
    g_LiveLoadSettings[1].enabled[0][10] = 1;
    g_LLoads[1].loadingLength = 10.0;
    CalcMainGirder();
    const double* values = reinterpret_cast<const double*>(&g_GirderResults);
    const size_t count = sizeof g_GirderResults / sizeof(double);
    size_t bad = 0;
    for (size_t i = 0; i < count; ++i)
        bad += std::isfinite(values[i]) ? 0 : 1;
    EXPECT_EQ(bad, 0u);
}

TEST_F(MainGirderTest, EnvelopeChoosesTheGoverningCase) {
    SGirderEffectBlock& b = g_GirderResults.effect[0];
    auto setCase = [&](int direction, int kind, double effect, double impact) {
        b.caseMax[direction][kind][0] = {effect, effect * impact, effect * (1.0 + impact)};
    };
    setCase(0, 3, 10.0, 0.2);   // total 12, effect 10
    setCase(1, 4, 11.0, 0.0);   // total 11: smaller total, larger live effect
    setCase(1, 7, 12.0, 0.0);   // total 12 again: a tie keeps the first
    g_GirderDeadLoads.moment[0] = 3.0;
    CalcGirderEnvelope(0, 0);
    EXPECT_DOUBLE_EQ(b.envelope[0].live, 10.0);
    EXPECT_DOUBLE_EQ(b.envelope[0].impact, 2.0);
    EXPECT_DOUBLE_EQ(b.envelope[0].total, 15.0);
    EXPECT_EQ(b.deflectionByPointLoad[0], 0);
    // The moment formula takes the largest live effect of any case: 12.
    EXPECT_DOUBLE_EQ(b.deflectionMoment[0], 12.0);
    const double byHand = 12.0 * 100.0 * 1e12 / 9.6 / (2.0e5 * 2.0e8);
    EXPECT_NEAR(b.envelope[0].deflection, byHand, 1e-12 * byHand);

    // A free-load total equal within 1e-10 does not replace the live case;
    // one larger by more does, split by its own impact coefficient.
    g_FreeLoads[1].impact = 0.25;
    b.freeLoads[0].effectTotal = 12.0 + 5e-11;
    CalcGirderEnvelope(0, 0);
    EXPECT_DOUBLE_EQ(b.envelope[0].live, 10.0);
    b.freeLoads[0].effectTotal = 20.0;
    CalcGirderEnvelope(0, 0);
    EXPECT_DOUBLE_EQ(b.envelope[0].live, 16.0);
    EXPECT_DOUBLE_EQ(b.envelope[0].impact, 4.0);
    EXPECT_EQ(b.deflectionByPointLoad[0], 0);
}

TEST_F(MainGirderTest, EnvelopePointLoadFlagFromAFreeLoadAtMidSpan) {
    SGirderEffectBlock& b = g_GirderResults.effect[0];
    SGirderFreeLoadResult& f = b.freeLoads[0];
    f.effectTotal = 25.0;
    f.effectSum[0] = 25.0;
    f.count2[0] = 1;
    f.segmentModel = 1;
    f.pointAlong[0][0] = 5.0;
    f.pointAlong[0][1] = 10.0;
    CalcGirderEnvelope(0, 0);
    EXPECT_EQ(b.deflectionByPointLoad[0], 1);
    EXPECT_DOUBLE_EQ(b.deflectionPointLoad[0], 10.0);
    const double byHand = 10.0 * 1000.0 * 1e12 / 48.0 / (2.0e5 * 2.0e8);
    EXPECT_NEAR(b.envelope[0].deflection, byHand, 1e-12 * byHand);

    // Conventional units: stresses from tf m and mm3 in kgf/cm2, deflection in cm.
    g_DataUnitSystem = 0;
    CalcGirderEnvelope(0, 0);
    EXPECT_NEAR(b.envelope[0].deflection, byHand * 10.0, 1e-12 * byHand);
    EXPECT_DOUBLE_EQ(b.envelope[0].bendingStress, 25.0 * 1e8 / 1.0e6);

    // Without section properties: 0, not an infinity.
    g_CheckMembers[1][0] = {};
    CalcGirderEnvelope(0, 0);
    EXPECT_EQ(b.envelope[0].bendingStress, 0.0);
    EXPECT_EQ(b.envelope[0].deflection, 0.0);
}

// The free loads bend the girder as the live loads do: the deflection's
// moment is theirs, without their impact, where it is the larger, and the
// record says so. Each row by hand, by the check's own formulas, in both
// unit systems (kN, N/mm2, mm or tf, kgf/cm2, cm).
TEST_F(MainGirderTest, DeflectionCountsTheFreeLoads) {
    struct Case {
        const char* name;
        bool wheel;          // one T-load wheel of 50 at mid-span, impact 0.2: M = 125, total 150
        double freeLoad;     // a point load at 4 m of the 10 m span, impact 0.25: M = 2.4 P
        bool byPointLoad;    // P L^3 / 48 E I, else M L^2 / 9.6 E I
        double loadOrMoment; // the P or M of that formula
        int fromFree;
    };
    const Case cases[] = {
        {"free loads only", false, 8.0, false, 19.2, 1},
        {"free loads govern the live loads", true, 100.0, false, 240.0, 1},
        {"live loads govern", true, 20.0, true, 50.0, 0},
    };
    for (const int units : {1, 0}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.name) + (units == 1 ? ", SI" : ", conventional"));
            SetUp();
            g_DataUnitSystem = units;
            g_CalcConditions.youngModulus = units == 1 ? 2.0e5 : 2.1e6;
            if (k.wheel) {
                oneTLoadVehicle(kLoadingParallel);
                g_LiveLoadSettings[1].impact[kLoadingParallel][1] = 0.2;
            }
            SFreeLoads& f = g_FreeLoads[1];
            f.count = 1;
            f.type[0] = 0;
            f.startAcross[0] = 0.0;   // on girder 0, which takes all of it
            f.startAlong[0] = 4.0;
            f.value1[0] = k.freeLoad;
            f.impact = 0.25;
            CalcMainGirder();

            const SGirderEffectBlock& b = g_GirderResults.effect[0];
            const double EI = g_CalcConditions.youngModulus * 2.0e8;
            const double unit = units == 1 ? 1.0 : 10.0;
            const double byHand = k.byPointLoad ? k.loadOrMoment * 1000.0 * 1e12 / 48.0 / EI * unit
                                                : k.loadOrMoment * 100.0 * 1e12 / 9.6 / EI * unit;
            EXPECT_EQ(b.deflectionByPointLoad[0], k.byPointLoad ? 1 : 0);
            EXPECT_NEAR(k.byPointLoad ? b.deflectionPointLoad[0] : b.deflectionMoment[0], k.loadOrMoment, 1e-6);
            EXPECT_NEAR(b.envelope[0].deflection, byHand, 1e-6 * byHand);
            EXPECT_GT(b.envelope[0].deflection, 0.0);
            EXPECT_EQ(b.deflectionFromFreeLoads[0], k.fromFree);
            EXPECT_EQ(g_GirderResults.effect[1].deflectionFromFreeLoads[0], 0);
        }
    }
}

// A cantilever a next to a span 2a under one uniform load: the root moment
// w a^2 / 2 and the span's w (2a)^2 / 8 tie, and which of the two the moment
// search keeps turns on the last bits. The deflection is judged on every
// beam under its own largest moment and the worst against its allowable one
// is kept: tip w a^4 / 8 E I against a / divisor, mid-span
// M L^2 / 9.6 E I with M = w L^2 / 8 against L / divisor, each at most the
// absolute limit. So the structure and its mirror image give one deflection,
// and a root moment a hair larger no longer hides the span.
// A cantilever beside a span, judged by the span's share or an absolute limit.
struct ArmCase {
    const char* name;
    double arm;        // a, m
    double limitMm;    // the absolute limit; the divisor is 400
    bool spanGoverns;
};

TEST_F(MainGirderTest, DeflectionIsJudgedOnTheBeamWhereItIsWorst) {
    // With the span's share as the allowable one the tip goes farther
    // (w a^4 / 8 over a against w L^4 / 76.8 over L); under a small absolute
    // limit the larger sag of the span governs. The span is 2.2 m.
    const ArmCase cases[] = {
        {"tie, judged by the span share", 1.1, 100.0, false},
        {"tie, judged by the absolute limit", 1.1, 0.01, true},
        {"root moment larger, judged by the absolute limit", 1.2, 0.01, true},
    };
    const double L = 2.2;
    const double EI = 2.0e5 * 2.0e8 * 1e-9;   // kN m2 from N/mm2 and mm4
    for (const bool freeLoad : {false, true}) {
        for (const ArmCase& c : cases) {
            double mirrorDeflection = 0.0;
            for (const bool mirrored : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + (mirrored ? ", mirrored" : "") +
                             (freeLoad ? ", free load" : ", L-load"));
                SetUp();
                if (freeLoad) {
                    // A uniform load over the whole line, without impact.
                    SFreeLoads& f = g_FreeLoads[1];
                    f.count = 1;
                    f.type[0] = 1;
                    f.endAcross[0] = 1.5;
                    f.endAlong[0] = L + c.arm;
                    f.value1[0] = 10.0;
                } else {
                    g_LLoads[0].p1Shear = 10.0;
                    g_LiveLoadSettings[1].enabled[kLoadingParallel][9] = 1;
                }
                calcArmBesideSpan(c.arm, L, c.limitMm, mirrored);

                const SGirderEffectBlock& b = g_GirderResults.effect[0];
                // The girder's share of the load per metre.
                const double w =
                    freeLoad ? b.freeLoads[0].uniformAlong[0][2] : record(0, kLoadingParallel, 9).girderLoad2;
                ASSERT_GT(w, 0.0);
                const double a = c.arm;
                // The stress keeps the larger moment, the root's.
                EXPECT_NEAR(b.envelope[0].live, w * a * a / 2.0, 1e-9);
                const double spanMoment = w * L * L / 8.0;
                const double sag = spanMoment * L * L / 9.6 / EI * 1000.0;   // mm
                const double tip = w * a * a * a * a / 8.0 / EI * 1000.0;
                EXPECT_NEAR(b.envelope[0].deflection, c.spanGoverns ? sag : tip, 1e-12);
                EXPECT_NEAR(b.deflectionMoment[0], c.spanGoverns ? spanMoment : w * a * a / 2.0, 1e-9);
                EXPECT_DOUBLE_EQ(b.deflectionSpan[0], c.spanGoverns ? L : a);
                EXPECT_EQ(b.deflectionOnArm[0], c.spanGoverns ? 0 : 1);
                EXPECT_EQ(b.deflectionFromFreeLoads[0], freeLoad ? 1 : 0);
                if (mirrored) {
                    EXPECT_EQ(b.envelope[0].deflection, mirrorDeflection);
                }
                mirrorDeflection = b.envelope[0].deflection;
            }
        }
    }
}

// One T-load wheel (50 on the girder) over a cantilever and a 4 m span: the
// root moment 50 a passes the span's 50 L / 4, and a span whose bound cannot
// reach the tip's share is not walked; where it can, its sag still governs.
TEST_F(MainGirderTest, WheelDeflectionOnTheBeamWhereItIsWorst) {
    const ArmCase cases[] = {
        {"long arm, the span's bound below the tip's share", 2.0, 100.0, false},
        {"long arm, judged by the absolute limit", 2.0, 0.01, false},
        {"short arm, judged by the absolute limit", 1.1, 0.01, true},
    };
    const double L = 4.0;
    const double P = 50.0;
    const double EI = 2.0e5 * 2.0e8;   // N/mm2 times mm4
    for (const ArmCase& c : cases) {
        for (const bool mirrored : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (mirrored ? ", mirrored" : ""));
            SetUp();
            oneTLoadVehicle(kLoadingParallel);
            calcArmBesideSpan(c.arm, L, c.limitMm, mirrored);

            const SGirderEffectBlock& b = g_GirderResults.effect[0];
            const double a = c.arm;
            EXPECT_NEAR(b.envelope[0].live, P * a, 1e-9);
            const double sag = P * L * L * L / 48.0 * 1e12 / EI;
            const double tip = P * a * a * a / 3.0 * 1e12 / EI;
            EXPECT_NEAR(b.envelope[0].deflection, c.spanGoverns ? sag : tip, 1e-9 * tip);
            EXPECT_EQ(b.deflectionByPointLoad[0], c.spanGoverns ? 1 : 0);
            EXPECT_DOUBLE_EQ(b.deflectionSpan[0], c.spanGoverns ? L : a);
            EXPECT_EQ(b.deflectionOnArm[0], c.spanGoverns ? 0 : 1);
        }
    }
}

TEST_F(MainGirderTest, FreeLoadPointAtMidSpan) {
    g_CheckMemberCount[1] = 1;
    g_FreeLoads[1].count = 1;
    g_FreeLoads[1].type[0] = 0;
    g_FreeLoads[1].startAcross[0] = 0.0;   // on girder 0
    g_FreeLoads[1].startAlong[0] = 5.0;
    g_FreeLoads[1].value1[0] = 8.0;
    CalcMainGirderFreeLoads(1);
    const SGirderFreeLoadResult& f = g_GirderResults.effect[0].freeLoads[0];
    EXPECT_EQ(f.girder, 0);
    EXPECT_EQ(f.count2[0], 1);
    EXPECT_DOUBLE_EQ(f.pointAlong[0][0], 5.0);
    EXPECT_DOUBLE_EQ(f.pointAlong[0][1], 8.0);
    EXPECT_NEAR(f.effectTotal, 8.0 * 10.0 / 4.0, 1e-12);
    // The load stays at mid-span: the largest shear is P / 2.
    EXPECT_NEAR(g_GirderResults.effect[1].freeLoads[0].effectTotal, 4.0, 1e-12);
}

TEST_F(MainGirderTest, FreeLoadSectionGridIsGuardedAndBounded) {
    SFreeLoads loads = {};
    loads.count = 2;
    loads.startAlong[0] = 1.0;
    loads.endAlong[0] = 2.0;
    loads.startAlong[1] = 3.0;
    loads.endAlong[1] = 4.0;
    double sections[kFreeLoadSectionCapacity];

    // A line shorter than 0.1 m: its two ends, no division by a zero count.
    int n = BuildFreeLoadSections(0.05, loads, sections);
    ASSERT_EQ(n, 2 + 4);
    EXPECT_DOUBLE_EQ(sections[1], 0.05);
    EXPECT_DOUBLE_EQ(sections[2], 1.0);

    // The longest line the screens admit fills the grid exactly; longer lines
    // from a file get a coarser grid, never more positions.
    n = BuildFreeLoadSections(64.0, loads, sections);
    EXPECT_EQ(n, 641 + 4);
    EXPECT_DOUBLE_EQ(sections[640], 64.0);
    // A line and its mirror image, the lengths summed the other way round
    // (182.99999999999997 decimetres against 183): the same 0.1 m grid.
    for (const double total : {1.38 + 15.25 + 1.67, 1.67 + 15.25 + 1.38}) {
        n = BuildFreeLoadSections(total, loads, sections);
        EXPECT_EQ(n, 184 + 4);
        EXPECT_NEAR(sections[71], 7.1, 1e-12);
    }
    loads.count = 10;
    n = BuildFreeLoadSections(1.0e6, loads, sections);
    EXPECT_EQ(n, kFreeLoadSectionCapacity);
    EXPECT_DOUBLE_EQ(sections[640], 1.0e6);
}

}  // namespace

namespace {

// The bytes of every input record a calculation could touch.
std::vector<unsigned char> inputBytes() {
    std::vector<unsigned char> bytes;
    auto add = [&](const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        bytes.insert(bytes.end(), b, b + n);
    };
    add(&g_ShapeData, sizeof g_ShapeData);
    add(&g_CalcConditions, sizeof g_CalcConditions);
    add(g_LiveLoadSettings, sizeof g_LiveLoadSettings);
    add(g_TLoads, sizeof g_TLoads);
    add(g_LLoads, sizeof g_LLoads);
    add(&g_CrawlerCrane, sizeof g_CrawlerCrane);
    add(&g_TruckCrane, sizeof g_TruckCrane);
    add(g_CheckMemberCount, sizeof g_CheckMemberCount);
    add(g_CheckMembers, sizeof g_CheckMembers);
    add(g_CheckDeadLoads, sizeof g_CheckDeadLoads);
    add(g_FreeLoads, sizeof g_FreeLoads);
    // The handrail record without its two applied flags.
    add(&g_HandrailLoad, offsetof(SHandrailLoad, leftApplied));
    return bytes;
}

TEST(MainGirderExamples, ExampleProjectsCalculate) {
    for (const char* name : {"jetty-si.pzs", "deck-conventional.pzm"}) {
        SCOPED_TRACE(name);
        auto doc = std::make_unique<ProjectDocument>();
        ASSERT_EQ(testsupport::LoadProjectFile(*doc, std::string(HALVANE_SOURCE_DIR) + "/examples/" + name), LoadStatus::Ok);
        const std::vector<unsigned char> before = inputBytes();
        CalcMainGirder();
        EXPECT_EQ(inputBytes(), before);

        const double* values = reinterpret_cast<const double*>(&g_GirderResults);
        size_t bad = 0;
        for (size_t i = 0; i < sizeof g_GirderResults / sizeof(double); ++i)
            bad += std::isfinite(values[i]) ? 0 : 1;
        EXPECT_EQ(bad, 0u);
        // Something was calculated: the moment envelope of the first member.
        ASSERT_GT(g_CheckMemberCount[1], 0);
        EXPECT_GT(g_GirderResults.effect[0].envelope[0].total, 0.0);
        EXPECT_GT(g_GirderResults.effect[0].envelope[0].bendingStress, 0.0);

        // What halvane-results prints for check 1: both records, every value a number.
        halvane::results::JsonWriter out;
        out.beginObject();
        halvane::results::writeMainGirderRecords(out);
        out.endObject();
        const std::string& json = out.text();
        EXPECT_NE(json.find("\"g_GirderResults\":[{\"caseRecords\":"), std::string::npos);
        EXPECT_NE(json.find("\"g_GirderDeadLoads\":{"), std::string::npos);
        EXPECT_EQ(json.find("NaN"), std::string::npos);
        EXPECT_EQ(json.find("Inf"), std::string::npos);
    }
}

// Free loads of the main girder on the beam models of the live loads: the
// overhanging beam along the girders carries them (by hand on a small
// beam), and no free load of checks 0 to 3 comes to nothing where it stands
// on a beam, whatever the calculation conditions say.
class OverhangFreeLoadTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        std::memset(&g_GirderResults, 0, sizeof g_GirderResults);
        std::memset(g_CheckMemberCount, 0, sizeof g_CheckMemberCount);
        g_CheckMemberCount[1] = 1;
        g_CalcConditions.trialInterval = 0.1;
        // Overhang d = 2 m, then a span E = 8 m; one load on girder 0 of two.
        setGirders({0.0, 1.5});
        setSpans(2.0, 8.0, 0.0, 0.0);
        g_CalcConditions.overhangMethodAlong = 1;
    }

    static void pointLoad(int k, double along, double value) {
        SFreeLoads& f = g_FreeLoads[1];
        f.count = std::max(f.count, k + 1);
        f.type[k] = 0;
        f.startAcross[k] = 0.0;
        f.startAlong[k] = along;
        f.value1[k] = value;
    }

    // A uniform load over the girder spacing, [from, to] along.
    static void uniformLoad(int k, double from, double to, double value) {
        SFreeLoads& f = g_FreeLoads[1];
        f.count = std::max(f.count, k + 1);
        f.type[k] = 1;
        f.startAcross[k] = 0.0;
        f.endAcross[k] = 1.5;
        f.startAlong[k] = from;
        f.endAlong[k] = to;
        f.value1[k] = value;
    }

    static const SGirderFreeLoadResult& block(int effect) { return g_GirderResults.effect[effect].freeLoads[0]; }
};

TEST_F(OverhangFreeLoadTest, PointLoadsOnTheOverhangAndInTheSpan) {
    // P1 = 10 on the overhang, 1 m from the support; P2 = 10 at mid-span.
    // Moment in the span u from the support: 5 u (P2) - 10 (8 - u) / 8 (P1),
    // largest at u = 4: 20 - 5 = 15. At the support -P1 x 1 = -10.
    // Shear: -10 on the overhang past P1; in the span R1 - P1 = 6.25, then
    // 6.25 - 10 = -3.75.
    pointLoad(0, 1.0, 10.0);
    pointLoad(1, 6.0, 10.0);
    CalcMainGirderFreeLoads(1);
    EXPECT_EQ(block(0).segmentModel, 4);
    EXPECT_NEAR(block(0).effectTotal, 15.0, 1e-9);
    EXPECT_DOUBLE_EQ(block(0).section, 6.0);
    EXPECT_EQ(block(0).count2[0], 2);
    // The rows: each load with its own moment at the section.
    EXPECT_NEAR(block(0).pointAlong[0][2], -5.0, 1e-9);
    EXPECT_NEAR(block(0).pointAlong[1][2], 20.0, 1e-9);
    EXPECT_EQ(block(1).segmentModel, 4);
    EXPECT_NEAR(block(1).effectTotal, 10.0, 1e-9);
}

TEST_F(OverhangFreeLoadTest, OneLoadOnTheOverhangAlone) {
    // P = 10 at the free end: -20 at the support, -20 (8 - u) / 8 in the
    // span; shear -10 on the overhang, 10 x 2 / 8 = 2.5 in the span.
    pointLoad(0, 0.0, 10.0);
    CalcMainGirderFreeLoads(1);
    EXPECT_NEAR(block(0).effectTotal, 20.0, 1e-9);
    EXPECT_DOUBLE_EQ(block(0).section, 2.0);
    EXPECT_NEAR(block(1).effectTotal, 10.0, 1e-9);
    // The diagram drawn on the same beam: the support's moment among its points.
    double lowest = 0.0;
    for (double v : block(0).diagram[0])
        lowest = std::min(lowest, v);
    EXPECT_LT(lowest, -18.0);
    EXPECT_GT(lowest, -20.0 - 1e-9);
}

TEST_F(OverhangFreeLoadTest, UniformLoadOverTheWholeBeam) {
    // w over the overhang and the span: R1 = w (d + E)^2 / (2 E) = 6.25 w;
    // M(u) = R1 u - w (2 + u)^2 / 2, largest at u = 4.25, which lies between
    // the sections 0.1 m apart: at u = 4.2 and 4.3 alike 7.03 w. The shear
    // at the support, on the span's side: R1 - 2 w (the overhang's side
    // -2 w).
    uniformLoad(0, 0.0, 10.0, 4.0);
    CalcMainGirderFreeLoads(1);
    const double w = block(0).uniformAlong[0][2];   // the girder's share of the load per metre
    ASSERT_GT(w, 0.0);
    const double r1 = w * 10.0 * 10.0 / (2.0 * 8.0);
    const double atU42 = r1 * 4.2 - w * 6.2 * 6.2 / 2.0;
    EXPECT_EQ(block(0).segmentModel, 4);
    EXPECT_NEAR(block(0).effectTotal, atU42, 1e-9);
    EXPECT_NEAR(block(0).uniformAlong[0][3], r1, 1e-9);   // left reaction at the support
    EXPECT_NEAR(block(1).effectTotal, r1 - w * 2.0, 1e-9);
}

TEST_F(OverhangFreeLoadTest, LoadsOnTheLineEndsRelieveTheSpan) {
    // A 30 m span with overhangs of 1.49 and 0.6 m, and its mirror image:
    // P = 10 at mid-span gives 10 x 30 / 4 = 75, and 10 on the tip of the
    // 0.6 m overhang takes 10 x 0.6 x 15 / 30 = 3 off. The right tip lies at
    // 32.09, a hair beyond the line's length as its parts sum.
    const struct {
        const char* name;
        double left, right, tip;
    } rows[] = {{"right tip", 1.49, 0.6, 32.09}, {"left tip", 0.6, 1.49, 0.0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::memset(&g_GirderResults, 0, sizeof g_GirderResults);
        setSpans(row.left, 30.0, 0.0, row.right);
        pointLoad(0, row.left + 15.0, 10.0);
        pointLoad(1, row.tip, 10.0);
        CalcMainGirderFreeLoads(1);
        EXPECT_NEAR(block(0).effectTotal, 72.0, 1e-9);
    }
}

TEST_F(OverhangFreeLoadTest, LoadFromAHairBeforeTheFarSupportShearsTheSpanByStatics) {
    // One span of 15.5 m with overhangs of 1 and 2 m, the overhanging-beam
    // method: one beam, supports at 1 and 16.5. P = 10 on the left tip
    // governs both effects, so the rows and diagrams are drawn on the left
    // end's beam. A uniform load over the right overhang starting 1e-10
    // before the far support (within the tolerance: at it) leaves that beam
    // a sliver shorter than 1e-10 in floating point: it carries nothing,
    // where a point load of its intensity would shear the span's end by w
    // (and lift R1 by w 1e-10 / 15.5). By statics (moments about the far
    // support) the uniform load gives R1 = -W (c - 16.5) / 15.5, the shear
    // R1 all over the span and w (18.5 - x) on the right overhang, the
    // moment R1 (x - 1) in the span and -w (18.5 - x)^2 / 2 on the overhang.
    setSpans(1.0, 15.5, 0.0, 2.0);
    pointLoad(0, 0.0, 10.0);
    uniformLoad(1, 16.4999999999, 18.5, 4.0);
    CalcMainGirderFreeLoads(1);
    for (const int effect : {0, 1}) {
        SCOPED_TRACE(effect);
        const SGirderFreeLoadResult& b = block(effect);
        ASSERT_EQ(b.segmentModel, 4);
        ASSERT_EQ(b.count2[1], 1);
        const double s = b.uniformAlong[0][0];
        const double w = b.uniformAlong[0][2];
        ASSERT_GT(w, 0.0);
        const double W = w * (18.5 - s);
        const double c = (s + 18.5) / 2.0;
        const double r1 = -W * (c - 16.5) / 15.5;
        EXPECT_NEAR(b.uniformAlong[0][3], r1, 1e-12);
        int checked = 0;
        for (int k = 0; k < kDiagramPoints; ++k) {
            const double x = b.coords[1][k];
            // Not on the supports, where the shear jumps, nor off the beam
            // (the diagram's points by the load ends step a hair beyond the
            // tip); the load's own start, 1e-10 left of the far support, is
            // the span's side.
            if (std::fabs(x - 1.0) < 1e-6 || std::fabs(x - 16.5) < 1e-12 || x > 18.5)
                continue;
            SCOPED_TRACE(x);
            double want = 0.0;
            if (effect == 1)
                want = x < 1.0 ? 0.0 : x < 16.5 ? r1 : w * (18.5 - x);
            else if (x > 1.0)
                want = x < 16.5 ? r1 * (x - 1.0) : -w * (18.5 - x) * (18.5 - x) / 2.0;
            EXPECT_NEAR(b.diagram[1][k], want, 1e-9);
            ++checked;
        }
        EXPECT_GT(checked, 50);
    }
}

// Every arbitrary load alone, on the long bench deck with its live loads
// off, under every combination of the conditions that shape the beams and
// the sweeps: where it stands on a beam model of the check, its check gives
// it an effect.
TEST(FreeLoadsOnEveryBeam, NoLoadComesToNothingUnderAnySetting) {
    struct Check {
        int index;
        void (*calculate)();
        double (*effect)();
    };
    const Check checks[] = {
        {0, CalcFloorSystem,
         [] {
             return std::max(std::fabs(g_FloorResults[0].freeLoadBlocks[0].governingEffect),
                             std::fabs(g_FloorResults[1].freeLoadBlocks[0].governingEffect));
         }},
        {1, CalcMainGirder,
         [] {
             return std::max(g_GirderResults.effect[0].freeLoads[0].effectTotal,
                             g_GirderResults.effect[1].freeLoads[0].effectTotal);
         }},
        {2, CalcGirderSupport,
         [] {
             return std::max(g_GirderSupportResults.effect[0].freeLoads.maximum,
                             g_GirderSupportResults.effect[1].freeLoads.maximum);
         }},
        {3, CalcPileMaxReaction, [] { return std::fabs(g_PileReactionResults.freeLoads.total); }},
    };
    const auto doc = std::make_unique<ProjectDocument>();
    ASSERT_EQ(testsupport::LoadProjectFile(*doc, std::string(HALVANE_SOURCE_DIR) + "/bench/long-deck.pzs"), LoadStatus::Ok);
    for (SLiveLoadSetting& s : g_LiveLoadSettings)
        std::memset(s.enabled, 0, sizeof s.enabled);
    const SCalcConditions conditions = g_CalcConditions;
    SFreeLoads loads[kLiveLoadCheckCount];
    std::memcpy(loads, g_FreeLoads, sizeof loads);
    int tried = 0;
    for (int setting = 0; setting < 32; ++setting) {
        g_CalcConditions = conditions;
        g_CalcConditions.overhangMethodAlong = setting & 1;
        g_CalcConditions.overhangMethodAcross = (setting >> 1) & 1;
        g_CalcConditions.crawlerLoadMode = (setting >> 2) & 1;
        g_CalcConditions.trialPatternAlong = (setting >> 3) & 1;
        g_CalcConditions.trialPatternAcross = (setting >> 4) & 1;
        int models[4] = {};
        const int modelCount = GirderAlongModels(models);
        const double ll = g_ShapeData.overhangLeft, l = g_ShapeData.span, ln = g_ShapeData.adjacentSpan;
        for (const Check& check : checks) {
            const SFreeLoads& all = loads[check.index];
            for (int k = 0; k < all.count; ++k) {
                SCOPED_TRACE("setting " + std::to_string(setting) + ", check " + std::to_string(check.index) +
                             ", load " + std::to_string(k) + " of type " + std::to_string(all.type[k]));
                if (check.index == 1) {
                    // On the girder line: only the beams of the along search.
                    bool onBeam = false;
                    for (int i = 0; i < modelCount; ++i) {
                        const double from = models[i] == 1 ? ll : models[i] == 2 ? ll + l : 0.0;
                        const double to = models[i] == 0 ? ll : models[i] == 2 ? ll + l + ln : ll + l;
                        onBeam = onBeam || (all.startAlong[k] < to - 0.01 && all.endAlong[k] > from + 0.01) ||
                                 (all.type[k] == 0 && all.startAlong[k] >= from && all.startAlong[k] <= to);
                    }
                    if (!onBeam)
                        continue;
                }
                std::memcpy(g_FreeLoads, loads, sizeof loads);
                SFreeLoads& one = g_FreeLoads[check.index];
                one.count = 1;
                one.type[0] = all.type[k];
                one.startAcross[0] = all.startAcross[k];
                one.endAcross[0] = all.endAcross[k];
                one.startAlong[0] = all.startAlong[k];
                one.endAlong[0] = all.endAlong[k];
                one.value1[0] = all.value1[k];
                one.value2[0] = all.value2[k];
                one.value3[0] = all.value3[k];
                one.value4[0] = all.value4[k];
                one.value5[0] = all.value5[k];
                check.calculate();
                EXPECT_GT(check.effect(), 0.0);
                ++tried;
            }
        }
    }
    EXPECT_GT(tried, 32 * 4 * 3);
    ProjectDocument::ResetDesignData();
}

}  // namespace
