// The live-load case sweeps of checks 2 and 3 give the same records bit for
// bit as the recorded ones: every kind in both directions, on the bundled
// projects and the long bench deck, with the settings that steer the sweeps
// (crawler line load, overhanging beam along, adjacent span) turned both ways.
// A digest of the result records' bytes stands for the records; a change to
// the sweeps that moves any bit shows here. The girder-support digests of the
// deck and the long deck moved when the travelling truck's shares stopped
// being scaled by (t[m] / t[0])^2 (their heaviest axle is not the first).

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
    {"examples/jetty-si.pzs", 0, 0xc069cceb1b3954b3ULL, 0x8fe705671a3e8bc0ULL},
    {"examples/jetty-si.pzs", 1, 0x8c46e7703db46f23ULL, 0x9d720928a91a8fb7ULL},
    {"examples/jetty-si.pzs", 2, 0xf94f78d2b54f0da7ULL, 0xec1b629ad3fb9657ULL},
    {"examples/jetty-si.pzs", 3, 0x06f2ab5d15ecef02ULL, 0x3fb8883e8a15ba27ULL},
    {"examples/jetty-si.pzs", 4, 0x413104a186599bf6ULL, 0xb77ed50651d42946ULL},
    {"examples/deck-conventional.pzm", 0, 0xdc9fefff0fbabad6ULL, 0x6892996ee8c399adULL},
    {"examples/deck-conventional.pzm", 1, 0xd04888dcf09d25f2ULL, 0x4f67b2e75817cf2aULL},
    {"examples/deck-conventional.pzm", 2, 0xa8df1fddc3a6e4dfULL, 0xdf917ab9fbf32733ULL},
    {"examples/deck-conventional.pzm", 3, 0xa86d54374349e599ULL, 0x8f8e18e09cbf3461ULL},
    {"examples/deck-conventional.pzm", 4, 0xb1f2a6a44b721908ULL, 0x8da6bc3e1c916cedULL},
    {"bench/long-deck.pzs", 0, 0x53be51c02541a11aULL, 0xc68ee847c76b1f6fULL},
    {"bench/long-deck.pzs", 1, 0x5144bf33747d3065ULL, 0xc68ee847c76b1f6fULL},
    {"bench/long-deck.pzs", 2, 0x0eca0eb3bb566f06ULL, 0x5323264f6c2d8371ULL},
    {"bench/long-deck.pzs", 3, 0x1a28c6ec118f0232ULL, 0x7f4a3898a5a1705aULL},
    {"bench/long-deck.pzs", 4, 0xd4520a33a6c9ef45ULL, 0x9ceface692beadabULL},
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
