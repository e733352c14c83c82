// The girder-support sweep gives the records of the plain walk bit for bit on
// whole projects (tests/support/PlainWalk.h), and so does the search along
// the girders it starts from; the envelope it bounds runs of
// train positions with is never below a reaction.

#include "data/ResultRecords.h"
#include "engine/substructure/GirderSupport.h"
#include "engine/substructure/GirderSupportCases.h"
#include "engine/substructure/ReactionEnvelope.h"

#include "engine/substructure/MaxSupportReaction.h"
#include "engine/superstructure/LoadTrain.h"
#include "engine/superstructure/LoadingRanges.h"
#include "tests/reference/PlainSupportSweeps.h"
#include "tests/reference/ReferenceWalks.h"
#include "tests/support/PlainWalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

TEST(GirderSupportPlainWalk, SweepEqualsThePlainWalkOnWholeProjects) {
    for (const auto& project : testsupport::kPlainWalkProjects) {
        SCOPED_TRACE(std::string(project.file) + " crawler mode " + std::to_string(project.crawlerLoadMode));
        const auto doc = testsupport::LoadPlainWalkProject(project);
        testsupport::ExpectSearchEqualsPlainWalk(g_GirderSupportResults, refwalk::PlainGirderSupport,
                                                 CalcGirderSupport);
        ProjectDocument::ResetDesignData();
    }
}

// The position along the girders with the largest reaction on one support
// line, which both support checks start from: the search gives the plain
// walk's result bit for bit on every case of both checks, on whole projects
// and on the deck at the limits at a fine interval, both overhang methods.
TEST(SupportReactionPlainWalk, SearchAlongEqualsThePlainWalk) {
    std::vector<testsupport::PlainWalkProject> projects(std::begin(testsupport::kPlainWalkProjects),
                                                        std::end(testsupport::kPlainWalkProjects));
    projects.push_back({"bench/limits-deck.pzs", 0.043, 1});
    for (int method = 0; method < 2; ++method) {
        for (const auto& project : projects) {
            SCOPED_TRACE(std::string(project.file) + " interval " + std::to_string(project.trialInterval) +
                         " overhang method " + std::to_string(method));
            const auto doc = testsupport::LoadPlainWalkProject(project);
            g_CalcConditions.overhangMethodAlong = method;
            for (const int calc : {kCheckGirderSupport, kCheckIntermediatePile}) {
                bool found = false;
                testsupport::ForEachLiveLoadCase(calc, [&](int d, int k) {
                    ForgetAlongSearches();
                    found = testsupport::ExpectSupportReactionEqualsPlainWalk(calc, d, k).loadCount > 0 || found;
                });
                EXPECT_TRUE(found) << "check " << calc;
            }
            ProjectDocument::ResetDesignData();
        }
    }
}

// Both support checks search the same cases; a search kept from one is
// handed out again only where every input is the same. After a search, one
// input changes at a time (the train, the range, the factor, the record it
// starts from, the interval, the overhang method, the girder line), each
// enough to change the plain walk's result: the search must give that.
TEST(SupportReactionPlainWalk, AKeptSearchServesOnlyTheSameInputs) {
    const auto doc = testsupport::LoadPlainWalkProject({"bench/limits-deck.pzs", 0.7, 0});
    ForgetAlongSearches();
    const int calc = kCheckGirderSupport;
    int searched = 0;
    testsupport::ForEachLiveLoadCase(calc, [&](int d, int k) {
        if (searched > 0)
            return;
        ++searched;
        SLoadTrain train;
        std::memset(&train, 0, sizeof train);
        const int variants = BuildLoadTrain(calc, 1 - d, k, &train);
        double start = 0.0, end = 0.0;
        GetLoadingRangeAlong(calc, d, k, &start, &end);
        std::vector<uint8_t> first;
        const auto expectPlain = [&](const char* change, const SLoadTrain& t, double rangeEnd, double factor,
                                     int before) {
            SCOPED_TRACE(change);
            SMaxSupportReaction search, plain;
            std::memset(&search, 0, sizeof search);
            std::memset(&plain, 0, sizeof plain);
            search.pad0 = plain.pad0 = before;
            CalcMaxSupportReaction(t, search, start, rangeEnd, variants, factor, calc, k);
            refwalk::MaxSupportReactionWalk(t, plain, start, rangeEnd, variants, factor, calc, k);
            EXPECT_EQ(testsupport::RecordBytes(search), testsupport::RecordBytes(plain));
            if (first.empty())
                first = testsupport::RecordBytes(plain);
            else
                EXPECT_NE(testsupport::RecordBytes(plain), first) << "the change changes nothing";
        };
        expectPlain("none", train, end, 1.25, 0);
        SLoadTrain heavier = train;
        for (int i = 0; i < heavier.variant[0].count; ++i)
            heavier.variant[0].q1[i] *= 1.5;
        expectPlain("train", heavier, end, 1.25, 0);
        expectPlain("range", train, start + 0.4 * (end - start), 1.25, 0);
        expectPlain("factor", train, end, 1.5, 0);
        expectPlain("starting record", train, end, 1.25, 99);
        g_CalcConditions.trialInterval = 0.9;
        expectPlain("interval", train, end, 1.25, 0);
        g_CalcConditions.trialInterval = 0.7;
        g_CalcConditions.overhangMethodAlong = 1 - g_CalcConditions.overhangMethodAlong;
        expectPlain("overhang method", train, end, 1.25, 0);
        g_CalcConditions.overhangMethodAlong = 1 - g_CalcConditions.overhangMethodAlong;
        g_ShapeData.overhangLeft += 1.0;
        expectPlain("girder line", train, end, 1.25, 0);
    });
    EXPECT_EQ(searched, 1);
    ProjectDocument::ResetDesignData();
}

