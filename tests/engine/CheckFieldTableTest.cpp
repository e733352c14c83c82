// The field table that the screens and the calculation's pre-checks share,
// walked row by row: every field a check reads, in both unit systems, held
// by that check to what its screen admits, in every member row it reads.

#include "data/CheckState.h"
#include "data/DesignCodes.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ResultRecords.h"
#include "data/ScreenFields.h"
#include "data/UnitSystem.h"
#include "engine/CalcPrechecks.h"
#include "engine/CommandIds.h"
#include "input/ConditionRangeChecks.h"
#include "input/InputRangeChecks.h"
#include "tests/input/RangeCheckFixture.h"
#include "tests/support/LoadProject.h"
#include "tests/support/MemberConditions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace cmd = halvane::cmd;

// The screen a refusal of the field opens.
int screenCommand(FieldScreen screen, int check) {
    return screen == FieldScreen::Conditions ? cmd::kConditionsScreen[check] : cmd::kMembersScreen[check];
}

// A second member, the first one's twin, so that a field is tested in a
// row after the first.
void twinFirstMember(int check) {
    if (g_CheckMemberCount[check] >= 2)
        return;
    g_CheckMemberCount[check] = 2;
    g_CheckMembers[check][1] = g_CheckMembers[check][0];
    SCheckAllowables& a = g_CheckAllowables[check];
    a.steelGrade[1] = a.steelGrade[0];
    std::memcpy(a.allowable[1], a.allowable[0], sizeof a.allowable[0]);
    if (check == kCheckEmbedment || check == kCheckPile)
        g_PileMembers[check - kCheckEmbedment][1] = g_PileMembers[check - kCheckEmbedment][0];
    if (check < kLiveLoadCheckCount)
        g_CheckDeadLoads[check].memberValue[1] = g_CheckDeadLoads[check].memberValue[0];
    if (check == kCheckBolt) {
        SBoltData& b = g_BoltData;
        b.shearForce[1] = b.shearForce[0];
        b.boltDiameter[1] = b.boltDiameter[0];
        b.boltCount[1] = b.boltCount[0];
    }
}

// The conditions under which a check reads the conditional fields, each with
// sound values for what it brings in. A conditional field none of them
// brings into a check fails the walk: it needs its setting here.
void bothAxes() {
    g_CalcConditions.pileCalcType = 0;
    g_CalcConditions.pileStressCheck = 2;
    SPileHeadConditions& c = g_PileConditions;
    c.horizontalLoadOther = c.horizontalLoad;
    c.momentOther = c.moment;
    for (SPileMember& p : g_PileMembers[1])
        p.pileWidthOther = p.pileWidth;
    for (SMemberSection& m : g_CheckMembers[kCheckPile]) {
        m.secondMomentOther = m.secondMoment;
        m.radiusOfGyrationOther = m.radiusOfGyration;
        m.sectionModulusOther = m.sectionModulus;
    }
}
void strongAxisWithComputedAllowables() {
    testsupport::computeAllowables();
    g_CalcConditions.pileStressCheck = 1;
}
void enteredKH() {
    g_CalcConditions.kHMode = 0;
    // A computed k_H (kN/m3) stays in the record; the screen shows an
    // entered one in N/mm3.
    if (!(g_PileConditions.kH >= 0.01 && g_PileConditions.kH <= 99.0))
        g_PileConditions.kH = 0.05;
}
void bearingFormula() {
    if (g_CalcConditions.bearingFormulaKind == halvane::codes::kBearingDirectInput)
        g_CalcConditions.bearingFormulaKind = halvane::codes::kBearingRoadEarthwork;
    if (!(g_PileConditions.safetyFactor >= 0.1))
        g_PileConditions.safetyFactor = 3.0;
}
void directBearing() {
    g_CalcConditions.bearingFormulaKind = halvane::codes::kBearingDirectInput;
    for (SPileMember& p : g_PileMembers[1])
        p.directAllowableBearing = 50.0;   // within both unit systems' ranges
}
void detailedPile() {
    g_CalcConditions.pileCalcType = 0;
}
// The girder support's share entered as a ratio, 100 % each.
void shareRatios() {
    g_CalcConditions.girderSupportInputMode = 1;
    for (SMemberSection& m : g_CheckMembers[kCheckGirderSupport])
        m.shareOrCount = 100.0;
}
// A floor of H-sections, which carry their flange width and deflect with
// their I (a deck plate may have left them empty).
void hSteelFloor() {
    g_CalcConditions.floorDeckSteel = 1;
    for (SMemberSection& m : g_CheckMembers[kCheckFloorSystem]) {
        if (!(m.B >= 1.0))
            m.B = 200.0;
        if (!(m.secondMoment >= 1e4))
            m.secondMoment = 4.72e7;
    }
}

