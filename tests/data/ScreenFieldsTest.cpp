// The bounds of the screens the pre-checks share: whatever unit system the
// project is in, a bound means the same magnitude (1 tf = 10 kN, 1 kN =
// 100 kgf, 1 cm = 10 mm), so a project switched between them keeps its
// values within range.

#include "data/ScreenFields.h"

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
    // Stored magnitudes of the member grids' largest section values (mm units).
    const auto [siSections, conventionalSections] = inBoth(MemberSectionUpperBounds);
    const auto stored = [](ShownUpperBound b) { return b.upper / b.shownPerStored; };
    EXPECT_NEAR(stored(siSections.area), stored(conventionalSections.area), 1e-6);
    EXPECT_NEAR(stored(siSections.secondMoment), stored(conventionalSections.secondMoment), 1e-3);
    EXPECT_NEAR(stored(siSections.radiusOfGyration), stored(conventionalSections.radiusOfGyration), 1e-9);
    EXPECT_NEAR(stored(siSections.sectionModulus), stored(conventionalSections.sectionModulus), 1e-6);
    EXPECT_NEAR(stored(siSections.webArea), stored(conventionalSections.webArea), 1e-6);

    // A T-load weight in kN is ten times the tf; an L-load intensity in kgf a
    // hundred times the kN; lengths do not change.
    for (const TLoadField& f : OldTLoadFields()) {
        const auto [si, conventional] = inBoth([&] { return BoundsOf(f); });
        const double ratio = f.weight ? 10.0 : 1.0;
        EXPECT_DOUBLE_EQ(si.upper, conventional.upper * ratio) << f.name;
    }
    for (const LLoadField& f : LLoadFields()) {
        const auto [si, conventional] = inBoth([&] { return BoundsOf(f); });
        const double ratio = f.intensity ? 0.01 : 1.0;
        EXPECT_DOUBLE_EQ(si.upper, conventional.upper * ratio) << f.name;
    }
    const auto [siMisc, conventionalMisc] = inBoth(MiscDeadLoadBounds);
    EXPECT_DOUBLE_EQ(siMisc.upper, conventionalMisc.upper * 10.0);
}

} // namespace
