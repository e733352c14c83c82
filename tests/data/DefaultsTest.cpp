/*
 * Pins down the values the input records take when the code falls back on its built-in defaults.
 * The fixture points the program and user folders at fresh temporary directories; a full reset
 * then fills the global records for the unit system in g_DataUnitSystem, and the tests read them
 * back as fields or raw bytes. Other tests call one initialiser on a single record. Folder
 * settings and unit systems are shared by the whole process.
 */
#include "data/Defaults.h"

#include "data/DefaultFiles.h"
#include "data/UnitSystem.h"
#include "platform/Files.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {


using testsupport::bytesOf;

// Fills an object, padding included, with a non-zero pattern, so whatever a reset fails to write
// stays visible. It overwrites raw bytes, so T must be a plain record or an array of them.
template <typename T>
void scribble(T& value) {
    std::memset(static_cast<void*>(&value), 0xAB, sizeof value);
}

// Empty program and user folders: no default-value file exists.
class DefaultsTest : public testing::Test {
protected:
    void SetUp() override {
        m_program = testsupport::makeTempFolder();
        m_user = testsupport::makeTempFolder();
        halvane::files::SetProgramFolder(m_program);
        halvane::files::SetUserDataFolder(m_user);
    }
    void TearDown() override {
        std::filesystem::remove_all(m_program);
        std::filesystem::remove_all(m_user);
        // These go back to fixed values, not to what was set before SetUp. The input records are
        // not restored, so a test has to fill the ones it reads.
        halvane::files::SetProgramFolder("");
        halvane::files::SetUserDataFolder("");
        g_DataUnitSystem = 1;
        g_UnitSystem = 1;
    }

    std::string m_program;
    std::string m_user;
};

} // namespace

