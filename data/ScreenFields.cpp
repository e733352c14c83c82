#include "data/ScreenFields.h"

#include "data/CommonRecords.h"
#include "data/DesignCodes.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/UnitSystem.h"
#include "platform/StringIds.h"
#include "platform/StringTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace str = halvane::str;

namespace {

const ScreenField<SCrawlerCrane> kCrawlerCraneFields[] = {
    {1188, &SCrawlerCrane::selfWeight, "自重", 1.0, 900.0, true, str::kRange2Decimals, "%7.2lf", 61568},
    {1189, &SCrawlerCrane::liftedLoad, "吊り荷重", 0.0, 900.0, true, str::kRange2Decimals, "%7.2lf", 61569},
    {1190, &SCrawlerCrane::tumblerDistance, "ﾀﾝﾌﾞﾗ中心間隔", 0.1, 15.0, false, str::kRange2Decimals, "%5.2lf", 61570},
    {1191, &SCrawlerCrane::shoeWidth, "ｸﾛｰﾗｼｭｰ幅", 0.1, 10.0, false, str::kRange2Decimals, "%5.2lf", 61571},
    {1192, &SCrawlerCrane::shoeSpacing, "ｸﾛｰﾗｼｭｰ間隔", 0.1, 10.0, false, str::kRange2Decimals, "%5.2lf", 61572},
    {1193, &SCrawlerCrane::frontCentreRatio, "重心位置(前方吊り)", 0.01, 0.33, false, str::kRange2Decimals, "%4.2lf",
     61573},
    {1194, &SCrawlerCrane::sideShare, "分担率(側方吊り)", 10.0, 90.0, false, str::kRange2Decimals, "%6.2lf", 61574},
    {1196, &SCrawlerCrane::obliqueShare, "分担率(斜方吊り)", 10.0, 90.0, false, str::kRange2Decimals, "%6.2lf", 61575},
    {1195, &SCrawlerCrane::obliqueCentreRatio, "重心位置(斜方吊り)", 0.01, 0.33, false, str::kRange2Decimals, "%4.2lf",
     61577},
};

const ScreenField<STruckCrane> kTruckCraneWorkFields[] = {
    {1211, &STruckCrane::workingWeight, "車輌重量", 1.0, 900.0, true, str::kRange2Decimals, "%7.2lf", 61594},
    {1214, &STruckCrane::workingLiftedLoad, "吊り荷重", 0.0, 900.0, true, str::kRange2Decimals, "%7.2lf", 61597},
    {1215, &STruckCrane::floatSpacingAlong, "ｱｳﾄﾘｶﾞｰﾌﾛｰﾄ前後間隔", 1.0, 20.0, false, str::kRange3Decimals, "%6.3lf",
     61598},
    {1216, &STruckCrane::floatSpacingAcross, "ｱｳﾄﾘｶﾞｰﾌﾛｰﾄ左右間隔", 1.0, 20.0, false, str::kRange3Decimals, "%6.3lf",
     61599},
    {1217, &STruckCrane::floatContactWidth, "ｱｳﾄﾘｶﾞｰﾌﾛｰﾄ接地幅", 0.1, 3.0, false, str::kRange3Decimals, "%5.3lf",
     61600},
    {1218, &STruckCrane::floatContactLength, "ｱｳﾄﾘｶﾞｰﾌﾛｰﾄ接地長", 0.1, 3.0, false, str::kRange3Decimals, "%5.3lf",
     61601},
};

} // namespace

// Weights and lifted loads are bounded in tf; kN allow ten times as much.
double WeightBoundFactor() {
    return g_UnitSystem == 1 ? 10.0 : 1.0;
}

std::span<const ScreenField<SCrawlerCrane>> CrawlerCraneFields() {
    return kCrawlerCraneFields;
}

std::span<const ScreenField<STruckCrane>> TruckCraneWorkFields() {
    return kTruckCraneWorkFields;
}

double YoungModulusShownScale() {
    return g_UnitSystem == 1 ? 0.00001 : 0.000001;
}

double FreeLoadMaxIntensity() {
    return g_UnitSystem == 1 ? 9999.9 : 999.9;
}

