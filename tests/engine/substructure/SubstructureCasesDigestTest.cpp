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
    {"examples/jetty-si.pzs", 0, 0xc069cceb1b3954b3ULL, 0x8fe705671a3e8bc0ULL},
    {"examples/jetty-si.pzs", 1, 0xfd48c6e30e2c049aULL, 0xc8558d3d5b1d1ea7ULL},
    {"examples/jetty-si.pzs", 2, 0x8045e2b9100be7cbULL, 0x69a8ed8477766a99ULL},
    {"examples/jetty-si.pzs", 3, 0x9151b9a9a234b78eULL, 0x7b27110a6b79cf79ULL},
    {"examples/jetty-si.pzs", 4, 0x04febea4e832b78bULL, 0x623fe59c1db5b606ULL},
    {"examples/deck-conventional.pzm", 0, 0xdc9fefff0fbabad6ULL, 0x6892996ee8c399adULL},
    {"examples/deck-conventional.pzm", 1, 0xa55b7f5c1d78bcbcULL, 0xf577549c4333cf78ULL},
    {"examples/deck-conventional.pzm", 2, 0xdcf9160a263fe21bULL, 0x66d76a3df2aacc9bULL},
    {"examples/deck-conventional.pzm", 3, 0x64940b77bce2fdb1ULL, 0xd7cf19a0e28d3171ULL},
    {"examples/deck-conventional.pzm", 4, 0x095facb42feea8f2ULL, 0x9947e5664b18be73ULL},
    {"bench/long-deck.pzs", 0, 0x352c4b0cdf1adf9aULL, 0x7b0a0d023f287711ULL},
    {"bench/long-deck.pzs", 1, 0x35b40e859083b169ULL, 0x7b0a0d023f287711ULL},
    {"bench/long-deck.pzs", 2, 0xb72ec807360a36daULL, 0xfe4a9866c73d7b36ULL},
    {"bench/long-deck.pzs", 3, 0x4c08bcdcfaa9b80aULL, 0x3c3779f1b1164dedULL},
    {"bench/long-deck.pzs", 4, 0x31a1cd4ada9cff11ULL, 0xcfda0cb7299db64dULL},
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
