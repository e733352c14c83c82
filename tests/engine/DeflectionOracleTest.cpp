// The live-load deflections of checks 0 to 2 against beam statics worked out
// independently (tests/support/BeamOracle.h), by each check's own rule: a
// span by P L³ / 48 E I for one load at mid-span or M L² / 9.6 E I from the
// moment without impact; an arm (a cantilever, or the overhang of an
// overhanging beam with its section on the overhang) by the deflection of
// its free end under the loads on it, the span behind it unloaded (its loads
// would lift the end, and live loads need not stand there).
//
// HALVANE_DEFLECTION_PROJECTS sets the number of generated projects,
// HALVANE_DEFLECTION_SEED the first seed.

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ResultRecords.h"
#include "engine/CalcPrechecks.h"
#include "engine/CheckOutcome.h"
#include "engine/substructure/GirderSupport.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/FloorSystem.h"
#include "engine/superstructure/MainGirder.h"
#include "engine/superstructure/MainGirderStages.h"
#include "tests/engine/superstructure/FrameworkFixture.h"
#include "tests/input/KeptProjectLoad.h"
#include "tests/support/BeamOracle.h"
#include "tests/support/EnvNumber.h"
#include "tests/support/ProjectGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using beam_oracle::Load;
using beam_oracle::pointLoad;
using beam_oracle::spreadLoad;

bool closeTo(double got, double want, double relative = 1e-6) {
    return std::isfinite(got) && std::fabs(got - want) <= relative * std::max(std::fabs(want), 1e-9);
}

// ---------------------------------------------------------------------------
// The oracle against the handbook's values of each beam and load shape.