namespace {

const TLoadField kOldTLoadFields[] = {
    {1112, 0, "１台当たりの総荷重 Ｗ１", 1.0, 500.0, true, "%6.2lf", 61549, 1},
    {1113, 1, "１台当たりの総荷重 Ｗ２", 0.0, 500.0, true, "%6.2lf", 61550, 3},
    {1114, 2, "１台当たりの総荷重 Ｗ３", 0.0, 500.0, true, "%6.2lf", 61551, 3},
    {1115, 3, "車輪間隔", 1.0, 3.0, false, "%6.2lf", 61552, 1},
    {1116, 4, "隣接車輌間隔", 0.5, 5.0, false, "%6.2lf", 61553, 2},
    {1117, 5, "前後輪距離", 2.0, 10.0, false, "%6.2lf", 61554, 1},
    {1118, 6, "連行車輌間隔", 1.0, 50.0, false, "%6.2lf", 61555, 3},
};

const TLoadField kTLoadFields[] = {
    {1120, 0, "１組当たりの荷重 Ｐ１", 1.0, 500.0, true, "%6.2lf", 61557, 1},
    {1121, 1, "１組当たりの荷重 Ｐ２", 1.0, 500.0, true, "%6.2lf", 61558, 3},
    {1122, 3, "車輪間隔", 1.0, 3.0, false, "%5.2lf", 61552, 1},
    {1123, 4, "隣接車輌間隔", 0.5, 5.0, false, "%5.2lf", 61553, 2},
};

const LLoadField kOldLLoadFields[] = {
    {1170, &SLLoad::p1Bending, "線荷重", 1.0, 99.0, true, "%7.2lf", 61561},
    {1172, &SLLoad::p1Shear, "等分布荷重", 0.1, 9.0, true, "%6.2lf", 61562},
};

const LLoadField kLLoadFields[] = {
    {1183, &SLLoad::p1Bending, "等分布荷重ｐ１(曲げ)", 1.0, 30.0, true, "%7.2lf", 61563},
    {1185, &SLLoad::p1Shear, "等分布荷重ｐ１(せん断)", 1.0, 30.0, true, "%7.2lf", 61564},
    {1188, &SLLoad::p2, "等分布荷重ｐ２", 1.0, 30.0, true, "%6.2lf", 61565},
    {1192, &SLLoad::loadingLength, "載荷長", 1.0, 20.0, false, "%5.2lf", 61566},
};

} // namespace

std::span<const TLoadField> OldTLoadFields() {
    return kOldTLoadFields;
}

std::span<const TLoadField> TLoadFields() {
    return kTLoadFields;
}

double TLoadWeightScale() {
    return g_UnitSystem == 1 ? 1.0 : 0.1;
}

FieldBounds BoundsOf(const TLoadField& field) {
    const double scale = field.weight ? TLoadWeightScale() : 1.0;
    return {field.lower * scale, field.upper * scale};
}

std::span<const LLoadField> OldLLoadFields() {
    return kOldLLoadFields;
}

std::span<const LLoadField> LLoadFields() {
    return kLLoadFields;
}

double LLoadIntensityScale() {
    return g_UnitSystem == 1 ? 1.0 : 100.0;
}

FieldBounds BoundsOf(const LLoadField& field) {
    const double scale = field.intensity ? LLoadIntensityScale() : 1.0;
    return {field.lower * scale, field.upper * scale};
}

FieldBounds MiscDeadLoadBounds() {
    return {0.0, g_UnitSystem == 1 ? 900.0 : 90.0};
}

// The upper bound is 90 in either unit system, as the screen has it.
FieldBounds SelfWeightIntensityBounds() {
    return {g_UnitSystem == 1 ? 0.01 : 0.001, 90.0};
}

int DeadLoadDecimals() {
    return g_UnitSystem == 1 ? 2 : 3;
}