// Three piles 29.25 m apart, as far as the screens take them, so that the
// girder-support beam's elements (and its overhanging beams) are longer than
// 20.48 m; both overhang methods each way, fine enough for runs of positions
// to be skipped.
TEST(GirderSupportPlainWalk, SweepEqualsThePlainWalkWithPilesFarApart) {
    for (int setting = 0; setting < 4; ++setting) {
        const int along = setting & 1;
        const int across = setting >> 1;
        SCOPED_TRACE("overhang method along " + std::to_string(along) + ", across " + std::to_string(across));
        const auto doc = testsupport::LoadPlainWalkProject({"bench/limits-deck.pzs", 0.043, setting % 3 == 0 ? 1 : 0});
        g_ShapeData.pileCount = 3;
        g_ShapeData.pilePos[0] = 2.25;
        g_ShapeData.pilePos[1] = 31.5;
        g_ShapeData.pilePos[2] = 60.75;
        g_CalcConditions.overhangMethodAlong = along;
        g_CalcConditions.overhangMethodAcross = across;
        testsupport::ExpectSearchEqualsPlainWalk(g_GirderSupportResults, refwalk::PlainGirderSupport,
                                                 CalcGirderSupport);
        EXPECT_GT(g_GirderSupportResults.effect[0].members[0].reactionForce, 0.0);
        ProjectDocument::ResetDesignData();
    }
}

// A pile layout on the deck at the limits, both overhang methods across (and
// with them spread and point wheels, both crawler modes), against the plain walk.
struct PileLayout {
    const char* name;
    int count;
    double piles[kMaxPiles];
    double girderSpacing = 0.0;  // 0: the deck's 7 m
};

// The girders closer together from 0, the loading ranges across ending at the
// last girder and the arbitrary loads keeping their places relative to the
// deck's width, as a narrower deck of the same loads would have them.
void narrowDeck(double girderSpacing) {
    SShapeData& shape = g_ShapeData;
    for (int i = 0; i < shape.girderCount; ++i)
        shape.girderPos[i] = girderSpacing * i;
    const double width = shape.girderPos[shape.girderCount - 1];
    for (SLiveLoadSetting& setting : g_LiveLoadSettings)
        for (auto& ends : setting.rangeEndAcross)
            std::fill(std::begin(ends), std::end(ends), width);
    const double scale = girderSpacing / 7.0;
    for (SFreeLoads& loads : g_FreeLoads)
        for (int i = 0; i < loads.count; ++i) {
            loads.startAcross[i] *= scale;
            loads.endAcross[i] *= scale;
        }
}

