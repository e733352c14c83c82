/*
 * Keeps the construction constants of eight modes in fixed tables and hands out one mode's table
 * by its number. Each row carries its values twice, inside the display text and as numbers, so an
 * edit must change both. The tables are constant and last as long as the program, so a caller can
 * keep the returned pointer and never frees it.
 */
#include "input/ConstructionConstants.h"

namespace {

// The second number in these texts is gamma, and beta stays 0.0: the first row's 0.8 and 0.5 are
// alpha and gamma.
constexpr ConstructionConstantRow kMode1[] = {
    {"ﾌﾟﾚﾎﾞｰﾘﾝｸﾞによる施工（ﾓﾙﾀﾙ充填）\n0.8\n0.5", 0.8, 0.0, 0.5},
    {"ﾌﾟﾚﾎﾞｰﾘﾝｸﾞによる施工（砂充填）\n0.5\n0.0", 0.5, 0.0, 0.0},
    {"圧力による施工\n1.0\n1.0", 1.0, 0.0, 1.0},
    {"打撃による施工\n1.0\n1.0", 1.0, 0.0, 1.0},
};
// The only value sits in beta; reading alpha here gives 0.0.
constexpr ConstructionConstantRow kMode2[] = {
    {"杭の周囲に土がある時\n1.0", 0.0, 1.0, 0.0},
    {"杭の一面が掘削される時\n0.5", 0.0, 0.5, 0.0},
};
constexpr ConstructionConstantRow kMode3[] = {
    {"ﾌﾟﾚﾎﾞｰﾘﾝｸﾞによる施工（ﾓﾙﾀﾙ充填）\n0.8", 0.8, 0.0, 0.0},
    {"ﾌﾟﾚﾎﾞｰﾘﾝｸﾞによる施工（砂充填）\n0.5", 0.5, 0.0, 0.0},
    {"打撃による施工\n1.0", 1.0, 0.0, 0.0},
};
constexpr ConstructionConstantRow kMode4[] = {
    {"打ち込み工法\n30", 30, 0.0, 0.0},
    {"埋め込み工法（最終打ち込み）\n30", 30, 0.0, 0.0},
    {"埋め込み工法（根固め）\n15", 15, 0.0, 0.0},
    {"埋め込み工法（ﾌﾟﾚﾎﾞｰﾘﾝｸﾞ+全体充填）\n30", 30, 0.0, 0.0},
    {"ﾌﾟﾚﾎﾞｰﾘﾝｸﾞ工法\n30", 30, 0.0, 0.0},
};
constexpr ConstructionConstantRow kMode5[] = {
    {"打ち込み杭\n30", 30, 0.0, 0.0},
    {"埋め込み杭\n24", 24, 0.0, 0.0},
};
// Unlike mode 1, the second number is beta: 1.0 and 0.9 in the second row are alpha 1.0 and beta
// 0.9.
constexpr ConstructionConstantRow kMode6[] = {
    {"打撃工法\n1.0\n1.0", 1.0, 1.0, 0.0},
    {"振動工法\n1.0\n0.9", 1.0, 0.9, 0.0},
    {"圧入工法\n1.0\n1.0", 1.0, 1.0, 0.0},
    {"ﾌﾟﾚﾎﾞｰﾘﾝｸﾞ工法（砂充填）\n0.0\n0.5", 0.0, 0.5, 0.0},
    {"ﾌﾟﾚﾎﾞｰﾘﾝｸﾞ工法（先端処理）\n1.0\n1.0", 1.0, 1.0, 0.0},
};
constexpr ConstructionConstantRow kMode7[] = {
    {"ﾌﾟﾚﾎﾞｰﾘﾝｸﾞによる施工（ﾓﾙﾀﾙ充填）\n0.8", 0.8, 0.0, 0.0},
    {"ﾌﾟﾚﾎﾞｰﾘﾝｸﾞによる施工（砂充填）\n0.5", 0.5, 0.0, 0.0},
    {"圧入による施工\n1.0", 1.0, 0.0, 0.0},
    {"打撃による施工\n1.0", 1.0, 0.0, 0.0},
};
constexpr ConstructionConstantRow kMode8[] = {
    {"くいの周囲に土があるとき\n1.0", 0.0, 1.0, 0.0},
    {"くいの一面が掘削されるとき\n0.5", 0.0, 0.5, 0.0},
};

template <int N>
constexpr int countOf(const ConstructionConstantRow (&)[N]) {
    // N is deduced from the array itself, so adding a row updates its count.
    return N;
}

// Position decides the mode, so the order must not change.
constexpr ConstructionConstantMode kModes[kConstructionModeCount] = {
    {"施工条件による定数α・γ", {"施工法", "α", "γ"}, 3, kMode1, countOf(kMode1), 338},
    {"杭の周辺による定数β", {"状態", "β", ""}, 2, kMode2, countOf(kMode2), 339},
    {"施工条件による定数α", {"施工法", "α", ""}, 2, kMode3, countOf(kMode3), 340},
    {"施工条件による定数α", {"施工法", "α", ""}, 2, kMode4, countOf(kMode4), 340},
    {"施工条件による定数Ｋ", {"施工法", "Ｋ", ""}, 2, kMode5, countOf(kMode5), 341},
    {"施工条件による定数α・β", {"施工法", "α", "β"}, 3, kMode6, countOf(kMode6), 342},
    {"施工条件による定数α", {"施工法", "α", ""}, 2, kMode7, countOf(kMode7), 343},
    {"杭の周辺による定数β", {"状態", "β", ""}, 2, kMode8, countOf(kMode8), 344},
};

} // namespace

const ConstructionConstantMode* ConstructionConstantModeOf(int mode) {
    if (mode < 1 || mode > kConstructionModeCount)
        return nullptr;
    // Mode 1 gives kModes[0] and mode 8 gives kModes[7]; 0 and 9 were turned away above.
    return &kModes[mode - 1];
}