TEST_F(DefaultsTest, NewRecordSetHoldsTheBuiltInValues) {
    struct Unit {
        int system;
        double young, soilWeight, bearing, shear, w, wOld2, wOld3, pOld, qOld, p1, p1Shear, p2;
    };
    // Both rows are written out because one is not a plain conversion of the other: soil weight
    // goes from 1.8 to 18, a factor of 10, but Young's modulus goes from 2.1e6 to 2.0e5, not
    // 2.1e5.
    const Unit units[] = {
        {0, 2.1e6, 1.8, 3150.0, 1350.0, 20.0, 14.0, 7.0, 5000.0, 350.0, 1000.0, 1200.0, 350.0},
        {1, 2.0e5, 18.0, 315.0, 135.0, 200.0, 140.0, 70.0, 50.0, 3.5, 10.0, 12.0, 3.5},
    };
    for (const Unit& u : units) {
        SCOPED_TRACE(u.system);
        g_DataUnitSystem = u.system;
        // Starts from the opposite system (1 when the data are in 0), so the equality checked
        // after the reset cannot hold by chance.
        g_UnitSystem = 1 - u.system;   // the reset makes it follow the data
        ResetInputRecordsToDefaults();
        EXPECT_EQ(g_UnitSystem, u.system);

        EXPECT_EQ(g_ShapeData.girderCount, 2);
        EXPECT_EQ(g_ShapeData.pileCount, 0);

        const SCalcConditions& c = g_CalcConditions;
        // Flattens the integer settings so that one loop can compare them. The order has to match
        // wantInts, and a failure prints the index: condition int 10 is bearingFormulaKind,
        // expected to be 7.
        const int ints[] = {c.overhangMethodAlong, c.overhangMethodAcross, c.considerAdjacentSpan,
                            c.tLoadWheelMode, c.crawlerLoadMode, c.autoAllowableStress, c.bendingVariant,
                            c.pileStressCheck, c.pileModel, c.pileBoundary, c.bearingFormulaKind,
                            c.oldTLoadVehicles, c.tLoadVehicles, c.computeGirderReactions,
                            c.trialPatternAcross, c.trialPatternAlong, c.pileCalcType,
                            c.girderSupportInputMode, c.kHMode, c.machineryHorizontalLoad, c.n2Method,
                            c.autoTLoadBFactor, c.floorDeckSteel, c.reinforceWithHSection};
        const int wantInts[] = {0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 7, 3, 3, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0};
        for (std::size_t i = 0; i < std::size(ints); ++i)
            EXPECT_EQ(ints[i], wantInts[i]) << "condition int " << i;
        EXPECT_EQ(c.youngModulus, u.young);
        EXPECT_EQ(c.trialInterval, 0.1);
        EXPECT_EQ(c.reservedValue, 0.0);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(c.deflectionDivisor[k], 400.0);
            EXPECT_EQ(c.deflectionLimitMm[k], 25.0);
        }

        EXPECT_EQ(g_BearingFormula.tipShape, 0);
        // These are the coefficients of formula kind 7, the default kind checked above, so the two
        // change together.
        const double wantCoefficients[] = {1.0, 1.0, 0.0, 0.0};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(g_BearingFormula.coefficient[i], wantCoefficients[i]);

        EXPECT_EQ(g_SoilLayers.layerCount, 0);
        // The defaults fill the layer slots even though the layer count is 0; the first slot and
        // slot 39 stand in for the whole array.
        EXPECT_EQ(g_SoilLayers.unitWeight[0], u.soilWeight);
        EXPECT_EQ(g_SoilLayers.unitWeight[39], u.soilWeight);
        EXPECT_EQ(g_SoilLayers.frictionFromN[39], 1);

        EXPECT_EQ(g_CrawlerCrane.name[0], '\0');
        EXPECT_EQ(g_CrawlerCrane.frontCentreRatio, 0.3);
        EXPECT_EQ(g_CrawlerCrane.sideShare, 70.0);
        EXPECT_EQ(g_CrawlerCrane.obliqueShare, 70.0);
        EXPECT_EQ(g_CrawlerCrane.obliqueCentreRatio, 0.3);
        EXPECT_EQ(g_TruckCrane.axleCount, 2);

        EXPECT_EQ(g_EmbedmentConditions.safetyFactor, 2.0);
        EXPECT_EQ(g_EmbedmentConditions.youngModulus, 0.0);
        EXPECT_EQ(g_PileConditions.safetyFactor, 2.0);
        EXPECT_EQ(g_PileConditions.youngModulus, u.young);

        for (int k = 0; k < kLiveLoadCheckCount; ++k) {
            for (int d = 0; d < kLoadingDirectionCount; ++d) {
                for (int kind = 0; kind < kLiveLoadKindCount; ++kind) {
                    EXPECT_EQ(g_LiveLoadSettings[k].enabled[d][kind], 0);
                    EXPECT_EQ(g_LiveLoadSettings[k].impact[d][kind], 0.3);
                    // The load share is the one field here that depends on the check: 0.4 for
                    // check 0 and 0 for the others.
                    EXPECT_EQ(g_LiveLoadSettings[k].loadShare[d][kind], k == 0 ? 0.4 : 0.0);
                }
            }
        }

        for (int k = 0; k < kDesignCheckCount; ++k) {
            EXPECT_EQ(g_CheckMemberCount[k], 1);
            EXPECT_EQ(g_CheckAllowables[k].increaseFactor, 1.5);
        }
        for (int k = 0; k < kLiveLoadCheckCount; ++k) {
            // Check 0 starts with no miscellaneous load, the others with one blank entry of zero
            // intensity, so for them a count of 1 does not mean that a load was entered.
            EXPECT_EQ(g_CheckDeadLoads[k].miscCount, k == 0 ? 0 : 1);
            EXPECT_EQ(g_CheckDeadLoads[k].misc[0].name[0], '\0');
            EXPECT_EQ(g_CheckDeadLoads[k].misc[0].intensity, 0.0);
        }

        EXPECT_EQ(g_BracingData.slendernessLimit, 150.0);
        EXPECT_EQ(g_BracingData.limitIncreaseFactor, 1.0);
        EXPECT_EQ(g_BracingData.memberForceKind, 1);
        EXPECT_EQ(g_TieData.slendernessLimit, 150.0);
        EXPECT_EQ(g_TieData.limitIncreaseFactor, 1.0);
        EXPECT_EQ(g_BoltData.allowableBearingStress, u.bearing);
        EXPECT_EQ(g_BoltData.allowableShearStress, u.shear);

        // Old T-load, full loading: W1, W2, W3, a, b, c, d.
        const double wantOld[] = {u.w, u.wOld2, u.wOld3, 1.75, 1.0, 4.0, 3.0};
        // Unlike the old T-load, the A and B loads repeat W1 in W2 and leave W3, c and d at 0.
        // Both lists hold for the default of three vehicles.
        const double wantAB[] = {u.w, u.w, 0.0, 1.75, 1.0, 0.0, 0.0};
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(g_TLoads[0].loadData[i], wantOld[i]) << "old T-load " << i;
            EXPECT_EQ(g_TLoads[1].loadData[i], wantAB[i]) << "A T-load " << i;
            EXPECT_EQ(g_TLoads[2].loadData[i], wantAB[i]) << "B T-load " << i;
        }
        for (const STLoad& t : g_TLoads)
            for (const auto& check : t.increaseFactor)
                EXPECT_TRUE(check[0] == 1.0 && check[1] == 1.0);

        EXPECT_EQ(g_LLoads[0].kind, 0);
        EXPECT_EQ(g_LLoads[0].p1Bending, u.pOld);
        EXPECT_EQ(g_LLoads[0].p1Shear, u.qOld);
        EXPECT_EQ(g_LLoads[0].p2, 0.0);
        for (int kind = 1; kind <= 2; ++kind) {
            EXPECT_EQ(g_LLoads[kind].kind, kind);
            EXPECT_EQ(g_LLoads[kind].p1Bending, u.p1);
            EXPECT_EQ(g_LLoads[kind].p1Shear, u.p1Shear);
            EXPECT_EQ(g_LLoads[kind].p2, u.p2);
            EXPECT_EQ(g_LLoads[kind].loadingLength, kind == 1 ? 6.0 : 10.0);
        }
    }
}