// Returns how many of them judged the deflection on another beam than the
// governing moment's.
int expectLayoutsEqualThePlainWalk(const PileLayout* layouts, std::size_t count, double interval = 0.043,
                                   int firstMethod = 0, int lastMethod = 1) {
    int elsewhere = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const PileLayout& layout = layouts[i];
        for (int across = firstMethod; across <= lastMethod; ++across) {
            SCOPED_TRACE(std::string(layout.name) + ", overhang method across " + std::to_string(across));
            const auto doc = testsupport::LoadPlainWalkProject({"bench/limits-deck.pzs", interval, across});
            g_ShapeData.pileCount = layout.count;
            std::copy(layout.piles, layout.piles + layout.count, g_ShapeData.pilePos);
            if (layout.girderSpacing > 0.0)
                narrowDeck(layout.girderSpacing);
            g_CalcConditions.overhangMethodAcross = across;
            g_CalcConditions.tLoadWheelMode = 1 - across;
            testsupport::ExpectSearchEqualsPlainWalk(g_GirderSupportResults, refwalk::PlainGirderSupport,
                                                     CalcGirderSupport);
            // With every girder on a pile the beam has no forces to compare.
            if (layout.count > 1 && g_AllGirdersOnPiles == 0) {
                EXPECT_GT(g_GirderSupportResults.effect[0].members[0].reactionForce, 0.0);
            }
            elsewhere += g_GirderSupportResults.effect[0].deflectionElement > 0 ? 1 : 0;
            ProjectDocument::ResetDesignData();
        }
    }
    return elsewhere;
}

// Two piles 30 m apart under the ten girders, the 33 m overhang on the far
// side of the walk (its largest forces come last, so the best value rises
// over most positions) and on the near side; both overhang methods across,
// spread and point wheels, both crawler modes. The longest overhang, 62.7 m,
// on either side: as a cantilever its shear at the pile is the sum of the
// girders' loads, a near tie at every position with the whole train on the
// deck, which the bound must tell apart as the walk does. And one pile, a
// line the walk refuses: every force 0, which only the T-loads' tie rule takes.
TEST(GirderSupportPlainWalk, SweepEqualsThePlainWalkWithALongOverhangOnEitherSide) {
    const PileLayout layouts[] = {{"overhang on the far side", 2, {0.0, 30.0}},
                                  {"overhang on the near side", 2, {33.0, 63.0}},
                                  {"longest overhang on the far side", 2, {0.0, 0.3}},
                                  {"longest overhang on the near side", 2, {62.7, 63.0}},
                                  {"one pile", 1, {31.5}}};
    expectLayoutsEqualThePlainWalk(layouts, std::size(layouts));
}

// At 2 mm a value of the overhanging beam across falls within the floor's
// gap: the floor moves below it and the sweep goes again under it.
TEST(GirderSupportPlainWalk, SweepEqualsThePlainWalkWhereAValueFallsWithinTheFloorsGap) {
    const PileLayout layouts[] = {{"overhang on the far side", 2, {0.0, 30.0}}};
    expectLayoutsEqualThePlainWalk(layouts, std::size(layouts), 0.002, 0, 0);
}

// The usual jetty layouts under the girders 7 m apart: a pile under every
// girder, where every girder's load goes straight into its pile and each
// span's forces are all exactly 0 (the tie tolerance then decides, far below
// any rounding margin); a pile under every other girder, spans with a load
// at either end and one in the middle, and the last girder on a 7 m
// overhang; and two piles under the outer girders, 63 m apart, and 30 m apart
// as the screens take them, the girders 30/9 m apart between the beam's
// sections, where its forces bend.
TEST(GirderSupportPlainWalk, SweepEqualsThePlainWalkWithPilesUnderTheGirders) {
    const PileLayout layouts[] = {
        {"a pile under every girder", 10, {0.0, 7.0, 14.0, 21.0, 28.0, 35.0, 42.0, 49.0, 56.0, 63.0}},
        {"a pile under every other girder", 5, {0.0, 14.0, 28.0, 42.0, 56.0}},
        {"a pile under every other girder and the last", 6, {0.0, 14.0, 28.0, 42.0, 56.0, 63.0}},
        {"piles under the outer girders", 2, {0.0, 63.0}},
        {"piles under the outer girders 30 m apart", 2, {0.0, 30.0}, 30.0 / 9.0}};
    expectLayoutsEqualThePlainWalk(layouts, std::size(layouts));
}