TEST(BeamOracle, GivesTheHandbookValues) {
    using namespace beam_oracle;
    const double L = 6.0, P = 12.0, w = 3.0;
    struct Case {
        const char* name;
        double got;
        double want;
    };
    const std::vector<Load> mid = {pointLoad(2.0, P)};
    const std::vector<Load> full = {spreadLoad(0.0, L, w, w)};
    const std::vector<Load> rising = {spreadLoad(0.0, L, 0.0, w)};
    const std::vector<Load> partial = {spreadLoad(1.0, 3.0, w, w)};
    const double a = 2.0, e = 5.0;
    const Case cases[] = {
        // Simple span: point load at a, b = L - a: M = P a b / L, δ(a) = P a² b² / 3 L.
        {"simple, point, moment", simpleMoment(mid, L, 2.0), P * 2.0 * 4.0 / L},
        {"simple, point, shear", simpleShear(mid, L, 1.0), P * 4.0 / L},
        {"simple, point, deflection", simpleDeflection(mid, L, 2.0), P * 4.0 * 16.0 / (3.0 * L)},
        // Uniform: w L² / 8 and 5 w L⁴ / 384 at mid-span, the 9.6 of the rule.
        {"simple, uniform, moment", simpleMoment(full, L, 3.0), w * L * L / 8.0},
        {"simple, uniform, deflection", simpleDeflection(full, L, 3.0), 5.0 * w * std::pow(L, 4) / 384.0},
        {"simple, uniform, 9.6", simpleDeflection(full, L, 3.0), simpleMoment(full, L, 3.0) * L * L / 9.6},
        // Rising triangle (0 to w): R_A = w L / 6, M_max = w L² / 9√3 at L/√3.
        {"simple, varying, shear", simpleShear(rising, L, 0.0), w * L / 6.0},
        {"simple, varying, moment", simpleMoment(rising, L, L / std::sqrt(3.0)), w * L * L / (9.0 * std::sqrt(3.0))},
        // Partial uniform w on [1, 3]: R_A = w 2 (6 - 2) / 6; M(2) = R_A 2 - w / 2.
        {"simple, partial, moment", simpleMoment(partial, L, 2.0), w * 8.0 / 6.0 * 2.0 - w / 2.0},
        // Cantilever l = L: P l³ / 3, w l⁴ / 8, w l⁴ / 30 for the triangle
        // rising to the fixed end, 11 w l⁴ / 120 for the one falling to it.
        {"cantilever, point at the tip", cantileverTipDeflection({pointLoad(0.0, P)}, L), P * std::pow(L, 3) / 3.0},
        {"cantilever, uniform", cantileverTipDeflection(full, L), w * std::pow(L, 4) / 8.0},
        {"cantilever, rising", cantileverTipDeflection(rising, L), w * std::pow(L, 4) / 30.0},
        {"cantilever, falling", cantileverTipDeflection({spreadLoad(0.0, L, w, 0.0)}, L),
         11.0 * w * std::pow(L, 4) / 120.0},
        {"cantilever, moment", cantileverMoment(full, L), -w * L * L / 2.0},
        {"cantilever, shear", cantileverShear(full, 2.0), -w * 2.0},
        // Overhanging beam, P at the tip: P a² (a + e) / 3; w over the
        // overhang: w a³ (3 a + 4 e) / 24; P mid-span lifts the tip by P e² a / 16.
        {"overhang, point at the tip", overhangTipDeflection({pointLoad(0.0, P)}, a, e), P * a * a * (a + e) / 3.0},
        {"overhang, uniform on it", overhangTipDeflection({spreadLoad(0.0, a, w, w)}, a, e),
         w * std::pow(a, 3) * (3.0 * a + 4.0 * e) / 24.0},
        {"overhang, load mid-span", overhangTipDeflection({pointLoad(a + e / 2.0, P)}, a, e), -P * e * e * a / 16.0},
        {"overhang, support moment", overhangMoment({pointLoad(0.0, P)}, a, e, a), -P * a},
        {"overhang, span shear", overhangShear({pointLoad(0.0, P)}, a, e, a + 1.0), P * a / e},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(closeTo(c.got, c.want, 1e-12)) << c.name << ": " << c.got << " against " << c.want;
}

// ---------------------------------------------------------------------------
// The faults, each a row: the value by hand from the oracle.

class DeflectionItemsTest : public FrameworkTest {
protected:
    static constexpr double kE = 2.0e5;
    static constexpr double kI = 2.0e8;
    static constexpr double kEI = kE * kI;   // N mm²; EI δ in kN m³ times 1e12 gives mm

    void SetUp() override {
        FrameworkTest::SetUp();
        std::memset(&g_FloorResults, 0, sizeof g_FloorResults);
        std::memset(&g_GirderResults, 0, sizeof g_GirderResults);
        std::memset(&g_GirderSupportResults, 0, sizeof g_GirderSupportResults);
        std::memset(g_CheckMemberCount, 0, sizeof g_CheckMemberCount);
        std::memset(g_CheckMembers, 0, sizeof g_CheckMembers);
        std::memset(g_CheckDeadLoads, 0, sizeof g_CheckDeadLoads);
        g_GirderReactions = {};
        g_HandrailLoad = {};
        g_CalcConditions.trialInterval = 0.1;
        g_CalcConditions.youngModulus = kE;
        g_CalcConditions.considerAdjacentSpan = 1;
        g_CalcConditions.floorDeckSteel = 1;
        g_CalcConditions.computeGirderReactions = 1;
        for (int check = 0; check < 3; ++check) {
            g_CheckMemberCount[check] = 1;
            SMemberSection& s = g_CheckMembers[check][0];
            s.sectionModulus = 1.0e6;
            s.webArea = 5.0e3;
            s.secondMoment = kI;
            s.shareOrCount = 1.0;
            s.B = 300.0;
        }
        setGirders({0.0, 1.5});
        setSpans(0.0, 10.0, 0.0, 0.0);
    }

    static void freePoint(int check, double across, double along, double value, double impact) {
        SFreeLoads& f = g_FreeLoads[check];
        const int k = f.count++;
        f.type[k] = 0;
        f.startAcross[k] = across;
        f.startAlong[k] = along;
        f.value1[k] = value;
        f.impact = impact;
    }

    static double deflection(int check) {
        switch (check) {
        case 0: return g_FloorResults[0].memberEnvelope[0].deflection;
        case 1: return g_GirderResults.effect[0].envelope[0].deflection;
        default: return g_GirderSupportResults.effect[0].members[0].deflection;
        }
    }

    static int fromFreeLoads(int check) {
        switch (check) {
        case 0: return g_FloorResults[0].deflectionFromFreeLoads[0];
        case 1: return g_GirderResults.effect[0].deflectionFromFreeLoads[0];
        default: return g_GirderSupportResults.effect[0].deflectionFromFreeLoads[0];
        }
    }

    static void calculate(int check) {
        switch (check) {
        case 0: CalcFloorSystem(); break;
        case 1: CalcMainGirder(); break;
        default: CalcGirderSupport(); break;
        }
    }
};

TEST_F(DeflectionItemsTest, EachDeflectionByItsBeamAndLoadsWithoutImpact) {
    using namespace beam_oracle;
    struct Item {
        const char* name;
        int check;
        std::function<void()> setUp;
        double eiDelta;     // EI δ in kN m³
        double span;        // the length it is judged over
        int fromFree;
    };
    // Girders 0, 2, 4, 6 on piles at 0 and 4: a 2 m arm; 500 entered on the
    // tip girder, a third of it on the member.
    const auto supportArm = [](int method) {
        return [method] {
            setGirders({0.0, 2.0, 4.0, 6.0});
            setPiles({0.0, 4.0});
            g_CalcConditions.overhangMethodAcross = method;
            g_CalcConditions.computeGirderReactions = 0;
            g_GirderReactions.reactionForMoment[3] = 500.0;
            g_CheckMembers[kCheckGirderSupport][0].shareOrCount = 3.0;
        };
    };
    const std::vector<Load> tip = {pointLoad(0.0, 500.0 / 3.0)};
    // A girder line with a 3 m overhang before an 8 m span, 10 at the tip.
    const auto girderArm = [](int method) {
        return [method] {
            setSpans(3.0, 8.0, 0.0, 0.0);
            g_CalcConditions.overhangMethodAlong = method;
            freePoint(kCheckMainGirder, 0.0, 0.0, 10.0, 0.0);
        };
    };
    const std::vector<Load> girderTip = {pointLoad(0.0, 10.0)};
    // One T-load (A) wheel of 50 at mid-span of 10 m, impact 0.3: M 125, total 162.5.
    const auto oneWheel = [] {
        g_TLoads[1].loadData[0] = 100.0;
        g_TLoads[1].loadData[3] = 1.75;
        g_TLoads[1].loadData[4] = 1.0;
        g_TLoads[1].increaseFactor[1][kLoadingParallel] = 1.0;
        g_CalcConditions.tLoadVehicles = 1;
        g_LiveLoadSettings[1].enabled[kLoadingParallel][1] = 1;
        g_LiveLoadSettings[1].impact[kLoadingParallel][1] = 0.3;
    };
    const Item items[] = {
        // Item 1: an arm of the girder support in both models.
        {"girder support, cantilever arm", kCheckGirderSupport, supportArm(0), cantileverTipDeflection(tip, 2.0), 2.0,
         0},
        {"girder support, overhanging beam's arm", kCheckGirderSupport, supportArm(1),
         overhangTipDeflection(tip, 2.0, 4.0), 2.0, 0},
        {"main girder, cantilever arm", kCheckMainGirder, girderArm(0), cantileverTipDeflection(girderTip, 3.0), 3.0,
         1},
        {"main girder, overhanging beam's arm", kCheckMainGirder, girderArm(1),
         overhangTipDeflection(girderTip, 3.0, 8.0), 3.0, 1},
        // Item 2: the wheel governs the moment, a uniform arbitrary load of
        // 10 per metre on the girder (M 125 without impact) the deflection.
        {"main girder, single wheel beside a uniform load", kCheckMainGirder,
         [oneWheel] {
             oneWheel();
             SFreeLoads& f = g_FreeLoads[1];
             f.count = 1;
             f.type[0] = 1;
             f.startAcross[0] = 0.0;
             f.endAcross[0] = 1.5;
             f.startAlong[0] = 0.0;
             f.endAlong[0] = 10.0;
             f.value1[0] = 10.0 / 0.75;   // girder 0 takes 0.75 of the 1.5 m
         },
         simpleMoment({spreadLoad(0.0, 10.0, 10.0, 10.0)}, 10.0, 5.0) * 100.0 / 9.6, 10.0, 1},
        // Item 3: one arbitrary point load of 100 with impact 0.3.
        {"main girder, arbitrary point load at mid-span", kCheckMainGirder,
         [] { freePoint(kCheckMainGirder, 0.0, 5.0, 100.0, 0.3); }, 100.0 * 1000.0 / 48.0, 10.0, 1},
        {"floor system, arbitrary point load at mid-span", kCheckFloorSystem,
         [] { freePoint(kCheckFloorSystem, 0.75, 0.0, 100.0, 0.3); }, 100.0 * std::pow(1.5, 3) / 48.0, 1.5, 1},
        {"girder support, arbitrary point load", kCheckGirderSupport,
         [] {
             setGirders({0.0, 2.0, 4.0});
             setPiles({0.0, 4.0});
             freePoint(kCheckGirderSupport, 2.0, 0.0, 100.0, 0.3);
         },
         simpleMoment({pointLoad(2.0, 100.0)}, 4.0, 2.0) * 16.0 / 9.6, 4.0, 1},
    };
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        SetUp();
        item.setUp();
        calculate(item.check);
        const double want = item.eiDelta * 1e12 / kEI;
        EXPECT_TRUE(closeTo(deflection(item.check), want)) << deflection(item.check) << " mm against " << want;
        EXPECT_NEAR(GetDeflectionSpan(item.check), item.span * 1000.0, 1e-9);   // mm
        EXPECT_EQ(fromFreeLoads(item.check), item.fromFree);
    }
}

