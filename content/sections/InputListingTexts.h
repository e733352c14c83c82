#pragma once
// The texts of the input-data listing that the viewer document and the
// printed report both list: option texts by the stored selector, method
// names and table headers.
// One table for both, so that the two listings never name a setting apart.

#include <cstddef>
#include <string_view>

namespace input_listing {

// A text chosen by a stored value; out of range: "" (the screens store none).
template <size_t N>
std::string_view choice(const char* const (&texts)[N], int value) {
    return value >= 0 && value < static_cast<int>(N) ? std::string_view(texts[value]) : std::string_view();
}

inline constexpr const char* kOverhangMethods[] = {"片持ち梁＋単純梁", "張り出し梁"};
inline constexpr const char* kEnterOrCompute[] = {"入力する", "計算する"};
inline constexpr const char* kConsider[] = {"考慮しない", "考慮する"};
inline constexpr const char* kAllowableMethods[] = {"入力する", "自動計算する"};
inline constexpr const char* kWheelModes[] = {"集中荷重", "等分布荷重"};
inline constexpr const char* kCrawlerModes[] = {"分布荷重", "線荷重"};
inline constexpr const char* kVehicleCounts[] = {"", "１台載荷", "２台載荷", "満載"};
inline constexpr const char* kBearingFormulas[] = {
    "テルツァーギの式", "マイヤホフの式", "旧道路土工", "首都高速道路", "日本下水道事業団", "道路公団－支持杭",
    "道路公団－摩擦杭", "新土工指針",     "道路公団－平成10年",
    // Kind 10 is named as its input screen names it.
    "柱列式連続壁", "首都高速道路－仮設構造物設計基準(平成15年)", "直接入力"};
inline constexpr const char* kPileModels[] = {"半無限長杭", "有限長杭"};
inline constexpr const char* kPileHeads[] = {"基本型", "Mt=0", "固定"};
inline constexpr const char* kPileTips[] = {"自由", "ヒンジ", "固定"};
inline constexpr const char* kStabilityTypes[] = {"タイプ１", "タイプ２", "タイプ３"};
// Settings stored as 0 or 1 (or "any non-zero"), named as the screens name them.
inline constexpr const char* kTrialPatterns[] = {"すべて", "限定"};
inline constexpr const char* kPileCalcTypes[] = {"杭の計算", "支柱下端の断面力算出"};
inline constexpr const char* kHorizontalLoadTypes[] = {"建設用重機荷重×0.15", "杭列に作用する反力×0.15"};
inline constexpr const char* kKHModes[] = {"直接入力", "自動算出"};
inline constexpr const char* kGirderSupportUnits[] = {"桁受本数", "分担率"};
template <size_t N>
std::string_view flagChoice(const char* const (&texts)[N], int value) {
    static_assert(N == 2);
    return texts[value != 0 ? 1 : 0];
}

// How the girder-support members take their share of the section forces:
// by a share ratio in percent, or by the number of girders they carry.
struct ShareColumn {
    const char* header;
    const char* unit;
    const char* format;
};
inline ShareColumn girderSupportShareColumn(int girderSupportInputMode) {
    return girderSupportInputMode != 0 ? ShareColumn{"分担率", "％", "%7.3lf"} : ShareColumn{"本数", "本", "%.0lf"};
}

inline constexpr const char* kDeflectionLabels[] = {"たわみ量(床組)", "たわみ量(主桁)", "たわみ量(桁受け)"};
inline constexpr const char* kDeflectionFormat = "l/%.0lf（mm）以下、かつ%.0lf（mm）以下";

// The B T-load's factors on the section forces of checks 0 to 3.
inline constexpr const char* kLoadingDirections[] = {"走行方向と主桁方向が平行な場合", "走行方向と主桁方向が直角な場合"};
inline constexpr const char* kIncreaseFactorCheckNames[] = {"床組", "主桁", "桁受け", "中間杭"};

// The bracing's design method by compressionMember: the screen's 0 designs
// the diagonals as tension members, which is what the sections print.
inline constexpr const char* kBraceDesignMethods[] = {"引張材で設計する", "圧縮材で設計する"};
inline std::string_view braceDesignMethod(int compressionMember) {
    return kBraceDesignMethods[compressionMember == 1 ? 1 : 0];
}

inline constexpr const char* kFreeLoadTypes[] = {"集中", "等分布", "ｘ方向に変化", "ｙ方向に変化"};

} // namespace input_listing
