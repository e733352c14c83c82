// The bounds the sweeps skip runs of positions by must hold for every
// position of a run: a load moved in small steps over whole lines (every
// support case, with and without a window the load is cut to first), with
// the supports, the gaps after them and the window ends among the positions.
#include "engine/superstructure/ReactionVariation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct VariationLine {
    const char* name;
    int method;
    int n;
    double elements[6];
};

struct MovingLoad {
    const char* name;
    double length, qa, qb;
};

double reactionThroughWindow(const SupportReactionModel& model, double x, const MovingLoad& load, double from,
                             double to) {
    if (!std::isfinite(from))
        return SupportReactionOf(model, x, load.length, load.qa, load.qb);
    double cx = 0.0, cl = 0.0, cqa = 0.0, cqb = 0.0;
    if (ClipLoadToSegment(x, load.length, x + load.length, load.qa, load.qb, from, to, cx, cl, cqa, cqb) != 1)
        return 0.0;
    return SupportReactionOf(model, cx, cl, cqa, cqb);
}

} // namespace

TEST(ReactionVariation, BoundsHoldForEveryPositionOfARun) {
    const VariationLine lines[] = {
        {"overhangs both ends, overhanging beams", 0, 4, {1.5, 3.0, 3.0, 3.0, 1.5}},
        {"overhangs both ends, cantilevers", 1, 4, {1.5, 3.0, 3.0, 3.0, 1.5}},
        {"no overhangs", 1, 3, {0.0, 4.0, 4.0, 0.0}},
        {"left overhang, one span", 0, 2, {2.0, 5.0, 0.0}},
        {"right overhang longer, two spans", 0, 3, {0.5, 3.5, 2.5, 1.25}},
    };
    const MovingLoad loads[] = {
        {"point", 0.0, 10.0, 0.0},
        {"uniform", 2.5, 3.0, 3.0},
        {"rising", 1.7, 1.0, 4.0},
        {"pulling point", 0.0, -5.0, 0.0},
        {"signs mixed", 1.2, -2.0, 3.0},
    };
    // A window that ends on a support, the line beyond it taking the load:
    // inside, only a load on that support (within the clip tolerance)
    // reaches it, with all of it (plain walk seed 4681).
    const double windows[][2] = {{-INFINITY, INFINITY}, {2.2, 7.9}, {8.0, 10.0}, {-1.0, 0.0}};
    for (const VariationLine& line : lines) {
        // Start positions: an odd grid over the line and beyond, and every
        // support and window end with the gap and the clip tolerance beside it.
        double total = 0.0;
        std::vector<double> places{0.0};
        for (int k = 0; k <= line.n; ++k)
            places.push_back(total += line.elements[k]);
        for (const auto& window : windows)
            if (std::isfinite(window[0]))
                places.insert(places.end(), {window[0], window[1]});
        for (int j = 0; j < line.n; ++j) {
            const SupportReactionModel model = PrepareSupportReaction(line.method, j, line.n, line.elements);
            for (const auto& window : windows) {
                const ReactionInfluence influence =
                    AnalyseReactionInfluence(model, line.method, j, line.n, line.elements, window[0], window[1]);
                ASSERT_TRUE(influence.known);
                for (const MovingLoad& load : loads) {
                    SCOPED_TRACE(std::string(line.name) + ", support " + std::to_string(j) + ", " + load.name +
                                 (std::isfinite(window[0]) ? ", window" : ""));
                    std::vector<double> xs;
                    for (double x = -3.0; x <= total + 1.0; x += 0.0137)
                        xs.push_back(x);
                    for (const double p : places) {
                        for (const double d : {-2e-9, -1e-9, -5e-11, 0.0, 5e-11, 1e-9, 2e-9})
                            xs.push_back(p + d);
                        xs.push_back(p - load.length);
                    }
                    std::sort(xs.begin(), xs.end());
                    std::vector<double> r;
                    for (const double x : xs)
                        r.push_back(reactionThroughWindow(model, x, load, window[0], window[1]));
                    const double magnitude = ReactionMagnitudeBound(influence, load.length, load.qa, load.qb);
                    for (std::size_t a = 0; a < xs.size(); ++a) {
                        ASSERT_LE(std::fabs(r[a]), magnitude) << "at " << xs[a];
                        // Runs of a few positions from a.
                        for (std::size_t b = a + 1; b < std::min(xs.size(), a + 9); ++b) {
                            const double variation =
                                ReactionVariationBound(influence, xs[a], xs[b], load.length, load.qa, load.qb);
                            ASSERT_LE(std::fabs(r[b] - r[a]), variation) << "from " << xs[a] << " to " << xs[b];
                        }
                    }
                }
            }
        }
    }
}

// A line read from a file with a negative element puts the case formulas'
// kinks off the element ends: no bound, the sweeps walk every position.
TEST(ReactionVariation, NoBoundForAnElementOfNegativeLength) {
    const double elements[] = {-0.5, 4.0, 3.0, 0.0};
    for (int j = 0; j < 3; ++j) {
        const SupportReactionModel model = PrepareSupportReaction(0, j, 3, elements);
        EXPECT_FALSE(AnalyseReactionInfluence(model, 0, j, 3, elements).known) << "support " << j;
    }
}
