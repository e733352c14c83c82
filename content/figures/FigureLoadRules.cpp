/*
 * Picks the first table row that fits a live-load kind, direction and calculation conditions, then
 * uses that row's slot numbers to read beam loads out of a flat array of records.
 */
#include "content/figures/FigureLoadRules.h"

#include <algorithm>
#include <cstddef>

const FigureLoadRule* FindFigureLoadRule(const FigureLoadRule* rules, int ruleCount, int kind, int direction,
                                         const FigureLoadConditions& when) {
    // The mask has 32 bits, and shifting by a negative count or by 32 is undefined.
    if (kind < 0 || kind > 31)
        return nullptr;
    const int line = when.crawlerLines ? 1 : 0;
    for (int i = 0; i < ruleCount; ++i) {
        const FigureLoadRule& r = rules[i];
        if ((r.kinds & (1u << kind)) == 0)
            continue;
        if (r.wheelMode >= 0 && r.wheelMode != when.tLoadWheelMode)
            continue;
        if (r.crawlerLine >= 0 && r.crawlerLine != line)
            continue;
        if (r.direction >= 0 && r.direction != direction)
            continue;
        // A None row also ends the search, so it can shut out a broader row below it.
        return r.shape == FigureLoadShape::None ? nullptr : &r;
    }
    return nullptr;
}

int ReadFigureLoads(const FigureLoadRule& rule, const double* entries, int stride, int count, SBeamLoad* out) {
    if (entries == nullptr || out == nullptr || stride <= 0)
        return 0;
    // Slots the shape leaves unread count too: with stride 4, a Point rule whose q2 is 4 reads
    // nothing.
    const int slots = std::max({rule.start, rule.end, rule.q1, rule.q2});
    if (slots >= stride)
        return 0;
    count = std::clamp(count, 0, kMaxBeamLoads);
    for (int i = 0; i < count; ++i) {
        const double* e = entries + static_cast<ptrdiff_t>(i) * stride;
        SBeamLoad l{};
        l.start = e[rule.start];
        l.startIntensity = e[rule.q1];
        if (rule.shape == FigureLoadShape::Point) {
            l.isPoint = 1;
            l.endIntensity = l.startIntensity;
        } else {
            l.end = e[rule.end];
            l.endIntensity = rule.shape == FigureLoadShape::Varying ? e[rule.q2] : l.startIntensity;
        }
        out[i] = l;
    }
    return count;
}