// Whatever the records held before, a reset leaves the same bytes: every
// record, padding included, is cleared before its defaults are set.
TEST_F(DefaultsTest, ResetLeavesNoStaleBytes) {
    // The defaults depend on the unit system, so it is fixed once and both resets run under it;
    // otherwise the bytes would differ for a reason unrelated to stale data.
    g_DataUnitSystem = 0;
    ResetInputRecordsToDefaults();
    const auto shape = bytesOf(g_ShapeData);
    const auto conditions = bytesOf(g_CalcConditions);
    const auto live = bytesOf(g_LiveLoadSettings);
    const auto deadLoads = bytesOf(g_CheckDeadLoads);
    const auto members = bytesOf(g_CheckMembers);
    const auto soil = bytesOf(g_SoilLayers);
    const auto bracing = bytesOf(g_BracingData);
    const auto bolts = bytesOf(g_BoltData);
    const auto lLoads = bytesOf(g_LLoads);
    const auto truck = bytesOf(g_TruckCrane);
    const auto freeLoads = bytesOf(g_FreeLoads);
    const auto handrail = bytesOf(g_HandrailLoad);

    scribble(g_ShapeData);
    scribble(g_CalcConditions);
    scribble(g_LiveLoadSettings);
    scribble(g_CheckDeadLoads);
    scribble(g_CheckMembers);
    scribble(g_SoilLayers);
    scribble(g_BracingData);
    scribble(g_BoltData);
    scribble(g_LLoads);
    scribble(g_TruckCrane);
    scribble(g_FreeLoads);
    scribble(g_HandrailLoad);
    scribble(g_TLoads);
    scribble(g_PileMembers);
    scribble(g_DeckReinforcement);
    scribble(g_GirderReactions);
    ResetInputRecordsToDefaults();

    EXPECT_EQ(bytesOf(g_ShapeData), shape);
    EXPECT_EQ(bytesOf(g_CalcConditions), conditions);
    EXPECT_EQ(bytesOf(g_LiveLoadSettings), live);
    EXPECT_EQ(bytesOf(g_CheckDeadLoads), deadLoads);
    EXPECT_EQ(bytesOf(g_CheckMembers), members);
    EXPECT_EQ(bytesOf(g_SoilLayers), soil);
    EXPECT_EQ(bytesOf(g_BracingData), bracing);
    EXPECT_EQ(bytesOf(g_BoltData), bolts);
    EXPECT_EQ(bytesOf(g_LLoads), lLoads);
    EXPECT_EQ(bytesOf(g_TruckCrane), truck);
    EXPECT_EQ(bytesOf(g_FreeLoads), freeLoads);
    EXPECT_EQ(bytesOf(g_HandrailLoad), handrail);
    // These three have all-zero defaults, so a value-initialised object serves as the reference.
    // decltype is needed for the pile members because that global is an array.
    EXPECT_EQ(bytesOf(g_PileMembers), bytesOf(decltype(g_PileMembers){}));
    EXPECT_EQ(bytesOf(g_DeckReinforcement), bytesOf(SDeckReinforcement{}));
    EXPECT_EQ(bytesOf(g_GirderReactions), bytesOf(SGirderReactions{}));
}