using Preparation = void (*)();
const Preparation kPreparations[] = {nullptr,         testsupport::computeAllowables, strongAxisWithComputedAllowables,
                                     bothAxes,        enteredKH,          bearingFormula,
                                     directBearing,   detailedPile,       shareRatios,
                                     testsupport::shareGirderSupportByCount,
                                     testsupport::reinforceDeckPlateFloor,
                                     hSteelFloor};

struct Example {
    const char* file;
    int unitSystem;
};
const Example kExamples[] = {{"jetty-si.pzs", 1}, {"deck-conventional.pzm", 0}};

class CheckFieldTableTest : public ::testing::Test {
protected:
    void TearDown() override { ProjectDocument::ResetDesignData(); }

    // The example loaded afresh, prepared so that the check reads the field
    // in two member rows; false when no preparation does.
    bool loadReading(const Example& e, const CheckField& field, int check) {
        for (Preparation prepare : kPreparations) {
            ProjectDocument::ResetDesignData();
            EXPECT_EQ(testsupport::LoadProjectFile(*m_doc, std::string(HALVANE_SOURCE_DIR) + "/examples/" + e.file), LoadStatus::Ok);
            EXPECT_EQ(g_UnitSystem, e.unitSystem);
            if (prepare)
                prepare();
            if (field.rows)
                twinFirstMember(check);
            if (ReadByCheck(field, check))
                return true;
        }
        return false;
    }

    std::unique_ptr<ProjectDocument> m_doc = std::make_unique<ProjectDocument>();
};

// Values just outside the field's range as its screen shows it: a step of
// its last decimal below and above, 0 and negative where excluded, and the
// absurd magnitudes a file can hold (1e300 as shown stays finite in a record
// whatever the scale of the screen, down to x10^-4 for a second moment).
std::vector<double> outsideValues(const CheckField& field) {
    const FieldBounds b = BoundsOf(field);
    const int decimals = DecimalsOf(field);
    const double step = decimals < 0 ? 1.0 : std::pow(10.0, -decimals);
    std::vector<double> values{b.lower - step, b.upper + step, -b.upper};
    if (b.lower > 0.0)
        values.push_back(0.0);
    values.push_back(decimals < 0 ? 2147483647.0 : 1e300);
    return values;
}

