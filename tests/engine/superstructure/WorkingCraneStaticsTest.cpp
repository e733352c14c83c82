// The working truck crane's governing main-girder moment against hand
// statics: lever rule across two girders, a simple span along. The floats
// stand so far apart that only one of them loads the girder at a time, so
// the heaviest float governs, whichever corner of the crane it is at.

#include "FrameworkFixture.h"

#include "data/ResultRecords.h"
#include "engine/superstructure/MainGirder.h"

#include <algorithm>
#include <array>

namespace {

class WorkingCraneStaticsTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        setGirders({0.0, 2.0});
        setSpans(0.0, 10.0, 0.0, 0.0);
        // Cranes may stand partly off the deck, so that a float can stand
        // right over the girder and another one off the deck.
        g_CalcConditions.trialPatternAcross = 0;
        g_CalcConditions.trialPatternAlong = 0;
        g_CalcConditions.trialInterval = 0.1;
        g_CheckMemberCount[1] = 1;
        g_LiveLoadSettings[1].enabled[0][LiveLoadKind::kTruckWork] = 1;
        STruckCrane& t = g_TruckCrane;
        t.workingWeight = 80.0;
        t.workingLiftedLoad = 20.0;
        t.floatSpacingAlong = 20.0;    // across the girders in parallel loading
        t.floatSpacingAcross = 20.0;   // along them
        t.floatContactWidth = 0.2;
        t.floatContactLength = 0.2;
    }
};

TEST_F(WorkingCraneStaticsTest, HeaviestFloatGovernsAtEveryCorner) {
    // One float of force F on [0, 0.2] across a 2 m span takes F (1 - 0.2 / 4)
    // to girder 0; along, F spread over 0.2 m at mid-span of 10 m gives
    // F (10 / 4 - 0.2 / 8).
    const double lever = 1.0 - 0.2 / 4.0;
    const double span = 10.0 / 4.0 - 0.2 / 8.0;
    const std::array<double, 4> splits[] = {
        {0.1, 0.2, 0.2, 0.5}, {0.5, 0.2, 0.2, 0.1}, {0.2, 0.5, 0.1, 0.2}, {0.0, 0.0, 0.0, 1.0}, {0.25, 0.25, 0.25, 0.25},
    };
    for (const auto& a : splits) {
        SCOPED_TRACE(testing::Message() << a[0] << "/" << a[1] << "/" << a[2] << "/" << a[3]);
        double heaviest = 0.0;
        for (int i = 0; i < 4; ++i) {
            g_TruckCrane.floatLoadRatio[i] = a[i];
            heaviest = std::max(heaviest, a[i]);
        }
        CalcMainGirder();
        const double force = heaviest * (80.0 + 20.0);
        EXPECT_NEAR(g_GirderResults.effect[0].caseMax[0][LiveLoadKind::kTruckWork][0].effect, force * lever * span,
                    1e-9 * force * span);
    }
}


TEST_F(WorkingCraneStaticsTest, TurnedAcrossTheLeftAndRightFloatsShareTheGirder) {
    // Orthogonal loading: floats 1 and 2 (and 3 and 4) stand 1.5 m apart
    // across the 2 m span, the front and rear lines 20 m apart along. The
    // heavier float of a line stands over girder 0 on [0, 0.2] and takes
    // F (1 - 0.1 / 2), the lighter one on [1.5, 1.7] takes F (1 - 1.6 / 2);
    // along, one line at mid-span of 10 m as above.
    g_LiveLoadSettings[1].enabled[0][LiveLoadKind::kTruckWork] = 0;
    g_LiveLoadSettings[1].enabled[1][LiveLoadKind::kTruckWork] = 1;
    g_TruckCrane.floatSpacingAcross = 1.5;
    const double span = 10.0 / 4.0 - 0.2 / 8.0;
    const std::array<double, 4> splits[] = {
        {0.1, 0.2, 0.2, 0.5}, {0.5, 0.2, 0.2, 0.1}, {0.3, 0.4, 0.2, 0.1},
        {0.0, 0.0, 0.3, 0.7}, {0.25, 0.25, 0.25, 0.25}, {0.6, 0.1, 0.05, 0.25},
    };
    for (const auto& a : splits) {
        SCOPED_TRACE(testing::Message() << a[0] << "/" << a[1] << "/" << a[2] << "/" << a[3]);
        for (int i = 0; i < 4; ++i)
            g_TruckCrane.floatLoadRatio[i] = a[i];
        const auto line = [](double p, double q) { return std::max(p, q) * 0.95 + std::min(p, q) * 0.2; };
        const double force = (80.0 + 20.0) * std::max(line(a[0], a[1]), line(a[2], a[3]));
        CalcMainGirder();
        EXPECT_NEAR(g_GirderResults.effect[0].caseMax[1][LiveLoadKind::kTruckWork][0].effect, force * span,
                    1e-9 * force * span);
    }
}

}  // namespace
