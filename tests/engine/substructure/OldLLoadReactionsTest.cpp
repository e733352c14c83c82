// The jetty with the old L-load alone: the girder reactions that checks 2
// and 3 build on, against a hand calculation, and every sum of the records
// equal to its parts.
//
// By hand (kN, m): p = 50 kN/m, q = 3.5 kN/m2, girders 1.75 m apart, two
// simple spans of 8 m along (cantilever and simple beam, adjacent span
// taken). An inner girder under the 5.5 m main strip takes the line load
// over its 1.75 m: P_l1 = 50 x 1.75 = 87.50, standing on the middle support
// line with ordinate 1; the uniform load q x 1.75 = 6.125 kN/m over both
// spans gives that line 6.125 x (8 / 2 + 8 / 2) = 49.00 = P_l2 (the area
// under the influence line is 8.0 m). P_l = 136.50, with impact 0.3:
// P_i = 40.95; P = P_d + 136.50 + 40.95 with P_d the girder's dead load.

#include "data/CheckState.h"
#include "data/DesignQueries.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "engine/CalcPrechecks.h"
#include "engine/substructure/GirderSupport.h"
#include "engine/substructure/PileReaction.h"
#include "data/ResultRecords.h"
#include "engine/superstructure/EngineFramework.h"
#include "tests/support/LiveLoadCases.h"
#include "tests/support/LoadProject.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

class OldLLoadReactionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_document = std::make_unique<ProjectDocument>();
        ASSERT_EQ(testsupport::LoadProjectFile(*m_document, std::string(HALVANE_SOURCE_DIR) + "/examples/jetty-si.pzs"),
                  LoadStatus::Ok);
        testsupport::enableOnlyParallelLiveLoad(LiveLoadKind::kLLoadOld);
        for (SFreeLoads& f : g_FreeLoads)
            f = {};
        g_CalcConditions.computeGirderReactions = 1;
        g_CalcConditions.considerAdjacentSpan = 1;
        g_CalcConditions.overhangMethodAlong = 0;
    }
    std::unique_ptr<ProjectDocument> m_document;
};