// Item 2 between live kinds: a kind with the larger moment without impact
// and the smaller total deflects the girder more than the single wheel that
// governs the moment.
TEST_F(DeflectionItemsTest, TheSingleWheelYieldsToALargerMomentOfAnyKind) {
    SGirderEffectBlock& b = g_GirderResults.effect[0];
    g_TLoads[1].increaseFactor[1][0] = 1.0;
    b.caseMax[0][1][0] = {125.0, 37.5, 162.5};
    SGirderCaseRecord& wheel = b.caseRecords[0][1][0];
    wheel.segmentModel = 1;
    wheel.alongCount[0] = 1;
    wheel.along[0][0] = 5.0;
    wheel.along[0][1] = 50.0;
    b.caseMax[0][3][0] = {150.0, 0.0, 150.0};
    b.caseRecords[0][3][0].segmentModel = 1;
    for (const double crawler : {150.0, 90.0}) {
        SCOPED_TRACE(crawler);
        b.caseMax[0][3][0] = {crawler, 0.0, crawler};
        CalcGirderEnvelope(0, 0);
        const double byPoint = 50.0 * 1000.0 / 48.0;
        const double byMoment = crawler * 100.0 / 9.6;
        EXPECT_DOUBLE_EQ(b.envelope[0].total, 162.5);
        EXPECT_TRUE(closeTo(b.envelope[0].deflection, std::max(byPoint, byMoment) * 1e12 / kEI));
        EXPECT_EQ(b.deflectionByPointLoad[0], byPoint >= byMoment ? 1 : 0);
    }
}