namespace {

// ---- the check-field table ----

bool si() {
    return g_UnitSystem == 1;
}

constexpr unsigned bit(int check) {
    return 1u << check;
}

// Lengths the grids hold in mm and show in cm in conventional units, areas
// in mm2 and cm2.
double mmShown() {
    return MemberLengthShownScale();
}
double mm2Shown() {
    return MemberAreaShownScale();
}

int memberRows(int check) {
    return std::clamp(g_CheckMemberCount[check], 0, kMaxCheckMembers);
}

bool detailedPile(int) {
    return g_CalcConditions.pileCalcType == 0;
}
bool bothAxes(int) {
    return g_CalcConditions.pileCalcType == 0 && g_CalcConditions.pileStressCheck == 2;
}
bool enteredKH(int) {
    return g_CalcConditions.pileCalcType == 0 && g_CalcConditions.kHMode == 0;
}
// The pile's safety factor divides the capacity a formula gives; a capacity
// entered directly is already the allowable one.
bool formulaBearing(int) {
    return g_CalcConditions.pileCalcType == 0 && g_CalcConditions.bearingFormulaKind != halvane::codes::kBearingDirectInput;
}
bool directBearing(int) {
    return g_CalcConditions.pileCalcType == 0 && g_CalcConditions.bearingFormulaKind == halvane::codes::kBearingDirectInput;
}
bool computedAllowables(int) {
    return g_CalcConditions.autoAllowableStress == 1;
}
// The members of checks 0 to 2 whose values the calculation takes: a floor
// of deck plates without an H-section reinforcing them describes no section
// beyond its modulus and web area (its screen lets the rest stay empty); an
// H-steel floor carries its flange width and deflects with its I.
bool superstructure(int check) {
    return check == kCheckFloorSystem || check == kCheckMainGirder || check == kCheckGirderSupport;
}
bool hSteelFloor() {
    return g_CalcConditions.floorDeckSteel != 0;
}
bool sectionDescribed(int check) {
    return check != kCheckFloorSystem || hSteelFloor() || g_CalcConditions.reinforceWithHSection != 0;
}
// The computed allowable stresses take the flange width and thickness (the
// pile's strong-axis modes the web thickness for the local buckling, bracing
// and ties the flange thickness alone); the bolts bear on the web or the
// flange.
bool sectionWidthRead(int check) {
    if (check == kCheckFloorSystem && hSteelFloor())
        return true;
    return (superstructure(check) || check == kCheckPile) && sectionDescribed(check) && computedAllowables(check);
}
bool webThicknessRead(int check) {
    return check == kCheckBolt || (check == kCheckPile && computedAllowables(check) && g_CalcConditions.pileStressCheck != 0);
}
bool flangeThicknessRead(int check) {
    return check == kCheckBolt || (sectionDescribed(check) && computedAllowables(check));
}
bool secondMomentRead(int check) {
    return check == kCheckPile ? detailedPile(check) : check != kCheckFloorSystem || hSteelFloor();
}
bool shareRatio(int) {
    return g_CalcConditions.girderSupportInputMode == 1;
}
bool shareCount(int) {
    return g_CalcConditions.girderSupportInputMode != 1;
}
bool reinforcedDeck(int) {
    return g_CalcConditions.floorDeckSteel == 0 && g_CalcConditions.reinforceWithHSection == 1;
}

SPileHeadConditions& pileHead(int check) {
    return check == kCheckEmbedment ? g_EmbedmentConditions : g_PileConditions;
}
SPileMember& pileMember(int check, int row) {
    return g_PileMembers[check == kCheckEmbedment ? 0 : 1][row];
}

// A value of a record member shown as stored, or scaled by the unit system.
#define HEAD(member)                                                                                    \
    [](int c, int) { return pileHead(c).member; }, [](int c, int, double v) { pileHead(c).member = v; }
#define PILE(member, scale)                                                                              \
    [](int c, int r) { return pileMember(c, r).member * scale(); },                                      \
        [](int c, int r, double v) { pileMember(c, r).member = v / scale(); }
#define SECTION(member, scale)                                                                           \
    [](int c, int r) { return g_CheckMembers[c][r].member * scale; },                                    \
        [](int c, int r, double v) { g_CheckMembers[c][r].member = v / (scale); }
#define ALLOWABLE(member, scale)                                                                         \
    [](int c, int) { return g_CheckAllowables[c].member * scale(); },                                    \
        [](int c, int, double v) { g_CheckAllowables[c].member = v / scale(); }
#define RECORD(record, member)                                                                           \
    [](int, int) { return double(record.member); }, [](int, int, double v) { record.member = v; }
#define COUNT(record, member)                                                                            \
    [](int, int) { return double(record.member); },                                                      \
        [](int, int, double v) { record.member = static_cast<int32_t>(std::clamp(v, -2147483648.0, 2147483647.0)); }
#define BOLT(member)                                                                                     \
    [](int, int r) { return double(g_BoltData.member[r]); }, [](int, int r, double v) { g_BoltData.member[r] = v; }

double one() {
    return 1.0;
}
double youngShown() {
    return YoungModulusShownScale();
}
double secondMomentShown() {
    return 0.0001;
}
double modulusShown() {
    return 0.001;
}

const char* pileWidthName() {
    return IsTipRectangleUnused() ? "杭の直径（D）" : "杭幅 (D)";
}

using K = CheckFieldKey;
constexpr FieldScreen kMembers = FieldScreen::Members;
constexpr FieldScreen kConditions = FieldScreen::Conditions;
constexpr FieldBounds kForceSi{0.0, 9000.0}, kForceConventional{0.0, 900.0};
constexpr FieldBounds kLengthSi{1.0, 99999.0}, kLengthConventional{0.1, 9999.9};
constexpr unsigned kPileChecks = bit(kCheckEmbedment) | bit(kCheckPile);
constexpr unsigned kBraceChecks = bit(kCheckBracing) | bit(kCheckHorizontalTie);
constexpr unsigned kSuperChecks = bit(kCheckFloorSystem) | bit(kCheckMainGirder) | bit(kCheckGirderSupport);
constexpr FieldBounds kSectionSize{1.0, 9999.0}, kThickness{1.0, 99.0};
constexpr FieldBounds kAreaSi{1.0, 99999.0}, kAreaConventional{1.0, 999.99};
constexpr FieldBounds kSecondMoment{1.0, 9999999.0}, kModulus{1.0, 99999.0};
constexpr FieldBounds kRadiusSi{1.0, 999.0}, kRadiusConventional{1.0, 99.9};

const CheckField kCheckFields[] = {
    // The pile head of the pile design (check 5) and of the embedment (check 4).
    {K::PileVerticalLoad, "杭頭鉛直力", kConditions, kForceSi, kForceConventional, 2, 3, bit(kCheckPile), nullptr,
     nullptr, HEAD(verticalLoad), nullptr},
    {K::PileHorizontalLoad, "杭頭水平力", kConditions, kForceSi, kForceConventional, 2, 3, bit(kCheckPile), nullptr,
     nullptr, HEAD(horizontalLoad), nullptr},
    {K::PileMoment, "杭頭ﾓｰﾒﾝﾄ", kConditions, kForceSi, kForceConventional, 2, 3, bit(kCheckPile), nullptr, nullptr,
     HEAD(moment), nullptr},
    {K::PileProjection, "地上部突出長", kConditions, {0.0, 30.0}, {0.0, 30.0}, 2, 2, bit(kCheckPile), nullptr,
     nullptr, HEAD(projection), nullptr},
    {K::PileHorizontalLoadOther, "弱軸周りの杭頭水平力", kConditions, kForceSi, kForceConventional, 2, 3,
     bit(kCheckPile), bothAxes, nullptr, HEAD(horizontalLoadOther), nullptr},
    {K::PileMomentOther, "弱軸周りの杭頭ﾓｰﾒﾝﾄ", kConditions, kForceSi, kForceConventional, 2, 3, bit(kCheckPile),
     bothAxes, nullptr, HEAD(momentOther), nullptr},
    {K::PileKH, "地盤反力係数", kConditions, {0.0001, 99.0}, {0.01, 99.0}, 4, 2, bit(kCheckPile), enteredKH, nullptr,
     HEAD(kH), nullptr},
    {K::PileYoungModulus, "ﾔﾝｸﾞ係数", kConditions, kYoungModulusShown, kYoungModulusShown, 2, 2, bit(kCheckPile),
     detailedPile, nullptr, [](int c, int) { return pileHead(c).youngModulus * youngShown(); },
     [](int c, int, double v) { pileHead(c).youngModulus = v / youngShown(); }, nullptr},
    {K::PileSafetyFactor, "安全率", kConditions, {0.1, 9.0}, {0.1, 9.0}, 2, 2, bit(kCheckPile), formulaBearing,
     nullptr, HEAD(safetyFactor), nullptr},
    {K::EmbedmentVerticalLoad, "杭頭鉛直力", kConditions, kForceSi, kForceConventional, 2, 3, bit(kCheckEmbedment),
     nullptr, nullptr, HEAD(verticalLoad), nullptr},
    {K::EmbedmentSafetyFactor, "安全率", kConditions, {0.1, 9.0}, {0.1, 9.0}, 2, 2, bit(kCheckEmbedment), nullptr,
     nullptr, HEAD(safetyFactor), nullptr},

    // The pile members of checks 4 and 5, every row the check uses.
    {K::PileWidth, "杭幅 (D)", kMembers, {1.0, 9999.0}, {0.1, 999.9}, 1, 2, kPileChecks, nullptr, memberRows,
     PILE(pileWidth, mmShown), pileWidthName},
    {K::None, "弱軸の杭幅 (D)", kMembers, {1.0, 9999.0}, {0.1, 999.9}, 1, 2, bit(kCheckPile), bothAxes, memberRows,
     PILE(pileWidthOther, mmShown), nullptr},
    {K::PileTipArea, "杭先端面積 (Ap)", kMembers, {1.0, 99999999.0}, {0.01, 999999.99}, 1, 2, kPileChecks, nullptr,
     memberRows, PILE(tipArea, mm2Shown), nullptr},
    {K::PilePerimeter, "杭周長（U）", kMembers, {1.0, 50000.0}, {0.1, 5000.0}, 1, 2, kPileChecks, nullptr, memberRows,
     PILE(perimeter, mmShown), nullptr},
    {K::PileEmbedmentLength, "根入れ長（L）", kMembers, {0.001, 999.0}, {0.001, 999.0}, 3, 3, bit(kCheckPile),
     detailedPile, memberRows, PILE(embedmentLength, one), nullptr},
    {K::PileDirectBearing, "許容支持力（Qa）", kMembers, {0.01, 9999.99}, {0.001, 999.999}, 2, 3, bit(kCheckPile), directBearing,
     memberRows, PILE(directAllowableBearing, one), nullptr},

    // The self-weight per metre of each member of checks 0 to 2 (W'); 0
    // takes the section's own.
    {K::AdoptedUnitWeight, "単位重量（W'）", kMembers, {0.0, 9999.0}, {0.0, 999.9}, 1, 2,
     bit(kCheckFloorSystem) | bit(kCheckMainGirder) | bit(kCheckGirderSupport), nullptr, memberRows,
     [](int c, int r) { return g_CheckDeadLoads[c].memberValue[r]; },
     [](int c, int r, double v) { g_CheckDeadLoads[c].memberValue[r] = v; }, nullptr},

    // The computed allowable stresses' lengths and factor, on the members
    // screens (a brace's or tie's flange fixing distance is its frame length).
    {K::FlangeFixingDistance, "ﾌﾗﾝｼﾞ固定間距離", kMembers, kLengthSi, kLengthConventional, 0, 1,
     bit(kCheckFloorSystem) | bit(kCheckMainGirder) | bit(kCheckGirderSupport) | bit(kCheckPile), computedAllowables,
     nullptr, ALLOWABLE(flangeFixingDistance, mmShown), nullptr},
    {K::BucklingLength, "有効座屈長", kMembers, kLengthSi, kLengthConventional, 0, 1, bit(kCheckPile), computedAllowables,
     nullptr, ALLOWABLE(bucklingLength, mmShown), nullptr},
    {K::FrameLength, "骨組長", kMembers, kLengthSi, kLengthConventional, 0, 1, kBraceChecks, computedAllowables, nullptr,
     ALLOWABLE(flangeFixingDistance, mmShown), nullptr},
    {K::AllowableIncrease, "割増し係数", kMembers, {0.1, 9.0}, {0.1, 9.0}, 2, 2,
     bit(kCheckFloorSystem) | bit(kCheckMainGirder) | bit(kCheckGirderSupport) | bit(kCheckPile) | kBraceChecks,
     computedAllowables, nullptr, ALLOWABLE(increaseFactor, one), nullptr},

    // Bracing and ties.
    {K::BracingWidth, "幅", kConditions, {0.3, 7.0}, {0.3, 7.0}, 3, 3, bit(kCheckBracing), nullptr, nullptr,
     RECORD(g_BracingData, horizontalDimension), nullptr},
    {K::BracingHeight, "高さ", kConditions, {0.3, 7.0}, {0.3, 7.0}, 3, 3, bit(kCheckBracing), nullptr, nullptr,
     RECORD(g_BracingData, verticalDimension), nullptr},
    {K::BracingForce, "水平力", kConditions, kForceSi, kForceConventional, 2, 3, bit(kCheckBracing), nullptr, nullptr,
     RECORD(g_BracingData, horizontalForce), nullptr},
    {K::BracingIncrease, "割増し係数", kConditions, {0.001, 9.999}, {0.001, 9.999}, 3, 3, bit(kCheckBracing), nullptr,
     nullptr, RECORD(g_BracingData, limitIncreaseFactor), nullptr},
    {K::BracingTiers, "斜材の段数", kConditions, {1, 3}, {1, 3}, -1, -1, bit(kCheckBracing), nullptr, nullptr,
     COUNT(g_BracingData, tierCount), nullptr},
    {K::BracingSets, "斜材の組数", kConditions, {1, 9}, {1, 9}, -1, -1, bit(kCheckBracing), nullptr, nullptr,
     COUNT(g_BracingData, setCount), nullptr},
    {K::TieWidth, "幅", kConditions, {0.3, 7.0}, {0.3, 7.0}, 3, 3, bit(kCheckHorizontalTie), nullptr, nullptr,
     RECORD(g_TieData, horizontalDimension), nullptr},
    {K::TieForce, "水平力", kConditions, kForceSi, kForceConventional, 2, 3, bit(kCheckHorizontalTie), nullptr,
     nullptr, RECORD(g_TieData, horizontalForce), nullptr},
    {K::TieIncrease, "割増し係数", kConditions, {0.001, 9.999}, {0.001, 9.999}, 3, 3, bit(kCheckHorizontalTie),
     nullptr, nullptr, RECORD(g_TieData, limitIncreaseFactor), nullptr},
    {K::TieTiers, "水平つなぎ材の段数", kConditions, {1, 3}, {1, 3}, -1, -1, bit(kCheckHorizontalTie), nullptr,
     nullptr, COUNT(g_TieData, tierCount), nullptr},
    {K::TieCount, "水平つなぎ材の本数", kConditions, {1, 2}, {1, 2}, -1, -1, bit(kCheckHorizontalTie), nullptr,
     nullptr, COUNT(g_TieData, tieCount), nullptr},

    // The bolts, every member row.
    {K::BoltShearForce, "せん断力（Smax）", kMembers, {0.01, 9999.0}, {0.001, 999.9}, 2, 3, bit(kCheckBolt), nullptr, memberRows,
     BOLT(shearForce), nullptr},
    {K::BoltDiameter, "ﾎﾞﾙﾄ径（D）", kMembers, {1.0, 99.0}, {1.0, 99.0}, 0, 0, bit(kCheckBolt), nullptr, memberRows,
     BOLT(boltDiameter), nullptr},
    {K::BoltCount, "ﾎﾞﾙﾄ本数（n）", kMembers, {1, 99}, {1, 99}, -1, -1, bit(kCheckBolt), nullptr, memberRows,
     [](int, int r) { return double(g_BoltData.boltCount[r]); },
     [](int, int r, double v) { g_BoltData.boltCount[r] = static_cast<int32_t>(std::clamp(v, -2147483648.0, 2147483647.0)); },
     nullptr},
    // The allowable stresses: N/mm2, or ten times as much in kgf/cm2.
    {K::BoltBearingStress, "許容支圧応力度", kMembers, {0.0, 9000.0}, {0.0, 90000.0}, 1, 3, bit(kCheckBolt), nullptr, nullptr,
     RECORD(g_BoltData, allowableBearingStress), nullptr},
    {K::BoltShearStress, "許容せん断応力度", kMembers, {0.0, 9000.0}, {0.0, 90000.0}, 1, 3, bit(kCheckBolt), nullptr, nullptr,
     RECORD(g_BoltData, allowableShearStress), nullptr},

    // The member grids' columns as they show them (sizes in mm, areas in mm2
    // or cm2, I in x10^4 mm4 or cm4, R in mm or cm, Z in x10^3 mm3 or cm3),
    // read where a check takes the value: the grids of checks 0 to 2, of the
    // piles, bracing and ties, and of the bolts. A column no check reads
    // still gives its grid the range.
    {K::SectionHeight, "高さ（H）", kMembers, kSectionSize, kSectionSize, 0, 0, 0, nullptr, memberRows, SECTION(H, 1.0),
     nullptr},
    {K::SectionWidth, "幅（B）", kMembers, kSectionSize, kSectionSize, 0, 0, kSuperChecks | bit(kCheckPile),
     sectionWidthRead, memberRows, SECTION(B, 1.0), nullptr},
    {K::WebThickness, "ｳｪﾌﾞ厚（t1）", kMembers, kThickness, kThickness, 1, 1, bit(kCheckPile) | bit(kCheckBolt),
     webThicknessRead, memberRows, SECTION(t1, 1.0), nullptr},
    {K::FlangeThickness, "ﾌﾗﾝｼﾞ厚（t2）", kMembers, kThickness, kThickness, 1, 1,
     kSuperChecks | bit(kCheckPile) | kBraceChecks | bit(kCheckBolt), flangeThicknessRead, memberRows, SECTION(t2, 1.0),
     nullptr},
    {K::SectionArea, "断面積（A）", kMembers, kAreaSi, kAreaConventional, 1, 3, bit(kCheckPile) | kBraceChecks, nullptr,
     memberRows, SECTION(area, mm2Shown()), nullptr},
    {K::SectionUnitWeight, "単位重量（W）", kMembers, {1.0, 9999.0}, {1.0, 999.9}, 1, 2, 0, nullptr, memberRows,
     SECTION(unitWeight, 1.0), nullptr},
    {K::SecondMoment, "断面二次ﾓｰﾒﾝﾄ（I）", kMembers, kSecondMoment, kSecondMoment, 2, 2, kSuperChecks | bit(kCheckPile),
     secondMomentRead, memberRows, SECTION(secondMoment, secondMomentShown()), nullptr},
    {K::RadiusOfGyration, "断面二次半径（R）", kMembers, kRadiusSi, kRadiusConventional, 1, 2,
     bit(kCheckPile) | kBraceChecks, nullptr, memberRows, SECTION(radiusOfGyration, mmShown()), nullptr},
    {K::SectionModulus, "断面係数（Z）", kMembers, kModulus, kModulus, 2, 2, kSuperChecks | bit(kCheckPile), nullptr,
     memberRows, SECTION(sectionModulus, modulusShown()), nullptr},
    {K::WebArea, "ｳｪﾌﾞ断面積（Aw）", kMembers, kAreaSi, kAreaConventional, 1, 3, kSuperChecks, nullptr, memberRows,
     SECTION(webArea, mm2Shown()), nullptr},
    {K::SecondMomentOther, "弱軸周り断面二次ﾓｰﾒﾝﾄ（I）", kMembers, kSecondMoment, kSecondMoment, 2, 2,
     bit(kCheckPile), bothAxes, memberRows, SECTION(secondMomentOther, secondMomentShown()), nullptr},
    {K::RadiusOfGyrationOther, "弱軸周り断面二次半径（R）", kMembers, kRadiusSi, kRadiusConventional, 1, 2,
     bit(kCheckPile), bothAxes, memberRows, SECTION(radiusOfGyrationOther, mmShown()), nullptr},
    {K::SectionModulusOther, "弱軸周り断面係数（Z）", kMembers, kModulus, kModulus, 2, 2, bit(kCheckPile), bothAxes,
     memberRows, SECTION(sectionModulusOther, modulusShown()), nullptr},
    // The girder support's share of the section forces: a ratio in percent
    // or a count of girders, as the conditions choose.
    {K::GirderShareRatio, "分担率", kMembers, {10.0, 200.0}, {10.0, 200.0}, 3, 3, bit(kCheckGirderSupport), shareRatio,
     memberRows, SECTION(shareOrCount, 1.0), nullptr},
    {K::GirderShareCount, "分担本数", kMembers, {1, 8}, {1, 8}, -1, -1, bit(kCheckGirderSupport), shareCount,
     memberRows, SECTION(shareOrCount, 1.0), nullptr},
    // The H-section reinforcing a deck-plate floor, on the floor's members
    // screen: its modulus as the record holds it (x10^3 mm3), its web area
    // held in mm2.
    {K::ReinforcementModulus, "断面係数（Z）", kMembers, kModulus, kModulus, 2, 2, bit(kCheckFloorSystem),
     reinforcedDeck, nullptr, RECORD(g_DeckReinforcement, sectionModulus), nullptr},
    {K::ReinforcementWebArea, "ｳｪﾌﾞ断面積（Aw）", kMembers, kAreaSi, kAreaConventional, 1, 3, bit(kCheckFloorSystem),
     reinforcedDeck, nullptr, [](int, int) { return g_DeckReinforcement.webArea * mm2Shown(); },
     [](int, int, double v) { g_DeckReinforcement.webArea = v / mm2Shown(); }, nullptr},
};

#undef HEAD
#undef PILE
#undef SECTION
#undef ALLOWABLE
#undef RECORD
#undef COUNT
#undef BOLT

} // namespace