TEST_F(OldLLoadReactionsTest, GirderReactionsByHandAndTheirSums) {
    using LiveLoadKind::kLLoadOld;
    constexpr double kLine = 50.0 * 1.75;
    constexpr double kUniform = 3.5 * 1.75 * 8.0;
    constexpr double kImpact = 0.3;
    // The sweep's trial places stand a support gap (1e-9 m) off the exact
    // ones: the hand values hold to a few parts in 1e9.
    constexpr double kHand = 1e-6;
    for (int check = kCheckGirderSupport; check <= kCheckIntermediatePile; ++check)
        ASSERT_FALSE(calculateCheck(check).refused()) << check;

    // Check 2, both effects: the governing girder is an inner one.
    for (int e = 0; e < kEffectCount; ++e) {
        SCOPED_TRACE(e);
        const SGirderSupportCase& c = g_GirderSupportResults.effect[e].cases[0][kLLoadOld];
        const int G = c.governingGirder;
        ASSERT_TRUE(G >= 1 && G <= 3) << G;
        EXPECT_NEAR(c.liveReactionPart1, kLine, kHand);
        EXPECT_NEAR(c.liveReactionPart2, kUniform, kHand);
        EXPECT_NEAR(c.liveReaction, kLine + kUniform, kHand);
        // One line-load row on the middle support line, uniform rows on the girder.
        ASSERT_EQ(c.alongLoadCount, 1);
        EXPECT_NEAR(c.alongRows[0][0], 8.5, kHand);
        EXPECT_NEAR(c.alongRows[0][3], kLine, kHand);
        double uniformRows = 0.0;
        for (int j = 0; j < c.alongLoadCountCopy; ++j) {
            const double* row = c.alongRows[j];
            EXPECT_GE(row[4], -1e-9);
            EXPECT_LE(row[5], 17.0 + 1e-9);
            uniformRows += row[8];
        }
        EXPECT_EQ(uniformRows, c.liveReactionPart2);
        const double* r = c.girderReactions[G];
        EXPECT_NEAR(r[0], kLine, kHand);
        EXPECT_NEAR(r[1], kUniform, kHand);
        EXPECT_NEAR(r[2], kLine + kUniform, kHand);
        EXPECT_NEAR(r[3], kImpact * (kLine + kUniform), kHand);
        EXPECT_NEAR(r[4], g_GirderSupportDeadLoads.total[G] + (1.0 + kImpact) * (kLine + kUniform), kHand);
        for (int g = 0; g < ShapeGirderCount(); ++g) {
            SCOPED_TRACE(g);
            const double* row = c.girderReactions[g];
            EXPECT_NEAR(row[2], row[0] + row[1], 1e-9);
            EXPECT_NEAR(row[4], g_GirderSupportDeadLoads.total[g] + row[2] + row[3], 1e-9);
        }
    }

    // Check 3: the governing girder by the same hand values, and R_l the sum
    // of the rows it is built from.
    const SPileReactionCase& c = g_PileReactionResults.cases[0][kLLoadOld];
    const int G = c.governingGirder;
    ASSERT_TRUE(G >= 1 && G <= 3) << G;
    EXPECT_NEAR(c.girderReactions[G][0], kLine, kHand);
    EXPECT_NEAR(c.girderReactions[G][1], kUniform, kHand);
    EXPECT_NEAR(c.girderReactions[G][2], kLine + kUniform, kHand);
    ASSERT_EQ(c.alongLoadCount, 1);
    ASSERT_EQ(c.alongLoadCountCopy, 1);
    EXPECT_NEAR(c.alongRows[0][0], 8.5, kHand);
    EXPECT_NEAR(c.alongRows[0][8], kUniform, kHand);
    double rows = 0.0;
    for (int k = 0; k < c.pileRowCount; ++k) {
        const SPileRow& row = c.pileRows[k];
        EXPECT_NEAR(row.R, row.y * row.P, 1e-9);
        rows += row.R;
    }
    EXPECT_NEAR(c.liveReaction, rows, 1e-9);
    for (int g = 0; g < ShapeGirderCount(); ++g)
        EXPECT_NEAR(c.girderReactions[g][2], c.girderReactions[g][0] + c.girderReactions[g][1], 1e-9) << g;
}

// The L-loads load in parallel only. A file may still hold their flag in
// the perpendicular direction (the long and limits decks do; no screen shows
// or edits it): once taken as a perpendicular case, the old L-load ran along
// the girders with the across strips (3.5, 5.5 and 3.5 m wide) and checks 2
// and 3 listed line-load rows beyond the girder. With the flags, checks 0 to
// 3 give exactly what they give without them.
TEST_F(OldLLoadReactionsTest, PerpendicularFlagsOfTheLLoadsChangeNothing) {
    using LiveLoadKind::kLLoadB;
    using LiveLoadKind::kLLoadOld;
    auto calculate = [] {
        for (int check = kCheckFloorSystem; check <= kCheckIntermediatePile; ++check)
            EXPECT_FALSE(calculateCheck(check).refused()) << check;
        std::vector<unsigned char> bytes;
        const auto keep = [&bytes](const auto& record) {
            const auto* at = reinterpret_cast<const unsigned char*>(&record);
            bytes.insert(bytes.end(), at, at + sizeof record);
        };
        keep(g_FloorResults);
        keep(g_GirderResults);
        keep(g_GirderSupportResults);
        keep(g_PileReactionResults);
        return bytes;
    };
    const std::vector<unsigned char> parallelOnly = calculate();
    ASSERT_NE(g_GirderSupportResults.effect[0].cases[0][kLLoadOld].liveReaction, 0.0);
    for (int check = 0; check < kLiveLoadCheckCount; ++check)
        for (int kind = kLLoadOld; kind <= kLLoadB; ++kind)
            g_LiveLoadSettings[check].enabled[kLoadingOrthogonal][kind] = 1;
    const std::vector<unsigned char> withFlags = calculate();
    ASSERT_EQ(parallelOnly.size(), withFlags.size());
    EXPECT_TRUE(std::memcmp(parallelOnly.data(), withFlags.data(), parallelOnly.size()) == 0);
    EXPECT_EQ(CountEnabledLoadCases(kCheckGirderSupport), 1);
}

} // namespace
