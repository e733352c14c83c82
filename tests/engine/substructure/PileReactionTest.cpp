/*
 * Runs CalcPileMaxReaction on global input records and checks what it leaves in
 * g_PileReactionResults and g_PileDeadReaction. Two tests load bundled projects into those globals
 * through a ProjectDocument; the last one lays a small framework over the base fixture so that its
 * answer can be worked out by hand. Inputs have to be in place before the calculation, and
 * anything to be compared across two runs has to be copied between them, since each run writes the
 * same result records.
 */
#include "engine/substructure/PileReaction.h"

#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "engine/CalcPrechecks.h"
#include "engine/superstructure/DeadLoads.h"
#include "engine/superstructure/NumericUtils.h"
#include "tests/engine/superstructure/FrameworkFixture.h"
#include "tools/support/PileReactionJson.h"
#include "tests/support/TestFiles.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::bytesOf;

// Every input record check 3 reads (and the calculation bracket touches).
std::vector<unsigned char> inputBytes() {
    // The records are joined in a fixed order, so two snapshots match only when every byte does. A
    // record the calculation starts to read must be added here, or a change to it goes unnoticed.
    std::vector<unsigned char> all;
    auto add = [&all](const auto& r) {
        const auto b = bytesOf(r);
        all.insert(all.end(), b.begin(), b.end());
    };
    add(g_ShapeData);
    add(g_CalcConditions);
    add(g_LiveLoadSettings);
    add(g_TLoads);
    add(g_LLoads);
    add(g_CrawlerCrane);
    add(g_TruckCrane);
    add(g_CheckMemberCount);
    add(g_CheckDeadLoads);
    add(g_FreeLoads);
    return all;
}

class PileReactionExampleTest : public testing::Test {
protected:
    void load(const char* file) {
        // A new document for each call keeps the second project of a loop out of the first one's
        // document.
        m_document = std::make_unique<ProjectDocument>();
        ASSERT_EQ(testsupport::LoadProjectFile(*m_document, std::string(HALVANE_SOURCE_DIR) + "/" + file), LoadStatus::Ok);
    }
    void TearDown() override {
        // The handler set by a test holds a reference to a vector local to that test, so it must
        // be gone before another test calculates.
        SetCalcProgressHandler({});
        // The unit system is a global that outlives the fixture; 1 is the value that goes with the
        // SI project.
        g_DataUnitSystem = 1;
    }
    std::unique_ptr<ProjectDocument> m_document;
};

// Both bundled projects calculate check 3 and halvane-results writes its
// records: R_max is the sum of its terms, every case reports its progress in
// order, the inputs come back bit for bit, and a second run gives the same
// records.
TEST_F(PileReactionExampleTest, ExampleProjectsCalculate) {
    for (const char* file : {"examples/jetty-si.pzs", "examples/deck-conventional.pzm"}) {
        SCOPED_TRACE(file);
        load(file);
        EXPECT_TRUE(calculateCommandEnabled(kCheckIntermediatePile));
        std::vector<std::pair<int, int>> reported;
        SetCalcProgressHandler([&reported](int d, int k) { reported.emplace_back(d, k); });
        const auto before = inputBytes();

        CalcPileMaxReaction();

        EXPECT_EQ(inputBytes(), before);
        std::vector<std::pair<int, int>> enabled;
        // Direction outside, kind inside: the vectors are compared element by element, so a case
        // reported twice, left out or out of this order fails.
        for (int d = 0; d < kLoadingDirectionCount; ++d)
            for (int k = 0; k < kLiveLoadKindCount; ++k)
                if (g_LiveLoadSettings[kCheckIntermediatePile].enabled[d][k] == 1)
                    enabled.emplace_back(d, k);
        // With no case enabled the comparison below and the loop over the cases would pass without
        // checking anything.
        EXPECT_FALSE(enabled.empty());
        EXPECT_EQ(reported, enabled);

        const SPileReactionResults& r = g_PileReactionResults;
        EXPECT_GT(r.deadReaction, 0.0);
        EXPECT_GT(r.liveReaction, 0.0);
        const double terms[3] = {r.deadReaction, r.liveReaction, r.impactReaction};
        // Compared without a tolerance, so the expected value goes through SumDoubles too; a plain
        // chain of additions may round differently.
        EXPECT_EQ(r.maxReaction, SumDoubles(terms, 3));
        double bestCase = 0.0;
        for (const auto& [d, k] : enabled) {
            EXPECT_EQ(r.caseTotal[d][k], r.cases[d][k].liveReaction + r.caseImpact[d][k]);
            bestCase = std::max(bestCase, r.caseTotal[d][k]);
        }
        // Not an equality, because arbitrary loads with a larger total may take the place of the
        // live cases: with cases of 80 and 95 and arbitrary loads of 100, the sum is 100 + 0.
        EXPECT_GE(r.liveReaction + r.impactReaction, bestCase);

        halvane::results::JsonWriter out;
        out.beginObject();
        halvane::results::writePileReactionRecords(out);
        out.endObject();
        const std::string& json = out.text();
        EXPECT_NE(json.find("\"g_PileReactionResults\":{\"cases\":[["), std::string::npos);
        EXPECT_NE(json.find("\"g_PileDeadReaction\":{\"d1RowCount\":"), std::string::npos);
        EXPECT_NE(json.find("\"maxReaction\":"), std::string::npos);
        // JSON has no number for these. The search runs over the whole text, so a key containing
        // either word would fail as well.
        EXPECT_EQ(json.find("NaN"), std::string::npos);
        EXPECT_EQ(json.find("Inf"), std::string::npos);

        // Taken before the second run, which overwrites both records. The handler is still set and
        // appends to `reported` again, which is harmless as that was compared above.
        const auto first = bytesOf(g_PileReactionResults);
        const auto firstDead = bytesOf(g_PileDeadReaction);
        CalcPileMaxReaction();
        EXPECT_EQ(bytesOf(g_PileReactionResults), first);
        EXPECT_EQ(bytesOf(g_PileDeadReaction), firstDead);
    }
}

