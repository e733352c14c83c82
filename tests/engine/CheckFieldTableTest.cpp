// The field table that the screens and the calculation's pre-checks share,
// walked row by row: every field a check reads, in both unit systems, held
// by that check to what its screen admits, in every member row it reads.

#include "data/ByteStream.h"
#include "data/CheckState.h"
#include "data/DesignCodes.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ProjectFileDamage.h"
#include "data/ResultRecords.h"
#include "data/DesignQueries.h"
#include "data/ScreenFieldRules.h"
#include "data/ScreenFields.h"
#include "data/UnitSystem.h"
#include "engine/CalcPrechecks.h"
#include "engine/CommandIds.h"
#include "input/ConditionRangeChecks.h"
#include "input/InputRangeChecks.h"
#include "input/LoadScreenRules.h"
#include "input/ScreenOkRules.h"
#include "input/SoilLayerTable.h"
#include "tests/input/KeptCalculations.h"
#include "tests/input/KeptProjectLoad.h"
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
#include <utility>
#include <vector>

namespace {

namespace cmd = halvane::cmd;

// The screen a refusal of the field opens.
int screenCommand(FieldScreen screen, int check) {
    using S = FieldScreen;
    switch (screen) {
    case S::Members: return cmd::kMembersScreen[check];
    case S::Conditions: return cmd::kConditionsScreen[check];
    case S::Shape: return cmd::kShapeData;
    case S::LiveLoads: return cmd::kLiveLoadSetting[check];
    case S::OldTLoad: return cmd::kOldTLoad;
    case S::TLoadA: return cmd::kTLoadA;
    case S::TLoadB: return cmd::kTLoadB;
    case S::OldLLoad: return cmd::kOldLLoad;
    case S::LLoadA: return cmd::kLLoadA;
    case S::LLoadB: return cmd::kLLoadB;
    case S::CrawlerCrane: return cmd::kCrawlerCrane;
    case S::TruckCrane: return cmd::kTruckCrane;
    case S::DeadLoads: return cmd::kDeadLoads[check];
    case S::FreeLoads: return cmd::kFreeLoads[check];
    case S::Soil: return cmd::kSoilData;
    case S::CalcConditions: return cmd::kCalcConditions;
    case S::HandrailLoad: return cmd::kHandrailLoad;
    case S::BearingFormula: return cmd::kBearingFormula;
    case S::GirderReactions: return cmd::kGirderReactions;
    }
    return -1;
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

// The loads of checks 0 to 3: one live-load case of the kind alone in every
// check, with sound values in the record it reads (a weight in tf is a tenth
// of the kN).
double weight(double kN) {
    return g_UnitSystem == 1 ? kN : kN / 10.0;
}
void onlyCase(int kind, bool bothDirections = false) {
    for (SLiveLoadSetting& s : g_LiveLoadSettings) {
        for (int d = 0; d < kLoadingDirectionCount; ++d) {
            for (int k = 0; k < kLiveLoadKindCount; ++k) {
                s.enabled[d][k] = k == kind && (d == kLoadingParallel || bothDirections);
                s.impact[d][k] = 0.3;
                s.rangeStartAcross[d][k] = s.rangeEndAcross[d][k] = 0.0;
                s.rangeStartAlong[d][k] = s.rangeEndAlong[d][k] = 0.0;
                s.loadShare[d][k] = 0.5;
            }
        }
    }
}
void tLoad(int kind) {
    onlyCase(kind, kind == LiveLoadKind::kTLoadB);
    g_CalcConditions.oldTLoadVehicles = g_CalcConditions.tLoadVehicles = 3;
    g_CalcConditions.autoTLoadBFactor = 0;
    const double oldT[7] = {weight(200.0), weight(100.0), weight(100.0), 1.75, 1.0, 4.0, 10.0};
    const double newT[7] = {weight(100.0), weight(100.0), 0.0, 1.75, 1.0, 0.0, 0.0};
    std::memcpy(g_TLoads[kind].loadData, kind == LiveLoadKind::kTLoadOld ? oldT : newT, sizeof oldT);
    for (auto& factors : g_TLoads[kind].increaseFactor)
        factors[0] = factors[1] = 1.0;
}
void oldTLoad() { tLoad(LiveLoadKind::kTLoadOld); }
void tLoadA() { tLoad(LiveLoadKind::kTLoadA); }
void tLoadB() { tLoad(LiveLoadKind::kTLoadB); }
void lLoad(int kind) {
    onlyCase(kind);
    const double intensity = g_UnitSystem == 1 ? 1.0 : 100.0;   // kN or kgf
    SLLoad& l = g_LLoads[kind - LiveLoadKind::kLLoadOld];
    l.p1Bending = (kind == LiveLoadKind::kLLoadOld ? 50.0 : 10.0) * intensity;
    l.p1Shear = (kind == LiveLoadKind::kLLoadOld ? 3.5 : 12.0) * intensity;
    l.p2 = 3.5 * intensity;
    l.loadingLength = 10.0;
}
void oldLLoad() { lLoad(LiveLoadKind::kLLoadOld); }
void lLoadA() { lLoad(LiveLoadKind::kLLoadA); }
void lLoadB() { lLoad(LiveLoadKind::kLLoadB); }
void crawlerCase() {
    onlyCase(LiveLoadKind::kCrawlerTravel);
    SCrawlerCrane& c = g_CrawlerCrane;
    c.selfWeight = weight(300.0);
    c.liftedLoad = weight(50.0);
    c.tumblerDistance = 4.0;
    c.shoeWidth = 0.6;
    c.shoeSpacing = 3.0;
    c.frontCentreRatio = c.obliqueCentreRatio = 0.2;
    c.sideShare = c.obliqueShare = 60.0;
}
void truckTravel() {
    onlyCase(LiveLoadKind::kTruckTravel);
    STruckCrane& t = g_TruckCrane;
    t.axleCount = 3;
    t.vehicleWeight = weight(200.0);
    t.treadWidth = 2.0;
    t.contactLength = 0.2;
    for (int i = 0; i < kMaxTruckAxles; ++i) {
        t.contactWidth[i] = 0.5;
        t.axleLoadRatio[i] = i < 3 ? 1.0 / 3.0 : 0.0;
        if (i + 1 < kMaxTruckAxles)
            t.axleSpacing[i] = 3.0;
    }
}
void truckWork() {
    onlyCase(LiveLoadKind::kTruckWork);
    // Its floats may stand beyond the deck's edges: the rules of their
    // sizes are tested, not where the crane fits.
    g_CalcConditions.trialPatternAcross = 0;
    STruckCrane& t = g_TruckCrane;
    t.workingWeight = weight(200.0);
    t.workingLiftedLoad = weight(20.0);
    t.floatSpacingAlong = t.floatSpacingAcross = 5.0;
    t.floatContactWidth = t.floatContactLength = 0.5;
    for (double& share : t.floatLoadRatio)
        share = 0.25;
}
// Deck plates take a share of every live load and of the arbitrary loads.
void deckShares() {
    tLoadA();
    g_CalcConditions.floorDeckSteel = 0;
}
void deadLoads() {
    g_CalcConditions.computeGirderReactions = 1;
    for (SCheckDeadLoad& d : g_CheckDeadLoads) {
        d.miscCount = 2;
        for (SMiscDeadLoad& m : d.misc)
            m.intensity = weight(1.0);
        d.girderSelfWeight.intensity = d.supportSelfWeight.intensity = weight(1.0);
    }
}
void handrail() {
    g_CalcConditions.computeGirderReactions = 1;
    g_HandrailLoad.leftPosition = g_HandrailLoad.rightPosition = 0.5;
    g_HandrailLoad.leftIntensity = g_HandrailLoad.rightIntensity = weight(1.0);
}
// The main-girder reactions entered for the girder support.
void enteredGirderReactions() {
    g_CalcConditions.computeGirderReactions = 0;
    for (int i = 0; i < kMaxGirders; ++i)
        g_GirderReactions.reactionForMoment[i] = g_GirderReactions.reactionForShear[i] = weight(50.0);
}
// One arbitrary load of the type in every check, within the structure.
void freeLoad(int type) {
    for (SFreeLoads& f : g_FreeLoads) {
        f.count = 1;
        f.type[0] = type;
        f.startAcross[0] = f.startAlong[0] = 0.5;
        f.endAcross[0] = f.endAlong[0] = 1.0;
        f.value1[0] = f.value2[0] = f.value3[0] = f.value4[0] = weight(10.0);
        f.value5[0] = 1.0;
        f.impact = 0.3;
        f.loadShare = 0.5;
    }
}
void pointLoad() { freeLoad(0); }
void varyingAcross() { freeLoad(2); }
void varyingAlong() { freeLoad(3); }
void deckFreeLoad() {
    freeLoad(1);
    g_CalcConditions.floorDeckSteel = 0;
}

// A bearing formula of the pile's detailed design, with soil every formula
// admits (kN/m2 and kN/m3, a tenth as much in tf) and sound coefficients.
template <int Kind>
void bearingKind() {
    g_CalcConditions.pileCalcType = 0;
    g_CalcConditions.bearingFormulaKind = Kind;
    const double f = g_UnitSystem == 1 ? 1.0 : 0.1;
    SSoilLayers& s = g_SoilLayers;
    for (int i = 0; i < kMaxSoilLayers; ++i) {
        s.unitWeight[i] = 18.0 * f;
        s.cohesion[i] = 20.0 * f;
        s.skinFriction[i] = 10.0 * f;
        s.bearing[i] = 200.0 * f;
        s.unconfinedStrength[i] = 100.0 * f;
        s.nValue[i] = 20;
    }
    for (double& c : g_BearingFormula.coefficient)
        c = 1.0;
    if (!(g_PileConditions.safetyFactor >= 0.1))
        g_PileConditions.safetyFactor = 3.0;
}

// Allowable stresses entered for every member (N/mm2, ten times as much in
// kgf/cm2), read by the pile in each of its stress checks.
void enteredAllowables() {
    g_CalcConditions.autoAllowableStress = 0;
    g_CalcConditions.pileCalcType = 0;
    for (SCheckAllowables& a : g_CheckAllowables)
        for (auto& member : a.allowable)
            for (double& stress : member)
                stress = g_UnitSystem == 1 ? 140.0 : 1400.0;
}
void enteredAllowablesStrongAxis() {
    enteredAllowables();
    g_CalcConditions.pileStressCheck = 1;
}
void enteredAllowablesBothAxes() {
    bothAxes();
    enteredAllowables();
}

using Preparation = void (*)();
const Preparation kPreparations[] = {nullptr,         testsupport::computeAllowables, strongAxisWithComputedAllowables,
                                     bothAxes,        enteredKH,          bearingFormula,
                                     directBearing,   detailedPile,       shareRatios,
                                     testsupport::shareGirderSupportByCount,
                                     testsupport::reinforceDeckPlateFloor,
                                     hSteelFloor,     oldTLoad,
                                     tLoadA,          tLoadB,             oldLLoad,
                                     lLoadA,          lLoadB,             crawlerCase,
                                     truckTravel,     truckWork,          deckShares,
                                     deadLoads,       enteredGirderReactions, pointLoad,  varyingAcross,
                                     varyingAlong,    deckFreeLoad,       handrail,
                                     bearingKind<halvane::codes::kBearingTerzaghi>,
                                     bearingKind<halvane::codes::kBearingOldRoadEarthwork>,
                                     bearingKind<halvane::codes::kBearingExpressway>,
                                     bearingKind<halvane::codes::kBearingSewerage>,
                                     bearingKind<halvane::codes::kBearingHighwayEndBearing>,
                                     enteredAllowables, enteredAllowablesStrongAxis, enteredAllowablesBothAxes};

// The last member row the check reads of the field (-1: none).
int lastRowRead(const CheckField& field, int check) {
    for (int row = RowsOf(field, check) - 1; row >= 0; --row)
        if (ReadsRow(field, check, row))
            return row;
    return -1;
}

struct Example {
    const char* file;
    int unitSystem;
};
const Example kExamples[] = {{"jetty-si.pzs", 1}, {"deck-conventional.pzm", 0}};

std::string examplePath(const Example& e) {
    return std::string(HALVANE_SOURCE_DIR) + "/examples/" + e.file;
}

class CheckFieldTableTest : public ::testing::Test {
protected:
    void TearDown() override { ProjectDocument::ResetDesignData(); }

    // The example as loaded afresh, prepared so that the check reads the
    // field in two member rows; false when no preparation does.
    bool loadReading(const Example& e, const CheckField& field, int check) {
        KeptProjectLoad& example = m_examples[&e - kExamples];
        for (Preparation prepare : kPreparations) {
            EXPECT_EQ(example.load(*m_doc), LoadStatus::Ok);
            EXPECT_EQ(g_UnitSystem, e.unitSystem);
            if (prepare)
                prepare();
            if (field.rows)
                twinFirstMember(check);
            if (ReadByCheck(field, check) && lastRowRead(field, check) >= 0)
                return true;
        }
        return false;
    }

    std::unique_ptr<ProjectDocument> m_doc = std::make_unique<ProjectDocument>();
    // Many fields are read from the same prepared example.
    keptcalc::KeptCheckCalculations m_calculations;
    // Each example read once; every later load is made from memory.
    KeptProjectLoad m_examples[2] = {KeptProjectLoad(examplePath(kExamples[0])),
                                     KeptProjectLoad(examplePath(kExamples[1]))};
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
    if (b.lower > 0.0 || b.aboveLower)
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
                const CalcRefusal sound = m_calculations.calculate(check);
                ASSERT_FALSE(sound.refused()) << sound.message;
                const int row = lastRowRead(field, check);
                const double kept = field.shown(check, row);
                // Either end of the range is the field's own (the first
                // step above a lower bound the field refuses): whatever else
                // a value there may break, the field's range is not it.
                const FieldBounds b = BoundsOf(field);
                const double lowest = b.aboveLower ? b.lower + std::pow(10.0, -std::max(DecimalsOf(field), 0)) : b.lower;
                for (double end : {lowest, b.upper}) {
                    SCOPED_TRACE(testing::Message() << "row " << row << " at " << end);
                    field.store(check, row, end);
                    EXPECT_EQ(prepareCheckCalculation(check).message.find(CheckFieldRangeMessage(field)),
                              std::string::npos);
                    field.store(check, row, kept);
                }
                for (double bad : outsideValues(field)) {
                    SCOPED_TRACE(testing::Message() << "row " << row << " = " << bad);
                    field.store(check, row, bad);
                    ASSERT_FALSE(std::isfinite(field.shown(check, row)) && WithinBounds(field.shown(check, row), b));
                    // A later vehicle's weight of 0 is no vehicle: the check
                    // no longer reads it. Only 0 may do that.
                    if (!ReadByCheck(field, check) || !ReadsRow(field, check, row)) {
                        EXPECT_EQ(bad, 0.0);
                        field.store(check, row, kept);
                        continue;
                    }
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
        switch (CheckFieldOf(key).screen) {
        case FieldScreen::CrawlerCrane:
            o.result = CheckCrawlerCraneInput(&g_CrawlerCrane, o.message, o.title);
            break;
        case FieldScreen::TruckCrane:
            if (key >= K::TruckWorkingWeight)
                o.result = CheckTruckCraneWorkInput(&g_TruckCrane, &row, o.message, o.title);
            else
                o.result = CheckTruckCraneTravelInput(&g_TruckCrane, &row, o.message, o.title);
            break;
        case FieldScreen::LiveLoads:
            o.result = CheckLiveLoadInput(&g_LiveLoadSettings[check], &column, &row, o.message, o.title);
            break;
        default:
            o.result = CheckPileDesignInput(&g_PileConditions, 1, o.message, o.title);
            break;
        }
        break;
    }
    return o;
}

bool memberGridColumn(CheckFieldKey key) {
    return key >= CheckFieldKey::SectionHeight && key <= CheckFieldKey::Last;
}

// Whether a screen's range check without windows tests the field.
bool screenChecked(const CheckField& field) {
    switch (field.screen) {
    case FieldScreen::Members:
    case FieldScreen::Conditions:
    case FieldScreen::CrawlerCrane:
    case FieldScreen::TruckCrane:
        return true;
    case FieldScreen::LiveLoads:
        return field.key == CheckFieldKey::ImpactParallel || field.key == CheckFieldKey::ImpactOrthogonal;
    default:
        return false;
    }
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
            // The fields of the other common input screens are held by their
            // edits' and grids' limits, which the screens' coverage test
            // compares with the table, and the live loads' shares by the
            // grid alone.
            if (!screenChecked(field))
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
            // The cranes' screens also relate fields (the shoes' gap, the
            // shares' sum, a wheel within the tread, the axles a count
            // brings in): an edge may fail those, never its own range.
            const bool related = field.screen == FieldScreen::CrawlerCrane || field.screen == FieldScreen::TruckCrane;
            for (double edge : {b.lower, b.upper}) {
                field.store(check, 0, edge);
                const RangeOutcome o = screenCheck(field.key, check);
                if (related && o.result != 0)
                    EXPECT_FALSE(o.title == NameOf(field) && o.message.find("範囲で入力") != std::string::npos)
                        << edge << ": " << o.message;
                else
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

// ---- the rules between fields ----

// The screen's own test of a rule's fields on the records as they stand: its
// message, "" when it passes.
std::string liveLoadScreen(int check) {
    int column = 0, row = 0;
    std::string message, title;
    return CheckLiveLoadInput(&g_LiveLoadSettings[check], &column, &row, message, title) ? message : "";
}
std::string freeLoadScreen(int check) {
    int column = 0, row = 0;
    std::string message;
    return ValidateFreeLoads(check, g_FreeLoads[check], &column, &row, message) != FreeLoadFocus::None ? message : "";
}
std::string crawlerScreen(int) {
    std::string message, title;
    return CheckCrawlerCraneInput(&g_CrawlerCrane, message, title) ? message : "";
}
std::string truckTravelScreen(int) {
    int row = 0;
    std::string message, title;
    return CheckTruckCraneTravelInput(&g_TruckCrane, &row, message, title) ? message : "";
}
std::string truckWorkScreen(int) {
    int row = 0;
    std::string message, title;
    return CheckTruckCraneWorkInput(&g_TruckCrane, &row, message, title) ? message : "";
}

std::string liveLoadCranesScreen(int check) {
    int column = 0, row = 0;
    std::string message, title;
    return CheckLiveLoadCranesFit(check, g_LiveLoadSettings[check], &column, &row, message, title) ? message : "";
}
std::string shapeScreen(int) {
    const SShapeData& s = g_ShapeData;
    return CheckShapePositions(s.girderCount, s.girderPos, s.pileCount, s.pilePos).message;
}
std::string oldTLoadScreen(int) {
    return CheckOldTLoadWeights(g_TLoads[LiveLoadKind::kTLoadOld]).message;
}
std::string soilScreen(int) {
    SoilCheckFailure failure;
    return ValidateSoilLayers(g_SoilLayers, g_CalcConditions.bearingFormulaKind, failure) ? "" : failure.message;
}

// The pile's detailed design by the road-earthwork formula, with the tip's
// N1 and N2 entered.
void tipNEntered() {
    bearingKind<halvane::codes::kBearingRoadEarthwork>();
    g_SoilLayers.n1n2Entered = 1;
    g_SoilLayers.tipN1 = 30.0;
    g_SoilLayers.tipN2 = 18.0;
}
// Deck plates under a live load, their arbitrary loads' share given.
void deckLiveLoads() {
    deckShares();
    g_FreeLoads[kCheckFloorSystem].loadShare = 0.5;
}
// Two piles the rule reads, 1 m apart.
void twoPiles() {
    tLoadA();
    g_ShapeData.pileCount = 2;
}
void piles(double first) {
    g_ShapeData.pilePos[0] = first;
    g_ShapeData.pilePos[1] = first + 1.0;
}

// A truck crane of four axles 1.745 m apart (5.235 m long), in parallel
// loading: its axles along the girders, its tread across them.
void truckOfFourAxles() {
    truckTravel();
    g_TruckCrane.axleCount = 4;
    for (int i = 0; i < kMaxTruckAxles; ++i) {
        g_TruckCrane.axleLoadRatio[i] = i < 4 ? 0.25 : 0.0;
        if (i + 1 < kMaxTruckAxles)
            g_TruckCrane.axleSpacing[i] = 1.745;
    }
    g_CalcConditions.trialPatternAcross = g_CalcConditions.trialPatternAlong = 1;
}
// The crane's range along (across) in check `check`: from 0.5 m, `length` long.
template <bool Along>
void craneRange(int check, int kind, double length) {
    SLiveLoadSetting& s = g_LiveLoadSettings[check];
    (Along ? s.rangeStartAlong : s.rangeStartAcross)[kLoadingParallel][kind] = 0.5;
    (Along ? s.rangeEndAlong : s.rangeEndAcross)[kLoadingParallel][kind] = 0.5 + length;
}

// One rule of the table broken, beside its twin that meets it by a display
// step: the preparation that makes the check read the rule's fields, the
// change that meets the rule and the one that breaks it, and the screen's own
// test of those fields.
struct RuleCase {
    int rule;   // its place in the table
    const char* what;
    int check;
    Preparation prepare;
    void (*meet)();
    void (*breakIt)();
    std::string (*screen)(int check);
};

constexpr int kRuleCheck = kCheckMainGirder;
SLiveLoadSetting& ruleSetting() {
    return g_LiveLoadSettings[kRuleCheck];
}

const RuleCase kRuleCases[] = {
    {0, "a loading range that ends where it starts (the main girder went from OUT to OK)", kRuleCheck, tLoadA,
     [] { ruleSetting().rangeStartAcross[0][LiveLoadKind::kTLoadA] = GetShapeExtent(0) - 0.01;
          ruleSetting().rangeEndAcross[0][LiveLoadKind::kTLoadA] = GetShapeExtent(0); },
     [] { ruleSetting().rangeStartAcross[0][LiveLoadKind::kTLoadA] = GetShapeExtent(0);
          ruleSetting().rangeEndAcross[0][LiveLoadKind::kTLoadA] = GetShapeExtent(0); },
     liveLoadScreen},
    {0, "a loading range along that ends before it starts", kRuleCheck, tLoadA,
     [] { ruleSetting().rangeStartAlong[0][LiveLoadKind::kTLoadA] = 1.0;
          ruleSetting().rangeEndAlong[0][LiveLoadKind::kTLoadA] = 3.0; },
     [] { ruleSetting().rangeStartAlong[0][LiveLoadKind::kTLoadA] = 3.0;
          ruleSetting().rangeEndAlong[0][LiveLoadKind::kTLoadA] = 1.0; },
     liveLoadScreen},
    {1, "an arbitrary load from 0.5 to 0.5 m across (it was dropped)", kRuleCheck, varyingAcross,
     [] { g_FreeLoads[kRuleCheck].endAcross[0] = 0.501; }, [] { g_FreeLoads[kRuleCheck].endAcross[0] = 0.5; },
     freeLoadScreen},
    {1, "an arbitrary load whose ends along meet", kRuleCheck, varyingAlong,
     [] { g_FreeLoads[kRuleCheck].endAlong[0] = 0.501; }, [] { g_FreeLoads[kRuleCheck].endAlong[0] = 0.5; },
     freeLoadScreen},
    {2, "crawler shoes as far apart as they are wide", kRuleCheck, crawlerCase,
     [] { g_CrawlerCrane.shoeSpacing = g_CrawlerCrane.shoeWidth + 0.01; },
     [] { g_CrawlerCrane.shoeSpacing = g_CrawlerCrane.shoeWidth; }, crawlerScreen},
    {3, "a wheel as wide as the tread", kRuleCheck, truckTravel,
     [] { g_TruckCrane.contactWidth[2] = g_TruckCrane.treadWidth - 0.001; },
     [] { g_TruckCrane.contactWidth[2] = g_TruckCrane.treadWidth; }, truckTravelScreen},
    {4, "axles as far apart as a wheel's contact length", kRuleCheck, truckTravel,
     [] { g_TruckCrane.contactLength = 1.0; g_TruckCrane.axleSpacing[1] = 1.001; },
     [] { g_TruckCrane.contactLength = 1.0; g_TruckCrane.axleSpacing[1] = 1.0; }, truckTravelScreen},
    {5, "axle shares summing to 1.1", kRuleCheck, truckTravel, [] {},
     [] { g_TruckCrane.axleLoadRatio[0] += 0.1; }, truckTravelScreen},
    {6, "outrigger floats as wide as their spacing across", kRuleCheck, truckWork,
     [] { g_TruckCrane.floatContactWidth = 3.0; g_TruckCrane.floatSpacingAcross = 3.001; },
     [] { g_TruckCrane.floatContactWidth = 3.0; g_TruckCrane.floatSpacingAcross = 3.0; }, truckWorkScreen},
    {7, "outrigger floats longer than their spacing along", kRuleCheck, truckWork,
     [] { g_TruckCrane.floatContactLength = 3.0; g_TruckCrane.floatSpacingAlong = 3.001; },
     [] { g_TruckCrane.floatContactLength = 3.0; g_TruckCrane.floatSpacingAlong = 2.0; }, truckWorkScreen},
    {8, "outrigger shares summing to 0.5 (they halved the crane's pile reaction)", kCheckIntermediatePile, truckWork,
     [] {}, [] { for (double& share : g_TruckCrane.floatLoadRatio) share = 0.125; }, truckWorkScreen},
    {9, "a load varying across with both intensities 0", kRuleCheck, varyingAcross,
     [] { g_FreeLoads[kRuleCheck].value1[0] = 0.0; g_FreeLoads[kRuleCheck].value2[0] = 0.001; },
     [] { g_FreeLoads[kRuleCheck].value1[0] = g_FreeLoads[kRuleCheck].value2[0] = 0.0; }, freeLoadScreen},
    {9, "a load varying along with both intensities 0", kRuleCheck, varyingAlong,
     [] { g_FreeLoads[kRuleCheck].value3[0] = 0.001; g_FreeLoads[kRuleCheck].value4[0] = 0.0; },
     [] { g_FreeLoads[kRuleCheck].value3[0] = g_FreeLoads[kRuleCheck].value4[0] = 0.0; }, freeLoadScreen},
    {10, "every pile left of the first girder", kCheckIntermediatePile, twoPiles, [] { piles(-0.5); },
     [] { piles(-1.01); }, shapeScreen},
    {11, "an old T-load's third vehicle heavier than its second", kRuleCheck, oldTLoad,
     [] { g_TLoads[0].loadData[2] = g_TLoads[0].loadData[1]; },
     [] { g_TLoads[0].loadData[2] = g_TLoads[0].loadData[1] + 0.01; }, oldTLoadScreen},
    {12, "two soil layers with one depth (a layer of no thickness doubled L')", kCheckPile, tipNEntered,
     [] { g_SoilLayers.depth[1] = g_SoilLayers.depth[0] + 0.01; },
     [] { g_SoilLayers.depth[1] = g_SoilLayers.depth[0]; }, soilScreen},
    {12, "the first two soil layers swapped (a thickness of -5 m)", kCheckEmbedment, tipNEntered, [] {},
     [] { std::swap(g_SoilLayers.depth[0], g_SoilLayers.depth[1]); }, soilScreen},
    {13, "the tip's N1 of 0 (a design N of -4 from -5)", kCheckPile, tipNEntered, [] { g_SoilLayers.tipN1 = 1.0; },
     [] { g_SoilLayers.tipN1 = 0.0; }, soilScreen},
    {13, "the tip's N2 past 50", kCheckPile, tipNEntered, [] { g_SoilLayers.tipN2 = 50.0; },
     [] { g_SoilLayers.tipN2 = 51.0; }, soilScreen},
    // The crane 5.235 m long in a range 0.805 m long could stand nowhere:
    // the intermediate pile's live reaction was 0 and its state OK.
    {14, "a 5.235 m truck crane in a 0.805 m range (check 3 took its dead load alone)", kCheckIntermediatePile,
     truckOfFourAxles, [] { craneRange<true>(kCheckIntermediatePile, LiveLoadKind::kTruckTravel, 5.235); },
     [] { craneRange<true>(kCheckIntermediatePile, LiveLoadKind::kTruckTravel, 0.805); }, liveLoadCranesScreen},
    {14, "the same crane a hair longer than its range, main girder", kRuleCheck, truckOfFourAxles,
     [] { craneRange<true>(kRuleCheck, LiveLoadKind::kTruckTravel, 5.235); },
     [] { craneRange<true>(kRuleCheck, LiveLoadKind::kTruckTravel, 5.234); }, liveLoadCranesScreen},
    // Across the floor: its tread of 2 m and the wheels' 0.5 m spread.
    {14, "the same crane's wheels across the floor system", kCheckFloorSystem, truckOfFourAxles,
     [] { craneRange<false>(kCheckFloorSystem, LiveLoadKind::kTruckTravel, 2.5); },
     [] { craneRange<false>(kCheckFloorSystem, LiveLoadKind::kTruckTravel, 2.499); }, liveLoadCranesScreen},
    {14, "a crawler's 4 m tracks in a shorter range, girder support", kCheckGirderSupport, crawlerCase,
     [] { craneRange<true>(kCheckGirderSupport, LiveLoadKind::kCrawlerTravel, 4.0); },
     [] { craneRange<true>(kCheckGirderSupport, LiveLoadKind::kCrawlerTravel, 3.99); }, liveLoadCranesScreen},
};

// Every rule of the table has a case here: a rule added without one fails.
TEST(FieldRules, EveryRuleHasACase) {
    for (std::size_t rule = 0; rule < FieldRules().size(); ++rule) {
        SCOPED_TRACE(FieldRules()[rule].title);
        EXPECT_TRUE(std::any_of(std::begin(kRuleCases), std::end(kRuleCases),
                                [&](const RuleCase& c) { return c.rule == int(rule); }));
    }
}

// Each rule between fields, in both examples: the twin that meets it
// calculates; broken, the screen refuses it and so does the pre-check, in
// the screen's words and with the screen that corrects it, leaving the
// check's state as it was.
TEST_F(CheckFieldTableTest, RulesBetweenFieldsHoldOnTheScreenAndBeforeTheCalculation) {
    for (const Example& e : kExamples) {
        for (const RuleCase& c : kRuleCases) {
            SCOPED_TRACE(testing::Message() << e.file << ": " << c.what);
            ASSERT_LT(std::size_t(c.rule), FieldRules().size());
            const FieldRule& rule = FieldRules()[std::size_t(c.rule)];
            ProjectDocument::ResetDesignData();
            ASSERT_EQ(testsupport::LoadProjectFile(*m_doc, std::string(HALVANE_SOURCE_DIR) + "/examples/" + e.file),
                      LoadStatus::Ok);
            c.prepare();
            c.meet();
            ASSERT_TRUE(ReadByCheck(rule, c.check));
            EXPECT_EQ(rule.broken(c.check), "");
            EXPECT_EQ(c.screen(c.check), "");
            const CalcRefusal met = calculateCheck(c.check);
            EXPECT_FALSE(met.refused()) << met.message;

            c.breakIt();
            const std::string words = rule.broken(c.check);
            ASSERT_NE(words, "");
            EXPECT_EQ(c.screen(c.check), words);
            g_CheckState[c.check] = 0;
            const CalcRefusal refusal = calculateCheck(c.check);
            EXPECT_EQ(refusal.message, words);
            EXPECT_EQ(refusal.command, screenCommand(rule.screen, c.check));
            EXPECT_EQ(g_CheckState[c.check], 0);
        }
    }
}

// ---- the seven faults, each as the sound behaviour it broke ----

// The records as they stand, written with one edit: "" when the load refuses
// them naming `field` (and keeps the project it had), else what it did.
std::string refusedAtLoad(ProjectDocument& doc, void (*edit)(ProjectRecords&), const char* field) {
    auto records = std::make_unique<ProjectRecords>();
    captureProjectRecords(*records, doc.m_itemSelection);
    edit(*records);
    ByteWriter out;
    writeProjectFile(out, *records);
    ByteReader in(out.bytes());
    if (doc.Serialize(in) != LoadStatus::NotProjectFile)
        return "loaded";
    const ProjectFileDamage damage = FindProjectFileDamage(out.bytes());
    return damage.field && std::string(damage.field) == field ? "" : "refused without naming " + std::string(field);
}
// "" when the check is refused with `message` and its state kept.
std::string refusedBeforeCalculation(int check, const std::string& message) {
    g_CheckState[check] = 0;
    const CalcRefusal refusal = calculateCheck(check);
    if (refusal.message != message)
        return "refusal \"" + refusal.message + "\"";
    return g_CheckState[check] == 0 ? "" : "state changed";
}
// The results of checks 1 to 3 as bytes, "" and a note when one is refused.
std::string loadCheckResults() {
    std::string bytes;
    for (int check = kCheckMainGirder; check <= kCheckIntermediatePile; ++check)
        if (const CalcRefusal refusal = calculateCheck(check); refusal.refused())
            return "refused: " + refusal.message;
    bytes.append(reinterpret_cast<const char*>(&g_GirderResults), sizeof g_GirderResults);
    bytes.append(reinterpret_cast<const char*>(&g_GirderSupportResults), sizeof g_GirderSupportResults);
    bytes.append(reinterpret_cast<const char*>(&g_PileReactionResults), sizeof g_PileReactionResults);
    return bytes;
}

struct FaultCase {
    const char* what;
    std::string (*sound)(ProjectDocument& doc);   // "" when the behaviour is sound
};

const FaultCase kFaultCases[] = {
    {"1: a deck-plate floor's live-load share of 0 is refused, not a floor without live loads",
     [](ProjectDocument&) {
         deckLiveLoads();
         for (auto& direction : g_LiveLoadSettings[0].loadShare)
             for (double& share : direction)
                 share = 0.0;
         const CalcRefusal refusal = calculateCheck(kCheckFloorSystem);
         // The share's row of the field table refuses it, naming the share.
         const std::string words = CheckFieldRangeMessage(CheckFieldOf(CheckFieldKey::LoadShareParallel));
         return refusal.command == cmd::kLiveLoadSetting[0] && refusal.message.ends_with(words)
                    ? refusedBeforeCalculation(0, refusal.message)
                    : "refusal \"" + refusal.message + "\"";
     }},
    {"2: a truck axle kept past the count does not decide the heaviest axle",
     [](ProjectDocument&) {
         truckTravel();
         const double shares[] = {0.30, 0.35, 0.35, 0.0, 0.0, 0.0};
         std::copy(std::begin(shares), std::end(shares), g_TruckCrane.axleLoadRatio);
         const std::string counted = loadCheckResults();
         g_TruckCrane.axleLoadRatio[3] = 0.5;
         const std::string kept = loadCheckResults();
         if (counted.size() < 100)
             return counted;
         return counted == kept ? std::string() : std::string("results moved");
     }},
    {"3: a live-load case flag of 2 is refused at load",
     [](ProjectDocument& doc) {
         return refusedAtLoad(doc, [](ProjectRecords& r) { r.liveLoads[1].enabled[0][LiveLoadKind::kTLoadA] = 2; },
                              "検討");
     }},
    {"3: a live-load case flag of -7 is refused at load",
     [](ProjectDocument& doc) {
         return refusedAtLoad(doc, [](ProjectRecords& r) { r.liveLoads[3].enabled[1][LiveLoadKind::kTruckWork] = -7; },
                              "検討");
     }},
    {"4: a bracing kind of 2 is refused at load",
     [](ProjectDocument& doc) {
         return refusedAtLoad(doc, [](ProjectRecords& r) { r.bracing.memberForceKind = 2; }, "設計法");
     }},
    {"5: soil layers swapped are refused before the pile design",
     [](ProjectDocument&) {
         tipNEntered();
         std::swap(g_SoilLayers.depth[0], g_SoilLayers.depth[1]);
         return refusedBeforeCalculation(kCheckPile, SoilDepthOrderMessage(0));
     }},
    {"6: a tip N1 of -5 is refused before the pile design",
     [](ProjectDocument&) {
         tipNEntered();
         g_SoilLayers.tipN1 = -5.0;
         return refusedBeforeCalculation(kCheckPile, TipNRangeMessage(1));
     }},
    {"6: a tip-N flag of 2 is refused at load",
     [](ProjectDocument& doc) {
         return refusedAtLoad(doc, [](ProjectRecords& r) { r.soil.n1n2Entered = 2; }, "N1,N2を入力");
     }},
    {"7: a varying load of 0 at both ends is refused",
     [](ProjectDocument&) {
         varyingAcross();
         g_FreeLoads[kRuleCheck].value1[0] = g_FreeLoads[kRuleCheck].value2[0] = 0.0;
         return refusedBeforeCalculation(kRuleCheck, VaryingLoadMessage(false));
     }},
    {"7: every pile left of the first girder is refused",
     [](ProjectDocument&) {
         twoPiles();
         piles(-3.0);
         return refusedBeforeCalculation(kCheckIntermediatePile, PilesLeftOfGirdersMessage());
     }},
    {"7: old T-load weights out of order are refused",
     [](ProjectDocument&) {
         oldTLoad();
         g_TLoads[0].loadData[1] = g_TLoads[0].loadData[0] + 1.0;
         return refusedBeforeCalculation(kRuleCheck, OldTLoadWeightOrderMessage(1));
     }},
};

TEST_F(CheckFieldTableTest, TheSevenFaultsAreMended) {
    for (const Example& e : kExamples) {
        for (const FaultCase& c : kFaultCases) {
            SCOPED_TRACE(testing::Message() << e.file << ": " << c.what);
            ProjectDocument::ResetDesignData();
            auto doc = std::make_unique<ProjectDocument>();
            ASSERT_EQ(testsupport::LoadProjectFile(*doc, examplePath(e)), LoadStatus::Ok);
            EXPECT_EQ(c.sound(*doc), "");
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
