// The bounds of the screens the pre-checks share: whatever unit system the
// project is in, a bound means the same magnitude (1 tf = 10 kN, 1 kN =
// 100 kgf, 1 cm = 10 mm), so a project switched between them keeps its
// values within range.

#include "data/ScreenFields.h"

#include "data/DesignRecords.h"
#include "data/UnitSystem.h"

#include <gtest/gtest.h>

namespace {

class ScreenFieldsTest : public ::testing::Test {
protected:
    void TearDown() override { g_UnitSystem = m_saved; }

    template <class Get>
    static auto inBoth(Get get) {
        g_UnitSystem = 1;
        const auto si = get();
        g_UnitSystem = 0;
        return std::make_pair(si, get());
    }

    int m_saved = g_UnitSystem;
};

TEST_F(ScreenFieldsTest, BoundsMeanTheSameMagnitudeInBothUnitSystems) {
    // The member grids' largest section values, stored in mm units: the
    // bound shown in conventional units is the SI one. (Weights are held in
    // N or kgf and keep their numbers.)
    const SMemberSection keptMember = g_CheckMembers[kCheckPile][0];
    const SDeckReinforcement keptReinforcement = g_DeckReinforcement;
    for (int k = int(CheckFieldKey::SectionHeight); k <= int(CheckFieldKey::Last); ++k) {
        const CheckFieldKey key = CheckFieldKey(k);
        if (key == CheckFieldKey::SectionUnitWeight || key == CheckFieldKey::AdoptedUnitWeight)
            continue;
        // Entered allowable stresses are held in N/mm2 or kgf/cm2, below.
        if (key >= CheckFieldKey::EnteredAllowable0 && key <= CheckFieldKey::EnteredAllowable5)
            continue;
        const CheckField& f = CheckFieldOf(key);
        g_UnitSystem = 0;
        f.store(kCheckPile, 0, f.conventional.upper);
        g_UnitSystem = 1;
        EXPECT_NEAR(f.shown(kCheckPile, 0), f.si.upper, f.si.upper * 1e-12) << f.name;
    }
    g_CheckMembers[kCheckPile][0] = keptMember;
    g_DeckReinforcement = keptReinforcement;

    // A weight in kN is ten times the tf (T-loads, cranes, dead and
    // arbitrary loads); an L-load intensity in kgf a hundred times the kN, a
    // stress in kgf/cm2 ten times the N/mm2; lengths, ratios and factors do
    // not change.
    using K = CheckFieldKey;
    const struct {
        K key;
        double siPerConventional;
    } magnitudes[] = {
        {K::OldTW1, 10.0},          {K::OldTW3, 10.0},           {K::TLoadAP1, 10.0},         {K::TLoadBP2, 10.0},
        {K::OldTFollowingSpacing, 1.0}, {K::TLoadBVehicleSpacing, 1.0}, {K::TLoadBIncreaseParallel, 1.0},
        {K::OldLLoadLine, 0.01},    {K::OldLLoadUniform, 0.01},  {K::LLoadAP1Bending, 0.01},  {K::LLoadBP2, 0.01},
        {K::LLoadALength, 1.0},     {K::CrawlerSelfWeight, 10.0}, {K::CrawlerLiftedLoad, 10.0},
        {K::CrawlerSideShare, 1.0}, {K::TruckVehicleWeight, 10.0}, {K::TruckWorkingLiftedLoad, 10.0},
        {K::TruckAxleSpacing, 1.0}, {K::MiscDeadLoad, 10.0},     {K::ImpactParallel, 1.0},
        {K::EnteredAllowable0, 0.1}, {K::EnteredAllowable5, 0.1},
    };
    for (const auto& m : magnitudes) {
        const CheckField& f = CheckFieldOf(m.key);
        const auto [si, conventional] = inBoth([&] { return BoundsOf(f); });
        EXPECT_NEAR(si.upper, conventional.upper * m.siPerConventional, 1e-9 * si.upper) << f.name;
    }
}

// The T- and L-load screens scale only the upper bound by the unit: a
// weight or intensity starts where it does in SI units (P1 of 0.5 tf and p1
// of 50 kgf/m2 are refused, 1.0 is not).
TEST_F(ScreenFieldsTest, LoadScreensKeepTheirLowerBoundInEitherUnit) {
    using K = CheckFieldKey;
    for (K key : {K::OldTW1, K::OldTW2, K::TLoadAP1, K::TLoadAP2, K::TLoadBP1, K::TLoadBP2, K::OldLLoadLine,
                  K::OldLLoadUniform, K::LLoadAP1Bending, K::LLoadAP1Shear, K::LLoadAP2, K::LLoadBP1Bending,
                  K::LLoadBP1Shear, K::LLoadBP2}) {
        const CheckField& f = CheckFieldOf(key);
        const auto [si, conventional] = inBoth([&] { return BoundsOf(f); });
        EXPECT_EQ(conventional.lower, si.lower) << f.name;
    }
    g_UnitSystem = 0;
    EXPECT_EQ(BoundsOf(CheckFieldOf(K::TLoadAP1)).lower, 1.0);
    EXPECT_EQ(BoundsOf(CheckFieldOf(K::TLoadAP1)).upper, 50.0);
    EXPECT_EQ(BoundsOf(CheckFieldOf(K::LLoadAP1Bending)).lower, 1.0);
    EXPECT_EQ(BoundsOf(CheckFieldOf(K::LLoadAP1Bending)).upper, 3000.0);
}

} // namespace
