#include "engine/superstructure/BeamLine.h"

#include "data/DesignRecords.h"
#include "engine/superstructure/BeamFormulas.h"
#include "engine/superstructure/SupportBeamSweep.h"

#include "tests/reference/ReferenceWalks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace {

struct Clip {
    int result;
    double x, length, qa, qb;
};

Clip clip(double x, double length, double qa, double qb, double a, double b)
{
    Clip c{0, -1.0, -1.0, -1.0, -1.0};
    c.result = ClipLoadToSegment(x, length, x + length, qa, qb, a, b, c.x, c.length, c.qa, c.qb);
    return c;
}

} // namespace

TEST(ClipLoadToSegment, CutsLoadsAtTheSegmentEnds)
{
    struct Case {
        const char* name;
        double x, length, qa, qb, a, b;
        Clip want;
    };
    const Case cases[] = {
        {"uniform over both ends", 0, 4, 2, 2, 1, 3, {1, 1, 2, 2, 2}},
        {"linear over both ends", 0, 4, 0, 4, 1, 3, {1, 1, 2, 1, 3}},
        {"inside", 1.5, 1, 2, 5, 1, 3, {1, 1.5, 1, 2, 5}},
        {"starts before, ends inside", 0, 2, 0, 4, 1, 3, {1, 1, 1, 2, 4}},
        {"starts inside, runs past", 2, 2, 4, 0, 1, 3, {1, 2, 1, 4, 2}},
        {"point inside", 2, 0, 7, 0, 1, 3, {1, 2, 0, 7, 0}},
        {"point on the far end", 3, 0, 7, 0, 1, 3, {1, 3, 0, 7, 0}},
        {"point within 1e-10 past the end stands on it", 3 + 5e-11, 0, 7, 0, 1, 3, {1, 3, 0, 7, 0}},
        {"point a few ulps before the start stands on it", 1 - 4.4e-16, 0, 7, 0, 1, 3, {1, 1, 0, 7, 0}},
        {"point 1e-9 before the start", 1 - 1e-9, 0, 7, 0, 1, 3, {0, -1, -1, -1, -1}},
        {"distributed load only touching", 0, 1, 2, 2, 1, 3, {0, -1, -1, -1, -1}},
        {"distributed load beyond", 3.5, 1, 2, 2, 1, 3, {0, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Clip got = clip(c.x, c.length, c.qa, c.qb, c.a, c.b);
        EXPECT_EQ(got.result, c.want.result);
        if (c.length == 0.0 && got.result == 1) {
            EXPECT_EQ(got.x, c.want.x);   // exactly on the end, where the formulas take it
        } else {
            EXPECT_NEAR(got.x, c.want.x, 1e-12);
        }
        EXPECT_NEAR(got.length, c.want.length, 1e-12);
        EXPECT_NEAR(got.qa, c.want.qa, 1e-12);
        EXPECT_NEAR(got.qb, c.want.qb, 1e-12);
    }
}

namespace {

// Reference statics of a line, written independently of the case table: the
// line is cut into rigid pieces (each span a simple beam; an overhang either
// its own cantilever, method 1, or part of the overhanging beam with its
// neighbouring span, method 0), and each piece passes its load to its
// supports by the lever rule. A point on an interior support belongs to the
// piece on its left.
struct LineLoad {
    double x, length, qa, qb;
};

// Force and moment about t0 of the load on (lo, hi] (closed at lo for the
// first piece); Simpson is exact for the linear load times the lever arm.
void pieceLoad(const LineLoad& l, double lo, double hi, bool closedLo, double t0, double& force, double& moment)
{
    force = 0.0;
    moment = 0.0;
    if (l.length == 0.0) {
        if ((l.x > lo || (closedLo && l.x == lo)) && l.x <= hi) {
            force = l.qa;
            moment = l.qa * (l.x - t0);
        }
        return;
    }
    const double a = std::max(lo, l.x), b = std::min(hi, l.x + l.length);
    if (b <= a)
        return;
    auto q = [&](double t) { return l.qa + (l.qb - l.qa) * (t - l.x) / l.length; };
    const double m = (a + b) / 2.0, h = b - a;
    force = h / 6.0 * (q(a) + 4.0 * q(m) + q(b));
    moment = h / 6.0 * (q(a) * (a - t0) + 4.0 * q(m) * (m - t0) + q(b) * (b - t0));
}

double referenceReaction(int method, int j, const std::vector<double>& e, const LineLoad& load)
{
    const int n = static_cast<int>(e.size()) - 1;
    std::vector<double> support(n);
    double s = 0.0;
    for (int k = 0; k < n; ++k) {
        s += e[k];
        support[k] = s;
    }
    const double lineEnd = s + e[n];
    struct Piece {
        double lo, hi;
        int left, right;  // supports; right = -1 for a cantilever on left
    };
    std::vector<Piece> pieces;
    const bool leftOverhang = e[0] > 0.0, rightOverhang = e[n] > 0.0;
    int first = 0, last = n - 1;  // spans first .. last - 1 between supports k, k + 1
    if (leftOverhang && method == 1)
        pieces.push_back({0.0, support[0], 0, -1});
    if (leftOverhang && method == 0) {
        const double hi = (n == 2 && rightOverhang) ? lineEnd : support[1];
        pieces.push_back({0.0, hi, 0, 1});
        first = 1;
        if (n == 2 && rightOverhang)
            last = 0;
    }
    int lastSpanEnd = last;
    if (rightOverhang && method == 0 && last > first)
        lastSpanEnd = last - 1;
    for (int k = first; k < lastSpanEnd; ++k)
        pieces.push_back({support[k], support[k + 1], k, k + 1});
    if (rightOverhang && method == 0 && last > first)
        pieces.push_back({support[n - 2], lineEnd, n - 2, n - 1});
    if (rightOverhang && method == 1)
        pieces.push_back({support[n - 1], lineEnd, n - 1, -1});

    double r = 0.0;
    for (size_t p = 0; p < pieces.size(); ++p) {
        const Piece& pc = pieces[p];
        if (pc.right < 0) {
            if (pc.left != j)
                continue;
            double f = 0.0, m = 0.0;
            pieceLoad(load, pc.lo, pc.hi, p == 0, 0.0, f, m);
            r += f;
            continue;
        }
        if (pc.left != j && pc.right != j)
            continue;
        double f = 0.0, m = 0.0;
        const double far = pc.left == j ? support[pc.right] : support[pc.left];
        pieceLoad(load, pc.lo, pc.hi, p == 0, far, f, m);
        r += m / (support[j] - far);  // moments about the other support
    }
    return r;
}

} // namespace

TEST(CalcSupportReaction, MatchesLeverRuleStaticsInAllTwelveCases)
{
    struct Line {
        const char* name;
        std::vector<double> elements;
        int method;
    };
    const Line lines[] = {
        {"no overhangs", {0, 4, 5, 0}, 1},
        {"left cantilever", {1.2, 4, 5, 0}, 1},
        {"left overhanging beam", {1.2, 4, 5, 0}, 0},
        {"right cantilever", {0, 4, 5, 1.5}, 1},
        {"right overhanging beam", {0, 4, 5, 1.5}, 0},
        {"both overhanging beams", {1.0, 4, 5, 1.5}, 0},
        {"both cantilevers", {1.0, 4, 5, 1.5}, 1},
        {"single span, right overhanging beam", {0, 6, 1.5}, 0},
        {"single span, right cantilever", {0, 6, 1.5}, 1},
        {"four supports, both overhanging beams", {1, 4, 5, 3, 1.5}, 0},
    };
    std::set<int> casesSeen;
    for (const Line& line : lines) {
        SCOPED_TRACE(line.name);
        const int n = static_cast<int>(line.elements.size()) - 1;
        double lineEnd = 0.0;
        for (double v : line.elements)
            lineEnd += v;
        const double firstSupport = line.elements[0];
        const double secondSupport = firstSupport + line.elements[1];
        const LineLoad loads[] = {
            {0.3, 0.0, 5.0, 0.0},                    // on the left end
            {firstSupport + 1.7, 0.0, 5.0, 0.0},     // in the first span
            {secondSupport, 0.0, 5.0, 0.0},          // exactly on the second support
            {lineEnd - 0.4, 0.0, 5.0, 0.0},          // near the right end
            {0.0, lineEnd, 2.0, 2.0},                // uniform over everything
            {0.5, lineEnd - 1.0, 1.0, 4.0},          // rising across every support
            {firstSupport + 0.5, 6.0, 3.0, 0.5},     // falling over an inner support
        };
        for (int j = 0; j < n; ++j) {
            for (const LineLoad& load : loads) {
                SCOPED_TRACE(testing::Message() << "support " << j << " load at " << load.x << " length "
                                                << load.length);
                double xo, lo, qao, qbo, r;
                int supportCase = 0;
                const double got = CalcSupportReactionParts(line.method, j, n, line.elements.data(), load.x,
                                                            load.length, load.qa, load.qb, xo, lo, qao, qbo, r,
                                                            supportCase);
                casesSeen.insert(supportCase);
                EXPECT_EQ(got, r);
                // The 1e-9 gap after each support drops that much of a
                // distributed load.
                EXPECT_NEAR(got, referenceReaction(line.method, j, line.elements, load), 1e-8)
                    << "case " << supportCase;
            }
        }
    }
    EXPECT_EQ(casesSeen, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST(CalcSupportReaction, LoadOnASupportAndTheClippedModelLoad)
{
    const double e[] = {0, 4, 5, 3, 0};
    double xo, lo, qao, qbo, r;
    int supportCase = 0;
    // A point exactly on support 1 (at 4): the left span hands it all to
    // support 1, the right span starts 1e-9 later and sees nothing.
    EXPECT_DOUBLE_EQ(CalcSupportReactionParts(1, 1, 4, e, 4.0, 0.0, 6.0, 0.0, xo, lo, qao, qbo, r, supportCase), 6.0);
    EXPECT_EQ(supportCase, 5);
    EXPECT_EQ(CalcSupportReactionParts(1, 0, 4, e, 4.0, 0.0, 6.0, 0.0, xo, lo, qao, qbo, r, supportCase), 0.0);
    EXPECT_EQ(CalcSupportReactionParts(1, 2, 4, e, 4.0, 0.0, 6.0, 0.0, xo, lo, qao, qbo, r, supportCase), 0.0);
    // 1e-9 to the right it belongs to the right span alone.
    EXPECT_NEAR(CalcSupportReactionParts(1, 1, 4, e, 4.0 + 2e-9, 0.0, 6.0, 0.0, xo, lo, qao, qbo, r, supportCase),
                6.0, 1e-8);
    // Past the left span's tolerance yet short of the right span's start (a
    // sum of trial steps lands there), the right span takes it: the supports
    // carry the whole load.
    for (const double past : {3e-10, 8e-10}) {
        double sum = 0.0;
        for (int j = 0; j < 4; ++j)
            sum += CalcSupportReactionParts(1, j, 4, e, 4.0 + past, 0.0, 6.0, 0.0, xo, lo, qao, qbo, r, supportCase);
        EXPECT_NEAR(sum, 6.0, 1e-8) << past;
    }

    // The load comes back clipped to the case's model [S, S + U + V] = [0, 9]
    // and measured from its start.
    CalcSupportReactionParts(1, 1, 4, e, 2.0, 10.0, 1.0, 6.0, xo, lo, qao, qbo, r, supportCase);
    EXPECT_DOUBLE_EQ(xo, 2.0);
    EXPECT_NEAR(lo, 7.0, 1e-12);
    EXPECT_DOUBLE_EQ(qao, 1.0);
    EXPECT_NEAR(qbo, 4.5, 1e-12);
    CalcSupportReactionParts(1, 2, 4, e, 2.0, 10.0, 1.0, 6.0, xo, lo, qao, qbo, r, supportCase);  // [4, 12]
    EXPECT_NEAR(xo, 0.0, 1e-12);
    EXPECT_NEAR(lo, 8.0, 1e-12);
    EXPECT_NEAR(qao, 2.0, 1e-12);
    EXPECT_NEAR(qbo, 6.0, 1e-12);
}

TEST(CalcSupportReaction, OverhangRulesOfTheCaseTable)
{
    double xo, lo, qao, qbo, r;
    int supportCase = 0;
    // Cantilever plus simple beam: the cantilever's whole load (2.0) plus the
    // span's share (2.0 x 5 / 2).
    const double one[] = {1.0, 5.0, 0.0};
    EXPECT_NEAR(CalcSupportReactionParts(1, 0, 2, one, 0.0, 6.0, 2.0, 2.0, xo, lo, qao, qbo, r, supportCase), 7.0,
                1e-8);
    EXPECT_EQ(supportCase, 2);

    // Two equal overhangs: a load on either overhang reaches the support
    // next to it alike (case 6 at the last support, 4 at the first).
    const double equal[] = {1.0, 6.0, 1.0};
    EXPECT_NEAR(CalcSupportReactionParts(0, 1, 2, equal, 7.5, 0.0, 4.0, 0.0, xo, lo, qao, qbo, r, supportCase),
                4.0 * 6.5 / 6.0, 1e-12);
    EXPECT_EQ(supportCase, 6);
    CalcSupportReactionParts(0, 0, 2, equal, 0.5, 0.0, 4.0, 0.0, xo, lo, qao, qbo, r, supportCase);
    EXPECT_EQ(supportCase, 4);
    EXPECT_NEAR(r, 4.0 * 6.5 / 6.0, 1e-12);
}

TEST(CalcSupportReaction, RefusesLinesItCannotHold)
{
    const double e[12] = {0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 0};
    double xo = 9, lo = 9, qao = 9, qbo = 9, r = 9;
    int supportCase = 9;
    struct Case {
        int j, n;
    };
    for (const Case c : {Case{0, 1}, Case{0, 11}, Case{-1, 3}, Case{3, 3}}) {
        SCOPED_TRACE(testing::Message() << c.j << " of " << c.n);
        EXPECT_EQ(CalcSupportReactionParts(1, c.j, c.n, e, 1.0, 0.0, 1.0, 0.0, xo, lo, qao, qbo, r, supportCase),
                  0.0);
        EXPECT_EQ(supportCase, 0);
        EXPECT_EQ(r, 0.0);
    }
    EXPECT_EQ(CalcSupportReaction(1, 0, 2, nullptr, 1.0, 0.0, 1.0, 0.0, xo, lo, qao, qbo, r), 0.0);
}

TEST(BuildSectionPositions, SubdivisionPlusLoadEnds)
{
    double out[kSectionPositionCount];
    const double starts[] = {2.0};
    const double lengths[] = {3.0};
    ASSERT_TRUE(BuildSectionPositions(10.0, 1, starts, lengths, out));
    std::vector<double> want = {0.0, 1e-10, 9.99999, 10.0, 2.0, 5.00001};
    for (int i = 1; i <= 54; ++i)
        want.push_back(i * 10.0 / 55);
    std::sort(want.begin(), want.end());
    ASSERT_EQ(want.size(), static_cast<size_t>(kSectionPositionCount));
    for (int i = 0; i < kSectionPositionCount; ++i)
        EXPECT_NEAR(out[i], want[i], 1e-12) << i;

    // A position already listed twice is not added a third time; the spare
    // entries repeat the segment end, so the list stays defined and ascending.
    const double twice[] = {0.0, 0.0};
    const double zero[] = {0.0, 0.0};
    ASSERT_TRUE(BuildSectionPositions(10.0, 2, twice, zero, out));
    EXPECT_EQ(std::count(out, out + kSectionPositionCount, 0.0), 2);
    EXPECT_TRUE(std::is_sorted(out, out + kSectionPositionCount));
    EXPECT_EQ(out[kSectionPositionCount - 1], 10.0);

    double untouched[kSectionPositionCount] = {};
    const double many[kMaxSectionLoads + 1] = {};
    EXPECT_FALSE(BuildSectionPositions(10.0, kMaxSectionLoads + 1, many, many, untouched));
    EXPECT_FALSE(BuildSectionPositions(10.0, -1, many, many, untouched));
    EXPECT_EQ(std::count(untouched, untouched + kSectionPositionCount, 0.0), kSectionPositionCount);
}

namespace {

class SupportBeamMaxForce : public testing::Test {
protected:
    void SetUp() override { m_saved = g_ShapeData; g_ShapeData = SShapeData{}; }
    void TearDown() override { g_ShapeData = m_saved; }

    struct Result {
        double value;
        int element, loadCount;
        double section;
        double positions[8], values[8], forces[8];
    };
    static Result run(int method, int effect, const std::vector<double>& e, const std::vector<double>& values,
                      const std::vector<double>& positions)
    {
        Result r{};
        r.value = CalcSupportBeamMaxForce(method, effect, static_cast<int>(e.size()) - 1, e.data(),
                                          static_cast<int>(values.size()), values.data(), positions.data(),
                                          r.element, r.loadCount, r.positions, r.values, r.forces, r.section);
        return r;
    }

private:
    SShapeData m_saved{};
};

} // namespace

TEST_F(SupportBeamMaxForce, SimpleSpanUnderTwoLoads)
{
    // Span 6 with 3 at 1.5 and 2 at 4: R_A = 3 x 4.5/6 + 2 x 2/6 = 2.9167;
    // moment under the first load 4.375, under the second 2 x ... smaller.
    const Result m = run(1, 0, {0, 6, 0}, {3.0, 2.0}, {1.5, 4.0});
    const double ra = (3.0 * 4.5 + 2.0 * 2.0) / 6.0;
    const double mb = (3.0 * 1.5 * 4.5 + 2.0 * 4.0 * 2.0) / 6.0 - 3.0 * (4.0 - 1.5);  // under the second load
    EXPECT_NEAR(m.value, std::max(1.5 * ra, mb), 1e-9);
    EXPECT_EQ(m.element, 1);
    EXPECT_EQ(m.loadCount, 2);
    EXPECT_NEAR(m.section, 1.5, 1e-9);
    EXPECT_NEAR(m.forces[0] + m.forces[1], m.value, 1e-12);
    EXPECT_DOUBLE_EQ(m.positions[1], 4.0);
    EXPECT_DOUBLE_EQ(m.values[0], 3.0);

    const Result v = run(1, 1, {0, 6, 0}, {3.0, 2.0}, {1.5, 4.0});
    EXPECT_NEAR(v.value, ra, 1e-9);  // at the left support
    EXPECT_NEAR(v.section, 0.0, 1e-12);
}

TEST_F(SupportBeamMaxForce, OverhangsMeasuredFromTheirFreeEnds)
{
    // Right overhang 1.5 on the last span (method 0): a load of 2 at the tip
    // gives -3 at the last support, reported from the far end.
    const Result tip = run(0, 0, {0, 4, 5, 1.5}, {2.0}, {10.5});
    EXPECT_NEAR(tip.value, -3.0, 1e-9);
    EXPECT_EQ(tip.element, 3);
    EXPECT_NEAR(tip.section, 1.5, 1e-9);
    EXPECT_NEAR(tip.positions[0], 0.0, 1e-12);

    // As a separate cantilever (method 1) the same: element n, fixed end.
    const Result cant = run(1, 0, {0, 4, 5, 1.5}, {1.0, 2.0}, {10.0, 10.5});
    EXPECT_NEAR(cant.value, -2.0 * 1.5 - 1.0 * 1.0, 1e-9);
    EXPECT_EQ(cant.element, 3);
    EXPECT_EQ(cant.loadCount, 2);
    // Reverse order: loads given along the line come back from the far end.
    EXPECT_NEAR(cant.positions[0], 0.0, 1e-12);
    EXPECT_NEAR(cant.positions[1], 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(cant.values[1], 1.0);

    // The girder-support line starts at the first pile when it lies left of
    // the first girder.
    g_ShapeData.pilePos[0] = -1.0;
    const Result shifted = run(1, 0, {1.0, 4.0, 0}, {2.0}, {-1.0});
    EXPECT_NEAR(shifted.value, -2.0, 1e-9);  // the cantilever tip load at the fixed end
    EXPECT_EQ(shifted.element, 0);
}

TEST_F(SupportBeamMaxForce, NothingOnTheBeam)
{
    const Result r = run(1, 0, {0, 6, 0}, {3.0, 2.0}, {-2.0, 9.0});
    EXPECT_EQ(r.value, 0.0);
    EXPECT_EQ(r.loadCount, 0);
    EXPECT_EQ(r.element, 0);
    const Result bad = run(1, 2, {0, 6, 0}, {3.0}, {2.0});  // no such effect
    EXPECT_EQ(bad.value, 0.0);
}

namespace {

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A small deterministic generator, so a failure repeats.
struct Lcg {
    uint64_t state;
    double uniform()
    {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) / 9007199254740992.0;
    }
    int below(int n) { return static_cast<int>(uniform() * n); }
};

// Lines of 2 to 6 piles, overhangs or none, spans often on the 5 mm grid,
// with loads anywhere, on the section grid, on a support, in equal symmetric
// pairs (a moment constant between them: near ties), of either sign or equal
// to each other; every tenth line has every load on a support (girders
// standing on piles: no span moment). Sets the first pile of g_ShapeData.
struct RandomLine {
    int n = 0;
    std::vector<double> e, values, positions;
};

RandomLine randomLine(Lcg& rng, int trial)
{
    RandomLine line;
    const int n = 2 + rng.below(5);
    std::vector<double>& e = line.e;
    e.resize(n + 1);
    for (int k = 0; k <= n; ++k) {
        const bool end = k == 0 || k == n;
        if (end && rng.below(3) == 0) {
            e[k] = 0.0;
            continue;
        }
        const double length = end ? 0.3 + 2.5 * rng.uniform() : 1.0 + 7.0 * rng.uniform();
        e[k] = rng.below(2) == 0 ? std::round(length / 0.005) * 0.005 : length;
    }
    if (trial % 40 == 7) {
        // Piles as far apart as the screens take them (30 m), beside an
        // overhang: models longer than 20.48 m, the reach of the old table of
        // sections, which left them to the plain walk.
        e[1] = 20.5 + 9.5 * rng.uniform();
        if (n > 2)
            e[2] = 30.0;
    }
    double lineLength = 0.0;
    for (const double v : e)
        lineLength += v;
    g_ShapeData.pilePos[0] = rng.below(4) == 0 ? -e[0] : 0.0;
    const double origin = g_ShapeData.pilePos[0];

    const int count = trial % 300 == 11 ? 70 : 1 + rng.below(10);
    std::vector<double>& values = line.values;
    std::vector<double>& positions = line.positions;
    values.resize(count);
    positions.resize(count);
    // Large loads make the rounding of a sum exceed the 1e-10 of a tie.
    const double common = (0.5 + 20.0 * rng.uniform()) * (trial % 4 == 3 ? 1e6 : 1.0);
    for (int k = 0; k < count; ++k) {
        double p = origin + lineLength * rng.uniform();
        const int where = rng.below(5);
        switch (trial % 10 == 5 ? 1 : where) {
        case 0:
            // On a section, or within the formulas' 1e-10 of one.
            p = origin + std::round((p - origin) / 0.005) * 0.005 + (rng.below(3) - 1) * 6e-11;
            break;
        case 1: {
            const int s = rng.below(n + 1);
            p = origin;
            for (int j = 0; j < s; ++j)
                p += e[j];
            break;
        }
        case 2:
            if (k > 0) {
                // The mirror of the previous load in its element.
                double a = origin;
                int j = 0;
                while (j < n && a + e[j] < positions[k - 1])
                    a += e[j++];
                p = a + e[j] - (positions[k - 1] - a);
            }
            break;
        default:
            break;
        }
        positions[k] = p;
        const int kind = rng.below(4);
        values[k] = kind == 0 ? common : kind == 1 ? -common * rng.uniform() : 1.5 * common * rng.uniform();
    }
    line.n = n;
    return line;
}

} // namespace

// The member-force walk of the girder-support beam skips sections it can bound;
// its result must be that of the plain walk of every section, bit for bit.
TEST_F(SupportBeamMaxForce, SkippingWalkMatchesThePlainWalkBitForBit)
{
    Lcg rng{12345};
    for (int trial = 0; trial < 1500; ++trial) {
        const RandomLine line = randomLine(rng, trial);
        const int n = line.n;
        const std::vector<double>& e = line.e;
        const std::vector<double>& values = line.values;
        const std::vector<double>& positions = line.positions;
        const int count = static_cast<int>(values.size());

        for (int method = 0; method < 2; ++method) {
            for (int effect = 0; effect < 2; ++effect) {
                const refwalk::SupportBeamResult want = refwalk::SupportBeamWalk(method, effect, e, values, positions);
                // The walk on its own, and prepared once for the places as a
                // sweep across the deck walks it.
                SupportBeamSweep prepared;
                ASSERT_TRUE(prepared.prepare(method, effect, n, e.data(), count, positions.data()));
                for (const bool once : {false, true}) {
                    std::vector<double> outP(count, 0.0), outV(count, 0.0), outF(count, 0.0);
                    int element = -1, loadCount = -1;
                    double section = -1.0;
                    const double value =
                        once ? prepared.walk(values.data(), element, loadCount, outP.data(), outV.data(),
                                             outF.data(), section)
                             : CalcSupportBeamMaxForce(method, effect, n, e.data(), count, values.data(),
                                                       positions.data(), element, loadCount, outP.data(),
                                                       outV.data(), outF.data(), section);
                    SCOPED_TRACE(testing::Message() << "trial " << trial << " method " << method << " effect "
                                                    << effect << (once ? " prepared" : ""));
                    ASSERT_TRUE(sameBits(value, want.value)) << value << " vs " << want.value;
                    ASSERT_EQ(element, want.element);
                    ASSERT_EQ(loadCount, want.loadCount);
                    ASSERT_TRUE(sameBits(section, want.section)) << section << " vs " << want.section;
                    for (int k = 0; k < count; ++k) {
                        ASSERT_TRUE(sameBits(outP[k], want.positions[k])) << k;
                        ASSERT_TRUE(sameBits(outV[k], want.values[k])) << k;
                        ASSERT_TRUE(sameBits(outF[k], want.forces[k])) << k;
                    }
                }
            }
        }
    }
}

// The bound a sweep across the deck takes for loads at fixed places: never
// below the walk's |result| (large loads, near ties, loads on supports and on
// the section grid, values of both signs), above the limit whenever it stops
// early, and close to the walk where loads of one sign do not cancel (the
// moments of separate spans and cantilevers).
TEST_F(SupportBeamMaxForce, BoundNeverBelowTheWalk)
{
    Lcg rng{777};
    for (int trial = 0; trial < 600; ++trial) {
        const RandomLine line = randomLine(rng, trial);
        const int count = static_cast<int>(line.values.size());
        std::vector<double> outP(count), outV(count), outF(count);
        for (int method = 0; method < 2; ++method) {
            for (int effect = 0; effect < 2; ++effect) {
                SupportBeamSweep bound;
                ASSERT_TRUE(bound.prepare(method, effect, line.n, line.e.data(), count, line.positions.data()));
                // The same places with other values, as positions of a sweep give them.
                for (int pattern = 0; pattern < 3; ++pattern) {
                    std::vector<double> values = line.values;
                    double magnitude = 0.0;
                    for (double& v : values) {
                        v = pattern == 1 ? std::fabs(v) * (0.5 + rng.uniform())
                            : pattern == 2 ? v * (3.0 * rng.uniform() - 1.0)
                                           : v;
                        magnitude += std::fabs(v);
                    }
                    int element = 0, loadCount = 0;
                    double section = 0.0;
                    const double walked = std::fabs(CalcSupportBeamMaxForce(
                        method, effect, line.n, line.e.data(), count, values.data(), line.positions.data(), element,
                        loadCount, outP.data(), outV.data(), outF.data(), section));
                    SCOPED_TRACE(testing::Message() << "trial " << trial << " method " << method << " effect "
                                                    << effect << " pattern " << pattern);
                    const double reach = bound.reach(values.data(), HUGE_VAL);
                    ASSERT_GE(reach, walked);
                    if (walked > 0.0) {
                        const double limit = 0.5 * walked;
                        EXPECT_GT(bound.reach(values.data(), limit), limit);
                    }
                    if (method == 1 && effect == 0 && pattern == 1) {
                        // A run of sections spans a few centimetres; a unit
                        // load's moment changes by at most 1 per metre.
                        const double near = walked + 0.1 * magnitude;
                        EXPECT_LE(bound.reach(values.data(), near), near);
                    }
                }
            }
        }
    }
}

// A sweep asks for the bound position after position, its values changing
// little (the bound then comes from the last one worked out over every
// section) or a lot, with a limit at the walk's value or just below it
// (the bound of single sections); and, for a run of positions, of any loads
// between 0 and bounds of them.
TEST_F(SupportBeamMaxForce, BoundOfValuesThatChangeOrStayBelowBounds)
{
    Lcg rng{4242};
    for (int trial = 0; trial < 200; ++trial) {
        const RandomLine line = randomLine(rng, trial);
        const int count = static_cast<int>(line.values.size());
        std::vector<double> outP(count), outV(count), outF(count);
        const auto walked = [&](int method, int effect, const std::vector<double>& values) {
            int element = 0, loadCount = 0;
            double section = 0.0;
            return std::fabs(CalcSupportBeamMaxForce(method, effect, line.n, line.e.data(), count, values.data(),
                                                     line.positions.data(), element, loadCount, outP.data(),
                                                     outV.data(), outF.data(), section));
        };
        for (int method = 0; method < 2; ++method) {
            for (int effect = 0; effect < 2; ++effect) {
                SupportBeamSweep bound;
                ASSERT_TRUE(bound.prepare(method, effect, line.n, line.e.data(), count, line.positions.data()));
                std::vector<double> values = line.values;
                for (int step = 0; step < 12; ++step) {
                    const double nudge = step % 4 == 3 ? 0.5 : 1e-6;
                    for (double& v : values)
                        v *= 1.0 + nudge * (2.0 * rng.uniform() - 1.0);
                    const double walk = walked(method, effect, values);
                    SCOPED_TRACE(testing::Message() << "trial " << trial << " method " << method << " effect "
                                                    << effect << " step " << step);
                    for (const double limit : {HUGE_VAL, walk, walk * (1.0 - 1e-9)}) {
                        const double reach = bound.reach(values.data(), limit);
                        if (reach <= limit) {
                            ASSERT_GE(reach, walk);
                        }
                    }
                }
                // Loads between 0 and the values, one of the bounds' sign each.
                const std::vector<double> limits = values;
                const double reachUpTo = bound.reachUpTo(limits.data(), HUGE_VAL);
                for (int pattern = 0; pattern < 4; ++pattern) {
                    for (int k = 0; k < count; ++k)
                        values[k] = limits[k] * (pattern == 0 ? 1.0 : rng.below(3) == 0 ? 0.0 : rng.uniform());
                    ASSERT_GE(reachUpTo, walked(method, effect, values)) << "trial " << trial << " pattern " << pattern;
                }
            }
        }
    }
}

// On a cantilever, and on an overhanging beam's overhang, each force is the
// load times its unit force bit for bit, so the bound there is the walk's own
// sum: it tells a near tie apart exactly as the walk does (the shear of a
// cantilever is the sum of its loads, the same at every train position with
// the whole train on it). Loads that cancel, of both signs, and equal loads
// whose shear stays the same past them. (Measured from the far end, the
// overhang's support falls on a section of the span or of the overhang as
// the rounding of the section's place has it: there only the shear is held
// to the walk exactly.)
TEST_F(SupportBeamMaxForce, BoundIsTheWalkItselfWhereTheLargestForceStandsOnACantilever)
{
    struct Line {
        const char* name;
        int method;
        std::vector<double> e;
        std::vector<double> positions;  // all on the cantilever or overhang
        bool momentExact;
    };
    const Line lines[] = {
        {"cantilever on the near side", 1, {6.3, 5, 0}, {0.0, 1.7, 2.9, 4.4, 6.0}, true},
        {"cantilever on the far side", 1, {0, 5, 6.3}, {5.3, 6.1, 8.4, 9.9, 11.3}, true},
        {"overhang on the near side", 0, {6.3, 5, 0}, {0.0, 1.7, 2.9, 4.4, 6.0}, true},
        {"overhang on the far side", 0, {0, 5, 6.3}, {5.3, 6.1, 8.4, 9.9, 11.3}, false},
        {"cantilevers on both sides", 1, {2.5, 5, 4, 3.1}, {0.2, 1.1, 11.6, 12.4, 14.0}, true},
    };
    Lcg rng{2718};
    for (const Line& line : lines) {
        const int n = static_cast<int>(line.e.size()) - 1;
        const int count = static_cast<int>(line.positions.size());
        std::vector<double> outP(count), outV(count), outF(count);
        for (int effect = line.momentExact ? 0 : 1; effect < 2; ++effect) {
            SupportBeamSweep bound;
            ASSERT_TRUE(bound.prepare(line.method, effect, n, line.e.data(), count, line.positions.data()));
            for (int pattern = 0; pattern < 40; ++pattern) {
                std::vector<double> values(count);
                for (double& v : values) {
                    v = pattern % 4 == 0 ? 123.456789 : 50.0 + 400.0 * rng.uniform();
                    if (pattern % 4 == 3 && rng.below(2) == 0)
                        v = -v;
                }
                int element = 0, loadCount = 0;
                double section = 0.0;
                const double walked = std::fabs(CalcSupportBeamMaxForce(
                    line.method, effect, n, line.e.data(), count, values.data(), line.positions.data(), element,
                    loadCount, outP.data(), outV.data(), outF.data(), section));
                SCOPED_TRACE(testing::Message() << line.name << " effect " << effect << " pattern " << pattern);
                ASSERT_GT(walked, 0.0);
                EXPECT_EQ(bound.reach(values.data(), walked), walked);
                // Also from a bound of other values just before, as a sweep asks.
                std::vector<double> before = values;
                for (double& v : before)
                    v *= 1.0 + 1e-9 * rng.uniform();
                bound.reach(before.data(), HUGE_VAL);
                EXPECT_EQ(bound.reach(values.data(), walked), walked);
            }
        }
    }
}

// Between two equal loads on a span the moment is flat: its sections differ
// by rounding alone, a hair above or below the extreme taken at the first
// load. The walk and the bound pass over such a stretch by its ends only
// where the rounding cannot reach the tolerance, so near that edge (moments
// from 1 to 10^7, loads on and off the grid, a pair a hair unequal, a third
// load sloping the stretch) they must still give the plain walk's result.
TEST_F(SupportBeamMaxForce, FlatMomentBetweenEqualLoadsOnASpan)
{
    struct Line {
        const char* name;
        std::vector<double> e;
        std::vector<double> positions;  // the pair first, then girders on piles
    };
    const Line lines[] = {
        {"one span, the pair on the grid", {0, 21, 0}, {7.0, 14.0, 0.0, 21.0}},
        {"one span, the pair off the grid", {0, 21, 0}, {6.999, 14.001, 0.0, 21.0}},
        {"spans beside, the pair in the long one", {0, 7, 21, 7}, {14.0, 21.0, 7.0, 28.0, 0.0, 35.0}},
        {"a span off the grid", {0, 13.337, 0}, {4.4, 8.937, 0.0, 13.337}},
    };
    Lcg rng{31337};
    for (const Line& line : lines) {
        const int n = static_cast<int>(line.e.size()) - 1;
        std::vector<double> positions = line.positions;
        positions.push_back(0.5 * (line.positions[0] + line.positions[1]));  // the third load
        const int count = static_cast<int>(positions.size());
        std::vector<double> outP(count), outV(count), outF(count);
        SupportBeamSweep bound;
        ASSERT_TRUE(bound.prepare(1, 0, n, line.e.data(), count, positions.data()));
        for (int trial = 0; trial < 120; ++trial) {
            const double pair = (1.0 + 9.0 * rng.uniform()) * std::pow(10.0, trial % 8);
            std::vector<double> values(count, 0.37 * pair);
            values[0] = pair;
            values[1] = trial % 3 == 1 ? std::nextafter(pair, HUGE_VAL) : pair;
            values[count - 1] = trial % 3 == 2 ? 1e-9 * pair * rng.uniform() : 0.0;
            SCOPED_TRACE(testing::Message() << line.name << " trial " << trial);
            const refwalk::SupportBeamResult want = refwalk::SupportBeamWalk(1, 0, line.e, values, positions);
            int element = 0, loadCount = 0;
            double section = 0.0;
            const double walked = CalcSupportBeamMaxForce(1, 0, n, line.e.data(), count, values.data(),
                                                          positions.data(), element, loadCount, outP.data(),
                                                          outV.data(), outF.data(), section);
            ASSERT_TRUE(sameBits(walked, want.value)) << walked << " vs " << want.value;
            ASSERT_TRUE(sameBits(section, want.section)) << section << " vs " << want.section;
            const double prepared = bound.walk(values.data(), element, loadCount, outP.data(), outV.data(),
                                               outF.data(), section);
            ASSERT_TRUE(sameBits(prepared, want.value)) << prepared << " vs " << want.value;
            ASSERT_TRUE(sameBits(section, want.section)) << section << " vs " << want.section;
            const double magnitude = std::fabs(walked);
            for (const double limit : {magnitude, magnitude - kTolerance, magnitude + kTolerance,
                                       std::nextafter(magnitude, 0.0), HUGE_VAL}) {
                const double reach = bound.reach(values.data(), limit);
                if (reach <= limit) {
                    ASSERT_GE(reach, magnitude) << "limit " << limit;
                }
            }
            ASSERT_GE(bound.reachUpTo(values.data(), HUGE_VAL), magnitude);
            // A flat moment of a few thousand is bounded within the tolerance.
            if (pair < 1e3 && trial % 3 == 0) {
                EXPECT_LE(bound.reach(values.data(), magnitude + kTolerance), magnitude + kTolerance);
            }
        }
    }
}

TEST_F(SupportBeamMaxForce, NoBoundWhereTheWalkRefusesOrAValueIsNotFinite)
{
    const double positions[] = {1.0, 4.0};
    const double values[] = {3.0, 2.0};
    struct Case {
        const char* name;
        int effect;
        std::vector<double> e;
        int count;
    };
    const Case refused[] = {
        {"no such effect", 2, {0, 6, 0}, 2},
        {"a single support", 0, {0, 6}, 2},
        {"a line of kilometres", 1, {0, 6, 2000}, 2},
        {"no loads", 0, {0, 6, 0}, 0},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        SupportBeamSweep bound;
        EXPECT_FALSE(bound.prepare(1, c.effect, static_cast<int>(c.e.size()) - 1, c.e.data(), c.count, positions));
        EXPECT_EQ(bound.reach(values, 1e300), HUGE_VAL);
        EXPECT_EQ(bound.reachUpTo(values, 1e300), HUGE_VAL);
    }

    SupportBeamSweep bound;
    ASSERT_TRUE(bound.prepare(0, 0, 2, std::vector<double>{1, 6, 1}.data(), 2, positions));
    for (const double bad : {std::nan(""), HUGE_VAL}) {
        const double withBad[] = {3.0, bad};
        EXPECT_FALSE(bound.reach(withBad, 1e300) <= 1e300);
        EXPECT_FALSE(bound.reachUpTo(withBad, 1e300) <= 1e300);
        // Also right after a finite bound of the same places.
        EXPECT_LE(bound.reach(values, 1e300), 1e300);
        EXPECT_FALSE(bound.reach(withBad, 1e300) <= 1e300);
    }
}

// Callers skip a load outside a support's reach instead of working it out:
// CalcSupportReactionParts must give such a load nothing at all.
TEST(SupportReactionReach, LoadsOutsideGiveNothing)
{
    Lcg rng{987};
    for (int trial = 0; trial < 400; ++trial) {
        const int n = 2 + rng.below(4);
        std::vector<double> e(n + 1);
        for (int k = 0; k <= n; ++k)
            e[k] = (k == 0 || k == n) && rng.below(2) == 0 ? 0.0 : 0.5 + 6.0 * rng.uniform();
        const int method = rng.below(2);
        for (int j = 0; j < n; ++j) {
            double from = 0.0, to = 0.0;
            ASSERT_TRUE(SupportReactionReach(method, j, n, e.data(), from, to));
            ASSERT_LE(from, to);
            for (int side = 0; side < 2; ++side) {
                // A point or a distributed load just past the margin.
                const double length = rng.below(2) == 0 ? 0.0 : 3.0 * rng.uniform();
                const double x = side == 0 ? from - kReachMargin * 1.01 - length : to + kReachMargin * 1.01;
                double xo = -1.0, lo = -1.0, qa = -1.0, qb = -1.0, r = -1.0;
                int supportCase = 0;
                const double value = CalcSupportReactionParts(method, j, n, e.data(), x, length, 2.0, 3.0, xo, lo,
                                                              qa, qb, r, supportCase);
                EXPECT_EQ(value, 0.0);
                EXPECT_EQ(r, 0.0);
                EXPECT_EQ(xo, 0.0);
                EXPECT_EQ(lo, 0.0);
                EXPECT_EQ(qa, 0.0);
                EXPECT_EQ(qb, 0.0);
                EXPECT_GT(supportCase, 0);
            }
            // Inside, at the support itself, a point load is felt.
            double s = 0.0;
            for (int k = 0; k <= j; ++k)
                s += e[k];
            double xo = 0.0, lo = 0.0, qa = 0.0, qb = 0.0, r = 0.0;
            int supportCase = 0;
            CalcSupportReactionParts(method, j, n, e.data(), s, 0.0, 1.0, 0.0, xo, lo, qa, qb, r, supportCase);
            EXPECT_GT(r, 0.0) << "trial " << trial << " support " << j;
        }
    }
    double from = 0.0, to = 0.0;
    const double e[] = {0.0, 3.0, 0.0};
    EXPECT_FALSE(SupportReactionReach(0, 2, 2, e, from, to));
    EXPECT_FALSE(SupportReactionReach(0, 0, 1, e, from, to));
}
