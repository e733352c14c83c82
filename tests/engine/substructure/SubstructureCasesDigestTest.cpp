// The live-load case sweeps of checks 2 and 3 give the same records bit for
// bit as the recorded ones: every kind in both directions, on the bundled
// projects and the long bench deck, with the settings that steer the sweeps
// (crawler line load, overhanging beam along, adjacent span) turned both ways.
// A digest of the result records' bytes stands for the records; a change to
// the sweeps that moves any bit shows here. The girder-support digests of the
// deck and the long deck moved when the travelling truck's shares stopped
// being scaled by (t[m] / t[0])^2 (their heaviest axle is not the first).
// Those of every kind in both directions, and the long deck's, whose file
// holds them, moved when the L-loads' perpendicular flags stopped making a
// case (the L-loads load in parallel only); the new ones are the old sweeps'
// records with those flags cleared. Those of every kind in both directions
// and the long deck's moved when the two ends of the lines became one rule:
// T-load A and B wheels act within the loading range across at either end
// alike, a girder at the tip of the right overhang counts as the first one
// does, one pile span takes both overhanging beams, and without the adjacent
// span a right overhang next to the span stays. Those of the examples with
// every kind (the girder support's old T-load across) and the long deck's
// moved when the walks reached their far end as they reach their near one
// and a load starting on the far end of a range counted as on its start.
// Those of the deck moved when the live moment of the deflection came to
// count each girder load on the governing segment with its own live share
// (the sweeps' records are as they were; the members' deflection and the
// live moment moved).
// All of them moved when the girder support's record took the flags of the
// deflections the arbitrary loads set, and an arm came to be deflected by
// its free end (the sweeps' records are as they were).
// All the girder-support digests moved when the record came to hold each
// member's own M_l of its deflection (the sweeps' records are as they were).
// The long deck's and the deck's pile reactions moved when a tie of the
// piles' totals came to keep the position with the largest sum of girder
// reactions, the later of equal sums, for every kind (the long deck's
// T-loads A and B at the first pile with 1200 against 700 at the fifth, its
// old T-load across with 2702.875 against 1737.5625; the deck's travelling
// truck at the later of its equal positions; every total as it was).
// The long deck's with the overhanging beam along moved when a point the
// clip keeps within the tolerance of an end came to stand on it (every
// value within 1e-9 of what it was: wheels a few ulps past an end).
// The deck's moved when a span's live-load deflection came from the live
// loads' own largest moment on it rather than the live share of the total
// (the sweeps' records are as they were; the live moment and deflection
// moved in the last bit: 44.399999999999544 to ...537).
// Most of them moved when every walk came to stand the train at the exact
// end of its range as well: a crane pressed against the far end of its
// travel ties the near end on these symmetric lines, and the later position
// is kept (the truck and the crawlers along at the far support, the
// crawlers across at the last girder and pile; every value as it was).

#include "engine/substructure/GirderSupport.h"
#include "engine/substructure/PileReaction.h"

#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "engine/superstructure/EngineFramework.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

template <typename T>
void digestInto(uint64_t& h, const T& records) {
    const auto* p = reinterpret_cast<const unsigned char*>(&records);
    for (size_t i = 0; i < sizeof records; ++i) {
        h ^= p[i];
        h *= 0x100000001b3ULL;
    }
}

struct Setting {
    bool allKinds;
    int crawlerLoadMode;
    int overhangMethodAlong;
    int considerAdjacentSpan;
};

struct Expected {
    const char* file;
    int setting;
    uint64_t girderSupport;
    uint64_t pileReaction;
};

constexpr Setting kSettings[] = {
    {false, -1, -1, -1},
    {true, 0, 0, 0},
    {true, 1, 1, 1},
    {true, 0, 1, 1},
    {true, 1, 0, 0},
};