TEST_F(CheckFieldTableTest, EveryFieldACheckReadsIsHeldToItsScreensRangeInEveryRow) {
    for (const Example& e : kExamples) {
        for (const CheckField& field : CheckFields()) {
            for (int check = 0; check < kDesignCheckCount; ++check) {
                if ((field.checks & (1u << check)) == 0)
                    continue;
                SCOPED_TRACE(testing::Message() << e.file << ": check " << check << ", " << field.name);
                ASSERT_TRUE(loadReading(e, field, check)) << "no preparation makes the check read the field";
                // The example as prepared calculates: what follows is refused
                // for the one value spoiled.
                const CalcRefusal sound = calculateCheck(check);
                ASSERT_FALSE(sound.refused()) << sound.message;
                const int row = RowsOf(field, check) - 1;
                const double kept = field.shown(check, row);
                for (double bad : outsideValues(field)) {
                    SCOPED_TRACE(testing::Message() << "row " << row << " = " << bad);
                    field.store(check, row, bad);
                    ASSERT_FALSE(std::isfinite(field.shown(check, row)) && IsInRange(field.shown(check, row),
                                 BoundsOf(field).lower, BoundsOf(field).upper));
                    // The command refuses (or, for a value of 0 that counts
                    // as not entered, is not offered) and the state stays.
                    g_CheckState[check] = 0;
                    EXPECT_TRUE(calculateCheck(check).refused());
                    EXPECT_EQ(g_CheckState[check], 0);
                    const CalcRefusal refusal = prepareCheckCalculation(check);
                    EXPECT_TRUE(refusal.refused());
                    // A value of 0 or below that counts as not entered is
                    // asked for in the words of its own test; everything
                    // else with the screen's range, the field's name and
                    // its screen.
                    if (bad > 0.0 || refusal.message.find("範囲で入力") != std::string::npos) {
                        EXPECT_NE(refusal.message.find(CheckFieldRangeMessage(field)), std::string::npos)
                            << refusal.message;
                        EXPECT_EQ(refusal.command, screenCommand(field.screen, check)) << refusal.message;
                    }
                    field.store(check, row, kept);
                }
            }
        }
    }
}

// The range check a screen runs on OK, on the records as they stand: the
// pile-head screens, the pile grid, the bracing and tie conditions, the
// allowable-stress pages and the bolt screen. Each builds its rows from the
// field table; a keyed row no screen check refuses is a screen that went
// its own way.
RangeOutcome screenCheck(CheckFieldKey key, int check) {
    using K = CheckFieldKey;
    RangeOutcome o;
    int column = 0, row = 0;
    switch (key) {
    case K::EmbedmentVerticalLoad:
    case K::EmbedmentSafetyFactor:
        o.result = CheckPileDesignInput(&g_EmbedmentConditions, 0, o.message, o.title);
        break;
    case K::PileWidth:
    case K::PileTipArea:
    case K::PilePerimeter:
    case K::PileEmbedmentLength:
        o.result = CheckPileConditionInput(check == kCheckEmbedment ? 0 : 1, g_CheckMemberCount[check],
                                           g_PileMembers[check - kCheckEmbedment], &column, &row, o.message, o.title);
        break;
    case K::BracingWidth:
    case K::BracingHeight:
    case K::BracingForce:
    case K::BracingIncrease:
    case K::BracingTiers:
    case K::BracingSets: {
        const SBracingData& b = g_BracingData;
        const double values[4] = {b.horizontalDimension, b.verticalDimension, b.horizontalForce, b.limitIncreaseFactor};
        o.result = CheckBracingDesignInput(0, values, b.tierCount, b.setCount, o.message, o.title);
        break;
    }
    case K::TieWidth:
    case K::TieForce:
    case K::TieIncrease:
    case K::TieTiers:
    case K::TieCount: {
        const STieData& t = g_TieData;
        const double values[4] = {t.horizontalDimension, 0.0, t.horizontalForce, t.limitIncreaseFactor};
        o.result = CheckBracingDesignInput(1, values, t.tierCount, t.tieCount, o.message, o.title);
        break;
    }
    case K::FlangeFixingDistance:
    case K::BucklingLength:
    case K::AllowableIncrease:
        o.result = CheckPileAllowableStressInput(1, g_CheckMemberCount[kCheckPile], &g_CheckAllowables[kCheckPile],
                                                 &column, &row, o.message, o.title);
        break;
    case K::FrameLength:
        o.result = CheckBraceAllowableStressInput(2, g_CheckMemberCount[kCheckBracing],
                                                  &g_CheckAllowables[kCheckBracing], &column, &row, o.message,
                                                  o.title);
        break;
    case K::BoltBearingStress:
    case K::BoltShearStress:
    case K::BoltShearForce:
    case K::BoltDiameter:
    case K::BoltCount:
        o.result = CheckBoltDesignInput(g_CheckMemberCount[kCheckBolt], g_CheckMembers[kCheckBolt], &g_BoltData,
                                        &column, &row, o.message, o.title);
        break;
    case K::PileHorizontalLoadOther:
    case K::PileMomentOther:
        o.result = CheckPileWeakAxisInput(&g_PileConditions, o.message, o.title);
        break;
    default:
        o.result = CheckPileDesignInput(&g_PileConditions, 1, o.message, o.title);
        break;
    }
    return o;
}

