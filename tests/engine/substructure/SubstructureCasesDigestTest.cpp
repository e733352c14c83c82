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
    {"examples/jetty-si.pzs", 0, 0x77550c80b4662b70ULL, 0x4fbd8d0ddfc7951bULL},
    {"examples/jetty-si.pzs", 1, 0x9a37220ea7996319ULL, 0x895f0241536c8d8cULL},
    {"examples/jetty-si.pzs", 2, 0x21970d9df35c6bf4ULL, 0xd49787e4f6292322ULL},
    {"examples/jetty-si.pzs", 3, 0x36f8ba32c96cb6deULL, 0xbf99dd1f9d5b6688ULL},
    {"examples/jetty-si.pzs", 4, 0x13ae05d775a86f93ULL, 0x05d980c9803f8d69ULL},
    {"examples/deck-conventional.pzm", 0, 0x753829fa8c4d22d6ULL, 0x316f095ed213df2fULL},
    {"examples/deck-conventional.pzm", 1, 0xcfd3a48f675c8039ULL, 0x21393747efe89e15ULL},
    {"examples/deck-conventional.pzm", 2, 0x0799970c534768a5ULL, 0xe21836e6f9e98d19ULL},
    {"examples/deck-conventional.pzm", 3, 0xcad730d003307a65ULL, 0x052d7821cd79914aULL},
    {"examples/deck-conventional.pzm", 4, 0xd4f32ebadd6dea10ULL, 0xdce28990c343e6d4ULL},
    {"bench/long-deck.pzs", 0, 0x46cafee4906dec28ULL, 0xf6809e14faad1313ULL},
    {"bench/long-deck.pzs", 1, 0xc4d78e47b1359b09ULL, 0xf6809e14faad1313ULL},
    {"bench/long-deck.pzs", 2, 0xfbee2f942a97a1a6ULL, 0x9143c34de51b9d8aULL},
    {"bench/long-deck.pzs", 3, 0x1c642236f1d5d316ULL, 0xa71cc749aa2c42fbULL},
    {"bench/long-deck.pzs", 4, 0xa7792d737e5af171ULL, 0x28e9c9f1f505bd39ULL},
};

} // namespace

TEST(SubstructureCasesDigest, SweepsGiveTheRecordedRecords) {
    for (const char* file : {"examples/jetty-si.pzs", "examples/deck-conventional.pzm", "bench/long-deck.pzs"}) {
        for (int s = 0; s < static_cast<int>(std::size(kSettings)); ++s) {
            SCOPED_TRACE(std::string(file) + " setting " + std::to_string(s));
            auto doc = std::make_unique<ProjectDocument>();
            ASSERT_EQ(doc->LoadProjectFile(std::string(HALVANE_SOURCE_DIR) + "/" + file), LoadStatus::Ok);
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