// ---------------------------------------------------------------------------
// Generated projects with one or two arbitrary loads and no live load, in
// both unit systems: each deflection of checks 0 to 2 is the oracle's by the
// check's rule, from the loads the check reports where it found its largest
// moment, and that moment is the oracle's too.

class GeneratedDeflectionTest : public ::testing::Test {
protected:
    void SetUp() override { m_document = std::make_unique<ProjectDocument>(); }

    bool load(bool si) { return m_examples[si ? 0 : 1].load(*m_document) == LoadStatus::Ok; }

    std::unique_ptr<ProjectDocument> m_document;
    KeptProjectLoad m_examples[2] = {
        KeptProjectLoad(std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs"),
        KeptProjectLoad(std::string(HALVANE_SOURCE_DIR) + "/examples/deck-conventional.pzm")};
};

// EI δ (force m³) by the rule of a span: a point load P at a that alone
// bends it (single), at mid-span, by the point formula, else the moment's
// estimate.
double spanDeflectionRule(bool single, double P, double a, double moment, double L) {
    if (single && std::fabs(L - 2.0 * a) < 1e-10)
        return P * L * L * L / 48.0;
    return std::fabs(moment) * L * L / 9.6;
}

// The deflection record's unit: mm (SI) or cm, from EI δ in force m³.
double recordedDeflection(double eiDelta, int check, int member) {
    const double EI = g_CalcConditions.youngModulus * g_CheckMembers[check][member].secondMoment;
    return eiDelta * 1e12 / EI * (g_DataUnitSystem == 1 ? 1.0 : 10.0);
}

// How far a recorded deflection goes towards the check's allowable one over
// span (m): beams judged against different lengths compare by it.
double shareOfAllowable(double deflection, int check, double span) {
    const double toMm = g_DataUnitSystem == 1 ? 1.0 : 10.0;
    double allowed = span * 1000.0 / g_CalcConditions.deflectionDivisor[check];
    allowed = std::min(allowed, g_CalcConditions.deflectionLimitMm[check]);
    return deflection * toMm / allowed;
}

// Ten significant digits: a small deflection shows where it differs.
std::string shown(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", x);
    return text;
}

// The loads' total force. A value worked out from them carries roundoff of
// a part in 10^16 of it times their lengths (a heavy load on a support
// leaves that much of a moment, a live part taken as a total less its dead
// part as much of a load): a difference below a part in 10^9 of it is
// nothing either way, however slender the section that turns it into a
// deflection.
double totalForce(const std::vector<Load>& loads) {
    double sum = 0.0;
    for (const Load& l : loads)
        sum += l.point() ? std::fabs(l.q1) : 0.5 * (std::fabs(l.q1) + std::fabs(l.q2)) * (l.b - l.a);
    return sum;
}
constexpr double kRoundoff = 1e-9;

struct OracleVerdict {
    int compared = 0;
    int arms = 0;
    std::string why;
    // To 1e-6 relative, or within `noise` (the roundoff of the loads the
    // value comes from); values below a millionth (of a mm, a kN m) are
    // nothing either way.
    void check(const char* what, double got, double want, int member, double noise = 0.0) {
        ++compared;
        if (!closeTo(got, want) && !(std::fabs(got - want) < 1e-9 && std::fabs(want) < 1e-6)
            && !(std::fabs(got - want) <= noise))
            why += std::string(what) + " of member " + std::to_string(member + 1) + ": " + shown(got) + " against " +
                   shown(want) + "; ";
    }
};

void oracleFloorSystem(OracleVerdict& v) {
    // Deck plates are not checked for deflection.
    if (g_CalcConditions.floorDeckSteel == 0)
        return;
    const double impact = 1.0 + g_FreeLoads[kCheckFloorSystem].impact;
    for (int m = 0; m < std::clamp(g_CheckMemberCount[0], 0, kMaxCheckMembers); ++m) {
        const SFloorFreeLoadBlock& b = g_FloorResults[0].freeLoadBlocks[m];
        if (!(b.governingEffect > 1e-9))
            continue;
        const int s = b.spacingIndex;
        const double L = g_ShapeData.girderPos[s + 1] - g_ShapeData.girderPos[s];
        std::vector<Load> loads;
        for (int i = 0; i < b.pointCount; ++i)
            loads.push_back(pointLoad(b.pointRows[i][0], b.pointRows[i][1]));
        for (int i = 0; i < b.uniformCount; ++i)
            loads.push_back(
                spreadLoad(b.uniformRows[i][0], b.uniformRows[i][1], b.uniformRows[i][5], b.uniformRows[i][5]));
        for (int i = 0; i < b.varyingAcrossCount; ++i)
            loads.push_back(spreadLoad(b.varyingAcrossRows[i][0], b.varyingAcrossRows[i][1], b.varyingAcrossRows[i][6],
                                       b.varyingAcrossRows[i][7]));
        for (int i = 0; i < b.varyingAlongCount; ++i)
            loads.push_back(spreadLoad(b.varyingAlongRows[i][0], b.varyingAlongRows[i][1], b.varyingAlongRows[i][6],
                                       b.varyingAlongRows[i][6]));
        const double M = beam_oracle::simpleMoment(loads, L, b.sectionX);
        const double force = kRoundoff * totalForce(loads);
        v.check("floor moment", b.governingEffect, std::fabs(M), m, force * L);
        const bool single = b.pointCount == 1 && std::fabs(b.governingEffect - b.partSum[0]) < 1e-10;
        v.check("floor deflection", g_FloorResults[0].memberEnvelope[m].deflection,
                recordedDeflection(
                    spanDeflectionRule(single, b.pointRows[0][1] / impact, b.pointRows[0][0], M / impact, L),
                    kCheckFloorSystem, m),
                m, recordedDeflection(force * L * L * L, kCheckFloorSystem, m));
    }
}

// The pieces of the main girder's arbitrary loads on their segment model.
std::vector<Load> girderFreeLoadPieces(const SGirderFreeLoadResult& b) {
    std::vector<Load> loads;
    for (int i = 0; i < b.count2[0]; ++i)
        loads.push_back(pointLoad(b.pointAlong[i][0], b.pointAlong[i][1]));
    for (int i = 0; i < b.count2[1]; ++i)
        loads.push_back(
            spreadLoad(b.uniformAlong[i][0], b.uniformAlong[i][1], b.uniformAlong[i][2], b.uniformAlong[i][2]));
    for (int i = 0; i < b.count2[2]; ++i)
        loads.push_back(spreadLoad(b.varyingAcrossAlong[i][0], b.varyingAcrossAlong[i][1], b.varyingAcrossAlong[i][2],
                                   b.varyingAcrossAlong[i][2]));
    for (int i = 0; i < b.count2[3]; ++i)
        loads.push_back(spreadLoad(b.varyingAlongAlong[i][0], b.varyingAlongAlong[i][1], b.varyingAlongAlong[i][2],
                                   b.varyingAlongAlong[i][3]));
    return loads;
}

void oracleMainGirder(OracleVerdict& v) {
    using namespace beam_oracle;
    const double impact = 1.0 + g_FreeLoads[kCheckMainGirder].impact;
    const SShapeData& s = g_ShapeData;
    for (int m = 0; m < std::clamp(g_CheckMemberCount[1], 0, kMaxCheckMembers); ++m) {
        const SGirderFreeLoadResult& b = g_GirderResults.effect[0].freeLoads[m];
        if (!(b.effectTotal > 1e-9))
            continue;
        std::vector<Load> loads = girderFreeLoadPieces(b);
        for (Load& l : loads) {
            l.q1 /= impact;
            l.q2 /= impact;
        }
        // The models: 0 and 3 cantilevers of Ll and Lr; 1 and 2 the spans L
        // and Ln; 4 and 5 an overhang (Ll, Lr) before its span, all from the
        // free end.
        const bool right = b.segmentModel == 3 || b.segmentModel == 5;
        const double arm = right ? s.overhangRight : s.overhangLeft;
        const double lastSpan = s.adjacentSpan > 1e-10 ? s.adjacentSpan : s.span;
        double M = 0.0, eiDelta = 0.0;
        double length = 0.0;   // the one the deflection is judged against
        bool onArm = false;
        switch (b.segmentModel) {
        case 0:
        case 3:
            M = cantileverMoment(loads, b.section);
            eiDelta = cantileverTipDeflection(within(loads, 0.0, arm), arm);
            length = arm;
            onArm = true;
            break;
        case 1:
        case 2: {
            const double L = b.segmentModel == 1 ? s.span : s.adjacentSpan;
            M = simpleMoment(loads, L, b.section);
            const bool single = b.count2[0] == 1 && std::fabs(b.effectTotal - b.effectSum[0]) < 1e-10;
            eiDelta = spanDeflectionRule(single, b.pointAlong[0][1] / impact, b.pointAlong[0][0], M, L);
            length = L;
            break;
        }
        default: {
            const double L = right ? lastSpan : s.span;
            M = overhangMoment(loads, arm, L, b.section);
            if (b.section <= arm + 1e-10) {
                eiDelta = overhangTipDeflection(within(loads, 0.0, arm), arm, L);
                length = arm;
                onArm = true;
            } else {
                eiDelta = spanDeflectionRule(false, 0.0, 0.0, M, L);
                length = L;
            }
            break;
        }
        }
        v.arms += onArm ? 1 : 0;
        const double reach = s.overhangLeft + s.span + s.adjacentSpan + s.overhangRight;
        const double force = kRoundoff * totalForce(loads);
        v.check("girder moment", b.effectTotal / impact, std::fabs(M), m, force * reach);
        // The deflection is judged on the beam where it comes nearest its
        // allowable one, which need not be the beam of the largest moment:
        // there it is the oracle's; on another beam it goes at least as far
        // towards its allowable one as the oracle's on this beam.
        const SGirderEffectBlock& bending = g_GirderResults.effect[0];
        const double got = bending.envelope[m].deflection;
        const double want = recordedDeflection(eiDelta, kCheckMainGirder, m);
        const double noise = recordedDeflection(force * reach * reach * reach, kCheckMainGirder, m);
        if (std::fabs(bending.deflectionSpan[m] - length) < 1e-10 && (bending.deflectionOnArm[m] != 0) == onArm) {
            v.check("girder deflection", got, want, m, noise);
        } else {
            const auto share = [](double deflection, double span) {
                return shareOfAllowable(deflection, kCheckMainGirder, span);
            };
            v.check("girder deflection on another beam", std::max(share(got, bending.deflectionSpan[m]),
                                                                  share(want, length)),
                    share(got, bending.deflectionSpan[m]), m, share(noise, length));
        }
    }
}

// The girder support: the girders' loads on the pile line, the largest
// moment over every model at sections 5 mm apart from each model's start
// (the check's sections), and the deflection of the part it lies on: the
// arm where the moment at its support reaches that largest one, else the
// span, bent by the live loads' own largest moment on it.
void oracleGirderSupport(OracleVerdict& v) {
    using namespace beam_oracle;
    const SGirderSupportEffectResults& block = g_GirderSupportResults.effect[0];
    const bool entered = g_CalcConditions.computeGirderReactions == 0;
    const int girders = ShapeGirderCount();
    const int piles = ShapePileCount();
    if (piles < 2)
        return;
    std::vector<double> total(static_cast<std::size_t>(girders)), live(total.size());
    const double impact = 1.0 + g_FreeLoads[kCheckGirderSupport].impact;
    for (int g = 0; g < girders; ++g) {
        if (entered) {
            total[g] = live[g] = g_GirderReactions.reactionForMoment[g];
        } else {
            total[g] = block.freeLoads.girderTotals[g][5];
            live[g] = (total[g] - block.freeLoads.girderTotals[g][0]) / impact;
        }
    }
    const double maximum = entered ? block.cases[0][0].caseMax : std::fabs(block.freeLoads.maximum);
    if (!(maximum > 1e-9))
        return;
    // The line from the first pile when that lies left of the first girder.
    const double origin = std::min(g_ShapeData.pilePos[0], 0.0);
    const double first = g_ShapeData.pilePos[0], last = g_ShapeData.pilePos[piles - 1];
    const double leftArm = first - origin;
    const double rightArm = std::max(g_ShapeData.girderPos[girders - 1] - last, 0.0);
    const bool cantilevers = g_CalcConditions.overhangMethodAcross == 0;
    struct Part {
        double moment = 0.0;
        double eiDelta = 0.0;
        double length = 0.0;
        bool arm = false;
        double liveMoment = 0.0;   // a span's: the live loads' own largest on it
    } best;
    const auto consider = [&](double moment, double eiDelta, double length, bool arm, double liveMoment) {
        if (std::fabs(moment) > std::fabs(best.moment) * (1.0 + 1e-9) + 1e-12)
            best = {moment, eiDelta, length, arm, liveMoment};
    };
    // The largest |M| of point loads over [from, to] of a beam: at a load
    // or at either end.
    const auto largestOver = [](double from, double to, const std::vector<Load>& loads,
                                const std::function<double(double)>& moment) {
        double largest = std::max(std::fabs(moment(from)), std::fabs(moment(to)));
        for (const Load& l : loads)
            if (l.a >= from && l.a <= to)
                largest = std::max(largest, std::fabs(moment(l.a)));
        return largest;
    };
    // The largest |M| at the check's sections of a model of this length:
    // 5 mm apart from the model's left end (the far end of a right arm's
    // model, whose places run from its free end), and at every load on it
    // and its supports, where a point load's largest moment stands.
    const auto walked = [](double length, bool mirrored, const std::vector<Load>& loads, double support,
                           const std::function<double(double)>& moment) {
        double largest = 0.0;
        double x = 0.0;
        for (int i = 0; x <= length + 1e-10 && i < 4000000; ++i, x += 0.005)
            largest = std::max(largest, std::fabs(moment(mirrored ? length - x : x)));
        for (const Load& l : loads)
            if (l.a >= 0.0 && l.a <= length)
                largest = std::max(largest, std::fabs(moment(l.a)));
        for (const double at : {0.0, support, length})
            largest = std::max(largest, std::fabs(moment(at)));
        return largest;
    };
    const auto loadsOn = [&](double from, double to, bool mirrored, const std::vector<double>& values) {
        std::vector<Load> out;
        for (int g = 0; g < girders; ++g) {
            const double p = g_ShapeData.girderPos[g];
            if (p < from - 1e-10 || p > to + 1e-10)
                continue;
            out.push_back(pointLoad(mirrored ? to - p : p - from, values[static_cast<std::size_t>(g)]));
        }
        return out;
    };
    // An arm (free end first) with the span behind it (0: a cantilever):
    // its support's moment and its spans' moments at every load.
    const auto end = [&](double armLength, double from, double to, bool mirrored, double back) {
        if (!(armLength > 1e-10))
            return;
        const std::vector<Load> all = loadsOn(from, to, mirrored, total);
        const std::vector<Load> liveOnArm = within(loadsOn(from, to, mirrored, live), 0.0, armLength);
        const double EIarm = back > 0.0 ? overhangTipDeflection(liveOnArm, armLength, back)
                                        : cantileverTipDeflection(liveOnArm, armLength);
        const double support =
            back > 0.0 ? overhangMoment(all, armLength, back, armLength) : cantileverMoment(all, armLength);
        const double largest = walked(armLength + back, mirrored, all, armLength, [&](double x) {
            return back > 0.0 ? overhangMoment(all, armLength, back, x) : cantileverMoment(all, x);
        });
        const bool onArm = std::fabs(support) >= largest * (1.0 - 1e-9) - 1e-10;
        const std::vector<Load> liveAll = loadsOn(from, to, mirrored, live);
        const double liveSpan = back > 0.0 ? largestOver(armLength, armLength + back, liveAll, [&](double x) {
            return overhangMoment(liveAll, armLength, back, x);
        })
                                           : 0.0;
        consider(largest, onArm ? EIarm : 0.0, onArm ? armLength : back, onArm, liveSpan);
        ++v.arms;
    };
    const int spans = piles - 1;
    const bool leftWithSpan = !cantilevers && leftArm > 1e-10;
    const bool rightWithSpan = !cantilevers && rightArm > 1e-10;
    end(leftArm, origin, leftWithSpan ? g_ShapeData.pilePos[1] : first, false,
        leftWithSpan ? g_ShapeData.pilePos[1] - first : 0.0);
    end(rightArm, rightWithSpan ? g_ShapeData.pilePos[piles - 2] : last, last + rightArm, true,
        rightWithSpan ? last - g_ShapeData.pilePos[piles - 2] : 0.0);
    for (int j = 0; j < spans; ++j) {
        if ((j == 0 && leftWithSpan) || (j == spans - 1 && rightWithSpan))
            continue;
        const double a = g_ShapeData.pilePos[j], b = g_ShapeData.pilePos[j + 1];
        const std::vector<Load> all = loadsOn(a, b, false, total);
        const std::vector<Load> liveAll = loadsOn(a, b, false, live);
        consider(walked(b - a, false, all, 0.0, [&](double x) { return simpleMoment(all, b - a, x); }), 0.0, b - a,
                 false, largestOver(0.0, b - a, liveAll, [&](double x) { return simpleMoment(liveAll, b - a, x); }));
    }
    std::vector<Load> everyGirder;
    for (int g = 0; g < girders; ++g)
        everyGirder.push_back(pointLoad(g_ShapeData.girderPos[g], std::fabs(total[g]) + std::fabs(live[g])));
    const double force = kRoundoff * totalForce(everyGirder);
    const double reach = std::max(last + rightArm, g_ShapeData.girderPos[girders - 1]) - origin;
    v.check("support moment", maximum, std::fabs(best.moment), 0, force * reach);
    // A span is bent by the live loads' own largest moment on it (entered
    // reactions are wholly live: the largest moment itself).
    const double spanLiveMoment = entered ? std::fabs(best.moment) : best.liveMoment;
    // The deflection is judged on the beam where it comes nearest its
    // allowable one: on the beam of the largest moment it is the oracle's;
    // on another it goes at least as far towards its allowable one.
    const double toSpan = g_DataUnitSystem == 1 ? 1000.0 : 100.0;
    const double judgedSpan = GetDeflectionSpan(kCheckGirderSupport) / toSpan;
    const bool there =
        std::fabs(judgedSpan - best.length) < 1e-9 && GetDeflectionOnArm(kCheckGirderSupport) == best.arm;
    for (int m = 0; m < std::clamp(g_CheckMemberCount[2], 0, kMaxCheckMembers); ++m) {
        const double share = GirderSupportMemberShare(m);
        const double eiDelta =
            best.arm ? share * best.eiDelta
                     : share * spanLiveMoment * best.length * best.length / 9.6;
        const double got = block.members[m].deflection;
        const double want = recordedDeflection(eiDelta, kCheckGirderSupport, m);
        const double noise = recordedDeflection(share * force * reach * reach * reach, kCheckGirderSupport, m);
        if (there) {
            v.check("support deflection", got, want, m, noise);
        } else {
            const double gotShare = shareOfAllowable(got, kCheckGirderSupport, judgedSpan);
            v.check("support deflection on another beam",
                    std::max(gotShare, shareOfAllowable(want, kCheckGirderSupport, best.length)), gotShare, m,
                    shareOfAllowable(noise, kCheckGirderSupport, best.length));
        }
    }
    if (there)
        v.check("support deflection span", judgedSpan * toSpan, best.length * toSpan, 0);
}

TEST_F(GeneratedDeflectionTest, EveryDeflectionIsTheOraclesByItsChecksRule) {
    const int projects = static_cast<int>(testsupport::EnvNumber("HALVANE_DEFLECTION_PROJECTS", 200));
    const auto firstSeed = static_cast<std::uint64_t>(testsupport::EnvNumber("HALVANE_DEFLECTION_SEED", 1));
    testsupport::GeneratorSettings settings;
    settings.liveLoadShare = 0.0;
    settings.finestInterval = 0.02;
    settings.coarsestInterval = 0.1;
    settings.lengthsOnTrialGrid = true;
    settings.longestSpan = 12.0;
    int compared = 0, arms = 0, twoLoads = 0;
    for (std::uint64_t seed = firstSeed; seed < firstSeed + static_cast<std::uint64_t>(projects); ++seed) {
        const bool si = seed % 2 == 0;
        ASSERT_TRUE(load(si));
        testsupport::ProjectGenerator generator(seed, settings);
        ASSERT_TRUE(generator.draw()) << "seed " << seed << ": " << testsupport::ScreenRefusal();
        // One or two of the drawn arbitrary loads, no live load.
        const int kept = (seed / 2) % 2 == 0 ? 1 : 2;
        for (int check = 0; check < 3; ++check) {
            for (int d = 0; d < kLoadingDirectionCount; ++d)
                for (int k = 0; k < kLiveLoadKindCount; ++k)
                    g_LiveLoadSettings[check].enabled[d][k] = 0;
            g_FreeLoads[check].count = std::min(g_FreeLoads[check].count, kept);
        }
        twoLoads += g_FreeLoads[1].count == 2 ? 1 : 0;
        OracleVerdict v;
        for (int check = 0; check < 3; ++check) {
            if (calculateCheck(check).refused())
                continue;
            switch (check) {
            case 0: oracleFloorSystem(v); break;
            case 1: oracleMainGirder(v); break;
            default: oracleGirderSupport(v); break;
            }
        }
        compared += v.compared;
        arms += v.arms;
        EXPECT_TRUE(v.why.empty()) << "seed " << seed << (si ? " (SI)" : " (conventional)") << ": " << v.why;
    }
    EXPECT_GT(compared, projects * 3);
    EXPECT_GT(arms, projects / 4);
    EXPECT_GT(twoLoads, projects / 8);
}

} // namespace
