#pragma once
// The arbitrary-load grid of a check, laid out once for the viewer document
// and the printed report: where the rules are left out and what each cell
// holds. The caller supplies its own table sink and number format.

#include "content/ReportFormats.h"
#include "content/sections/InputListingTexts.h"
#include "data/CheckRecords.h"

#include <string>
#include <string_view>

namespace free_load_grid {

inline constexpr const char* kNotApplicable = "----";
inline constexpr const char* kSameAsStart = "←";

// s is 0 for the floor system (one depth column) and 1 for the beams (start
// and end of the loading along). rule(column, fromRow) leaves out one inner
// column rule, rowRule(row, fromColumn) one inner row rule; cell(column, row,
// text) fills a cell and cell(column, row, text, lastColumn) spans it;
// number(value) formats a position or intensity, integer(n) a row number. unknownType names a load
// type no screen offers.
template <class Rule, class RowRule, class Cell, class Number, class Integer>
void LayOut(const SFreeLoads& loads, int count, int s, std::string_view forceUnit, std::string_view unknownType,
            Rule rule, RowRule rowRule, Cell cell, Number number, Integer integer) {
    for (int b : {1, 2, 4, s + 5, s + 7})
        rule(b, -1);
    for (int b : {3, s + 6, s + 8})
        rule(b, 1);
    if (s == 1)
        rule(5, 1);
    rowRule(1, 2);
    for (int r = 3; r <= count + 2; ++r)
        rowRule(r, -1);

    cell(0, 0, "No");
    cell(1, 0, "荷重種類");
    cell(2, 0, "載荷位置(Ｘ)", 3);
    cell(2, 1, "開始");
    cell(3, 1, "終了");
    cell(2, 2, "m");
    cell(3, 2, "m");
    if (s == 1) {
        cell(4, 0, "載荷位置(Ｙ)", 5);
        cell(4, 1, "開始");
        cell(5, 1, "終了");
        cell(4, 2, "m");
        cell(5, 2, "m");
    } else {
        cell(4, 0, "奥行き幅(Ｙ)");
        cell(4, 2, "m");
    }
    cell(s + 5, 0, "荷重強度(Ｘ)", s + 6);
    cell(s + 7, 0, "荷重強度(Ｙ)", s + 8);
    for (int col : {s + 5, s + 7}) {
        cell(col, 1, "開始");
        cell(col + 1, 1, "終了");
        cell(col, 2, forceUnit);
        cell(col + 1, 2, forceUnit);
    }

    constexpr int kPoint = 0;
    constexpr int kVaryingX = 2;
    constexpr int kVaryingY = 3;
    for (int i = 0; i < count; ++i) {
        const int r = i + 3;
        const int type = loads.type[i];
        cell(0, r, integer(i + 1));
        const std::string_view name = input_listing::choice(input_listing::kFreeLoadTypes, type);
        cell(1, r, name.empty() ? unknownType : name);
        cell(2, r, number(loads.startAcross[i]));
        cell(3, r, type == kPoint ? kNotApplicable : number(loads.endAcross[i]));
        if (s == 1) {
            cell(4, r, number(loads.startAlong[i]));
            cell(5, r, type == kPoint ? kNotApplicable : number(loads.endAlong[i]));
        } else {
            cell(4, r, type == kPoint ? kNotApplicable : number(loads.value5[i]));
        }
        cell(s + 5, r, type == kVaryingY ? kNotApplicable : number(loads.value1[i]));
        cell(s + 6, r, type == kVaryingY ? kNotApplicable : type == kVaryingX ? number(loads.value2[i]) : kSameAsStart);
        if (type == kVaryingX) {
            cell(s + 7, r, kNotApplicable);
            cell(s + 8, r, kNotApplicable);
        } else if (type == kVaryingY) {
            cell(s + 7, r, number(loads.value3[i]));
            cell(s + 8, r, number(loads.value4[i]));
        } else {
            cell(s + 7, r, kSameAsStart);
            cell(s + 8, r, kSameAsStart);
        }
    }
}

// The line above a check's grid: the impact factor and, on a floor of deck
// plates, the share of the load one H-beam of a plate takes, which the
// arbitrary-load sums of the floor system are multiplied by. Formatted
// directly: these are settings, not results.
inline std::string ImpactLine(const SFreeLoads& loads, bool deckPlates) {
    return deckPlates ? FormatPlain("衝撃係数 ｉ＝ %.3lf　荷重分担率 a＝ %.3lf", loads.impact, loads.loadShare)
                      : FormatPlain("衝撃係数 ｉ＝ %.3lf", loads.impact);
}

}  // namespace free_load_grid
