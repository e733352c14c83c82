#include "data/ScreenFields.h"

#include "data/CommonRecords.h"
#include "data/UnitSystem.h"
#include "platform/StringIds.h"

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

FieldBounds BoltAllowableStressBounds() {
    return {0.0, g_UnitSystem == 1 ? 9000.0 : 90000.0};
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

// The records hold mm units; the grids show areas and radii in cm in
// conventional units, second moments and moduli in x10^4 mm4 (cm4) and x10^3
// mm3 (cm3) in both.
SectionUpperBounds MemberSectionUpperBounds() {
    const bool si = g_UnitSystem == 1;
    const ShownUpperBound area{si ? 99999.0 : 999.99, si ? 1.0 : 0.01};
    return {area, {9999999.0, 0.0001}, {si ? 999.0 : 99.9, si ? 1.0 : 0.1}, {99999.0, 0.001}, area};
}