double MemberLengthShownScale() {
    return g_UnitSystem == 1 ? 1.0 : 0.1;
}

double MemberAreaShownScale() {
    return g_UnitSystem == 1 ? 1.0 : 0.01;
}

std::span<const CheckField> CheckFields() {
    return kCheckFields;
}

const CheckField& CheckFieldOf(CheckFieldKey key) {
    for (const CheckField& f : kCheckFields)
        if (f.key == key && key != CheckFieldKey::None)
            return f;
    return kCheckFields[0];   // every key has its row; a test holds them
}

FieldBounds BoundsOf(const CheckField& field) {
    return si() ? field.si : field.conventional;
}

int DecimalsOf(const CheckField& field) {
    return si() ? field.decimalsSi : field.decimalsConventional;
}

const char* NameOf(const CheckField& field) {
    return field.nameNow ? field.nameNow() : field.name;
}

bool ReadByCheck(const CheckField& field, int check) {
    if (check < 0 || check >= kDesignCheckCount || (field.checks & bit(check)) == 0)
        return false;
    return field.reads == nullptr || field.reads(check);
}

int RowsOf(const CheckField& field, int check) {
    return field.rows ? field.rows(check) : 1;
}

unsigned NamedRangeFormatId(int decimals) {
    switch (decimals) {
    case -1: return str::kNamedRangeIntegers;
    case 0: return str::kNamedRange0Decimals;
    case 1: return str::kNamedRange1Decimal;
    case 2: return str::kNamedRange2Decimals;
    case 3: return str::kNamedRange3Decimals;
    default: return str::kNamedRange4Decimals;
    }
}

std::string NamedRangeMessage(const char* name, FieldBounds bounds, int decimals) {
    const std::string format(halvane::LoadResourceString(NamedRangeFormatId(decimals)));
    char text[320];
    if (decimals < 0)
        std::snprintf(text, sizeof text, format.c_str(), name, static_cast<int>(std::lround(bounds.lower)),
                      static_cast<int>(std::lround(bounds.upper)));
    else
        std::snprintf(text, sizeof text, format.c_str(), name, bounds.lower, bounds.upper);
    return text;
}

std::string CheckFieldRangeMessage(const CheckField& field, int row) {
    std::string message = NamedRangeMessage(NameOf(field), BoundsOf(field), DecimalsOf(field));
    if (row < 0)
        return message;
    char text[64];
    std::snprintf(text, sizeof text, "No %d の値が不正です。\n\n", row + 1);
    return text + message;
}

std::string CheckFieldHint(const char* caption, CheckFieldKey key) {
    const CheckField& field = CheckFieldOf(key);
    return NamedRangeMessage(caption, BoundsOf(field), DecimalsOf(field));
}
