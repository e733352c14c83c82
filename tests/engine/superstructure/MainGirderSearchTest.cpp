// The along search of the main girder against the plain walk of its rule:
// every model, section, variant and train position in that order, each
// position's pieces clipped afresh, the first strictly larger |value| kept.
// The fast search reorders and skips work; its results must not differ in a
// single bit.
#include "data/DesignRecords.h"
#include "engine/superstructure/BeamLine.h"
#include "engine/superstructure/EngineFramework.h"
#include "engine/superstructure/LoadTrain.h"
#include "engine/superstructure/LoadingRanges.h"
#include "engine/superstructure/MainGirderStages.h"
#include "tests/engine/superstructure/FrameworkFixture.h"

#include "tests/reference/ReferenceWalks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

namespace {

struct Load {
    double position;
    double length;
    double q1;
    double q2;
};

void setVariant(SLoadTrainVariant& v, std::initializer_list<Load> loads) {
    int i = 0;
    double total = 0.0;
    for (const Load& l : loads) {
        SetLoadTrainEntry(&v, i++, l.length > 0.0 ? kTrainCraneTrack : kTrainPointWheel, l.position, l.length,
                          l.q1, l.q2, 0.0);
        total = std::max(total, l.position + l.length);
    }
    v.count = i;
    v.totalLength = total;
}

enum class Train { OneWheel, Axles, Tracks, MixedSigns, ShortPiece, Strips, Scattered, Couple, Lever };

SLoadTrain makeTrain(Train which, int& variants) {
    SLoadTrain t;
    std::memset(&t, 0, sizeof t);
    variants = 1;
    switch (which) {
    case Train::OneWheel:
        setVariant(t.variant[0], {{0.0, 0.0, 1.0, 0.0}});
        break;
    case Train::Axles:
        // Two variants of different length: a crane's travel start moves on
        // the second, lighter variant of the first section, and the first
        // variant's positions of every later section start from there.
        setVariant(t.variant[0], {{0.0, 0.0, 1.0, 0.0}, {1.2, 0.0, 0.9, 0.0}});
        setVariant(t.variant[1], {{0.0, 0.0, 0.3, 0.0}, {1.0, 0.0, 0.3, 0.0}, {2.3, 0.0, 0.2, 0.0}});
        variants = 2;
        break;
    case Train::Tracks:
        setVariant(t.variant[0], {{0.0, 2.0, 1.0, 0.4}, {3.0, 1.5, 0.3, 0.9}});
        setVariant(t.variant[1], {{0.0, 4.5, 0.8, 0.8}});
        variants = 2;
        break;
    case Train::MixedSigns:
        setVariant(t.variant[0], {{0.0, 0.0, 1.0, 0.0}, {1.0, 0.0, -0.7, 0.0}, {1.5, 2.0, -0.2, 0.5}});
        break;
    case Train::ShortPiece:
        // A piece too short for the bound (guarded divisions) next to a wheel.
        setVariant(t.variant[0], {{0.0, 0.0, 0.5, 0.0}, {0.8, 5e-6, 40000.0, 40000.0}});
        break;
    case Train::Strips:
        setVariant(t.variant[0], {{0.0, 10.0, 1.0, 1.0}, {3.5, 3.0, 2.0, 2.0}});
        break;
    case Train::Scattered:
        // Wheels and tracks of one sign at uneven places: the governing
        // positions are not the heaviest, so they are met late.
        setVariant(t.variant[0], {{0.0, 0.0, 0.2, 0.0}, {0.4, 1.3, 0.9, 0.1}, {2.15, 0.0, 0.7, 0.0},
                                  {2.6, 0.7, 0.05, 0.6}, {4.05, 2.2, 0.3, 0.3}, {6.9, 0.0, 1.1, 0.0}});
        setVariant(t.variant[1], {{0.0, 3.1, 0.15, 0.45}, {3.8, 0.0, 0.8, 0.0}, {5.3, 0.9, 1.2, 1.2}});
        variants = 2;
        break;
    case Train::Couple:
        // Equal and opposite: beyond both, a cantilever's moment is the same
        // at every section up to the rounding, which picks the winner.
        setVariant(t.variant[0], {{0.0, 0.0, 0.7, 0.0}, {1.3, 0.0, -0.7, 0.0}});
        break;
    case Train::Lever:
        // An uplift on the overhang adds to the sagging of the wheel in the
        // span: the span's largest moment is their sum.
        setVariant(t.variant[0], {{0.0, 0.0, 1.0, 0.0}, {4.0, 0.0, -0.8, 0.0}});
        break;
    }
    return t;
}

class MainGirderSearchTest : public FrameworkTest {};

TEST_F(MainGirderSearchTest, FastSearchMatchesThePlainWalkBitForBit) {
    struct Case {
        const char* what;
        double ll, l, ln, lr;
        int overhangMethod;     // 0 cantilever plus simple beam, 1 overhanging beam
        Train train;
        int kind;
        double trialInterval;
        int trialPattern;
        double rangeStart, rangeEnd;   // 0, 0: the whole girder line
    };
    const Case cases[] = {
        {"one wheel, simple span, ties everywhere", 0, 6, 0, 0, 0, Train::OneWheel, 1, 0.1, 1, 0, 0},
        {"two equal spans tie across models", 0, 4, 4, 0, 0, Train::Axles, 1, 0.05, 1, 0, 0},
        {"crane whose travel start moves", 0, 4, 4, 0, 0, Train::Axles, 3, 0.1, 1, 0.5, 7.2},
        {"tracks on an overhanging beam", 1.5, 5, 3, 1, 1, Train::Tracks, 5, 0.1, 1, 0, 0},
        {"signs mixed, range cut, cantilever", 1.5, 5, 3, 1, 0, Train::MixedSigns, 0, 0.1, 1, 1.0, 8.0},
        {"tracks, cantilever and spans", 1.5, 5, 3, 1, 0, Train::Tracks, 4, 0.1, 0, 0, 0},
        {"short piece, overhanging beam on the adjacent span", 1, 0, 4, 0, 1, Train::ShortPiece, 1, 0.1, 1, 0, 0},
        {"strips longer than the spans", 1.5, 5, 3, 1, 1, Train::Strips, 10, 0.25, 1, 0, 0},
        // Wheels off the section grid: the winning section has every load on
        // one side, where the bound is tightest.
        {"one wheel off the grid, simple span", 0, 6, 0, 0, 0, Train::OneWheel, 1, 0.0137, 1, 0, 0},
        {"signs mixed off the grid, overhanging beam", 2, 5, 0, 0, 1, Train::MixedSigns, 1, 0.0137, 1, 0, 0},
        {"signs mixed off the grid, cantilever", 2.5, 1.5, 0, 0, 0, Train::MixedSigns, 1, 0.0137, 1, 0, 0},
        {"tracks on a long cantilever, off the grid", 3, 1.5, 0, 0, 0, Train::Tracks, 3, 0.0137, 0, 0, 0},
        {"scattered loads on a simple span", 0, 5, 0, 0, 0, Train::Scattered, 1, 0.0137, 1, 0, 0},
        {"strips, odd trial interval", 0, 6.3, 0, 0, 0, Train::Strips, 10, 0.07, 1, 0, 0},
        // The overhanging beam (overhang and span as one beam) off the grid,
        // fine enough for positions and runs of sections to be skipped.
        {"scattered loads on an overhanging beam", 1.5, 5, 0, 0, 1, Train::Scattered, 1, 0.0137, 1, 0, 0},
        {"tracks on an overhanging beam, every span", 2, 6, 4, 1, 1, Train::Tracks, 5, 0.0137, 1, 0, 0},
        {"crane on an overhanging beam, range cut", 2, 6, 4, 0, 1, Train::Axles, 3, 0.0137, 1, 0.5, 7.0},
        {"strips on an overhanging beam", 1.5, 5, 0, 0, 1, Train::Strips, 10, 0.0137, 0, 0, 0},
        {"one wheel on a long overhang", 3, 2, 0, 0, 1, Train::OneWheel, 1, 0.0137, 1, 0, 0},
        // Crane within the range: the couple stays whole on the cantilever.
        {"couple on a cantilever, flat moment", 3, 1.5, 0, 0, 0, Train::Couple, 3, 0.0137, 1, 0.0, 3.0},
        {"uplift on the overhang, wheel in the span", 2, 5, 0, 0, 1, Train::Lever, 1, 0.0137, 1, 0, 0},
        // One beam with an overhang at each end: loads on the far overhang
        // bend the span through its far support, within the bound.
        {"scattered loads, a span between two overhangs", 1.5, 5, 0, 1.2, 1, Train::Scattered, 1, 0.0137, 1, 0, 0},
        {"tracks, a span between two overhangs", 2, 4, 0, 2.5, 1, Train::Tracks, 5, 0.0137, 1, 0, 0},
        {"signs mixed, a span between two overhangs", 0.8, 4, 0, 0.8, 1, Train::MixedSigns, 1, 0.0137, 1, 0, 0},
        {"strips, a span between two overhangs", 1.5, 5, 0, 1.5, 1, Train::Strips, 10, 0.0137, 0, 0, 0},
        {"uplift on both overhangs", 2, 5, 0, 3, 1, Train::Lever, 1, 0.0137, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setSpans(c.ll, c.l, c.ln, c.lr);
        g_CalcConditions.overhangMethodAlong = c.overhangMethod;
        g_CalcConditions.trialInterval = c.trialInterval;
        g_CalcConditions.trialPatternAlong = c.trialPattern;
        double rangeStart = c.rangeStart;
        double rangeEnd = c.rangeEnd;
        if (rangeEnd == 0.0)
            rangeEnd = c.ll + c.l + c.ln + c.lr;
        int variants = 0;
        const SLoadTrain train = makeTrain(c.train, variants);

        SGirderAlongResult fast[2];
        SGirderAlongResult plain[2];
        std::memset(fast, 0, sizeof fast);
        std::memset(plain, 0, sizeof plain);
        FindMaxSectionForceAlong(train, fast, rangeStart, rangeEnd, variants, c.kind);
        refwalk::GirderAlongWalk(train, plain, rangeStart, rangeEnd, variants, c.kind);
        EXPECT_GT(plain[0].count, 0);
        EXPECT_GT(plain[1].count, 0);
        EXPECT_EQ(bytesOf(fast[0]), bytesOf(plain[0]));
        EXPECT_EQ(bytesOf(fast[1]), bytesOf(plain[1]));
    }
}

}  // namespace