// The built-in T-load follows the vehicle count of the current conditions.
TEST_F(DefaultsTest, TLoadBuiltInsFollowTheVehicleCount) {
    g_DataUnitSystem = 0;
    struct Case {
        int kind, vehicles;
        double want[7];
    };
    // For kind 0, one vehicle leaves b at 0, a second sets b to 1.0, and a third brings W2 14, W3
    // 7 and d 3.0. In the rows for kinds 1 and 2, c and d stay 0 and the third vehicle adds W2,
    // equal to W1.
    const Case cases[] = {
        {0, 1, {20.0, 0, 0, 1.75, 0, 4.0, 0}},
        {0, 2, {20.0, 0, 0, 1.75, 1.0, 4.0, 0}},
        {0, 3, {20.0, 14.0, 7.0, 1.75, 1.0, 4.0, 3.0}},
        {1, 1, {20.0, 0, 0, 1.75, 0, 0, 0}},
        {2, 2, {20.0, 0, 0, 1.75, 1.0, 0, 0}},
        {1, 3, {20.0, 20.0, 0, 1.75, 1.0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " vehicles " << c.vehicles);
        // Refilling the conditions drops the counts of the previous case. Both counts then get the
        // number that is passed to the read, so the result does not hinge on which one is
        // consulted.
        InitInputRecordDefaults(&g_CalcConditions);
        g_CalcConditions.oldTLoadVehicles = c.vehicles;
        g_CalcConditions.tLoadVehicles = c.vehicles;
        STLoad rec{};
        ReadTLoadDefaults(&rec, c.kind, c.vehicles);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(rec.loadData[i], c.want[i]) << i;
        EXPECT_EQ(rec.increaseFactor[3][1], 1.0);
    }
}

// The second argument of InitTruckCrane selects the part to reset: 0 the travelling fields, 1 the
// working fields, 2 both. The name is cleared in all three cases, and the axle count returns to 2,
// not 0, when the travelling part is reset.
TEST_F(DefaultsTest, TruckCraneResetsOnlyTheChosenPart) {
    STruckCrane full{};
    std::memcpy(full.name, "crane", 6);
    full.axleCount = 5;
    full.vehicleWeight = 30.0;
    full.axleSpacing[4] = 2.0;
    full.workingWeight = 40.0;
    full.floatLoadRatio[3] = 0.25;

    STruckCrane travel = full;
    InitTruckCrane(&travel, 0);
    EXPECT_EQ(travel.name[0], '\0');
    EXPECT_EQ(travel.axleCount, 2);
    EXPECT_EQ(travel.vehicleWeight, 0.0);
    EXPECT_EQ(travel.axleSpacing[4], 0.0);
    EXPECT_EQ(travel.workingWeight, 40.0);
    EXPECT_EQ(travel.floatLoadRatio[3], 0.25);

    STruckCrane work = full;
    InitTruckCrane(&work, 1);
    EXPECT_EQ(work.name[0], '\0');
    EXPECT_EQ(work.axleCount, 5);
    EXPECT_EQ(work.vehicleWeight, 30.0);
    EXPECT_EQ(work.workingWeight, 0.0);
    EXPECT_EQ(work.floatLoadRatio[3], 0.0);

    STruckCrane both = full;
    InitTruckCrane(&both, 2);
    STruckCrane want{};
    want.axleCount = 2;
    EXPECT_EQ(bytesOf(both), bytesOf(want));
}

TEST(Defaults, BearingFormulaCoefficientsByKind) {
    struct Case {
        int kind;
        double c0, c1, c2;
    };
    // Kinds 1, 6, 9 and 11 have zero coefficients, and the out-of-range kinds -1 and 12 get zeros
    // as well instead of leaving the record unset.
    const Case cases[] = {
        {0, 8.0, 2.0, 6.0}, {1, 0, 0, 0},  {2, 0.8, 1.0, 0.5}, {3, 0.8, 0, 0}, {4, 30.0, 0, 0},
        {5, 30.0, 0, 0},    {6, 0, 0, 0},  {7, 1.0, 1.0, 0},   {8, 1.0, 1.0, 0}, {9, 0, 0, 0},
        {10, 1.0, 1.0, 0},  {11, 0, 0, 0}, {-1, 0, 0, 0},      {12, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        SBearingFormula rec;
        // Non-zero bytes go in first, so a zero found afterwards was written by the initialiser.
        // That includes pad0, which could otherwise make two equal records differ in a byte
        // comparison.
        std::memset(&rec, 0xAB, sizeof rec);
        InitBearingFormulaDefaults(&rec, c.kind);
        EXPECT_EQ(rec.tipShape, 0);
        EXPECT_EQ(rec.pad0, 0);
        EXPECT_EQ(rec.coefficient[0], c.c0);
        EXPECT_EQ(rec.coefficient[1], c.c1);
        EXPECT_EQ(rec.coefficient[2], c.c2);
        EXPECT_EQ(rec.coefficient[3], 0.0);
    }
}
