#pragma once
// Which record slots become the loads of a figure: one row per live-load
// kind and condition (wheel mode, crawler load mode, loading direction),
// the first row that fits deciding. The figure entry points keep their own
// tables of rows and share the reading.

#include "content/figures/BeamLoadProfile.h"

#include <cstdint>
#include <initializer_list>

enum class FigureLoadShape : int8_t { None, Point, Uniform, Varying };

struct FigureLoadRule {
    uint32_t kinds;      // bit k: the rule serves kind k
    int8_t wheelMode;    // SCalcConditions.tLoadWheelMode to match; -1 any
    int8_t crawlerLine;  // 0 distributed, 1 line loads (crawlerLoadMode not 0); -1 any
    int8_t direction;    // 0 parallel, 1 orthogonal; -1 any
    FigureLoadShape shape;
    int8_t set;          // which half of the record's paired fields
    int8_t start;        // slot of the start, or of a point load's position
    int8_t end;          // slot of the end (distributed loads)
    int8_t q1;           // slot of the value, or of the start intensity
    int8_t q2;           // slot of the end intensity (varying loads)
    int8_t noInfluence;  // 1: the reaction figure draws no influence line
};

constexpr uint32_t FigureKinds(std::initializer_list<int> kinds) {
    uint32_t mask = 0;
    for (int k : kinds)
        mask |= 1u << k;
    return mask;
}

// The calculation conditions a rule may ask for.
struct FigureLoadConditions {
    int tLoadWheelMode = 0;     // SCalcConditions.tLoadWheelMode
    bool crawlerLines = false;  // the crawler's loads are line loads (crawlerLoadMode not 0)
};

// The first rule for kind and direction under the calculation conditions
// when; nullptr when none fits (the kind draws no loads).
const FigureLoadRule* FindFigureLoadRule(const FigureLoadRule* rules, int ruleCount, int kind, int direction,
                                         const FigureLoadConditions& when);

// Reads count entries of stride doubles by the rule into out (at most
// kMaxBeamLoads); returns the number read.
int ReadFigureLoads(const FigureLoadRule& rule, const double* entries, int stride, int count, SBeamLoad* out);
