// The main girder's live loads on the beams of the girder line, by hand:
// every section a beam's rule names (a cantilever's root, an overhang's
// support) is read for every load kind; a uniform live load is laid only
// where it adds to the effect sought; a span with an overhang at each end is
// one beam under the overhanging-beam method.

#include "engine/superstructure/MainGirder.h"

#include "data/DesignRecords.h"
#include "data/ResultRecords.h"
#include "tests/engine/superstructure/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

namespace {

class MainGirderLiveBeamsTest : public FrameworkTest {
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
        g_CheckMemberCount[1] = 1;
        g_CheckMembers[1][0].sectionModulus = 1.0e6;
        g_CheckMembers[1][0].webArea = 5.0e3;
        g_CheckMembers[1][0].secondMoment = 2.0e8;
    }

    // L-load A on girders 0 and 2: the deck's one strip puts p1 and p2 on
    // girder 0 as they stand (its share is the whole strip's half of 2 m).
    static void lLoadA(double p1, double p2, double loadingLength) {
        setGirders({0.0, 2.0});
        SLLoad& l = g_LLoads[1];
        l.kind = 1;
        l.p1Bending = p1;
        l.p1Shear = p1;
        l.p2 = p2;
        l.loadingLength = loadingLength;
        g_LiveLoadSettings[1].enabled[kLoadingParallel][LiveLoadKind::kLLoadA] = 1;
    }

    // The old L-load on girders 0 and 2: a line load of 5 and a uniform
    // load of 0.35 on girder 0 as they stand.
    static void oldLLoad(double ll, double l, double lr, int method) {
        setGirders({0.0, 2.0});
        setSpans(ll, l, 0.0, lr);
        g_CalcConditions.overhangMethodAlong = method;
        SLLoad& o = g_LLoads[0];
        o.p1Bending = 5.0;
        o.p1Shear = 0.35;
        g_LiveLoadSettings[1].enabled[kLoadingParallel][LiveLoadKind::kLLoadOld] = 1;
    }

    // T-load A in orthogonal loading, one vehicle of P1 = 100 with its wheels
    // `spacing` apart along the girder: girders 0 and 1.5 give girder 0 one
    // rear wheel (50) of the longitudinal pattern across.
    static void tLoadAOrthogonal(double spacing) {
        setGirders({0.0, 1.5});
        g_TLoads[1].loadData[0] = 100.0;
        g_TLoads[1].loadData[3] = spacing;
        g_TLoads[1].loadData[4] = 1.0;
        g_TLoads[1].increaseFactor[1][kLoadingOrthogonal] = 1.0;
        g_CalcConditions.tLoadVehicles = 1;
        g_LiveLoadSettings[1].enabled[kLoadingOrthogonal][LiveLoadKind::kTLoadA] = 1;
    }
};

TEST_F(MainGirderLiveBeamsTest, EachBeamCarriesItsLiveLoadsByStatics) {
    struct Row {
        const char* name;
        std::function<void()> setUp;
        int direction;
        int kind;
        double value;    // the live moment (or shear) without impact, by hand
        int effect = 0;
    };
    // p1 1.0 over D_L 1 m at the tip of a 2 m arm and p2 0.35 over the arm:
    // 1.0 x 1 x 1.5 + 0.35 x 2^2 / 2 at the root (a cantilever's, or the
    // overhang's support), whichever end of the line the arm is at.
    const double root = 1.0 * 1.0 * 1.5 + 0.35 * 2.0 * 2.0 / 2.0;
    const auto arm = [](double ll, double lr, int method) {
        return [=] {
            lLoadA(1.0, 0.35, 1.0);
            setSpans(ll, 3.0, 0.0, lr);
            g_CalcConditions.overhangMethodAlong = method;
        };
    };
    const Row rows[] = {
        {"L-load A, cantilever's root", arm(2.0, 0.0, 0), kLoadingParallel, LiveLoadKind::kLLoadA, root},
        {"L-load A, cantilever's root, right end", arm(0.0, 2.0, 0), kLoadingParallel, LiveLoadKind::kLLoadA, root},
        {"L-load A, overhang's support", arm(2.0, 0.0, 1), kLoadingParallel, LiveLoadKind::kLLoadA, root},
        {"L-load A, overhang's support, right end", arm(0.0, 2.0, 1), kLoadingParallel, LiveLoadKind::kLLoadA,
         root},
        // A 2 m overhang before a 10 m span: p2 over the overhang would lift
        // the span; p1's metre at mid-span, p2 over the span only:
        // 1 x 1 x (10 / 4 - 1 / 8) + 0.35 x 10^2 / 8.
        {"L-load A, span beside an overhang",
         [] {
             lLoadA(1.0, 0.35, 1.0);
             setSpans(2.0, 10.0, 0.0, 0.0);
             g_CalcConditions.overhangMethodAlong = 1;
         },
         kLoadingParallel, LiveLoadKind::kLLoadA, 19.0 / 8.0 + 0.35 * 100.0 / 8.0},
        // The old L-load on a 10 m span between two 2 m overhangs (one beam):
        // the line load at mid-span and the uniform load over the span only,
        // neither overhang, each of which would lift it.
        {"old L-load, span between two overhangs", [] { oldLLoad(2.0, 10.0, 2.0, 1); }, kLoadingParallel,
         LiveLoadKind::kLLoadOld, 5.0 * 10.0 / 4.0 + 0.35 * 100.0 / 8.0},
        // Its shear right of a support: the line load on it and the uniform
        // load over its overhang and the span, which add there, not over the
        // far overhang: 5 + 0.35 x (10 / 2 + 2^2 / (2 x 10)).
        {"old L-load shear, span between two overhangs", [] { oldLLoad(2.0, 10.0, 2.0, 1); }, kLoadingParallel,
         LiveLoadKind::kLLoadOld, 5.0 + 0.35 * (5.0 + 0.2), 1},
        // On a cantilever's root: 5 x 2 + 0.35 x 2^2 / 2.
        {"old L-load, cantilever's root", [] { oldLLoad(2.0, 3.0, 0.0, 0); }, kLoadingParallel,
         LiveLoadKind::kLLoadOld, 5.0 * 2.0 + 0.35 * 2.0},
        // A 4 m span between two 0.8 m overhangs, wheels of 50 2.5 m apart:
        // a wheel at mid-span puts the other 0.5 m onto the far overhang,
        // which lifts the span; the beam's largest moment has the wheel at
        // 2.4 m into the span and the other beyond the line's end:
        // 50 x 2.4 x 1.6 / 4 (at 2.0 m with the other wheel on the far
        // overhang: 50 x 4 / 4 - 50 x 0.5 x 2 / 4 = 37.5).
        {"T-load A, span between two overhangs",
         [] {
             tLoadAOrthogonal(2.5);
             setSpans(0.8, 4.0, 0.0, 0.8);
             g_CalcConditions.overhangMethodAlong = 1;
         },
         kLoadingOrthogonal, LiveLoadKind::kTLoadA, 50.0 * 2.4 * 1.6 / 4.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        row.setUp();
        CalcMainGirder();
        const SGirderCaseMax& max = g_GirderResults.effect[row.effect].caseMax[row.direction][row.kind][0];
        EXPECT_NEAR(max.effect, row.value, 1e-9);
    }
}

}  // namespace