// A pile a hair (1 mm, 10 mm) beside its girder, under every girder and
// under a few, each beside its mirror image: the girder's load reaches the
// span's shear nearly whole in the hair between them, so each case's shear
// stands at its top over long runs of positions, tied, while the moment is
// still below its floor; and the girders stand off the beam's 5 mm grid.
TEST(GirderSupportPlainWalk, SweepEqualsThePlainWalkWithPilesBesideTheGirders) {
    const PileLayout layouts[] = {
        {"1 mm left of every girder", 10,
         {-0.001, 6.999, 13.999, 20.999, 27.999, 34.999, 41.999, 48.999, 55.999, 62.999}},
        {"1 mm right of every girder", 10, {0.001, 7.001, 14.001, 21.001, 28.001, 35.001, 42.001, 49.001, 56.001, 63.001}},
        {"10 mm left of every girder", 10, {-0.01, 6.99, 13.99, 20.99, 27.99, 34.99, 41.99, 48.99, 55.99, 62.99}},
        {"10 mm right of every girder", 10, {0.01, 7.01, 14.01, 21.01, 28.01, 35.01, 42.01, 49.01, 56.01, 63.01}},
        {"1 mm left of a girder", 8, {0.0, 6.999, 14.0, 35.0, 42.0, 49.0, 56.0, 63.0}},
        {"1 mm right of a girder, mirrored", 8, {0.0, 7.0, 14.0, 21.0, 28.0, 49.0, 56.001, 63.0}},
        {"10 mm right of a girder", 8, {0.0, 7.01, 14.0, 35.0, 42.0, 49.0, 56.0, 63.0}},
        {"10 mm left of a girder, mirrored", 8, {0.0, 7.0, 14.0, 21.0, 28.0, 49.0, 55.99, 63.0}}};
    // Some of these judge the deflection on another beam than the governing
    // moment's (another span, an end's arm), from its own worst position
    // across: the plain walk finds the same one.
    EXPECT_GT(expectLayoutsEqualThePlainWalk(layouts, std::size(layouts)), 0);
}

// The overhanging beam across with a long overhang: the cranes' cases meet
// exact ties (two variants of a position with the same force) that read the
// load sum, which the trucks set as they come onto the deck, long before the
// floor. The sweep then runs without the floor until that sum can no longer
// change and under it after; a second interval puts the ties elsewhere.
TEST(GirderSupportPlainWalk, SweepEqualsThePlainWalkWhereACraneTieReadsTheLoadSum) {
    struct Layout {
        const char* name;
        double piles[2];
    };
    const Layout layouts[] = {{"overhang on the far side", {0.0, 30.0}},
                              {"overhang on the near side", {33.0, 63.0}},
                              {"longest overhang on the far side", {0.0, 0.3}},
                              {"longest overhang on the near side", {62.7, 63.0}}};
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        const auto doc = testsupport::LoadPlainWalkProject({"bench/limits-deck.pzs", 0.029, 1});
        g_ShapeData.pileCount = 2;
        g_ShapeData.pilePos[0] = layout.piles[0];
        g_ShapeData.pilePos[1] = layout.piles[1];
        g_CalcConditions.overhangMethodAcross = 1;
        testsupport::ExpectSearchEqualsPlainWalk(g_GirderSupportResults, refwalk::PlainGirderSupport,
                                                 CalcGirderSupport);
        ProjectDocument::ResetDesignData();
    }
}

} // namespace

// The envelope a sweep bounds a run of load positions with must never be
// below the reaction the formulas give, for any support case, any place
// (on a support, in the 1e-9 m hole after it, within the clip's tolerance of
// a model end) and any load, point or distributed.

namespace {

struct EnvelopeLine {
    int method;
    std::vector<double> elements;  // n + 1 lengths for n supports
};

// Every support case: simple spans, cantilevers (method 1) and overhanging
// beams (method 0) at either end, two to five supports.
const EnvelopeLine kEnvelopeLines[] = {
    {1, {0, 6, 0}},       {0, {1.5, 6, 0}},         {1, {1.5, 6, 0}},        {0, {0, 6, 1.5}},
    {1, {0, 6, 1.5}},     {0, {1.5, 6, 5, 2}},      {1, {1.5, 6, 5, 2}},     {0, {2, 6, 6, 0}},
    {0, {2, 7, 7, 7, 7, 2}}, {1, {2, 7, 7, 7, 7, 2}}, {0, {0, 7, 7, 7, 0}},    {0, {0.3, 6.5, 6.5, 6.5, 2.7}},
};

// A small deterministic generator, so a failure repeats.
struct PlacesRng {
    uint64_t state;
    double uniform() {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) / 9007199254740992.0;
    }
};

double unitLoadReaction(const SupportReactionModel& model, double t) {
    return std::fabs(SupportReactionOf(model, t, 0.0, 1.0, 0.0));
}

} // namespace

