#include "content/sections/InputListingContent.h"

#include "content/pages/PageCursor.h"
#include "content/sections/InputListingTexts.h"
#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/Numeric.h"
#include "data/UnitSystem.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace input_listing {

namespace {

constexpr int kDeflectionChecks = 3;

// Printed as stored: the deflection rules and the trial interval are
// settings, not results, and take no rounding nudge.
std::string plain(const char* format, double a, double b = 0.0) {
    char text[128];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

} // namespace

std::vector<ConditionLine> CalcConditionLines() {
    const SCalcConditions& c = g_CalcConditions;
    std::vector<ConditionLine> lines;
    lines.reserve(32);
    const auto heading = [&](std::string_view label) { lines.push_back({true, std::string(label), {}}); };
    const auto option = [&](std::string_view label, std::string_view text) {
        lines.push_back({false, std::string(label), std::string(text)});
    };

    heading("張り出し部における計算方法");
    option("　主桁方向", choice(kOverhangMethods, GetDesignSelector(0)));
    option("　主桁直角方向", choice(kOverhangMethods, GetDesignSelector(1)));
    option("桁受けの主桁反力の計算方法", choice(kEnterOrCompute, GetDesignSelector(13)));
    option("隣接スパンの荷重の影響", choice(kConsider, GetDesignSelector(2)));
    option("許容応力度の計算方法", choice(kAllowableMethods, GetDesignSelector(5)));
    // The modulus is a stored value shown rounded, as every value is.
    option("ヤング係数", g_UnitSystem == 1
                             ? plain("%.2lf×10@^{5}（N/mm@^{2}）", AddRoundingBias(c.youngModulus * 0.00001))
                             : plain("%.2lf×10@^{6}（kgf/cm@^{2}）", AddRoundingBias(c.youngModulus * 0.000001)));

    heading("活荷重");
    option("　Ｔ荷重（Ａ･Ｂ活荷重）の扱い", choice(kWheelModes, GetDesignSelector(3)));
    option("　クローラクレーン荷重の扱い", choice(kCrawlerModes, GetDesignSelector(4)));
    option("　Ｔ荷重（旧活荷重）の載荷台数", choice(kVehicleCounts, GetDesignSelector(11)));
    option("　Ｔ荷重（Ａ･Ｂ活荷重）の載荷台数", choice(kVehicleCounts, GetDesignSelector(12)));
    option("　荷重トライアル間隔", plain("%.2lf m", c.trialInterval));

    heading("荷重トライアルパターン");
    option("  主桁方向", flagChoice(kTrialPatterns, c.trialPatternAlong));
    option("  主桁直角方向", flagChoice(kTrialPatterns, c.trialPatternAcross));

    heading("杭の計算方法");
    option("  杭の計算タイプ", flagChoice(kPileCalcTypes, c.pileCalcType));
    option("  水平荷重タイプ", flagChoice(kHorizontalLoadTypes, c.machineryHorizontalLoad));
    option("　杭の極限支持力式", choice(kBearingFormulas, GetDesignSelector(10)));
    const int model = GetDesignSelector(8);
    option("　杭のモデル", choice(kPileModels, model));
    if (model == 0)
        option("　杭頭条件", choice(kPileHeads, GetDesignSelector(9)));
    else
        option("　杭の先端条件", choice(kPileTips, GetDesignSelector(9)));
    option("　安定に対する検討", choice(kStabilityTypes, GetDesignSelector(7)));
    option("  横方向地盤反力係数", flagChoice(kKHModes, c.kHMode));

    if (g_CommonInputListed != 0) {
        for (int k = 0; k < kDeflectionChecks; ++k)
            option(kDeflectionLabels[k], plain(kDeflectionFormat, c.deflectionDivisor[k], c.deflectionLimitMm[k]));
    } else if (g_CurrentCheck >= 0 && g_CurrentCheck < kDeflectionChecks) {
        option("たわみ量",
               plain(kDeflectionFormat, c.deflectionDivisor[g_CurrentCheck], c.deflectionLimitMm[g_CurrentCheck]));
    }
    option("桁受け設計時の単位", flagChoice(kGirderSupportUnits, c.girderSupportInputMode));
    return lines;
}

} // namespace input_listing