// A new calculation starts from cleared records: a case disabled since the
// last run reads as zero, and with nothing live R_max is R_d alone.
TEST_F(PileReactionExampleTest, RecalculationClearsDisabledCases) {
    load("examples/deck-conventional.pzm");
    CalcPileMaxReaction();
    // A reference into the global settings, so the edits below are input to the next calculation.
    SLiveLoadSetting& s = g_LiveLoadSettings[kCheckIntermediatePile];
    // Both loop conditions test d0, so the first match ends both loops. The case must have a total
    // above zero, or finding zero afterwards would prove nothing.
    int d0 = -1, k0 = -1;
    for (int d = 0; d < kLoadingDirectionCount && d0 < 0; ++d)
        for (int k = 0; k < kLiveLoadKindCount && d0 < 0; ++k)
            if (s.enabled[d][k] == 1 && g_PileReactionResults.caseTotal[d][k] > 0.0) {
                d0 = d;
                k0 = k;
            }
    // Stops the test here when no case qualifies, as -1 would index outside the arrays.
    ASSERT_GE(d0, 0);
    s.enabled[d0][k0] = 0;
    CalcPileMaxReaction();
    const SPileReactionCase zero = {};
    // Comparing the whole record also covers fields added to it later.
    EXPECT_EQ(std::memcmp(&g_PileReactionResults.cases[d0][k0], &zero, sizeof zero), 0);
    EXPECT_EQ(g_PileReactionResults.caseTotal[d0][k0], 0.0);
    EXPECT_EQ(g_PileReactionResults.caseImpact[d0][k0], 0.0);

    std::memset(s.enabled, 0, sizeof s.enabled);
    // Arbitrary loads can supply the live reaction by themselves, so clearing the enabled flags is
    // not enough.
    g_FreeLoads[kCheckIntermediatePile].count = 0;
    CalcPileMaxReaction();
    EXPECT_EQ(g_PileReactionResults.liveReaction, 0.0);
    EXPECT_EQ(g_PileReactionResults.impactReaction, 0.0);
    EXPECT_EQ(g_PileReactionResults.maxReaction, g_PileReactionResults.deadReaction);
}

// The arbitrary loads replace the live cases when their total is larger; it
// carries its impact in the intensities, so R_i becomes 0.
class PileReactionEntryTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        std::memset(g_CheckDeadLoads, 0, sizeof g_CheckDeadLoads);
        std::memset(g_CheckMemberCount, 0, sizeof g_CheckMemberCount);
        // Girders and piles at 0 and 2 across and a span of 4 along give the shares: a load at 0.5
        // across puts (2 - 0.5) / 2 = 3/4 on the first line, and one at 1.0 along puts (4 - 1) / 4
        // = 3/4 on the near end.
        setGirders({0, 2});
        setPiles({0, 2});
        setSpans(0, 4, 0, 0);
        g_CalcConditions.trialInterval = 0.1;
    }
};

TEST_F(PileReactionEntryTest, ArbitraryLoadsReplaceTheLiveCase) {
    SFreeLoads& f = g_FreeLoads[kCheckIntermediatePile];
    f.count = 1;
    f.type[0] = 0;
    f.startAcross[0] = 0.5;
    f.startAlong[0] = 1.0;
    f.value1[0] = 10.0;
    f.impact = 0.25;
    // Taken after the load is entered, since the snapshot includes g_FreeLoads.
    const auto before = inputBytes();
    CalcPileMaxReaction();
    EXPECT_EQ(inputBytes(), before);
    const SPileReactionResults& r = g_PileReactionResults;
    // 10 x 1.25 x 3/4 across x 3/4 along onto pile 0.
    EXPECT_DOUBLE_EQ(r.freeLoads.total, 12.5 * 0.75 * 0.75);
    // The total, 12.5 x 0.5625 = 7.03125, is taken over unchanged, hence the exact comparison.
    EXPECT_EQ(r.liveReaction, r.freeLoads.total);
    EXPECT_EQ(r.impactReaction, 0.0);
    EXPECT_EQ(r.maxReaction, r.deadReaction + r.liveReaction);
}

} // namespace
