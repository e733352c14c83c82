// The T-load increase factor belongs to the T-load (B) alone, in every check
// that moves T-loads: the factors an older file keeps in the old T-load's and
// the T-load (A)'s records (which no screen shows) change no result.

#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ResultRecords.h"
#include "engine/CalcPrechecks.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

template <typename T>
void append(std::vector<unsigned char>& out, const T& record) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    out.insert(out.end(), bytes, bytes + sizeof record);
}

// The result records of checks 0 to 3.
std::vector<unsigned char> liveLoadResults() {
    std::vector<unsigned char> out;
    append(out, g_FloorResults);
    append(out, g_GirderResults);
    append(out, g_GirderSupportResults);
    append(out, g_PileReactionResults);
    return out;
}

class TLoadIncreaseChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(testsupport::LoadProjectFile(*m_doc, std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs"), LoadStatus::Ok);
    }
    void TearDown() override { ProjectDocument::ResetDesignData(); }

    // The T-load `kind` on every check in both directions, the others' T-loads off.
    static void onlyTLoad(int kind) {
        for (SLiveLoadSetting& s : g_LiveLoadSettings)
            for (int d = 0; d < kLoadingDirectionCount; ++d)
                for (int k = LiveLoadKind::kTLoadOld; k <= LiveLoadKind::kTLoadB; ++k) {
                    s.enabled[d][k] = k == kind ? 1 : 0;
                    s.impact[d][k] = 0.3;
                }
    }
    // Checks 0 to 3 calculated; their result records.
    static std::vector<unsigned char> calculated() {
        for (int check = 0; check < kLiveLoadCheckCount; ++check) {
            const CalcRefusal refusal = calculateCheck(check);
            EXPECT_FALSE(refusal.refused()) << check << ": " << refusal.message;
        }
        return liveLoadResults();
    }

    std::unique_ptr<ProjectDocument> m_doc = std::make_unique<ProjectDocument>();
};

TEST_F(TLoadIncreaseChecksTest, TheOldTLoadAndTheTLoadAKeepTheirWeightsWhateverTheirRecordsHold) {
    for (int kind : {LiveLoadKind::kTLoadOld, LiveLoadKind::kTLoadA}) {
        SCOPED_TRACE(kind);
        onlyTLoad(kind);
        const std::vector<unsigned char> plain = calculated();
        // 0 made the T-load (A) vanish from checks 2 and 3; 3 tripled it.
        for (double factor : {0.0, 3.0}) {
            for (auto& check : g_TLoads[kind].increaseFactor)
                check[0] = check[1] = factor;
            EXPECT_TRUE(calculated() == plain) << "factor " << factor;
        }
    }
}

TEST_F(TLoadIncreaseChecksTest, TheTLoadBIsScaledByItsFactorInEveryCheck) {
    onlyTLoad(LiveLoadKind::kTLoadB);
    g_CalcConditions.autoTLoadBFactor = 0;
    for (auto& check : g_TLoads[LiveLoadKind::kTLoadB].increaseFactor)
        check[0] = check[1] = 1.0;
    calculated();
    std::vector<unsigned char> before[kLiveLoadCheckCount];
    const auto records = [](int check) {
        std::vector<unsigned char> out;
        switch (check) {
        case 0: append(out, g_FloorResults); break;
        case 1: append(out, g_GirderResults); break;
        case 2: append(out, g_GirderSupportResults); break;
        default: append(out, g_PileReactionResults); break;
        }
        return out;
    };
    for (int check = 0; check < kLiveLoadCheckCount; ++check)
        before[check] = records(check);
    const double maxReaction = g_PileReactionResults.maxReaction;
    for (auto& check : g_TLoads[LiveLoadKind::kTLoadB].increaseFactor)
        check[0] = check[1] = 1.5;
    calculated();
    for (int check = 0; check < kLiveLoadCheckCount; ++check)
        EXPECT_FALSE(records(check) == before[check]) << check;
    EXPECT_GT(g_PileReactionResults.maxReaction, maxReaction);
}

} // namespace
