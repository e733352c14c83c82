#include "data/DesignRecords.h"

#include "platform/Text.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

// The padding members sit where the compiler would otherwise leave holes;
// these offsets are the ones the project file and byte comparisons rely on.
TEST(DesignRecords, PaddingMembersHoldTheAlignmentGaps) {
    EXPECT_EQ(offsetof(SBracingData, memberForceKind), 128u);
    EXPECT_EQ(offsetof(SBracingData, limitIncreaseFactor), 136u);
    EXPECT_EQ(offsetof(SBracingData, setCount), 148u);
    EXPECT_EQ(offsetof(STieData, tierCount), 112u);
    EXPECT_EQ(offsetof(SBoltData, boltCount), 136u);
    EXPECT_EQ(offsetof(SBoltData, bearingStress), 160u);
    EXPECT_EQ(offsetof(SSelfWeightEntry, H), 8u);
    EXPECT_EQ(offsetof(SSelfWeightEntry, intensity), 40u);
    EXPECT_EQ(offsetof(SCheckDeadLoad, girderSelfWeight), 208u);
    EXPECT_EQ(offsetof(SCrawlerCrane, tumblerDistance), 24u);
    EXPECT_EQ(offsetof(STruckCrane, vehicleWeight), 24u);
    EXPECT_EQ(offsetof(SCalcConditions, reservedValue), 48u);
    EXPECT_EQ(offsetof(SSoilLayers, unitWeight), 328u);
}

TEST(DesignRecords, CompareTLoadUsesTheAbsoluteTolerance) {
    STLoad base{};
    for (int i = 0; i < 7; ++i)
        base.loadData[i] = 20.0 - i;
    for (auto& check : base.increaseFactor)
        for (double& f : check)
            f = 1.0;
    struct Case {
        double delta;
        int want;
    };
    const Case cases[] = {{0.0, 0}, {5e-11, 0}, {-5e-11, 0}, {2e-10, 1}, {-2e-10, 1}};
    // Every one of the fifteen values takes part.
    for (int field = 0; field < 15; ++field) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "field " << field << " delta " << c.delta);
            STLoad other = base;
            double* value = field < 7 ? &other.loadData[field] : &other.increaseFactor[0][0] + (field - 7);
            *value += c.delta;
            EXPECT_EQ(CompareTLoad(&base, &other), c.want);
            EXPECT_EQ(CompareTLoad(&other, &base), c.want);
        }
    }
}

TEST(DesignRecords, CompareLLoadSeesKindAndTolerance) {
    const SLLoad base{1, 0, 1000.0, 1200.0, 350.0, 6.0};
    SLLoad kind = base;
    kind.kind = 2;
    EXPECT_EQ(CompareLLoad(&base, &kind), 1);
    EXPECT_EQ(CompareLLoad(&base, &base), 0);
    double SLLoad::*const fields[] = {&SLLoad::p1Bending, &SLLoad::p1Shear, &SLLoad::p2, &SLLoad::loadingLength};
    for (double SLLoad::*field : fields) {
        SLLoad near = base;
        near.*field += 5e-11;
        EXPECT_EQ(CompareLLoad(&base, &near), 0);
        SLLoad far = base;
        far.*field -= 2e-10;
        EXPECT_EQ(CompareLLoad(&base, &far), 1);
    }
}

TEST(DesignRecords, SectionNameIsCopiedByLength) {
    const std::string hSection = halvane::text::toCp932("Ｈ形鋼  ");
    ASSERT_EQ(hSection.size(), 8u);
    SSelfWeightEntry entry{};
    entry.H = 1.0;   // nonzero bytes right after the name must not leak into it
    std::memset(entry.sectionName, 'x', sizeof entry.sectionName);
    setSectionName(entry, hSection);
    EXPECT_EQ(std::memcmp(entry.sectionName, hSection.data(), 8), 0);
    EXPECT_EQ(sectionNameText(entry), hSection);
    EXPECT_EQ(entry.H, 1.0);

    // A longer text is cut on a character boundary and the rest zero-filled.
    const std::string nine = "a" + halvane::text::toCp932("ＨＨＨＨ");   // 9 bytes
    setSectionName(entry, nine);
    EXPECT_EQ(sectionNameText(entry), nine.substr(0, 7));
    EXPECT_EQ(entry.sectionName[7], '\0');

    setSectionName(entry, "I");
    EXPECT_EQ(sectionNameText(entry), "I");
    for (std::size_t i = 1; i < sizeof entry.sectionName; ++i)
        EXPECT_EQ(entry.sectionName[i], '\0');
}
