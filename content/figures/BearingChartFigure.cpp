/*
 * Draws the chart in one pass of fixed strokes: axes and curve, the numbered ticks, axis titles,
 * legend and caption, with the label separation last, once every text is in the model. Positions
 * are multiples of the grid step, while text height, tick length and gaps are lengths of their
 * own, so a changed step stretches the chart but not its lettering.
 */
#include "content/figures/BearingChartFigure.h"

#include <string>

namespace halvane::figure {

namespace {

constexpr double kTick = 1.5;
constexpr double kGap = 1.0;    // between a point and the text beside it
constexpr double kLegendX = 5.5 * kBearingChartStep;
constexpr double kLegendIndent = 2 * kBearingChartTextHeight;   // two full-width cells

} // namespace

void BuildBearingCapacityChart(FigureModel& m, bool si) {
    constexpr double u = kBearingChartStep;
    constexpr double h = kBearingChartTextHeight;
    // q_d/N grows with l/D up to l/D = 10, then stays.
    m.Arrow({0, 0}, {0, 3 * u});
    m.Arrow({0, 0}, {4 * u, 0});
    // One step across is 5 of l/D and one step up is 50 kN/m2 (5 tf/m2), so the bend at (20, 20)
    // mm reads l/D = 10 and 100 kN/m2.
    m.Line({0, 0}, {2 * u, 2 * u});
    m.Line({2 * u, 2 * u}, {4 * u, 2 * u});
    m.GuideLine({0, 2 * u}, {2 * u, 2 * u});
    m.GuideLine({2 * u, 0}, {2 * u, 2 * u});

    m.Text({0, -kGap}, "0", h, HAlign::Centre, VAlign::Top);
    for (int i = 1; i <= 3; ++i) {
        m.Line({i * u, 0}, {i * u, kTick});
        m.Text({i * u, -kGap}, std::to_string(5 * i), h, HAlign::Centre, VAlign::Top);
    }
    // q_d/N is 50 and 100 kN/m2 in SI, 5 and 10 tf/m2 in conventional units.
    for (int i = 1; i <= 2; ++i) {
        m.Line({0, i * u}, {kTick, i * u});
        m.Text({-kGap, i * u}, std::to_string(si ? 50 * i : 5 * i), h, HAlign::Right, VAlign::Middle);
    }
    m.Text({-kGap, 3 * u}, si ? "（ｋＮ／ｍ２）" : "（ｔｆ／ｍ２）", h, HAlign::Right, VAlign::Middle);
    m.Text({-kGap, 3 * u + 2 * h}, "ｑｄ／Ｎ", h, HAlign::Right, VAlign::Middle);
    m.Text({4 * u + kGap, -kGap}, "ｌ/Ｄ", h, HAlign::Left, VAlign::Top);

    m.Text({kLegendX, 3 * u}, "ここに、", h, HAlign::Left, VAlign::Middle);
    m.Text({kLegendX + kLegendIndent, 2.5 * u}, "ｌ：根入れ長（ｍ）", h, HAlign::Left, VAlign::Middle);
    m.Text({kLegendX + kLegendIndent, 2 * u}, "Ｄ：地中連続壁の壁厚（ｍ）", h, HAlign::Left, VAlign::Middle);
    m.Text({kLegendX + kLegendIndent, 1.5 * u}, "Ｎ：先端地盤のＮ値（Ｎ≦３０）", h, HAlign::Left, VAlign::Middle);
    m.Caption({3 * u, -u}, "地中連続壁の先端地盤の極限支持力度（砂質土）", h, HAlign::Centre, VAlign::Middle);
    m.SeparateLabels();
}

} // namespace halvane::figure