TEST(ReactionEnvelope, NeverBelowTheReactionOfAnyLoad) {
    PlacesRng rng{99};
    for (const EnvelopeLine& line : kEnvelopeLines) {
        const int n = static_cast<int>(line.elements.size()) - 1;
        const double* e = line.elements.data();
        std::vector<double> places;  // where elements meet
        double c = 0.0;
        for (const double length : line.elements)
            places.push_back(c += length);
        for (int j = 0; j < n; ++j) {
            SCOPED_TRACE(testing::Message() << "method " << line.method << " supports " << n << " support " << j);
            const SupportReactionModel model = PrepareSupportReaction(line.method, j, n, e);
            double from = 0.0, to = 0.0;
            ASSERT_TRUE(SupportReactionReach(line.method, j, n, e, from, to));
            ReactionEnvelope envelope;
            ASSERT_TRUE(envelope.prepare(model, from, to, n, e));

            // Points: a grid over the model and past its ends, and the places
            // where the formulas change, with the tolerances around them.
            std::vector<double> points;
            for (int k = 0; k <= 2000; ++k)
                points.push_back(from - 0.01 + (to - from + 0.02) * k / 2000.0);
            std::vector<double> edges = places;
            edges.push_back(from);
            edges.push_back(to);
            for (const double p : edges)
                for (const double d : {-1.5e-9, -5e-10, -5e-11, 0.0, 5e-11, 5e-10, 1.5e-9})
                    points.push_back(p + d);
            for (const double t : points) {
                const double r = unitLoadReaction(model, t);
                ASSERT_LE(r, envelope.peak(t, t) + 1e-9) << t;
                // And over any interval holding it.
                const double a = t - 3.0 * rng.uniform();
                const double b = t + 3.0 * rng.uniform();
                ASSERT_LE(r, envelope.peak(a, b) + 1e-9) << t;
            }
            // The envelope at a support is the reaction there, not a loose cap.
            for (const double p : edges) {
                if (p < from || p > to)
                    continue;
                const double near = std::max({unitLoadReaction(model, p - 2e-9), unitLoadReaction(model, p),
                                              unitLoadReaction(model, p + 2e-9)});
                EXPECT_LE(envelope.peak(p, p), near + 1e-6) << p;
            }

            // Distributed loads of both shapes and signs, over the ends and supports.
            for (int k = 0; k < 400; ++k) {
                const double length = k % 3 == 0 ? 0.3 : k % 3 == 1 ? 2.0 : 9.0;
                const double start = from - length + (to - from + length) * rng.uniform();
                const double q1 = (k % 4 == 0 ? -1.0 : 1.0) * (0.5 + 10.0 * rng.uniform());
                const double q2 = k % 2 == 0 ? q1 : 10.0 * rng.uniform();
                const double r = std::fabs(SupportReactionOf(model, start, length, q1, q2));
                const double q = std::max(std::fabs(q1), std::fabs(q2));
                ASSERT_LE(r, q * envelope.integral(start, start + length) + 1e-9 * q * (1.0 + length))
                    << start << " " << length;
            }
        }
    }
}

TEST(ReactionEnvelope, RefusesWhatItCannotBound) {
    const std::vector<double> shortPiece = {0, 6, 0.00005, 6, 0};
    const std::vector<double> simple = {0, 6, 0};
    struct Case {
        const char* name;
        const std::vector<double>* elements;
        int support;
        double from, to;
    };
    const Case cases[] = {
        {"a span shorter than 0.1 mm", &shortPiece, 1, 0.0, 6.00005},
        {"a model of no length", &simple, 0, 3.0, 3.0},
        {"a model end that is not finite", &simple, 0, 0.0, HUGE_VAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int n = static_cast<int>(c.elements->size()) - 1;
        const SupportReactionModel model = PrepareSupportReaction(1, c.support, n, c.elements->data());
        ReactionEnvelope envelope;
        EXPECT_FALSE(envelope.prepare(model, c.from, c.to, n, c.elements->data()));
    }
    std::vector<double> tooMany(kSegmentListCapacity + 1, 1.0);
    ReactionEnvelope envelope;
    EXPECT_FALSE(envelope.prepare(PrepareSupportReaction(1, 0, 2, simple.data()), 0.0, 6.0,
                                  static_cast<int>(tooMany.size()) - 1, tooMany.data()));
}