constexpr Expected kExpected[] = {
    {"examples/jetty-si.pzs", 0, 0x45c1a419471be38cULL, 0x2212e268d3d55f6fULL},
    {"examples/jetty-si.pzs", 1, 0x5bfd3ce518f00b96ULL, 0x8da44c3a9ee5707bULL},
    {"examples/jetty-si.pzs", 2, 0xaf33e9dcfe8b4889ULL, 0x5b66fe5208e3f10bULL},
    {"examples/jetty-si.pzs", 3, 0x2303ebd0763f132bULL, 0x8e7d0f19779d6f3eULL},
    {"examples/jetty-si.pzs", 4, 0xe766d8085f30f284ULL, 0x2c711d83a944e7d6ULL},
    {"examples/deck-conventional.pzm", 0, 0xaee37e86414aae08ULL, 0xa8f0664c76f5101eULL},
    {"examples/deck-conventional.pzm", 1, 0xf7c3907d437fb89aULL, 0x4cb07a208d4fc635ULL},
    {"examples/deck-conventional.pzm", 2, 0x75563caff3e6a86eULL, 0x3f343775998736d4ULL},
    {"examples/deck-conventional.pzm", 3, 0xecf94de727b0bbd6ULL, 0x6bd628110ea28931ULL},
    {"examples/deck-conventional.pzm", 4, 0x8cebe070496d4474ULL, 0xf4cc88635e4ca34cULL},
    {"bench/long-deck.pzs", 0, 0xbcdc7b625a321cd8ULL, 0x12349015c0beb9a5ULL},
    {"bench/long-deck.pzs", 1, 0x04de62a3a4895c58ULL, 0x12349015c0beb9a5ULL},
    {"bench/long-deck.pzs", 2, 0xa2cdda7f127afeb6ULL, 0x23c483c4d4a40ca3ULL},
    {"bench/long-deck.pzs", 3, 0x53c2b7c683b159e2ULL, 0xc428bc4c7951e4b8ULL},
    {"bench/long-deck.pzs", 4, 0x43e05b2800c49dccULL, 0x67b0b7618f6f165dULL},
};

} // namespace

TEST(SubstructureCasesDigest, SweepsGiveTheRecordedRecords) {
    for (const char* file : {"examples/jetty-si.pzs", "examples/deck-conventional.pzm", "bench/long-deck.pzs"}) {
        for (int s = 0; s < static_cast<int>(std::size(kSettings)); ++s) {
            SCOPED_TRACE(std::string(file) + " setting " + std::to_string(s));
            auto doc = std::make_unique<ProjectDocument>();
            ASSERT_EQ(testsupport::LoadProjectFile(*doc, std::string(HALVANE_SOURCE_DIR) + "/" + file), LoadStatus::Ok);
            const Setting& setting = kSettings[s];
            if (setting.allKinds) {
                for (int calc : {kCheckGirderSupport, kCheckIntermediatePile})
                    for (int d = 0; d < kLoadingDirectionCount; ++d)
                        for (int k = 0; k < kLiveLoadKindCount; ++k)
                            g_LiveLoadSettings[calc].enabled[d][k] = 1;
                g_CalcConditions.crawlerLoadMode = setting.crawlerLoadMode;
                g_CalcConditions.overhangMethodAlong = setting.overhangMethodAlong;
                g_CalcConditions.considerAdjacentSpan = setting.considerAdjacentSpan;
            }
            CalcGirderSupport();
            uint64_t girder = 0xcbf29ce484222325ULL;
            digestInto(girder, g_GirderSupportResults);
            CalcPileMaxReaction();
            uint64_t pile = 0xcbf29ce484222325ULL;
            digestInto(pile, g_PileReactionResults);
            digestInto(pile, g_PileDeadReaction);
            bool found = false;
            for (const Expected& e : kExpected) {
                if (std::string(e.file) != file || e.setting != s)
                    continue;
                found = true;
                EXPECT_EQ(girder, e.girderSupport);
                EXPECT_EQ(pile, e.pileReaction);
            }
            EXPECT_TRUE(found);
            ProjectDocument::ResetDesignData();
        }
    }
}
