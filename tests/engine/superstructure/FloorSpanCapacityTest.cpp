// The floor search records 20 loads per girder spacing; a case that can put
// more on one spacing is found before the calculation instead of losing the
// further loads in the search.

#include "FrameworkFixture.h"

#include "engine/superstructure/FloorSystem.h"

namespace {

class FloorSpanCapacityTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        double* t = g_TLoads[0].loadData;
        t[0] = t[1] = t[2] = 100.0;
        t[3] = 1.75;   // wheel spacing
        t[4] = 1.0;    // adjacent-vehicle spacing
        g_LiveLoadSettings[0].enabled[0][LiveLoadKind::kTLoadOld] = 1;
    }
};

TEST_F(FloorSpanCapacityTest, FindsTheCaseThatOverfillsASpacing) {
    struct Case {
        double spacing;
        double rangeEnd;   // 0: no range
        bool fits;
    };
    // Full loading puts two wheels every 2.75 m, each 0.5 m wide: a spacing
    // of 27 m touches wheel 0 at its end and wheel 20 at its start.
    const Case cases[] = {
        {7.0, 0.0, true},
        {26.0, 0.0, true},
        {27.0, 0.0, false},
        {40.0, 10.0, true},   // the loading range leaves 10 m of the spacing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spacing);
        setGirders({0.0, c.spacing});
        g_LiveLoadSettings[0].rangeStartAcross[0][0] = 0.0;
        g_LiveLoadSettings[0].rangeEndAcross[0][0] = c.rangeEnd;
        int direction = -1;
        int kind = -1;
        EXPECT_EQ(FloorLoadsFitOneSpacing(&direction, &kind), c.fits);
        if (!c.fits) {
            EXPECT_EQ(direction, 0);
            EXPECT_EQ(kind, LiveLoadKind::kTLoadOld);
        }
    }
}

TEST_F(FloorSpanCapacityTest, OneOrTwoVehiclesAlwaysFit) {
    setGirders({0.0, 60.0});
    g_CalcConditions.oldTLoadVehicles = 2;
    EXPECT_TRUE(FloorLoadsFitOneSpacing(nullptr, nullptr));
    g_CalcConditions.oldTLoadVehicles = 3;
    EXPECT_FALSE(FloorLoadsFitOneSpacing(nullptr, nullptr));
}

}  // namespace