bool memberGridColumn(CheckFieldKey key) {
    return key >= CheckFieldKey::SectionHeight && key <= CheckFieldKey::Last;
}

// The screens refuse what the pre-checks refuse, under the same name, and
// accept the field's own bounds.
TEST_F(CheckFieldTableTest, ScreensRefuseWhatTheTableRefuses) {
    for (const Example& e : kExamples) {
        for (const CheckField& field : CheckFields()) {
            // The direct bearing capacity and the member grids' columns have
            // the grids' column limits alone (their screens test them for 0).
            if (field.key == CheckFieldKey::None || field.key == CheckFieldKey::PileDirectBearing ||
                memberGridColumn(field.key))
                continue;
            // The pile's screens where the pile reads the field.
            int check = (field.checks & (1u << kCheckPile)) != 0 ? kCheckPile : 0;
            while ((field.checks & (1u << check)) == 0)
                ++check;
            SCOPED_TRACE(testing::Message() << e.file << ": " << field.name << " of check " << check);
            ASSERT_TRUE(loadReading(e, field, check));
            // The pile-head screen tests k_H whatever gives it.
            testsupport::computeAllowables();
            enteredKH();
            ASSERT_EQ(screenCheck(field.key, check).result, 0) << screenCheck(field.key, check).message;
            const FieldBounds b = BoundsOf(field);
            for (double edge : {b.lower, b.upper}) {
                field.store(check, 0, edge);
                const RangeOutcome o = screenCheck(field.key, check);
                EXPECT_EQ(o.result, 0) << edge << ": " << o.message;
            }
            for (double bad : outsideValues(field)) {
                field.store(check, 0, bad);
                const RangeOutcome o = screenCheck(field.key, check);
                EXPECT_NE(o.result, 0) << bad;
                EXPECT_EQ(o.title, NameOf(field)) << bad << ": " << o.message;
            }
        }
    }
}

// Every key a screen looks up names exactly one row.
TEST(CheckFieldKeys, EachKeyHasOneRow) {
    for (int k = int(CheckFieldKey::None) + 1; k <= int(CheckFieldKey::Last); ++k) {
        int rows = 0;
        for (const CheckField& f : CheckFields())
            rows += f.key == CheckFieldKey(k);
        EXPECT_EQ(rows, 1) << k;
        EXPECT_EQ(CheckFieldOf(CheckFieldKey(k)).key, CheckFieldKey(k)) << k;
    }
}

// A range printed with its screen's decimals shows its bounds as they are,
// so that a refused value never lies within the printed range (a minimum of
// 0.001 printed as 0.00 would).
TEST(CheckFieldDecimals, PrintTheBoundsExactly) {
    const int saved = g_UnitSystem;
    for (int units : {0, 1}) {
        g_UnitSystem = units;
        for (const CheckField& f : CheckFields()) {
            const FieldBounds b = BoundsOf(f);
            const int decimals = std::max(DecimalsOf(f), 0);
            for (double bound : {b.lower, b.upper}) {
                char text[64];
                std::snprintf(text, sizeof text, "%.*f", decimals, bound);
                EXPECT_DOUBLE_EQ(std::strtod(text, nullptr), bound) << f.name << " units " << units;
            }
        }
    }
    g_UnitSystem = saved;
}

} // namespace
