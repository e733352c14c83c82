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
